#!/usr/bin/env bash
# construction_panels.sh PROGRAM SOURCE_ROOT — the Cons panel's chain button builds quietly, the Export panel's
# buttons run their commands and tell where to find more (objout excepted, povout running povray), and the 4D
# panel's example row has a button for each shipped script. Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
# the panel's drawing compiles shaders, where slow unwinding on every allocation deadlocks (see panel.sh); the
# fast unwinder cannot see into the graphics libraries, so their kept memory is not matched and the status is not read
export ASAN_OPTIONS=detect_leaks=1

out=$(timeout 25 "$program" -nomonitor -start 'tfunc 1.5 "panel set cons; panel click create 2; info; panel set export; panel click psout; panel click objout; panel click povout; panel set 1; panel info; exit force"' 2>"$work/stderr")
has() { printf '%s\n' "$out" | grep -qxF -- "$1" || fail "no line: $1"; }
has 'Exiting Nodarium'
has 'clicking on create at 34,114'
has ' 12 components, 108 beads'
if printf '%s\n' "$out" | grep -q '^Constructing'; then fail "the panel's build was not quiet"; fi
has 'clicking on psout at 5,252'
has "*** Executed command \`psout'. Use this command in the"
has 'Nodarium Command Window for more options (see manual).'
has "*** Executed command \`povray'. Use this command in the"
[ "$(printf '%s\n' "$out" | grep -c '^\*\*\* Executed command')" = 2 ] || fail "objout gave the hint"
[ -s psout.eps ] || fail "no psout.eps"
printf '%s\n' "$out" | grep -q '^BUTTON tscheck/tscheck at (5.0, 248.0)' || fail "no tscheck button on the 4D panel"
# the examples' scripts ship, so each has its button
for script in tsinit tsinit2 tsinit4 slice 120-cell; do
  printf '%s\n' "$out" | grep -q "^BUTTON $script/$script at" || fail "no button for the $script example"
done

[ "$failures" = 0 ] || { printf '%s\n' "$out" | tail -60; exit 1; }
echo "ok"
