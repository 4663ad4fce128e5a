"""Cars: body styles built from convex solids, painted by their material colour, with trim, glass,
a driver's window that slides down, a trunk and a hood on hinges, wheels with hubcaps, plates and
the anchors the level moves officer, camera and driver to.

A car faces +z with its wheels on y = 0; the driver sits on the left (-x), the side the officer
checks from.
"""
from . import geom
from .geom import Mesh, add, box_points, centred_box, cross, cylinder_points, hexc, mul, normalize, shade, sub
from .registry import empty, mesh, renderer

PAINTS = {"red": "#E04040", "blue": "#2F6FD0", "yellow": "#FFCC33", "green": "#38B24A", "white": "#F2F2F2",
          "silver": "#B8BEC6", "black": "#2B2B33", "orange": "#F08A24", "teal": "#1F8A8A", "cream": "#F3EAD6",
          "navy": "#1F3A68", "purple": "#6B3FA0"}
GLASS = "#9CC3DC99"
TRIM = hexc("#2a2a2e")
CHROME = hexc("#c8ccd2")


class Style:
    def __init__(self, name, length, width, wheel_r, wheelbase, belt, roof, hood_z, rear_z, roof_front, roof_rear,
                 hood_front_y, deck_y, tail, trunk="lid"):
        self.name = name
        self.length, self.width, self.wheel_r, self.wheelbase = length, width, wheel_r, wheelbase
        self.belt, self.roof = belt, roof                  # heights of the window sill and the roof
        self.hood_z, self.rear_z = hood_z, rear_z          # where the windscreen and rear window meet the body
        self.roof_front, self.roof_rear = roof_front, roof_rear
        self.hood_front_y, self.deck_y = hood_front_y, deck_y
        self.tail = tail                                   # "deck" (a boot lid), "hatch" (a rear door), "doors" (two)
        self.trunk = trunk


STYLES = {
    "sedan": Style("sedan", 4.3, 1.78, 0.33, 1.32, 0.86, 1.4, 0.88, -1.22, 0.06, -0.86, 0.72, 0.84, "deck"),
    "hatchback": Style("hatchback", 3.8, 1.72, 0.32, 1.2, 0.86, 1.44, 0.78, -1.72, 0.0, -1.64, 0.72, 0.84, "hatch"),
    "van": Style("van", 4.7, 1.86, 0.35, 1.5, 1.0, 1.95, 1.45, -2.3, 0.75, -2.3, 0.98, 1.0, "doors"),
    "police": Style("police", 4.4, 1.8, 0.33, 1.35, 0.86, 1.4, 0.9, -1.24, 0.06, -0.88, 0.72, 0.84, "deck"),
    # The pickup: a cab with one door a side and an open bed behind it; the tailgate is its trunk.
    "pickup": Style("pickup", 4.9, 1.86, 0.38, 1.6, 0.98, 1.72, 1.15, -0.55, 0.6, -0.5, 0.95, 0.98, "bed"),
}

# Where a seated driver's feet-origin goes in every car: the person's sitting hips land on the seat.
SEAT_HIP_Y = 0.5


def _pane(quad, thickness, inside):
    """A thin slab over a flat quad, thickened towards `inside`."""
    nn = normalize(cross(sub(quad[1], quad[0]), sub(quad[2], quad[0])))
    c = mul(add(add(quad[0], quad[1]), add(quad[2], quad[3])), 0.25)
    if geom.dot(nn, sub(inside, c)) < 0:
        nn = mul(nn, -1)
    return list(quad) + [add(p, mul(nn, thickness)) for p in quad]


def _side_x(s, y, inset=0.0):
    """Half width of the cabin at height y (it narrows towards the roof)."""
    wb, wt = s.width / 2 - 0.07, s.width / 2 - 0.17
    f = (y - s.belt) / (s.roof - s.belt)
    return wb + (wt - wb) * min(1, max(0, f)) - inset


def _cabin_frame(s):
    """Corner points of the cabin openings (z, y) along the car: front post foot and top, middle
    post, rear post foot and top."""
    bz = (s.roof_front + s.roof_rear) / 2 if s.tail not in ("doors", "bed") else s.roof_front - 0.75
    if s.tail == "bed":
        bz = s.rear_z - 0.02  # one door a side: its rear edge is the cab's back
    return {"a0": (s.hood_z, s.belt), "a1": (s.roof_front, s.roof - 0.03), "b": bz,
            "c0": (s.rear_z, s.belt), "c1": (s.roof_rear, s.roof - 0.03)}


def body_mesh(s):
    """Everything painted: the lower body round the trunk and engine bays, posts and roof."""
    m = Mesh()
    W = s.width / 2
    L = s.length / 2
    bottom = s.wheel_r * 0.9
    f = _cabin_frame(s)
    if s.tail == "doors":
        # The van: the cab's doors up to the sills, then the tall cargo box; its rear doors are separate.
        m.solid(geom.prism_points([(s.hood_z + 0.04, bottom), (f["b"], bottom), (f["b"], s.belt),
                                   (s.hood_z + 0.04, s.belt - 0.02)], -W, W, 0.05), (1, 1, 1))
        m.solid(geom.prism_points([(f["b"], bottom), (-L + 0.06, bottom), (-L + 0.06, s.roof),
                                   (f["b"], s.roof)], -W, W, 0.05), (1, 1, 1))
    elif s.tail == "bed":
        # The cab up to the sills and its back wall, then the open bed: floor, sides and front.
        m.solid(geom.prism_points([(s.hood_z + 0.04, bottom), (s.rear_z, bottom), (s.rear_z, s.belt),
                                   (s.hood_z + 0.04, s.belt - 0.02)], -W, W, 0.05), (1, 1, 1))
        m.solid(box_points((-_side_x(s, s.belt), s.belt - 0.02, s.rear_z), (_side_x(s, s.belt), s.roof, s.rear_z + 0.08),
                           0.02), (1, 1, 1))
        m.solid(box_points((-W, bottom, -L + 0.02), (W, bottom + 0.18, s.rear_z - 0.04), 0.03), (1, 1, 1))
        for sx in (-1, 1):
            x0, x1 = (W - 0.07, W) if sx > 0 else (-W, -W + 0.07)
            m.solid(box_points((x0, bottom + 0.1, -L + 0.02), (x1, s.deck_y - 0.02, s.rear_z - 0.02), 0.02), (1, 1, 1))
        m.solid(box_points((-W, bottom + 0.1, s.rear_z - 0.1), (W, s.deck_y - 0.02, s.rear_z), 0.02), (1, 1, 1))
    else:
        # Middle: from the windscreen foot to the rear window foot.
        m.solid(geom.prism_points([(s.hood_z + 0.04, bottom), (s.rear_z, bottom), (s.rear_z, s.deck_y),
                                   (s.hood_z + 0.04, s.belt - 0.02)], -W, W, 0.05), (1, 1, 1))
    # Front: a low floor under the engine, walls up to the hood.
    front_floor = s.hood_front_y - 0.2
    m.solid(geom.prism_points([(L - 0.02, bottom), (s.hood_z + 0.04, bottom), (s.hood_z + 0.04, front_floor),
                               (L - 0.02, front_floor)], -W, W, 0.04), (1, 1, 1))
    for sx in (-1, 1):
        x0, x1 = (W - 0.06, W) if sx > 0 else (-W, -W + 0.06)
        m.solid(geom.prism_points([(L - 0.06, front_floor - 0.02), (s.hood_z + 0.04, front_floor - 0.02),
                                   (s.hood_z + 0.04, s.belt - 0.06), (L - 0.12, s.hood_front_y - 0.03)], x0, x1), (1, 1, 1))
    m.solid(box_points((-W, front_floor - 0.02, L - 0.08), (W, s.hood_front_y - 0.04, L - 0.02), 0.02), (1, 1, 1))
    if s.tail == "deck":
        rear_floor = s.deck_y - 0.32
        m.solid(geom.prism_points([(s.rear_z, bottom), (-L + 0.02, bottom + 0.04), (-L + 0.02, rear_floor),
                                   (s.rear_z, rear_floor)], -W, W, 0.04), (1, 1, 1))
        for sx in (-1, 1):
            x0, x1 = (W - 0.06, W) if sx > 0 else (-W, -W + 0.06)
            m.solid(geom.prism_points([(s.rear_z, rear_floor - 0.02), (-L + 0.06, rear_floor - 0.02),
                                       (-L + 0.06, s.deck_y - 0.06), (s.rear_z, s.deck_y - 0.04)], x0, x1), (1, 1, 1))
        m.solid(box_points((-W, rear_floor - 0.02, -L + 0.02), (W, s.deck_y - 0.06, -L + 0.08), 0.02), (1, 1, 1))
    elif s.tail == "hatch":
        m.solid(geom.prism_points([(s.rear_z, bottom), (-L + 0.04, bottom + 0.04), (-L + 0.04, s.deck_y - 0.3),
                                   (s.rear_z, s.deck_y - 0.3)], -W, W, 0.04), (1, 1, 1))
    # Posts and roof (the van's cargo box stands in for its middle and rear posts).
    if True:
        for sx in (-1, 1):
            def post(z0, y0, z1, y1, wz):
                pts = []
                for (z, y) in ((z0, y0), (z1, y1)):
                    x = sx * _side_x(s, y)
                    xi = sx * _side_x(s, y, 0.06)
                    pts += [(x, y, z), (xi, y, z), (x, y, z - wz), (xi, y, z - wz)]
                return pts
            m.solid(post(f["a0"][0], s.belt - 0.02, f["a1"][0], s.roof, 0.07), (1, 1, 1))
            if s.tail == "bed":
                m.solid(post(s.rear_z + 0.1, s.belt - 0.02, s.roof_rear + 0.08, s.roof, 0.1), (1, 1, 1))
                continue
            if s.tail != "doors":
                m.solid(post(f["b"] + 0.04, s.belt - 0.02, f["b"] + 0.04, s.roof, 0.08), (1, 1, 1))
            if s.tail == "doors":
                pass
            elif s.tail == "deck":
                m.solid(post(f["c0"][0] + 0.07, s.deck_y - 0.02, f["c1"][0] + 0.07, s.roof, 0.07), (1, 1, 1))
            else:
                m.solid(post(s.rear_z + 0.1, s.belt - 0.02, s.roof_rear + 0.1, s.roof, 0.1), (1, 1, 1))
        wt = _side_x(s, s.roof)
        rear = s.roof_rear + 0.02 if s.tail != "doors" else f["b"] - 0.05
        if s.tail == "bed":
            rear = s.rear_z
        m.solid(box_points((-wt, s.roof - 0.05, rear), (wt, s.roof + 0.02, s.roof_front), 0.02), (1, 1, 1))
    # Mirrors on the front posts.
    for sx in (-1, 1):
        x = sx * (W + 0.08)
        m.solid(centred_box((x, s.belt + 0.08, s.hood_z - 0.12), (0.14, 0.09, 0.06), 0.015), (1, 1, 1))
    return m


def trim_mesh(s, police=False):
    """Unpainted parts: bumpers, grille, lights, plate backs, arches, skirts, door lines, handles,
    the dark interior seen through the glass."""
    m = Mesh()
    W = s.width / 2
    L = s.length / 2
    bottom = s.wheel_r * 0.9
    dark = TRIM
    # Bumpers.
    m.solid(box_points((-W + 0.02, bottom - 0.04, L - 0.1), (W - 0.02, bottom + 0.17, L + 0.06), 0.04), dark)
    m.solid(box_points((-W + 0.02, bottom - 0.04, -L - 0.06), (W - 0.02, bottom + 0.17, -L + 0.1), 0.04), dark)
    # Grille and head lights on the front face.
    fy = (bottom + 0.17 + s.hood_front_y) / 2
    m.solid(box_points((-0.36, fy - 0.07, L - 0.04), (0.36, fy + 0.07, L + 0.005), 0.01), hexc("#1d1d20"))
    for sx in (-1, 1):
        x0, x1 = (0.45, W - 0.1) if sx > 0 else (-W + 0.1, -0.45)
        m.solid(box_points((x0, fy - 0.06, L - 0.04), (x1, fy + 0.07, L + 0.012), 0.015), hexc("#fff6d8"))
        m.solid(box_points((x0 + 0.02, fy - 0.035, L), (x1 - 0.02, fy + 0.045, L + 0.016)), hexc("#ffe58a"))
    # Tail lights.
    ty = (bottom + 0.17 + s.deck_y) / 2 if s.tail not in ("doors", "bed") else s.belt - 0.1
    for sx in (-1, 1):
        x0, x1 = (W - 0.34, W - 0.05) if sx > 0 else (-W + 0.05, -W + 0.34)
        m.solid(box_points((x0, ty - 0.08, -L - 0.012), (x1, ty + 0.07, -L + 0.04), 0.015), hexc("#d8262a"))
        m.solid(box_points((x0 + 0.03, ty - 0.07, -L - 0.018), (x0 + 0.1, ty - 0.01, -L)), hexc("#f2f2f2"))
    # Plate backs: white, the text stands in front of them.
    py_f = bottom + 0.065
    m.solid(box_points((-0.27, py_f - 0.07, L + 0.06), (0.27, py_f + 0.07, L + 0.075)), hexc("#f7f7f2"))
    m.solid(box_points((-0.27, ty - 0.07 - 0.2, -L - 0.025), (0.27, ty + 0.07 - 0.2, -L - 0.01)), hexc("#f7f7f2"))
    # Arches over the wheels and the sills between them.
    for wz in (s.wheelbase, -s.wheelbase):
        for sx in (-1, 1):
            x0, x1 = (W - 0.02, W + 0.025) if sx > 0 else (-W - 0.025, -W + 0.02)
            r = s.wheel_r + 0.07
            for a0, a1 in ((0, 50), (50, 90), (90, 130), (130, 180)):
                p = []
                for a in (a0, a1):
                    import math
                    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
                    p += [(x0, s.wheel_r + sa * r, wz + ca * r), (x1, s.wheel_r + sa * r, wz + ca * r),
                          (x0, s.wheel_r + sa * (r + 0.06), wz + ca * (r + 0.06)),
                          (x1, s.wheel_r + sa * (r + 0.06), wz + ca * (r + 0.06))]
                m.solid(p, dark)
    for sx in (-1, 1):
        x0, x1 = (W - 0.02, W + 0.02) if sx > 0 else (-W - 0.02, -W + 0.02)
        m.solid(box_points((x0, bottom - 0.02, -s.wheelbase + s.wheel_r + 0.12), (x1, bottom + 0.08,
                                                                                   s.wheelbase - s.wheel_r - 0.12)), dark)
        # Door handles and a door line.
        f = _cabin_frame(s)
        for hz in ((f["b"] + 0.3, f["b"] - 0.45) if s.tail not in ("doors", "bed") else (f["b"] + 0.3,)):
            m.solid(box_points((x0 + (0.01 if sx > 0 else 0.0), s.belt - 0.12, hz - 0.08),
                               (x1 + (0.0 if sx > 0 else -0.01), s.belt - 0.09, hz + 0.08)), CHROME)
        m.solid(box_points((x0 + (0.015 if sx > 0 else 0), bottom + 0.1, f["b"] + 0.015),
                           (x1 - (0 if sx > 0 else 0.015), s.belt - 0.02, f["b"] + 0.03)), shade(dark, 1.3))
    # Interior: floor, dashboard, seats and the steering wheel.
    f = _cabin_frame(s)
    wi = _side_x(s, s.belt, 0.08)
    m.solid(box_points((-wi, s.belt - 0.05, s.rear_z + 0.05), (wi, s.belt - 0.01, s.hood_z - 0.02)), hexc("#3a3a40"))
    m.solid(box_points((-wi, s.belt - 0.02, s.hood_z - 0.35), (wi, s.belt + 0.14, s.hood_z - 0.03), 0.03), hexc("#2b2b30"))
    seat = hexc("#4a4a52")
    for sx in (-1, 1):
        cx = sx * 0.38
        m.solid(box_points((cx - 0.22, s.belt - 0.02, f["b"] + 0.08), (cx + 0.22, s.belt + 0.4, f["b"] + 0.2), 0.04), seat)
        m.solid(box_points((cx - 0.1, s.belt + 0.4, f["b"] + 0.1), (cx + 0.1, s.belt + 0.52, f["b"] + 0.18), 0.03), seat)
    m.solid(geom.place(cylinder_points((0, 0, 0), 0.17, 0.03, 10), pos=(-0.38, s.belt + 0.2, s.hood_z - 0.42),
                       rot=(-62, 0, 0)), hexc("#1d1d20"))
    if police:
        # Light bar on the roof, the blue stripe and the door badges.
        m.solid(box_points((-0.55, s.roof + 0.01, -0.2), (0.55, s.roof + 0.05, 0.02), 0.01), hexc("#2b2b30"))
        m.solid(box_points((-0.52, s.roof + 0.05, -0.17), (-0.04, s.roof + 0.15, -0.01), 0.02), hexc("#e04040"))
        m.solid(box_points((0.04, s.roof + 0.05, -0.17), (0.52, s.roof + 0.15, -0.01), 0.02), hexc("#2f6fd0"))
        m.solid(box_points((-0.04, s.roof + 0.05, -0.15), (0.04, s.roof + 0.13, -0.03)), hexc("#f2f2f2"))
        for sx in (-1, 1):
            x0, x1 = (W - 0.01, W + 0.012) if sx > 0 else (-W - 0.012, -W + 0.01)
            m.solid(box_points((x0, s.belt - 0.3, -L + 0.25), (x1, s.belt - 0.2, L - 0.35)), hexc("#1f3a68"))
            m.solid(box_points((x0, s.belt - 0.2, -L + 0.25), (x1, s.belt - 0.17, L - 0.35)), hexc("#ffcc33"))
            m.solid(geom.place(centred_box((0, 0, 0), (0.03, 0.2, 0.2)), pos=(x0 + 0.01, s.belt - 0.12, f["b"] + 0.45),
                               rot=(45, 0, 0)), hexc("#ffcc33"))
    return m


def glass_mesh(s, driver=False):
    """The glass, without the driver's front window (`driver` True: only that window)."""
    m = Mesh()
    f = _cabin_frame(s)
    inside = (0, (s.belt + s.roof) / 2, (s.hood_z + s.rear_z) / 2)
    belt = s.belt - 0.01
    top = s.roof - 0.04

    def side(sx, z_front_bottom, z_front_top, z_back):
        xb, xt = sx * _side_x(s, belt, 0.02), sx * _side_x(s, top, 0.02)
        return [(xb, belt, z_front_bottom), (xb, belt, z_back), (xt, top, z_back), (xt, top, z_front_top)]

    bz = f["b"]
    if driver:
        m.solid(_pane(side(-1, s.hood_z - 0.07, s.roof_front - 0.07, bz + 0.04), 0.012, inside), hexc("#ffffff"))
        return m
    xb, xt = _side_x(s, belt, 0.05), _side_x(s, top, 0.05)
    if s.tail in ("doors", "bed"):
        m.solid(_pane([(-xb, belt, s.hood_z - 0.01), (xb, belt, s.hood_z - 0.01), (xt, top, s.roof_front + 0.01),
                       (-xt, top, s.roof_front + 0.01)], 0.012, inside), hexc("#ffffff"))
        m.solid(_pane(side(1, s.hood_z - 0.07, s.roof_front - 0.07, bz + 0.04), 0.012, inside), hexc("#ffffff"))
        if s.tail == "bed":  # the cab's small rear window
            z = s.rear_z + 0.085
            m.solid(_pane([(-xb + 0.1, belt + 0.12, z), (xb - 0.1, belt + 0.12, z), (xt - 0.1, top - 0.06, z),
                           (-xt + 0.1, top - 0.06, z)], 0.012, (0, belt + 0.3, z + 0.5)), hexc("#ffffff"))
        return m
    # Windscreen and rear window.
    m.solid(_pane([(-xb, belt, s.hood_z - 0.01), (xb, belt, s.hood_z - 0.01), (xt, top, s.roof_front + 0.01),
                   (-xt, top, s.roof_front + 0.01)], 0.012, inside), hexc("#ffffff"))
    if s.tail == "deck":
        m.solid(_pane([(-xb, s.deck_y - 0.01, s.rear_z + 0.08), (xb, s.deck_y - 0.01, s.rear_z + 0.08),
                       (xt, top, s.roof_rear + 0.06), (-xt, top, s.roof_rear + 0.06)], 0.012, inside), hexc("#ffffff"))
    m.solid(_pane(side(1, s.hood_z - 0.07, s.roof_front - 0.07, bz + 0.04), 0.012, inside), hexc("#ffffff"))
    rz0 = (s.rear_z + 0.14) if s.tail == "deck" else s.rear_z + 0.2
    rz1 = (s.roof_rear + 0.14) if s.tail == "deck" else s.roof_rear + 0.2
    for sx in (-1, 1):
        xb2, xt2 = sx * _side_x(s, belt, 0.02), sx * _side_x(s, top, 0.02)
        m.solid(_pane([(xb2, belt, bz - 0.04), (xb2, belt, rz0), (xt2, top, rz1), (xt2, top, bz - 0.04)], 0.012,
                      inside), hexc("#ffffff"))
    return m


def hood_mesh(s):
    """The bonnet, built round its hinge at the windscreen foot (the node's origin)."""
    m = Mesh()
    W = s.width / 2
    L = s.length / 2
    hy = s.belt - 0.04 if s.tail != "doors" else s.belt - 0.02
    m.solid(geom.prism_points([(0.0, -0.045), (L - s.hood_z - 0.02, s.hood_front_y - hy - 0.04),
                               (L - s.hood_z - 0.02, s.hood_front_y - hy), (0.0, 0.0)], -W + 0.02, W - 0.02, 0.015),
            (1, 1, 1))
    return m, (0, hy, s.hood_z + 0.04)


def engine_mesh():
    m = Mesh()
    m.solid(box_points((-0.35, 0, -0.3), (0.35, 0.22, 0.3), 0.03), hexc("#5a5e66"))
    m.solid(box_points((-0.25, 0.22, -0.22), (0.25, 0.3, 0.22), 0.02), hexc("#8a8e96"))
    m.solid(cylinder_points((0.5, 0.12, 0.1), 0.08, 0.2, 8), hexc("#d8262a"))
    m.solid(cylinder_points((-0.5, 0.14, 0.15), 0.06, 0.2, 8), hexc("#2f6fd0"))
    return m


def trunk_mesh(s):
    """The boot lid (a sedan's deck, a hatchback's rear door), round its hinge."""
    m = Mesh()
    W = s.width / 2
    L = s.length / 2
    if s.tail == "deck":
        hy = s.deck_y
        m.solid(geom.prism_points([(0.0, 0.0), (0.0, -0.045), (-(L - abs(s.rear_z)) + 0.01, -0.06),
                                   (-(L - abs(s.rear_z)) + 0.01, -0.015)], -W + 0.02, W - 0.02, 0.015), (1, 1, 1))
        return m, (0, hy, s.rear_z)
    # A hatch: glass-less panel from the roof's rear edge down to the bumper (the glass rides on it).
    top = s.roof - 0.02
    m.solid(geom.prism_points([(0.0, 0.0), (-0.1, -0.08), (-(L - abs(s.roof_rear)) + 0.02, -(top - s.deck_y) - 0.32),
                               (-(L - abs(s.roof_rear)) + 0.08, -(top - s.deck_y) - 0.32), (0.02, -0.04)],
                              -W + 0.03, W - 0.03, 0.015), (1, 1, 1))
    return m, (0, top, s.roof_rear)


def hatch_glass_mesh(s):
    m = Mesh()
    L = s.length / 2
    top = s.roof - 0.02
    xt = _side_x(s, top, 0.08)
    dz = -(L - abs(s.roof_rear))
    m.solid(_pane([(-xt, -0.1, -0.12), (xt, -0.1, -0.12), (xt, -(top - s.belt) + 0.02, dz + 0.1),
                   (-xt, -(top - s.belt) + 0.02, dz + 0.1)], 0.012, (0, -0.3, 0.3)), hexc("#ffffff"))
    return m


def van_door_mesh(s, side):
    """One of the van's rear doors, hinged at its outer edge (the origin); `side` -1 is the left."""
    m = Mesh()
    W = s.width / 2
    x0, x1 = (0.0, W - 0.02) if side < 0 else (-(W - 0.02), 0.0)
    m.solid(box_points((x0, s.wheel_r * 0.9, -0.05), (x1, s.roof - 0.06, 0.0), 0.015), (1, 1, 1))
    return m


def van_door_trim_mesh(s, side):
    m = Mesh()
    W = s.width / 2
    x0, x1 = (0.12, W - 0.14) if side < 0 else (-(W - 0.14), -0.12)
    m.solid(box_points((x0, s.belt + 0.05, -0.06), (x1, s.roof - 0.25, -0.045)), hexc("#9cc3dc"))
    hx = W - 0.12 if side < 0 else -(W - 0.12)
    m.solid(box_points((hx - 0.03, s.belt - 0.15, -0.07), (hx + 0.03, s.belt - 0.05, -0.05)), CHROME)
    return m


def tailgate_mesh(s):
    """The pickup's tailgate round its hinge at the bed's floor (the origin); a -x turn of about
    90 lays it down."""
    m = Mesh()
    W = s.width / 2
    h = s.deck_y - 0.02 - (s.wheel_r * 0.9 + 0.18)
    m.solid(box_points((-W + 0.08, 0, -0.06), (W - 0.08, h, 0), 0.015), (1, 1, 1))
    return m


def wheel_mesh(radius, side):
    """Tyre with a hubcap on the outer face (towards -x for the left side)."""
    m = Mesh()
    w = 0.22
    m.solid(cylinder_points((0, 0, 0), radius, w, 12, axis="x"), hexc("#1d1d20"))
    out = side * (w / 2)
    m.solid(cylinder_points((out + side * 0.006, 0, 0), radius * 0.62, 0.012, 12, axis="x"), CHROME)
    m.solid(cylinder_points((out + side * 0.016, 0, 0), radius * 0.2, 0.012, 6, axis="x"), shade(CHROME, 0.7))
    for k in range(5):
        import math
        a = 2 * math.pi * k / 5
        c = (out + side * 0.013, math.sin(a) * radius * 0.4, math.cos(a) * radius * 0.4)
        m.solid(centred_box(c, (0.006, 0.05, 0.05)), shade(CHROME, 0.6))
    return m


def _mesh_path(s, part):
    return "Models/Cars/%s/%s" % (s.name, part)


def car(style="sedan", color="red", plate="AB123", name=None):
    """A car of body `style` ("sedan", "hatchback", "van" or "police") painted `color` (a name of
    PAINTS or "#rrggbb"), with `plate` on both plates. Returns the template tree; README.md lists
    its nodes."""
    if style not in STYLES:
        raise ValueError("no car style %r (have %s)" % (style, ", ".join(sorted(STYLES))))
    s = STYLES[style]
    paint = PAINTS.get(color, color)
    if not (isinstance(paint, str) and paint.startswith("#") and len(paint) in (7, 9)):
        raise ValueError("no car colour %r" % (color,))
    police = style == "police"
    if police:
        paint = PAINTS["white"] if color == "red" else paint
    W, L = s.width / 2, s.length / 2
    f = _cabin_frame(s)
    body = renderer("body", mesh(_mesh_path(s, "body"), lambda: body_mesh(s)), paint)
    trim = renderer("trim", mesh(_mesh_path(s, "trim"), lambda: trim_mesh(s, police)))
    glass = renderer("glass", mesh(_mesh_path(s, "glass"), lambda: glass_mesh(s)), GLASS, kind="transparent")
    # The window's glass is built in place, so its node sits at the car's origin; wound down, that
    # origin sinks by the glass's height and the glass disappears into the door.
    win_y = -0.5
    window = renderer("window", mesh(_mesh_path(s, "window"), lambda: glass_mesh(s, driver=True)), GLASS,
                      kind="transparent")
    hood_m, hood_pos = hood_mesh(s)
    hood = empty("hood", pos=hood_pos, children=[
        renderer("lid", mesh(_mesh_path(s, "hood"), lambda: hood_mesh(s)[0]), paint)])
    engine = renderer("engine", mesh("Models/Cars/engine", engine_mesh), pos=(0, s.hood_front_y - 0.42, (L + s.hood_z) / 2))
    wheels = []
    for i, (sx, wz) in enumerate(((-1, s.wheelbase), (1, s.wheelbase), (-1, -s.wheelbase), (1, -s.wheelbase))):
        side = "L" if sx < 0 else "R"
        r = s.wheel_r
        wheels.append(renderer("wheel%d" % (i + 1), mesh("Models/Cars/wheel_%s_%d" % (side, int(round(r * 100))),
                                                       lambda r=r, sx=sx: wheel_mesh(r, sx)),
                               pos=(sx * (W - 0.09), r, wz)))
    children = [body, trim, glass, window, empty("windowDownPos", pos=(0, win_y, 0)), hood, engine] + wheels
    tail_children = []
    if s.tail in ("deck", "hatch"):
        t_m, t_pos = trunk_mesh(s)
        lid = [renderer("lid", mesh(_mesh_path(s, "trunk"), lambda: trunk_mesh(s)[0]), paint)]
        if s.tail == "hatch":
            lid.append(renderer("glass", mesh(_mesh_path(s, "hatchGlass"), lambda: hatch_glass_mesh(s)), GLASS,
                                kind="transparent"))
        tail_children.append(empty("trunk", pos=t_pos, children=lid))
        group_y = s.deck_y - 0.3 if s.tail == "deck" else s.deck_y - 0.28
        tail_children.append(empty("TrunkGroup", pos=(0, group_y, (s.rear_z - L) / 2 if s.tail == "deck" else -L + 0.45)))
    elif s.tail == "bed":
        floor_y = s.wheel_r * 0.9 + 0.18
        tail_children.append(empty("trunk", pos=(0, floor_y, -L + 0.04), children=[
            renderer("lid", mesh(_mesh_path(s, "tailgate"), lambda: tailgate_mesh(s)), paint)]))
        tail_children.append(empty("TrunkGroup", pos=(0, floor_y, (s.rear_z - L) / 2)))
    else:
        tail_children.append(empty("trunk", pos=(-W + 0.02, 0, -L + 0.06), children=[
            renderer("lid", mesh(_mesh_path(s, "doorL"), lambda: van_door_mesh(s, -1)), paint),
            renderer("trim", mesh(_mesh_path(s, "doorTrimL"), lambda: van_door_trim_mesh(s, -1)))]))
        tail_children.append(empty("otherDoor", pos=(W - 0.02, 0, -L + 0.06), children=[
            renderer("lid", mesh(_mesh_path(s, "doorR"), lambda: van_door_mesh(s, 1)), paint),
            renderer("trim", mesh(_mesh_path(s, "doorTrimR"), lambda: van_door_trim_mesh(s, 1)))]))
        tail_children.append(empty("TrunkGroup", pos=(0, s.wheel_r * 0.9 + 0.3, -L + 0.8)))
    children += tail_children
    plate_c = "#1d1a1a"
    py_f = s.wheel_r * 0.9 + 0.065
    ty = (s.wheel_r * 0.9 + 0.17 + s.deck_y) / 2 if s.tail != "doors" else s.belt - 0.1
    children += [
        {"name": "IDF", "position": [0, round(py_f, 4), round(L + 0.08, 4)], "rotation": [0, 180, 0],
         "components": [{"type": "TextMesh", "text": plate, "characterSize": 0.85, "color": plate_c}]},
        {"name": "IDB", "position": [0, round(ty - 0.2, 4), round(-L - 0.03, 4)],
         "components": [{"type": "TextMesh", "text": plate, "characterSize": 0.85, "color": plate_c}]},
    ]
    seat_z = f["b"] + 0.3 if s.tail != "doors" else f["b"] + 0.2
    dp_y = SEAT_HIP_Y - 0.45 + (s.belt - 0.86)
    children += [
        empty("driverParent", pos=(-0.38, dp_y, seat_z + 0.12)),
        empty("CarHead", pos=(0, 0.5, L)), empty("CarTail", pos=(0, 0.5, -L)),
        empty("bubblePos", pos=(-W - 0.2, s.roof + 0.35, seat_z)),
        # Officer spots beside the driver's side, facing the car (+x), front end and rear end.
        empty("ARole", pos=(-W - 0.75, 0, L - 0.9), rot=(0, 90, 0),
              children=[empty("ACamera", pos=(0.15, 1.65, -1.6), rot=(14, 0, 0))]),
        empty("BRole", pos=(-W - 0.75, 0, -L + 0.6), rot=(0, 90, 0),
              children=[empty("BCamera", pos=(-0.15, 1.65, -1.6), rot=(14, 0, 0))]),
        empty("trunkgameRolePos", pos=(-0.35, 0, -L - 0.75), rot=(0, 0, 0)),
        empty("trunkgameRoleCamerPos", pos=(0, s.roof + 0.9, -L - 1.9), rot=(32, 0, 0)),
        empty("FrontTrunkgameRolePos", pos=(-0.35, 0, L + 0.75), rot=(0, 180, 0)),
        empty("FrontTrunkgameRoleCamerPos", pos=(0, s.roof + 0.9, L + 1.9), rot=(32, 180, 0)),
        empty("carcutDriverPos", pos=(-W - 1.6, 0, -0.2), rot=(0, 90, 0)),
        empty("runGame_cameraPos", pos=(0, 3.2, -L - 6.0), rot=(14, 0, 0)),
        empty("runGame_rolePos", pos=(-W - 1.0, 0, 0)),
        empty("cutGroup", pos=(0, 0, 0)),
        empty("fire1", pos=(0, s.hood_front_y + 0.05, (L + s.hood_z) / 2)),
        empty("fire2", pos=(0, s.roof + 0.05, (s.roof_front + s.roof_rear) / 2)),
        empty("fire3", pos=(0, s.deck_y + 0.05, -L + 0.4)),
    ]
    if police:
        children += [renderer("lightRed", mesh("Models/Cars/police/beacon", _beacon_mesh), "#FF5A5A",
                              pos=(-0.28, s.roof + 0.16, -0.09)),
                     renderer("lightBlue", mesh("Models/Cars/police/beacon", _beacon_mesh), "#5AA0FF",
                              pos=(0.28, s.roof + 0.16, -0.09))]
    return {"name": name or style, "// what": "A %s car painted %s, plate %s." % (style, paint, plate),
            "components": [{"type": "BlobShadow"}], "children": children}


def _beacon_mesh():
    m = Mesh()
    m.solid(box_points((-0.2, -0.02, -0.05), (0.2, 0.02, 0.05), 0.01), (1, 1, 1))
    return m
