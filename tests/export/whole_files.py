# whole_files.py files|pictures FOLDER — reads what whole_files.sh wrote into FOLDER and the outside readers'
# reports on it. Reports are read as bytes (admesh echoes a binary STL's header), and every check names the
# field it reads.
import collections
import io
import re
import struct
import sys
from pathlib import Path

import numpy

kind, folder = sys.argv[1], Path(sys.argv[2])
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def report(name):
    """an outside program's report, whatever bytes it holds"""
    return (folder / name).read_bytes().decode("utf-8", errors="replace")


def field(text, label):
    """the number after "label :" in a report, or None"""
    m = re.search(re.escape(label) + r"\s*:\s*(-?[0-9.]+)", text)
    return float(m.group(1)) if m else None


def read_obj(name):
    points, normals, faces = [], 0, []
    for line in report(name).splitlines():
        w = line.split()
        if not w:
            continue
        if w[0] == "v":
            points.append(tuple(float(x) for x in w[1:4]))
        elif w[0] == "vn":
            normals += 1
        elif w[0] == "f":
            faces.append([tuple(int(i) if i else 0 for i in x.split("/")) for x in w[1:]])
    return points, normals, faces


def boundary_edges(faces):
    """directed edges without exactly one reversed twin: 0 for a closed, consistently wound surface"""
    edges = collections.Counter()
    for f in faces:
        for i in range(len(f)):
            edges[(f[i], f[(i + 1) % len(f)])] += 1
    return sum(1 for (a, b), n in edges.items() if n != 1 or edges.get((b, a), 0) != 1)


def read_pnm(name):
    data = (folder / name).read_bytes()
    m = re.match(rb"(P[56])\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+(\d+)\s", data)
    magic, width, height = m.group(1), int(m.group(2)), int(m.group(3))
    channels = 3 if magic == b"P6" else 1
    pixels = numpy.frombuffer(data, numpy.uint8, width * height * channels, m.end())
    return pixels.reshape(height, width, channels)


def shrink(mask, steps):
    for _ in range(steps):
        m = mask.copy()
        m[1:, :] &= mask[:-1, :]
        m[:-1, :] &= mask[1:, :]
        m[:, 1:] &= mask[:, :-1]
        m[:, :-1] &= mask[:, 1:]
        mask = m
    return mask


def grow(mask, steps):
    for _ in range(steps):
        m = mask.copy()
        m[1:, :] |= mask[:-1, :]
        m[:-1, :] |= mask[1:, :]
        m[:, 1:] |= mask[:, :-1]
        m[:, :-1] |= mask[:, 1:]
        mask = m
    return mask


def pinholes(name):
    """background pixels inside the drawn tube: specks of background too small to be, or to join, the
    space around the knot or a hole of its diagram"""
    image = read_pnm(name)
    background = (image == image[0, 0]).all(axis=2)
    # the regions wider than a few pixels, and all background joined to them (the narrow tips of the
    # diagram's holes included)
    wide = grow(shrink(background, 3), 3) & background
    while True:
        reached = grow(wide, 8) & background
        if (reached == wide).all():
            break
        wide = reached
    return int((background & ~wide).sum())


def files():
    import ezdxf
    import mrcfile

    # row 1: the open arc's DXF meshes and NURBS patch: nothing at the origin, closed around the tube only
    for name in ("d.dxf", "sd.dxf"):
        doc = ezdxf.readfile(str(folder / name))
        auditor = doc.audit()
        check(not auditor.has_errors, f"{name}: audit: " + "; ".join(e.message for e in auditor.errors))
        mesh = [e for e in doc.modelspace() if e.dxftype() == "POLYLINE"]
        check(len(mesh) == 1 and mesh[0].get_mode() == "AcDbPolygonMesh", f"{name}: not one polygon mesh")
        if mesh:
            m = mesh[0]
            at_origin = sum(1 for v in m.vertices if max(abs(c) for c in v.dxf.location) < 1e-6)
            check(at_origin == 0, f"{name}: {at_origin} vertices at the origin")
            check(m.is_n_closed and not m.is_m_closed, f"{name}: flags {m.dxf.flags}: not closed around only")
            check(len(m.vertices) == m.dxf.m_count * m.dxf.n_count, f"{name}: vertex count")
            if name == "d.dxf":
                # the first and the last row are the caps: one point each, on the knot's ends
                rows = [[tuple(v.dxf.location) for v in m.vertices[r * m.dxf.n_count:(r + 1) * m.dxf.n_count]]
                        for r in (0, m.dxf.m_count - 1)]
                check(all(len(set(r)) == 1 for r in rows), f"{name}: the end rows are not capped")
    sdl = report("d.sdl")
    check("vclosed = FALSE" in sdl and "uclosed = TRUE" in sdl, "d.sdl: closure")
    vknots = re.search(r"vknots = \(([^)]*)\)", sdl)
    rows = sdl.split("          (cv((")[1:]
    nv = rows[0].count("cv((") + 1 if rows else 0
    check(vknots and len(vknots.group(1).split(",")) == nv + 2, "d.sdl: the clamped V knots match the rows")
    check(" 0.000000, 0.000000, 0.000000)" not in sdl, "d.sdl: a control vertex at the origin")

    # rows 2 and 3: faces cite points and normals that exist
    for name in ("k.obj", "ob.obj"):
        points, normals, faces = read_obj(name)
        corners = [c for f in faces for c in f]
        check(faces and all(1 <= c[0] <= len(points) for c in corners), f"{name}: face index out of range")
        if name == "k.obj":
            check(normals == len(points), f"{name}: {len(points)} points, {normals} normals")
            check(all(len(c) == 3 and 1 <= c[2] <= normals for c in corners), f"{name}: normal index out of range")

    # rows 1 and 4: closed meshes, one part per component, through assimp and admesh
    for name, parts in (("e", 1), ("eo", 1), ("l", 3), ("t", 1)):
        r = report(f"{name}.admesh")
        got = {label: field(r, label) for label in ("Number of parts", "Total disconnected facets", "Edges fixed",
                                                   "Backwards edges", "Facets reversed", "Normals fixed",
                                                   "Volume")}
        # the facet normals of the converted files are assimp's own, so admesh's "Normals fixed" is
        # asked only of the program's STL; the winding shows in the backwards edges and the volume
        check(got["Number of parts"] == parts and got["Total disconnected facets"] == 0 and got["Edges fixed"] == 0
              and got["Backwards edges"] == 0 and got["Facets reversed"] == 0
              and (name != "t" or got["Normals fixed"] == 0) and (got["Volume"] or 0) > 0, f"admesh on {name}.stl: {got}")
        if name != "t":
            check(boundary_edges([[c[0] for c in f] for f in read_obj(f"{name}.obj")[2]]) == 0,
                  f"{name}.obj has open or doubled edges")

    # row 5: every cylinder and bead face of the JVX model is wound outward
    jvx = report("jb.jvx")
    inward = total = 0
    for geometry in re.findall(r'<geometry name="(?:Cylinder|Bead) #\d+">(.*?)</geometry>', jvx, re.S):
        points = numpy.array([[float(x) for x in p.split()] for p in
                              re.findall(r"^<p>([^<]*)</p>$", geometry.split("<faceSet")[0], re.M)])
        centre = points.mean(axis=0)
        for f in re.findall(r"^<f>([^<]*)</f>$", geometry, re.M):
            corners = points[[int(i) for i in f.split()]]
            normal = sum(numpy.cross(corners[i], corners[(i + 1) % len(corners)]) for i in range(len(corners)))
            total += 1
            inward += numpy.dot(normal, corners.mean(axis=0) - centre) <= 0
    check(total > 0 and inward == 0, f"jb.jvx: {inward} of {total} faces wound inward")

    # rows 6 and 7: the squashed image and the volume
    pgm = read_pnm("v.pgm")[:, :, 0]
    check(pgm[0, 0] == 0 and pgm.max() >= 128 and (pgm > 0).mean() < 0.5,
          f"v.pgm: background {pgm[0, 0]}, brightest {pgm.max()}, lit fraction {(pgm > 0).mean():.2f}")
    messages = io.StringIO()
    check(mrcfile.validate(str(folder / "v.mrc"), print_file=messages), "v.mrc: " + messages.getvalue().strip())
    with mrcfile.open(str(folder / "v.mrc"), permissive=True) as m:
        d, h = m.data.astype(float), m.header
        check(int(h.nlabl) == 3 and h.label[1].startswith(b"Creator: Nodarium"), f"v.mrc: nlabl {h.nlabl}")
        check((float(h.dmin), float(h.dmax)) == (d.min(), d.max()) and abs(float(h.dmean) - d.mean()) < 1e-3
              and abs(float(h.rms) - d.std()) < 1e-3, f"v.mrc: header statistics {h.dmin} {h.dmax} {h.dmean} {h.rms}")
        check(int(h.nversion) == 20140, f"v.mrc: version {h.nversion}")
    with mrcfile.open(str(folder / "big.mrc"), permissive=True) as m:
        cells = numpy.argwhere(m.data == 126)
        faces = ((cells == 2) | (cells == 197)).any(axis=1).sum()
        check(len(cells) > 0 and faces < 0.01 * len(cells),
              f"big.mrc: {faces} of {len(cells)} knot cells on the grid's faces")
    console = report("console.txt")
    check(re.search(r"knot larger than the grid: scaled to [0-9.]+ voxels per unit to fit", console),
          "no notice of the scaled knot")

    # row 8: sound files a reader takes without a warning
    for name in ("s.au", "s16.au", "w.wav", "s-short.wav"):
        r = report(f"sox-{name}.txt")
        warnings = [line for line in r.splitlines() if "WARN" in line or "clip" in line.lower()]
        check(not warnings, f"sox on {name}: {warnings[:2]}")
        if name != "s-short.wav":
            check((field(r, "Maximum amplitude") or 2) <= 1, f"{name}: Maximum amplitude {field(r, 'Maximum amplitude')}")
    data = (folder / "s.au").read_bytes()
    offset, size, encoding, rate, channels = struct.unpack(">5I", data[4:24])
    check(data[:4] == b".snd" and offset == 28 and data[24:28] == bytes(4) and size == len(data) - offset and
          (encoding, rate, channels) == (6, 44100, 2), f"s.au header {data[:28].hex()}")

    # row 9: a character that cannot be made complains and writes nothing; 3.1's character is written
    check("Catastrophic failure of mechanism" in console, "mf A kc w did not complain")
    check("`kc.mf'" not in console, "mf A kc w reported a file")
    k31 = report("k31.mf")
    check('beginknotchar ("A");' in k31 and k31.rstrip().endswith("endchar;"), "k31.mf: no character A")

    # row 12: no background between neighbouring patches
    for name in ("p10-216.ppm", "p10-72.ppm", "p0-216.ppm", "p0-72.ppm"):
        n = pinholes(name)
        check(n == 0, f"{name}: {n} background pixels inside the tube")


def pictures():
    # row 10: the knot keeps its shape whether 2 x 2 or 3 x 2 tiles make the picture
    def knot_box(name):
        image = read_pnm(name)
        drawn = numpy.argwhere(~(image == image[0, 0]).all(axis=2))
        (top, left), (bottom, right) = drawn.min(axis=0), drawn.max(axis=0)
        return right - left + 1, bottom - top + 1, image.shape
    (w2, h2, shape2), (w3, h3, shape3) = knot_box("big2.ppm"), knot_box("big3.ppm")
    check(shape3[1] * 2 == shape2[1] * 3 and shape3[0] == shape2[0], f"big3.ppm is {shape3}, big2.ppm {shape2}")
    check(abs((w3 / h3) / (w2 / h2) - 1) < 0.03, f"the knot is {w3}x{h3} in 3 x 2 tiles, {w2}x{h2} in 2 x 2")

    # row 11: the panel and the Command Window as the screen shows them: the panel whole (nothing
    # changes it meanwhile), the Command Window's background and text (its lines scroll meanwhile)
    def dominant(image):
        colours, counts = numpy.unique(image.reshape(-1, 3), axis=0, return_counts=True)
        return tuple(colours[counts.argmax()]), len(colours)
    for written, screen in (("cp.ppm", "panel-screen.ppm"), ("cw.ppm", "command-screen.ppm")):
        a, b = read_pnm(written).astype(int), read_pnm(screen).astype(int)
        check(a.shape == b.shape, f"{written} is {a.shape}, the window {b.shape}")
        (background, colours), (screen_background, _) = dominant(a), dominant(b)
        check(colours > 2 and background == screen_background,
              f"{written}: {colours} colours around {background}, the screen's {screen_background}")
        if written == "cp.ppm" and a.shape == b.shape:
            same = (numpy.abs(a - b).max(axis=2) <= 8).mean()
            check(same > 0.98, f"{written}: {same:.3f} of its pixels as on screen")


files() if kind == "files" else pictures()
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
