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
click_smooth_tubes
wait_until "the knot as before the spin" 20 like reference ||
  fail "after spin, a new knot drawn with smooth tubes differs from the first picture in $wait_seen pixels"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
