"""Checks of a mesh JSON's promises, shared by the kit's tests: closed meshes really closed and
wound one way, unit normals, colours in range."""
from .geom import cross, dot, length, sub


def problems(j):
    """A list of what is wrong with mesh JSON `j` (empty when it is sound)."""
    out = []
    v, n, t = j["vertices"], j.get("normals", []), j.get("triangles", [])
    if len(t) % 3:
        out.append("triangle list length %d is not a multiple of 3" % len(t))
    if any(i < 0 or i >= len(v) for i in t):
        out.append("a triangle index is out of range")
        return out
    if n and len(n) != len(v):
        out.append("%d normals for %d vertices" % (len(n), len(v)))
    for i, nn in enumerate(n):
        if abs(length(nn) - 1) > 2e-3:
            out.append("normal %d is not of unit length" % i)
            break
    cols = j.get("colors")
    if cols is not None:
        if len(cols) != len(v):
            out.append("%d colours for %d vertices" % (len(cols), len(v)))
        if any(len(c) not in (3, 4) or any(x < 0 or x > 1 for x in c) for c in cols):
            out.append("a colour is not 3 or 4 numbers from 0 to 1")
    for s in j.get("blendShapes", []):
        if len(s["deltas"]) != len(v):
            out.append("blend shape %s has %d offsets for %d vertices" % (s["name"], len(s["deltas"]), len(v)))
    # Each triangle's winding must agree with its vertex normals: (b - a) x (c - a) along them.
    for k in range(0, len(t) - 2, 3):
        a, b, c = (v[t[k]], v[t[k + 1]], v[t[k + 2]])
        f = cross(sub(b, a), sub(c, a))
        if length(f) < 1e-10:
            continue
        if n and dot(f, n[t[k]]) <= 0:
            out.append("triangle %d winds against its normal" % (k // 3))
            break
    if j.get("closed"):
        edges = {}
        for k in range(0, len(t) - 2, 3):
            tri = [tuple(round(x, 4) for x in v[t[k + m]]) for m in range(3)]
            for m in range(3):
                e = (tri[m], tri[(m + 1) % 3])
                edges[e] = edges.get(e, 0) + 1
        # Solids may touch along an edge, so an edge can be used more than once, but every use
        # in one direction needs one in the other.
        for (a, b), count in edges.items():
            if a == b:
                continue
            if edges.get((b, a), 0) != count:
                out.append("closed mesh has an open or doubly used edge %s-%s" % (a, b))
                break
    return out


def volume(j):
    """Signed volume enclosed by a mesh: positive when its triangles face outwards."""
    v, t = j["vertices"], j["triangles"]
    total = 0.0
    for k in range(0, len(t) - 2, 3):
        a, b, c = v[t[k]], v[t[k + 1]], v[t[k + 2]]
        total += dot(a, cross(b, c)) / 6.0
    return total
