#!/usr/bin/env python3
"""Checks the level table (levels.py) and the map templates made from it: every day can be won,
and its right decision follows from what the player can see. One line per fault, naming the map
and the car; exit 1 when there is any.

    python3 tools/templates/validate_levels.py

The rules, by the letters of the level plan (shared plan, section 1.4):
  C1  an innocent car has at least matchNumber passable checks; a guilty car has matchNumber 0 and
      something that shows the buttons (a red cue, contraband, a case, a bomb, a hostage, gunmen)
  C2  red cues only on guilty drivers
  C3  the wanted notice names the guilty driver (portrait and sex), who has an ordinary card and
      no different photo; one per day; the tip's key matches the sex; none on a stand-alone day
  C4  a stand-alone map sets exactly one game and has a parked car
  C5  the name key's range matches the driver's sex; portraits are 1-40
  C6  OnlySearch / OnlyCarCut drivers are guilty with a red cue and have items; a cut fits the
      car's panels
  C7  trunks only on cars with one; one hostage; contraband only on guilty cars; only the
      day-2 trunk carries the finger anchor
  C8  hood work needs a car with a hood, an innocent driver with an ordinary card
  C9  sick and fire never together, runner and sniper never together
  C10 a runner's chase is one of the chases; a sniper's car has at least 3 wheels
  C11 a burning car has fire spots (and every map has the water gun)
  C12 gunmen need the cover (every map has it)
  C13 at most one fake card and one tip per day
  C14 court trees: two openings at least, unique keys, continuing answers name existing keys,
      every key is a text
  C15 a speed trap has at least ScanCarNumber cars over the limit, and every speed is above 0
  C16 a broken-down car has at least one part
  C17 every map has the colleague, all 31 anchors and at least one car
  C18 a story map has exactly one story rig, and its first car is innocent
  C19 every line is a driver line of the text table
  C20 passengers and trunk people sit outside the driver's seat
  and: a car whose outcome ends the day is the last of the queue; the plan's payout is the best
  the day can pay.
"""
import json
import os
import re
import sys

import levels

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
STRINGS = os.path.join(HERE, "..", "..", "game", "core", "StringsTemplate.cpp")

RUN_GAMES = (1, 2, 3)  # the chases the game has (Prefab/RunGame/RunGame<N>)
WANTED_SEX = {141001: None, 141002: "M", 141003: "W", 141004: "M"}  # 141001 is masked: either
ANCHOR_COUNT = 31


def text_keys():
    """Every key of the game's text table."""
    try:
        with open(STRINGS, encoding="utf-8") as f:
            return {int(k) for k in re.findall(r'\{"@(\d+)"', f.read())}
    except OSError:
        return set()


def passable_checks(c):
    """How many checks an innocent car lets the player pass: plate, photo, trunk, hood."""
    has_trunk, has_hood = levels.MODELS[c["model"]][0], levels.MODELS[c["model"]][1]
    card = c["verdict"] != "nocard" and not c["fake"]
    n = 0
    n += card and not c["plate_differs"]
    n += card and not c["photo_differs"]
    t = c["trunk"]
    # A trunk with nothing put in it opens empty, and an empty trunk passes.
    n += bool(has_trunk and (not t or t["kind"] == "empty" or (t["kind"] == "items" and not t["contraband"])
                             or (t["kind"] == "case" and not t["contraband"])))
    n += bool(has_hood and c["hood"])
    return n


def red_cues(c):
    """What on this car shows the player it is guilty."""
    cues = []
    for flag, name in (("plate_differs", "different plate"), ("photo_differs", "different photo"),
                       ("fake", "fake card"), ("wanted", "wanted notice")):
        if c[flag]:
            cues.append(name)
    t = c["trunk"]
    if t and t["kind"] in ("items", "case") and t.get("contraband"):
        cues.append("contraband")
    if t and t["kind"] in ("bomb", "hostage", "gunmen"):
        cues.append(t["kind"])
    return cues


def ends_day(c):
    """Whether the car's outcome ends the day (a release of an innocent does not)."""
    return (c["verdict"] != "innocent" or c["story"] or c["fire"] or c["sick"] or c["run"] or c["snipe"]
            or (c["trunk"] and c["trunk"]["kind"] == "gunmen"))


def best_pay(row):
    """The most the day can pay, by the decision table: 100 to start, 50 per released innocent,
    every bribe taken, 50 for an arrest that wins; the stand-alone games start at 200."""
    if row["family"] == "timeline":
        return 0
    if row["family"] == "standalone":
        return 200
    pay = 100
    for line in row["cars"]:
        c = levels.parse_car(line)
        pay += c["tip"]
        if c["verdict"] == "innocent":
            pay += 50
        elif c["verdict"] == "guilty" and not (c["run"] or c["snipe"]):
            # Gunmen in the trunk with nothing else red: the shoot-out ends the day before an arrest.
            if not (c["trunk"] and c["trunk"]["kind"] == "gunmen" and red_cues(c) == ["gunmen"]):
                pay += 50
    return pay


def check_car(map_id, i, c, last, faults, texts):
    def fault(rule, what):
        faults.append("map %d car %d (%s): %s %s" % (map_id, i, c["line"], rule, what))

    has_trunk, has_hood, fire_spots, panels, wheels = levels.MODELS[c["model"]]
    cues = red_cues(c)
    guilty = c["verdict"] == "guilty"
    if c["verdict"] == "innocent":
        if c["match"] < 1:
            fault("C1", "innocent with matchNumber 0: it would read as guilty")
        elif passable_checks(c) < c["match"]:
            fault("C1", "matchNumber %d but only %d passable checks: the buttons never come"
                  % (c["match"], passable_checks(c)))
        if cues:
            fault("C2", "innocent driver with a red cue (%s)" % ", ".join(cues))
    elif guilty:
        if c["match"] != 0:
            fault("C1", "guilty with matchNumber %d" % c["match"])
        if not cues:
            fault("C1", "guilty with nothing that shows the buttons")
    else:  # no card: only the patient's or the burning car's driver
        if not (c["sick"] or c["fire"]):
            fault("C1", "a driver with no card is neither sick nor on fire: the day stalls")
    if c["wanted"] and (c["photo_differs"] or c["fake"]):
        fault("C3", "the wanted driver must show an ordinary card with his own photo")
    if c["wanted"] and not guilty:
        fault("C3", "the wanted driver must be guilty")
    if c["name"] is not None and (c["name"] // 1000 == 121) != c["girl"]:
        fault("C5", "name key %d is of the other sex" % c["name"])
    if c["head"] is not None and not 1 <= c["head"] <= 40:
        fault("C5", "portrait %d outside 1-40" % c["head"])
    if c["search"] or c["cut"]:
        if not guilty or not cues:
            fault("C6", "OnlySearch / OnlyCarCut needs a guilty driver with a red cue")
        if c["cut"] and (not c["cut"]["items"] or c["cut"]["panels"] > panels or c["cut"]["panels"] < 1):
            fault("C6", "car cut over %d panels with %d items on a %s (%d panels)"
                  % (c["cut"]["panels"], len(c["cut"]["items"]), c["model"], panels))
        for k in c["search"] + (c["cut"]["items"] if c["cut"] else []):
            if k not in levels.CONTRABAND:
                fault("C6", "item %d is no contraband picture" % k)
    t = c["trunk"]
    if t:
        if not has_trunk:
            fault("C7", "a trunk on a %s, which has none" % c["model"])
        if t.get("contraband") and not guilty:
            fault("C7", "contraband in an innocent car")
        if t["kind"] == "hostage" and t["count"] != 1:
            fault("C7", "two hostages are never hidden: use one")
        if t["kind"] == "gunmen" and not 1 <= t["count"] <= 3:
            fault("C7", "%d gunmen (1-3)" % t["count"])
    if c["newhelp"] and map_id != 2:
        fault("C7", "only the tutorial day's trunk carries the finger anchor")
    if c["hood"]:
        if not has_hood:
            fault("C8", "hood work on a %s, which has no hood" % c["model"])
        if c["verdict"] != "innocent" or c["fake"]:
            fault("C8", "hood work needs an innocent driver with an ordinary card")
    if c["sick"] and c["fire"]:
        fault("C9", "sick and on fire: the first aid would hide the fire")
    if c["run"] and c["snipe"]:
        fault("C9", "runner and sniper: the chase would hide the roadblock")
    if c["run"] and c["run"] not in RUN_GAMES:
        fault("C10", "no chase %d" % c["run"])
    if c["snipe"] and wheels < 3:
        fault("C10", "the tyre shot needs a car with at least 3 wheels, not a %s" % c["model"])
    if c["fire"] and fire_spots < 1:
        fault("C11", "a burning %s has no fire spots: the fire never goes out" % c["model"])
    for key in c["say"] + c["after"]:
        if not 131001 <= key <= 131031:
            fault("C19", "line %d is not a driver line" % key)
        elif texts and key not in texts:
            fault("C19", "line %d has no text" % key)
    if ends_day(c) and not last:
        fault("end", "ends the day but cars follow it")


def check_row(map_id, row, faults, texts):
    family = row["family"]
    if family == "timeline":
        if row["kind"] not in ("Map1", "Map2"):
            faults.append("map %d: timeline kind %s is neither Map1 nor Map2" % (map_id, row["kind"]))
        return
    if family == "standalone":
        games = [g for g in ("scan", "break", "court") if g in row]
        if len(games) != 1:
            faults.append("map %d: C4 a stand-alone map sets exactly one game, not %s" % (map_id, games or "none"))
        if row.get("parked", 0) < 1:
            faults.append("map %d: C4 a stand-alone map needs a parked car" % map_id)
        if "scan" in row:
            s = row["scan"]
            fast = sum(1 for v in s["pool"] if v > s["limit"])
            if s["number"] < 1 or fast < s["number"]:
                faults.append("map %d: C15 %d cars to catch but %d over the limit" % (map_id, s["number"], fast))
            if any(v <= 0 for v in s["pool"]):
                faults.append("map %d: C15 a car of speed 0 or less" % map_id)
        if "break" in row and row["break"]["parts"] < 1:
            faults.append("map %d: C16 the broken-down car has no parts" % map_id)
        if "court" in row:
            check_court(map_id, row["court"], faults, texts)
    else:
        cars = [levels.parse_car(line) for line in row["cars"]]
        if not cars:
            faults.append("map %d: C17 no car" % map_id)
        for i, c in enumerate(cars):
            check_car(map_id, i + 1, c, i == len(cars) - 1, faults, texts)
        fakes = sum(1 for c in cars if c["fake"])
        tips = sum(1 for c in cars if c["tip"])
        if fakes > 1:
            faults.append("map %d: C13 %d fake cards (the button comes back only once)" % (map_id, fakes))
        if tips > 1:
            faults.append("map %d: C13 %d bribes (the money line is not restored)" % (map_id, tips))
        wanted = [c for c in cars if c["wanted"]]
        w = row["wanted"]
        if w and len(wanted) != 1:
            faults.append("map %d: C3 the wanted notice must name exactly one driver, not %d" % (map_id, len(wanted)))
        if wanted and not w:
            faults.append("map %d: C3 a wanted driver but no notice" % map_id)
        if w and len(wanted) == 1:
            key, sex, head = w
            c = wanted[0]
            if (sex == "W") != c["girl"] or head != portrait_of(c):
                faults.append("map %d: C3 the notice shows %s portrait %d, the driver is %s portrait %s"
                              % (map_id, sex, head, "W" if c["girl"] else "M", portrait_of(c)))
            if key not in WANTED_SEX:
                faults.append("map %d: C3 no wanted tip %d" % (map_id, key))
            elif WANTED_SEX[key] and WANTED_SEX[key] != sex:
                faults.append("map %d: C3 tip %d is of the other sex" % (map_id, key))
            if key == 141003 and c["name"] != 121101:
                faults.append("map %d: C3 tip 141003 names Natasha (name key 121101)" % map_id)
        stories = sum(1 for c in cars if c["story"])
        if row["story"] != (stories == 1) or stories > 1:
            faults.append("map %d: C18 a story map has exactly one story car" % map_id)
        if row["story"] and cars and cars[0]["verdict"] != "innocent":
            faults.append("map %d: C18 the story's first car must be innocent" % map_id)
    if row.get("pay") is not None and row["pay"] != best_pay(row):
        faults.append("map %d: the plan pays %d, the day pays at best %d" % (map_id, row["pay"], best_pay(row)))


def portrait_of(c):
    return c["head"]


def check_court(map_id, tree, faults, texts):
    entries = tree["list"]
    keys = [e[0] for e in entries]
    if len(entries) < 2:
        faults.append("map %d: C14 a court needs two openings" % map_id)
    if len(set(keys)) != len(keys):
        faults.append("map %d: C14 court keys repeat" % map_id)
    for key, choose1, choose2, talk, _, _ in entries:
        for nxt in (choose1, choose2):
            if nxt > 1 and nxt not in keys:
                faults.append("map %d: C14 court answer %d goes on to %d, which is no entry" % (map_id, key, nxt))
        for k in (key, talk):
            if k and texts and k not in texts:
                faults.append("map %d: C14 court key %d has no text" % (map_id, k))
    if not any(e[1] == 1 for e in entries):
        faults.append("map %d: C14 the court has no right answer" % map_id)


def validate(table, texts=None):
    """Every fault of a table (map id -> row)."""
    faults = []
    for map_id, row in sorted(table.items()):
        try:
            check_row(map_id, row, faults, texts or set())
        except ValueError as e:
            faults.append("map %d: %s" % (map_id, e))
    return faults


# ---- the generated maps -------------------------------------------------------------------------

def load(path, root):
    with open(os.path.join(root, path + ".json"), encoding="utf-8") as f:
        return json.load(f)


def children_of(n):
    return n.get("children", [])


def find(n, name):
    for c in children_of(n):
        if c.get("name") == name:
            return c
    return None


def people_under(n):
    """Person includes anywhere below a node."""
    found = []
    for c in children_of(n):
        if c.get("include", "").startswith(("Models/People/", "Prefab/People/")):
            found.append(c)
        found += people_under(c)
    return found


def seated_driver(car, root):
    """The driver node of a map's car: below the kit car's driverParent when the car is a kit car
    (a car-plus-driver template), else the car's own "driver" node."""
    path = car.get("include", "")
    if path.startswith("Prefab/Car/"):
        try:
            seat = find(load(path, root), "driverParent")
        except (OSError, ValueError):
            return None
        return find(seat, "driver") if seat else None
    return find(car, "driver")


def validate_generated(table, root=ASSETS):
    """The map files match the table: the map's id, the base with its anchors and colleague, one
    car node per car in queue order, the story rig and roadblock where the table needs them, and
    nobody but the driver in the driver's seat."""
    faults = []
    try:
        base = load("Prefab/Map/Parts/MapBase", root)
    except (OSError, ValueError) as e:
        return ["Prefab/Map/Parts/MapBase.json: %s" % e]
    anchors = find(base, "PointGroup")
    if not anchors or len(children_of(anchors)) != ANCHOR_COUNT:
        faults.append("Prefab/Map/Parts/MapBase.json: C17 PointGroup needs the %d anchors" % ANCHOR_COUNT)
    for needed in ("ManPolice", "WaterGun", "Obstacle", "Magnifying", "Snipe"):
        if not find(base, needed):
            faults.append("Prefab/Map/Parts/MapBase.json: C11/C12/C17 no %s" % needed)
    for map_id, row in sorted(table.items()):
        path = "Prefab/Map/map%d" % map_id
        try:
            m = load(path, root)
        except (OSError, ValueError) as e:
            faults.append("%s.json: %s" % (path, e))
            continue
        if row["family"] == "timeline":
            kinds = [c.get("type") for c in m.get("components", [])]
            if row["kind"] not in kinds:
                faults.append("%s.json: the scripted day carries no %s" % (path, row["kind"]))
            continue
        if m.get("overrides", {}).get(":Map", {}).get("mapId") != map_id:
            faults.append("%s.json: the Map component does not say map %d" % (path, map_id))
        if row["family"] == "standalone":
            if m.get("include") != "Prefab/Map/Parts/StandAloneMap":
                faults.append("%s.json: C4 a stand-alone map is built on StandAloneMap" % path)
            fields = m.get("overrides", {}).get(":Map", {})
            if "break" in row and fields.get("BreakCarId") != row["break"]["id"]:
                faults.append("%s.json: C16 the map does not name break car %d" % (path, row["break"]["id"]))
            if "court" in row:
                answers = [(a.get("Key"), a.get("choose1"), a.get("choose2"), a.get("talkKey"), a.get("talkTime"),
                            a.get("LetGo")) for a in fields.get("CourtGameList", [])]
                if answers != [tuple(e) for e in row["court"]["list"]]:
                    faults.append("%s.json: C14 the map's court answers differ from its tree" % path)
                if not find(m, fields.get("CourtGameDriver", "").split(":")[0] or "-"):
                    faults.append("%s.json: C14 the court day has no defendant" % path)
            continue
        if m.get("include") != "Prefab/Map/Parts/MapBase":
            faults.append("%s.json: C17 a day is built on MapBase" % path)
        queue = find(m, "carListGo")
        cars = children_of(queue) if queue else []
        lines = [c.get("//car") for c in cars]
        if lines != row["cars"]:
            faults.append("%s.json: C17 the cars differ from the table's queue" % path)
        for i, c in enumerate(cars):
            driver = seated_driver(c, root)
            if not driver or len(people_under({"children": [driver]})) != 1:
                faults.append("%s.json: car%d: C20 the driver's seat holds exactly the driver" % (path, i + 1))
        if row["story"] and not find(m, "Story_3"):
            faults.append("%s.json: C18 the story map has no Story_3 rig" % path)
        if any(levels.parse_car(line)["snipe"] for line in row["cars"]) and not find(m, "Snipe_Roadblock"):
            faults.append("%s.json: C10 the sniper's map has no Snipe_Roadblock" % path)
    return faults


def main():
    table = levels.all_maps()
    faults = validate(table, text_keys()) + validate_generated(table)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
