#!/usr/bin/env python3
"""polynomials.py PROGRAM SOURCE_ROOT [--write] — every shipped entry of the knot table keeps its HOMFLY and
Alexander polynomials (tests/fixtures/knot-table-polynomials.txt, one line an entry: name, HOMFLY in L and
M, Alexander answer, tab-separated), and `homfly az` and `homfly mm` spell the same polynomial as `homfly`.
With --write the fixture is made from the program's answers instead."""
import os
import re
import subprocess
import sys
import tempfile

program, root = sys.argv[1], sys.argv[2]
write = "--write" in sys.argv[3:]
fixture = os.path.join(root, "tests", "fixtures", "knot-table-polynomials.txt")
stand_in = os.path.join(root, "tests", "support", "algebra-stand-in")
entries = sorted((n for n in os.listdir(os.path.join(root, "resources", "basic"))
                  if re.fullmatch(r"\d+(\.\d+)+", n)), key=lambda n: [int(x) for x in n.split(".")])

script = ["alex maple " + stand_in]
for e in entries:
    script += ["load " + e, "homfly", "homfly az", "homfly mm", "alex"]
with tempfile.TemporaryDirectory() as work:
    env = dict(os.environ, HOME=work, NODARIUM_HOME=os.path.join(root, "resources"), LC_ALL="C", TZ="UTC",
               ASAN_OPTIONS="detect_leaks=0")
    result = subprocess.run([program, "-nographics"], input="\n".join(script) + "\n", capture_output=True,
                            text=True, cwd=work, env=env, timeout=3000)
answers = result.stdout.split("Nodarium> ")[2:]
if len(answers) < 5 * len(entries):
    sys.exit(f"FAIL: {len(answers)} answers for {len(entries)} entries")


def after(prefix, text):
    for line in text.splitlines():
        if line.startswith(prefix):
            return line[len(prefix):]
    return None


def terms(text, variables):
    """{(power of first, power of second): coefficient} of a spelling; variables maps a factor's letter to
    its place (0 or 1) and the exponent form; signs stand apart from the terms"""
    poly = {}

    def add(sign, words):
        coefficient, powers = 1, [0, 0]
        for factor in "*".join(words).split("*"):
            for part in re.findall(r"\d+|[A-Za-z](?:\^\(?-?\d+\)?)?", factor):
                if part.isdigit():
                    coefficient = int(part)
                    continue
                e = re.search(r"-?\d+", part[1:])
                powers[variables[part[0]]] = int(e.group(0)) if e else 1
        key = tuple(powers)
        poly[key] = poly.get(key, 0) + sign * coefficient

    sign, words = 1, []
    for word in text.split():
        if word in ("+", "-"):
            if words:
                add(sign, words)
            sign, words = (-1 if word == "-" else 1), []
            continue
        if not words and word.startswith("-"):
            sign, word = -sign, word[1:]
        words.append(word)
    if words:
        add(sign, words)
    return {k: v for k, v in poly.items() if v}


failures = []
lines = []
expected = {}
if not write:
    for line in open(fixture):
        if not line.startswith("#"):
            name, homfly, alex = line.rstrip("\n").split("\t")
            expected[name] = (homfly, alex)
for k, e in enumerate(entries):
    load, plain, az, mm, alex = answers[5 * k:5 * k + 5]
    homfly = after("HOMFLY polynomial: ", plain)
    a = after("HOMFLY polynomial (a, z): ", az)
    m = after("HOMFLY polynomial (Mathematica): ", mm)
    alex_answer = " | ".join(alex.strip().splitlines())
    if homfly is None or a is None or m is None:
        failures.append(f"{e}: no polynomial: {plain!r} {az!r} {mm!r}")
        continue
    lines.append(f"{e}\t{homfly}\t{alex_answer}")
    if write:
        continue
    if (homfly, alex_answer) != expected.get(e):
        failures.append(f"{e}: now {homfly!r} / {alex_answer!r}, was {expected.get(e)!r}")
    if not re.fullmatch(r"[-+ 0-9ML^]*", homfly):
        failures.append(f"{e}: not a polynomial: {homfly!r}")
        continue
    lm = terms(homfly, {"M": 0, "L": 1})
    # a and z: L = i a, M = -i z, so the coefficient of L^l M^m is i^(l - m) times that of a^l z^m
    from_az = {(mp, lp): c * (-1) ** (((lp - mp) // 2) % 2) for (lp, mp), c in terms(a, {"a": 0, "z": 1}).items()}
    if from_az != lm:
        failures.append(f"{e}: homfly az {a!r} is not {homfly!r}")
    if terms(m, {"M": 0, "L": 1}) != lm:
        failures.append(f"{e}: homfly mm {m!r} is not {homfly!r}")
if write:
    with open(fixture, "w") as out:
        out.write("# Every shipped knot-table entry: its name, its HOMFLY polynomial in L and M and the answer of `alex`\n")
        out.write("# (the Alexander polynomial's coefficients from t^0); tab-separated. Made by\n")
        out.write("# tests/knot-table/polynomials.py --write.\n")
        out.write("\n".join(lines) + "\n")
    print(f"wrote {len(lines)} entries")
    sys.exit(0)
if failures:
    print("\n".join("FAIL: " + f for f in failures[:40]))
    print(f"{len(failures)} failures")
    sys.exit(1)
print(f"ok: {len(entries)} entries")
