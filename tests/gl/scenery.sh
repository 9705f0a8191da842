#!/usr/bin/env bash
# scenery.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — entity objects as scenery: a model file is listed,
# saved as one object and reloaded to the same bytes; refusals of bad models and options; a red cube and a
# tetrahedron drawn lit beside the knot and gone when the scenery is off; a block saved in the knot file
# as its BLOK section, loaded and saved to the same bytes, drawn green; a snapshot quad with a transparent
# background, drawn with the fine tube when "snluxo" is on, and the crossing-count sphere. Skipped without a
# display.
set -u
program=$1
root=$2
xwd_pixels=$4
source "$root/tests/support/view_driver.sh"
# pixels much redder than green and blue
red() {
  xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram |
    awk 'function hex(s) { return (index("0123456789ABCDEF", substr(s, 1, 1)) - 1) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 1 }
         { c = toupper($NF); if (hex(substr(c, 2, 2)) > 100 && hex(substr(c, 4, 2)) < 16 && hex(substr(c, 6, 2)) < 16) n += $1 }
         END { print n + 0 }'
}
has() { grep -qF -- "$1" out || fail "no line: $1"; }

printf '# tetra thing\n4\n0 0 0\n1 0 0\n0 1 0\n0 0 1\nf 0 2 1\nf 0 1 3\nf 0 3 2\nf 1 2 3\n' >tetra.eobj
printf "# big\n10000001\n" >huge.eobj
printf '7\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 0 1\n' >fancy.eobj
cp fancy.eobj odd.eobj
echo 'F 0 6 1 6 2 6' >>fancy.eobj
echo 'F 0 6 1 6 2' >>odd.eobj
printf '# cube\n8\n-1 -1 -1\n1 -1 -1\n-1 1 -1\n1 1 -1\n-1 -1 1\n1 -1 1\n-1 1 1\n1 1 1\nc 1 0 0\n' >cube.eobj
printf 'f 0 2 3 1\nf 4 5 7 6\nf 0 1 5 4\nf 2 6 7 3\nf 0 4 6 2\nf 1 3 7 5\n' >>cube.eobj

start
send "scenery save" "scenery q" "scenery object tetra" "scenery list" "scenery save out tet" "scenery delete" \
  "scenery object huge" "scenery object odd" "scenery object fancy" "scenery list" "scenery delete" \
  "scenery object out" "scenery save again tet"
finish
has " *** nothing to save"
has " *** scenery: unknown option \`q'"
has "#0, object: tetra thing  loc 0.000000 0.000000 0.000000  scale 1.000000 1.000000 1.000000 1.000000  flags 0"
has "1 scenery object"
has "saving faces with offset 0"
has " *** Absurd value of 10000001 for number of vertices! (line #0)"
has " *** bad fancy polygon found with too few or odd number (5) vertices!"
grep -q "#[0-9]*, object: thing [0-9]*  loc" out || fail "the fancy triangle made no object"
[ "$(grep -c "1 scenery object" out)" = 2 ] || fail "the refused models made objects"
printf '# tet\n4\n0.000000 0.000000 0.000000\n1.000000 0.000000 0.000000\n0.000000 1.000000 0.000000\n0.000000 0.000000 1.000000\nb 1\nc 1.000000 1.000000 1.000000\nf 0 2 1\nf 0 1 3\nf 0 3 2\nf 1 2 3\n' >expected.eobj
cmp -s out.eobj expected.eobj || fail "the saved model differs: $(cat out.eobj)"
cmp -s out.eobj again.eobj || fail "the reloaded model saves differently"

start
send "unknot 40" "scenery scale 5" "scenery object cube" "scenery object tetra bead 10" "scenery on" "rot 30 40 0" disp
lit=$(await -gt 5000 red)
[ "$lit" -gt 5000 ] || fail "only $lit red pixels of the cube"
send "scenery off" disp
off=$(await -lt 100 red)
[ "$off" -lt 100 ] || fail "$off red pixels stay with the scenery off"
finish

green() {
  xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram |
    awk 'function hex(s) { return (index("0123456789ABCDEF", substr(s, 1, 1)) - 1) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 1 }
         { c = toupper($NF); if (hex(substr(c, 4, 2)) > 100 && hex(substr(c, 2, 2)) < 16 && hex(substr(c, 6, 2)) < 16) n += $1 }
         END { print n + 0 }'
}
rm -f out
start
send "unknot 40" "save noblocks" "block create abc at 1 2 3 size 2 2 2" "save blk" "block off" "load blk" "save blk2" \
  "rot 30 40 0" disp
boxes=$(await -gt 2000 green)
finish
has "added \`abc' at (1.00, 2.00, 3.00) of size 2.00 x 2.00 x 2.00"
[ "$(grep -c "with colour (0.00, 1.00, 0.00)" out)" = 2 ] || fail "the block was not reported at creation and load"
grep -q BLOK noblocks && fail "a knot without blocks has a BLOK section"
section=$(od -An -tx1 -v blk | tr -d ' \n' | grep -o '424c4f4b.\{86\}')
[ "$section" = 424c4f4b00000027616263"3f800000400000004040000040000000400000004000000000000000""3f80000000000000" ] ||
  fail "the BLOK section is $section"
cmp -s blk blk2 || fail "the reloaded knot saves differently"
[ "$boxes" -gt 2000 ] || fail "only $boxes green pixels of the block"

# a snapshot quad beside the knot: the knot drawn small on it, its black background transparent; the
# sphere of crossing counts at level 2 is 320 triangles, tinting the view where it lies
pixel() { convert "$1" -format "%[pixel:p{$2}]" info:; }
# pixels that are not the background, and pixels nearly black (red + green + blue below 20)
not_background() { convert "$1" -format %c histogram:info: | awk '$NF != "srgb(68,68,68)" { n += $1 } END { print n + 0 }'; }
dark() {
  convert "$1" -format %c histogram:info: |
    awk '{ split(substr($2, 2, length($2) - 3), c, ","); if (c[1] + c[2] + c[3] < 20) n += $1 } END { print n + 0 }'
}
printf '%s\n' "unknot 40" "imgout plain.ppm" "scenery on" "scenery scale 3" "scenery offset 0 0 2" "scenery snapshot" \
  "imgout snap.ppm" "scenery delete" "torus 2 3" "imgout trefoil.ppm" "scenery acn level 2" "scenery acn on" \
  "imgout sphere.ppm" exit | timeout 80 "$program" -stdin -nopanel -nomonitor >out 2>&1 ||
  fail "the snapshot run ended with status $?"
[ "$(not_background snap.ppm)" -gt $(($(not_background plain.ppm) + 500)) ] || fail "the snapshot quad drew nothing"
[ "$(dark snap.ppm)" -lt $(($(dark plain.ppm) + 300)) ] || fail "the snapshot's black background shows: $(dark snap.ppm) dark pixels"
has "Done!  (320 triangles"
[ "$(pixel trefoil.ppm 400,400)" = "srgb(68,68,68)" ] || fail "the trefoil covers the centre"
[ "$(pixel sphere.ppm 400,400)" != "srgb(68,68,68)" ] || fail "the sphere does not show at the centre"

# with "snluxo" on the snapshot draws the fine tube of `luxo' (here 3 facets become the luxo count) and the
# knot keeps its own tube settings afterwards
printf '%s\n' "unknot 40" "nseg = 3" "scenery on" "scenery scale 12" "scenery offset 0 0 2" "scenery snapshot bead 0" \
  "imgout coarse.ppm" "scenery delete" "scenery snluxo 1" "scenery snapshot bead 0" "imgout fine.ppm" "param nseg" exit |
  timeout 25 "$program" -stdin -nopanel -nomonitor >out 2>&1
has "nsegments = 3"
[ -s coarse.ppm ] && [ -s fine.ppm ] || fail "no pictures of the snapshots"
cmp -s coarse.ppm fine.ppm && fail "the snapshot with snluxo on looks like the one without"

[ "$failures" -eq 0 ] && echo "scenery: all passed"
exit $((failures > 0))
