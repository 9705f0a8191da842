#!/usr/bin/env bash
# panel_input.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — typing a value into a slider of the control panel: a click on the Surf
# tab shows the camera widgets, a click on the " Uncoupled" knob uncouples field of view and distance, a double
# click in the FOV value box opens its entry, three BackSpaces empty it and "45" Return sets the field of view
# alone. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work/home" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
mkdir -p "$HOME"
export ASAN_OPTIONS=detect_leaks=1
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

. "$root/tests/support/wait.sh"
. "$root/tests/support/program_steps.sh"
. "$root/tests/support/leak_report.sh"
steps_begin >setup.nds
timeout 100 "$program" -nomonitor -log -start '<setup.nds' >"$work/out" 2>&1 &
pid=$!
wait_for_step 0 || fail "the start script did not run"
wait_for_window "Nodarium Control Panel" || fail "no control panel"
# the panel drawn: its background (0, 0, 51) and the tabs' outlines (255, 153, 0)
panel_drawn() { local h; h=$(cat); grep -q '(0,0,51)' <<<"$h" && grep -q '(255,153,0)' <<<"$h"; }
wait_for_pixels "$xwd_pixels" "Nodarium Control Panel" panel_drawn || fail "the panel was not drawn: $wait_seen"

# the panel is 344 pixels for 160 units at (813, 15); the Surf tab is the upper row's second column
xdotool mousemove 887 26 click 1
step 'panel info' || fail "no listing after the Surf tab"
# the " Uncoupled" knob centre is at (64, 28.78) units
xdotool mousemove 951 616 click 1
step 'echo uncoupled' || fail "the program did not go on after the knob"
# the FOV value box centre is at (121, 52.78) units
xdotool mousemove 1073 564 click --repeat 2 --delay 60 1
step 'echo entry' || fail "the program did not go on after the double click"
xdotool key BackSpace BackSpace BackSpace 4 5 Return
step_exit 'param fov; param v-dist'

status=none
if wait_for_exit "$pid"; then
  wait "$pid" 2>/dev/null
  status=$?
fi
pid=""
# a leak of ours fails, Mesa's are not ours
wrong=$(leaks_or_status "$work/out" "$status")
[ -z "$wrong" ] || fail "$wrong"
out="$work/out"
grep -q '^Current control panel is 8, subpanel 1$' "$out" || fail "the Surf tab did not show panel 8: $(grep Current "$out")"
grep -q '^SLIDER  FOV at (4.0, 47.8), size (152.0, 10.0), panel 8, ' "$out" || fail "no FOV slider listed"
grep -q '^RADIO BUTTON  Uncoupled at (59.0, 13.8), size (30.0, 20.0), panel 8, ' "$out" || fail "no coupling choice listed"
grep -q '^fov = 45.000000$' "$out" || fail "typed field of view: $(grep '^fov' "$out")"
grep -q '^v-dist = 8.000000$' "$out" || fail "distance moved: $(grep '^v-dist' "$out")"

[ "$failures" = 0 ] || { grep -v '^ \|^$\|leak\|#' "$out" | head -60; exit 1; }
echo "ok"
