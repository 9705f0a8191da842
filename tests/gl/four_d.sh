#!/usr/bin/env bash
# four_d.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the 4-D knot style in the view window: the hyper
# cube's blue +w and red -w cubes with their green joins and the four coloured axes with their labels, gone
# again when the display option drops them; drawing mode 102 writes the spun knot's PostScript wire frame
# from one drawn frame, which ghostscript renders, and falls back to mode 1; a FIFO under the wire frame's
# name is refused without blocking. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
source "$root/tests/support/view_driver.sh"

start
send "unknot 40" "splane 0 20" "spin 30 40 50" "4doptions display ca" disp
blue=$(await -gt 500 count 0000FF)
red=$(await -gt 500 count FF0000)
green=$(await -gt 300 count 00FF00)
[ "$blue" -gt 500 ] || fail "only $blue pixels of the blue +w cube"
[ "$red" -gt 500 ] || fail "only $red pixels of the red -w cube"
[ "$green" -gt 300 ] || fail "only $green pixels of the green joins"
# the axes: x hue 0, y 90, z 180, w 270, all at saturation 0.7
axes=0
for c in FF4C4C A6FF4C 4CFFFF A64CFF; do
  [ "$(await -gt 0 count $c)" -gt 0 ] && axes=$((axes + 1))
done
[ "$axes" = 4 ] || fail "only $axes of the four axis colours drawn"
send "4doptions display s" disp
[ "$(await -lt 20 count 0000FF)" -lt 20 ] || fail "the hyper cube stays after display s"

send "4dsm = 102" disp "param 4dsm"
grep -q "Data written to file \`spun-knot.ps'." out || fail "no wire frame written"
grep -q "4dsm = 1$" out || fail "4dsm does not fall back to 1"
[ -s spun-knot.ps ] || fail "no spun-knot.ps"
segments=$(grep -c ' P$' spun-knot.ps)
[ "$segments" = 1200 ] || fail "expected 1200 segments in spun-knot.ps, found $segments"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox spun-knot.ps 2>&1 >/dev/null | grep -q '^%%HiResBoundingBox: [0-9]' ||
  fail "ghostscript finds no ink in spun-knot.ps"
# a FIFO under the name is refused at once: the frame is drawn, nothing blocks and the FIFO stays
rm spun-knot.ps
mkfifo spun-knot.ps
send "4dsm = 102" disp "param 4dsm"
grep -q "\`spun-knot.ps' is not a regular file" out || fail "the wire frame was not refused a FIFO"
[ -p spun-knot.ps ] || fail "spun-knot.ps is no longer a FIFO"
finish

exit $((failures > 0))
