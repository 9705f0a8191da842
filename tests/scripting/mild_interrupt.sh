#!/usr/bin/env bash
# The hang-up signal interrupts mildly: a script being read (<long.nds, 100,000 lines of nops) and a relaxation
# run (go 100000000) stop with "interrupting mildly..." and the program answers the next typed line; scripts
# run again only after reset; with the numbered command file of minterrupt waiting, the signal interrupts
# nothing and the file is read before the next typed line. Long work stops too, the session kept: the
# lattice walk, a DLA run, files drawn quad by quad (STL, POV-Ray, JVX, whose drawing is silent but not
# its notice: the old file stays), the wait for the opener (whose process ends) and the reading of a
# constructor's lines.
# usage: mild_interrupt.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
source "$root/tests/support/wait.sh"
source "$root/tests/support/piped_run.sh"
pid=
trap 'exec 7>&- 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

mkfifo in
# 100,000 lines, each a hundred nops, so that the script outlasts the signal's way on a loaded machine
{
  echo "echo reading"
  seq 100000 | sed "s/.*/# 100 nop/"
  echo "echo finished"
} >long.nds
# an opener that takes its time, and says who it is
cat >slow-opener <<'OPENER'
#!/bin/sh
echo $$ >opener.pid
exec sleep 300
OPENER
chmod +x slow-opener
# a constructor that gives its first line and then takes its time
cat >ND-cons-slow <<'CONSTRUCTOR'
#!/bin/sh
echo "% Nodarium constructor"
exec sleep 300
CONSTRUCTOR
chmod +x ND-cons-slow
NODARIUM_OPENER=$work/slow-opener "$program" -nographics <in >out 2>&1 &
pid=$!
exec 7>in

send "<long.nds"
wait_until "the script's first line" 60 at_least 1 '^(Nodarium> )?reading$' || fail "the script never started: $(tail -3 out)"
kill -HUP "$pid"
wait_until "the notice" 60 at_least 1 'interrupting mildly\.\.\.' || fail "no notice after the script's hang-up: $(tail -3 out)"
send "echo answered"
wait_until "the next typed line" 60 at_least 1 'answered$' || fail "the typed line after the script's stop was not answered"
kill -0 "$pid" 2>/dev/null || fail "the hang-up ended the program"

# after reset, a relaxation run that would take hours
send "reset" "unknot 40 1" "echo relaxing; go 100000000"
wait_until "the relaxation run" 60 at_least 1 'relaxing$' || fail "the relaxation run never started: $(tail -3 out)"
kill -HUP "$pid"
wait_until "the second notice" 60 at_least 2 'interrupting mildly\.\.\.' || fail "no notice after the run's hang-up: $(tail -3 out)"
send "echo answered again"
wait_until "the typed line after the run" 60 at_least 1 'answered again$' || fail "the typed line after the run's stop was not answered"

# scripts stay stopped until reset, and say why
echo "echo ran again" >short.nds
send "<short.nds" "echo before reset" "reset" "<short.nds" "echo after reset"
wait_until "the lines around reset" 60 at_least 1 'after reset$' || fail "the lines around reset were not answered: $(tail -3 out)"
[ "$(count 'ran again$')" -eq 1 ] || fail "the script ran $(count 'ran again$') times, once expected (after reset)"
sed -n '/before reset$/q;p' out | grep -q 'ran again' && fail "a script ran before reset"
# the script the held interrupt stopped says why, once
[ "$(sed -n '/answered again$/,/before reset$/p' out | grep -c "stopped: the mild interrupt holds until \`reset'")" -eq 1 ] ||
  fail "the script stopped before reset did not say why once: $(sed -n '/answered again$/,/before reset$/p' out)"

# the numbered command file waiting: nothing is interrupted, the file is read before the next typed line
send "minterrupt nd-int.nds 7"
wait_until "minterrupt's answer" 60 at_least 1 "File: \`nd-int.nds', number = 7\." || fail "minterrupt did not answer: $(tail -3 out)"
echo "echo from the command file" >nd-int7.nds
kill -HUP "$pid"
send "echo typed"
wait_until "the typed line after the file" 60 at_least 1 'typed$' || fail "the typed line after the file was not answered"
grep -E 'from the command file$|typed$' out | tr '\n' '|' | grep -q 'from the command file|.*typed|' ||
  fail "the command file was not read before the typed line: $(tail -4 out)"
[ "$(count 'interrupting mildly')" -eq 2 ] || fail "the signal with the command file waiting interrupted"
send "<short.nds"

# long work, each after reset: MARKER|SETUP LINES (;-separated)|THE LONG LINE
long_work=(
  "walk|bfacf size 20; bfacf news NNEESSWW|bfacf step 300000000"
  "dla|unknot 2000 1; dla seed knot; unknot 3000 1; dla points knot|dla 100000000"
  "stl|unknot 20000 1|stlout old"
  "pov|unknot 20000 1|povray old"
  "jvx|unknot 20000 1|jvxout old"
  "www||www example.org"
  "constructor||construct slow"
)
# with no command file waiting the signal interrupts again
rm -f nd-int7.nds
echo old >old.stl
echo old >old.pov
echo old >old.jvx
notices=$(count 'interrupting mildly')
for work_case in "${long_work[@]}"; do
  IFS='|' read -r marker setup line <<<"$work_case"
  send "reset"
  [ -n "$setup" ] && send "$setup"
  send "echo long-$marker; $line"
  wait_until "the $marker work to start" 60 at_least 1 "long-$marker\$" || fail "the $marker work never started: $(tail -3 out)"
  [ "$marker" = www ] && { wait_until "the opener" 60 test -s opener.pid || fail "the opener never ran"; }
  kill -HUP "$pid"
  notices=$((notices + 1))
  wait_until "the notice of $marker" 60 at_least "$notices" 'interrupting mildly\.\.\.' ||
    fail "no notice after the hang-up during $marker: $(tail -3 out)"
  send "echo answered-$marker"
  wait_until "the line after $marker" 60 at_least 1 "answered-$marker\$" || fail "the line after $marker was not answered"
done
kill -0 "$pid" 2>/dev/null || fail "the hang-up during long work ended the program"
for f in stl pov jvx; do
  [ "$(cat old.$f)" = old ] || fail "the interrupted export replaced old.$f"
  grep -q "\`old.$f' not written" out || fail "the interrupted export of old.$f did not say so"
  grep -q "written to file \`old.$f'" out && fail "the interrupted export of old.$f claimed it written"
done
for t in .nd-save*; do [ -e "$t" ] && fail "an interrupted export left its temporary $t"; done
grep -q "\`slow-opener' stopped by the interrupt" out || fail "the opener's stop was not told"
grep -q "\`ND-cons-slow' stopped by the interrupt" out || fail "the constructor's stop was not told"
opener=$(cat opener.pid 2>/dev/null)
ended() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
[ -n "$opener" ] && { wait_until "the opener to end" 30 ended "$opener" || fail "the stopped opener still runs"; }

send "exit"
exec 7>&-
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ "$(count 'ran again$')" -eq 2 ] || fail "a script did not run after the command file's hang-up"
grep -q 'finished' out && fail "the interrupted script read on to its end"
[ "$failures" -eq 0 ] || { echo "--- output:"; tail -20 out; exit 1; }
echo "mild interrupt: all checks passed"
