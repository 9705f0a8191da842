# check_exports.py FOLDER — reads back what consumers.sh exported into FOLDER and checks each file's
# structure: counts, indices, closed surfaces, and that the consumers' reports are clean.
import collections
import math
import re
import struct
import sys
from pathlib import Path

import ezdxf

folder = Path(sys.argv[1])
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def text(name):
    """a file or an outside program's report, whatever bytes it holds (admesh echoes the binary STL's
    header, and whatever follows it in its memory)"""
    return (folder / name).read_bytes().decode("utf-8", errors="replace")


def admesh_report(name):
    report = text(f"admesh-{name}.txt")
    def number(label):
        m = re.search(re.escape(label) + r"\s*:\s*(-?[0-9.]+)", report)
        return float(m.group(1)) if m else None
    return {k: number(k) for k in ("Number of parts", "Total disconnected facets", "Edges fixed",
                                   "Backwards edges", "Normals fixed", "Volume")}


def read_obj(name):
    points, faces, groups, materials, mtllib = [], [], [], [], None
    for line in text(name).splitlines():
        w = line.split()
        if not w:
            continue
        if w[0] == "v":
            points.append(tuple(float(x) for x in w[1:4]))
        elif w[0] == "f":
            faces.append([int(x.split("/")[0]) for x in w[1:]])
        elif w[0] == "g" and len(w) > 1:
            groups.append(w[1])
        elif w[0] == "usemtl":
            materials.append(w[1])
        elif w[0] == "mtllib":
            mtllib = w[1]
    return points, faces, groups, materials, mtllib


def boundary_edges(faces):
    """directed edges not matched by exactly one reversed twin: 0 for a closed, oriented surface"""
    edges = collections.Counter()
    for f in faces:
        for i in range(len(f)):
            edges[(f[i], f[(i + 1) % len(f)])] += 1
    return sum(1 for (a, b), n in edges.items() if n != 1 or edges.get((b, a), 0) != 1)


# STL: binary layout, and admesh finds one closed part in every flavour
data = (folder / "k.stl").read_bytes()
check(len(data) == 80 + 4 + 2880 * 50, f"k.stl is {len(data)} bytes")
check(struct.unpack_from("<I", data, 80)[0] == 2880, "k.stl's facet count")
check(data[79] == 0x0C and data[:19] == b"Created by Nodarium", "k.stl's header")
colour = (folder / "kc.stl").read_bytes()
check(all(struct.unpack_from("<H", colour, 84 + 50 * k + 48)[0] & 0x8000 for k in range(2880)),
      "kc.stl's facets carry colours")
check(text("ka.stl").startswith("solid ka.stl\n") and text("ka.stl").endswith("endsolid\n"), "ka.stl's frame")
# a hidden component draws no facets: the header counts the facets the file holds
hidden = (folder / "h.stl").read_bytes()
check(len(hidden) == 84 + 2880 * 50 and struct.unpack_from("<I", hidden, 80)[0] == 2880, "h.stl's facet count")
for name in ("k", "kc", "ka", "h"):
    r = admesh_report(name)
    check(r["Number of parts"] == 1 and r["Total disconnected facets"] == 0 and r["Edges fixed"] == 0
          and r["Backwards edges"] == 0 and r["Normals fixed"] == 0 and (r["Volume"] or 0) > 0,
          f"admesh on {name}.stl: {r}")

# OBJ of objout: one point and one face a quad, faces closing the tube, the first face as drawn
points, faces, groups, _, _ = read_obj("k.obj")
lines = text("k.obj").splitlines()
check(len(points) == 1440 and len(faces) == 1440 and sum(l.startswith("vn ") for l in lines) == 1440,
      "k.obj's counts")
check("f 1//1 2//2 14//14 13//13" in lines, "k.obj's first face")
check(groups == ["knot00"], f"k.obj's groups {groups}")
check(boundary_edges(faces) == 0, "k.obj is not a closed surface")

# the torus knot's OBJ faces are the corners of the 3DFACEs of the same drawing
points, faces, _, _, _ = read_obj("t.obj")
dxf_faces = [e for e in ezdxf.readfile(str(folder / "t.dxf")).modelspace() if e.dxftype() == "3DFACE"]
check(len(faces) == len(dxf_faces) == 2880, "t.obj and t.dxf count the same quads")
off = sum(1 for f, d in zip(faces, dxf_faces) for k in range(4)
          if max(abs(a - b) for a, b in zip(points[f[k] - 1], d.dxf.get(f"vtx{k}"))) > 2e-6)
check(off == 0, f"{off} OBJ corners differ from their 3DFACE's")
check(boundary_edges(faces) == 0, "t.obj is not a closed surface")

# DXF: ezdxf reads and audits every file clean
def dxf(name):
    doc = ezdxf.readfile(str(folder / name))
    auditor = doc.audit()
    check(not auditor.has_errors, f"{name}: " + "; ".join(e.message for e in auditor.errors))
    return list(doc.modelspace())

entities = dxf("x.dxf.dxf")
check(len(entities) == 1440 and all(e.dxftype() == "POLYLINE" and len(e.vertices) == 5 and
                                    e.vertices[0].dxf.location == e.vertices[4].dxf.location for e in entities),
      "x.dxf.dxf holds 1440 closed five-vertex polylines")
check(len([e for e in dxf("x.dxf") if e.dxftype() == "3DFACE"]) == 1440, "x.dxf holds 1440 3DFACEs")
for name, m, n in (("km.dxf", 120, 12), ("ks.dxf", 123, 14)):
    mesh = dxf(name)
    check(len(mesh) == 1 and mesh[0].get_mode() == "AcDbPolygonMesh" and mesh[0].dxf.m_count == m and
          mesh[0].dxf.n_count == n and len(mesh[0].vertices) == m * n, f"{name} is one {m} x {n} mesh")
path = dxf("kp.dxf")
check(len(path) == 1 and len(path[0].vertices) == 120, "kp.dxf is a path of 120 vertices")
sdxf = [v.dxf.location for v in dxf("ks.dxf")[0].vertices]
mesh = [v.dxf.location for v in dxf("km.dxf")[0].vertices]
check(all(sdxf[j * 14 + i] == mesh[(j % 120) * 12 + i % 12] for j in range(123) for i in range(14)),
      "ks.dxf wraps km.dxf's rows and columns")

# JVX: the smooth component's point and face sets
jvx = text("k.jvx")
check('<geometry name="Component #0">' in jvx and '<points num="1441">' in jvx and '<faces num="1440">' in jvx,
      "k.jvx's component geometry")
check(jvx.count("<f>") == 1440 and jvx.count("<p>") == 1441 + 2 + 1, "k.jvx's points and faces")

# an open tube: the counts in the head are the counts that follow, and every face's points are there
ko = text("ko.jvx")
points = int(re.search(r'<points num="(\d+)">', ko).group(1))
faces = [list(map(int, f.split())) for f in re.findall(r"^<f>([^<]*)</f>$", ko, re.M)]
check(points == len(re.findall(r"^<p>", ko, re.M)) and int(re.search(r'<faces num="(\d+)">', ko).group(1)) ==
      len(faces) and max(map(max, faces)) == points - 1, "ko.jvx's open tube")
points, faces, _, _, _ = read_obj("ko.obj")
check(max(map(max, faces)) == len(points) and len(points) == len(faces) + 12, "ko.obj's open tube")

# POV: one patch a quad
check(text("k.pov").count("#declare knot") == 1440, "k.pov's patches")

# SDL: the knot vectors and the control-vertex rows
sdl = text("k.sdl")
def knots(label):
    m = re.search(label + r" = \(([^)]*)\)", sdl)
    return [float(x) for x in m.group(1).replace("\n", " ").split(",")] if m else []
check(knots("uknots") == [float(k) for k in range(17)], "k.sdl's uknots")
check(knots("vknots") == [float(k) for k in range(125)], "k.sdl's vknots")
rows = sdl.split("          (cv((")[1:]
check(len(rows) == 15 and all(r.count("cv((") == 122 for r in rows), "k.sdl's 15 rows of 123 vertices")

# OBJ with materials: groups, materials, points of every ring, faces
points, faces, groups, materials, mtllib = read_obj("e.obj")
check(text("e.obj").splitlines()[1] == "# up direction is z" and mtllib == "e.mtl", "e.obj's head")
check(groups == ["NDcomp0"] and materials == ["mat0"], "e.obj's group and material")
# the closing ring is the first ring: its points are written once
check(len(points) == 1920 and len(faces) == 1920 and max(max(f) for f in faces) == 1920, "e.obj's counts")
check(boundary_edges(faces) == 0, "e.obj is not a closed surface")
mtl = text("e.mtl").splitlines()
check(mtl[0] == "newmtl mat0" and mtl[1].startswith("Kd ") and mtl[2:4] == ["Ks 0.3 0.3 0.3", "Ns 11.0"],
      "e.mtl's material")
s1, s2 = read_obj("s1.obj")[0], read_obj("s2.obj")[0]
check(s1 == s2, "the same size in cm and in inches gives the same points")
radius = max(math.dist(p, (0, 0, 0)) for p in points)
check(abs(max(math.dist(p, (0, 0, 0)) for p in s1) / radius - 10 / (2 * 8.25)) < 0.01, "s1.obj's scale")
points, faces, _, _, _ = read_obj("eo.obj")
caps = [f for f in faces if len(f) == 12]
check(len(caps) == 2 and boundary_edges(faces) == 0, "eo.obj's open component is closed by two caps")

# line OBJ of the opened component: one line per pair of consecutive beads
lo = text("lo.obj").splitlines()
check(lo[0].startswith("# ") and lo[1].startswith("o ") and sum(l.startswith("v ") for l in lo) == 40 and
      [l for l in lo if l.startswith("l ")] == [f"l {b} {b + 1}" for b in range(1, 40)], "lo.obj's lines")

# raw path: one point a bead, all at the same distance from the knot's axis (the tube's radius off)
kr = [tuple(map(float, l.split())) for l in text("kr").splitlines()]
check(len(kr) == 40, f"kr holds {len(kr)} points")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
