#!/usr/bin/env bash
# edit_drag.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — edit mode with real pointer events: on `unknot 8 1`, a
# bead dragged 40 pixels to the right in the view window lands where the window point 40 pixels right
# of it at its own depth unprojects to, and its neighbours stay where they were. A first run measures
# where bead 0 shows and a second one drags it. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; exit 1; }

# where bead 0 shows, once the window has drawn the knot
{ echo 'unknot 8 1'; echo 'panel set edit'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Edit" || fail "no view window showing the knot: $(tail -3 "$work/err")"
step_exit 'vpproject 1 0 0'
finish
read -r vx vy vz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${vz:-}" ] || fail "no projection of bead 0: $(tail -3 "$work/err")"
tx=$(echo "$vx + 40" | bc -l)

{ echo 'unknot 8 1'; echo 'panel set edit'; steps_begin; } >setup.nds
run
wait_for_view "Nodarium Edit" || fail "no view window showing the knot"
x=$(printf '%.0f' "$vx")
y=$(printf '%.0f' "$(echo "800 - $vy" | bc -l)")
xdotool mousemove --window "$win" "$x" "$y"
xdotool mousedown 1
for d in 10 20 30 40; do xdotool mousemove --window "$win" $((x + d)) "$y"; sleep 0.05; done
xdotool mouseup 1
step_exit 'mbead 0' 'mbead 1' "vpunproject $tx $vy $vz"
finish
read -r _ _ _ bx by bz <<<"$(grep '^bead 0 at' NDput.log | tail -1)"
read -r ux uy uz <<<"$(grep -E "^$number $number $number\$" NDput.log | tail -1)"
[ -n "${bz:-}" ] && [ -n "${uz:-}" ] || fail "no bead or pointer position logged: $(tail -5 NDput.log)"
ok=$(echo "d = ($bx - $ux)^2 + ($by - $uy)^2 + ($bz - $uz)^2; d < 0.0001" | bc -l)
[ "$ok" = 1 ] || fail "bead 0 is at $bx $by $bz, not under the pointer at $ux $uy $uz"
grep -qx 'bead 1 at 0.707107 0.707107 0.000000' NDput.log || fail "bead 1 moved: $(grep '^bead 1' NDput.log)"
echo ok
