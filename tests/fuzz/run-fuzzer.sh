#!/usr/bin/env bash
# run-fuzzer.sh BUILD_DIR SECONDS SEED — runs the command-road fuzz target for SECONDS (seed 0: a new one
# each run) over the corpus of tests/fuzz/corpus, with a dictionary made afresh from the program's
# registered command words and named parameters, the keywords its sources test for, and the argument
# shapes of tests/fuzz/shapes.dict. New corpus inputs go to BUILD_DIR/fuzz-run/corpus. An input that
# crashes, leaks or times out is copied into tests/fuzz/regressions (which `make test` replays) and the
# run fails.
set -eu
build_dir=${1:?build folder}
seconds=${2:-60}
seed=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
sources=$(cd "$here/../../src" && pwd)
# absolute: the target works in a folder of its own
build_dir=$(cd "$build_dir" && pwd)
target=$build_dir/fuzz_command_road
run_dir=$build_dir/fuzz-run
mkdir -p "$run_dir/corpus" "$run_dir/artifacts"
rm -f "$run_dir"/artifacts/*

# the words: what the program registers, what its handlers compare arguments with, and the shapes
"$target" --dictionary="$run_dir/registered.dict" >/dev/null 2>&1
grep -rhoE '(scom[a-z_]*|strcmp|strncmp|option_is|is)\([^;]*"[A-Za-z0-9+#%:<>=./_-]{1,24}"' "$sources" |
  grep -oE '"[A-Za-z0-9+#%:<>=./_-]{1,24}"' | sort -u >"$run_dir/keywords.dict"
cat "$here/shapes.dict" "$run_dir/registered.dict" "$run_dir/keywords.dict" |
  grep -E '^"' | sort -u >"$run_dir/command_road.dict"
echo "run-fuzzer: $(wc -l <"$run_dir/command_road.dict") dictionary entries, ${seconds} s, seed ${seed}"

# libFuzzer's own lines go to the log; its pulses, the end and any report are shown after the run
set +e
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
  "$target" -dict="$run_dir/command_road.dict" -max_total_time="$seconds" -seed="$seed" -timeout=10 \
            -rss_limit_mb=4096 -max_len=1024 -report_slow_units=60 -print_final_stats=1 -artifact_prefix="$run_dir/artifacts/" \
            "$run_dir/corpus" "$here/corpus" >"$run_dir/log" 2>&1
status=$?
set -e
grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE)' "$run_dir/log" | tail -n 60

kept=0
for found in "$run_dir"/artifacts/*; do
  [ -e "$found" ] || continue
  cp "$found" "$here/regressions/$(basename "$found")"
  echo "run-fuzzer: kept $(basename "$found") in tests/fuzz/regressions"
  kept=$((kept + 1))
done
if [ "$kept" -gt 0 ] || [ "$status" -ne 0 ]; then
  echo "run-fuzzer: the target failed (status $status, $kept inputs kept)" >&2
  exit 1
fi
