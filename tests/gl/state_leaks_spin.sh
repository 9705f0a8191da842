#!/usr/bin/env bash
# state_leaks_spin.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a spun knot leaves the next knot's picture as
# it would be without it: `torus 2 3` as smooth tubes, then `spin` typed in the Command Window, `torus 2 3`
# again and a click on the Main panel's "smooth tubes" (the 4-D style stays until then, by design); the view
# must show the first picture again, lit and coloured.
set -u
. "$(dirname "$0")/state_leaks.inc"

start 'torus 2 3' || exit 1
command_window_at
wait_until "the knot drawn" 30 knot_drawn || fail "no knot in the view"
steady reference || fail "the view did not settle"

type_line "spin"
wait_until "the spun surface drawn" 20 unlike reference || fail "spin changed nothing in the view"
type_line "torus 2 3"
# "smooth tubes" on the Main panel: 37 by 10 units at (43, 154) of the panel's 160-unit-wide world
units() { echo $(($1 * panel_w / 160)); }
panel_top=$(awk -v w="$panel_w" 'BEGIN { print int(308.37 * w / 160) }')
xdotool mousemove $((panel_x + $(units 61))) $((panel_y + panel_top - $(units 159))) click 1
wait_until "the knot as before the spin" 20 like reference ||
  fail "after spin, a new knot drawn with smooth tubes differs from the first picture in $wait_seen pixels"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
