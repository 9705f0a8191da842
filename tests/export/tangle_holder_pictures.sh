#!/usr/bin/env bash
# The tangle holders and frames around a PostScript picture: on the Borromean rings of the six-holder
# template, the holders' circles in two alternating colours, a clip to the knot's circle and a frame a
# tenth larger, all rendered by ghostscript; and the tangle-holder settings' replies.
# usage: tangle_holder_pictures.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"

"$program" -nographics >console.txt 2>&1 <<'IN'
conway 6*
psop tholders on
psop tholders colour red blue
psop clip circle
psop frame circle 1.1
psout t
psop tholders width 0.1 0.2 0.3
psop tholders wobble
IN
grep -q 'using 2 colours$' console.txt || fail "no colour reply"
[ "$(grep -c 'tholder output is on$' console.txt)" -ge 2 ] || fail "no status lines"
grep -q 'using 3 line widths$' console.txt || fail "no width reply"
grep -q "unknown option \`wobble', choose from:" console.txt || fail "no refusal of an unknown setting"
grep -q '^/tholder {' t.eps || fail "no tholder procedure"
holders=$(grep -c ' tholder$' t.eps)
[ "$holders" = 6 ] || fail "expected six holder circles, found $holders"
# the 1st, 3rd and 5th red, the others blue
colours=$(grep ' tholder$' t.eps | awk '{print $4 $5 $6}' | tr '\n' ' ')
[ "$colours" = "1.0000000.0000000.000000 0.0000000.0000001.000000 1.0000000.0000000.000000 0.0000000.0000001.000000 1.0000000.0000000.000000 0.0000000.0000001.000000 " ] ||
  fail "holder colours are $colours"
grep -qx '% clip begin' t.eps || fail "no clip"
grep -qx '% frame begin' t.eps || fail "no frame"
gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r30 -sOutputFile=t.png t.eps >gs.txt 2>&1 ||
  fail "ghostscript does not render t.eps: $(head -3 gs.txt)"

[ "$failures" = 0 ] && echo ok
exit $((failures > 0))
