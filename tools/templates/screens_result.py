#!/usr/bin/env python3
"""Writes the result screen, UI/GameResult: the fail panel, the win panel with the money wheel,
the tool progress panel, the chief's talk, the salary panel and the two skin offers. Run from
anywhere; files go under assets/. `--check` compares instead of writing.

Panels that can follow the chief's talk (salary, new skin, tool-to-skin) and the panels shown
after the money panel sit at the root, not under "win", which the talk hides."""
import math
import sys

from blocks import (BLUE, GOLD, GREEN, INK, NAVY, ORANGE, RED, YELLOW, button, counter, icon, image, kit,
                    kit_button, kit_panel, label, node, picture, rect, ribbon, round_button, stretch, title)
from templategen import run

PULSE = "UI/Anim/NotNetworkPulse"
# The big numbers of the screen: gold with a heavy ink edge.
NUMBER_EDGE = {"effectColor": "#1D1A1A", "effectDistance": [5, -5]}


def video_button(path, name, color, node_rect, word, extra_children=(), active=True):
    """A rewarded-video button: the play sign while a video is ready, a waiting pulse otherwise.
    `path` is the button's parent path from the screen's root."""
    here = (path + "/" if path else "") + name
    h = node_rect["sizeDelta"][1]
    n = kit_button(name, color, node_rect, active=active, children=[
        picture(name + "bg", "#FFFFFF00", stretch()),
        icon(name + "icon", "icon_play", rect((0, 0.5), pivot=(0, 0.5), size=(h * 0.72, h * 0.72), pos=(28, 5))),
        icon(name + "Connect", "knob", rect((0, 0.5), pivot=(0, 0.5), size=(h * 0.5, h * 0.5), pos=(40, 5)),
             color="#FFFFFFAA", animated=PULSE, active=False),
        title(name + "Text", word, size=52, node_rect=rect((0.5, 0.5), size=(400, 90), pos=(50, 5)))]
        + list(extra_children))
    n["components"].append({"type": "VideoButton", "icon": here + "/" + name + "icon",
                            "connect": here + "/" + name + "Connect", "button": here})
    return n


def plain_button(name, color, node_rect, picture_name, word_name, word, active=True, sound=True):
    """A button with its picture at the left and its word."""
    h = node_rect["sizeDelta"][1]
    return kit_button(name, color, node_rect, active=active, sound=sound, children=[
        icon(name + "Icon", picture_name, rect((0, 0.5), pivot=(0, 0.5), size=(h * 0.66, h * 0.66), pos=(26, 5))),
        title(word_name, word, size=50, node_rect=rect((0.5, 0.5), size=(node_rect["sizeDelta"][0] - h, h),
                                                       pos=(h * 0.3, 5)))])


def no_thanks(name, text_name, node_rect):
    """The quiet way out: a word without a box, shown a moment after its panel."""
    return button(name, "#FFFFFF00", node_rect, active=False,
                  children=[title(text_name, "NO, THANKS", size=42, color="#E8E8E8", edge=True)])


# The win's confetti: seven bursts in the palette's colours, thrown up from either side of the
# title and falling under gravity (in interface units, so the pull is strong).
CONFETTI = [("lahua3", YELLOW, -320), ("shu", "#E04040", 320), ("tui", "#38B24A", -160), ("sanjiao", "#2F6FD0", 160),
            ("Confetti_05", "#FFFFFF", 0), ("Confetti_03", "#F08A24", -420), ("Confetti_04", "#B06AE0", 420)]


def particles(name):
    color, x = next((c, x) for n, c, x in CONFETTI if n == name)
    return {"name": name, "rect": rect((0.5, 0.5), size=(10, 10), pos=(x, 640)),
            "components": [{"type": "ParticleSystem", "playOnAwake": True, "looping": False, "duration": 0.3,
                            "startLifetime": [1.6, 2.4], "startSpeed": [500, 1100], "startSize": [22, 38],
                            "startColor": color, "sprite": kit("icon_star"), "gravityModifier": 110,
                            "worldSpace": True, "maxParticles": 40, "rateOverTime": 0,
                            "bursts": [{"time": 0, "count": 18}], "shape": 1, "shapeRadius": 40}]}


# ---- fail panel ------------------------------------------------------------------------------

def fail_panel():
    skip = video_button("fail", "Skip", GREEN, rect((0.5, 0.5), size=(600, 150), pos=(0, -260)), "SKIP")
    # The skip button's background and icon carry the names the screen's table gives them.
    skip["children"][0]["name"] = "skinpbg"
    skip["children"][1]["name"] = "skipicon"
    skip["children"][2]["name"] = "skipConnect"
    skip["children"][3]["name"] = "skipText"
    skip["components"][-1]["icon"] = "fail/Skip/skipicon"
    skip["components"][-1]["connect"] = "fail/Skip/skipConnect"
    return node("fail", stretch(), active=False, children=[
        picture("mask", "#0A142888", stretch()),
        ribbon("failTips", RED, rect((0.5, 0.5), size=(760, 170), pos=(0, 440)),
               children=[title("failTitle", "FAILED", size=100, node_rect=rect((0.5, 0.5), size=(700, 160), pos=(0, 8)))]),
        button("failreplay", "#FFFFFF00", rect((0.5, 0.5), size=(10, 10), pos=(0, 0))),
        icon("sign", "round", rect((0.5, 0.5), size=(300, 300), pos=(0, 110)), color="#F6E7C8", children=[
            icon("signCuffs", "icon_cuffs", rect((0.5, 0.5), size=(210, 210), pos=(0, 8))),
            icon("signCross", "icon_cross", rect((1, 0), size=(130, 130), pos=(-40, 40)))]),
        skip,
        plain_button("replay", BLUE, rect((0.5, 0.5), size=(460, 130), pos=(0, -460)), "icon_replay",
                     "replayText", "REPLAY", active=False, sound=False),
    ])


# ---- win panel: money and the wheel ------------------------------------------------------------

# The wheel is a fan of five segments round the pointer's pivot, left to right; the pointer swings
# from -40 to +40 degrees about that pivot (a positive angle turns it to the left), and each
# segment spans the angles the screen reads it at. The segment under the pointer hides, and the
# lit piece beneath it shows.
SEGMENTS = [(1, "#38B24A", 25, 40), (2, "#2F6FD0", 9, 25), (3, "#E04040", -9.5, 9), (4, "#2F6FD0", -27, -9.5),
            (5, "#38B24A", -40, -27)]
PIVOT_Y = -240   # from the wheel's centre
RADIUS = 420     # from the pivot to the middle of a segment
SEGMENT_DEPTH = 110


def fan_piece(name, lo, hi, make):
    """A node of the fan: centred on its segment's arc and turned with it."""
    mid = (lo + hi) / 2.0
    width = 2 * math.pi * RADIUS * (hi - lo) / 360.0 - 4
    x = -RADIUS * math.sin(math.radians(mid))
    y = PIVOT_Y + RADIUS * math.cos(math.radians(mid))
    n = make(name, rect((0.5, 0.5), size=(round(width, 1), SEGMENT_DEPTH), pos=(round(x, 1), round(y, 1))))
    n["rotation"] = [0, 0, round(mid, 2)]
    return n


def wheel():
    def segment(color):
        return lambda name, r: kit_panel(name, color, r, shape="button")
    lit = [fan_piece("moneyMultiplyLit%d" % i, lo, hi, segment(YELLOW)) for i, _, lo, hi in SEGMENTS]
    planes = [fan_piece("moneyMultiplyPlane%d" % i, lo, hi, segment(color)) for i, color, lo, hi in SEGMENTS]
    texts = [fan_piece("moneyMultiplyPlaneText%d" % i, lo, hi,
                       lambda name, r: title(name, "x", size=42, node_rect=r)) for i, _, lo, hi in SEGMENTS]
    pointer = node("pointGroup", rect((0.5, 0.5), pivot=(0.5, 0), size=(20, 20), pos=(0, PIVOT_Y)), children=[
        picture("point", "#FFFFFF", rect((0.5, 0), pivot=(0.5, 0), size=(40, RADIUS - SEGMENT_DEPTH / 2 - 10),
                                         pos=(0, 0)), sprite=kit("needle"))])
    hub = icon("pointHub", "round", rect((0.5, 0.5), size=(56, 56), pos=(0, PIVOT_Y + 10)), color=RED)
    return kit_panel("moneyMultiplyPlane", "#0F1F3AF0", rect((0.5, 0.5), size=(800, 520), pos=(0, 80)),
                     shape="dialog", children=lit + planes + texts + [pointer, hub])


def money_group():
    video = video_button("win/moneyGroup", "moneyMultiply", GREEN,
                         rect((0.5, 0.5), size=(640, 170), pos=(0, -280)), "CLAIM",
                         extra_children=[
                             title("moneyMultiplyValue", "+0", size=38,
                                   node_rect=rect((0.5, 0), size=(380, 50), pos=(50, 26))),
                             icon("moneyMultiplyButtonIcon", "icon_coin",
                                  rect((1, 0.5), size=(80, 80), pos=(-60, 5)))])
    # The claim word sits high on the button, the sum under it.
    video["children"][3]["rect"] = rect((0.5, 0.5), size=(400, 80), pos=(50, 28))
    return node("moneyGroup", stretch(), active=False, children=[
        icon("moneylight", "light", rect((0.5, 0.5), size=(640, 640), pos=(0, 480)), color="#FFE58A",
             animated=PULSE),
        icon("addmoney", "icon_coin", rect((0.5, 0.5), size=(170, 170), pos=(0, 530))),
        title("addmoneyText", "+0", size=110, color=GOLD, edge=NUMBER_EDGE,
              node_rect=rect((0.5, 0.5), size=(640, 130), pos=(0, 400))),
        ribbon("winTips", GREEN, rect((0.5, 0.5), size=(760, 170), pos=(0, 700)),
               children=[title("winTitle", "GREAT JOB!", size=84, node_rect=rect((0.5, 0.5), size=(700, 160),
                                                                                pos=(0, 8)))]),
        wheel(),
        video,
        plain_button("Collect", BLUE, rect((0.5, 0.5), size=(460, 130), pos=(0, -450)), "icon_coin",
                     "CollectText", "COLLECT", active=False),
    ])


def win_panel():
    return node("win", stretch(), active=False, children=[
        node("effect", stretch(), children=[particles(n) for n in
                                            ("lahua3", "shu", "tui", "sanjiao", "Confetti_05", "Confetti_03",
                                             "Confetti_04")]),
        money_group(),
        plain_button("next", BLUE, rect((0.5, 0), size=(460, 130), pos=(0, 260)), "icon_arrow_right", "nextText",
                     "NEXT", active=False),
    ])


def money_bg():
    return counter("moneyBg", "moneyicon", "moneyValue", rect((1, 1), pivot=(1, 1), size=(340, 100), pos=(-30, -40)),
                   size=50, active=False)


# ---- tool progress and the chief's talk -------------------------------------------------------

def item_group():
    accelerate = video_button("itemGroup", "Accelerate", GREEN,
                              rect((0.5, 0.5), size=(660, 160), pos=(0, -300)), "ACCELERATE", active=False)
    return node("itemGroup", stretch(), active=False, children=[
        icon("itemlight", "light", rect((0.5, 0.5), size=(700, 700), pos=(0, 200)), color="#FFE58A", animated=PULSE),
        picture("item1", "#FFFFFF", rect((0.5, 0.5), size=(420, 420), pos=(0, 200)), sprite=kit("icon_lock"),
                preserveAspect=True),
        picture("item2", "#FFFFFF", rect((0.5, 0.5), size=(420, 420), pos=(0, 200)), sprite=kit("icon_lock"),
                imageType="Filled", fillMethod="Vertical", fillAmount=0, preserveAspect=True),
        title("itemProGressText", "0%", size=80, color=GOLD, edge=NUMBER_EDGE,
              node_rect=rect((0.5, 0.5), size=(300, 100), pos=(0, -60))),
        ribbon("itemTips", BLUE, rect((0.5, 0.5), size=(760, 150), pos=(0, 500)),
               children=[title("itemname", "", size=56, node_rect=rect((0.5, 0.5), size=(700, 130), pos=(0, 6)))]),
        accelerate,
        no_thanks("AccelerateNoThanks", "AccelerateNoThanksText", rect((0.5, 0.5), size=(380, 100), pos=(0, -460))),
    ])


def bubble(prefix, text_name, value, bottom_name):
    """A speech bubble that sizes itself to its text; `bottom` marks the text's lower edge."""
    return node(prefix, rect((0.5, 1), pivot=(0.5, 1), size=(620, 100)),
                [{"type": "CanvasRenderer"},
                 image("#FFFFFF", touch=False, sprite=kit("bubble"), imageType="Sliced"),
                 {"type": "HorizontalLayoutGroup", "padding": {"left": 34, "right": 28, "top": 18, "bottom": 30},
                  "childControlWidth": True, "childControlHeight": True},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                [label(text_name, value, size=40, color=INK, fitter=True,
                       node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(558, 60)),
                       children=[node(bottom_name, rect((0.5, 0), size=(10, 10)))])])


def portrait(name, skin, node_rect, color, children, active=False):
    """A speaker of the talk: the officer's picture in a round frame."""
    return icon(name, "round", node_rect, color=color, active=active, children=[
        icon(name + "Face", "RoleSkin/%d" % skin, rect((0.5, 0.5), size=(node_rect["sizeDelta"][0] * 0.84,) * 2,
                                                    pos=(0, 6)))] + children)


def unlock_taking():
    boss = portrait("boss", 15, rect((0, 1), pivot=(0, 1), size=(150, 150), pos=(30, -250)), NAVY,
                    [dict(bubble("Bubble", "Text", "", "bottom"),
                          rect=rect((1, 1), pivot=(0, 1), size=(620, 100), pos=(14, 0)))])
    bossicon = portrait("Bossicon", 15, rect((0, 1), pivot=(0, 1), size=(150, 150), pos=(30, -900)), NAVY, [
        node("BossiconBubble", rect((1, 1), pivot=(0, 1), size=(260, 260), pos=(14, 0)),
             [{"type": "CanvasRenderer"}, image("#FFFFFF", touch=False, sprite=kit("bubble"), imageType="Sliced"),
              {"type": "HorizontalLayoutGroup"}, {"type": "ContentSizeFitter"}],
             [picture("BossiconItem", "#FFFFFF", rect((0.5, 0.5), size=(220, 220)), preserveAspect=True)]),
        node("Bossiconbottom", rect((0.5, 0), size=(10, 10), pos=(0, -140)))])
    me = portrait("me", 1, rect((1, 1), pivot=(1, 1), size=(150, 150), pos=(-30, -1300)), BLUE,
                  [dict(bubble("meBubble", "meText", "", "mebottom"),
                        rect=rect((0, 1), pivot=(1, 1), size=(300, 100), pos=(-14, 0)))])
    return node("unlockTaking", stretch(), active=False, children=[
        picture("unlockTakingbg", "#0A1428C8", stretch()),
        boss, bossicon, me,
        plain_button("getit", GREEN, rect((0.5, 0), size=(460, 130), pos=(0, 200)), "icon_tick", "getitText",
                     "GOT IT", active=False),
    ])


# ---- salary and the skin offers ---------------------------------------------------------------

def week_money():
    video = video_button("weekMoney", "weekCollectVideo", GREEN,
                         rect((0.5, 0.5), size=(640, 160), pos=(0, -200)), "x2",
                         extra_children=[kit_panel("weekCollectSign", RED, rect((1, 1), size=(110, 76), pos=(-30, -6)),
                                                   shape="button",
                                                   children=[title("weekCollectSignText", "x2", size=40,
                                                                   node_rect=rect((0.5, 0.5), size=(100, 70),
                                                                                  pos=(0, 4)))])])
    video["children"][1]["name"] = "weekCollecicon"
    video["components"][-1]["icon"] = "weekMoney/weekCollectVideo/weekCollecicon"
    return node("weekMoney", stretch(), active=False, children=[
        icon("weekMoneylight", "light", rect((0.5, 0.5), size=(700, 700), pos=(0, 300)), color="#FFE58A",
             animated=PULSE),
        ribbon("weekMoneyTips", BLUE, rect((0.5, 0.5), size=(780, 170), pos=(0, 700)),
               children=[title("weekMoneyTitle", "WEEKLY SALARY", size=68,
                               node_rect=rect((0.5, 0.5), size=(740, 160), pos=(0, 8)))]),
        icon("weekMoneyIcon", "banknote", rect((0.5, 0.5), size=(420, 260), pos=(0, 300))),
        title("weekMoneyValue", "$0", size=110, color=GOLD, edge=NUMBER_EDGE,
              node_rect=rect((0.5, 0.5), size=(640, 140), pos=(0, 60))),
        button("clam", "#FFFFFF00", rect((0.5, 0.5), size=(10, 10), pos=(0, -100)), sound=False),
        video,
        plain_button("weekCollect", BLUE, rect((0.5, 0.5), size=(460, 130), pos=(0, -380)), "icon_coin",
                     "weekCollectText", "COLLECT", active=False),
    ])


def skin_offer(prefix, word, with_claim):
    video = video_button(prefix, prefix + "Viode", GREEN, rect((0.5, 0.5), size=(640, 160), pos=(0, -240)),
                         "GET IT")
    children = [
        picture(prefix + "Bg", "#0A1428C8", stretch()),
        ribbon(prefix + "Top", BLUE, rect((0.5, 0.5), size=(780, 170), pos=(0, 700)),
               children=[title(prefix + "Title", word, size=68, node_rect=rect((0.5, 0.5), size=(740, 160),
                                                                             pos=(0, 8)))]),
        icon(prefix + "light", "light", rect((0.5, 0.5), size=(760, 760), pos=(0, 250)), color="#FFE58A",
             animated=PULSE),
        picture(prefix + "Img", "#FFFFFF", rect((0.5, 0.5), size=(460, 460), pos=(0, 250)),
                sprite="RoleSkin/1", preserveAspect=True),
    ]
    if with_claim:
        children.append(plain_button(prefix + "Clam", BLUE, rect((0.5, 0.5), size=(460, 130), pos=(0, -240)),
                                     "icon_shirt", prefix + "ClamText", "WEAR IT", active=False))
    children += [video,
                 no_thanks(prefix + "NoThank", prefix + "NoThankText",
                           rect((0.5, 0.5), size=(380, 100), pos=(0, -400)))]
    if not with_claim:
        # The tool-to-skin button's background is its only decoration.
        video["children"] = [c for c in video["children"] if c["name"] != prefix + "Viodeicon"]
        video["components"][-1]["icon"] = None
    return node(prefix, stretch(), active=False, children=children)


def game_result():
    return {
        "// what": "The result screen: a dimmed screen with the fail panel or the win panel (money, wheel and "
                   "multiplier video), then the tool progress, the chief's talk, the weekly salary and the "
                   "skin offers, each a full-screen group shown by the screen's flow.",
        "name": "GameResult", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 40},
                       {"type": "CanvasRenderer"}, image("#0A1428D8")],
        "children": [
            fail_panel(),
            win_panel(),
            item_group(),
            unlock_taking(),
            week_money(),
            skin_offer("NewSkin", "NEW OFFICER", True),
            skin_offer("ToolToSkin", "NEW LOOK", False),
            money_bg(),
            round_button("home", ORANGE, rect((0, 1), pivot=(0, 1), size=(140, 140), pos=(30, -40)), "icon_home",
                         "homeText", "HOME"),
        ]}


FILES = {
    "UI/GameResult": game_result,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
