# wait.sh — sourced by the drawing drivers: waits for what a driver checks, never for a fixed time.
# Each wait polls its condition every 0.1 s until it holds or its deadline passes; on a timeout it says
# what it waited for and what it saw last, and returns 1 (the driver decides whether that fails it).
# A deadline is in seconds; the default (wait_deadline, 60) is generous, for a loaded machine and the
# sanitised Debug build, and a test's CTest time limit stays the real bound.
wait_deadline=${wait_deadline:-60}
# what the last wait saw (the last value of the condition), for the driver's failure message
wait_seen=""

# the seconds since the epoch, with a fraction
wait_now() { date +%s.%N; }
# wait_past START SECONDS — true once SECONDS have passed since START (a wait_now value)
wait_past() { awk -v s="$1" -v d="$2" -v n="$(wait_now)" 'BEGIN { exit !(n - s >= d) }'; }

# wait_until DESCRIPTION SECONDS COMMAND... — runs COMMAND until it succeeds; its standard output, the
# last time, goes to wait_seen
wait_until() {
  local what=$1 limit=$2 start
  shift 2
  start=$(wait_now)
  while :; do
    if wait_seen=$("$@" 2>/dev/null); then return 0; fi
    if wait_past "$start" "$limit"; then
      echo "timed out after ${limit} s waiting for $what${wait_seen:+ (last seen: $(printf '%s' "$wait_seen" | tail -3 | tr '\n' ' '))}" >&2
      return 1
    fi
    sleep 0.1
  done
}

# wait_for_window TITLE [SECONDS] — sets win to the first window of that title once it is mapped and
# viewable (an X window can exist, unmapped, before its first frame)
wait_for_window() {
  win=""
  _viewable_window() {
    local w
    for w in $(xdotool search --name "$1" 2>/dev/null); do
      xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$w"; return 0; }
    done
    return 1
  }
  wait_until "a viewable window \"$1\"" "${2:-$wait_deadline}" _viewable_window "$1" || return 1
  win=$wait_seen
}

# wait_for_log FILE REGEX [SECONDS] — until a line of FILE matches the extended regular expression
# (the program's -log file is flushed at every line); wait_seen is the first matching line
wait_for_log() {
  _log_line() { [ -f "$1" ] && grep -m1 -E -- "$2" "$1"; }
  wait_until "a line /$2/ in $1" "${3:-$wait_deadline}" _log_line "$1" "$2"
}

# wait_for_log_count FILE REGEX N [SECONDS] — until at least N lines of FILE match
wait_for_log_count() {
  _log_count() { local n; n=$(grep -c -E -- "$2" "$1" 2>/dev/null); echo "${n:-0}"; [ "${n:-0}" -ge "$3" ]; }
  wait_until "$3 lines /$2/ in $1" "${4:-$wait_deadline}" _log_count "$1" "$2" "$3"
}

# wait_for_file PATH [SECONDS] — until PATH exists and is not empty
wait_for_file() {
  _file_there() { [ -s "$1" ]; }
  wait_until "the file $1" "${2:-$wait_deadline}" _file_there "$1"
}

# wait_for_pixels XWD_PIXELS WINDOW_TITLE TEST [BOX] [SECONDS] — until the histogram of the window (or of
# its box WxH+X+Y) passes TEST, a shell function given the histogram on standard input; wait_seen is the
# histogram's first lines
wait_for_pixels() {
  local tool=$1 title=$2 test=$3 box=${4:-}
  _pixels_pass() {
    local h
    h=$(xwd -name "$2" -silent 2>/dev/null | "$1" histogram ${4:+"$4"}) || return 1
    printf '%s\n' "$h" | head -5
    printf '%s\n' "$h" | "$3"
  }
  wait_until "pixels of \"$title\" passing $test" "${5:-$wait_deadline}" _pixels_pass "$tool" "$title" "$test" "$box"
}

# wait_for_exit PID [SECONDS] — until the process PID has ended; returns 1 if it still runs
wait_for_exit() {
  _ended() { ! kill -0 "$1" 2>/dev/null; }
  wait_until "process $1 to end" "${2:-$wait_deadline}" _ended "$1"
}
