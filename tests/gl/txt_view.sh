#!/usr/bin/env bash
# txt_view.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — txt objects in a main-loop run with the control
# panel: "hello" is drawn in white from x 10 in the 20 rows below the view's top, a press and release on the
# label "go" runs its command, `button` lays out a section and five buttons on the Main panel, and the in-view
# control panel, scaled from 2 to 4 by a right drag of 300 pixels, takes a click on its Surf tab. Skipped
# without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >setup.nds <<'NDS'
txt on
txt 10 -20 hello
txt 10 10 go "unknot 20"
button panel main
button section Demo
button A nop
button B nop
button C nop
button D nop
button E nop
NDS
steps_begin >>setup.nds
run_options='' run
find_window "Nodarium Arena"
[ -n "$win" ] || { echo "FAIL: no view window"; tail -n 5 "$work/err" "$work/out"; exit 1; }
wait_for_step 0 || fail "the set-up did not run"
info=$(xwininfo -id "$win")
field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
vx=$(field 'Absolute upper-left X') vy=$(field 'Absolute upper-left Y') vh=$(field Height)

# white pixels of "hello" in the 20 rows below the top, from x 10 to its end (27 pixels)
white() { grep -q "(255,255,255)"; }
hello() { xwd -root -silent | "$xwd_pixels" histogram "27x20+$((vx + 10))+$vy" | tee "$work/hist" | head -3; white <"$work/hist"; }
wait_until "white pixels of hello" "$wait_deadline" hello || fail "no white pixels of hello: $wait_seen"
xwd -root -silent | "$xwd_pixels" histogram "20x20+$((vx + 45))+$vy" | white && fail "white pixels right of hello"
# the listing of the panels, once the control panel is up
view=$win
find_window "Nodarium Control Panel"
win=$view
step 'panel info' || fail "no listing of the panels"

# press and release on "go" (10, 10 from the bottom left)
xdotool mousemove --window "$win" 15 $((vh - 15)) mousedown 1 mouseup 1
step 'param nbeads' || fail "no bead count after the go label"

# the in-view panel: scale 2 to 4 about view pixel (100, 300), then the Surf tab
step 'txt subwindows on' || fail "the in-view panel was not switched on"
xdotool mousemove --window "$win" 100 300 mousedown 3
for x in 150 200 250 300 350 400; do xdotool mousemove --window "$win" $x 300; sleep 0.05; done
xdotool mouseup 3
xdotool mousemove --window "$win" 37 86 mousedown 1 mouseup 1
step_exit 'panel info'
finish
log=NDput.log
grep -q '^BUTTON Demo/Demo at (5.0, 275.0), size (-1.0, -1.0), panel 1, ' "$log" || fail "no section label: $(grep Demo "$log")"
for b in "A 5.0" "B 43.8" "C 82.5" "D 121.2"; do
  set -- $b
  grep -q "^BUTTON $1/$1 at ($2, 260.0), size (33.8, 10.0), panel 1, " "$log" || fail "button $1: $(grep "^BUTTON $1/" "$log")"
done
grep -q '^BUTTON E/E at (5.0, 245.0), size (33.8, 10.0), panel 1, ' "$log" || fail "button E: $(grep '^BUTTON E/' "$log")"
grep -q '^nbeads = 20$' "$log" || fail "the go label did not run: $(grep nbeads "$log")"
[ "$(grep '^Current control panel is' "$log" | tail -1)" = "Current control panel is 8, subpanel 1" ] ||
  fail "the in-view Surf tab: $(grep '^Current control panel is' "$log" | tr '\n' ' ')"
[ "$failures" = 0 ] || { tail -5 "$work/err"; exit 1; }
echo ok
