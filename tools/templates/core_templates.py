#!/usr/bin/env python3
"""Writes the game's hand-shaped core templates: the two scenes, the three environments, the
home's placeholder and the core screens (the maps are maps.py's). Run from anywhere; files go
under assets/. `--check` compares instead of writing."""
import os
import sys

from blocks import (BOLD, EDGE, GREEN, NAVY, YELLOW, curve, icon, image, kit, rect, stretch, text, title)
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import models  # noqa: E402  (the model kit)
import search  # noqa: E402  (the x-ray twins' layer)

# The world's cameras leave out the x-ray twins: only the search lens draws them.
WORLD_LAYERS = 0xFFFFFFFF ^ (1 << search.TWIN_LAYER)




def start_scene():
    return {"children": [
        {"name": "Application", "components": [{"type": "ApplicationScene", "IsShowLog": True,
                                                 "IsShowReporter": False}]}]}


def game_scene():
    return {"children": [
        {"name": "GameScene", "components": [{"type": "GameScene", "IsTest": False}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3.2, -7], "rotation": [12, 0, 0],
         "components": [
             {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 300, "depth": 0,
              "backgroundColor": "#8FC7F2", "cullingMask": WORLD_LAYERS},
             {"type": "CameraManager", "RadialCamera": "Main Camera/RadialCamera"},
             {"type": "CameraAdjust"},
             {"type": "CameraConfig", "MoveTime": 0.5}],
         "children": [
             {"name": "RadialCamera", "active": False,
              "components": [{"type": "Camera", "depth": 1, "cullingMask": WORLD_LAYERS}, {"type": "RadialBlur"},
                             {"type": "RadialCamera"}]}]},
        # The interface camera sees only the "UI" layer (5): the world is the main camera's.
        {"name": "UICamera", "position": [0, 0, -100],
         "components": [{"type": "Camera", "orthographic": True, "depth": 10, "nearClipPlane": 0.1,
                         "farClipPlane": 1000, "cullingMask": 1 << 5}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1080, 1920],
                                           "matchWidthOrHeight": 0, "worldCamera": "UICamera"}]},
        {"name": "DelayDoSomeThing", "components": [{"type": "DelayDoSomeThing"}]},
        {"name": "EffectManager", "components": [
            {"type": "EffectManager", "toushi": search.TOUSHI, "RoleGrow_smoke": "EffectManager/RoleGrow_smoke",
             "HomeSmoke": "EffectManager/HomeSmoke", "HomeStar": "EffectManager/HomeStar",
             "RoleGrow_lahua": "EffectManager/RoleGrow_lahua"}],
         "children": [
             {"name": n, "active": False, "components": [{"type": "DelayHide", "time": 1.5}]}
             for n in ("RoleGrow_smoke", "HomeSmoke", "HomeStar", "RoleGrow_lahua")]},
        {"name": "QuorvaneHelper", "components": [{"type": "QuorvaneHelper", "IsLocalABTest": False, "ABGroup": 0}]},
        # The one row of skin models: the shop browses it at the checkpoint and in the home, and
        # the result screen gives skins through it.
        {"include": "NewRole/SkinGroup", "name": "SkinGroup"},
    ]}


# The light of each environment: the sun (or moon) with its colour and height, the hemisphere
# ambient, and fog that fades the far road into the sky's horizon colour.
LIGHTS = {
    1: {"rotation": [50, -35, 0], "color": "#FFF1D6", "intensity": 0.75, "ambientSky": "#A9C4E4",
        "ambientGround": "#6E7A58", "skyTop": "#3D7FD9", "skyBottom": "#CFE4F5", "fogStart": 40, "fogEnd": 170},
    2: {"rotation": [22, 60, 0], "color": "#FFC27F", "intensity": 0.85, "ambientSky": "#B7A2B8",
        "ambientGround": "#8A6A45", "skyTop": "#4E5DA8", "skyBottom": "#F4BC86", "fogStart": 35, "fogEnd": 150},
    3: {"rotation": [60, 25, 0], "color": "#AFC2F0", "intensity": 0.5, "ambientSky": "#4A5A86",
        "ambientGround": "#2A2A36", "skyTop": "#0A1130", "skyBottom": "#2B3D68", "fogStart": 25, "fogEnd": 120},
}


def sun(n):
    l = dict(LIGHTS[n])
    rotation = l.pop("rotation")
    return {"name": "Sun", "rotation": rotation,
            "components": [dict({"type": "Light", "shadows": True, "fogColor": l["skyBottom"], "sky": True}, **l)]}


def environment(n):
    # Ground, checkpoint props, scenery and horizon come from the model kit (tools/models).
    return {"name": "scene%d_1" % n, "// what": "Environment %d: %s." % (n, models.environments.LOOKS[n]["what"]),
            "children": [sun(n)] + models.environment(n)}


def home():
    return {"name": "Home", "position": [0, 0, 200]}


# What every drawn interface node carries, so the screens that reach for it find it.
CANVAS = {"type": "CanvasRenderer"}


def loading_ui():
    # The bar's head sits at the bar's end and the mask grows rightwards from the bar's start: the
    # screen reads both from here. The car bobs and its exhaust puffs on real time, so the screen
    # keeps moving while the game's clock is held.
    sliced = {"sprite": kit("panel_flat"), "imageType": "Sliced"}
    # It draws over the day's start screen, which is made while the bar still runs, but lets every
    # touch through: the screens made under it must answer their taps the moment it is gone, and a
    # tap during its last second reaches them as it always did.
    return {"name": "LoadingUI", "rect": stretch(),
            "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 95},
                           {"type": "CanvasGroup", "blocksRaycasts": False}], "children": [
        {"name": "bg", "rect": stretch(), "components": [CANVAS, image("#FFFFFF", sprite=kit("backdrop"))]},
        {"name": "progress", "rect": rect((0.5, 0.25), size=(800, 64)),
         "components": [CANVAS, image("#2B4C86", **sliced)],
         "children": [
             {"name": "mask", "rect": rect((0, 0.5), pivot=(0, 0.5), size=(0, 64), pos=(0, 0)),
              "components": [CANVAS, image("#FFFFFF"), {"type": "Mask", "showMaskGraphic": False}],
              "children": [{"name": "content", "rect": rect((0, 0.5), pivot=(0, 0.5), size=(800, 64)),
                            "components": [CANVAS, image(GREEN, sprite=kit("button"), imageType="Sliced")]}]},
             {"name": "circle", "rect": rect((0, 0.5), size=(110, 110), pos=(800, 0)),
              "components": [CANVAS, image("#FFFFFF", sprite=kit("icon_coin"), preserveAspect=True)]}]},
        {"name": "car", "rect": rect((0.5, 0.4), size=(300, 150)),
         "components": [{"type": "Animator", "controller": "UI/Anim/LoadingCar", "useUnscaledTime": True}],
         "children": [
             {"name": "body", "rect": rect((0.5, 0.55), size=(300, 150)),
              "components": [CANVAS, image("#FFFFFF", sprite=kit("car_side"))]},
             {"name": "wheel1", "rect": rect((0.22, 0.12), size=(62, 62)),
              "components": [CANVAS, image("#FFFFFF", sprite=kit("wheel"))]},
             {"name": "wheel2", "rect": rect((0.76, 0.12), size=(62, 62)),
              "components": [CANVAS, image("#FFFFFF", sprite=kit("wheel"))]},
             {"name": "smoke", "rect": rect((0, 0.2), size=(70, 70), pos=(-20, 0)),
              "components": [CANVAS, image("#E8EEF6", sprite=kit("puff")),
                             {"type": "Animator", "controller": "UI/Anim/LoadingSmoke", "useUnscaledTime": True}]}]},
        {"name": "title", "rect": rect((0.5, 0.65), size=(1000, 180)),
         "components": [text("CHECKPOINT", size=120, color=YELLOW, font=BOLD),
                        {"type": "Outline", "effectColor": "#0A1630", "effectDistance": [5, -5]}]}]}


def loading_car_anim():
    # The body bobs on its springs while the wheels turn.
    return {"defaultState": "drive", "states": [{"name": "drive", "clip": {"length": 0.6, "loop": True, "curves": [
        curve("body", "RectTransform", "anchoredPosition.y", [(0, 0), (0.3, 6), (0.6, 0)]),
        curve("wheel1", "RectTransform", "localEulerAngles.z", [(0, 0), (0.6, -360)]),
        curve("wheel2", "RectTransform", "localEulerAngles.z", [(0, 0), (0.6, -360)])]}}]}


def loading_smoke_anim():
    # A puff that swells and fades behind the car, again and again.
    return {"defaultState": "puff", "states": [{"name": "puff", "clip": {"length": 0.8, "loop": True, "curves": [
        curve("", "RectTransform", "localScale", [(0, [0.6, 0.6, 1]), (0.8, [1.4, 1.4, 1])]),
        curve("", "Image", "color.a", [(0, 0.8), (0.8, 0)])]}}]}


def interstitial_tips():
    # The countdown badge before an interstitial: a navy disc whose yellow fill runs out, the
    # seconds left in bold and the video sign under them.
    return {"name": "InterstitialTips", "rect": stretch(), "components": [{"type": "Canvas", "sortingOrder": 50,
                                                                          "overrideSorting": True}],
            "children": [
                {"name": "bg", "active": False, "rect": rect((0.85, 0.8), size=(190, 190)),
                 "components": [CANVAS, image(NAVY, sprite=kit("round"))],
                 "children": [
                     {"name": "yuan", "rect": rect((0.5, 0.5), size=(170, 170), pos=(0, 4)),
                      "components": [CANVAS, image(YELLOW, sprite=kit("dot"), imageType="Filled",
                                                   fillMethod="Radial360", fillAmount=0)]},
                     {"name": "icon", "rect": rect((0.5, 0.5), size=(64, 64), pos=(0, -46)),
                      "components": [CANVAS, image("#FFFFFF", sprite=kit("icon_play"), preserveAspect=True)]},
                     {"name": "value", "rect": rect((0.5, 0.5), size=(160, 100), pos=(0, 22)),
                      "components": [CANVAS, text("3", size=72, font=BOLD),
                                     {"type": "Outline", "effectColor": EDGE["effectColor"],
                                      "effectDistance": [4, -4]}]}]}]}


FILES = {
    "Game/Scenes/StartScene": start_scene,
    "Game/Scenes/GameScene": game_scene,
    "UI/LoadingUI": loading_ui,
    "UI/Anim/LoadingCar": loading_car_anim,
    "UI/Anim/LoadingSmoke": loading_smoke_anim,
    "UI/InterstitialTips": interstitial_tips,
}
for n in (1, 2, 3):
    FILES["Scene/scene%d_1" % n] = (lambda n=n: environment(n))



if __name__ == "__main__":
    sys.exit(run(FILES))
