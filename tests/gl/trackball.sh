#!/usr/bin/env bash
# trackball.sh PROGRAM SOURCE_ROOT SEND_CLOSE — real pointer drags in the view window: a right drag of
# 300 pixels doubles the view scale, a Ctrl+left drag of 100 pixels pans one unit, and with
# `trackmouse off` the same drags change nothing. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the values are logged by timer functions: after the first drags, then after `trackmouse off` and the
# same drags again
cat >setup.nds <<'NDS'
unknot 8 1
tfunc 5 "param vscale"
tfunc 5.1 "param trx"
tfunc 5.2 "trackmouse off"
tfunc 9 "param vscale"
tfunc 9.1 "param trx"
tfunc 9.5 "exit force"
NDS
( timeout 25 "$program" -keepdir -nopanel -log -start '<setup.nds' >"$work/out" 2>"$work/err"; echo $? >"$work/status" ) &
pid=$!
find_window "Nodarium Arena"
[ -n "$win" ] || { echo "FAIL: no view window"; tail -5 "$work/err" "$work/out"; exit 1; }

drags() {
  xdotool mousemove --window "$win" 300 400 mousedown 3
  for x in 350 400 450 500 550 600; do xdotool mousemove --window "$win" $x 400; sleep 0.05; done
  xdotool mouseup 3
  sleep 0.2
  xdotool mousemove --window "$win" 300 300 keydown ctrl mousedown 1
  for x in 325 350 375 400; do xdotool mousemove --window "$win" $x 300; sleep 0.05; done
  xdotool mouseup 1 keyup ctrl
}
sleep 1
drags
sleep 5
drags
for _ in $(seq 150); do
  [ -s "$work/status" ] && break
  sleep 0.1
done
wait "$pid" 2>/dev/null
pid=""
got=$(grep -E '^(vscale|trx) = ' NDput.log | tr '\n' ' ')
[ "$got" = "vscale = 0.700000 trx = 1.000000 vscale = 0.700000 trx = 1.000000 " ] ||
  fail "drags gave: $got (want vscale 0.7 and trx 1 after the first drags, unchanged after trackmouse off)"
[ "$failures" = 0 ] || { cat "$work/err" | tail -5; exit 1; }
echo ok
