# regina_knots.py — for the tests run by regina-python: the PD code of a closed braid, and the Alexander
# polynomial of a knot from Regina's HOMFLY polynomial (the Conway polynomial is its value at a = 1).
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
