#!/usr/bin/env bash
# zoo_grid.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — `zoo` fills the view window with a 5 x 5 grid of
# the shipped table knots: every cell shows a knot and its label, and a click on a cell loads that cell's
# knot, with its table bead count, as the current knot. Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# labels on; the bead count is logged well after the pick
printf '%s\n' 'guipref zoo 1' 'seed 5' 'zoo' 'tfunc 20 "param nbeads"' 'tfunc 20.5 "exit force"' >setup.nds
run
find_window "Nodarium Arena"
[ -n "$win" ] || { echo "FAIL: no view window"; tail -5 "$work/err"; exit 1; }
for _ in $(seq 150); do
  grep -q 'Click on a knot to load it' "$work/out" && break
  sleep 0.1
done
grep -q 'Click on a knot to load it' "$work/out" || { echo "FAIL: the grid did not finish loading"; exit 1; }
sleep 0.5
xwd -id "$win" -silent >"$work/grid.xwd" 2>/dev/null

# an 800-pixel window: cells of 160, a border of 8, so the inner square of each cell is 144 pixels
# wide; a cell shows its knot (tube colours) and its label (white), on the grey background
for r in 0 1 2 3 4; do
  for c in 0 1 2 3 4; do
    box="144x144+$((c * 160 + 8))+$((r * 160 + 8))"
    "$xwd_pixels" histogram "$box" <"$work/grid.xwd" >"$work/cell"
    background=$(sed -n 's/^\([0-9]*\): .* #444444$/\1/p' "$work/cell")
    shown=$((144 * 144 - ${background:-0}))
    [ "$shown" -gt 1000 ] || fail "cell $r,$c shows $shown pixels of knot"
    grep -q '#FFFFFF$' "$work/cell" || fail "cell $r,$c has no label"
  done
done

# the middle cell
xdotool mousemove --window "$win" 400 400 click 1
finish
name=$(sed -n "s/.*knot loaded from \`\([0-9.]*\)'.*/\1/p" "$work/out" | tail -1)
[ -n "$name" ] || fail "the click loaded nothing: $(tail -3 "$work/out")"
crossings=${name%%.*}
dots=${name//[^.]/}
components=1
[ ${#dots} = 2 ] && components=$(echo "$name" | cut -d. -f2)
want=$((60 * components + 20 * crossings))
grep -q "^nbeads = $want\$" NDput.log || fail "the picked $name has not $want beads: $(grep nbeads NDput.log)"
[ "$failures" = 0 ] || exit 1
echo ok
