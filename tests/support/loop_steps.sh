# loop_steps.sh — sourced by the drivers that run the program in its main loop (without -stdin) and hand
# it command lines as they go, each once what the driver waits for has happened. The driver sets work
# (its private folder) and puts "$(first_step)" last on the program's -start line: from then on a timer of
# the program looks for the next step file every 0.05 s. `step LINE...` writes that file; the program runs
# its lines once, then looks for the one after. Timers run in every mode of the loop, idle or not.
steps=0
# the scripts that look for step file N: look runs it once it exists, else again looks later
_step_lookers() {
  printf 'if exists %s/step%d.nds then <%s/step%d.nds else <%s/again%d.nds\n' "$work" "$1" "$work" "$1" "$work" "$1" \
    >"$work/look$1.nds"
  printf 'tfunc 0.05 "<%s/look%d.nds"\n' "$work" "$1" >"$work/again$1.nds"
}
# the command that starts looking for the first step
first_step() {
  _step_lookers 1
  printf 'read %s/look1.nds' "$work"
}
# step LINE... — the program runs these lines once, as one script, then looks for the next step
step() {
  steps=$((steps + 1))
  _step_lookers $((steps + 1))
  { printf '%s\n' "$@"; printf '<%s/look%d.nds\n' "$work" $((steps + 1)); } >"$work/step.part"
  mv "$work/step.part" "$work/step$steps.nds"
}
