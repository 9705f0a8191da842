#!/usr/bin/env bash
# four_d.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the 4-D knot style in the view window: the hyper
# cube's blue +w and red -w cubes with their green joins and the four coloured axes with their labels, gone
# again when the display option drops them; drawing mode 102 writes the spun knot's PostScript wire frame
# from one drawn frame, which ghostscript renders, and falls back to mode 1. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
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
send() {
  for line in "$@"; do
    printf '%s\n' "$line" >&3
    sleep 0.5
  done
  sleep 1
}
finish() {
  echo exit >&3
  exec 3>&-
  wait "$pid" 2>/dev/null
  pid=""
  rm -f "$work/in"
}
# the count of pixels of the colour RRGGBB in the view window
count() {
  local n
  n=$(xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram |
    sed -n "s/^ *\([0-9]*\): .* #$1\$/\1/p")
  echo "${n:-0}"
}

start
send "unknot 40" "splane 0 20" "spin 30 40 50" "4doptions display ca" disp
blue=$(count 0000FF)
red=$(count FF0000)
green=$(count 00FF00)
[ "$blue" -gt 500 ] || fail "only $blue pixels of the blue +w cube"
[ "$red" -gt 500 ] || fail "only $red pixels of the red -w cube"
[ "$green" -gt 300 ] || fail "only $green pixels of the green joins"
# the axes: x hue 0, y 90, z 180, w 270, all at saturation 0.7
axes=0
for c in FF4C4C A6FF4C 4CFFFF A64CFF; do
  [ "$(count $c)" -gt 0 ] && axes=$((axes + 1))
done
[ "$axes" = 4 ] || fail "only $axes of the four axis colours drawn"
send "4doptions display s" disp
[ "$(count 0000FF)" -lt 20 ] || fail "the hyper cube stays after display s"

send "4dsm = 102" disp "param 4dsm"
grep -q "Data written to file \`spun-knot.ps'." out || fail "no wire frame written"
grep -q "4dsm = 1$" out || fail "4dsm does not fall back to 1"
[ -s spun-knot.ps ] || fail "no spun-knot.ps"
segments=$(grep -c ' P$' spun-knot.ps)
[ "$segments" = 1200 ] || fail "expected 1200 segments in spun-knot.ps, found $segments"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox spun-knot.ps 2>&1 >/dev/null | grep -q '^%%HiResBoundingBox: [0-9]' ||
  fail "ghostscript finds no ink in spun-knot.ps"
finish

exit $((failures > 0))
