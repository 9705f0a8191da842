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

# the wave writer records in real time: the pitch changes once 0.9 s of the tone are written, and the
# program ends once 1 s more is; the stretches read come from before and after the change
wav_bytes() { stat -c %s "$work/out.wav" 2>/dev/null || echo 0; }
# the bytes per second of the recording, from its header
byte_rate() { od -An -tu4 -j28 -N4 "$work/out.wav" | tr -d ' '; }
at_least() { local n; n=$(wav_bytes); echo "$n"; [ "$n" -ge "$1" ]; }
timeout 80 "$program" -nopanel -nomonitor -start "oal source 1 on; oal maxsources 9; oal maxsources 257; oal maxsources 64; oal source 64; oal listener wav tone; oal fadein; oal init source 2 wav tone position 0 0 -1 on; $(first_step)" >"$work/out" 2>"$work/stderr" &
pid=$!
if wait_for_file "$work/out.wav" && wait_until "a wave header" 20 at_least 44 && rate=$(byte_rate) && [ "${rate:-0}" -gt 0 ]; then
  wait_until "0.9 s of the tone" 60 at_least $((44 + rate * 9 / 10)) || fail "the recording does not grow: $wait_seen bytes"
  before_change=$(wav_bytes)
  step "oal listener on" "oal pitch 2 2" "echo pitched"
  wait_for_log "$work/out" '^pitched$' || fail "the pitch step did not run"
  changed=$(wav_bytes)
  wait_until "1 s after the pitch change" 60 at_least $((changed + rate)) || fail "the recording stops: $wait_seen bytes"
else
  fail "no wave output"
  rate=1
fi
step "exit force"
ended
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$work/stderr")"
out=$(tr -d '\0' <"$work/out")

# the program's output and sox's report are read as bytes: either may hold any
expect() { printf '%s\n' "$out" | grep -aqxF -- "$1" || fail "no \"$1\" in: $out"; }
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
  sox "$work/out.wav" -n trim "$1" "$2" remix 1 stat -freq 2>&1 | tr -c '[:print:]\n' '?' | awk 'NF == 2 && $1 + 0 > 50 && $1 + 0 < 4000 {
    if ($2 > m) { m = $2; f = $1 } } END { printf "%d\n", f }'
}
if [ ! -s "$work/out.wav" ]; then
  fail "no wave output"
else
  # seconds into the recording: the change came after the first size and before the second
  seconds() { awk -v b="$1" -v r="$rate" 'BEGIN { printf "%.3f", (b - 44) / r }'; }
  before=$(peak 0.1 "$(awk -v t="$(seconds "$before_change")" 'BEGIN { printf "%.3f", t - 0.2 }')")
  after=$(peak "$(awk -v t="$(seconds "$changed")" 'BEGIN { printf "%.3f", t + 0.2 }')" 0.5)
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
