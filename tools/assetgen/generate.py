#!/usr/bin/env python3
"""Regenerates the game's synthesised sounds and pictures under assets/.

    python3 tools/assetgen/generate.py           write every file (and drop stale ones)
    python3 tools/assetgen/generate.py --check   verify the committed files, write nothing
    python3 tools/assetgen/generate.py --only Head/Boy/3.png ...   write just these

Everything is made from fixed seeds, so a run reproduces the committed files.
The check compares decoded content (image pixels, audio frames), so a different
zlib build cannot make it fail.
"""
import argparse
import io
import os
import sys
import wave
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audio  # noqa: E402
import faces  # noqa: E402
import icons  # noqa: E402
import skins  # noqa: E402
import uikit  # noqa: E402
from raster import decode_png_pixels  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
MODULES = {"audio": audio, "faces": faces, "icons": icons, "skins": skins, "uikit": uikit}
# Folders this generator owns entirely: any other picture or clip in them is stale.
OWNED = ["Audio", "Head", "Item", "Contraband", "RoleSkin", "HomeIcon", "UIKit"]
MANIFEST = "MANIFEST.md"


def jobs():
    return [(mod, path) for mod, m in MODULES.items() for path in m.paths()]


def run_job(job):
    mod, path = job
    return path, MODULES[mod].make(path)


def manifest(files):
    def count(prefix):
        return sum(1 for p in files if p.startswith(prefix))
    size = {}
    for p, data in files.items():
        top = p.split("/")[0]
        size[top] = size.get(top, 0) + len(data)
    lines = [
        "# Generated media",
        "",
        "Made by tools/assetgen (see its README); do not edit by hand, regenerate.",
        "",
        "| Folder | Files | Size | What |",
        "|---|---|---|---|",
        "| Audio/ | %d | %d KB | mono 16-bit PCM 22050 Hz WAV, one per clip name of the sound table |" % (count("Audio/"), size.get("Audio", 0) // 1024),
        "| Head/Girl/, Head/Boy/ | %d + %d | %d KB | 256x256 ID-card portraits, ids %d to %d |" % (
            count("Head/Girl/"), count("Head/Boy/"), size.get("Head", 0) // 1024, faces.HEAD_IDS[0], faces.HEAD_IDS[-1]),
        "| Item/ | %d | %d KB | tools 1-9 and their grey backings <n>_bg |" % (count("Item/"), size.get("Item", 0) // 1024),
        "| Contraband/ | %d | %d KB | 1 counterfeit money, 2 drugs, 3 wine, 4 gun, 5 throwing star, 6 grenade, 7 machine gun, 8 knife; spares 9 box, 10 pill jar, 11 diamond, 12 cash sack |" % (
            count("Contraband/"), size.get("Contraband", 0) // 1024),
        "| RoleSkin/ | %d | %d KB | officer skins 1-15 |" % (count("RoleSkin/"), size.get("RoleSkin", 0) // 1024),
        "| HomeIcon/ | %d | %d KB | icon n pictures the furniture of text @1610nn (1 lazy sofa ... 36 night table) |" % (
            count("HomeIcon/"), size.get("HomeIcon", 0) // 1024),
        "| UIKit/ | %d | %d KB | the interface kit: sliced panels, buttons, dialog sheet, ribbon tails and bubble (tinted in use), round buttons, knobs and dots, the icons of buttons and marks, ID cards, plate and photo boxes, stamps, wanted poster, punch clock and time card, the loading backdrop, car and wheel, the skin house curtain, the ad banner stand-in |" % (
            count("UIKit/"), size.get("UIKit", 0) // 1024),
        "",
        "Loops (seamless): " + ", ".join(sorted(n for n, (_, lp) in audio.CLIPS.items() if lp)) + ".",
        "",
        "## Face traits",
        "",
        "So that a driver's model can wear the colours of its photo.",
        "",
    ]
    return ("\n".join(lines + faces.manifest_lines()) + "\n").encode()


def build_all(only=None, workers=None):
    todo = [j for j in jobs() if only is None or j[1] in only]
    with ProcessPoolExecutor(max_workers=workers) as ex:
        files = dict(ex.map(run_job, todo, chunksize=2))
    if only is None:
        files[MANIFEST] = manifest(files)
    return files


def same_content(path, new, old):
    if new == old:
        return True
    try:
        if path.endswith(".png"):
            return decode_png_pixels(new) == decode_png_pixels(old)
        if path.endswith(".wav"):
            def frames(b):
                w = wave.open(io.BytesIO(b))
                return w.getparams(), w.readframes(w.getnframes())
            return frames(new) == frames(old)
    except Exception:
        return False
    return False


def existing_owned():
    found = set()
    for top in OWNED:
        root = os.path.join(ASSETS, top)
        for dirpath, _, names in os.walk(root):
            for n in names:
                if n.endswith((".png", ".wav", ".ogg")):
                    found.add(os.path.relpath(os.path.join(dirpath, n), ASSETS).replace(os.sep, "/"))
    return found


def check(files):
    bad = []
    for path, data in sorted(files.items()):
        full = os.path.join(ASSETS, path)
        if not os.path.exists(full):
            bad.append("missing: " + path)
        elif not same_content(path, data, open(full, "rb").read()):
            bad.append("differs: " + path)
    for path in sorted(existing_owned() - set(files)):
        bad.append("stale: " + path)
    for line in bad:
        print(line)
    print("assetgen check: %d files, %s" % (len(files), "%d problems" % len(bad) if bad else "up to date"))
    return 1 if bad else 0


def write(files, prune):
    for path, data in files.items():
        full = os.path.join(ASSETS, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if os.path.exists(full) and same_content(path, data, open(full, "rb").read()):
            continue
        with open(full, "wb") as f:
            f.write(data)
    if prune:
        for path in existing_owned() - set(files):
            os.remove(os.path.join(ASSETS, path))
            print("removed stale " + path)
    print("assetgen: %d files under %s" % (len(files), ASSETS))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="verify the committed files; write nothing")
    ap.add_argument("--only", nargs="+", help="asset paths (relative to assets/) to write")
    ap.add_argument("--jobs", type=int, default=None, help="worker processes (default: all cores)")
    args = ap.parse_args(argv)
    only = set(args.only) if args.only else None
    files = build_all(only, args.jobs)
    if only is not None and len(files) != len(only):
        print("unknown paths: " + ", ".join(sorted(only - set(files))))
        return 2
    if args.check:
        return check(files)
    write(files, prune=only is None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
