#!/usr/bin/env bash
# fun_oracle.sh PROGRAM SOURCE_ROOT SEND_CLOSE — the lottery oracle with real events: `Fun 6/49` stands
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
# the knots are not drawn, so that a loaded machine keeps up; the first timer function fires once the
# set-up is done and leaves a mark; q ends the run
printf '%s\n' 'seed 7' 'Fun 6/49' 'draw nothing' 'bindkey "q" "exit force"' 'tfunc 0.1 "info; save ready.k"' \
  'tfunc 22 "exit force"' >setup.nds
run
# the keys go to this run's own view window, never to one of a test running beside it
own_window() {
  win=""
  for _ in $(seq 100); do
    local timeout_pid program_pid=""
    # the run's subshell started timeout, and timeout the program
    timeout_pid=$(cat "/proc/$pid/task/$pid/children" 2>/dev/null | tr ' ' '\n' | head -1)
    [ -n "$timeout_pid" ] &&
      program_pid=$(cat "/proc/$timeout_pid/task/$timeout_pid/children" 2>/dev/null | tr ' ' '\n' | head -1)
    [ -n "$program_pid" ] && win=$(xdotool search --pid "$program_pid" --name "Nodarium Arena" 2>/dev/null | head -1)
    [ -n "$win" ] && return
    sleep 0.1
  done
}
own_window
[ -n "$win" ] || { echo "FAIL: no view window"; exit 1; }
for _ in $(seq 150); do
  [ -s ready.k ] && break
  sleep 0.1
done
[ -s ready.k ] || fail "the set-up did not finish"
sleep 1
# the log is written as the program ends: the pick (about 2.5 s of pauses) is given time enough
xdotool mousemove --window "$win" 300 300 key --window "$win" space
sleep 4
xdotool key --window "$win" space
sleep 1
xdotool key --window "$win" q
finish

grep -q '^ 49 components, [0-9]* beads$' NDput.log || fail "the grid is not 49 knots: $(grep components NDput.log)"
picked=$(grep -c 'Congratulations!  Your winning numbers might be: ' NDput.log)
[ "$picked" = 1 ] || fail "picked $picked times"
numbers=$(grep 'Congratulations!' NDput.log | sed 's/.*might be: //' | tr -s '\t ' '\n\n' | grep -c '^[0-9][0-9]*$')
[ "$numbers" = 6 ] || fail "the pick named $numbers numbers: $(grep 'Congratulations' NDput.log)"
grep -Eq '^     oracle was consulted [1-9][0-9]* times during a time period of ' NDput.log ||
  fail "no consultation counted: $(grep oracle NDput.log)"
grep -q '^ \*\*\* something is wrong$' NDput.log || fail "the second pick did not complain"
[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
