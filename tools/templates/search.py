#!/usr/bin/env python3
"""Writes the search with the lens: the screen (UI/SearchUI) with its row of slots, its progress
bar and its help, the help finger's animation, the lens every map carries
(Prefab/Map/Parts/Magnifying) with its camera, and the x-ray look of the twins
(Materials/Toushi). Run from anywhere; files go under assets/. `--check` compares instead of
writing.

The lens waits hidden in the map until a search begins. It is a reading glass held up between
the camera and the driver at the search spot: the four outer markers keep it inside the view,
the four glass markers bound what it finds. Its camera draws only the twins' layer, cut to the
glass, so the driver's x-ray twin and the things on it show through the glass and nowhere else."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/

from blocks import (BOLD, CREAM, EDGE, INK, NAVY, WHITE, YELLOW, empty, icon, kit, label, node, picture, rect,  # noqa: E402
                    stretch, title)
import checkpoint_content  # noqa: E402
import levels  # noqa: E402
import models  # noqa: E402
from models import geom  # noqa: E402
from templategen import run  # noqa: E402

SCREEN = "UI/SearchUI"
FINGER = "UI/Anim/SearchFinger"
LENS = "Prefab/Map/Parts/Magnifying"
TOUSHI = "Materials/Toushi"
LENS_MESH = "Prefab/Map/Parts/Mesh/magnifying"

# The layer of the x-ray twins: only the lens camera draws it (the main camera leaves it out).
TWIN_LAYER = 13


# ---- the screen ----------------------------------------------------------------------------------

SLOT = 180


def slot():
    """The slot template, hidden: a cream tile, the clipping frame with the picture inside (hidden
    until the slot is filled), the question mark of an empty slot and the tile's border."""
    inner = SLOT - 30
    return picture("item", CREAM, rect((0.5, 0.5), size=(SLOT, SLOT)), active=False, sprite=kit("panel"),
                   imageType="Sliced", children=[
                       node("mask", rect((0.5, 0.5), size=(inner, inner)),
                            [{"type": "CanvasRenderer"}, {"type": "Image", "color": "#FFFFFF", "raycastTarget": False},
                             {"type": "Mask", "showMaskGraphic": False}],
                            [picture("icon", WHITE, rect((0.5, 0.5), size=(inner - 10, inner - 10)), active=False,
                                     sprite="Contraband/1", preserveAspect=True)]),
                       node("wenhao", rect((0.5, 0.5), size=(inner, inner)),
                            [{"type": "CanvasRenderer"}, {"type": "Image", "color": "#00000000", "raycastTarget": False}],
                            [title("wenhaoMark", "?", size=110, color=NAVY, edge=False)]),
                       picture("boder", NAVY, rect((0.5, 0.5), size=(SLOT + 8, SLOT + 8)), sprite=kit("panel_flat"),
                               imageType="Sliced", fillCenter=False)])


def progress_bar():
    """The bar over the thing under the glass, hidden until the lens works on something: a dark
    pill, and inside it the yellow fill clipped to the time it has been under the glass."""
    w, h = 220, 40
    return picture("progresss", "#1D1A1AD8", rect((0.5, 0.5), pivot=(0, 0.5), size=(w + 16, h + 16)), active=False,
                   sprite=kit("panel_flat"), imageType="Sliced", children=[
                       node("progresssmask", rect((0, 0.5), pivot=(0, 0.5), size=(w, h), pos=(8, 0)),
                            [{"type": "CanvasRenderer"}, {"type": "Image", "color": "#00000000", "raycastTarget": False},
                             {"type": "RectMask2D"}],
                            [picture("content", YELLOW, rect((0, 0.5), pivot=(0, 0.5), size=(w, h)),
                                     sprite=kit("panel_flat"), imageType="Sliced")])])


def help_overlay():
    """The help at the bottom: a finger sweeping the lens to and fro over the words of the task.
    It lets every touch through, so the first press already moves the lens."""
    return picture("help", "#00000000", stretch(), children=[
        picture("textbg", "#1F3A68D8", rect((0.5, 0), pivot=(0.5, 0), size=(900, 170), pos=(0, 330)),
                sprite=kit("panel"), imageType="Sliced", children=[
                    label("hintText", "DRAG THE LENS OVER THE DRIVER", size=50, outline=EDGE, font=BOLD,
                          node_rect=rect((0.5, 0.5), size=(860, 150)))]),
        icon("finger", "icon_hand", rect((0.5, 0), size=(150, 150), pos=(0, 560)), animated=FINGER)])


def screen():
    return {
        "// what": "The search: a row of slots at the top, one per thing hidden on the driver, each a question "
                   "mark until its picture flies in; the bar that fills over the thing the lens is on; the help "
                   "with its finger until the first press.",
        "name": "SearchUI", "rect": stretch(),
        "children": [
            picture("title", "#1F3A68D8", rect((0.5, 1), pivot=(0.5, 1), size=(620, 96), pos=(0, -150)),
                    sprite=kit("panel"), imageType="Sliced", children=[
                        icon("titleIcon", "icon_search", rect((0, 0.5), size=(76, 76), pos=(56, 0))),
                        title("@1022", "SEARCH", size=56, node_rect=rect((0.5, 0.5), size=(440, 90), pos=(30, 0)))]),
            node("group", rect((0.5, 1), pivot=(0.5, 1), size=(960, SLOT + 20), pos=(0, -270)),
                 [{"type": "HorizontalLayoutGroup", "spacing": 28, "childAlignment": "MiddleCenter",
                   "childControlWidth": False, "childControlHeight": False,
                   "childForceExpandWidth": False, "childForceExpandHeight": False}],
                 [slot()]),
            progress_bar(),
            help_overlay(),
        ]}


def finger():
    """The help finger sweeps right and back, the way the lens is dragged."""
    return {"defaultState": "sweep", "states": [{"name": "sweep", "clip": {"length": 1.6, "loop": True, "curves": [
        {"path": "", "type": "RectTransform", "property": "anchoredPosition", "interpolation": "linear",
         "keys": [{"t": 0, "v": [-180, 560]}, {"t": 0.8, "v": [180, 640]}, {"t": 1.6, "v": [-180, 560]}]}]}}]}


# ---- the lens ------------------------------------------------------------------------------------

# The glass (what it finds) and the frame around it, in the lens's own plane (x right, y up, facing
# the camera, which looks along +z).
GLASS = (0.36, 0.28)
FRAME = 0.05
HANDLE = 0.32
# Just in front of the driver at the search spot, so what is under the glass on screen is what
# is under it in the world; it starts low beside the driver.
SEARCH_POS = checkpoint_content.ANCHORS["SearchPos"][0]
LENS_POS = (SEARCH_POS[0] + 0.5, SEARCH_POS[1] + 0.45, SEARCH_POS[2] - 0.35)
# The lens camera comes between the world's cameras and the interface's.
LENS_CAMERA_DEPTH = 5


def lens_mesh():
    """A reading glass: a bevelled dark frame round the glass, a handle hanging from its bottom
    with a brass collar."""
    gw, gh = GLASS[0] / 2, GLASS[1] / 2
    f, d = FRAME, 0.03
    frame, brass, grip = "#1D1A1A", "#C9A227", "#7A4A24"
    m = geom.Mesh()
    for lo, hi in (((-gw - f, gh), (gw + f, gh + f)), ((-gw - f, -gh - f), (gw + f, -gh)),
                   ((-gw - f, -gh), (-gw, gh)), ((gw, -gh), (gw + f, gh))):
        m.solid(geom.box_points((lo[0], lo[1], -d / 2), (hi[0], hi[1], d / 2), 0.008), geom.hexc(frame))
    m.solid(geom.cylinder_points((0, -gh - f - 0.03, 0), 0.03, 0.06, segments=10), geom.hexc(brass))
    m.solid(geom.cylinder_points((0, -gh - f - 0.06 - HANDLE / 2, 0), 0.026, HANDLE, segments=10,
                                 radius_top=0.022), geom.hexc(grip))
    return m.to_json()


def lens():
    gw, gh = GLASS[0] / 2, GLASS[1] / 2
    ow, oh = gw + FRAME, gh + FRAME
    markers = {"left": (-ow, 0), "right": (ow, 0), "top": (0, oh), "bottom": (0, -oh),
               "cheakLeft": (-gw, 0), "cheakRight": (gw, 0), "cheakTop": (0, gh), "cheakBottom": (0, -gh)}
    fields = {"type": "Magnifying", "lensCamera": "lensCamera"}
    fields.update({k: k for k in markers})
    return {
        "// what": "The search lens: active while the map is built, so it takes its bearings and hides; a search "
                   "shows it here. Its camera draws the twins' layer inside the glass.",
        "name": "Magnifying", "position": list(LENS_POS), "components": [fields],
        "children": [
            {"name": "frame", "components": [{"type": "MeshFilter", "mesh": LENS_MESH},
                                             {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]}]},
            {"name": "glass", "scale": [GLASS[0], GLASS[1], 1],
             "components": [{"type": "MeshFilter", "mesh": "Quad"},
                            {"type": "MeshRenderer", "materials": [{"kind": "transparent", "color": "#CFEFFF30"}]}]},
            {"name": "lensCamera", "components": [
                {"type": "Camera", "depth": LENS_CAMERA_DEPTH, "cullingMask": 1 << TWIN_LAYER}]},
        ] + [empty(k, pos=(x, y, 0)) for k, (x, y) in markers.items()]}


def toushi():
    """The x-ray look of a twin: a see-through cold blue, drawn over whatever stands in front."""
    return {"kind": "xray", "color": "#6FD6FF80"}


# ---- the drivers who are searched: their x-ray twins and what the twins carry ----------------------

SEARCHED = "Prefab/People/Searched/"
ITEM_MESH = SEARCHED + "Mesh/thing%d"
# Where things are hidden, in the order of the driver's list (which is the order of the
# hierarchy): the joint and the place on it (the person faces +z, so +z is the front). They lie
# far enough apart that the glass never covers two at once.
POCKETS = [("model/hips/spine", (0.08, 0.3, 0.11), (0, 0, 20)),
           ("model/hips/upperLeg_L/lowerLeg_L", (0.0, -0.22, 0.07), (0, 0, 80)),
           ("model/hips/upperLeg_R", (0.02, -0.2, 0.09), (0, 0, 90)),
           ("model/hips", (0.0, -0.02, -0.14), (0, 0, 0))]
# Contraband picture ids (1 money, 2 drugs, 3 wine, 4 gun, 5 star, 6 grenade, 7 machine gun,
# 8 knife): the colour of the thing as the lens shows it, bright against the twin's blue.
THING_COLOURS = {1: "#3FB54A", 2: "#F4F1E8", 3: "#8E1B3A", 4: "#2A2A2E", 5: "#FFCC33", 6: "#5E6B2A",
                 7: "#303036", 8: "#D9DDE3"}
# The things draw after the twin, over it, so the glass shows them whole.
THING_QUEUE = 3200
# The twin's node below its driver (the template's references are paths from the driver).
TWIN = "toushi"
# A twin has a name of its own so that making it draws no random name.
TWIN_NAME = {True: 121001, False: 122001}


def thing_mesh(pic):
    """A small model of contraband `pic`, about a hand long."""
    m = geom.Mesh()
    c = geom.hexc(THING_COLOURS[pic])
    dark = geom.hexc("#1D1A1A")
    if pic == 1:        # a bundle of notes with its band
        m.solid(geom.centred_box((0, 0, 0), (0.13, 0.06, 0.03), 0.004), c)
        m.solid(geom.centred_box((0, 0, 0), (0.025, 0.065, 0.034)), geom.hexc("#F3EAD6"))
    elif pic == 2:      # a tied bag of powder
        m.solid(geom.ellipsoid_points((0, -0.01, 0), (0.05, 0.04, 0.03), 3, 8), c)
        m.solid(geom.cylinder_points((0, 0.04, 0), 0.012, 0.025, 6), geom.hexc("#C9A227"))
    elif pic == 3:      # a bottle
        m.solid(geom.cylinder_points((0, -0.02, 0), 0.03, 0.1, 8), c)
        m.solid(geom.cylinder_points((0, 0.055, 0), 0.012, 0.05, 6), c)
    elif pic in (4, 7):  # a pistol or a machine gun
        length = 0.12 if pic == 4 else 0.22
        m.solid(geom.centred_box((0, 0.02, 0), (length, 0.035, 0.025), 0.004), c)
        m.solid(geom.box_points((length / 2 - 0.045, -0.06, -0.011), (length / 2 - 0.01, 0.01, 0.011), 0.004), dark)
        if pic == 7:
            m.solid(geom.centred_box((-0.02, -0.04, 0), (0.03, 0.06, 0.02)), dark)
    elif pic == 5:      # a sheriff's star
        m.solid(geom.cylinder_points((0, 0, 0), 0.05, 0.012, 5, axis="z"), c)
        m.solid(geom.cylinder_points((0, 0, 0), 0.05, 0.012, 5, axis="z", phase=0.0), c)
    elif pic == 6:      # a grenade with its lever
        m.solid(geom.ellipsoid_points((0, 0, 0), (0.035, 0.045, 0.035), 3, 8), c)
        m.solid(geom.centred_box((0.01, 0.05, 0), (0.04, 0.015, 0.015)), dark)
    else:               # a knife
        m.solid(geom.box_points((-0.01, -0.004, -0.004), (0.11, 0.025, 0.004)), c)
        m.solid(geom.centred_box((-0.05, 0.01, 0), (0.08, 0.03, 0.02), 0.005), dark)
    return m.to_json()


def _walk(tree):
    yield tree
    for child in tree.get("children", []):
        yield from _walk(child)


def _at(tree, path):
    n = tree
    for name in path.split("/"):
        n = next(c for c in n.get("children", []) if c["name"] == name)
    return n


# The props a twin never shows: it mirrors the driver's body, not what the driver holds.
TWIN_DROPS = {"jiazhao", "shoukao", "shoujiaodai", "jiaojiaodai", "kouzhao"}


def twin(girl, head, things):
    """The x-ray twin of a driver: the same figure and animator on the twins' layer, with the
    `things` (contraband picture ids) in its pockets. The game gives its body the x-ray look."""
    tree = models.person(girl, head, name=TWIN)
    tree["// what"] = "The driver's x-ray twin: only the search lens shows it, and what it carries."
    tree["components"] = [c for c in tree["components"] if c["type"] == "Animator"] + [
        {"type": "Peaple", "mode": TWIN + "/model", "IsGirl": girl, "headId": head, "nameKey": TWIN_NAME[girl]}]
    for n in _walk(tree):
        n["children"] = [c for c in n.get("children", []) if c["name"] not in TWIN_DROPS]
        if not n["children"]:
            del n["children"]
    for k, pic in enumerate(things):
        joint, pos, rot = POCKETS[k % len(POCKETS)]
        _at(tree, joint).setdefault("children", []).append({
            "name": "thing%d" % (k + 1), "position": list(pos), "rotation": list(rot),
            "components": [{"type": "MeshFilter", "mesh": ITEM_MESH % pic},
                           {"type": "MeshRenderer", "materials": [{"kind": "xray", "color": THING_COLOURS[pic],
                                                                   "renderQueue": THING_QUEUE}]},
                           {"type": "SearchItem", "picId": pic}]})
    for n in _walk(tree):
        n["layer"] = TWIN_LAYER
    return tree


def person_path(girl, head, things):
    return SEARCHED + "%s%d_%s" % ("Girl" if girl else "Boy", head, "_".join(str(t) for t in things))


def person(girl, head, things):
    """A driver who hides `things`: the ordinary person with its twin below it."""
    def make():
        tree = checkpoint_content.person(girl, head)()
        tree["components"][0]["toushi"] = TWIN
        tree["children"].append(twin(girl, head, things))
        return tree
    return make


def car_path(style, girl, head, things):
    return "Prefab/Car/%s/%s_%s%d_search%s" % (style, style, "Girl" if girl else "Boy", head,
                                               "_".join(str(t) for t in things))


def searched_drivers():
    """(model, woman?, face, things) of every driver the level table searches."""
    return sorted({(c["model"], c["girl"], levels.portrait(c, i), tuple(c["search"]))
                   for i, c in checkpoint_content.table_cars() if c["search"]})


def files():
    out = {}
    for model, girl, head, things in searched_drivers():
        out[person_path(girl, head, things)] = person(girl, head, things)
        style = checkpoint_content.TABLE_STYLES.get(model)
        if style:
            out[car_path(style, girl, head, things)] = (
                lambda style=style, p=person_path(girl, head, things): checkpoint_content.car_tree(style, p, name=style))
    for pic in THING_COLOURS:
        out[ITEM_MESH % pic] = (lambda pic=pic: thing_mesh(pic))
    return out


FILES = {
    SCREEN: screen,
    FINGER: finger,
    LENS: lens,
    LENS_MESH: lens_mesh,
    TOUSHI: toushi,
}
FILES.update(files())


if __name__ == "__main__":
    sys.exit(run(FILES))
