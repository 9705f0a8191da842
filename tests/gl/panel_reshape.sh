#!/usr/bin/env bash
# panel_reshape.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a reshaped control panel is drawn whole at its
# new size: after `resize panel 560 860' and after the window system's resizes to 344x663 and back to 560x860
# (twice: the first frame at a new size may land in buffers of the old one, and only sometimes does), the
# panel's own pixels show its background all over, in every quarter, and no black where a corner of the
# old frame would leave it. Skipped without a display or xdotool.
set -u
program=$1
root=$2
xwd_pixels=$4
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }
for tool in xdotool xwd xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool, skipped"; exit 77; }
done

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
# the panel's drawing compiles shaders, where ASan's slow unwinder for the leak check deadlocks
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
. "$root/tests/support/wait.sh"
steps_wait=0
. "$root/tests/support/program_steps.sh"

"$program" -nomonitor -start "torus 2 3; $(first_step)" >"$work/out" 2>&1 &
pid=$!
wait_for_window "Nodarium Control Panel" || { fail "no control panel: $(tail -3 "$work/out")"; exit 1; }
panel=$win
# the count of one colour in a histogram of xwd_pixels on standard input (0 when it is absent)
colour_count() { awk -v c="($1)" '$2 == c { n = $1 + 0 } END { print n + 0 }'; }
# whole W H — the panel window is W by H, each quarter of it shows the panel's background colour over at
# least a third of its pixels, and black (the buttons' text) covers less than one pixel in 20
whole() {
  local g w h q seen=""
  g=$(xwininfo -id "$panel")
  w=$(printf '%s\n' "$g" | sed -n 's/^ *Width: *//p')
  h=$(printf '%s\n' "$g" | sed -n 's/^ *Height: *//p')
  [ "$w" = "$1" ] && [ "$h" = "$2" ] || { echo "a window of ${w}x$h"; return 1; }
  xwd -id "$panel" -silent >panel.xwd || return 1
  local black back
  black=$("$xwd_pixels" histogram <panel.xwd | colour_count 0,0,0)
  [ "$black" -lt $((w * h / 20)) ] || { echo "$black black pixels"; return 1; }
  for q in "0 0" "1 0" "0 1" "1 1"; do
    set -- $q
    back=$("$xwd_pixels" histogram "$((w / 2))x$((h / 2))+$(($1 * w / 2))+$(($2 * h / 2))" <panel.xwd | colour_count 0,0,51)
    seen="$seen $back"
    [ "$back" -gt $((w * h / 12)) ] || { echo "background pixels by quarter:$seen"; return 1; }
  done
}
wait_until "the panel drawn at its first size" 30 whole 344 663 || fail "the panel at 344x663: $wait_seen"
step "resize panel 560 860"
wait_until "the panel drawn whole at 560x860" 30 whole 560 860 ||
  fail "after \`resize panel 560 860' the panel shows $wait_seen"
for round in 1 2; do
  xdotool windowsize "$panel" 344 663
  wait_until "the panel drawn whole at 344x663" 30 whole 344 663 ||
    fail "round $round: after the window system's resize to 344x663 the panel shows $wait_seen"
  xdotool windowsize "$panel" 560 860
  wait_until "the panel drawn whole at 560x860" 30 whole 560 860 ||
    fail "round $round: after the window system's resize to 560x860 the panel shows $wait_seen"
done
step_exit
wait_for_exit "$pid" || kill "$pid" 2>/dev/null
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$work/out")"

[ "$failures" -eq 0 ] && echo "panel_reshape: all passed"
exit $((failures > 0))
