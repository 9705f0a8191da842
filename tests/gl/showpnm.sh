#!/usr/bin/env bash
# showpnm.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — pictures in the view window as the X server
# shows them: `showpnm` of a 16x8 one-colour PPM paints exactly its 128 pixels over the last frame; a knot
# textured with a painted red image in "replace" mode shows pure red pixels, and none once texturing is
# off again. Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
source "$root/tests/support/view_driver.sh"

# the number of the screen's pixels of the colour RRGGBB (upper-case hex digits)
count_pixels() {
  local n
  n=$(xwd -root -silent 2>/dev/null | "$xwd_pixels" histogram | sed -n "s/^\([0-9]*\): .* #$1\$/\1/p")
  echo "${n:-0}"
}

printf 'P6\n16 8\n255\n' >p.ppm
for _ in $(seq 128); do printf '\x30\xa0\x50'; done >>p.ppm
start
send disp "showpnm p.ppm"
n=$(await -eq 128 count_pixels 30A050)
[ "$n" = 128 ] || { fail "showpnm painted $n pixels of its colour, not 128"; cat "$work/out"; }
finish

start
send "unknot 4 10" "teximage new 64 64" "teximage row 0 63 rgb:1/0/0" "teximage apply" \
  "texture appmode replace" "texture on" disp
n=$(await -gt 500 count_pixels FF0000)
[ "$n" -gt 500 ] 2>/dev/null || { fail "the textured knot shows $n pure red pixels"; cat "$work/out"; }
send "texture off" disp
n=$(await -eq 0 count_pixels FF0000)
[ "$n" = 0 ] || fail "with texturing off $n pixels stay pure red"
finish

[ "$failures" -eq 0 ] && echo "showpnm: all passed"
exit $((failures > 0))
