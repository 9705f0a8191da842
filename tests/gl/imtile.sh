#!/usr/bin/env bash
# imtile.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the tiled image: the default 2 x 2 grid of
# window-sized tiles with its report and PPM header; four 400-pixel tiles of the 800-pixel view match
# `imgout` of that view, with no seam along the tiles' edges; RAW from the name's extension stays the
# format of the next name; the size and tile refusals; a resized window, tile scripts and a stereo
# eye's frustum; lximgout's converted PNG; the hang-up signal stops a large one. Skipped without a
# display.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run_limit=60
expect() { grep -q -- "$1" out || fail "no '$1' in: $(cat out)"; }
# the pixels differing by more than 8 of 255 between two pictures (or crops WxH+X+Y of them)
differ() {
  convert "$1" ${3:+-crop "$3" +repage} a.ppm
  convert "$2" ${3:+-crop "$3" +repage} b.ppm
  compare -metric AE -fuzz 3.2% a.ppm b.ppm null: 2>&1
}

printf '%s\n' "torus 2 3" imtile "imgout view.ppm" "imtile t 2 2 400 400" "imtile big.raw 1 1" "imtile next 1 1" \
  "imtile pic 20 20" "imtile pic 2 2 1000" "imtile pic 0" "imtile maxdimen 16000" exit |
  timeout "$run_limit" "$program" -stdin -nopanel -nomonitor >out 2>&1 || fail "the program ended with status $? (124: its run limit)"
expect "Rendering a tiled image with 4 tiles (2x2) of size 800x800 pixels (1600x1600 pixels total size), projection is perspective."
expect "PPM image written to file \`knot.ppm', size 1600x1600 pixels."
[ "$(head -c 48 knot.ppm | od -An -c | tr -d ' \n')" = 'P6\n#PPMfilecreatedbyNodarium\n16001600\n255\n' ] ||
  fail "knot.ppm header $(head -c 48 knot.ppm | od -c)"
[ "$(wc -c <knot.ppm)" = $((48 + 1600 * 1600 * 3)) ] || fail "knot.ppm of $(wc -c <knot.ppm) bytes"
n=$(differ view.ppm t.ppm)
[ "$n" -lt 320 ] 2>/dev/null || fail "$n of 640000 pixels differ between the tiles and the view"
for seam in 800x6+0+397 6x800+397+0; do
  n=$(differ view.ppm t.ppm $seam)
  [ "$n" -le 3 ] 2>/dev/null || fail "$n pixels differ along the seam $seam"
done
expect "RAW image written to file \`big.raw', size 800x800 pixels."
[ "$(wc -c <big.raw)" = 1920000 ] || fail "big.raw of $(wc -c <big.raw) bytes"
expect "RAW image written to file \`next.raw'"
expect " \*\*\* final image size exceeds maximum of 10000 pixels.  Enter the command \`imtile maxdimen 16000' and retry."
expect " \*\*\* Tile dimensions should not exceed viewport dimensions."
expect " \*\*\* bad values for one or more parameters"
expect "maximum image dimension set to 16000"
for f in ./.nd-save-* ./*.part-*; do [ -e "$f" ] && fail "a temporary file stayed behind"; done

# a window made smaller: its 2 x 2 tiles match the view drawn at twice the size, without seams; a script
# draws each tile instead of the scene ("<name"), one that cannot be run ends the command; a stereo eye's
# frustum is the projection repeated
echo disp >tile.nds
printf '%s\n' "torus 2 3" "imgout view.ppm" "resize view 400 400" "imtile small" "imtile <tile 1 1" "imtile <nothere" \
  "anag on" disp "imtile eye 1 1" exit |
  timeout "$run_limit" "$program" -stdin -nopanel -nomonitor >out 2>&1 || fail "the program ended with status $? (124: its run limit)"
expect "Rendering a tiled image with 4 tiles (2x2) of size 400x400 pixels (800x800 pixels total size), projection is perspective."
n=$(differ view.ppm small.ppm)
[ "$n" -lt 320 ] 2>/dev/null || fail "$n of 640000 pixels differ between the resized window's tiles and the view"
for seam in 800x6+0+397 6x800+397+0; do
  n=$(differ view.ppm small.ppm $seam)
  [ "$n" -le 3 ] 2>/dev/null || fail "$n pixels differ along the seam $seam of the resized window's tiles"
done
expect "PPM image written to file \`tile.ppm', size 400x400 pixels."
[ "$(convert tile.ppm -format '%[pixel:p{200,200}]' info:)" != "srgb(0,0,0)" ] || fail "the tile script drew nothing"
expect " \*\*\* can't open file \`nothere.nds'"
grep -q "image written to file \`nothere.ppm'" out && fail "a script that cannot run reported an image"
expect "Rendering a tiled image with 1 tiles (1x1) of size 400x400 pixels (400x400 pixels total size), projection is frustum."

# lximgout: the tiles, then the converter's PNG at the resolution asked for; the tiles' PPM is removed
printf '%s\n' "torus 2 3" "lximgout -path convert" "lximgout -dpi 150" "lximgout large 2" exit |
  timeout "$run_limit" "$program" -stdin -nopanel -nomonitor >out 2>&1 || fail "the program ended with status $? (124: its run limit)"
expect "lximgout: image written to large.png at 150 dpi"
[ "$(identify -units PixelsPerInch -format '%m %wx%h %[fx:round(resolution.x)]' large.png 2>&1)" = "PNG 1600x1600 150" ] ||
  fail "large.png is $(identify -units PixelsPerInch -format '%m %wx%h %x' large.png 2>&1)"
[ -e large.ppm ] && fail "the tiles' PPM stayed behind"

# the hang-up signal stops a tiled image of thousands of tiles at its next tile: the old file stays, no
# image is reported, the program answers its next line
echo old >many.ppm
mkfifo lines
"$program" -stdin -nopanel -nomonitor <lines >out 2>&1 &
tiler=$!
exec 7>lines
printf '%s\n' "torus 2 3" "imtile many 90 90 100 100" >&7
tiles_made() { grep -q "$(printf '\t5 \t')" out; }
for _ in $(seq 600); do tiles_made && break; sleep 0.1; done
tiles_made || fail "the tiles never began: $(tail -3 out)"
kill -HUP "$tiler"
echo "echo answered" >&7
for _ in $(seq 600); do grep -q 'answered$' out && break; sleep 0.1; done
echo exit >&7
exec 7>&-
wait "$tiler"
expect "interrupting mildly..."
expect " \*\*\* \`many.ppm' not written"
expect "answered"
grep -q "image written to file \`many.ppm'" out && fail "the interrupted tiled image was reported written"
[ "$(cat many.ppm)" = old ] || fail "the interrupted tiled image replaced many.ppm"
for f in ./.nd-save-* ./*.part-*; do [ -e "$f" ] && fail "the interrupted tiled image left a temporary file"; done

[ "$failures" -eq 0 ] && echo "imtile: all passed"
exit $((failures > 0))
