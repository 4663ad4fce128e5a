#!/usr/bin/env python3
"""Writes the rear trunk's two games: the bomb (Prefab/Trunk/Bomb: the charge, its flashing lamp and
its green, purple and yellow wires of two halves each) with its wire screen (UI/BombUI), and the
code case (Prefab/Trunk/CodeCase: body, lid, handle, the lock with three number wheels of ten plain
and ten lit digits, and the marks that tell a right wheel) with its code screen (UI/CodeCaseUI); the
harmless papers a clean case holds, the flashing clips and every mesh
they draw (Props/Bomb/, Props/CodeCase/). Run from anywhere; files go under assets/. `--check`
compares instead of writing.

Both things lie in a trunk with their front (-z) towards the officer, who stands behind the car.
The case lifts and turns to (90, 180, 0): its lid then faces the officer, hinged at the bottom so
it opens towards him and shows what lies inside, and the lock sits at the top by the lid's free
edge, where the dialling camera (`cameraPos`) looks at it."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/

from blocks import CREAM, GREEN, NAVY, WHITE, YELLOW, curve, icon, kit_panel, node, picture, rect, stretch, title  # noqa: E402
from models import geom  # noqa: E402
from models.geom import Mesh, box_points, centred_box, cylinder_points, ellipsoid_points, hexc, shade  # noqa: E402
from models.registry import empty, renderer  # noqa: E402
from templategen import run  # noqa: E402

MESHES = {}


def mesh_path(path, make, shapes=None):
    """Registers a mesh (a geom.Mesh from `make()`, with optional blend shapes) and returns its path."""
    MESHES.setdefault(path, (make, shapes))
    return path


def outline():
    return {"type": "OutlineHighlight", "enabled": False}


def r4(v):
    return [round(x, 4) for x in v]


# ---- the bomb ------------------------------------------------------------------------------------

BOMB_PATH = "Prefab/Trunk/Bomb"
BOMB_FLASH = "Prefab/Bomb/Anim/flash"
SCREEN_FLASH = "Prefab/Bomb/Anim/screenFlash"
# (colour number of BombUI::ColorType, name, wire colour), top to bottom on the charge's front.
WIRES = [(0, "green", "#2E9E44"), (1, "purple", "#7D3CC8"), (2, "yellow", "#E8C31F")]
WIRE_HALF = 0.2        # each half's length; the cut is at the middle of the front
WIRE_Z = -0.14         # in front of the sticks
WIRE_Y = [0.17, 0.105, 0.04]
STICK_RED = hexc("#C0392B")


def bomb_body():
    """Three red sticks across the bomb, taped, with the timer on top."""
    m = Mesh()
    for y, z in ((0.05, -0.055), (0.05, 0.055), (0.14, 0.0)):
        m.solid(cylinder_points((0, y, z), 0.055, 0.44, 10, axis="x"), STICK_RED)
        for x in (-0.22, 0.22):  # the paper ends
            m.solid(cylinder_points((x, y, z), 0.045, 0.006, 10, axis="x"), hexc("#F3EAD6"))
    for x in (-0.14, 0.14):
        m.solid(box_points((x - 0.025, -0.005, -0.115), (x + 0.025, 0.2, 0.115)), hexc("#2B2B30"))
    m.solid(box_points((-0.1, 0.19, -0.08), (0.1, 0.25, 0.06), 0.01), hexc("#2B2B30"))     # timer
    m.solid(box_points((-0.08, 0.2, -0.082), (0.08, 0.24, -0.078)), hexc("#3A1010"))      # its display
    for i, x in enumerate((-0.06, -0.025, 0.025, 0.06)):                                   # red digits
        m.solid(box_points((x - 0.012, 0.205, -0.085), (x + 0.012, 0.235, -0.081)), hexc("#FF4A3A"))
    for x in (-0.2, 0.2):  # the terminal posts the wires run between
        for y in WIRE_Y:
            m.solid(cylinder_points((x, y, WIRE_Z + 0.005), 0.014, 0.03, 6, axis="z"), hexc("#8A9098"))
    return m


def bomb_lamp():
    """The lamp on the timer: a dark cup and a red bulb that the "flash" shape swells out of it."""
    m = Mesh()
    m.solid(cylinder_points((0, 0.01, 0), 0.03, 0.02, 10), hexc("#2B2B30"), tag="cup")
    m.solid(ellipsoid_points((0, 0.018, 0), (0.022, 0.016, 0.022), rings=4, segments=10), hexc("#FF3030"), tag="bulb")
    return m


def lamp_shapes():
    def flash(p, tag):
        if tag != "bulb":
            return (0, 0, 0)
        # Larger and higher: the bulb seems to light up out of its cup.
        return (p[0] * 0.6, (p[1] - 0.018) * 0.9 + 0.014, p[2] * 0.6)
    return [("flash", flash)]


def wire_half(color, side):
    """One half of a wire, from its post (the origin) to the middle: along +x for the left half
    (side 1), along -x for the right one (side -1). Both turn to -30 degrees about z when cut, so
    the left one drops and the right one lifts."""
    m = Mesh()
    m.solid(cylinder_points((side * WIRE_HALF / 2, 0, 0), 0.011, WIRE_HALF, 8, axis="x"), hexc(color))
    m.solid(cylinder_points((side * (WIRE_HALF - 0.004), 0, 0), 0.008, 0.008, 8, axis="x"), hexc("#C98A3A"))
    return m


def spark():
    m = Mesh()
    for a in (0, 60, 120):
        m.solid(geom.place(centred_box((0, 0, 0), (0.07, 0.012, 0.012)), rot=(0, 0, a)), hexc("#FFE45A"))
    m.solid(ellipsoid_points((0, 0, 0), (0.018, 0.018, 0.018), rings=3, segments=6), hexc("#FFFFFF"))
    return m


def burst():
    m = Mesh()
    m.solid(ellipsoid_points((0, 0.12, 0), (0.3, 0.22, 0.3), rings=4, segments=10), hexc("#F08A24"))
    m.solid(ellipsoid_points((0, 0.14, -0.05), (0.18, 0.14, 0.18), rings=4, segments=8), hexc("#FFE45A"))
    return m


def wire(index, number, name, color):
    """A wire of the charge: two halves hanging from their posts, meeting at the middle, which turn
    apart when it is cut; the spark at the cut; a box to tap round the whole wire."""
    y = WIRE_Y[index]
    at = "model/wire_" + name + "/"
    left = mesh_path("Props/Bomb/wire_%s_left" % name, lambda: wire_half(color, 1))
    right = mesh_path("Props/Bomb/wire_%s_right" % name, lambda: wire_half(color, -1))
    return empty("wire_" + name, pos=(0, y, WIRE_Z), components=[
        {"type": "DownLead", "line1": at + "half1", "line2": at + "half2", "spark": at + "spark", "color": number},
        {"type": "BoxCollider", "size": [2 * WIRE_HALF, 0.06, 0.05]},
        outline()], children=[
        renderer("half1", left, pos=(-WIRE_HALF, 0, 0)),
        renderer("half2", right, pos=(WIRE_HALF, 0, 0)),
        renderer("spark", mesh_path("Props/Bomb/spark", spark), pos=(0, 0, -0.02), kind="unlit", active=False)])


def bomb():
    lamp = mesh_path("Props/Bomb/lamp", bomb_lamp, lamp_shapes)
    return {"name": "Bomb", "// what": "Three red sticks taped to a timer with a flashing lamp, and the green, "
                                       "purple and yellow wires to cut in the order the screen shows.",
            "components": [{"type": "Bomb", "bomb": "model", "smr": "model/lamp", "animator": "", "effect": "effect",
                            "OffY": 0.55, "OffZ": 0.75},
                           {"type": "Animator", "controller": BOMB_FLASH}],
            "children": [
                # A size up from the loose things, so each wire is a finger wide from the officer's place.
                node("model", position=(0, 0, 0), scale=(1.3, 1.3, 1.3), children=[
                    renderer("body", mesh_path("Props/Bomb/body", bomb_body)),
                    renderer("lamp", lamp, pos=(0.05, 0.25, -0.01), skinned=True)]
                    + [wire(i, n, name, c) for i, (n, name, c) in enumerate(WIRES)]),
                renderer("effect", mesh_path("Props/Bomb/burst", burst), kind="unlit", active=False)]}


def bomb_flash():
    """The armed bomb's lamp: on and off twice a second."""
    return {"defaultState": "flash", "states": [{"name": "flash", "clip": {"length": 0.5, "loop": True, "curves": [
        curve("model/lamp", "SkinnedMeshRenderer", "blendShapeWeights", [(0, [0]), (0.25, [100]), (0.5, [0])],
              interpolation="constant")]}}]}


def screen_flash():
    """The red edge of the bomb screen, pulsing with the lamp."""
    return {"defaultState": "pulse", "states": [{"name": "pulse", "clip": {"length": 1.0, "loop": True, "curves": [
        curve("", "Image", "color", [(0, [0.88, 0.25, 0.25, 0.0]), (0.5, [0.88, 0.25, 0.25, 0.55]),
                                     (1.0, [0.88, 0.25, 0.25, 0.0])])]}}]}


def bomb_screen():
    swatch = 160
    return {"name": "BombUI", "rect": stretch(), "children": [
        picture("flash", "#E0404000", stretch(), animated=SCREEN_FLASH, sprite="UIKit/backdrop"),
        kit_panel("textbg", "#1F3A68E6", rect((0.5, 1), pivot=(0.5, 1), size=(1000, 330), pos=(0, -420)), children=[
            title("hint", "CUT THE WIRES IN THIS ORDER", size=46, color=YELLOW,
                  node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(960, 80), pos=(0, -18))),
            node("group", rect((0.5, 0), pivot=(0.5, 0), size=(900, 200), pos=(0, 24)), components=[
                {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
                 "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False}], children=[
                node("item", rect(size=(swatch + 80, swatch)), active=False, children=[
                    kit_panel("bg", CREAM, rect((0, 0.5), pivot=(0, 0.5), size=(swatch, swatch)), shape="panel",
                              children=[
                        kit_panel("content", WHITE, rect(size=(swatch - 44, swatch - 44)), shape="panel_flat")]),
                    icon("jiantou", "icon_arrow_right", rect((1, 0.5), pivot=(1, 0.5), size=(70, 70), pos=(0, 0))),
                    icon("gou", "icon_tick", rect((0, 0.5), size=(130, 130), pos=(swatch / 2, 0)),
                         extra=None, active=False, color=WHITE)])])])]}


# ---- the code case -------------------------------------------------------------------------------

CASE_PATH = "Prefab/Trunk/CodeCase"
CASE_W, CASE_D = 0.3, 0.2           # half width (x) and half depth (z)
BODY_H, LID_H = 0.09, 0.06
LOCK_Z = -0.13                      # the lock sits by the lid's free (-z) edge
WHEEL_R = 0.058                     # the drums' corner radius; their faces are a little nearer
WHEEL_FACE = WHEEL_R * math.cos(math.pi / 10)
WHEEL_W = 0.06
# Wheel 1 first from the left as the officer sees the case stood up (the turn swaps its sides).
WHEEL_X = [0.085, 0.0, -0.085]
LOCK_TOP = BODY_H + LID_H + 0.025   # the lock plate's top; the drums stand half out of it
CASE_GREY = hexc("#3B3B3F")
STEEL = hexc("#8A9098")

# The seven segments of a digit in its own plane (u right, v up), and which each digit lights.
SEGMENTS = {"a": (0, 1, 1, 1), "b": (1, 0.5, 1, 1), "c": (1, 0, 1, 0.5), "d": (0, 0, 1, 0), "e": (0, 0, 0, 0.5),
            "f": (0, 0.5, 0, 1), "g": (0, 0.5, 1, 0.5)}
DIGIT_SEGMENTS = ["abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"]


def digit(d):
    """Digit d in seven bold strokes, white (the renderer tints it), lying on the drum's face: its
    face towards the wheel's +y, its up along the wheel's +x and its right along the wheel's -z, so it
    reads upright once the case stands facing the officer."""
    m = Mesh()
    w, h, t, depth = 0.024, 0.036, 0.0065, 0.004
    for s in DIGIT_SEGMENTS[d]:
        u0, v0, u1, v1 = SEGMENTS[s]
        lo_u, hi_u = min(u0, u1) * w - t / 2 - w / 2, max(u0, u1) * w + t / 2 - w / 2
        lo_v, hi_v = min(v0, v1) * h - t / 2 - h / 2, max(v0, v1) * h + t / 2 - h / 2
        # u runs along -z, v along +x, the depth along +y.
        m.solid(box_points((lo_v, 0, -hi_u), (hi_v, depth, -lo_u)), (1, 1, 1))
    return m


def drum():
    m = Mesh()
    m.solid(cylinder_points((0, 0, 0), WHEEL_R, WHEEL_W, 10, axis="z", phase=0.0), hexc("#2B2B30"))
    for z in (-WHEEL_W / 2, WHEEL_W / 2):  # the steel rims
        m.solid(cylinder_points((0, 0, z), WHEEL_R * 1.04, 0.006, 10, axis="z", phase=0.0), STEEL)
    return m


def case_body():
    """The tray the lid closes on: a lined floor and four walls, so what lies in it shows when the
    lid is up."""
    m = Mesh()
    t = 0.018
    m.solid(box_points((-CASE_W, 0, -CASE_D), (CASE_W, t, CASE_D), 0.01), CASE_GREY)
    m.solid(box_points((-CASE_W + t, t, -CASE_D + t), (CASE_W - t, t + 0.004, CASE_D - t)), hexc("#6B1F2A"))  # lining
    for lo, hi in (((-CASE_W, 0, -CASE_D), (CASE_W, BODY_H, -CASE_D + t)), ((-CASE_W, 0, CASE_D - t), (CASE_W, BODY_H, CASE_D)),
                   ((-CASE_W, 0, -CASE_D), (-CASE_W + t, BODY_H, CASE_D)), ((CASE_W - t, 0, -CASE_D), (CASE_W, BODY_H, CASE_D))):
        m.solid(box_points(lo, hi, 0.004), CASE_GREY)
    for x in (-CASE_W + 0.05, CASE_W - 0.05):  # the hinges, along the back edge
        m.solid(cylinder_points((x, BODY_H, CASE_D), 0.01, 0.06, 6, axis="x"), STEEL)
    return m


def case_lid():
    """The lid, from its hinge (the node's origin) along its +z: the hinge node turns it round, so
    it lies over the case from the back edge to the front and opens upwards at -50 degrees."""
    m = Mesh()
    m.solid(box_points((-CASE_W, 0, 0), (CASE_W, LID_H, 2 * CASE_D), 0.015), shade(CASE_GREY, 1.15))
    # The steel seam round the lid's edge: a rim a little larger than the lid, its faces clear of
    # the lid's own so neither flickers through the other.
    m.solid(box_points((-CASE_W - 0.003, 0.002, -0.003), (CASE_W + 0.003, 0.01, 2 * CASE_D + 0.003)), STEEL)
    return m


def case_handle():
    m = Mesh()
    for x in (-0.1, 0.1):
        m.solid(box_points((x - 0.015, 0, -0.02), (x + 0.015, 0.03, 0.0)), STEEL)
    m.solid(box_points((-0.12, 0.0, -0.06), (0.12, 0.03, -0.035), 0.008), hexc("#1D1A1A"))
    return m


def lock_plate():
    m = Mesh()
    m.solid(box_points((-0.14, BODY_H + LID_H - 0.01, LOCK_Z - 0.05), (0.14, LOCK_TOP, LOCK_Z + 0.075), 0.008), STEEL)
    for x in WHEEL_X:  # the window each drum turns in
        m.solid(box_points((x - WHEEL_W / 2 - 0.004, LOCK_TOP - 0.002, LOCK_Z - 0.045),
                           (x + WHEEL_W / 2 + 0.004, LOCK_TOP + 0.001, LOCK_Z + 0.045)), INK_C)
    return m


def mark(color):
    m = Mesh()
    m.solid(cylinder_points((0, 0, 0), 0.012, 0.008, 8), hexc(color))
    return m


def papers():
    """A bundle of papers held by a clip: what an honest driver keeps in a locked case."""
    m = Mesh()
    for i, (dx, rot) in enumerate(((0, 0), (0.01, 4), (-0.008, -3))):
        m.solid(geom.place(box_points((-0.15, 0, -0.1), (0.15, 0.008, 0.1)), pos=(dx, 0.009 * i, 0), rot=(0, rot, 0)),
                hexc("#F3EAD6") if i != 1 else hexc("#FFFFFF"))
    m.solid(box_points((-0.03, 0.0, -0.105), (0.03, 0.032, -0.085)), STEEL)
    return m


INK_C = hexc("#1D1A1A")


def wheel(i):
    """Wheel i: a pivot turning the wheel's own z across the case, the drum with its collider, ten
    plain digits under "button" and ten lit ones under "buttonGreen" (digit d at -36 d degrees on the
    rim, so a wheel turned to 36 d shows d at its top), and its wrong and right marks."""
    x = WHEEL_X[i]
    plain, lit = [], []
    for d in range(10):
        a = math.radians(36 * d)
        pos = (WHEEL_FACE * math.sin(a), WHEEL_FACE * math.cos(a), 0)
        path = mesh_path("Props/CodeCase/digit%d" % d, lambda d=d: digit(d))
        plain.append(renderer("n%d" % d, path, color="#F2F2F2", pos=pos, rot=(0, 0, -36 * d), kind="unlit"))
        lit.append(renderer("n%d" % d, path, color="#4BE060", pos=(pos[0] * 1.02, pos[1] * 1.02, 0), rot=(0, 0, -36 * d),
                            kind="unlit", active=False))
    marks_z = LOCK_Z + 0.06
    at = "lock/wheel%d/" % (i + 1)
    return empty("wheel%d" % (i + 1), pos=(x, LOCK_TOP - 0.02, LOCK_Z), rot=(0, 90, 0), children=[
        empty("key", components=[
            {"type": "KeyBoard", "button": at + "key/button", "buttonGreen": at + "key/buttonGreen",
             "close": at + "close", "open": at + "open"},
            {"type": "BoxCollider", "size": [2 * WHEEL_R, 2 * WHEEL_R, WHEEL_W + 0.01]}], children=[
            renderer("drum", mesh_path("Props/CodeCase/drum", drum)),
            empty("button", children=plain),
            empty("buttonGreen", children=lit)]),
        # Beside the drum, towards the case's middle (the wheel's local -x is the case's +z).
        renderer("close", mesh_path("Props/CodeCase/markWrong", lambda: mark("#E04040")),
                 pos=(-(marks_z - LOCK_Z), 0.022, 0), kind="unlit"),
        renderer("open", mesh_path("Props/CodeCase/markRight", lambda: mark("#38B24A")),
                 pos=(-(marks_z - LOCK_Z), 0.022, 0), kind="unlit", active=False)])


def code_case():
    return {"name": "CodeCase", "// what": "The locked case with its three number wheels; what it holds is its "
                                           "Item, hidden from the trunk until the case is dialled open.",
            "components": [{"type": "CodeCase", "cameraPos": "cameraPos", "itemGroup": "itemGroup", "bashou": "handle",
                            "gaizi": "hinge/lid", "mimasuo": "lock",
                            "keyList": ["lock/wheel1/key", "lock/wheel2/key", "lock/wheel3/key"],
                            "OffY": 0.5, "OffZ": 0.45}],
            "children": [
                renderer("body", mesh_path("Props/CodeCase/body", case_body)),
                empty("hinge", pos=(0, BODY_H, CASE_D), rot=(0, 180, 0), children=[
                    renderer("lid", mesh_path("Props/CodeCase/lid", case_lid))]),
                renderer("handle", mesh_path("Props/CodeCase/handle", case_handle), pos=(0, BODY_H * 0.5, -CASE_D),
                         rot=(-90, 0, 0)),
                # What it holds: harmless papers unless the day makes the item contraband. Switched off
                # so the trunk does not count it among its loose things; the case shows it.
                empty("itemGroup", pos=(0, 0.022, 0.02), children=[papers_item()]),
                empty("lock", children=[renderer("plate", mesh_path("Props/CodeCase/lock", lock_plate))]
                      + [wheel(i) for i in range(3)]),
                # Stood up, the case's +y faces the officer and its -z points up: the camera stands
                # before the lock, level, looking at it.
                empty("cameraPos", pos=(0, 0.95, LOCK_Z + 0.03), rot=(90, 0, 180))]}


def papers_item():
    path = mesh_path("Props/CodeCase/papers", papers)
    lo, hi = papers().bounds()
    return {"name": "Item", "active": False,
            "components": [{"type": "Item"},
                           {"type": "BoxCollider", "center": r4([(a + b) / 2 for a, b in zip(lo, hi)]),
                            "size": r4([b - a + 0.02 for a, b in zip(lo, hi)])},
                           outline()],
            "children": [renderer("model", path)]}


def case_node(contraband=None, contraband_mesh=None):
    """The code case as a day puts it in a trunk: the case's papers, or the contraband with picture
    id `contraband` drawn by `contraband_mesh`."""
    n = {"include": CASE_PATH, "name": "CodeCase"}
    if contraband:
        n["overrides"] = {"itemGroup/Item:Item": {"IsContraband": True, "PicId": contraband,
                                                  "nameKey": 111000 + contraband},
                          "itemGroup/Item/model:MeshFilter": {"mesh": contraband_mesh}}
    return n


def code_screen():
    slot = 180
    return {"name": "CodeCaseUI", "rect": stretch(), "children": [
        kit_panel("panel", "#1F3A68E6", rect((0.5, 1), pivot=(0.5, 1), size=(1000, 330), pos=(0, -420)), children=[
            title("hint", "DRAG THE WHEELS TO THE CODE", size=46, color=YELLOW,
                  node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(960, 80), pos=(0, -18))),
            node("group", rect((0.5, 0), pivot=(0.5, 0), size=(900, 200), pos=(0, 24)), components=[
                {"type": "HorizontalLayoutGroup", "spacing": 50, "childAlignment": "MiddleCenter",
                 "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False}], children=[
                _sliced(node("item", rect(size=(slot, slot)), active=False,
                             components=[{"type": "CanvasRenderer"}, {"type": "Image", "color": CREAM}],
                             children=[
                    _sliced(picture("boder", NAVY, rect(size=(slot - 36, slot - 36))), "panel_flat"),
                    title("Text", "0", size=100, color=WHITE, node_rect=stretch()),
                    icon("gou", "icon_tick", rect((1, 0), size=(96, 96), pos=(-14, 14)), color=GREEN, active=False)]),
                    "panel")])])]}


def _sliced(n, shape):
    for c in n["components"]:
        if c["type"] == "Image":
            c["sprite"] = "UIKit/" + shape
            c["imageType"] = "Sliced"
    return n


FILES = {BOMB_PATH: bomb, BOMB_FLASH: bomb_flash, SCREEN_FLASH: screen_flash, "UI/BombUI": bomb_screen,
         CASE_PATH: code_case, "UI/CodeCaseUI": code_screen}


def all_files():
    """Resource path -> function making the file's text: the templates, then the meshes that
    building them registered, in the kit's compact form."""
    texts = {path: (lambda make=make: json.dumps(make(), indent=2) + "\n") for path, make in FILES.items()}
    for make in FILES.values():
        make()
    for path, (make, shapes) in sorted(MESHES.items()):
        texts[path] = (lambda make=make, shapes=shapes: geom.dumps(make().to_json(shapes() if shapes else None)))
    return texts


if __name__ == "__main__":
    sys.exit(run(all_files(), dump=lambda text: text))
