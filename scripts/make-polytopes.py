#!/usr/bin/env python3
"""Writes resources/polytopes/{5,8,16,24,120,600}cell.ascii: the vertices of the six regular 4-D
polytopes from their standard coordinates, and the edges joining nearest neighbours.

Format: the vertex count, one line "w x y z" per vertex, the edge count, one line "a b" per edge."""
import itertools
import math
import os
import sys

phi = (1 + math.sqrt(5)) / 2


def signed(base):
    """every sign choice of the non-zero entries"""
    out = set()
    nz = [i for i, v in enumerate(base) if v != 0]
    for signs in itertools.product((1, -1), repeat=len(nz)):
        v = list(base)
        for i, s in zip(nz, signs):
            v[i] *= s
        out.add(tuple(v))
    return out


def permutations(base, even_only=False):
    out = set()
    for p in itertools.permutations(range(4)):
        if even_only and parity(p):
            continue
        out.add(tuple(base[i] for i in p))
    return out


def parity(p):
    p = list(p)
    n = 0
    for i in range(len(p)):
        for j in range(i + 1, len(p)):
            if p[i] > p[j]:
                n += 1
    return n % 2


def family(base, even_only=False):
    out = set()
    for v in signed(base):
        out |= permutations(v, even_only)
    return out


def rounded(points):
    seen = {}
    for p in points:
        seen.setdefault(tuple(round(c, 9) for c in p), p)
    return sorted(seen.values())


def simplex():
    # the five unit vectors of 5-space, in an orthonormal basis of the hyperplane they span
    basis = []
    for k in range(1, 5):
        v = [1.0] * k + [-float(k)] + [0.0] * (4 - k)
        n = math.sqrt(sum(c * c for c in v))
        basis.append([c / n for c in v])
    pts = []
    for i in range(5):
        e = [0.0] * 5
        e[i] = 1.0
        pts.append(tuple(sum(e[j] * b[j] for j in range(5)) for b in basis))
    return pts


def cells():
    yield 5, simplex()
    yield 8, rounded(signed((1, 1, 1, 1)))
    yield 16, rounded(family((1, 0, 0, 0)))
    yield 24, rounded(family((1, 1, 0, 0)))
    s5, ip, ip2 = math.sqrt(5), 1 / phi, 1 / (phi * phi)
    v120 = set()
    for base in [(0, 0, 2, 2), (1, 1, 1, s5), (ip2, phi, phi, phi), (ip, ip, ip, phi * phi)]:
        v120 |= family(base)
    for base in [(0, ip2, 1, phi * phi), (0, ip, phi, s5), (ip, 1, phi, 2)]:
        v120 |= family(base, even_only=True)
    yield 120, rounded(v120)
    v600 = family((1, 0, 0, 0)) | signed((0.5, 0.5, 0.5, 0.5)) | family((phi / 2, 0.5, ip / 2, 0), even_only=True)
    yield 600, rounded(v600)


def edges(points):
    d2 = lambda a, b: sum((x - y) ** 2 for x, y in zip(a, b))
    shortest = min(d2(a, b) for a, b in itertools.combinations(points, 2))
    return [(i, j) for i, j in itertools.combinations(range(len(points)), 2)
            if abs(d2(points[i], points[j]) - shortest) < 1e-6 * shortest]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "polytopes")
    os.makedirs(root, exist_ok=True)
    for n, pts in cells():
        es = edges(pts)
        with open(os.path.join(root, "%dcell.ascii" % n), "w") as f:
            f.write("%d\n" % len(pts))
            for x, y, z, w in pts:
                f.write("%.12f %.12f %.12f %.12f\n" % (w, x, y, z))
            f.write("%d\n" % len(es))
            for a, b in es:
                f.write("%d %d\n" % (a, b))
        print("%dcell.ascii: %d vertices, %d edges" % (n, len(pts), len(es)))


main()
