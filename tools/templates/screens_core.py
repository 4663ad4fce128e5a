#!/usr/bin/env python3
"""Writes the core's small screens: the settings dialog, the no-internet overlay and the overlay's
pulse animation. Run from anywhere; files go under assets/. `--check` compares instead of writing.
(The toast screen, UI/TipsUI, is written by hand.)"""
import sys

from blocks import (BLUE, CREAM, GREEN, INK, NAVY, RED, SOFT_EDGE, button, close_button, icon, image,
                    kit_button, kit_panel, picture, rect, ribbon, stretch, title)
from templategen import run


PULSE = "UI/Anim/NotNetworkPulse"


def switch(key, word, picture_name, y, on_sound, off_sound):
    """One settings row: its picture, its title and a pill switch, shown as its on pill or its off
    pill. Each pill is a button, and so is the half of it that carries its word."""
    pill = rect((1, 0.5), pivot=(1, 0.5), size=(250, 112), pos=(-24, 0))
    on = kit_button(key + "On", GREEN, pill, sound=on_sound, children=[
        button(key + "OnButton", "#FFFFFF00", rect((0, 0.5), pivot=(0, 0.5), size=(140, 104)), sound=on_sound,
               children=[title("word", "ON", size=40, edge=SOFT_EDGE)]),
        icon(key + "OnPoint", "knob", rect((1, 0.5), pivot=(1, 0.5), size=(96, 96), pos=(-8, 4)))])
    off = kit_button(key + "Off", "#A3A9B3", pill, sound=off_sound, children=[
        button(key + "OffButton", "#FFFFFF00", rect((1, 0.5), pivot=(1, 0.5), size=(140, 104)), sound=off_sound,
               children=[title("word", "OFF", size=40, edge=SOFT_EDGE)]),
        icon(key + "OffPoint", "knob", rect((0, 0.5), pivot=(0, 0.5), size=(96, 96), pos=(8, 4)))])
    row = kit_panel(key, "#E6DCC4", rect((0.5, 0.5), size=(740, 150), pos=(0, y)), shape="panel_flat", children=[
        kit_panel(key + "Badge", BLUE, rect((0, 0.5), pivot=(0, 0.5), size=(116, 116), pos=(18, 0)), shape="button",
                  children=[icon(key + "Picture", picture_name, rect((0.5, 0.5), size=(84, 84), pos=(0, 4)))]),
        title("title", word, size=52, color=INK, edge=False,
              node_rect=rect((0, 0.5), pivot=(0, 0.5), size=(330, 140), pos=(156, 0)), align="MiddleLeft"),
        on, off])
    return row


def game_setting_ui():
    return {
        "// what": "The settings dialog: a dimmed screen, a cream sheet that pops open under a blue ribbon, "
                   "the sound-effects and music switches, the privacy button and a round close button in the "
                   "sheet's corner.",
        "name": "GameSettingUI", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 60}],
        "children": [
            {"name": "mask", "rect": stretch(), "components": [{"type": "CanvasRenderer"}, image("#0A1428B0")]},
            kit_panel("bg", CREAM, rect((0.5, 0.5), size=(860, 840)), touch=True, children=[
                ribbon("titleRibbon", BLUE, rect((0.5, 1), size=(640, 140), pos=(0, -10)), children=[
                    title("title", "SETTINGS", size=72, node_rect=rect((0.5, 0.5), size=(600, 130), pos=(0, 6)))]),
                close_button(node_rect=rect((1, 1), size=(130, 130), pos=(-24, -24))),
                # The table gives the sound-effects on pill no click of its own, the music one has.
                switch("voice", "SOUND", "icon_speaker", 160, on_sound=False, off_sound=True),
                switch("music", "MUSIC", "icon_music", -20, on_sound=True, off_sound=True),
                kit_button("privacy", NAVY, rect((0.5, 0.5), size=(640, 140), pos=(0, -220)), children=[
                    icon("privacyIcon", "icon_lock", rect((0, 0.5), size=(92, 92), pos=(80, 4))),
                    title("@1084", "Privacy Settings", size=46,
                          node_rect=rect((0.5, 0.5), size=(480, 120), pos=(50, 4)))])])]}


def not_network():
    return {
        "// what": "The no-internet overlay: it covers the whole screen and takes every touch while "
                   "shown. The picture is a person holding a phone whose signal is struck through.",
        "name": "NotNetwork", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 100}],
        "children": [
            {"name": "mask", "active": False, "rect": stretch(),
             "components": [{"type": "CanvasRenderer"}, image("#0A1428E0")],
             "children": [
                 kit_panel("bg", CREAM, rect((0.5, 0.5), size=(760, 760), pos=(0, 120)), children=[
                     # The puzzled player, with a question in a bubble over the head.
                     icon("body", "person", rect((0.5, 0), pivot=(0.5, 0), size=(300, 394), pos=(-110, 30)),
                          children=[
                              icon("eye", "bubble", rect((1, 1), size=(120, 110), pos=(-10, 10)), children=[
                                  title("eyeText", "?", size=72, color=BLUE, edge=False,
                                        node_rect=rect((0.5, 0.5), size=(100, 100), pos=(4, 10)))])]),
                     icon("phone", "icon_nosignal", rect((0.5, 0.5), size=(240, 280), pos=(180, -40)),
                          animated=PULSE),
                     icon("hand", "icon_finger", rect((0.5, 0.5), size=(130, 130), pos=(160, -180)),
                          animated=PULSE),
                     icon("sign", "round", rect((0.5, 1), size=(120, 120), pos=(270, -90)), color=RED,
                          animated=PULSE, children=[
                              title("signText", "!", size=80, node_rect=rect((0.5, 0.5), size=(100, 110),
                                                                            pos=(0, 4)))])]),
                 title("@1086", "No Internet Connection", size=60,
                       node_rect=rect((0.5, 0.5), size=(960, 120), pos=(0, -360)))]}]}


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
