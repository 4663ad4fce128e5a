#!/usr/bin/env python3
"""Writes the level's overlays: the tutorial finger overlay and the
cut-scene fade. Run from anywhere; files go under assets/. `--check` compares instead of writing."""
import sys

from blocks import kit, rect, stretch
from templategen import run


def new_help():
    return {
        "// what": "The tutorial overlay: a pointing hand that is cloned onto the control of each step "
                   "and also stands by itself over objects of the scene. Nothing of it takes touches, so "
                   "the tap meant for the control always reaches it.",
        "name": "NewHelp", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 40}],
        "children": [
            {"name": "mask", "active": False, "rect": stretch(),
             "components": [{"type": "CanvasRenderer"},
                            {"type": "Image", "color": "#0A142866", "raycastTarget": False}]},
            # Centred anchors and pivot: its anchored position and its local position are the
            # same point, which the gliding finger relies on.
            {"name": "finger", "active": False, "rect": rect((0.5, 0.5), size=(120, 160)),
             "components": [{"type": "CanvasRenderer"},
                            {"type": "Image", "color": "#FFFFFF", "sprite": kit("icon_finger"),
                             "preserveAspect": True, "raycastTarget": False},
                            # Its own canvas draws each clone over the screen of its control.
                            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 45}]}]}


def cut_scene_ui():
    return {
        "// what": "The cut-scene fade: a black mask over the whole screen. It starts transparent and "
                   "takes every touch while it is up, so nothing is tapped behind the cut.",
        "name": "CutSceneUI", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 90}],
        "children": [
            {"name": "mask", "rect": stretch(),
             "components": [{"type": "CanvasRenderer", "alpha": 0},
                            {"type": "Image", "color": "#000000"}]}]}


FILES = {
    "UI/NewHelp": new_help,
    "UI/CutSceneUI": cut_scene_ui,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
