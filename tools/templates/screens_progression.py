#!/usr/bin/env python3
"""Writes the placeholder look of the reward and rank screens: the flying-money overlay, the daily
bonus dialog and the two officer rank cards, with the shine animation of the bonus. Run from
anywhere; files go under assets/. `--check` compares instead of writing."""
import sys

from blocks import button, image, label, picture, rect, stretch
from templategen import run

SHINE = "UI/Anim/SignInShine"
# The dark drop edge under the bright figures of these screens.
OUTLINE = {"effectColor": "#00000099", "effectDistance": [3, -3]}

PANEL = "#F4F1EA"
INK = "#2B2B33"
GREEN = "#3FBF5F"
RED = "#E23B3B"
BLUE = "#2E6FB7"
GOLD = "#FFD23F"


def backdrop(clickable):
    comps = [{"type": "CanvasRenderer"}, image("#000000A0")]
    if clickable:
        comps.append({"type": "Button"})
    return {"name": "mask", "rect": stretch(), "components": comps}


def close_button():
    return button("close", RED, rect((1, 1), size=(110, 110), pos=(-20, -20)),
                  children=[label("x", "X", size=60)])


# The flying money ------------------------------------------------------------------------------

def money_effect_ui():
    return {
        "// what": "The coin shower over every screen. The coins burst from the middle of the screen and "
                   "are pulled into 'target', where the screens show the balance (top right).",
        "name": "MoneyEffectUi", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 90}],
        "children": [
            {"name": "goldParticle", "active": False, "rect": rect((0.5, 0.5), size=(100, 100)),
             "components": [
                 {"type": "ParticleSystem", "duration": 0.4, "looping": False, "playOnAwake": False,
                  "startLifetime": [1.3, 1.7], "startSpeed": [500, 1100], "startSize": [56, 72],
                  "startColor": GOLD, "worldSpace": True, "maxParticles": 60, "rateOverTime": 0,
                  "bursts": [{"time": 0, "count": 24}, {"time": 0.15, "count": 16}],
                  "shape": 1, "shapeRadius": 60},
                 {"type": "MoneyParticleEffect", "f_Time": 0.8, "Speed": 1, "SpeedSmoothness": 1,
                  "needFinishSound": False, "Target": "target"}]},
            {"name": "target", "rect": rect((1, 1), size=(80, 80), pos=(-230, -130))}]}


# The daily bonus -------------------------------------------------------------------------------

def sign_in_ui():
    video = button("Video", GREEN, rect((0.5, 0.5), size=(660, 170), pos=(0, -290)), extra=[
        {"type": "VideoButton", "icon": "bg/Video/icon", "connect": "bg/Video/Connect"}], children=[
        picture("Videobg", "#2F9A4A", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 24))),
        picture("icon", "#FFFFFF", rect((0, 0.5), pivot=(0, 0.5), size=(100, 100), pos=(40, 0)), children=[
            label("play", ">", size=64, color=GREEN)]),
        label("VideoText", "CLAIM", size=64, node_rect=rect((0.5, 0.5), size=(380, 150), pos=(40, 0)),
              outline=OUTLINE),
        picture("Connect", "#FFFFFF88", rect((0, 0.5), pivot=(0, 0.5), size=(100, 100), pos=(40, 0)),
                animated=SHINE, active=False),
        picture("Sign", RED, rect((1, 1), size=(130, 90), pos=(-10, -5)), children=[
            label("SignText", "x3", size=52)])])
    return {
        "// what": "The daily bonus: a panel with the day's money, a big green video button that pays three "
                   "times as much (marked x3) and the plain 'No Thanks' below it, shown a moment later.",
        "name": "SignInUI", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 70}],
        "children": [
            {"name": "mask", "rect": stretch(), "components": [{"type": "CanvasRenderer"}, image("#000000B0")]},
            {"name": "bg", "rect": rect((0.5, 0.5), size=(900, 1120)),
             "components": [{"type": "CanvasRenderer"}, image(PANEL)],
             "children": [
                 label("@1082", "WELCOME BACK!", size=80, color=INK,
                       node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(820, 130), pos=(0, -40))),
                 label("@1083", "While you are away you earned:", size=44, color=INK,
                       node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(820, 90), pos=(0, -170))),
                 picture("moneylight", "#FFE58A90", rect((0.5, 0.5), size=(440, 440), pos=(0, 110)),
                         animated=SHINE),
                 picture("addmoney", GOLD, rect((0.5, 0.5), size=(230, 230), pos=(0, 110))),
                 label("addmoneyText", "+500", size=100, color=GOLD,
                       node_rect=rect((0.5, 0.5), size=(600, 130), pos=(0, -110)), outline=OUTLINE),
                 video,
                 button("nothanks", "#00000022", rect((0.5, 0.5), size=(440, 100), pos=(0, -460)), sound=False,
                        active=False, children=[label("@1077", "No Thanks", size=48, color=INK)])]},
            {"name": "noClick", "active": False, "rect": stretch(),
             "components": [{"type": "CanvasRenderer"}, image("#00000000")]}]}


def shine():
    """A slow glow of the node's own scale, for the bonus's light and the waiting sign."""
    return {"defaultState": "shine", "states": [{"name": "shine", "clip": {
        "length": 1.6, "loop": True,
        "curves": [{"path": "", "type": "Transform", "property": "localScale", "interpolation": "linear",
                    "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.8, "v": [1.1, 1.1, 1]},
                             {"t": 1.6, "v": [1, 1, 1]}]}]}}]}


# The officer rank cards ------------------------------------------------------------------------

def strip(name, color, y, title_key, title, children):
    return picture(name, color, rect((0.5, 0.5), size=(720, 130), pos=(0, y)), children=[
        label(title_key, title, size=40, node_rect=rect((0, 0.5), pivot=(0, 0.5), size=(200, 130), pos=(30, 0)),
              align="MiddleLeft")] + children)


def new_officer_state_ui():
    value = rect((1, 0.5), pivot=(1, 0.5), size=(480, 130), pos=(-30, 0))
    return {
        "// what": "The rank card: the officer's portrait, the rank's name and the weekly pay. A tap on the "
                   "dark backdrop or the red X closes it.",
        "name": "NewOfficerStateUI", "rect": stretch(),
        # Over the level's start screen, which opens it.
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 60}],
        "children": [
            backdrop(clickable=True),
            {"name": "bg", "rect": rect((0.5, 0.5), size=(820, 900)),
             "components": [{"type": "CanvasRenderer"}, image(PANEL)],
             "children": [
                 label("@1060", "OFFICER STATS", size=64, color=INK,
                       node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(640, 120), pos=(0, -30))),
                 picture("headbg", BLUE, rect((0.5, 0.5), size=(300, 300), pos=(0, 150)), children=[
                     picture("head", "#F2C9A0", rect((0.5, 0.5), size=(220, 220)))]),
                 strip("rankbg", INK, -100, "@172001", "Rank", [
                     label("rank", "Patrolman", size=48, node_rect=value, align="MiddleRight")]),
                 strip("paybg", GREEN, -260, "@172002", "Pay", [
                     label("pay", "$250", size=60, node_rect=value, outline=OUTLINE, align="MiddleRight")]),
                 close_button()]}]}


def bar(prefix_bg, clip, content, y):
    """A progress bar: a dark track, a clip whose width is the fill, and the full-length fill inside."""
    return picture(prefix_bg, "#00000040", rect((0.5, 0.5), size=(600, 44), pos=(0, y)), children=[
        picture(clip, "#FFFFFF00", rect((0, 0.5), pivot=(0, 0.5), size=(600, 44)),
                extra=[{"type": "Mask", "showMaskGraphic": False}], children=[
                    picture(content, GOLD, rect((0, 0.5), pivot=(0, 0.5), size=(600, 44)))])])


def officer_state_ui():
    def group(name, y, children):
        return picture(name, "#FFFFFF", rect((0.5, 0.5), size=(760, 300), pos=(0, y)), children=children)

    left = lambda y: rect((0, 0.5), pivot=(0, 0.5), size=(330, 70), pos=(80, y))
    right = lambda y: rect((1, 0.5), pivot=(1, 0.5), size=(330, 70), pos=(-80, y))
    return {
        "// what": "The older rank card: the rank number with a bar to the next rank's day, and the weekly "
                   "income with a bar to the next pay day.",
        "name": "OfficerStateUI", "rect": stretch(),
        # Over the level's start screen, which opens it.
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 60}],
        "children": [
            backdrop(clickable=True),
            {"name": "bg", "rect": rect((0.5, 0.5), size=(860, 960)),
             "components": [{"type": "CanvasRenderer"}, image(PANEL)],
             "children": [
                 label("@1060", "OFFICER STATS", size=64, color=INK,
                       node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(640, 120), pos=(0, -30))),
                 group("levelGroup", 130, [
                     label("@1061", "Level:", size=44, color=INK, node_rect=left(90), align="MiddleLeft"),
                     label("level", "1", size=56, color=INK, node_rect=right(90), align="MiddleRight"),
                     bar("levelProgress", "levelProgressMask", "levelProgressContent", 0),
                     label("@1062", "Next Level:", size=40, color=INK, node_rect=left(-90), align="MiddleLeft"),
                     label("levelProgressValue", "Day 10", size=44, color=INK, node_rect=right(-90),
                           align="MiddleRight")]),
                 group("incomeGroup", -220, [
                     label("@1064", "Income:", size=44, color=INK, node_rect=left(90), align="MiddleLeft"),
                     label("income", "$250 Week", size=52, color=GREEN, node_rect=right(90), outline=OUTLINE,
                           align="MiddleRight"),
                     bar("incomeProgress", "incomeMask", "incomeContent", 0),
                     label("@1065", "Next Income:", size=40, color=INK, node_rect=left(-90), align="MiddleLeft"),
                     label("incomeProgressValue", "Day 7", size=44, color=INK, node_rect=right(-90),
                           align="MiddleRight")]),
                 close_button()]}]}


FILES = {
    "UI/MoneyEffectUi": money_effect_ui,
    "UI/SignInUI": sign_in_ui,
    SHINE: shine,
    "UI/NewOfficerStateUI": new_officer_state_ui,
    "UI/OfficerStateUI": officer_state_ui,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
