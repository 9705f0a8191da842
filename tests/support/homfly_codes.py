# homfly_codes.py — the HOMFLY helper's crossing files for the polynomial test and benchmark, the same
# diagrams as Regina links, and both sides' polynomials read into {(power of M, power of L): coefficient}.
# Regina's homflyLM has the helper's variables and normalisation (x = L, y = M) when the crossings carry
# the same signs, which the PD code below keeps.
import glob
import os
import random
import re


def closed_braid(strands, word):
    """the crossing file of a braid word's closure: letter +(i+1) is the positive crossing of strands i and
    i+1 (0-based), crossing k is letter k, the strand from the left over at a positive letter"""
    comps, done = [], [False] * strands
    for start in range(strands):
        if done[start]:
            continue
        comp, at = [], start
        while True:
            done[at] = True
            pos = at
            for k, g in enumerate(word):
                i = abs(g) - 1
                if pos == i:
                    comp.append((k, 1 if g > 0 else -1))
                    pos = i + 1
                elif pos == i + 1:
                    comp.append((k, 1 if g < 0 else -1))
                    pos = i
            at = pos
            if at == start:
                break
        comps.append(comp)
    return crossing_file(comps, [1 if g > 0 else -1 for g in word])


def crossing_file(comps, signs):
    out = [str(len(comps)), ""]
    for c in comps:
        out += [str(len(c)), "", " ".join(f"{x} {o} " for x, o in c), ""]
    out += [f"{x} {s}" for x, s in enumerate(signs)]
    return "\n".join(out) + "\n"


def read_crossing_file(text):
    """(components as lists of (crossing, over ±1), {crossing: sign})"""
    words = [int(w) for w in text.split()]
    at = 1
    comps = []
    for _ in range(words[0]):
        n = words[at]
        at += 1
        comps.append([(words[at + 2 * k], words[at + 2 * k + 1]) for k in range(n)])
        at += 2 * n
    signs = {}
    while at + 1 < len(words):
        signs[words[at]] = words[at + 1]
        at += 2
    return comps, signs


def pd_code(text):
    """the diagram's PD code, each crossing counterclockwise from the incoming under strand; components
    without crossings are left out"""
    comps, signs = read_crossing_file(text)
    edge, label = {}, 1
    for c, comp in enumerate(comps):
        for i in range(len(comp)):
            edge[(c, i)] = label  # the edge leaving passage i
            label += 1
    ends = {}
    for c, comp in enumerate(comps):
        for i, (x, over) in enumerate(comp):
            ends[(x, over)] = (edge[(c, (i - 1) % len(comp))], edge[(c, i)])
    pd = []
    for x, s in signs.items():
        ui, uo = ends[(x, -1)]
        oi, oo = ends[(x, 1)]
        pd.append([ui, oo, uo, oi] if s > 0 else [ui, oi, uo, oo])
    return pd


def helper_terms(text):
    """the helper's answer (" - L^-4 - 2L^-2 + M^2L^-2")"""
    poly, sign = {}, 1
    for word in text.split():
        if word in "+-":
            sign = -1 if word == "-" else 1
            continue
        m = re.fullmatch(r"(\d*)(?:M(?:\^(-?\d+))?)?(?:L(?:\^(-?\d+))?)?", word)
        c = int(m.group(1)) if m.group(1) else 1
        pm = 0 if "M" not in word else int(m.group(2) or 1)
        pl = 0 if "L" not in word else int(m.group(3) or 1)
        poly[(pm, pl)] = poly.get((pm, pl), 0) + sign * c
        sign = 1
    return {k: v for k, v in poly.items() if v}


def regina_terms(text):
    """Regina's homflyLM text ("x^-2 y^2 - 2 x^-2 - x^-4"), x = L, y = M"""
    poly = {}
    for term in str(text).replace(" - ", " + -").split(" + "):
        term = term.strip()
        if term.startswith("-"):
            sign, term = -1, term[1:].strip()
        else:
            sign = 1
        c, pm, pl = 1, 0, 0
        for part in term.split():
            if part.isdigit():
                c = int(part)
            elif part[0] in "xy":
                e = int(part[2:]) if part[1:2] == "^" else 1
                if part[0] == "x":
                    pl = e
                else:
                    pm = e
        poly[(pm, pl)] = poly.get((pm, pl), 0) + sign * c
    return {k: v for k, v in poly.items() if v}


def torus(p, q):
    return closed_braid(p, list(range(1, p)) * q)


def random_braid(strands, letters, seed, cancelling=False):
    """a random word using every generator; with cancelling, a letter is now and then followed by its
    inverse, and a curl is added on a strand of its own"""
    r = random.Random(seed)
    word = [r.choice((1, -1)) * g for g in range(1, strands)]
    while len(word) < letters:
        g = r.choice((1, -1)) * r.randint(1, strands - 1)
        word.append(g)
        if cancelling and r.random() < 0.1:
            word.append(-g)
    r.shuffle(word)
    if cancelling:
        word.insert(r.randrange(len(word)), r.choice((1, -1)) * strands)
        strands += 1
    return closed_braid(strands, word)


# table knots as closed braids: 3_1, 4_1, 5_1, 5_2, 6_1, 6_2, 6_3, 7_1
TABLE_BRAIDS = [("3_1", [1, 1, 1]), ("4_1", [1, -2, 1, -2]), ("5_1", [1] * 5), ("5_2", [1, 1, 1, 2, -1, 2]),
                ("6_1", [1, 1, 2, -1, -3, 2, -3]), ("6_2", [1, 1, 1, -2, 1, -2]), ("6_3", [1, 1, -2, 1, -2, -2]),
                ("7_1", [1] * 7)]


def knot_sum(words):
    """the connected sum of braid closures: each word moved onto strands that share one with the last"""
    word, top = [], 0
    for w in words:
        word += [(abs(g) + top) * (1 if g > 0 else -1) for g in w]
        top += max(abs(g) for g in w)
    return closed_braid(top + 1, word)


def families(root, heavy):
    """(family, name, crossing file) of every diagram compared; heavy adds the long ones only the
    benchmark times"""
    out = []
    for q in ([3, 21, 81, 151, 301] if heavy else [3, 21, 81, 151]):
        out.append(("T(2,q)", f"T(2,{q})", torus(2, q)))
    for q in ([4, 20, 23, 50, 100] if heavy else [4, 20, 23, 50]):
        out.append(("T(3,q)", f"T(3,{q})", torus(3, q)))
    for q in ([5, 9, 15, 25] if heavy else [5, 9, 15]):
        out.append(("T(4,q)", f"T(4,{q})", torus(4, q)))
    for p in ([2, 3, 4, 5, 6, 7] if heavy else [2, 3, 4, 5]):
        out.append(("T(p,p+1)", f"T({p},{p + 1})", torus(p, p + 1)))
    for strands, letters in ([(3, 100), (3, 300), (4, 150), (4, 300), (5, 100), (5, 200), (5, 300)] if heavy
                             else [(3, 100), (3, 300), (4, 150), (5, 40)]):
        out.append(("braid", f"{strands} strands, {letters} letters", random_braid(strands, letters, strands * letters)))
    for strands, letters in [(3, 120), (4, 100)]:
        out.append(("braid", f"{strands} strands, {letters} letters, curls and cancelling letters",
                    random_braid(strands, letters, letters + 1, cancelling=True)))
    # the program's own drawings of closed braids: the closing arcs cross the braid, so they are long thin
    # diagrams and no closed braids as drawn (74 crossings: 4 strands, 20 letters; 203: 3 strands, 78;
    # 273: 3 strands, 100; 327: 4 strands, 120; 174: 6 strands, 60; 179: 7 strands, 60; 282: 8 strands,
    # 100), and its torus knots
    drawn = os.path.join(root, "tests", "fixtures", "homfly-program-braids")
    for n in ([74, 203, 273, 327, 174, 179, 282] if heavy else [74, 203, 273]):
        out.append(("drawn", f"the program's closed braid ({n})", open(os.path.join(drawn, f"braid-{n}.txt")).read()))
    if heavy:
        for p, q in [(2, 81), (3, 20), (8, 9)]:
            out.append(("drawn", f"the program's T({p},{q})", open(os.path.join(drawn, f"torus-{p}-{q}.txt")).read()))
        # `torus P Q 0` drawn on 8 to 11 strands (T(9,10) and T(9,11) both ways), and random closed braids of
        # as many strings
        for p, q in [(8, 11), (9, 10), (10, 9), (8, 13), (9, 11), (11, 9), (10, 11)]:
            out.append(("drawn", f"the program's torus {p} {q} 0", open(os.path.join(drawn, f"torus-{p}-{q}.txt")).read()))
        for strands in (8, 9, 10):
            out.append(("braid", f"{strands} strands, 100 letters", random_braid(strands, 100, strands * 100)))
        # the program's drawings of closed braids of 8, 9 and 10 strings, as drawn and turned (`about y 90`):
        # words of 70, 80 and 90 letters, one in ten inverted,
        #   8: DGaDDGgBAAFFADFBFEFABGCCDFCCbDABCAaEeEfAFFDgFfEFAGFBFGBGDDfEEEAGBEECaF
        #   9: EEFFCDhBDAdGEFDCEBAAGFECHHCGEEFCDAEdFFBBCADBDDeADFFGFEBDhCCGEGCGHFBEDECHBHBCHFCF
        #   10: GHDDCIGGDFFDDECCFAEFBGBGHEFbHIBIHgGFEEGHHAADCdeGGCGIGGGFHIAEDAEDDDFCCAGcEGCHAICDCbDFEiFEFH
        # and two 10-string words whose wide sweeps took far longer than foretold, each beside the drawing
        # of its mirror image (the same letters in the other case), which must take about as long:
        #   1: ABCDEFGHIABCDEFGHIABCEEFGHIABGDEFDHIABCDEFGHIABCDEFGHIABCDEFGHIABCDEFGHIABCDEFGHIABCDEFGHI
        #   2: abcdeFghabcdefghfBcdefghabcdefdhabcdefghabcdefghabcdeFghabcdefgbabcdefghAbcDefghI
        for strands in (8, 9, 10):
            for view in ("drawn", "turned"):
                out.append(("drawn", f"the program's {strands}-string braid, {view}",
                            open(os.path.join(drawn, f"strings-{strands}-{view}.txt")).read()))
        for word in (1, 2):
            for mirror in ("", "mirror-"):
                for view in ("drawn", "turned"):
                    name = f"the program's word {word}{' mirrored' if mirror else ''}, {view}"
                    out.append(("drawn", name, open(os.path.join(drawn, f"word-{word}-{mirror}{view}.txt")).read()))
        # the program's random polygons of 40 and 50 beads (180 and 257 crossings)
        for beads in (40, 50):
            path = os.path.join(root, "tests", "fixtures", "homfly-polygons", f"polygon-{beads}.txt")
            out.append(("random", f"random polygon of {beads} beads", open(path).read()))
    for count in (6, 8):
        names = [name for name, _ in TABLE_BRAIDS[:count]]
        out.append(("sum", "sum of " + " ".join(names), knot_sum([w for _, w in TABLE_BRAIDS[:count]])))
    for path in sorted(glob.glob(os.path.join(root, "tests", "fixtures", "homfly-random", "*.txt")),
                       key=lambda p: int(re.search(r"(\d+)\.txt$", p).group(1))):
        n = int(re.search(r"(\d+)\.txt$", path).group(1))
        if heavy or n <= 53:
            out.append(("random", f"random diagram ({n})", open(path).read()))
    return out
