#!/usr/bin/env bash
# state_leaks_tabs.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a visit to a panel leaves the knot's picture
# as it was: `torus 2 3` drawn as smooth tubes, then for each tab a click on it and a click back on Main;
# the view must show the same picture as before the visit. The tabs whose panels change the knot or its
# drawing style by design (Edit switches to beads and cylinders, the demos load knots of their own, the
# Vexilon solver and the CLK lattice build knots) are visited too, and only the ones that keep the knot
# are compared.
set -u
. "$(dirname "$0")/state_leaks.inc"

start 'torus 2 3' || exit 1
wait_until "the knot drawn" 30 knot_drawn || fail "no knot in the view"
steady reference || fail "the view did not settle"

# the tabs that keep the knot and its style, each followed by a click on Main: Sketch switches to beads and
# cylinders and Edit may, the demos and the lattice panel load knots of their own, by design
for tab in Celtic Surf Dyna Cons Export Cat TCalc Vexilon; do
  case " ${row1[*]} " in *" $tab "*) below=1;; *) below=2;; esac
  click_tab "$tab" 1
  # the Main tab sits in the lower row after a row-1 visit, in the upper after a row-2 one
  back_to_main "$below"
  wait_until "the knot as before the visit to $tab" 15 like reference ||
    fail "after a visit to $tab the view differs from the first picture in $wait_seen pixels"
done

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
