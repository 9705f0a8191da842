#!/usr/bin/env bash
# state_leaks_spin.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a spun knot leaves the next knot's picture as
# it would be without it: `torus 2 3` as smooth tubes, then `spin` typed in the Command Window, `torus 2 3`
# again and a click on the Main panel's "smooth tubes" (the 4-D style stays until then, by design); the view
# must show the first picture again, lit and coloured. The click also ends the 4-D style for what follows:
# on the next knot `stlout` writes a whole STL, `mode` says smooth tubes and the Sketch tab sketches.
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

type_line "torus 2 5"
type_line "stlout b.stl"
wait_for_log NDput.log "StL data \([0-9]+ facets\) written to file .b\.stl'" 20 ||
  fail "stlout after spin and smooth tubes wrote nothing: $(tail -3 NDput.log | tr '\n' ' ')"
facets=$(sed -n "s/.*StL data (\([0-9]*\) facets).*/\1/p" NDput.log)
[ -f b.stl ] && [ "$(head -c 6 b.stl)" = "solid " ] && [ "$(tail -n 1 b.stl)" = endsolid ] &&
  [ "$(grep -c '^ *facet normal' b.stl)" = "$facets" ] && [ "${facets:-0}" -gt 0 ] ||
  fail "b.stl is not a whole STL of $facets facets"
type_line "mode"
wait_for_log NDput.log '^mode s$' 20 || fail "mode does not say smooth tubes: $(tail -2 NDput.log | tr '\n' ' ')"

click_tab Sketch 1
wait_for_window "Nodarium Sketch" 20 || fail "the Sketch tab did not start sketching"
xdotool mousemove --window "$view" 300 300 click 1
wait_for_log NDput.log '^Bead #[0-9]+ at' 20 || fail "a click in the sketching view laid no bead"
grep -q "Can't sketch while in this mode" NDput.log && fail "the Sketch tab refused to sketch"
back_to_main 1

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
