#!/usr/bin/env bash
# special_collection.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — on a fresh install (the shipped home, an
# empty user home) the Main panel's "spec coll" button loads a knot of the shipped special collection: the
# first click reads the list once, and three clicks load three different files of it. Skipped without a
# display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

list="$root/resources/special/SpecialCollection.txt"
[ -s "$list" ] || { echo "FAIL: no special collection shipped"; exit 1; }
entries=$(grep -c '...' "$list")

{ echo 'seed 5'; steps_begin; } >setup.nds
run_options=""
run
wait_for_step 0 || { echo "FAIL: the set-up did not run: $(tail -5 "$work/err")"; exit 1; }
find_window "Nodarium Control Panel"
[ -n "$win" ] || { echo "FAIL: no control panel"; exit 1; }
# a click before the panel's first frame can miss its buttons: wait for the tabs (the panel's colour and
# the tab outlines in the label colour)
xwd_pixels=$4
tabs_drawn() { local h; h=$(cat); head -1 <<<"$h" | grep -q '(0,0,51)' && grep -q '(255,153,0)' <<<"$h"; }
wait_for_pixels "$xwd_pixels" "Nodarium Control Panel" tabs_drawn ||
  { echo "FAIL: the panel was not drawn: $wait_seen"; exit 1; }

# the panel is 344 pixels for 160 units, 308.37 units high, origin at its lower left; the button is 24 by 10
# units at (80, 252), so its middle is 92 units in and 51.37 units below the top
for n in 1 2 3; do
  xdotool mousemove --window "$win" 198 110 click 1
  wait_for_log_count NDput.log ' loaded from `' "$n" || fail "click $n loaded nothing: $(tail -3 NDput.log)"
done
step_exit
finish

count=$(grep -c "^$entries knots & links loaded from the special collection\$" NDput.log)
[ "$count" = 1 ] || fail "the list was read $count times, not once"
loaded=$(sed -n 's/.* loaded from `\(.*\)'"'"'$/\1/p' NDput.log)
echo "loaded: $(echo $loaded)"
[ "$(echo "$loaded" | grep -c .)" = 3 ] || fail "not three loads"
for f in $loaded; do grep -qxF "$f" "$list" || fail "\`$f' is not in the list"; done
[ "$(echo "$loaded" | sort -u | grep -c .)" = 3 ] || fail "a file came back within three loads"
[ "$failures" = 0 ] && echo "special collection: ok"
exit $((failures > 0))
