#!/usr/bin/env python3
"""Writes the officer skins' look: the fifteen officer models (a figure in its uniform colour with
a cap), the pedestal of locked skins, the skin carousel holding one model per skin, the skin shop
screen, the skin house at home and its curtain screen. Run from anywhere; files go under assets/.
`--check` compares instead of writing."""
import os
import sys

from blocks import (BLUE, GREEN, NAVY, ORANGE, button, close_button, counter, icon, image, kit, kit_button,
                    kit_panel, picture, rect, stretch, title)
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
        # The shot's copies of the bullet spin in flight.
        for child in tree["children"]:
            if child["name"] == "bullet":
                child.setdefault("components", []).append({"type": "Bullet"})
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


ACTION = rect((0.5, 0), size=(560, 160), pos=(0, 260))
# The action's word beside its picture.
ACTION_WORD = rect((0.5, 0.5), size=(360, 150), pos=(60, 6))


def arrow(name, side, picture_name):
    x = 90 if side == 0 else -90
    return kit_button(name, BLUE, rect((side, 0.5), size=(150, 210), pos=(x, 0)), children=[
        icon("arrow", picture_name, rect((0.5, 0.5), size=(110, 110), pos=(0, 6)))])


def skin_ui():
    return {
        "// what": "The skin shop over the 3D row: the money counter at the top, blue arrow buttons at the "
                   "sides, the action for the skin on show at the bottom (buy with coins, free by video, "
                   "dress, dressed, or the day it opens), page dots under it and a round close button.",
        "name": "SkinUI", "rect": stretch(),
        "children": [
            close_button(node_rect=rect((1, 1), size=(130, 130), pos=(-90, -90))),
            arrow("left", 0, "icon_arrow_left"),
            arrow("right", 1, "icon_arrow_right"),
            counter("moneyBg", "moneyicon", "moneyValue", rect((0.5, 1), size=(440, 110), pos=(0, -90))),
            kit_button("buy", GREEN, ACTION, sound=False, active=False, children=[
                icon("buyIcon", "icon_coin", rect((0, 0.5), size=(100, 100), pos=(90, 6))),
                title("buyvalue", "0", size=64, node_rect=ACTION_WORD)]),
            kit_button("free", ORANGE, ACTION, video=True, active=False, children=[
                icon("freeIconborder", "round", rect((0, 0.5), size=(104, 104), pos=(90, 6)), children=[
                    icon("freeIcon", "icon_play", rect((0.5, 0.5), size=(78, 78), pos=(0, 4)))]),
                title("@1048", "FREE", size=64, node_rect=ACTION_WORD),
                icon("Connect", "knob", rect((0, 0.5), size=(80, 80), pos=(90, 6)), color="#FFFFFFAA",
                     active=False)]),
            kit_button("Dress", BLUE, ACTION, active=False, children=[
                icon("DressIcon", "icon_shirt", rect((0, 0.5), size=(100, 100), pos=(90, 6))),
                title("@1050", "DRESS", size=64, node_rect=ACTION_WORD)]),
            kit_panel("Dressed", "#8C96A3", ACTION, shape="button", active=False, children=[
                icon("DressedIcon", "icon_tick", rect((0, 0.5), size=(100, 100), pos=(90, 6))),
                title("@1049", "DRESSED", size=64, node_rect=ACTION_WORD)]),
            kit_panel("NeedLevel", NAVY, ACTION, shape="button", active=False, children=[
                icon("NeedLevelIcon", "icon_lock", rect((0, 0.5), size=(100, 100), pos=(90, 6))),
                title("NeedLevelDay", "DAY 1", size=64, node_rect=ACTION_WORD)]),
            {"name": "pointGroup", "rect": rect((0.5, 0), size=(900, 40), pos=(0, 170)),
             "components": [{"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "MiddleCenter",
                             "childControlWidth": False, "childControlHeight": False}],
             "children": [icon("point", "dot", rect(size=(26, 26)), color="#FFFFFF90", active=False),
                          icon("pointIndex", "dot", rect(size=(36, 36)), color="#FFCC33")]},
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
             "components": [{"type": "CanvasRenderer"}, image("#FFFFFF", sprite=kit("curtain"))]},
            {"name": "bottom", "rect": rect((0.5, 0), size=(10, 10)),
             "components": [{"type": "CanvasRenderer"}, image("#00000000", touch=False)]},
        ]}


def skin_house():
    return {
        "// what": "The skin house at home: a small room with a stage; the camera looks at the stage "
                   "from its anchor and the worn skin's model stands on the pedestal anchor. It stands "
                   "behind the checkpoint, clear of the road and its scenery, and looks away from them.",
        "name": "skinhouse", "position": [30, 0, -80], "rotation": [0, 180, 0],
        "components": [{"type": "SkinHouse", "cameraPos": "cameraPos", "rolePos": "rolePos"}],
        "children": [
            # The sun stands beyond the wall here: a warm floor that does not glare, a light wall in its shade.
            part("floor", "Cube", "#BFA98C", (0, -0.05, 0), (12, 0.1, 8)),
            part("wall", "Cube", "#B4C8E6", (0, 2.5, 3), (12, 5, 0.2)),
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
