#!/usr/bin/env python3
"""Writes the model kit's files under assets/: meshes (assets/Models/...), the people's animator
controllers and the kit's own templates (every person, officer and car model). `--check`
regenerates in memory and compares with the files on disk instead, naming the stale ones."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import models  # noqa: E402
from models import catalogue  # noqa: E402
from models.registry import ASSETS  # noqa: E402


def files():
    catalogue.register()
    return models.all_files()


def main(argv):
    check = "--check" in argv
    out = files()
    stale = []
    for path, text in out.items():
        file = os.path.join(ASSETS, path + ".json")
        if check:
            try:
                with open(file, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            f.write(text)
    # Files under assets/Models that the kit no longer makes are stale too.
    models_dir = os.path.join(ASSETS, "Models")
    for root, _, names in os.walk(models_dir):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), ASSETS)[:-len(".json")].replace(os.sep, "/")
            if n.endswith(".json") and rel not in out:
                if check:
                    stale.append(rel + " (no longer made)")
                else:
                    os.remove(os.path.join(root, n))
    if stale:
        print("out of date: " + ", ".join(sorted(stale)))
        return 1
    if not check:
        print("wrote %d files" % len(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
