#!/usr/bin/env bash
# custom_colours.sh PROGRAM SOURCE_ROOT — with windows, cbc works: "cbc colour" prints how a colour
# parses, and a knot saved while custom colours are on carries a CBC1 section of 11 bytes per bead
# and 4 more (the radius codes of "cbc brad 0.25" all 128, the max radius 0.5); saved after
# "cbc off" it has none. Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
export GALLIUM_DRIVER=softpipe DRAW_USE_LLVM=0

out=$(printf '%s\n' 'unknot 12 1' 'param nbeads' 'cbc colour rgb:1/0/0' 'cbc on' 'cbc brad 0.25' 'save c.k' \
        'cbc off' 'save d.k' 'exit force' |
      timeout 60 "$program" -stdin -nomonitor -nopanel -keepdir 2>"$work/stderr")
status=$?
# each answer follows the prompt of its line
out=$(printf '%s\n' "$out" | sed 's/^\(Nodarium> \)*//')
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/stderr")"
printf '%s\n' "$out" | grep -qxF '255 0 0 255   1.000000 0.000000 0.000000 1.000000' ||
  fail "cbc colour: no parse line in: $out"
n=$(printf '%s\n' "$out" | sed -n 's/.*nbeads = \([0-9]*\)$/\1/p')
[ -n "$n" ] && [ "$n" -ge 3 ] || fail "no bead count in: $out"

# bytes of the file from an offset, as unsigned decimals
bytes() { od -An -v -tu1 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

[ -f c.k ] || fail "c.k not saved"
at=$(grep -obUaF CBC1 c.k | head -1 | cut -d: -f1)
if [ -z "$at" ]; then
  fail "c.k has no CBC1 section"
else
  read -r a b c d <<<"$(bytes c.k $((at + 4)) 4)"
  length=$(( (a << 24) | (b << 16) | (c << 8) | d ))
  [ "$length" -eq $((11 * n + 4)) ] || fail "CBC1 length $length for $n beads"
  for ((k = 0; k < n; k++)); do
    code=$(bytes c.k $((at + 8 + 11 * k + 8)) 1)
    [ "$code" = 128 ] || { fail "bead $k radius code $code"; break; }
  done
  radius=$(bytes c.k $((at + 8 + 11 * n)) 4)
  [ "$radius" = "63 0 0 0" ] || fail "max radius bytes $radius, not 0.5"
fi
[ -f d.k ] || fail "d.k not saved"
if grep -qaF CBC1 d.k; then fail "d.k saved after cbc off has a CBC1 section"; fi

[ "$failures" -eq 0 ] && echo "custom colours: all passed"
exit $((failures > 0))
