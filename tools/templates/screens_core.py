#!/usr/bin/env python3
"""Writes the placeholder look of the core's small screens: the settings dialog, the no-internet
overlay and the overlay's pulse animation. Run from anywhere; files go under assets/. `--check`
compares instead of writing. (The toast screen, UI/TipsUI, is written by hand.)"""
import sys

from blocks import button, image, label, picture, rect, stretch
from templategen import run


PULSE = "UI/Anim/NotNetworkPulse"


def switch(key, title, y, on_sound, off_sound):
    """One settings row: a title and a pill switch, shown as its on pill or its off pill. Each
    pill is a button, and so is the half of it that carries its word."""
    pill = rect((1, 0.5), pivot=(1, 0.5), size=(240, 104), pos=(-20, 0))
    on = button(key + "On", "#3FBF5F", pill, sound=on_sound, children=[
        button(key + "OnButton", "#FFFFFF33", rect((0, 0.5), pivot=(0, 0.5), size=(130, 104)), sound=on_sound,
               children=[label("word", "ON", size=40)]),
        picture(key + "OnPoint", "#FFFFFF", rect((1, 0.5), pivot=(1, 0.5), size=(88, 88), pos=(-8, 0)))])
    off = button(key + "Off", "#9A9A9A", pill, sound=off_sound, children=[
        button(key + "OffButton", "#FFFFFF33", rect((1, 0.5), pivot=(1, 0.5), size=(130, 104)), sound=off_sound,
               children=[label("word", "OFF", size=40)]),
        picture(key + "OffPoint", "#FFFFFF", rect((0, 0.5), pivot=(0, 0.5), size=(88, 88), pos=(8, 0)))])
    return {"name": key, "rect": rect((0.5, 0.5), size=(740, 140), pos=(0, y)), "children": [
        label("title", title, size=56, color="#2B2B33",
              node_rect=rect((0, 0.5), pivot=(0, 0.5), size=(400, 140), pos=(20, 0))),
        on, off]}


def game_setting_ui():
    return {
        "// what": "The settings dialog: a dimmed screen, a panel that pops open, the sound-effects and "
                   "music switches, the privacy button and a close button in the panel's corner.",
        "name": "GameSettingUI", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 60}],
        "children": [
            {"name": "mask", "rect": stretch(), "components": [{"type": "CanvasRenderer"}, image("#000000A0")]},
            {"name": "bg", "rect": rect((0.5, 0.5), size=(860, 900)),
             "components": [{"type": "CanvasRenderer"}, image("#F4F1EA")],
             "children": [
                 label("title", "SETTINGS", size=72, color="#2B2B33",
                       node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(700, 140), pos=(0, -30))),
                 button("close", "#E23B3B", rect((1, 1), size=(110, 110), pos=(-20, -20)),
                        children=[label("x", "X", size=60)]),
                 # The table gives the sound-effects on pill no click of its own, the music one has.
                 switch("voice", "SOUND", 150, on_sound=False, off_sound=True),
                 switch("music", "MUSIC", -30, on_sound=True, off_sound=True),
                 button("privacy", "#2E6FB7", rect((0.5, 0.5), size=(600, 120), pos=(0, -280)),
                        children=[label("@1084", "Privacy Settings", size=48)])]}]}


def not_network():
    return {
        "// what": "The no-internet overlay: it covers the whole screen and takes every touch while "
                   "shown. The picture is a person holding a phone with a no-signal sign.",
        "name": "NotNetwork", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 100}],
        "children": [
            {"name": "mask", "active": False, "rect": stretch(),
             "components": [{"type": "CanvasRenderer"}, image("#000000CC")],
             "children": [
                 picture("bg", "#FFFFFF", rect((0.5, 0.5), size=(760, 760), pos=(0, 120)), children=[
                     picture("body", "#2E6FB7", rect((0.5, 0), pivot=(0.5, 0), size=(300, 360), pos=(0, 40)),
                             children=[picture("eye", "#222222", rect((0.5, 1), size=(120, 30), pos=(0, -60)))]),
                     picture("phone", "#333333", rect((0.5, 0.5), size=(140, 240), pos=(180, -20)),
                             animated=PULSE),
                     picture("hand", "#F2C9A0", rect((0.5, 0.5), size=(90, 90), pos=(180, -130)), animated=PULSE),
                     picture("sign", "#E23B3B", rect((0.5, 1), size=(140, 140), pos=(180, -110)),
                             animated=PULSE)]),
                 label("@1086", "No Internet Connection", size=60,
                       node_rect=rect((0.5, 0.5), size=(900, 120), pos=(0, -360)))]}]}


def pulse():
    """A slow throb of the node's own scale, for the overlay's pictures."""
    return {"defaultState": "pulse", "states": [{"name": "pulse", "clip": {
        "length": 1.2, "loop": True,
        "curves": [{"path": "", "type": "Transform", "property": "localScale", "interpolation": "linear",
                    "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.6, "v": [1.12, 1.12, 1]},
                             {"t": 1.2, "v": [1, 1, 1]}]}]}}]}


FILES = {
    "UI/GameSettingUI": game_setting_ui,
    "UI/NotNetwork": not_network,
    PULSE: pulse,
}



if __name__ == "__main__":
    sys.exit(run(FILES))
