"""Shared pieces of the template generators: rect blocks, common components and the
write-or-check driver. Each generator keeps only what its own screens or scenes look like."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100), pos=(0, 0)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
            "anchoredPosition": [0, 0]}


def image(color, touch=True):
    """An Image component; with touch False it lets taps through to what lies below."""
    c = {"type": "Image", "color": color}
    if not touch:
        c["raycastTarget"] = False
    return c


def run(files, argv=None):
    """Writes every template of `files` (resource path -> function making its JSON) under assets/,
    or with --check reports the ones whose committed file differs. Returns the exit code."""
    argv = sys.argv if argv is None else argv
    check = "--check" in argv
    stale = []
    for path, make in files.items():
        content = json.dumps(make(), indent=2) + "\n"
        file = os.path.join(ROOT, path + ".json")
        if check:
            if not os.path.exists(file) or open(file, encoding="utf-8").read() != content:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            f.write(content)
    if check and stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0
