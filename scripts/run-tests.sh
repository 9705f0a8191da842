#!/usr/bin/env bash
# run-tests.sh BUILD_DIR — runs every CTest test of a build, the drawing tests on a private Xvfb server
# (scripts/private-display.sh) started for the run and stopped after it.
set -eu
build_dir=${1:?build folder}
. "$(dirname "$0")/private-display.sh"
start_private_display run-tests

export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
