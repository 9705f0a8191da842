# program_steps.sh — sourced (after wait.sh) by the drawing drivers whose program runs its main loop: the
# driver, not the clock, says when the program takes its next step. The program's start script ends with
# the lines `steps_begin` prints: they arm a timer function that looks every 0.1 s for the file
# step1.nds in the working folder, and mark step 0 in the log. `step LINE...` writes the next step's file
# (whole, by a rename) and waits until the program has run it: each step ends with its mark in the log and
# arms the look-out for the one after it. A found step runs 0.05 s later, from a timer of its own, so the
# window events the driver sent before writing it are served first. The look-outs outlive every
# `tfunc reset` (their priority is above 100). The program must run in the working folder, with -log
# unless the driver sets steps_wait=0 before sourcing this: then `step` returns once the file is written
# and the driver waits for the step's own effect (a program whose output is silenced meanwhile, as while
# a gallery loads, could not print the mark).
steps_log=${steps_log:-NDput.log}
steps_wait=${steps_wait:-1}
step_count=0

# the look-out for step N: runs the step once its file exists, else looks again
_steps_lookout() {
  printf '%s\n' "if exists step$1.nds then \"tfunc 0.05 <step$1.nds 99999\" else \"tfunc 0.1 <lookout$1.nds 99999\"" \
    >"lookout$1.nds"
}

# steps_begin — the lines that end the start script: the look-out for step 1 and the mark of step 0
steps_begin() {
  step_count=0
  rm -f step[0-9]*.nds lookout[0-9]*.nds
  _steps_lookout 1
  printf '%s\n' "tfunc 0.1 <lookout1.nds 99999" "echo @step 0"
}

# first_step — the same start as one command, for the end of a -start line (no mark of step 0)
first_step() {
  step_count=0
  rm -f step[0-9]*.nds lookout[0-9]*.nds
  _steps_lookout 1
  printf '%s' "tfunc 0.1 <lookout1.nds 99999"
}

# wait_for_step N [SECONDS] — until the program has run step N (0: its start script)
wait_for_step() { wait_for_log "$steps_log" "^@step $1\$" "${2:-$wait_deadline}"; }

# step LINE... — the program runs the lines as its next step; returns 1 (saying what it saw) when the
# step's mark does not reach the log in time (with steps_wait=0 it does not wait)
step() {
  local n=$((step_count + 1))
  _steps_lookout $((n + 1))
  if [ "$steps_wait" = 1 ]; then
    printf '%s\n' "$@" "tfunc 0.1 <lookout$((n + 1)).nds 99999" "echo @step $n" >"step$n.tmp"
  else
    printf '%s\n' "$@" "tfunc 0.1 <lookout$((n + 1)).nds 99999" >"step$n.tmp"
  fi
  mv "step$n.tmp" "step$n.nds"
  step_count=$n
  [ "$steps_wait" = 1 ] || return 0
  wait_for_step "$n"
}

# step_exit [LINE...] — the last step: the lines, then `exit force`; the driver then waits for the end
step_exit() {
  local n=$((step_count + 1))
  printf '%s\n' "$@" "exit force" >"step$n.tmp"
  mv "step$n.tmp" "step$n.nds"
  step_count=$n
}
