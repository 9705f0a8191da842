#!/usr/bin/env bash
# dna.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the DNA loop overlay as the view window shows it: a
# loop pair found by a seeded search is read back, `ldna draw 24` shows its orange cones and blue fans,
# `ldna draw 0` neither; the preference file written at the end keeps the display bits as "ldna draw 5".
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
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the solution files, made headless
printf '%s\n' 'seed 3' 'ldna acnI 0 5' 'ldna acnD 0 5' 'ldna 2000' 'ldna write t' |
  "$program" -nographics >"$work/made" 2>&1
grep -q "Data written to files \`t.txt', \`tI.k', and \`tD.k'." "$work/made" || { fail "no solution files"; cat "$work/made"; exit 1; }

mkfifo "$work/in"
( timeout 80 "$program" -stdin -keepdir -nopanel -nomonitor <"$work/in" >"$work/out" 2>&1 ) &
pid=$!
exec 3>"$work/in"
for _ in $(seq 100); do
  xwininfo -name "Nodarium Arena" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
send() {
  for line in "$@"; do
    printf '%s\n' "$line" >&3
    sleep 0.3
  done
  sleep 1
}
count() {
  local n
  n=$(xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram | sed -n "s/^ *\([0-9]*\): .* #$1\$/\1/p")
  echo "${n:-0}"
}
# waits up to 4 s for at least MIN pixels of the colour; prints the last count
await_count() {
  local colour=$1 min=$2 n=0
  for _ in $(seq 20); do
    n=$(count "$colour")
    [ "$n" -ge "$min" ] && break
    sleep 0.2
  done
  echo "$n"
}
cone=FFCC33
fan=3366FF

send 'ldna read t' 'perspective 100' 'ldna draw 24' disp
c=$(await_count $cone 1001)
f=$(await_count $fan 51)
[ "$c" -gt 1000 ] || fail "cones: $c pixels of #$cone"
[ "$f" -gt 50 ] || fail "fans: $f pixels of #$fan"
send 'ldna draw 0' disp
c=$(count $cone)
f=$(count $fan)
[ "$c" -eq 0 ] && [ "$f" -eq 0 ] || fail "draw 0 still shows $c cone and $f fan pixels"
send 'ldna draw 5'
echo exit >&3
exec 3>&-
wait "$pid" 2>/dev/null
pid=""
pref=$(find "$work" -name guipref.nds | head -1)
[ -n "$pref" ] && grep -qx 'ldna draw 5' "$pref" || fail "guipref.nds lacks \"ldna draw 5\" (${pref:-none})"
[ "$failures" -eq 0 ] || { tail -20 "$work/out"; exit 1; }
echo "dna overlay: ok"
