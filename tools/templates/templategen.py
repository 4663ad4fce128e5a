"""The write-or-check driver of the template generators. The building blocks (nodes, widgets,
meshes, curves) are in blocks.py; the names below stay importable from here for older callers."""
import json
import os
import sys

from blocks import image, rect, stretch  # noqa: F401  (re-exported)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def run(files, argv=None, dump=None):
    """Writes every template of `files` (resource path -> function making its JSON) under assets/,
    or with --check reports the ones whose committed file differs. Returns the exit code. `dump`
    turns the JSON into the file's text (indented by default)."""
    argv = sys.argv if argv is None else argv
    dump = dump or (lambda j: json.dumps(j, indent=2) + "\n")
    check = "--check" in argv
    stale = []
    for path, make in files.items():
        content = dump(make())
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
