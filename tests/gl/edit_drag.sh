#!/usr/bin/env bash
# edit_drag.sh PROGRAM SOURCE_ROOT SEND_CLOSE — edit mode with real pointer events: on `unknot 8 1`, a
# bead dragged 40 pixels to the right in the view window lands where the window point 40 pixels right
# of it at its own depth unprojects to, and its neighbours stay where they were. The log is written at
# the end, so a first run measures where bead 0 shows and a second one drags it. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
fail() { echo "FAIL: $*"; exit 1; }

printf '%s\n' 'unknot 8 1' 'panel set edit' 'tfunc 0.5 "vpproject 1 0 0"' 'tfunc 1 "exit force"' >setup.nds
run
finish
read -r vx vy vz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${vz:-}" ] || fail "no projection of bead 0: $(tail -3 "$work/err")"
tx=$(echo "$vx + 40" | bc -l)

printf '%s\n' 'unknot 8 1' 'panel set edit' 'tfunc 6 "mbead 0"' 'tfunc 6.1 "mbead 1"' \
  "tfunc 6.2 \"vpunproject $tx $vy $vz\"" 'tfunc 6.5 "exit force"' >setup.nds
run
find_window "Nodarium Arena"
[ -n "$win" ] || fail "no view window"
sleep 1
x=$(printf '%.0f' "$vx")
y=$(printf '%.0f' "$(echo "800 - $vy" | bc -l)")
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.2
xdotool mousedown 1
for d in 10 20 30 40; do xdotool mousemove --window "$win" $((x + d)) "$y"; sleep 0.05; done
xdotool mouseup 1
finish
read -r _ _ _ bx by bz <<<"$(grep '^bead 0 at' NDput.log | tail -1)"
read -r ux uy uz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
ok=$(echo "d = ($bx - $ux)^2 + ($by - $uy)^2 + ($bz - $uz)^2; d < 0.0001" | bc -l)
[ "$ok" = 1 ] || fail "bead 0 is at $bx $by $bz, not under the pointer at $ux $uy $uz"
grep -qx 'bead 1 at 0.707107 0.707107 0.000000' NDput.log || fail "bead 1 moved: $(grep '^bead 1' NDput.log)"
echo ok
