"""Officer skin portraits "RoleSkin/<id>": a standing officer in the skin's
uniform, on a transparent background. Skins given with a rank (9 to 15) wear
gold shoulder boards with one more stripe per rank."""
from raster import Canvas, hexc, shade, circle, ellipse, rect, line, polygon, arc, union, subtract
from icons import INK

SKIN_IDS = range(1, 16)

# uniform, trousers, headwear, extra
SKINS = {
    1: ("2f4f8f", "1f2f55", "cap", None),
    2: ("3a3f47", "22262c", "cap", "vest"),
    3: ("6f8fb0", "2f3f55", "cap", None),
    4: ("4a6b3a", "33492a", "beret", None),
    5: ("1f2430", "14171f", "helmet", "shades"),
    6: ("c8a060", "7a5a30", "hat", None),
    7: ("f4f6f8", "2f3f55", "cap", "shades"),
    8: ("8a2a2a", "3a1f1f", "beret", None),
    9: ("4a4aa8", "262a60", "cap", "rank"),
    10: ("3a6a5a", "223f35", "cap", "rank"),
    11: ("7a2a6a", "3f1538", "cap", "rank"),
    12: ("7a5a2a", "45331a", "cap", "rank"),
    13: ("2a2a3a", "15151f", "cap", "rank"),
    14: ("8a8f99", "3f434a", "cap", "rank"),
    15: ("1a2a4a", "0f1830", "cap", "rank"),
}
SKIN_TONE = ["eec1a0", "d9a074", "9a6440", "f6d7c3", "c68e5c"]


def fig(c, shape, color, ow=3.5):
    c.fill(shape, hexc(color) if isinstance(color, str) else color, outline=INK, ow=ow)


def officer(sid):
    uni, trousers, head, extra = SKINS[sid]
    skin = SKIN_TONE[sid % 5]
    gold = "e8c24a"
    c = Canvas()
    c.fill(ellipse(128, 238, 62, 10), (0, 0, 0), alpha=0.2)
    # legs and shoes
    fig(c, rect(98, 150, 126, 232, 8), trousers)
    fig(c, rect(130, 150, 158, 232, 8), trousers)
    fig(c, rect(92, 222, 126, 238, 6), "15171c")
    fig(c, rect(130, 222, 164, 238, 6), "15171c")
    # arms behind the torso
    fig(c, line(84, 98, 72, 162, 22), uni)
    fig(c, line(172, 98, 184, 162, 22), uni)
    fig(c, circle(71, 168, 10), skin)
    fig(c, circle(185, 168, 10), skin)
    # torso
    fig(c, polygon([(86, 86), (170, 86), (164, 160), (92, 160)]), uni)
    if extra == "vest":
        fig(c, polygon([(92, 96), (164, 96), (160, 156), (96, 156)]), "d8f23a")
        c.fill(rect(96, 124, 160, 132), hexc("c0c8d0"))
    fig(c, rect(90, 148, 166, 160, 2), "1f2430", ow=2)
    c.fill(rect(122, 148, 134, 160, 2), hexc(gold))
    c.fill(polygon([(116, 86), (128, 104), (140, 86)]), hexc("f4f6f8") if uni != "f4f6f8" else hexc("2f3f55"))
    c.fill(polygon([(124, 92), (132, 92), (134, 122), (128, 128), (122, 122)]), hexc("1f2430"))
    # badge
    fig(c, polygon([(146, 104), (150, 112), (158, 112), (152, 118), (154, 126), (146, 121), (138, 126), (140, 118), (134, 112), (142, 112)]), gold, ow=2)
    if extra == "rank":
        stripes = sid - 7  # 2 to 8
        for sx in (-1, 1):
            x0 = 128 + sx * 30
            fig(c, rect(x0 - 14, 84, x0 + 14, 94, 3), "1f2430", ow=2)
            for k in range(min(stripes, 4)):
                c.fill(rect(x0 - 12 + k * 7, 86, x0 - 8 + k * 7, 92), hexc(gold))
        if stripes > 4:  # senior ranks: gold cuffs too
            for x in (72, 184):
                c.fill(rect(x - 11, 150, x + 11, 156), hexc(gold))
    # head
    fig(c, rect(118, 70, 138, 90, 4), shade(hexc(skin), 0.85))
    fig(c, circle(128, 56, 26), skin)
    c.fill(circle(119, 56, 3), hexc("1f2430"))
    c.fill(circle(137, 56, 3), hexc("1f2430"))
    c.fill(arc(128, 60, 9, 40, 140, 3), shade(hexc(skin), 0.55))
    if extra == "shades":
        fig(c, union(rect(108, 48, 126, 60, 4), rect(130, 48, 148, 60, 4), line(124, 52, 132, 52, 3)), "1f2430", ow=1.5)
    cap = shade(hexc(uni), 0.75) if uni != "f4f6f8" else hexc("1f2a44")
    if head == "cap":
        fig(c, polygon([(98, 40), (104, 20), (152, 20), (158, 40)]), cap)
        fig(c, ellipse(128, 40, 34, 7), "1f2430")
        c.fill(circle(128, 30, 5), hexc(gold))
    elif head == "beret":
        fig(c, subtract(ellipse(124, 34, 34, 16), rect(0, 40, 256, 256)), cap)
        fig(c, rect(102, 34, 154, 42, 3), "1f2430", ow=2)
        c.fill(circle(140, 32, 4), hexc(gold))
    elif head == "helmet":
        fig(c, subtract(circle(128, 50, 30), rect(0, 48, 256, 256)), "2a2d33")
        fig(c, rect(100, 44, 156, 52, 3), "2a2d33", ow=2)
        c.fill(rect(104, 46, 152, 50), hexc("6ab0e0"))
    elif head == "hat":
        fig(c, ellipse(128, 38, 46, 9), "8a5a32")
        fig(c, subtract(ellipse(128, 30, 24, 18), rect(0, 36, 256, 256)), "8a5a32")
        c.fill(rect(108, 30, 148, 34), hexc("3a2a1a"))
        c.fill(circle(128, 26, 4), hexc(gold))
    return c.png()


def paths():
    return ["RoleSkin/%d.png" % sid for sid in SKIN_IDS]


def make(path):
    return officer(int(path.split("/")[1][:-4]))
