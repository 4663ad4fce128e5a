#!/usr/bin/env python3
"""Writes the first-aid screen (UI/AidUI) and the pop of its score words (UI/Anim/AidWordPop).
Run from anywhere; files go under assets/. `--check` compares instead of writing.

The dial is drawn from the zone table the screen scores by (ZONES, the screen's own defaults):
each zone is a wedge of a disc, a filled circle picture turned so that its wedge spans the
zone's angles (measured about z from straight up, positive to the left, as the pointer turns).
The pointer's parents are never turned about z: the swing is set locally and a tap reads the
pointer's world angle, so a turned parent would score the wrong zone (the content check refuses
it)."""
import sys

from blocks import (GREEN, INK, NAVY, RED, WHITE, YELLOW, icon, image, kit, kit_panel, node, picture, rect, ribbon,
                    stretch, title)
from templategen import run

SWING = 78                                         # the pointer's turning points, either way
ZONES = [("red", RED, -78, -48), ("yellow", YELLOW, -48, -19), ("green", GREEN, -19, 19),
         ("yellow", YELLOW, 19, 48), ("red", RED, 48, 78)]
DIAL = 720                                         # the dial's disc, design pixels
DIAL_Y = 400                                       # the dial's centre above the bottom of the screen
POP = "UI/Anim/AidWordPop"
BAR_Y = -480                                       # the bar, from the top: under the level's radio and badges
# The screen draws over the level's interface (10) and under the result screen (40).
SCREEN_LAYER = {"type": "Canvas", "overrideSorting": True, "sortingOrder": 20}


def wedge(name, color, lo, hi, size):
    """A wedge of a disc from `lo` to `hi` degrees: the filled circle starts at the top and runs
    anticlockwise, so turning it by `lo` makes it begin at `lo`."""
    n = picture(name, color, rect((0.5, 0.5), size=(size, size)), sprite=kit("dot"), imageType="Filled",
                fillMethod="Radial360", fillOrigin=2, fillClockwise=False, fillAmount=round((hi - lo) / 360.0, 6))
    if lo:
        n["rotation"] = [0, 0, lo]
    return n


def dial():
    """The rim, the coloured zones, the hub that makes them a ring and the pointer on top."""
    rim = wedge("rim", INK, -SWING - 4, SWING + 4, DIAL + 36)
    zones = [wedge("%s%d" % (name, i), color, lo, hi, DIAL) for i, (name, color, lo, hi) in enumerate(ZONES)]
    hub = picture("hub", NAVY, rect((0.5, 0.5), size=(DIAL * 0.42, DIAL * 0.42)), sprite=kit("dot"))
    pointer = picture("pointer", WHITE, rect((0.5, 0.5), pivot=(0.5, 0.04), size=(46, DIAL * 0.5)), sprite=kit("needle"))
    cap = picture("cap", WHITE, rect((0.5, 0.5), size=(70, 70)), sprite=kit("stage_dot"))
    return node("dial", rect((0.5, 0), size=(DIAL, DIAL), pos=(0, DIAL_Y)), [{"type": "CanvasRenderer"}],
                [rim] + zones + [hub, pointer, cap])


def word(name, color, text):
    """A score word, hidden until a tap shows it; it pops in when shown."""
    return ribbon(name, color, rect((0.5, 0), size=(560, 150), pos=(0, DIAL_Y + DIAL * 0.62)), active=False,
                  animated=POP, children=[title(name + "Text", text, 88)])


def bar():
    """The patient's recovery: a rounded frame whose mask widens in ninths over the fill."""
    size = (620, 52)
    return kit_panel("progress", NAVY, rect((0.5, 1), pivot=(0.5, 1), size=(size[0] + 28, size[1] + 28), pos=(40, BAR_Y)),
                     shape="panel", children=[
                         node("mask", rect((0, 0.5), pivot=(0, 0.5), size=size, pos=(14, 0)),
                              [{"type": "CanvasRenderer"}, image("#FFFFFF", touch=False),
                               {"type": "Mask", "showMaskGraphic": False}],
                              [picture("content", GREEN, rect((0, 0.5), pivot=(0, 0.5), size=size))]),
                         icon("cross", "dot", rect((0, 0.5), size=(110, 110), pos=(-50, 0)),
                              color=RED, children=[title("plus", "+", 84, node_rect=stretch())])])


def screen():
    return {
        "// what": "First aid: tap when the swinging pointer is over the green. The bar at the top fills in ninths; "
                   "the score word shows for a second after each tap.",
        "name": "AidUI", "rect": stretch(), "components": [SCREEN_LAYER],
        "children": [
            # The whole screen takes the tap; it is drawn clear.
            node("click", stretch(), [{"type": "CanvasRenderer"}, image("#00000000"), {"type": "Button"}]),
            bar(),
            dial(),
            # Over the hub's lower half, clear of the level's slider below.
            kit_panel("bg", "#1F3A68D8", rect((0.5, 0), size=(720, 110), pos=(0, DIAL_Y - 40)), shape="panel",
                      children=[title("tapText", "TAP IN THE GREEN!", 56)]),
            word("no", RED, "MISS"),
            word("nice", YELLOW, "NICE"),
            word("perfect", GREEN, "PERFECT!"),
            icon("help", "icon_finger", rect((0.5, 0), size=(190, 190), pos=(250, DIAL_Y - 60))),
        ]}


def pop():
    """A score word springs up from small, overshoots and settles."""
    return {"defaultState": "pop", "states": [{"name": "pop", "clip": {
        "length": 0.3, "loop": False,
        "curves": [{"path": "", "type": "Transform", "property": "localScale", "interpolation": "linear",
                    "keys": [{"t": 0, "v": [0.4, 0.4, 1]}, {"t": 0.18, "v": [1.15, 1.15, 1]},
                             {"t": 0.3, "v": [1, 1, 1]}]}]}}]}


FILES = {"UI/AidUI": screen, POP: pop}

if __name__ == "__main__":
    sys.exit(run(FILES))
