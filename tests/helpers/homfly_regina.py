# homfly_regina.py — run by regina-python: the HOMFLY helper's answer on torus knots and links, long
# closed braids of 3-5 strands (with curls and cancelling letters too), the program's drawings of closed
# braids and its random diagrams, against Regina's on the same diagrams; every closed braid and every
# drawing of one must take a narrow road.
#
#   regina-python -q homfly_regina.py HELPER SOURCE_ROOT
import os
import subprocess
import sys

import regina

helper, root = sys.argv[1:3]
sys.path.insert(0, os.path.join(root, "tests", "support"))
from homfly_codes import families, helper_terms, pd_code, regina_terms  # noqa: E402

failures = 0
cases = families(root, heavy=False)
for family, name, code in cases:
    run = subprocess.run([helper, "-stdin", "-quiet", "-nd"], input=code, capture_output=True, text=True,
                         timeout=120)
    lines = run.stdout.splitlines()
    if run.returncode != 0 or len(lines) != 2 or lines[0] != "The polynomial is":
        failures += 1
        print(f"{name}: the helper answered {run.stdout!r} (status {run.returncode})")
        continue
    want = regina_terms(regina.Link.fromPD(pd_code(code)).homflyLM())
    if helper_terms(lines[1]) != want:
        failures += 1
        print(f"{name}: {lines[1][:200]} is not Regina's {want}")
    if family != "random" and "narrow road" not in run.stderr:
        failures += 1
        print(f"{name}: took {run.stderr.strip()!r}")
print(f"{len(cases) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
