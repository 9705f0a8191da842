#!/usr/bin/env bash
# panel.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the control-panel window: 344x663 at (813, 15) on the
# 1440x900 screen, the Main panel's fourteen tabs, `panel` options once the window is up, the memo written at exit,
# the colour file and the PostScript file, a click on a tab; the panel's commonest colour is its background.
# Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work/home" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
mkdir -p "$HOME"
# Slow unwinding on every allocation deadlocks in libgcc's frame lookup once llvmpipe registers the frames of a
# freshly compiled shader (found by probing: the panel's line and bitmap drawing compiles new ones); unwind fast.
export ASAN_OPTIONS=detect_leaks=1
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

. "$root/tests/support/wait.sh"
. "$root/tests/support/program_steps.sh"
. "$root/tests/support/leak_report.sh"
steps_begin >setup.nds
timeout 100 "$program" -nomonitor -log -start '<setup.nds' >"$work/out" 2>&1 &
pid=$!

info=""
wait_for_window "Nodarium Control Panel" && info=$(xwininfo -id "$win")
[ -n "$info" ] || { fail "no window named Nodarium Control Panel"; cat "$work/out"; }
field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
[ "$(field 'Absolute upper-left X')" = 813 ] || fail "x is $(field 'Absolute upper-left X'), not 813"
[ "$(field 'Absolute upper-left Y')" = 15 ] || fail "y is $(field 'Absolute upper-left Y'), not 15"
[ "$(field Width)" = 344 ] || fail "width is $(field Width), not 344"
[ "$(field Height)" = 663 ] || fail "height is $(field Height), not 663"
wait_for_step 0 || fail "the start script did not run"
step 'winfo -s; panel info; panel memo; panel frob; panel colour mycols; panel psout; panel set surf 2; panel info; panel set 0 0' ||
  fail "the panel options did not run"

# the panel's commonest colour, once the tabs are drawn (the Main panel is back)
tabs_drawn() { local h; h=$(cat); head -1 <<<"$h" | grep -q '(0,0,51)' && grep -q '(255,153,0)' <<<"$h"; }
wait_for_pixels "$xwd_pixels" "Nodarium Control Panel" tabs_drawn ||
  fail "commonest panel colour and the tab outlines in the label colour: $wait_seen"

# a click on the Surf tab (upper row, second column)
xdotool mousemove 887 26 click 1
step_exit 'panel info'
status=none
if wait_for_exit "$pid"; then
  wait "$pid" 2>/dev/null
  status=$?
fi
pid=""
# a leak of ours fails, Mesa's are not ours
wrong=$(leaks_or_status "$work/out" "$status")
[ -z "$wrong" ] || fail "$wrong"
out="$work/out"
grep -q '^cpanel 2 344 663 813 15 0.00 0.00 160.00 308.37$' "$out" || fail "winfo -s: $(grep cpanel "$out")"
tabs='^BUTTON (Main|Dyna|Sketch|Cons|Export|TCalc|DemoA|Edit|Surf|Celtic|Cat|CLK|Vexilon|DemoB)/[A-Za-z]* at \([0-9.]*, (288|298)\.4\)'
[ "$(grep -cE "$tabs" "$out")" = 42 ] || fail "not 14 tab lines per listing"
grep -q '^BUTTON Main/Main at (0.0, 288.4), size (22.9, 10.0), panel 8058183, ' "$out" || fail "no Main tab line"
grep -q '^BUTTON DemoB/DemoB at (137.1, 298.4), ' "$out" || fail "no DemoB tab line"
grep -q '^Current control panel is 1, subpanel 1$' "$out" || fail "not on panel 1/1"
[ "$(grep -c '^Current control panel is 8, subpanel 4$' "$out")" = 2 ] || fail "panel set surf 2, then the Surf tab, did not show 8/4"
grep -q '^ \*\*\* Already enabled, no need to enable again.$' "$out" || fail "memo already on not reported"
grep -q "^ \*\*\* panel: unknown option \`frob'$" "$out" || fail "unknown option not reported"
grep -q "^Panel colour commands written to file \`mycols.nds'.$" "$out" || fail "colour file not reported"
[ "$(head -1 mycols.nds)" = "panel colour svalue #ee8800" ] && [ "$(tail -1 mycols.nds)" = "panel colour bgcolour #000033" ] &&
  [ "$(wc -l <mycols.nds)" = 13 ] || fail "colour file: $(cat mycols.nds)"
grep -q "^Data written to file \`cpanel.eps'.$" "$out" || fail "PostScript file not reported"
grep -q '^%%BoundingBox: 30 30 382 708$' cpanel.eps || fail "bounding box: $(grep BoundingBox cpanel.eps)"
grep -q '^1 0.000000 288.372093 22.857143 10.000000 drawtab$' cpanel.eps || fail "no open Main tab"
[ "$(grep -c drawtab cpanel.eps)" -ge 14 ] || fail "fewer than 14 tabs written"
[ "$(printf 'require cPanelTabLayout 7\n\npanel lastsubpanel 3 2\npanel lastsubpanel 9 3\npanel set 3 2\npanel memo 1\n')" = "$(cat "$HOME/.Nodarium/cpanelMemo.nds")" ] ||
  fail "memo: $(cat "$HOME/.Nodarium/cpanelMemo.nds")"

[ "$failures" = 0 ] || { cat "$out" | grep -v '^ \|^$\|leak\|#' | head -60; exit 1; }
echo "ok"
