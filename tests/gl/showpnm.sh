#!/usr/bin/env bash
# showpnm.sh PROGRAM SOURCE_ROOT — pictures in the view window as the X server shows them: `showpnm`
# of a 16x8 one-colour PPM paints exactly its 128 pixels over the last frame; a knot textured with a
# painted red image in "replace" mode shows pure red pixels, and none once texturing is off again.
# Skipped without a display.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the screen's pixels whose red, green and blue are the six hex digits given, from a dump of the
# root window (3 or 4 bytes a pixel, red in the mask 0xff0000); a row may be longer than its pixels
# (xwd pads 3-byte pixels to 4-byte rows), and the padding is zero
u32() { od -An -j"$1" -N4 -tu4 --endian=big "$work/screen.xwd" | tr -d ' '; }
count_pixels() {
  xwd -root -silent >"$work/screen.xwd" 2>/dev/null || { echo 0; return; }
  local header byte_order bytes bytes_per_line ncolors r g b pattern
  header=$(u32 0); byte_order=$(u32 28); bytes_per_line=$(u32 48); ncolors=$(u32 76)
  bytes=$(($(u32 44) / 8))
  { [ "$bytes" = 3 ] || [ "$bytes" = 4 ]; } && [ $((bytes_per_line % bytes)) = 0 ] || { echo "unknown-layout"; return; }
  r=${1:0:2}; g=${1:2:2}; b=${1:4:2}
  if [ "$byte_order" = 1 ]; then
    pattern=" $r $g $b\$"; [ "$bytes" = 4 ] && pattern=" .. $r $g $b\$"
  else
    pattern=" $b $g $r\$"; [ "$bytes" = 4 ] && pattern=" $b $g $r ..\$"
  fi
  tail -c +$((header + ncolors * 12 + 1)) "$work/screen.xwd" | od -An -v -tx1 -w"$bytes" | grep -c "^$pattern"
}

# starts the program on standard input and waits for its view window
start() {
  mkfifo "$work/in"
  ( timeout 25 "$program" -stdin -keepdir -nopanel -nomonitor <"$work/in" >"$work/out" 2>&1 ) &
  pid=$!
  exec 3>"$work/in"
  for _ in $(seq 100); do
    xwininfo -name "Nodarium Arena" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1
}
# sends the lines, one a second; the picture is looked at half a second after the last
send() {
  for line in "$@"; do
    printf '%s\n' "$line" >&3
    sleep 1
  done
  sleep 0.5
}
finish() {
  echo exit >&3
  exec 3>&-
  wait "$pid" 2>/dev/null
  pid=""
  rm -f "$work/in"
}

printf 'P6\n16 8\n255\n' >p.ppm
for _ in $(seq 128); do printf '\x30\xa0\x50'; done >>p.ppm
start
send disp "showpnm p.ppm"
n=$(count_pixels 30a050)
[ "$n" = 128 ] || { fail "showpnm painted $n pixels of its colour, not 128"; cat "$work/out"; }
finish

start
send "unknot 4 10" "teximage new 64 64" "teximage row 0 63 rgb:1/0/0" "teximage apply" \
  "texture appmode replace" "texture on" disp
n=$(count_pixels ff0000)
[ "$n" -gt 500 ] 2>/dev/null || { fail "the textured knot shows $n pure red pixels"; cat "$work/out"; }
send "texture off" disp
n=$(count_pixels ff0000)
[ "$n" = 0 ] || fail "with texturing off $n pixels stay pure red"
finish

[ "$failures" -eq 0 ] && echo "showpnm: all passed"
exit $((failures > 0))
