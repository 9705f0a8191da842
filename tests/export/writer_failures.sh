#!/usr/bin/env bash
# Every writer, when its file cannot be written whole, says so and never says it was written: past a
# file-size limit (16 KiB) the old file stays whole, with "not written" and no success line and no
# temporary left; in a folder nothing can be created in, even by root (/proc), open_file's complaint
# and no success line.
# A recording, written in place, says it was cut and not that it recorded.
# usage: writer_failures.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"

# writer | its lines (';' between lines) | the file it writes | what it says only after a whole write
# (empty: it says nothing then). Each row makes its own knot, so that its file passes 16 KiB.
writers=(
  "mrcout|torus 2 3 1000;mrcout w01|w01.mrc|MRC data of size"
  "mrcout, PGM|torus 2 3 1000;mrcout w02.pgm|w02.pgm|PGM image written"
  "voxel|torus 2 3 1000;voxel 200 10 1|1|Writing file \`2'"
  "ovoxel|torus 2 3 100;ovoxel 130 1|1|Done."
  "anout|torus 2 3 1000;anout w03|w03.anim|written to file"
  "bssdl, beads|torus 2 3 1000;bssdl w04|w04-b.sdl|Bead data written"
  "bssdl, sticks|torus 2 3 140;bssdl w05|w05-s.sdl|Stick data written"
  "sound|torus 2 3 1000;sound w06 1|w06.au|Sound data written"
  "teximage|teximage new 1000 1000;teximage write|a.ppm|"
  "stlout|torus 2 3 1000;stlout w07|w07.stl|written to file"
  "export|torus 2 3 1000;export w08|w08.obj|OBJ exported"
  "objout|torus 2 3 1000;objout w09|w09.obj|written to file"
  "lobjout|torus 2 3 1000;lobjout w10|w10.obj|line OBJ written"
  "jvxout|torus 2 3 1000;jvxout w11|w11.jvx|written to file"
  "dxf|torus 2 3 1000;dxf w12|w12.dxf|written to file"
  "sdl|torus 2 3 1000;sdl w13|w13.sdl|written to file"
  "povray|torus 2 3 300;povray w14|w14.pov|written to file"
  "kpath|torus 2 3 1000;kpath w15|w15|written to file"
  "pdxf|torus 2 3 1000;pdxf w16|w16.dxf|written to file"
  "pfdxf|torus 2 3 1000;pfdxf w17|w17.dxf|written to file"
  "pgdxf|torus 2 3 1000;pgdxf w18|w18.dxf|written to file"
  "sdxf|torus 2 3 1000;sdxf w19|w19.dxf|written to file"
  "vertex|torus 2 3 1000;vertex w20|w20.vert|written to file"
  "psout|torus 2 3 1000;psout w21|w21.eps|PostScript written"
  "save|torus 2 3 3000;save w22.k|w22.k|saved to"
  "osave|torus 2 3 3000;osave w23|w23|saved to"
  "rmass write|torus 2 3 3000;rmass write|brmasses.txt|written to file"
  "snaff|torus 2 3 1000;snaff w24|w24.ppm|written to file"
)

# one run for all the writers, each after a marker line; chunk.N holds what writer N said. The limit is
# the program's own: the console is written past it.
run_all() {
  local limit=$1 first=$2 n=0 entry what lines
  {
    [ -n "$first" ] && echo "$first"
    for entry in "${writers[@]}"; do
      IFS='|' read -r what lines _ <<<"$entry"
      echo "echo @@ $n"
      tr ';' '\n' <<<"$lines"
      n=$((n + 1))
    done
    echo "echo @@ end"
  } | (
    ulimit -f "$limit"
    exec timeout 100 "$program" -nographics 2>&1
  ) | cat >console.txt
  rm -f chunk.*
  awk '/@@ [0-9a-z]+$/ { file = "chunk." $NF; next } file { print > file }' console.txt
  [ -f chunk.end ] || fail "the run ended before its last writer (limit $limit)"
}

# ---- past the file-size limit: the old file whole, "not written", no success line
rm -rf ./* ./.nd-save-*
for entry in "${writers[@]}"; do
  IFS='|' read -r _ _ target _ <<<"$entry"
  head -c 100000 /dev/urandom >"$target"
  cp "$target" "$target.old"
done
run_all 16 ""
n=0
for entry in "${writers[@]}"; do
  IFS='|' read -r what _ target success <<<"$entry"
  grep -qF -- " *** \`$target' not written" "chunk.$n" 2>/dev/null || fail "$what, limit: no \"\`$target' not written\""
  [ -n "$success" ] && grep -qF -- "$success" "chunk.$n" 2>/dev/null && fail "$what, limit: said \"$success\""
  cmp -s "$target.old" "$target" || fail "$what, limit: $target was cut or replaced"
  n=$((n + 1))
done
for f in ./.nd-save-*; do [ -e "$f" ] && fail "a temporary was left behind: $f"; done
limit_console=$(cat console.txt)

# ---- in a folder that takes no file, whoever runs the program: the complaint, no success line
rm -rf ./* ./.nd-save-*
run_all unlimited "cd /proc"
n=0
for entry in "${writers[@]}"; do
  IFS='|' read -r what _ _ success <<<"$entry"
  grep -qF -- " *** can't open file \`" "chunk.$n" 2>/dev/null || fail "$what, no folder: no complaint"
  [ -n "$success" ] && grep -qF -- "$success" "chunk.$n" 2>/dev/null && fail "$what, no folder: said \"$success\""
  n=$((n + 1))
done

# ---- a recording is written in place, so past the limit it is cut: it says so and not that it recorded;
# in a folder that takes no file it says it cannot open one, and closing records nothing
record_lines=$'torus 2 3 100\nrecord w25\n# 1000 bead 1\nrecord\necho @@ end'
rm -rf ./* ./.nd-save-*
(
  ulimit -f 16
  exec timeout 100 "$program" -nographics <<<"$record_lines" 2>&1
) | cat >record.txt
grep -q '@@ end' record.txt || fail "record, limit: the run ended early"
grep -qF " *** \`w25.txt' not written whole" record.txt || fail "record, limit: no \"\`w25.txt' not written whole\""
grep -qF "recorded information in file" record.txt && fail "record, limit: said it recorded"
[ "$(stat -c %s w25.txt)" = 16384 ] || fail "record, limit: w25.txt is $(stat -c %s w25.txt) bytes, not cut at the limit"
timeout 100 "$program" -nographics <<<$'cd /proc\n'"$record_lines" >record.txt 2>&1
grep -qF " *** can't open file \`w25.txt' for writing" record.txt || fail "record, no folder: no complaint"
grep -qF "recorded information in file" record.txt && fail "record, no folder: said it recorded"

if [ "$failures" != 0 ]; then
  printf '%s\n---- the run past the limit:\n' "$(cat console.txt)"
  printf '%s\n' "$limit_console"
  exit 1
fi
echo "every writer said its failure and nothing else"
