#!/usr/bin/env bash
# state_leaks_help.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the Edit panel's help lines in the view
# keep their font and spacing whatever text another drawer showed before: the help over `torus 2 3` is
# pictured first; then `ldna 3.0`, `panel set CONS 2` and the display page's "text" ticked put the DNA
# status text in the view in its own font; after `torus 2 3` and `panel set Edit` the help must show as
# in the first picture, not in the status text's bigger font with its lines overlapping.
set -u
. "$(dirname "$0")/state_leaks.inc"

# the pointer over the view's top left corner, clear of the knot: the help lines show while it is there
pointer_in_view() {
  local g
  g=$(xwininfo -id "$view")
  xdotool mousemove $(($(field "$g" 'Absolute upper-left X') + 30)) $(($(field "$g" 'Absolute upper-left Y') + 30))
}
# the help lines sit at the bottom of the view, centred
help_box() {
  local g
  g=$(xwininfo -id "$view")
  help_area="$(($(field "$g" Width) - 100))x90+$(($(field "$g" 'Absolute upper-left X') + 50))+$(($(field "$g" 'Absolute upper-left Y') + $(field "$g" Height) - 95))"
}
help_like() {
  local n
  picture help_now "$help_area"
  n=$(differ help_now "$1")
  echo "$n"
  [ "$n" -lt 20 ] 2>/dev/null
}

start 'torus 2 3' || exit 1
command_window_at
help_box
wait_until "the knot drawn" 30 knot_drawn || fail "no knot in the view"
type_line "panel set Edit"
pointer_in_view
# the help lines are light text on the grey background
_help_shown() {
  picture help "$help_area"
  [ "$(convert "$work/help.ppm" -fill black -fuzz 10% +opaque 'rgb(255,230,204)' -fill white -opaque 'rgb(255,230,204)' -format '%[fx:mean*w*h]' info: | cut -d. -f1)" -gt 200 ]
}
wait_until "the Edit help in the view" 20 _help_shown || fail "no help lines in the view on the Edit panel"
_help_steady() { picture help_ref "$help_area" && help_like help_ref >/dev/null; }
wait_until "the help settled" 20 _help_steady || fail "the help did not settle"

type_line "panel set Main"
type_line "ldna 3.0"
wait_for_log NDput.log '^Success after [0-9]+ trials' 30 || fail "ldna found no loop pair"
type_line "panel set CONS 2"
wait_for_log NDput.log '^Current control panel|^Nodarium> panel set CONS 2$' 10
# the display page's "text" check box
picture panel_before "$panel_box"
panel_click 15 348
_ticked() { picture panel_now "$panel_box" && [ "$(differ panel_now panel_before)" -gt 5 ]; }
wait_until "the text check box ticked" 10 _ticked || fail "the text check box did not tick"
type_line "torus 2 3"
type_line "panel set Edit"
pointer_in_view
wait_until "the help as before the status text" 20 help_like help_ref ||
  fail "after the DNA status text, the Edit help differs from the first picture in $wait_seen pixels"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
