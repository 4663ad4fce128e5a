#!/usr/bin/env python3
"""Writes every map template from the level table (levels.py): the regular days, the special
stand-alone days and the bonus maps, plus the shared sub-templates they include. The scripted
timeline days take screens_timeline.py's templates. Run from anywhere; files go under assets/.
`--check` compares instead of writing.

A map is its family's base template with the map's own data on top:

    Prefab/Map/map7        include Prefab/Map/Parts/MapBase  (Map id 7)
                           carListGo/car1..carN              one node per car, in queue order:
                               model    the car model          driver   the driver's person
                               trunkContent  what lies in the trunk (checkpoint_content's)
                               passenger                       (the car's line of the table as "//car")
                           parked/park1..                    cars that stand for show

Each kind of thing is built in one function below (`car`, `driver`, `kit_car`, ...); extend
those when the scene classes read more of the table."""
import os
import sys

import carfire
import checkpoint_content
import court
import cutgames
import levels
import screens_timeline
import search
import shoot
import snipe
from blocks import empty, include, mesh, node
from templategen import run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))  # tools/
import models  # noqa: E402

PARTS = "Prefab/Map/Parts"
MAP_BASE = PARTS + "/MapBase"
STANDALONE_BASE = PARTS + "/StandAloneMap"

# Queued cars stand one behind the other from the barrier back along the near lane, heading for
# it; the anchors, the colleague and the kit's cars are checkpoint_content's (they fit the road).
QUEUE_GAP = checkpoint_content.QUEUE_GAP
PAINTS = ["blue", "red", "silver", "green", "yellow", "white", "orange", "teal", "navy", "cream", "black",
          "purple"]
CAR_MODELS = {"sedan": "Models/Cars/sedan/sedan", "van": "Models/Cars/van/van", "hatch": "Models/Cars/hatchback/hatchback"}


# ---- shared sub-templates -----------------------------------------------------------------------

def map_base():
    """What every `Map` day holds: the controller, the anchors, the colleague for the promotion
    and the props that hide themselves until a scene needs them."""
    pos, rot = checkpoint_content.MAN_POLICE_START
    return node("MapBase", components=[{"type": "Map", "mapId": 0, "pointGroup": "PointGroup"}], children=[
        checkpoint_content.point_group(),
        include("Prefab/People/ManPolice", name="ManPolice", position=list(pos), rotation=list(rot)),
        include(search.LENS, name="Magnifying"),
        carfire.water_gun(),
        include(snipe.RIG, name="Snipe"),
        include(shoot.COVER, name="Obstacle"),
    ])


def standalone_base():
    """A day of one stand-alone game: the map base (the game reads the map's fields) and one
    parked car."""
    return include(MAP_BASE, name="StandAloneMap", children=[
        node("parked", children=[parked_car(1)])])


# ---- the special riders ------------------------------------------------------------------------

RIDERS = ("boar", "ufo")
# The rider's controller and where its states come from: the boar's own, or none on the saucer.
RIDE_STATE = {"boar": 24}  # qizhu: astride the saddle from the start, not seated at a wheel


def rider_path(model, girl, head, things=()):
    suffix = "_search" + "_".join(str(t) for t in things) if things else ""
    return "Prefab/Car/%s/%s_%s%d%s" % (model, model, "Girl" if girl else "Boy", head, suffix)


def rider_fields(model):
    """The rider's own component: the car's anchors plus the boar's animator or the saucer's
    ring and second hatch panel."""
    pos, rot = checkpoint_content.CHECK_CAMERA
    f = {"ARole": "ARole", "ACamera": "ARole/ACamera", "BRole": "BRole", "BCamera": "BRole/BCamera",
         "driverParent": "driverParent", "bubblePos": "bubblePos", "carcutDriverPos": "carcutDriverPos",
         "CCameraPostion": list(pos), "CCameraRatotion": list(rot), "matchNumber": 1}
    if model == "boar":
        f.update({"type": "Car_Boar", "animator": ":Animator"})
    else:
        f.update({"type": "Car_UFO", "window": "hatch/window", "window2": "hatch2/window2", "rotationGo": "ring"})
    return f


RIDER_BOX = {"boar": (0.9, 1.2, 2.1), "ufo": (3.2, 2.4, 3.2)}


def rider(model, girl, head, things=()):
    """The boar or the saucer of the model kit with its rider: a person with the face of
    portrait `head` below "driverParent" (with the x-ray twin of search.py when the rider hides
    `things`)."""
    def make():
        tree = models.boar() if model == "boar" else models.ufo()
        w, h, l = RIDER_BOX[model]
        tree["components"] = [rider_fields(model), {"type": "BoxCollider", "center": [0, h / 2, 0],
                                                     "size": [w, h, l]}] + tree["components"]
        peaple = {"IsBoar" if model == "boar" else "IsUFO": True}
        if model in RIDE_STATE:
            peaple["StartState"] = RIDE_STATE[model]
        who = search.person_path(girl, head, things) if things else checkpoint_content.person_path(girl, head)
        person = include(who, name="driver", overrides={":Peaple": peaple})
        for n in tree["children"]:
            if n["name"] == "driverParent":
                n["children"] = [person]
        return tree
    return make


def table_riders():
    out = set()
    for row in levels.all_maps().values():
        for i, line in enumerate(row.get("cars", [])):
            c = levels.parse_car(line)
            if c["model"] in RIDERS:
                out.add((c["model"], c["girl"], levels.portrait(c, i + 1), tuple(c["search"] or ())))
    return sorted(out)


def driver_fields(c, index):
    """The driver's `Peaple` fields from the car's line: the card and what the driver does."""
    # A driver with no card (the patient's, the burning car's) hands nothing over: headId 0.
    f = {"IsGirl": c["girl"], "headId": 0 if c["verdict"] == "nocard" else levels.portrait(c, index)}
    flags = {"CarIdIsDifferent": c["plate_differs"], "HeadIdIsDifferent": c["photo_differs"],
             "IsFakeCard": c["fake"], "OnlyRelease": c["only_release"], "IsSnipe": c["snipe"],
             "IsFireCar": c["fire"], "UseJiayou": "refuel" in c["hood"], "UseWeixiuYinqing": "engine" in c["hood"],
             "OnlySearch": bool(c["search"]), "OnlyCarCut": bool(c["cut"])}
    f.update({k: True for k, v in flags.items() if v})
    if c["run"]:
        f["RunGameId"] = c["run"]
    if c["tip"]:
        f["CardHasMoneyValue"] = c["tip"]
    if c["name"]:
        f["nameKey"] = c["name"]
    if c["say"]:
        f["DialogueList"] = [{"time": 2.5, "takeKey": k} for k in c["say"]]
    if c["after"]:
        f["CheakOverDialogueList"] = [{"time": 2.5, "takeKey": k} for k in c["after"]]
    return f


def rider_car(c, index):
    """A queued boar or saucer with its rider, and the rider's card and behaviour."""
    fields = driver_fields(c, index)
    fields["IsBoar" if c["model"] == "boar" else "IsUFO"] = True
    return include(rider_path(c["model"], c["girl"], levels.portrait(c, index), c["search"] or ()), name="car%d" % index,
                   overrides={":Car": {"matchNumber": c["match"]}, "driverParent/driver:Peaple": fields})


def kit_car(c, index, map_id):
    """A queued kit car with its driver: the car-plus-driver template of the driver's face, with
    the day's matchNumber, a paint and the driver's card and behaviour."""
    style = checkpoint_content.TABLE_STYLES[c["model"]]
    overrides = {":Car": {"matchNumber": c["match"]}, "driverParent/driver:Peaple": driver_fields(c, index)}
    if c["trunk"]:
        overrides.update(checkpoint_content.trunk_overrides(style, "carListGo/car%d" % index, c["newhelp"]))
    overrides.update(checkpoint_content.paint_overrides(style, PAINTS[(map_id * 5 + index * 7) % len(PAINTS)]))
    face = levels.portrait(c, index)
    path = (search.car_path(style, c["girl"], face, c["search"]) if c["search"]
            else checkpoint_content.car_with_driver_path(style, c["girl"], face))
    return include(path, name="car%d" % index, overrides=overrides)


def car(line, index, map_id=0):
    """Car `index` (1-based) of a queue: its model, driver, trunk, hood and passenger."""
    c = levels.parse_car(line)
    children = []
    # The trunk's content and the passenger are checkpoint_content's; the kit car carries its hood.
    style = checkpoint_content.TABLE_STYLES.get(c["model"])
    if c["trunk"] and style:
        children.append(checkpoint_content.trunk_content(c["trunk"], style, c["newhelp"]))
    if c["sick"] in ("W", "M"):
        children.append(checkpoint_content.passenger(c["sick"], index, style))
    if c["cut"] and style:
        children.append(cutgames.cut_content(c["cut"], style, "carListGo/car%d" % index))
    if c["fire"]:
        children += carfire.flames(c["model"])
    pos = (checkpoint_content.STOP_X + QUEUE_GAP * index, 0, checkpoint_content.LANE_Z)
    n = rider_car(c, index) if c["model"] in RIDERS else kit_car(c, index, map_id)
    n["overrides"]["driverParent/driver:Peaple"].update(checkpoint_content.sick_field(c["sick"], "carListGo/car%d" % index))
    if c["cut"] and style:
        n["overrides"][":Car"].update(cutgames.cut_overrides("carListGo/car%d" % index))
    n.update({"position": list(pos), "rotation": list(checkpoint_content.HEADING)})
    if children:
        n["children"] = children
    n["//car"] = line
    return n


def parked_car(index):
    """A car that stands for show across the road: a pickup, the one body the queue never brings."""
    return node("park%d" % index, position=(-6, 0, 5 + QUEUE_GAP * (index - 1)), rotation=(0, -90, 0),
                children=[include("Models/Cars/pickup/pickup", name="model")])


# ---- one map ------------------------------------------------------------------------------------

def map_fields(map_id, row):
    """The overrides of the map's `Map` component: only fields the component has today. A
    stand-alone day names its game here, which is what makes the level show that game's entry
    panel instead of starting the queue."""
    fields = {"mapId": map_id}
    if row["family"] == "day":
        fields["carListGo"] = "carListGo"
        if row["wanted"]:
            # The notice: its tip text, the sex and the portrait of the driver it names.
            tip, sex, head = row["wanted"]
            fields.update(wantedTipsKey=tip, wantedIsGirl=sex == "W", wantedHeadId=head)
    if "scan" in row:
        s = row["scan"]
        fields.update(ScanCarGameId=s["id"], ScanCarNumber=s["number"], ScanCarLimitSpeed=s["limit"])
    if "break" in row:
        fields["BreakCarId"] = row["break"]["id"]
    if "court" in row:
        fields.update(court.map_fields(row["court"]["tree"], COURT_DRIVER + ":Peaple"))
    return {":Map": fields}


# The defendant of a court day waits hidden in the map until the court room calls him in.
COURT_DRIVER = "CourtGameDriver"


def defendant_path(girl, head):
    return "%s/Court/defendant_%s%d" % (PARTS, "Girl" if girl else "Boy", head)


def defendant(girl, head):
    """A person with the face of portrait `head`, standing (the court puts him in the dock)."""
    def make():
        tree = checkpoint_content.person(girl, head)()
        tree["name"] = "defendant"
        return tree
    return make


def court_defendants():
    return {(row["court"]["girl"], row["court"]["head"]) for row in levels.all_maps().values() if "court" in row}


def map_template(map_id, row):
    family = row["family"]
    if family == "timeline":
        return {"map1": screens_timeline.map1_template, "map2": screens_timeline.map2_template}[row["kind"].lower()]()
    children = []
    if family == "day":
        children.append(node("carListGo", children=[car(line, i + 1, map_id) for i, line in enumerate(row["cars"])]))
        if row["parked"]:
            children.append(node("parked", children=[parked_car(i + 1) for i in range(row["parked"])]))
        if row["story"]:
            children.append(node("Story_3", children=[empty(n) for n in (
                "car1", "car2", "car3", "pos1", "pos2", "pos3", "smoke1", "smoke2", "smoke3", "smoke4", "carBreak",
                "boom", "ManCarPos", "cameraPos1")]))
        if any(levels.parse_car(line)["snipe"] for line in row["cars"]):
            children += [include(snipe.ROADBLOCK, name="Snipe_Roadblock"), include(snipe.GROUND, name="snipeGround")]
        base = MAP_BASE
    else:
        base = STANDALONE_BASE
        if "court" in row:
            c = row["court"]
            children.append(include(defendant_path(c["girl"], c["head"]), name=COURT_DRIVER, active=False))
    m = include(base, name="map%d" % map_id, overrides=map_fields(map_id, row), children=children or None)
    return m


FILES = {
    MAP_BASE: map_base,
    STANDALONE_BASE: standalone_base,
}
# The riders' people: the checkpoint content writes the people of the kit cars; those who only
# ride a boar or a saucer are written here.
_PEOPLE = set(checkpoint_content.files())
for _model, _girl, _head, _things in table_riders():
    FILES[rider_path(_model, _girl, _head, _things)] = rider(_model, _girl, _head, _things)
    if checkpoint_content.person_path(_girl, _head) not in _PEOPLE:
        FILES[checkpoint_content.person_path(_girl, _head)] = checkpoint_content.person(_girl, _head)
for _girl, _head in sorted(court_defendants()):
    FILES[defendant_path(_girl, _head)] = defendant(_girl, _head)
for _id, _row in sorted(levels.all_maps().items()):
    FILES["Prefab/Map/map%d" % _id] = (lambda i=_id, r=_row: map_template(i, r))


if __name__ == "__main__":
    sys.exit(run(FILES))
