#!/usr/bin/env bash
# edit_keys.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — edit mode's held keys and its safety check with real events,
# on `unknot 8 1` at view scale 1 (its beads well apart on the screen): bead 0 dragged onto bead 4 is put
# back with the unsafe-position complaint; holding d while clicking bead 4 deletes it; holding s while
# clicking the middle of the cylinder from bead 1 to bead 2 splits it. The first run measures where those
# points show. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# bead 0, bead 4 and the middle of the cylinder from bead 1 to bead 2
{ echo 'unknot 8 1'; echo 'vscale = 1'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Arena" || { echo "FAIL: no view window showing the knot: $(tail -3 "$work/err")"; exit 1; }
step_exit 'vpproject 1 0 0; vpproject -1 0 0; vpproject 0.353553 0.853553 0'
finish
grep -E "^$number $number $number\$" NDput.log | tail -3 >"$work/points"
[ "$(wc -l <"$work/points")" = 3 ] || { echo "FAIL: no projections: $(tail -3 "$work/err")"; exit 1; }
pixel() { # line of the points file -> x y in GLUT's numbering
  read -r wx wy _ <<<"$(sed -n "$1p" "$work/points")"
  printf '%.0f %.0f\n' "$wx" "$(echo "800 - $wy" | bc -l)"
}
read -r x0 y0 <<<"$(pixel 1)"
read -r x4 y4 <<<"$(pixel 2)"
read -r xc yc <<<"$(pixel 3)"

{ echo 'unknot 8 1'; echo 'vscale = 1'; echo 'panel set edit'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Edit" || { echo "FAIL: no view window titled for edit mode showing the knot"; exit 1; }
# a press and release at (x, y)
click() { xdotool mousemove --window "$win" "$1" "$2"; xdotool mousedown 1; xdotool mouseup 1; }

xdotool mousemove --window "$win" "$x0" "$y0"
xdotool mousedown 1
for k in 1 2 3 4 5 6; do
  xdotool mousemove --window "$win" $((x0 + (x4 - x0) * k / 6)) $((y0 + (y4 - y0) * k / 6))
  sleep 0.05
done
xdotool mouseup 1
step 'mbead 0' 'param nbeads' || fail "no bead count after the drag"
xdotool mousemove --window "$win" "$x4" "$y4" keydown d
click "$x4" "$y4"
xdotool keyup d
step 'param nbeads' || fail "no bead count after the d click"
xdotool mousemove --window "$win" "$xc" "$yc" keydown s
click "$xc" "$yc"
xdotool keyup s
step_exit 'param nbeads'
finish

grep -q '^ \*\*\* Prohibiting operation because it creates an unsafe position\.$' NDput.log "$work/out" ||
  fail "no unsafe-position complaint"
grep -qx 'bead 0 at 1.000000 0.000000 0.000000' NDput.log || fail "bead 0 not put back: $(grep '^bead 0' NDput.log)"
got=$(grep '^nbeads = ' NDput.log | tr '\n' ' ')
[ "$got" = "nbeads = 8 nbeads = 7 nbeads = 8 " ] || fail "bead counts after the drag, the d click and the s click: $got"
[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
