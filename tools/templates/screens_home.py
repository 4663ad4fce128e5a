#!/usr/bin/env python3
"""Writes the home's interface, UI/HomeUI: the money counter at the top, the round Back button at
the top left and the Skin button at the bottom right. (The rooms and furniture are home.py's.)
Run from anywhere; files go under assets/. `--check` compares instead of writing."""
import sys

from blocks import BLUE, ORANGE, counter, rect, round_button, stretch
from templategen import run


def home_ui():
    return {
        "// what": "The home's overlay: the money counter at the top, Back (to the checkpoint) at the top left "
                   "and Skin (the skin house) at the bottom right. It lies first among the screens, beneath the "
                   "others.",
        "name": "HomeUI", "rect": stretch(),
        "children": [
            counter("moneyBg", "moneyicon", "moneyValue", rect((0.5, 1), pivot=(0.5, 1), size=(440, 110), pos=(0, -60)),
                    size=58),
            round_button("Back", ORANGE, rect((0, 1), pivot=(0, 1), size=(170, 170), pos=(40, -40)), "icon_arrow_left",
                         "BackText", "BACK"),
            round_button("Skin", BLUE, rect((1, 0), pivot=(1, 0), size=(210, 210), pos=(-40, 260)), "icon_shirt",
                         "SkinText", "SKIN"),
        ]}


FILES = {
    "UI/HomeUI": home_ui,
}


if __name__ == "__main__":
    sys.exit(run(FILES))
