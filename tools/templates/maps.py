#!/usr/bin/env python3
"""Writes every map template from the level table (levels.py): the regular days, the special
stand-alone days and the bonus maps, plus the shared sub-templates they include. The scripted
timeline days take screens_timeline.py's templates. Run from anywhere; files go under assets/.
`--check` compares instead of writing.

A map is its family's base template with the map's own data on top:

    Prefab/Map/map7        include Prefab/Map/Parts/MapBase  (Map id 7)
                           carListGo/car1..carN              one node per car, in queue order:
                               model    the car model          driver   the driver's person
                               trunk    what lies in the trunk hood     the hood work props
                               passenger                       (the car's line of the table as "//car")
                           parked/park1..                    cars that stand for show

Each kind of thing is built in one function below (`car`, `driver`, `trunk_content`, ...); extend
those when the scene classes read more of the table."""
import sys

import levels
import screens_timeline
from blocks import empty, include, mesh, node
from templategen import run

PARTS = "Prefab/Map/Parts"
MAP_BASE = PARTS + "/MapBase"
STANDALONE_BASE = PARTS + "/StandAloneMap"

# The anchors of every map, in the order the map's code reads them, with their place along the
# road (traffic leaves towards -x; the barrier stands at the origin).
ANCHORS = [
    ("carStop", (0, 0, 0), (0, -90, 0)), ("carGo", (-120, 0, 0), (0, -90, 0)),
    ("cameraPos1", (-6, 4, -8), (18, 40, 0)), ("cameraPos2", (-3, 3, -6), (15, 20, 0)),
    ("rolePos1", (-4, 0, -4), (0, 160, 0)), ("rolePos2", (-5, 0, -5), (0, 90, 0)),
    ("rolePos3", (0.5, 0, -2.2), (0, 0, 0)), ("ArrestPos", (-2, 0, -3), (0, 180, 0)),
    ("SearchPos", (-1.5, 0, -3.5), (0, 180, 0)), ("cameraSearchPos", (-1.5, 1.8, -6.5), (10, 0, 0)),
    ("aid_rolePos", (2, 0, -3), (0, -90, 0)), ("sickPos", (1, 0, -3), (0, 0, 0)),
    ("aid_cameraPos", (1.5, 3, -6), (30, 0, 0)), ("aid_driverPos", (0, 0, -4), (0, 90, 0)),
    ("fire_cameraPos", (4, 3, -7), (15, -20, 0)), ("fireFinish_cameraPos", (3, 2.5, -6), (12, -15, 0)),
    ("fire_driverPos", (1, 0, -3), (0, 0, 0)), ("fire_driverOutPos", (-3, 0, -6), (0, 200, 0)),
    ("runGame_CameraPos", (-8, 4, -6), (20, 60, 0)), ("runGame_CarPos", (-60, 0, 0), (0, -90, 0)),
    ("runGame_RoleCarPos", (10, 0, -3), (0, -90, 0)), ("runGame_RoleCarStopPos", (-2, 0, -3), (0, -90, 0)),
    ("Snipe_CameraPos", (-14, 3, -8), (12, 60, 0)), ("Snipe_CarPos", (-30, 0, 0), (0, -90, 0)),
    ("Snipe_RoleFinishPos", (-18, 0, -4), (0, -90, 0)), ("Snipe_CameraFinishPos", (-20, 3, -8), (15, 40, 0)),
    ("RoleSkinCameraPos", (-4, 1.6, -7), (5, 0, 0)), ("RoleLevelGrowRotation", (-4, 0, -4), (0, 180, 0)),
    ("ManPolicePos", (-5.5, 0, -4), (0, 90, 0)), ("RoleLevelGrowCamera", (-4, 1.8, -9), (8, 0, 0)),
    ("RoleLevelGrowNearCamera", (-4, 1.6, -6.5), (6, 0, 0)),
]

# Queue slots behind the barrier: the longest car (the van) plus a gap.
SLOT = 7.0
CAR_MODELS = {"sedan": "Models/Cars/sedan/sedan", "van": "Models/Cars/van/van", "hatch": "Models/Cars/hatchback/hatchback"}


# ---- shared sub-templates -----------------------------------------------------------------------

def map_base():
    """What every `Map` day holds: the controller, the anchors, the colleague for the promotion
    and the props that hide themselves until a scene needs them."""
    anchors = [empty(name, pos=pos, rotation=rot) for name, pos, rot in ANCHORS]
    return node("MapBase", components=[{"type": "Map", "mapId": 0}], children=[
        node("PointGroup", children=anchors),
        node("ManPolice", active=False, children=[include("Models/People/Officer/womanRole1", name="model")]),
        node("Magnifying", active=False, children=[empty("marker%d" % i) for i in range(1, 9)]),
        mesh("WaterGun", "Cylinder", "#3A6EA5", pos=(2, 1, -3), scale=(0.15, 0.5, 0.15), rotation=(90, 0, 0),
             active=False),
        node("Snipe", active=False, children=[empty("Snipe_Gun"), empty("Snipe_Scope")]),
        node("Obstacle", active=False, children=[
            mesh("cover", "Cube", "#6B6B6B", pos=(-2, 0.6, -4), scale=(2, 1.2, 0.5)),
            empty("spot1", pos=(-2.6, 0, -4.6)), empty("spot2", pos=(-1.4, 0, -4.6))]),
    ])


def standalone_base():
    """A day of one stand-alone game: the map base (the game reads the map's fields) and one
    parked car."""
    return include(MAP_BASE, name="StandAloneMap", children=[
        node("parked", children=[parked_car(1)])])


def trunk_parts():
    """The trunk contents, each under TrunkGroup of a car; maps switch off what they do not use."""
    def items(n, colors=("#C8A165", "#8FA8C8", "#B5B5B5")):
        return [mesh("item%d" % (i + 1), "Cube", colors[i], pos=(0.3 * i - 0.3, 0.15, 0), scale=(0.25, 0.25, 0.25))
                for i in range(n)]
    def person(girl, name):
        return include("Models/People/Girl/Girl1" if girl else "Models/People/Boy/Boy1", name=name)
    return {
        PARTS + "/Trunk/T_empty": lambda: node("T_empty"),
        PARTS + "/Trunk/T_harmless": lambda: node("T_harmless", children=items(3)),
        PARTS + "/Trunk/T_contra": lambda: node("T_contra", children=items(3) + [
            mesh("contraband", "Cube", "#D9342B", pos=(0, 0.2, 0.3), scale=(0.3, 0.2, 0.2))]),
        PARTS + "/Trunk/T_case": lambda: node("T_case", children=[
            mesh("case", "Cube", "#3B3B3B", pos=(0, 0.2, 0), scale=(0.6, 0.25, 0.4)),
            node("Item", active=False),
            node("KeyBoards", children=[empty("KeyBoard%d" % k) for k in range(1, 4)])]),
        PARTS + "/Trunk/T_bomb": lambda: node("T_bomb", children=[
            mesh("bomb", "Cube", "#4A4A2A", pos=(0, 0.2, 0), scale=(0.5, 0.3, 0.3)),
            node("DownLead", children=[mesh("wire_" + c, "Cylinder", hexa, pos=(0.1 * i - 0.1, 0.4, 0),
                                            scale=(0.03, 0.15, 0.03))
                                       for i, (c, hexa) in enumerate(
                                           [("green", "#2E9E44"), ("purple", "#7D3C98"), ("yellow", "#E8C31F")])])]),
        PARTS + "/Trunk/T_hostage_W": lambda: node("T_hostage_W", children=[person(True, "hostage")]),
        PARTS + "/Trunk/T_hostage_M": lambda: node("T_hostage_M", children=[person(False, "hostage")]),
        PARTS + "/Trunk/T_gunmen": lambda: node("T_gunmen", children=[
            node("gunman%d" % i, layer="scoundrel", children=[include("Models/People/Boy/Boy%d" % (30 + i), name="model")])
            for i in range(1, 4)]),
    }


def hood_part():
    return node("FrontTrunk", children=[
        mesh("smoke", "Sphere", "#DDDDDD", pos=(0, 0.8, 0), scale=(0.5, 0.5, 0.5), active=False),
        mesh("Refuel", "Cylinder", "#C0392B", pos=(-0.3, 0.5, 0), scale=(0.15, 0.2, 0.15), active=False),
        mesh("MaintenanceEngine", "Cube", "#7F8C8D", pos=(0.3, 0.5, 0), scale=(0.3, 0.2, 0.3), active=False)])


# ---- one car ------------------------------------------------------------------------------------

def portrait(car, index):
    """The driver's portrait id: the plan's, or one per queue place so neighbours differ."""
    return car["head"] or (index * 7 + (3 if car["girl"] else 5)) % 40 + 1


def driver(car, index):
    folder = "Girl" if car["girl"] else "Boy"
    return node("driver", children=[include("Models/People/%s/%s%d" % (folder, folder, portrait(car, index)),
                                            name="Peaple")])


def trunk_content(trunk):
    """The trunk's sub-template and the overrides that make it this trunk."""
    kind = trunk["kind"]
    if kind == "empty":
        return include(PARTS + "/Trunk/T_empty", name="content")
    if kind == "items":
        part = "T_contra" if trunk["contraband"] else "T_harmless"
        off = {"item%d" % i: {"active": False} for i in range(trunk["harmless"] + 1, 4)}
        if trunk["contraband"]:
            off["contraband"] = {"name": "contraband%d" % trunk["contraband"]}
        return include(PARTS + "/Trunk/" + part, name="content", overrides=off or None)
    if kind == "case":
        over = {"Item": {"active": True, "name": "Item%d" % trunk["contraband"]}} if trunk["contraband"] else None
        return include(PARTS + "/Trunk/T_case", name="content", overrides=over)
    if kind == "bomb":
        return include(PARTS + "/Trunk/T_bomb", name="content")
    if kind == "hostage":
        return include(PARTS + "/Trunk/T_hostage_" + ("W" if trunk["girl"] else "M"), name="content")
    if kind == "gunmen":
        off = {"gunman%d" % i: {"active": False} for i in range(trunk["count"] + 1, 4)}
        return include(PARTS + "/Trunk/T_gunmen", name="content", overrides=off or None)
    raise ValueError(kind)


def car_model(car):
    model = car["model"]
    if model in CAR_MODELS:
        return include(CAR_MODELS[model], name="model")
    # The special riders: a wild boar and a flying saucer, until the model kit has them.
    if model == "boar":
        return node("model", children=[mesh("Car_Boar", "Sphere", "#6B4A2B", pos=(0, 0.8, 0), scale=(1.2, 1, 2))])
    return node("model", children=[mesh("Car_UFO", "Sphere", "#A9B8C9", pos=(0, 1.5, 0), scale=(3, 0.6, 3)),
                                   mesh("ring", "Cylinder", "#5DE2E7", pos=(0, 1.3, 0), scale=(3.4, 0.05, 3.4)),
                                   empty("window2", pos=(0, 1.9, 0))])


def car(line, index):
    """Car `index` (1-based) of a queue: its model, driver, trunk, hood and passenger."""
    c = levels.parse_car(line)
    children = [car_model(c), driver(c, index)]
    if c["trunk"]:
        children.append(node("trunk", children=[trunk_content(c["trunk"])]))
    if c["hood"]:
        children.append(node("hood", children=[include(PARTS + "/FrontTrunk", name="FrontTrunk")]))
    if c["sick"] in ("W", "M"):
        folder = "Girl" if c["sick"] == "W" else "Boy"
        children.append(node("passenger", children=[include("Models/People/%s/%s%d" % (folder, folder, 20 + index),
                                                                name="Peaple")]))
    n = node("car%d" % index, position=(SLOT * (index - 1), 0, 0), rotation=(0, -90, 0), children=children)
    n["//car"] = line
    return n


def parked_car(index):
    return node("park%d" % index, position=(-6, 0, 5 + SLOT * (index - 1)), rotation=(0, -90, 0),
                children=[include(CAR_MODELS["sedan"], name="model")])


# ---- one map ------------------------------------------------------------------------------------

def map_fields(map_id, row):
    """The overrides of the map's `Map` component: only fields the component has today."""
    return {":Map": {"mapId": map_id}}


def map_template(map_id, row):
    family = row["family"]
    if family == "timeline":
        return {"map1": screens_timeline.map1_template, "map2": screens_timeline.map2_template}[row["kind"].lower()]()
    children = []
    if family == "day":
        children.append(node("carListGo", children=[car(line, i + 1) for i, line in enumerate(row["cars"])]))
        if row["parked"]:
            children.append(node("parked", children=[parked_car(i + 1) for i in range(row["parked"])]))
        if row["story"]:
            children.append(node("Story_3", children=[empty(n) for n in (
                "car1", "car2", "car3", "pos1", "pos2", "pos3", "smoke1", "smoke2", "smoke3", "smoke4", "carBreak",
                "boom", "ManCarPos", "cameraPos1")]))
        if any(levels.parse_car(line)["snipe"] for line in row["cars"]):
            children.append(mesh("Snipe_Roadblock", "Cube", "#E67E22", pos=(-25, 0.5, 0), scale=(1, 1, 6)))
        base = MAP_BASE
    else:
        base = STANDALONE_BASE
    m = include(base, name="map%d" % map_id, overrides=map_fields(map_id, row), children=children or None)
    return m


FILES = {
    MAP_BASE: map_base,
    STANDALONE_BASE: standalone_base,
    PARTS + "/FrontTrunk": hood_part,
}
FILES.update(trunk_parts())
for _id, _row in sorted(levels.all_maps().items()):
    FILES["Prefab/Map/map%d" % _id] = (lambda i=_id, r=_row: map_template(i, r))


if __name__ == "__main__":
    sys.exit(run(FILES))
