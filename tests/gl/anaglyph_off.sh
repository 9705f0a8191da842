#!/usr/bin/env bash
# anaglyph_off.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — `anag off' brings back the view `anag init'
# found: the picture after a frame drawn in anaglyph stereo is the picture before, with and without the spin
# special (whose overlays draw with unit matrices in stereo), and after a resize made meanwhile the view is
# the one resized without anaglyph drawing. Skipped without a display or ImageMagick.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }
for tool in convert compare; do
  command -v "$tool" >/dev/null || { echo "no $tool, skipped"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
. "$root/tests/support/stdin_run.sh"

# differ A B — the pixels of two pictures differing by more than 8 of 255
differ() { compare -metric AE -fuzz 3.2% "$1" "$2" null: 2>&1; }

for special in "" "special +spin"; do
  name=${special:+spin}
  name=${name:-plain}
  run "torus 2 3" ${special:+"$special"} "imgout before.ppm" "anag init" "imgout stereo.ppm" "anag off" \
    "imgout after.ppm" "anag init" "imgout stereo2.ppm" "resize view 780 400" "anag off" "imgout resized.ppm"
  for f in before stereo after resized; do [ -s "$f.ppm" ] || fail "$name: no $f.ppm: $(tail -3 out)"; done
  [ "$(differ before.ppm stereo.ppm)" -gt 1000 ] 2>/dev/null || fail "$name: the anaglyph frame looks like the plain one"
  n=$(differ before.ppm after.ppm)
  [ "$n" -lt 320 ] 2>/dev/null || fail "$name: after anag off the view differs from the one before anag init in $n pixels"
  # made again for the new shape: as the view resized without anaglyph drawing
  run "torus 2 3" ${special:+"$special"} "resize view 780 400" "imgout wide.ppm"
  n=$(differ wide.ppm resized.ppm)
  [ "$n" -lt 160 ] 2>/dev/null ||
    fail "$name: after a resize in anaglyph mode and anag off the view differs from the plain resized one in $n pixels"
  rm -f ./*.ppm
done

[ "$failures" -eq 0 ] && echo "anaglyph_off: all passed"
exit $((failures > 0))
