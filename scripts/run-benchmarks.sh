#!/usr/bin/env bash
# run-benchmarks.sh BUILD_DIR — runs every benchmark of a build (BUILD_DIR/bench/bench_*), one after the
# other, on a private Xvfb server (scripts/private-display.sh) for those that draw; fails when any fails.
set -eu
build_dir=${1:?build folder}
. "$(dirname "$0")/private-display.sh"
start_private_display run-benchmarks

failed=()
found=0
for b in "$build_dir"/bench/bench_*; do
  [ -x "$b" ] || continue
  found=$((found + 1))
  echo "== $b"
  "$b" || failed+=("$(basename "$b")")
done
if [ "$found" -eq 0 ]; then
  echo "run-benchmarks: no benchmarks in $build_dir/bench (is libbenchmark-dev installed?)" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "run-benchmarks: these failed: ${failed[*]}" >&2
  exit 1
fi
