#!/usr/bin/env python3
"""Writes the sniper game: the rifle rig every map carries (Prefab/Map/Parts/Snipe: the rifle
with its reload animation, its poses, the bullet with the camera's seat and the scope pose), the
roadblock of the sniper days (Prefab/Map/Parts/SnipeRoadblock) and the ground it stands and
falls on (SnipeGround), the rifle's and bullet's meshes and the scope screen (UI/SnipeUI). Run from anywhere;
files go under assets/. `--check` compares.

The sniper's car stops at the level's Snipe_CarPos anchor heading -x; the officer's view
(Snipe_CameraPos) looks down the road at it. The scope pose stands nearer the car and looks a
little to the left of the marked wheel (the car's third, its near rear wheel), so a shot fired
without aiming misses and a short drag to the right puts the crosshair on it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
from blocks import (BOLD, EDGE, component, curve, empty, icon, kit, label, mesh, node, picture, rect,  # noqa: E402
                    stretch)
import checkpoint_content  # noqa: E402
import models  # noqa: E402
from models import geom  # noqa: E402
from templategen import run  # noqa: E402

RIG = "Prefab/Map/Parts/Snipe"
ROADBLOCK = "Prefab/Map/Parts/SnipeRoadblock"
GROUND = "Prefab/Map/Parts/SnipeGround"
RELOAD = "Prefab/Map/Parts/Anim/rifleReload"
FINGER = "Prefab/Map/Parts/Anim/snipeFinger"
RIFLE_MESH, BOLT_MESH, BULLET_MESH = ("Prefab/Map/Parts/Mesh/rifle", "Prefab/Map/Parts/Mesh/rifleBolt",
                                      "Prefab/Map/Parts/Mesh/bullet")
PALETTE = {"wood": "#7A4A26", "steel": "#3A3F4A", "dark": "#1D1A1A", "brass": "#D9A441", "orange": "#E67E22",
           "white": "#FFFFFF", "red": "#E04040", "yellow": "#FFCC33", "navy": "#1F3A68"}

CAMERA_POS, CAMERA_ROT = checkpoint_content.ANCHORS["Snipe_CameraPos"]
CAR_POS = checkpoint_content.ANCHORS["Snipe_CarPos"][0]
ROADBLOCK_X = -25.0
# The sniper days bring a sedan; its third wheel, where the car stops heading -x.
_S = models.STYLES["sedan"]
WHEEL = (CAR_POS[0] + _S.wheelbase, _S.wheel_r, CAR_POS[2] - (_S.width / 2 - 0.09))
SCOPE_DISTANCE = 11.0
SCOPE_MISS_DEGREES = 6.0     # how far left of the wheel the scope first looks


def _mesh(parts):
    m = geom.Mesh()
    for points, color in parts:
        m.solid(points, geom.hexc(color))
    return m.to_json()


def rifle_mesh():
    """A bolt-action rifle along +z: wooden stock and fore-end, steel action and barrel, a scope
    on top. The grip sits at the origin."""
    return _mesh([
        (geom.centred_box((0, -0.04, -0.32), (0.07, 0.14, 0.42), bevel=0.015), PALETTE["wood"]),
        (geom.centred_box((0, 0.0, 0.18), (0.065, 0.08, 0.62), bevel=0.01), PALETTE["wood"]),
        (geom.centred_box((0, 0.03, 0.0), (0.06, 0.07, 0.3), bevel=0.008), PALETTE["steel"]),
        (geom.cylinder_points((0, 0.035, 0.75), 0.018, 0.7, segments=8, axis="z"), PALETTE["steel"]),
        (geom.cylinder_points((0, 0.12, 0.05), 0.032, 0.36, segments=10, axis="z"), PALETTE["dark"]),
        (geom.cylinder_points((0, 0.12, 0.25), 0.042, 0.06, segments=10, axis="z"), PALETTE["dark"]),
        (geom.centred_box((0, 0.08, 0.05), (0.02, 0.05, 0.04)), PALETTE["steel"]),
    ])


def bolt_mesh():
    """The bolt handle that the reload works."""
    return _mesh([(geom.centred_box((0.04, 0.0, 0.0), (0.08, 0.02, 0.02)), PALETTE["steel"]),
                  (geom.ellipsoid_points((0.085, -0.01, 0.0), (0.02, 0.02, 0.02)), PALETTE["steel"])])


def bullet_mesh():
    """A brass round along +z with a copper tip."""
    return _mesh([(geom.cylinder_points((0, 0, 0), 0.03, 0.16, segments=8, axis="z"), PALETTE["brass"]),
                  (geom.cylinder_points((0, 0, 0.11), 0.03, 0.06, segments=8, axis="z", radius_top=0.004),
                   PALETTE["orange"])])


def reload_controller():
    """"t_reloading" works the bolt back and forward once; the rifle rests otherwise."""
    bolt = [(0, [0, 0.03, -0.05]), (0.2, [0, 0.03, -0.15]), (0.45, [0, 0.03, -0.15]), (0.65, [0, 0.03, -0.05])]
    return {"parameters": [{"name": "t_reloading", "type": "trigger"}],
            "defaultState": "idle",
            "states": [{"name": "idle", "clip": {"length": 0.1, "loop": True, "curves": [
                           curve("bolt", "Transform", "localPosition", [(0, bolt[0][1]), (0.1, bolt[0][1])])]}},
                       {"name": "reload", "clip": {"length": 0.65, "loop": False, "curves": [
                           curve("bolt", "Transform", "localPosition", bolt)]}}],
            "anyStateTransitions": [{"to": "reload", "conditions": [{"param": "t_reloading"}]}],
            "transitions": [{"from": "reload", "to": "idle", "hasExitTime": True, "exitTime": 1}]}


def finger_controller():
    """The hint's finger presses down and lets go, over and over."""
    return {"defaultState": "press", "states": [{"name": "press", "clip": {"length": 1.2, "loop": True, "curves": [
        curve("", "RectTransform", "localScale", [(0, [1, 1, 1]), (0.4, [0.8, 0.8, 1]), (0.8, [0.8, 0.8, 1]),
                                                   (1.2, [1, 1, 1])])]}}]}


# ---- the rig ------------------------------------------------------------------------------------

def _look(frm, to):
    """Euler angles (x pitch, y yaw) that turn +z from `frm` towards `to`."""
    d = [t - f for t, f in zip(to, frm)]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    return [round(pitch, 3), round(yaw % 360, 3), 0]


def _ahead(pos, yaw, right, up, forward):
    """A point `forward` along the view of yaw `yaw` from `pos`, `right` to its side and `up`."""
    r = math.radians(yaw)
    f = (math.sin(r), 0, math.cos(r))
    s = (math.cos(r), 0, -math.sin(r))
    return [round(pos[0] + f[0] * forward + s[0] * right, 3), round(pos[1] + up, 3),
            round(pos[2] + f[2] * forward + s[2] * right, 3)]


def scope_pose():
    """The scope's place: SCOPE_DISTANCE back up the road from the wheel, on the officer's side,
    looking SCOPE_MISS_DEGREES to the left of the wheel."""
    frm = [WHEEL[0] + SCOPE_DISTANCE, 0.9, WHEEL[2] - 1.6]
    look = _look(frm, WHEEL)
    look[1] = round(look[1] - SCOPE_MISS_DEGREES, 3)
    return frm, look


def rig():
    yaw = CAMERA_ROT[1] % 360
    show = _ahead(CAMERA_POS, yaw, 0.28, -0.32, 0.75)
    aim = _ahead(CAMERA_POS, yaw, 0.12, -0.2, 0.55)
    scope, scope_rot = scope_pose()
    rot = [0, yaw, 0]
    rifle = node("rifle", position=show, rotation=rot, components=[
        {"type": "MeshFilter", "mesh": RIFLE_MESH},
        {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]},
        component("Animator", controller=RELOAD)], children=[
        mesh("bolt", BOLT_MESH, "#FFFFFF", pos=(0, 0.03, -0.05)),
        empty("shoot", pos=(0, 0.035, 1.1))])
    bullet = node("bullet", active=False, position=show, rotation=rot, components=[
        {"type": "MeshFilter", "mesh": BULLET_MESH},
        {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": "#FFFFFF"}]}], scale=(3, 3, 3),
        children=[empty("cameraPos", pos=(0.05, 0.08, -0.5), rotation=(4, 0, 0))])
    return {"// what": "The sniper rifle rig: hidden until a sniper day brings the rifle up in front of the "
                       "officer's view; the scope pose looks %g degrees left of the marked wheel." % SCOPE_MISS_DEGREES,
            "name": "Snipe",
            "components": [component("Snipe", shootPos="shootPos", showGunPos="showGunPos",
                                     shootCameraPos="shootCameraPos", bullet="bullet", shoot="rifle/shoot",
                                     gunAnimator="rifle:Animator")],
            "children": [empty("showGunPos", pos=show, rotation=rot), empty("shootPos", pos=aim, rotation=rot),
                         empty("shootCameraPos", pos=scope, rotation=scope_rot), rifle, bullet]}


def roadblock():
    """The barrier across the sniper's lane, light enough for the car to throw it up."""
    w, h, d = 0.5, 1.1, 6.0
    stripes = [mesh("stripe%d" % k, "Cube", PALETTE["white"] if k % 2 else PALETTE["red"],
                    pos=(0.51, 0.1, -0.5 + (k + 0.5) / 7), scale=(0.02, 0.45, 1 / 7)) for k in range(7)]
    return {"// what": "The sniper days' roadblock: a light striped barrier the car throws up.",
            "name": "Snipe_Roadblock", "position": [ROADBLOCK_X, h / 2, CAR_POS[2]], "scale": [w, h, d],
            "components": [{"type": "MeshFilter", "mesh": "Cube"},
                           {"type": "MeshRenderer", "materials": [{"kind": "lit", "color": PALETTE["orange"]}]},
                           component("BoxCollider"), component("Rigidbody", mass=0.5),
                           component("Snipe_Roadblock", rigi=":Rigidbody")],
            "children": [empty("stripes", children=stripes)]}


def ground():
    """The stretch of road the physics stands the roadblock on, and where the rolled car lands."""
    return {"// what": "An invisible slab of ground under the sniper's lane, for the roadblock and the rolled car.",
            "name": "snipeGround", "position": [(ROADBLOCK_X + CAR_POS[0]) / 2, -0.5, CAR_POS[2]],
            "components": [component("BoxCollider", size=[40, 1, 12])]}


# ---- the scope screen ---------------------------------------------------------------------------

def screen():
    bar = "#0B0B0EF0"
    hair = "#1D1A1A"
    lines = [picture("hairH", hair, rect((0.5, 0.5), size=(560, 6)), raycastTarget=False),
             picture("hairV", hair, rect((0.5, 0.5), size=(6, 560)), raycastTarget=False),
             picture("ring", "#E0404000", rect((0.5, 0.5), size=(26, 26)))]
    return {
        "// what": "The sniper's scope: the dark frame round the view, the crosshair (shown while the scope is up), "
                   "the instruction banner and the press-and-hold hint.",
        "name": "SnipeUI", "rect": stretch(),
        "children": [
            picture("top", bar, rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 560)), raycastTarget=False),
            picture("bottom", bar, rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 560)), raycastTarget=False),
            picture("left", bar, rect((0, 0.5), pivot=(0, 0.5), size=(120, 820)), raycastTarget=False),
            picture("right", bar, rect((1, 0.5), pivot=(1, 0.5), size=(120, 820)), raycastTarget=False),
            picture("center", PALETTE["red"], rect((0.5, 0.5), size=(18, 18)), active=False, sprite=kit("dot"),
                    children=lines),
            picture("textbg", "#1F3A68E0", rect((0.5, 1), pivot=(0.5, 1), size=(900, 150), pos=(0, -330)),
                    sprite=kit("panel"), imageType="Sliced", children=[
                        label("text", "SHOOT THE MARKED TYRE!", size=50, outline=EDGE, font=BOLD)]),
            picture("help", "#1F3A68D8", rect((0.5, 0), pivot=(0.5, 0), size=(820, 300), pos=(0, 300)),
                    sprite=kit("panel"), imageType="Sliced", children=[
                        label("hintText", "HOLD, AIM, LET GO TO FIRE", size=46, outline=True,
                              node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(800, 90), pos=(0, -20))),
                        icon("finger", "icon_finger", rect((0.5, 0.5), size=(140, 140), pos=(0, -40)),
                             animated=FINGER)]),
        ]}


FILES = {RIG: rig, ROADBLOCK: roadblock, GROUND: ground, RELOAD: reload_controller, FINGER: finger_controller, "UI/SnipeUI": screen,
         RIFLE_MESH: rifle_mesh, BOLT_MESH: bolt_mesh, BULLET_MESH: bullet_mesh}


if __name__ == "__main__":
    sys.exit(run(FILES))
