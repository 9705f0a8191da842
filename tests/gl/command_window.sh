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

. "$root/tests/support/wait.sh"
. "$root/tests/support/program_steps.sh"

# starts the program in the background on setup.nds (which ends with the lines of steps_begin) and these
# options
start() {
  rm -f NDput.log
  timeout 100 "$program" -nopanel -log "$@" -start '<setup.nds' >"$work/out" 2>"$work/err" &
  pid=$!
}
# waits for the program to end; its status into $status (none while it runs)
finish() {
  status=none
  if wait_for_exit "$pid"; then
    wait "$pid" 2>/dev/null
    status=$?
  fi
  pid=""
}
# a window of that title viewable (win), once the start script has run; says what it saw when not
window_up() {
  wait_for_step 0 || { fail "the start script did not run"; return 1; }
  wait_for_window "$1" || { fail "no window named $1"; return 1; }
}
logged() { grep -qxF -- "$1" NDput.log; }

# the records as the program sees them, written into the log once the windows show
steps_begin >setup.nds
start
window_up "Nodarium Command Window" && window_up "Nodarium Arena" && step_exit 'winfo -s'
finish
[ "$status" = 0 ] || fail "records: status $status"
logged "view 1 800 800 4 44 -1.00 -1.00 1.00 1.00" || fail "records: no view line in: $(cat NDput.log)"
logged "command 2 616 128 813 731 0.00 0.00 0.00 0.00" || fail "records: no command line in: $(cat NDput.log)"

# typing in the Command Window
steps_begin >setup.nds
start
if window_up "Nodarium Command Window"; then
  info=$(xwininfo -id "$win")
  field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
  [ "$(field 'Absolute upper-left X')/$(field 'Absolute upper-left Y')" = 813/731 ] || fail "command window not at 813, 731"
  [ "$(field Width)x$(field Height)" = 616x128 ] || fail "command window is $(field Width)x$(field Height), not 616x128"
  xdotool mousemove 1100 800
  xdotool type --delay 20 "echo hi"
  xdotool key Return
  xdotool key Up Return
  wait_for_log_count NDput.log '^hi$' 2 || fail "Up and Return did not run the line again: $(cat NDput.log)"
  # the console's grey background at the window's bottom right, away from the text
  grey() { local c; c=$(xwd -root -silent | "$xwd_pixels" pixel 1420 850); echo "$c"; [ "$c" = 51,51,51 ]; }
  wait_until "the console's grey" "$wait_deadline" grey || fail "command window background is $wait_seen, not dark grey"
  xdotool type --delay 20 "exit"
  xdotool key Return
fi
finish
[ "$status" = 0 ] || fail "typed exit: status $status"
logged "Nodarium> echo hi" || fail "no echoed line in: $(cat NDput.log)"
[ "$(grep -cx 'hi' NDput.log)" = 2 ] || fail "Up and Return did not run the line again: $(cat NDput.log)"
logged "Nodarium> exit" || fail "no exit line"

# Esc in the view window, and a bound key there
{ echo 'bindkey q "echo bound"'; steps_begin; } >setup.nds
start
if window_up "Nodarium Arena"; then
  xdotool mousemove 400 400
  xdotool key q
  wait_for_log NDput.log '^bound$' || fail "the bound key ran nothing: $(cat NDput.log)"
  xdotool key Escape
fi
finish
[ "$status" = 0 ] || fail "Esc: status $status"
logged "bound" || fail "the bound key ran nothing: $(cat NDput.log)"

# a resize and a move from a timer function reach the records through the reshape
steps_begin >setup.nds
start
if window_up "Nodarium Command Window" && window_up "Nodarium Arena"; then
  step 'resize command 600 200 30 40; resize view 500 400; wincom title view My Knot'
  wait_for_window "My Knot" || fail "wincom title did not retitle the view window"
  # the window system has done both before the records are read
  size() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                    /Width/ { w = $NF } /Height/ { h = $NF } END { print w "x" h "+" x "+" y }'; }
  sized() { local a b; a=$(size "$win") b=$(size "$(xdotool search --name "Nodarium Command Window" | head -1)"); echo "$a $b"; [ "$a" = 500x400+4+44 ] && [ "$b" = 600x200+30+40 ]; }
  wait_until "the resized windows" "$wait_deadline" sized || fail "resize: the windows are $wait_seen"
  step_exit 'winfo -s; winfo lay'
fi
finish
[ "$status" = 0 ] || fail "resize: status $status"
logged "view 1 500 400 4 44 -1.00 -1.00 1.00 1.00" || fail "resize: no resized view line in: $(cat NDput.log)"
logged "command 2 600 200 30 40 0.00 0.00 0.00 0.00" || fail "resize: no moved command line in: $(cat NDput.log)"
[ "$(cat lay.nds 2>/dev/null)" = "$(printf 'resize command 600 200 30 40\nresize view 500 400 4 44')" ] ||
  fail "winfo FILE saved: $(cat lay.nds 2>/dev/null)"
logged "Window layout saved to file \`lay.nds'." || fail "no report of the saved layout"

# the root arrangement: a root window 1200 wide holds a view square of 790 and the console below it
steps_begin >setup.nds
start -root
window_up "Nodarium" && step_exit 'winfo -s'
finish
[ "$status" = 0 ] || fail "root: status $status"
grep -qE '^view [0-9]+ 790 790 ' NDput.log || fail "root: no 790 square in: $(cat NDput.log)"
grep -qE '^command [0-9]+ 1200 79 ' NDput.log || fail "root: no 1200x79 console in: $(cat NDput.log)"

# the help window: sized for its text, centred, closed by its button
# the lines of the help file's entry for tfunc (whose first name is tfunction), below its key line
lines=$(awk 'BEGIN { key_next = 1 } /^---$/ { key_next = 1; inside = 0; next }
             key_next { inside = $0 == "tfunction"; key_next = 0; next } inside { n++ } END { print n + 0 }' \
        "$root/resources/doc/Help.txt")
{ echo 'help tfunc'; steps_begin; } >setup.nds
start
if window_up "Nodarium Help"; then
  info=$(xwininfo -id "$win")
  field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
  w=$(field Width); h=$(field Height); x=$(field 'Absolute upper-left X'); y=$(field 'Absolute upper-left Y')
  expected_h=$(awk -v n="$lines" 'BEGIN { h = (n - 3) * 17.31; if (h < 122) h = 122; print int(h) }')
  [ "$h" = "$expected_h" ] || fail "help window is $h high, not $expected_h"
  [ "$w" -ge 487 ] || fail "help window is $w wide"
  [ "$x" = $(((1440 - w) / 2)) ] || fail "help window not centred: x $x"
  xdotool mousemove $((x + w / 2)) $((y + h - 25)) click 1
  gone() { ! xwininfo -name "Nodarium Help" >/dev/null 2>&1; }
  wait_until "the help window closed" "$wait_deadline" gone || fail "the button did not close the help window"
fi
step_exit
finish
[ "$status" = 0 ] || fail "help: status $status"

# a closed Command Window leaves the program running, printing on standard output; a closed view
# window ends it in order
steps_begin >setup.nds
start
if window_up "Nodarium Command Window"; then
  "$send_close" "Nodarium Command Window" || fail "no Command Window to close"
  closed() { ! xwininfo -name "Nodarium Command Window" >/dev/null 2>&1; }
  wait_until "the Command Window closed" "$wait_deadline" closed || fail "the Command Window did not close"
  step 'echo still here' || fail "closing: the program did not go on"
  "$send_close" "Nodarium Arena" || fail "no view window to close"
fi
finish
[ "$status" = 0 ] || fail "closing: status $status"
grep -qxF " *** window \`command' was closed by the window system" "$work/out" || fail "closing: $(cat "$work/out")"
grep -qxF "still here" "$work/out" || fail "closing: the program did not go on: $(cat "$work/out")"
grep -qxF " *** window \`view' was closed by the window system" "$work/out" || fail "closing view: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "command window: all passed"
exit $((failures > 0))
