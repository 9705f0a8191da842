#!/usr/bin/env bash
# stereo_views.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the two-eye views as the X server shows
# them: anaglyph draws the grey knot twice, a red fringe on one side and a cyan one on the other, and
# leaves the knot orange again when switched off; "-sstereo" shows one whole view in each half of the
# window. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
. "$root/tests/support/stdin_run.sh"
# the share of pixels of the picture (or the crop WxH+X+Y of it) passing the fx test
share() { convert "$1" ${3:+-crop "$3"} -fx "$2" -format '%[fx:mean]' info:; }
more() { [ "$(echo "$1 > $2" | bc -l)" = 1 ]; }

run_options=""
run "torus 2 3" "anag on" "imgout an.png" "anag off" "imgout off.png"
grep -q " \*\*\* Anaglyph stereo mode. Use red filter over left eye, blue (or cyan) over right eye." out ||
  fail "no anaglyph notice: $(cat out)"
red='(r > g + 0.15 && r > b + 0.15) ? 1 : 0'
cyan='(g > r + 0.15 && b > r + 0.15) ? 1 : 0'
orange='(r > 0.6 && g > 0.25 && g < 0.75 && b < 0.2) ? 1 : 0'
more "$(share an.png "$red")" 0.0005 || fail "no red fringe in the anaglyph"
more "$(share an.png "$cyan")" 0.0005 || fail "no cyan fringe in the anaglyph"
more 0.001 "$(share an.png "$orange")" || fail "the anaglyph knot is still coloured"
more "$(share off.png "$orange")" 0.05 || fail "the knot is not orange after anag off"

run_options=-sstereo
run "torus 2 3" "imgout ss.png"
left=$(share ss.png "$orange" 400x800+0+0)
right=$(share ss.png "$orange" 400x800+400+0)
more "$left" 0.05 && more "$right" 0.05 || fail "split screen: orange shares $left and $right"
# the two halves are the two eyes' views of one knot: nearly, not exactly, the same picture
convert ss.png -crop 400x800+0+0 +repage l.ppm
convert ss.png -crop 400x800+400+0 +repage r.ppm
diff=$(compare -metric AE -fuzz 10% l.ppm r.ppm null: 2>&1)
more "$diff" 0 && more 60000 "$diff" || fail "the halves differ in $diff pixels"

[ "$failures" -eq 0 ] && echo "stereo views: all passed"
exit $((failures > 0))
