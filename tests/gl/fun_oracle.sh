#!/usr/bin/env bash
# fun_oracle.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the lottery oracle with real events: `Fun 6/49` stands
# the 49 nine-crossing knots in the view, every idle turn consults it, and the space key (bound by the
# set-up) picks six numbers once; a second space only complains. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the pick speaks its numbers and waits for the speech program: a silent one stands in
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/espeak-ng"
chmod +x "$work/bin/espeak-ng"
export PATH="$work/bin:$PATH"
# the knots are not drawn, so that a loaded machine keeps up; q ends the run
{ printf '%s\n' 'seed 7' 'Fun 6/49' 'draw nothing' 'bindkey "q" "exit force"' 'info'; steps_begin; } >setup.nds
run
# the keys go to this run's own view window, never to one of a test running beside it
own_window() {
  local w
  for w in $(xdotool search --pid "$(cut -d' ' -f1 "/proc/$pid/task/$pid/children" 2>/dev/null)" --name "Nodarium Arena" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$w"; return 0; }
  done
  return 1
}
wait_until "the run's own view window" "$wait_deadline" own_window || { echo "FAIL: no view window"; exit 1; }
win=$wait_seen
wait_for_step 0 || fail "the set-up did not finish"
log=NDput.log
xdotool mousemove --window "$win" 300 300 key --window "$win" space
wait_for_log $log 'Congratulations!  Your winning numbers might be: ' || fail "the space key picked no numbers"
xdotool key --window "$win" space
wait_for_log $log '^ \*\*\* something is wrong$' || fail "the second pick did not complain"
xdotool key --window "$win" q
finish

grep -q '^ 49 components, [0-9]* beads$' $log || fail "the grid is not 49 knots: $(grep components $log)"
picked=$(grep -c 'Congratulations!  Your winning numbers might be: ' $log)
[ "$picked" = 1 ] || fail "picked $picked times"
numbers=$(grep 'Congratulations!' $log | sed 's/.*might be: //' | tr -s '\t ' '\n\n' | grep -c '^[0-9][0-9]*$')
[ "$numbers" = 6 ] || fail "the pick named $numbers numbers: $(grep 'Congratulations' $log)"
grep -Eq '^     oracle was consulted [1-9][0-9]* times during a time period of ' $log ||
  fail "no consultation counted: $(grep oracle $log)"
[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
