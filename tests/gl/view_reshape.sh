#!/usr/bin/env bash
# view_reshape.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a resized view window shows the same knot, not
# stretched: after `resize view 400 780' and `resize view 780 400' (and the window system's own resize) the
# knot's box keeps the 800x800 picture's shape, scaled by the window's height, within two pixels; `imgout'
# right after a `resize' read from standard input writes the new size; on the screen and in `imgout' of the
# running program the same. Skipped without a display or ImageMagick.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }
for tool in convert identify xdotool xwd xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool, skipped"; exit 77; }
done

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
. "$root/tests/support/stdin_run.sh"
. "$root/tests/support/wait.sh"
. "$root/tests/support/knot_box.sh"

# the knot small enough to stay whole in a window 400 wide and 780 high
knot=("torus 2 3" "vscale = 0.17")
# from standard input: each imgout right after the resize
run "${knot[@]}" "imgout square.ppm" "resize view 400 780" "imgout tall.ppm" "resize view 780 400" \
  "imgout wide.ppm" "resize view 801 603" "imgout odd.ppm"
for f in "square.ppm 800x800" "tall.ppm 400x780" "wide.ppm 780x400" "odd.ppm 801x603"; do
  set -- $f
  got=$(identify -format '%wx%h' "$1" 2>&1)
  [ "$got" = "$2" ] || fail "imgout after the resize wrote $1 as $got, not $2"
done
ref=$(knot_box square.ppm)
set -- $ref
[ "$1" -gt 150 ] && [ "$2" -gt 150 ] || fail "the knot's box at 800x800 is only $ref"
for f in "tall.ppm 400 780" "wide.ppm 780 400" "odd.ppm 801 603"; do
  set -- $f
  seen=$(knot_box_fits "$1" "$ref" "$2" "$3") || fail "the knot in $1 is $seen, not the 800x800 box $ref scaled to height $3"
done

# the running program: the window's own pixels after each resize, and its imgout
steps_wait=0
. "$root/tests/support/program_steps.sh"
"$program" -nopanel -nomonitor -start "${knot[0]}; ${knot[1]}; $(first_step)" >"$work/out" 2>&1 &
pid=$!
wait_for_window "Nodarium Arena" || { fail "no view window: $(tail -3 "$work/out")"; exit 1; }
view=$win
# shown W H — the window is W by H and its picture holds the knot's box of the 800x800 picture, scaled
shown() {
  local g
  g=$(xwininfo -id "$view")
  [ "$(printf '%s\n' "$g" | sed -n 's/^ *Width: *//p')x$(printf '%s\n' "$g" | sed -n 's/^ *Height: *//p')" = "$1x$2" ] ||
    { echo "a window of another size"; return 1; }
  xwd -id "$view" -silent | convert xwd:- screen.ppm && knot_box_fits screen.ppm "$ref" "$1" "$2"
}
step "resize view 400 780"
wait_until "the knot unstretched in the view at 400x780" 30 shown 400 780 ||
  fail "on the screen at 400x780 the knot is $wait_seen, not the 800x800 box $ref scaled"
step "imgout shown.ppm"
if wait_for_log "$work/out" "image written to file \`shown.ppm'" 30 >/dev/null; then
  seen=$(knot_box_fits shown.ppm "$ref" 400 780) || fail "imgout of the 400x780 view shows the knot as $seen"
else
  fail "imgout of the running program wrote nothing"
fi
# the window system's resize, not the program's
xdotool windowsize "$view" 780 400
wait_until "the knot unstretched in the view at 780x400" 30 shown 780 400 ||
  fail "on the screen at 780x400 the knot is $wait_seen, not the 800x800 box $ref scaled"
step_exit
wait_for_exit "$pid" || kill "$pid" 2>/dev/null
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$work/out")"

[ "$failures" -eq 0 ] && echo "view_reshape: all passed"
exit $((failures > 0))
