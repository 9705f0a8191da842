# view_driver.sh — sourced by the drawing drivers that run the program on a pipe and read its view window
# back. The driver sets program, root and xwd_pixels first, and may set run_limit (seconds the program may
# run, 80 by default). Without a display the driver is skipped.
# It gets a private working folder (also HOME, removed at exit with any program still running), start and
# finish of the program (which must end with status 0), lines sent and waited for, and pixel counts of the
# view window; fail counts a failure and says it.
[ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }
source "$root/tests/support/wait.sh"

work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
# a line written after the program has ended fails the write instead of ending the driver
trap '' PIPE
export HOME="$work" NODARIUM_HOME="$root/resources" TZ=UTC LC_ALL=C LP_NUM_THREADS=2
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# starts the program without its panel, reading the pipe, and waits until its view window is viewable
# and it runs the lines it is sent
start() {
  rm -f "$work/in"
  mkfifo "$work/in"
  # the program keeps the default end on a broken pipe
  (trap - PIPE; exec timeout "${run_limit:-80}" "$program" -stdin -keepdir -nopanel -nomonitor) <"$work/in" >"$work/out" 2>&1 &
  pid=$!
  exec 3>"$work/in"
  wait_for_window "Nodarium Arena" || { fail "no view window: $(tail -5 "$work/out")"; exit 1; }
  synced || exit 1
}
# sends `echo` of a fresh marker and waits until the program has printed it: every line sent before has
# run, and a `disp` among them has drawn its frame (the program reads its pipe between frames)
marker=0
synced() {
  marker=$((marker + 1))
  printf 'echo synced-%d\n' "$marker" >&3 2>/dev/null
  _marker_or_end() { grep -qE -- "(^|> )synced-$1\$" "$work/out" || ! kill -0 "$pid" 2>/dev/null; }
  wait_until "the program to print synced-$marker" "${wait_deadline}" _marker_or_end "$marker" &&
    grep -qE -- "(^|> )synced-$marker\$" "$work/out" && return 0
  fail "the program did not run its lines up to synced-$marker: $(tail -5 "$work/out")"
  return 1
}
# sends the lines and waits until the program has run them
send() {
  for line in "$@"; do
    printf '%s\n' "$line" >&3 2>/dev/null
  done
  synced
}
# sends `exit` and waits for the program's end; its status must be 0
finish() {
  local status
  printf 'exit\n' >&3 2>/dev/null
  exec 3>&-
  wait_for_exit "$pid" || kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status$([ "$status" = 124 ] && echo " (its run limit)")"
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
# await OP LIMIT COMMAND... — runs COMMAND, which prints a number, until the number is OP LIMIT (a test
# operator: -gt, -lt, -eq…) or pixel_limit seconds (10) pass; prints the last number. A frame is drawn
# when send returns, so this waits only for the server to show it.
await() {
  local op=$1 limit=$2
  shift 2
  _number_holds() {
    local op=$1 limit=$2 n
    shift 2
    n=$("$@")
    echo "${n:-0}"
    [ "${n:-0}" "$op" "$limit" ]
  }
  wait_until "$* $op $limit" "${pixel_limit:-10}" _number_holds "$op" "$limit" "$@" >&2
  echo "${wait_seen:-0}"
}
# waits for at least MIN pixels of the colour RRGGBB; prints the last count
await_count() { await -ge "$2" count "$1"; }
