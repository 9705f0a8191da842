# homfly_regina_timer.py — run by regina-python for bench/polynomials: writes the crossing file of every
# diagram the HOMFLY benchmark compares into FOLDER and times Regina's homflyLM on it, by its default and
# its treewidth algorithm, each in a child process given LIMIT seconds. One line per diagram on standard
# output, tab-separated: family, name, crossing file, the default algorithm's milliseconds (or "-" past
# the limit or when Regina fails, as out of memory), Regina's polynomial in the helper's spelling (either
# algorithm's, or "-"), the treewidth algorithm's milliseconds (or "-"). HOMFLY_BENCH_ROWS, when set, is
# a regular expression: only the diagrams whose names it matches are timed.
#
#   regina-python -q homfly_regina_timer.py SOURCE_ROOT FOLDER [LIMIT]
import multiprocessing
import os
import queue
import re
import sys
import time

import regina

root, folder = sys.argv[1:3]
limit = float(sys.argv[3]) if len(sys.argv) > 3 else 60.0
sys.path.insert(0, os.path.join(root, "tests", "support"))
from homfly_codes import families, pd_code, regina_terms  # noqa: E402


def spelt(poly):
    """as the helper spells it: terms by rising power of M, then of L"""
    s = ""
    for (m, l), c in sorted(poly.items()):
        s += " - " if c < 0 else (" + " if s else "")
        if abs(c) != 1 or (m == 0 and l == 0):
            s += str(abs(c))
        s += "" if m == 0 else ("M" if m == 1 else f"M^{m}")
        s += "" if l == 0 else ("L" if l == 1 else f"L^{l}")
    return s or "0"


def timed(code, algorithm, answer):
    link = regina.Link.fromPD(pd_code(code))
    start = time.perf_counter()
    poly = link.homflyLM(algorithm)
    answer.put(((time.perf_counter() - start) * 1000, spelt(regina_terms(poly))))


def run(code, algorithm):
    """(milliseconds, polynomial), or None past the limit or when the child fails (out of memory)"""
    answer = multiprocessing.Queue()
    child = multiprocessing.Process(target=timed, args=(code, algorithm, answer))
    child.start()
    child.join(limit)
    if child.is_alive():
        child.kill()
        child.join()
        return None
    try:
        return answer.get(timeout=10)
    except queue.Empty:
        return None


rows = re.compile(os.environ["HOMFLY_BENCH_ROWS"]) if os.environ.get("HOMFLY_BENCH_ROWS") else None
for k, (family, name, code) in enumerate(families(root, heavy=True)):
    if rows and not rows.search(name):
        continue
    path = os.path.join(folder, f"diagram-{k}.txt")
    with open(path, "w") as out:
        out.write(code)
    default, treewidth = run(code, regina.ALG_DEFAULT), run(code, regina.ALG_TREEWIDTH)
    poly = default[1] if default else treewidth[1] if treewidth else "-"
    ms = f"{default[0]:.3f}" if default else "-"
    tw = f"{treewidth[0]:.3f}" if treewidth else "-"
    print(f"{family}\t{name}\t{path}\t{ms}\t{poly}\t{tw}", flush=True)
