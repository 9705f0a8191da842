#!/usr/bin/env bash
# help_windows.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — one help window at a time, always closable: typed
# in the Command Window, `help load' and then `help save' while the first is open show the second text
# in the help window; `help popup close' closes it; a close and a new text on one line show the new
# text; the window's "close window" button closes it, and so does the window system's close, after which
# the program goes on and opens the next help. Skipped without a display, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/state_leaks.inc"
send_close=$3

# help_at — the help window's box WxH+X+Y (help_box), or false when none is viewable
help_at() {
  local w g
  for w in $(xdotool search --name '^Nodarium Help$' 2>/dev/null); do
    g=$(xwininfo -id "$w" 2>/dev/null) || continue
    printf '%s\n' "$g" | grep -q 'Map State: IsViewable' || continue
    help_w=$(field "$g" Width)
    help_h=$(field "$g" Height)
    help_x=$(field "$g" 'Absolute upper-left X')
    help_y=$(field "$g" 'Absolute upper-left Y')
    help_box="${help_w}x${help_h}+$help_x+$help_y"
    echo "$help_box"
    return 0
  done
  return 1
}
# text_shown NAME — the help window shows text: a picture of it (kept as NAME.ppm) above its button holds
# more than 300 white pixels
text_shown() {
  help_at >/dev/null || { echo "no help window"; return 1; }
  picture "$1" "${help_w}x$((help_h - 50))+$help_x+$help_y"
  local n
  n=$(convert "$work/$1.ppm" -fill black -fuzz 5% +opaque white -fill white -opaque white -format '%[fx:mean*w*h]' info: | cut -d. -f1)
  echo "$n white pixels"
  [ "${n:-0}" -gt 300 ]
}
no_help_window() { ! help_at >/dev/null; }
# button_lit — the help window, drawn again with the pointer over its button, shows the lit button
button_lit() {
  picture lit "$help_box"
  local n
  n=$(convert "$work/lit.ppm" -fill black -fuzz 3% +opaque 'rgb(255,204,153)' -fill white -opaque 'rgb(255,204,153)' -format '%[fx:mean*w*h]' info: | cut -d. -f1)
  echo "$n lit pixels"
  [ "${n:-0}" -gt 100 ]
}
# shows_text LINE NAME — types LINE and waits for its help text in the window, kept as NAME.ppm; the text
# is still there when the pointer over the button has the window drawn again
shows_text() {
  type_line "$1"
  wait_until "the text of \"$1\" in the help window" 20 text_shown "$2" ||
    { fail "after \"$1\" the help window shows no text ($wait_seen)"; return; }
  help_at >/dev/null
  xdotool mousemove $((help_x + help_w / 2)) $((help_y + help_h - 30))
  wait_until "the help window drawn with its button lit" 20 button_lit || fail "the help window was not drawn again"
  text_shown "$2" >/dev/null || fail "after \"$1\" the help window drawn again shows no text"
}
closes() {
  wait_until "the help window closed after $1" 20 no_help_window || fail "$1 left the help window open"
}

start 'torus 2 3' || exit 1
command_window_at
wait_until "the knot drawn" 30 knot_drawn || fail "no knot in the view"

shows_text "help load" load
shows_text "help save" save
[ "$(differ load save)" -gt 300 ] 2>/dev/null || fail "the second help window shows the first text again"
type_line "help popup close"
closes "help popup close"

# a close and a new text in one go, then a second text over it
shows_text "help popup close; help save" save_again
shows_text "help load" load_again
# the button: its box lies 13 to 40 pixels above the window's bottom, centred
help_at >/dev/null || fail "no help window"
xdotool mousemove $((help_x + help_w / 2)) $((help_y + help_h - 30)) click 1
closes "a click on the close button"

# the window system's close takes the help window only
shows_text "help save" save_last
"$send_close" "Nodarium Help" || fail "no help window to close"
closes "the window system's close"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the help window"
shows_text "help load" load_last

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
