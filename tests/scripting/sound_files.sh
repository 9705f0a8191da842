#!/usr/bin/env bash
# The sound files themselves: the header of an empty ".au" file byte for byte (with its empty annotation), and a circle written as
# a mono RIFF file whose pitch, by sox, is the effective frequency the program reported.
# usage: sound_files.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"

"$program" -nographics >console.txt 2>&1 <<'IN'
unknot 40
sound s 0
sound base 440
sound form wav1
sound c 1
IN

header=$(od -An -tx1 s.au | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$header" = "2e 73 6e 64 00 00 00 1c 00 00 00 00 00 00 00 03 00 00 ac 44 00 00 00 02 00 00 00 00" ] ||
  fail "s.au header: $header"
grep -q "100 samples per cycle, 441.00Hz effective freq" console.txt || fail "no 441 Hz report: $(cat console.txt)"

if [ ! -f c.wav ]; then
  fail "c.wav not written"
else
  size=$(wc -c <c.wav)
  # 441 cycles of 100 mono 16-bit samples after the 44-byte header
  [ "$size" -eq $((44 + 441 * 100 * 2)) ] || fail "c.wav size $size"
  pitch=$(sox c.wav -n stat 2>&1 | awk '/Rough/ {print $3}')
  [ -n "$pitch" ] && [ "$pitch" -ge 436 ] && [ "$pitch" -le 446 ] || fail "c.wav pitch $pitch, not 441 Hz"
  channels=$(sox --i -c c.wav)
  [ "$channels" = 1 ] || fail "c.wav has $channels channels"
fi

[ "$failures" -eq 0 ] || exit 1
echo "sound files: all good"
