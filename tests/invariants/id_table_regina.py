# id_table_regina.py — run by regina-python: every line of the identification table holds Regina's facts
# for that knot, built in Regina from the same braid: determinant, Alexander polynomial and (for one of
# the two mirror images) the HOMFLY polynomial in l and m.
#
#   regina-python -q id_table_regina.py ID_TABLE BRAIDS_TABLE
import os
import re
import sys

import regina

id_table, braids = sys.argv[1:3]
# regina-python runs the script without __file__: the shared helpers are found beside the fixtures
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(braids)), "..", "support"))
from regina_knots import alexander_from_conway, conway_coefficients, ours, pd_of_braid, reginas  # noqa: E402


rows = {}
for line in open(id_table):
    if line.startswith("#") or not line.strip():
        continue
    name, determinant, alexander, homfly, mirror = line.rstrip("\n").split("\t")
    rows[name] = (int(determinant), alexander, ours(homfly), ours(mirror))

failures = checked = 0
for line in open(braids):
    words = line.split()
    if not words or words[0].startswith("#") or words[0] == "0_1":
        continue
    name = words[0]
    link = regina.Link.fromPD(pd_of_braid(int(words[1]), [int(x) for x in words[2:]]))
    alexander = alexander_from_conway(conway_coefficients(link.homflyAZ()))
    determinant = abs(sum(a * (-1) ** k for k, a in enumerate(alexander)))
    lm = reginas(link.homflyLM())
    checked += 1
    row = rows.get(name)
    problems = []
    if row is None:
        problems.append("missing from the table")
    else:
        if row[0] != determinant:
            problems.append(f"determinant {row[0]}, Regina's {determinant}")
        if row[1] != "[" + ", ".join(str(a) for a in alexander) + "]":
            problems.append(f"Alexander {row[1]}, Regina's {alexander}")
        if lm not in (row[2], row[3]):
            problems.append(f"HOMFLY {row[2]} / {row[3]}, Regina's {lm}")
    if problems:
        failures += 1
        print(name + ": " + "; ".join(problems))
print(f"{checked - failures} passed, {failures} failed")
sys.exit(1 if failures or checked != 249 or len(rows) != 249 else 0)
