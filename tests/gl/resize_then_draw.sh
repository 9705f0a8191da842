#!/usr/bin/env bash
# resize_then_draw.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a resize of the view takes effect before
# the next command of the same script or typed line: a script of `resize view 500 780' and `imgout'
# run with `read', and `resize view 780 400; imgout ...' typed on one line in the Command Window, each
# write a picture of the new size, with the knot's box of the 800x800 picture scaled by the new height,
# as the window shows it on the screen. Skipped without a display, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/state_leaks.inc"

# box FILE — the size of the knot's box in a picture, "WIDTH HEIGHT" (the grey background trimmed)
knot_box() { convert "$1" -fuzz 3% -trim -format '%w %h' info:; }
# fits FILE "W H" WIDTH HEIGHT — FILE is WIDTHxHEIGHT and its knot's box is the 800x800 box W H scaled by
# HEIGHT / 800, within two pixels each way; prints what it saw otherwise
fits() {
  local size got
  size=$(identify -format '%wx%h' "$1" 2>&1)
  [ "$size" = "$3x$4" ] || { echo "a picture of $size"; return 1; }
  got=$(knot_box "$1")
  awk -v got="$got" -v ref="$2" -v w="$3" -v h="$4" 'BEGIN {
    split(got, g, " "); split(ref, r, " "); k = h / 800
    dw = g[1] - r[1] * k; dh = g[2] - r[2] * k
    exit !(dw <= 2 && dw >= -2 && dh <= 2 && dh >= -2 && g[1] < w - 4 && g[2] < h - 4) }' ||
    { echo "a knot's box of $got"; return 1; }
}
# on_screen W H — the view window is W by H on the screen and shows the knot as fits wants it
on_screen() {
  xwd -id "$view" -silent | convert xwd:- "$work/screen.ppm" && fits "$work/screen.ppm" "$ref" "$1" "$2"
}

start 'torus 2 3' 'vscale = 0.17' || exit 1
command_window_at
wait_until "the knot drawn" 30 knot_drawn || fail "no knot in the view"
type_line "imgout square.ppm"
wait_for_log NDput.log "image written to file .square\.ppm'" 20 || fail "imgout of the 800x800 view wrote nothing"
ref=$(knot_box square.ppm)
set -- $ref
[ "$1" -gt 150 ] && [ "$2" -gt 150 ] || fail "the knot's box at 800x800 is only $ref"

# a script of the two lines, run with read
printf '%s\n' 'resize view 500 780' 'imgout s.png' >s.nds
type_line "read s.nds"
if wait_for_log NDput.log "image written to file .s\.png'" 20 >/dev/null; then
  seen=$(fits s.png "$ref" 500 780) || fail "imgout after the script's resize wrote $seen, not 500x780 with the knot scaled"
else
  fail "the script's imgout wrote nothing"
fi
wait_until "the view at 500x780 on the screen" 20 on_screen 500 780 ||
  fail "on the screen after the script the view shows $wait_seen"

# the same on one typed line
type_line "resize view 780 400; imgout one.png"
if wait_for_log NDput.log "image written to file .one\.png'" 20 >/dev/null; then
  seen=$(fits one.png "$ref" 780 400) || fail "imgout after the resize on its line wrote $seen, not 780x400 with the knot scaled"
else
  fail "the typed line's imgout wrote nothing"
fi
wait_until "the view at 780x400 on the screen" 20 on_screen 780 400 ||
  fail "on the screen after the typed line the view shows $wait_seen"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
