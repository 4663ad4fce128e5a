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
import models.registry  # noqa: E402
import hood_props  # noqa: E402
import shoot  # noqa: E402
import trunk_items  # noqa: E402
import trunkgames  # noqa: E402
from chase import flashing  # noqa: E402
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
    "aid_cameraPos": ((-1.6, 2.6, -9.0), (36, 0, 0)),
    "aid_driverPos": ((-3.4, 0.12, -5.3), (0, 120, 0)),
    "fire_cameraPos": ((0.6, 2.6, -11.0), (14, -3, 0)),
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
# The check camera when a car is at the barrier: behind the officer and to his right, so that he
# stands at the left of the picture and the driver's window and the car are clear of him.
CHECK_CAMERA = ((STOP_X + 3.2, 2.0, LANE_Z - 5.8), (12, -28, 0))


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


# ---- cars ----------------------------------------------------------------------------------------

TRUNKS = {"sedan", "hatchback", "van"}
HOODS = {"sedan", "hatchback", "van"}
CAR_BOX = {"sedan": (1.8, 1.45, 4.5), "hatchback": (1.8, 1.55, 3.9), "van": (2.0, 2.1, 5.0),
           "police": (1.8, 1.45, 4.5), "pickup": (1.9, 1.75, 5.0)}
# How far each trunk opens about its hinge (a hatch swings up past level).
TRUNK_OPEN = {"sedan": 60, "hatchback": 95}
OUTLINE = {"type": "OutlineHighlight", "enabled": False}


def car_fields(style):
    pos, rot = CHECK_CAMERA
    fields = {"type": "Car", "ARole": "ARole", "ACamera": "ARole/ACamera", "BRole": "BRole", "BCamera": "BRole/BCamera",
            "window": "window", "windowDownPos": "windowDownPos", "driverParent": "driverParent",
            "wheel": ["wheel1", "wheel2", "wheel3", "wheel4"], "IDF": "IDF", "IDB": "IDB",
            "cutGroup": "cutGroup", "carcutDriverPos": "carcutDriverPos", "bubblePos": "bubblePos",
            "trunkgameRolePos": "trunkgameRolePos", "trunkgameRoleCamerPos": "trunkgameRolePos/trunkgameRoleCamerPos",
            "FrontTrunkgameRolePos": "FrontTrunkgameRolePos",
            "FrontTrunkgameRoleCamerPos": "FrontTrunkgameRolePos/FrontTrunkgameRoleCamerPos",
            "CCameraPostion": list(pos), "CCameraRatotion": list(rot), "matchNumber": 1,
            # The arrested driver stands clear of the lens, whole in the picture.
            "ArrestPeapleFromCameraOffZ": 2.0}
    if style == "police":  # the chase car keeps the kit's spots
        fields["trunkgameRoleCamerPos"] = "trunkgameRoleCamerPos"
        fields["FrontTrunkgameRoleCamerPos"] = "FrontTrunkgameRoleCamerPos"
    return fields


def _child(tree, name):
    for node in tree["children"]:
        if node["name"] == name:
            return node
    raise ValueError("car has no %s" % name)


def _r(v):
    return [round(x, 4) for x in v]


def trunk_type(style):
    return "TwoTrunk" if style == "van" else "Trunk"


def rear_trunk(tree, style):
    """The trunk door's tap box, glow and `Trunk` (the van: both doors, `TwoTrunk`)."""
    s = models.STYLES[style]
    W, L = s.width / 2, s.length / 2
    door = _child(tree, "trunk")
    if s.tail == "doors":
        y0, y1 = s.wheel_r * 0.9, s.roof - 0.06
        box = {"type": "BoxCollider", "center": _r((W - 0.02, (y0 + y1) / 2, -0.05)), "size": _r((2 * W - 0.04, y1 - y0, 0.14))}
        comp = {"type": "TwoTrunk", "TrunkGroup": "TrunkGroup", "otherDoor": "otherDoor",
                "otherdoorOutline": "otherDoor:OutlineHighlight"}
        _child(tree, "otherDoor")["components"] = [dict(OUTLINE)]
    elif s.tail == "deck":
        depth = L - abs(s.rear_z)
        box = {"type": "BoxCollider", "center": _r((0, -0.03, -depth / 2)), "size": _r((2 * W - 0.04, 0.14, depth))}
        comp = {"type": "Trunk", "TrunkGroup": "TrunkGroup", "doorOpenAngle": TRUNK_OPEN[style]}
    else:
        dz, dy = L - abs(s.roof_rear), (s.roof - 0.02 - s.deck_y) + 0.32
        box = {"type": "BoxCollider", "center": _r((0, -dy / 2, -dz / 2)), "size": _r((2 * W - 0.06, dy, dz + 0.1))}
        comp = {"type": "Trunk", "TrunkGroup": "TrunkGroup", "doorOpenAngle": TRUNK_OPEN[style]}
    door["components"] = [comp, box, dict(OUTLINE)]


def smoke(pos):
    """The grey smoke that rises from a hood waiting for the officer."""
    return {"name": "hoodSmoke", "active": False, "position": _r(pos),
            "components": [{"type": "ParticleSystem", "looping": True, "playOnAwake": True, "prewarm": True,
                            "duration": 2, "startLifetime": [1.4, 2.2], "startSpeed": [0.25, 0.5],
                            "startSize": [0.22, 0.42], "startColor": [0.72, 0.72, 0.74, 0.55],
                            "gravityModifier": -0.04, "rateOverTime": 9, "maxParticles": 40,
                            "shapeRadius": 0.3}]}


def hood(tree, style):
    """The hood's tap box, glow and `FrontTrunk`, the smoke and the two props its games use: the
    filler beside the engine and the engine under the lid (hood_props)."""
    s = models.STYLES[style]
    W, L = s.width / 2, s.length / 2
    lid = _child(tree, "hood")
    hy = lid["position"][1]
    depth = L - s.hood_z
    lid["components"] = [
        {"type": "FrontTrunk", "smoke": "hoodSmoke", "refuel": "Refuel", "maintenanceEngine": "engine/MaintenanceEngine",
         "doorOpenAngle": -60},
        {"type": "BoxCollider", "center": _r((0, (s.hood_front_y - hy) / 2 - 0.02, depth / 2)),
         "size": _r((2 * W - 0.04, 0.16, depth))},
        dict(OUTLINE)]
    engine = _child(tree, "engine")
    engine.setdefault("children", []).append(hood_props.engine_prop())
    # The fuel filler stands on the bay's floor on the officer's side of the engine.
    tree["children"] += [
        smoke((0, s.hood_front_y + 0.1, (L + s.hood_z) / 2)),
        hood_props.refuel_prop((-(W - 0.22), s.hood_front_y - 0.2, engine["position"][2] + 0.2), (0.45, 1.0, 1.0))]


def work_spots(tree, style):
    """Where officer and camera stand for the slider's two ends and for the trunk and hood games.
    The camera poses are the officer's own (each camera node rides below its officer node): to the
    officer's side and above, so the trunk or hood is in view beside her rather than behind her."""
    s = models.STYLES[style]
    W, L = s.width / 2, s.length / 2
    names = ("ARole", "BRole", "trunkgameRolePos", "trunkgameRoleCamerPos", "FrontTrunkgameRolePos",
             "FrontTrunkgameRoleCamerPos")
    tree["children"] = [n for n in tree["children"] if n["name"] not in names]
    tree["children"] += [
        # The slider's front end (the plate and the hood) and rear end (the trunk).
        models.registry.empty("ARole", pos=(-W - 0.75, 0, L - 0.9), rot=(0, 90, 0), children=[
            # Low and ahead of the nose, so that the front plate reads above the card.
            models.registry.empty("ACamera", pos=(-3.2, 1.4, -0.3), rot=(31, 52, 0))]),
        models.registry.empty("BRole", pos=(-W - 0.75, 0, -L + 0.6), rot=(0, 90, 0), children=[
            models.registry.empty("BCamera", pos=(0.85, 2.0, -1.5), rot=(20, -14, 0))]),
        # At the trunk: the officer at its rear corner, the camera behind the car looking down in.
        models.registry.empty("trunkgameRolePos", pos=(-W - 0.3, 0, -L - 0.2), rot=(0, 60, 0), children=[
            models.registry.empty("trunkgameRoleCamerPos", pos=(1.4, 2.3, 0.22), rot=(44, -50, 0))]),
        # At the hood: the same at the front corner, looking back down into the engine bay.
        models.registry.empty("FrontTrunkgameRolePos", pos=(-W - 0.3, 0, L + 0.2), rot=(0, 120, 0), children=[
            models.registry.empty("FrontTrunkgameRoleCamerPos", pos=(-1.6, 2.5, 0.0), rot=(46, 50, 0))]),
    ]


def car_tree(style, driver=None, name=None):
    """The kit's car of `style` with the car's component, its collider, its trunk and hood; `driver`
    (a person template path) sits below "driverParent"."""
    tree = models.car(style, "red" if style != "police" else "white", plate="AB123", name=name or style)
    flashing(tree)  # any car may flee in a chase
    w, h, l = CAR_BOX[style]
    tree["components"] = [car_fields(style), {"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, l]}]
    if style != "police":
        work_spots(tree, style)
        pan = trunk_items.mesh_path("floorPan_" + style, lambda: trunk_items.floor_pan(style))
        tree["children"].append(models.registry.renderer("floorPan", pan))
    if style in TRUNKS:
        rear_trunk(tree, style)
    if style in HOODS:
        hood(tree, style)
    if driver:
        _child(tree, "driverParent").setdefault("children", []).append({"include": driver, "name": "driver"})
    return tree


# ---- what lies in a trunk -------------------------------------------------------------------------

TRUNK_ITEMS = "Prefab/Trunk/"
HOSTAGE_FACE = {True: 25, False: 25}      # a kidnapped woman / man
GUNMAN_FACES = shoot.GUNMAN_FACES
KIDNAP, SUBMACHINE_GUN = 17, 14           # the people's states (Peaple::State) they start in


def _thing(name, mesh_path, item=None, extra=()):
    """A tappable thing: its mesh, a tap box round it, a glow and, for loose items, `Item`."""
    lo, hi = trunk_items.MESHES[mesh_path]().bounds()
    box = {"type": "BoxCollider", "center": _r([(a + b) / 2 for a, b in zip(lo, hi)]),
           "size": _r([max(0.06, b - a + 0.04) for a, b in zip(lo, hi)])}
    # The trunk's lid closes over its things: their tap boxes must stay below it.
    box["size"][1] = round(max(0.04, hi[1] - lo[1] + 0.01), 4)
    comps = ([dict({"type": "Item"}, **item)] if item is not None else []) + [box, dict(OUTLINE)] + list(extra)
    return {"name": name, "components": comps, "children": [models.registry.renderer("model", mesh_path)]}


def hostage_path(girl, head):
    """The taped hostage of a trunk (cutgames.py writes it)."""
    return "Prefab/People/Hostage/%s%d" % ("Girl" if girl else "Boy", head)


def harmless_path(name):
    return TRUNK_ITEMS + "Items/" + name


def contraband_path(k):
    return TRUNK_ITEMS + "Contraband/%d" % k


def item_files():
    """The loose items, the code case and the bomb as templates of their own."""
    out = {}
    for name, make in trunk_items.HARMLESS:
        out[harmless_path(name)] = (lambda name=name, make=make: dict(
            _thing(name, trunk_items.mesh_path(name, make), item={}),
            **{"// what": "A harmless %s: lifted out of the trunk and put back." % name}))
    for k, (name, make) in trunk_items.CONTRABAND.items():
        out[contraband_path(k)] = (lambda k=k, name=name, make=make: dict(
            _thing(name, trunk_items.mesh_path(name, make),
                   item={"IsContraband": True, "PicId": k, "nameKey": 111000 + k}),
            **{"// what": "Contraband %d (%s): the pop-up shows Contraband/%d and \"@%d\"." % (k, name, k, 111000 + k)}))
    # The code case and the bomb are trunkgames.py's.
    return out


def trunk_people():
    """(woman?, face) of every person who rides in a trunk."""
    return {(True, HOSTAGE_FACE[True]), (False, HOSTAGE_FACE[False])} | {(False, f) for f in GUNMAN_FACES}


def _row(n, spacing=0.5):
    """Places for n things side by side across the trunk, a little staggered."""
    return [((i - (n - 1) / 2) * spacing, 0, 0.08 if i % 2 else -0.06) for i in range(n)]


def trunk_content(trunk, style, newhelp=False):
    """The node the day's map puts into a car for its trunk (`TrunkGroup` is pointed at it): the
    trunk's kind from the level plan's shorthand, laid out in the car's bay."""
    group = _child(models.car(style), "TrunkGroup")
    kind = trunk["kind"]
    things = []
    if kind == "items":
        picks = [harmless_path(trunk_items.HARMLESS[i % len(trunk_items.HARMLESS)][0]) for i in range(trunk["harmless"])]
        if trunk["contraband"]:
            picks.insert(len(picks) // 2, contraband_path(trunk["contraband"]))
        spacing = 0.5 if len(picks) < 4 else 0.4
        for i, (path, pos) in enumerate(zip(picks, _row(len(picks), spacing))):
            things.append({"include": path, "name": "item%d" % (i + 1), "position": _r(pos),
                           "rotation": [0, (i * 37) % 30 - 15, 0]})
    elif kind == "case":
        k = trunk["contraband"]
        things.append(trunkgames.case_node(k, k and trunk_items.mesh_path(*trunk_items.CONTRABAND[k])))
    elif kind == "bomb":
        things.append({"include": TRUNK_ITEMS + "Bomb", "name": "Bomb"})
    elif kind == "hostage":
        # Curled up on her side across the bay, gagged and taped.
        things.append({"include": hostage_path(trunk["girl"], HOSTAGE_FACE[trunk["girl"]]), "name": "hostage",
                       "position": [0.55, 0.02, 0], "rotation": [0, 0, 90], "scale": [0.62, 0.62, 0.62],
                       "overrides": {":Peaple": {"IsKidnap": True, "StartState": KIDNAP}}})
    elif kind == "gunmen":
        # Kneeling in the bay, facing out of the open trunk (shoot.py makes them).
        for i, pos in enumerate(_row(trunk["count"], 0.55)):
            things.append({"include": shoot.gunman_path(shoot.GUNMAN_FACES[i % len(shoot.GUNMAN_FACES)]),
                           "name": "gunman%d" % (i + 1), "position": shoot.gunman_place(_r(pos)), "rotation": [0, 180, 0],
                           "scale": [0.8, 0.8, 0.8]})
    if newhelp:
        things.append({"name": "newhelp", "position": [0, 0.45, 0]})
    node = {"name": "trunkContent", "position": group["position"]}
    if things:
        node["children"] = things
    return node


def trunk_overrides(style, car_path, newhelp=False):
    """The car include's overrides that hand its trunk the content node at `car_path`/trunkContent."""
    fields = {"TrunkGroup": car_path + "/trunkContent"}
    if newhelp:
        fields["newhelp"] = car_path + "/trunkContent/newhelp"
    return {"trunk:" + trunk_type(style): fields}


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


def table_cars():
    """(queue place from 1, parsed car) of every car the level table's days queue."""
    for row in levels.all_maps().values():
        if row["family"] == "day":
            for i, line in enumerate(row["cars"]):
                yield i + 1, levels.parse_car(line)


def table_drivers():
    """(style, woman?, face) of every kit car the level table's days queue."""
    return sorted({(TABLE_STYLES[c["model"]], c["girl"], levels.portrait(c, i))
                   for i, c in table_cars() if c["model"] in TABLE_STYLES})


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
    for girl, face in sorted(trunk_people() | passengers()):
        out.setdefault(person_path(girl, face), person(girl, face))
    out.update(item_files())
    return out


def passengers():
    """(woman?, face) of every passenger the level table seats."""
    return {(c["sick"] == "W", passenger_face(i)) for i, c in table_cars() if c["sick"] in ("W", "M")}


def passenger_face(index):
    return 20 + index


def passenger(sick, index, style):
    """A passenger of sex `sick` ("W"/"M") in the front seat beside the driver of queue place
    `index`; outside "driverParent", so the driver stays the car's first person."""
    girl = sick == "W"
    seat = _child(models.car(style), "driverParent")["position"] if style else [-0.38, 0.05, 0]
    return {"include": person_path(girl, passenger_face(index)), "name": "passenger",
            "position": _r((-seat[0], seat[1], seat[2]))}


def sick_field(sick, car_path):
    """The driver's `sick` reference for a patient of the table ("W"/"M" the passenger, "self"
    the driver), or nothing."""
    if sick in ("W", "M"):
        return {"sick": car_path + "/passenger"}
    if sick == "self":
        return {"sick": car_path + "/driverParent/driver"}
    return {}


def write_meshes(argv):
    """Writes (or with --check compares) the trunk's and hood's meshes, in the kit's compact form."""
    from models import geom
    return run({**trunk_items.mesh_files(), **hood_props.mesh_files()}, argv, dump=geom.dumps)


if __name__ == "__main__":
    # Building the templates registers the meshes they draw.
    code = run(files())
    sys.exit(code or write_meshes(sys.argv))
