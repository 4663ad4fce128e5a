"""The three checkpoint environments' scenery and the checkpoint itself, laid along the road.

Layout (world metres, shared by all three): the road runs along x, centre line z = 0, 8 wide;
traffic queues in the near lane (z = -2, towards -x) and the officer works on the near side
(z < -2), which is the driver's side of a car heading -x. The barrier's post stands on the near
pavement at BARRIER, its arm across the near lane; a car waits at CAR_STOP with its front at the
stop line. The far side and the horizon hold each environment's scenery.
"""
import math
import random

from . import geom, props
from .geom import Mesh, box_points, centred_box, cylinder_points, ellipsoid_points, hexc, mix, shade
from .registry import empty, mesh, renderer

ROAD_WIDTH = 8.0
NEAR_LANE_Z = -2.0
CAR_STOP = (0.0, 0.0, NEAR_LANE_Z)        # car centre at the barrier, heading -x
BARRIER = (-3.2, 0.12, -4.75)
BOOTH = (-7.0, 0.12, -6.4)

LOOKS = {
    1: {"what": "daylight town", "ground": "#7FB069", "ground2": "#6fa05b", "walk": "#c9c2b4"},
    2: {"what": "evening desert road", "ground": "#D9B36C", "ground2": "#cfa35c", "walk": "#cbb48a"},
    3: {"what": "night city", "ground": "#3D5A6C", "ground2": "#34505f", "walk": "#8a8f96"},
}


def ground_mesh(n):
    look = LOOKS[n]
    m = Mesh()
    a, b = hexc(look["ground"]), hexc(look["ground2"])
    # Strips of two shades so the ground reads as land, not as a flat sheet.
    z = -40.0
    k = 0
    while z < 200:
        dz = 6.0 if z < 40 else 20.0
        m.solid(box_points((-200, -0.2, z), (200, -0.02, z + dz)), a if k % 2 == 0 else b)
        z += dz
        k += 1
    return m


def tree_mesh(seed):
    r = random.Random(seed)
    m = Mesh()
    m.solid(cylinder_points((0, 1.0, 0), 0.18, 2.0, 6, radius_top=0.12), hexc("#6b4a2e"))
    greens = [hexc("#2F7D32"), hexc("#3f9a3c"), hexc("#4aa84a")]
    for k, (y, rr) in enumerate(((2.4, 1.4), (3.4, 1.1), (4.2, 0.7))):
        jitter = (r.uniform(-0.2, 0.2), 0, r.uniform(-0.2, 0.2))
        m.solid(ellipsoid_points(geom.add((0, y, 0), jitter), (rr, rr * 0.85, rr), 3, 7), greens[k])
    return m


def conifer_mesh():
    m = Mesh()
    m.solid(cylinder_points((0, 0.6, 0), 0.15, 1.2, 6), hexc("#4a3a2a"))
    for y, r0, r1, c in ((1.0, 1.3, 0.5, "#1F4D45"), (2.2, 1.0, 0.3, "#24594f"), (3.3, 0.7, 0.05, "#2b6659")):
        m.solid(cylinder_points((0, y + 0.6, 0), r0, 1.4, 7, radius_top=r1), hexc(c))
    return m


def rock_mesh(seed):
    r = random.Random(seed)
    m = Mesh()
    cols = [hexc("#b0703e"), hexc("#c2854f"), hexc("#9a5f36")]
    for k in range(3):
        cx, cz = r.uniform(-1.2, 1.2), r.uniform(-0.8, 0.8)
        s = r.uniform(0.6, 1.4)
        pts = [(cx + r.uniform(-1, 1) * s, r.uniform(0, 1.6) * s, cz + r.uniform(-1, 1) * s) for _ in range(10)]
        pts += [(cx - s, 0, cz - s), (cx + s, 0, cz - s), (cx, 0, cz + s)]
        m.solid(pts, cols[k])
    return m


def cactus_mesh():
    m = Mesh()
    g = hexc("#5a8a3a")
    m.solid(cylinder_points((0, 1.4, 0), 0.25, 2.8, 8), g)
    m.solid(ellipsoid_points((0, 2.8, 0), (0.25, 0.2, 0.25), 2, 8), g)
    for sx, y, h in ((-1, 1.2, 1.0), (1, 1.6, 0.8)):
        m.solid(geom.place(cylinder_points((0, 0, 0), 0.15, 0.7, 6, axis="x"), pos=(sx * 0.55, y, 0)), g)
        m.solid(cylinder_points((sx * 0.8, y + h / 2, 0), 0.16, h, 6), g)
        m.solid(ellipsoid_points((sx * 0.8, y + h, 0), (0.16, 0.12, 0.16), 2, 6), g)
    return m


def scenery_item(n, i):
    """The i-th tree (town), rock or cactus (desert) or conifer (city)."""
    if n == 1:
        return mesh("Models/Env/tree%d" % (i % 3), lambda: tree_mesh(i % 3))
    if n == 2:
        return mesh("Models/Env/cactus", cactus_mesh) if i % 3 == 0 else mesh("Models/Env/rock%d" % (i % 2),
                                                                               lambda: rock_mesh(i % 2))
    return mesh("Models/Env/conifer", conifer_mesh)


def _house(m, r, x, z):
    w, d, h = r.uniform(5, 9), r.uniform(5, 8), r.uniform(3.5, 7)
    wall = hexc(r.choice(["#f3ead6", "#e8d2b0", "#d9e2ec", "#f0c9a8", "#c9d8c0"]))
    roof = hexc(r.choice(["#b0503a", "#8a3a2e", "#5a4a6a", "#3a5a7a"]))
    m.solid(box_points((x - w / 2, 0, z - d / 2), (x + w / 2, h, z + d / 2)), wall)
    m.solid([(x - w / 2 - 0.4, h, z - d / 2 - 0.4), (x + w / 2 + 0.4, h, z - d / 2 - 0.4),
             (x - w / 2 - 0.4, h, z + d / 2 + 0.4), (x + w / 2 + 0.4, h, z + d / 2 + 0.4),
             (x - w / 2, h + d * 0.45, z), (x + w / 2, h + d * 0.45, z)], roof)
    for k in range(int(w // 2.2)):
        wx = x - w / 2 + 1.2 + k * 2.2
        for wy in ([1.4, 4.0] if h > 5.5 else [1.6]):
            m.solid(box_points((wx - 0.45, wy, z - d / 2 - 0.05), (wx + 0.45, wy + 1.0, z - d / 2)), hexc("#5a7a9a"))


def _tower(m, r, x, z, lit):
    w, d, h = r.uniform(8, 14), r.uniform(8, 14), r.uniform(18, 60)
    body = hexc(r.choice(["#2a3440", "#323c4a", "#283038", "#3a3348"]))
    m.solid(box_points((x - w / 2, 0, z - d / 2), (x + w / 2, h, z + d / 2)), body)
    m.solid(box_points((x - w / 2 + 1, h, z - d / 2 + 1), (x + w / 2 - 1, h + 1.5, z + d / 2 - 1)), shade(body, 0.8))
    y = 3.0
    while y < h - 2:
        cols = int(w // 2.0)
        for k in range(cols):
            if r.random() < (0.55 if lit else 0.0):
                wx = x - w / 2 + 1.0 + k * 2.0
                m.solid(box_points((wx - 0.5, y, z - d / 2 - 0.05), (wx + 0.5, y + 1.2, z - d / 2)),
                        hexc(r.choice(["#ffd66b", "#ffe9a8", "#f5c04a"])))
        y += 3.0


def _mesa(m, r, x, z):
    w, h = r.uniform(25, 50), r.uniform(12, 30)
    c = hexc(r.choice(["#b8643a", "#c47446", "#a85a34"]))
    top = r.uniform(0.4, 0.7)
    pts = []
    for k in range(7):
        a = 2 * math.pi * k / 7
        pts.append((x + math.cos(a) * w / 2, 0, z + math.sin(a) * w / 3))
        pts.append((x + math.cos(a) * w / 2 * top, h, z + math.sin(a) * w / 3 * top))
    m.solid(pts, c)
    m.solid(box_points((x - w * top / 2, h, z - 1), (x + w * top / 2, h + 0.6, z + 1)), shade(c, 1.15))


def horizon_mesh(n):
    r = random.Random(100 + n)
    m = Mesh()
    if n == 1:
        x = -90.0
        while x < 90:
            _house(m, r, x + r.uniform(-1, 1), r.uniform(34, 44))
            x += r.uniform(10, 14)
        for k in range(6):
            cx = -120 + k * 48 + r.uniform(-8, 8)
            m.solid(ellipsoid_points((cx, -6, 150 + r.uniform(-10, 10)), (40, 26, 20), 3, 8),
                    mix(hexc("#5f9a55"), hexc("#8fb8c8"), 0.35))
    elif n == 2:
        x = -140.0
        while x < 140:
            _mesa(m, r, x, r.uniform(110, 160))
            x += r.uniform(30, 50)
        for k in range(8):
            cx = -100 + k * 28 + r.uniform(-6, 6)
            m.solid(ellipsoid_points((cx, -2, 60 + r.uniform(-5, 10)), (16, 4, 8), 2, 8), hexc("#d2a866"))
    else:
        x = -110.0
        while x < 110:
            _tower(m, r, x + r.uniform(-2, 2), r.uniform(45, 75), True)
            x += r.uniform(13, 18)
        x = -150.0
        while x < 150:
            _tower(m, r, x, r.uniform(110, 140), False)
            x += r.uniform(16, 24)
    return m


def checkpoint(n):
    """The checkpoint's own props, the same in every environment."""
    look = LOOKS[n]
    nodes = [
        renderer("road", mesh("Models/Env/road", lambda: props.road_mesh(400, ROAD_WIDTH, stop_x=CAR_STOP[0] - 2.9))),
        renderer("pavementNear", mesh("Models/Env/pavement_%d_near" % n,
                                      lambda: props.sidewalk_mesh(400, -ROAD_WIDTH / 2 - 3.6, -ROAD_WIDTH / 2 - 0.3,
                                                                  hexc(look["walk"])))),
        renderer("pavementFar", mesh("Models/Env/pavement_%d_far" % n,
                                     lambda: props.sidewalk_mesh(400, ROAD_WIDTH / 2 + 0.3, ROAD_WIDTH / 2 + 2.5,
                                                                 hexc(look["walk"])))),
        dict(props.barrier("barrier", length=4.6), position=list(BARRIER)),
        dict(props.booth("booth"), position=list(BOOTH)),
        props.sign("stop", "stopSign", pos=(BARRIER[0] - 1.2, 0.12, -ROAD_WIDTH / 2 - 1.0)),
        props.sign("slow", "slowSign", pos=(22.0, 0.12, -ROAD_WIDTH / 2 - 1.0)),
        props.sign("board", "board", pos=(10.0, 0.12, -ROAD_WIDTH / 2 - 2.6)),
        props.lamp("lamp1", pos=(6.0, 0.12, -ROAD_WIDTH / 2 - 0.8)),
        props.lamp("lamp2", pos=(-16.0, 0.12, -ROAD_WIDTH / 2 - 0.8)),
        props.lamp("lamp3", pos=(-4.0, 0.12, ROAD_WIDTH / 2 + 0.8), rot=(0, 180, 0)),
        props.lamp("lamp4", pos=(18.0, 0.12, ROAD_WIDTH / 2 + 0.8), rot=(0, 180, 0)),
    ]
    cones = [props.cone("cone%d" % (k + 1), pos=(x, 0.0, 0.0)) for k, x in enumerate((-8.0, -5.5, 3.0, 5.5, 8.0))]
    nodes.append(empty("cones", children=cones))
    return nodes


def environment(n):
    """Every node of environment n (1 town, 2 desert, 3 city) below its scene root: ground, the
    checkpoint, twenty scenery items named tree<i>L / tree<i>R and the horizon."""
    if n not in LOOKS:
        raise ValueError("no environment %s" % n)
    nodes = [renderer("ground", mesh("Models/Env/ground%d" % n, lambda: ground_mesh(n)))]
    nodes += checkpoint(n)
    r = random.Random(7 * n)
    trees = []
    for i in range(10):
        x = -42 + i * 9.5 + r.uniform(-2, 2)
        for side in ("L", "R"):
            z = (-14 - r.uniform(0, 6)) if side == "L" else (9 + r.uniform(0, 12))
            k = i * 2 + (side == "R")
            trees.append(renderer("tree%d%s" % (i, side), scenery_item(n, k), pos=(x, 0, z),
                                  rot=(0, r.uniform(0, 360), 0)))
    nodes += trees
    nodes.append(renderer("horizon", mesh("Models/Env/horizon%d" % n, lambda: horizon_mesh(n))))
    return nodes
