#!/usr/bin/env python3
"""Writes the checkpoint day's interface "UI/LevelUI" and its animation controllers: the start screen
(day title, time-clock card, stage row, home, skin, rank and settings buttons), the top bar of a new
day, the wanted notice, the entry panels of the stand-alone games, the money counter, the driver's
bubble, the ID card in its three looks and the forged card, the check-target strip, the slider with
its tutorial steps, the decision buttons, the radio, the check banner and the contraband pop-up.
Pictures come from "UIKit/" (tools/assetgen/uikit.py). Run from anywhere; `--check` compares."""
import sys

import blocks
from templategen import rect, run, stretch

NAVY = "#1F3A68"
BLUE = "#2F6FD0"
YELLOW = "#FFCC33"
GREEN = "#38B24A"
RED = "#E04040"
CREAM = "#F3EAD6"
INK = "#1D1A1A"
WHITE = "#FFFFFF"

MARKS = "UI/Anim/LevelUIMarks"
HEAD_MARKS = "UI/Anim/LevelUIHeadMarks"
STAMP = "UI/Anim/LevelUIStamp"
BLINK = "UI/Anim/LevelUIBlink"
PULSE = "UI/Anim/LevelUIPulse"
TOP_BAR = "UI/Anim/LevelUITopBar"
RADIO = "UI/Anim/LevelUIRadio"

# The card rests at x 0 of its parent and waits off screen to the left.
CARD_Y = -230
CARD_OUT_X = -1300
# From the bottom of the screen up: the banner (150), the slider, the decision buttons, then the
# card, so none of them hides another or sits under the banner.
SLIDER_Y = 240
CHOICE_Y = 410


def kit(name):
    return "UIKit/" + name


def node(name, r, comps=None, children=None, active=True):
    return blocks.node(name, r, comps, children, active)


def img(color=WHITE, sprite=None, touch=False, sliced=False):
    extra = {}
    if sprite:
        extra["sprite"] = sprite
    if sliced:
        extra["imageType"] = "Sliced"
    return blocks.image(color, touch=touch, **extra)


def pic(name, r, sprite=None, color=WHITE, children=None, active=True, extra=None, sliced=False):
    """A picture that lets taps through to what lies below."""
    return node(name, r, [{"type": "CanvasRenderer"}, img(color, sprite, sliced=sliced)] + (extra or []),
                children, active)


def panel(name, r, color, children=None, active=True, extra=None):
    """A rounded panel with a darker bottom edge (nine-sliced), tinted by `color`."""
    return pic(name, r, kit("panel"), color, children, active, extra, sliced=True)


# The outline every text of the level interface carries unless told otherwise.
OUTLINE = {"effectColor": "#00000099", "effectDistance": [3, -3]}


def label(name, value, r=None, size=44, color=WHITE, outline=True, align="MiddleCenter", extra=None, active=True):
    """A text that never takes touches; names starting with "@" are filled from the text table."""
    n = blocks.label(name, value, size, color, r, OUTLINE if outline else None, align, active=active)
    n["components"] += extra or []
    return n


def button(name, r, color, sprite=None, children=None, active=True, sound=True, extra=None, sliced=True):
    """A tappable picture, by default the kit's rounded panel; `sound` adds the click."""
    b = blocks.button(name, color, r, sound=sound, children=children, active=active, extra=extra)
    # The kit's picture on the button's own image.
    b["components"][1] = img(color, sprite or kit("panel"), touch=True, sliced=sliced and not sprite)
    return b


def animator(controller, enabled=True):
    c = {"type": "Animator", "controller": controller}
    if not enabled:
        c["enabled"] = False
    return c


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return rect(anchor, size=(w, h), pos=(x, y), pivot=pivot)


# ---- the top: radio, strip, title, money --------------------------------------------------------

def radio():
    waves = [pic("interphone%d" % i, at(40 + 26 * i, 40, 30, 60 + 14 * i), kit("wave"), YELLOW, active=False)
             for i in (1, 2, 3)]
    bubble = node("interphoneBubble", at(170, -10, 420, 100, pivot=(0, 0.5)),
                  [{"type": "CanvasRenderer"}, img(WHITE, kit("bubble"), sliced=True),
                   {"type": "HorizontalLayoutGroup", "padding": {"left": 30, "right": 30, "top": 16, "bottom": 16}, "childControlWidth": True,
                    "childControlHeight": True},
                   {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}],
                  [label("interphoneBubbleText", "Good Job!", at(0, 0, 360, 70), size=40, color=GREEN,
                         extra=[{"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])],
                  active=False)
    return pic("interphone", at(110, -330, 120, 160, anchor=(0, 1)), kit("icon_radio"),
               extra=[animator(RADIO, enabled=False)], children=waves + [bubble])


def strip():
    def icon(name, sprite):
        return pic(name, at(0, 0, 96, 96), kit(sprite),
                   extra=[{"type": "LayoutElement", "preferredWidth": 96, "preferredHeight": 96}])
    group = node("carTargetGroup", stretch(),
                 [{"type": "HorizontalLayoutGroup", "padding": {"left": 24, "right": 24, "top": 12, "bottom": 12}, "spacing": 18,
                   "childAlignment": "MiddleCenter"}],
                 [icon("carTarget_id", "icon_plate"),
                  pic("lineX", at(0, 0, 6, 80), color="#FFFFFF66",
                      extra=[{"type": "LayoutElement", "preferredWidth": 6, "preferredHeight": 80}]),
                  icon("carTarget_specialGame", "icon_hood"),
                  icon("carTarget_head", "icon_face"),
                  icon("carTarget_Trunk", "icon_trunk")])
    return panel("carTarget", at(0, -250, 560, 130, anchor=(0.5, 1)), "#1F3A68E6", [group], active=False)


def title():
    return [
        # Narrow enough to leave the money counter its own room on the right.
        panel("levelTop", at(0, -110, 420, 130, anchor=(0.5, 1)), NAVY, [
            label("levelTopText", "DAY 1", size=72)]),
        node("LastlevelTop", at(0, -110, 420, 130, anchor=(0.5, 1)),
             [{"type": "CanvasRenderer"}, img(NAVY, kit("panel"), sliced=True), animator(TOP_BAR),
              {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False}],
             [label("LastLevelTopText", "DAY 1", size=72)], active=False),
    ]


def money():
    return [
        panel("moneyBg", at(-165, -110, 290, 110, anchor=(1, 1)), "#00000088", [
            pic("moneyicon", at(-90, 0, 100, 100), kit("icon_coin")),
            label("moneyValue", "0", at(55, 0, 180, 100), size=56, align="MiddleLeft")]),
        label("moneyadd", "+30", at(-165, -230, 300, 90, anchor=(1, 1)), size=64, color=YELLOW, active=False),
        node("moneyaddTop", at(-165, -170, 10, 10, anchor=(1, 1))),
    ]


# ---- the card ---------------------------------------------------------------------------------

def card_variant(name, sprite, prefix, active):
    """One look of the card: its paper, the tappable plate and photo fields and their resting
    pictures. The shared texts and marks lie on top of it (card_overlays)."""
    ids = (prefix + "id", prefix + "id2", prefix + "head", prefix + "head2") if prefix else ("id", "id2", "head", "head2")
    children = [
        button(ids[0], at(170, -95, 420, 110), WHITE, kit("plate_box"), sound=False,
               extra=[{"type": "Outline", "effectColor": YELLOW, "effectDistance": [4, -4]}]),
        pic(ids[1], at(170, -95, 420, 110), kit("plate_box"), "#D8D2C4", active=False),
        button(ids[2], at(-250, 10, 250, 300), WHITE, kit("photo_frame"), sound=False,
               extra=[{"type": "Outline", "effectColor": YELLOW, "effectDistance": [4, -4]}]),
        pic(ids[3], at(-250, 10, 250, 300), kit("photo_frame"), "#D8D2C4", active=False),
    ]
    # References are paths from the template's root.
    base = "carCardGroup/" + name + "/"
    if not prefix:
        children.insert(0, pic("namebg", at(170, 40, 420, 80), kit("panel_flat"), "#E6DCC3", sliced=True))
    card = pic(name, at(0, 0, 820, 460), kit(sprite), children=children, active=active,
               extra=[{"type": "LevelUI_Card", "id": base + ids[0], "head": base + ids[2],
                       "id2": base + ids[1], "head2": base + ids[3]}])
    return card


def card_overlays():
    plate = node("idgroup", at(170, -95, 420, 110), [animator(MARKS, enabled=False)], [
        pic("idMatchbg", stretch(), kit("panel_flat"), "#00000000", sliced=True),
        label("idText", "799KFG", stretch(), size=60, color=INK, outline=False),
        pic("idNoMatch", at(180, 40, 80, 80), kit("icon_cross"), active=False),
        pic("idMatch", at(180, 40, 80, 80), kit("icon_tick"), active=False),
        pic("idflash", stretch(), kit("panel_flat"), "#FFCC3388", sliced=True, extra=[animator(BLINK)], active=False)])
    name = node("nameGroup", at(170, 40, 420, 80), None, [
        label("@1010", "Name", at(-150, 55, 120, 40), size=30, color="#6B5E48", outline=False, align="MiddleLeft"),
        label("nameText", "JAMES JR", stretch(), size=46, color=INK, outline=False)])
    photo = node("headgroup", at(-250, 10, 250, 300), [animator(HEAD_MARKS, enabled=False)], [
        pic("headbg", stretch(), kit("panel_flat"), "#00000000", sliced=True),
        pic("headPic", at(0, 0, 220, 270), "Head/Boy/1"),
        pic("headNoMatch", at(95, 120, 90, 90), kit("icon_cross"), active=False),
        pic("headMatch", at(95, 120, 90, 90), kit("icon_tick"), active=False),
        pic("headflash", stretch(), kit("panel_flat"), "#FFCC3388", sliced=True, extra=[animator(BLINK)], active=False),
        pic("headWanted", at(0, -110, 240, 70), kit("stamp_wanted"), active=False)])
    header = label("@1007", "DRIVER LICENSE", at(120, 180, 520, 60), size=40, color=NAVY, outline=False)
    return [header, plate, name, photo]


def tip():
    return button("CardMoneyBg", at(330, 200, 200, 120), GREEN, children=[
        node("moneyGroup", stretch(), None, [
            pic("money1", at(-20, 0, 150, 80), kit("banknote")),
            pic("money2", at(10, 14, 150, 80), kit("banknote"))]),
        label("@1014", "TAKE IT", at(0, -80, 220, 50), size=36)], active=False)


def cards():
    group = node("carCardGroup", at(CARD_OUT_X, CARD_Y, 820, 460), None, [
        card_variant("carCard", "card_id", "", True),
        card_variant("BoarCard", "card_boar", "boar", False),
        card_variant("UFOCard", "card_ufo", "ufo", False)] + card_overlays() + [tip()], active=False)
    fake = node("fakeCard", at(CARD_OUT_X, CARD_Y, 820, 460),
                [{"type": "CanvasRenderer"}, img(WHITE, kit("card_fake"), touch=True), {"type": "Button"},
                 animator(STAMP, enabled=False)], [
        label("@1007", "DRIVER LICENSE", at(130, 180, 520, 60), size=40, color="#5A3A78", outline=False),
        pic("fakeCardPhoto", at(-250, 10, 250, 300), kit("photo_frame"), "#E8E0F0", children=[
            pic("fakeCardFace", at(0, -10, 150, 200), kit("icon_face"), "#9A8FA8")]),
        label("fakeCardName", "J4MES JR", at(170, 40, 420, 80), size=46, color="#3A3040", outline=False),
        pic("fakeCardPlate", at(170, -95, 420, 110), kit("plate_box"), "#EDE6F5", children=[
            label("fakeCardPlateText", "??? ???", stretch(), size=60, color="#3A3040", outline=False)]),
        pic("fakeCardUnmatch", at(40, 0, 420, 260), kit("stamp_fake"), active=False)], active=False)
    return [group, fake, node("carCardoutpos", at(CARD_OUT_X, CARD_Y, 10, 10))]


# ---- the slider, the buttons and the feedback -------------------------------------------------

def slider():
    steps = [
        {"type": "CheakNewHelp", "NeedLevelID": 1001, "helpSign": 1, "controlType": 2, "moveType": 1,
         "delayTime": 0.5, "offPos": [0, 60, 0]},
        {"type": "CheakNewHelp", "NeedLevelID": 1002, "helpSign": 5, "controlType": 2,
         "moveType": 2, "delayTime": 3, "offPos": [0, 60, 0]},
        {"type": "CheakNewHelp", "NeedLevelID": 1002, "helpSign": 8, "controlType": 2, "moveType": 1,
         "offPos": [0, 60, 0]},
    ]
    return node("Slider", at(0, SLIDER_Y, 900, 90, anchor=(0.5, 0)),
                [{"type": "Slider", "fillRect": "Slider/Fill", "handleRect": "Slider/Handle", "minValue": 0,
                  "maxValue": 1, "value": 0.5}] + steps, [
        # The track and the handle take the finger: a slider with nothing to touch cannot be dragged.
        node("Background", stretch(), [{"type": "CanvasRenderer"},
                                       img("#1F3A68CC", kit("panel_flat"), touch=True, sliced=True)], children=[
            pic("sliderFront", at(60, 0, 70, 70, anchor=(0, 0.5)), kit("icon_hood"), "#FFFFFFAA"),
            pic("sliderFace", at(0, 0, 70, 70), kit("icon_face"), "#FFFFFFAA"),
            pic("sliderRear", at(-60, 0, 70, 70, anchor=(1, 0.5)), kit("icon_trunk"), "#FFFFFFAA")]),
        pic("Fill", rect((0, 0.3), (0.5, 0.7), pivot=(0, 0.5), size=(0, 0)), kit("panel_flat"), "#FFCC3366",
            sliced=True),
        node("Handle", at(0, 0, 140, 140), [{"type": "CanvasRenderer"}, img(WHITE, kit("handle"), touch=True)])],
                active=False)


def decisions():
    def choice(name, key, text, color, icon, x, extra=None):
        return button(name, at(x, CHOICE_Y, 400, 170, anchor=(0.5, 0)), color, extra=extra, children=[
            pic(name + "icon", at(-120, 6, 110, 110), kit(icon)),
            label(key, text, at(55, 6, 250, 110), size=50)], active=False)
    return [
        choice("arrest", "@1012", "ARREST", RED, "icon_cuffs", 230,
               extra=[{"type": "CheakNewHelp", "NeedLevelID": 1001, "helpSign": 2, "controlType": 0,
                       "moveType": 0, "offPos": [0, 40, 0]}]),
        choice("relese", "@1013", "RELEASE", GREEN, "icon_hand", -230),
        choice("search", "@1022", "SEARCH", BLUE, "icon_search", 0),
        choice("carCut", "@1027", "CUT", "#E08A20", "icon_saw", 0),
    ]


def banner():
    return node("cheakGroup", at(0, 250, 760, 200),
                [animator(PULSE), {"type": "CanvasRenderer"}, img("#00000000")], [
        node("cheakTiao", stretch(), [{"type": "CanvasRenderer"}, img("#00000000"), {"type": "RectMask2D"}], [
            pic("cheakFinish", stretch(), kit("panel"), GREEN, sliced=True, children=[
                label("@1019", "CHECK", at(40, 0, 400, 120), size=72)])]),
        pic("gou", at(-270, 0, 130, 130), kit("icon_tick"))], active=False)


def contraband():
    return node("contraband", stretch(), [{"type": "CanvasRenderer"}, img("#00000088")], [
        pic("itemlight", at(0, 200, 640, 640), kit("light"), "#FFE58AAA", extra=[animator(PULSE)], active=False),
        pic("itemPic", at(0, 200, 420, 420), "Contraband/1"),
        panel("itembg", at(0, -120, 640, 130), RED, [label("itemName", "GUN", size=60)], active=False)],
                active=False)


# ---- the start screen, the notices and the panels ---------------------------------------------

def start_screen():
    stage_item = pic("stageItem", at(0, 0, 80, 80), kit("stage_dot"), "#7FA8E0", extra=[
        {"type": "LayoutElement", "preferredWidth": 80, "preferredHeight": 80}], children=[
        pic("stageItemicon", at(0, 0, 60, 60), "Item/1", active=False),
        pic("stageItemmoneyIcon", at(0, 58, 56, 56), kit("icon_coin"), extra=[animator(PULSE)], active=False)],
                     active=False)
    return [
        button("click", stretch(), "#00000000", sound=False, sliced=False),
        node("punchedCard", at(0, 80, 700, 900), None, [
            pic("machine", at(0, 160, 640, 520), kit("time_clock")),
            pic("card", at(0, -170, 360, 500), kit("time_card"), children=[
                label("cardDay", "", at(0, 150, 300, 60), size=40, color=INK, outline=False)]),
            pic("cardTop", at(0, 60, 380, 120), kit("panel_flat"), "#C9BFA8", sliced=True, active=False),
            pic("newTap", at(0, -520, 560, 110), kit("panel"), YELLOW, sliced=True, children=[
                label("@1001", "TAP TO START", size=54, color=INK, outline=False)])]),
        node("stageGroup", at(0, -300, 900, 160, anchor=(0.5, 1)),
             [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter"}], [stage_item]),
    ]


def meta_buttons():
    def side(name, key, text, icon, y, mask=None):
        kids = []
        if mask:
            kids.append(node(mask, stretch(), [{"type": "CanvasRenderer"}, img(WHITE, kit("panel"), sliced=True),
                                               {"type": "Mask", "showMaskGraphic": False},
                                               animator(PULSE)],
                             [pic("Flash", at(-40, 0, 60, 200), color="#FFFFFF55")] if name == "upgrade" else None))
        kids += [pic(name + "Icon", at(0, 20, 110, 110), kit(icon), extra=[animator(PULSE)]),
                 label(key, text, at(0, -62, 190, 50), size=36)]
        return button(name, at(-130, y, 190, 190, anchor=(1, 0.5)), BLUE, children=kids, active=False)
    return [
        button("GameSetting", at(110, -110, 150, 150, anchor=(0, 1)), NAVY, children=[
            pic("GameSettingIcon", at(0, 0, 100, 100), kit("icon_gear"))]),
        side("upgrade", "@1058", "HOME", "icon_home", 300, "upgrademask"),
        side("skin", "@1057", "SKIN", "icon_shirt", 80, "skinmask"),
        side("officerState", "@1059", "OFFICER", "icon_rank", -140),
    ]


def wanted():
    return node("wanted", stretch(), None, [
        button("wantedMask", stretch(), "#000000B0", sound=False, sliced=False),
        pic("wantedbg", at(0, 120, 720, 900), kit("wanted_paper"), children=[
            pic("wantedText", at(0, 350, 560, 130), kit("panel"), RED, sliced=True, children=[
                label("@1034", "WANTED", size=84)]),
            pic("wanted_head", at(0, 60, 420, 420), "Head/Boy/1"),
            label("wantedTips", "Don't let him through!", at(0, -290, 640, 240), size=42, color=INK, outline=False)]),
        label("@1040", "TAP TO CONTINUE", at(0, -500, 700, 80), size=48),
        node("wantedSmall", at(180, -620, 10, 10, anchor=(0, 1)), None)], active=False)


def entry(name, mask, icon_node, icon, key, text):
    return node(name, stretch(), None, [
        button(mask, stretch(), "#000000B0", sound=False, sliced=False),
        panel(name + "Panel", at(0, 100, 760, 760), CREAM, [
            label("@1043", "MINI GAMES", at(0, 290, 640, 100), size=64, color=NAVY, outline=False),
            pic(icon_node, at(0, 40, 360, 360), kit(icon), extra=[animator(PULSE)]),
            label(key, text, at(0, -220, 640, 90), size=56, color=INK, outline=False)]),
        label("@1040", "TAP TO CONTINUE", at(0, -400, 700, 80), size=48)], active=False)


def bubble():
    return node("peapleBubble", at(0, 300, 520, 120),
                [{"type": "CanvasRenderer"}, img(WHITE, kit("bubble"), sliced=True),
                 {"type": "HorizontalLayoutGroup", "padding": {"left": 36, "right": 36, "top": 20, "bottom": 28}, "childControlWidth": True,
                  "childControlHeight": True},
                 {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}],
                [label("peapleBubbleText", "Hello, officer.", at(0, 0, 460, 70), size=40, color=INK, outline=False,
                       extra=[{"type": "ContentSizeFitter", "horizontalFit": "PreferredSize",
                               "verticalFit": "PreferredSize"}])], active=False)


def level_ui():
    children = [radio(), strip(), bubble()] + cards() + [slider()] + decisions() + [banner()]
    children += title() + money() + start_screen() + meta_buttons() + [wanted()]
    children += [entry("scanCarGame", "ScanCarGameMask", "ScanCarGametIcon", "icon_radar", "ScanCarGameTitle", "CATCH THE SPEEDERS"),
                 entry("breakCarGame", "breakCarGameMask", "breakCarGameIcon", "icon_press", "breakCarGameTitle", "CRUSH THE CAR"),
                 entry("CourtGame", "CourtGameMask", "CourtGameIcon", "icon_gavel", "CourtGameTitle", "COURT")]
    children += [contraband(),
                 node("mask", stretch(), [{"type": "CanvasRenderer"}, img("#00000066", touch=True)], active=False),
                 node("fade", stretch(), [{"type": "CanvasRenderer"}, img("#000000")])]
    return {
        "// what": "The checkpoint day's interface. On the first day after start-up a time-clock card and the week's "
                   "stage row wait for a tap; later days show a top bar. Then the wanted notice or a mini-game panel, "
                   "and at the barrier the driver's bubble, the ID card that slides in from the left, the strip of "
                   "checks at the top, the slider along the bottom and the decision buttons above it.",
        "name": "LevelUI", "rect": stretch(),
        "components": [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 10}],
        "children": children}


# ---- animation controllers --------------------------------------------------------------------

def active(path, on):
    return {"path": path, "type": "GameObject", "property": "active", "keys": [{"t": 0, "v": on}]}


def pop(path):
    return {"path": path, "type": "RectTransform", "property": "localScale", "interpolation": "linear",
            "keys": [{"t": 0, "v": [1.8, 1.8, 1]}, {"t": 0.15, "v": [0.9, 0.9, 1]}, {"t": 0.25, "v": [1, 1, 1]}]}


def state(name, curves, length=0.25, loop=False):
    return {"name": name, "clip": {"length": length, "loop": loop, "curves": curves}}


def marks():
    return {"defaultState": "none", "states": [
        state("none", [active("idMatch", False), active("idNoMatch", False)]),
        state("match", [active("idMatch", True), active("idNoMatch", False), pop("idMatch")]),
        state("noMatch", [active("idMatch", False), active("idNoMatch", True), pop("idNoMatch")])]}


def head_marks():
    off = [active("headMatch", False), active("headNoMatch", False), active("headWanted", False)]
    return {"defaultState": "none", "states": [
        state("none", off),
        state("match", [active("headMatch", True), active("headNoMatch", False), active("headWanted", False),
                        pop("headMatch")]),
        state("noMatch", [active("headMatch", False), active("headNoMatch", True), active("headWanted", False),
                          pop("headNoMatch")]),
        state("wanted", [active("headMatch", False), active("headNoMatch", True), active("headWanted", True),
                         pop("headWanted")])]}


def stamp():
    return {"defaultState": "stamp", "states": [
        state("stamp", [active("fakeCardUnmatch", True), pop("fakeCardUnmatch")])]}


def blink():
    return {"defaultState": "blink", "states": [state("blink", [
        {"path": "", "type": "CanvasRenderer", "property": "alpha", "interpolation": "linear",
         "keys": [{"t": 0, "v": 0.2}, {"t": 0.4, "v": 1}, {"t": 0.8, "v": 0.2}]}], length=0.8, loop=True)]}


def pulse():
    return {"defaultState": "pulse", "states": [state("pulse", [
        {"path": "", "type": "RectTransform", "property": "localScale", "interpolation": "linear",
         "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.6, "v": [1.08, 1.08, 1]}, {"t": 1.2, "v": [1, 1, 1]}]}],
        length=1.2, loop=True)]}


def top_bar():
    return {"defaultState": "change", "states": [state("change", [
        {"path": "", "type": "RectTransform", "property": "localScale", "interpolation": "linear",
         "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.5, "v": [1, 1, 1]}, {"t": 0.7, "v": [1, 0, 1]}]},
        {"path": "", "type": "CanvasGroup", "property": "alpha", "interpolation": "linear",
         "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": 1}, {"t": 0.7, "v": 0}]}], length=0.7)]}


def radio_waves():
    return {"defaultState": "talk", "states": [state("talk", [
        active("interphone1", True),
        {"path": "interphone2", "type": "GameObject", "property": "active",
         "keys": [{"t": 0, "v": False}, {"t": 0.15, "v": True}]},
        {"path": "interphone3", "type": "GameObject", "property": "active",
         "keys": [{"t": 0, "v": False}, {"t": 0.3, "v": True}, {"t": 0.6, "v": False}]}], length=0.6, loop=True)]}


FILES = {
    "UI/LevelUI": level_ui,
    MARKS: marks,
    HEAD_MARKS: head_marks,
    STAMP: stamp,
    BLINK: blink,
    PULSE: pulse,
    TOP_BAR: top_bar,
    RADIO: radio_waves,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
