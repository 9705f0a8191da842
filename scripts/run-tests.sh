#!/usr/bin/env bash
# run-tests.sh BUILD_DIR — runs every CTest test of a build. Without a display it starts a private
# Xvfb server (when one is installed) for the drawing tests and stops it again afterwards.
set -eu
build_dir=${1:?build folder}
xvfb_pid=""
cleanup() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null 2>&1; then
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 display_number <"$fifo" || true
  rm -f "$fifo"
  if [ -n "${display_number:-}" ]; then
    export DISPLAY=":$display_number"
  else
    echo "run-tests: Xvfb did not start; drawing tests will fail" >&2
  fi
fi

export LP_NUM_THREADS=2
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
