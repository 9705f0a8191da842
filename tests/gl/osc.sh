#!/usr/bin/env bash
# osc.sh PROGRAM SOURCE_ROOT — OSC messages as command lines: `osc start` runs the receiver built beside
# the program; a message "/echo" with the string "hi" (from oscsend) is echoed as "`/echo "hi"'" and
# decoded; ports below 2048 are refused; the receiver listens on the loopback address unless `osc address`
# names another; a line from the network runs under the gate (a `save` it sends writes nothing, a frame
# command and a search path it plants are refused, so the user's own `frame 1` and `save` afterwards make
# nothing of its and save in the working folder); `osc stop` ends the receiver.
# Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
export XDG_RUNTIME_DIR=$work
port=57131

# one OSC message on the loopback port: the address (a command word) and string arguments, each padded
# with zero bytes to a multiple of four; built in a file first, as every write to the port is a packet
osc_string() { printf '%s\0' "$1"; local pad=$(((4 - (${#1} + 1) % 4) % 4)); [ $pad -gt 0 ] && printf '\0%.0s' $(seq $pad); return 0; }
osc_message() {
  local address=$1 tags=, word
  shift
  for word in "$@"; do tags+=s; done
  { osc_string "$address"; osc_string "$tags"; for word in "$@"; do osc_string "$word"; done; } >"$work/packet"
  cat "$work/packet" >/dev/udp/127.0.0.1/$port
}

# the receiver bound to its port (in /proc/net/udp, the port in hex)
bound() { grep -qi "^ *[0-9]*: [0-9A-F]*:$(printf '%04X' "$port") " /proc/net/udp /proc/net/udp6 2>/dev/null; }
timeout 80 "$program" -nopanel -nomonitor \
  -start "osc port 2047; osc port $port; osc address; osc address nowhere; osc start; $(first_step)" >"$work/out" 2>"$work/stderr" &
pid=$!
# each message once the receiver listens, the next once the last has been echoed
if wait_for_log "$work/out" "^listening for OSC messages on port $port\$" && wait_until "port $port bound" 60 bound; then
  oscsend 127.0.0.1 $port /echo s hi
  wait_for_log "$work/out" '^`/echo "hi"'"'"'$' || fail "no echo of /echo"
  oscsend 127.0.0.1 $port /b ifs 3 0.5 x
  wait_for_log "$work/out" '^`/b 3 0.500000 "x"'"'"'$' || fail "no echo of /b"
  # a message whose address is a command word: "save" with the string "net.k"
  printf 'save\0\0\0\0,s\0\0net.k\0\0\0' >/dev/udp/127.0.0.1/$port
  wait_for_log "$work/out" '^ \*\*\* save refused: a line from the network may not write files$' ||
    fail "a line from the network saved"
  # lines that would run later, or send the user's saves elsewhere
  osc_message frame command "lua . os.execute('touch net-planted')"
  wait_for_log "$work/out" '^ \*\*\* frame command refused: a line from the network may not store command lines$' ||
    fail "a line from the network set the frame command"
  osc_message path -temp ..
  wait_for_log "$work/out" '^ \*\*\* path refused: a line from the network may not change the search paths$' ||
    fail "a line from the network changed the search paths"
else
  fail "the receiver did not start"
fi
step "frame 1" "unknot 4 1" "save net-mine.k" "osc stop" "exit force"
ended
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$work/stderr")"
out=$(cat "$work/out")

printf '%s\n' "$out" | grep -qxF " *** bad value of 2047 for OSC port" || fail "port 2047 not refused: $out"
printf '%s\n' "$out" | grep -qxF "OSC port is $port" || fail "port $port not taken: $out"
printf '%s\n' "$out" | grep -qx "listening for OSC messages on port $port" || fail "not started: $out"
printf '%s\n' "$out" | grep -qxF '`/echo "hi"'"'" || fail "no echo of /echo: $out"
printf '%s\n' "$out" | grep -qxF ' *** unknown command: `/echo'"'" || fail "/echo not decoded: $out"
printf '%s\n' "$out" | grep -qxF '`/b 3 0.500000 "x"'"'" || fail "no echo of /b: $out"
printf '%s\n' "$out" | grep -qxF "OSC address is 127.0.0.1" || fail "not the loopback address: $out"
printf '%s\n' "$out" | grep -qxF " *** bad OSC address \`nowhere'" || fail "a bad address taken: $out"
[ -e "$work/net.k" ] && fail "net.k written"
[ -e "$work/net-planted" ] && fail "the planted frame command ran"
[ -e "$work/net-mine.k" ] || fail "the user's save is not in the working folder"
[ -e "$(dirname "$work")/net-mine.k" ] && fail "the user's save went elsewhere"
printf '%s\n' "$out" | grep -q "stopOSC: terminated task" || fail "not stopped: $out"
[ -e "$work/htm$port" ] || fail "no local socket htm$port"

[ "$failures" -eq 0 ] && echo "osc: all passed"
exit $((failures > 0))
