#!/usr/bin/env bash
# MIDI notes written in real time to a WAV file (NODARIUM_MIDI_WAV) whose loudest pitch, by sox, is the
# note's; the speech program's argument vector (a recording stand-in along PATH): the words as one
# argument, the voice table, nothing before "-on", nothing started in secure mode.
# usage: midi_speech.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"

# the loudest frequency between 50 Hz and 4 kHz of the file's first channel
peak_frequency() {
  sox "$1" -n remix 1 stat -freq 2>&1 | awk 'NF == 2 && $1 + 0 > 50 && $1 + 0 < 4000 {
    if ($2 > m) { m = $2; f = $1 } } END { printf "%d\n", f }'
}

# ---- a4 for a second: the second counted from when the program has the synthesiser open
mkfifo a4.in
NODARIUM_MIDI_WAV="$work/a4.wav" "$program" -nographics <a4.in >console.txt 2>&1 &
player=$!
exec 7>a4.in
printf 'if composed then "echo before"\nplay init\nif composed then "echo open"\nplay a4\n' >&7
for _ in $(seq 100); do
  grep -q open console.txt && break
  sleep 0.1
done
sleep 1
printf 'play close\nif composed then "echo after"\n' >&7
exec 7>&-
wait "$player"
[ "$(grep -c 'before\|open\|after' console.txt)" = 1 ] && grep -q open console.txt ||
  fail "composed is not the open flag: $(cat console.txt)"
if [ ! -s a4.wav ]; then
  fail "no a4.wav: $(cat console.txt)"
else
  f=$(peak_frequency a4.wav)
  [ "$f" -ge 430 ] && [ "$f" -le 450 ] || fail "a4.wav peaks at $f Hz, not 440"
  seconds=$(sox --i -D a4.wav)
  awk -v s="$seconds" 'BEGIN { exit !(s > 0.8 && s < 3) }' || fail "a4.wav lasts $seconds s"
  [ "$(sox --i -c a4.wav)" = 2 ] || fail "a4.wav is not stereo"
fi

# ---- the speech program: a stand-in that writes its arguments one a line
mkdir bin
cat >bin/espeak-ng <<'FAKE'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done >>"$HOME/spoken.txt"
printf -- '--\n' >>"$HOME/spoken.txt"
FAKE
chmod +x bin/espeak-ng
PATH="$work/bin:$PATH" "$program" -nographics >console.txt 2>&1 <<'IN'
say not_yet
say -on
say hello_there
say it`s
say -voice Cellos
say low
say -voice Good_News
say yes
say -voice whisper
say hush
say -off
say gone
IN
cat >expected.txt <<'OUT'
hello there
--
it s
--
-v
en+m7
low
--
-v
en+f3
yes
--
-v
whisper
hush
--
OUT
cmp -s expected.txt spoken.txt || fail "spoken: $(cat spoken.txt 2>/dev/null)"

rm -f spoken.txt
PATH="$work/bin:$PATH" "$program" -nographics -securely >console.txt 2>&1 <<'IN'
say -on
say hello
IN
[ ! -e spoken.txt ] || fail "secure mode ran the speech program"
grep -q "secure mode: no outside program is started" console.txt || fail "secure mode said: $(cat console.txt)"

[ "$failures" -eq 0 ] || exit 1
echo "midi and speech: all good"
