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
# regina-python runs the script without __file__: the shared helpers lie beside the stand-in
sys.path.insert(0, os.path.dirname(os.path.abspath(stand_in)))
from regina_knots import alexander_from_conway, conway_coefficients, pd_of_braid  # noqa: E402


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
