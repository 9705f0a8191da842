#!/usr/bin/env bash
# osc.sh PROGRAM SOURCE_ROOT — OSC messages as command lines: `osc start` runs the receiver built beside
# the program; a message "/echo" with the string "hi" (from oscsend) is echoed as "`/echo "hi"'" and
# decoded; ports below 2048 are refused; the receiver listens on the loopback address unless `osc address`
# names another; a line from the network runs under the gate (a `save` it sends writes nothing);
# `osc stop` ends the receiver.
# Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
export XDG_RUNTIME_DIR=$work
port=57131

(
  sleep 3
  oscsend 127.0.0.1 $port /echo s hi
  sleep 0.3
  oscsend 127.0.0.1 $port /b ifs 3 0.5 x
  sleep 0.3
  # a message whose address is a command word: "save" with the string "net.k"
  printf 'save\0\0\0\0,s\0\0net.k\0\0\0' >/dev/udp/127.0.0.1/$port
) &
sender=$!
out=$(timeout 20 "$program" -nopanel -nomonitor \
  -start "osc port 2047; osc port $port; osc address; osc address nowhere; osc start; tfunc 5 \"osc stop; exit force\"" 2>"$work/stderr")
wait "$sender"

printf '%s\n' "$out" | grep -qxF " *** bad value of 2047 for OSC port" || fail "port 2047 not refused: $out"
printf '%s\n' "$out" | grep -qxF "OSC port is $port" || fail "port $port not taken: $out"
printf '%s\n' "$out" | grep -qx "listening for OSC messages on port $port" || fail "not started: $out"
printf '%s\n' "$out" | grep -qxF '`/echo "hi"'"'" || fail "no echo of /echo: $out"
printf '%s\n' "$out" | grep -qxF ' *** unknown command: `/echo'"'" || fail "/echo not decoded: $out"
printf '%s\n' "$out" | grep -qxF '`/b 3 0.500000 "x"'"'" || fail "no echo of /b: $out"
printf '%s\n' "$out" | grep -qxF "OSC address is 127.0.0.1" || fail "not the loopback address: $out"
printf '%s\n' "$out" | grep -qxF " *** bad OSC address \`nowhere'" || fail "a bad address taken: $out"
printf '%s\n' "$out" | grep -qxF " *** save refused: a line from the network may not write files" ||
  fail "a line from the network saved: $out"
[ -e "$work/net.k" ] && fail "net.k written"
printf '%s\n' "$out" | grep -q "stopOSC: terminated task" || fail "not stopped: $out"
[ -e "$work/htm$port" ] || fail "no local socket htm$port"

[ "$failures" -eq 0 ] && echo "osc: all passed"
exit $((failures > 0))
