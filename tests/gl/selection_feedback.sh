#!/usr/bin/env bash
# selection_feedback.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — what edit mode draws over the knot, read off the
# screen: with nothing under the pointer the help lines show and no bead marker; with the pointer on bead 0
# of `unknot 8 1`, drawn as beads and cylinders, its marker shows round it and the position readout at the
# top left. In component selection (`select on`) the component under the pointer is outlined in white. The
# first run measures where bead 0 shows. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

{ echo 'unknot 8 1'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Arena" || { echo "FAIL: no view window showing the knot: $(tail -3 "$work/err")"; exit 1; }
step_exit 'vpproject 1 0 0'
finish
read -r vx vy _ <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${vy:-}" ] || { echo "FAIL: no projection of bead 0: $(tail -3 "$work/err")"; exit 1; }
x=$(printf '%.0f' "$vx")
y=$(printf '%.0f' "$(echo "800 - $vy" | bc -l)")

{ echo 'unknot 8 1'; echo 'mode 18'; echo 'panel set edit'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Edit" || { echo "FAIL: no view window titled for edit mode showing the knot"; tail -5 "$work/err"; exit 1; }

# the marker (1.0, 0.8, 0.5), the help lines (1.0, 0.9, 0.8) and the readouts (1.0, 0.8, 0.6)
marker='(255,204,12[78])'
help='(255,230,204)'
readout='(255,204,153)'
near_bead="60x60+$((x - 30))+$((y - 30))"
with_help() { grep -q "$help"; }
with_marker() { grep -qE "$marker"; }
with_readout() { grep -q "$readout"; }

# nothing under the pointer: the help lines show, and then no marker round bead 0
xdotool mousemove --window "$win" 400 790
wait_for_pixels "$xwd_pixels" "Nodarium Edit" with_help || fail "no help line while nothing is picked"
xwd -id "$win" -silent 2>/dev/null | "$xwd_pixels" histogram "$near_bead" | with_marker &&
  fail "a bead marker while nothing is picked"

xdotool mousemove --window "$win" "$x" "$y"
wait_for_pixels "$xwd_pixels" "Nodarium Edit" with_marker "$near_bead" || fail "no marker round bead 0 under the pointer"
wait_for_pixels "$xwd_pixels" "Nodarium Edit" with_readout 200x40+0+0 || fail "no position readout at the top left"
step_exit
finish

{ echo 'unknot 8 1'; echo 'select on'; steps_begin; } >setup.nds
# the pointer starts off the window
xdotool mousemove 1430 890
run
wait_for_view "Nodarium Arena" || { echo "FAIL: no view window showing the knot"; exit 1; }
# the number of white pixels in the view window
white() { xwd -id "$win" -silent 2>/dev/null | "$xwd_pixels" histogram | sed -n 's/^ *\([0-9]*\): (255,255,255).*/\1/p' | head -1; }
xdotool mousemove --window "$win" 400 790
# the pointer came from outside the window: what shows is drawn with nothing under it
step 'echo nothing under the pointer' || fail "the program did not go on"
before=$(white)
xdotool mousemove --window "$win" "$x" "$y"
outlined() { local n; n=$(white); echo "${n:-0}"; [ "${n:-0}" -gt $((${before:-0} + 200)) ]; }
wait_until "the component under the pointer outlined" "$wait_deadline" outlined ||
  fail "the component under the pointer is not outlined (white pixels ${before:-0}, then $wait_seen)"
step_exit
finish

[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
