#!/usr/bin/env bash
# panel_pages.sh PROGRAM SOURCE_ROOT — the panels' own widgets in the control-panel window: the Comp panel's
# buttons name their command line for the first five clicks only and "determinant" runs `alex -1'; a click on
# the " view" projection says it is a perspective one; the Surf panel's feature sets are labelled by component
# name and follow a renaming; "enable" switches the per-component settings on; the Main panel lists its widgets
# and its run block; "Torus" pages on while clicked in a row. Skipped without a display.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work/home" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
mkdir -p "$HOME"
export ASAN_OPTIONS=detect_leaks=1
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

writhes="panel click writhe; panel click writhe; panel click writhe; panel click writhe; panel click writhe; panel click writhe"
# the torus gallery runs the loop while it loads, so each of its clicks has a timer of its own
"$program" -nomonitor -start "torus 3 3; name 0 b; name 2 a; tfunc 2 \"panel set comp; $writhes\"; tfunc 4.5 \"panel set surf 1; panel info; name 1 c; panel info; panel click enable\"; tfunc 5.5 \"torus 2 3; panel set comp; panel click determinant; panel set main; panel info\"; tfunc 6.5 \"panel click Torus\"; tfunc 9 \"panel click Torus\"; tfunc 11.5 \"panel click Torus\"; tfunc 14 \"exit force\"" >"$work/out" 2>&1 &
started=$(date +%s%N)
pid=$!
for _ in $(seq 100); do
  xwininfo -name "Nodarium Control Panel" >/dev/null 2>&1 && break
  sleep 0.1
done
# the panel is 344 pixels for 160 units at (813, 15), 308.37 units high; the " view" knob is at (114, 169)
while [ $(($(date +%s%N) - started)) -lt 3500000000 ]; do sleep 0.05; done
xdotool mousemove 1058 315 click 1

wait "$pid"
pid=""
out="$work/out"

# the hint before the first five results, the sixth result alone
hint="Clicking that button is equivalent to entering \`writhe' into the Command Window"
seq=$(grep -e "^$hint\$" -e '^writhe is ' "$out" | sed "s/^$hint\$/H/; s/^writhe is .*/W/" | tr -d '\n')
[ "$seq" = HWHWHWHWHWW ] || fail "hints and results: $seq"
grep -A1 '^clicking on determinant' "$out" | grep -qx 3 || fail "determinant: $(grep -A2 '^clicking on determinant' "$out")"
grep -q "^ \*\*\* crossing (xing) projection set to a perspective projection in the view direction (to the camera view plane).\$" "$out" ||
  fail "no view projection reported"
grep -q '^     This is used for gauss, dowker, writhe, lnknum, and all polynomial calculations.$' "$out" || fail "no projection note"

# the two Surf listings: the sets' labels in order
labels() { awk -v n="$1" '/^List of visible panel objects:/ { k++ } k == n && /^BUTTON / && / at \(4\.0, [0-9.]*\), size \(-1\.0, -1\.0\), panel 8,/' "$out" | sed 's|^BUTTON \(.*\)/.* at .*|\1|' | tr '\n' ','; }
[ "$(labels 1)" = "a   (2),b   (0),component #1,component #3,component #4,component #5,component #6," ] || fail "labels: $(labels 1)"
[ "$(labels 2)" = "a   (2),b   (0),c   (1),component #3,component #4,component #5,component #6," ] || fail "after renaming: $(labels 2)"
grep -A1 '^ \*\*\* per-component settings enabled$' "$out" | grep -qx "    click \`reset' button to disable" || fail "enable not reported"

# the Main listing: every widget of the panel and its run block
main=$(awk '/^List of visible panel objects:/ { k++ } k == 3' "$out")
for w in "BUTTON undo/" "BUTTON reset/" "BUTTON help/" "BUTTON exit/" "BUTTON preferences.../" "BUTTON Knot catalogues/" \
         "BUTTON All/" "BUTTON 1/" "BUTTON 4/" "BUTTON spec coll/" "BUTTON Load link randomly/" "BUTTON Load link from zoo/" \
         "RADIO BUTTON  show labels " "BUTTON Rand/" "BUTTON A/" "BUTTON F/" "BUTTON Torus/" "BUTTON RTor/" "BUTTON Display/" \
         "BUTTON show/" "RADIO BUTTON  smooth at" "RADIO BUTTON  labels at" "BUTTON beads & cyls/" "BUTTON smooth tubes/" \
         "BUTTON twfix/" "BUTTON untran/" "BUTTON centre/" "BUTTON norm/" "BUTTON flat/" "BUTTON spect/" "BUTTON hflat/" \
         "SLIDER  vscale " "SLIDER  bradius " "SLIDER  sradius " "SLIDER  cradius " "SLIDER  ncur " "SLIDER  nseg " \
         "SLIDER  fscale " "SLIDER  ascale " "BUTTON Dynamics/" "BUTTON go 0/go " "BUTTON B/" "BUTTON Init/" "BUTTON zero/" \
         "RADIO BUTTON  Undamped " "RADIO BUTTON  Collide " "SLIDER  dstep " "BUTTON dbeads/" "SLIDER  stusplit " \
         "SLIDER  dbmin " "SLIDER  dbfail "; do
  printf '%s\n' "$main" | grep -qF "$w" || fail "Main lists no $w"
done
printf '%s\n' "$main" | grep -q '^BUTTON back/' && fail "back shows on Main"
printf '%s\n' "$main" | grep -q '^Current control panel is 1, subpanel 1$' || fail "not on Main"

for heading in "First 64 torus knots in order of crossing number." "Torus knots #65 to #128 in order of crossing number." \
               "Torus knots #129 to #192 in order of crossing number."; do
  grep -qxF "$heading" "$out" || fail "no \"$heading\""
done

[ "$failures" = 0 ] || { grep -v '^ \|^$\|leak\|#' "$out" | head -80; exit 1; }
echo "ok"
