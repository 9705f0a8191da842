#!/usr/bin/env bash
# panel_help.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the control panel's help button opens the help
# of the panel that is shown: on Main, Surf and Celtic (each in a fresh run) a click on "help" opens the
# window "Nodarium Help" with the panel's text (white on black) and its "close window" button labelled in
# black on the button's orange. Nothing complains about a missing help file.
set -u
. "$(dirname "$0")/state_leaks.inc"

# colour counts of a box of the screen
count() { xwd -root -silent | convert xwd:- -crop "$1" +repage -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean*w*h]' info:; }
for panel in Main Surf Celtic; do
  start 'torus 2 3' || exit 1
  [ "$panel" != Main ] && click_tab "$panel" 1
  # "help" in the row of buttons under the tabs
  panel_click 272 61
  if ! wait_for_window "Nodarium Help" 20; then
    fail "the help button of $panel opened no help window"
    stop
    continue
  fi
  g=$(xwininfo -id "$win")
  w=$(field "$g" Width); h=$(field "$g" Height)
  x=$(field "$g" 'Absolute upper-left X'); y=$(field "$g" 'Absolute upper-left Y')
  _text_shown() { [ "$(count "$((w - 20))x$((h - 60))+$((x + 5))+$((y + 5))" white)" -gt 200 ]; }
  wait_until "the help text of $panel" 10 _text_shown || fail "the help window of $panel shows no text"
  # the label lies in the middle of the button, 20 pixels above the window's foot
  label="100x14+$((x + w / 2 - 50))+$((y + h - 34))"
  _labelled() { [ "$(count "$label" 'rgb(255,153,102)')" -gt 100 ] && [ "$(count "$label" black)" -gt 40 ]; }
  wait_until "the labelled close button" 10 _labelled ||
    fail "the close button of $panel's help shows no label ($(count "$label" black) black pixels)"
  grep -sE "can't open file|no help file available" NDput.log "$work/out" && fail "$panel's help file was missing"
  stop
done

[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
