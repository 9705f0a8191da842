#!/usr/bin/env bash
# tsolver_views.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the tangle solver's two views in a real
# window. `tsolver 1 1 3 1` shows its solution in four quarters: each quarter a knot, the left ones inside
# their white circle, a green Get button in each bottom corner of the two halves; the Vexilon-R page holds
# its Solve button where it belongs. Then, on a knot-distance relation the test writes with the program's
# LZW encoder, `tsolver rpath 5 1` draws the reaction-path tree: node boxes, their edges and the help line.
# Skipped without a display or xdotool.
set -u
. "$(dirname "$0")/pointer_driver.inc"
xwd_pixels=$4
lzwe_pack=$(dirname "$xwd_pixels")/lzwe_pack
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1/1 next to 3/1, 3/2 and 5/1; 3/1 next to 3/2; 5/1 next to 3/1, 3/2 and 5/3
"$lzwe_pack" tDistvalues3.lzwe 0,1 0,2 0,4 1,2 1,4 2,4 3,4 || { echo "FAIL: no relation file"; exit 1; }
printf '%s\n' 'tsolver 1 1 3 1' 'panel set vexilon 2' 'panel info' 'tfunc 8 "tsolver rpath 5 1"' \
  'tfunc 16 "exit force"' >setup.nds
# with the control panel: the solver's pages are built only there
rm -f NDput.log "$work/status"
( timeout 40 "$program" -keepdir -log -start '<setup.nds' >"$work/out" 2>"$work/err"; echo $? >"$work/status" ) &
pid=$!
find_window "Nodarium Arena"
[ -n "$win" ] || { echo "FAIL: no view window"; tail -5 "$work/err"; exit 1; }
grab() { xwd -id "$win" -silent >"$work/view.xwd" 2>/dev/null; }
region() { "$xwd_pixels" histogram "$1" <"$work/view.xwd"; }
# pixels of region $1 whose colour matches the pattern $2
count() { region "$1" | awk -v pat="$2" '$0 ~ pat { n += $1 } END { print n + 0 }'; }
# the tube's orange-brown shades: red well above blue
tube() { region "$1" | awk '{ split(substr($2, 2), c, ","); if (c[1] > 120 && c[1] > c[3] + 60) n += $1 } END { print n + 0 }'; }

# the solution view: wait for the four quarters (the window is 800 x 800; quarters of 400)
shown=""
for _ in $(seq 70); do
  sleep 0.1
  grab
  [ "$(tube 400x400+0+400)" -gt 2000 ] && [ "$(tube 400x400+400+400)" -gt 2000 ] && { shown=1; break; }
done
[ -n "$shown" ] || fail "the solution view did not show"
sleep 0.5
grab
for q in 0+0 400+0 0+400 400+400; do
  n=$(tube "400x360+$q")
  [ "$n" -gt 2000 ] || fail "quarter $q shows $n pixels of knot"
done
# the circles round the tangles: white in the left quarters only
for q in 0+0 0+400; do
  n=$(count "400x360+$q" '#FFFFFF$')
  [ "$n" -gt 300 ] || fail "no circle in the left quarter $q ($n white pixels; right quarter: $(count "400x360+400+${q#*+}" '#FFFFFF$'))"
done
# a Get button in each bottom corner of both halves (green, green well above red and blue)
green() { region "$1" | awk '{ split(substr($2, 2), c, ","); if (c[2] > 120 && c[2] > c[1] + 60 && c[2] > c[3] + 30) n += $1 } END { print n + 0 }'; }
for box in 80x40+0+360 80x40+720+360 80x40+0+760 80x40+720+760; do
  [ "$(green "$box")" -gt 300 ] || fail "no Get button at $box"
done

# the rpath tree after the timer: its boxes (0.1, 0.25, 0.4) and the help line under it
tree=""
for _ in $(seq 150); do
  sleep 0.1
  grab
  [ "$(count 800x740+0+0 '#1A4066$|#194066$|#1A3F66$|#19405F$')" -gt 1000 ] && { tree=1; break; }
done
[ -n "$tree" ] || fail "the reaction-path tree did not show: $(region 800x740+0+0 | head -3)"
[ "$(count 300x40+250+750 '#FFFFFF$')" -gt 100 ] || fail "no help line under the tree"
finish
grep -q 'BUTTON Solve/  ---   at (4.0, 103.0), size (35.0, 10.0)' NDput.log || fail "no Solve button on the Vexilon-R page"
grep -q 'Reaction pathway from N(5/1) to unknot, maximum crossing number of 5' NDput.log || fail "the tree was not asked for"
grep -q 'found rpath in ' NDput.log || fail "the tree was not found"
[ "$failures" = 0 ] || exit 1
echo ok
