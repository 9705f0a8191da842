# leak_report.sh — sourced by the drawing drivers that keep the leak check on while unwinding fast (the
# slow unwinder deadlocks in llvmpipe). Mesa's driver keeps memory to the process end and is unloaded
# before the check, so its leaks come with nameless frames the suppressions cannot match, and the
# sanitizer then ends the program with status 1. A leak of ours names a function past the allocator.

# only_foreign_leaks FILE — true when FILE holds a LeakSanitizer report, no other sanitizer error, and
# no leak whose stack names a function past its first frame (the allocator)
only_foreign_leaks() {
  grep -q 'ERROR: LeakSanitizer' "$1" || return 1
  grep -qE 'ERROR: AddressSanitizer|runtime error:' "$1" && return 1
  awk '/^(Direct|Indirect) leak/ { inside = 1; next } /^$/ { inside = 0 }
       inside && /^ *#[1-9][0-9]* / && / in / { own = 1 } END { exit own }' "$1"
}

# leaks_or_status FILE STATUS — what is wrong with a run that ended with STATUS and wrote its errors to
# FILE: nothing (status 0, or 1 for Mesa's leaks alone), else a line to fail with
leaks_or_status() {
  [ "$2" = 0 ] && return 0
  [ "$2" = 1 ] && only_foreign_leaks "$1" && return 0
  if grep -q 'ERROR: LeakSanitizer' "$1"; then
    echo "a leak of ours: $(grep -A4 -E '^(Direct|Indirect) leak' "$1" | grep -m3 ' in ' | tr -s ' ' | tr '\n' ' ')"
  else
    echo "the program ended with status $2"
  fi
}
