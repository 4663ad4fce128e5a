#!/usr/bin/env python3
"""Writes the home: the walkable house with its three rooms, their furniture and pads, the door
sequences and the anchors (Home/Home); the home screen is screens_home.py's. Run from anywhere; files
go under assets/. `--check` compares instead of writing.

The home camera looks along world -x, so screen right is world +z: rooms are laid out along z."""
import os
import sys

from blocks import empty, mesh
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
from models import furniture  # noqa: E402

HOME_POS = [0, 0, 200]
# Pose of the home view, relative to the home: above and behind the officer's anchor, looking -x.
CAMERA_POS = [9, 8, 0]
CAMERA_ROT = [40, -90, 0]


# The rooms' floors carry the officer (the kit's room shell has the colliders): his walking
# capsule falls under gravity wherever there is nothing to stand on, and the camera, which
# follows him, would sink with him.


def text3d(name, value, pos, size=0.25, color="#FFFFFF"):
    return {"name": name, "position": list(pos), "rotation": [90, -90, 0],
            "components": [{"type": "TextMesh", "text": value, "characterSize": size, "color": color}]}


def sprite(name, color, pos=(0, 0.02, 0), size=(1.6, 1.6), arc=False):
    comp = {"type": "SpriteRenderer", "color": color, "size": list(size)}
    if arc:
        comp["materials"] = [{"kind": "transparent", "color": "#FFFFFF", "floats": {"_Arc2": 360}}]
    return {"name": name, "position": list(pos), "rotation": [90, -90, 0], "components": [comp]}


def money_pad(path):
    """The floor pad a tool is bought on; `path` is the pad's node path from the home's root."""
    return empty("pad", pos=(1.6, 0, 0), components=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.6, 1, 1.6]},
        {"type": "HomeMoneyProgress", "progressBg": path + "/bg", "progressContent": path + "/ring",
         "icon": path + "/icon", "value": path + "/value", "ToolName": path + "/name",
         "boxCollider": path}], children=[
        sprite("bg", "#00000080"),
        sprite("ring", "#FFD23F", pos=(0, 0.03, 0), arc=True),
        sprite("icon", "#FFFFFF", pos=(0, 0.04, 0), size=(0.7, 0.7)),
        text3d("value", "0", (0, 0.05, -0.55)),
        text3d("name", "", (0, 0.05, 0.6), size=0.18)])


def video_pad(path):
    return empty("videoPad", pos=(1.6, 0, 0), components=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.6, 1, 1.6]},
        {"type": "HomeVideoProgress", "progressBg": path + "/bg", "progressContent": path + "/ring",
         "value": path + "/value", "signText": path + "/sign", "videoIcon": path + "/video",
         "videoConnect": path + "/waiting"}], children=[
        sprite("bg", "#00000080"),
        sprite("ring", "#5BD35B", pos=(0, 0.03, 0), arc=True),
        text3d("value", "1500", (0, 0.05, -0.5)),
        text3d("sign", "100%", (0, 0.05, 0.5), size=0.18),
        sprite("video", "#FFFFFF", pos=(0, 0.04, 0), size=(0.5, 0.5)),
        sprite("waiting", "#888888", pos=(0, 0.04, 0), size=(0.5, 0.5))])


def tool(room_path, name, tid, cost, name_key, pos, model, need=0, hide_need=False, effect=0, video=False):
    """A piece of furniture: its model (hidden until bought) and the pad in front of it."""
    path = room_path + "/" + name
    comp = {"type": "HomeTool", "Id": tid, "NeedId": need, "IsHideNeedId": hide_need, "CostMoney": cost,
            "iconId": tid, "nameKey": name_key, "item": path + "/item", "unlockEffect": effect}
    if video:
        comp["viodeProgress"] = path + "/videoPad"
        pad = video_pad(path + "/videoPad")
    else:
        comp["progress"] = path + "/pad"
        pad = money_pad(path + "/pad")
    item = model
    item["name"] = "item"
    return empty(name, pos=pos, components=[comp], children=[item, pad])


def lock_cube(room_path, pos):
    return mesh("lockCube", "Cube", "#3A3A3A", pos=pos, scale=(0.4, 2.4, 3), active=False, children=[
        text3d("tips", "", (1.3, 0.2, 0), size=0.12)])


def room1():
    p = "room1"
    tools = [
        tool(p, "sofa", 1, 300, 161001, (-2, 0, -2), furniture.piece("sofa")),
        tool(p, "table", 2, 500, 161002, (-2, 0, 1), furniture.piece("table")),
        tool(p, "tv", 3, 800, 161003, (-3.5, 0, 0), furniture.piece("tv"),
             need=2),
        tool(p, "cash", 4, 0, 161004, (0, 0, 2.5), furniture.piece("cash"),
             video=True),
    ]
    return empty(p, pos=(0, 0, -8), components=[{"type": "Room", "Id": 1, "NeedDay": 0, "MaxShowNumber": 2}],
                 children=furniture.room_shell(1) + tools)


def room2():
    p = "room2"
    logic = p + "/door"
    tools = [
        tool(p, "bed", 1, 1000, 161005, (-2, 0, -1.5), furniture.piece("bed")),
        tool(p, "lamp", 2, 600, 161006, (-3, 0, 2), furniture.piece("lamp")),
        tool(p, "wardrobe", 3, 1500, 161007, (-3.5, 0, 0), furniture.piece("wardrobe"),
             effect=1),
    ]
    return empty(p, pos=(0, 0, 0), components=[
        {"type": "Room", "Id": 2, "NeedDay": 3, "MaxShowNumber": 2, "lockCube": p + "/lockCube",
         "unlockTips": p + "/lockCube/tips", "UnloackLogic": logic}], children=[
        *furniture.room_shell(2),
        lock_cube(p, (2.5, 1.2, 0)),
        empty("door", pos=(3, 0, 0), components=[
            {"type": "HomeUnloackLogicRoom2OpenDoor", "leftDoor": logic + "/left", "rightDoor": logic + "/right",
             "cameraPos": logic + "/camera", "smoke": logic + "/smoke"}], children=[
            empty("left", pos=(0, 0, -1), children=[mesh("m", "Cube", "#A0522D", pos=(0, 1.1, 0.5),
                                                           scale=(0.1, 2.2, 1))]),
            empty("right", pos=(0, 0, 1), children=[mesh("m", "Cube", "#A0522D", pos=(0, 1.1, -0.5),
                                                            scale=(0.1, 2.2, 1))]),
            empty("camera", pos=(6, 5, 0), rotation=(35, -90, 0)),
            mesh("smoke", "Sphere", "#EEEEEE", pos=(0, 1, 0), scale=(1.5, 1.5, 1.5), active=False)]),
    ] + tools)


def room3():
    p = "room3"
    logic = p + "/door"
    tools = [
        tool(p, "desk", 1, 1200, 161008, (-2, 0, -1), furniture.piece("desk")),
        tool(p, "rug", 2, 900, 161009, (0, 0, 0), furniture.piece("rug"), effect=2),
        tool(p, "shelf", 3, 2000, 161010, (-3.5, 0, 2), furniture.piece("shelf"),
             need=1, hide_need=False),
    ]
    return empty(p, pos=(0, 0, 8), components=[
        {"type": "Room", "Id": 3, "NeedDay": 6, "MaxShowNumber": 2, "lockCube": p + "/lockCube",
         "unlockTips": p + "/lockCube/tips", "UnloackLogic": logic}], children=[
        *furniture.room_shell(3),
        lock_cube(p, (2.5, 1.2, 0)),
        empty("door", pos=(3, 0, 0), components=[
            {"type": "HomeUnloackLogicRoom3OpenDoor", "door": logic + "/hinge", "cameraPos": logic + "/camera",
             "smoke": logic + "/smoke", "doorRotate": [0, 450, 0]}], children=[
            empty("hinge", pos=(0, 0, -1), children=[mesh("m", "Cube", "#A0522D", pos=(0, 1.1, 1),
                                                            scale=(0.1, 2.2, 2))]),
            empty("camera", pos=(6, 5, 0), rotation=(35, -90, 0)),
            mesh("smoke", "Sphere", "#EEEEEE", pos=(0, 1, 0), scale=(1.5, 1.5, 1.5), active=False)]),
    ] + tools)


def home():
    return {
        "// what": "The walkable home: three rooms along z (the second opens on day 3, the third on day 6), "
                   "the home camera pose, the officer's anchor, the payment coin and the decoration anchors.",
        "name": "Home", "position": HOME_POS,
        "components": [{"type": "Home", "cameraPos": "cameraPos", "rolePos": "rolePos", "moneyItem": "coin"},
                       {"type": "HomeDecoration", "cameraPos": "decoration/camera", "carPos": "decoration/car",
                        "skyPos": "decoration/sky", "liftingLeverPos": "decoration/lever",
                        "wallPos": "decoration/wall", "decoratePos": "decoration/decorate"}],
        "children": [
            empty("cameraPos", pos=CAMERA_POS, rotation=CAMERA_ROT),
            empty("rolePos", pos=(1, 0, -8), rotation=(0, -90, 0)),
            mesh("coin", "Cylinder", "#FFD23F", scale=(0.3, 0.04, 0.3), rotation=(0, 0, 90)),
            empty("decoration", children=[empty("camera", pos=(12, 10, 0), rotation=(45, -90, 0)),
                                          empty("car"), empty("sky"), empty("lever"), empty("wall"),
                                          empty("decorate")]),
            room1(), room2(), room3(),
            bounds(),
        ]}


def bounds():
    """Invisible walls round the house (the back walls are the rooms'): the officer cannot run
    off the boards at the camera's side or at either end."""
    w, _ = furniture.ROOM_SIZE
    h = furniture.WALL_HEIGHT

    def side(name, pos, size):
        return empty(name, pos=pos, components=[{"type": "BoxCollider", "center": [0, h / 2, 0], "size": list(size)}])
    return empty("bounds", children=[
        side("front", (w / 2 + 0.1, 0, 0), (0.2, h, 24.4)),
        side("endNear", (0, 0, -12.1), (w, h, 0.2)),
        side("endFar", (0, 0, 12.1), (w, h, 0.2))])


FILES = {
    "Home/Home": home,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
