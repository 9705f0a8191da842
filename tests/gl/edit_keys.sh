#!/usr/bin/env bash
# edit_keys.sh PROGRAM SOURCE_ROOT SEND_CLOSE — edit mode's held keys and its safety check with real events,
# on `unknot 8 1` at view scale 1 (its beads well apart on the screen): bead 0 dragged onto bead 4 is put
# back with the unsafe-position complaint; holding d while clicking bead 4 deletes it; holding s while
# clicking the middle of the cylinder from bead 1 to bead 2 splits it. The first run measures where those
# points show. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# bead 0, bead 4 and the middle of the cylinder from bead 1 to bead 2
printf '%s\n' 'unknot 8 1' 'vscale = 1' 'tfunc 0.5 "vpproject 1 0 0; vpproject -1 0 0; vpproject 0.353553 0.853553 0"' \
  'tfunc 1 "exit force"' >setup.nds
run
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

printf '%s\n' 'unknot 8 1' 'vscale = 1' 'panel set edit' 'tfunc 5 "mbead 0"' 'tfunc 5.1 "param nbeads"' 'tfunc 7.5 "param nbeads"' \
  'tfunc 10 "param nbeads"' 'tfunc 10.5 "exit force"' >setup.nds
run
find_window "Nodarium Edit"
[ -n "$win" ] || { echo "FAIL: no view window titled for edit mode"; exit 1; }
# the title changes as setup.nds runs, which also starts the timers: the clock of the events below starts
# there, however slowly the program came up
started=$(date +%s%N)
at() { while [ $(($(date +%s%N) - started)) -lt "$1"000000 ]; do sleep 0.05; done; }
# a press and release at (x, y) after the pointer has come to rest there
click() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; }

at 2000
xdotool mousemove --window "$win" "$x0" "$y0"
sleep 0.2
xdotool mousedown 1
for k in 1 2 3 4 5 6; do
  xdotool mousemove --window "$win" $((x0 + (x4 - x0) * k / 6)) $((y0 + (y4 - y0) * k / 6))
  sleep 0.05
done
xdotool mouseup 1
at 5500
xdotool mousemove --window "$win" "$x4" "$y4" keydown d
click "$x4" "$y4"
xdotool keyup d
at 8000
xdotool mousemove --window "$win" "$xc" "$yc" keydown s
click "$xc" "$yc"
xdotool keyup s
finish

grep -q '^ \*\*\* Prohibiting operation because it creates an unsafe position\.$' NDput.log "$work/out" ||
  fail "no unsafe-position complaint"
grep -qx 'bead 0 at 1.000000 0.000000 0.000000' NDput.log || fail "bead 0 not put back: $(grep '^bead 0' NDput.log)"
got=$(grep '^nbeads = ' NDput.log | tr '\n' ' ')
[ "$got" = "nbeads = 8 nbeads = 7 nbeads = 8 " ] || fail "bead counts after the drag, the d click and the s click: $got"
[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
