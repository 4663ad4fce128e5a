#!/usr/bin/env python3
"""Writes the reward and rank screens: the flying-money overlay, the daily bonus dialog and the two
officer rank cards, with the shine animation of the bonus. Run from anywhere; files go under
assets/. `--check` compares instead of writing."""
import sys

from blocks import (BLUE, CREAM, GOLD, GREEN, INK, NAVY, RED, WHITE, button, close_button, icon, image, kit,
                    kit_button, kit_panel, label, picture, rect, ribbon, stretch, title)
from templategen import run

SHINE = "UI/Anim/SignInShine"


def backdrop(clickable):
    comps = [{"type": "CanvasRenderer"}, image("#0A1428B0")]
    if clickable:
        comps.append({"type": "Button"})
    return {"name": "mask", "rect": stretch(), "components": comps}


def sheet(name, size, ribbon_key, ribbon_word, children):
    """A cream dialog sheet under a blue ribbon that carries its title."""
    return kit_panel(name, CREAM, rect((0.5, 0.5), size=size), touch=True, children=[
        ribbon(name + "Ribbon", BLUE, rect((0.5, 1), size=(size[0] - 180, 140), pos=(0, -10)), children=[
            title(ribbon_key, ribbon_word, size=64, node_rect=rect((0.5, 0.5), size=(size[0] - 220, 130),
                                                                   pos=(0, 6)))])] + children)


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
                  "startColor": WHITE, "sprite": kit("icon_coin"), "worldSpace": True, "maxParticles": 60, "rateOverTime": 0,
                  "bursts": [{"time": 0, "count": 24}, {"time": 0.15, "count": 16}],
                  "shape": 1, "shapeRadius": 60},
                 {"type": "MoneyParticleEffect", "f_Time": 0.8, "Speed": 1, "SpeedSmoothness": 1,
                  "needFinishSound": False, "Target": "target"}]},
            {"name": "target", "rect": rect((1, 1), size=(80, 80), pos=(-230, -130))}]}


# The daily bonus -------------------------------------------------------------------------------

def sign_in_ui():
    video = kit_button("Video", GREEN, rect((0.5, 0.5), size=(660, 170), pos=(0, -290)), extra=[
        {"type": "VideoButton", "icon": "bg/Video/icon", "connect": "bg/Video/Connect"}], children=[
        picture("Videobg", "#FFFFFF00", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 24))),
        icon("icon", "icon_play", rect((0, 0.5), pivot=(0, 0.5), size=(120, 120), pos=(36, 6))),
        title("VideoText", "CLAIM", size=68, node_rect=rect((0.5, 0.5), size=(380, 150), pos=(50, 6))),
        icon("Connect", "knob", rect((0, 0.5), pivot=(0, 0.5), size=(100, 100), pos=(46, 6)), color="#FFFFFFAA",
             animated=SHINE, active=False),
        kit_panel("Sign", RED, rect((1, 1), size=(140, 96), pos=(-14, -4)), shape="button", children=[
            title("SignText", "x3", size=56, node_rect=rect((0.5, 0.5), size=(130, 90), pos=(0, 4)))])])
    return {
        "// what": "The daily bonus: a cream sheet under a ribbon with the day's money in a burst of light, a "
                   "big green video button that pays three times as much (marked x3) and the plain 'No "
                   "Thanks' below it, shown a moment later.",
        "name": "SignInUI", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 70}],
        "children": [
            {"name": "mask", "rect": stretch(), "components": [{"type": "CanvasRenderer"}, image("#0A1428C0")]},
            sheet("bg", (900, 1120), "@1082", "WELCOME BACK!", [
                label("@1083", "While you are away you earned:", size=44, color=INK,
                      node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(820, 90), pos=(0, -170))),
                icon("moneylight", "light", rect((0.5, 0.5), size=(460, 460), pos=(0, 110)), color="#FFD966",
                     animated=SHINE),
                icon("addmoney", "icon_coin", rect((0.5, 0.5), size=(260, 260), pos=(0, 110))),
                title("addmoneyText", "+500", size=110, color=GOLD,
                      node_rect=rect((0.5, 0.5), size=(640, 140), pos=(0, -110)),
                      edge={"effectColor": "#1D1A1A", "effectDistance": [4, -4]}),
                video,
                button("nothanks", "#FFFFFF00", rect((0.5, 0.5), size=(440, 100), pos=(0, -460)), sound=False,
                       active=False, children=[title("@1077", "No Thanks", size=46, color="#8A7F6A", edge=False)])]),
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

def strip(name, color, y, title_key, word, children):
    return kit_panel(name, color, rect((0.5, 0.5), size=(720, 130), pos=(0, y)), shape="button", children=[
        title(title_key, word, size=42, node_rect=rect((0, 0.5), pivot=(0, 0.5), size=(220, 130), pos=(30, 4)),
              align="MiddleLeft")] + children)


def new_officer_state_ui():
    value = rect((1, 0.5), pivot=(1, 0.5), size=(460, 130), pos=(-30, 4))
    return {
        "// what": "The rank card: the officer's portrait in a round frame, the rank's name and the weekly "
                   "pay on coloured strips. A tap on the dark backdrop or the round X closes it.",
        "name": "NewOfficerStateUI", "rect": stretch(),
        # Over the level's start screen, which opens it.
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 60}],
        "children": [
            backdrop(clickable=True),
            sheet("bg", (820, 900), "@1060", "OFFICER STATS", [
                icon("headbg", "round", rect((0.5, 0.5), size=(320, 320), pos=(0, 140)), color=BLUE, children=[
                    icon("head", "RoleSkin/9", rect((0.5, 0.5), size=(250, 250), pos=(0, 8))),
                    icon("headBadge", "icon_rank", rect((1, 0), size=(120, 120), pos=(-30, 30)))]),
                strip("rankbg", NAVY, -110, "@172001", "Rank", [
                    title("rank", "Patrolman", size=50, node_rect=value, align="MiddleRight")]),
                strip("paybg", GREEN, -270, "@172002", "Pay", [
                    icon("payIcon", "icon_coin", rect((0.5, 0.5), size=(90, 90), pos=(-60, 4))),
                    title("pay", "$250", size=62, node_rect=value, align="MiddleRight")]),
                close_button(node_rect=rect((1, 1), size=(130, 130), pos=(-24, -24)))])]}


def bar(prefix_bg, clip, content, y):
    """A progress bar: a dark rounded track, a clip whose width is the fill, and the full-length
    gold fill inside."""
    return kit_panel(prefix_bg, "#00000055", rect((0.5, 0.5), size=(600, 48), pos=(0, y)), shape="panel_flat",
                     children=[
                         picture(clip, "#FFFFFF00", rect((0, 0.5), pivot=(0, 0.5), size=(600, 48)),
                                 extra=[{"type": "Mask", "showMaskGraphic": False}], children=[
                                     kit_panel(content, GOLD, rect((0, 0.5), pivot=(0, 0.5), size=(600, 48)),
                                               shape="button")])])


def officer_state_ui():
    def group(name, y, picture_name, children):
        return kit_panel(name, "#E6DCC4", rect((0.5, 0.5), size=(760, 300), pos=(0, y)), shape="panel_flat",
                         children=[icon(name + "Icon", picture_name, rect((0, 1), size=(96, 96), pos=(46, -46)))]
                         + children)

    left = lambda y: rect((0, 0.5), pivot=(0, 0.5), size=(330, 70), pos=(90, y))
    right = lambda y: rect((1, 0.5), pivot=(1, 0.5), size=(330, 70), pos=(-80, y))
    return {
        "// what": "The older rank card: the rank number with a gold bar to the next rank's day, and the "
                   "weekly income with a bar to the next pay day, each on its own strip of the sheet.",
        "name": "OfficerStateUI", "rect": stretch(),
        # Over the level's start screen, which opens it.
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 60}],
        "children": [
            backdrop(clickable=True),
            sheet("bg", (860, 960), "@1060", "OFFICER STATS", [
                group("levelGroup", 110, "icon_rank", [
                    title("@1061", "Level:", size=44, color=INK, node_rect=left(90), align="MiddleLeft", edge=False),
                    title("level", "1", size=60, color=NAVY, node_rect=right(90), align="MiddleRight", edge=False),
                    bar("levelProgress", "levelProgressMask", "levelProgressContent", 0),
                    label("@1062", "Next Level:", size=40, color=INK, node_rect=left(-90), align="MiddleLeft"),
                    title("levelProgressValue", "Day 10", size=44, color=INK, node_rect=right(-90),
                          align="MiddleRight", edge=False)]),
                group("incomeGroup", -230, "banknote", [
                    title("@1064", "Income:", size=44, color=INK, node_rect=left(90), align="MiddleLeft", edge=False),
                    title("income", "$250 Week", size=54, color=GREEN, node_rect=right(90), align="MiddleRight"),
                    bar("incomeProgress", "incomeMask", "incomeContent", 0),
                    label("@1065", "Next Income:", size=40, color=INK, node_rect=left(-90), align="MiddleLeft"),
                    title("incomeProgressValue", "Day 7", size=44, color=INK, node_rect=right(-90),
                          align="MiddleRight", edge=False)]),
                close_button(node_rect=rect((1, 1), size=(130, 130), pos=(-24, -24)))])]}


FILES = {
    "UI/MoneyEffectUi": money_effect_ui,
    "UI/SignInUI": sign_in_ui,
    SHINE: shine,
    "UI/NewOfficerStateUI": new_officer_state_ui,
    "UI/OfficerStateUI": officer_state_ui,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
