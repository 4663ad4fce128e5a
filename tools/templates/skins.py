#!/usr/bin/env python3
"""Writes the officer skins' look: the fifteen officer models (a figure in its uniform colour with
a cap), the pedestal of locked skins, the skin carousel holding one model per skin, the skin shop
screen, the skin house at home and its curtain screen. Run from anywhere; files go under assets/.
`--check` compares instead of writing."""
import os
import sys

from blocks import button, image, label, picture, rect, stretch
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
import models  # noqa: E402

SKINS = models.characters.OFFICER_SKINS  # id: (uniform, trousers, cap, hair)
HAND_R = "model/hips/spine/upperArm_R/lowerArm_R/hand_R/"


def part(name, mesh, color, pos, scale, rot=None):
    node = {"name": name, "position": list(pos), "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": mesh},
                           {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": color}]}]}
    if rot:
        node["rotation"] = list(rot)
    return node


def officer(skin_id):
    """The kit's officer in skin `skin_id`, with the officer's own component: the body root, the
    cuffs and gun in the right hand and the bullet the shot copies."""
    def make():
        tree = models.officer(skin_id)
        tree["components"].insert(0, {"type": "Role", "mode": "model", "shoukao": HAND_R + "shoukao",
                                      "gun": HAND_R + "gun", "bullet": "bullet"})
        return tree
    return make


def taizi():
    # The pivot is the pedestal's foot, so its y scale is its height.
    return {"// what": "Pedestal under a skin not yet owned.", "name": "taizi",
            "children": [part("column", "Cylinder", "#C9C4BA", (0, 0.5, 0), (1.0, 0.5, 1.0))]}


def skin_group():
    return {
        "// what": "The row of officer models browsed in the skin shop, one per skin, in browsing order.",
        "name": "SkinGroup",
        "components": [{"type": "SkinGroup", "taiziGo": "taizi"}],
        "children": [{"include": "NewRole/taizi", "name": "taizi", "active": False}]
                    + [{"include": "NewRole/Woman/womanRole%d" % i, "name": "womanRole%d" % i, "active": False}
                       for i in range(1, 16)]}


ACTION = rect((0.5, 0), size=(520, 150), pos=(0, 260))


def skin_ui():
    return {
        "// what": "The skin shop over the 3D row: money at the top, arrows at the sides, the action "
                   "for the skin on show at the bottom, page dots under it and a close button.",
        "name": "SkinUI", "rect": stretch(),
        "children": [
            button("close", "#E23B3B", rect((1, 1), size=(120, 120), pos=(-90, -90)),
                   children=[label("x", "X", size=64)]),
            button("left", "#FFFFFFCC", rect((0, 0.5), size=(130, 200), pos=(90, 0)),
                   children=[label("arrow", "<", size=96, color="#2B2B33")]),
            button("right", "#FFFFFFCC", rect((1, 0.5), size=(130, 200), pos=(-90, 0)),
                   children=[label("arrow", ">", size=96, color="#2B2B33")]),
            picture("moneyBg", "#00000080", rect((0.5, 1), size=(420, 100), pos=(0, -90)), children=[
                picture("moneyicon", "#F5C542", rect((0, 0.5), size=(80, 80), pos=(60, 0))),
                label("moneyValue", "0", size=56,
                      node_rect=rect((0.5, 0.5), size=(280, 100), pos=(40, 0)))]),
            button("buy", "#3FBF5F", ACTION, sound=False, active=False, children=[
                picture("buyIcon", "#F5C542", rect((0, 0.5), size=(80, 80), pos=(90, 0))),
                label("buyvalue", "0", size=60, outline=True,
                      node_rect=rect((0.5, 0.5), size=(320, 150), pos=(50, 0)))]),
            button("free", "#F08A24", ACTION, video=True, active=False, children=[
                picture("freeIconborder", "#FFFFFF", rect((0, 0.5), size=(90, 90), pos=(90, 0)), children=[
                    picture("freeIcon", "#E23B3B", rect((0.5, 0.5), size=(60, 60)))]),
                label("@1048", "FREE", size=60, node_rect=rect((0.5, 0.5), size=(320, 150), pos=(50, 0))),
                picture("Connect", "#00000060", stretch(), active=False)]),
            button("Dress", "#2E6FB7", ACTION, active=False,
                   children=[label("@1050", "DRESS", size=60)]),
            picture("Dressed", "#7A7A7A", ACTION, active=False,
                    children=[label("@1049", "DRESSED", size=60)]),
            picture("NeedLevel", "#8C2F39", ACTION, active=False, children=[
                label("NeedLevelDay", "DAY 1", size=60, outline=True)]),
            {"name": "pointGroup", "rect": rect((0.5, 0), size=(900, 40), pos=(0, 160)),
             "components": [{"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleCenter",
                             "childControlWidth": False, "childControlHeight": False}],
             "children": [picture("point", "#FFFFFF80", rect(size=(24, 24)), active=False),
                          picture("pointIndex", "#FFFFFF", rect(size=(32, 32)))]},
            {"name": "mask", "active": False, "rect": stretch(),
             "components": [{"type": "CanvasRenderer"}, image("#00000001")]},
        ]}


def skin_house_ui():
    return {
        "// what": "The curtain that slides over the view while the camera moves into or out of the skin house.",
        "name": "SkinHouseUI", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 80}],
        "children": [
            {"name": "left", "rect": rect((0.5, 0.5), size=(10, 10), pos=(0, 0))},
            {"name": "right", "rect": rect((0.5, 0.5), size=(10, 10), pos=(3000, 0))},
            {"name": "bg", "rect": rect((0.5, 0.5), size=(3000, 6000), pos=(3000, 0)),
             "components": [{"type": "CanvasRenderer"}, image("#1B2A4A")]},
            {"name": "bottom", "rect": rect((0.5, 0), size=(10, 10)),
             "components": [{"type": "CanvasRenderer"}, image("#00000000", touch=False)]},
        ]}


def skin_house():
    return {
        "// what": "The skin house at home: a small room with a stage; the camera looks at the stage "
                   "from its anchor and the worn skin's model stands on the pedestal anchor.",
        "name": "skinhouse", "position": [30, 0, 0],
        "components": [{"type": "SkinHouse", "cameraPos": "cameraPos", "rolePos": "rolePos"}],
        "children": [
            part("floor", "Cube", "#D9CBB3", (0, -0.05, 0), (12, 0.1, 8)),
            part("wall", "Cube", "#9FB7D9", (0, 2.5, 3), (12, 5, 0.2)),
            part("stage", "Cylinder", "#C9C4BA", (0, 0.05, 0), (2.2, 0.05, 2.2)),
            {"name": "rolePos", "position": [0, 0.1, 0], "rotation": [0, 180, 0]},
            {"name": "cameraPos", "position": [0, 1.6, -5.5], "rotation": [6, 0, 0]},
        ]}


FILES = {"NewRole/Woman/womanRole%d" % i: officer(i) for i in SKINS}
FILES.update({
    "NewRole/taizi": taizi,
    "NewRole/SkinGroup": skin_group,
    "UI/SkinUI": skin_ui,
    "UI/SkinHouseUI": skin_house_ui,
    "Home/skinhouse": skin_house,
})


if __name__ == "__main__":
    sys.exit(run(FILES))
