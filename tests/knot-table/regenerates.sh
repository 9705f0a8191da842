#!/usr/bin/env bash
# regenerates.sh PROGRAM SOURCE_ROOT — the knot table's generator, run again for one entry with the
# built program, gives the shipped file byte for byte.
set -u
program=$1
root=$2
entry=3.1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
bash "$root/scripts/make-knot-table" -j 1 -p "$program" -o "$work" "$entry" || { echo "FAIL: the generator failed"; exit 1; }
if ! cmp "$work/$entry" "$root/resources/basic/$entry"; then
  echo "FAIL: $entry made again differs from the shipped file"
  exit 1
fi
echo ok
