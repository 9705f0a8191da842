#!/usr/bin/env bash
# movie.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — movies of knot frames: three snapshots make m0
# with their knot ids, the frame time scales the whole, a saved movie reads back under its own name,
# the playing movie cannot be replaced or grown, and the main loop plays it and runs its at-end line
# once. Headless, `movie` does nothing and `anout` writes nested sticks. Skipped without a display.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
source "$root/tests/support/wait.sh"
steps_wait=0
source "$root/tests/support/program_steps.sh"
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '%s\n' 'torus 2 3' 'movie clist' 'movie new' 'movie add' 'torus 2 5' 'movie add' 'torus 2 7' 'movie add' \
  'movie list' 'movie ftime m0 0.1' 'movie save f.mov' 'movie load f.mov w' 'movie clist' 'movie show 4' \
  'movie time w 0.3' 'movie atend w echo AT-END' 'movie play w' 'movie new w' 'movie add' 'movie frob' >t.nds
timeout 80 "$program" -nopanel -nomonitor -start "read t.nds; $(first_step)" >"$work/out" 2>&1 &
pid=$!
# once the movie has played to its end, a step later (the loop has turned on), the list and the end
wait_for_log "$work/out" '^AT-END$' || fail "the movie did not reach its end"
step "echo played"
wait_for_log "$work/out" '^played$'
step "movie clist" "exit force"
wait_for_exit "$pid" || kill "$pid"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
out=$(cat "$work/out")
expect() { printf '%s\n' "$out" | grep -qx -- "$1" || fail "no line '$1' in: $out"; }
expect "none"
expect "m0:   [0-9]*:[0-9]*  3  0  5.0"
expect "time set to 0.3s (frame time 0.1s)"
expect "movie \`w' read with 3 frames"
expect "m0 w"
expect " \*\*\* invalid frame number 4"
expect " \*\*\* a movie named \`w' is currently playing"
expect " \*\*\* unknown option \`frob'"
[ "$(printf '%s\n' "$out" | grep -c '^AT-END$')" = 1 ] || fail "the at-end line did not run exactly once: $out"
[ "$(printf '%s\n' "$out" | grep -c 'currently playing')" = 2 ] || fail "new and add of the playing movie not both refused"
ids=$(printf '%s\n' "$out" | sed -n 's/^m0:   \([0-9]*\):\([0-9]*\) .*/\1 \2/p')
set -- $ids
[ "$#" = 2 ] && [ $(($2 - $1)) = 2 ] || fail "m0's ids '$ids' are not three frames apart"

# headless: no movie at all, and the stick animation of a hexagon
out=$(printf '%s\n' 'movie new' 'movie list' 'unknot 6 1' 'anout a' | timeout 25 "$program" -nographics 2>&1) ||
  fail "the headless run ended with status $?"
printf '%s\n' "$out" | grep -q "m0:" && fail "a movie was made without graphics"
printf '%s\n' "$out" | grep -q "Data written to file \`a.anim'\." || fail "no anout reply: $out"
[ "$(head -1 a.anim)" = 1 ] || fail "the animation does not start with one object"
[ "$(grep -c '^begin$' a.anim)" = 6 ] && [ "$(grep -c '^end$' a.anim)" = 6 ] || fail "not six nested sticks"
[ "$(grep -c '^stick ' a.anim)" = 6 ] || fail "not six stick lines"
# every stick after the first starts where its parent ends: at (0, 0, side) in the parent's frame
[ "$(sed -n '/^stick/{n;p}' a.anim | sed 1d | grep -c '^0.000000 0.000000 1.000000$')" = 5 ] ||
  fail "the sticks are not chained end to end"
[ "$(tail -1 a.anim)" = end ] || fail "the file does not end with end"

[ "$failures" -eq 0 ] && echo "movie: all passed"
exit $((failures > 0))
