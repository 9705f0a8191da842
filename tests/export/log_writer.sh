#!/usr/bin/env bash
# The log ("-log", NDput.log) is said to be written only when it was: a run that says more than the disc
# takes, on a full disc (a small tmpfs filled up first, in a mount namespace of its own) and past a
# file-size limit, ends with "`NDput.log' not written whole" on standard error and never with "Log file
# written"; a run with room ends with the success line and a log that holds what was said.
# usage: log_writer.sh PROGRAM SOURCE_ROOT
set -u
program=$(readlink -f "$1")
root=$2
source "$root/tests/support/check_script.sh"

success=" *** Log file written to \`NDput.log'"
cut=" *** \`NDput.log' not written whole"
# about 30 KiB of console text, past the 16 KiB limit and the 16 KiB disc
session() {
  for i in $(seq 1 400); do echo "echo line $i of the log, long enough to fill a small disc soon"; done
  echo "echo last line"
  echo "exit"
}

# case | its folder | its file-size limit
cases=(
  "room|room|unlimited"
  "file-size limit|limit|16"
  "full disc|disc|unlimited"
)

mkdir room limit disc
# in a mount namespace of its own: disc/ becomes a 16 KiB tmpfs, filled to its last byte
mount_disc() {
  mount -t tmpfs -o size=16k tmpfs disc && { head -c 1M /dev/zero >disc/filler 2>/dev/null; true; }
}
full_disc=1
unshare -rm bash -c "$(declare -f mount_disc); mount_disc && [ \$(stat -f -c %a disc) = 0 ]" 2>/dev/null ||
  full_disc=0

for entry in "${cases[@]}"; do
  IFS='|' read -r what folder limit <<<"$entry"
  if [ "$folder" = disc ] && [ "$full_disc" = 0 ]; then
    echo "SKIP $what: no tmpfs can be mounted here (no user namespaces)"
    continue
  fi
  # the status and the log's size are kept outside the folder: the disc has no room for them
  run="cd $folder && ulimit -f $limit && timeout 60 $program -nographics -log; echo \$? >$work/status; \
    stat -c %s NDput.log >$work/size"
  if [ "$folder" = disc ]; then
    session | unshare -rm bash -c "$(declare -f mount_disc); mount_disc && $run" 2>"$folder.err" | cat >"$folder.out"
  else
    # the console through a pipe, which no file-size limit cuts
    session | bash -c "$run" 2>"$folder.err" | cat >"$folder.out"
  fi
  grep -qF "last line" "$folder.out" || fail "$what: the run ended early: $(tail -3 "$folder.err")"
  [ "$(cat status 2>/dev/null)" = 0 ] || fail "$what: exit status $(cat status 2>/dev/null)"
  size=$(cat size 2>/dev/null)
  if [ "$folder" = room ]; then
    grep -qxF "$success" "$folder.err" || fail "$what: no success line: $(cat "$folder.err")"
    grep -qF "not written whole" "$folder.err" && fail "$what: said the log was cut"
    grep -qF "last line" room/NDput.log || fail "$what: the log lacks the last line"
    head -1 room/NDput.log | grep -q "^Nodarium Output: " || fail "$what: the log has no heading"
    whole_size=${size:-0}
  else
    grep -qxF "$cut" "$folder.err" || fail "$what: no \"\`NDput.log' not written whole\": $(cat "$folder.err")"
    grep -qF "Log file written" "$folder.err" && fail "$what: said the log was written"
    # the double is a true one: the log really did not fit
    [ "${size:-0}" -lt "$whole_size" ] || fail "$what: the log is $size bytes, as long as a whole one"
  fi
  rm -f status size
done

[ "$failures" = 0 ] || exit 1
echo "the log says it was written only when it was"
