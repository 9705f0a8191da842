#!/usr/bin/env bash
# drag_go.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the bead magnet with real pointer events: with `drag = 1`
# and every other force off, `go` relaxes `unknot 8 1` while bead 0 is pressed and dragged 40 pixels to
# the right; the relaxation pulls it under the pointer at its own depth, and its neighbour stays. The
# first run measures where bead 0 shows. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; exit 1; }

{ echo 'unknot 8 1'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Arena" || fail "no view window showing the knot: $(tail -3 "$work/err")"
step_exit 'vpproject 1 0 0'
finish
read -r vx vy vz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${vz:-}" ] || fail "no projection of bead 0: $(tail -3 "$work/err")"
# the magnet goes under the pointer itself, so the pointer's whole pixels count
x=$(printf '%.0f' "$vx")
y=$(printf '%.0f' "$(echo "800 - $vy" | bc -l)")
pointer="vpunproject $((x + 40)) $((800 - y)) $vz"

{ echo 'unknot 8 1'; echo 'mechforce = 0'; echo 'elecforce = 0'; echo 'drag = 1'; echo 'go'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Arena" || fail "no view window showing the knot"
# the hover picks the bead the press then hooks to the magnet
xdotool mousemove --window "$win" $((x - 2)) "$y"
xdotool mousemove --window "$win" "$x" "$y"
xdotool mousedown 1
for d in 10 20 30 40; do xdotool mousemove --window "$win" $((x + d)) "$y"; sleep 0.05; done
# bead 0 and the pointer's point at its depth, from the last lines the log has of them
read_positions() {
  read -r _ _ _ bx by bz <<<"$(grep '^bead 0 at' NDput.log | tail -1)"
  read -r ux uy uz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
}
under_pointer() {
  [ -n "${bz:-}" ] && [ -n "${uz:-}" ] &&
    [ "$(echo "d = ($bx - $ux)^2 + ($by - $uy)^2 + ($bz - $uz)^2; d < 0.0001" | bc -l)" = 1 ]
}
# held while the knot relaxes, until bead 0 has come under the pointer
held_since=$(wait_now)
until step 'mbead 0' "$pointer" && read_positions && under_pointer; do
  wait_past "$held_since" "$wait_deadline" && break
done
xdotool mouseup 1
step_exit 'mbead 0' 'mbead 1' "$pointer"
finish
read_positions
[ -n "${bz:-}" ] && [ -n "${uz:-}" ] || fail "no bead or pointer position logged: $(tail -5 NDput.log)"
under_pointer || fail "bead 0 is at $bx $by $bz, not under the pointer at $ux $uy $uz"
grep -qx 'bead 1 at 0.707107 0.707107 0.000000' NDput.log || fail "bead 1 moved: $(grep '^bead 1' NDput.log)"
echo ok
