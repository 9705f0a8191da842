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
# the panel's drawing compiles shaders, where slow unwinding on every allocation deadlocks (see panel.sh),
# and the fast unwinder cannot see into the graphics libraries to match their kept memory: without the
# leak check the exit status tells the program's end
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

source "$root/tests/support/wait.sh"
steps_wait=0
source "$root/tests/support/program_steps.sh"
# each step of the program waits until the driver has seen the last one done: the torus gallery runs the
# loop while it loads, silenced, so a click during the loading would be lost
"$program" -nomonitor -start "torus 3 3; name 0 b; name 2 a; $(first_step)" >"$work/out" 2>&1 &
pid=$!
out="$work/out"
wait_for_window "Nodarium Control Panel" || { fail "no control panel"; exit 1; }
writhe="panel click writhe"
step "panel set comp" "$writhe" "$writhe" "$writhe" "$writhe" "$writhe" "$writhe" "echo comp-shown"
wait_for_log "$out" '^comp-shown$' || fail "the Comp panel's clicks did not run"
# the panel is 344 pixels for 160 units at (813, 15), 308.37 units high; the " view" knob is at (114, 169)
xdotool mousemove 1058 315 click 1
wait_for_log "$out" '^ \*\*\* crossing \(xing\) projection set to' || fail "the click on the view knob did nothing"
step "panel set surf 1" "panel info" "name 1 c" "panel info" "panel click enable" "echo surf-shown"
wait_for_log "$out" '^surf-shown$' || fail "the Surf panel's lines did not run"
step "torus 2 3" "panel set comp" "panel click determinant" "panel set main" "panel info" "echo main-shown"
wait_for_log "$out" '^main-shown$' || fail "the Main panel's lines did not run"
# each page of the gallery once the last has loaded
for n in 1 2 3; do
  step "panel click Torus"
  wait_for_log_count "$out" '^ ----> Click on a knot to load it\. <----$' "$n" || fail "page $n of the torus gallery did not load"
done
step "exit force"
wait_for_exit "$pid" || kill "$pid" 2>/dev/null
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -5 "$out")"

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
