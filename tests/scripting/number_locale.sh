#!/usr/bin/env bash
# Numbers in files and on the console keep the C conventions whatever the process locale: a session started
# with LC_ALL set to a decimal-comma locale, whose user then sets it with `lua . os.setlocale(...)`, saves a
# knot as native, ascii and every text format byte for byte as a session in the C locale does, reads them
# back bead for bead, and prints parameters and Lua's numbers with a point. The locale is made here (from the
# locales package's sources) in the test's own folder.
# usage: number_locale.sh PROGRAM SOURCE_ROOT
set -u
program=$(readlink -f "$1")
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
export NODARIUM_HOME="$root/resources" TZ=UTC
mkdir -p "$work/locale" "$work/c" "$work/comma"
if ! localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >"$work/localedef.log" 2>&1; then
  # localedef warns and still makes the locale on some systems: only a missing one fails
  [ -d "$work/locale/de_DE.UTF-8" ] || { echo "FAIL: no decimal-comma locale: $(tail -2 "$work/localedef.log")"; exit 1; }
fi

formats="ascii ming int trace html oascii oneline vect eobj basepair qhull"
session() {
  echo "seed 7"
  echo "torus 2 3"
  echo "jitter 0.1"
  echo "lua . function beads(what) for _, p in ipairs(getComponentND(0)) do print(what, p.x, p.y, p.z) end end"
  echo "lua . beads('made')"
  echo "save k.k"
  for f in $formats; do echo "save k-$f.x $f"; done
  # the formats the loader reads back
  for f in k.k k-ascii.x k-vect.x k-oascii.x k-ming.x; do
    echo "load $f"
    echo "lua . beads('$f')"
  done
  echo "param cyl-rad"
  echo "lua . print(1.5, tonumber('0.25'), 2 ^ -3, 1e308 * 10)"
}
run() { # FOLDER FIRST_LINE ENVIRONMENT...
  local folder=$1 first=$2
  shift 2
  (cd "$folder" && { [ -n "$first" ] && echo "$first"; session; echo "exit"; } |
    env HOME="$folder" "$@" timeout 60 "$program" -nographics >out 2>&1)
}
run "$work/c" "" LC_ALL=C
run "$work/comma" "lua . print(os.setlocale('de_DE.UTF-8'))" LOCPATH="$work/locale" LC_ALL=de_DE.UTF-8

# what the program printed, without its prompts
for s in c comma; do sed -e 's/^\(Nodarium> \)*//' "$work/$s/out" >"$work/$s/said"; done
# the user's setlocale took: the process locale is the decimal-comma one
grep -qx "de_DE.UTF-8" "$work/comma/said" || fail "os.setlocale did not take: $(head -5 "$work/comma/said")"
# the same console output after that line (the banner's date aside)
sed -e '1,/^de_DE.UTF-8$/d' "$work/comma/said" >"$work/comma/rest"
sed -e '1,/^Knots and links/d' "$work/c/said" >"$work/c/rest"
diff "$work/c/rest" "$work/comma/rest" >"$work/diff" || fail "the console differs from the C locale's: $(head -20 "$work/diff")"
grep -qxF "cyl-rad = 0.900000" "$work/comma/said" || fail "cyl-rad not printed with a point"
grep -qxP "1.5\t0.25\t0.125\tinf" "$work/comma/said" || fail "Lua's numbers not with a point: $(tail -3 "$work/comma/said")"
# every bead read back as it was made, from the native file and the coordinate texts (the others place
# the knot anew; they print as in the C locale, above)
grep -P '^made\t' "$work/comma/said" | cut -f2- >"$work/made"
[ "$(wc -l <"$work/made")" -eq 80 ] || fail "not 80 beads made: $(head -3 "$work/made")"
for f in k.k k-ascii.x k-ming.x k-vect.x k-oascii.x; do
  grep -P "^$f\t" "$work/comma/said" | cut -f2- >"$work/read"
  [ "$(wc -l <"$work/read")" -eq 80 ] || fail "$f: not 80 beads read back"
  case $f in k-vect.x | k-oascii.x) continue ;; esac
  # the files keep fewer digits than Lua prints: bead for bead within the file's precision
  paste "$work/made" "$work/read" | awk -v f="$f" '{ for (i = 1; i <= 3; i++) if ((($i - $(i + 3)) ^ 2) > 1e-10) { print f ": bead " NR " read back as " $4 " " $5 " " $6 " for " $1 " " $2 " " $3; exit 1 } }' ||
    fail "$f not read back bead for bead"
done
# every text file byte for byte as in the C locale (the native file holds its date of writing)
for f in $formats; do
  name=k-$f.x
  [ "$f" = html ] && name=k-html.x.html
  cmp -s "$work/c/$name" "$work/comma/$name" || fail "$name differs from the C locale's: $(diff "$work/c/$name" "$work/comma/$name" | head -3)"
done
[ "$failures" -eq 0 ] && echo "number_locale: all passed"
exit $((failures > 0))
