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

{ printf '%s\n' 'bfacf news NESW' 'bfacf z 0.23' 'bfacf run 500'; steps_begin; } >setup.nds
run
# the lattice knot starts small
wait_for_view "Nodarium Arena" 1 || { echo "FAIL: no view window showing the knot"; tail -5 "$work/err"; exit 1; }
# the whole window: the knot wanders on the lattice and may leave any part of the view
shot() { xwd -id "$win" -silent 2>/dev/null | "$xwd_pixels" histogram; }

# the knot changes while it runs: a picture unlike the first one that shows it comes
first_shown() { shot >"$work/first"; head -3 "$work/first"; shown 1 <"$work/first"; }
wait_until "a picture of the knot" "$wait_deadline" first_shown || fail "no picture of the knot: $wait_seen"
changed() { shot >"$work/later"; head -3 "$work/later"; ! cmp -s "$work/first" "$work/later"; }
wait_until "a picture unlike the first" "$wait_deadline" changed || fail "the knot did not change while running"

step 'bfacf stop' 'bfacf info' 'special +bfacf' 'bfacf show 3' 'bfacf show empty' || fail "the stop and the sites were not run"
empty_sites() { [ "$(sed -n 's/^ *\([0-9]*\): (153,204,255).*/\1/p' | head -1)" -gt 50 ] 2>/dev/null; }
wait_for_pixels "$xwd_pixels" "Nodarium Arena" empty_sites ||
  fail "no empty sites in (153, 204, 255): $wait_seen"
step_exit
finish

grep -q "BFACF running with step size 500" NDput.log || fail "no running report: $(grep -i bfacf NDput.log | head -3)"
count=$(sed -n 's/.*iterations (\([0-9]*\)).*/\1/p' NDput.log | tail -1)
[ -n "$count" ] && [ "$count" -gt 0 ] && [ $((count % 500)) = 0 ] || fail "iteration count ${count:-none} is not a positive multiple of 500"
[ "$failures" = 0 ] && echo "ok"
exit $((failures > 0))
