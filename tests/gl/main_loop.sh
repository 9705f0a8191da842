#!/usr/bin/env bash
# main_loop.sh PROGRAM SOURCE_ROOT — the GLUT main loop: the idle command runs at every turn, a timer
# function and the -start line run from the loop, the debug lines name the idle command, the upgrade
# script is found one second after the start, and a start
# with a DISPLAY that names no server ends with status 1 and the way out. Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"

# runs the program with windows and no panel or Command Window; output into $out, status into $status
run() {
  out=$(timeout 60 "$program" -nopanel -nomonitor "$@" 2>"$work/stderr")
  status=$?
}

# the timer ends the run once the idle command has counted a turn, looking again until it has
printf '%s\n' 'idle "par0+=1"' 'tfunc 0.5 "<check.nds"' >t.nds
echo 'if par0 >= 1 then <end.nds else <later.nds' >check.nds
echo 'tfunc 0.1 "<check.nds"' >later.nds
printf '%s\n' 'idle none' 'param par0' 'exit force' >end.nds
run -start '<t.nds'
[ "$status" -eq 0 ] || fail "idle script: status $status"
count=$(printf '%s\n' "$out" | sed -n 's/^par0 = \([0-9]*\)\.000000$/\1/p')
[ -n "$count" ] && [ "$count" -ge 1 ] || fail "idle script: no par0 = N.000000 with N >= 1 in: $out"
printf '%s\n' "$out" | grep -q '^Exiting Nodarium$' || fail "idle script: no orderly exit"

run -start 'echo "a  b"; exit force'
[ "$status" -eq 0 ] || fail "start line: status $status"
printf '%s\n' "$out" | grep -qx 'a  b' || fail "start line: no 'a  b' in: $out"

run -debug -start 'idle "echo x"; idle null; exit force'
[ "$status" -eq 0 ] || fail "debug: status $status"
printf '%s\n' "$out" | grep -qx 'Setting idle function to "echo x".' || fail "debug: no line for the idle command"
printf '%s\n' "$out" | grep -qx 'Setting idle function to NULL.' || fail "debug: no line for NULL"

# a relaxation run that a knot file's own command line starts in the main loop ends with the file's time
# budget: the knot relaxes, the budget's complaint comes once, and the loop goes on answering
cp "$root/tests/fixtures/knot-files/rungo.k" .
echo 'if relaxing then <wait.nds else <after.nds' >check.nds
echo 'tfunc 0.1 "<check.nds"' >wait.nds
printf '%s\n' 'echo stopped' 'param nbeads' 'exit force' >after.nds
# (the fast unwinder: while the run draws, llvmpipe compiles code, and the slow unwinder can deadlock on
# the frames LLVM registers meanwhile)
out=$(ASAN_OPTIONS=detect_leaks=0 NODARIUM_OUTSIDE_SECONDS=0.5 timeout 60 "$program" -nopanel -nomonitor -start 'load rungo.k; tfunc 0.2 "<check.nds"' \
  2>"$work/stderr")
status=$?
[ "$status" -eq 0 ] || fail "run from a knot file: status $status"
[ "$(printf '%s\n' "$out" | grep -c "^ \*\*\* time is up: a knot file's own command line may run for 0.5 seconds$")" -eq 1 ] ||
  fail "run from a knot file: not one complaint that its time is up in: $out"
printf '%s\n' "$out" | grep -qx 'stopped' || fail "run from a knot file: the loop did not go on after the run: $out"
printf '%s\n' "$out" | grep -qx 'nbeads = 4' || fail "run from a knot file: the knot is not loaded: $out"

# the upgrade script runs one second after the start, and ships with the home
run -start 'tfunc 1.3 "exit force"'
[ "$status" -eq 0 ] || fail "upgrade script: status $status"
if printf '%s\n' "$out" | grep -q "can't open file"; then fail "upgrade script: $out"; fi

out=$(DISPLAY=:4095 timeout 60 "$program" -nopanel -nomonitor 2>&1 </dev/null)
status=$?
[ "$status" -eq 1 ] || fail "no server: status $status"
printf '%s\n' "$out" | grep -qxF " *** can't open the X display \`:4095': start with -nographics to run without windows" ||
  fail "no server: no complaint in: $out"

[ "$failures" -eq 0 ] && echo "main loop: all passed"
exit $((failures > 0))
