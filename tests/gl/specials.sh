#!/usr/bin/env bash
# specials.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the specials as the view window shows them: the
# grid's white major and orange minor lines with the axes and the energy readout in the lower-left corner,
# gone again with the grid bit; the clip plane with normal +x removes the knot's left half; the viewport
# overlay's diagonal runs from 10 pixels inside the lower-left corner to 10 inside the upper-right one;
# `sphere eobj` writes the level-3 icosahedron's 1280 triangles once. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
source "$root/tests/support/view_driver.sh"

start
size=$(xwininfo -name "Nodarium Arena" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
read -r W H <<<"$size"
send "unknot 40" "show axes grid energy" disp
white=$(await -gt 2000 count FFFFFF)
orange=$(await -gt 5000 count FFAE4C)
[ "$white" -gt 2000 ] || fail "only $white white pixels of major grid lines"
[ "$orange" -gt 5000 ] || fail "only $orange orange pixels of minor grid lines"
# the x axis (hue 0, half saturated) runs right from the centre, inside the tube's hole
[ "$(await -gt 10 count FF7F7F "$((W / 4))x5+$((W / 2 + 5))+$((H / 2 - 2))")" -gt 10 ] || fail "no x axis right of the centre"
[ "$(await -gt 100 drawn "200x30+0+$((H - 30))")" -gt 100 ] || fail "no readout in the lower-left corner"
[ "$(await -eq 0 drawn "200x30+$((W - 200))+0")" = 0 ] || fail "something drawn in the upper-right corner"
send "show -grid" disp
[ "$(await -lt 100 count FFAE4C)" -lt 100 ] || fail "the minor grid lines stay without the grid bit"

send "show 0" "clipplane normal 1 0 0" "clipplane on" disp
left=$(await -lt 50 drawn "$((W / 2 - 20))x$H+0+0")
right=$(await -gt 5000 drawn "$((W / 2 - 20))x$H+$((W / 2 + 20))+0")
[ "$left" -lt 50 ] || fail "$left pixels of the knot left of the clip plane"
[ "$right" -gt 5000 ] || fail "only $right pixels of the knot right of the clip plane"
send "clipplane off" "vpshow draw" "vpshow moveto <10 <10" "vpshow lineto >10 >10" disp
# a window row r counts from the top: the point (x, y) from the lower left is at row H - 1 - y
for k in 10 100 300 $((W - 11)); do
  y=$((k * (H - 20) / (W - 20) + 10 - 10 * (H - 20) / (W - 20)))
  [ "$(await -gt 0 count FFFFFF "3x3+$((k - 1))+$((H - 2 - y))")" -gt 0 ] || fail "no diagonal at x = $k"
done
[ "$(await -eq 0 count FFFFFF "8x8+0+$((H - 8))")" = 0 ] || fail "the diagonal reaches the lower-left corner"
finish

start
send "sphere eobj" "sphere icos 3" "show sphere" disp disp
finish
[ -f __icos-tmp.txt ] || fail "no vertex file"
n=$(grep -cE '^(-?[0-9]+\.[0-9]{6} -?[0-9]+\.[0-9]{6} -?[0-9]+\.[0-9]{6}\|){2}-?[0-9]+\.[0-9]{6} -?[0-9]+\.[0-9]{6} -?[0-9]+\.[0-9]{6}$' __icos-tmp.txt)
[ "$n" = 1280 ] || fail "the vertex file has $n triangle lines, not 1280"
[ "$(grep -c "vertices written to file \`__icos-tmp.txt'" out)" = 1 ] || fail "the file was not reported once"

[ "$failures" -eq 0 ] && echo "specials: all passed"
exit $((failures > 0))
