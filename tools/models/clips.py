"""Keyframed clips on the people's joints and the animator controllers that pick them by the
integer parameter "type" (the person's or the officer's state number).

A pose names a turn (Euler degrees) for any joint it moves; the others stay at rest. Every key of
every clip writes every joint and the hips' height, so a state change never leaves a limb where
the previous clip put it.
"""
from . import people as P
from .registry import data

REST = {j: (0, 0, 0) for j in P.JOINTS}


def pose(**turns):
    p = dict(REST)
    for k, v in turns.items():
        p[k] = tuple(v)
    return p


def mirror(p):
    """The same pose with left and right swapped."""
    out = {}
    for j, (x, y, z) in p.items():
        if j.endswith("_L"):
            k = j[:-2] + "_R"
        elif j.endswith("_R"):
            k = j[:-2] + "_L"
        else:
            k = j
        out[k] = (x, -y, -z)
    return out


def blend(a, b, t):
    return {j: tuple(a[j][i] + (b[j][i] - a[j][i]) * t for i in range(3)) for j in P.JOINTS}


class Clip:
    def __init__(self, name, keys, loop=True, events=None):
        """keys: [(time, pose, hips height or None for standing, hips z offset)]."""
        self.name, self.keys, self.loop, self.events = name, keys, loop, events or []

    def to_json(self, rig):
        length = self.keys[-1][0]
        curves = []
        for j in P.JOINTS:
            curves.append({"path": P.JOINT_PATHS[j], "type": "Transform", "property": "localEulerAngles",
                           "keys": [{"t": t, "v": [round(x, 2) for x in p[j]]} for t, p, *_ in self.keys]})
        hips = []
        for k in self.keys:
            t, p = k[0], k[1]
            h = k[2] if len(k) > 2 and k[2] is not None else rig.hip
            dz = k[3] if len(k) > 3 else 0.0
            hips.append({"t": t, "v": [0, round(h, 4), round(dz, 4)]})
        curves.append({"path": P.JOINT_PATHS["hips"], "type": "Transform", "property": "localPosition", "keys": hips})
        j = {"name": self.name, "length": length, "loop": self.loop, "curves": curves}
        if self.events:
            j["events"] = [dict(time=t, function=f, **({"arg": a} if a is not None else {})) for t, f, a in self.events]
        return j


def held(name, p, height=None, length=1.0, dz=0.0, events=None, loop=True):
    return Clip(name, [(0, p, height, dz), (length, p, height, dz)], loop=loop, events=events)


# ---- poses -----------------------------------------------------------------------------------------

ARMS_DOWN = dict(upperArm_L=(0, 0, -6), upperArm_R=(0, 0, 6), lowerArm_L=(-8, 0, 0), lowerArm_R=(-8, 0, 0))
STAND = pose(**ARMS_DOWN)
BREATHE = pose(spine=(-2, 0, 0), head=(2, 0, 0), upperArm_L=(0, 0, -8), upperArm_R=(0, 0, 8),
               lowerArm_L=(-10, 0, 0), lowerArm_R=(-10, 0, 0))
LOOK = pose(spine=(0, 6, 0), head=(0, 18, 0), **ARMS_DOWN)

# Sitting at a wheel: thighs forward, shins down, hands forward on the rim.
SIT = pose(upperLeg_L=(-88, 0, -4), upperLeg_R=(-88, 0, 4), lowerLeg_L=(84, 0, 0), lowerLeg_R=(84, 0, 0),
           upperArm_L=(-48, 0, -8), upperArm_R=(-48, 0, 8), lowerArm_L=(-38, 0, 0), lowerArm_R=(-38, 0, 0),
           spine=(-6, 0, 0))
SIT_SWAY = dict(SIT, head=(0, -6, 0), spine=(-6, 2, 0))
# Reaching the licence out of the driver's window (on the driver's left).
REACH = dict(SIT, spine=(-4, -14, 8), head=(0, -28, 0), upperArm_L=(-30, 0, -96), lowerArm_L=(-14, -20, 0),
             hand_L=(0, -40, 0))
REACH_HALF = blend(SIT, REACH, 0.5)
# Leaning an elbow on the open window, looking out at the officer.
LEAN = dict(SIT, spine=(-4, -12, 12), head=(0, -30, -6), upperArm_L=(-20, 0, -62), lowerArm_L=(-100, 0, 0),
            hand_L=(0, 0, 20))
SICK = dict(SIT, spine=(18, 0, 8), head=(30, 0, 14), upperArm_R=(-40, 0, -20), lowerArm_R=(-100, 0, 0),
            upperArm_L=(-10, 0, -8), lowerArm_L=(-20, 0, 0))
FINGER = dict(SIT, spine=(-4, -14, 10), head=(0, -30, 0), upperArm_L=(-30, 0, -120), lowerArm_L=(-40, 0, 0),
              hand_L=(0, 0, 0))

WALK_A = pose(upperLeg_L=(-26, 0, 0), lowerLeg_L=(6, 0, 0), upperLeg_R=(20, 0, 0), lowerLeg_R=(28, 0, 0),
              upperArm_L=(22, 0, -6), upperArm_R=(-22, 0, 6), lowerArm_L=(-12, 0, 0), lowerArm_R=(-26, 0, 0),
              spine=(3, -4, 0))
WALK_B = pose(upperLeg_L=(-4, 0, 0), lowerLeg_L=(4, 0, 0), upperLeg_R=(-12, 0, 0), lowerLeg_R=(52, 0, 0),
              upperArm_L=(2, 0, -6), upperArm_R=(-2, 0, 6), lowerArm_L=(-16, 0, 0), lowerArm_R=(-16, 0, 0),
              spine=(3, 0, 0))
RUN_A = pose(upperLeg_L=(-50, 0, 0), lowerLeg_L=(20, 0, 0), upperLeg_R=(28, 0, 0), lowerLeg_R=(70, 0, 0),
             upperArm_L=(40, 0, -10), upperArm_R=(-50, 0, 10), lowerArm_L=(-70, 0, 0), lowerArm_R=(-80, 0, 0),
             spine=(14, -6, 0))
RUN_B = pose(upperLeg_L=(-10, 0, 0), lowerLeg_L=(10, 0, 0), upperLeg_R=(-30, 0, 0), lowerLeg_R=(100, 0, 0),
             upperArm_L=(0, 0, -10), upperArm_R=(-10, 0, 10), lowerArm_L=(-75, 0, 0), lowerArm_R=(-75, 0, 0),
             spine=(14, 0, 0))
HANDS_UP = pose(upperArm_L=(-10, 0, -155), upperArm_R=(-10, 0, 155), lowerArm_L=(-10, 0, 30), lowerArm_R=(-10, 0, -30),
                spine=(-6, 0, 0), head=(-8, 0, 0), upperLeg_L=(-6, 0, -3), upperLeg_R=(-6, 0, 3),
                lowerLeg_L=(10, 0, 0), lowerLeg_R=(10, 0, 0))
HANDS_UP_SHAKE = dict(HANDS_UP, upperArm_L=(-14, 0, -150), upperArm_R=(-14, 0, 150), head=(-8, 8, 0))
BEHIND_BACK = pose(upperArm_L=(26, 0, -14), upperArm_R=(26, 0, 14), lowerArm_L=(-10, 50, 0), lowerArm_R=(-10, -50, 0),
                   spine=(6, 0, 0), head=(22, 0, 0))
HANDS_ON_HIPS = pose(upperArm_L=(0, 0, -40), upperArm_R=(0, 0, 40), lowerArm_L=(-60, 70, 0), lowerArm_R=(-60, -70, 0))
SALUTE = pose(upperArm_R=(-70, -30, 60), lowerArm_R=(-120, 0, 0), hand_R=(0, -30, 0), upperArm_L=(0, 0, -4),
              spine=(-3, 0, 0), head=(-4, 0, 0))
WAVE_A = pose(upperArm_R=(-10, 0, 150), lowerArm_R=(0, 0, -20), upperArm_L=(0, 0, -6), lowerArm_L=(-8, 0, 0))
WAVE_B = pose(upperArm_R=(-10, 0, 150), lowerArm_R=(0, 0, 25), upperArm_L=(0, 0, -6), lowerArm_L=(-8, 0, 0))
VICTORY_A = pose(upperArm_L=(0, 0, -160), upperArm_R=(0, 0, 160), lowerArm_L=(0, 0, 10), lowerArm_R=(0, 0, -10),
                 head=(-10, 0, 0))
VICTORY_B = pose(upperArm_L=(0, 0, -130), upperArm_R=(0, 0, 130), lowerArm_L=(0, 0, 30), lowerArm_R=(0, 0, -30),
                 upperLeg_L=(-30, 0, 0), upperLeg_R=(-30, 0, 0), lowerLeg_L=(50, 0, 0), lowerLeg_R=(50, 0, 0),
                 spine=(8, 0, 0))
LIE = pose(hips=(-90, 0, 0), upperArm_L=(0, 0, -12), upperArm_R=(0, 0, 12), head=(-6, 0, 0))
LIE_PRESSED = dict(LIE, spine=(-4, 0, 0), head=(-14, 0, 0))
KIDNAP = pose(upperLeg_L=(-120, 0, -6), upperLeg_R=(-120, 0, 6), lowerLeg_L=(130, 0, 0), lowerLeg_R=(130, 0, 0),
              upperArm_L=(-40, 0, 12), upperArm_R=(-40, 0, -12), lowerArm_L=(-40, 30, 0), lowerArm_R=(-40, -30, 0),
              spine=(14, 0, 0), head=(16, 0, 0))
AIM = pose(upperArm_L=(-80, 30, 0), upperArm_R=(-85, 0, 0), lowerArm_L=(-30, 0, 0), lowerArm_R=(-5, 0, 0),
           spine=(-2, 10, 0), head=(4, -6, 0), upperLeg_L=(-12, 0, -4), upperLeg_R=(8, 0, 4),
           lowerLeg_L=(10, 0, 0), lowerLeg_R=(6, 0, 0))
GUN_DOWN = dict(AIM, upperArm_L=(-30, 20, 0), upperArm_R=(-35, 0, 0), lowerArm_L=(-30, 0, 0), lowerArm_R=(-10, 0, 0))
PUT_DOWN = pose(upperArm_L=(-60, 0, -10), upperArm_R=(-60, 0, 10), lowerArm_L=(-20, 0, 0), lowerArm_R=(-20, 0, 0),
                hand_L=(-60, 0, 0), hand_R=(-60, 0, 0))
PUT_DOWN_LOW = dict(PUT_DOWN, upperArm_L=(-40, 0, -10), upperArm_R=(-40, 0, 10), spine=(6, 0, 0))
RIDE = pose(upperLeg_L=(-70, 0, -30), upperLeg_R=(-70, 0, 30), lowerLeg_L=(70, 0, 0), lowerLeg_R=(70, 0, 0),
            upperArm_L=(-50, 0, -14), upperArm_R=(-50, 0, 14), lowerArm_L=(-30, 0, 0), lowerArm_R=(-30, 0, 0),
            spine=(10, 0, 0))
RIDE_REACH = dict(RIDE, spine=(4, -16, 6), head=(0, -26, 0), upperArm_L=(-40, 0, -76), lowerArm_L=(-18, -20, 0))
CUFFING = pose(upperArm_L=(-60, 0, 10), upperArm_R=(-60, 0, -10), lowerArm_L=(-30, 0, 0), lowerArm_R=(-30, 0, 0),
               spine=(10, 0, 0), head=(14, 0, 0))
KNEEL = pose(upperLeg_L=(-10, 0, -6), upperLeg_R=(-10, 0, 6), lowerLeg_L=(100, 0, 0), lowerLeg_R=(100, 0, 0),
             spine=(34, 0, 0), head=(20, 0, 0), upperArm_L=(-60, 0, 8), upperArm_R=(-60, 0, -8),
             lowerArm_L=(-10, 0, 0), lowerArm_R=(-10, 0, 0))
KNEEL_PRESS = dict(KNEEL, spine=(44, 0, 0), upperArm_L=(-50, 0, 8), upperArm_R=(-50, 0, -8))
SQUAT = pose(upperLeg_L=(-100, 0, -10), upperLeg_R=(-60, 0, 10), lowerLeg_L=(110, 0, 0), lowerLeg_R=(130, 0, 0),
             spine=(20, 10, 0), upperArm_L=(-70, 30, 0), upperArm_R=(-75, 0, 0), lowerArm_L=(-30, 0, 0),
             lowerArm_R=(-5, 0, 0))
# A gunman rising out of a trunk: down on his left knee, right foot planted, the submachine gun
# levelled at the officer. His hips stand a thigh's length above the floor.
KNEEL_AIM = pose(upperLeg_L=(-4, 0, -6), lowerLeg_L=(94, 0, 0), upperLeg_R=(-78, 0, 8), lowerLeg_R=(80, 0, 0),
                 spine=(6, 0, 0), head=(2, -4, 0), upperArm_R=(-84, 0, 0), lowerArm_R=(-6, 0, 0),
                 upperArm_L=(-78, 34, 0), lowerArm_L=(-24, 0, 0))
KNEEL_AIM_SWAY = dict(KNEEL_AIM, spine=(8, 4, 0), head=(4, 2, 0))
# Ducked in a closed trunk, below its lid: on his heels, folded over the gun held low.
DUCK = pose(upperLeg_L=(-84, 0, -8), lowerLeg_L=(160, 0, 0), upperLeg_R=(-84, 0, 8), lowerLeg_R=(160, 0, 0),
            spine=(90, 0, 0), head=(40, 0, 0), upperArm_R=(-30, 0, 6), lowerArm_R=(-100, 0, 0),
            upperArm_L=(-30, 10, -6), lowerArm_L=(-100, 0, 0))
DUCK_BREATHE = dict(DUCK, spine=(88, 0, 0), head=(40, 6, 0))
DUCK_H = 0.1
# Shot in the trunk: he sinks back onto his heels and folds over sideways, arms hanging.
SLUMP_HALF = pose(upperLeg_L=(-40, 0, -6), lowerLeg_L=(130, 0, 0), upperLeg_R=(-70, 0, 8), lowerLeg_R=(120, 0, 0),
                  spine=(-20, 0, 10), head=(-24, 0, 10), upperArm_L=(-40, 0, -30), upperArm_R=(-40, 0, 30),
                  lowerArm_L=(-20, 0, 0), lowerArm_R=(-20, 0, 0))
SLUMP = pose(upperLeg_L=(-84, 0, -8), lowerLeg_L=(160, 0, 0), upperLeg_R=(-84, 0, 8), lowerLeg_R=(160, 0, 0),
             spine=(46, 0, 22), head=(38, 18, 24), upperArm_L=(12, 0, -8), upperArm_R=(16, 0, 14),
             lowerArm_L=(-12, 0, 0), lowerArm_R=(-8, 0, 0))
SCAN = pose(upperArm_R=(-80, 0, 0), lowerArm_R=(-10, 0, 0), upperArm_L=(-70, 30, 0), lowerArm_L=(-40, 0, 0),
            head=(4, 0, 0))
STIFF = pose(upperArm_L=(0, 0, -3), upperArm_R=(0, 0, 3))


def dance(name, a, b, period=0.8):
    return Clip(name, [(0, a, None, 0.0), (period / 2, b, None, 0.0), (period, a, None, 0.0)])


DANCES = [
    (pose(upperArm_L=(0, 0, -120), upperArm_R=(0, 0, 40), lowerArm_R=(-90, 0, 0), spine=(0, 0, -8), upperLeg_L=(-20, 0, 0)),
     pose(upperArm_L=(0, 0, -40), upperArm_R=(0, 0, 120), lowerArm_L=(-90, 0, 0), spine=(0, 0, 8), upperLeg_R=(-20, 0, 0))),
    (pose(upperArm_L=(-90, 0, -10), upperArm_R=(-90, 0, 10), spine=(0, 20, 0), upperLeg_L=(-30, 0, 0), lowerLeg_L=(40, 0, 0)),
     pose(upperArm_L=(-90, 0, -10), upperArm_R=(-90, 0, 10), spine=(0, -20, 0), upperLeg_R=(-30, 0, 0), lowerLeg_R=(40, 0, 0))),
    (pose(upperArm_L=(0, 0, -170), upperArm_R=(0, 0, 170), upperLeg_L=(-10, 0, -20), upperLeg_R=(-10, 0, 20),
          lowerLeg_L=(30, 0, 0), lowerLeg_R=(30, 0, 0)),
     pose(upperArm_L=(0, 0, -90), upperArm_R=(0, 0, 90), lowerArm_L=(0, 0, 60), lowerArm_R=(0, 0, -60))),
    (pose(spine=(10, 0, 0), upperArm_L=(-40, 0, -60), upperArm_R=(-40, 0, 60), lowerArm_L=(-90, 0, 0),
          lowerArm_R=(-90, 0, 0), upperLeg_L=(-40, 0, 0), lowerLeg_L=(60, 0, 0)),
     pose(spine=(-6, 0, 0), upperArm_L=(-40, 0, -60), upperArm_R=(-40, 0, 60), lowerArm_L=(-20, 0, 0),
          lowerArm_R=(-20, 0, 0), upperLeg_R=(-40, 0, 0), lowerLeg_R=(60, 0, 0))),
]


def common_clips(rig):
    """The clips both people and the officer use, by name."""
    h = rig.hip
    kneel_h = rig.upper_leg + 0.06
    lie_h = 0.12
    return {
        "idle": Clip("idle", [(0, STAND), (1.5, BREATHE), (3.0, STAND)]),
        "walk": Clip("walk", [(0, WALK_A, h - 0.025), (0.25, WALK_B, h), (0.5, mirror(WALK_A), h - 0.025),
                              (0.75, mirror(WALK_B), h), (1.0, WALK_A, h - 0.025)]),
        "run": Clip("run", [(0, RUN_A, h - 0.06), (0.17, RUN_B, h - 0.01), (0.34, mirror(RUN_A), h - 0.06),
                            (0.51, mirror(RUN_B), h - 0.01), (0.68, RUN_A, h - 0.06)]),
        "salute": Clip("Salute", [(0, STAND), (0.3, SALUTE), (1.6, SALUTE), (2.0, STAND)], loop=False),
        "wave": Clip("wave", [(0, STAND), (0.25, WAVE_A), (0.5, WAVE_B), (0.75, WAVE_A), (1.0, WAVE_B),
                              (1.25, WAVE_A), (1.6, STAND)], loop=False),
        "victory": Clip("victory", [(0, VICTORY_A, h), (0.25, VICTORY_B, h - 0.04), (0.5, VICTORY_A, h + 0.06),
                                    (0.75, VICTORY_B, h - 0.04), (1.0, VICTORY_A, h)]),
        "kneel": held("kneel", KNEEL, kneel_h),
        "kneelPress": Clip("kneelPress", [(0, KNEEL, kneel_h), (0.2, KNEEL_PRESS, kneel_h - 0.03),
                                          (0.5, KNEEL, kneel_h)], loop=False),
        "lie": held("lie", LIE, lie_h),
        "dances": [dance("dance%d" % (2000 + i), a, b) for i, (a, b) in enumerate(DANCES)],
    }


def people_controller(rig):
    """States of a person, one per state number (the parameter "type"), default "drive"."""
    c = common_clips(rig)
    h = rig.hip
    s = P.SIT_HIP
    lie_h = 0.12
    kneel_aim_h = rig.upper_leg + 0.05
    slump_h = 0.16
    drive = Clip("drive", [(0, SIT, s), (2.0, SIT_SWAY, s), (4.0, SIT, s)])
    states = [
        (0, c["idle"]), (1, c["walk"]), (2, c["run"]), (3, drive),
        (4, Clip("exitCar", [(0, SIT, s), (0.4, REACH_HALF, s), (0.8, REACH, s), (1.6, REACH, s), (2.1, SIT, s)],
                 loop=False, events=[(0.35, "JiazhaoVisible", 1), (1.6, "JiazhaoVisible", 0),
                                     (1.7, "SendJiazhaoFinish", None)])),
        (5, held("beibu", BEHIND_BACK)),
        (6, Clip("jiancha", [(0, HANDS_ON_HIPS), (1.5, dict(HANDS_ON_HIPS, head=(0, 20, 0))), (3.0, HANDS_ON_HIPS)])),
        (7, Clip("Terrified", [(0, HANDS_UP), (0.15, HANDS_UP_SHAKE), (0.3, HANDS_UP)])),
        (8, Clip("kaochuang", [(0, SIT, s), (0.5, LEAN, s), (1.0, LEAN, s)], loop=False,
                 events=[(1.0, "SendJiazhaoFinish", None)])),
        (9, Clip("jijiu_lie", [(0, LIE, lie_h), (0.15, LIE_PRESSED, lie_h - 0.02), (0.5, LIE, lie_h)], loop=False,
                 events=[(0.5, "Jijiu_Finish", None)])),
        (10, held("jijiu_lie_start", LIE, lie_h)),
        (11, Clip("sick", [(0, SICK, s), (1.5, dict(SICK, head=(36, 0, 10)), s), (3.0, SICK, s)])),
        (12, c["victory"]),
        (14, Clip("shoot_submachineGun", [(0, KNEEL_AIM, kneel_aim_h), (0.9, KNEEL_AIM_SWAY, kneel_aim_h + 0.01),
                                          (1.8, KNEEL_AIM, kneel_aim_h)])),
        # Only the gunmen in a trunk are ever shot: they fall where they knelt.
        (15, Clip("Dead", [(0, KNEEL_AIM, kneel_aim_h), (0.2, SLUMP_HALF, kneel_aim_h - 0.12),
                           (0.55, SLUMP, slump_h)], loop=False)),
        (16, Clip("TerrifiedRun", [(0, dict(RUN_A, **{k: HANDS_UP[k] for k in ("upperArm_L", "upperArm_R", "lowerArm_L", "lowerArm_R")}), h - 0.06),
                                   (0.17, dict(RUN_B, **{k: HANDS_UP_SHAKE[k] for k in ("upperArm_L", "upperArm_R", "lowerArm_L", "lowerArm_R")}), h - 0.01),
                                   (0.34, dict(mirror(RUN_A), **{k: HANDS_UP[k] for k in ("upperArm_L", "upperArm_R", "lowerArm_L", "lowerArm_R")}), h - 0.06),
                                   (0.51, dict(mirror(RUN_B), **{k: HANDS_UP_SHAKE[k] for k in ("upperArm_L", "upperArm_R", "lowerArm_L", "lowerArm_R")}), h - 0.01),
                                   (0.68, dict(RUN_A, **{k: HANDS_UP[k] for k in ("upperArm_L", "upperArm_R", "lowerArm_L", "lowerArm_R")}), h - 0.06)])),
        (17, Clip("Kidnap", [(0, KIDNAP, 0.16), (1.0, dict(KIDNAP, head=(10, 14, 0)), 0.16), (2.0, KIDNAP, 0.16)])),
        (18, Clip("MiddleFinger", [(0, SIT, s), (0.3, FINGER, s), (1.2, dict(FINGER, upperArm_L=(-30, 0, -130)), s),
                                   (1.5, FINGER, s)], loop=False)),
        (19, Clip("TransitionDrive", [(0, SIT, s), (2.0, SIT_SWAY, s), (4.0, SIT, s)])),
        (20, Clip("PutDown", [(0, PUT_DOWN), (0.4, PUT_DOWN_LOW), (0.8, PUT_DOWN)])),
        (21, c["salute"]),
        # The gunmen wait ducked in the trunk until it opens (then they kneel and aim, state 14).
        (22, Clip("shoot_gunDown", [(0, DUCK, DUCK_H), (1.2, DUCK_BREATHE, DUCK_H + 0.01), (2.4, DUCK, DUCK_H)])),
        (23, Clip("PutDown2", [(0, PUT_DOWN_LOW), (0.5, PUT_DOWN), (1.0, PUT_DOWN_LOW)])),
        (24, Clip("qizhu", [(0, RIDE, 0.55), (0.4, dict(RIDE, spine=(14, 0, 0)), 0.52), (0.8, RIDE, 0.55)])),
        (25, Clip("qizhu_geijiazhao", [(0, RIDE, 0.55), (0.5, RIDE_REACH, 0.55), (1.4, RIDE_REACH, 0.55),
                                       (1.9, RIDE, 0.55)], loop=False,
                  events=[(0.3, "JiazhaoVisible", 1), (1.4, "JiazhaoVisible", 0), (1.5, "SendJiazhaoFinish", None)])),
    ] + [(2000 + i, d) for i, d in enumerate(c["dances"])]
    named = [c["wave"]]
    return _controller(rig, states, named, default="drive", default_type=3)


def officer_controller():
    """The officer's states by the parameter "type", under the names the skin carousel plays."""
    rig = P.WOMAN
    c = common_clips(rig)
    h = rig.hip

    def renamed(clip, name):
        return Clip(name, clip.keys, clip.loop, clip.events)

    states = [
        (0, renamed(c["idle"], "Idle")), (1, c["walk"]), (2, c["run"]),
        (3, Clip("shoukao", [(0, STAND), (0.4, CUFFING), (1.2, CUFFING), (1.6, STAND)], loop=False,
                 events=[(0.8, "ShoukaoFinish", None)])),
        # A first-aid press ends in its event; the aim ends in the shot.
        (4, Clip("jijiu", c["kneelPress"].keys, False, [(c["kneelPress"].keys[-1][0], "Jijiu_Finish", None)])),
        (5, renamed(c["kneel"], "jijiu_start")),
        (6, renamed(c["dances"][0], "dance")),
        (7, held("shoot_squat", SQUAT, rig.upper_leg * 0.75)),
        (8, held("shoot_handGun", AIM, length=0.3, loop=False, events=[(0.3, "ShootFinish", None)])),
        (9, held("shoot_Pose", GUN_DOWN)), (10, held("shoot_ScanCar", SCAN)),
        (11, held("LockIdle", STIFF)),
        (12, Clip("Victory", [(0, STAND, h), (0.2, VICTORY_A, h + 0.05), (0.8, VICTORY_A, h), (1.0, STAND, h)],
                  loop=False)),
        (13, Clip("SkinShow", [(0, STAND, h), (0.3, VICTORY_A, h + 0.06), (0.6, VICTORY_B, h - 0.04),
                               (0.9, VICTORY_A, h + 0.06), (1.2, STAND, h)], loop=False,
                  events=[(1.2, "SkinShowFinish", None)])),
        (14, c["salute"]),
    ] + [(2000 + i, d) for i, d in enumerate(c["dances"])]
    back = [("SkinShow", 13), ("Victory", 12)]
    return _controller(rig, states, [c["wave"]], default="Idle", default_type=-1, back_to_idle=back)


def _controller(rig, states, named, default, default_type, back_to_idle=()):
    j = {"parameters": [{"name": "type", "type": "int", "default": default_type}],
         "defaultState": default,
         "states": [{"name": clip.name, "clip": clip.to_json(rig)} for _, clip in states]
         + [{"name": clip.name, "clip": clip.to_json(rig)} for clip in named],
         "anyStateTransitions": [{"to": clip.name, "conditions": [{"param": "type", "mode": "equals", "value": v}]}
                                 for v, clip in states]}
    if back_to_idle:
        # A show played by name returns to idle; one asked for by its number holds its last pose,
        # so the number does not start it again.
        j["transitions"] = [{"from": name, "to": default, "hasExitTime": True, "exitTime": 1,
                             "conditions": [{"param": "type", "mode": "notEquals", "value": v}]}
                            for name, v in back_to_idle]
    return j


def register():
    """Registers the controllers; returns their paths by rig name."""
    return {
        "Man": data("Models/People/Anim/Man", lambda: people_controller(P.MAN)),
        "Woman": data("Models/People/Anim/Woman", lambda: people_controller(P.WOMAN)),
        "Officer": data("Models/People/Anim/Officer", officer_controller),
    }


# Numbers of the person's states, by name, as the controllers use them.
PEOPLE_STATES = {"idle": 0, "walk": 1, "run": 2, "drive": 3, "exitCar": 4, "beibu": 5, "jiancha": 6, "Terrified": 7,
                 "kaochuang": 8, "jijiu_lie": 9, "jijiu_lie_start": 10, "sick": 11, "victory": 12,
                 "shoot_submachineGun": 14, "Dead": 15, "TerrifiedRun": 16, "Kidnap": 17, "MiddleFinger": 18,
                 "TransitionDrive": 19, "PutDown": 20, "Salute": 21, "shoot_gunDown": 22, "PutDown2": 23, "qizhu": 24,
                 "qizhu_geijiazhao": 25}
OFFICER_STATES = {"Idle": 0, "walk": 1, "run": 2, "shoukao": 3, "jijiu": 4, "jijiu_start": 5, "dance": 6,
                  "shoot_squat": 7, "shoot_handGun": 8, "shoot_Pose": 9, "shoot_ScanCar": 10, "LockIdle": 11,
                  "Victory": 12, "SkinShow": 13, "Salute": 14}
