#!/usr/bin/env bash
# consumers.sh PROGRAM SOURCE_ROOT — the files the mesh, surface and path exports write, read back by
# the programs that read their formats: STL by admesh, DXF by ezdxf, POV by povray rendering a scene
# that includes it, JVX by xmllint; OBJ, MTL, SDL, vertex lists and paths by check_exports.py.
set -eu
program=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export NODARIUM_HOME="$root/resources" HOME="$work" TZ=UTC LC_ALL=C
# Debian's own interpreter, the one its ezdxf is installed for
export PATH="/usr/bin:$PATH"

"$program" -nographics >console.txt <<'NDS'
unknot 40
stlout flavour binary
stlout k
stlout k 0
stlout flavour colour
stlout kc
stlout flavour ascii
stlout ka
objout normals k
sdl k
povray k
jvxout k
pgdxf x.dxf
pfdxf x.dxf
dxf km
sdxf ks 2 3
pdxf kp
kpath kr 3 ncur
export -mat e
export -size 10cm s1
export -size 10in s2
open all
export -mat eo
lobjout lo
jvxout ko
objout ko
torus 2 3
smart = false
objout t
pfdxf t
torus 2 4
hide 1
stlout flavour binary
stlout h
NDS

for f in k kc ka h; do admesh "$f.stl" >"admesh-$f.txt"; done
xmllint --noout k.jvx ko.jvx
cat >scene.pov <<'POV'
#declare ksurf = texture { pigment { color rgb <0.9, 0.3, 0.2> } finish { phong 0.5 } }
camera { location <0, 0, -30> look_at <0, 0, 0> }
light_source { <10, 20, -30> color rgb <1, 1, 1> }
#include "k.pov"
POV
povray +Iscene.pov +Oscene.png +W80 +H60 -D +FN >povray.txt 2>&1 || { cat povray.txt; exit 1; }
test -s scene.png
python3 "$root/tests/export/check_exports.py" "$work"
