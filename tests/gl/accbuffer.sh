#!/usr/bin/env bash
# accbuffer.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the software accumulation buffer: its report
# and refusals, two frames of an empty scene summed to twice the background, a decay that halves the
# earlier frame, and an image grab that shows the trails without adding to them; Mesa's buffer leaves
# trails too. Skipped without a display.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
. "$root/tests/support/stdin_run.sh"
run_options=
pixel() { convert "$1" -format "%[pixel:p{$2}]" info:; }

run accbuffer "accbuffer hardware" "accbuffer frob" "accbuffer accum 1" "accbuffer return 1" accbuffer \
  "delete all" disp "accbuffer on" disp disp "imgout two.ppm" "imgout again.ppm" "accbuffer clear" \
  "accbuffer decay 0.5" disp disp "imgout decay.ppm"
[ "$(grep -c 'using software accumulation buffer$' out)" = 2 ] || fail "no report of the software buffer: $(cat out)"
grep -q '^accbuff decay 1.000000$' out || fail "no decay line"
grep -q ' \*\*\* graphics has no hardware accumulation buffer' out || fail "hardware not refused"
grep -q " \*\*\* unknown option \`frob'" out || fail "unknown option not refused"
[ "$(pixel two.ppm 5,5)" = "srgb(136,136,136)" ] || fail "two frames give $(pixel two.ppm 5,5), not twice the background"
[ "$(pixel again.ppm 400,400)" = "srgb(136,136,136)" ] || fail "a second grab added a frame: $(pixel again.ppm 400,400)"
# after the clear: 68, then 68 x 0.5 + 68
[ "$(pixel decay.ppm 5,5)" = "srgb(102,102,102)" ] || fail "decay 0.5 gives $(pixel decay.ppm 5,5), not 102"

# Mesa's accumulation buffer ("-accum", its sums in linear light): a knot drawn once and then deleted
# stays as a trail; with decay 0 only the newest frame is left
run_options=-accum
run "torus 2 3" "imgout plain.ppm" "accbuffer hardware" accbuffer "accbuffer on" disp "delete all" disp disp \
  "imgout trail.ppm" "accbuffer clear" "accbuffer decay 0" "torus 2 3" disp "delete all" disp "imgout fade.ppm"
[ "$(grep -c 'using hardware accumulation buffer$' out)" = 1 ] || fail "no hardware buffer with -accum: $(cat out)"
grey() {
  local r g b
  IFS='(,)' read -r _ r g b <<<"$1"
  [ -n "$r" ] && [ "$r" = "$g" ] && [ "$g" = "$b" ]
}
on_knot=96,400
grey "$(pixel plain.ppm $on_knot)" && fail "the knot is not at $on_knot: $(pixel plain.ppm $on_knot)"
grey "$(pixel trail.ppm $on_knot)" && [ "$(pixel trail.ppm $on_knot)" = "$(pixel trail.ppm 5,5)" ] &&
  fail "no trail of the deleted knot: $(pixel trail.ppm $on_knot)"
grey "$(pixel trail.ppm 5,5)" || fail "the background summed to a colour: $(pixel trail.ppm 5,5)"
[ "$(pixel fade.ppm $on_knot)" = "$(pixel fade.ppm 5,5)" ] || fail "decay 0 kept a trail: $(pixel fade.ppm $on_knot)"

# headless the command does nothing
out=$(printf '%s\n' accbuffer "accbuffer on" | timeout "$run_limit" "$program" -nographics 2>&1) ||
  fail "the headless run ended with status $?"
printf '%s\n' "$out" | grep -q "accumulation" && fail "headless accbuffer replied"

[ "$failures" -eq 0 ] && echo "accbuffer: all passed"
exit $((failures > 0))
