#!/usr/bin/env bash
# bgimage.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — what goes behind the knot: a background image
# loaded at the default scale and shown fixed to the view behind everything, the window grabbed as
# one, its settings words and refusals, and the backdrop's gradient from its lower to its upper
# colours. Skipped without a display.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
. "$root/tests/support/stdin_run.sh"
pixel() { convert "$1" -format "%[pixel:p{$2}]" info:; }
expect() { grep -q -- "$1" out || fail "no '$1' in: $(cat out)"; }

{ printf 'P6\n64 48\n255\n'; for _ in $(seq 3072); do printf '\310\036\050'; done; } >sky.ppm
run "delete all" "3dop bgimage sky 0" "3dop bgimage nothere 0" "3dop bgimage scale 20" "3dop bgimage multiplier 2" \
  "3dop bgimage depth 3" "3dop bgimage alpha on" "3dop bgimage alpha ox" "imgout plain.ppm" \
  "3dop bgimage sky 0 background" "imgout bg.ppm" "torus 2 3" "3dop bgimage * 0 bg" "imgout grab.ppm"
expect "bgimage_scale set to 54.000000$"
expect "can't open file \`nothere.ppm'"
expect "default scale set to 20.000000"
expect "default image scale multiplier set to 2.000000"
expect "image depth is 3.000000"
expect "bgimage alpha turned on, setting pixels with colour rgbi:0/0/0 to transparent"
expect " \*\*\* odious use of command"
expect "bgimage_scale set to 40.000000, image used as a background"
# loaded without "background" the image is not behind everything
[ "$(pixel plain.ppm 400,400)" = "srgb(68,68,68)" ] || fail "the image showed without the background word"
[ "$(pixel bg.ppm 400,400)" = "srgb(200,30,40)" ] || fail "background image centre $(pixel bg.ppm 400,400)"
# the grabbed frame (an orange knot on grey) stands enlarged behind the knot: more orange than before
n_bg=$(convert grab.ppm -fx '(r>0.6 && g>0.25 && g<0.75 && b<0.2) ? 1 : 0' -format '%[fx:mean]' info:)
[ "$(echo "$n_bg > 0.25" | bc)" = 1 ] || fail "the grabbed background does not show ($n_bg orange)"

run "delete all" "show backdrop" "backdrop ce blue" "backdrop xa blue" "backdrop all" "imgout bd.ppm"
expect " \*\*\* Bad value for index."
expect " \*\*\* unknown option \`x'"
[ "$(pixel bd.ppm 400,799)" = "srgb(34,68,136)" ] || fail "backdrop bottom $(pixel bd.ppm 400,799)"
[ "$(pixel bd.ppm 400,0)" = "srgb(51,0,51)" ] || fail "backdrop top $(pixel bd.ppm 400,0)"

[ "$failures" -eq 0 ] && echo "bgimage: all passed"
exit $((failures > 0))
