# stdin_run.sh — sourced, from the working folder, by the drawing drivers that hand the program a script of
# lines on its standard input and read what it left: fail, which counts in failures, and run, which feeds
# the lines and `exit` to the program (with the start options in run_options) and fails unless it ends
# with status 0 within run_limit seconds (60 unless the driver sets it). The output goes to out.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run_limit=${run_limit:-60}
run_options=${run_options:-}
run() {
  local status
  # shellcheck disable=SC2086 # the options are words
  printf '%s\n' "$@" exit | timeout "$run_limit" "$program" -stdin -nopanel -nomonitor $run_options >out 2>&1
  status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status (124: its run limit): $(tail -3 out)"
}
