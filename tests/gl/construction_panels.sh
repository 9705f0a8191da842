#!/usr/bin/env bash
# construction_panels.sh PROGRAM SOURCE_ROOT — the Cons panel's chain button builds quietly, the Export panel's
# buttons run their commands and tell where to find more (objout excepted, povout running povray), and the 4D
# panel's example row has a button for each shipped script. Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
# the panel's drawing compiles shaders, where slow unwinding on every allocation deadlocks (see panel.sh),
# and the fast unwinder cannot see into the graphics libraries to match their kept memory: without the
# leak check the exit status tells the program's end
export ASAN_OPTIONS=detect_leaks=0

# the clicks once the panel is up; the output holds what povray prints, in any bytes
timeout 80 "$program" -nomonitor -start "$(first_step)" >"$work/out" 2>"$work/stderr" &
pid=$!
wait_for_window "Nodarium Control Panel" || fail "no control panel"
step "panel set cons" "panel click create 2" info "panel set export" "panel click psout" "panel click objout" \
  "panel click povout" "panel set 1" "panel info" "exit force"
ended
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$work/stderr")"
out="$work/out"
has() { grep -aqxF -- "$1" "$out" || fail "no line: $1"; }
has 'Exiting Nodarium'
has 'clicking on create at 34,114'
has ' 12 components, 108 beads'
if grep -aq '^Constructing' "$out"; then fail "the panel's build was not quiet"; fi
has 'clicking on psout at 5,252'
has "*** Executed command \`psout'. Use this command in the"
has 'Nodarium Command Window for more options (see manual).'
has "*** Executed command \`povray'. Use this command in the"
[ "$(grep -ac '^\*\*\* Executed command' "$out")" = 2 ] || fail "objout gave the hint"
[ -s psout.eps ] || fail "no psout.eps"
grep -aq '^BUTTON tscheck/tscheck at (5.0, 248.0)' "$out" || fail "no tscheck button on the 4D panel"
# the examples' scripts ship, so each has its button
for script in tsinit tsinit2 tsinit4 slice 120-cell; do
  grep -aq "^BUTTON $script/$script at" "$out" || fail "no button for the $script example"
done

[ "$failures" = 0 ] || { tail -60 "$out"; exit 1; }
echo "ok"
