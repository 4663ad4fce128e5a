"""Template trees of people: drivers and passengers in the colours of their card photo, and the
officer in each skin's colours. See README.md for the node names."""
from . import people as P
from .registry import empty, mesh, renderer

ANIM = "Models/People/Anim/%s"   # animator controllers, one per rig (clips.py)


def _body_meshes(rig):
    base = "Models/People/%s/" % rig.name
    return {
        "hips": mesh(base + "pelvis", lambda: P.pelvis_mesh(rig)),
        "spine": mesh(base + "torso", lambda: P.torso_mesh(rig)),
        "upperArm_L": mesh(base + "upperArm_L", lambda: P.upper_arm_mesh(rig)),
        "upperArm_R": mesh(base + "upperArm_R", lambda: P.upper_arm_mesh(rig).mirrored_x()),
        "lowerArm_L": mesh(base + "lowerArm_L", lambda: P.lower_arm_mesh(rig)),
        "lowerArm_R": mesh(base + "lowerArm_R", lambda: P.lower_arm_mesh(rig).mirrored_x()),
        "hand_L": mesh(base + "hand_L", lambda: P.hand_mesh(rig, -1)),
        "hand_R": mesh(base + "hand_R", lambda: P.hand_mesh(rig, -1).mirrored_x()),
        "upperLeg_L": mesh(base + "upperLeg_L", lambda: P.upper_leg_mesh(rig)),
        "upperLeg_R": mesh(base + "upperLeg_R", lambda: P.upper_leg_mesh(rig).mirrored_x()),
        "lowerLeg_L": mesh(base + "lowerLeg_L", lambda: P.lower_leg_mesh(rig)),
        "lowerLeg_R": mesh(base + "lowerLeg_R", lambda: P.lower_leg_mesh(rig).mirrored_x()),
    }


def _props():
    return {
        "card": mesh("Models/People/Props/card", P.card_mesh),
        "cuffs": mesh("Models/People/Props/cuffs", P.cuffs_mesh),
        "gun": mesh("Models/People/Props/gun", P.gun_mesh),
        "gag": mesh("Models/People/Props/gag", P.gag_mesh),
        "handTape": mesh("Models/People/Props/handTape", lambda: P.tape_mesh(0.05)),
        "footTape": mesh("Models/People/Props/footTape", lambda: P.tape_mesh(0.065)),
    }


def figure(rig, shirt, trousers, skin, head_node, hand_r_extra=(), hand_l_extra=(), spine_extra=(),
           hips_extra=()):
    """The jointed body: shirt on torso and arms, trousers on hips and legs, skin on the hands, with
    `head_node` on the neck. Extra child nodes go onto the named joints."""
    m = _body_meshes(rig)
    pr = _props()
    sh = rig.shoulder
    sy = rig.torso - 0.035

    def arm(side):
        s = "L" if side < 0 else "R"
        # The licence is handed out of a driver's window with the left hand.
        hand_children = [renderer("jiazhao", pr["card"], pos=(0, -rig.hand * 0.55, 0.035), rot=(0, 0, 90),
                                  active=False)] if s == "L" else [
            renderer("shoukao", pr["cuffs"], pos=(0, 0.0, 0), active=False),
            renderer("shoujiaodai", pr["handTape"], pos=(0, 0.01, 0), active=False)]
        hand_children += list(hand_r_extra if s == "R" else hand_l_extra)
        hand = renderer("hand_" + s, m["hand_" + s], skin, pos=(0, -rig.lower_arm, 0), children=hand_children)
        lower = renderer("lowerArm_" + s, m["lowerArm_" + s], shirt, pos=(0, -rig.upper_arm, 0), children=[hand])
        return renderer("upperArm_" + s, m["upperArm_" + s], shirt, pos=(side * (sh + 0.02), sy, 0), children=[lower])

    def leg(side):
        s = "L" if side < 0 else "R"
        extra = [renderer("jiaojiaodai", pr["footTape"], pos=(0, -rig.lower_leg + 0.12, 0), active=False)] if s == "L" else []
        lower = renderer("lowerLeg_" + s, m["lowerLeg_" + s], trousers, pos=(0, -rig.upper_leg, 0), children=extra)
        return renderer("upperLeg_" + s, m["upperLeg_" + s], trousers, pos=(side * rig.leg_x, -0.05, 0), children=[lower])

    spine = renderer("spine", m["spine"], shirt, pos=(0, rig.spine, 0),
                     children=[head_node, arm(-1), arm(1)] + list(spine_extra))
    hips = renderer("hips", m["hips"], trousers, pos=(0, rig.hip, 0), children=[spine, leg(-1), leg(1)] + list(hips_extra))
    return empty("model", children=[hips])


def _head_node(head_path, skin_extra_children, rig):
    node = renderer("head", head_path, pos=(0, rig.torso, 0), skinned=True, children=skin_extra_children)
    node["components"].append({"type": "Face"})  # blinks, talks and smiles with the blend shapes
    return node


def person(girl, head_id, name=None, shirt=None, trousers=None):
    """A driver, passenger or bystander whose face is card photo "Head/Girl/<id>" (girl) or
    "Head/Boy/<id>": skin, eyes, hair colour and style, glasses, earrings and beard of that photo,
    the photo's shirt colour. Returns the template tree (root named `name`, default "Girl12")."""
    sex = "Girl" if girl else "Boy"
    rig = P.WOMAN if girl else P.MAN
    t = P.photo_traits(sex, head_id)
    key = "%s%d" % (sex, head_id)
    skin = P.hexc(t["skin"][1])
    head_path = mesh("Models/People/Head/" + key,
                     lambda: P.head_mesh(skin, P.hexc(t["eyes"][1]), P.lip_color(t), t["freckles"], rig.scale),
                     shapes=lambda: P.face_shapes(rig.scale))
    brow_hex = "%02x%02x%02x" % tuple(int(round(c * 255)) for c in P.brow_color(t))
    brows = mesh("Models/People/Brows/%d_%s_%s" % (t["brow"], brow_hex, rig.name),
                 lambda: P.brows_mesh(P.brow_color(t), t["brow"], rig.scale))
    head_children = [renderer("eyebrow", brows)]
    hair = P.hair_mesh(t, sex)
    if hair is not None:
        head_children.append(renderer("hair", mesh("Models/People/Hair/" + key, lambda: P.hair_mesh(t, sex))))
    if t["glasses"]:
        gc = "1f1f24" if t["jitter"] < 0.3 else "8a2a2a"
        head_children.append(renderer("glasses", mesh("Models/People/Glasses/" + gc,
                                                      lambda: P.glasses_mesh(P.hexc(gc))), pos=(0, 0, 0)))
    head_children.append(renderer("kouzhao", _props()["gag"], active=False))
    shirt = shirt or "#" + t["clothes"]
    trousers = trousers or P.TROUSERS[(head_id * 5 + (1 if girl else 0)) % len(P.TROUSERS)]
    root = {"name": name or key,
            "// what": "%s with the face of photo Head/%s/%d." % ("A woman" if girl else "A man", sex, head_id),
            "components": [{"type": "Animator", "controller": ANIM % rig.name}, {"type": "BlobShadow"}],
            "children": [figure(rig, shirt, trousers, "#" + t["skin"][1], _head_node(head_path, head_children, rig))]}
    return root


# ---- the officer ---------------------------------------------------------------------------------

# Skin id: (uniform, trousers, cap, hair), the colours of the skin pictures.
OFFICER_SKINS = {
    1: ("#2E4A7D", "#1B2A4A", "#1B2A4A", "#4A2E1B"),
    2: ("#3C7A3C", "#23452A", "#23452A", "#2B1A10"),
    3: ("#B03A2E", "#3A1E1A", "#F2F2F2", "#E3C16F"),
    4: ("#E0A21B", "#5A4A2A", "#5A4A2A", "#1A1A1A"),
    5: ("#6B3FA0", "#2E1F45", "#D4AF37", "#7A3B1E"),
    6: ("#1F8A8A", "#124848", "#F2F2F2", "#2B1A10"),
    7: ("#111111", "#2A2A2A", "#D4AF37", "#E3C16F"),
    8: ("#F2F2F2", "#2E4A7D", "#2E4A7D", "#4A2E1B"),
    9: ("#4D6A8C", "#222B36", "#B8C7D9", "#1A1A1A"),
    10: ("#5C7F3B", "#2C3B1E", "#8FA86A", "#7A3B1E"),
    11: ("#8C2F39", "#3B1A1F", "#D4AF37", "#2B1A10"),
    12: ("#2B2F6B", "#14163A", "#D4AF37", "#E3C16F"),
    13: ("#7A7A7A", "#333333", "#B03A2E", "#1A1A1A"),
    14: ("#0E5C3A", "#07301E", "#D4AF37", "#4A2E1B"),
    15: ("#D4AF37", "#1B2A4A", "#F2F2F2", "#2B1A10"),
}


def officer(skin_id, name=None):
    """The officer (a woman) in skin `skin_id` (1..15): uniform on torso and arms, trousers, the
    cap, hair in a bun, duty belt, badge. Hidden props: "gun" in the right hand, "shoukao" (cuffs)
    in the left, "bullet" at the root; "eyebrow" is the brows' node."""
    if skin_id not in OFFICER_SKINS:
        raise ValueError("no officer skin %s" % skin_id)
    uniform, trousers, cap, hair = OFFICER_SKINS[skin_id]
    rig = P.WOMAN
    skin = P.hexc(P.OFFICER_SKIN)
    head_path = mesh("Models/People/Officer/head",
                     lambda: P.head_mesh(skin, P.hexc("#5a3620"), P.hexc("#c0485a"), False, rig.scale),
                     shapes=lambda: P.face_shapes(rig.scale))
    brows = mesh("Models/People/Officer/brows_" + hair[1:], lambda: P.brows_mesh(P.shade(P.hexc(hair), 0.85), 1, rig.scale))
    head_children = [
        renderer("eyebrow", brows),
        renderer("hair", mesh("Models/People/Officer/hair_" + hair[1:], lambda: P.officer_hair_mesh(hair))),
        renderer("cap", mesh("Models/People/Officer/cap_" + cap[1:], lambda: P.officer_cap_mesh(cap))),
    ]
    pr = _props()
    gear = renderer("gear", mesh("Models/People/Officer/gear_" + uniform[1:], lambda: P.officer_gear_mesh(uniform)))
    belt = renderer("belt", mesh("Models/People/Officer/belt", P.officer_belt_mesh))
    body = figure(rig, uniform, trousers, P.OFFICER_SKIN, _head_node(head_path, head_children, rig),
                  hand_r_extra=[renderer("gun", pr["gun"], pos=(0, -0.06, 0.02), rot=(90, 0, 0), active=False)],
                  spine_extra=[gear], hips_extra=[belt])
    return {"name": name or "womanRole%d" % skin_id,
            "// what": "The officer in skin %d." % skin_id,
            "components": [{"type": "Animator", "controller": ANIM % "Officer"}, {"type": "BlobShadow"}],
            "children": [body, renderer("bullet", mesh("Models/People/Props/bullet", _bullet_mesh), "#FFFFFF",
                                        pos=(0, 1.3, 0.5), active=False)]}


def _bullet_mesh():
    m = P.Mesh()
    m.solid(P.cylinder_points((0, 0, 0), 0.012, 0.05, 6, axis="z", radius_top=0.008), P.hexc("#e8c14a"))
    return m
