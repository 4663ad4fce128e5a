"""Tiny software rasteriser and PNG writer for the generated pictures.

Shapes are signed distance functions (negative inside, in pixels) with a
bounding box; filling one blends its one-pixel soft edge over the canvas, so
every picture comes out anti-aliased without supersampling.
"""
import math
import struct
import zlib


# ---- PNG encoding ----------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, rgba):
    """rgba: bytes-like of width*height*4 8-bit values, rows top to bottom."""
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type None: our flat art compresses well without prediction
        raw += rgba[y * stride:(y + 1) * stride]
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def decode_png_pixels(data):
    """The IHDR fields and the inflated image stream of a PNG; enough to compare
    two files by content when zlib versions compress differently."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, ihdr, idat = 8, None, bytearray()
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert crc == zlib.crc32(kind + body) & 0xFFFFFFFF, "bad CRC in %r" % kind
        if kind == b"IHDR":
            ihdr = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    return ihdr, zlib.decompress(bytes(idat))


# ---- colours ---------------------------------------------------------------

def hexc(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def shade(c, k):
    """k < 1 darkens, k > 1 lightens toward white."""
    if k <= 1:
        return tuple(v * k for v in c)
    t = k - 1
    return tuple(v + (1 - v) * t for v in c)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hsv(h, s, v):
    h = (h % 1.0) * 6
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]


# ---- shapes ----------------------------------------------------------------
# A shape is (sdf, (x0, y0, x1, y1)).

def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    m = min(rx, ry)
    def f(x, y):
        return (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * m
    return (f, (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return (f, (x0, y0, x1, y1))


def line(x0, y0, x1, y1, w):
    """A capsule of width w from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy or 1e-9
    h = w / 2
    def f(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) / ll
        t = 0.0 if t < 0 else (1.0 if t > 1 else t)
        return math.hypot(x - x0 - dx * t, y - y0 - dy * t) - h
    return (f, (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h))


def polygon(pts):
    n = len(pts)
    edges = [(pts[i], pts[(i + 1) % n]) for i in range(n)]
    def f(x, y):
        best = 1e18
        inside = False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            ll = ex * ex + ey * ey or 1e-9
            t = (wx * ex + wy * ey) / ll
            t = 0.0 if t < 0 else (1.0 if t > 1 else t)
            dx, dy = wx - ex * t, wy - ey * t
            d = dx * dx + dy * dy
            if d < best:
                best = d
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return (f, (min(xs), min(ys), max(xs), max(ys)))


def arc(cx, cy, r, a0, a1, w):
    """A stroke of width w along the circle of radius r from angle a0 to a1
    (degrees, 0 = +x, 90 = down on screen, a0 < a1)."""
    h = w / 2
    mid = math.radians((a0 + a1) / 2)
    half = math.radians((a1 - a0) / 2)
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    def f(x, y):
        ang = math.atan2(y - cy, x - cx) - mid
        ang = (ang + math.pi) % (2 * math.pi) - math.pi
        if abs(ang) <= half:
            return abs(math.hypot(x - cx, y - cy) - r) - h
        return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - h
    return (f, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def ring(cx, cy, r, w):
    h = w / 2
    return (lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - h, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def union(*shapes):
    fs = [s[0] for s in shapes]
    bb = (min(s[1][0] for s in shapes), min(s[1][1] for s in shapes),
          max(s[1][2] for s in shapes), max(s[1][3] for s in shapes))
    return (lambda x, y: min(f(x, y) for f in fs), bb)


def subtract(a, b):
    fa, fb = a[0], b[0]
    return (lambda x, y: max(fa(x, y), -fb(x, y)), a[1])


def intersect(a, b):
    fa, fb = a[0], b[0]
    bb = (max(a[1][0], b[1][0]), max(a[1][1], b[1][1]), min(a[1][2], b[1][2]), min(a[1][3], b[1][3]))
    return (lambda x, y: max(fa(x, y), fb(x, y)), bb)


def grow(s, w):
    f, (x0, y0, x1, y1) = s
    return (lambda x, y: f(x, y) - w, (x0 - w, y0 - w, x1 + w, y1 + w))


def rotate(s, cx, cy, deg):
    """The shape turned by deg degrees (clockwise on screen) about (cx, cy)."""
    f, (x0, y0, x1, y1) = s
    c, sn = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    def g(x, y):
        dx, dy = x - cx, y - cy
        return f(cx + dx * c + dy * sn, cy - dx * sn + dy * c)
    corners = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
    pts = [(cx + (px - cx) * c - (py - cy) * sn, cy + (px - cx) * sn + (py - cy) * c) for px, py in corners]
    return (g, (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts)))


def translate(s, dx, dy):
    f, (x0, y0, x1, y1) = s
    return (lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def mirror_x(s, axis):
    """The shape reflected across the vertical line x = axis."""
    f, (x0, y0, x1, y1) = s
    return (lambda x, y: f(2 * axis - x, y), (2 * axis - x1, y0, 2 * axis - x0, y1))


# ---- canvas ----------------------------------------------------------------

class Canvas:
    def __init__(self, w=256, h=256, bg=None):
        self.w, self.h = w, h
        n = w * h
        if bg is None:
            self.r, self.g, self.b, self.a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
        else:
            self.r, self.g, self.b = [bg[0]] * n, [bg[1]] * n, [bg[2]] * n
            self.a = [1.0] * n

    def fill(self, shape, color, alpha=1.0, outline=None, ow=0.0):
        """Paint the shape; with an outline colour, first a ring of width ow round it."""
        if outline is not None and ow > 0:
            self._paint(grow(shape, ow), outline, alpha)
        self._paint(shape, color, alpha)

    def gradient(self, shape, top, bottom, alpha=1.0):
        """A vertical gradient across the shape's bounding box."""
        y0, y1 = shape[1][1], shape[1][3]
        span = max(y1 - y0, 1.0)
        self._paint(shape, lambda x, y: mix(top, bottom, min(max((y - y0) / span, 0.0), 1.0)), alpha)

    def _paint(self, shape, color, alpha):
        f, (bx0, by0, bx1, by1) = shape
        x0, y0 = max(int(bx0) - 2, 0), max(int(by0) - 2, 0)
        x1, y1 = min(int(bx1) + 3, self.w), min(int(by1) + 3, self.h)
        R, G, B, A = self.r, self.g, self.b, self.a
        dyn = callable(color)
        if not dyn:
            cr, cg, cb = color
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.w
            for x in range(x0, x1):
                d = f(x + 0.5, py)
                if d >= 0.5:
                    continue
                cov = alpha if d <= -0.5 else (0.5 - d) * alpha
                if dyn:
                    cr, cg, cb = color(x + 0.5, py)
                i = row + x
                da = A[i]
                oa = cov + da * (1 - cov)
                if oa <= 0:
                    continue
                k = da * (1 - cov)
                R[i] = (cr * cov + R[i] * k) / oa
                G[i] = (cg * cov + G[i] * k) / oa
                B[i] = (cb * cov + B[i] * k) / oa
                A[i] = oa

    def rgba_bytes(self):
        out = bytearray(self.w * self.h * 4)
        R, G, B, A = self.r, self.g, self.b, self.a
        for i in range(self.w * self.h):
            a = A[i]
            j = i * 4
            if a <= 0.0:
                continue  # fully transparent pixels stay 0,0,0,0 so they compress to nothing
            out[j] = int(min(max(R[i], 0.0), 1.0) * 255 + 0.5)
            out[j + 1] = int(min(max(G[i], 0.0), 1.0) * 255 + 0.5)
            out[j + 2] = int(min(max(B[i], 0.0), 1.0) * 255 + 0.5)
            out[j + 3] = int(min(a, 1.0) * 255 + 0.5)
        return out

    def png(self):
        return encode_png(self.w, self.h, self.rgba_bytes())
