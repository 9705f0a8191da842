#!/usr/bin/env bash
# homfly_helper_ends.sh PROGRAM SOURCE_ROOT killed|hangup — the HOMFLY helper of a long legacy `homfly`
# ends with the program: killed with SIGKILL, the program leaves no helper running a moment later
# (killed). The hang-up signal stops the helper while the program answers its next line, and on the
# normal road (the scripts) shows its notice and no answer's heading, nor does `identify`, which runs
# the same scripts, name the knot from the answer it did not get (hangup; a build without the program's
# handler of that signal skips it).
set -u
program=$1
root=$2
case=$3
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

# a knot wide enough that its polynomial takes minutes: the program sits waiting for the helper, which
# the legacy road runs at once, the normal road (road "normal") through its scripts, and `identify` (road
# "identify") through the scripts that name the knot.
# The program reads the lines from a pipe kept open (descriptor 3), so that it does not end on its own.
start_long_homfly() {
  mkfifo "lines$1"
  "$program" -stdin -nographics <"lines$1" >"out$1" 2>&1 &
  pid=$!
  started+=("$pid")
  exec 3>"lines$1"
  if [ "${2:-legacy}" = normal ]; then
    printf 'torus 9 10 0\nhomfly\n' >&3
  elif [ "${2:-}" = identify ]; then
    printf 'torus 9 10 0\nidentify\n' >&3
  else
    printf 'torus 9 10 0\nhomfly legacy\nhomfly\n' >&3
  fi
  wait_until "the homfly helper of the program" 120 helper_of "$pid" || return 1
  helper=$wait_seen
  started+=("$helper")
}

# interrupted N ROAD WHAT — run N of the long computation on ROAD, hung up: the notice shows and the next
# line is answered (WHAT names the run in failures); false when no helper started
interrupted() {
  local out=out$1 what=$3
  start_long_homfly "$1" "$2" || { fail "no helper started under $what: $(tail -3 "$out")"; return 1; }
  kill -HUP "$pid"
  wait_until "the notice of $what" 30 grep -q 'interrupting mildly\.\.\.' "$out" ||
    fail "the interrupted $what showed no notice: $(tail -3 "$out")"
  printf 'echo still-answering\nexit\n' >&3
  exec 3>&-
  wait_until "the program to answer after the stop of $what" 60 grep -q still-answering "$out" ||
    fail "no answer after the stop of $what: $(tail -3 "$out")"
}

case $case in
killed)
  # its helper ends with it
  if start_long_homfly 1; then
    kill -9 "$pid"
    wait_until "the helper $helper to end after the program was killed" 30 ended "$helper" ||
      fail "the helper outlived the killed program: $(ps -o pid,ppid,stat,etime,args -p "$helper" | tail -1)"
  else
    fail "no helper started: $(tail -3 out1)"
  fi
  exec 3>&-
  ;;
hangup)
  # the helper stops and the program answers the next line
  if ! grep -rqs 'SIGHUP' "$root/src"; then
    echo "skipped: this build has no hang-up handler"
    exit 77
  fi
  if start_long_homfly 2; then
    kill -HUP "$pid"
    wait_until "the helper $helper to be stopped" 30 ended "$helper" || fail "the hang-up did not stop the helper"
    printf 'echo still-answering\nexit\n' >&3
    exec 3>&-
    wait_until "the program to answer after the stop" 60 grep -q still-answering out2 ||
      fail "no answer after the stop: $(tail -3 out2)"
    grep -q "stopped by the interrupt" out2 || fail "no complaint about the stop: $(tail -3 out2)"
  else
    fail "no helper started: $(tail -3 out2)"
  fi
  # through the scripts: the notice shows, and no heading stands without its answer
  if interrupted 3 normal "the normal road"; then
    grep -q 'HOMFLY polynomial' out3 && fail "the interrupted road printed its heading: $(grep 'HOMFLY polynomial' out3)"
  fi
  # identify: the notice, and no name (nor "not a knot of the table") read from the missing answer
  if interrupted 4 identify identify; then
    said=$(sed -n '/interrupting mildly/,/still-answering/p' out4 | grep -v -e 'interrupting mildly' -e still-answering \
      -e '^[[:space:]]*$' -e '^ \*\*\* ')
    [ -n "$said" ] && fail "the interrupted identify named the knot: $said"
  fi
  ;;
*)
  echo "usage: homfly_helper_ends.sh PROGRAM SOURCE_ROOT killed|hangup"
  exit 2
  ;;
esac
[ "$failures" -eq 0 ] && echo ok
exit $((failures > 0))
