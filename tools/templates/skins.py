#!/usr/bin/env python3
"""Writes the officer skins' look: the fifteen officer models (a figure in its uniform colour with
a cap), the pedestal of locked skins, the skin carousel holding one model per skin, the skin shop
screen, the skin house at home and its curtain screen. Run from anywhere; files go under assets/.
`--check` compares instead of writing."""
import sys

from blocks import button, image, label, picture, rect, stretch
from templategen import run

# id: (uniform, trousers, cap, hair)
SKINS = {
    1: ("#2E4A7D", "#1B2A4A", "#1B2A4A", "#4A2E1B"),
    2: ("#3C7A3C", "#23452A", "#23452A", "#2B1A10"),
    3: ("#B03A2E", "#3A1E1A", "#F2F2F2", "#E3C16F"),
    4: ("#E0A21B", "#5A4A2A", "#5A4A2A", "#1A1A1A"),
    5: ("#6B3FA0", "#2E1F45", "#D4AF37", "#7A3B1E"),
    6: ("#1F8A8A", "#124848", "#F2F2F2", "#2B1A10"),
    7: ("#111111", "#2A2A2A", "#D4AF37", "#E3C16F"),
    8: ("#F2F2F2", "#2E4A7D", "#2E4A7D", "#4A2E1B"),
    9: ("#4D6A8C", "#222B36", "#B8C7D9", "#1A1A1A"),
    10: ("#5C7F3B", "#2C3B1E", "#8FA86A", "#7A3B1E"),
    11: ("#8C2F39", "#3B1A1F", "#D4AF37", "#2B1A10"),
    12: ("#2B2F6B", "#14163A", "#D4AF37", "#E3C16F"),
    13: ("#7A7A7A", "#333333", "#B03A2E", "#1A1A1A"),
    14: ("#0E5C3A", "#07301E", "#D4AF37", "#4A2E1B"),
    15: ("#D4AF37", "#1B2A4A", "#F2F2F2", "#2B1A10"),
}
SKIN_TONE = "#F2C9A0"
ANIM = "NewRole/Anim/womanRole"


def part(name, mesh, color, pos, scale, rot=None):
    node = {"name": name, "position": list(pos), "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": mesh},
                           {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": color}]}]}
    if rot:
        node["rotation"] = list(rot)
    return node


def officer(skin_id):
    uniform, trousers, cap, hair = SKINS[skin_id]

    def make():
        return {
            "// what": "Officer in skin %d: the uniform colour on the body and arms, a cap on top." % skin_id,
            "name": "womanRole%d" % skin_id,
            "components": [{"type": "Role"}, {"type": "Animator", "controller": ANIM}],
            "children": [
                part("legLeft", "Cube", trousers, (-0.12, 0.42, 0), (0.18, 0.84, 0.2)),
                part("legRight", "Cube", trousers, (0.12, 0.42, 0), (0.18, 0.84, 0.2)),
                part("body", "Cube", uniform, (0, 1.12, 0), (0.5, 0.6, 0.28)),
                part("belt", "Cube", "#1A1A1A", (0, 0.86, 0), (0.52, 0.07, 0.3)),
                part("badge", "Cube", "#D4AF37", (-0.12, 1.25, 0.15), (0.08, 0.1, 0.02)),
                part("armLeft", "Cube", uniform, (-0.33, 1.1, 0), (0.14, 0.6, 0.16)),
                part("armRight", "Cube", uniform, (0.33, 1.1, 0), (0.14, 0.6, 0.16)),
                part("head", "Sphere", SKIN_TONE, (0, 1.62, 0), (0.34, 0.38, 0.34)),
                part("hair", "Sphere", hair, (0, 1.62, -0.05), (0.36, 0.36, 0.32)),
                part("cap", "Cylinder", cap, (0, 1.84, 0), (0.38, 0.07, 0.38)),
                part("capBrim", "Cube", cap, (0, 1.78, 0.2), (0.3, 0.03, 0.16)),
            ]}
    return make


def arms(left_z, right_z):
    return [{"path": "armLeft", "type": "Transform", "property": "localEulerAngles", "interpolation": "linear",
             "keys": [{"t": t, "v": [0, 0, z]} for t, z in left_z]},
            {"path": "armRight", "type": "Transform", "property": "localEulerAngles", "interpolation": "linear",
             "keys": [{"t": t, "v": [0, 0, z]} for t, z in right_z]}]


def officer_anim():
    """Idle breathing; the stiff pose of a locked skin; the show of a skin just got (arms thrown
    up twice); the wear pose (a salute held), both back to idle when done."""
    breathe = [{"path": "body", "type": "Transform", "property": "localScale", "interpolation": "linear",
                "keys": [{"t": 0, "v": [0.5, 0.6, 0.28]}, {"t": 1, "v": [0.52, 0.61, 0.29]},
                         {"t": 2, "v": [0.5, 0.6, 0.28]}]}]
    return {"defaultState": "Idle", "states": [
        {"name": "Idle", "clip": {"length": 2, "loop": True,
                                  "curves": breathe + arms([(0, 4), (2, 4)], [(0, -4), (2, -4)])}},
        {"name": "LockIdle", "clip": {"length": 1, "loop": True, "curves": arms([(0, 0), (1, 0)], [(0, 0), (1, 0)])}},
        {"name": "SkinShow", "clip": {"length": 1.2, "loop": False, "curves": arms(
            [(0, 0), (0.3, -150), (0.6, -20), (0.9, -150), (1.2, 0)],
            [(0, 0), (0.3, 150), (0.6, 20), (0.9, 150), (1.2, 0)])}},
        {"name": "Victory", "clip": {"length": 1, "loop": False, "curves": arms(
            [(0, 0), (0.2, -160), (0.8, -160), (1, 0)], [(0, 0), (0.2, 160), (0.8, 160), (1, 0)])}},
    ], "transitions": [{"from": "SkinShow", "to": "Idle", "hasExitTime": True, "exitTime": 1},
                       {"from": "Victory", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}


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
    ANIM: officer_anim,
    "NewRole/SkinGroup": skin_group,
    "UI/SkinUI": skin_ui,
    "UI/SkinHouseUI": skin_house_ui,
    "Home/skinhouse": skin_house,
})


if __name__ == "__main__":
    sys.exit(run(FILES))
