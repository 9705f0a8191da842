#!/usr/bin/env bash
# tsolver_views.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the tangle solver's two views in a real
# window. `tsolver 1 1 3 1` shows its solution in four quarters: each quarter a knot, the left ones inside
# their white circle, a green Get button in each bottom corner of the two halves; the Vexilon-R page holds
# its Solve button where it belongs. Then, on a knot-distance relation the test writes with the program's
# LZW encoder, `tsolver rpath 5 1` draws the reaction-path tree: node boxes, their edges and the help line.
# Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
lzwe_pack=$(dirname "$xwd_pixels")/lzwe_pack
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1/1 next to 3/1, 3/2 and 5/1; 3/1 next to 3/2; 5/1 next to 3/1, 3/2 and 5/3
"$lzwe_pack" tDistvalues3.lzwe 0,1 0,2 0,4 1,2 1,4 2,4 3,4 || { echo "FAIL: no relation file"; exit 1; }
{ printf '%s\n' 'tsolver 1 1 3 1' 'panel set vexilon 2' 'panel info'; steps_begin; } >setup.nds
# with the control panel: the solver's pages are built only there
run_options='' run
find_window "Nodarium Arena"
[ -n "$win" ] || { echo "FAIL: no view window"; tail -5 "$work/err"; exit 1; }
wait_for_step 0 || fail "the set-up did not run"
grab() { xwd -id "$win" -silent >"$work/view.xwd" 2>/dev/null; }
region() { "$xwd_pixels" histogram "$1" <"$work/view.xwd"; }
# pixels of region $1 whose colour matches the pattern $2
count() { region "$1" | awk -v pat="$2" '$0 ~ pat { n += $1 } END { print n + 0 }'; }
# the tube's orange-brown shades: red well above blue
tube() { region "$1" | awk '{ split(substr($2, 2), c, ","); if (c[1] > 120 && c[1] > c[3] + 60) n += $1 } END { print n + 0 }'; }

# what the solution view lacks, a line each (nothing once it is drawn); the window is 800 x 800, in
# quarters of 400
green() { region "$1" | awk '{ split(substr($2, 2), c, ","); if (c[2] > 120 && c[2] > c[1] + 60 && c[2] > c[3] + 30) n += $1 } END { print n + 0 }'; }
solution_faults() {
  local q n box
  for q in 0+0 400+0 0+400 400+400; do
    n=$(tube "400x360+$q")
    [ "$n" -gt 2000 ] || echo "quarter $q shows $n pixels of knot"
  done
  # the circles round the tangles: white in the left quarters only
  for q in 0+0 0+400; do
    n=$(count "400x360+$q" '#FFFFFF$')
    [ "$n" -gt 300 ] || echo "no circle in the left quarter $q ($n white pixels; right quarter: $(count "400x360+400+${q#*+}" '#FFFFFF$'))"
  done
  # a Get button in each bottom corner of both halves (green, green well above red and blue)
  for box in 80x40+0+360 80x40+720+360 80x40+0+760 80x40+720+760; do
    [ "$(green "$box")" -gt 300 ] || echo "no Get button at $box"
  done
}
solution_drawn() { grab; solution_faults | grep . && return 1 || return 0; }
if ! wait_until "the solution view" "$wait_deadline" solution_drawn; then
  while read -r fault; do fail "$fault"; done <<<"$wait_seen"
fi

# the rpath tree: its boxes (0.1, 0.25, 0.4) and the help line under it
step 'tsolver rpath 5 1' || fail "the tree was not asked for"
tree() { grab; local n; n=$(count 800x740+0+0 '#1A4066$|#194066$|#1A3F66$|#19405F$'); echo "$n"; [ "$n" -gt 1000 ]; }
wait_until "the boxes of the tree" "$wait_deadline" tree ||
  fail "the reaction-path tree did not show: $(region 800x740+0+0 | head -3)"
[ "$(count 300x40+250+750 '#FFFFFF$')" -gt 100 ] || fail "no help line under the tree"
step_exit
finish
grep -q 'BUTTON Solve/  ---   at (4.0, 103.0), size (35.0, 10.0)' NDput.log || fail "no Solve button on the Vexilon-R page"
grep -q 'Reaction pathway from N(5/1) to unknot, maximum crossing number of 5' NDput.log || fail "the tree was not asked for"
grep -q 'found rpath in ' NDput.log || fail "the tree was not found"
[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
