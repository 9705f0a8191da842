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

{ echo 'panel set celtic'; steps_begin; } >setup.nds
run
find_window "Nodarium Celtic"
[ -n "$win" ] || { echo "FAIL: no view window titled Nodarium Celtic"; tail -5 "$work/err"; exit 1; }
wait_for_step 0 || { echo "FAIL: the set-up did not run"; exit 1; }
step 'disp celtic' || fail "disp celtic did not run"

# the window's size, and the colour counts of its middle (the Command Window may overlap its foot)
read -r w h <<<"$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
middle="$((w / 2))x$((h / 2))+$((w / 4))+$((h / 4))"
count() { sed -n "s/^ *\([0-9]*\): ($1).*/\1/p" | head -1; }
primary='0,102,102'
background='68,68,68'
breakline='255,153,0'
# the picture of the middle saved under the name once the test (a command given the histogram) passes
await() {
  local name=$1 test=$2
  wait_for_pixels "$xwd_pixels" "Nodarium Celtic" "$test" "$middle"
  local ok=$?
  xwd -id "$win" -silent 2>/dev/null | "$xwd_pixels" histogram "$middle" >"$work/$name"
  return $ok
}
grid_shown() { local h; h=$(cat); [ "$(count "$primary" <<<"$h")" -gt 100 ] 2>/dev/null && [ "$(count "$background" <<<"$h")" -gt 10000 ] 2>/dev/null; }
broken_above() { [ "$(count "$breakline")" -gt "$1" ] 2>/dev/null; }
broken() { broken_above 10; }
background_only() { local h; h=$(cat); [ "$(grep -c '^ *[0-9]*: (' <<<"$h")" = 1 ] && [ -n "$(count "$background" <<<"$h")" ]; }

await grid grid_shown || fail "no grid outlines in the primary colour on the background: $(head -3 "$work/grid")"
[ -z "$(count "$breakline" <"$work/grid")" ] || fail "a breakline before any click"

step 'celtic click -1 0' || fail "celtic click did not run"
await clicked broken || fail "no breakline colour after celtic click -1 0"
one=$(count "$breakline" <"$work/clicked")

step 'celtic show 0' || fail "celtic show 0 did not run"
await hidden background_only || fail "celtic show 0 leaves more than the background: $(head -3 "$work/hidden")"

step 'celtic show 43' || fail "celtic show 43 did not run"
await grid grid_shown || fail "celtic show 43 shows no grid again"
# the grid point (1, 0) in the window: the drawing's scale is 1.5 and 20 units span the shorter side
short=$((w < h ? w : h))
x=$(printf '%.0f' "$(echo "$w / 2 + 1.5 * $short / 20" | bc -l)")
y=$((h / 2))
xdotool mousemove --window "$win" "$x" "$y"
xdotool mousemove --window "$win" "$x" "$((y + 1))" click 1
second_broken() { broken_above "$((${one:-0} + 10))"; }
await second second_broken ||
  fail "a click on the side at (1, 0) added no breakline (${one:-0}, then $(count "$breakline" <"$work/second"))"
step_exit
finish

log=NDput.log
grep -qxF '32 knot path segments in 1 component, 9 crossings, 0 nugatory crossings, smallest component 32 points' $log ||
  fail "celtic click: no traced diagram of 9 crossings: $(grep 'knot path' $log)"
[ "$(grep -c 'knot path segments' $log)" = 2 ] || fail "the real click traced no diagram: $(grep 'knot path' $log)"

[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
