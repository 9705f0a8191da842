#!/usr/bin/env bash
# resize_then_draw.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a resize of the view takes effect before
# the next command of the same script or typed line: a script of `resize view 500 780' and `imgout'
# run with `read', and `resize view 780 400; imgout ...' typed on one line in the Command Window, each
# write a picture of the new size, with the knot's box of the 800x800 picture scaled by the new height,
# as the window shows it on the screen. Skipped without a display, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/state_leaks.inc"
. "$root/tests/support/knot_box.sh"

# fits FILE "W H" WIDTH HEIGHT — FILE is WIDTHxHEIGHT and its knot's box is the 800x800 box W H scaled by
# HEIGHT / 800, within two pixels each way; prints what it saw otherwise
fits() {
  local size got
  size=$(identify -format '%wx%h' "$1" 2>&1)
  [ "$size" = "$3x$4" ] || { echo "a picture of $size"; return 1; }
  got=$(knot_box_fits "$1" "$2" "$3" "$4") || { echo "a knot's box of $got"; return 1; }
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

# resized LINE FILE W H RUN AFTER — LINE typed, its imgout wrote FILE at W by H with the knot scaled, and
# the view is W by H on the screen; RUN and AFTER name the run and its resize in the complaints
resized() {
  local seen
  type_line "$1"
  if wait_for_log NDput.log "image written to file .${2//./\\.}'" 20 >/dev/null; then
    seen=$(fits "$2" "$ref" "$3" "$4") || fail "imgout after $6 wrote $seen, not $3x$4 with the knot scaled"
  else
    fail "$5's imgout wrote nothing"
  fi
  wait_until "the view at $3x$4 on the screen" 20 on_screen "$3" "$4" ||
    fail "on the screen after $5 the view shows $wait_seen"
}

# a script of the two lines, run with read
printf '%s\n' 'resize view 500 780' 'imgout s.png' >s.nds
resized "read s.nds" s.png 500 780 "the script" "the script's resize"
# the same on one typed line
resized "resize view 780 400; imgout one.png" one.png 780 400 "the typed line" "the resize on its line"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
