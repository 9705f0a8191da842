# view_driver.sh — sourced by the drawing drivers that run the program on a pipe and read its view window
# back. The driver sets program, root and xwd_pixels first, and may set send_pause (seconds after each
# line, 0.5 by default) and run_limit (seconds the program may run, 25 by default). Without a display the driver is skipped. It gets a private working folder (also
# HOME, removed at exit with any program still running), start and finish of the program, lines sent one by
# one, and pixel counts of the view window; fail counts a failure and says it.
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# starts the program without its panel, reading the pipe, and waits for its view window
start() {
  mkfifo "$work/in"
  ( timeout "${run_limit:-25}" "$program" -stdin -keepdir -nopanel -nomonitor <"$work/in" >"$work/out" 2>&1 ) &
  pid=$!
  exec 3>"$work/in"
  for _ in $(seq 100); do
    xwininfo -name "Nodarium Arena" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1
}
send() {
  for line in "$@"; do
    printf '%s\n' "$line" >&3
    sleep "${send_pause:-0.5}"
  done
  sleep 1
}
finish() {
  echo exit >&3
  exec 3>&-
  wait "$pid" 2>/dev/null
  pid=""
  rm -f "$work/in"
}
# the count of pixels of the colour RRGGBB in a box WxH+X+Y of the view window (all of it without a box)
count() {
  local n
  n=$(xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram ${2:+"$2"} |
    sed -n "s/^ *\([0-9]*\): .* #$1\$/\1/p")
  echo "${n:-0}"
}
# the pixels of a box of the view window (all of it without a box) that are not the background
drawn() {
  xwd -name "Nodarium Arena" -silent 2>/dev/null | "$xwd_pixels" histogram ${1:+"$1"} |
    awk '$NF != "#444444" { n += $1 } END { print n + 0 }'
}
# waits up to 4 s for at least MIN pixels of the colour RRGGBB; prints the last count
await_count() {
  local colour=$1 min=$2 n=0
  for _ in $(seq 20); do
    n=$(count "$colour")
    [ "$n" -ge "$min" ] && break
    sleep 0.2
  done
  echo "$n"
}
