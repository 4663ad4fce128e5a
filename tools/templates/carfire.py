#!/usr/bin/env python3
"""Writes the car fire: the flame that burning cars carry (Prefab/CarFire/flame), the water
cannon every map holds (Prefab/CarFire/WaterGun), the screen (UI/CarFireUi) and the hint
finger's sway (UI/Anim/CarFireFinger). maps.py puts the flames on the burning cars of the level
plan (`flames`) and the cannon in the map base (`water_gun`). Run from anywhere; files go under
assets/. `--check` compares instead of writing.

The jet collides only with the flames' own layer ("TransparentFX"), so the car's tap box never
shields a flame; every flame has its sphere there. A flame is lit by the level: until then only
its smoke rises, which is how a burning car looks as it comes up to the barrier."""
import os
import sys

from blocks import (BLUE, NAVY, ORANGE, YELLOW, icon, image, include, kit_panel, mesh, node, picture, rect,
                    stretch, title)
import levels
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
import models  # noqa: E402

FLAME = "Prefab/CarFire/flame"
GUN = "Prefab/CarFire/WaterGun"
FINGER = "UI/Anim/CarFireFinger"
BAR_Y = -480                            # the fires-out bar, from the top: under the level's radio and badges
# The screen draws over the level's interface (10) and under the result screen (40).
SCREEN_LAYER = {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20}
FLAME_LAYER = "TransparentFX"
FLAME_MASK = 1 << 1                     # the jet's collision mask: that layer alone
STYLE_OF = {"sedan": "sedan", "van": "van", "hatch": "hatchback"}
# The cannon is held over the near pavement in front of the fire camera, its barrel (+z) at the car.
GUN_POS = (0.4, 1.3, -8.0)
# Seconds of water each spot needs, front to back: the roof fire is the big one.
SPOT_TIMES = (1.0, 1.5, 1.2)


def r(v):
    return [round(x, 4) for x in v]


# ---- a flame ------------------------------------------------------------------------------------

def particles(name, color, lifetime, speed, size, rate, radius, gravity, active=True, extra=None):
    c = {"type": "ParticleSystem", "looping": True, "playOnAwake": True, "prewarm": True, "duration": 2,
         "startLifetime": lifetime, "startSpeed": speed, "startSize": size, "startColor": color,
         "gravityModifier": gravity, "rateOverTime": rate, "maxParticles": 60, "shapeRadius": radius}
    c.update(extra or {})
    return node(name, active=active, components=[c], rotation=(-90, 0, 0))


def flame():
    """Tongues of fire over a hot core and sparks (`fire`, hidden until lit), grey smoke (shown
    until lit), the point the water bar hangs over and the sphere the jet hits."""
    fire = node("fire", active=False, children=[
        mesh("outer", "Sphere", ORANGE, pos=(0, 0.42, 0), scale=(0.72, 0.95, 0.72), kind="unlit"),
        mesh("tongue1", "Sphere", "#E04040", pos=(-0.2, 0.62, 0.08), scale=(0.32, 0.7, 0.32), kind="unlit"),
        mesh("tongue2", "Sphere", ORANGE, pos=(0.18, 0.7, -0.1), scale=(0.3, 0.8, 0.3), kind="unlit"),
        mesh("inner", "Sphere", YELLOW, pos=(0, 0.32, 0), scale=(0.42, 0.6, 0.42), kind="unlit"),
        particles("sparks", [1, 0.6, 0.15, 0.9], [0.5, 0.9], [0.8, 1.6], [0.08, 0.16], 14, 0.3, -0.05),
    ])
    smoke = particles("smoke", [0.42, 0.42, 0.45, 0.6], [1.4, 2.2], [0.3, 0.6], [0.25, 0.45], 9, 0.3, -0.04)
    return node("flame", layer=FLAME_LAYER, components=[
        {"type": "Fire", "fire": "fire", "smoke": "smoke", "ProgressPos": "ProgressPos"},
        {"type": "SphereCollider", "center": [0, 0.45, 0], "radius": 0.55}],
        children=[fire, smoke, node("ProgressPos", position=(0, 1.35, 0))])


def spots(model):
    """Where a car of the plan's `model` burns, in the car's own frame: the model kit's fire spots
    (hood, roof, back), as many as the plan gives the model."""
    tree = models.car(STYLE_OF[model], "red")
    kit = {n["name"]: n["position"] for n in tree["children"] if n["name"].startswith("fire")}
    return [kit["fire%d" % (i + 1)] for i in range(levels.MODELS[model][2])]


def flames(model):
    """The flames of a burning car of `model`, as children of the car's node (named apart from the
    kit's spots they stand on)."""
    out = []
    for i, (pos, t) in enumerate(zip(spots(model), SPOT_TIMES)):
        n = include(FLAME, name="flame%d" % (i + 1), position=r(pos))
        if t != 1.0:
            n["overrides"] = {":Fire": {"time": t}}
        out.append(n)
    return out


# ---- the water cannon ---------------------------------------------------------------------------

def water_gun_template():
    """A red fire cannon held at chest height where the officer stood: its body turns about its own
    centre (the cannon's transform is what the drags turn), the barrel and nozzle point along +z,
    and the jet leaves the nozzle and falls a little."""
    jet = {"type": "ParticleSystem", "looping": True, "playOnAwake": False, "duration": 1,
           "startLifetime": 0.9, "startSpeed": [11, 12.5], "startSize": [0.1, 0.2],
           "startColor": [0.55, 0.8, 1, 0.85], "gravityModifier": 0.25, "rateOverTime": 70, "maxParticles": 120,
           "shapeAngle": 3, "shapeRadius": 0.05, "worldSpace": True, "collisionEnabled": True,
           "collisionLayerMask": FLAME_MASK, "lifetimeLoss": 1, "bounce": 0}
    return node("WaterGun", active=False, components=[{"type": "WaterGun", "water": "nozzle/jet"}],
                position=GUN_POS, children=[
                    mesh("body", "Cube", "#E04040", scale=(0.36, 0.3, 0.5)),
                    mesh("band", "Cube", "#FFCC33", pos=(0, 0, 0.18), scale=(0.38, 0.32, 0.06)),
                    mesh("barrel", "Cylinder", "#C9CED6", pos=(0, 0.04, 0.5), rotation=(90, 0, 0),
                         scale=(0.14, 0.34, 0.14)),
                    mesh("grip", "Cube", "#2F3440", pos=(0, -0.24, -0.1), scale=(0.1, 0.26, 0.12)),
                    mesh("hose", "Cylinder", "#2F3440", pos=(0, -0.1, -0.4), rotation=(90, 0, 0),
                         scale=(0.1, 0.2, 0.1)),
                    node("nozzle", position=(0, 0.04, 0.86), children=[
                        mesh("tip", "Cylinder", "#2F3440", rotation=(90, 0, 0), scale=(0.18, 0.05, 0.18)),
                        node("jet", components=[jet])])])


def water_gun():
    """The cannon as the map base holds it."""
    return include(GUN, name="WaterGun")


# ---- the screen ---------------------------------------------------------------------------------

def screen():
    size = (620, 52)
    water = (180, 26)
    return {
        "// what": "Car fire: the fires-out bar at the top, a small water bar over the flame being sprayed, the "
                   "instruction banner and the hint finger.",
        "name": "CarFireUi", "rect": stretch(), "components": [SCREEN_LAYER],
        "children": [
            kit_panel("progress", NAVY, rect((0.5, 1), pivot=(0.5, 1), size=(size[0] + 28, size[1] + 28), pos=(40, BAR_Y)),
                      shape="panel", children=[
                          node("mask", rect((0, 0.5), pivot=(0, 0.5), size=size, pos=(14, 0)),
                               [{"type": "CanvasRenderer"}, image("#FFFFFF", touch=False),
                                {"type": "Mask", "showMaskGraphic": False}],
                               [picture("content", BLUE, rect((0, 0.5), pivot=(0, 0.5), size=size))]),
                          icon("drop", "dot", rect((0, 0.5), size=(110, 110), pos=(-50, 0)), color=ORANGE,
                               children=[title("count", "FIRE", 30, node_rect=stretch())])]),
            kit_panel("fireProgresss", "#1D1A1AC8", rect((0.5, 0.5), size=(water[0] + 16, water[1] + 16)),
                      shape="panel_flat", active=False, children=[
                          node("fireMask", rect((0, 0.5), pivot=(0, 0.5), size=water, pos=(8, 0)),
                               [{"type": "CanvasRenderer"}, image("#FFFFFF00", touch=False), {"type": "RectMask2D"}],
                               [picture("fireContent", "#7FC8FF", rect((0, 0.5), pivot=(0, 0.5), size=water))])]),
            kit_panel("textbg", "#1F3A68D8", rect((0.5, 0), size=(900, 130), pos=(0, 250)), shape="panel",
                      children=[title("@1041", "Hold & Move To Put Out The Fire", 50)]),
            picture("help", "#FFFFFF00", rect((0.5, 0), size=(400, 260), pos=(0, 420)), children=[
                icon("finger", "icon_finger", rect((0.5, 0.5), size=(190, 190)), animated=FINGER)]),
        ]}


def finger_sway():
    """The hint finger slides from side to side: hold and move."""
    return {"defaultState": "sway", "states": [{"name": "sway", "clip": {
        "length": 1.6, "loop": True,
        "curves": [{"path": "", "type": "Transform", "property": "localPosition", "interpolation": "linear",
                    "keys": [{"t": 0, "v": [-120, 0, 0]}, {"t": 0.8, "v": [120, 0, 0]},
                             {"t": 1.6, "v": [-120, 0, 0]}]}]}}]}


FILES = {FLAME: flame, GUN: water_gun_template, "UI/CarFireUi": screen, FINGER: finger_sway}

if __name__ == "__main__":
    sys.exit(run(FILES))
