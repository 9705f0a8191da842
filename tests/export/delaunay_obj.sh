#!/usr/bin/env bash
# The Delaunay OBJ read back by an outside mesh reader: one vertex a bead and the triangles counted by
# assimp; every face numbers beads 1 .. n, turns counter-clockwise after the mirror, and has no bead
# inside its circumcircle; a knot whose beads lie on one line in projection exports nothing.
# usage: delaunay_obj.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
export PATH="/usr/bin:/bin:$PATH"

"$program" -nographics >console.txt 2>&1 <<'IN'
torus 2 3
delaunay objout
unknot 40
delaunay objout round
line
delaunay objout straight
IN
grep -q 'mult is -1.000000$' console.txt || fail "no mirror factor"
grep -q "exported to \`del.obj'" console.txt || fail "del.obj not reported"
grep -q "operation failed for reasons unknown (but time will tell)" console.txt || fail "the line was not refused"
[ ! -e straight.obj ] || fail "the line wrote a file"
for f in del.obj round.obj; do
  beads=$(grep -c '^v ' "$f")
  faces=$(grep -c '^f ' "$f")
  grep -q "number of triangles is $faces" console.txt || fail "$f: $faces faces not reported"
  info=$(assimp info "$f" 2>&1)
  echo "$info" | grep -a -Eq "^Vertices: +$beads\$" || fail "$f: assimp does not find $beads vertices"
  echo "$info" | grep -a -Eq "^Faces: +$faces\$" || fail "$f: assimp does not find $faces faces"
  python3 - "$f" <<'PY' || fail "$f: the faces break the contract"
import sys
v, faces = [], []
for line in open(sys.argv[1]):
    w = line.split()
    if w and w[0] == "v": v.append((float(w[1]), float(w[2])))
    if w and w[0] == "f": faces.append([int(x) for x in w[1:4]])
n = len(v)
for f in faces:
    assert all(1 <= i <= n for i in f), f
    a, b, c = (v[i - 1] for i in f)
    area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    # the file's six decimals may flatten a sliver to zero area, never turn it round
    assert area > -1e-9, ("not counter-clockwise", f, area)
    if area < 1e-6: continue
    d = 2 * (a[0] * (b[1] - c[1]) + b[0] * (c[1] - a[1]) + c[0] * (a[1] - b[1]))
    sq = [q[0] ** 2 + q[1] ** 2 for q in (a, b, c)]
    cx = (sq[0] * (b[1] - c[1]) + sq[1] * (c[1] - a[1]) + sq[2] * (a[1] - b[1])) / d
    cy = (sq[0] * (c[0] - b[0]) + sq[1] * (a[0] - c[0]) + sq[2] * (b[0] - a[0])) / d
    r = ((a[0] - cx) ** 2 + (a[1] - cy) ** 2) ** 0.5
    for k, p in enumerate(v):
        if k + 1 in f: continue
        gap = ((p[0] - cx) ** 2 + (p[1] - cy) ** 2) ** 0.5 - r
        assert gap > -1e-3 * max(1.0, r), ("bead inside a circumcircle", f, k + 1, gap)
PY
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "delaunay obj: all checks passed"
