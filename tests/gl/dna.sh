#!/usr/bin/env bash
# dna.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the DNA loop overlay as the view window shows it: a
# loop pair found by a seeded search is read back, `ldna draw 24` shows its lit cones and fans, each
# alone shows something, `ldna draw 0` nothing; `ldna draw 32` draws the red zones of avoidance; the
# preference file written at the end keeps the display bits as "ldna draw 5".
# Skipped without a display.
set -u
program=$1
root=$2
xwd_pixels=$4
source "$root/tests/support/view_driver.sh"

# the solution files, made headless
printf '%s\n' 'seed 3' 'ldna acnI 0 5' 'ldna acnD 0 5' 'ldna 2000' 'ldna write t' |
  "$program" -nographics >"$work/made" 2>&1 || fail "the headless run ended with status $?"
grep -q "Data written to files \`t.txt', \`tI.k', and \`tD.k'." "$work/made" || { fail "no solution files"; cat "$work/made"; exit 1; }

start
send 'ldna read t' 'perspective 100' 'ldna draw 24' disp
both=$(await -gt 1000 drawn)
[ "$both" -gt 1000 ] || fail "cones and fans: $both pixels drawn"
# each part alone draws fewer pixels than both
send 'ldna draw 8' disp
c=$(await -lt "$both" drawn)
send 'ldna draw 16' disp
f=$(await -gt 50 drawn)
[ "$c" -gt 500 ] && [ "$f" -gt 50 ] && [ "$c" -lt "$both" ] || fail "cones alone $c, fans alone $f, both $both pixels"
send 'ldna draw 0' disp
n=$(await -eq 0 drawn)
[ "$n" -eq 0 ] || fail "draw 0 still shows $n pixels"
# the zones of avoidance, red wire caps about the end points
send 'ldna close 40' 'ldna draw 32' disp
z=$(await_count FF0000 51)
[ "$z" -gt 50 ] || fail "zones: $z pixels of #FF0000"
send 'ldna draw 5'
finish
pref=$(find "$work" -name guipref.nds | head -1)
[ -n "$pref" ] && grep -qx 'ldna draw 5' "$pref" || fail "guipref.nds lacks \"ldna draw 5\" (${pref:-none})"
[ "$failures" -eq 0 ] || { tail -20 "$work/out"; exit 1; }
echo "dna overlay: ok"
