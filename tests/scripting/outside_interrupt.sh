#!/usr/bin/env bash
# The hang-up signal reaches a knot file's own command line inside one library call that walks a chain of
# 1990 tables (table.concat over 5e5 elements, addComponentND over 5e5 points: many seconds of work without
# a Lua instruction), long before the line's budget would: "interrupting mildly..." within seconds, the
# call's result neither printed nor added, the knot loaded and the next typed line answered.
# usage: outside_interrupt.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
source "$root/tests/support/wait.sh"
source "$root/tests/support/piped_run.sh"
pid=
trap 'exec 7>&- 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# knot_file NAME LINE — a knot file whose command line comes before its one component of four beads
knot_file() {
  local n=${#2}
  {
    printf 'Nodarium 1.0  \f\nCOMM'
    printf "\\x$(printf %02x $((n >> 24 & 255)))\\x$(printf %02x $((n >> 16 & 255)))"
    printf "\\x$(printf %02x $((n >> 8 & 255)))\\x$(printf %02x $((n & 255)))"
    printf '%s' "$2"
    printf 'compLOCF\0\0\0\x30'
    # the beads (0, 0, 0), (1.5, 0, 0), (1.5, 1.25, 0), (0, 1.25, 0) as big-endian floats
    printf '\0\0\0\0\0\0\0\0\0\0\0\0'
    printf '\x3f\xc0\0\0\0\0\0\0\0\0\0\0'
    printf '\x3f\xc0\0\0\x3f\xa0\0\0\0\0\0\0'
    printf '\0\0\0\0\x3f\xa0\0\0\0\0\0\0'
    printf 'endf'
  } >"$1"
}
knot_file concat.k "lua . t={} for i=1,5e5 do t[i]='x' end for i=1,1990 do t=setmetatable({},{__index=t}) end print('walking') print(#table.concat(t,'',1,5e5))"
knot_file points.k "lua . p={x=1,y=2,z=3} for i=1,1990 do p=setmetatable({},{__index=p}) end t={} for i=1,5e5 do t[i]=p end print('walking') addComponentND(t)"

mkfifo in
# a budget far beyond the signal's time, so that only the signal can stop the call in time
NODARIUM_OUTSIDE_SECONDS=120 "$program" -nographics <in >out 2>&1 &
pid=$!
exec 7>in

notices=0
for file in concat.k points.k; do
  send "reset" "unknot 6 1" "echo loading-$file; load $file"
  # the signal once the call has begun
  wait_until "the call in $file to start" 60 at_least $((notices + 1)) '(^|> )walking$' ||
    fail "$file: the call never started: $(tail -3 out)"
  kill -HUP "$pid"
  start=$(wait_now)
  notices=$((notices + 1))
  wait_until "the notice during $file" 60 at_least "$notices" 'interrupting mildly\.\.\.' ||
    fail "$file: no notice after the hang-up: $(tail -3 out)"
  wait_past "$start" 3 && fail "$file: the hang-up was answered more than 3 s after the signal"
  send "param nbeads" "echo answered-$file"
  wait_until "the line after $file" 60 at_least 1 "answered-$file\$" || fail "$file: the next typed line was not answered"
  grep -qF "knot loaded from \`$file'" out || fail "$file: the knot was not loaded"
done
[ "$(count 'nbeads = 4$')" -eq 2 ] || fail "not two knots of four beads, the stopped calls adding nothing: $(grep nbeads out)"
grep -q '^500000$' out && fail "the stopped concatenation printed its result"
grep -q 'time is up' out && fail "the budget, not the signal, stopped a call"

send "exit"
exec 7>&-
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ "$failures" -eq 0 ] || { echo "--- output:"; tail -20 out; exit 1; }
echo "outside interrupt: all checks passed"
