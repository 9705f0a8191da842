#!/usr/bin/env bash
# window.sh PROGRAM SOURCE_ROOT — the view window as the X server sees it: titled "Nodarium Arena",
# 800x800 at (4, 44) on the 1440x900 screen, and showing the background colour. Skipped without a display.
set -u
program=$1
root=$2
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

# the centre pixel of the window, from a screen dump: after the header and the colour map come rows of
# bytes_per_line bytes, each pixel bits_per_pixel / 8 bytes in the dump's byte order, masked by the
# header's masks
u32() { od -An -j"$1" -N4 -tu4 --endian=big "$work/screen.xwd" | tr -d ' '; }
colour=""
for _ in $(seq 50); do
  xwd -root -silent >"$work/screen.xwd" 2>/dev/null || true
  header=$(u32 0); byte_order=$(u32 28); bytes=$(($(u32 44) / 8)); bytes_per_line=$(u32 48)
  red_mask=$(u32 56); green_mask=$(u32 60); blue_mask=$(u32 64); ncolors=$(u32 76)
  offset=$((header + ncolors * 12 + (44 + 400) * bytes_per_line + (4 + 400) * bytes))
  pixel=0
  k=0
  for b in $(od -An -j"$offset" -N"$bytes" -tu1 "$work/screen.xwd"); do
    if [ "$byte_order" = 1 ]; then pixel=$(((pixel << 8) | b)); else pixel=$((pixel | (b << (8 * k)))); fi
    k=$((k + 1))
  done
  colour="$(((pixel & red_mask) != 0))$(((pixel & green_mask) != 0))$(((pixel & blue_mask) != 0))"
  [ "$colour" = 100 ] && break
  sleep 0.1
done
[ "$colour" = 100 ] || fail "centre pixel has red, green, blue = $colour, not red only"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
[ "$failures" -eq 0 ] && echo "window: all passed"
exit $((failures > 0))
