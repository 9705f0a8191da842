#!/usr/bin/env bash
# state_leaks_dna.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the DNA loop's overlays go with its knot:
# `torus 2 3` as smooth tubes, then `ldna 3.0` and `panel set CONS 2` typed in the Command Window and the
# display page's points, vectors, cones and text ticked; after `torus 2 3` typed and a click on the Main
# panel's "smooth tubes" the view must show the first picture again, with no cone, label or status text.
set -u
. "$(dirname "$0")/state_leaks.inc"

start 'torus 2 3' || exit 1
command_window_at
wait_until "the knot drawn" 30 knot_drawn || fail "no knot in the view"
steady reference || fail "the view did not settle"

type_line "ldna 3.0"
wait_for_log NDput.log '^Success after [0-9]+ trials' 30 || fail "ldna found no loop pair"
type_line "panel set CONS 2"
wait_for_log NDput.log '^Current control panel|^Nodarium> panel set CONS 2$' 10
# the page's "Show:" column: points, vectors, cones and, further down, text
for y in 245 260 275 348; do
  picture panel_before "$panel_box"
  panel_click 15 "$y"
  _ticked() { picture panel_now "$panel_box" && [ "$(differ panel_now panel_before)" -gt 5 ]; }
  wait_until "the check box at $y ticked" 10 _ticked || fail "no check box ticked at $y"
done
steady loop || fail "the loop's view did not settle"
type_line "torus 2 3"
# back on Main (Cons shares its row), its "smooth tubes"
picture panel_visited "$panel_box"
back_to_main 1
click_smooth_tubes
wait_until "the knot as before the loop" 20 like reference ||
  fail "after ldna and its overlays, a new knot drawn with smooth tubes differs from the first picture in $wait_seen pixels"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
