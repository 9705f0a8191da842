#!/usr/bin/env bash
# sketch.sh PROGRAM SOURCE_ROOT SEND_CLOSE — sketching with real pointer events: `panel set sketch`, a
# left press and a 42-pixel drag lay two beads on the low plane, a further 41 pixels lay none, a
# Shift press goes on with the component on the high plane, and `panel set main` keeps the component
# of 4 beads (closing it). Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
fail() { echo "FAIL: $*"; exit 1; }

printf '%s\n' 'panel set sketch' 'tfunc 7 "panel set main"' 'tfunc 7.5 "exit force"' >setup.nds
( timeout 25 "$program" -keepdir -nopanel -log -start '<setup.nds' >"$work/out" 2>"$work/err"; echo $? >"$work/status" ) &
pid=$!
find_window "Nodarium Sketch"
[ -n "$win" ] || fail "no view window titled Nodarium Sketch"
sleep 1
# a closed square of four beads, drawn with the left button
xdotool mousemove --window "$win" 300 300 mousedown 1
for p in "342 300" "383 300" "383 342" "342 342"; do
  read -r px py <<<"$p"
  xdotool mousemove --window "$win" "$px" "$py"; sleep 0.05
done
xdotool mouseup 1
sleep 0.2
# a Shift press lays the fourth bead, on the high plane
xdotool keydown shift
xdotool mousemove --window "$win" 500 600 mousedown 1 mouseup 1
xdotool keyup shift
for _ in $(seq 150); do
  [ -s "$work/status" ] && break
  sleep 0.1
done
wait "$pid" 2>/dev/null
pid=""
log=NDput.log
grep -qE '^Bead #0 at \(-?[0-9.]+, -?[0-9.]+, -0\.400\)$' $log || fail "no bead 0 on the low plane: $(grep Bead $log)"
grep -qE '^Bead #1 at \(-?[0-9.]+, -?[0-9.]+, -0\.400\)$' $log || fail "no bead 1 on the low plane"
# 41-pixel steps lay nothing: beads at the press, 42 pixels on, and 58.7 pixels on from that
[ "$(grep -c '^Bead #' $log)" = 4 ] || fail "not four beads: $(grep Bead $log)"
grep -qE '^Bead #2 at .*-0\.400\)$' $log || fail "bead 2 not on the low plane: $(grep Bead $log)"
grep -qE '^Bead #3 at \(.*, 0\.400\)$' $log || fail "the Shift press did not lay on the high plane: $(grep Bead $log)"
grep -q 'last component deleted due to lack of beads' $log && fail "the component of four beads was dropped"
echo ok
