#!/usr/bin/env bash
# The writers that are no export command — the painted texture image, the pots' check files, the cell
# file, the Delaunay mesh, the record file, the synthesiser's WAV and the old PostScript method's scratch
# file — each against what a user may have under its name: a FIFO is refused at once (nothing blocks,
# the FIFO stays), a link is written through and stays a link, and a write past a file-size limit
# (16 KiB) keeps the old file whole and says so. Record files never take a name that is there.
# usage: replacing_writers.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
# every run is bounded: a writer that blocks on a FIFO shows as a timeout
run() { timeout 60 "$program" -nographics >console.txt 2>&1; }
said() { grep -qF -- "$1" console.txt || fail "$2: console lacks: $1"; }
not_said() { ! grep -qF -- "$1" console.txt || fail "$2: console has: $1"; }

# writer | the file it writes in the working folder | the lines that write it (';' between lines),
# enough data to pass 16 KiB | what it says only after a write that went well
writers=(
  "teximage|a.ppm|teximage new 1000 1000;teximage write|"
  "pots|_tmp.txt|pot init;line num 1000;line 0 0 0 2 0 0;pot add a b;line 2 0 0 0 0 0;pot add b a;pot copy;pot finish|"
  "test cell|c.eobj|torus 2 3 2000;test cell c 1|"
  "delaunay|d.obj|torus 2 3 2000;delaunay objout d|exported to"
)
for entry in "${writers[@]}"; do
  IFS='|' read -r what target lines success <<<"$entry"
  script=$(tr ';' '\n' <<<"$lines")
  rm -rf ./* ./.nd-save-*

  # a FIFO nobody reads
  mkfifo "$target"
  printf '%s\necho alive\n' "$script" | run
  said "alive" "$what, FIFO"
  said " *** \`$target' is not a regular file" "$what, FIFO"
  [ -p "$target" ] || fail "$what: $target is no longer a FIFO"
  [ -n "$success" ] && not_said "$success" "$what, FIFO"
  rm -f "$target"

  # a link: written through, and still a link
  mkdir real
  echo old >"real/$target"
  ln -s "real/$target" "$target"
  printf '%s\n' "$script" | run
  [ -L "$target" ] || fail "$what: $target is no longer a link"
  [ "$(wc -c <"real/$target")" -gt 16384 ] || fail "$what: the link's target was not written"
  rm -rf real "$target"

  # past the file-size limit: the old file whole, the failure said
  head -c 100000 /dev/urandom >old
  cp old "$target"
  (
    ulimit -f 16
    printf '%s\necho alive\n' "$script" | run
  )
  said "alive" "$what, limit"
  said " *** Error closing file" "$what, limit"
  said " *** \`$target' not written" "$what, limit"
  [ -n "$success" ] && not_said "$success" "$what, limit"
  cmp -s old "$target" || fail "$what: $target was cut or replaced past the limit"
  for f in ./.nd-save-*; do [ -e "$f" ] && fail "$what: a temporary was left behind: $f"; done
done

# ---- the old PostScript method's scratch file past the limit: no picture, the old one kept
rm -rf ./*
head -c 100000 /dev/urandom >old
cp old picture.eps
(
  ulimit -f 16
  printf 'torus 2 3 400\npsout picture "broken"\necho alive\n' | run
)
said "alive" "old PostScript"
said " *** Error closing file" "old PostScript"
not_said "PostScript written to file" "old PostScript"
cmp -s old picture.eps || fail "old PostScript: picture.eps was cut or replaced past the limit"

# ---- record files are created exclusively: a FIFO or a link under the name is stepped over, untouched
rm -rf ./*
mkfifo r.txt
ln -s elsewhere.txt r-1.txt
printf 'record r\necho recorded\nrecord\necho alive\n' | run
said "alive" "record"
said "recorded information in file \`r-2.txt'" "record"
[ -p r.txt ] && [ -L r-1.txt ] && [ ! -e elsewhere.txt ] || fail "record: a name that was there was taken"
grep -q '^% recorded ' r-2.txt || fail "record: r-2.txt holds no recording"

# ---- the synthesiser's WAV is no FIFO's either
rm -rf ./*
mkfifo notes.wav
printf 'play init\nplay close\necho alive\n' | NODARIUM_MIDI_WAV="$work/notes.wav" run
said "alive" "WAV"
said " *** \`$work/notes.wav' is not a regular file" "WAV"
[ -p notes.wav ] || fail "WAV: notes.wav is no longer a FIFO"

[ "$failures" = 0 ] || { cat console.txt; exit 1; }
