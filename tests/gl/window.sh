#!/usr/bin/env bash
# window.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the view window as the X server sees it: titled
# "Nodarium Arena", 800x800 at (4, 44) on the 1440x900 screen, and showing the background colour. Skipped
# without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

source "$root/tests/support/wait.sh"
steps_wait=0
source "$root/tests/support/program_steps.sh"
# a red background; the program ends when the driver is done
"$program" -nopanel -nomonitor -start "back=255; $(first_step)" >"$work/out" 2>&1 &
pid=$!

info=""
if wait_for_window "Nodarium Arena"; then
  info=$(xwininfo -id "$win" 2>/dev/null)
else
  fail "no window named Nodarium Arena"
  cat "$work/out"
fi
field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
[ "$(field 'Absolute upper-left X')" = 4 ] || fail "x is $(field 'Absolute upper-left X'), not 4"
[ "$(field 'Absolute upper-left Y')" = 44 ] || fail "y is $(field 'Absolute upper-left Y'), not 44"
[ "$(field Width)" = 800 ] || fail "width is $(field Width), not 800"
[ "$(field Height)" = 800 ] || fail "height is $(field Height), not 800"

# the centre pixel of the window, from a screen dump, once the red frame shows
red_centre() {
  local colour
  colour=$(xwd -root -silent 2>/dev/null | "$xwd_pixels" pixel $((4 + 400)) $((44 + 400)))
  echo "$colour"
  case "$colour" in [1-9]*,0,0) return 0 ;; *) return 1 ;; esac
}
wait_until "a red centre pixel" 20 red_centre || fail "centre pixel has red, green, blue = $wait_seen, not red only"

step "exit force"
wait_for_exit "$pid" || kill "$pid" 2>/dev/null
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$work/out")"
[ "$failures" -eq 0 ] && echo "window: all passed"
exit $((failures > 0))
