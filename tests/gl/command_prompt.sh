#!/usr/bin/env bash
# command_prompt.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the Command Window keeps one prompt at the
# start of its input line: after five clicks on Main panel buttons, a zoo shown with `zoo` and a knot loaded
# from it by a click, the bottom line reads "Nodarium> " and nothing more (the same pixels as the prompt of
# a line echoed later, and no text right of the cursor); what the buttons and the zoo print stands above it.
set -u
. "$(dirname "$0")/state_leaks.inc"

start 'torus 2 3' || exit 1
command_window_at
g=$(xwininfo -name "Nodarium Command Window")
cw_h=$(field "$g" Height)
# the band of ring line I counted from the bottom (0 the input line), from x = X, W wide
band() { echo "${3:-90}x17+$((cw_x + $2))+$((cw_y + cw_h - 9 - 21 * $1 - 13))"; }
white() { xwd -root -silent | convert xwd:- -crop "$1" +repage -fill black +opaque white -format '%[fx:mean*w*h]' info:; }

# "beads & cyls", "smooth tubes", "beads & cyls", "smooth tubes", "centre": the window system hands the
# program these clicks before the keys of the line typed next, so that line's echo follows them
for xy in "60 322" "132 322" "60 322" "132 322" "247 360"; do panel_click $xy; done
type_line "zoo"
# the grid is shown when its last cell carries its white label
_grid_done() { [ "$(white "144x144+$((view_x0 + 4 * 160 + 8))+$((view_y0 + 4 * 160 + 8))")" != 0 ]; }
view_x0=${box#*+}; view_y0=${view_x0#*+}; view_x0=${view_x0%%+*}
wait_until "the zoo grid filled" 40 _grid_done || fail "the zoo grid did not fill"
xdotool mousemove $((view_x0 + 80)) $((view_y0 + 80)) click 1
wait_for_log NDput.log "knot loaded from" 20 >/dev/null || fail "no knot loaded from the zoo"
# the input line once the loading has printed its line
_one_prompt() { [ "$(white "$(band 0 9)")" != 0 ] && [ "$(white "$(band 0 112 490)")" = 0 ]; }
wait_until "one prompt and nothing after it on the input line" 10 _one_prompt ||
  fail "the input line is not a lone prompt ($(white "$(band 0 112 490)") text pixels right of the cursor)"
picture input "$(band 0 9)"

type_line "echo x"
wait_for_log NDput.log '^x$' 10 || fail "echo x printed nothing"
# the echoed line is two lines up, below it "x", and the input line again
_echo_shown() { picture echoed "$(band 2 9)" && [ "$(differ echoed input)" -lt 4 ]; }
wait_until "the echoed line's prompt" 10 _echo_shown ||
  fail "the input line before the echo was not the prompt \"Nodarium> \" (it differs in $(differ echoed input) pixels)"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
