#!/usr/bin/env bash
# diagram_regina.sh PROGRAM SOURCE_ROOT — the diagram constructor on the DT codes Regina gives for the
# 249 prime knots up to ten crossings (see diagram_regina.py)
set -eu
program=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
HOME=$work NODARIUM_HOME=$root/resources regina-python -q "$root/tests/construct/diagram_regina.py" "$program" \
  "$root/tests/fixtures/knots-to-10-crossings-braids.txt" "$root/tests/support/algebra-stand-in" "$work"
