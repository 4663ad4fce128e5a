#!/usr/bin/env python3
"""Writes the screens of the hood's two games: the engine repair's (UI/MaintenanceEngineUI: the
bar of joined pairs, the drawn swipe and the help arrow) and the refuelling's (UI/RefuelUI: the
bar the cursor runs along with its target zone, and the hint). Their props under the hood are
hood_props's, in the car templates. Run from anywhere; `--check` compares instead of writing.

Neither screen takes touches: both games read the finger themselves, wherever it lands."""
import sys

from blocks import BLUE, GREEN, INK, WHITE, YELLOW, icon, kit, kit_panel, node, picture, rect, stretch, title
from templategen import run

BAR = (736, 44)        # the engine bar's inner size
RUN = 760              # how far the refuel cursor runs: the width of "content"
ZONE = (60, 200)       # the refuel zone's edges, from the bar's middle


def maintenance_engine_ui():
    w, h = BAR
    return {
        "// what": "The engine repair: a bar of joined pairs under the title, the line the finger draws, and the help "
                   "arrow from a port to its partner (hidden at the first press).",
        "name": "MaintenanceEngineUI", "rect": stretch(),
        "children": [
            title("@1037", "CAR REPAIR", 60, node_rect=rect((0.5, 1), size=(800, 90), pos=(0, -150))),
            kit_panel("progress", "#0F1F3AD0", rect((0.5, 1), size=(w + 24, h + 24), pos=(0, -240)), shape="panel_flat",
                      children=[
                          node("mask", rect((0, 0.5), pivot=(0, 0.5), size=(w, h), pos=(12, 0)),
                               [{"type": "CanvasRenderer"}, {"type": "Image", "color": WHITE, "raycastTarget": False},
                                {"type": "Mask", "showMaskGraphic": False}],
                               [picture("content", GREEN, rect((0, 0.5), pivot=(0, 0.5), size=(w, h)))])]),
            node("linerenderer", stretch(),
                 [{"type": "LineRenderer", "useWorldSpace": False, "startWidth": 22, "endWidth": 22,
                   "startColor": GREEN, "endColor": GREEN}], active=False),
            node("help", stretch(), children=[
                picture("Arrow", YELLOW + "D0", rect((0.5, 0.5), pivot=(0, 0.5), size=(100, 40)), children=[
                    icon("ArrowHead", "icon_arrow_right", rect((1, 0.5), size=(96, 96), pos=(10, 0)), color=YELLOW)])]),
        ]}


def refuel_ui():
    left, right = ZONE
    return {
        "// what": "The refuelling: the hint at the top, and the bar with its green zone near the bottom; the cursor "
                   "runs from the bar's left end while the finger is held.",
        "name": "RefuelUI", "rect": stretch(),
        "children": [
            kit_panel("textbg", "#0F1F3AC0", rect((0.5, 1), size=(760, 150), pos=(0, -230)), shape="panel_flat",
                      children=[title("@1042", "Hold Until The Fule Tank Is Filled", 50,
                                      node_rect=rect((0.5, 0.5), size=(720, 130)))]),
            kit_panel("progress", "#0F1F3AD0", rect((0.5, 0), size=(RUN + 80, 130), pos=(0, 430)), shape="panel_flat",
                      children=[
                          node("content", rect((0.5, 0.5), size=(RUN, 56)), children=[
                              picture("track", "#FFFFFF", stretch(), sprite=kit("panel_flat"), imageType="Sliced")]),
                          picture("zone", GREEN, rect((0.5, 0.5), pivot=(0, 0.5), size=(right - left, 76), pos=(left, 0))),
                          node("right1", rect((0.5, 0.5), size=(4, 76), pos=(left, 0))),
                          node("right2", rect((0.5, 0.5), size=(4, 76), pos=(right, 0))),
                          picture("cursor", YELLOW, rect((0.5, 0.5), size=(30, 150), pos=(-RUN / 2, 0)),
                                  sprite=kit("panel"), imageType="Sliced", children=[
                                      picture("cursorEdge", INK, rect((0.5, 0.5), size=(8, 120)))]),
                      ]),
            icon("fuelIcon", "icon_hood", rect((0.5, 0), size=(110, 110), pos=(-(RUN / 2 + 110), 430)), color=BLUE),
        ]}


FILES = {"UI/MaintenanceEngineUI": maintenance_engine_ui, "UI/RefuelUI": refuel_ui}

if __name__ == "__main__":
    sys.exit(run(FILES))
