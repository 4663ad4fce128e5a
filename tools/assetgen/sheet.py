"""Preview: paste generated pictures into one contact sheet PNG.

    python3 tools/assetgen/sheet.py out.png assets/Head/Boy/1.png assets/Head/Boy/2.png ...

Pictures must come from this generator (8-bit RGBA, no row filters); they may differ in size.
"""
import sys
from raster import decode_png_pixels, encode_png
import struct


def load(path):
    ihdr, raw = decode_png_pixels(open(path, "rb").read())
    w, h = struct.unpack(">II", ihdr[:8])
    rows = [raw[y * (w * 4 + 1) + 1:(y + 1) * (w * 4 + 1)] for y in range(h)]
    return w, h, rows


def main(out, paths, cols=8, scale=2):
    tiles = [load(p) for p in paths]
    # Cells are as big as the largest picture; each picture sits in its cell's top-left corner.
    tw = max(t[0] for t in tiles) // scale
    th = max(t[1] for t in tiles) // scale
    rows_n = (len(tiles) + cols - 1) // cols
    W, H = cols * tw, rows_n * th
    img = bytearray([90, 90, 90, 255] * (W * H))
    for k, (w, h, rows) in enumerate(tiles):
        ox, oy = (k % cols) * tw, (k // cols) * th
        for y in range(h // scale):
            src = rows[y * scale]
            for x in range(w // scale):
                s = x * scale * 4
                a = src[s + 3] / 255
                d = ((oy + y) * W + ox + x) * 4
                for ch in range(3):
                    img[d + ch] = int(src[s + ch] * a + img[d + ch] * (1 - a))
    open(out, "wb").write(encode_png(W, H, img))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
