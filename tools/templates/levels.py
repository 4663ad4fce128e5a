"""The level plan as data: what every map holds, one table per family of maps. maps.py turns it
into the map templates and validate_levels.py checks it (see MAPS.md for the columns).

A car is one line in the plan's own shorthand, read by `parse_car`:

    "W I m3 T:h2 newhelp"        a woman, innocent, three checks open the buttons, two harmless
                                 items in the trunk, the day-2 finger anchor on the trunk
    "M G pl! run1 say=131005 ac=131006"
                                 a man, guilty, a different plate, flees in chase 1, an opening
                                 line and an after-check line
"""
import re

import court as court_room

# ---- the shorthand of one car -------------------------------------------------------------------
#
#   W | M            the driver's sex (IsGirl)
#   I | G | N        innocent, guilty, or no card at all (the patient's or the burning car's driver)
#   mN               matchNumber: passed checks that open the buttons (0 for a guilty driver)
#   pl! ph! fake     red card cues: CarIdIsDifferent, HeadIdIsDifferent, IsFakeCard
#   WNT              the driver the day's wanted notice names
#   T:<trunk>        e (empty), hN (N harmless items), hN+xK (and contraband K), xK, cc (clean code
#                    case), cxK (case holding contraband K), bomb, hostW / hostM, gunN
#   H:r H:e H:re     hood work: refuel, engine repair, both
#   S:K,K            OnlySearch with the search items (contraband picture ids) K
#   C:P/K,K          OnlyCarCut over P panels with the items K
#   runN snp         flees in chase N / rams the roadblock for the tyre shot
#   fire sick=W|M|self   burning car / a patient (passenger of that sex, or the driver)
#   tipN             a bribe of N on the card (CardHasMoneyValue)
#   onlyR            only the release button (OnlyRelease)
#   sedan van hatch boar ufo    the car model (default sedan); boar and ufo are the special riders
#   head=N name=K    the portrait id and the name key, when the plan fixes them
#   say=K,K ac=K,K   opening lines and after-check lines (driver text keys)
#   newhelp story    the day-2 trunk finger anchor / the story takes over after this release

CONTRABAND = range(1, 9)  # picture ids 1-8, name keys 111001-111008
MODELS = {
    # model: (has trunk, has hood, fire spots, cut panels, wheels)
    "sedan": (True, True, 3, 2, 4),
    "van": (True, True, 3, 3, 4),
    "hatch": (True, False, 2, 2, 4),
    "boar": (False, False, 0, 0, 2),
    "ufo": (False, False, 0, 0, 0),
}


def portrait(car, index):
    """The driver's portrait id for queue place `index` (1-based): the plan's, or one per place so
    neighbours differ."""
    return car["head"] or (index * 7 + (3 if car["girl"] else 5)) % 40 + 1


def parse_trunk(text):
    """The trunk shorthand as a dict: kind plus its numbers."""
    if text == "e":
        return {"kind": "empty"}
    if text == "cc":
        return {"kind": "case", "contraband": None}
    if text == "bomb":
        return {"kind": "bomb", "wires": ["green", "purple", "yellow"]}
    m = re.fullmatch(r"cx(\d)", text)
    if m:
        return {"kind": "case", "contraband": int(m.group(1))}
    m = re.fullmatch(r"host([WM])", text)
    if m:
        return {"kind": "hostage", "girl": m.group(1) == "W", "count": 1}
    m = re.fullmatch(r"gun(\d)", text)
    if m:
        return {"kind": "gunmen", "count": int(m.group(1))}
    m = re.fullmatch(r"(?:h(\d))?(?:\+?x(\d))?", text)
    if m and (m.group(1) or m.group(2)):
        return {"kind": "items", "harmless": int(m.group(1) or 0),
                "contraband": int(m.group(2)) if m.group(2) else None}
    raise ValueError("unknown trunk \"%s\"" % text)


def _keys(text):
    return [int(k) for k in text.split(",") if k]


def parse_car(line):
    """One car of the shorthand as a dict with every field the maps and the validator read."""
    car = {"line": line, "girl": None, "verdict": None, "match": 0, "plate_differs": False, "photo_differs": False,
           "fake": False, "wanted": False, "trunk": None, "hood": set(), "search": [], "cut": None, "run": 0,
           "snipe": False, "fire": False, "sick": None, "tip": 0, "only_release": False, "model": "sedan",
           "head": None, "name": None, "say": [], "after": [], "newhelp": False, "story": False}
    for token in line.split():
        if token in ("W", "M"):
            car["girl"] = token == "W"
        elif token in ("I", "G", "N"):
            car["verdict"] = {"I": "innocent", "G": "guilty", "N": "nocard"}[token]
        elif re.fullmatch(r"m\d", token):
            car["match"] = int(token[1:])
        elif token == "pl!":
            car["plate_differs"] = True
        elif token == "ph!":
            car["photo_differs"] = True
        elif token == "fake":
            car["fake"] = True
        elif token == "WNT":
            car["wanted"] = True
        elif token.startswith("T:"):
            car["trunk"] = parse_trunk(token[2:])
        elif token in ("H:r", "H:e", "H:re"):
            car["hood"] = {{"r": "refuel", "e": "engine"}[c] for c in token[2:]}
        elif token.startswith("S:"):
            car["search"] = _keys(token[2:])
        elif token.startswith("C:"):
            panels, items = token[2:].split("/")
            car["cut"] = {"panels": int(panels), "items": _keys(items)}
        elif re.fullmatch(r"run\d", token):
            car["run"] = int(token[3:])
        elif token == "snp":
            car["snipe"] = True
        elif token == "fire":
            car["fire"] = True
        elif token.startswith("sick="):
            car["sick"] = token[5:]
        elif re.fullmatch(r"tip\d+", token):
            car["tip"] = int(token[3:])
        elif token == "onlyR":
            car["only_release"] = True
        elif token in MODELS:
            car["model"] = token
        elif token.startswith("head="):
            car["head"] = int(token[5:])
        elif token.startswith("name="):
            car["name"] = int(token[5:])
        elif token.startswith("say="):
            car["say"] = _keys(token[4:])
        elif token.startswith("ac="):
            car["after"] = _keys(token[3:])
        elif token == "newhelp":
            car["newhelp"] = True
        elif token == "story":
            car["story"] = True
        else:
            raise ValueError("car \"%s\": unknown token \"%s\"" % (line, token))
    if car["girl"] is None or car["verdict"] is None:
        raise ValueError("car \"%s\" needs its sex (W/M) and verdict (I/G/N)" % line)
    return car


# ---- the families of maps -----------------------------------------------------------------------

def day(*cars, wanted=None, pay=None, parked=0, story=False):
    """A `Map` day: its cars in queue order, the wanted notice (tip key, "W"/"M", portrait id),
    the best payout of the plan, cars parked for show, and the story ending."""
    return {"family": "day", "cars": list(cars), "wanted": wanted, "pay": pay, "parked": parked, "story": story}


def scan(game, limit, number, pool, pay=200):
    """A stand-alone speed trap: the pool's speeds in the order the cars come."""
    return {"family": "standalone", "game": "scan", "scan": {"id": game, "limit": limit, "number": number,
                                                              "pool": list(pool)}, "pay": pay, "parked": 1}


def break_car(car, parts, pay=200):
    return {"family": "standalone", "game": "break", "break": {"id": car, "parts": parts}, "pay": pay, "parked": 1}


def court(tree, pay=200):
    return {"family": "standalone", "game": "court", "court": COURTS[tree], "pay": pay, "parked": 1}


def timeline(kind):
    """A scripted day ("Map1" or "Map2"), built by screens_timeline.py's template of that kind."""
    return {"family": "timeline", "kind": kind, "pay": 0}


# Court days: the tree each plays (court.py holds the trees, written once) and who stands in the
# dock, a woman or a man with the face of that portrait. Entries are (key, choose1, choose2,
# talkKey, talkTime, LetGo); choose1 0 is a wrong final answer, 1 a right one.
def _court_tree(name, girl, head):
    t = court_room.TREES[name]
    return {"tree": name, "girl": girl, "head": head, "police": t["police"], "driver": t["driver"],
            "list": [(a["Key"], a["choose1"], a["choose2"], a["talkKey"], a["talkTime"], a["LetGo"])
                     for a in t["answers"]]}


COURTS = {
    "A": _court_tree("A", False, 14),
    "B": _court_tree("B", True, 9),
    "C": _court_tree("C", False, 26),
    # Tree B again, with a second woman in the dock.
    "D": _court_tree("B", True, 33),
}

# Speed-trap pools: slow and fast cars mixed; game 1 has one slow car at exactly the limit.
SCAN_POOLS = {
    1: [45, 72, 60, 85, 50, 95, 40, 78],
    2: [60, 95, 70, 110, 88, 120, 75, 100, 65, 90],
    3: [80, 125, 95, 140, 110, 150, 90, 130, 85, 118, 105, 160],
}

# Regular days, maps 1-42, in the order they are first played. Where the plan left the innocent
# mix open (maps 41-52) the payout is what the written mix pays; map 35's cut over three panels
# needs the van, the only car with three. A car with nothing put in its trunk still opens it
# empty, which passes: a hood car's m counts that trunk too, so that its hood is needed.
MAPS = {
    1: day("W I m1 onlyR say=131001", "M G pl! say=131002", pay=200),
    2: day("W I m3 T:h2 newhelp", "M I m2 T:e", "W G ph!", pay=250),
    3: day("M I m3 T:h3", "W I m2", "M G m0 T:h2+x2 say=131009", pay=250),
    4: day("W I m2", "M I m3 T:h2", "M G ph! S:6,4 say=131007", pay=250),
    5: day("M I m2", "W I m3 T:e", "W G fake say=131010", pay=250),
    6: day("W I m2", "M I m2 tip30 say=131014", "W I m3 T:h2", "M G T:h1+x1", pay=330),
    7: day("M I m2", "W I m3 T:h2", "M N sick=W say=131012", pay=200),
    8: timeline("Map1"),
    9: day("W I m2", "M I m3 T:cc", "W I m3 T:h2", "M G T:cx4", pay=300),
    10: day("W I m2", "M I m3 T:h2", "M G m0 T:gun2 say=131020", pay=200),
    11: day("M I m2", "M I boar m2", "W I m2 tip50 say=131004,131014", "M G pl! T:h1", pay=350),
    12: day("W I m2", "M I m3 T:cc", "W I m3 T:h2", "M G pl! run1 say=131005 ac=131006", pay=250),
    13: day("M I m2", "W I m3 T:h2", "M I m3 T:cc", "W G m0 T:bomb", pay=300),
    14: day("W I m2", "M I m3 T:cc", "W I m2", "M G m0 T:hostW say=131025", pay=300),
    15: day("M I m2", "W I m3 T:h2", "W I m2 say=131019", "M G ph! C:2/2,1,8 say=131020", pay=300),
    16: day("W I m2", "M I ufo m2 say=131022", "W I m3 T:h2", "M G T:h2+x5", pay=300),
    17: day("M I van m3 T:h3", "W I m2 tip20", "M I van m3 T:cc", "W G fake", pay=320),
    18: day("W I m2", "M I m3 T:h2", "W I m2", "M N fire say=131024", pay=250),
    19: day("M I m2", "W I m3 T:cc", "M I boar m2", "W N sick=self", pay=250),
    20: day("W I m2", "M I m3 T:h2", "M I m2 tip100 say=131017,131018", "W I m3 T:cc", "M G T:h2+x7", pay=450),
    21: day("W I m2", "M I ufo m2", "W I m3 T:cc", "M I m3 T:h2", "M G fake S:7 say=131016", pay=350),
    22: day("M I m2", "W I m3 T:h2", "M I m2", "M G WNT head=1", wanted=(141001, "M", 1), pay=300),
    23: timeline("Map2"),
    24: day("W I m2", "M I m3 T:cc", "W I m2 tip30", "M I m3 T:h2",
            "M G WNT head=2 name=122101 run2 say=131031 ac=131006", wanted=(141002, "M", 2), pay=330),
    25: day("M I m2", "W I m3 T:h2", "M I van m3 T:cc", "W I m2", "W G WNT head=3 name=121101 C:2/1,1,8",
            wanted=(141003, "W", 3), pay=350),
    26: day("W I m2 say=131027,131028", "M I m3 T:h2", "W I m2 head=4", "M I m3 T:cc", "M G WNT head=4 T:x1",
            wanted=(141004, "M", 4), pay=350),
    27: day("W I m4 H:r ac=131030", "M I m2", "M I m4 H:e say=131029 ac=131030", "W G fake", pay=300),
    28: day("M I m4 H:re T:h2", "W I m2", "M I m3 T:cc", "W I m4 H:r", "M G ph! S:2,6,4", pay=350),
    29: day("W I m4 H:e", "M I m3 T:h2", "W I ufo m2", "M I m3 T:cc", "M G pl! tip100 say=131018 T:bomb", pay=450),
    30: day("M I m2 story say=131026 ac=131015", parked=2, story=True, pay=150),
    31: day("M I m2", "W I m4 H:re T:h2", "M I boar m2", "W I m3 T:cc", "W G WNT head=5 name=121101 T:hostM",
            wanted=(141003, "W", 5), pay=350),
    32: day("W I m2", "M I m3 T:h2", "W I m4 H:r", "M G pl! snp say=131031 ac=131013", pay=250),
    33: day("M I m2 tip30", "W I m3 T:cc", "M I m4 H:e", "W I ufo m2", "M G WNT head=6 run3",
            wanted=(141004, "M", 6), pay=330),
    34: day("W I m4 H:re T:h2", "M I m2", "W I van m3 T:cc", "M I boar m2", "M G m0 T:gun3", pay=300),
    35: day("W I m4 H:r", "M I m3 T:cc", "W I m2 tip20", "M I van m3 T:h3", "M G van WNT head=7 C:3/4,7,2",
            wanted=(141002, "M", 7), pay=370),
    36: day("M I m4 H:r", "W I m3 T:cc", "M I van m3 T:h3", "W I m2 tip20", "W N fire", pay=320),
    37: scan(1, 60, 3, SCAN_POOLS[1]),
    38: day("W I m4 H:re T:h2", "M I m3 T:cc", "W I m2 tip30", "M I ufo m2", "M G WNT head=8 snp",
            wanted=(141001, "M", 8), pay=330),
    39: day("W I m3 T:cc", "M I m4 H:re T:h2", "W I m2", "M I ufo m2", "M G m0 T:bomb", pay=350),
    40: day("M I m4 H:e", "W I van m3 T:cc", "M I boar m2", "W I m2 tip20", "W G fake S:8,5", pay=370),
    41: day("M I m4 H:re T:h2", "W I m3 T:cc", "M I van m3 T:h3", "W I m2 tip30", "M I boar m2",
            "W G WNT head=9 name=121101 run3", wanted=(141003, "W", 9), pay=380),
    42: day("W I m4 H:re T:h2", "M I m3 T:cc", "W I van m3 T:h3", "M I m2 tip30", "W I boar m2", "M G m0 T:hostW",
            pay=430),
    # New from day 51: six cars, an innocent mix and one closing car.
    43: day("M I m4 H:re T:h2", "W I m3 T:cc", "M I van m3 T:h3", "W I m2 tip30", "M I boar m2",
            "M G WNT head=10 T:cx1", wanted=(141004, "M", 10), pay=430),
    44: day("W I m4 H:re T:h2", "M I m3 T:cc", "W I van m3 T:h3", "M I m2 tip20", "W I ufo m2",
            "W G ph! snp", pay=370),
    45: scan(3, 100, 6, SCAN_POOLS[3]),
    46: day("M I m4 H:re T:h2", "W I m3 T:cc", "M I van m3 T:h3", "W I m2 tip30", "M I boar m2",
            "M G WNT head=11 run3", wanted=(141002, "M", 11), pay=380),
    47: court("D"),
    48: day("W I m4 H:re T:h2", "M I m3 T:cc", "W I van m3 T:h3", "M I m2 tip20", "W I ufo m2", "M N fire",
            pay=370),
    49: day("M I m4 H:re T:h2", "W I m3 T:cc", "M I van m3 T:h3", "W I m2 tip30", "M I boar m2",
            "M G ufo ph! S:6,2", pay=430),
    50: break_car(5, 16),
    51: day("W I m4 H:re T:h2", "M I m3 T:cc", "W I van m3 T:h3", "M I m2 tip30", "W I ufo m2",
            "M G WNT head=12 T:gun2", wanted=(141001, "M", 12), pay=430),
    52: day("M I m4 H:re T:h2", "W I m3 T:cc", "M I van m3 T:h3", "W I m2 tip20", "M I boar m2",
            "W N sick=M say=131023", pay=370),
}

# Special days (6, 12, 18, ... 48): the stand-alone games.
SPECIAL = {
    1001: break_car(1, 10),
    1002: court("A"),
    1003: break_car(2, 12),
    1004: court("B"),
    1005: break_car(3, 15),
    1006: court("C"),
    1007: break_car(4, 20),
    1008: scan(2, 80, 5, SCAN_POOLS[2]),
}

# Bonus maps of the tools, played after a watched acceleration video.
BONUS = {
    2001: day("W I m2", "W N sick=M say=131023", pay=150),
    2002: day("M I m2", "M G m0 T:gun2", pay=150),
    2003: day("W I m3 T:h2", "M G m0 T:hostW", pay=200),
    2004: day("M I m2", "W N fire", pay=150),
    2006: day("W I m4 H:r", "M I m4 H:e", "M G pl!", pay=250),
    2007: day("W I m2", "M G pl! snp", pay=150),
    2008: scan(1, 60, 3, SCAN_POOLS[1]),
}

FAMILIES = {"regular": MAPS, "special": SPECIAL, "bonus": BONUS}


def all_maps():
    """Every map of every family: map id -> row."""
    out = {}
    for table in FAMILIES.values():
        out.update(table)
    return out
