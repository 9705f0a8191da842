#!/usr/bin/env bash
# panel_over_command_window.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — on an 800x600 screen (a private
# Xvfb server, with no window manager and again under openbox, which frames the windows) the Command
# Window must cover the bottom of the control panel, and the panel stays above it: the panel is stacked
# over the Command Window, and a click on a page tab of the CLK panel that lies where the Command Window
# is reaches the panel and shows that page. Skipped without Xvfb, xdotool or openbox.
set -u
. "$(dirname "$0")/screen_driver.inc"
command -v openbox >/dev/null || { echo "no openbox, skipped"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# the X server lists the root's children, the frames, from the top of the stack down; the program raises
# the panel once its windows are up
_panel_above() {
  local stack top
  stack=$(xwininfo -root -children | grep -oE '^ *0x[0-9a-f]+' | tr -d ' ')
  top=$(printf '%s\n' "$stack" | grep -m1 -xE "$panel_frame|$command_frame")
  echo "top: $top"
  [ "$top" = "$panel_frame" ]
}

for manager in none openbox; do
  start_private_display panel_over_command_window 800x600 "$manager"
  trap cleanup EXIT
  rm -f NDput.log
  { echo 'panel set clk'; echo 'panel info'; steps_begin; } >setup.nds
  timeout 100 "$program" -keepdir -log -start '<setup.nds' >"$work/out" 2>"$work/err" &
  pid=$!
  wait_for_step 0 || fail "$manager: the start script did not run: $(tail -3 "$work/err")"
  wait_for_window "Nodarium Control Panel" || fail "$manager: no control panel"
  panel_id=$win
  wait_for_window "Nodarium Command Window" || fail "$manager: no Command Window"
  command_id=$win
  grep -qx 'Current control panel is 262144, subpanel 1' NDput.log || fail "$manager: not on the CLK panel's first page"
  _framed() {
    panel_frame=$(window_frame_id "$panel_id") && command_frame=$(window_frame_id "$command_id") || return 1
    [ "$manager" = none ] || { [ "$panel_frame" != "$(printf '0x%x' "$panel_id")" ] &&
      [ "$command_frame" != "$(printf '0x%x' "$command_id")" ]; }
  }
  wait_until "the windows framed" 20 _framed || fail "$manager: the windows are not framed"
  _framed
  wait_until "the panel stacked above the Command Window" 20 _panel_above ||
    fail "$manager: the Command Window is stacked above the panel"

  # the tab's middle on the screen: the panel is 160 units wide, counted up from its bottom edge
  n='\([0-9.]*\)'
  read -r ux uy uw uh <<<"$(sed -n "s/^BUTTON CLK Fancy\/CLK Fancy at ($n, $n), size ($n, $n).*/\1 \2 \3 \4/p" NDput.log)"
  [ -n "${uh:-}" ] || fail "$manager: the panel lists no CLK Fancy tab: $(grep -c . NDput.log) lines"
  panel=$(window_place "$panel_id")
  command=$(window_frame "$command_id")
  read -r pw ph px py <<<"$(place_fields "$panel")"
  cx=$(awk -v x="$px" -v w="$pw" -v u="$ux" -v s="$uw" 'BEGIN { printf "%d", x + (u + s / 2) * w / 160 }')
  cy=$(awk -v y="$py" -v h="$ph" -v w="$pw" -v u="$uy" -v s="$uh" 'BEGIN { printf "%d", y + h - (u + s / 2) * w / 160 }')
  inside_place "$panel" "$cx" "$cy" || fail "$manager: the tab's middle $cx,$cy is outside the panel at $panel"
  inside_place "$command" "$cx" "$cy" ||
    fail "$manager: the tab's middle $cx,$cy is not under the Command Window's frame at $command"

  xdotool mousemove "$cx" "$cy" click 1
  step 'panel info' || fail "$manager: the program did not run its step"
  grep -qx 'Current control panel is 262144, subpanel 2' NDput.log ||
    fail "$manager: the click at $cx,$cy did not show the CLK panel's second page: $(grep '^Current control' NDput.log | tail -1)"
  step_exit
  wait_for_exit "$pid" || fail "$manager: the program did not end"
  wait "$pid"
  status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "$manager: the program ended with status $status: $(tail -3 "$work/err")"
  stop_private_display
done
echo ok
