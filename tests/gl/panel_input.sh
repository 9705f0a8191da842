#!/usr/bin/env bash
# panel_input.sh PROGRAM SOURCE_ROOT — typing a value into a slider of the control panel: a click on the Surf
# tab shows the camera widgets, a click on the " Uncoupled" knob uncouples field of view and distance, a double
# click in the FOV value box opens its entry, three BackSpaces empty it and "45" Return sets the field of view
# alone. Skipped without a display.
set -u
program=$1
root=$2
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

"$program" -nomonitor -start 'tfunc 9 "panel info; param fov; param v-dist"; tfunc 9.5 "exit force"' >"$work/out" 2>&1 &
started=$(date +%s%N)
pid=$!
at() { while [ $(($(date +%s%N) - started)) -lt $((shown + $1)) ]; do sleep 0.05; done; }

for _ in $(seq 100); do
  xwininfo -name "Nodarium Control Panel" >/dev/null 2>&1 && break
  sleep 0.1
done
# the clicks follow the window's appearance; the listing at 9 s leaves room for a slow start
shown=$(($(date +%s%N) - started))

# the panel is 344 pixels for 160 units at (813, 15); the Surf tab is the upper row's second column
at 1500000000
xdotool mousemove 887 26 click 1
# the " Uncoupled" knob centre is at (64, 28.78) units
at 2300000000
xdotool mousemove 951 616 click 1
# the FOV value box centre is at (121, 52.78) units
at 3100000000
xdotool mousemove 1073 564 click --repeat 2 --delay 60 1
at 3900000000
xdotool key BackSpace BackSpace BackSpace 4 5 Return

wait "$pid"
pid=""
out="$work/out"
grep -q '^Current control panel is 8, subpanel 1$' "$out" || fail "the Surf tab did not show panel 8: $(grep Current "$out")"
grep -q '^SLIDER  FOV at (4.0, 47.8), size (152.0, 10.0), panel 8, ' "$out" || fail "no FOV slider listed"
grep -q '^RADIO BUTTON  Uncoupled at (59.0, 13.8), size (30.0, 20.0), panel 8, ' "$out" || fail "no coupling choice listed"
grep -q '^fov = 45.000000$' "$out" || fail "typed field of view: $(grep '^fov' "$out")"
grep -q '^v-dist = 8.000000$' "$out" || fail "distance moved: $(grep '^v-dist' "$out")"

[ "$failures" = 0 ] || { grep -v '^ \|^$\|leak\|#' "$out" | head -60; exit 1; }
echo "ok"
