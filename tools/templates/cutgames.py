#!/usr/bin/env python3
"""Writes the two cutting games' content: the screens "UI/CarCutUI" (the row of loot slots and the
swipe's trail) and "UI/SavePeapleUI" (the two guide lines, the bar, the banner and the trail);
the taped hostages "Prefab/People/Hostage/<Girl|Boy><face>" (a person whose hand and foot tapes
split in two when cut); the meshes of the cut panels (a flap that swings open and the dark hole
behind it, each in seven stages) and of the tape halves. `cut_content` builds the cut group a
car of the level table carries (maps.py puts it into the car). Run from anywhere; files go under
assets/. `--check` compares instead of writing.

A car is cut on its officer's side, the kit car's -x side (the near pavement once the car is
turned to drive along the road): each panel is a door-sized stretch of that side, its camera a
couple of metres out looking straight at it, its cut line a yellow stripe across it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/

from blocks import (GREEN, NAVY, WHITE, YELLOW, empty, kit, kit_panel, mesh, node, picture, rect,  # noqa: E402
                    stretch, title)
import checkpoint_content  # noqa: E402
import trunk_items  # noqa: E402
from models import geom  # noqa: E402
from models.cars import STYLES  # noqa: E402
from models.geom import Mesh, hexc  # noqa: E402
from templategen import run  # noqa: E402

MESH_DIR = "Props/CarCut/"
STAGES = 7                       # the flap opens in this many blend-shape stages
FLAP_OPEN = 110                  # degrees the flap has swung out after the last stage
FLAP_COLOR = hexc("#a9aeb6")     # bare sheet metal
HOLE_COLOR = hexc("#26221f")     # the dark inside of the body
TAPE_COLOR = hexc("#c9c2ae")

# ---- the cut panels ------------------------------------------------------------------------------

# Panel centres along the car (z) and the panel's size, by the number of panels: the doors.
PANEL_Z = {1: [0.0], 2: [0.45, -0.45], 3: [0.72, 0.0, -0.72]}
PANEL_SIZE = {1: (0.9, 0.42), 2: (0.8, 0.42), 3: (0.62, 0.42)}  # (along the car, height)
PANEL_Y = 0.6                    # the middle of a door, between the sill and the window
# The cut line's slant on the panel, by panel number: upright, level, then across.
LINE_ANGLES = [90, 0, 45, 135]
CAMERA_OUT = 2.0                 # how far from the side the camera looks at a panel
CAMERA_UP = 0.3
CAMERA_TILT = 8
ITEM_SCALE = 1.25


def _r(v):
    return [round(x, 4) for x in v]


def _flap_point(p, h2, deg):
    """Where flap vertex p lies with the flap swung `deg` out about its top edge (x 0, y h2)."""
    a = math.radians(deg)
    x, y = p[0], p[1] - h2
    return (x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a) + h2, p[2])


def flap(w, h):
    """The cut-out sheet: a thin plate on the body's surface, outward -x."""
    m = Mesh()
    m.solid(geom.box_points((-0.016, -h / 2, -w / 2), (-0.002, h / 2, w / 2)), FLAP_COLOR)
    return m


def flap_shapes(h):
    """Stage k swings the flap from k to k + 1 sevenths of the way open."""
    def stage(k):
        a0, a1 = FLAP_OPEN * k / STAGES, FLAP_OPEN * (k + 1) / STAGES
        return lambda p, tag: tuple(b - a for a, b in zip(_flap_point(p, h / 2, a0), _flap_point(p, h / 2, a1)))
    return [("open%d" % (k + 1), stage(k)) for k in range(STAGES)]


HOLE_SLIT = 0.02


def hole(w, h):
    """The dark hole behind the flap, a slit under the hinge until its stages pull it open."""
    m = Mesh()
    m.solid(geom.box_points((-0.006, h / 2 - HOLE_SLIT, -w / 2 + 0.01), (-0.001, h / 2, w / 2 - 0.01)), HOLE_COLOR)
    return m


def hole_shapes(h):
    step = (h - HOLE_SLIT) / STAGES
    return [("open%d" % (k + 1), lambda p, tag, s=step: (0, -s, 0) if p[1] < h / 2 - HOLE_SLIT / 2 else (0, 0, 0))
            for k in range(STAGES)]


MESHES = {}


def _size_key(w, h):
    return "%dx%d" % (round(w * 100), round(h * 100))


def panel_meshes(w, h):
    key = _size_key(w, h)
    flap_path, hole_path = MESH_DIR + "flap_" + key, MESH_DIR + "hole_" + key
    MESHES.setdefault(flap_path, lambda: flap(w, h).to_json(flap_shapes(h)))
    MESHES.setdefault(hole_path, lambda: hole(w, h).to_json(hole_shapes(h)))
    return flap_path, hole_path


def cut_item(k, index, pos):
    """Contraband k as loot of a panel: its trunk mesh, a tap box, `CarCutItem` with the picture."""
    name, make = trunk_items.CONTRABAND[k]
    path = trunk_items.mesh_path(name, make)
    lo, hi = make().bounds()
    box = {"type": "BoxCollider", "center": _r([(a + b) / 2 for a, b in zip(lo, hi)]),
           "size": _r([max(0.08, b - a + 0.04) for a, b in zip(lo, hi)])}
    # Tipped up out of the hole, its top to the camera.
    return node("item%d" % index, components=[{"type": "CarCutItem", "picId": k}, box],
                children=[{"name": "model", "components": [{"type": "MeshFilter", "mesh": path},
                                                           {"type": "MeshRenderer",
                                                            "materials": [{"kind": "lit", "color": WHITE}]}]}],
                position=_r(pos), rotation=(0, 0, 60), scale=(ITEM_SCALE, ITEM_SCALE, ITEM_SCALE))


def panel(index, count, style, items, root):
    """Panel `index` (from 0) of `count` on a car of `style`, hiding contraband `items`. `root` is
    the panel's path from the cut group's template root, for its references."""
    W = STYLES[style].width / 2
    w, h = PANEL_SIZE[count]
    z = PANEL_Z[count][index]
    flap_path, hole_path = panel_meshes(w, h)
    angle = LINE_ANGLES[index % len(LINE_ANGLES)]
    a = math.radians(angle)
    # As long as fits across the panel at that slant, with a margin.
    fits = [extent / abs(f) for extent, f in ((h, math.sin(a)), (w, math.cos(a))) if abs(f) > 1e-6]
    length = 0.85 * min(fits)
    # A transform's forward (+z) turned about x by a: (0, -sin a, cos a).
    end = (0, -math.sin(a) * length / 2, math.cos(a) * length / 2)
    loot = [cut_item(k, i + 1, (-0.02, -h / 2 + 0.06, (i - (len(items) - 1) / 2) * min(0.3, w / max(1, len(items)))))
            for i, k in enumerate(items)]
    prefix = root + "/"
    return node("panel%d" % (index + 1), position=_r((-W - 0.006, PANEL_Y, z)), components=[
        {"type": "Scratch", "cut": prefix + "cut:SkinnedMeshRenderer", "mask": prefix + "mask:SkinnedMeshRenderer",
         "cameraPos": prefix + "cameraPos", "pos1": prefix + "pos1", "pos2": prefix + "pos2",
         "itemGroup": prefix + "itemGroup", "cutLine": prefix + "cutLine"}], children=[
        {"name": "cut", "active": False, "components": [
            {"type": "SkinnedMeshRenderer", "mesh": flap_path, "materials": [{"kind": "lit", "color": WHITE}]}]},
        {"name": "mask", "active": False, "components": [
            {"type": "SkinnedMeshRenderer", "mesh": hole_path, "materials": [{"kind": "lit", "color": WHITE}]}]},
        mesh("cutLine", "Cube", YELLOW, pos=(-0.02, 0, 0), scale=(0.012, 0.03, length),
             rotation=(angle, 0, 0), kind="unlit", active=False),
        empty("pos1", pos=_r([-c for c in end])),
        empty("pos2", pos=_r(end)),
        empty("cameraPos", pos=_r((-CAMERA_OUT, CAMERA_UP, 0)), rotation=(CAMERA_TILT, 90, 0)),
        node("itemGroup", children=loot or None)])


def cut_content(cut, style, car_path):
    """The node a cut car carries (its `cutGroup` is pointed at it): the panels of the level
    table's `C:P/K,K` with the items dealt out over them in turn, and where the driver waits."""
    count = cut["panels"]
    dealt = [cut["items"][i::count] for i in range(count)]
    root = car_path + "/cutContent"
    L = STYLES[style].length / 2
    W = STYLES[style].width / 2
    return node("cutContent", children=[panel(i, count, style, dealt[i], root + "/panel%d" % (i + 1))
                                        for i in range(count)] + [
        # By the front wheel, out of the panels' pictures.
        empty("driverPos", pos=_r((-W - 0.9, 0, L + 0.6)), rotation=(0, 200, 0))])


def cut_overrides(car_path):
    return {"cutGroup": car_path + "/cutContent", "carcutDriverPos": car_path + "/cutContent/driverPos"}


# ---- the taped hostage ---------------------------------------------------------------------------

HAND_TAPE = "model/hips/spine/upperArm_R/lowerArm_R/hand_R/shoujiaodai"
FOOT_TAPE = "model/hips/upperLeg_L/lowerLeg_L/jiaojiaodai"
TAPE_RADIUS = {"hand": 0.05, "foot": 0.065}


def tape_half(radius, side):
    """Half a band of tape round a wrist or an ankle: the -x half (side -1) or the +x half."""
    m = Mesh()
    pts = []
    for i in range(7):
        a = math.radians(90 + 180 * i / 6)
        x, z = math.cos(a) * radius * -side, math.sin(a) * radius
        pts += [(x, -0.026, z), (x, 0.026, z)]
    m.solid(pts, TAPE_COLOR)
    return m


def tape_half_path(kind, side):
    path = MESH_DIR + "tape_%s_%s" % (kind, "left" if side < 0 else "right")
    MESHES.setdefault(path, lambda: tape_half(TAPE_RADIUS[kind], side).to_json())
    return path


def _find(tree, path):
    n = tree
    for part in path.split("/"):
        n = next(c for c in n["children"] if c["name"] == part)
    return n


def hostage(girl, head):
    """A kidnapped person: gagged, hands and feet taped, each tape two halves that spring apart."""
    def make():
        tree = checkpoint_content.person(girl, head)()
        for kind, path in (("hand", HAND_TAPE), ("foot", FOOT_TAPE)):
            tape = _find(tree, path)
            tape["components"] = [{"type": "PackagingTape", "left": path + "/left", "right": path + "/right"}]
            tape["children"] = [
                {"name": "left", "components": [{"type": "MeshFilter", "mesh": tape_half_path(kind, -1)},
                                                {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": WHITE}]}]},
                {"name": "right", "components": [{"type": "MeshFilter", "mesh": tape_half_path(kind, 1)},
                                                 {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": WHITE}]}]}]
        peaple = tree["components"][0]
        peaple.update({"IsKidnap": True, "StartState": checkpoint_content.KIDNAP,
                       "shoujiaodai": HAND_TAPE + ":PackagingTape", "jiaojiaodai": FOOT_TAPE + ":PackagingTape"})
        tree["// what"] = "A kidnapped %s, gagged, with a tape round the hands and one round the feet." % (
            "woman" if girl else "man")
        return tree
    return make


# ---- the screens ---------------------------------------------------------------------------------

def trail():
    """The swipe's trail: a two-point line in the screen's own coordinates, hidden until a press."""
    return node("linerenderer", stretch(), [{"type": "LineRenderer", "useWorldSpace": False, "startWidth": 16,
                                             "endWidth": 10, "startColor": GREEN, "endColor": GREEN}], active=False)


def slot():
    """The slot template of the loot row: a cream tile, a question mark until the picture lands."""
    return picture("item", "#F3EAD6", rect((0.5, 0.5), size=(150, 150)), sprite=kit("panel"), imageType="Sliced",
                   active=False, extra=[{"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 150}],
                   children=[
                       node("mask", rect((0.5, 0.5), size=(124, 124)),
                            [{"type": "CanvasRenderer"}, {"type": "Image", "color": WHITE, "raycastTarget": False},
                             {"type": "Mask", "showMaskGraphic": False}],
                            [picture("icon", WHITE, rect((0.5, 0.5), size=(118, 118)), active=False,
                                     preserveAspect=True)]),
                       title("wenhao", "?", 92, color=NAVY, edge=False, node_rect=rect((0.5, 0.5), size=(124, 124))),
                       picture("boder", "#1F3A6880", rect((0.5, 0.5), size=(150, 150)), sprite=kit("round"),
                               active=False)])


def car_cut_screen():
    return {
        "// what": "The car cut: the row of slots at the top, one question mark per hidden piece, and the trail of "
                   "the cutting swipe.",
        "name": "CarCutUI", "rect": stretch(),
        "children": [
            kit_panel("slots", "#1F3A68D8", rect((0.5, 1), pivot=(0.5, 1), size=(960, 330), pos=(0, -190)),
                      shape="panel", children=[
                          title("hint", "SWIPE ALONG THE YELLOW LINE", 44,
                                node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(920, 80), pos=(0, -14))),
                          node("group", rect((0.5, 0), pivot=(0.5, 0), size=(920, 180), pos=(0, 30)),
                               [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter"}],
                               [slot()])]),
            trail()]}


GUIDE_LENGTH = 360


def guide(name, pos, angle):
    """A guide line over a tape: a dashed-looking yellow bar with its two end points."""
    n = picture(name, YELLOW, rect((0.5, 0.5), size=(GUIDE_LENGTH, 18), pos=pos), sprite=kit("panel_flat"),
                imageType="Sliced", children=[
                       node(name + "_pos1", rect((0.5, 0.5), size=(10, 10), pos=(-GUIDE_LENGTH / 2, 0))),
                       node(name + "_pos2", rect((0.5, 0.5), size=(10, 10), pos=(GUIDE_LENGTH / 2, 0)))])
    n["rotation"] = [0, 0, angle]
    return n


def save_peaple_screen():
    bar = (600, 48)
    return {
        "// what": "The rescue: a guide line over each tape (feet, hands), the bar that fills half a tape at a time, "
                   "the banner that asks for the swipe and the trail.",
        "name": "SavePeapleUI", "rect": stretch(),
        "children": [
            picture("progress", NAVY, rect((0.5, 1), pivot=(0.5, 1), size=(bar[0] + 24, bar[1] + 24), pos=(0, -230)),
                    sprite=kit("panel"), imageType="Sliced", children=[
                        node("mask", rect((0, 0.5), pivot=(0, 0.5), size=bar, pos=(12, 0)),
                             [{"type": "CanvasRenderer"}, {"type": "Image", "color": WHITE, "raycastTarget": False},
                              {"type": "Mask", "showMaskGraphic": False}],
                             [picture("content", GREEN, rect((0, 0.5), pivot=(0, 0.5), size=bar))])]),
            guide("line1", (0, -120), 70),
            guide("line2", (0, 120), -15),
            kit_panel("textbg", "#1F3A68D8", rect((0.5, 0), pivot=(0.5, 0), size=(860, 170), pos=(0, 300)),
                      shape="panel", children=[
                          title("hintText", "SWIPE ALONG A LINE TO CUT THE TAPE", 44,
                                node_rect=rect((0.5, 0.5), size=(820, 120)))]),
            trail()]}


FILES = {
    "UI/CarCutUI": car_cut_screen,
    "UI/SavePeapleUI": save_peaple_screen,
}
for _girl, _head in sorted(checkpoint_content.HOSTAGE_FACE.items()):
    FILES[checkpoint_content.hostage_path(_girl, _head)] = hostage(_girl, _head)


def all_meshes():
    """Every mesh this module draws, for the maps' cut cars and the hostages alike."""
    import levels
    for row in levels.all_maps().values():
        for line in row.get("cars", []):
            c = levels.parse_car(line)
            if c["cut"]:
                panel_meshes(*PANEL_SIZE[c["cut"]["panels"]])
    for f in FILES.values():
        f()
    return {path: (lambda make=make: make()) for path, make in sorted(MESHES.items())}


if __name__ == "__main__":
    sys.exit(run(FILES) or run(all_meshes(), dump=geom.dumps))
