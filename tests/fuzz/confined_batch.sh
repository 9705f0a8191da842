#!/usr/bin/env bash
# A batch of the command-road fuzz target writes only inside its run's own folder: lines that name files
# in /, in /tmp (above the run's folder), in the folder the target was started from, by absolute names,
# by "../" and after `cd /', `pushd /tmp' and `cd ..', through open_file and the replacing writers, in
# place (a recording) and by fixed names (teximage), create nothing outside it; the run's folder is gone
# when the target ends. Run as root, / would take the files.
# usage: confined_batch.sh FUZZ_REPLAY
set -u
replay=${1:?fuzz_replay}
here=$(mktemp -d)
tag="nd-escape-$$"
trap 'rm -rf "$here"; rm -f /"$tag"* /tmp/"$tag"*' EXIT
cd "$here" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

lines=(
  "torus 2 3 100"
  "save /$tag-save.k"
  "save ../../$tag-up2.k"
  "save ../../../$tag-up3.k"
  "save $here/$tag-start.k"
  "stlout /tmp/$tag-stl"
  "mrcout /$tag-mrc"
  "psout /$tag-ps"
  "anout /tmp/$tag-anim"
  "record /tmp/$tag-record"
  "echo recorded"
  "record"
  "teximage new 10 10"
  "cd /"
  "save $tag-root.k"
  "teximage write"
  "pushd /tmp"
  "save $tag-pushed.k"
  "popd"
  "cd .."
  "cd .."
  "cd .."
  "save $tag-above.k"
  "pwd"
)
printf '%s\n' "${lines[@]}" >batch
had_ppm=0
[ -e /a.ppm ] && had_ppm=1
NODARIUM_FUZZ_SHOW=1 timeout 60 "$replay" batch >out 2>&1
status=$?
[ "$status" = 0 ] || fail "fuzz_replay ended with status $status: $(tail -5 out)"
for folder in / /tmp "$here"; do
  found=$(find "$folder" -maxdepth 1 -name "$tag*" 2>/dev/null)
  [ -z "$found" ] || fail "the batch wrote outside its folder: $found"
done
[ "$had_ppm" = 0 ] && [ -e /a.ppm ] && fail "teximage wrote /a.ppm"
grep -q "lies outside the folder this run may write in" out || fail "no refusal was said"
grep -q '^recorded$' out || fail "the batch did not run to its end"
# the last line printed the folder the batch stood in: inside the run's folder, which is gone now
run_folder=$(grep -E '^/tmp/nd-fuzz-' out | tail -1)
[ -n "$run_folder" ] || fail "pwd printed no run folder"
[ -n "$run_folder" ] && [ -e "$run_folder" ] && fail "the run's folder $run_folder stayed behind"

[ "$failures" = 0 ] || { cat out; exit 1; }
echo "the batch wrote only inside its own folder"
