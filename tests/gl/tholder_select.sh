#!/usr/bin/env bash
# tholder_select.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — tangle holders made with the pointer: on a cross of
# four open arms, a left click at the middle of the view window makes a holder of the arms' four inner
# ends (the open ends nearest the pointer on the screen), a Ctrl-click on them turns that holder's beads
# one place, and a right click ends the selection. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; exit 1; }

# four arms from 0.5 to 5 along +x, +y, -x, -y: their inner ends are beads 0, 10, 20 and 30
{
  for dir in "1 0" "0 1" "-1 0" "0 -1"; do
    read -r dx dy <<<"$dir"
    echo "% open"
    for k in $(seq 0 9); do echo "$(echo "$dx * (0.5 + $k * 0.5)" | bc -l) $(echo "$dy * (0.5 + $k * 0.5)" | bc -l) 0"; done
    echo
  done
} >cross.txt
{ echo 'load cross.txt'; echo 'tholder select'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Arena" || fail "no view window showing the arms: $(tail -3 "$work/err")"
log=NDput.log
xdotool mousemove --window "$win" 400 400 click 1
wait_for_log $log 'creating new tangle holder with beads' || fail "no holder made: $(tail -5 $log)"
xdotool keydown ctrl click 1 keyup ctrl
wait_for_log $log 'tholder shift 0 1' || fail "the Ctrl-click did not turn the holder"
xdotool click 3
wait_for_log $log 'tangle holder selection ended' || fail "the right click did not end the selection"
step_exit 'tholder'
finish
made=$(grep -o 'creating new tangle holder with beads [0-9 ]*' $log)
[ -n "$made" ] || fail "no holder made: $(tail -5 $log)"
beads=$(echo "$made" | grep -o '[0-9][0-9 ]*$' | tr ' ' '\n' | sort -n | tr '\n' ' ')
[ "$beads" = "0 10 20 30 " ] || fail "the holder is not the four inner ends: $made"
grep -q 'tholder shift 0 1' $log || fail "the Ctrl-click did not turn the holder"
grep -q 'tangle holder selection ended' $log || fail "the right click did not end the selection"
grep -q '1 tangle holder$' $log || fail "not listed: $(grep -A2 'tangle holder' $log)"
echo ok
