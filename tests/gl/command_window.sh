#!/usr/bin/env bash
# command_window.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the Command Window as a user meets it:
# where it opens and what its records say, a line typed and sent with Return (and recalled with Up), what it
# looks like, `exit` typed there and Esc in the view window ending the program with status 0, a bound key in
# the view window, a resize from a timer function, the root arrangement, the help window, and windows closed
# through the window system. Skipped without a display.
set -u
program=$1
root=$2
send_close=$3
xwd_pixels=$4
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C
# Drawing text makes llvmpipe compile code and register its unwind tables; ASan's slow unwinder (the
# one the leak suppressions need) then deadlocks in the unwinder's lock. This test checks behaviour,
# not leaks.
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# starts the program in the background with these options; its status lands in $work/status
start() {
  rm -f "$work/status" NDput.log
  ( timeout 25 "$program" -nopanel -log "$@" >"$work/out" 2>"$work/err"; echo $? >"$work/status" ) &
  pid=$!
}
wait_for_window() {
  for _ in $(seq 100); do
    xwininfo -name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no window named $1"
  return 1
}
# waits for the program to end; its status into $status
finish() {
  for _ in $(seq 100); do
    [ -s "$work/status" ] && break
    sleep 0.1
  done
  status=$(cat "$work/status" 2>/dev/null || echo none)
  wait "$pid" 2>/dev/null
  pid=""
}
logged() { grep -qxF -- "$1" NDput.log; }

# the records as the program sees them, written into the log by a timer function
printf '%s\n' 'tfunc 0.5 "winfo -s"' 'tfunc 1 "exit force"' >t.nds
start -start '<t.nds'
finish
[ "$status" = 0 ] || fail "records: status $status"
logged "view 1 800 800 4 44 -1.00 -1.00 1.00 1.00" || fail "records: no view line in: $(cat NDput.log)"
logged "command 2 616 128 813 731 0.00 0.00 0.00 0.00" || fail "records: no command line in: $(cat NDput.log)"

# typing in the Command Window
start -start 'tfunc 20 "exit force"'
if wait_for_window "Nodarium Command Window"; then
  info=$(xwininfo -name "Nodarium Command Window")
  field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
  [ "$(field 'Absolute upper-left X')/$(field 'Absolute upper-left Y')" = 813/731 ] || fail "command window not at 813, 731"
  [ "$(field Width)x$(field Height)" = 616x128 ] || fail "command window is $(field Width)x$(field Height), not 616x128"
  sleep 0.5
  xdotool mousemove 1100 800
  sleep 0.2
  xdotool type --delay 20 "echo hi"
  xdotool key Return
  xdotool key Up Return
  sleep 0.5
  # the console's grey background at the window's bottom right, away from the text
  colour=$(xwd -root -silent | "$xwd_pixels" pixel 1420 850)
  [ "$colour" = 51,51,51 ] || fail "command window background is $colour, not dark grey"
  xdotool type --delay 20 "exit"
  xdotool key Return
fi
finish
[ "$status" = 0 ] || fail "typed exit: status $status"
logged "Nodarium> echo hi" || fail "no echoed line in: $(cat NDput.log)"
[ "$(grep -cx 'hi' NDput.log)" = 2 ] || fail "Up and Return did not run the line again: $(cat NDput.log)"
logged "Nodarium> exit" || fail "no exit line"

# Esc in the view window, and a bound key there
start -start 'bindkey q "echo bound"; tfunc 20 "exit force"'
if wait_for_window "Nodarium Arena"; then
  sleep 0.5
  xdotool mousemove 400 400
  sleep 0.2
  xdotool key q
  sleep 0.3
  xdotool key Escape
fi
finish
[ "$status" = 0 ] || fail "Esc: status $status"
logged "bound" || fail "the bound key ran nothing: $(cat NDput.log)"

# a resize and a move from a timer function reach the records through the reshape
start -start 'tfunc 0.5 "resize command 600 200 30 40; resize view 500 400; wincom title view My Knot"; tfunc 1.2 "winfo -s; winfo lay"; tfunc 2 "exit force"'
wait_for_window "My Knot" || fail "wincom title did not retitle the view window"
finish
[ "$status" = 0 ] || fail "resize: status $status"
logged "view 1 500 400 4 44 -1.00 -1.00 1.00 1.00" || fail "resize: no resized view line in: $(cat NDput.log)"
logged "command 2 600 200 30 40 0.00 0.00 0.00 0.00" || fail "resize: no moved command line in: $(cat NDput.log)"
[ "$(cat lay.nds 2>/dev/null)" = "$(printf 'resize command 600 200 30 40\nresize view 500 400 4 44')" ] ||
  fail "winfo FILE saved: $(cat lay.nds 2>/dev/null)"
logged "Window layout saved to file \`lay.nds'." || fail "no report of the saved layout"

# the root arrangement: a root window 1200 wide holds a view square of 790 and the console below it
start -root -start 'tfunc 0.5 "winfo -s"; tfunc 1 "exit force"'
finish
[ "$status" = 0 ] || fail "root: status $status"
grep -qE '^view [0-9]+ 790 790 ' NDput.log || fail "root: no 790 square in: $(cat NDput.log)"
grep -qE '^command [0-9]+ 1200 79 ' NDput.log || fail "root: no 1200x79 console in: $(cat NDput.log)"

# the help window: sized for its text, centred, closed by its button
# the lines of the help file's entry for tfunc (whose first name is tfunction), below its key line
lines=$(awk 'BEGIN { key_next = 1 } /^---$/ { key_next = 1; inside = 0; next }
             key_next { inside = $0 == "tfunction"; key_next = 0; next } inside { n++ } END { print n + 0 }' \
        "$root/resources/doc/Help.txt")
start -start 'help tfunc; tfunc 3 "exit force"'
if wait_for_window "Nodarium Help"; then
  info=$(xwininfo -name "Nodarium Help")
  field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
  w=$(field Width); h=$(field Height); x=$(field 'Absolute upper-left X'); y=$(field 'Absolute upper-left Y')
  expected_h=$(awk -v n="$lines" 'BEGIN { h = (n - 3) * 17.31; if (h < 122) h = 122; print int(h) }')
  [ "$h" = "$expected_h" ] || fail "help window is $h high, not $expected_h"
  [ "$w" -ge 487 ] || fail "help window is $w wide"
  [ "$x" = $(((1440 - w) / 2)) ] || fail "help window not centred: x $x"
  sleep 0.5
  xdotool mousemove $((x + w / 2)) $((y + h - 25)) click 1
  sleep 0.5
  xwininfo -name "Nodarium Help" >/dev/null 2>&1 && fail "the button did not close the help window"
fi
finish
[ "$status" = 0 ] || fail "help: status $status"

# a closed Command Window leaves the program running, printing on standard output; a closed view
# window ends it in order
start -start 'tfunc 1.5 "echo still here"; tfunc 20 "exit force"'
if wait_for_window "Nodarium Command Window"; then
  sleep 0.5
  "$send_close" "Nodarium Command Window" || fail "no Command Window to close"
  sleep 1.5
  "$send_close" "Nodarium Arena" || fail "no view window to close"
fi
finish
[ "$status" = 0 ] || fail "closing: status $status"
grep -qxF " *** window \`command' was closed by the window system" "$work/out" || fail "closing: $(cat "$work/out")"
grep -qxF "still here" "$work/out" || fail "closing: the program did not go on: $(cat "$work/out")"
grep -qxF " *** window \`view' was closed by the window system" "$work/out" || fail "closing view: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "command window: all passed"
exit $((failures > 0))
