#!/usr/bin/env bash
# imgout.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — `imgout` writes the view window's picture in
# every format as ImageMagick reads it, the knot itself and not a black frame; a link is written through;
# a write that fails leaves the old file and says so, one that cannot open complains; the depth buffer becomes a depth map of the documented size. Skipped without
# a display.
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

run "torus 2 3" "imgout pic.ppm" "imgout p.png" "imgout p.jpg" "imgout p.tif" "imgout p.gif" "imgout p.bmp" \
  "imgout p.jp2" "imgout q 4" "imgout depth d.fdm" "imgout depth g"
grep -q "^image written to file \`pic.ppm'" out || fail "no PPM written: $(cat out)"
[ "$(head -c 15 pic.ppm | od -An -c | tr -d ' \n')" = 'P6\n800800\n255\n' ] || fail "PPM header $(head -c 15 pic.ppm | od -c)"
[ "$(wc -c <pic.ppm)" = 1920015 ] || fail "PPM of $(wc -c <pic.ppm) bytes"
# the background at a corner and the orange of the knot somewhere
corner=$(convert pic.ppm -format '%[pixel:p{3,3}]' info:)
[ "$corner" = "srgb(68,68,68)" ] || fail "corner pixel $corner"
orange=$(convert pic.ppm -fx '(r>0.6 && g>0.25 && g<0.75 && b<0.2) ? 1 : 0' -format '%[fx:mean*w*h]' info:)
[ "${orange%.*}" -gt 20000 ] 2>/dev/null || fail "only $orange orange pixels"
for f in "p.png PNG" "p.jpg JPEG" "p.tif TIFF" "p.gif GIF" "p.bmp BMP3" "p.jp2 JP2" "q.png PNG"; do
  set -- $f
  got=$(identify -format '%m %wx%h' "$1" 2>&1)
  want="$2 800x800"
  [ "$1" = q.png ] && want="$2 200x200"
  [ "$got" = "$want" ] || fail "$1 reads as '$got', not '$want'"
done
[ "$(identify -format '%C' p.tif)" = LZW ] || fail "TIFF compression $(identify -format '%C' p.tif)"
# the PNG holds the same pixels as the PPM
[ "$(compare -metric AE pic.ppm p.png null: 2>&1)" = 0 ] || fail "PNG and PPM differ"
grep -q "squishing image by factor of 4 ... saving image ... Done!" out || fail "no squish line"
[ "$(head -c 4 d.fdm)" = NDDM ] && [ "$(wc -c <d.fdm)" = 2560028 ] || fail "depth map $(wc -c <d.fdm) bytes"
[ "$(od -An -tx1 -j4 -N8 d.fdm | tr -d ' ')" = 0000032000000320 ] || fail "depth map size fields"
[ "$(wc -c <g.pgm)" = 640015 ] || fail "depth PGM missing or wrong size"
for f in ./.nd-save-* ./*.part-*; do [ -e "$f" ] && fail "a temporary file stayed behind"; done

# a symbolic link stays a link: its target gets the picture
mkdir real
echo old >real/linked.png
ln -s real/linked.png l.png
run "torus 2 3" "imgout l.png"
[ -L l.png ] || fail "the link was replaced by a plain file"
[ "$(identify -format '%m %wx%h' real/linked.png 2>&1)" = "PNG 800x800" ] || fail "the link's target got no PNG"

# a file-size limit makes the write fail: the complaint, no "Done!", the old file kept, nothing partial
echo old >big.ppm
(
  trap '' XFSZ
  ulimit -f 100
  failures=0
  run "torus 2 3" "imgout big.ppm"
  exit "$failures"
) || failures=$((failures + 1))
grep -q "can't write image file \`big.ppm'" out || fail "no complaint on a failed write: $(cat out)"
grep -q "Done!" out && fail "a failed write said Done!"
[ "$(cat big.ppm)" = old ] || fail "the old file was not kept"
for f in ./.nd-save-* ./*.part-*; do [ -e "$f" ] && fail "a partial file stayed behind"; done

# where no file can be made, even by root (under a regular file, in /proc): open_file's complaint, no "Done!"
echo plain >notdir
run "torus 2 3" "imgout notdir/p.png" "cd /proc" "imgout q.png" "imgout depth d"
for f in notdir/p.png q.png d.pgm; do
  grep -q "can't open file \`$f'" out || fail "no complaint for $f: $(cat out)"
done
grep -qE "Done!|written to file" out && fail "a picture that could not be opened said it was written"

[ "$failures" -eq 0 ] && echo "imgout: all passed"
exit $((failures > 0))
