#!/usr/bin/env bash
# groups_splines.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a component group of two unknots of radii 1
# and 2 shown as scenery is twice as wide at state 1 as at 0; B-splines are drawn as red control polygons
# with green curves. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
source "$root/tests/support/view_driver.sh"
# pixels much redder than green and blue
red() {
  xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram |
    awk 'function hex(s) { return (index("0123456789ABCDEF", substr(s, 1, 1)) - 1) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 1 }
         { c = toupper($NF); if (hex(substr(c, 2, 2)) > 100 && hex(substr(c, 4, 2)) < 16 && hex(substr(c, 6, 2)) < 16) n += $1 }
         END { print n + 0 }'
}
green() {
  xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram |
    awk 'function hex(s) { return (index("0123456789ABCDEF", substr(s, 1, 1)) - 1) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 1 }
         { c = toupper($NF); if (hex(substr(c, 4, 2)) > 100 && hex(substr(c, 2, 2)) < 16 && hex(substr(c, 6, 2)) < 16) n += $1 }
         END { print n + 0 }'
}
has() { grep -qF -- "$1" out || fail "no line: $1"; }

# a group of two unknots of radii 1 and 2 drawn as scenery: its loop is twice as wide at state 1
drawn_in() {
  xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram "$1" |
    awk '$NF != "#444444" { n += $1 } END { print n + 0 }'
}
for state in 0 1; do
  start
  read -r W H < <(xwininfo -name "Nodarium Arena" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
  send "unknot 40 2" "save |b" "unknot 40 1" "load comb |b" "group add g 2" "group width 3" "group state $state" \
    "scenery knot g" "scenery on" disp
  # the loop's right edge: about 4 % of the window right of the centre at state 0, 8 % at state 1
  inner_box="$((W * 2 / 100))x$((H * 4 / 100))+$((W / 2 + W * 3 / 100))+$((H / 2 - H * 2 / 100))"
  outer_box="$((W * 2 / 100))x$((H * 4 / 100))+$((W / 2 + W * 7 / 100))+$((H / 2 - H * 2 / 100))"
  # the box the loop should reach is waited for, the other then read once
  if [ "$state" = 0 ]; then
    inner=$(await -gt 5 drawn_in "$inner_box")
    outer=$(drawn_in "$outer_box")
  else
    outer=$(await -gt 5 drawn_in "$outer_box")
    inner=$(drawn_in "$inner_box")
  fi
  finish
  if [ "$state" = 0 ]; then
    [ "$inner" -gt 5 ] && [ "$outer" = 0 ] || fail "state 0: the loop is not of radius 1 ($inner, $outer)"
  else
    [ "$outer" -gt 5 ] && [ "$inner" = 0 ] || fail "state 1: the loop is not of radius 2 ($inner, $outer)"
  fi
done

# the splines special: red control polygons, green curves
cp "$root/tests/fixtures/splines/two.obj" .
start
send "spline load two knot" "show splines" "scale 3" disp
polygon=$(await -gt 100 red)
curves=$(await -gt 50 green)
finish
[ "$polygon" -gt 100 ] || fail "only $polygon red pixels of control polygons"
[ "$curves" -gt 50 ] || fail "only $curves green pixels of curves"

[ "$failures" -eq 0 ] && echo "groups and splines: all passed"
exit $((failures > 0))
