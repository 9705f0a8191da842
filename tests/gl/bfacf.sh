#!/usr/bin/env bash
# bfacf.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the lattice engine run from the main loop: `bfacf run
# 500` says so and the knot in the view changes from frame to frame; after `bfacf stop` the iteration count
# is a multiple of 500; `special +bfacf` with `bfacf show empty` draws the empty sites of the shown box as
# points of (153, 204, 255). Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '%s\n' 'bfacf news NESW' 'bfacf z 0.23' 'bfacf run 500' 'tfunc 5 "bfacf stop"' 'tfunc 5.5 "bfacf info"' \
  'tfunc 6 "special +bfacf"' 'tfunc 6.2 "bfacf show 3"' 'tfunc 6.4 "bfacf show empty"' 'tfunc 12 "exit force"' >setup.nds
run
find_window "Nodarium"
[ -n "$win" ] || { echo "FAIL: no view window"; tail -5 "$work/err"; exit 1; }
read -r w h <<<"$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
middle="$((w / 2))x$((h / 2))+$((w / 4))+$((h / 4))"
shot() { xwd -id "$win" -silent 2>/dev/null | "$xwd_pixels" histogram "$middle" >"$work/$1"; }

sleep 2
shot a
sleep 0.7
shot b
sleep 0.7
shot c
if cmp -s "$work/a" "$work/b" && cmp -s "$work/b" "$work/c"; then fail "the knot did not change while running"; fi

sleep 5
empty_points=0
for _ in $(seq 15); do
  shot sites
  empty_points=$(sed -n 's/^ *\([0-9]*\): (153,204,255).*/\1/p' "$work/sites" | head -1)
  [ "${empty_points:-0}" -gt 50 ] 2>/dev/null && break
  sleep 0.3
done
[ "${empty_points:-0}" -gt 50 ] 2>/dev/null || fail "no empty sites in (153, 204, 255): $(head -4 "$work/sites")"
finish

grep -q "BFACF running with step size 500" NDput.log || fail "no running report: $(grep -i bfacf NDput.log | head -3)"
count=$(sed -n 's/.*iterations (\([0-9]*\)).*/\1/p' NDput.log | tail -1)
[ -n "$count" ] && [ "$count" -gt 0 ] && [ $((count % 500)) = 0 ] || fail "iteration count ${count:-none} is not a positive multiple of 500"
[ "$failures" = 0 ] && echo "ok"
exit $((failures > 0))
