#!/usr/bin/env bash
# beads_regina.sh PROGRAM SOURCE_ROOT — closed braids and knots from `diagram` against Regina, seen from
# their own beads (see beads_regina.py)
set -eu
program=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
HOME=$work NODARIUM_HOME=$root/resources regina-python -q "$root/tests/invariants/beads_regina.py" "$program" "$root" \
  "$work"
