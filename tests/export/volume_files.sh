#!/usr/bin/env bash
# Volumes read back by an outside MRC reader: mrcout's default map opens in strict mode with its
# sizes, labels and cell values, the squashed PGM has its size, and voxel writes mydim and its slices.
# usage: volume_files.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
# the system's python, which carries the MRC reader
export PATH="/usr/bin:/bin:$PATH"

"$program" -nographics >console.txt 2>&1 <<'IN'
torus 2 3
mrcout
mrcout pic.pgm
voxel 60 10 1
IN
grep -q "MRC data of size 200x200x200 written to file \`knot.mrc'" console.txt || fail "no MRC report"
[ "$(stat -c %s knot.mrc)" = 8001024 ] || fail "knot.mrc is $(stat -c %s knot.mrc) bytes"
python3 - <<'PY' || fail "the MRC reader disagrees"
import mrcfile
with mrcfile.open("knot.mrc", permissive=False) as m:
    d = m.data
    assert d.shape == (200, 200, 200) and str(d.dtype) == "int8", (d.shape, d.dtype)
    assert int(m.header.nlabl) == 3, m.header.nlabl
    assert m.header.label[0].split(b"\0")[0] == b"Filename: knot.mrc", m.header.label[0]
    knot = int((d == 126).sum())
    assert knot > 0 and knot + int((d == -128).sum()) == 200 ** 3, knot
PY
[ "$(head -c 15 pic.pgm)" = "$(printf 'P5\n200 200\n255\n')" ] || fail "pic.pgm head"
[ "$(stat -c %s pic.pgm)" = $((15 + 40000)) ] || fail "pic.pgm is $(stat -c %s pic.pgm) bytes"
[ "$(cat mydim)" = "60 60 60" ] || fail "mydim holds $(cat mydim)"
for k in 1 30 60; do
  [ "$(stat -c %s "$k")" = 3600 ] || fail "slice $k is not 3600 bytes"
done
[ ! -e 61 ] || fail "a 61st slice"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "volume files: all checks passed"
