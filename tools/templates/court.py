#!/usr/bin/env python3
"""Writes the court day: the court room with its judge's bench and gavel, the officer's and the
defendant's places, three arresting officers and their jump targets (Prefab/CourtGame/CourtGame),
and the court screen with its speech bubble, answer buttons and verdict effects (UI/CourtGameUI).
Run from anywhere; files go under assets/. `--check` compares instead of writing.

The dialogue trees of the court days are data too (TREES below): the level table names a tree per
court day and the map of that day takes its `CourtGameList` and opening lines from `map_fields`,
so the trees are written once."""
import os
import sys

from blocks import empty, image, label, mesh, rect, stretch
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
import models  # noqa: E402

GAME_POS = [-300, 0, 0]     # a free area of the world, away from the checkpoint and the crusher
PALETTE = {"navy": "#1F3A68", "blue": "#2F6FD0", "yellow": "#FFCC33", "green": "#38B24A", "red": "#E04040",
           "ink": "#1D1A1A", "cream": "#F3EAD6", "wood": "#8B5A2B", "woodDark": "#5E3A1A", "wall": "#D9CBB0",
           "skin": "#E8B48A"}


def answer(key, choose1, choose2=0, talk=0, time=0, let_go=False):
    return {"Key": key, "choose1": choose1, "choose2": choose2, "talkKey": talk, "talkTime": time, "LetGo": let_go}


# The court days' trees: the opening lines (text key, seconds) and the answers; the first two
# answers are the first pair, choose1 0 is a wrong verdict (a red button), 1 a right one.
TREES = {
    "A": {"police": (151001, 3), "driver": (151002, 2), "answers": [
        answer(151003, 151004, 151006),
        answer(151007, 0, let_go=True),
        answer(151004, 151016, 151013, 151005, 3),
        answer(151006, 151016, 151013, 151005, 3),
        answer(151016, 1),
        answer(151013, 0, let_go=True)]},
    "B": {"police": (151008, 3), "driver": (151009, 2), "answers": [
        answer(151010, 151014, 151013, 151012, 3),
        answer(151011, 151014, 151013, 151012, 3),
        answer(151014, 151016, 151017, 151015, 3),
        answer(151013, 0, let_go=True),
        answer(151016, 1),
        answer(151017, 0, let_go=True)]},
    # The defendant only drove for money: letting him go is the right verdict.
    "C": {"police": (151001, 3), "driver": (151002, 2), "answers": [
        answer(151003, 151006, 151004),
        answer(151013, 0, let_go=True),
        answer(151006, 151007, 151016, 151005, 3),
        answer(151004, 151007, 151016, 151005, 3),
        answer(151007, 1, let_go=True),
        answer(151016, 0)]},
}
# Which tree each court day plays (days 12, 24 and 36, and map 47 of the endless loop) and who
# stands in the dock is the level table's (levels.py, COURTS).


def map_fields(tree, driver_path):
    """The court settings of a map's `Map` component for one tree."""
    t = TREES[tree]
    return {"CourtGamePoliceTalkKey": t["police"][0], "CourtGamePoliceTalkTime": t["police"][1],
            "CourtGameDriverTalkKey": t["driver"][0], "CourtGameDriverTalkTime": t["driver"][1],
            "CourtGameDriver": driver_path, "CourtGameList": t["answers"]}


def body(name, primitive, color, pos=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), children=None):
    return mesh(name, primitive, color, pos=pos, scale=scale, rotation=rotation, children=children)


# Who stands in the court room: (portrait of a man, shirt, trousers). The officers wear the
# colleague's uniform; the judge a black robe.
OFFICERS = [(9, "#2E4A7D", "#1B2A4A"), (16, "#2E4A7D", "#1B2A4A"), (23, "#2E4A7D", "#1B2A4A")]
JUDGE = (35, "#1D1A1A", "#1D1A1A")


def person(name, look, pos, rotation=(0, 0, 0)):
    """A standing person of the model kit with the scene's `Peaple`: its animator's "type" is its
    state (idle, walk, victory and the two holds of the arrest)."""
    import checkpoint_content  # the people's component as the checkpoint writes it
    head, shirt, trousers = look
    tree = models.person(False, head, name=name, shirt=shirt, trousers=trousers)
    fields = checkpoint_content.peaple_fields(False, head)
    # References run from the room's root, where this person is one node among others.
    fields = {k: name + "/" + v if k in ("mode", "jiazhao", "shoukao", "kouzhao") else v for k, v in fields.items()}
    fields["StartState"] = 0
    tree["components"].insert(0, fields)
    tree["position"], tree["rotation"] = list(pos), list(rotation)
    return tree


def room():
    officers = [person("manPolice%d" % (i + 1), OFFICERS[i], (-2.6 + i * 0.5, 0, 2.8 - i * 0.6), (0, 120, 0))
                for i in range(3)]
    children = [
        body("floor", "Cube", PALETTE["wood"], pos=(0, -0.05, 0), scale=(12, 0.1, 12)),
        body("backWall", "Cube", PALETTE["wall"], pos=(0, 3, 5), scale=(12, 6, 0.2)),
        body("sideWallL", "Cube", PALETTE["wall"], pos=(-6, 3, 0), scale=(0.2, 6, 12)),
        body("sideWallR", "Cube", PALETTE["wall"], pos=(6, 3, 0), scale=(0.2, 6, 12)),
        body("emblem", "Cylinder", PALETTE["yellow"], pos=(0, 4.2, 4.85), rotation=(90, 0, 0), scale=(1.0, 0.05, 1.0)),
        # The judge's bench, with the gavel on it.
        body("bench", "Cube", PALETTE["woodDark"], pos=(0, 0.75, 3.6), scale=(4.0, 1.5, 1.0)),
        body("benchTop", "Cube", PALETTE["wood"], pos=(0, 1.55, 3.6), scale=(4.2, 0.1, 1.2)),
        # The judge stands on a dais behind the bench, head and shoulders above it.
        body("dais", "Cube", PALETTE["woodDark"], pos=(0, 0.35, 4.45), scale=(2.4, 0.7, 1.1)),
        person("judge", JUDGE, (0, 0.7, 4.4), (0, 180, 0)),
        empty("chuizi", pos=(0.9, 1.62, 3.4), children=[
            body("handle", "Cylinder", PALETTE["woodDark"], pos=(0, 0.25, 0), scale=(0.06, 0.25, 0.06)),
            body("headPiece", "Cylinder", PALETTE["woodDark"], pos=(0, 0.5, 0), rotation=(0, 0, 90),
                 scale=(0.16, 0.2, 0.16))]),
        # The dock of the defendant, and the officer's stand opposite it.
        body("dock", "Cube", PALETTE["woodDark"], pos=(1.8, 0.45, 0.6), scale=(1.6, 0.9, 0.12)),
        body("stand", "Cube", PALETTE["woodDark"], pos=(-1.8, 0.45, 0.6), scale=(1.2, 0.9, 0.12)),
        empty("police", pos=(-1.8, 0, 0), rotation=(0, 30, 0)),
        # The speech bubbles stand over each speaker, leaning towards the middle of the room so a
        # long line stays on a narrow screen.
        empty("policeTalkPos", pos=(-1.2, 2.4, 0)),
        empty("driver", pos=(1.8, 0, 0), rotation=(0, -30, 0)),
        empty("driverTalkPos", pos=(1.0, 2.4, 0)),
        # The opening looks at the officer; the court view takes in the bench and both sides.
        empty("policeCameraPos", pos=(-2.6, 2.2, -3.2), rotation=(8, 15, 0)),
        empty("cameraPos", pos=(0, 4.2, -7.5), rotation=(16, 0, 0)),
        # Where each officer lands on the defendant, and where it settles.
        empty("putDownPos1_1", pos=(1.5, 0.8, 0.2)), empty("putDownPos1_2", pos=(1.7, 0.6, 0.1)),
        empty("putDownPos2_1", pos=(2.1, 0.8, 0.3)), empty("putDownPos2_2", pos=(1.9, 0.7, 0.2)),
        empty("putDownPos3_1", pos=(1.8, 1.4, 0.0)), empty("putDownPos3_2", pos=(1.8, 0.9, 0.0)),
    ] + officers
    refs = {k: k for k in ["cameraPos", "policeCameraPos", "police", "policeTalkPos", "driver", "driverTalkPos",
                           "chuizi", "putDownPos1_1", "putDownPos1_2", "putDownPos2_1", "putDownPos2_2",
                           "putDownPos3_1", "putDownPos3_2"]}
    refs["manPolice"] = ["manPolice%d:Peaple" % (i + 1) for i in range(3)]
    return {"// what": "The court room: the judge's bench and gavel, the officer's stand and the defendant's "
                       "dock, and three officers by the wall who jump on a defendant found guilty.",
            "name": "CourtGame", "position": GAME_POS,
            "components": [dict({"type": "CourtGame"}, **refs)], "children": children}


def choice(name, color, y):
    return {"name": name, "active": False, "rect": rect((0.5, 0), size=(900, 170), pos=(0, y)),
            "components": [{"type": "CanvasRenderer"}, image(color), {"type": "Button"},
                           {"type": "ButtonSoundEffect"}],
            "children": [{"name": "edge", "rect": rect((0.5, 0), pivot=(0.5, 0), size=(900, 10)),
                          "components": [{"type": "CanvasRenderer"}, image("#00000040", touch=False)]}]}


def effect(name):
    return {"name": name, "active": False, "rect": rect((0.5, 0.6), size=(10, 10)),
            "components": [{"type": "ParticleSystem", "playOnAwake": True, "looping": False}]}


def screen():
    return {
        "// what": "The court screen: a speech bubble over whoever speaks, two answers at the bottom (green, "
                   "or red for a wrong verdict), and the right and wrong effects of the verdict.",
        "name": "CourtGameUI", "rect": stretch(),
        "children": [
            {"name": "Bubble", "active": False, "rect": rect((0.5, 0.5), pivot=(0.5, 0), size=(640, 120)),
             "components": [{"type": "CanvasRenderer"}, image(PALETTE["cream"], touch=False),
                            {"type": "HorizontalLayoutGroup",
                             "padding": {"left": 28, "right": 28, "top": 20, "bottom": 20},
                             "childControlWidth": True, "childControlHeight": True},
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
             "children": [
                 {"name": "BubbleText", "rect": rect((0.5, 1), pivot=(0.5, 1), size=(584, 60)),
                  "components": [{"type": "CanvasRenderer"},
                                 {"type": "Text", "text": "", "fontSize": 42, "color": PALETTE["ink"],
                                  "alignment": "MiddleCenter", "raycastTarget": False},
                                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]},
            choice("chooseGreen1", PALETTE["green"], 420),
            choice("chooseRed1", PALETTE["red"], 420),
            choice("chooseGreen2", PALETTE["green"], 200),
            choice("chooseRed2", PALETTE["red"], 200),
            label("choose1Text", "", 46, node_rect=rect((0.5, 0), size=(840, 150), pos=(0, 425)), outline=True, active=False),
            label("choose2Text", "", 46, node_rect=rect((0.5, 0), size=(840, 150), pos=(0, 205)), outline=True, active=False),
            effect("right"), effect("wrong"), effect("ExtraFX"),
        ]}


FILES = {"Prefab/CourtGame/CourtGame": room, "UI/CourtGameUI": screen}


if __name__ == "__main__":
    sys.exit(run(FILES))
