"""Checkpoint props: the barrier with its striped arm, the booth, cones, road markings, kerbs,
lamp posts and signs. Each returns a template tree; positions are the caller's."""
import math

from . import geom
from .geom import Mesh, box_points, centred_box, cylinder_points, hexc, shade
from .registry import empty, mesh, renderer

RED, WHITE = hexc("#e04040"), hexc("#f2f2f2")
YELLOW, INK = hexc("#ffcc33"), hexc("#1d1a1a")
NAVY, BLUE = hexc("#1f3a68"), hexc("#2f6fd0")
CONCRETE = hexc("#b9b4aa")
STEEL = hexc("#8a9098")


def barrier_post_mesh():
    m = Mesh()
    m.solid(box_points((-0.22, 0, -0.22), (0.22, 0.08, 0.22), 0.02), CONCRETE)
    m.solid(box_points((-0.16, 0.08, -0.16), (0.16, 1.05, 0.16), 0.03), YELLOW)
    for y in (0.3, 0.7):
        m.solid(box_points((-0.165, y, -0.165), (0.165, y + 0.12, 0.165), 0.03), INK)
    m.solid(box_points((-0.2, 1.05, -0.24), (0.2, 1.25, 0.24), 0.03), hexc("#3a3f47"))
    m.solid(centred_box((0, 1.15, -0.3), (0.1, 0.1, 0.14), 0.02), hexc("#5a5e66"))
    return m


def barrier_arm_mesh(length):
    """The arm along +z from its pivot, red and white stripes, a counterweight behind."""
    m = Mesh()
    n = int(round(length / 0.5))
    for k in range(n):
        z0, z1 = k * length / n, (k + 1) * length / n
        m.solid(box_points((-0.05, -0.06, z0), (0.05, 0.06, z1), 0.015), RED if k % 2 == 0 else WHITE)
    m.solid(box_points((-0.09, -0.1, -0.45), (0.09, 0.1, -0.1), 0.02), hexc("#3a3f47"))
    m.solid(centred_box((0, 0.0, length - 0.3), (0.05, 0.35, 0.05), 0.01), STEEL)
    m.solid(cylinder_points((0, -0.35, length - 0.3), 0.05, 0.04, 6), hexc("#3a3f47"))
    return m


def barrier(name="barrier", length=4.6):
    """Post with the arm down across the lane along +z; the arm turns up on "arm" (its pivot)."""
    return empty(name, children=[
        renderer("post", mesh("Models/Props/barrierPost", barrier_post_mesh)),
        empty("arm", pos=(0, 1.0, 0.1), children=[
            renderer("pole", mesh("Models/Props/barrierArm%d" % int(length * 10), lambda: barrier_arm_mesh(length)))])])


def booth_mesh():
    m = Mesh()
    w, d, h = 2.2, 2.0, 2.6
    m.solid(box_points((-w / 2 - 0.1, 0, -d / 2 - 0.1), (w / 2 + 0.1, 0.15, d / 2 + 0.1), 0.03), CONCRETE)
    # Walls: a low panel all round, posts at the corners, glass band (dark blue) above.
    m.solid(box_points((-w / 2, 0.15, -d / 2), (w / 2, 1.05, d / 2), 0.03), WHITE)
    m.solid(box_points((-w / 2 - 0.01, 0.8, -d / 2 - 0.01), (w / 2 + 0.01, 0.95, d / 2 + 0.01)), BLUE)
    m.solid(box_points((-w / 2 + 0.06, 1.05, -d / 2 + 0.06), (w / 2 - 0.06, h - 0.25, d / 2 - 0.06)), hexc("#31465e"))
    for sx in (-1, 1):
        for sz in (-1, 1):
            c = (sx * (w / 2 - 0.06), (1.05 + h) / 2 - 0.12, sz * (d / 2 - 0.06))
            m.solid(centred_box(c, (0.12, h - 1.05 - 0.25, 0.12)), WHITE)
    # Roof with an overhang and a navy fascia.
    m.solid(box_points((-w / 2 - 0.25, h - 0.25, -d / 2 - 0.25), (w / 2 + 0.25, h - 0.05, d / 2 + 0.25), 0.04), NAVY)
    m.solid(box_points((-w / 2 - 0.15, h - 0.05, -d / 2 - 0.15), (w / 2 + 0.15, h + 0.05, d / 2 + 0.15), 0.03), WHITE)
    m.solid(box_points((-0.25, h + 0.05, -0.25), (0.25, h + 0.3, 0.25), 0.04), hexc("#e04040"))
    # A counter under the window towards the road (+z).
    m.solid(box_points((-0.8, 1.0, d / 2), (0.8, 1.07, d / 2 + 0.25), 0.01), hexc("#d9d2c4"))
    return m


def booth(name="booth"):
    """A guard booth facing +z (the road side), with a lit sign on the roof edge."""
    return empty(name, children=[
        renderer("model", mesh("Models/Props/booth", booth_mesh)),
        {"name": "sign", "position": [0, 2.45, 1.27], "rotation": [0, 180, 0],
         "components": [{"type": "TextMesh", "text": "POLICE", "characterSize": 2.2, "color": "#FFFFFF"}]}])


def cone_mesh():
    m = Mesh()
    m.solid(box_points((-0.2, 0, -0.2), (0.2, 0.04, 0.2), 0.02), INK)
    for y0, y1, r0, r1, c in ((0.04, 0.2, 0.15, 0.12, hexc("#f08a24")), (0.2, 0.3, 0.12, 0.1, WHITE),
                              (0.3, 0.5, 0.1, 0.06, hexc("#f08a24")), (0.5, 0.58, 0.06, 0.035, WHITE)):
        m.solid(cylinder_points((0, (y0 + y1) / 2, 0), r0, y1 - y0, 8, radius_top=r1), c)
    return m


def cone(name="cone", pos=(0, 0, 0)):
    return renderer(name, mesh("Models/Props/cone", cone_mesh), pos=pos)


def lamp_mesh():
    m = Mesh()
    m.solid(cylinder_points((0, 0.15, 0), 0.16, 0.3, 8), hexc("#3a3f47"))
    m.solid(cylinder_points((0, 2.6, 0), 0.07, 4.9, 8, radius_top=0.05), hexc("#5a5e66"))
    m.solid(geom.place(centred_box((0, 0, 0), (0.07, 0.07, 1.0)), pos=(0, 5.0, 0.45)), hexc("#5a5e66"))
    m.solid(box_points((-0.14, 4.82, 0.75), (0.14, 4.98, 1.15), 0.03), hexc("#3a3f47"))
    m.solid(box_points((-0.1, 4.78, 0.8), (0.1, 4.82, 1.1)), hexc("#fff3c4"))
    return m


def lamp(name="lamp", pos=(0, 0, 0), rot=None):
    """A street lamp whose head reaches out along +z."""
    return renderer(name, mesh("Models/Props/lamp", lamp_mesh), pos=pos, rot=rot)


def sign_mesh(kind):
    m = Mesh()
    m.solid(cylinder_points((0, 1.1, 0), 0.04, 2.2, 6), STEEL)
    if kind == "stop":
        pts = geom.ring((0, 2.3, 0.05), 0.36, 8, axis="z", phase=0.5)
        m.solid(pts + [(p[0], p[1], 0.09) for p in pts], RED)
        inner = geom.ring((0, 2.3, 0.09), 0.3, 8, axis="z", phase=0.5)
        m.solid(inner + [(p[0], p[1], 0.1) for p in inner], WHITE)
        inner2 = geom.ring((0, 2.3, 0.1), 0.27, 8, axis="z", phase=0.5)
        m.solid(inner2 + [(p[0], p[1], 0.105) for p in inner2], RED)
    elif kind == "slow":
        pts = [(0, 2.75, 0.05), (0.42, 2.0, 0.05), (-0.42, 2.0, 0.05)]
        m.solid(pts + [(p[0], p[1], 0.09) for p in pts], RED)
        pts = [(0, 2.6, 0.09), (0.3, 2.08, 0.09), (-0.3, 2.08, 0.09)]
        m.solid(pts + [(p[0], p[1], 0.1) for p in pts], WHITE)
        m.solid(box_points((-0.03, 2.2, 0.1), (0.03, 2.45, 0.105)), INK)
        m.solid(box_points((-0.03, 2.13, 0.1), (0.03, 2.18, 0.105)), INK)
    else:  # "board": the checkpoint board
        m.solid(cylinder_points((0.9, 1.1, 0), 0.04, 2.2, 6), STEEL)
        m.solid(box_points((-1.15, 1.7, 0.04), (1.15, 2.5, 0.1), 0.02), NAVY)
        m.solid(box_points((-1.1, 1.75, 0.1), (1.1, 1.85, 0.11)), YELLOW)
    return m


def sign(kind="stop", name=None, pos=(0, 0, 0), rot=None):
    """A road sign facing +z: "stop", "slow" (a warning triangle) or "board" (the checkpoint
    board, with its text)."""
    node = renderer(name or kind, mesh("Models/Props/sign_" + kind, lambda: sign_mesh(kind)), pos=pos, rot=rot)
    if kind == "board":
        node["children"] = [{"name": "text", "position": [0, 2.12, 0.115], "rotation": [0, 180, 0],
                             "components": [{"type": "TextMesh", "text": "CHECKPOINT", "characterSize": 2.0,
                                             "color": "#FFCC33"}]}]
    return node


def road_mesh(length, width, lanes=2, stop_x=None, stop_lane=(-1,)):
    """Asphalt along x, edge lines, a dashed centre line and a stop line; kerbs along both edges."""
    m = Mesh()
    hw = width / 2
    asphalt = hexc("#4a4a4e")
    m.solid(box_points((-length / 2, -0.1, -hw), (length / 2, 0.0, hw)), asphalt)
    paint = hexc("#f2f2ea")
    for sz in (-1, 1):
        z = sz * (hw - 0.25)
        m.solid(box_points((-length / 2, 0.0, z - 0.06), (length / 2, 0.006, z + 0.06)), paint)
    x = -length / 2
    while x < length / 2 - 3:
        m.solid(box_points((x, 0.0, -0.07), (x + 3.0, 0.006, 0.07)), paint)
        x += 6.0
    if stop_x is not None:
        m.solid(box_points((stop_x - 0.25, 0.0, -hw + 0.3), (stop_x + 0.25, 0.007, -0.2)), paint)
        # "STOP" hatching before the line.
        for k in range(5):
            zc = -hw + 0.8 + k * 0.65
            m.solid(geom.place(centred_box((0, 0, 0), (1.1, 0.006, 0.12)), pos=(stop_x + 1.2, 0.003, zc), rot=(0, 35, 0)),
                    hexc("#ffcc33"))
    # Kerbs: alternating red and white blocks near the checkpoint, grey further out.
    for sz in (-1, 1):
        z0, z1 = (hw, hw + 0.3) if sz > 0 else (-hw - 0.3, -hw)
        xk = -length / 2
        k = 0
        while xk < length / 2:
            near = abs(xk + 1.0) < 14
            c = (RED if k % 2 == 0 else WHITE) if near else CONCRETE
            m.solid(box_points((xk, -0.1, z0), (xk + 1.0, 0.15, z1), 0.02), c)
            xk += 1.0
            k += 1
    return m


def sidewalk_mesh(length, z0, z1, color):
    m = Mesh()
    m.solid(box_points((-length / 2, -0.1, z0), (length / 2, 0.12, z1)), color)
    x = -length / 2
    while x < length / 2:
        m.solid(box_points((x, 0.12, z0), (x + 0.04, 0.125, z1)), shade(color, 0.85))
        x += 2.0
    return m
