#!/usr/bin/env bash
# small_screens.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — on screens smaller than the windows' planned
# places, each on a private Xvfb server of that size: the view window, the control panel and the Command
# Window all lie within the screen; a window whose planned place fits keeps it, and one that only sticks
# out is moved, not narrowed. Skipped without Xvfb or xdotool.
set -u
program=$1
root=$2
for tool in Xvfb xdpyinfo xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool, skipped"; exit 77; }
done
. "$root/scripts/private-display.sh"
. "$root/tests/support/wait.sh"

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_private_display; rm -rf "$work"; }
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2 ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { printf '%s\n' "$1" | sed -n "s/^ *$2: *\([-0-9]*\)$/\1/p"; }

# the screens, and for each the windows' places that must stand ("-" for one that is only checked to
# lie within the screen): view, control panel, Command Window as WxH+X+Y
screens=(
  "1024x768 619x619+4+44 283x545+633+15 648x126+376+600"
  "1280x800 645x645+0+15 - 1271x126+0+565"
)
titles=("Nodarium Arena" "Nodarium Control Panel" "Nodarium Command Window")
for entry in "${screens[@]}"; do
  read -r -a places <<<"$entry"
  size=${places[0]}
  places=("${places[@]:1}")
  start_private_display small_screens "$size"
  trap cleanup EXIT
  sw=${size%x*} sh=${size#*x}
  "$program" -keepdir >"$work/out" 2>"$work/err" &
  pid=$!
  for k in 0 1 2; do
    wait_for_window "${titles[$k]}" || { fail "$size: no window \"${titles[$k]}\": $(tail -3 "$work/err")"; continue; }
    g=$(xwininfo -id "$win")
    x=$(field "$g" 'Absolute upper-left X') y=$(field "$g" 'Absolute upper-left Y')
    w=$(field "$g" Width) h=$(field "$g" Height)
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
      fail "$size: \"${titles[$k]}\" at ${w}x$h+$x+$y lies partly off the screen"
    want=${places[$k]}
    [ "$want" = - ] || [ "${w}x$h+$x+$y" = "$want" ] || fail "$size: \"${titles[$k]}\" at ${w}x$h+$x+$y, not $want"
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
  stop_private_display
done

[ "$failures" -eq 0 ] && echo "small_screens: all passed"
exit $((failures > 0))
