# piped_run.sh — sourced by the shell checks that feed the program typed lines through a FIFO open on
# descriptor 7 and read its output from the file out: send writes lines to it, count tells how many
# output lines match, at_least waits well with wait_until.
# count REGEX — how many lines of the program's output match
count() { grep -c -E -- "$1" out 2>/dev/null; }
# at_least N REGEX — true once N lines match (for wait_until)
at_least() { [ "$(count "$2")" -ge "$1" ]; }
send() { printf '%s\n' "$@" >&7; }
