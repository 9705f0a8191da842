#!/usr/bin/env bash
# The spun surface's own files read back by the programs that read their formats: the NURBS patch's
# rings and names, the DXF polygon mesh's vertex counts and the 3DFACE records by ezdxf (both only in
# debug mode), and the PostScript pictures of a spun knot rendered by ghostscript.
# usage: spun_surface_files.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
# Debian's own interpreter, the one its ezdxf is installed for
export PATH="/usr/bin:$PATH"
run() { "$program" -nographics >"$work/console.txt" 2>&1; }

# ---- the patch: the arc's start point and its 20 segments, each a row of the 30 sections closed round
run <<'IN'
unknot 40
splane 0 20
spin
spsdl k
spsdl p Patchy Shady
spface
IN
grep -qx 'patch SpunKnot (' k.sdl || fail "k.sdl has no SpunKnot patch"
grep -qx '     shader = ( SpunKnotShader ),' k.sdl || fail "k.sdl has no SpunKnotShader"
grep -qx 'patch Patchy (' p.sdl && grep -qx '     shader = ( Shady ),' p.sdl || fail "p.sdl lacks its names"
[ "$(grep -c "cv((" k.sdl)" = $((21 * (30 + 3))) ] || fail "k.sdl: expected 21 rows of 33 control vertices (closed round the spin)"
grep -q " \*\*\* command no longer supported, turn debugging on to use this command" console.txt ||
  fail "spface outside debug mode is not refused"
[ -e spface.dxf ] && fail "spface wrote a file outside debug mode"

# ---- in debug mode: the mesh with and without the pole ring, every shown quad as a 3DFACE
run <<'IN'
unknot 40
splane 0 20
spin
Debug = on
spdxf
spdxf m 1
spactivate -90 0 0
spface half
IN
python3 - <<'PY' || fail "ezdxf does not read the spun surface files as expected"
import sys
import ezdxf
def counts(name):
    mesh = [e for e in ezdxf.readfile(name).modelspace() if e.dxftype() == "POLYLINE"]
    assert len(mesh) == 1, name
    return mesh[0].dxf.m_count, mesh[0].dxf.n_count, len(list(mesh[0].vertices))
assert counts("spun-knot.dxf") == (21, 30, 630), counts("spun-knot.dxf")
assert counts("m.dxf") == (20, 30, 600), counts("m.dxf")
faces = [e for e in ezdxf.readfile("half.dxf").modelspace() if e.dxftype() == "3DFACE"]
assert len(faces) == 300, len(faces)
PY
grep -qx "number of faces is 600" console.txt || fail "no face count"

# ---- the scratch-file PostScript: a spun knot with its spin plane shown, and string pictures
# ink: ghostscript's bbox device finds marks on the page
inked() { gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox "$1" 2>&1 >/dev/null | grep -a -q '^%%HiResBoundingBox: [0-9]'; }
run <<'IN'
unknot 40
splane 0 20
spin 30 40 50
psold = 1
psout o
special -spin
psout plain
IN
grep -q "reverting to old method for PostScript output$" console.txt || fail "no reverting reply"
grep -qx "PostScript written to file \`o.eps'." console.txt || fail "o.eps not written"
# the data begin with the eight spin-plane definitions, before every quad
[ "$(sed -n '/^% Begin data/,$p' o.eps | grep -v '^%' | grep -v '^$' | head -8 | grep -c '^/SpinPlane[0-3][xy] -\?[0-9.]* def$')" = 8 ] ||
  fail "o.eps does not begin its data with eight SpinPlane definitions"
grep -q '^/SpinPlane' plain.eps && fail "plain.eps has spin-plane definitions without the plane shown"
for f in o plain; do inked $f.eps || fail "ghostscript finds no ink in $f.eps"; done

run <<'IN'
torus 2 3
psold = 1
psmode = 40
psout s40
psmode = 42
psout s42
IN
for f in s40 s42; do inked $f.eps || fail "ghostscript finds no ink in $f.eps"; done
[ "$(grep -cE '^(-?[0-9]+\.[0-9]+ ){8}P0$' s40.eps)" = 80 ] || fail "s40.eps: expected 80 four-point pieces"
[ "$(grep -cE '^(-?[0-9]+\.[0-9]+ ){6}P0$' s42.eps)" = 80 ] || fail "s42.eps: expected 80 three-point pieces"

exit $((failures > 0))
