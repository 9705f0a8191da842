#!/usr/bin/env bash
# sketch.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — sketching with real pointer events: `panel set sketch`, a
# left press and a 42-pixel drag lay two beads on the low plane, a further 41 pixels lay none, a
# Shift press goes on with the component on the high plane, and `panel set main` keeps the component
# of 4 beads (closing it). Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; exit 1; }

{ echo 'panel set sketch'; steps_begin; } >setup.nds
run
# the empty scene drawn: nothing but the background
wait_for_view "Nodarium Sketch" 0 || fail "no view window titled Nodarium Sketch: $(tail -3 "$work/err")"
log=NDput.log
# a closed square of four beads, drawn with the left button
xdotool mousemove --window "$win" 300 300 mousedown 1
for p in "342 300" "383 300" "383 342" "342 342"; do
  read -r px py <<<"$p"
  xdotool mousemove --window "$win" "$px" "$py"; sleep 0.05
done
xdotool mouseup 1
wait_for_log_count $log '^Bead #' 3 || fail "the drag did not lay three beads: $(grep Bead $log)"
# a Shift press lays the fourth bead, on the high plane
xdotool keydown shift
xdotool mousemove --window "$win" 500 600 mousedown 1 mouseup 1
xdotool keyup shift
wait_for_log_count $log '^Bead #' 4 || fail "the Shift press laid no bead: $(grep Bead $log)"
step_exit 'panel set main'
finish
grep -qE '^Bead #0 at \(-?[0-9.]+, -?[0-9.]+, -0\.400\)$' $log || fail "no bead 0 on the low plane: $(grep Bead $log)"
grep -qE '^Bead #1 at \(-?[0-9.]+, -?[0-9.]+, -0\.400\)$' $log || fail "no bead 1 on the low plane"
# 41-pixel steps lay nothing: beads at the press, 42 pixels on, and 58.7 pixels on from that
[ "$(grep -c '^Bead #' $log)" = 4 ] || fail "not four beads: $(grep Bead $log)"
grep -qE '^Bead #2 at .*-0\.400\)$' $log || fail "bead 2 not on the low plane: $(grep Bead $log)"
grep -qE '^Bead #3 at \(.*, 0\.400\)$' $log || fail "the Shift press did not lay on the high plane: $(grep Bead $log)"
grep -q 'last component deleted due to lack of beads' $log && fail "the component of four beads was dropped"
echo ok
