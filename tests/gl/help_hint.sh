#!/usr/bin/env bash
# help_hint.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the help window's hint "(click and drag text)",
# the lowest line of a text that does not fit, stands clear of the "close window" button. In the narrowest
# window (`help help`), where the hint's line reaches across the button's left side, the text stops early
# enough for the hint to stay above the button; in a wide one (all of doc/Help.txt) the hint ends left of
# the button. The pictures are the help window's own, found by colour: the button's orange, the text's
# white. Skipped without a display, xdotool or ImageMagick.
set -u
program=$(readlink -f "$1")
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }
for tool in xdotool xwd xwininfo convert; do
  command -v "$tool" >/dev/null || { echo "no $tool, skipped"; exit 77; }
done
. "$root/tests/support/wait.sh"

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2 ALSOFT_DRIVERS=null
# llvmpipe deadlocks under ASan's slow unwinder, which the leak suppressions need: behaviour, not leaks
export ASAN_OPTIONS=detect_leaks=0
cd "$work" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

orange='rgb(255,153,102)'
# extent COLOUR PICTURE [CROP] — "X0 Y0 X1 Y1", the inclusive bounding box of the pixels of COLOUR (in the
# crop WxH+X+Y of the picture, given in the picture's coordinates); nothing when there are none
extent() {
  local box w h x y dx=0 dy=0
  [ -n "${3:-}" ] && { dx=${3#*+}; dy=${dx#*+}; dx=${dx%%+*}; }
  box=$(convert "$2" ${3:+-crop "$3" +repage} -fuzz 3% -fill black +opaque "$1" -format '%[fx:mean>0] %@' info:)
  [ "${box%% *}" = 1 ] || return 1
  box=${box#* }
  w=${box%%x*}; h=${box#*x}; h=${h%%+*}; x=${box#*+}; y=${x#*+}; x=${x%%+*}
  echo "$((x + dx)) $((y + dy)) $((x + dx + w - 1)) $((y + dy + h - 1))"
}
# drawn PICTURE — the help window is drawn: a picture of it shows the button and some text
drawn() {
  xwd -id "$win" -silent 2>/dev/null | convert xwd:- "$work/$1.ppm" || return 1
  local button text
  button=$(extent "$orange" "$work/$1.ppm") && text=$(extent white "$work/$1.ppm") || return 1
  echo "button $button, text $text"
}

# case | the line that opens the help window | where the hint stands: above the button or beside it
cases=(
  "narrow window|help help|above"
  "wide window|help popup doc/Help.txt|beside"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r what line where <<<"$entry"
  name=${what// /_}
  # the pointer stays off the window: over the button the button lights up in another colour
  xdotool mousemove 0 0
  "$program" -start "$line" >"$work/$name.out" 2>&1 &
  pid=$!
  if ! wait_for_window "Nodarium Help" || ! wait_until "the help window drawn" 30 drawn "$name"; then
    fail "$what: \"$line\" showed no help window with its button and text"
    tail -5 "$work/$name.out"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    continue
  fi
  [ -n "${keep_pictures:-}" ] && convert "$work/$name.ppm" "$keep_pictures/help_hint-$name.png"
  read -r bx0 by0 bx1 by1 <<<"$(extent "$orange" "$work/$name.ppm")"
  read -r _ _ _ lowest <<<"$(extent white "$work/$name.ppm")"
  width=$(identify -format %w "$work/$name.ppm")
  # the lowest line of text: the hint, 21 characters of the 9-pixel font
  read -r hx0 hy0 hx1 hy1 <<<"$(extent white "$work/$name.ppm" "${width}x16+0+$((lowest - 15))")"
  hint_width=$((hx1 - hx0 + 1))
  [ "$hint_width" -ge 170 ] && [ "$hint_width" -le 189 ] ||
    fail "$what: the lowest line is $hint_width pixels wide, not the hint"
  echo "$what: button $bx0,$by0 to $bx1,$by1; hint $hx0,$hy0 to $hx1,$hy1"
  # the two do not meet, with a pixel between them
  if [ "$hx1" -ge $((bx0 - 1)) ] && [ "$hx0" -le $((bx1 + 1)) ] && [ "$hy1" -ge $((by0 - 1)) ] &&
    [ "$hy0" -le $((by1 + 1)) ]; then
    fail "$what: the hint ($hx0,$hy0 to $hx1,$hy1) meets the button ($bx0,$by0 to $bx1,$by1)"
  fi
  case $where in
    above) [ "$hx1" -ge "$bx0" ] || fail "$what: the hint ends left of the button: the case shows nothing" ;;
    beside) [ "$hy1" -ge "$by0" ] || fail "$what: the text stopped above the button's top in a window wide enough" ;;
  esac
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
done

[ "$failures" = 0 ] || exit 1
echo "the hint stands clear of the button"
