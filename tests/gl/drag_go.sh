#!/usr/bin/env bash
# drag_go.sh PROGRAM SOURCE_ROOT SEND_CLOSE — the bead magnet with real pointer events: with `drag = 1`
# and every other force off, `go` relaxes `unknot 8 1` while bead 0 is pressed and dragged 40 pixels to
# the right; the relaxation pulls it under the pointer at its own depth, and its neighbour stays. The
# first run measures where bead 0 shows. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
fail() { echo "FAIL: $*"; exit 1; }

printf '%s\n' 'unknot 8 1' 'tfunc 0.5 "vpproject 1 0 0"' 'tfunc 1 "exit force"' >setup.nds
run
finish
read -r vx vy vz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${vz:-}" ] || fail "no projection of bead 0: $(tail -3 "$work/err")"
# the magnet goes under the pointer itself, so the pointer's whole pixels count
x=$(printf '%.0f' "$vx")
y=$(printf '%.0f' "$(echo "800 - $vy" | bc -l)")

printf '%s\n' 'unknot 8 1' 'mechforce = 0' 'elecforce = 0' 'drag = 1' 'go' 'tfunc 7 "mbead 0"' 'tfunc 7.1 "mbead 1"' \
  "tfunc 7.2 \"vpunproject $((x + 40)) $((800 - y)) $vz\"" 'tfunc 7.5 "exit force"' >setup.nds
run
find_window "Nodarium Arena"
[ -n "$win" ] || fail "no view window"
sleep 1.5
# the hover picks the bead the press then hooks to the magnet
xdotool mousemove --window "$win" $((x - 2)) "$y"
sleep 0.2
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.2
xdotool mousedown 1
for d in 10 20 30 40; do xdotool mousemove --window "$win" $((x + d)) "$y"; sleep 0.05; done
# held while the knot relaxes
sleep 3
xdotool mouseup 1
finish
read -r _ _ _ bx by bz <<<"$(grep '^bead 0 at' NDput.log | tail -1)"
read -r ux uy uz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${bz:-}" ] && [ -n "${uz:-}" ] || fail "no bead or pointer position logged: $(tail -5 NDput.log)"
ok=$(echo "d = ($bx - $ux)^2 + ($by - $uy)^2 + ($bz - $uz)^2; d < 0.0001" | bc -l)
[ "$ok" = 1 ] || fail "bead 0 is at $bx $by $bz, not under the pointer at $ux $uy $uz"
grep -qx 'bead 1 at 0.707107 0.707107 0.000000' NDput.log || fail "bead 1 moved: $(grep '^bead 1' NDput.log)"
echo ok
