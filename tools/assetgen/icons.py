"""Bold pictograms on transparent backgrounds: the police tools ("Item/<n>" and
their grey backing "Item/<n>_bg"), the contraband goods ("Contraband/<n>") and
the home furniture pads ("HomeIcon/<n>")."""
import math
from raster import (Canvas, hexc, shade, hsv, circle, ellipse, rect, line, polygon, arc, ring,
                    union, subtract, intersect, rotate, translate, mirror_x)

INK = hexc("1f2430")
OW = 4.0


class Pen:
    """Paints layers with a dark outline; a grey pen paints the same layers as
    one flat silhouette (the backing picture a progress fill runs over)."""

    def __init__(self, canvas, grey=False):
        self.c, self.grey = canvas, grey

    def __call__(self, shape, color, ow=OW, alpha=1.0):
        if isinstance(color, str):
            color = hexc(color)
        if self.grey:
            self.c.fill(shape, hexc("5d6470"), alpha=1.0, outline=hexc("3b4048"), ow=ow)
        else:
            self.c.fill(shape, color, alpha=alpha, outline=INK, ow=ow)

    def flat(self, shape, color, alpha=1.0):
        """A detail without outline (highlights, stripes); skipped in grey."""
        if self.grey:
            return
        if isinstance(color, str):
            color = hexc(color)
        self.c.fill(shape, color, alpha=alpha)


def shadow(c):
    c.fill(ellipse(128, 232, 84, 12), (0, 0, 0), alpha=0.18)


# ---- police tools ----------------------------------------------------------

def tool_scanner(p):
    p(line(158, 158, 214, 214, 30), "3a4a6a")
    p(circle(112, 112, 70), "2f6fd0")
    p(circle(112, 112, 52), "bfe3ff")
    p.flat(arc(112, 112, 38, 200, 260, 8), "ffffff", alpha=0.8)
    for k in range(3):
        p.flat(line(78, 96 + 16 * k, 146, 96 + 16 * k, 4), "2f6fd0", alpha=0.6)


def tool_medical(p):
    p(rect(92, 52, 164, 92, 14), "b8c0c8")
    p.flat(rect(106, 64, 150, 92, 6), (0, 0, 0), alpha=0.0)
    p(rect(40, 78, 216, 212, 20), "f4f6f8")
    p.flat(rect(40, 78, 216, 104, 20), "d63b3b")
    p(union(rect(110, 112, 146, 202, 4), rect(82, 140, 174, 174, 4)), "e23c3c", ow=3)


def tool_taser(p):
    body = polygon([(40, 90), (196, 90), (206, 104), (206, 132), (120, 132), (104, 206), (62, 206), (74, 132), (40, 132)])
    p(body, "f2c230")
    p(rect(196, 100, 230, 122, 4), "3a3f47")
    p(rect(80, 140, 96, 180, 4), "3a3f47", ow=2)
    p(polygon([(172, 150), (132, 196), (156, 196), (138, 240), (196, 180), (170, 180), (190, 150)]), "4fc3f7", ow=3)


def tool_knife(p):
    blade = polygon([(60, 196), (176, 80), (212, 44), (200, 96), (92, 204)])
    p(blade, "d9dee4")
    p.flat(polygon([(70, 196), (176, 90), (204, 60), (196, 94), (90, 198)]), "ffffff", alpha=0.5)
    p(rotate(rect(28, 170, 96, 204, 10), 62, 187, -45), "2a2d33")
    p(rotate(rect(84, 164, 96, 212, 3), 90, 188, -45), "f08a24")


def tool_extinguisher(p):
    p(rect(80, 80, 176, 224, 30), "e0302a")
    p.flat(rect(92, 100, 110, 200, 8), "ffffff", alpha=0.35)
    p(rect(112, 44, 144, 82, 6), "3a3f47")
    p(polygon([(140, 48), (206, 36), (210, 52), (144, 62)]), "3a3f47")
    p(line(112, 56, 60, 120, 10), "2a2d33")
    p(rect(94, 132, 162, 170, 6), "f4f6f8", ow=3)


def tool_wanted(p):
    p(rotate(rect(52, 30, 204, 226, 6), 128, 128, -4), "f1e2b8")
    p(circle(128, 104, 34), "6b4d3a")
    p(ellipse(128, 178, 54, 32), "6b4d3a")
    p.flat(rect(60, 30, 196, 48), "c0392b")
    for x in (82, 128, 174):
        p.flat(circle(x, 214, 7), "c0392b")


def tool_wrench(p):
    head = subtract(circle(168, 84, 46), rotate(rect(150, 20, 186, 86, 4), 168, 84, 45))
    p(union(line(70, 190, 150, 104, 32), head), "9aa4b0")
    p(circle(64, 196, 22), "9aa4b0")
    p(circle(64, 196, 8), "3a3f47", ow=2)
    teeth = [rotate(rect(184, 150, 200, 230, 3), 192, 190, a) for a in (0, 45, 90, 135)]
    p(subtract(union(circle(192, 190, 30), *teeth), circle(192, 190, 12)), "f0a030", ow=3)


def tool_scope(p):
    p(circle(128, 128, 92), "2f3a2f")
    p(circle(128, 128, 76), "a8e0b0")
    p.flat(circle(128, 128, 76), "4caf50", alpha=0.25)
    for a, b in (((128, 56), (128, 104)), ((128, 152), (128, 200)), ((56, 128), (104, 128)), ((152, 128), (200, 128))):
        p.flat(line(a[0], a[1], b[0], b[1], 5), "1f2430")
    p.flat(ring(128, 128, 22, 4), "d32f2f")
    p.flat(circle(128, 128, 5), "d32f2f")


def tool_cone(p):
    p(rect(44, 200, 212, 226, 8), "f07a18")
    p(polygon([(128, 28), (144, 28), (188, 204), (68, 204), (112, 28)]), "f58a24")
    p.flat(polygon([(100, 84), (156, 84), (164, 116), (92, 116)]), "ffffff")
    p.flat(polygon([(84, 146), (172, 146), (180, 176), (76, 176)]), "ffffff")


TOOLS = [tool_scanner, tool_medical, tool_taser, tool_knife, tool_extinguisher,
         tool_wanted, tool_wrench, tool_scope, tool_cone]


# ---- contraband ------------------------------------------------------------

def cb_money(p):
    for k in range(4):
        y = 170 - k * 22
        p(rotate(rect(40, y - 30, 216, y + 30, 6), 128, y, -6 + k * 3), "3f9a4f")
    p.flat(rotate(ring(128, 104, 20, 5), 128, 104, 3), "d9f2c8")
    p(rect(112, 66, 144, 146, 2), "e8d27a", ow=3)


def cb_drugs(p):
    bag = polygon([(60, 70), (196, 70), (204, 210), (52, 210)])
    p(bag, "eef2f5", alpha=0.95)
    p(rect(56, 60, 200, 76, 4), "4a90d9")
    p.flat(ellipse(128, 170, 60, 34), "ffffff")
    for x, y, ang in ((86, 206, 20), (166, 214, -30)):
        pill = rotate(rect(x - 26, y - 11, x + 26, y + 11, 11), x, y, ang)
        p(pill, "e84d8a", ow=3)


def cb_wine(p):
    p(union(rect(104, 24, 152, 100, 8), ellipse(128, 110, 46, 30), rect(82, 110, 174, 226, 22)), "6a1b3a")
    p(rect(104, 20, 152, 44, 4), "d4a83a")
    p(rect(90, 136, 166, 192, 4), "f1e2b8", ow=3)
    p.flat(circle(128, 164, 14), "6a1b3a")
    p.flat(rect(96, 116, 106, 216, 4), "ffffff", alpha=0.25)


def cb_gun(p):
    slide = polygon([(40, 80), (210, 80), (214, 114), (40, 114)])
    grip = polygon([(60, 112), (112, 112), (102, 214), (48, 214)])
    p(union(slide, grip), "474d57")
    p(arc(120, 118, 20, 0, 150, 6), "474d57")
    p.flat(rect(60, 88, 200, 96, 3), "7a828e")
    p.flat(rect(60, 140, 94, 200, 6), "2e3238")


def cb_star(p):
    pts = []
    for k in range(8):
        a = math.radians(k * 45 - 90)
        r = 100 if k % 2 == 0 else 30
        pts.append((128 + r * math.cos(a), 128 + r * math.sin(a)))
    p(rotate(polygon(pts), 128, 128, 15), "c8d0da")
    p(circle(128, 128, 16), "4a525e", ow=3)
    p.flat(circle(128, 128, 7), "eef2f5")


def cb_grenade(p):
    p(ellipse(122, 148, 64, 78), "5f7a3a")
    for y in (116, 148, 180):
        p.flat(line(66, y, 178, y, 4), "3e5226")
    p.flat(line(122, 74, 122, 222, 4), "3e5226")
    p(rect(102, 56, 142, 82, 4), "7d858f")
    p(polygon([(140, 60), (196, 96), (188, 108), (134, 76)]), "7d858f")
    p(ring(92, 52, 16, 6), "d4a83a", ow=2)


def cb_machinegun(p):
    body = polygon([(20, 96), (176, 96), (176, 84), (232, 84), (232, 100), (190, 100), (190, 124), (20, 124)])
    p(body, "2f3338")
    p(polygon([(20, 104), (20, 150), (44, 150), (60, 124)]), "6b4a2e")
    p(polygon([(100, 122), (126, 122), (138, 196), (112, 200)]), "2f3338")
    p(polygon([(150, 122), (172, 122), (166, 168), (146, 168)]), "6b4a2e")
    p.flat(rect(60, 102, 170, 108, 2), "6a717c")


def cb_knife(p):
    blade = polygon([(60, 120), (176, 92), (236, 104), (190, 136), (60, 140)])
    p(blade, "cfd6de")
    p.flat(polygon([(68, 126), (174, 100), (224, 106), (184, 124), (68, 132)]), "ffffff", alpha=0.45)
    p(rotate(rect(10, 118, 52, 146, 8), 31, 132, 6), "8a5a32")
    p(rect(48, 104, 64, 156, 6), "3a3f47")


def cb_box(p):
    p(polygon([(40, 90), (128, 60), (216, 90), (216, 196), (128, 226), (40, 196)]), "c8925a")
    p.flat(polygon([(40, 90), (128, 120), (216, 90), (128, 60)]), "e0ae78")
    p(line(128, 120, 128, 226, 4), "8a5a32", ow=1)
    p.flat(polygon([(76, 78), (164, 108), (164, 126), (76, 96)]), "e9d8a6")


def cb_pills(p):
    p(rect(70, 70, 186, 222, 16), "f08a24", alpha=0.95)
    p(rect(62, 40, 194, 78, 8), "f4f6f8")
    p(rect(86, 116, 170, 176, 4), "f4f6f8", ow=3)
    p.flat(union(rect(122, 126, 134, 166), rect(108, 140, 148, 152)), "e23c3c")


def cb_diamond(p):
    outline_ = polygon([(60, 96), (96, 56), (160, 56), (196, 96), (128, 210)])
    p(outline_, "5fd3e8")
    p.flat(polygon([(60, 96), (196, 96), (128, 210)]), "3aa9c8")
    p.flat(polygon([(96, 56), (128, 96), (160, 56)]), "b8f0fa")
    p.flat(polygon([(96, 96), (128, 210), (160, 96)]), "78dcef")


def cb_sack(p):
    p(union(ellipse(128, 160, 84, 66), polygon([(96, 60), (160, 60), (150, 104), (106, 104)])), "b89a5e")
    p(rect(96, 92, 160, 108, 6), "6b4a2e")
    p(circle(128, 166, 28), "f2c230", ow=3)
    p.flat(ring(128, 166, 16, 4), "b08a1a")


CONTRABAND = [cb_money, cb_drugs, cb_wine, cb_gun, cb_star, cb_grenade, cb_machinegun, cb_knife,
              cb_box, cb_pills, cb_diamond, cb_sack]


# ---- home furniture --------------------------------------------------------
# One pictogram per furniture name of the home; the main colour walks the hue
# circle by the golden ratio, so neighbouring pads never share a colour.

def home_colour(i):
    return hsv(0.08 + i * 0.618034, 0.62, 0.9)


def h_lazysofa(p, c):
    p(rect(44, 120, 212, 200, 30), c)
    p(rect(60, 80, 196, 140, 24), shade(c, 0.85))
    p(rect(60, 196, 76, 220, 3), "6b4a2e")
    p(rect(180, 196, 196, 220, 3), "6b4a2e")
    p.flat(ellipse(110, 120, 20, 10), "ffffff", alpha=0.25)


def h_floor(p, c):
    tile = polygon([(128, 56), (224, 128), (128, 200), (32, 128)])
    p(tile, c)
    for k in range(1, 4):
        t = k / 4
        p.flat(line(128 + (32 - 128) * t, 56 + 72 * t, 224 + (128 - 224) * t, 128 + 72 * t, 3), shade(c, 0.7))
        p.flat(line(128 + (224 - 128) * t, 56 + 72 * t, 32 + (128 - 32) * t, 128 + 72 * t, 3), shade(c, 0.7))


def h_wallpaper(p, c):
    p(rect(56, 40, 200, 216, 4), c)
    for x in range(76, 200, 32):
        p.flat(line(x, 40, x, 216, 8), shade(c, 1.3))
    p(rotate(rect(180, 150, 230, 222, 6), 205, 186, 20), shade(c, 0.8))


def h_sofa(p, c):
    p(rect(36, 90, 220, 160, 18), shade(c, 0.85))
    p(rect(30, 130, 226, 196, 16), c)
    p(rect(24, 110, 60, 196, 14), shade(c, 0.9))
    p(rect(196, 110, 232, 196, 14), shade(c, 0.9))
    p.flat(line(128, 136, 128, 190, 3), shade(c, 0.7))


def h_plants(p, c):
    for ang in (-40, -15, 15, 40, 0):
        leaf = rotate(ellipse(128, 86, 18, 54), 128, 140, ang)
        p(leaf, "4caf50", ow=3)
    p(polygon([(84, 140), (172, 140), (160, 220), (96, 220)]), c)
    p(rect(78, 130, 178, 150, 4), shade(c, 0.8))


def h_car(p, c):
    p(union(rect(30, 120, 226, 186, 20), polygon([(72, 124), (96, 76), (168, 76), (196, 124)])), c)
    p.flat(polygon([(88, 118), (104, 88), (126, 88), (126, 118)]), "cfeaff")
    p.flat(polygon([(136, 118), (136, 88), (160, 88), (180, 118)]), "cfeaff")
    for x in (76, 180):
        p(circle(x, 188, 24), "2a2d33")
        p(circle(x, 188, 10), "b8c0c8", ow=2)


def h_dining(p, c):
    p(ellipse(128, 112, 96, 30), c)
    p(rect(118, 124, 138, 204, 3), shade(c, 0.7))
    p(rect(84, 200, 172, 212, 4), shade(c, 0.7))
    p(circle(100, 104, 12), "f4f6f8", ow=2)
    p(circle(156, 104, 12), "f4f6f8", ow=2)


def h_filecabinet(p, c):
    p(rect(70, 36, 186, 220, 8), c)
    for y in (44, 104, 164):
        p(rect(80, y, 176, y + 50, 4), shade(c, 1.15), ow=3)
        p.flat(rect(110, y + 20, 146, y + 28, 3), "3a3f47")


def h_cooking(p, c):
    p(rect(30, 110, 226, 214, 6), c)
    p(rect(24, 96, 232, 116, 4), "d9dee4")
    p(rect(48, 128, 120, 200, 4), shade(c, 1.2), ow=3)
    p(rect(136, 128, 208, 200, 4), shade(c, 1.2), ow=3)
    p(ellipse(96, 78, 36, 14), "3a3f47", ow=3)
    p(rect(128, 74, 178, 82, 3), "3a3f47", ow=2)


def h_watercooler(p, c):
    p(rect(86, 110, 170, 224, 8), "eef2f5")
    p(union(rect(96, 30, 160, 104, 16), rect(116, 100, 140, 116)), c, alpha=0.85)
    p.flat(rect(104, 44, 116, 96, 4), "ffffff", alpha=0.5)
    p(rect(104, 140, 120, 156, 3), "3a7ad9", ow=2)
    p(rect(136, 140, 152, 156, 3), "d93a3a", ow=2)


def h_upgrade(p, c):
    arrow = polygon([(128, 30), (210, 120), (164, 120), (164, 220), (92, 220), (92, 120), (46, 120)])
    p(arrow, c)
    p.flat(polygon([(128, 56), (180, 112), (152, 112), (152, 206), (128, 206)]), "ffffff", alpha=0.25)


def h_toolcabinet(p, c):
    p(rect(50, 70, 206, 220, 8), c)
    p(rect(40, 56, 216, 78, 4), shade(c, 0.8))
    for y in (92, 134, 176):
        p(rect(62, y, 194, y + 32, 4), shade(c, 1.15), ow=3)
        p.flat(rect(108, y + 12, 148, y + 20, 3), "3a3f47")
    p(rotate(line(150, 40, 200, 40, 8), 175, 40, -20), "9aa4b0", ow=2)


def h_arcade(p, c):
    p(polygon([(70, 30), (186, 30), (186, 224), (70, 224), (70, 150), (60, 130), (70, 110)]), c)
    p(rect(86, 50, 170, 108, 4), "1f2a44")
    p.flat(rect(98, 62, 122, 74), "7cf27c")
    p.flat(rect(134, 84, 158, 96), "f27c7c")
    p(rect(78, 124, 178, 146, 4), shade(c, 0.7), ow=3)
    p(line(104, 134, 100, 118, 5), "2a2d33", ow=2)
    p(circle(99, 116, 6), "e23c3c", ow=2)
    p(circle(150, 134, 6), "f2c230", ow=2)


def h_aquarium(p, c):
    p(rect(36, 60, 220, 190, 8), "a8dcf0", alpha=0.9)
    p(rect(30, 186, 226, 212, 4), c)
    p(polygon([(100, 120), (140, 100), (140, 140)]), "f08a24", ow=3)
    p(ellipse(150, 120, 28, 18), "f08a24", ow=3)
    p.flat(circle(160, 114, 3), "1f2430")
    for x, y in ((70, 90), (80, 74), (190, 150)):
        p.flat(ring(x, y, 6, 2), "ffffff")
    p(ellipse(66, 178, 18, 30), "4caf50", ow=3)


def h_cabinet(p, c):
    p(rect(56, 40, 200, 214, 8), c)
    p.flat(line(128, 50, 128, 204, 4), shade(c, 0.65))
    p(circle(114, 128, 6), "d4a83a", ow=2)
    p(circle(142, 128, 6), "d4a83a", ow=2)
    p(rect(62, 210, 78, 226, 2), "3a3f47")
    p(rect(178, 210, 194, 226, 2), "3a3f47")


def h_jukebox(p, c):
    p(union(rect(60, 100, 196, 224, 8), ellipse(128, 100, 68, 64)), c)
    p(subtract(ellipse(128, 104, 48, 44), rect(0, 120, 256, 256)), "ffe28a", ow=3)
    p(rect(82, 136, 174, 176, 4), "2a2d33", ow=3)
    for x in (96, 116, 136, 156):
        p.flat(line(x, 186, x, 214, 5), shade(c, 0.7))
    p.flat(ring(128, 156, 12, 3), "ffe28a")


def h_sundries(p, c):
    p(rect(40, 130, 150, 220, 6), c)
    p(rotate(rect(120, 80, 210, 170, 6), 165, 125, 12), shade(c, 0.8))
    p(ellipse(188, 196, 36, 26), "b8c0c8")
    p.flat(line(40, 160, 150, 160, 4), shade(c, 0.6))


def h_tablesoccer(p, c):
    p(rect(40, 80, 216, 180, 10), c)
    p(rect(56, 94, 200, 166, 4), "4caf50", ow=3)
    for x in (92, 128, 164):
        p(line(x, 60, x, 200, 6), "b8c0c8", ow=2)
        p.flat(rect(x - 6, 120, x + 6, 140, 3), "e23c3c" if x != 128 else "3a7ad9")
    p(rect(56, 180, 72, 224, 3), shade(c, 0.7))
    p(rect(184, 180, 200, 224, 3), shade(c, 0.7))


def h_freezer(p, c):
    p(rect(70, 30, 186, 226, 14), "eef2f5")
    p.flat(line(70, 100, 186, 100, 4), "9aa4b0")
    p(rect(160, 50, 170, 84, 4), c, ow=2)
    p(rect(160, 118, 170, 170, 4), c, ow=2)
    p.flat(rotate(union(line(106, 150, 134, 150, 4), line(120, 136, 120, 164, 4)), 120, 150, 45), c)
    p.flat(union(line(106, 150, 134, 150, 4), line(120, 136, 120, 164, 4)), c)


def h_bookrack(p, c):
    p(rect(40, 120, 216, 212, 6), shade(c, 0.7))
    cols = ["e23c3c", "3a7ad9", "f2c230", "4caf50", "8a5ad9", "f08a24"]
    x = 52
    for k, w in enumerate((20, 16, 24, 18, 22, 20, 14)):
        h = 60 + (k * 13) % 26
        p(rect(x, 200 - h, x + w, 200, 2), cols[k % 6], ow=2)
        x += w + 2


def h_automat(p, c):
    p(rect(60, 30, 196, 226, 10), c)
    p(rect(76, 46, 152, 170, 4), "cfeaff")
    for r_ in range(3):
        for k in range(3):
            p.flat(rect(84 + k * 22, 56 + r_ * 38, 100 + k * 22, 84 + r_ * 38, 3), ["e23c3c", "4caf50", "f2c230"][(r_ + k) % 3])
    p(rect(162, 60, 184, 120, 4), "3a3f47", ow=2)
    p(rect(80, 186, 176, 210, 4), "2a2d33", ow=2)


def h_pool(p, c):
    p(rect(30, 70, 226, 190, 16), "8a5a32")
    p(rect(46, 86, 210, 174, 4), c, ow=2)
    for x, y, col in ((96, 130, "f4f6f8"), (150, 116, "e23c3c"), (164, 140, "f2c230"), (176, 124, "3a7ad9")):
        p(circle(x, y, 9), col, ow=2)
    p(line(20, 220, 90, 136, 6), "d4a83a", ow=2)


def h_bookcase(p, c):
    p(rect(56, 30, 200, 226, 6), c)
    for y in (44, 104, 164):
        p(rect(68, y, 188, y + 50, 2), shade(c, 0.6), ow=2)
        x = 74
        for k, w in enumerate((12, 16, 10, 14, 18, 12)):
            p.flat(rect(x, y + 10 + (k % 3) * 4, x + w, y + 50), ["f4f6f8", "e23c3c", "3a7ad9", "f2c230"][k % 4])
            x += w + 3


def h_desk(p, c):
    p(rect(30, 100, 226, 124, 6), c)
    p(rect(40, 120, 56, 214, 3), shade(c, 0.7))
    p(rect(150, 120, 216, 214, 4), shade(c, 0.85))
    p.flat(rect(170, 150, 196, 158, 2), "3a3f47")
    p(rect(60, 70, 110, 100, 4), "f4f6f8", ow=3)


def h_minigolf(p, c):
    p(ellipse(128, 180, 100, 34), c)
    p(ellipse(160, 180, 14, 6), "1f2430", ow=2)
    p(line(160, 70, 160, 180, 5), "d9dee4", ow=2)
    p(polygon([(162, 70), (206, 86), (162, 102)]), "e23c3c", ow=3)
    p(circle(80, 176, 10), "f4f6f8", ow=2)
    p(line(40, 110, 76, 166, 6), "3a3f47", ow=2)


def h_display(p, c):
    p(rect(60, 130, 196, 220, 6), shade(c, 0.8))
    p(rect(70, 40, 186, 134, 6), "cfeaff", alpha=0.8)
    p(circle(128, 96, 22), c, ow=3)
    p.flat(circle(120, 88, 6), "ffffff", alpha=0.6)


def h_meeting(p, c):
    p(ellipse(128, 132, 104, 42), c)
    for x, y in ((60, 80), (128, 70), (196, 80), (60, 186), (128, 196), (196, 186)):
        p(circle(x, y, 14), shade(c, 0.6), ow=3)


def h_coffee(p, c):
    p(rect(36, 130, 220, 154, 10), c)
    p(rect(50, 150, 66, 210, 3), shade(c, 0.7))
    p(rect(190, 150, 206, 210, 3), shade(c, 0.7))
    p(rect(100, 92, 140, 130, 6), "f4f6f8", ow=3)
    p(ring(146, 110, 10, 5), "f4f6f8", ow=2)
    for x in (112, 126):
        p.flat(arc(x, 78, 8, 100, 260, 3), "9aa4b0")


def h_projector(p, c):
    p(rect(50, 120, 190, 184, 12), c)
    p(circle(180, 152, 26), "3a3f47", ow=3)
    p(circle(180, 152, 14), "cfeaff", ow=2)
    p.flat(polygon([(196, 140), (250, 100), (250, 204), (196, 164)]), "fff3b0", alpha=0.6)
    p(rect(70, 184, 84, 210, 3), "3a3f47")
    p(rect(150, 184, 164, 210, 3), "3a3f47")


def h_board(p, c):
    p(rect(36, 44, 220, 176, 6), "f4f6f8")
    p(rect(36, 44, 220, 176, 6), c, alpha=0.0)
    p.flat(rect(36, 44, 220, 60, 6), c)
    p.flat(line(60, 100, 180, 100, 6), shade(c, 0.7))
    p.flat(line(60, 130, 150, 130, 6), shade(c, 0.7))
    p(line(80, 176, 60, 226, 8), shade(c, 0.6), ow=2)
    p(line(176, 176, 196, 226, 8), shade(c, 0.6), ow=2)


def h_carpet(p, c):
    rug = polygon([(30, 150), (128, 100), (226, 150), (128, 200)])
    p(rug, c)
    p.flat(polygon([(66, 150), (128, 119), (190, 150), (128, 181)]), shade(c, 1.3))
    p.flat(polygon([(100, 150), (128, 136), (156, 150), (128, 164)]), shade(c, 0.7))


def h_computer(p, c):
    p(rect(30, 150, 226, 168, 6), c)
    p(rect(40, 166, 56, 224, 3), shade(c, 0.7))
    p(rect(200, 166, 216, 224, 3), shade(c, 0.7))
    p(rect(80, 50, 176, 120, 6), "2a2d33")
    p.flat(rect(88, 58, 168, 112, 2), "5fb0f0")
    p(rect(118, 118, 138, 146, 2), "3a3f47", ow=2)
    p(rect(86, 138, 170, 150, 3), "9aa4b0", ow=2)


def h_bed(p, c):
    p(rect(30, 70, 60, 214, 8), shade(c, 0.6))
    p(rect(44, 130, 226, 190, 10), c)
    p(rect(60, 104, 110, 136, 12), "f4f6f8", ow=3)
    p(rect(100, 118, 226, 176, 12), shade(c, 1.25), ow=3)
    p(rect(210, 170, 224, 214, 3), shade(c, 0.6))


def h_tv(p, c):
    p(rect(30, 50, 226, 176, 8), "2a2d33")
    p.flat(rect(40, 60, 216, 166, 3), c)
    p.flat(polygon([(150, 64), (210, 64), (120, 162), (60, 162)]), "ffffff", alpha=0.2)
    p(polygon([(112, 176), (144, 176), (160, 206), (96, 206)]), "3a3f47")


def h_treadmill(p, c):
    p(polygon([(30, 190), (200, 150), (220, 170), (50, 212)]), "2a2d33")
    p(line(190, 152, 196, 60, 10), c)
    p(rect(166, 44, 226, 74, 8), c)
    p.flat(rect(180, 52, 212, 64, 2), "7cf27c")
    p.flat(line(56, 196, 196, 164, 4), "6a717c")


def h_nighttable(p, c):
    p(rect(70, 120, 186, 220, 8), c)
    p(rect(80, 132, 176, 170, 4), shade(c, 1.15), ow=3)
    p.flat(circle(128, 151, 5), "3a3f47")
    p(polygon([(104, 60), (152, 60), (166, 100), (90, 100)]), "ffe28a", ow=3)
    p(rect(124, 100, 132, 122, 2), "3a3f47", ow=2)


HOME = [h_lazysofa, h_floor, h_wallpaper, h_sofa, h_plants, h_car, h_dining, h_filecabinet,
        h_cooking, h_watercooler, h_upgrade, h_toolcabinet, h_arcade, h_aquarium, h_cabinet,
        h_jukebox, h_sundries, h_tablesoccer, h_freezer, h_bookrack, h_automat, h_pool,
        h_bookcase, h_desk, h_minigolf, h_display, h_meeting, h_coffee, h_projector, h_board,
        h_carpet, h_computer, h_bed, h_tv, h_treadmill, h_nighttable]


def picture(draw, grey=False, with_shadow=True):
    c = Canvas()
    if with_shadow and not grey:
        shadow(c)
    draw(Pen(c, grey))
    return c.png()


def paths():
    out = []
    for i in range(1, len(TOOLS) + 1):
        out += ["Item/%d.png" % i, "Item/%d_bg.png" % i]
    out += ["Contraband/%d.png" % i for i in range(1, len(CONTRABAND) + 1)]
    out += ["HomeIcon/%d.png" % i for i in range(1, len(HOME) + 1)]
    return out


def make(path):
    folder, name = path.split("/")
    key = name[:-4]
    if folder == "Item":
        grey = key.endswith("_bg")
        return picture(TOOLS[int(key.split("_")[0]) - 1], grey=grey)
    if folder == "Contraband":
        return picture(CONTRABAND[int(key) - 1])
    i = int(key)
    return picture(lambda p: HOME[i - 1](p, home_colour(i)))
