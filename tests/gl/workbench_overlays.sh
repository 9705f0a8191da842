#!/usr/bin/env bash
# workbench_overlays.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the overlays of the triads and the
# aggregate: `mode T` after `bptriad world` shows boxes with red, green and blue axes, and molecules of
# atoms in the fancy mode; `dla seed knot` draws green segments; `mode F` draws magnetic field lines in
# the field colour and `field` counts the last frame's points and lines. Skipped without a display.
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

mkfifo "$work/in"
( timeout 80 "$program" -stdin -keepdir -nopanel -nomonitor <"$work/in" >"$work/out" 2>&1 ) &
pid=$!
exec 3>"$work/in"
for _ in $(seq 100); do
  xwininfo -name "Nodarium Arena" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
send() {
  for line in "$@"; do
    printf '%s\n' "$line" >&3
    sleep 0.3
  done
  sleep 1
}
count() {
  local n
  n=$(xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram | sed -n "s/^ *\([0-9]*\): .* #$1\$/\1/p")
  echo "${n:-0}"
}
# waits up to 4 s for at least MIN pixels of the colour; prints the last count
await_count() {
  local colour=$1 min=$2 n=0
  for _ in $(seq 20); do
    n=$(count "$colour")
    [ "$n" -ge "$min" ] && break
    sleep 0.2
  done
  echo "$n"
}
cone=FFCC33
fan=3366FF

# the triads: boxes with red, green and blue axes at every bead
send 'unknot 10 1' 'scale 4' 'bptriad world' 'mode T' 'rotate x 30' disp
for axis in FF0000 00FF00 0000FF; do
  n=$(await_count $axis 11)
  [ "$n" -gt 10 ] || fail "triad axes: $n pixels of #$axis"
done
[ "$(await_count CCCCCC 501)" -gt 500 ] || fail "no triad boxes"
# the fancy mode: a molecule of a red sphere between two blue cubes in place of each box
printf 'a 0 0 0 0\na 1 1.5 0 0\na 1 -1.5 0 0\n' >"$work/base0.txt"
send 'bptriad sequence a' 'bptriad atom 2' 'bptriad atom 0 0.6 1 0 0' 'bptriad atom shape 2' \
  'bptriad atom 1 0.8 0 0.5 1' 'bptriad base 4' "bptriad base 0 $work/base0.txt" 'bptriad draw fancy' disp
drawn=$(xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram |
        awk '$NF != "#444444" { s += $1 } END { print s + 0 }')
[ "$(count CCCCCC)" -eq 0 ] && [ "$drawn" -gt 1000 ] || fail "fancy triads: $drawn pixels drawn, boxes left"
send 'bptriad draw plain'
# an aggregate seeded from the knot: green segments
send 'mode 0' 'dla seed knot' disp
[ "$(await_count 00FF00 51)" -gt 50 ] || fail "no green aggregate segments"
# field lines round a circle: nine seeds, two strips of ten steps each
send 'dla seed clear' 'unknot 40 1' 'mode F' 'field type magnetic tracer grid ncells 2 npoints 10' disp field
grep -q '^180 points drawn in 9 field lines$' "$work/out" || fail "field does not count 180 points in 9 lines"
# longer lines from more seeds, seen from the side, in the field colour (3dop colF, cyan by default)
send 'field ncells 6 gsize 12 step 2 npoints 200' 'rotate x 70' disp
[ "$(await_count 00FFFF 1001)" -gt 1000 ] || fail "no field lines in the field colour"
echo exit >&3
exec 3>&-
wait "$pid" 2>/dev/null
pid=""
[ "$failures" -eq 0 ] || { tail -20 "$work/out"; exit 1; }
echo "workbench overlays: ok"
