#!/usr/bin/env python3
"""Writes the checkpoint days' content on the model kit: the cars with the nodes and fields the
car code reads, the drivers (a person whose face is the card photo's), the colleague who salutes
at a promotion, and the checkpoint's anchor set, for the days laid out in DAYS (cars in queue
order, their drivers and cards); `map_template` builds such a day's map (the shipped maps come
from maps.py). Run after the model kit's generator; `--check` compares.

The layout is the kit's: the road runs along x, cars queue in the near lane heading -x and stop
at the barrier at CAR_STOP; the officer works on the near pavement (z < -2), at the driver's
window."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
import levels  # noqa: E402
import models  # noqa: E402
from templategen import run  # noqa: E402

STOP_X, _, LANE_Z = models.CAR_STOP
HEADING = [0, -90, 0]        # a kit car faces +z; turned, it drives towards -x
QUEUE_GAP = 6.8              # from one queued car's centre to the next (longest car plus a gap)

HAND_L = "model/hips/spine/upperArm_L/lowerArm_L/hand_L/"
HAND_R = "model/hips/spine/upperArm_R/lowerArm_R/hand_R/"

# ---- the checkpoint's anchors --------------------------------------------------------------------

# name: (position, rotation), world metres. The officer starts beside the booth facing the start
# camera, is put at rolePos2 when the day starts and walks to the driver's window (rolePos3).
ANCHORS = {
    "carStop": ((STOP_X, 0, LANE_Z), (0, -90, 0)),
    "carGo": ((-70, 0, LANE_Z), (0, -90, 0)),
    "cameraPos1": ((2.2, 2.1, -11.6), (8, -28, 0)),
    "cameraPos2": ((-1.6, 2.3, -11.0), (10, 8, 0)),
    "rolePos1": ((-2.4, 0.12, -6.4), (0, 160, 0)),
    "rolePos2": ((-3.2, 0.12, -6.9), (0, 45, 0)),
    "rolePos3": ((-0.1, 0.12, -3.75), (0, 12, 0)),
    "ArrestPos": ((-5.5, 0.12, -7.0), (0, 240, 0)),
    "SearchPos": ((-1.2, 0.12, -5.6), (0, 180, 0)),
    "cameraSearchPos": ((-1.2, 1.5, -8.4), (6, 0, 0)),
    "aid_rolePos": ((-2.2, 0.12, -5.9), (0, 90, 0)),
    "sickPos": ((-1.4, 0.12, -5.9), (0, 90, 0)),
    "aid_cameraPos": ((-1.6, 2.6, -9.0), (22, 0, 0)),
    "aid_driverPos": ((-3.4, 0.12, -5.3), (0, 120, 0)),
    "fire_cameraPos": ((3.5, 3.0, -11.5), (12, -18, 0)),
    "fireFinish_cameraPos": ((2.5, 2.4, -10.0), (10, -14, 0)),
    "fire_driverPos": ((-2.0, 0.12, -4.8), (0, 160, 0)),
    "fire_driverOutPos": ((-6.5, 0.12, -7.2), (0, 200, 0)),
    "runGame_CameraPos": ((8.0, 3.2, -9.0), (14, -40, 0)),
    "runGame_CarPos": ((-34.0, 0, LANE_Z), (0, -90, 0)),
    "runGame_RoleCarPos": ((-9.0, 0, 2.0), (0, 90, 0)),
    "runGame_RoleCarStopPos": ((-14.0, 0, LANE_Z), (0, -90, 0)),
    "Snipe_CameraPos": ((1.8, 1.7, -5.0), (4, -90, 0)),
    "Snipe_CarPos": ((-28.0, 0, LANE_Z), (0, -90, 0)),
    "Snipe_RoleFinishPos": ((-1.6, 0.12, -4.8), (0, 270, 0)),
    "Snipe_CameraFinishPos": ((1.0, 2.0, -8.5), (10, -30, 0)),
    "RoleSkinCameraPos": ((-2.2, 1.35, -9.2), (4, -4, 0)),
    "RoleLevelGrowRotation": ((-2.4, 0.12, -6.4), (0, 180, 0)),
    "ManPolicePos": ((-3.6, 0.12, -6.6), (0, 150, 0)),
    "RoleLevelGrowCamera": ((-2.8, 1.8, -10.6), (8, 0, 0)),
    "RoleLevelGrowNearCamera": ((-2.6, 1.5, -8.8), (6, 0, 0)),
}
# Where the colleague waits out of sight until a promotion calls him over.
MAN_POLICE_START = ((-12.0, 0.12, -7.2), (0, 90, 0))
# The check camera when a car is at the barrier: behind the officer, the driver's window in view.
CHECK_CAMERA = ((STOP_X + 1.6, 1.85, LANE_Z - 5.6), (10, -16, 0))


def anchor(name, pos, rot):
    return {"name": name, "position": list(pos), "rotation": list(rot)}


def point_group():
    comp = {"type": "PointGroup"}
    comp.update({k: "PointGroup/" + k for k in ANCHORS})  # references run from the map root
    return {"// what": "The checkpoint's anchors, the same on every day.", "name": "PointGroup",
            "components": [comp], "children": [anchor(k, p, r) for k, (p, r) in ANCHORS.items()]}


# ---- people ------------------------------------------------------------------------------------

def person_path(girl, head):
    sex = "Girl" if girl else "Boy"
    return "Prefab/People/%s/%s%d" % (sex, sex, head)


def peaple_fields(girl, head):
    return {"type": "Peaple", "mode": "model", "IsGirl": girl, "headId": head,
            "jiazhao": HAND_L + "jiazhao", "shoukao": HAND_R + "shoukao", "kouzhao": "model/hips/spine/head/kouzhao"}


def person(girl, head):
    """A driver or passenger with the face of card photo Head/Girl|Boy/<head>; seated by default."""
    def make():
        tree = models.person(girl, head)
        tree["components"].insert(0, peaple_fields(girl, head))
        return tree
    return make


def man_police():
    def make():
        tree = models.person(False, 9, name="ManPolice", shirt="#2E4A7D", trousers="#1B2A4A")
        p = peaple_fields(False, 9)
        p["StartState"] = 0
        tree["components"][:0] = [p, {"type": "ManPolice", "peaple": ":Peaple"}]
        tree["// what"] = "The colleague who walks over and salutes at a promotion; he hides himself until then."
        return tree
    return make


# ---- cars --------------------------------------------------------------------------------------

TRUNKS = {"sedan", "hatchback", "van", "police", "pickup"}
CAR_BOX = {"sedan": (1.8, 1.45, 4.5), "hatchback": (1.8, 1.55, 3.9), "van": (2.0, 2.1, 5.0),
           "police": (1.8, 1.45, 4.5), "pickup": (1.9, 1.75, 5.0)}


def car_fields(style):
    pos, rot = CHECK_CAMERA
    return {"type": "Car", "ARole": "ARole", "ACamera": "ARole/ACamera", "BRole": "BRole", "BCamera": "BRole/BCamera",
            "window": "window", "windowDownPos": "windowDownPos", "driverParent": "driverParent",
            "wheel": ["wheel1", "wheel2", "wheel3", "wheel4"], "IDF": "IDF", "IDB": "IDB",
            "cutGroup": "cutGroup", "carcutDriverPos": "carcutDriverPos", "bubblePos": "bubblePos",
            "trunkgameRolePos": "trunkgameRolePos", "trunkgameRoleCamerPos": "trunkgameRoleCamerPos",
            "FrontTrunkgameRolePos": "FrontTrunkgameRolePos", "FrontTrunkgameRoleCamerPos": "FrontTrunkgameRoleCamerPos",
            "CCameraPostion": list(pos), "CCameraRatotion": list(rot), "matchNumber": 1}


def car_tree(style, driver=None, name=None):
    """The kit's car of `style` with the car's component, its collider and its trunk; `driver` (a
    person template path) sits below "driverParent"."""
    tree = models.car(style, "red" if style != "police" else "white", plate="AB123", name=name or style)
    w, h, l = CAR_BOX[style]
    tree["components"] = [car_fields(style), {"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, l]}]
    if style in TRUNKS:
        tree["components"].append({"type": "Trunk", "TrunkGroup": "TrunkGroup"})
    if driver:
        for node in tree["children"]:
            if node["name"] == "driverParent":
                node.setdefault("children", []).append({"include": driver, "name": "driver"})
    return tree


def car_with_driver_path(style, girl, head):
    return "Prefab/Car/%s/%s_%s%d" % (style, style, "Girl" if girl else "Boy", head)


# ---- the days ----------------------------------------------------------------------------------

# One entry per car in queue order: (style, paint, woman?, photo id, matchNumber, driver fields).
# A driver whose card photo is someone else's ("HeadIdIsDifferent") keeps the face `face`.
DAYS = {
    1: {"cars": [
        ("sedan", "blue", True, 12, 1, {"OnlyRelease": True, "DialogueList": [{"time": 2.5, "takeKey": 131001}]}),
        ("hatchback", "yellow", False, 7, 0, {"CarIdIsDifferent": True,
                                               "DialogueList": [{"time": 2.5, "takeKey": 131002}]}),
    ]},
    5: {"cars": [
        ("hatchback", "green", False, 3, 2, {}),
        ("sedan", "silver", True, 21, 3, {}),
        ("van", "teal", True, 30, 0, {"IsFakeCard": True, "DialogueList": [{"time": 2.5, "takeKey": 131010}]}),
    ]},
}


def paint(color):
    return [{"kind": "lit", "color": models.cars.PAINTS.get(color, color)}]


_PAINTED = {}


def painted_parts(style):
    """The nodes of a kit car that carry its paint (body, lids, doors)."""
    if style not in _PAINTED:
        probe = models.PAINTS["red"]
        found = []

        def walk(n, path):
            for c in n.get("children", []):
                q = path + "/" + c["name"] if path else c["name"]
                for comp in c.get("components", []):
                    if comp.get("type") == "MeshRenderer" and any(
                            m.get("color") == probe for m in comp.get("materials", [])):
                        found.append(q)
                walk(c, q)
        walk(models.car(style, "red"), "")
        _PAINTED[style] = found
    return _PAINTED[style]


def paint_overrides(style, color):
    return {part + ":MeshRenderer": {"materials": paint(color)} for part in painted_parts(style)}


# The level table's car models that are kit cars; the boar and the saucer are special riders.
TABLE_STYLES = {"sedan": "sedan", "van": "van", "hatch": "hatchback"}


def table_drivers():
    """(style, woman?, face) of every kit car the level table's days queue."""
    out = set()
    for row in levels.all_maps().values():
        if row["family"] != "day":
            continue
        for i, line in enumerate(row["cars"]):
            c = levels.parse_car(line)
            if c["model"] in TABLE_STYLES:
                out.add((TABLE_STYLES[c["model"]], c["girl"], levels.portrait(c, i + 1)))
    return sorted(out)


def queued_car(i, entry):
    style, color, girl, head, match, driver = entry
    face = driver.get("face", head)
    fields = {k: v for k, v in driver.items() if k != "face"}
    fields["headId"] = head
    node = {"include": car_with_driver_path(style, girl, face), "name": "car%d" % i,
            "position": [STOP_X + QUEUE_GAP * (i + 1), 0, LANE_Z], "rotation": HEADING,
            "overrides": {":Car": {"matchNumber": match},
                          "driverParent/driver:Peaple": fields}}
    node["overrides"].update(paint_overrides(style, color))
    return node


def map_template(map_id):
    day = DAYS[map_id]

    def make():
        return {"// what": "Map %d: the checkpoint's anchors, the day's cars in queue order and the colleague." % map_id,
                "name": "map%d" % map_id,
                "components": [{"type": "Map", "pointGroup": "PointGroup", "carListGo": "carList", "mapId": map_id}],
                "children": [point_group(),
                             {"name": "carList", "children": [queued_car(i, e) for i, e in enumerate(day["cars"])]},
                             {"include": "Prefab/People/ManPolice", "name": "ManPolice",
                              "position": list(MAN_POLICE_START[0]), "rotation": list(MAN_POLICE_START[1])}]}
    return make


def files():
    out = {"Prefab/People/ManPolice": man_police()}
    for style in models.cars.STYLES:
        out["Prefab/Car/%s/%s" % (style, style)] = (lambda style=style: car_tree(style))
    seats = {(style, girl, driver.get("face", head))
             for day in DAYS.values() for style, _, girl, head, _, driver in day["cars"]}
    for style, girl, face in sorted(seats | set(table_drivers())):
        out[person_path(girl, face)] = person(girl, face)
        out[car_with_driver_path(style, girl, face)] = (
            lambda style=style, girl=girl, face=face: car_tree(style, person_path(girl, face), name=style))
    return out


if __name__ == "__main__":
    sys.exit(run(files()))
