"""What a car carries in its trunk and under its hood, as low-poly solids in the model kit's style
(vertex colours, bevelled boxes, flat shading): the harmless luggage the officer lifts out, the
eight kinds of contraband (the pop-up's pictures "Contraband/1".."8"), and the hood's jerrycan
and smoke (the code case and the bomb are trunkgames.py's). Each builder returns a geom.Mesh whose origin is the middle of
the thing's underside, so a thing stands where its node is placed.

The meshes live under "Props/Trunk/" (the model kit owns "Models/" and clears files it does not
make there)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
from models import geom  # noqa: E402
from models.geom import Mesh, box_points, centred_box, cylinder_points, ellipsoid_points, hexc, shade  # noqa: E402

MESH_DIR = "Props/Trunk/"
INK = hexc("#1d1a1a")
STEEL = hexc("#8a9098")
GOLD = hexc("#e0b020")


def _handle(m, x0, x1, y, z, color, h=0.06, t=0.025):
    """A carrying handle across the top: two posts and a grip."""
    for x in (x0, x1):
        m.solid(centred_box((x, y + h / 2, z), (t, h, t)), color)
    m.solid(box_points((x0 - t / 2, y + h - t, z - t / 2), (x1 + t / 2, y + h, z + t / 2)), color)


# ---- harmless luggage ----------------------------------------------------------------------------

def suitcase():
    m = Mesh()
    brown = hexc("#8a5a34")
    m.solid(box_points((-0.24, 0, -0.17), (0.24, 0.14, 0.17), 0.03), brown)
    for x in (-0.14, 0.14):  # straps
        m.solid(box_points((x - 0.025, -0.005, -0.175), (x + 0.025, 0.145, 0.175)), shade(brown, 0.6))
    m.solid(box_points((-0.07, 0.05, -0.2), (0.07, 0.09, -0.17), 0.01), INK)  # handle on its side
    return m


def sports_bag():
    m = Mesh()
    blue = hexc("#2f6fd0")
    m.solid(cylinder_points((0, 0.1, 0), 0.1, 0.5, 10, axis="x"), blue)
    m.solid(cylinder_points((0, 0.1, 0), 0.104, 0.08, 10, axis="x"), hexc("#f2f2f2"))
    for x in (-0.26, 0.26):
        m.solid(cylinder_points((x, 0.1, 0), 0.085, 0.02, 10, axis="x"), shade(blue, 0.7))
    m.solid(box_points((-0.12, 0.19, -0.02), (0.12, 0.21, 0.02)), INK)  # the strap lying on top
    return m


def parcel():
    m = Mesh()
    card = hexc("#c8a165")
    m.solid(box_points((-0.2, 0, -0.16), (0.2, 0.2, 0.16), 0.01), card)
    m.solid(box_points((-0.205, 0.19, -0.03), (0.205, 0.205, 0.03)), hexc("#e8d9b0"))  # tape
    m.solid(box_points((0.06, 0.06, -0.165), (0.16, 0.14, -0.16)), hexc("#f3ead6"))     # label
    return m


def toolbox():
    m = Mesh()
    red = hexc("#e04040")
    m.solid(box_points((-0.22, 0, -0.1), (0.22, 0.15, 0.1), 0.02), red)
    m.solid(box_points((-0.2, 0.15, -0.08), (0.2, 0.18, 0.08), 0.015), shade(red, 0.8))
    m.solid(box_points((-0.05, 0.08, -0.105), (0.05, 0.12, -0.1)), STEEL)  # latch
    m.solid(box_points((-0.09, 0.18, -0.015), (0.09, 0.2, 0.015)), STEEL)   # the handle folded down
    return m


def football():
    m = Mesh()
    m.solid(ellipsoid_points((0, 0.11, 0), (0.11, 0.11, 0.11), rings=5, segments=10), hexc("#f2f2f2"),
            face_color=lambda nn: INK if abs(nn[0]) > 0.8 or abs(nn[2]) > 0.8 else None)
    return m


HARMLESS = [("suitcase", suitcase), ("bag", sports_bag), ("parcel", parcel), ("toolbox", toolbox),
            ("ball", football)]


# ---- contraband, by the pop-up's picture id ------------------------------------------------------

def money():
    m = Mesh()
    green = hexc("#5fae58")
    for i, (x, z) in enumerate(((-0.09, 0), (0.09, 0.02), (0, -0.1))):
        y = 0.05 * (i // 2)
        m.solid(box_points((x - 0.08, y, z - 0.04), (x + 0.08, y + 0.05, z + 0.04), 0.005), green)
        m.solid(box_points((x - 0.02, y - 0.002, z - 0.041), (x + 0.02, y + 0.052, z + 0.041)), hexc("#f3ead6"))
    return m


def drugs():
    m = Mesh()
    for x, z, r in ((-0.08, 0, 0), (0.08, 0.02, 20), (0, -0.09, -15)):
        m.solid(geom.place(centred_box((0, 0.04, 0), (0.15, 0.08, 0.1), 0.03), pos=(x, 0, z), rot=(0, r, 0)),
                hexc("#f4f4f0"))
        m.solid(geom.place(centred_box((0, 0.081, 0), (0.05, 0.005, 0.1)), pos=(x, 0, z), rot=(0, r, 0)),
                hexc("#e04040"))
    return m


def wine():
    m = Mesh()
    glass = hexc("#3b6b3a")
    for z in (-0.05, 0.05):  # two bottles lying side by side
        m.solid(cylinder_points((0, 0.045, z), 0.045, 0.2, 8, axis="x"), glass)
        m.solid(cylinder_points((0.14, 0.045, z), 0.018, 0.08, 6, axis="x", radius_top=0.015), glass)
        m.solid(cylinder_points((0.185, 0.045, z), 0.02, 0.02, 6, axis="x"), hexc("#8a2030"))
        m.solid(cylinder_points((-0.01, 0.045, z), 0.047, 0.07, 8, axis="x"), hexc("#f3ead6"))
    return m


def gun():
    m = Mesh()
    dark = hexc("#2b2b30")
    m.solid(box_points((-0.12, 0.03, -0.02), (0.1, 0.07, 0.02), 0.008), dark)                # slide
    m.solid(geom.place(box_points((-0.03, -0.05, -0.022), (0.03, 0.05, 0.022), 0.008),
                       pos=(0.06, 0.0, 0), rot=(0, 0, -15)), shade(dark, 1.4))                  # grip
    m.solid(box_points((-0.02, 0.0, -0.006), (0.03, 0.03, 0.006)), dark)                     # guard
    return geom_lift(m, 0.06)


def star():
    m = Mesh()
    grey = hexc("#c8ccd6")
    for a in (0, 90):
        m.solid(geom.place(centred_box((0, 0.01, 0), (0.24, 0.015, 0.05)), rot=(0, a + 20, 0)), grey)
    m.solid(cylinder_points((0, 0.012, 0), 0.03, 0.02, 8), hexc("#3a3f47"))
    return m


def grenade():
    m = Mesh()
    olive = hexc("#4e6b2e")
    m.solid(ellipsoid_points((0, 0.07, 0), (0.055, 0.07, 0.055), rings=4, segments=8), olive)
    m.solid(cylinder_points((0, 0.15, 0), 0.022, 0.03, 6), STEEL)
    m.solid(box_points((0.02, 0.1, -0.01), (0.045, 0.16, 0.01)), STEEL)   # lever
    m.solid(cylinder_points((-0.035, 0.15, 0), 0.018, 0.006, 8, axis="z"), GOLD)  # pin ring
    return m


def machine_gun():
    m = Mesh()
    dark = hexc("#2b2b30")
    m.solid(box_points((-0.2, 0.06, -0.025), (0.12, 0.12, 0.025), 0.01), dark)      # body
    m.solid(cylinder_points((0.24, 0.095, 0), 0.012, 0.25, 6, axis="x"), STEEL)      # barrel
    m.solid(box_points((-0.36, 0.04, -0.02), (-0.2, 0.11, 0.02), 0.01), hexc("#6b4a2b"))  # stock
    m.solid(box_points((-0.02, -0.06, -0.018), (0.03, 0.06, 0.018), 0.006), dark)    # magazine
    return geom_lift(m, 0.06)


def knife():
    m = Mesh()
    m.solid(box_points((-0.16, 0.0, -0.015), (-0.04, 0.025, 0.015), 0.006), hexc("#2b2b30"))  # handle
    m.solid([(-0.04, 0.0, -0.02), (-0.04, 0.0, 0.02), (-0.04, 0.012, -0.02), (-0.04, 0.012, 0.02),
             (0.16, 0.0, 0.0), (0.16, 0.012, 0.0), (0.1, 0.0, 0.025), (0.1, 0.012, 0.025)], hexc("#d8dde4"))
    return m


def geom_lift(m, dy):
    """The mesh moved up by dy, so a thing built round its middle rests on its underside."""
    m.v = [(x, y + dy, z) for (x, y, z) in m.v]
    return m


CONTRABAND = {1: ("money", money), 2: ("drugs", drugs), 3: ("wine", wine), 4: ("gun", gun), 5: ("star", star),
              6: ("grenade", grenade), 7: ("machineGun", machine_gun), 8: ("knife", knife)}


# ---- the hood's props ----------------------------------------------------

def jerrycan():
    m = Mesh()
    red = hexc("#d8262a")
    m.solid(box_points((-0.08, 0, -0.16), (0.08, 0.36, 0.16), 0.025), red)
    m.solid(cylinder_points((0, 0.39, -0.1), 0.025, 0.06, 6), hexc("#f2f2f2"))
    _handle(m, -0.0, 0.0, 0.36, 0.06, shade(red, 0.7))
    return m


MESHES = {}


def mesh_path(name, make):
    """Registers a builder and returns the mesh's resource path."""
    path = MESH_DIR + name
    MESHES.setdefault(path, make)
    return path


def mesh_files():
    """Resource path -> function making the mesh JSON, for every mesh registered so far."""
    return {path: (lambda make=make: make().to_json()) for path, make in sorted(MESHES.items())}


def floor_pan(style):
    """The floor under a car's cabin, between the wheel arches: the seated driver's feet rest on
    it instead of showing below the sills."""
    from models import cars
    s = cars.STYLES[style]
    W = s.width / 2
    z = s.wheelbase - s.wheel_r - 0.1
    m = Mesh()
    m.solid(box_points((-W + 0.04, 0.1, -z), (W - 0.04, s.wheel_r * 0.9 + 0.02, z), 0.02), hexc("#26262a"))
    return m
