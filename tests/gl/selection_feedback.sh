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

printf '%s\n' 'unknot 8 1' 'tfunc 0.5 "vpproject 1 0 0"' 'tfunc 1 "exit force"' >setup.nds
run
finish
read -r vx vy _ <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${vy:-}" ] || { echo "FAIL: no projection of bead 0: $(tail -3 "$work/err")"; exit 1; }
x=$(printf '%.0f' "$vx")
y=$(printf '%.0f' "$(echo "800 - $vy" | bc -l)")

printf '%s\n' 'unknot 8 1' 'mode 18' 'panel set edit' 'tfunc 9 "exit force"' >setup.nds
run
find_window "Nodarium Edit"
[ -n "$win" ] || { echo "FAIL: no view window titled for edit mode"; tail -5 "$work/err"; exit 1; }

# the colour counts of a box of the view window (the whole window without a box)
colours() { xwd -id "$win" -silent 2>/dev/null | "$xwd_pixels" histogram ${1:+"$1"}; }
# the marker (1.0, 0.8, 0.5), the help lines (1.0, 0.9, 0.8) and the readouts (1.0, 0.8, 0.6)
marker='(255,204,12[78])'
help='(255,230,204)'
readout='(255,204,153)'
near_bead="60x60+$((x - 30))+$((y - 30))"

xdotool mousemove --window "$win" 400 790
sleep 2
colours >"$work/idle"
colours "$near_bead" >"$work/idle_bead"
grep -q "$help" "$work/idle" || fail "no help line while nothing is picked"
grep -qE "$marker" "$work/idle_bead" && fail "a bead marker while nothing is picked"

xdotool mousemove --window "$win" "$x" "$y"
picked=""
for _ in $(seq 20); do
  sleep 0.2
  colours "$near_bead" >"$work/bead"
  grep -qE "$marker" "$work/bead" && { picked=1; break; }
done
[ -n "$picked" ] || fail "no marker round bead 0 under the pointer"
colours "200x40+0+0" >"$work/top"
grep -q "$readout" "$work/top" || fail "no position readout at the top left"

finish

printf '%s\n' 'unknot 8 1' 'select on' 'tfunc 6 "exit force"' >setup.nds
run
find_window "Nodarium Arena"
[ -n "$win" ] || { echo "FAIL: no view window"; exit 1; }
# the number of white pixels in the view window
white() { colours | sed -n 's/^ *\([0-9]*\): (255,255,255).*/\1/p' | head -1; }
xdotool mousemove --window "$win" 400 790
sleep 2
before=$(white)
xdotool mousemove --window "$win" "$x" "$y"
outlined=""
for _ in $(seq 20); do
  sleep 0.2
  after=$(white)
  [ "${after:-0}" -gt $((${before:-0} + 200)) ] && { outlined=1; break; }
done
[ -n "$outlined" ] || fail "the component under the pointer is not outlined (white pixels ${before:-0}, then ${after:-0})"
finish

[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
