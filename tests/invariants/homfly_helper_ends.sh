#!/usr/bin/env bash
# homfly_helper_ends.sh PROGRAM SOURCE_ROOT — the HOMFLY helper of a long legacy `homfly` ends with the
# program: killed with SIGKILL, the program leaves no helper running a moment later. And the hang-up
# signal stops the helper while the program answers its next line (where the program handles that
# signal; a build without its handler skips this half).
set -u
program=$1
root=$2
source "$root/tests/support/wait.sh"
export NODARIUM_HOME=$root/resources LC_ALL=C TZ=UTC ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
cd "$work" || exit 1
started=()
cleanup() {
  local p
  for p in "${started[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the helper child of pid $1, by name (a zombie counts as ended)
helper_of() { pgrep -P "$1" -x homfly; }
ended() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# a knot wide enough that its polynomial takes minutes: the program sits waiting for the helper.
# The program reads the lines from a pipe kept open, so that it does not end on its own.
start_long_homfly() {
  mkfifo "lines$1"
  "$program" -stdin -nographics <"lines$1" >"out$1" 2>&1 &
  pid=$!
  started+=("$pid")
  exec {feed}>"lines$1"
  printf 'torus 9 10 0\nhomfly legacy\nhomfly\n' >&$feed
  wait_until "the homfly helper of the program" 120 helper_of "$pid" || return 1
  helper=$wait_seen
  started+=("$helper")
}

# killed: its helper ends with it
if start_long_homfly 1; then
  kill -9 "$pid"
  wait_until "the helper $helper to end after the program was killed" 30 ended "$helper" ||
    fail "the helper outlived the killed program: $(ps -o pid,ppid,stat,etime,args -p "$helper" | tail -1)"
else
  fail "no helper started: $(tail -3 out1)"
fi
exec {feed}>&-

# hung up: the helper stops and the program answers the next line
if grep -rqs 'SIGHUP' "$root/src"; then
  if start_long_homfly 2; then
    kill -HUP "$pid"
    wait_until "the helper $helper to be stopped" 30 ended "$helper" || fail "the hang-up did not stop the helper"
    printf 'echo still-answering\nexit\n' >&$feed
    exec {feed}>&-
    wait_until "the program to answer after the stop" 60 grep -q still-answering out2 ||
      fail "no answer after the stop: $(tail -3 out2)"
    grep -q "stopped by the interrupt" out2 || fail "no complaint about the stop: $(tail -3 out2)"
  else
    fail "no helper started: $(tail -3 out2)"
  fi
else
  echo "skipped: this build has no hang-up handler"
  [ "$failures" -eq 0 ] && exit 77
fi
[ "$failures" -eq 0 ] && echo ok
exit $((failures > 0))
