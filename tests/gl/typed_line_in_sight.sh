#!/usr/bin/env bash
# typed_line_in_sight.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — a line typed into a Command Window
# too narrow for it stays in sight: in a window made 391 pixels wide by a layout, after a prompt and 90
# typed characters the red cursor block is drawn whole in the window's right half and the line's start
# (the prompt) has gone out of sight at the left; Enter runs the line. A short line is drawn from the
# margin as every other line is: its cursor block stands in its cell, and its picture is the picture of
# its echo once sent. With keep_pictures set to a folder, the window's pictures are left there.
# It types and reads its window back, so it runs on an X server of its own, where no other test's
# window covers it or takes its keys. Skipped without Xvfb, xdotool or ImageMagick.
set -u
program=$1
root=$2
xwd_pixels=$4
for tool in Xvfb xdpyinfo xdotool xwd xwininfo convert compare; do
  command -v "$tool" >/dev/null || { echo "no $tool, skipped"; exit 77; }
done
. "$root/scripts/private-display.sh"
start_private_display typed_line_in_sight

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_private_display; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2 ALSOFT_DRIVERS=null
# llvmpipe deadlocks under ASan's slow unwinder, which the leak suppressions need: behaviour, not leaks
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

. "$root/tests/support/wait.sh"
. "$root/tests/support/program_steps.sh"

title="Nodarium Command Window"
steps_begin >setup.nds
timeout 100 "$program" -nopanel -keepdir -log -start '<setup.nds' >"$work/out" 2>"$work/err" &
pid=$!
wait_for_step 0 || { fail "the start script did not run: $(tail -3 "$work/err")"; exit 1; }
wait_for_window "$title" || { fail "no Command Window"; exit 1; }
step 'resize command 391 126 813 731' || fail "the layout step did not run"
place() { xwininfo -name "$title" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                        /Width/ { w = $NF } /Height/ { h = $NF } END { print w "x" h "+" x "+" y }'; }
_laid_out() { place; [ "$(place)" = 391x126+813+731 ]; }
wait_until "the Command Window 391 wide" 20 _laid_out || { fail "the Command Window is $wait_seen"; exit 1; }

# the console draws from the bottom up: the cursor block fills rows 6 to 21 above the bottom edge and
# the bottom (input) line's text stands on row 9; ring line I from the bottom is 21 rows higher per line
cursor_rows=$((126 - 21))
band() { echo "${2}x17+$((813 + ${3:-9}))+$((731 + 126 - 9 - 21 * $1 - 13))"; }
# red pixels (the cursor block's colour) in a box of the window
red_in() {
  xwd -name "$title" -silent | "$xwd_pixels" histogram "$1" | awk '/\(255,0,0\)/ { n = $1 + 0 } END { print n + 0 }'
}
# red_block BOX — the whole cursor block, 9 by 15 pixels, lies in the box
red_block() { local n; n=$(red_in "$1"); echo "$n red pixels in $1"; [ "$n" = 135 ]; }
picture() { xwd -root -silent | convert xwd:- -crop "$2" +repage "$work/$1.ppm"; }
differ() { compare -metric AE -fuzz 3.2% "$work/$1.ppm" "$work/$2.ppm" null: 2>&1; }
keep() { [ -n "${keep_pictures:-}" ] && xwd -name "$title" -silent | convert xwd:- "$keep_pictures/typed_line_$1.png"; }
# type_keys TEXT — into the Command Window; the next step runs once the program has served the keys
type_keys() {
  xdotool mousemove $((813 + 200)) $((731 + 60))
  xdotool type --delay 15 "$1"
  step '' || fail "no step after typing \"$1\""
}

# the prompt alone, before anything is typed
_prompt_shown() { picture prompt "$(band 0 90)" && [ "$(differ prompt prompt_blank)" -gt 50 ]; }
convert -size 90x17 xc:'rgb(51,51,51)' "$work/prompt_blank.ppm"
wait_until "the prompt on the input line" 20 _prompt_shown || fail "no prompt on the input line"

# a short line: its cursor block in its cell (10 prompt and 7 typed characters after the margin cell)
type_keys "echo hi"
wait_until "the short line's cursor block in its cell" 20 red_block "9x15+$((18 * 9))+$cursor_rows" ||
  fail "the short line's cursor block is not in cell 18: $wait_seen"
picture short_line "$(band 0 153)"
keep short
xdotool key Return
wait_for_log NDput.log '^hi$' 20 >/dev/null || fail "the short line did not run"
_echo_alike() { picture short_echo "$(band 2 153)" && [ "$(differ short_echo short_line)" -lt 4 ]; }
wait_until "the short line's echo alike" 20 _echo_alike ||
  fail "the short input line is not drawn as its echo (they differ in $(differ short_echo short_line) pixels)"

# 90 characters: the cursor stays in the window, in its right half, and the prompt goes out of sight
word=$(printf 'abcdefghij%.0s' 1 2 3 4 5 6 7 8)abcde
line="echo $word"
[ "${#line}" = 90 ] || fail "the typed line has ${#line} characters"
type_keys "$line"
wait_until "the cursor block whole in the window's right half" 20 red_block "196x15+195+$cursor_rows" ||
  fail "after 90 characters the cursor block is not whole in the window's right half: $wait_seen"
red_block "391x126+0+0" >/dev/null || fail "the window holds $(red_in 391x126+0+0) red pixels, not one cursor block"
picture long_start "$(band 0 90)"
[ "$(differ long_start prompt)" -gt 50 ] || fail "the prompt still shows at the start of the long line"
keep long
xdotool key Return
wait_for_log NDput.log "^$word\$" 20 >/dev/null || fail "the 90-character line did not run: $(tail -3 NDput.log)"
grep -qxF "Nodarium> $line" NDput.log || fail "no echo of the 90-character line"

# after it, the empty input line has its cursor back after the prompt
wait_until "the cursor after the prompt" 20 red_block "9x15+$((11 * 9))+$cursor_rows" ||
  fail "the cursor of the next line is not after the prompt: $wait_seen"
keep after

# in a proportional font the cursor is placed by the letters' own widths: it follows the line's last
# letter, with no text right of it, whole in the window
step 'wincom font 4' || fail "the font step did not run"
type_keys "$line"
# the box of the red pixels, WxH+X+Y in the window
red_box() { xwd -name "$title" -silent | convert xwd:- -fill black +opaque red -trim -format '%wx%h%O' info:; }
_proportional_cursor() {
  local box
  box=$(red_box)
  echo "cursor $box"
  case $box in 9x13+*+107) ;; *) return 1 ;; esac
  local x=${box#9x13+}
  x=${x%+107}
  [ "$x" -gt 195 ] && [ "$x" -le $((391 - 9)) ]
}
cursor_x=""
if wait_until "the cursor block of the proportional font whole in the right half" 20 _proportional_cursor; then
  cursor_x=${wait_seen#cursor 9x13+}
  cursor_x=${cursor_x%+107}
else
  fail "in a proportional font the cursor block is not whole in the window's right half: $wait_seen"
fi
white_in() {
  xwd -name "$title" -silent | "$xwd_pixels" histogram "$1" | awk '/\(255,255,255\)/ { n = $1 + 0 } END { print n + 0 }'
}
if [ -n "$cursor_x" ]; then
  [ "$(white_in "12x13+$((cursor_x - 12))+107")" -gt 0 ] || fail "no letter just left of the cursor at $cursor_x"
  [ "$(white_in "$((391 - cursor_x))x21+$cursor_x+102")" = 0 ] || fail "text right of the cursor at $cursor_x"
fi
keep proportional
xdotool key Return
wait_for_log_count NDput.log "^$word\$" 2 20 >/dev/null || fail "the line typed in a proportional font did not run"

step_exit
wait_for_exit "$pid" || fail "the program did not end"
wait "$pid"
status=$?
pid=""
[ "$status" = 0 ] || fail "the program ended with status $status: $(tail -3 "$work/err")"
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "typed line in sight: all passed"
