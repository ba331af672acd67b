"""The player sample (names from src/scene/player/PlayerNames.h): the four
classes' bodies bare and in the outfits (model/role1, role1_body ...), a
held sword per class, an outfit part, a table attachment, a held-item
effect and the mounts; and the development players' look (from the
tables and src/features/module103's entities): ornaments, back parts,
pieces, trails, wings, the mount decoration, status badges and effects."""
import json
import os
import re

from .common import REPO, fail, pack_bundle, read_text
from .models import DEATH_EVENTS, add_glb_extras, attack_clip, player_controller, quat, rigid_glb
from .names import feature_names, header_names, scene_names


PLAYER_NAMES = os.path.join(REPO, "src", "scene", "player", "PlayerNames.h")
# The development players and their look (ids, items, mount, badges, decorations).
DEV_ENTITIES = os.path.join(REPO, "src", "features", "module103", "Module103DevEntities.h")
# The entity model folder (bodies and held items) comes from the scene's names.
CLASS_COLOURS = [(0.8, 0.25, 0.2, 1), (0.25, 0.45, 0.85, 1), (0.3, 0.7, 0.35, 1), (0.75, 0.6, 0.2, 1)]
# The outfits of the sample: the outfit text's model-name part and its colour.
# An outfit item whose text has no model-name part (an item of the server's
# appearance records, which carry only the item's id) leaves the body's name
# at prefix and class alone ("role1"): that body is in the sample too.
# The cape is one of the shifted outfits, on which the attachments and the
# piece sit elsewhere.
OUTFITS = {"": None, "_body": None, "_red": (0.85, 0.15, 0.15, 1), "_cape": (0.2, 0.5, 0.3, 1)}


def player_names():
    return header_names(PLAYER_NAMES, ("kBodyPrefix", "kBodySuffix", "kModelNamePattern", "kHandPoint1", "kHandPoint2", "kHandPoint3",
                                       "kHandPoint4", "kRideHandPoint1", "kRideHandPoint2", "kTablePoint",
                                       "kHeadPoint", "kBackPoint", "kOrnamentPoint", "kFootMarker", "kPartFolder",
                                       "kEffectFolder", "kMountFolder", "kMountName1", "kSeatPoint", "kSeatPointA",
                                       "kSeatPointB", "kMarkerAnchor", "kMountHeadChild", "kMountDefault", "kVariantPrefix",
                                       "kWeaponTrailEffect"))


def body_model(names, body_class, outfit_colour, card=None):
    """A player body in map units (about 150 high): legs, and a torso in the
    class colour (or the outfit's) with arms and head (one mesh each, few
    draw calls for a crowd), and the named child points, every one a direct
    child of the model but the foot marker's, held by the body part. Beside its animator it carries a legacy animation
    over the same clips and a cheer (the guide plays clips on it). With
    `card` (the guide's actor card: part name, clip name) the body also
    holds that part and a presentation clip that swings it."""
    colour = outfit_colour or CLASS_COLOURS[body_class - 1]
    skin, dark = (0.95, 0.8, 0.65, 1), (0.25, 0.2, 0.2, 1)
    nodes = [
        {"name": "legs", "parent": None, "boxes": [((-20, 0, -10), (-4, 60, 10), dark, 0),
                                                   ((4, 0, -10), (20, 60, 10), dark, 0)]},
        {"name": "torso", "parent": None, "translation": (0, 60, 0),
         "boxes": [((-25, 0, -13), (25, 60, 13), colour, 0),
                   ((-36, 10, -8), (-25, 58, 8), colour, 0), ((25, 10, -8), (36, 58, 8), colour, 0),
                   ((-15, 60, -15), (15, 90, 15), skin, 0)]},
    ]
    points = [(names["kHeadPoint"], (0, 170, 0)), (names["kHandPoint1"], (-32, 75, 10)),
              (names["kHandPoint2"], (-32, 75, 10)), (names["kHandPoint3"], (-32, 75, 10)),
              (names["kHandPoint4"], (32, 75, 10)), (names["kRideHandPoint1"], (-32, 80, 15)),
              (names["kRideHandPoint2"], (-32, 80, 15)), (names["kTablePoint"], (0, 100, -14)),
              (names["kBackPoint"], (0, 95, -14)), (names["kOrnamentPoint"], (0, 150, 0))]
    for name, at in points:
        nodes.append({"name": name, "parent": None, "translation": at})
    # The foot marker's point sits on the body part at the soles. The actor
    # turns the point a quarter about its up axis, which stands the marker's
    # plane on edge; the body part's quarter turn about the facing axis (the
    # client's +90 degrees once mirrored) lays it flat, its face to the sky.
    holder, foot = names["kFootMarker"].split("/")
    nodes.append({"name": holder, "parent": None, "translation": (0, 1, 0), "rotation": quat((0, 0, 1), -90)})
    nodes.append({"name": foot, "parent": len(nodes) - 1})
    clips = [
        {"name": "idle", "channels": [(1, "translation", [0, 1, 2], [(0, 60, 0), (0, 62, 0), (0, 60, 0)])]},
        {"name": "run", "channels": [(1, "rotation", [0, 0.25, 0.5],
                                      [quat((0, 1, 0), -15), quat((0, 1, 0), 15), quat((0, 1, 0), -15)])]},
        {"name": "dead", "channels": [(1, "rotation", [0, 0.5], [quat((1, 0, 0), 0), quat((1, 0, 0), -80)])],
         "extras": DEATH_EVENTS},
        {"name": "cheer", "channels": [(1, "translation", [0, 0.25, 0.5], [(0, 60, 0), (0, 75, 0), (0, 60, 0)])]},
        attack_clip((0, 60, 0)),
    ]
    if card:
        part, clip = card
        nodes.append({"name": part, "parent": None, "translation": (0, 120, 20),
                      "boxes": [((-12, -12, -2), (12, 12, 2), (1, 0.85, 0.3, 1), 0)]})
        clips.append({"name": clip, "channels": [(len(nodes) - 1, "rotation", [0, 0.6, 1.2],
                                                  [quat((0, 0, 1), 0), quat((0, 0, 1), 180), quat((0, 0, 1), 360)])]})
    data = rigid_glb(nodes, clips, player_controller())
    return add_glb_extras(data, {"animation": {"clip": "idle", "playAutomatically": False}})


def held_sword_model():
    """A held item in map units: the grip at the hand, the blade up."""
    return rigid_glb([{"name": "grip", "parent": None,
                       "boxes": [((-2, -8, -2), (2, 4, 2), (0.35, 0.2, 0.1, 1), 0),
                                 ((-8, 4, -3), (8, 7, 3), (0.8, 0.7, 0.2, 1), 0),
                                 ((-2.5, 7, -1), (2.5, 70, 1), (0.85, 0.88, 0.92, 1), 0)]},
                      {"name": "tip", "parent": None, "translation": (0, 70, 0)}])


def cape_model():
    """An outfit part on the back point."""
    return rigid_glb([{"name": "cape", "parent": None,
                       "boxes": [((-22, -70, -3), (22, 0, 0), (0.55, 0.1, 0.5, 1), 0)]}])


def wing_model():
    """The table attachment on its point, with the child "tip"."""
    return rigid_glb([{"name": "wing", "parent": None,
                       "boxes": [((-4, -20, -40), (4, 20, 0), (0.9, 0.9, 1.0, 1), 0)]},
                      {"name": "tip", "parent": None, "translation": (0, 0, -40),
                       "boxes": [((-3, -8, -12), (3, 8, 0), (0.7, 0.8, 1.0, 1), 0)]}])


def glow_model():
    """A held-item effect: a glowing block on the blade."""
    return rigid_glb([{"name": "glow", "parent": None,
                       "boxes": [((-5, 20, -5), (5, 70, 5), (1, 0.8, 0.3, 0.6), 1)]}])


def player_mount_model(names):
    """A mount in map units: body with its legs, head; the seat points (turned
    back by the seat's quarter turn, so that a rider sits upright), the
    marker anchor and the child that takes the head point."""
    brown, dark = (0.55, 0.35, 0.2, 1), (0.3, 0.2, 0.12, 1)
    legs = [((x - 5, -70, z - 5), (x + 5, -18, z + 5), dark, 0) for x in (-15, 15) for z in (-45, 45)]
    nodes = [{"name": "Body", "parent": None, "translation": (0, 70, 0),
              "boxes": [((-22, -18, -55), (22, 18, 55), brown, 0)] + legs},
             {"name": "neckhead", "parent": None, "translation": (0, 85, 55),
              "boxes": [((-10, 0, -5), (10, 40, 15), brown, 0), ((-9, 30, 10), (9, 45, 35), brown, 0)]}]
    seat_turn = quat((0, 0, 1), 90)
    for name in (names["kSeatPoint"], names["kSeatPointA"], names["kSeatPointB"]):
        nodes.append({"name": name, "parent": None, "translation": (0, 80, 0), "rotation": seat_turn})
    nodes.append({"name": names["kMarkerAnchor"], "parent": None, "translation": (0, 1, 0)})
    nodes.append({"name": names["kMountHeadChild"], "parent": None, "translation": (0, 260, 0)})
    clips = [{"name": "idle", "channels": [(1, "rotation", [0, 1, 2],
                                            [quat((1, 0, 0), 0), quat((1, 0, 0), 8), quat((1, 0, 0), 0)])]},
             {"name": "run", "channels": [(0, "translation", [0, 0.2, 0.4], [(0, 70, 0), (0, 76, 0), (0, 70, 0)])]}]
    controller = {"parameters": [{"name": "State", "type": "int", "default": 0}], "defaultState": "idle",
                  "states": [{"name": "idle", "clip": "idle"}, {"name": "run", "clip": "run"}],
                  "transitions": [{"from": "any", "to": "run",
                                   "conditions": [{"parameter": "State", "mode": "equals", "threshold": 1}]},
                                  {"from": "any", "to": "idle",
                                   "conditions": [{"parameter": "State", "mode": "equals", "threshold": 0}]}]}
    return rigid_glb(nodes, clips, controller)


def dev_players():
    """The development players of src/features/module103/Module103DevEntities.h
    with their look: one dictionary a player, by the table's field names."""
    text = read_text(DEV_ENTITIES).decode("utf-8")
    body = text[text.index("kDevEntities[] = {"):]
    body = body[:body.index("};")]
    fields = re.findall(r"\n\s+(?:int64_t|int32_t|const char\*) (\w+);", text[:text.index("kDevEntities[] = {")])
    players = []
    for row in re.findall(r"\{(\d+, \"[^\"]*\"[^}]*)\}", body):
        values = [v.strip() for v in row.split(",")]
        player = {}
        for field, value in zip(fields, values):
            player[field] = value.strip('"') if value.startswith('"') else int(value)
        players.append(player)
    if not players:
        fail("%s lists no development players" % DEV_ENTITIES)
    return players


def ornament_model(colour):
    """A first-stage ornament over the head: a ring with the child "tip" where
    its second stage sits."""
    return rigid_glb([{"name": "ring", "parent": None,
                       "boxes": [((-14, -2, -14), (14, 2, -10), colour, 0), ((-14, -2, 10), (14, 2, 14), colour, 0),
                                 ((-14, -2, -10), (-10, 2, 10), colour, 0), ((10, -2, -10), (14, 2, 10), colour, 0)]},
                      {"name": "tip", "parent": None, "translation": (0, 6, 0)}])


def gem_model(colour, size=5):
    """A small block: a second-stage ornament, a mount or wing decoration, a piece model."""
    return rigid_glb([{"name": "gem", "parent": None,
                       "boxes": [((-size, -size, -size), (size, size, size), colour, 0)]}])


def back_part_model():
    """The back part on the back point: a pair of short wings."""
    return rigid_glb([{"name": "wings", "parent": None,
                       "boxes": [((-40, -10, -2), (-6, 22, 2), (0.95, 0.95, 1, 1), 0),
                                 ((6, -10, -2), (40, 22, 2), (0.95, 0.95, 1, 1), 0)]}])


def trail_model(colour):
    """A trail on the back point: a thin streak (the copies it leaves on the ground look alike)."""
    return rigid_glb([{"name": "streak", "parent": None,
                       "boxes": [((-3, -3, -40), (3, 3, 0), colour, 1)]}])


def piece_object_model(slot):
    """The piece object on the table point: a frame with its slot child."""
    return rigid_glb([{"name": "frame", "parent": None,
                       "boxes": [((-10, -10, -2), (10, 10, 2), (0.4, 0.3, 0.2, 1), 0)]},
                      {"name": slot, "parent": None, "translation": (0, 0, 4)}])


def status_effect_model(child):
    """The status badge (with its inner child) and the root effect: a floating marker."""
    return rigid_glb([{"name": child, "parent": None,
                       "boxes": [((-8, 0, -8), (8, 16, 8), (1, 0.85, 0.2, 0.8), 1)]}])


# The look levels of the player previews the development world sends
# (Msg0327's effect level, which the look takes as its back part).
PREVIEW_BACK_PARTS = range(1, 4)


def build_player_look_bundles(out, bundletool):
    """The look of the development players, by the tables of
    data/dev/src/res/config/tables (ornament, trail, module84, module100,
    common) and the names of PlayerNames.h: ornaments, back parts, pieces,
    trails, a wing part, the mount decoration, the status badge and the
    root effect."""
    names = header_names(PLAYER_NAMES, ("kOrnamentFolder", "kBackPartFolder", "kTrailFolder", "kPartFolder",
                                        "kMountPartFolder", "kSharedEffectFolder", "kBackPartPrefix",
                                        "kTrailModelSuffix", "kPieceModelPrefix", "kPiecePointPrefix",
                                        "kPiecePointSuffix", "kMountPartPrefix", "kStatusBadge",
                                        "kStatusBadgeChild", "kRootEffect", "kVariantPrefix", "kVariantSuffix"))
    # A player in the variant look asks for the inner ornaments and pieces
    # under their variant names (prefix + name + suffix).
    variant = lambda name: names["kVariantPrefix"] + name + names["kVariantSuffix"]
    tables = os.path.join(os.path.dirname(PLAYER_NAMES), "..", "..", "..", "data", "dev", "src", "res", "config",
                          "tables")
    ornaments = json.loads(read_text(os.path.join(tables, "ornament.json")))
    trails = json.loads(read_text(os.path.join(tables, "trail.json")))
    common = json.loads(read_text(os.path.join(tables, "common.json")))
    module84 = json.loads(read_text(os.path.join(tables, "module84.json")))
    module100 = json.loads(read_text(os.path.join(tables, "module100.json")))
    gold, violet = (1, 0.8, 0.3, 1), (0.7, 0.3, 0.9, 0.8)
    bundles = []
    for key, value in ornaments.items():
        if key.endswith("_inner"):
            bundles.append((names["kOrnamentFolder"], value, gem_model((0.3, 0.9, 0.9, 1), 4)))
            bundles.append((names["kOrnamentFolder"], variant(value), gem_model((0.9, 0.5, 0.9, 1), 4)))
        elif "_" in key and not key.endswith("_innerpoint") and isinstance(value, str):
            bundles.append((names["kOrnamentFolder"], value, ornament_model(gold)))
    # The back parts the development players wear, and those of the player
    # previews the world sends (their look level, 1-3, is their back part).
    back_parts = sorted({p["backPart"] for p in dev_players() if p["backPart"] >= 1} | set(PREVIEW_BACK_PARTS))
    for number in back_parts:
        bundles.append((names["kBackPartFolder"], names["kBackPartPrefix"] + str(number), back_part_model()))
    for player in dev_players():
        if player["piece"]:
            n = str(player["piece"])
            slot = names["kPiecePointPrefix"] + n + names["kPiecePointSuffix"]
            bundles.append((names["kOrnamentFolder"], module84[n + "_piece"], piece_object_model(slot)))
            bundles.append((names["kOrnamentFolder"], names["kPieceModelPrefix"] + n, gem_model((0.9, 0.2, 0.3, 1))))
            bundles.append((names["kOrnamentFolder"], variant(n), gem_model((0.6, 0.2, 0.9, 1))))
    for value in trails.values():
        bundles.append((names["kTrailFolder"], value + names["kTrailModelSuffix"], trail_model(violet)))
        bundles.append((names["kTrailFolder"], value, trail_model(violet)))
    for key, value in common.items():
        if isinstance(value, list) and key[:1].isdigit():
            for entry in value:
                bundles.append((names["kMountPartFolder"], names["kMountPartPrefix"] + str(entry[1]),
                                gem_model((0.95, 0.9, 0.5, 1), 6)))
    for key, value in module100.items():
        if key.endswith("_parts"):
            for part, _path in value:
                bundles.append((names["kPartFolder"], part, gem_model((0.6, 0.9, 1, 1), 4)))
    bundles.append((names["kSharedEffectFolder"], names["kStatusBadge"], status_effect_model(names["kStatusBadgeChild"])))
    bundles.append((names["kSharedEffectFolder"], names["kRootEffect"], status_effect_model(names["kRootEffect"])))
    done = set()
    for folder, bundle, data in bundles:
        if (folder, bundle) in done:
            continue
        done.add((folder, bundle))
        pack_bundle({bundle + ".glb": data}, folder, bundle, out, bundletool)
    return len(done)


def build_player_bundles(out, bundletool):
    """The player sample: four body classes in two outfits, a held sword per
    class, an outfit part, a table attachment, a held-item effect and the
    mounts (the first mount name and the default mount)."""
    names = player_names()
    model_folder = scene_names()["kEntityModelFolder"]
    count = 0
    for body_class in range(1, 5):
        prefix = names["kBodyPrefix"] + str(body_class)
        for outfit, colour in OUTFITS.items():
            pack_bundle({prefix + outfit + ".glb": body_model(names, body_class, colour)}, model_folder,
                        prefix + outfit, out, bundletool)
            count += 1
        # The held sword as the player's look loads it, and under the bundle's
        # own name as the model viewer puts it on the class's model.
        sword = held_sword_model()
        pack_bundle({"weapon_sword.glb": sword, prefix + "_sword.glb": sword}, model_folder, prefix + "_sword", out,
                    bundletool, main="weapon_sword")
        count += 1
    for folder, bundle, data in ((names["kPartFolder"], "cape", cape_model()),
                                 (names["kPartFolder"], "wing_a", wing_model()),
                                 (names["kEffectFolder"], "sword_glow", glow_model()),
                                 (names["kEffectFolder"], names["kVariantPrefix"] + "sword_glow", glow_model()),
                                 # The trail a class-2 body's basic attack draws after its held item,
                                 # played through the scene's effect registry.
                                 (scene_names()["kEffectFolder"], names["kWeaponTrailEffect"], glow_model())):
        pack_bundle({bundle + ".glb": data}, folder, bundle, out, bundletool)
        count += 1
    for mount in (names["kMountName1"], names["kMountDefault"]):
        pack_bundle({mount + ".glb": player_mount_model(names)}, names["kMountFolder"], mount, out, bundletool)
        count += 1
    # The guide's actor card (a character of type 1 or 2 in the card's
    # outfit, class 1): the outfit's name part picks the body's bundle and
    # model ("role1_1"); the held item, named by its text, lies in the same
    # bundle.
    guide = feature_names()
    for t in (1, 2):
        outfit, held = guide["kGuideCardItemModelA%d" % t], guide["kGuideCardItemModelB%d" % t]
        bundle = names["kBodyPrefix"] + "1" + re.search(names["kModelNamePattern"], outfit).group(0)
        card = (guide["kGuideCardPart"], guide["kGuideCardClip%d" % t])
        pack_bundle({bundle + ".glb": body_model(names, 1, CLASS_COLOURS[t], card), held + ".glb": held_sword_model()},
                    model_folder, bundle, out, bundletool)
        count += 1
    scene = scene_names()
    for mark in (scene["kSpecialCellChild"], scene["kSpecialCellIdleChild"]):
        pack_bundle({mark + ".glb": cell_mark_model()}, scene["kSpecialCellFolder"], mark, out, bundletool)
    return count + 2


def cell_mark_model():
    """The look an actor standing on a special cell wears: a flat square
    frame at its feet."""
    colour = (0.9, 0.3, 0.9, 0.8)
    boxes = [((-22, 0, -22), (22, 1, -18), colour, 0), ((-22, 0, 18), (22, 1, 22), colour, 0),
             ((-22, 0, -18), (-18, 1, 18), colour, 0), ((18, 0, -18), (22, 1, 18), colour, 0)]
    return rigid_glb([{"name": "mark", "parent": None, "boxes": boxes}])
