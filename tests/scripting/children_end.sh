#!/usr/bin/env bash
# Every program the program starts ends with it, and so does whatever that program starts in turn: for
# each kind of child (the opener, speech waited for and in the background, a PDF converter, a line of
# Lua's spawnND, os.execute and io.popen) the program is killed with SIGKILL while the child and its own
# child run, and no process of it is left a moment later (a zombie counts as ended). With the program
# ending by itself, the same.
# usage: children_end.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
work=$(mktemp -d)
export NODARIUM_HOME="$root/resources" HOME="$work" TZ=UTC LC_ALL=C ASAN_OPTIONS=detect_leaks=0
# shellcheck source=../support/wait.sh
. "$root/tests/support/wait.sh"
cd "$work" || exit 1
started=()
cleanup() {
  local p
  exec 7>&- 2>/dev/null
  for p in "${started[@]}"; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# a stand-in for every outside program: it starts a child of its own, tells both process ids and waits
mkdir bin
cat >bin/child-maker <<'FAKE'
#!/bin/sh
sleep 300 &
echo "$$ $!" >>"$HOME/children.$CHILD_CASE"
wait
FAKE
chmod +x bin/child-maker
ln -s child-maker bin/espeak-ng

ended() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
all_ended() {
  local p
  for p in "$@"; do ended "$p" || { echo "$p"; return 1; }; done
}
# the processes of the case's children: the stand-in and its own child
children_of() { [ -s "children.$1" ] && tr ' ' '\n' <"children.$1" | grep -c . | grep -qx 2 && cat "children.$1"; }

# NAME|HOW IT ENDS (kill or exit)|LINES (;-separated, the last one starts the child)
cases=(
  "opener|kill|www example.org"
  "speech|kill|say -on; say hello"
  "background-speech|kill|say -on; say -bg; say hello; echo spoken"
  "converter|kill|torus 2 3; pdfout -path $work/bin/child-maker; pdfout k"
  "lua|kill|lua . spawnND('child-maker')"
  "lua-execute|kill|lua . os.execute('child-maker')"
  "lua-popen|kill|lua . piped = io.popen('child-maker')"
  "background-speech-at-exit|exit|say -on; say -bg; say hello; echo spoken"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name how lines <<<"$c"
  rm -f "in.$name"
  mkfifo "in.$name"
  CHILD_CASE=$name NODARIUM_OPENER=$work/bin/child-maker PATH="$work/bin:$PATH" \
    "$program" -nographics <"in.$name" >"out.$name" 2>&1 &
  pid=$!
  started+=("$pid")
  exec 7>"in.$name"
  printf '%s\n' "$lines" | tr ';' '\n' | sed 's/^ *//' >&7
  if ! wait_until "the children of $name" 60 children_of "$name"; then
    fail "$name: no child started: $(tail -3 "out.$name")"
    exec 7>&-
    continue
  fi
  read -r child grandchild <"children.$name"
  started+=("$child" "$grandchild")
  # the program's own helpers (the watcher of the children's groups among them)
  read -r -a own <<<"$(pgrep -P "$pid" | tr '\n' ' ')"
  started+=("${own[@]}")
  if [ "$how" = kill ]; then
    kill -9 "$pid"
  else
    echo exit >&7
  fi
  exec 7>&-
  wait "$pid" 2>/dev/null
  wait_until "every process of $name to end" 10 all_ended "$child" "$grandchild" "${own[@]}" ||
    fail "$name: process $wait_seen outlived the program: $(ps -o pid,ppid,pgid,stat,args -p "$wait_seen" | tail -1)"
done

[ "$failures" -eq 0 ] || exit 1
echo "children end with the program: all checks passed"
