"""ID-card portraits: "Head/Girl/<id>" and "Head/Boy/<id>".

The player compares the card photo with the driver, so neighbouring ids must
never look alike: each trait walks its own list with a step that is coprime
with the list's length, so ids next to each other always differ in skin, hair
colour, hair style and backdrop at once.
"""
import random
from raster import (Canvas, hexc, shade, mix, circle, ellipse, rect, line, polygon, arc,
                    union, subtract, intersect, mirror_x)

HEAD_IDS = range(1, 41)

SKINS = [("light", "f6d7c3"), ("fair", "eec1a0"), ("tan", "d9a074"),
         ("olive", "c68e5c"), ("brown", "9a6440"), ("dark", "6b4129")]
HAIR = [("black", "1d1a1a"), ("dark brown", "4a2d1c"), ("brown", "7a4a26"),
        ("blond", "e0b957"), ("red", "b3472a"), ("grey", "a9a5a0"), ("auburn", "7d2e1f")]
EYES = [("brown", "5a3620"), ("blue", "3d7fc4"), ("green", "4c8a3f"), ("dark", "2a1d16"), ("hazel", "8a6a2c")]
BACKDROPS = ["bcd8f0", "c6ead2", "f5d9c0", "d9cdef", "d4d7db", "f3ebb0", "a9ddd9", "f1c8d2"]
CLOTHES = ["2f5d9a", "a33b3b", "3d7a4a", "5b4a8a", "d08a2a", "3a3f47", "2a8a8a", "b0b8c0", "7a4a2a"]
LIPS = ["c0485a", "a8324a", "d46a6a", "b85c7a", "9c3a3a"]

GIRL_STYLES = ["long", "bob", "ponytail", "bun", "curly", "pigtails", "sideswept"]
BOY_STYLES = ["crop", "sidepart", "spiky", "bald", "afro", "buzz", "cap"]

CX, CY = 128.0, 120.0


def traits(sex, hid):
    girl = sex == "Girl"
    s = 1 if girl else 0
    r = random.Random(hid * 7919 + s * 104729)
    t = {
        "skin": SKINS[(hid * 5 + s * 2) % 6],
        "hair": HAIR[(hid * 5 + 2 + s * 3) % 7],
        "eyes": EYES[(hid * 2 + s) % 5],
        "backdrop": BACKDROPS[(hid * 3 + 1 + s * 4) % 8],
        "clothes": CLOTHES[(hid * 4 + s) % 9],
        "style": (GIRL_STYLES if girl else BOY_STYLES)[hid % 7],
        "shape": (hid * 3 + s) % 4,          # round, oval, long, square jaw
        "brow": (hid + s) % 3,               # flat, arched, slanted
        "mouth": (hid * 2 + s) % 4,          # smile, flat, grin, small
        "glasses": (hid % 5 == 3) if girl else (hid % 4 == 1),
        "beard": None if girl else [None, "full", None, "moustache", None, "goatee"][hid % 6],
        "earrings": girl and hid % 3 != 1,
        "freckles": hid % 6 == 4,
        "lips": LIPS[hid % 5] if girl else None,
        "jitter": r.uniform(-1, 1),
    }
    if t["style"] == "bald" and t["beard"] is None:
        t["beard"] = "stubble"
    return t


def face_shape(shape, j):
    rx = [62, 56, 54, 60][shape] + 2 * j
    ry = [68, 74, 80, 72][shape]
    if shape == 3:  # a squarer jaw: a rounded box blended with the oval
        return union(ellipse(CX, CY - 8, rx, ry - 6), rect(CX - rx + 4, CY - 10, CX + rx - 4, CY + ry - 4, 26)), rx, ry
    return ellipse(CX, CY, rx, ry), rx, ry


def draw_back_hair(c, t, rx, ry, hc):
    st = t["style"]
    if st == "long":
        c.fill(rect(CX - rx - 14, CY - ry + 10, CX + rx + 14, CY + ry + 55, 30), hc)
    elif st == "bob":
        c.fill(ellipse(CX, CY - 6, rx + 18, ry + 4), hc)
    elif st == "curly":
        for k in range(14):
            ang = 180 + k * (180 + 100) / 13 - 50
            import math
            a = math.radians(ang)
            c.fill(circle(CX + (rx + 8) * math.cos(a), CY - 6 + (ry + 4) * math.sin(a) * 0.95, 24), hc)
        c.fill(ellipse(CX, CY + 10, rx + 20, ry + 20), hc)
    elif st == "sideswept":
        c.fill(rect(CX - rx - 12, CY - ry + 10, CX + rx + 12, CY + ry + 40, 34), hc)
    elif st == "ponytail":
        c.fill(ellipse(CX + rx + 10, CY + 10, 18, 46), hc)
    elif st == "pigtails":
        for sx in (-1, 1):
            c.fill(ellipse(CX + sx * (rx + 16), CY + 24, 18, 40), hc)
            c.fill(circle(CX + sx * (rx + 4), CY - 18, 9), shade(hexc(t["clothes"]), 1.2))
    elif st == "afro":
        c.fill(circle(CX, CY - 28, rx + 36), hc)
    elif st == "bun":
        c.fill(circle(CX, CY - ry - 14, 26), hc)


def draw_front_hair(c, t, rx, ry, hc):
    st = t["style"]
    top = ellipse(CX, CY - 14, rx + 6, ry - 2)
    if st in ("long", "curly", "sideswept", "bun", "ponytail", "pigtails"):
        if st == "sideswept":
            hole = polygon([(CX - rx - 20, CY - 20), (CX - rx + 10, CY - 40), (CX + rx + 10, CY - 58), (CX + rx + 20, CY + 80), (CX - rx - 20, CY + 80)])
        else:  # centre parting: two sweeps
            hole = union(ellipse(CX - 30, CY + 30, rx + 6, ry + 2), ellipse(CX + 30, CY + 30, rx + 6, ry + 2))
            hole = union(hole, polygon([(CX - 6, CY - ry - 20), (CX + 6, CY - ry - 20), (CX + 2, CY - ry + 20), (CX - 2, CY - ry + 20)]))
        c.fill(subtract(top, hole), hc)
    elif st == "bob":  # straight fringe
        c.fill(subtract(top, rect(CX - rx - 30, CY - 36, CX + rx + 30, CY + 200)), hc)
        c.fill(rect(CX - rx - 2, CY - ry + 12, CX + rx + 2, CY - 34, 6), hc)
    elif st == "crop":
        c.fill(subtract(top, ellipse(CX, CY + 22, rx + 4, ry + 4)), hc)
    elif st == "sidepart":
        cap = subtract(ellipse(CX, CY - 16, rx + 8, ry), ellipse(CX + 16, CY + 26, rx + 2, ry + 4))
        c.fill(cap, hc)
        c.fill(line(CX - 20, CY - ry + 2, CX - 14, CY - ry + 26, 3), shade(hc, 0.7))
    elif st == "spiky":
        pts = []
        n = 9
        for k in range(n + 1):
            x = CX - rx - 4 + k * (2 * rx + 8) / n
            base = CY - ry + 18
            pts.append((x, base - (34 if k % 2 else 8)))
        pts += [(CX + rx + 6, CY - 20), (CX + rx - 6, CY - 32), (CX - rx + 6, CY - 32), (CX - rx - 6, CY - 20)]
        c.fill(subtract(union(polygon(pts), subtract(top, ellipse(CX, CY + 18, rx + 2, ry + 6))), ellipse(CX, CY + 24, rx, ry + 4)), hc)
    elif st == "bald":  # side tufts only
        for sx in (-1, 1):
            c.fill(intersect(ellipse(CX + sx * (rx - 4), CY - 12, 12, 26), ellipse(CX, CY, rx + 4, ry)), hc)
    elif st == "afro":
        c.fill(subtract(circle(CX, CY - 28, rx + 30), ellipse(CX, CY + 26, rx + 2, ry + 6)), hc)
    elif st == "buzz":
        c.fill(subtract(top, ellipse(CX, CY + 20, rx + 2, ry + 4)), hc, alpha=0.75)
    elif st == "cap":
        cc = hexc(t["clothes"])
        cc = shade(cc, 1.15) if sum(cc) < 1.5 else shade(cc, 0.8)
        c.fill(subtract(top, ellipse(CX, CY + 22, rx + 4, ry + 4)), hc)
        c.fill(subtract(ellipse(CX, CY - 30, rx + 8, ry - 10), rect(0, CY - 34, 256, 256)), cc)
        c.fill(ellipse(CX + 24, CY - 34, rx - 2, 10), shade(cc, 0.8))
        c.fill(circle(CX, CY - ry - 2, 5), shade(cc, 0.7))


def draw_eyes(c, t, skin, rx):
    ey = CY - 6
    ex = 23 + (rx - 58) * 0.3
    iris = hexc(t["eyes"][1])
    size = [1.0, 0.9, 1.1, 0.95][t["shape"]]
    for sx in (-1, 1):
        x = CX + sx * ex
        c.fill(ellipse(x, ey, 11 * size, 7.5 * size), (1, 1, 1), outline=shade(skin, 0.55), ow=1.2)
        c.fill(circle(x, ey + 0.5, 5.2 * size), iris)
        c.fill(circle(x, ey + 0.5, 2.4 * size), (0.05, 0.05, 0.05))
        c.fill(circle(x + 1.8, ey - 1.5, 1.3), (1, 1, 1))
        if t["lips"]:  # lashes
            c.fill(arc(x, ey + 3, 12 * size, 200, 340, 2.2), (0.1, 0.08, 0.08))
            c.fill(line(x + sx * 11 * size, ey - 3, x + sx * 15 * size, ey - 7, 2), (0.1, 0.08, 0.08))
    # brows
    bc = shade(hexc(t["hair"][1]), 0.85) if t["hair"][0] != "grey" else hexc("8a8580")
    bw = 3.0 if t["lips"] else 5.0
    for sx in (-1, 1):
        x = CX + sx * ex
        if t["brow"] == 0:
            c.fill(line(x - 11, ey - 17, x + 11, ey - 17, bw), bc)
        elif t["brow"] == 1:
            c.fill(arc(x, ey - 5, 14, 215, 325, bw), bc)
        else:
            c.fill(line(x - sx * 11, ey - 14, x + sx * 11, ey - 20, bw), bc)
    if t["glasses"]:
        gc = (0.12, 0.12, 0.14) if t["jitter"] < 0.3 else hexc("8a2a2a")
        for sx in (-1, 1):
            x = CX + sx * ex
            if (t["shape"] + (1 if t["lips"] else 0)) % 2:
                c.fill(subtract(rect(x - 16, ey - 12, x + 16, ey + 12, 5), rect(x - 13, ey - 9, x + 13, ey + 9, 3)), gc)
            else:
                c.fill(circle(x, ey, 15), (1, 1, 1), alpha=0.18)
                c.fill(subtract(circle(x, ey, 16), circle(x, ey, 13)), gc)
        c.fill(arc(CX, ey + 2, 8, 200, 340, 3), gc)
        for sx in (-1, 1):
            c.fill(line(CX + sx * (ex + 15), ey - 3, CX + sx * (rx - 2), ey - 5, 3), gc)


def draw_mouth(c, t, skin):
    my = CY + 38
    lip = hexc(t["lips"]) if t["lips"] else shade(skin, 0.55)
    m = t["mouth"]
    if m == 0:
        c.fill(arc(CX, my - 14, 16, 35, 145, 4.5), lip)
    elif m == 1:
        c.fill(line(CX - 13, my, CX + 13, my, 4.5), lip)
    elif m == 2:
        grin = intersect(ellipse(CX, my - 2, 19, 12), rect(CX - 30, my - 2, CX + 30, my + 20))
        c.fill(grin, (0.45, 0.1, 0.12), outline=lip, ow=2)
        c.fill(intersect(grin, rect(CX - 30, my - 2, CX + 30, my + 3)), (1, 1, 1))
    else:
        c.fill(ellipse(CX, my, 8, 5), lip)
    if t["lips"] and m != 2:
        c.fill(ellipse(CX, my + 1, 11 if m != 3 else 8, 4), lip, alpha=0.6)


def draw_beard(c, t, rx, ry, hc):
    b = t["beard"]
    my = CY + 38
    if b == "full":
        jaw = subtract(ellipse(CX, CY + 20, rx + 2, ry - 8), rect(0, 0, 256, CY + 27))
        c.fill(subtract(jaw, ellipse(CX, my + 2, 16, 9)), hc)
        c.fill(subtract(ellipse(CX, my - 8, 22, 8), rect(0, my - 6, 256, 256)), hc)
    elif b == "moustache":
        c.fill(polygon([(CX - 24, my - 2), (CX - 6, my - 12), (CX, my - 9), (CX + 6, my - 12), (CX + 24, my - 2), (CX, my - 6)]), hc)
    elif b == "goatee":
        c.fill(ellipse(CX, my + 18, 13, 12), hc)
        c.fill(arc(CX, my + 2, 14, 200, 340, 4), hc)
    elif b == "stubble":
        jaw = subtract(ellipse(CX, CY + 22, rx, ry - 10), rect(0, 0, 256, CY + 22))
        c.fill(jaw, hc, alpha=0.28)


def portrait(sex, hid):
    t = traits(sex, hid)
    skin = hexc(t["skin"][1])
    hc = hexc(t["hair"][1])
    bg = hexc(t["backdrop"])
    cl = hexc(t["clothes"])
    c = Canvas(bg=bg)
    c.gradient(rect(0, 0, 256, 256), shade(bg, 1.25), shade(bg, 0.88))
    fshape, rx, ry = face_shape(t["shape"], t["jitter"])
    draw_back_hair(c, t, rx, ry, hc)
    # shoulders, collar and neck
    c.fill(ellipse(CX, 292, 118, 84), cl, outline=shade(cl, 0.6), ow=2)
    c.fill(rect(CX - 21, CY + 40, CX + 21, 222, 10), shade(skin, 0.85))
    c.fill(polygon([(CX - 26, 214), (CX, 250), (CX + 26, 214)]), shade(skin, 0.85))
    if sex == "Boy" and hid % 2 == 0:
        c.fill(polygon([(CX - 8, 226), (CX + 8, 226), (CX + 5, 256), (CX - 5, 256)]), shade(cl, 0.55))  # tie
    # ears, face
    for sx in (-1, 1):
        c.fill(ellipse(CX + sx * (rx - 2), CY + 2, 10, 15), shade(skin, 0.92), outline=shade(skin, 0.7), ow=1.5)
        if t["earrings"]:
            c.fill(circle(CX + sx * (rx - 2), CY + 20, 4.5), hexc("e8c24a"), outline=shade(hexc("e8c24a"), 0.6), ow=1)
    c.fill(fshape, skin, outline=shade(skin, 0.7), ow=2)
    if t["lips"] or t["freckles"]:
        for sx in (-1, 1):
            c.fill(ellipse(CX + sx * 34, CY + 22, 11, 6), hexc("e07a7a"), alpha=0.25)
    if t["freckles"]:
        r = random.Random(hid)
        for k in range(10):
            sx = 1 if k % 2 else -1
            c.fill(circle(CX + sx * r.uniform(22, 40), CY + r.uniform(8, 22), 1.6), shade(skin, 0.6), alpha=0.8)
    draw_beard(c, t, rx, ry, hc)
    draw_front_hair(c, t, rx, ry, hc)
    draw_eyes(c, t, skin, rx)
    # nose
    c.fill(arc(CX + 2, CY + 12, 7, 20, 150, 3.2), shade(skin, 0.7))
    draw_mouth(c, t, skin)
    return c.png()


def paths():
    return ["Head/%s/%d.png" % (sex, hid) for sex in ("Girl", "Boy") for hid in HEAD_IDS]


def make(path):
    _, sex, name = path.split("/")
    return portrait(sex, int(name[:-4]))


def manifest_lines():
    lines = ["| Photo | Skin | Hair | Style | Extras |", "|---|---|---|---|---|"]
    for sex in ("Girl", "Boy"):
        for hid in HEAD_IDS:
            t = traits(sex, hid)
            extras = [x for x, on in (("glasses", t["glasses"]), ("earrings", t["earrings"]),
                                      ("freckles", t["freckles"]), (t["beard"] or "", bool(t["beard"]))) if on]
            lines.append("| %s/%d | %s #%s | %s #%s | %s | %s |" % (
                sex, hid, t["skin"][0], t["skin"][1], t["hair"][0], t["hair"][1], t["style"], ", ".join(extras) or "-"))
    return lines
