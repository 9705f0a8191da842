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

{ echo 'unknot 80'; echo 'map open'; steps_begin; } >setup.nds
run
find_window "Nodarium Proximity Map"
[ -n "$win" ] || { echo "FAIL: no proximity map window: $(tail -3 "$work/err")"; exit 1; }
wait_for_step 0 || fail "the set-up did not run"
geometry() { xwininfo -id "$win" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
# the place and size of the window, as "X,Y WxH"
placed() { echo "$(geometry 'Absolute upper-left X'),$(geometry 'Absolute upper-left Y') $(geometry Width)x$(geometry Height)"; }
placed_at() { local p; p=$(placed); echo "$p"; [ "$p" = "$1" ]; }
wait_until "the map at 988,448, 432x432" "$wait_deadline" placed_at "988,448 432x432" ||
  fail "the map is at $wait_seen, not at 988,448 with size 432x432"

# cells are 5.4 pixels: near the centre the diagonal (distance 0, pure red); cell (10, 50) and its mirror
# (50, 10) have one colour that is neither black nor red
pixel() { xwd -root -silent | "$xwd_pixels" pixel "$1" "$2"; }
red_centre() {
  local c
  c=$(pixel $((988 + 218)) $((448 + 214)))
  echo "$c"
  case "$c" in 2[0-9][0-9],[0-9],[0-9] | 2[0-9][0-9],[0-9],[0-9][0-9]) ;; *) return 1 ;; esac
}
wait_until "a red diagonal pixel" "$wait_deadline" red_centre || fail "diagonal pixel is $wait_seen, not red"
cell=$(pixel $((988 + 56)) $((448 + 432 - 273)))
mirror=$(pixel $((988 + 273)) $((448 + 432 - 56)))
[ "$cell" = "$mirror" ] || fail "cell (10, 50) is $cell but its mirror is $mirror"
case "$cell" in 0,0,0 | 2[0-9][0-9],[0-9],[0-9]) fail "off-diagonal cell is $cell" ;; esac

log=NDput.log
# keys go to the window under the pointer
xdotool mousemove --window "$win" 200 200
xdotool key Right Right Up space
wait_for_log $log '^distance between edges 2 and 1 is [0-9.]*$' ||
  fail "no distance line for the pair (2, 1): $(grep distance "$log" | head -3)"
# a pick: window pixel (100, 300) is 132 pixels from the bottom, cell (18, 24)
xdotool mousemove --window "$win" 100 300 mousedown 1 mouseup 1
xdotool key space
wait_for_log $log '^distance between edges 18 and 24 is [0-9.]*$' ||
  fail "no distance line for the picked pair (18, 24): $(grep distance "$log" | tail -2)"
xdotool key m m m m
wait_for_log_count $log "^map mode is \`[a-z]*'" 4 || fail "m four times gave $wait_seen mode lines"
step 'map open 300' || fail "the second map open did not run"
wait_until "the map resized to 300x300 at 1120,580" "$wait_deadline" placed_at "1120,580 300x300" ||
  fail "the resized map is at $wait_seen, not at 1120,580 with size 300x300"
step_exit
finish

got=$(grep -o "^map mode is \`[a-z]*'" "$log" | tr '\n' ' ')
[ "$got" = "map mode is \`beads' map mode is \`lattice' map mode is \`angle' map mode is \`edges' " ] ||
  fail "m four times gave: $got"
grep -q '^ \*\*\* already opened, resizing$' "$log" || fail "no resizing notice"

# the panel page: its untran button undoes a turn and a zoom
{ printf '%s\n' 'unknot 40' 'map panel' 'map angle 30' 'map scale 2'; steps_begin; } >setup.nds
run_options=-nomonitor run
find_window "Nodarium Control Panel"
wait_for_step 0 && step 'panel click untran' 'map angle' 'map scale' || fail "the untran click did not run"
step_exit
finish
grep -q '^map angle is 0.000000$' "$log" && grep -q '^map scale is 1.000000$' "$log" ||
  fail "untran did not undo the turn and zoom: $(grep '^map ' "$log" | tr '\n' ' ')"
[ "$failures" -eq 0 ] && echo "proximity_map: all passed"
exit $((failures > 0))
