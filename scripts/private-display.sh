# private-display.sh — sourced by run-tests.sh and run-benchmarks.sh (and a drawing test that needs a screen
# of another size or a window manager): start_private_display starts an Xvfb server of our own
# (1440x900x24 unless asked otherwise, no window manager unless asked: the window placement rules depend
# on the screen and on the frames a manager adds), even when DISPLAY is set, points DISPLAY at it, bounds
# Mesa's software renderer to two threads and stops the manager and the server again by their pids when
# the script exits.
xvfb_pid=""
wm_pid=""
stop_private_display() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=""
  fi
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

# start_private_display NAME [WIDTHxHEIGHT] [MANAGER] — NAME heads the messages; the screen is 1440x900
# unless given; MANAGER (openbox or twm; none by default) runs on it and is up when this returns; the
# calling script ends when no server or manager starts
start_private_display() {
  local who=$1 size=${2:-1440x900} manager=${3:-none} tool n display_number=""
  for tool in Xvfb xdpyinfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$who: $tool is not installed (scripts/install-deps.sh installs it)" >&2
      exit 1
    fi
  done
  trap stop_private_display EXIT
  # a manager connects just after our check has closed the server's only connection: a server that
  # reset then would refuse it for a moment
  local keep=()
  [ "$manager" = none ] || keep=(-noreset)
  # Two scripts starting at once can pick the same free number: the server that loses the race ends,
  # and its script would reach the winner's. The server we reach must be ours: the lock file of its
  # display names our server's pid; otherwise we try another number.
  local attempt ours=""
  for attempt in $(seq 20); do
    display_number=""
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
    Xvfb ":$display_number" -screen 0 "${size}x24" -nolisten tcp "${keep[@]}" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
      grep -q "@/tmp/.X11-unix/X$display_number\$" /proc/net/unix && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ "$(tr -d ' \n' <"/tmp/.X$display_number-lock" 2>/dev/null)" = "$xvfb_pid" ] &&
      xdpyinfo -display ":$display_number" 2>/dev/null | grep -q "dimensions: *$size pixels"; then
      ours=1
      break
    fi
    stop_private_display
  done
  if [ -z "$ours" ]; then
    echo "$who: Xvfb did not start on a display of its own" >&2
    exit 1
  fi
  export DISPLAY=":$display_number"
  export LP_NUM_THREADS=2
  [ "$manager" = none ] || start_window_manager "$who" "$manager"
}

# start_window_manager NAME MANAGER — starts the manager on DISPLAY and waits until it is up: until it
# holds the root window's substructure redirection (every manager takes it), and for a manager that
# follows the desktop conventions until it names its own window and publishes the usable area
start_window_manager() {
  local who=$1 manager=$2 up said
  if ! command -v "$manager" >/dev/null 2>&1; then
    echo "$who: $manager is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  said=$(mktemp)
  case "$manager" in
    openbox) openbox --sm-disable >"$said" 2>&1 & ;;
    twm) twm >"$said" 2>&1 & ;;
    *) echo "$who: no window manager called $manager" >&2; exit 1 ;;
  esac
  wm_pid=$!
  for _ in $(seq 300); do
    up=1
    xwininfo -root -events 2>/dev/null | grep -q SubstructureRedirect || up=0
    if [ "$up" = 1 ] && [ "$manager" = openbox ]; then
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || up=0
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= ' || up=0
    fi
    [ "$up" = 1 ] && { rm -f "$said"; return 0; }
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$who: $manager did not come up on $DISPLAY: $(tail -3 "$said")" >&2
  rm -f "$said"
  exit 1
}
