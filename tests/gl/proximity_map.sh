#!/usr/bin/env bash
# proximity_map.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the proximity map's window on a ring of 80
# beads: 432 by 432 with its lower right corner 20 pixels from the screen's, red along its diagonal and
# symmetric about it; the arrow keys and a click choose the pair that space reports, "m" walks the
# measures round to edges, and a second `map open 300` resizes and moves the window; the panel page's
# untran button. Skipped without a display or xdotool.
set -u
xwd_pixels=$4
. "$(dirname "$0")/pointer_driver.inc"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '%s\n' 'unknot 80' 'map open' 'tfunc 9 "map open 300"' 'tfunc 13 "exit force"' >setup.nds
started=$(date +%s%N)
run
find_window "Nodarium Proximity Map"
[ -n "$win" ] || { echo "FAIL: no proximity map window: $(tail -3 "$work/err")"; exit 1; }
at() { while [ $(($(date +%s%N) - started)) -lt "$1"000000 ]; do sleep 0.05; done; }
geometry() { xwininfo -id "$win" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
at 2500
[ "$(geometry 'Absolute upper-left X')x$(geometry 'Absolute upper-left Y')" = 988x448 ] ||
  fail "placed at $(geometry 'Absolute upper-left X'),$(geometry 'Absolute upper-left Y'), not 988,448"
[ "$(geometry Width)x$(geometry Height)" = 432x432 ] || fail "size $(geometry Width)x$(geometry Height), not 432x432"

# cells are 5.4 pixels: near the centre the diagonal (distance 0, pure red); cell (10, 50) and its mirror
# (50, 10) have one colour that is neither black nor red
pixel() { xwd -root -silent | "$xwd_pixels" pixel "$1" "$2"; }
centre=""
for _ in $(seq 50); do
  centre=$(pixel $((988 + 218)) $((448 + 214)))
  [ "$centre" != 0,0,0 ] && break
  sleep 0.1
done
case "$centre" in 2[0-9][0-9],[0-9],[0-9] | 2[0-9][0-9],[0-9],[0-9][0-9]) ;; *) fail "diagonal pixel is $centre, not red" ;; esac
cell=$(pixel $((988 + 56)) $((448 + 432 - 273)))
mirror=$(pixel $((988 + 273)) $((448 + 432 - 56)))
[ "$cell" = "$mirror" ] || fail "cell (10, 50) is $cell but its mirror is $mirror"
case "$cell" in 0,0,0 | 2[0-9][0-9],[0-9],[0-9]) fail "off-diagonal cell is $cell" ;; esac

# keys go to the window under the pointer
xdotool mousemove --window "$win" 200 200
sleep 0.3
xdotool key Right Right Up space
sleep 0.5
# a pick: window pixel (100, 300) is 132 pixels from the bottom, cell (18, 24)
xdotool mousemove --window "$win" 100 300 && sleep 0.2 && xdotool mousedown 1 && sleep 0.1 && xdotool mouseup 1
sleep 0.3
xdotool key space
sleep 0.3
xdotool key m m m m
# the timers count from the program's start, which the sanitizers slow: wait for the resize
for _ in $(seq 80); do
  [ "$(geometry Width)" = 300 ] && break
  sleep 0.1
done
[ "$(geometry Width)x$(geometry Height)" = 300x300 ] || fail "not resized: $(geometry Width)x$(geometry Height)"
[ "$(geometry 'Absolute upper-left X')x$(geometry 'Absolute upper-left Y')" = 1120x580 ] ||
  fail "resized window at $(geometry 'Absolute upper-left X'),$(geometry 'Absolute upper-left Y'), not 1120,580"
finish

log=NDput.log
grep -q '^distance between edges 2 and 1 is [0-9.]*$' "$log" ||
  fail "no distance line for the pair (2, 1): $(grep distance "$log" | head -3)"
grep -q '^distance between edges 18 and 24 is [0-9.]*$' "$log" ||
  fail "no distance line for the picked pair (18, 24): $(grep distance "$log" | tail -2)"
got=$(grep -o "^map mode is \`[a-z]*'" "$log" | tr '\n' ' ')
[ "$got" = "map mode is \`beads' map mode is \`lattice' map mode is \`angle' map mode is \`edges' " ] ||
  fail "m four times gave: $got"
grep -q '^ \*\*\* already opened, resizing$' "$log" || fail "no resizing notice"
# the panel page: its untran button undoes a turn and a zoom, its heatmap radio runs `map heatmap'
"$program" -nomonitor -start 'unknot 40; map panel; map angle 30; map scale 2; tfunc 1.5 "panel click untran; map angle; map scale"; tfunc 3 "exit force"' >"$work/panel" 2>&1
grep -q '^map angle is 0.000000$' "$work/panel" && grep -q '^map scale is 1.000000$' "$work/panel" ||
  fail "untran did not undo the turn and zoom: $(grep '^map ' "$work/panel" | tr '\n' ' ')"
[ "$failures" -eq 0 ] && echo "proximity_map: all passed"
exit $((failures > 0))
