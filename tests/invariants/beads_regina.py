# beads_regina.py — run by regina-python: closed braids and knots from `diagram`, whose beads lie in the
# z projection exactly on other strands, on each other and along other segments. For each the program's
# own saved beads are seen along a random direction (where nothing is degenerate), and the diagram seen
# there goes to Regina: the program's `homfly`, component count and `lnknum` table (all from its z
# projection) must agree with Regina's, and its `gauss` code must be a plane diagram of the same link.
# A closed braid must moreover be the closure of its word, every strand running the same way round: its
# `homfly` is Regina's of the word's closure and its `lnknum` table the linking numbers of the word's
# cycles of strands.
#
#   regina-python -q beads_regina.py PROGRAM SOURCE_ROOT WORK_FOLDER
import itertools
import os
import random
import subprocess
import sys

import numpy as np
import regina

program, root, work = sys.argv[1:4]
# regina-python runs the script without __file__: the shared helpers are found through the source root
sys.path.insert(0, os.path.join(root, "tests", "support"))
from regina_knots import (is_planar, ours, passages_of_gauss, pd_of_braid, pd_of_passages,  # noqa: E402
                          reginas)

rng = random.Random(20261228)

# the braids a tester met, then random ones on 2 to 6 strings of up to 30 letters using every generator
braids = [(5, "addDAadbDDdCBaBCdBD"), (6, "eBdaEBCBbdbdacc"), (6, "EbBDaaEDbBCcaEB"),
          (5, "BbbCadaDBbdDccABdcbABAccD")]
while len(braids) < 240:
    n = rng.randint(2, 6)
    letters = [chr(ord("a") + k) for k in range(n - 1)]
    letters += [c.upper() for c in letters]
    w = "".join(rng.choice(letters) for _ in range(rng.randint(n - 1, 30)))
    if all(chr(ord("a") + k) in w.lower() for k in range(n - 1)):
        braids.append((n, w))


def letter_numbers(w):
    return [ord(c) - 96 if c.islower() else -(ord(c) - 64) for c in w]


def closure_of_word(n, w):
    """the closed braid of a word on n strings, as the program reads the letters (a lower-case letter is a
    positive crossing): Regina's link, and the linking numbers of each pair of its components, the
    components being the cycles of strands the word's permutation makes"""
    numbers = letter_numbers(w)
    at = list(range(n))  # the strand at each place, strands named by the place they start at
    crossings = []
    for g in numbers:
        i = abs(g) - 1
        crossings.append((at[i], at[i + 1], 1 if g > 0 else -1))
        at[i], at[i + 1] = at[i + 1], at[i]
    cycle_of, cycles = {}, 0
    for s in range(n):
        if s not in cycle_of:
            t = s
            while t not in cycle_of:
                cycle_of[t] = cycles
                t = at.index(t)  # the strand ending at a place goes on as the strand starting there
            cycles += 1
    linking = {}
    for s, t, sign in crossings:
        a, b = sorted((cycle_of[s], cycle_of[t]))
        if a != b:
            linking[(a, b)] = linking.get((a, b), 0) + sign
    # pd_of_braid reads a positive letter as a negative crossing: the program's braid is its mirror image
    link = regina.Link.fromPD(pd_of_braid(n, [-g for g in numbers]))
    return link, cycles, {k: v // 2 for k, v in linking.items()}


def same_linking(table, want, count):
    """whether our `lnknum` table is the wanted one for some numbering of the components"""
    return any(all(table.get(key, 0) == want.get(tuple(sorted((p[key[0]], p[key[1]]))), 0)
                   for key in [(i, j) for i in range(count) for j in range(i + 1, count)])
               for p in itertools.permutations(range(count)))


# the random table must keep links of several components, where a component can run the wrong way round
shapes = [closure_of_word(n, w)[1] for n, w in braids]
assert sum(c == 2 for c in shapes) >= 30 and sum(c >= 3 for c in shapes) >= 30, shapes

# knots for `diagram`: the DT codes Regina gives for random closed braids that close into one component
codes = []
while len(codes) < 60:
    n = rng.randint(3, 5)
    w = [rng.choice([1, -1]) * rng.randint(1, n - 1) for _ in range(rng.randint(6, 16))]
    link = regina.Link.fromPD(pd_of_braid(n, w))
    if link.countComponents() != 1:
        continue
    link.intelligentSimplify()
    if link.size() >= 3:
        codes.append(link.dt())

cases = [f"braid -closed -strings {n} {w}" for n, w in braids] + [f"diagram {c}" for c in codes]
script = []
for k, line in enumerate(cases):
    script += [line, "homfly", "lnknum", "gauss", f"save k{k} oascii"]
result = subprocess.run([program, "-nographics"], input="\n".join(script) + "\n", capture_output=True, text=True,
                        cwd=work, timeout=1500)
blocks = result.stdout.split("Nodarium> ")[1:]


def read_beads(name):
    """the components of a saved text knot, each an array of bead positions"""
    comps = []
    for line in open(os.path.join(work, name)):
        if line.startswith("Component"):
            comps.append([])
        elif line.strip():
            comps[-1].append([float(v) for v in line.split()])
    return [np.array(c) for c in comps]


def seen_along(comps, direction):
    """the diagram of closed components seen along a direction: the passages of each component and the
    linking numbers of each pair; None when anything in the view is close to degenerate"""
    d = direction / np.linalg.norm(direction)
    u = np.cross(d, [1.0, 0, 0] if abs(d[0]) < 0.9 else [0, 1.0, 0])
    u /= np.linalg.norm(u)
    w = np.cross(d, u)  # (u, w, d) right-handed: d points at the viewer
    starts, ends, depth0, depth1, comp, index = [], [], [], [], [], []
    for c, beads in enumerate(comps):
        nxt = np.roll(beads, -1, axis=0)
        starts.append(np.stack([beads @ u, beads @ w], 1))
        ends.append(np.stack([nxt @ u, nxt @ w], 1))
        depth0.append(beads @ d)
        depth1.append(nxt @ d)
        comp += [c] * len(beads)
        index += list(range(len(beads)))
    a, b = np.concatenate(starts), np.concatenate(ends)
    z0, z1 = np.concatenate(depth0), np.concatenate(depth1)
    comp, index = np.array(comp), np.array(index)
    sizes = np.array([len(c) for c in comps])
    r = b - a
    on = [[] for _ in range(len(a))]  # per segment: (position, crossing, over)
    signs, pairs = [], []
    for i in range(len(a) - 1):
        j = np.arange(i + 1, len(a))
        s = r[j]
        q = a[j] - a[i]
        den = r[i, 0] * s[:, 1] - r[i, 1] * s[:, 0]
        with np.errstate(divide="ignore", invalid="ignore"):
            t = (q[:, 0] * s[:, 1] - q[:, 1] * s[:, 0]) / den
            v = (q[:, 0] * r[i, 1] - q[:, 1] * r[i, 0]) / den
        same = comp[j] == comp[i]
        gap = np.abs(index[j] - index[i])
        adjacent = same & ((gap <= 1) | (gap == sizes[comp[i]] - 1))
        hit = ~adjacent & (den != 0) & (t > -1e-6) & (t < 1 + 1e-6) & (v > -1e-6) & (v < 1 + 1e-6)
        for k in np.nonzero(hit)[0]:
            jj = j[k]
            if min(t[k], 1 - t[k], v[k], 1 - v[k]) < 1e-6:
                return None  # near a bead: look from elsewhere
            di = z0[i] + t[k] * (z1[i] - z0[i])
            dj = z0[jj] + v[k] * (z1[jj] - z0[jj])
            if abs(di - dj) < 1e-9:
                return None
            over, under = (i, jj) if di > dj else (jj, i)
            turn = r[over, 0] * r[under, 1] - r[over, 1] * r[under, 0]
            if abs(turn) < 1e-12:
                return None
            x = len(signs)
            signs.append(1 if turn > 0 else -1)
            pairs.append((comp[i], comp[jj]))
            on[i].append((t[k], x, i == over))
            on[jj].append((v[k], x, jj == over))
    passages, start = [], 0
    for beads in comps:
        passages.append([(o, x + 1, signs[x]) for g in range(start, start + len(beads))
                         for _, x, o in sorted(on[g])])
        start += len(beads)
    links = {}
    for (ci, cj), sign in zip(pairs, signs):
        if ci != cj:
            key = (min(ci, cj), max(ci, cj))
            links[key] = links.get(key, 0) + sign
    return passages, {k: v // 2 for k, v in links.items()}


def lnknum_table(text, n):
    """the linking numbers of our `lnknum` table, by pair"""
    table = {}
    for line in text.split("\n"):
        head, _, rest = line.partition(":")
        if head.strip().isdigit() and not line.startswith("total"):
            r = int(head)
            for k, value in enumerate(rest.split()[1:]):
                table[(r, r + 1 + k)] = int(value) if value.lstrip("-").isdigit() else value
    return table


failures = 0
for k, case in enumerate(cases):
    block = blocks[5 * k:5 * k + 5]
    problems = []
    comps = read_beads(f"k{k}") if os.path.exists(os.path.join(work, f"k{k}")) else []
    view = None
    for _ in range(10):
        if comps:
            view = seen_along(comps, np.array([rng.gauss(0, 1) for _ in range(3)]))
        if view and all(view[0]):
            break
        view = None
    if len(block) < 5 or view is None:
        failures += 1
        print(f"{case}: no answers or no clear view of its beads")
        continue
    passages, links = view
    link = regina.Link.fromPD(pd_of_passages(passages))
    link.intelligentSimplify()  # hundreds of crossings seen, tens after simplifying: HOMFLY in time
    homfly = block[1].strip()
    if not homfly.startswith("HOMFLY polynomial: ") or ours(homfly[19:]) != reginas(link.homflyLM()):
        problems.append(f"`homfly' {homfly}, Regina's {link.homflyLM()}")
    if link.countComponents() != len(comps):
        problems.append(f"{len(comps)} components, Regina's {link.countComponents()}")
    table = lnknum_table(block[2], len(comps))
    want = {(i, j): links.get((i, j), 0) for i in range(len(comps)) for j in range(i + 1, len(comps))}
    if table != want or sum(want.values()) != link.linking():
        problems.append(f"`lnknum' {table}, seen {want}, Regina's total {link.linking()}")
    try:
        gauss_pd = pd_of_passages(passages_of_gauss(block[3]))
        if not is_planar(gauss_pd):
            problems.append(f"`gauss' {block[3].strip()} is no plane diagram")
        else:
            drawn = regina.Link.fromPD(gauss_pd)
            drawn.intelligentSimplify()
            if drawn.homflyLM() != link.homflyLM():
                problems.append(f"`gauss' {block[3].strip()} is another link")
    except (ValueError, KeyError) as e:
        problems.append(f"`gauss' {block[3].strip()}: {e}")
    if k < len(braids):
        closed, cycles, linking = closure_of_word(*braids[k])
        closed.intelligentSimplify()
        if not homfly.startswith("HOMFLY polynomial: ") or ours(homfly[19:]) != reginas(closed.homflyLM()):
            problems.append(f"`homfly' {homfly}, Regina's of the closed word {closed.homflyLM()}")
        assert sum(linking.values()) == closed.linking(), (braids[k], linking, closed.linking())
        if len(comps) != cycles:
            problems.append(f"{len(comps)} components, the closed word's {cycles}")
        elif not same_linking(table, linking, cycles):
            problems.append(f"`lnknum' {table}, the closed word's {linking}")
    if problems:
        failures += 1
        print(case + ": " + "; ".join(problems))
print(f"{len(cases) - failures} passed, {failures} failed")
sys.exit(1 if failures or len(blocks) < 5 * len(cases) else 0)
