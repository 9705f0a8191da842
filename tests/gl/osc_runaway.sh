#!/usr/bin/env bash
# osc_runaway.sh PROGRAM SOURCE_ROOT — a line from the network whose one library call walks a chain of
# 1990 tables (table.concat over 5e5 elements, many seconds of work without a Lua instruction) does not
# freeze the program with windows: it stops with the budget's complaint within the budget and a second,
# and the hang-up signal during such a call is answered within seconds with "interrupting mildly...";
# after each the main loop answers the next message, and the call's result is never printed.
# Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
export XDG_RUNTIME_DIR=$work
port=57133
budget=4

# one OSC message on the loopback port whose address is the whole command line, with no arguments; built
# in a file first, as every write to the port is a packet
osc_line() {
  local pad=$(((4 - (${#1} + 1) % 4) % 4))
  { printf '%s\0' "$1"; [ $pad -gt 0 ] && printf '\0%.0s' $(seq $pad); printf ',\0\0\0'; } >"$work/packet"
  cat "$work/packet" >/dev/udp/127.0.0.1/$port
}
# the receiver bound to its port (in /proc/net/udp, the port in hex)
bound() { grep -qi "^ *[0-9]*: [0-9A-F]*:$(printf '%04X' "$port") " /proc/net/udp /proc/net/udp6 2>/dev/null; }
# seconds since START (a wait_now value)
since() { awk -v s="$1" -v n="$(wait_now)" 'BEGIN { printf "%.2f", n - s }'; }
# true when no more than SECONDS have passed since START
within() { awk -v s="$1" -v d="$2" -v n="$(wait_now)" 'BEGIN { exit !(n - s <= d) }'; }

chain="lua . t={} for i=1,5e5 do t[i]='x' end for i=1,1990 do t=setmetatable({},{__index=t}) end print(#table.concat(t,'',1,5e5))"

# (the fast unwinder: while the program draws, llvmpipe compiles code, and the slow unwinder can deadlock
# on the frames LLVM registers meanwhile)
ASAN_OPTIONS=detect_leaks=0 NODARIUM_OUTSIDE_SECONDS=$budget timeout 120 "$program" -nopanel -nomonitor \
  -start "osc port $port; osc start" >"$work/out" 2>"$work/stderr" &
pid=$!
if wait_for_log "$work/out" "^listening for OSC messages on port $port\$" && wait_until "port $port bound" 60 bound; then
  # the budget stops the call
  osc_line "$chain"
  wait_for_log "$work/out" '^`lua \. t=\{\}' || fail "no echo of the chain line"
  start=$(wait_now)
  wait_for_log "$work/out" "^ \*\*\* time is up: a line from the network may run for $budget seconds\$" 30 ||
    fail "no complaint that the time is up"
  within "$start" $((budget + 1)) || fail "the time's complaint came $(since "$start") s after the line, past $budget s and a second"
  osc_line "echo after the budget"
  wait_for_log "$work/out" '^after the budget$' || fail "the next message was not answered after the budget's stop"

  # the hang-up signal stops it well before the budget would
  osc_line "$chain"
  wait_for_log_count "$work/out" '^`lua \. t=\{\}' 2 || fail "no echo of the second chain line"
  kill -HUP "$pid"
  start=$(wait_now)
  wait_for_log "$work/out" '^interrupting mildly\.\.\.$' 30 || fail "no notice of the hang-up"
  within "$start" 3 || fail "the hang-up was answered $(since "$start") s after the signal"
  osc_line "/echo after-the-signal"
  wait_for_log "$work/out" '^`/echo after-the-signal' || fail "the next message was not heard after the hang-up"
else
  fail "the receiver did not start"
fi
grep -qx '500000' "$work/out" && fail "a stopped call printed its result"
[ "$(grep -c '^ \*\*\* time is up' "$work/out")" -eq 1 ] || fail "not one complaint that the time is up: $(cat "$work/out")"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""

[ "$failures" -eq 0 ] && echo "osc runaway: all passed"
exit $((failures > 0))
