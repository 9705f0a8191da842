#!/usr/bin/env bash
# workbench_overlays.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the overlays of the triads and the
# aggregate: `mode T` after `bptriad world` shows boxes with red, green and blue axes, and molecules of
# atoms in the fancy mode; `dla seed knot` draws green segments; `mode F` draws magnetic field lines in
# the field colour and `field` counts the last frame's points and lines. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
source "$root/tests/support/view_driver.sh"
start

# the triads: boxes with red, green and blue axes at every bead
send 'unknot 10 1' 'scale 4' 'bptriad world' 'mode T' 'rotate x 30' disp
for axis in FF0000 00FF00 0000FF; do
  n=$(await_count $axis 11)
  [ "$n" -gt 10 ] || fail "triad axes: $n pixels of #$axis"
done
[ "$(await_count CCCCCC 501)" -gt 500 ] || fail "no triad boxes"
# the fancy mode: a molecule of a red sphere between two blue cubes in place of each box
printf 'a 0 0 0 0\na 1 1.5 0 0\na 1 -1.5 0 0\n' >"$work/base0.txt"
send 'bptriad sequence a' 'bptriad atom 2' 'bptriad atom 0 0.6 1 0 0' 'bptriad atom shape 2' \
  'bptriad atom 1 0.8 0 0.5 1' 'bptriad base 4' "bptriad base 0 $work/base0.txt" 'bptriad draw fancy' disp
boxes=$(await -eq 0 count CCCCCC)
drawn=$(await -gt 1000 drawn)
[ "$boxes" -eq 0 ] && [ "$drawn" -gt 1000 ] || fail "fancy triads: $drawn pixels drawn, boxes left"
send 'bptriad draw plain'
# an aggregate seeded from the knot: green segments
send 'mode 0' 'dla seed knot' disp
[ "$(await_count 00FF00 51)" -gt 50 ] || fail "no green aggregate segments"
# field lines round a circle: nine seeds, two strips of ten steps each
send 'dla seed clear' 'unknot 40 1' 'mode F' 'field type magnetic tracer grid ncells 2 npoints 10' disp field
grep -q '^180 points drawn in 9 field lines$' "$work/out" || fail "field does not count 180 points in 9 lines"
# longer lines from more seeds, seen from the side, in the field colour (3dop colF, cyan by default)
send 'field ncells 6 gsize 12 step 2 npoints 200' 'rotate x 70' disp
[ "$(await_count 00FFFF 1001)" -gt 1000 ] || fail "no field lines in the field colour"
finish
[ "$failures" -eq 0 ] || { tail -20 "$work/out"; exit 1; }
echo "workbench overlays: ok"
