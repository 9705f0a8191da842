#!/usr/bin/env bash
# start_layout.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the windows' places at start, each screen on
# a private Xvfb server of its size (no window manager): the view window, the control panel and the
# Command Window lie within the screen, at the places below once the start (and a stock layout of the
# screen size) has placed them, and on a screen of 1024x768 or more no two of them meet, not even at an
# edge. The places are the planned ones where those fit: a place that sticks out of a small screen is
# moved onto it, and one that would cover another window is moved below the window it meets or narrowed
# to end before the panel; a view that meets the panel on a tall narrow screen is made smaller, and so is
# one that leaves no place for a Command Window 600 pixels wide. (tests/gl/start_frames.inc runs the same
# rules under window managers.) Skipped without Xvfb or xdotool.
set -u
. "$(dirname "$0")/screen_driver.inc"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the screen, then the places of the view, the control panel and the Command Window as WxH+X+Y, and what
# the case shows
screens=(
  "800x600 619x600+4+0 283x545+517+15 648x126+152+474 too small for all three: moved onto the screen"
  "1024x768 590x590+4+44 283x545+633+15 648x126+376+642 the view made smaller for a Command Window wide enough to read"
  "1280x800 645x645+0+15 415x800+753+0 745x126+0+668 below the view, narrowed to end before the panel"
  "1280x1024 826x826+0+15 428x825+843+15 1271x126+0+848 below the view and the panel"
  "1440x900 800x800+4+44 344x663+813+15 616x128+813+731 the planned places and the stock layout stand"
  "1680x1050 827x827+0+15 411x792+835+15 1271x126+0+850 the stock layout keeps the Command Window below"
  "1080x1920 703x703+0+15 361x695+711+15 1071x126+0+1002 the view made smaller beside the panel"
)
titles=("Nodarium Arena" "Nodarium Control Panel" "Nodarium Command Window")
for entry in "${screens[@]}"; do
  read -r size view panel command what <<<"$entry"
  want=("$view" "$panel" "$command")
  start_private_display start_layout "$size"
  trap cleanup EXIT
  sw=${size%x*} sh=${size#*x}
  "$program" -keepdir >"$work/out" 2>"$work/err" &
  pid=$!
  ids=()
  for k in 0 1 2; do
    wait_for_window "${titles[$k]}" || { fail "$size: no window \"${titles[$k]}\": $(tail -3 "$work/err")"; continue 2; }
    ids[k]=$win
  done
  # a stock layout moves the windows 0.2 s after they open: wait until all three stand where they should
  # (a shorter wait than for a window to show: the windows are up and their loop runs)
  _at_places() {
    local k p ok=0
    for k in 0 1 2; do
      p=$(window_place "${ids[$k]}") || return 1
      echo "$p"
      [ "$p" = "${want[$k]}" ] || ok=1
    done
    return $ok
  }
  if ! wait_until "the windows at ${want[*]}" 20 _at_places; then
    read -r -d '' -a seen <<<"$wait_seen"
    for k in 0 1 2; do
      [ "${seen[$k]:-}" = "${want[$k]}" ] || fail "$size ($what): \"${titles[$k]}\" at ${seen[$k]:-none}, not ${want[$k]}"
    done
  fi
  places=()
  for k in 0 1 2; do
    places[k]=$(window_place "${ids[$k]}")
    within_screen "${places[$k]}" "$sw" "$sh" || fail "$size: \"${titles[$k]}\" at ${places[$k]} lies partly off the screen"
  done
  if [ "$sw" -ge 1024 ] && [ "$sh" -ge 768 ]; then
    for pair in "0 1" "0 2" "1 2"; do
      read -r a b <<<"$pair"
      places_meet "${places[$a]}" "${places[$b]}" &&
        fail "$size ($what): \"${titles[$a]}\" at ${places[$a]} meets \"${titles[$b]}\" at ${places[$b]}"
    done
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
  stop_private_display
done

[ "$failures" -eq 0 ] && echo "start_layout: all passed"
exit $((failures > 0))
