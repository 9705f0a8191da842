#!/usr/bin/env bash
# braid_road.sh PROGRAM HELPER SOURCE_ROOT — the program's own `braid -closed` drawings of 3 to 7 strings
# reach the HOMFLY helper as closed braids: its road line says "closed braid" with the drawing's
# strings, and the polynomial is that of the word's own closure (its code written here from the word).
set -u
program=$1
helper=$2
export NODARIUM_HOME=$3/resources LC_ALL=C TZ=UTC ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

# the crossing file of a braid word's closure: strand positions 0..n-1, letter k crossing k, the strand
# from the left over at a positive (lower-case) letter
closure_file() {
  python3 - "$1" "$2" <<'PY'
import sys
n, word = int(sys.argv[1]), sys.argv[2]
letters = [(ord(c) - 96) if c.islower() else -(ord(c) - 64) for c in word]
def run(p):
    seen = []
    for k, g in enumerate(letters):
        i = abs(g) - 1
        if p == i: seen.append((k, g > 0)); p = i + 1
        elif p == i + 1: seen.append((k, g < 0)); p = i
    return p, seen
done, comps = set(), []
for s in range(n):
    if s in done: continue
    comp, p = [], s
    while True:
        done.add(p)
        p, seen = run(p)
        comp += seen
        if p == s: break
    comps.append(comp)
print(len(comps))
for comp in comps:
    print(len(comp))
    print(' '.join('%d %d' % (k, 1 if over else -1) for k, over in comp))
for k, g in enumerate(letters): print(k, 1 if g > 0 else -1)
PY
}

while read -r strings word; do
  printf 'braid -closed -strings %s %s\nhomfly legacy\nhomfly drawn.txt\n' "$strings" "$word" |
    "$program" -nographics >/dev/null 2>&1
  if [ ! -s drawn.txt ]; then
    echo "FAIL: $strings $word: no crossing file"
    failures=$((failures + 1))
    continue
  fi
  drawn=$("$helper" -stdin -quiet -nd <drawn.txt 2>road.txt | tail -n 1)
  road=$(head -n 1 road.txt)
  closure_file "$strings" "$word" >word.txt
  expected=$("$helper" -stdin -quiet -nd <word.txt 2>/dev/null | tail -n 1)
  case $road in
    *"closed braid, $strings strands"*) ;;
    *) echo "FAIL: $strings $word: the road line is \"$road\""; failures=$((failures + 1)) ;;
  esac
  if [ "$drawn" != "$expected" ]; then
    echo "FAIL: $strings $word: the drawing gives \"$drawn\", the word's closure \"$expected\""
    failures=$((failures + 1))
  fi
done <<'WORDS'
3 aaBaBBab
3 abababab
4 abcBAcbC
4 aBcaBcaBc
5 abcdDcbaAd
5 adCBa
6 abcdeEDcbaBC
6 aBcDeaBcDe
7 abcdefFEdcbAa
7 edbfafbecACaFFFFEDBcAcBcFcDaEBBFEcaCFefabaCfADfbEEdcBcBBFDFC
WORDS
[ "$failures" -eq 0 ] && echo "every drawing read as its closed braid"
exit $((failures > 0))
