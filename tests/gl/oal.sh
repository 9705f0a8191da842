#!/usr/bin/env bash
# oal.sh PROGRAM SOURCE_ROOT — sound sources through OpenAL Soft's wave writer (ALSOFT_DRIVERS=wave and a
# configuration naming the output file): a tone turned on at a point sounds at its own pitch, and
# `oal pitch 2 2` doubles it; the listener has no sound file; too few values, bad counts and an
# uninitialised "on" are refused; a missing device leaves OpenAL uninitialised; `oal demo' finds its script and
# tones. Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
cp "$root/resources/demos/sound/tone.wav" .
cat >alsoft.conf <<CONF
[general]
drivers = wave
[wave]
file = $work/out.wav
CONF
export ALSOFT_DRIVERS=wave ALSOFT_CONF=$work/alsoft.conf

out=$(timeout 20 "$program" -nopanel -nomonitor -start 'oal source 1 on; oal maxsources 9; oal maxsources 257; oal maxsources 64; oal source 64; oal listener wav tone; oal fadein; oal init source 2 wav tone position 0 0 -1 on; tfunc 1 "oal listener on; oal pitch 2 2"; tfunc 2 "exit force"' 2>"$work/stderr")

expect() { printf '%s\n' "$out" | grep -qxF -- "$1" || fail "no \"$1\" in: $out"; }
expect " *** OpenAL not initialized, use the command \`oal init'"
expect " *** operation \`on' failed for some reason"
expect " *** absurd value of \`9' ignored"
expect " *** absurd value of \`257' ignored"
expect "maximum number of sources is 64"
expect " *** parameter 64 is invalid"
expect " *** listener is always on!"
expect " *** the listener has no sound file"
expect " *** too few arguments, 1 more required"
expect "sound file for source 2 set to \`tone.wav'"
expect "source 2 at position (0.000, 0.000, -1.000) turned on"

# the loudest frequency of a stretch of the first channel
peak() {
  sox "$work/out.wav" -n trim "$1" "$2" remix 1 stat -freq 2>&1 | awk 'NF == 2 && $1 + 0 > 50 && $1 + 0 < 4000 {
    if ($2 > m) { m = $2; f = $1 } } END { printf "%d\n", f }'
}
if [ ! -s "$work/out.wav" ]; then
  fail "no wave output"
else
  before=$(peak 0.1 0.7)
  after=$(peak 1.3 0.5)
  [ "$before" -ge 430 ] && [ "$before" -le 450 ] || fail "the tone sounds at $before Hz, not 440"
  [ "$after" -ge 860 ] && [ "$after" -le 900 ] || fail "after pitch 2 the tone sounds at $after Hz, not 880"
fi

# no device: `oal init' says so and stays uninitialised, so the listener is refused instead of read back
out=$(ALSOFT_DRIVERS=no-such-driver timeout 20 "$program" -nopanel -nomonitor -start 'oal init; oal listener; oal source 1 on; exit force' 2>>"$work/stderr")
expect " *** can't open the default OpenAL device"
expect " *** OpenAL not initialized, use the command \`oal init'"
printf '%s\n' "$out" | grep -q "^location = " && fail "a listener was reported without a device: $out"
# the shipped demonstration (what `oal demo' runs) and its tones lie on the read path
out=$(timeout 20 "$program" -nopanel -nomonitor -start 'unknot 20; read sound/oal4.nds; exit force' 2>>"$work/stderr")
printf '%s\n' "$out" | grep -q "can't open" && fail "the demonstration's files are not found: $out"
expect "sound file for source 1 set to \`sound/tone2.wav'"

[ "$failures" -eq 0 ] && echo "oal: all passed"
exit $((failures > 0))
