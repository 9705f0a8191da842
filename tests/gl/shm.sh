#!/usr/bin/env bash
# shm.sh PROGRAM SOURCE_ROOT — the shared-memory twin: the headless parent posts its input lines into the
# map, the graphical child's `shm update` runs them in slot order (slot 1 "/" before slot 3 "$", of which
# only the last line stays), a "par" line without its digit is ignored, and "/quit" ends both, the parent with status
# 102 and the child through its orderly way out. Skipped without a display.
set -u
. "$(dirname "$0")/run_to_end.inc"

# the lines go once the child's view window is up, each group once the child has run the last (its
# updates take every posted line at once, so a group sent meanwhile would join the last)
{
  wait_for_window 'Nodarium Arena \(shared memory\)' >&2
  printf '%s\n' '$vscale = 0.5' '/param vscale' '$vscale = 0.25' 'parx 9' 'par3 2.5'
  wait_for_log "$work/out" '^vscale = ' >&2
  printf '%s\n' '|param vscale' '#param par3'
  wait_for_log "$work/out" '^par3 = ' >&2
  printf '%s\n' '/quit'
} | timeout 80 "$program" -shm -nopanel -nomonitor -start 'idle "shm update"' >"$work/out" 2>"$work/stderr"
status=$?
[ "$status" -eq 102 ] || fail "parent status $status, not 102"
# the child goes on to its next update, sees the quit and closes
wait_for_log "$work/out" "child Nodarium closing" >/dev/null
out=$(grep -v "^$" "$work/out")
printf '%s\n' "$out" | grep -q "^quit code is [0-9.]*, status code is [0-9.]*$" || fail "no codes: $out"
printf '%s\n' "$out" | grep -qx "Shared memory segment allocated correctly (1024 bytes)." || fail "no map: $out"
printf '%s\n' "$out" | grep -qx "parent Nodarium (without graphics) reporting..." || fail "no parent: $out"
printf '%s\n' "$out" | grep -qx "child Nodarium (with graphics) reporting..." || fail "no child: $out"
# slot 1 ("/param vscale") runs before slot 3, which holds only the second "$" line; the map's "par"
# values are not the child's parameters
seen=$(printf '%s\n' "$out" | grep -x "vscale = [0-9.]*\|par3 = [0-9.]*" | tr '\n' ' ')
[ "$seen" = "vscale = 0.350000 vscale = 0.250000 par3 = 0.000000 " ] || fail "the child saw: $seen"
printf '%s\n' "$out" | grep -qx "parent Nodarium closing..." || fail "the parent did not close: $out"
printf '%s\n' "$out" | grep -qx "child Nodarium closing..." || fail "the child did not close: $out"

[ "$failures" -eq 0 ] && echo "shm: all passed"
exit $((failures > 0))
