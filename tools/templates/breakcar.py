#!/usr/bin/env python3
"""Writes the break-car day: the crusher (Prefab/BreakCarGame/BreakCarGame) with its press
plates, saws, lever and button, the five cars to break (Prefab/BreakCarGame/car1-5) with the
meshes of their parts, and the screen with its bar (UI/BreakCarGameUI). Run from anywhere; files
go under assets/. `--check` compares instead of writing.

The car stands along world x. The plates press from both sides along z, the three saws come down
from above at x = -1.4, 0 and 1.4, and every breakable part sits either on a side (a plate meets
it) or in the stack under a saw (the saw cuts down through the stack, part by part). Parts carry
their real size in their mesh (scale 1), so the 0.1-unit dents are dents of the same size on
every part; their grid is fine enough for a dent to bend the surface."""
import sys

from blocks import empty, image, mesh, rect, stretch
from templategen import run

GAME_POS = [300, 0, 0]      # a free area of the world, away from the checkpoint
SAW_X = [-1.4, 0.0, 1.4]
SAW_REST_Y = 3.2
STACK_TOPS = [2.05, 1.7, 1.35, 1.0]   # top faces of the stacked parts under each saw, top first
STACK_SIZE = (1.0, 0.25, 1.3)          # x, y, z of a stacked part
DOOR_SIZE = (1.3, 0.7, 0.24)           # x, y, z of a side part
DOOR_X = [-1.7, -0.45, 0.8, 2.05]      # side part centres along the car, back to front
PLATE_REST = 3.9                       # plate face distance from the car's centre line at rest

PALETTE = {"navy": "#1F3A68", "blue": "#2F6FD0", "yellow": "#FFCC33", "green": "#38B24A", "red": "#E04040",
           "ink": "#1D1A1A", "steel": "#8A94A6", "dark": "#4A5160", "glass": "#9FD3F0CC", "floor": "#5C5F66"}
CAR_COLOURS = ["#E04040", "#2F6FD0", "#38B24A", "#FFCC33", "#F08A24"]


def lit(color):
    return {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": color}]}


def body(name, primitive, color, pos=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), components=(), children=None,
         layer=None):
    """A shape of the machine; `layer` puts it on a physics layer (the fallen parts' floor)."""
    node = mesh(name, primitive, color, pos=pos, scale=scale, rotation=rotation, components=components,
                children=children)
    if layer:
        node["layer"] = layer
    return node


# ---- part meshes -------------------------------------------------------------------------------

def grid_box(size, step=0.1):
    """A box centred on its origin whose six faces are grids of about `step`, so that a dent
    moves a patch of the surface instead of a whole corner."""
    sx, sy, sz = size
    verts, tris = [], []

    def steps(length):
        return max(1, round(length / step))

    def face(origin, u, v, nu, nv):
        base = len(verts)
        for j in range(nv + 1):
            for i in range(nu + 1):
                verts.append([round(origin[k] + u[k] * i / nu + v[k] * j / nv, 4) for k in range(3)])
        for j in range(nv):
            for i in range(nu):
                a = base + j * (nu + 1) + i
                b, c, d = a + 1, a + nu + 1, a + nu + 2
                tris.extend([a, c, b, b, c, d])

    hx, hy, hz = sx / 2, sy / 2, sz / 2
    nx, ny, nz = steps(sx), steps(sy), steps(sz)
    face([-hx, hy, -hz], [sx, 0, 0], [0, 0, sz], nx, nz)     # top (+y)
    face([-hx, -hy, hz], [sx, 0, 0], [0, 0, -sz], nx, nz)    # bottom (-y)
    face([-hx, -hy, hz], [0, sy, 0], [sx, 0, 0], ny, nx)     # +z side
    face([hx, -hy, -hz], [0, sy, 0], [-sx, 0, 0], ny, nx)    # -z side
    face([hx, -hy, hz], [0, sy, 0], [0, 0, -sz], ny, nz)     # +x end
    face([-hx, -hy, -hz], [0, sy, 0], [0, 0, sz], ny, nz)    # -x end
    return {"vertices": verts, "triangles": tris}


MESHES = {
    "Prefab/BreakCarGame/Mesh/stack": lambda: grid_box(STACK_SIZE),
    "Prefab/BreakCarGame/Mesh/door": lambda: grid_box(DOOR_SIZE),
}


# ---- cars ----------------------------------------------------------------------------------------

def part(name, mesh, color, pos, hit_max, glass=False):
    return {"name": name, "position": list(pos),
            "components": [{"type": "MeshFilter", "mesh": mesh}, lit(PALETTE["glass"] if glass else color),
                           {"type": "MeshCollider"},
                           {"type": "BreakItem", "IsGlass": glass, "HitMax": hit_max}]}


def car(index, sides, stacks):
    """`sides`: how many side parts on each side (from the back); `stacks`: for each saw, the
    hit counts of its stacked parts from the top (a negative count is a glass part)."""
    color = CAR_COLOURS[index - 1]
    children = [
        # The chassis and the wheels: what is left when the parts are gone; nothing breaks them.
        body("chassis", "Cube", PALETTE["dark"], pos=(0, 0.55, 0), scale=(4.6, 0.5, 1.5),
             components=[{"type": "BoxCollider"}]),
        body("cabin", "Cube", PALETTE["ink"], pos=(0, 0.95, 0), scale=(3.8, 0.3, 1.2)),
    ]
    for x in (-1.5, 1.5):
        for z in (-0.85, 0.85):
            children.append(body("wheel", "Cylinder", PALETTE["ink"], pos=(x, 0.35, z), rotation=(90, 0, 0),
                                 scale=(0.7, 0.12, 0.7)))
    for s, saw_x in enumerate(SAW_X):
        for level, hits in enumerate(stacks[s] if s < len(stacks) else []):
            glass = hits < 0
            top = STACK_TOPS[level]
            children.append(part("top%d_%d" % (s + 1, level + 1), "Prefab/BreakCarGame/Mesh/stack",
                                 color, (saw_x, top - STACK_SIZE[1] / 2, 0), abs(hits), glass))
    for side, z in (("L", 1), ("R", -1)):
        for i in range(sides):
            children.append(part("door%s%d" % (side, i + 1), "Prefab/BreakCarGame/Mesh/door", color,
                                 (DOOR_X[i], 0.75, z * (0.75 + DOOR_SIZE[2] / 2)), 1))
    return {"// what": "Break-car car %d: %d parts." % (index, 2 * sides + sum(len(s) for s in stacks)),
            "name": "car%d" % index, "children": children}


# Side parts per side, and the stacks under the three saws (hit counts, top first; negative: glass).
CARS = {
    1: (2, [[1, 2], [-1, 1], [1, 2]]),                      # 10 parts: wins at the 8th
    2: (3, [[1, 2], [-1, 1], [1, 2]]),                      # 12: 9th
    3: (3, [[1, 2, 1], [-1, 1, 2], [1, 2, 1]]),             # 15: 11th
    4: (4, [[1, 2, 1, 1], [-1, 1, 2, 1], [1, 2, 1, 1]]),    # 20: 15th
    5: (4, [[1, 2], [-1, 1, 2], [1, 2, 1]]),                # 16: 12th
}


# ---- the machine ---------------------------------------------------------------------------------

def plate(name, z, is_left):
    """A press plate in a frame whose local +x points at the car: local x 0 is its rest, 3 its stop."""
    # y = 90 turns local +x to world -z, y = -90 to world +z.
    frame_rot = (0, 90, 0) if z > 0 else (0, -90, 0)
    return empty(name + "Frame", pos=(0, 0, z * PLATE_REST), rotation=frame_rot, children=[
        body(name, "Cube", PALETTE["yellow"], pos=(0, 0.75, 0), scale=(0.2, 1.0, 4.8), components=[
            {"type": "BoxCollider"},
            # Moves only along its own push (world z): no fall, no turn, no drift along the car.
            {"type": "Rigidbody", "useGravity": False, "mass": 20, "constraints": 2 | 4 | 16 | 32 | 64},
            {"type": "BreakCompress", "IsLeft": is_left}]),
        body(name + "Ram", "Cylinder", PALETTE["steel"], pos=(-1.2, 0.75, 0), rotation=(0, 0, 90),
             scale=(0.3, 1.2, 0.3))])


def saw(index, x):
    name = "gear%d" % index
    return [
        body(name, "Cylinder", PALETTE["steel"], pos=(x, SAW_REST_Y, 0), scale=(1.1, 0.06, 1.1), components=[
            # A thick box, so a fast saw meets a thin part instead of passing it between two steps.
            {"type": "BoxCollider", "size": [0.7, 8.0, 0.7]},
            {"type": "Rigidbody", "useGravity": False, "mass": 5, "constraints": 2 | 8 | 16 | 32 | 64},
            {"type": "BreakGear", "pole": name + "Pole", "maxFall": round(SAW_REST_Y - 1.0, 2)}],
            children=[body("teeth", "Cube", PALETTE["red"], scale=(1.05, 1.2, 0.15))]),
        body(name + "Pole", "Cylinder", PALETTE["dark"], pos=(x, SAW_REST_Y + 1.6, 0), scale=(0.18, 1.6, 0.18)),
    ]


def machine():
    children = [
        # Fallen parts land on the floor, which is on their own layer (they pass through the rest).
        body("floor", "Cube", PALETTE["floor"], pos=(0, -0.05, 0), scale=(14, 0.1, 14), layer="breakDrop",
             components=[{"type": "BoxCollider"}]),
        body("frameTop", "Cube", PALETTE["navy"], pos=(0, 5.6, 0), scale=(6.4, 0.4, 1.0)),
        body("frameLeg1", "Cube", PALETTE["navy"], pos=(-3.1, 2.8, 0), scale=(0.4, 5.6, 0.8)),
        body("frameLeg2", "Cube", PALETTE["navy"], pos=(3.1, 2.8, 0), scale=(0.4, 5.6, 0.8)),
        empty("carPos", pos=(0, 0, 0)),
        # Looking at the car from the front-left, over the button and the lever.
        empty("camerPos", pos=(0, 6.8, -12.5), rotation=(20, 0, 0)),
        empty("icon", pos=(-2.2, 6.5, 0)),
        empty("progress", pos=(0.4, 6.5, 0)),
        empty("progressValue", pos=(0.4, 7.1, 0)),
        plate("compressL", 1, True),
        plate("compressR", -1, False),
        # The press button on its stand: a press drives it down to 0.54 above the stand.
        body("buttonStand", "Cube", PALETTE["dark"], pos=(-1.8, 0.6, -4.4), scale=(1.2, 1.2, 1.2), children=[
            empty("buttonPivot", pos=(0, 0, 0), children=[
                body("button", "Cylinder", PALETTE["red"], pos=(0, 0.7, 0), scale=(0.6, 0.12, 0.6), components=[
                    {"type": "BoxCollider", "size": [1.4, 3.0, 1.4]},
                    {"type": "BreakCarGame_Button"}])])]),
        # The lever turns about its base: 0 degrees up, 60 fully down.
        body("leverStand", "Cube", PALETTE["dark"], pos=(1.8, 0.4, -4.4), scale=(0.8, 0.8, 0.8)),
        empty("rocker", pos=(1.8, 0.8, -4.4), components=[
            {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.7, 2.0, 0.7]},
            {"type": "BreakCarGame_Rocker", "helpPos": "rocker/knob"}], children=[
            body("stick", "Cylinder", PALETTE["steel"], pos=(0, 0.75, 0), scale=(0.12, 0.75, 0.12)),
            body("knob", "Sphere", PALETTE["red"], pos=(0, 1.55, 0), scale=(0.4, 0.4, 0.4))]),
    ]
    for i, x in enumerate(SAW_X):
        children += saw(i + 1, x)
    return {"// what": "The crusher of the break-car day: plates on both sides of the car, three saws above "
                       "it, the press button and the lever in front.",
            "name": "BreakCarGame", "position": GAME_POS,
            "components": [{"type": "BreakCarGame", "button": "buttonStand/buttonPivot/button:BreakCarGame_Button",
                            "icon": "icon", "progress": "progress", "progressValue": "progressValue",
                            "camerPos": "camerPos", "carPos": "carPos",
                            "BreakGearList": ["gear%d:BreakGear" % (i + 1) for i in range(len(SAW_X))],
                            "BreakCompressList": ["compressLFrame/compressL:BreakCompress",
                                                  "compressRFrame/compressR:BreakCompress"]}],
            "children": children}


# ---- the screen ----------------------------------------------------------------------------------

def screen():
    bar = (560, 56)
    return {
        "// what": "The break-car bar: a wrench icon and a bar of fallen parts over the machine, and the "
                   "percentage above the bar. Nothing of it takes touches: the machine is worked in the scene.",
        "name": "BreakCarGameUI", "rect": stretch(),
        "children": [
            {"name": "icon", "rect": rect((0.5, 0.5), size=(130, 130)),
             "components": [{"type": "CanvasRenderer"}, image(PALETTE["yellow"], touch=False)]},
            {"name": "progress", "rect": rect((0.5, 0.5), size=(bar[0] + 16, bar[1] + 16)),
             "components": [{"type": "CanvasRenderer"}, image(PALETTE["ink"], touch=False)],
             "children": [
                 {"name": "mask", "rect": rect((0, 0.5), pivot=(0, 0.5), size=bar, pos=(8, 0)),
                  "components": [{"type": "CanvasRenderer"}, image("#FFFFFF", touch=False),
                                 {"type": "Mask", "showMaskGraphic": False}],
                  "children": [
                      {"name": "content", "rect": rect((0, 0.5), pivot=(0, 0.5), size=bar),
                       "components": [{"type": "CanvasRenderer"}, image(PALETTE["green"], touch=False)]}]}]},
            {"name": "progressValue", "rect": rect((0.5, 0.5), size=(300, 90)),
             "components": [{"type": "CanvasRenderer"},
                            {"type": "Text", "text": "0%", "fontSize": 64, "color": "#FFFFFF",
                             "alignment": "MiddleCenter", "raycastTarget": False},
                            {"type": "Outline"}]},
        ]}


FILES = {"Prefab/BreakCarGame/BreakCarGame": machine, "UI/BreakCarGameUI": screen}
FILES.update(MESHES)
for _id, (_sides, _stacks) in CARS.items():
    FILES["Prefab/BreakCarGame/car%d" % _id] = (lambda i=_id, s=_sides, t=_stacks: car(i, s, t))


if __name__ == "__main__":
    sys.exit(run(FILES))
