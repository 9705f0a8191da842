#!/usr/bin/env bash
# Notifications between instances on a private session bus: a listening instance fed through a pipe
# runs what another sends to all or to its name, not what is addressed elsewhere; the sender does not
# run its own lines; without a bus the manager says so.
# usage: notifications.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
work=$(mktemp -d)
bus_pid=
b_pid=
cleanup() {
  exec 7>&- 2>/dev/null
  [ -n "$b_pid" ] && kill "$b_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
export NODARIUM_HOME="$root/resources" HOME="$work" TZ=UTC LC_ALL=C
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

dbus-daemon --session --fork --print-address=1 --print-pid=1 >bus.txt || { echo "FAIL: no dbus-daemon"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p bus.txt)
bus_pid=$(sed -n 2p bus.txt)
export DBUS_SESSION_BUS_ADDRESS

# B listens, its input a pipe held open here
mkfifo b.in
"$program" -nographics <b.in >b.out 2>&1 &
b_pid=$!
exec 7>b.in
echo "notify listen 1" >&7
echo "notify name BB" >&7
for _ in $(seq 100); do
  grep -q "name set to BB" b.out && break
  sleep 0.1
done

"$program" -nographics >a.out 2>&1 <<'IN'
notify listen 1
notify all vscale = 0.5
param vscale
IN
sleep 1
echo "param vscale" >&7
grep -q "vscale = 0.500000" a.out && fail "the sender ran its own line: $(cat a.out)"
sleep 0.2

"$program" -nographics >/dev/null 2>&1 <<'IN'
notify CC vscale = 0.9
notify BB vscale = 0.7
IN
sleep 1
echo "param vscale" >&7
echo "notify listen 0" >&7
sleep 0.2
"$program" -nographics >/dev/null 2>&1 <<'IN'
notify all vscale = 0.3
IN
sleep 1
echo "param vscale" >&7
exec 7>&-
wait "$b_pid"
b_pid=
tr -d '\t' <b.out | grep -o "vscale = [0-9.]*\|name set to BB\|not listening.*" >b.seen
cat >b.expected <<'OUT'
name set to BB
vscale = 0.500000
vscale = 0.700000
not listening for notifications
vscale = 0.700000
OUT
cmp -s b.expected b.seen || fail "B saw: $(cat b.seen)"

DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus "$program" -nographics >n.out 2>&1 <<'IN'
notify all echo hi
notify alone
notify name Zed
notify file
notify listen
IN
grep -q "couldn't get default notification center!!" n.out || fail "without a bus: $(cat n.out)"
for said in "usage: notify RECIPIENT COMMAND" "use \`all' to notify all listeners" "name set to Zed" \
            "usage: notify file FILENAME" "not listening for notifications"; do
  grep -qF "$said" n.out || fail "no \"$said\": $(cat n.out)"
done

[ "$failures" -eq 0 ] || exit 1
echo "notifications: all good"
