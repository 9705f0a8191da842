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

# a red background; the program ends itself after 15 s at the latest
"$program" -nopanel -nomonitor -start 'back=255; tfunc 15 "exit force"' >"$work/out" 2>&1 &
pid=$!

info=""
for _ in $(seq 100); do
  info=$(xwininfo -name "Nodarium Arena" 2>/dev/null) && break
  sleep 0.1
done
[ -n "$info" ] || { fail "no window named Nodarium Arena"; cat "$work/out"; }
field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
[ "$(field 'Absolute upper-left X')" = 4 ] || fail "x is $(field 'Absolute upper-left X'), not 4"
[ "$(field 'Absolute upper-left Y')" = 44 ] || fail "y is $(field 'Absolute upper-left Y'), not 44"
[ "$(field Width)" = 800 ] || fail "width is $(field Width), not 800"
[ "$(field Height)" = 800 ] || fail "height is $(field Height), not 800"

# the centre pixel of the window, from a screen dump
colour=""
for _ in $(seq 50); do
  colour=$(xwd -root -silent 2>/dev/null | "$xwd_pixels" pixel $((4 + 400)) $((44 + 400)))
  case "$colour" in [1-9]*,0,0) break ;; esac
  sleep 0.1
done
case "$colour" in [1-9]*,0,0) ;; *) fail "centre pixel has red, green, blue = $colour, not red only" ;; esac

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
[ "$failures" -eq 0 ] && echo "window: all passed"
exit $((failures > 0))
