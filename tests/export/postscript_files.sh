#!/usr/bin/env bash
# The PostScript and PDF pictures themselves: the layout of a string-tube EPS, crossings and their
# signs under a reflection, drawing order without the sort, depth keys with pszinfo, every psmode and
# the ball-and-stick writer rendered by ghostscript with the marks inside the declared box, refused
# pictures that leave no file and an old one as it was, and pdfout through the converter.
# usage: postscript_files.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
run() { "$program" -nographics >"$work/console.txt" 2>&1; }

# every mark ghostscript's bbox device finds lies inside the declared box (strokes and rims may
# reach a point past the extent of the quads and beads they outline)
renders_inside_box() {
  local f=$1 declared found
  declared=$(grep -m1 '^%%BoundingBox:' "$f" | cut -d' ' -f2-)
  found=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox "$f" 2>&1 >/dev/null | grep -a '^%%HiResBoundingBox:' | cut -d' ' -f2-)
  if [ -z "$found" ]; then
    fail "$f: ghostscript found no marks (or failed)"
    return
  fi
  awk -v d="$declared" -v m="$found" -v f="$f" 'BEGIN {
    split(d, D, " "); split(m, M, " ");
    if (M[1] < D[1] - 1 || M[2] < D[2] - 1 || M[3] > D[3] + 1 || M[4] > D[4] + 1) {
      print "FAIL: " f ": marks " m " outside the box " d; exit 1 }
  }' || failures=$((failures + 1))
}

# ---- a string-tube trefoil and its layout
run <<'IN'
torus 2 3
psout picture
IN
[ "$(head -1 picture.eps)" = "%!PS-Adobe-2.0 EPSF-2.0" ] || fail "picture.eps does not start as EPS"
grep -qx '% psmode = 40' picture.eps || fail "no psmode comment"
grep -q '^/stringto {' picture.eps || fail "stringto.ps not copied in"
grep -qx '% new method' picture.eps || fail "no new-method comment"
grep -q '^/toPS ' picture.eps || fail "no toPS"
[ "$(grep '^% z=' picture.eps | tr -d '% z=' | tr '\n' ' ')" = "$(seq -s ' ' -10 10) " ] ||
  fail "depth markers are not z=-10 .. z=10 in order"
pieces=$(grep -cE '^(-?[0-9]+\.[0-9]+ ){8}P0$' picture.eps)
[ "$pieces" = 80 ] || fail "expected 80 four-point P0 lines, found $pieces"
[ "$(grep -v '^$' picture.eps | tail -2 | tr '\n' ' ')" = "showpage grestore " ] || fail "does not end showpage, grestore"
grep -qx "PostScript written to file \`picture.eps'." console.txt || fail "no written reply"
renders_inside_box picture.eps
gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r30 -sOutputFile=picture.png picture.eps ||
  fail "ghostscript does not render picture.eps"

# ---- crossings, and their signs flipped by a reflection in depth
run <<'IN'
torus 2 3
psxing = 1
psout x1
scale 1 1 -1
psout x2
psxing = 2
psout x3
IN
grep -qx '/crossing {pop pop pop pop pop} def' x1.eps || fail "no do-nothing crossing procedure"
[ "$(grep -oE 'crossing  % crossing [0-9]+$' x1.eps | awk '{print $4}' | tr '\n' ' ')" = "0 1 2 " ] ||
  fail "crossings are not numbered 0, 1, 2"
signs1=$(grep ' crossing  % crossing ' x1.eps | awk '{print $6}' | tr '\n' ' ')
signs2=$(grep ' crossing  % crossing ' x2.eps | awk '{print -$6}' | tr '\n' ' ')
[ -n "$signs1" ] && [ "$signs1" = "$signs2" ] || fail "reflection does not flip the signs ($signs1 / $signs2)"
grep -q '^/crossing {' x3.eps || fail "mark-conway-L.pro not copied in"
renders_inside_box x3.eps

# ---- drawing order without the sort, and depth keys that never fall with the sort
run <<'IN'
torus 2 3
pssort = 0
psout unsorted
pssort = 1
pszinfo = 1
psout zinfo
IN
first=$(sed -n '/^% Begin data/,$p' unsorted.eps | grep -v '^$' | sed -n '2,22p' | grep -c '^% z=')
[ "$first" = 21 ] || fail "without the sort the markers do not come first"
grep -q '^% Begin mergeinclude' zinfo.eps || fail "no mergeinclude marker"
grep -o ' % Zpos [-0-9.]*$' zinfo.eps | awk '{ if (NR > 1 && $3 < last) bad = 1; last = $3 } END { exit bad }' ||
  fail "Zpos keys fall"

# ---- refused pictures: no file, and an old file stays as it was
run <<'IN'
torus 2 3
psout flat
IN
cp flat.eps flat.orig || fail "no first flat.eps"
run <<'IN'
torus 2 3
torus 3 5
psop phantom 1 -1 1 1
psout flat
psop phantom none
delete all
psout
IN
grep -q 'x or y range is zero' console.txt || fail "no range complaint"
cmp -s flat.eps flat.orig || fail "the refused picture changed the old file"
[ ! -e psout.eps ] || fail "an empty knot left psout.eps"
for f in ./*.part*; do [ -e "$f" ] && fail "a temporary file was left: $f"; done

# ---- every psmode renders
printf 'P5\n# a test texture\n4 2\n255\n\001\100\200\377\377\200\100\001' >tex.pgm
{
  echo "torus 2 3"
  echo "smart = false"
  echo "psop texture tex.pgm"
  echo "psM = 3"
  echo "psN = 2"
  for m in 0 5 10 11 1 2 3 4 13 30 101 40 41 42 43 44 45; do
    echo "psmode = $m"
    echo "psout m$m"
  done
  echo "psmode = 7"
  echo "psout m7"
} | run
for m in 0 5 10 11 1 2 3 4 13 30 101 40 41 42 43 44 45; do
  [ -f "m$m.eps" ] || { fail "psmode $m wrote no file"; continue; }
  renders_inside_box "m$m.eps"
done
for m in 0 5; do grep -qE ' \{<[0-9a-f]{12}>\}$' "m$m.eps" || fail "psmode $m: no 3 x 2 grey images"; done
for m in 10 11; do grep -qE ' \{<[0-9a-f]{36}>\}$' "m$m.eps" || fail "psmode $m: no 3 x 2 colour images"; done
grep -qE '^/Patch0 \{[01]\.[0-9]{3} [01]\.[0-9]{3} [01]\.[0-9]{3} setrgbcolor Patch\} def$' m13.eps ||
  fail "psmode 13: no coloured patch procedure"
grep -qx '/Patch0 {Patch} def' m1.eps || fail "psmode 1: no plain patch procedure"
grep -qE '^0\.[0-9]{2} ' m4.eps || fail "psmode 4: no mean shades"
grep -q 'Reading PGM file 2 rows by 4 cols (8 pixels).' console.txt || fail "texture not read"
grep -qx '% psmode = 30' m30.eps || fail "psmode 30 fell back"
grep -q '^% idea1' m101.eps || fail "ps/idea1 not copied in"
grep -q 'Using alternate rendering idea #1.' console.txt || fail "no alternate-idea notice"
grep -q ' \*\*\* Unknown psmode.' console.txt || fail "psmode 7 did not complain"
grep -qE '^(-?[0-9]+\.[0-9]+ ){6}P0$' m42.eps || fail "psmode 42: no three-point pieces"

# ---- a texture that cannot be read whole falls back to flat patches: not raw, short, or too large
printf 'P2\n2 2\n255\n1 2 3 4\n' >plain.pgm
printf 'P5\n4 4\n255\nabc' >short.pgm
printf 'P5\n100000 100000\n255\nabc' >huge.pgm
printf 'P5\n0 4\n255\n' >empty.pgm
for t in plain short huge empty; do
  run <<IN
torus 2 3
smart = false
psop texture $t.pgm
psmode = 30
psout fallback
param psmode
IN
  grep -q 'psmode = 1$' console.txt || fail "$t.pgm: psmode did not become 1"
  grep -q "^/Patch0 {Patch} def" fallback.eps || fail "$t.pgm: no fall back to flat patches"
  renders_inside_box fallback.eps
done

# ---- ball-and-stick
run <<'IN'
torus 2 3
mode cb
psout bs
ccmode = 4
torus 2 4
psout bs4
IN
grep -qE '^-?[0-9.]+ -?[0-9.]+ bd0$' bs.eps || fail "no bd0 lines"
grep -qE '^(-?[0-9.]+ ){4}cc0$' bs.eps || fail "no cc0 lines"
grep -qE '^(-?[0-9.]+ ){4}uc0$' bs.eps || fail "no uc0 lines"
grep -q 'Number of fragments = ' console.txt || fail "no fragment count"
grep -qx "PostScript written to \`bs.eps'." console.txt || fail "no ball-and-stick reply"
renders_inside_box bs.eps
if [ -f bs4.eps ]; then
  for c in 0 1; do grep -q "^/bd$c {" bs4.eps || fail "beads-n-cyls.ps not copied for component $c"; done
  grep -q 'COMP\|WHITE\|BLACK' bs4.eps && fail "template words left in bs4.eps"
  renders_inside_box bs4.eps
else
  fail "no bs4.eps"
fi

# ---- pdfout
run <<'IN'
torus 2 3
pdfout k
pdfout -path /nonexistent/converter
pdfout k2
pdfout -path ps2pdf
pdfout "q'x$(touch pwned)"
IN
grep -qx "PDF written to \`k.pdf'." console.txt || fail "no PDF reply"
grep -q 'PostScript written' console.txt && fail "pdfout printed the PostScript reply"
[ "$(pdfinfo k.pdf 2>/dev/null | awk '/^Pages:/ {print $2}')" = 1 ] || fail "k.pdf is not a one-page PDF"
grep -q ' \*\*\* PDF conversion failed' console.txt || fail "a bad converter did not fail"
[ ! -e k2.pdf ] || fail "a failed conversion left k2.pdf"
[ ! -e pwned ] || fail "a file name reached a shell"
[ -f "q'x\$(touch pwned).pdf" ] || fail "the odd name was not kept as a name"

[ "$failures" = 0 ] && echo "all PostScript file checks passed"
exit $((failures > 0))
