#!/usr/bin/env bash
# zoo_grid.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — `zoo` fills the view window with a 5 x 5 grid of
# the shipped table knots: every cell shows a knot and its label, and a click on a cell loads that cell's
# knot, with its table bead count, as the current knot. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# labels on; the program says nothing while the grid loads, so step 0 is marked before it
{ printf '%s\n' 'guipref zoo 1' 'seed 5'; steps_begin; echo 'zoo'; } >setup.nds
run
find_window "Nodarium Arena"
[ -n "$win" ] || { echo "FAIL: no view window"; tail -5 "$work/err"; exit 1; }
wait_for_step 0 || fail "the set-up did not run"

# an 800-pixel window: cells of 160, a border of 8, so the inner square of each cell is 144 pixels
# wide; a cell shows its knot (tube colours) and its label (white), on the grey background
grab() { xwd -id "$win" -silent >"$work/grid.xwd" 2>/dev/null; }
cell() { "$xwd_pixels" histogram "144x144+$(($2 * 160 + 8))+$(($1 * 160 + 8))" <"$work/grid.xwd" >"$work/cell"; }
shown() { echo $((144 * 144 - $(sed -n 's/^\([0-9]*\): .* #444444$/\1/p' "$work/cell" | grep . || echo 0))); }
# the whole grid shows at once when its last cell is drawn
last_cell() { grab; cell 4 4; head -3 "$work/cell"; grep -q '#FFFFFF$' "$work/cell"; }
wait_until "the label of the last cell" "$wait_deadline" last_cell || { echo "FAIL: the grid did not finish loading"; exit 1; }
for r in 0 1 2 3 4; do
  for c in 0 1 2 3 4; do
    cell $r $c
    n=$(shown)
    [ "$n" -gt 1000 ] || fail "cell $r,$c shows $n pixels of knot"
    grep -q '#FFFFFF$' "$work/cell" || fail "cell $r,$c has no label"
  done
done

# a click on the middle cell: the view shows that one knot, large and without labels
xdotool mousemove --window "$win" 400 400 click 1
step 'param nbeads' || fail "no bead count after the pick"
picked() {
  grab
  "$xwd_pixels" histogram <"$work/grid.xwd" >"$work/view"
  local background
  background=$(sed -n 's/^\([0-9]*\): .* #444444$/\1/p' "$work/view")
  echo "$((800 * 800 - ${background:-0})) pixels not background; $(grep -c '#FFFFFF$' "$work/view") white"
  ! grep -q '#FFFFFF$' "$work/view" && [ $((800 * 800 - ${background:-0})) -gt 40000 ]
}
if ! wait_until "the picked knot alone in the view" "$wait_deadline" picked; then
  grep -q '#FFFFFF$' "$work/view" && fail "the labels still show after the pick"
  fail "the picked knot does not fill the view: $wait_seen"
fi
step_exit
finish
grep -qE '^nbeads = (60|120|140|160|180|200|220|240|260)$' NDput.log ||
  fail "the picked knot has not a table knot's bead count: $(grep nbeads NDput.log)"
[ "$failures" = 0 ] || exit 1
echo ok
