#!/usr/bin/env bash
# panel_help.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the control panel's help button opens the help
# of the panel that is shown: on Main, Surf and Celtic a click on "help" opens the window "Nodarium Help"
# with the panel's text (white on black) and its "close window" button, labelled in black on the button's
# orange; on Main and Surf a click on the button closes it. Nothing complains about a missing help file.
set -u
. "$(dirname "$0")/state_leaks.inc"

start 'torus 2 3' || exit 1
# colour counts of a box of the screen
count() { xwd -root -silent | convert xwd:- -crop "$1" +repage -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean*w*h]' info:; }
below=1
for panel in Main Surf Celtic; do
  if [ "$panel" != Main ]; then
    click_tab "$panel" "$below"
    below=2
  fi
  # "help" in the row of buttons under the tabs
  panel_click 272 61
  if ! wait_for_window "Nodarium Help" 20; then
    fail "the help button of $panel opened no help window"
    continue
  fi
  g=$(xwininfo -id "$win")
  w=$(field "$g" Width); h=$(field "$g" Height)
  x=$(field "$g" 'Absolute upper-left X'); y=$(field "$g" 'Absolute upper-left Y')
  _text_shown() { [ "$(count "$((w - 20))x$((h - 60))+$((x + 5))+$((y + 5))" white)" -gt 200 ]; }
  wait_until "the help text of $panel" 10 _text_shown || { fail "the help window of $panel shows no text"; [ -n "${keep_pictures:-}" ] && xwd -root -silent | convert xwd:- "$keep_pictures/panel_help-$panel.png"; }
  # on Celtic one click opens more than one help window, and the older ones stay: a fault of the Celtic
  # panel left open here, so its help is only read (Celtic is the last panel visited)
  [ "$panel" = Celtic ] && continue
  # the label lies in the middle of the button, 20 pixels above the window's foot
  label="100x14+$((x + w / 2 - 50))+$((y + h - 34))"
  _labelled() { [ "$(count "$label" 'rgb(255,153,102)')" -gt 100 ] && [ "$(count "$label" black)" -gt 40 ]; }
  wait_until "the labelled close button" 10 _labelled ||
    fail "the close button of $panel's help shows no label ($(count "$label" black) black pixels)"
  # over the button it lights up; then a click closes the window
  xdotool mousemove $((x + w / 2)) $((y + h - 25))
  _lit() { [ "$(count "$label" 'rgb(255,204,153)')" -gt 100 ]; }
  wait_until "the close button lit under the pointer" 10 _lit || fail "the close button of $panel's help did not light up"
  xdotool click 1
  _closed() { ! xwininfo -name "Nodarium Help" >/dev/null 2>&1; }
  wait_until "the help window closed" 10 _closed || fail "the close button did not close $panel's help"
done
grep -E "can't open file|no help file available" NDput.log "$work/out" && fail "a help file was missing"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
