# diagram_regina.py — run by regina-python: every prime knot of the braids table is built in Regina,
# its DT code taken from there and handed to the program's `diagram`; each knot must read its code back
# with `dowker`, and have Regina's determinant and Alexander polynomial (from the Conway polynomial,
# which is its HOMFLY polynomial at a = 1).
#
#   regina-python -q diagram_regina.py PROGRAM BRAIDS_TABLE STAND_IN WORK_FOLDER
import os
import re
import subprocess
import sys

import regina

program, table, stand_in, work = sys.argv[1:5]


def pd_of_braid(strands, word):
    """the PD code of the closed braid (each crossing counterclockwise from the incoming under strand)"""
    labels = [1]

    def new():
        labels[0] += 1
        return labels[0] - 1

    start = [new() for _ in range(strands)]
    current = list(start)
    crossings = []
    for g in word:
        i = abs(g) - 1
        left, right = current[i], current[i + 1]
        left_out, right_out = new(), new()
        crossings.append([left, right, right_out, left_out] if g > 0 else [right, right_out, left_out, left])
        current[i], current[i + 1] = left_out, right_out
    closing = {current[j]: start[j] for j in range(strands)}
    closed = [[closing.get(e, e) for e in x] for x in crossings]
    number = {e: k + 1 for k, e in enumerate(sorted({e for x in closed for e in x}))}
    return [[number[e] for e in x] for x in closed]


def conway_coefficients(homfly_az):
    """the Conway polynomial's coefficients of z^0, z^2, ...: the HOMFLY polynomial in (a, z) at a = 1"""
    text = str(homfly_az).replace(" - ", " + -").replace("- ", "-")
    coefficients = {}
    for term in text.split(" + "):
        term = term.strip()
        m = re.fullmatch(r"(-?\d*)\s*(x(\^-?\d+)?)?\s*(y(\^(\d+))?)?", term)
        if not m:
            raise ValueError("unreadable HOMFLY term " + term)
        c = m.group(1)
        c = 1 if c in ("", None) else (-1 if c == "-" else int(c))
        power = 0 if not m.group(4) else int(m.group(6) or 1)
        coefficients[power] = coefficients.get(power, 0) + c
    top = max(coefficients)
    return [coefficients.get(2 * k, 0) for k in range(top // 2 + 1)]


def alexander_from_conway(c):
    """Δ(t) = ∇(t^½ − t^-½), as coefficients from t^0, normalised to lowest power t^0 and Δ(1) = 1"""
    top = len(c) - 1
    total = [0] * (2 * top + 1)
    for k, ck in enumerate(c):
        # ck (t − 1)^(2k) t^(top − k)
        binomial = [1]
        for _ in range(2 * k):
            binomial = [a - b for a, b in zip(binomial + [0], [0] + binomial)]
        for j, b in enumerate(binomial):
            total[top - k + j] += ck * b * (1 if (2 * k - j) % 2 == 0 else 1)
    while total and total[0] == 0:
        total.pop(0)
    while total and total[-1] == 0:
        total.pop()
    if sum(total) < 0:
        total = [-x for x in total]
    return total


knots = []
for line in open(table):
    if line.startswith("#") or not line.strip():
        continue
    words = line.split()
    if words[0] == "0_1":
        continue
    link = regina.Link.fromPD(pd_of_braid(int(words[1]), [int(x) for x in words[2:]]))
    link.intelligentSimplify()
    code = link.dt().split()
    alexander = alexander_from_conway(conway_coefficients(link.homflyAZ()))
    determinant = abs(sum(a * (-1) ** k for k, a in enumerate(alexander)))
    knots.append((words[0], code, determinant, alexander))

script = ["alex maple " + stand_in]
for name, code, _, _ in knots:
    script += ["diagram " + " ".join(code), "dowker", "det", "alex"]
result = subprocess.run([program, "-nographics"], input="\n".join(script) + "\n", capture_output=True,
                        text=True, cwd=work, timeout=1200)
answers = [l[len("Nodarium> "):] for l in result.stdout.split("\n") if l.startswith("Nodarium> ")]
# each knot: the diagram's load line, its code, its determinant, and the two lines of the polynomial
lines = result.stdout.split("Nodarium> ")[2:]
failures = 0
for k, (name, code, determinant, alexander) in enumerate(knots):
    block = lines[4 * k:4 * k + 4]
    got_code = block[1].split() if len(block) > 1 else []
    got_det = block[2].strip() if len(block) > 2 else ""
    want_poly = " poly is [" + ", ".join(str(a) for a in alexander) + "]"
    got_poly = block[3].split("\n")[0] if len(block) > 3 else ""
    if got_code != code or got_det != str(determinant) or got_poly != want_poly:
        failures += 1
        print(f"{name}: code {' '.join(code)}: read back {' '.join(got_code)}, det {got_det} (want "
              f"{determinant}), {got_poly.strip()} (want {want_poly.strip()})")
print(f"{len(knots) - failures} passed, {failures} failed")
sys.exit(1 if failures or len(knots) != 249 else 0)
