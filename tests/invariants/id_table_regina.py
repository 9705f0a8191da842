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
from regina_knots import alexander_from_conway, conway_coefficients, pd_of_braid  # noqa: E402


def ours(text):
    """our HOMFLY text ("3L^4 - M^2L^-2 + ...") as {(power of L, power of M): coefficient}"""
    terms = {}
    for sign, c, body in re.findall(r"([+-]?)\s*(\d*)((?:[LM](?:\^-?\d+)?)*)", text.replace(" ", "")):
        if not c and not body:
            continue
        value = (int(c) if c else 1) * (-1 if sign == "-" else 1)
        powers = dict(L=0, M=0)
        for letter, power in re.findall(r"([LM])(?:\^(-?\d+))?", body):
            powers[letter] = int(power) if power else 1
        key = (powers["L"], powers["M"])
        terms[key] = terms.get(key, 0) + value
    return {k: v for k, v in terms.items() if v}


def reginas(poly):
    """Regina's Laurent polynomial in x and y (str form) in the same dictionary form"""
    text = str(poly).replace(" - ", " + -")
    terms = {}
    for term in text.split(" + "):
        term = term.strip()
        m = re.fullmatch(r"(-?)(\d*)\s*(x(\^(-?\d+))?)?\s*(y(\^(-?\d+))?)?", term)
        value = (int(m.group(2)) if m.group(2) else 1) * (-1 if m.group(1) else 1)
        key = (int(m.group(5) or 1) if m.group(3) else 0, int(m.group(8) or 1) if m.group(6) else 0)
        terms[key] = terms.get(key, 0) + value
    return {k: v for k, v in terms.items() if v}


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
