#!/usr/bin/env bash
# run-fuzzer.sh BUILD_DIR SECONDS SEED — runs each fuzz target for SECONDS (seed 0: a new one each run):
# the command road over tests/fuzz/corpus, with a dictionary made afresh from the program's registered
# command words and named parameters, the keywords its sources test for, and the argument shapes of
# tests/fuzz/shapes.dict; every other target over its own corpus folder tests/fuzz/NAME_corpus (with
# tests/fuzz/NAME.dict when there is one). New corpus inputs go to BUILD_DIR/fuzz-run/NAME/corpus. An input
# that crashes, leaks or times out is kept — the command road's in tests/fuzz/regressions, another
# target's in its corpus folder, both of which `make test` replays where a replay exists — and the run
# fails. A reader that lands later adds its target to the list below.
set -eu
build_dir=${1:?build folder}
seconds=${2:-60}
seed=${3:-0}
here=$(cd "$(dirname "$0")" && pwd)
sources=$(cd "$here/../../src" && pwd)
# absolute: the targets work in folders of their own
build_dir=$(cd "$build_dir" && pwd)
targets="command_road knot_file lzw image texture osc_packet"

failed=0
findings=""
for name in $targets; do
  target=$build_dir/fuzz_$name
  run_dir=$build_dir/fuzz-run/$name
  mkdir -p "$run_dir/corpus" "$run_dir/artifacts"
  rm -f "$run_dir"/artifacts/*
  dictionary=()
  if [ "$name" = command_road ]; then
    corpus=$here/corpus
    kept_in=$here/regressions
    # the words: what the program registers, what its handlers compare arguments with, and the shapes
    "$target" --dictionary="$run_dir/registered.dict" >/dev/null 2>&1
    grep -rhoE '(scom[a-z_]*|strcmp|strncmp|option_is|is)\([^;]*"[A-Za-z0-9+#%:<>=./_-]{1,24}"' "$sources" |
      grep -oE '"[A-Za-z0-9+#%:<>=./_-]{1,24}"' | sort -u >"$run_dir/keywords.dict"
    cat "$here/shapes.dict" "$run_dir/registered.dict" "$run_dir/keywords.dict" |
      grep -E '^"' | sort -u >"$run_dir/$name.dict"
    dictionary=(-dict="$run_dir/$name.dict")
  else
    corpus=$here/${name}_corpus
    kept_in=$corpus
    [ -f "$here/$name.dict" ] && dictionary=(-dict="$here/$name.dict")
  fi
  echo "run-fuzzer: $name, ${seconds} s, seed ${seed}${dictionary:+, ${dictionary[0]#-dict=}}"

  # libFuzzer's own lines go to the log; the end and any report are shown after the run
  set +e
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1} \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$target" "${dictionary[@]}" -max_total_time="$seconds" -seed="$seed" -timeout=10 \
              -rss_limit_mb=4096 -max_len=1024 -report_slow_units=60 -print_final_stats=1 \
              -artifact_prefix="$run_dir/artifacts/" "$run_dir/corpus" "$corpus" >"$run_dir/log" 2>&1
  status=$?
  set -e
  grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$run_dir/log" | tail -n 30

  kept=0
  for found in "$run_dir"/artifacts/*; do
    [ -e "$found" ] || continue
    cp "$found" "$kept_in/$(basename "$found")"
    echo "run-fuzzer: kept $(basename "$found") in ${kept_in#"$here/../../"}"
    kept=$((kept + 1))
  done
  if [ "$kept" -gt 0 ] || [ "$status" -ne 0 ]; then
    echo "run-fuzzer: $name failed (status $status, $kept inputs kept)" >&2
    failed=1
    # the report's first lines, repeated at the end where a short tail of the output still shows them
    findings+="$name: $(grep -m 3 -E 'runtime error|ERROR: |SUMMARY: ' "$run_dir/log" | tr '\n' ' ')"$'\n'
  fi
done
[ -z "$findings" ] || printf 'run-fuzzer: findings\n%s' "$findings" >&2
exit "$failed"
