# private-display.sh — sourced by run-tests.sh and run-benchmarks.sh (and a drawing test that needs a screen
# of another size): start_private_display starts an Xvfb server of our own (1440x900x24 unless asked
# otherwise, no window manager: the window placement rules depend on the screen), even when DISPLAY is
# set, points DISPLAY at it, bounds Mesa's software renderer to two threads and stops the server again by
# its pid when the script exits.
xvfb_pid=""
stop_private_display() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# A display number nobody uses: no lock file, no socket file and no abstract socket. Lock files in a
# shared /tmp can vanish while their server still runs, and our clients would then reach that server.
display_in_use() {
  [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}

# start_private_display NAME [WIDTHxHEIGHT] — NAME heads the messages; the screen is 1440x900 unless
# given; the calling script ends when no server starts
start_private_display() {
  local who=$1 size=${2:-1440x900} tool n display_number=""
  for tool in Xvfb xdpyinfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$who: $tool is not installed (scripts/install-deps.sh installs it)" >&2
      exit 1
    fi
  done
  for _ in $(seq 50); do
    n=$((100 + RANDOM % 900))
    if ! display_in_use "$n"; then
      display_number=$n
      break
    fi
  done
  if [ -z "$display_number" ]; then
    echo "$who: no free X display number" >&2
    exit 1
  fi
  trap stop_private_display EXIT
  Xvfb ":$display_number" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    grep -q "@/tmp/.X11-unix/X$display_number\$" /proc/net/unix && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  # the server we reach must be ours
  if ! xdpyinfo -display ":$display_number" 2>/dev/null | grep -q "dimensions: *$size pixels"; then
    echo "$who: Xvfb did not start on :$display_number" >&2
    exit 1
  fi
  export DISPLAY=":$display_number"
  export LP_NUM_THREADS=2
}
