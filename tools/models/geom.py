"""Mesh building for the model kit: convex solids from points, flat shaded and vertex coloured,
written in the engine's mesh JSON.

Winding: the engine is left-handed (x right, y up, z forward) and a front face is clockwise seen
from outside, so for every triangle (a, b, c) the product (b - a) x (c - a), taken with the usual
formula, points out of the solid. Every solid here is a convex hull, closed and wound that way;
a mesh made only of such solids is written with "closed": true so the renderer may cull its back
faces.
"""
import json
import math

# ---- small vector helpers (tuples of three floats) -----------------------------------------------


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return (a[0] / n, a[1] / n, a[2] / n) if n > 0 else (0.0, 1.0, 0.0)


def lerp(a, b, t):
    return add(a, mul(sub(b, a), t))


def hexc(h, alpha=None):
    """'#rrggbb' -> (r, g, b) floats 0..1."""
    h = h.lstrip("#")
    c = tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return c if alpha is None else c + (alpha,)


def shade(c, f):
    return tuple(min(1.0, max(0.0, x * f)) for x in c[:3])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# ---- rotations in the engine's convention --------------------------------------------------------


def _axis_matrix(axis, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    if axis == "x":
        return ((1, 0, 0), (0, c, -s), (0, s, c))
    if axis == "y":
        return ((c, 0, s), (0, 1, 0), (-s, 0, c))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))


def _mat_mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def euler_matrix(euler):
    """The rotation of Euler angles (degrees) as the engine applies them: Z first, then X, then Y."""
    x, y, z = euler
    return _mat_mul(_axis_matrix("y", y), _mat_mul(_axis_matrix("x", x), _axis_matrix("z", z)))


def rotate(p, m):
    return (m[0][0] * p[0] + m[0][1] * p[1] + m[0][2] * p[2],
            m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2],
            m[2][0] * p[0] + m[2][1] * p[1] + m[2][2] * p[2])


def place(points, pos=(0, 0, 0), rot=None, scale=None):
    """Scale, then rotate (Euler degrees), then move a list of points."""
    m = euler_matrix(rot) if rot else None
    out = []
    for p in points:
        if scale:
            p = (p[0] * scale[0], p[1] * scale[1], p[2] * scale[2])
        if m:
            p = rotate(p, m)
        out.append(add(p, pos))
    return out


# ---- point sets of the common solids -------------------------------------------------------------


def box_points(lo, hi, bevel=0.0):
    """Corners of the box lo..hi; with a bevel every corner is cut back by that much along each of
    its three edges, which chamfers all twelve edges."""
    pts = []
    for x in (lo[0], hi[0]):
        for y in (lo[1], hi[1]):
            for z in (lo[2], hi[2]):
                if bevel <= 0:
                    pts.append((x, y, z))
                    continue
                sx = 1 if x == lo[0] else -1
                sy = 1 if y == lo[1] else -1
                sz = 1 if z == lo[2] else -1
                pts += [(x + sx * bevel, y, z), (x, y + sy * bevel, z), (x, y, z + sz * bevel)]
    return pts


def centred_box(centre, size, bevel=0.0):
    h = mul(size, 0.5)
    return box_points(sub(centre, h), add(centre, h), bevel)


def ring(centre, radius, segments, axis="y", phase=0.0, radius2=None):
    """Points of a regular polygon around `axis` through `centre` (an ellipse with radius2)."""
    r2 = radius if radius2 is None else radius2
    pts = []
    for i in range(segments):
        a = 2 * math.pi * (i + phase) / segments
        u, v = math.cos(a) * radius, math.sin(a) * r2
        if axis == "y":
            pts.append(add(centre, (u, 0, v)))
        elif axis == "x":
            pts.append(add(centre, (0, v, u)))
        else:
            pts.append(add(centre, (u, v, 0)))
    return pts


def cylinder_points(centre, radius, height, segments=8, axis="y", radius_top=None, phase=0.5):
    """A prism (or a frustum with radius_top) of `height` along `axis`, centred on `centre`."""
    d = {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1)}[axis]
    a = sub(centre, mul(d, height / 2))
    b = add(centre, mul(d, height / 2))
    top = radius if radius_top is None else radius_top
    return ring(a, radius, segments, axis, phase) + ring(b, top, segments, axis, phase)


def ellipsoid_points(centre, radii, rings=4, segments=8):
    pts = [add(centre, (0, radii[1], 0)), add(centre, (0, -radii[1], 0))]
    for i in range(1, rings):
        a = math.pi * i / rings - math.pi / 2
        y, r = math.sin(a), math.cos(a)
        for j in range(segments):
            b = 2 * math.pi * (j + 0.5 * (i % 2)) / segments
            pts.append(add(centre, (math.cos(b) * r * radii[0], y * radii[1], math.sin(b) * r * radii[2])))
    return pts


def prism_points(profile, z0, z1, bevel=0.0):
    """A side profile [(x?, y)...] is given in the plane of (z, y): `profile` holds (z, y) points of a
    convex outline; the solid spans x from z0 to z1. With a bevel the outline shrinks by the bevel
    at both ends, chamfering the long edges."""
    pts = []
    if bevel <= 0:
        for z, y in profile:
            pts += [(z0, y, z), (z1, y, z)]
        return pts
    cz = sum(p[0] for p in profile) / len(profile)
    cy = sum(p[1] for p in profile) / len(profile)
    for z, y in profile:
        d = normalize((0, y - cy, z - cz))
        inner = (z - d[2] * bevel, y - d[1] * bevel)
        pts += [(z0, inner[1], inner[0]), (z1, inner[1], inner[0]),
                (z0 + bevel, y, z), (z1 - bevel, y, z)]
    return pts


# ---- convex hull ---------------------------------------------------------------------------------


def hull(points):
    """Triangles (index triples into the returned point list) of the convex hull of `points`, each
    wound so that (b - a) x (c - a) points outwards. Raises ValueError for flat point sets."""
    seen = {}
    pts = []
    for p in points:
        key = tuple(round(x, 6) for x in p)
        if key not in seen:
            seen[key] = len(pts)
            pts.append(tuple(float(x) for x in key))
    n = len(pts)
    if n < 4:
        raise ValueError("a solid needs at least four points")
    extent = max(max(p[i] for p in pts) - min(p[i] for p in pts) for i in range(3))
    eps = 1e-9 + extent * 1e-7
    # A first tetrahedron from extreme points.
    i0 = min(range(n), key=lambda i: pts[i])
    i1 = max(range(n), key=lambda i: length(sub(pts[i], pts[i0])))
    d01 = sub(pts[i1], pts[i0])
    i2 = max(range(n), key=lambda i: length(cross(d01, sub(pts[i], pts[i0]))))
    nrm = cross(d01, sub(pts[i2], pts[i0]))
    i3 = max(range(n), key=lambda i: abs(dot(nrm, sub(pts[i], pts[i0]))))
    if abs(dot(nrm, sub(pts[i3], pts[i0]))) <= eps * max(length(nrm), 1e-12):
        raise ValueError("the points of a solid lie in one plane")
    inside = mul(add(add(pts[i0], pts[i1]), add(pts[i2], pts[i3])), 0.25)

    def face(a, b, c):
        nn = cross(sub(pts[b], pts[a]), sub(pts[c], pts[a]))
        if dot(nn, sub(pts[a], inside)) < 0:
            return (a, c, b)
        return (a, b, c)

    def plane(f):
        nn = normalize(cross(sub(pts[f[1]], pts[f[0]]), sub(pts[f[2]], pts[f[0]])))
        return nn, dot(nn, pts[f[0]])

    faces = {}
    for f in (face(i0, i1, i2), face(i0, i1, i3), face(i0, i2, i3), face(i1, i2, i3)):
        faces[f] = plane(f)
    done = {i0, i1, i2, i3}
    # Farthest points first keeps the hull free of points that only graze it.
    centre = mul(tuple(sum(p[i] for p in pts) for i in range(3)), 1.0 / n)
    order = sorted((i for i in range(n) if i not in done), key=lambda i: -length(sub(pts[i], centre)))
    for i in order:
        p = pts[i]
        visible = [f for f, (nn, d) in faces.items() if dot(nn, p) - d > eps]
        if not visible:
            continue
        edges = set()
        for f in visible:
            for e in ((f[0], f[1]), (f[1], f[2]), (f[2], f[0])):
                edges.add(e)
        for f in visible:
            del faces[f]
        for (a, b) in edges:
            if (b, a) in edges:
                continue
            f = (a, b, i)
            faces[f] = plane(f)
    return pts, list(faces.keys())


# ---- meshes --------------------------------------------------------------------------------------


class Mesh:
    """Vertices with normals and colours, triangles, an optional tag per vertex (for blend shapes)
    and whether every part added so far is a closed solid."""

    def __init__(self):
        self.v, self.n, self.c, self.t, self.tags = [], [], [], [], []
        self.closed = True

    def _vertex(self, p, nrm, color, tag):
        self.v.append(p)
        self.n.append(nrm)
        self.c.append(tuple(color))
        self.tags.append(tag)
        return len(self.v) - 1

    def solid(self, points, color, tag=None, face_color=None):
        """Adds the convex hull of `points`, flat shaded. `face_color(normal)` may return a colour
        for a face instead of `color` (a darker underside, a painted top)."""
        pts, tris = hull(points)
        groups = {}
        for f in tris:
            nn = normalize(cross(sub(pts[f[1]], pts[f[0]]), sub(pts[f[2]], pts[f[0]])))
            key = (round(nn[0], 4), round(nn[1], 4), round(nn[2], 4), round(dot(nn, pts[f[0]]), 4))
            groups.setdefault(key, (nn, []))[1].append(f)
        for nn, fs in groups.values():
            col = face_color(nn) if face_color else None
            col = color if col is None else col
            index = {}
            for f in fs:
                tri = []
                for k in f:
                    if k not in index:
                        index[k] = self._vertex(pts[k], nn, col, tag)
                    tri.append(index[k])
                self.t += tri
        return self

    def panel(self, corners, color, tag=None):
        """A one-sided flat polygon (convex, clockwise seen from its front). Marks the mesh open."""
        nn = normalize(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
        idx = [self._vertex(p, nn, color, tag) for p in corners]
        for k in range(1, len(idx) - 1):
            self.t += [idx[0], idx[k], idx[k + 1]]
        self.closed = False
        return self

    def merge(self, other, pos=(0, 0, 0), rot=None):
        m = euler_matrix(rot) if rot else None
        base = len(self.v)
        for p, nn, c, tag in zip(other.v, other.n, other.c, other.tags):
            if m:
                p, nn = rotate(p, m), rotate(nn, m)
            self._vertex(add(p, pos), nn, c, tag)
        self.t += [i + base for i in other.t]
        self.closed = self.closed and other.closed
        return self

    def mirrored_x(self):
        """A copy mirrored through x = 0, rewound so it stays outward-facing."""
        out = Mesh()
        for p, nn, c, tag in zip(self.v, self.n, self.c, self.tags):
            out._vertex((-p[0], p[1], p[2]), (-nn[0], nn[1], nn[2]), c, tag)
        for k in range(0, len(self.t), 3):
            out.t += [self.t[k], self.t[k + 2], self.t[k + 1]]
        out.closed = self.closed
        return out

    def bounds(self):
        lo = tuple(min(p[i] for p in self.v) for i in range(3))
        hi = tuple(max(p[i] for p in self.v) for i in range(3))
        return lo, hi

    def to_json(self, blend_shapes=None):
        """The engine's mesh JSON. `blend_shapes` is a list of (name, fn) where fn(position, tag)
        returns the offset of a vertex at full weight."""
        def r(x):
            x = round(x, 3)
            return 0 if x == 0 else (int(x) if x == int(x) else x)

        j = {"vertices": [[r(x) for x in p] for p in self.v],
             "normals": [[r(x) for x in p] for p in self.n],
             "colors": [[r(x) for x in c] for c in self.c],
             "triangles": list(self.t)}
        if self.closed:
            j["closed"] = True
        if blend_shapes:
            j["blendShapes"] = [{"name": name, "deltas": [[r(x) for x in fn(p, tag)]
                                                          for p, tag in zip(self.v, self.tags)]}
                                for name, fn in blend_shapes]
        return j


def dumps(j):
    """Compact, stable text of a mesh file: one key per line, numbers without padding."""
    parts = ["{"]
    keys = list(j.keys())
    for k, key in enumerate(keys):
        parts.append("%s: %s%s" % (json.dumps(key), json.dumps(j[key], separators=(",", ":")),
                                   "," if k + 1 < len(keys) else ""))
    parts.append("}")
    return "\n".join(parts) + "\n"
