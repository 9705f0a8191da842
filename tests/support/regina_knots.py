# regina_knots.py — for the tests run by regina-python: the PD code of a closed braid and of a diagram
# given by its passages, whether a PD code is drawn in the plane, the Alexander polynomial of a knot from
# Regina's HOMFLY polynomial (the Conway polynomial is its value at a = 1), and HOMFLY polynomials, ours and
# Regina's, in one dictionary form.
import re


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
            total[top - k + j] += ck * b
    while total and total[0] == 0:
        total.pop(0)
    while total and total[-1] == 0:
        total.pop()
    if sum(total) < 0:
        total = [-x for x in total]
    return total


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


def passages_of_gauss(code):
    """our Gauss code ("a1+b2-...|b1+...") as components of passages (over, crossing, sign)"""
    return [[(m.group(1) == "a", int(m.group(2)), 1 if m.group(3) == "+" else -1)
             for m in re.finditer(r"([ab])(\d+)([+-])", part)] for part in code.strip().split("|")]


def pd_of_passages(components):
    """the PD code of a diagram given by its passages along each component, each (over, crossing, sign);
    sign +1 where the under strand runs to the left of the over one. Components without passages are left
    out."""
    arcs, label = {}, 1
    for passages in components:
        n = len(passages)
        for k, (over, x, sign) in enumerate(passages):
            arcs.setdefault(x, {})["o" if over else "u"] = (label + k, label + (k + 1) % n, sign)
        label += n
    pd = []
    for x in sorted(arcs):
        if set(arcs[x]) != {"o", "u"}:
            raise ValueError(f"crossing {x} is not passed once over and once under")
        under_in, under_out, sign = arcs[x]["u"]
        over_in, over_out, _ = arcs[x]["o"]
        pd.append([under_in, over_out, under_out, over_in] if sign > 0 else [under_in, over_in, under_out, over_out])
    return pd


def is_planar(pd):
    """whether the diagram of a PD code lies in the plane: each connected piece of n crossings bounds
    n + 2 faces (traced around the crossings' corners)"""
    where = {}
    for x, corners in enumerate(pd):
        for i, e in enumerate(corners):
            where.setdefault(e, []).append((x, i))
    if any(len(v) != 2 for v in where.values()):
        return False
    seen, faces = set(), 0
    for x in range(len(pd)):
        for i in range(4):
            if (x, i) in seen:
                continue
            faces += 1
            at = (x, i)
            while at not in seen:
                seen.add(at)
                a, b = where[pd[at[0]][at[1]]]
                y, j = b if a == at else a
                at = (y, (j + 1) % 4)
    piece = list(range(len(pd)))

    def find(a):
        while piece[a] != a:
            a = piece[a]
        return a

    for (x, _), (y, _) in where.values():
        piece[find(x)] = find(y)
    pieces = len({find(x) for x in range(len(pd))})
    return faces == len(pd) + 2 * pieces
