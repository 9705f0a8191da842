#!/usr/bin/env bash
# run-tests.sh BUILD_DIR — runs every CTest test of a build. It always starts a private Xvfb server
# (1440x900x24, no window manager: the window placement rules depend on the screen) for the drawing
# tests, even when DISPLAY is set, and stops it again by its pid.
set -eu
build_dir=${1:?build folder}
xvfb_pid=""
cleanup() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

for tool in Xvfb xdpyinfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-tests: $tool is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

# A display number nobody uses: no lock file, no socket file and no abstract socket. Lock files in a
# shared /tmp can vanish while their server still runs, and our clients would then reach that server.
in_use() {
  [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}
display_number=""
for _ in $(seq 50); do
  n=$((100 + RANDOM % 900))
  if ! in_use "$n"; then
    display_number=$n
    break
  fi
done
if [ -z "$display_number" ]; then
  echo "run-tests: no free X display number" >&2
  exit 1
fi
Xvfb ":$display_number" -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -q "@/tmp/.X11-unix/X$display_number\$" /proc/net/unix && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
# the server we reach must be ours
if ! xdpyinfo -display ":$display_number" 2>/dev/null | grep -q "dimensions: *1440x900 pixels"; then
  echo "run-tests: Xvfb did not start on :$display_number" >&2
  exit 1
fi
export DISPLAY=":$display_number"

export LP_NUM_THREADS=2
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
