#!/usr/bin/env bash
# celtic.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the Celtic panel's drawing, read off the screen:
# `panel set celtic` shows the 4 by 2 grid, its outlines in the primary colour (0, 102, 102) on the
# background (68, 68, 68) and no breakline; `celtic click -1 0` puts a primary breakline on the side at
# (-1, 0), the diagram is traced again (9 crossings) and the breakline colour (255, 153, 0) shows;
# `celtic show 0` leaves nothing but the background; a real click on the side at (1, 0) toggles that side
# the same way. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '%s\n' 'panel set celtic' 'tfunc 1 "disp celtic"' 'tfunc 3 "celtic click -1 0"' 'tfunc 5 "celtic show 0"' \
  'tfunc 7 "celtic show 43"' 'tfunc 14 "exit force"' >setup.nds
run
find_window "Nodarium Celtic"
[ -n "$win" ] || { echo "FAIL: no view window titled Nodarium Celtic"; tail -5 "$work/err"; exit 1; }

# the window's size, and the colour counts of its middle (the Command Window may overlap its foot)
read -r w h <<<"$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
middle="$((w / 2))x$((h / 2))+$((w / 4))+$((h / 4))"
colours() { xwd -id "$win" -silent 2>/dev/null | "$xwd_pixels" histogram "$middle" >"$work/$1"; }
count() { sed -n "s/^ *\([0-9]*\): ($1).*/\1/p" "$work/$2" | head -1; }
primary='0,102,102'
background='68,68,68'
breakline='255,153,0'
# waits up to 3 s for the condition (a command) to hold on a fresh picture saved under the name
await() {
  local name=$1
  shift
  for _ in $(seq 15); do
    colours "$name"
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
grid_shown() { [ "$(count "$primary" grid)" -gt 100 ] 2>/dev/null && [ "$(count "$background" grid)" -gt 10000 ] 2>/dev/null; }
broken() { [ "$(count "$breakline" "$1")" -gt "$2" ] 2>/dev/null; }
background_only() { [ "$(grep -c '^ *[0-9]*: (' "$work/hidden")" = 1 ] && [ -n "$(count "$background" hidden)" ]; }

sleep 1
await grid grid_shown || fail "no grid outlines in the primary colour on the background: $(head -3 "$work/grid")"
[ -z "$(count "$breakline" grid)" ] || fail "a breakline before any click"

sleep 1.5
await clicked broken clicked 10 || fail "no breakline colour after celtic click -1 0"
one=$(count "$breakline" clicked)

sleep 1.5
await hidden background_only || fail "celtic show 0 leaves more than the background: $(head -3 "$work/hidden")"

sleep 1.5
await grid grid_shown || fail "celtic show 43 shows no grid again"
# the grid point (1, 0) in the window: the drawing's scale is 1.5 and 20 units span the shorter side
short=$((w < h ? w : h))
x=$(printf '%.0f' "$(echo "$w / 2 + 1.5 * $short / 20" | bc -l)")
y=$((h / 2))
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.3
xdotool mousemove --window "$win" "$x" "$((y + 1))" click 1
await second broken second "$((${one:-0} + 10))" ||
  fail "a click on the side at (1, 0) added no breakline (${one:-0}, then $(count "$breakline" second))"
finish

log=NDput.log
grep -qxF '32 knot path segments in 1 component, 9 crossings, 0 nugatory crossings, smallest component 32 points' $log ||
  fail "celtic click: no traced diagram of 9 crossings: $(grep 'knot path' $log)"
[ "$(grep -c 'knot path segments' $log)" = 2 ] || fail "the real click traced no diagram: $(grep 'knot path' $log)"

[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
