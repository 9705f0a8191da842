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
# pixels of any colour but the background's
drawn() {
  local n
  n=$(xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram |
      awk -v bg="#$background" '$NF != bg { s += $1 } END { print s + 0 }')
  echo "${n:-0}"
}
# waits up to 4 s for at least MIN pixels drawn over the background; prints the last count
await_drawn() {
  local min=$1 n=0
  for _ in $(seq 20); do
    n=$(drawn)
    [ "$n" -ge "$min" ] && break
    sleep 0.2
  done
  echo "$n"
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
background=444444

send 'ldna read t' 'perspective 100' 'ldna draw 24' disp
both=$(await_drawn 1001)
[ "$both" -gt 1000 ] || fail "cones and fans: $both pixels drawn"
send 'ldna draw 8' disp
c=$(await_drawn 501)
send 'ldna draw 16' disp
f=$(drawn)
[ "$c" -gt 500 ] && [ "$f" -gt 50 ] && [ "$c" -lt "$both" ] || fail "cones alone $c, fans alone $f, both $both pixels"
send 'ldna draw 0' disp
n=$(drawn)
[ "$n" -eq 0 ] || fail "draw 0 still shows $n pixels"
# the zones of avoidance, red wire caps about the end points
send 'ldna close 40' 'ldna draw 32' disp
z=$(await_count FF0000 51)
[ "$z" -gt 50 ] || fail "zones: $z pixels of #FF0000"
send 'ldna draw 5'
echo exit >&3
exec 3>&-
wait "$pid" 2>/dev/null
pid=""
pref=$(find "$work" -name guipref.nds | head -1)
[ -n "$pref" ] && grep -qx 'ldna draw 5' "$pref" || fail "guipref.nds lacks \"ldna draw 5\" (${pref:-none})"
[ "$failures" -eq 0 ] || { tail -20 "$work/out"; exit 1; }
echo "dna overlay: ok"
