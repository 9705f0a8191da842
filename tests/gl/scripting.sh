#!/usr/bin/env bash
# scripting.sh PROGRAM SOURCE_ROOT — ctrl-V in the Command Window runs the clipboard's lines, each shown
# with its number; the Lua page of the control panel: its label and ten sliders, one relabelled, a tab
# retargeted, and a slider dragged calling the script's interfaceCallback; a script's mouse, drag and key
# hooks in the view window and its resize and draw callbacks. Skipped without a display.
set -u
program=$1
root=$2
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
holder=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
# text drawing under ASan's slow unwinder can deadlock in llvmpipe (see command_window.sh)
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
  timeout 100 "$program" "$@" -log -start '<setup.nds' >out 2>err &
  pid=$!
}
# waits for the program's end: a status other than 0 fails
finish() {
  local status=none
  if wait_for_exit "$pid"; then
    wait "$pid" 2>/dev/null
    status=$?
  fi
  pid=""
  [ "$status" = 0 ] || fail "$1: the program ended with status $status: $(tail -3 err | tr '\n' ' ')"
}
# a window of that title viewable (win), once the start script has run; says what it saw when not
window_up() {
  wait_for_step 0 || { fail "the start script did not run"; return 1; }
  wait_for_window "$1" || { fail "no window named $1"; return 1; }
}

# the clipboard holds two lines, the second ending in a line break; xclip serves it until it is killed
printf 'zoom 2\nrotate x 10\n' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
holder=$!
# xclip owns the clipboard before the program starts
clipboard() { xclip -o -selection clipboard 2>/dev/null | head -1 | grep -x 'zoom 2'; }
wait_until "the clipboard" "$wait_deadline" clipboard || fail "xclip holds no clipboard"
steps_begin >setup.nds
start -nopanel
if window_up "Nodarium Command Window"; then
  # the key goes to the window under the pointer
  xdotool mousemove --window "$win" 200 60
  xdotool key ctrl+v
  # the lines run one after the other as the key is served
  wait_for_log NDput.log "unknown command: \`zoom'" || fail "the pasted lines did not run: $(tail -5 NDput.log)"
  step_exit 'rotate euler'
fi
finish paste
kill "$holder" 2>/dev/null
holder=""
pasted=$(grep -E '^[0-9]+: ' out)
[ "$pasted" = $'1: zoom 2\n2: rotate x 10\n3: ' ] || fail "pasted lines shown as: $pasted"
# both lines ran: the first is no command here, the second turned the view
grep -q "unknown command: \`zoom'" NDput.log || fail "the first pasted line did not run: $(cat NDput.log)"
grep -q '^0.000000 -0.000000 10.000000$' NDput.log || fail "the view did not turn by 10 degrees: $(cat NDput.log)"

# the Lua page; the panel is 344 pixels for 160 units at (813, 15), and slider par3's track runs along y 179
callback="lua . function interfaceCallback() print('callback', paramND('par3'), paramND('par5')) end"
steps_begin >setup.nds
start -nomonitor
if window_up "Nodarium Control Panel"; then
  step "panel set lua; $callback" || fail "the Lua page did not show"
  step "panel info; luaslider par2 Speed; luaslider par12 x; tab Zed 2 lua; tab X 0 lua; tabinfo" || fail "the Lua page was not listed"
  xdotool mousemove 832 179 mousedown 1
  xdotool mousemove 880 179
  xdotool mousemove 935 179
  xdotool mouseup 1
  step_exit "panel info"
fi
finish "Lua page"
grep -q '^BUTTON Lua/Lua at (4.0, 275.0)' out || fail "no label Lua on the page"
for k in 0 1 2 3 4 5 6 7 8 9; do
  grep -q "^SLIDER  par$k at (4.0, $((263 - 12 * k)).0), size (152.0, 10.0), panel 64" out || fail "no slider par$k"
done
grep -q '^SLIDER  Speed at (4.0, 239.0)' out || fail "the third slider was not relabelled"
grep -q "^can't find \`par12$" out || fail "par12 was found"
grep -q '^tab is Zed 2 64$' out || fail "the tab was not retargeted"
grep -q "^ \*\*\* \`0' is out of bounds$" out || fail "position 0 was taken"
grep -q '^2: Zed Zed Dyna Dyna : 64 64$' out || fail "the pair list does not show the new tab: $(grep '^2: ' out)"
grep -qE '^callback	0\.[0-9]+	0\.0$' out || fail "dragging par3 did not call interfaceCallback: $(grep callback out)"
last=$(grep -E '^callback	' out | tail -1 | cut -f2)
[ -n "$last" ] && [ "$(echo "$last > 0.3 && $last < 0.7" | bc)" = 1 ] || fail "par3 ended at $last, not near the middle"

# the view window (800 pixels square at 4, 44) hands clicks, drags and keys to the script first
cat >hooks.lua <<'LUA'
function __mouseFunc(x, y, button, released) print('mouse', x, y, button, released) return true end
function __mouseMotionFunc(x, y) print('motion', x, y) return true end
function __keyboardFunc(x, y, key, down) print('key', key, down) return true end
function rs(w, h) print('resize', w, h) end
function dc(what, c) if not drawn then print('draw', what, c) end if c == 0 then drawn = true end end
mouseND('mouse')
mouseND('motion')
keyboardND('keyboard')
executeND_orig('lua resize rs')
executeND_orig('lua draw dc')
executeND_orig('unknot 10 1')
LUA
steps_begin >setup.nds
start -nopanel -nomonitor
if window_up "Nodarium Arena"; then
  step 'lua do hooks' || fail "the hooks were not set"
  xdotool mousemove 104 144 mousedown 1
  xdotool mousemove 204 144
  xdotool mouseup 1
  xdotool key a
  step 'resize view 600 600' || fail "no resize"
  # what the script prints goes out at once
  for line in $'^key\ta\tfalse$' $'^resize\t600\t600$' $'^draw\t0\t0$'; do
    wait_for_log out "$line" || fail "the script did not print /$line/: $(tail -3 out)"
  done
  step_exit
fi
finish hooks
grep -q $'^mouse\t100\t700\t0\tfalse$' out || fail "the press did not reach the script: $(grep mouse out)"
grep -q $'^motion\t200\t700$' out || fail "the drag did not reach the script: $(grep motion out)"
grep -q $'^mouse\t200\t700\t0\ttrue$' out || fail "the release did not reach the script"
grep -q $'^key\ta\ttrue$' out && grep -q $'^key\ta\tfalse$' out || fail "the key did not reach the script: $(grep key out)"
grep -q $'^resize\t600\t600$' out || fail "the resize callback was not called: $(grep resize out)"
grep -q $'^draw\t0\t-1$' out && grep -q $'^draw\t0\t0$' out || fail "the draw callback was not called: $(grep draw out)"

[ $failures -eq 0 ] && echo "scripting: all passed"
exit $((failures > 0))
