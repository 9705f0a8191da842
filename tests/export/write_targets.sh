#!/usr/bin/env bash
# What the writers do with the file they are told to write: a FIFO or a device is refused at once (no
# writer blocks, the FIFO stays), a symbolic link is written through and stays a link, a write that fails
# under a file-size limit keeps the old file and never says "written", and pdfout's names that the
# converter would read as a pipe run nothing (they are written as plain names). A FIFO as a volume's
# slice file is named, and ovoxel says no "Done." after it.
# usage: write_targets.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
# every run is bounded: a writer that blocks on a FIFO shows as a timeout
run() { timeout 60 "$program" -nographics >"$work/console.txt" 2>&1; }
said() { grep -qF -- "$1" console.txt || fail "console lacks: $1"; }
not_said() { ! grep -qF -- "$1" console.txt || fail "console has: $1"; }

# ---- FIFOs nobody reads and links to devices, one per writer (the file each writer names)
targets="f-stl.stl f-export.obj f-dxf.dxf f-povray.pov f-jvx.jvx f-obj.obj f-save.txt f-ps.eps f-pdf.pdf"
for t in $targets; do mkfifo "$t"; done
ln -s /dev/zero z-stl.stl
ln -s /dev/null z-obj.obj
mkdir classes zero-classes
mkfifo classes/0.news
ln -s /dev/zero zero-classes/0.news
run <<'IN'
torus 2 3
stlout f-stl
export f-export
dxf f-dxf
povray f-povray
jvxout f-jvx
objout f-obj
save f-save.txt
psout f-ps
pdfout f-pdf
stlout z-stl
objout z-obj
eqclass load classes
eqclass load zero-classes
echo still here
IN
status=$?
[ "$status" = 0 ] || fail "the run ended with status $status"
said "still here"
for t in $targets; do
  said " *** \`$t' is not a regular file"
  [ -p "$t" ] || fail "$t is no longer a FIFO"
done
said " *** \`z-stl.stl' is not a regular file"
said " *** \`z-obj.obj' is not a regular file"
said " *** \`classes/0.news' is not a regular file"
said " *** \`zero-classes/0.news' is not a regular file"
[ -L z-stl.stl ] && [ -L z-obj.obj ] || fail "a link to a device was replaced"
not_said "written to file"
not_said "saved"

# ---- a FIFO where the first slice of ovoxel and voxel goes: each names it and stops, ovoxel with no "Done."
rm -f console.txt
mkfifo 1
run <<'IN'
torus 2 3 100
ovoxel 40 1
voxel 40 10 1
echo still here
IN
said "still here"
[ "$(grep -cF " *** \`1' is not a regular file" console.txt)" = 2 ] || fail "the slice FIFO was not named twice"
not_said "Done."
not_said "Writing file \`2'"
[ -p 1 ] || fail "the slice FIFO is no longer a FIFO"
rm -f 1

# ---- links are written through: the link stays, its target gets the picture or the mesh
mkdir real
for t in l-ps.eps l-pdf.pdf l-stl.stl l-obj.obj l-save.txt; do
  echo old >"real/$t"
  ln -s "real/$t" "$t"
done
ln -s real/later.stl l-new.stl
run <<'IN'
torus 2 3
psout l-ps
pdfout l-pdf
stlout l-stl
objout l-obj
save l-save.txt
stlout l-new
IN
for t in l-ps.eps l-pdf.pdf l-stl.stl l-obj.obj l-save.txt l-new.stl; do
  [ -L "$t" ] || fail "$t is no longer a link"
done
head -c 4 real/l-ps.eps | grep -q '%!PS' || fail "the link's target got no PostScript"
head -c 5 real/l-pdf.pdf | grep -q '%PDF' || fail "the link's target got no PDF"
grep -q '^solid\|facet' real/l-stl.stl 2>/dev/null || [ "$(wc -c <real/l-stl.stl)" -gt 84 ] ||
  fail "the link's target got no STL"
grep -q '^v ' real/l-obj.obj || fail "the link's target got no OBJ"
grep -q '^0' real/l-save.txt || [ "$(wc -l <real/l-save.txt)" -gt 3 ] || fail "the link's target got no knot"
[ -s real/later.stl ] || fail "a link to a file not made yet made no file where it points"
for f in ./.nd-save-* real/.nd-save-*; do [ -e "$f" ] && fail "a temporary was left behind: $f"; done

# ---- a write that fails past the file-size limit (16 KiB) keeps the old file and says so
for t in big.stl big.obj big.dxf big.txt; do echo old >"$t"; done
(
  ulimit -f 16
  run <<'IN'
torus 2 3 400
stlout flavour ascii
stlout big
objout big
dxf big
save big.txt
echo alive
IN
)
said "alive"
said " *** Error closing file"
for t in big.stl big.obj big.dxf big.txt; do
  [ "$(cat "$t")" = old ] || fail "$t was cut or replaced"
  said "\`$t' not written"
done
not_said "written to file"
not_said "saved"
for f in ./.nd-save-*; do [ -e "$f" ] && fail "a temporary was left behind after the failed writes: $f"; done

# ---- pdfout names the converter would read as a pipe or a device run no command
run <<'IN'
torus 2 3
pdfout "|touch piped #"
pdfout "%pipe%touch percent #"
IN
[ -e piped ] && fail "pdfout ran a command through a name beginning with |"
[ -e percent ] && fail "pdfout ran a command through a name beginning with %pipe%"
# the names are plain file names: the pictures are written under them
head -c 5 "|touch piped #.pdf" | grep -q '%PDF' || fail "no PDF under the name beginning with |"
head -c 5 "%pipe%touch percent #.pdf" | grep -q '%PDF' || fail "no PDF under the name beginning with %"

[ "$failures" = 0 ] || { cat console.txt; exit 1; }
echo "all write targets held"
