#!/usr/bin/env bash
# homfly_failed_run_keeps.sh PROGRAM SOURCE_ROOT — a legacy `homfly` whose program fails keeps the
# crossing file it was given, in the scratch folder under the program's own scratch name, while a run
# that answers leaves nothing behind.
set -u
program=$1
root=$2
export NODARIUM_HOME=$root/resources LC_ALL=C TZ=UTC ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
cd "$work" || exit 1
pids=()
trap 'for p in "${pids[@]}"; do rm -f /tmp/ND${p}vm*; done; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# runs the program on a script; prints its pid once it has ended
run() {
  "$program" -nographics >console.txt 2>&1 <<<"$1" &
  local pid=$!
  wait "$pid"
  pids+=("$pid")
  echo "$pid"
}

# a program that answers no polynomial: the crossing file stays, whole
pid=$(run $'torus 2 5\nhomfly legacy\nhomfly executable ND-alex\nhomfly')
grep -q "may have crashed" console.txt || fail "the failed run was not reported"
kept=(/tmp/ND${pid}vm*)
if [ ! -e "${kept[0]}" ]; then
  fail "no crossing file kept in /tmp after the failed run"
else
  [ "$(head -1 "${kept[0]}")" = 1 ] || fail "the kept file does not start with the component count"
  grep -qxE "4 -?1" "${kept[0]}" || fail "the kept file lacks its crossing signs"
fi

# the helper itself: the polynomial, and no scratch file left
pid=$(run $'torus 2 5\nhomfly legacy\nhomfly')
grep -q "L^" console.txt || fail "the legacy road gave no polynomial"
left=(/tmp/ND${pid}vm*)
[ -e "${left[0]}" ] && fail "a run that answered left ${left[*]}"

[ "$failures" = 0 ] && echo PASS
exit $((failures > 0))
