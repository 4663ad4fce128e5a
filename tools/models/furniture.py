"""The home's rooms and furniture: a floor of boards, low walls, and the pieces the player buys on
the money pads. Each piece stands on y = 0 facing +x (into the room, towards the home camera,
which looks along -x) and returns a template tree drawing one kit mesh; the caller places it."""
from .geom import Mesh, box_points, centred_box, cylinder_points, hexc, shade
from .registry import mesh, renderer

WOOD = hexc("#8a5a2b")
WOOD_DARK = hexc("#5e3a1a")
WOOD_LIGHT = hexc("#c79a62")
CREAM = hexc("#f3ead6")
INK = hexc("#1d1a1a")
STEEL = hexc("#8a9098")


def _legs(m, x0, x1, z0, z1, h, r=0.04, color=WOOD_DARK):
    for x in (x0, x1):
        for z in (z0, z1):
            m.solid(box_points((x - r, 0, z - r), (x + r, h, z + r)), color)


def sofa_mesh(color):
    c = hexc(color)
    m = Mesh()
    m.solid(box_points((-0.45, 0.08, -1.0), (0.45, 0.42, 1.0), 0.05), shade(c, 0.85))
    for z0, z1 in ((-0.95, -0.02), (0.02, 0.95)):
        m.solid(box_points((-0.38, 0.42, z0), (0.4, 0.55, z1), 0.05), c)           # seat cushions
    m.solid(box_points((-0.5, 0.08, -1.0), (-0.25, 0.95, 1.0), 0.06), shade(c, 0.9))  # back
    for z in (-1.0, 0.86):
        m.solid(box_points((-0.45, 0.08, z), (0.45, 0.68, z + 0.14), 0.05), shade(c, 0.8))  # arms
    _legs(m, -0.4, 0.4, -0.92, 0.92, 0.08)
    return m


def table_mesh():
    m = Mesh()
    m.solid(box_points((-0.45, 0.52, -0.45), (0.45, 0.6, 0.45), 0.02), WOOD)
    _legs(m, -0.38, 0.38, -0.38, 0.38, 0.52)
    m.solid(cylinder_points((0.1, 0.66, -0.1), 0.06, 0.12, 8), CREAM)  # a mug
    return m


def tv_mesh():
    m = Mesh()
    m.solid(box_points((-0.3, 0, -0.9), (0.3, 0.5, 0.9), 0.03), WOOD_DARK)       # the stand
    m.solid(box_points((-0.06, 0.5, -0.1), (0.04, 0.62, 0.1)), INK)
    m.solid(box_points((-0.08, 0.62, -0.8), (0.02, 1.5, 0.8), 0.02), INK)         # the screen
    m.solid(box_points((0.02, 0.67, -0.74), (0.03, 1.45, 0.74)), hexc("#2f6fd0"))
    return m


def bed_mesh():
    m = Mesh()
    m.solid(box_points((-1.0, 0.1, -0.7), (1.0, 0.42, 0.7), 0.04), WOOD)
    m.solid(box_points((-0.95, 0.42, -0.65), (0.95, 0.6, 0.65), 0.06), CREAM)    # mattress
    m.solid(box_points((-0.2, 0.6, -0.66), (0.95, 0.66, 0.66), 0.03), hexc("#4f78b5"))  # the cover
    m.solid(box_points((-0.9, 0.6, -0.5), (-0.55, 0.72, 0.5), 0.05), hexc("#ffffff"))  # pillow
    m.solid(box_points((-1.1, 0, -0.7), (-1.0, 1.05, 0.7), 0.03), WOOD_DARK)    # headboard
    _legs(m, -0.95, 0.95, -0.65, 0.65, 0.1)
    return m


def lamp_mesh():
    m = Mesh()
    m.solid(cylinder_points((0, 0.03, 0), 0.2, 0.06, 10), STEEL)
    m.solid(cylinder_points((0, 0.75, 0), 0.025, 1.4, 6), STEEL)
    m.solid(cylinder_points((0, 1.5, 0), 0.3, 0.35, 10, radius_top=0.18), hexc("#f2e394"))
    return m


def wardrobe_mesh():
    m = Mesh()
    m.solid(box_points((-0.3, 0.05, -0.7), (0.3, 2.2, 0.7), 0.03), hexc("#6b4226"))
    m.solid(box_points((0.3, 0.1, -0.005), (0.31, 2.15, 0.005)), WOOD_DARK)       # the doors' line
    for z in (-0.08, 0.08):
        m.solid(box_points((0.3, 1.05, z - 0.015), (0.34, 1.3, z + 0.015)), STEEL)  # handles
    return m


def desk_mesh():
    m = Mesh()
    m.solid(box_points((-0.5, 0.72, -0.9), (0.5, 0.78, 0.9), 0.02), hexc("#7a6a53"))
    m.solid(box_points((-0.45, 0, 0.4), (0.45, 0.72, 0.85), 0.02), shade(hexc("#7a6a53"), 0.8))  # drawers
    _legs(m, -0.42, 0.42, -0.82, -0.82, 0.72, color=shade(hexc("#7a6a53"), 0.7))
    m.solid(box_points((-0.35, 0.78, -0.35), (-0.3, 1.15, 0.2)), INK)               # monitor
    m.solid(box_points((-0.3, 0.82, -0.31), (-0.29, 1.11, 0.16)), hexc("#38b24a"))
    return m


def rug_mesh():
    m = Mesh()
    m.solid(box_points((-1.0, 0, -1.5), (1.0, 0.02, 1.5)), hexc("#9c2f45"))
    m.solid(box_points((-0.75, 0.0, -1.2), (0.75, 0.025, 1.2)), hexc("#ffcc33"))
    m.solid(box_points((-0.6, 0.0, -1.05), (0.6, 0.03, 1.05)), hexc("#9c2f45"))
    return m


def shelf_mesh():
    m = Mesh()
    for x0 in (-0.2,):
        m.solid(box_points((x0, 0, -0.6), (0.2, 2.0, -0.55)), hexc("#5c4033"))
        m.solid(box_points((x0, 0, 0.55), (0.2, 2.0, 0.6)), hexc("#5c4033"))
    for y in (0.05, 0.7, 1.35, 1.95):
        m.solid(box_points((-0.2, y, -0.6), (0.2, y + 0.05, 0.6)), hexc("#5c4033"))
    books = [hexc("#e04040"), hexc("#2f6fd0"), hexc("#38b24a"), hexc("#ffcc33")]
    for k, y in enumerate((0.1, 0.75, 1.4)):
        for i in range(5):
            z = -0.5 + i * 0.2
            h = 0.35 + 0.05 * ((i + k) % 3)
            m.solid(box_points((-0.15, y, z), (0.12, y + h, z + 0.14)), books[(i + k) % 4])
    return m


def coin_stack_mesh():
    m = Mesh()
    for i in range(3):
        m.solid(cylinder_points((0, 0.04 + 0.08 * i, 0), 0.18, 0.07, 10), hexc("#ffcc33"))
    return m


PIECES = {
    "sofa": lambda: sofa_mesh("#b5523b"), "table": table_mesh, "tv": tv_mesh, "bed": bed_mesh, "lamp": lamp_mesh,
    "wardrobe": wardrobe_mesh, "desk": desk_mesh, "rug": rug_mesh, "shelf": shelf_mesh, "cash": coin_stack_mesh,
}


def piece(kind, name="item"):
    """A piece of furniture of `kind` (a key of PIECES)."""
    if kind not in PIECES:
        raise ValueError("no furniture %r (have %s)" % (kind, ", ".join(sorted(PIECES))))
    return renderer(name, mesh("Models/Home/" + kind, PIECES[kind]))


def floor_mesh(width, depth, color):
    """Boards of alternating shade across x, the top at y = 0."""
    c = hexc(color)
    m = Mesh()
    n = max(1, int(round(width / 0.5)))
    for i in range(n):
        x0 = -width / 2 + i * width / n
        m.solid(box_points((x0 + 0.005, -0.1, -depth / 2), (x0 + width / n - 0.005, 0, depth / 2)),
                shade(c, 1.0 if i % 2 == 0 else 0.92))
    return m


def wall_mesh(length, height, color):
    """A wall along z with a skirting board, its foot at y = 0, thickness along x."""
    c = hexc(color)
    m = Mesh()
    m.solid(box_points((-0.1, 0, -length / 2), (0.1, height, length / 2)), c)
    m.solid(box_points((0.1, 0, -length / 2), (0.13, 0.12, length / 2)), WOOD_LIGHT)
    return m


def _size(*v):
    return "x".join(("%g" % x).replace(".", "_") for x in v)


def floor(name, width, depth, color, components=None):
    path = "Models/Home/floor_%s_%s" % (_size(width, depth), color.lstrip("#"))
    return renderer(name, mesh(path, lambda: floor_mesh(width, depth, color)), extra=components)


def wall(name, length, height, color, pos=None, rot=None, components=None):
    path = "Models/Home/wall_%s_%s" % (_size(length, height), color.lstrip("#"))
    return renderer(name, mesh(path, lambda: wall_mesh(length, height, color)), pos=pos, rot=rot,
                    extra=components)


# Each room's floor and wall colours, by room id.
ROOM_LOOKS = {1: ("#c79a62", "#f3ead6"), 2: ("#a9b8c9", "#dfe8f0"), 3: ("#b58a6a", "#efe0cf")}
ROOM_SIZE = (8.0, 8.0)      # x (towards the camera) by z (along the house)
WALL_HEIGHT = 2.6


def room_shell(room_id):
    """A room's boards and back wall (at -x, the far side from the home camera). The floor's
    collider carries the officer."""
    floor_c, wall_c = ROOM_LOOKS[room_id]
    w, d = ROOM_SIZE
    return [
        floor("floor", w, d, floor_c, components=[
            {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [w, 0.1, d]}]),
        wall("backWall", d, WALL_HEIGHT, wall_c, pos=(-w / 2 - 0.1, 0, 0), components=[
            {"type": "BoxCollider", "center": [0, WALL_HEIGHT / 2, 0], "size": [0.2, WALL_HEIGHT, d]}]),
    ]


def register():
    for kind in PIECES:
        piece(kind)
    for room_id in ROOM_LOOKS:
        room_shell(room_id)
