#!/usr/bin/env bash
# check_writers.sh SOURCE_DIR — every file the program writes is opened by foundation/files
# (open_for_replacing, open_file): the old file is replaced only when the new one is whole, a FIFO or a
# device is refused instead of blocking, and logs and recordings are opened in place by the same code.
# Any other opening for writing in src/ fails this test, unless it stands in ALLOWED below with its
# reason; an ALLOWED entry that no longer matches fails it too, so the list only shrinks.
set -u
src=${1:?source folder}/src

# the one module that opens files for writing
OWNER=foundation/files.cpp

# "file text-on-the-line" per entry, under a "# reason" line that holds for the entries after it
ALLOWED=''
read -r -d '' ALLOWED <<'EOF'
# an outside program's own output, opened in the child (platform/child_process opens what these list):
# a redirection the user typed, or the answer file a helper writes into a scratch name that is read back
# and removed
platform/outside_program.cpp streams.push_back({1, file, O_WRONLY
platform/outside_program.cpp streams.push_back({2, file, O_WRONLY
invariants/outside_helpers.cpp streams.push_back({1, out, O_WRONLY
# a pipe to a program a Lua script started with io.popen, no file
scripting/lua_programs.cpp fdopen(ours, mode)
# the HOMFLY helper's crossing file when no name is given: a file in memory (memfd), no file on disk
invariants/homfly.cpp fdopen(c, "w+")
# a named semaphore shared by the program's instances, no file
scripting/links.cpp sem_open
EOF

# openings that may write: fopen/fdopen/freopen whose mode is not plain reading, the C++ output
# streams, creat, temporary files, and open() with any flag that writes or creates
writing='\b(freopen|creat|mkstemps?|mkostemps?|tmpfile)[[:space:]]*\(|\b(std::)?(basic_)?o?fstream\b|\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b'
opening='\b(fopen|fdopen)[[:space:]]*\('
reading='\b(fopen|fdopen)[[:space:]]*\([^;]*,[[:space:]]*"rb?"[[:space:]]*\)'

status=0
declare -A used
found=$(cd "$src" && grep -rnE --include='*.cpp' --include='*.h' "$writing|$opening" . | sed 's|^\./||')
while IFS= read -r hit; do
  [ -n "$hit" ] || continue
  file=${hit%%:*}
  rest=${hit#*:}
  text=${rest#*:}
  [ "$file" = "$OWNER" ] && continue
  # a comment names a call without making it, and an include opens nothing
  [[ "$text" =~ ^[[:space:]]*(//|#[[:space:]]*include) ]] && continue
  # a read-only fopen or fdopen, with nothing else that writes on the line
  if ! [[ "$text" =~ $writing ]]; then
    stripped=$(sed -E "s/$reading//g" <<<"$text")
    [[ "$stripped" =~ $opening ]] || continue
  fi
  allowed=0
  n=0
  while IFS= read -r entry; do
    n=$((n + 1))
    [[ -z "$entry" || "$entry" == \#* ]] && continue
    if [ "${entry%% *}" = "$file" ] && [[ "$text" == *"${entry#* }"* ]]; then
      allowed=1
      used[$n]=1
    fi
  done <<<"$ALLOWED"
  if [ "$allowed" = 0 ]; then
    echo "src/$hit"
    echo "    opens a file for writing outside $OWNER: use open_for_replacing (in place for a log)"
    status=1
  fi
done <<<"$found"

n=0
while IFS= read -r entry; do
  n=$((n + 1))
  [[ -z "$entry" || "$entry" == \#* ]] && continue
  if [ -z "${used[$n]+x}" ]; then
    echo "ALLOWED entry no longer happens: $entry (remove it)"
    status=1
  fi
done <<<"$ALLOWED"

[ "$status" = 0 ] && echo "every file written in src/ is opened by $OWNER"
exit $status
