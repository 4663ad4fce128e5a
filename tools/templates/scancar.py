#!/usr/bin/env python3
"""Writes the speed trap: the three roads of the scan-car days (Prefab/ScanCarGame/ScanCarGame1-3)
with their traffic, the police car, the spike strip, the magnet, the laser gun and the camera and
officer poses; the strip's animations (Prefab/ScanCarGame/Anim/spring); the meshes of the gun, the
strip and the magnet; and the screen (UI/ScanCarUI). Run from anywhere; files go under assets/.
`--check` compares instead of writing.

The road runs along world z and the traffic drives towards -z in two lanes. The officer stands on
the left verge and turns from 0 degrees (looking up the road, +z) to 90 (across it, +x); the
police car waits on the same verge just up the road and cuts across to the lane of the car it
stops, then drives on out to the right; the strip lies folded on the verge and slides out across
both lanes. The speeds of each pool come from the level plan (levels.SCAN_POOLS)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/

from blocks import component, curve, empty, include, label, mesh, node, picture, rect, stretch  # noqa: E402
from checkpoint_content import paint_overrides  # noqa: E402
import levels  # noqa: E402
from models import geom  # noqa: E402
from templategen import run  # noqa: E402

GAME_POS = [0, 0, -600]      # a free area of the world, behind the checkpoint and far beyond its fog
LANES = [-2.5, 2.5]          # lane centres (x); cars alternate between them in pool order
START_Z = 170                # where every car enters the road
END_Z = -80                  # where every drive ends
ROAD_HALF = 6.0
OFFICER = (-8.5, 0, 0)
POLICE_HOME = (-15.5, 0, -28)  # down the road from the officer: a car read in passing can still be stopped
STRIP_Z = -15
MAGNET_REST = (0, 2, -20)
LIMIT_SIGN = (8.5, 0, 30)

PALETTE = {"navy": "#1F3A68", "blue": "#2F6FD0", "yellow": "#FFCC33", "green": "#38B24A", "red": "#E04040",
           "ink": "#1D1A1A", "cream": "#F3EAD6", "white": "#FFFFFF", "steel": "#8A94A6", "dark": "#3A3F4A",
           "asphalt": "#4B4F57", "grass": "#79AD57", "kerb": "#C9C4B8"}

STYLES = ["sedan", "hatchback", "van", "sedan", "hatchback", "sedan"]
PAINTS = ["blue", "red", "yellow", "green", "white", "orange", "teal", "silver", "purple", "cream", "navy", "black"]
# (woman?, photo id) of the drivers, taken from the people the checkpoint already has.
DRIVERS = [(False, 1), (True, 3), (False, 2), (True, 4), (False, 4), (True, 5), (False, 6), (True, 6),
           (False, 8), (True, 9), (False, 10), (True, 11)]
DRIVER_SEAT = (0.38, 0.05, -0.02)   # the kit car's seat, turned round with the car


def games():
    """Scan-car id -> (limit, number, pool) from the level plan; every map of an id agrees."""
    out = {}
    for row in levels.all_maps().values():
        s = row.get("scan")
        if s:
            out[s["id"]] = (s["limit"], s["number"], s["pool"])
    return out


# ---- meshes --------------------------------------------------------------------------------------

def _mesh(parts):
    m = geom.Mesh()
    for points, color in parts:
        m.solid(points, geom.hexc(color))
    return m.to_json()


def gun_mesh():
    """A hand-held radar gun: a box body, a round lens at the front, a grip and a sight on top. The
    grip sits at the origin, the barrel points along +z."""
    return _mesh([
        (geom.centred_box((0, 0.07, 0.06), (0.09, 0.1, 0.26), bevel=0.01), PALETTE["dark"]),
        (geom.cylinder_points((0, 0.07, 0.2), 0.06, 0.04, segments=10, axis="z"), PALETTE["ink"]),
        (geom.cylinder_points((0, 0.07, 0.225), 0.045, 0.012, segments=10, axis="z"), "#FF5050"),
        (geom.centred_box((0, -0.03, 0.0), (0.05, 0.12, 0.06)), PALETTE["ink"]),
        (geom.centred_box((0, 0.135, 0.05), (0.03, 0.03, 0.08)), PALETTE["yellow"]),
    ])


def strip_mesh():
    """The spike strip: a flat yellow-and-black band along x with a row of steel spikes."""
    parts = []
    length, n = 12.0, 12
    for i in range(n):
        x0 = -length / 2 + i * length / n
        parts.append((geom.box_points((x0, 0, -0.35), (x0 + length / n, 0.08, 0.35)),
                      PALETTE["yellow"] if i % 2 == 0 else PALETTE["ink"]))
    for i in range(n * 2):
        x = -length / 2 + (i + 0.5) * length / (n * 2)
        for z in (-0.18, 0.18):
            parts.append((geom.cylinder_points((x, 0.08, z), 0.07, 0.22, segments=4, radius_top=0.005),
                          PALETTE["steel"]))
    return _mesh(parts)


def magnet_mesh():
    """The crane magnet: a thick red disc with a steel rim and a hook block on top."""
    return _mesh([
        (geom.cylinder_points((0, 0, 0), 1.6, 0.5, segments=12), PALETTE["red"]),
        (geom.cylinder_points((0, -0.05, 0), 1.7, 0.15, segments=12), PALETTE["steel"]),
        (geom.centred_box((0, 0.5, 0), (0.8, 0.5, 0.8), bevel=0.05), PALETTE["dark"]),
    ])


MESHES = {
    "Prefab/ScanCarGame/Mesh/gun": gun_mesh,
    "Prefab/ScanCarGame/Mesh/strip": strip_mesh,
    "Prefab/ScanCarGame/Mesh/magnet": magnet_mesh,
}


# ---- the strip's two states ----------------------------------------------------------------------

STRIP_IN_X = -12.5
SPRING_CONTROLLER = "Prefab/ScanCarGame/Anim/spring"


def spring_controller():
    """Out: the strip slides across the road in 0.3 s and its collider is live from the first
    frame; in: it slides back and its collider is off. It waits folded on the verge."""
    def state(name, x_from, x_to, live):
        return {"name": name, "clip": {"length": 0.3, "loop": False, "curves": [
            curve("strip", "Transform", "localPosition", [(0, [x_from, 0, 0]), (0.3, [x_to, 0, 0])]),
            curve("", "BoxCollider", "enabled", [(0, 1 if live else 0), (0.3, 1 if live else 0)],
                  interpolation="constant")]}}
    return {"defaultState": "folded",
            "states": [state("folded", STRIP_IN_X, STRIP_IN_X, False), state("ScanCarSpringIn", 0, STRIP_IN_X, False),
                       state("ScanCarSpringOut", STRIP_IN_X, 0, True)]}


# ---- the road ------------------------------------------------------------------------------------

def road():
    length = START_Z - END_Z + 120
    mid = (START_Z + END_Z) / 2
    parts = [
        mesh("grass", "Cube", PALETTE["grass"], pos=(0, -0.15, mid), scale=(420, 0.2, length + 200)),
        mesh("asphalt", "Cube", PALETTE["asphalt"], pos=(0, 0.0, mid), scale=(ROAD_HALF * 2, 0.1, length)),
        mesh("kerbL", "Cube", PALETTE["kerb"], pos=(-ROAD_HALF - 0.3, 0.05, mid), scale=(0.6, 0.2, length)),
        mesh("kerbR", "Cube", PALETTE["kerb"], pos=(ROAD_HALF + 0.3, 0.05, mid), scale=(0.6, 0.2, length)),
        mesh("edgeL", "Cube", PALETTE["white"], pos=(-ROAD_HALF + 0.4, 0.06, mid), scale=(0.2, 0.02, length)),
        mesh("edgeR", "Cube", PALETTE["white"], pos=(ROAD_HALF - 0.4, 0.06, mid), scale=(0.2, 0.02, length)),
    ]
    dashes = [mesh("dash%d" % i, "Cube", PALETTE["white"], pos=(0, 0.06, z), scale=(0.22, 0.02, 4))
              for i, z in enumerate(range(END_Z - 50, START_Z + 60, 12))]
    parts.append(empty("centreLine", children=dashes))
    scenery = []
    for i, z in enumerate(range(END_Z - 30, START_Z + 80, 18)):
        for side, x in (("L", -26 - (i % 3) * 4), ("R", 16 + (i % 2) * 5)):
            scenery.append(mesh("tree%s%d" % (side, i), "Models/Env/tree%d" % ((i + (side == "R")) % 3), "#FFFFFF",
                                pos=(x, 0, z + (side == "R") * 7), rotation=(0, (i * 47) % 360, 0),
                                scale=(1.6, 1.6, 1.6)))
    for i, z in enumerate(range(END_Z, START_Z, 40)):
        scenery.append(mesh("lamp%d" % i, "Models/Props/lamp", "#FFFFFF", pos=(ROAD_HALF + 1.6, 0, z),
                            rotation=(0, -90, 0), scale=(1.5, 1.5, 1.5)))
    for i, z in enumerate((-23, -20, -17)):
        scenery.append(mesh("cone%d" % i, "Models/Props/cone", "#FFFFFF", pos=(-ROAD_HALF - 1.4, 0, z)))
    parts.append(empty("scenery", children=scenery))
    return empty("road", children=parts)


def limit_sign():
    """The speed-limit sign on the right verge; the screen writes the limit over it."""
    return empty("limitSign", pos=LIMIT_SIGN, children=[
        mesh("pole", "Cylinder", PALETTE["steel"], pos=(0, 1.6, 0), scale=(0.16, 1.6, 0.16)),
        mesh("ring", "Cylinder", PALETTE["red"], pos=(0, 4.0, 0), rotation=(90, 0, 0), scale=(2.2, 0.08, 2.2)),
        mesh("face", "Cylinder", PALETTE["white"], pos=(0, 4.0, -0.06), rotation=(90, 0, 0), scale=(1.7, 0.04, 1.7)),
        empty("limitPos", pos=(0, 4.0, 0)),
    ])


# ---- the cars ------------------------------------------------------------------------------------

def traffic_car(index, speed):
    style = STYLES[index % len(STYLES)]
    girl, head = DRIVERS[index % len(DRIVERS)]
    person = "Prefab/People/%s/%s%d" % ("Girl" if girl else "Boy", "Girl" if girl else "Boy", head)
    overrides = paint_overrides(style, PAINTS[index % len(PAINTS)])
    # References are paths from the game's root.
    at = "carGroup/car%d/" % (index + 1)
    return node("car%d" % (index + 1), position=(LANES[index % 2], 0, START_Z), components=[
        # The checkpoint car wakes first: it seats its driver before the scan car hides itself.
        component("Car", wheel=[at + "car/wheel%d" % w for w in range(1, 5)], IDF=at + "car/IDF", IDB=at + "car/IDB",
                  driverParent=at + "driverSeat"),
        component("ScanCar", Speed=speed)], children=[
        include("Models/Cars/%s/%s" % (style, style), name="car", rotation=[0, 180, 0], overrides=overrides),
        empty("driverSeat", pos=DRIVER_SEAT, rotation=(0, 180, 0), children=[include(person, name="driver")]),
        empty("carTop", pos=(0, 2.0, 0)),
    ])


def police_car():
    """At home on the left verge, nose towards the road. Its box is the contact with the traffic."""
    return node("police", position=POLICE_HOME, components=[
        component("ScanCar", IsPolice=True),
        component("BoxCollider", isTrigger=True, center=[0, 0.75, 0], size=[4.2, 1.3, 1.9]),
        component("Rigidbody", isKinematic=True, useGravity=False)], children=[
        include("Models/Cars/police/police", name="model", rotation=[0, 90, 0]),
        empty("carTop", pos=(0, 2.0, 0)),
    ])


def spike_strip():
    return node("spring", position=(0, 0, STRIP_Z), components=[
        component("ScanCarGameSpring", animator="spring"),
        component("Animator", controller=SPRING_CONTROLLER),
        {"type": "BoxCollider", "enabled": False, "isTrigger": True, "center": [0, 0.4, 0], "size": [12, 0.8, 1.0]},
        component("Rigidbody", isKinematic=True, useGravity=False)], children=[
        mesh("strip", "Prefab/ScanCarGame/Mesh/strip", "#FFFFFF", pos=(STRIP_IN_X, 0, 0)),
    ])


def magnet():
    return node("magnet", active=False, position=MAGNET_REST, children=[
        mesh("disc", "Prefab/ScanCarGame/Mesh/magnet", "#FFFFFF"),
        mesh("cable", "Cylinder", PALETTE["ink"], pos=(0, 20.7, 0), scale=(0.12, 20, 0.12)),
    ])


def laser_gun():
    """Held in the officer's right hand; its pose is the offset from the officer. The beam dips a
    little so that it meets the road at its far end and reads cars of every height on the way."""
    return node("gun", active=False, position=(0.2, 1.24, 0.5), rotation=(0.8, 0, 0), components=[
        component("ScanCarGun", shoot="gun/muzzle"),
        component("LineRenderer", startWidth=0.06, endWidth=0.03, startColor="#FF3030", endColor="#FF303060")],
        children=[mesh("body", "Prefab/ScanCarGame/Mesh/gun", "#FFFFFF"), empty("muzzle", pos=(0, 0.07, 0.24))])


def game(game_id):
    limit, number, pool = games()[game_id]
    children = [
        road(),
        limit_sign(),
        empty("CameraPos", pos=(-13, 8.5, -32), rotation=(11, 17, 0)),
        empty("LookCameraPos", pos=(-26, 14, -52), rotation=(18, 30, 0)),
        empty("roleCameraPos", pos=OFFICER, rotation=(0, 20, 0)),
        empty("endPos", pos=(0, 0, END_Z)),
        node("carGroup", children=[traffic_car(i, s) for i, s in enumerate(pool)]),
        police_car(),
        spike_strip(),
        magnet(),
        laser_gun(),
    ]
    return {"// what": "Speed trap %d: limit %d, %d catches to win, %d cars of which %d drive faster than the limit."
                       % (game_id, limit, number, len(pool), sum(1 for s in pool if s > limit)),
            "name": "ScanCarGame%d" % game_id, "position": GAME_POS,
            "components": [component("ScanCarGame", CameraPos="CameraPos", roleCameraPos="roleCameraPos", gun="gun",
                                     endPos="endPos", carGroup="carGroup", LookCameraPos="LookCameraPos",
                                     magnet="magnet", limitPos="limitSign/limitPos", plice="police:ScanCar",
                                     spring="spring:ScanCarGameSpring")],
            "children": children}


# ---- the screen ----------------------------------------------------------------------------------

def kit(name):
    return "UIKit/" + name


def pressable(name, color, pos, icon_children, text_key, text):
    """A stop button: a rounded panel with its picture on top and its label below."""
    comps = [{"type": "CanvasRenderer"}, {"type": "Image", "color": color, "sprite": kit("panel"), "imageType": "Sliced"},
             {"type": "Button"}, {"type": "ButtonSoundEffect"}]
    return node(name, rect((0.5, 0), pivot=(0.5, 0), size=(400, 210), pos=pos), comps, [
        node(name + "icon", rect((0.5, 1), pivot=(0.5, 1), size=(120, 100), pos=(0, -18)), [{"type": "CanvasRenderer"}],
             icon_children),
        label(text_key, text, size=56, node_rect=rect((0.5, 0), pivot=(0.5, 0), size=(380, 80), pos=(0, 22)),
              outline=True)])


def spike_icon():
    """A band with four spikes (turned squares)."""
    spikes = [picture("tooth%d" % i, PALETTE["white"], rect((0.5, 0.5), size=(30, 30), pos=(-39 + 26 * i, 8)))
              for i in range(4)]
    for tooth in spikes:
        tooth["rotation"] = [0, 0, 45]
    return spikes + [picture("band", PALETTE["ink"], rect((0.5, 0.5), size=(116, 22), pos=(0, -10)))]


def police_icon():
    """A little police car from the side: body, cabin, wheels and the light bar."""
    return [picture("roof", PALETTE["white"], rect((0.5, 0.5), size=(62, 26), pos=(0, 14))),
            picture("lights", PALETTE["red"], rect((0.5, 0.5), size=(26, 12), pos=(-8, 32))),
            picture("lights2", PALETTE["blue"], rect((0.5, 0.5), size=(14, 12), pos=(12, 32))),
            picture("hull", PALETTE["white"], rect((0.5, 0.5), size=(112, 30), pos=(0, -6))),
            picture("wheelA", PALETTE["ink"], rect((0.5, 0.5), size=(26, 26), pos=(-32, -22))),
            picture("wheelB", PALETTE["ink"], rect((0.5, 0.5), size=(26, 26), pos=(32, -22)))]


def gauge():
    """The gauge template, hidden: a dark badge with a filling ring and the speed number."""
    ring = picture("speed", "#00FF00", rect((0.5, 0.5), size=(112, 112)), sprite=kit("stage_dot"), imageType="Filled",
                   fillMethod="Radial360", fillAmount=0)
    return picture("speedItem", "#1D1A1AD0", rect((0.5, 0.5), pivot=(0.5, 0), size=(128, 128)), active=False,
                   sprite=kit("stage_dot"), children=[ring, label("speedValue", "0", size=52, outline=True, active=False,
                                                                 node_rect=rect((0.5, 0.5), size=(128, 80)))])


def effect(name):
    return node(name, rect((0.5, 0.5), size=(10, 10)), [{"type": "ParticleSystem", "playOnAwake": True, "looping": False}])


def banner(name, color, text, effects):
    return picture(name, color, rect((0.5, 0.5), size=(820, 200), pos=(0, 260)), active=False, sprite=kit("panel"),
                   imageType="Sliced", children=[label("text", text, size=84, outline=True)] + [effect(e) for e in effects])


def screen():
    bar = (600, 48)
    return {
        "// what": "The speed trap: the catch bar at the top, the two stop buttons at the bottom, a speed gauge over "
                   "every car the laser has read, the limit number over its sign, the banners of a right and a "
                   "wrong stop and the finger that shows the drag.",
        "name": "ScanCarUI", "rect": stretch(),
        "children": [
            picture("progress", PALETTE["navy"], rect((0.5, 1), pivot=(0.5, 1), size=(bar[0] + 24, bar[1] + 24),
                                                     pos=(0, -230)), sprite=kit("panel"), imageType="Sliced", children=[
                node("mask", rect((0, 0.5), pivot=(0, 0.5), size=bar, pos=(12, 0)),
                     [{"type": "CanvasRenderer"}, {"type": "Image", "color": "#FFFFFF", "raycastTarget": False},
                      {"type": "Mask", "showMaskGraphic": False}],
                     [picture("content", PALETTE["yellow"], rect((0, 0.5), pivot=(0, 0.5), size=bar))]),
                picture("carIcon", PALETTE["white"], rect((0, 0.5), size=(90, 90), pos=(-40, 0)),
                        sprite=kit("icon_radar"))]),
            node("speedItems", stretch(), [{"type": "CanvasRenderer"}], [gauge()]),
            node("limitPos", rect((0.5, 0.5), size=(150, 100)),
                 [{"type": "CanvasRenderer"},
                  {"type": "Text", "text": "60", "fontSize": 72, "color": PALETTE["ink"], "alignment": "MiddleCenter",
                   "raycastTarget": False}]),
            pressable("spike", PALETTE["yellow"], (-220, 150), spike_icon(), "@1044", "SPIKE"),
            pressable("pullover", PALETTE["blue"], (220, 150), police_icon(), "@1045", "PULL OVER"),
            banner("rightcar", PALETTE["green"], "NICE CATCH!", ["EmojiCool", "ExtraFX"]),
            banner("wrongcar", PALETTE["red"], "NOT SPEEDING!", ["EmojiAngry"]),
            picture("help", "#1F3A68D8", rect((0.5, 0.5), size=(760, 300), pos=(0, -380)), sprite=kit("panel"),
                    imageType="Sliced", children=[
                        label("hintText", "DRAG TO AIM THE LASER", size=52, outline=True,
                              node_rect=rect((0.5, 1), pivot=(0.5, 1), size=(740, 90), pos=(0, -20))),
                        node("fingerRight", rect((0.5, 0.5), size=(10, 10), pos=(220, -40))),
                        node("fingerLeft", rect((0.5, 0.5), size=(10, 10), pos=(-220, -40))),
                        picture("finger", PALETTE["white"], rect((0.5, 0.5), size=(120, 120), pos=(0, -40)),
                                sprite=kit("icon_hand"))]),
        ]}


FILES = {"UI/ScanCarUI": screen, SPRING_CONTROLLER: spring_controller}
FILES.update(MESHES)
for _id in sorted(games()):
    FILES["Prefab/ScanCarGame/ScanCarGame%d" % _id] = (lambda i=_id: game(i))


if __name__ == "__main__":
    sys.exit(run(FILES))
