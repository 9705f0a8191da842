#!/usr/bin/env bash
# trackball.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — real pointer drags in the view window: a right drag of
# 300 pixels doubles the view scale, a Ctrl+left drag of 100 pixels pans one unit, and with
# `trackmouse off` the same drags change nothing. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

{ echo 'unknot 8 1'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Arena" || { echo "FAIL: no view window showing the knot"; tail -n 5 "$work/err" "$work/out"; exit 1; }

drags() {
  xdotool mousemove --window "$win" 300 400 mousedown 3
  for x in 350 400 450 500 550 600; do xdotool mousemove --window "$win" $x 400; sleep 0.05; done
  xdotool mouseup 3
  xdotool mousemove --window "$win" 300 300 keydown ctrl mousedown 1
  for x in 325 350 375 400; do xdotool mousemove --window "$win" $x 300; sleep 0.05; done
  xdotool mouseup 1 keyup ctrl
}
# the values after the first drags, then after `trackmouse off` and the same drags again
drags
step 'param vscale' 'param trx' 'trackmouse off' || fail "no values after the first drags"
drags
step_exit 'param vscale' 'param trx'
finish
got=$(grep -E '^(vscale|trx) = ' NDput.log | tr '\n' ' ')
[ "$got" = "vscale = 0.700000 trx = 1.000000 vscale = 0.700000 trx = 1.000000 " ] ||
  fail "drags gave: $got (want vscale 0.7 and trx 1 after the first drags, unchanged after trackmouse off)"
[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
