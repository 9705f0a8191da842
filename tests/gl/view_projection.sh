#!/usr/bin/env bash
# view_projection.sh PROGRAM SOURCE_ROOT — the "view" crossing projection maps through the view window: with an
# orthographic view turned by `rotate x 90' it finds the same crossings (edges, over and under, signs) as the
# matrix projection along y of the unturned knot, at window coordinates inside the 800x800 window; `info -full v'
# gives the window point of a component's centre, as `vpproject' does. Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"
export ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=2

printf '%s\n' 'load 7.4' 'ortho' 'dowker projection view' 'rotate x 90' 'echo VIEW' 'crossings' 'rotate unit' \
  'dowker projection y' 'echo ALONG-Y' 'crossings' 'dowker projection z' 'perspective' 'torus 2 3' \
  'echo CENTRE' 'info -full v' 'vpproject 0 0 0' 'exit force' >lines
timeout 25 "$program" -stdin -nopanel -nomonitor <lines >out 2>err
# the distinct crossings of one block: over and under edge with the sign, and the two plane coordinates
block() {
  awk -v want="$1" '/^(Nodarium> )*(VIEW|ALONG-Y|CENTRE)$/ { sub(/^(Nodarium> )*/, ""); part = $0; next }
    part == want && /^(Nodarium> )*[0-9]+ 0 [0-9]+ [0-9]+ / { sub(/^(Nodarium> )*/, "");
      if (!seen[$0]++) print $3, $4, $NF, $7, $8 }' out
}
view=$(block VIEW)
along_y=$(block ALONG-Y)
n=$(printf '%s\n' "$view" | grep -c .)
[ "$n" -ge 7 ] || fail "only $n crossings in the view projection: $(cat out)"
[ "$(printf '%s\n' "$view" | cut -d' ' -f1-3)" = "$(printf '%s\n' "$along_y" | cut -d' ' -f1-3)" ] ||
  fail "the view turned by x 90 and the projection along y differ:
$view
---
$along_y"
printf '%s\n' "$view" | awk '$4 < 0 || $4 > 800 || $5 < 0 || $5 > 800 { bad = 1 } END { exit bad }' ||
  fail "view crossings outside the window: $view"
# the plane coordinates along y are model units, far smaller than window pixels
printf '%s\n' "$along_y" | awk '$4 > 50 || $4 < -50 { bad = 1 } END { exit bad }' ||
  fail "the y projection gives window coordinates: $along_y"
centre=$(awk '/^(Nodarium> )*CENTRE$/ { getline; sub(/^(Nodarium> )*/, ""); print; getline; sub(/^(Nodarium> )*/, ""); print }' out)
first=$(printf '%s\n' "$centre" | sed -n 1p | awk '{ printf "%.1f %.1f\n", $1, $2 }')
second=$(printf '%s\n' "$centre" | sed -n 2p | awk '{ printf "%.1f %.1f\n", $1, $2 }')
[ -n "$first" ] && [ "$first" = "$second" ] || fail "info -full v ($first) is not the window point ($second): $centre"

[ "$failures" -eq 0 ] && echo "view_projection: all passed"
exit $((failures > 0))
