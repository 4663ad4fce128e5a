#!/usr/bin/env python3
"""Writes the placeholder look of the result screen, UI/GameResult: the fail panel, the win panel
with the money wheel, the tool progress panel, the chief's talk, the salary panel and the two skin
offers. Run from anywhere; files go under assets/. `--check` compares instead of writing.

Panels that can follow the chief's talk (salary, new skin, tool-to-skin) and the panels shown
after the money panel sit at the root, not under "win", which the talk hides."""
import sys

from blocks import button, image, label, node, picture, rect, stretch
from templategen import run

PULSE = "UI/Anim/NotNetworkPulse"


def video_button(path, name, color, node_rect, word, extra_children=(), active=True):
    """A rewarded-video button: its icon while a video is ready, a waiting pulse otherwise.
    `path` is the button's parent path from the screen's root."""
    here = (path + "/" if path else "") + name
    n = button(name, color, node_rect, active=active, children=[
        picture(name + "bg", "#00000033", stretch()),
        picture(name + "icon", "#FFFFFF", rect((0, 0.5), pivot=(0, 0.5), size=(70, 70), pos=(24, 0))),
        picture(name + "Connect", "#FFFFFFAA", rect((0, 0.5), pivot=(0, 0.5), size=(60, 60), pos=(28, 0)),
                animated=PULSE, active=False),
        label(name + "Text", word, size=44, outline=True,
              node_rect=rect((0.5, 0.5), size=(380, 80), pos=(40, 0)))] + list(extra_children))
    n["components"].append({"type": "VideoButton", "icon": here + "/" + name + "icon",
                            "connect": here + "/" + name + "Connect", "button": here})
    return n


def particles(name):
    return {"name": name, "components": [{"type": "ParticleSystem", "playOnAwake": True, "looping": False}]}


# ---- fail panel ------------------------------------------------------------------------------

def fail_panel():
    skip = video_button("fail", "Skip", "#3FBF5F", rect((0.5, 0.5), size=(560, 140), pos=(0, -260)), "SKIP")
    # The skip button's background and icon carry the names the screen's table gives them.
    skip["children"][0]["name"] = "skinpbg"
    skip["children"][1]["name"] = "skipicon"
    skip["children"][2]["name"] = "skipConnect"
    skip["children"][3]["name"] = "skipText"
    skip["components"][-1]["icon"] = "fail/Skip/skipicon"
    skip["components"][-1]["connect"] = "fail/Skip/skipConnect"
    return node("fail", stretch(), active=False, children=[
        picture("mask", "#00000066", stretch()),
        picture("failTips", "#E23B3B", rect((0.5, 0.5), size=(800, 300), pos=(0, 420)),
                children=[label("failTitle", "FAILED", size=96)]),
        button("failreplay", "#FFFFFF00", rect((0.5, 0.5), size=(10, 10), pos=(0, 0))),
        picture("sign", "#FFD23F", rect((0.5, 0.5), size=(220, 220), pos=(0, 120))),
        skip,
        button("replay", "#2E6FB7", rect((0.5, 0.5), size=(420, 120), pos=(0, -460)), sound=False,
               active=False, children=[label("replayText", "REPLAY", size=48)]),
    ])


# ---- win panel: money and the wheel ------------------------------------------------------------

# Segments left to right under a pointer that swings from -40 to +40 degrees about its pivot; a
# positive angle turns the pointer to the left.
SEGMENTS = [(1, "#7FB069", -150), (2, "#2E6FB7", -75), (3, "#E23B3B", 0), (4, "#2E6FB7", 75), (5, "#7FB069", 150)]


def wheel():
    planes = []
    for i, color, x in SEGMENTS:
        planes.append(picture("moneyMultiplyPlane%d" % i, color, rect((0.5, 0.5), size=(140, 90), pos=(x, 40))))
    texts = [label("moneyMultiplyPlaneText%d" % i, "x", size=36,
                   node_rect=rect((0.5, 0.5), size=(140, 60), pos=(x, 40))) for i, _, x in SEGMENTS]
    pointer = node("pointGroup", rect((0.5, 0.5), pivot=(0.5, 0), size=(20, 20), pos=(0, -180)), children=[
        picture("point", "#FFFFFF", rect((0.5, 0), pivot=(0.5, 0), size=(16, 200)))])
    return picture("moneyMultiplyPlane", "#00000055", rect((0.5, 0.5), size=(760, 220), pos=(0, 160)),
                   children=planes + texts + [pointer])


def money_group():
    video = video_button("win/moneyGroup", "moneyMultiply", "#3FBF5F",
                         rect((0.5, 0.5), size=(620, 160), pos=(0, -120)), "CLAIM",
                         extra_children=[
                             label("moneyMultiplyValue", "+0", size=36, outline=True,
                                   node_rect=rect((0.5, 0), size=(380, 50), pos=(40, 24))),
                             picture("moneyMultiplyButtonIcon", "#FFD23F",
                                     rect((1, 0.5), size=(60, 60), pos=(-50, 0)))])
    return node("moneyGroup", stretch(), active=False, children=[
        picture("moneylight", "#FFF3B055", rect((0.5, 0.5), size=(700, 700), pos=(0, 560)), animated=PULSE),
        picture("addmoney", "#FFD23F", rect((0.5, 0.5), size=(160, 160), pos=(0, 620))),
        label("addmoneyText", "+0", size=96, node_rect=rect((0.5, 0.5), size=(600, 130), pos=(0, 470))),
        picture("winTips", "#3FBF5F", rect((0.5, 0.5), size=(800, 160), pos=(0, 760)),
                children=[label("winTitle", "GREAT JOB!", size=80)]),
        wheel(),
        video,
        button("Collect", "#2E6FB7", rect((0.5, 0.5), size=(420, 120), pos=(0, -320)), active=False,
               children=[label("CollectText", "COLLECT", size=48)]),
    ])


def win_panel():
    return node("win", stretch(), active=False, children=[
        node("effect", stretch(), children=[particles(n) for n in
                                            ("lahua3", "shu", "tui", "sanjiao", "Confetti_05", "Confetti_03",
                                             "Confetti_04")]),
        money_group(),
        button("next", "#2E6FB7", rect((0.5, 0), size=(420, 120), pos=(0, 260)), active=False,
               children=[label("nextText", "NEXT", size=48)]),
    ])


def money_bg():
    return picture("moneyBg", "#00000088", rect((1, 1), pivot=(1, 1), size=(320, 90), pos=(-30, -40)),
                   active=False, children=[
                       picture("moneyicon", "#FFD23F", rect((0, 0.5), pivot=(0, 0.5), size=(70, 70), pos=(10, 0))),
                       label("moneyValue", "0", size=48, node_rect=rect((0.5, 0.5), size=(220, 90), pos=(40, 0)))])


# ---- tool progress and the chief's talk -------------------------------------------------------

def item_group():
    accelerate = video_button("itemGroup", "Accelerate", "#3FBF5F",
                              rect((0.5, 0.5), size=(620, 150), pos=(0, -300)), "ACCELERATE", active=False)
    return node("itemGroup", stretch(), active=False, children=[
        picture("itemlight", "#FFF3B055", rect((0.5, 0.5), size=(640, 640), pos=(0, 200)), animated=PULSE),
        picture("item1", "#FFFFFF", rect((0.5, 0.5), size=(420, 420), pos=(0, 200))),
        picture("item2", "#FFFFFF", rect((0.5, 0.5), size=(420, 420), pos=(0, 200)),
                imageType="Filled", fillMethod="Vertical", fillAmount=0),
        label("itemProGressText", "0%", size=64, outline=True,
              node_rect=rect((0.5, 0.5), size=(300, 90), pos=(0, -60))),
        label("itemname", "", size=56, node_rect=rect((0.5, 0.5), size=(700, 90), pos=(0, 470))),
        accelerate,
        button("AccelerateNoThanks", "#FFFFFF00", rect((0.5, 0.5), size=(360, 90), pos=(0, -460)), active=False,
               children=[label("AccelerateNoThanksText", "NO, THANKS", size=40, color="#DDDDDD")]),
    ])


def bubble(prefix, text_name, value, bottom_name):
    """A speech bubble that sizes itself to its text; `bottom` marks the text's lower edge."""
    return node(prefix, rect((0.5, 1), pivot=(0.5, 1), size=(620, 100)),
                [{"type": "CanvasRenderer"}, image("#FFFFFF", touch=False),
                 {"type": "HorizontalLayoutGroup", "padding": {"left": 24, "right": 24, "top": 16, "bottom": 16},
                  "childControlWidth": True, "childControlHeight": True},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                [label(text_name, value, size=40, color="#2B2B33", fitter=True,
                       node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(572, 60)),
                       children=[node(bottom_name, rect((0.5, 0), size=(10, 10)))])])


def unlock_taking():
    boss = picture("boss", "#2E6FB7", rect((0, 1), pivot=(0, 1), size=(120, 120), pos=(40, -260)), active=False,
                   children=[dict(bubble("Bubble", "Text", "", "bottom"),
                                  rect=rect((1, 1), pivot=(0, 1), size=(620, 100), pos=(20, 0)))])
    bossicon = picture("Bossicon", "#2E6FB7", rect((0, 1), pivot=(0, 1), size=(120, 120), pos=(40, -900)),
                       active=False, children=[
                           node("BossiconBubble", rect((1, 1), pivot=(0, 1), size=(260, 260), pos=(20, 0)),
                                [{"type": "CanvasRenderer"}, image("#FFFFFF", touch=False),
                                 {"type": "HorizontalLayoutGroup"}, {"type": "ContentSizeFitter"}],
                                [picture("BossiconItem", "#FFFFFF", rect((0.5, 0.5), size=(220, 220)))]),
                           node("Bossiconbottom", rect((0.5, 0), size=(10, 10), pos=(0, -140)))])
    me = picture("me", "#E2A23B", rect((1, 1), pivot=(1, 1), size=(120, 120), pos=(-40, -1300)), active=False,
                 children=[dict(bubble("meBubble", "meText", "", "mebottom"),
                                rect=rect((0, 1), pivot=(1, 1), size=(300, 100), pos=(-20, 0)))])
    return node("unlockTaking", stretch(), active=False, children=[
        picture("unlockTakingbg", "#000000AA", stretch()),
        boss, bossicon, me,
        button("getit", "#3FBF5F", rect((0.5, 0), size=(420, 120), pos=(0, 200)), active=False,
               children=[label("getitText", "GOT IT", size=48)]),
    ])


# ---- salary and the skin offers ---------------------------------------------------------------

def week_money():
    video = video_button("weekMoney", "weekCollectVideo", "#3FBF5F",
                         rect((0.5, 0.5), size=(620, 150), pos=(0, -200)), "x2",
                         extra_children=[picture("weekCollectSign", "#FFD23F",
                                                 rect((1, 1), size=(90, 60), pos=(-30, -10)),
                                                 children=[label("weekCollectSignText", "x2", size=32)])])
    video["children"][1]["name"] = "weekCollecicon"
    video["components"][-1]["icon"] = "weekMoney/weekCollectVideo/weekCollecicon"
    return node("weekMoney", stretch(), active=False, children=[
        picture("weekMoneylight", "#FFF3B055", rect((0.5, 0.5), size=(640, 640), pos=(0, 300)), animated=PULSE),
        picture("weekMoneyTips", "#2E6FB7", rect((0.5, 0.5), size=(800, 160), pos=(0, 700)),
                children=[label("weekMoneyTitle", "WEEKLY SALARY", size=64)]),
        picture("weekMoneyIcon", "#FFD23F", rect((0.5, 0.5), size=(300, 300), pos=(0, 300))),
        label("weekMoneyValue", "$0", size=96, outline=True, node_rect=rect((0.5, 0.5), size=(600, 130), pos=(0, 60))),
        button("clam", "#FFFFFF00", rect((0.5, 0.5), size=(10, 10), pos=(0, -100)), sound=False),
        video,
        button("weekCollect", "#2E6FB7", rect((0.5, 0.5), size=(420, 120), pos=(0, -380)), active=False,
               children=[label("weekCollectText", "COLLECT", size=48)]),
    ])


def skin_offer(prefix, title, with_claim):
    video = video_button(prefix, prefix + "Viode", "#3FBF5F", rect((0.5, 0.5), size=(620, 150), pos=(0, -240)),
                         "GET IT")
    children = [
        picture(prefix + "Bg", "#000000AA", stretch()),
        picture(prefix + "Top", "#2E6FB7", rect((0.5, 0.5), size=(800, 160), pos=(0, 700)),
                children=[label(prefix + "Title", title, size=64)]),
        picture(prefix + "light", "#FFF3B055", rect((0.5, 0.5), size=(700, 700), pos=(0, 250)), animated=PULSE),
        picture(prefix + "Img", "#FFFFFF", rect((0.5, 0.5), size=(460, 460), pos=(0, 250))),
    ]
    if with_claim:
        children.append(button(prefix + "Clam", "#2E6FB7", rect((0.5, 0.5), size=(420, 120), pos=(0, -240)),
                               active=False))
    children += [video,
                 button(prefix + "NoThank", "#FFFFFF00", rect((0.5, 0.5), size=(360, 90), pos=(0, -400)),
                        active=False, children=[label(prefix + "NoThankText", "NO, THANKS", size=40,
                                                      color="#DDDDDD")])]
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
                       {"type": "CanvasRenderer"}, image("#00000099")],
        "children": [
            fail_panel(),
            win_panel(),
            item_group(),
            unlock_taking(),
            week_money(),
            skin_offer("NewSkin", "NEW OFFICER", True),
            skin_offer("ToolToSkin", "NEW LOOK", False),
            money_bg(),
            button("home", "#FFFFFF33", rect((0, 1), pivot=(0, 1), size=(120, 120), pos=(30, -40)),
                   children=[label("homeText", "H", size=56)]),
        ]}


FILES = {
    "UI/GameResult": game_result,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
