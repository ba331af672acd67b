"""The scenes' own bundles: the guide's models and effects, the scene
instance's two timed shows, the request hub's intro scene, Module95's
two-model scene and Module94's effects and quest targets (the actors'
heads, a beast's or a face); each by the names of its names file."""
import json
import os
import re

from .common import fail, pack_bundle, read_text
from .models import add_glb_extras, glb, npc_model, quat, rigid_glb, scaled_model
from .names import feature_names, sound_folder
from .pictures import wav
from .players import CLASS_COLOURS
from .skins import pack_atlas


def guide_model(colour, animated, lift=0):
    """A guide model or effect: a block (raised by `lift`, for a model placed
    below its view) and, for the scenes, an animator with the guide's integer
    parameter "Action"."""
    nodes = [{"name": "block", "parent": None, "boxes": [((-20, lift, -20), (20, lift + 60, 20), colour, 0)]},
             {"name": "Sparks", "parent": None, "translation": (0, 30, 0),
              "extras": {"particles": {"duration": 1.0, "loop": True, "rate": 10, "lifetime": [0.5, 0.8],
                                       "speed": [10, 20], "size": [2, 4], "color": [1, 0.9, 0.4, 1],
                                       "maxParticles": 20, "seed": 3, "additive": True}}}]
    if not animated:
        return rigid_glb(nodes)
    clips = [{"name": "idle", "channels": [(0, "translation", [0, 1], [(0, 0, 0), (0, 4, 0)])]}]
    controller = {"parameters": [{"name": "Action", "type": "int", "default": 0}], "defaultState": "idle",
                  "states": [{"name": "idle", "clip": "idle"}], "transitions": []}
    return rigid_glb(nodes, clips, controller)


def guide_arrow_model(colour):
    """The introductory story's pointing arrow: a shaft and a head along x."""
    boxes = [((-40, -6, -6), (20, 6, 6), colour, 0), ((20, -18, -6), (32, 18, 6), colour, 0),
             ((32, -10, -6), (44, 10, 6), colour, 0), ((44, -3, -6), (52, 3, 6), colour, 0)]
    return rigid_glb([{"name": "arrow", "parent": None, "boxes": boxes}])


def build_guide_bundles(out, bundletool):
    """The guide's models and effects, each bundle holding one asset of its
    own name: the model scenes, the story's arrow, the showcase models
    (one a character type) and their effects, the quest guides' effects,
    the feature panel's effects, the overlay and the drop reward."""
    names = feature_names()
    prefabs, effects = names["kGuidePrefabFolder"], names["kGuideEffectFolder"]
    gold, blue = (1, 0.8, 0.3, 0.8), (0.3, 0.6, 1, 1)
    # The panel scene shows the cutscene model 833 units down at scale 3.3.
    assets = [(effects, names["kGuideCutsceneModel"], guide_model(blue, True, 230))]
    for key in ("kGuidePanelEffectC", "kGuidePanelEffectE", "kGuideOverlayPrefab", "kGuideDropRewardAsset"):
        assets.append((prefabs, names[key], guide_model(gold, False)))
    assets.append((prefabs, names["kGuideArrowAsset"], guide_arrow_model(gold)))
    for key in ("kGuideQuest03SceneEffect", "kGuideQuest04CharacterEffect", "kGuideQuest04ScreenEffect",
                "kGuideShowcaseEffect1", "kGuideShowcaseEffect2", "kGuideShowcaseEffect3"):
        assets.append((effects, names[key], guide_model(gold, False)))
    for t in (1, 2, 3):
        model = names["kGuideShowcaseModel%d" % t]
        bundle = names["kGuidePlayerModelPrefix"] + str(t)
        assets.append((names["kGuidePlayerKindText"], bundle, (model, guide_model(CLASS_COLOURS[t - 1], True))))
    # The story of map 10100: its entity effects and shown models (the
    # guide's prefabs, a few in the scene-model folder), the escort scene
    # (of which only its visible child shows) and the introduction's two
    # models.
    scenes = names["kGuideSceneModelFolder"]
    story = ["kGuideStoryEffect01", "kGuideStoryEffect02", "kGuideStoryEffect03", "kGuideFlippedEffect",
             "kGuideQuarterTurnEffect", "kGuideScreenEffect", "kGuideStoryIntroModelA"]
    story += ["kGuideStoryModel%02d" % i for i in range(1, 8)]
    for key in story:
        assets.append((prefabs, names[key], guide_model(gold, False)))
    assets.append((scenes, names["kGuideTurnedEffect"], guide_model(gold, False)))
    assets.append((names["kGuideStoryIntroFolderB"], names["kGuideStoryIntroModelB"], guide_model(blue, False)))
    escort = [{"name": names["kGuideEscortVisibleChild"], "parent": None,
               "boxes": [((-30, 0, -30), (30, 40, 30), blue, 0)]},
              {"name": "escort_hidden", "parent": None, "boxes": [((-60, 0, -60), (60, 10, 60), gold, 0)]}]
    assets.append((scenes, names["kGuideEscortSceneModel"], rigid_glb(escort)))
    for folder, bundle, data in assets:
        asset, glb = data if isinstance(data, tuple) else (bundle, data)
        pack_bundle({asset + ".glb": glb}, folder, bundle, out, bundletool)
    return len(assets)


def show_stage_model(names, seats):
    """A show's stage in map units: a round floor of boards, a backdrop
    wall, the child "eye" with the stage's own camera (and a listener the
    show removes) looking at the floor from the front, and, for the stage
    show, five seats ("seats/seat<k>/spot<k>") in an arc behind the
    lead's place at the centre, each with an inactive spot that a guard
    takes."""
    boards, wall, trim = (0.55, 0.38, 0.22, 1), (0.22, 0.14, 0.3, 1), (0.85, 0.65, 0.25, 1)
    floor = [((-420 + 84 * i, -12, -200), (-420 + 84 * i + 82, 0, 260), boards if i % 2 else
              (0.6, 0.42, 0.25, 1), 0) for i in range(10)]
    nodes = [{"name": "floor", "parent": None, "boxes": floor},
             {"name": "backdrop", "parent": None, "boxes": [((-460, 0, 270), (460, 420, 290), wall, 0),
                                                            ((-460, 400, 260), (460, 430, 292), trim, 0)]},
             {"name": names["kStageShowListenerChild"], "parent": None, "translation": (0, 170, -760),
              "rotation": quat((1, 0, 0), 6),
              "extras": {"camera": {"fov": 40, "near": 10, "far": 4000, "clear": "solid",
                                    "background": [0.08, 0.06, 0.12, 1], "cullingMask": 1},
                         "audioListener": True}}]
    if seats:
        holder = len(nodes)
        nodes.append({"name": "seats", "parent": None})
        for k in range(1, 6):
            x = (k - 3) * 150
            seat = len(nodes)
            nodes.append({"name": "seat%d" % k, "parent": holder, "translation": (x, 0, 120 + abs(k - 3) * -30),
                          "boxes": [((-40, 0, -40), (40, 10, 40), trim, 0)]})
            nodes.append({"name": "spot%d" % k, "parent": seat, "translation": (0, 10, 0),
                          "extras": {"active": False}})
    return rigid_glb(nodes)


def show_figure_model(names, robe, clips, scale=None, parameter=None):
    """A show's figure: a non-player character whose legacy animation holds
    the named clips (each a turn, a bow or a jump of the body), with the
    integer parameter of its animator when one is named."""
    nodes = npc_model(robe, (0.9, 0.8, 0.3))[0]
    moves = {"bow": (1, "rotation", [0, 0.4, 0.8], [quat((1, 0, 0), 0), quat((1, 0, 0), 35), quat((1, 0, 0), 0)]),
             "turn": (1, "rotation", [0, 0.75, 1.5], [quat((0, 1, 0), 0), quat((0, 1, 0), 180),
                                                        quat((0, 1, 0), 360)]),
             "cheer": (1, "translation", [0, 0.25, 0.5], [(0, 30, 0), (0, 60, 0), (0, 30, 0)])}
    shown = [{"name": c, "channels": [moves[c]]} for c in clips]
    controller = None
    if parameter:
        # The animator stands still (its clip holds the legs where they
        # are): the shows move the figures by their legacy clips.
        shown.append({"name": "stand", "channels": [(0, "translation", [0, 1], [(0, 0, 0), (0, 0, 0)])]})
        controller = {"parameters": [{"name": parameter, "type": "int", "default": 0}], "defaultState": "stand",
                      "states": [{"name": "stand", "clip": "stand"}], "transitions": []}
    model = (nodes, shown, controller)
    if scale:
        model = scaled_model(model, scale)
    nodes, clips_out, controller = model
    data = rigid_glb(nodes, clips_out, controller)
    # The legacy animation component over the clips (Model.h).
    return add_glb_extras(data, {"animation": {"clip": clips[0], "playAutomatically": False}})


def build_show_bundles(out, bundletool):
    """The scene-instance feature's two timed shows (the names of
    src/features/instance/InstanceNames.h): each show's stage, its figures
    and its sound."""
    names = feature_names()
    stage_parameter = names["kStageShowStateParameter"]
    assets = [
        (names["kStageShowStageFolder"], names["kStageShowStageBundle"], show_stage_model(names, True)),
        (names["kStageShowMainFolder"], names["kStageShowMainModel"],
         show_figure_model(names, (0.75, 0.2, 0.2), [names["kStageShowClip"]], parameter=stage_parameter)),
        # Placed at a hundredth of its size on its seat.
        (names["kStageShowSecondaryFolder"], names["kStageShowSecondaryModel"],
         show_figure_model(names, (0.25, 0.45, 0.8), [names["kStageShowClip"]], 80, stage_parameter)),
        (names["kModelShowStageFolder"], names["kModelShowStageBundle"], show_stage_model(names, False)),
        (names["kModelShowModelFolder"], names["kModelShowModel"],
         show_figure_model(names, (0.3, 0.65, 0.4), [names["kModelShowClipB"], names["kModelShowClipA"]])),
    ]
    for folder, bundle, data in assets:
        pack_bundle({bundle + ".glb": data}, folder, bundle, out, bundletool)
    for key, tones in (("kStageShowSound", [392, 523, 659]), ("kModelShowSound", [330, 440, 554])):
        pack_bundle({names[key] + ".wav": wav({"tones": tones, "seconds": 1.5, "volume": 0.3})}, sound_folder(),
                    names[key], out, bundletool)
    return len(assets) + 2


def module95_partner_model(robe):
    """A partner of Module95's two-model scene: a non-player character whose
    animator has the model animator's "State" with idle (0) and walk (2)."""
    nodes, clips, _ = npc_model(robe, (0.95, 0.85, 0.4))
    clips = [c for c in clips if c["name"] != "dead"]
    states = [{"name": "idle", "clip": "idle", "tag": "Idle"}, {"name": "walk", "clip": "run", "tag": "Move"}]
    transitions = [{"from": "any", "to": name, "conditions": [{"parameter": "State", "mode": "equals",
                                                                "threshold": value}]}
                   for name, value in (("idle", 0), ("walk", 2))]
    controller = {"parameters": [{"name": "State", "type": "int", "default": 0}], "defaultState": "idle",
                  "states": states, "transitions": transitions}
    return rigid_glb(nodes, clips, controller)


def module95_stage_model(names):
    """Module95's stage in map units: a floor and a backdrop, the anchors
    "anchors/prop" (the prop's place at the back) and "anchors/models" (the
    two partners' line), the child "light" and a camera "eye" looking at the
    floor from the front."""
    floor, wall, glow = (0.5, 0.3, 0.35, 1), (0.3, 0.12, 0.2, 1), (1.0, 0.85, 0.6, 1)
    anchors, prop, models = names["kModule95PropAnchor"].split("/") + names["kModule95ModelAnchor"].split("/")[1:]
    nodes = [{"name": "floor", "parent": None, "boxes": [((-300, -12, -160), (300, 0, 220), floor, 0)]},
             {"name": "backdrop", "parent": None, "boxes": [((-320, 0, 230), (320, 360, 250), wall, 0)]},
             {"name": names["kModule95LightPath"], "parent": None, "translation": (0, 330, 200),
              "boxes": [((-20, -10, -20), (20, 10, 20), glow, 1)]},
             {"name": "eye", "parent": None, "translation": (0, 150, -620), "rotation": quat((1, 0, 0), 6),
              "extras": {"camera": {"fov": 40, "near": 10, "far": 4000, "clear": "solid",
                                    "background": [0.1, 0.05, 0.1, 1], "cullingMask": 1}}},
             {"name": anchors, "parent": None}]
    nodes.append({"name": prop, "parent": 4, "translation": (0, 0, 150)})
    nodes.append({"name": models, "parent": 4, "translation": (0, 0, 0)})
    return rigid_glb(nodes)


def build_module95_scene_bundles(out, bundletool):
    """Module95's two-model scene (the names of
    src/features/module95/Module95Names.h): the stage, the prop, the partner
    whose model number the development world sends (1), the second partner,
    the carried attachment with its clip and the preloaded model."""
    names = feature_names()
    model_folder = names["kModule95ModelFolder"]
    prop = rigid_glb([{"name": "arch", "parent": None,
                       "boxes": [((-90, 0, -10), (-70, 200, 10), (0.85, 0.3, 0.4, 1), 0),
                                 ((70, 0, -10), (90, 200, 10), (0.85, 0.3, 0.4, 1), 0),
                                 ((-90, 200, -10), (90, 220, 10), (0.95, 0.6, 0.7, 1), 0)]}])
    carry = names["kModule95AttachmentClip"]
    attachment = add_glb_extras(
        rigid_glb([{"name": "lantern", "parent": None, "translation": (0, 180, 0),
                    "boxes": [((-8, -8, -8), (8, 8, 8), (1.0, 0.5, 0.3, 1), 1)]}],
                  [{"name": carry, "channels": [(0, "translation", [0, 0.5, 1],
                                                 [(0, 180, 0), (0, 190, 0), (0, 180, 0)])]}]),
        {"animation": {"clip": carry, "playAutomatically": False}})
    assets = [
        (names["kModule95StageFolder"], names["kModule95StageBundle"], module95_stage_model(names)),
        (model_folder, names["kModule95PropBundle"], prop),
        (model_folder, names["kModule96ModelPrefix"] + "1", module95_partner_model((0.8, 0.25, 0.35))),
        (model_folder, names["kModule95ModelB"], module95_partner_model((0.25, 0.4, 0.8))),
        (names["kModule95AttachmentFolder"], names["kModule95AttachmentBundle"], attachment),
        (model_folder, names["kModule95PreloadBundle"], module95_partner_model((0.4, 0.6, 0.3))),
    ]
    for folder, bundle, data in assets:
        pack_bundle({bundle + ".glb": data}, folder, bundle, out, bundletool)
    return len(assets)


def build_module94_bundles(src, out, bundletool):
    """Module94's effects (the names of src/features/module94/Module94Names.h):
    the talk window's continue indicator, a small gold arrow pointing down
    whose first child is the drawn part, the quest list's hint marker,
    a sparkle sized for the UI, and the quest tracker's target pictures."""
    names = feature_names()
    gold, glow = (1.0, 0.85, 0.3, 1), (1.0, 0.95, 0.6, 1)
    arrow = rigid_glb([{"name": "arrow", "parent": None,
                        "boxes": [((-3, 0, -2), (3, 12, 2), gold, 1),
                                  ((-9, -2, -2), (9, 2, 2), glow, 1),
                                  ((-6, -6, -2), (6, -2, 2), glow, 1),
                                  ((-3, -10, -2), (3, -6, 2), glow, 1)]}])
    assets = [(names["kQuestTalkIndicatorFolder"], names["kQuestTalkIndicatorBundle"], arrow),
              (names["kQuestListMarkerFolder"], names["kQuestListMarkerBundle"],
               glb({"model": "sparkle", "scale": 30}))]
    for folder, bundle, data in assets:
        pack_bundle({bundle + ".glb": data}, folder, bundle, out, bundletool)
    pack_atlas(quest_target_sprites(names, src), names["kQuestTrackerIconFolder"], names["kQuestTrackerIconBundle"],
               out, bundletool)
    return len(assets) + 1


# An actor's head in the 67 x 67 portrait's units (picture shapes), one
# for each kind of actor the monster table names in its rows' "head": the
# wolf's, the mountain spirit's (a mandrill's red nose and blue cheeks),
# their king's (the same under a gold crown), the wandering ghost's, the
# stone statue's and a person's face.
def _disc(x, y, r, color):
    return {"kind": "disc", "x": x, "y": y, "r": r, "color": color + [255]}


def _rect(x, y, w, h, color):
    return {"kind": "rect", "x": x, "y": y, "w": w, "h": h, "color": color + [255]}


WOLF_HEAD = [_disc(18, 16, 9, [90, 86, 84]), _disc(49, 16, 9, [90, 86, 84]), _disc(33, 36, 22, [130, 124, 120]),
             _disc(33, 47, 11, [205, 198, 190]), _disc(33, 43, 4, [30, 26, 26]), _disc(24, 31, 3, [240, 200, 60]),
             _disc(42, 31, 3, [240, 200, 60])]
MANDRILL_HEAD = [_disc(33, 58, 13, [225, 175, 60]), _disc(33, 34, 23, [78, 60, 38]), _disc(20, 42, 8, [70, 100, 205]),
                 _disc(46, 42, 8, [70, 100, 205]), _rect(29, 24, 9, 24, [205, 40, 40]), _disc(33, 48, 5, [215, 50, 50]),
                 _disc(24, 27, 3, [250, 180, 40]), _disc(42, 27, 3, [250, 180, 40])]
CROWN = [_rect(19, 5, 29, 8, [235, 195, 60]), _disc(21, 5, 3, [235, 195, 60]), _disc(33, 3, 3, [235, 195, 60]),
         _disc(45, 5, 3, [235, 195, 60]), _disc(33, 9, 2, [200, 30, 40])]
GHOST_HEAD = [_disc(33, 80, 28, [175, 195, 225]), _disc(33, 36, 22, [205, 218, 238]), _disc(25, 33, 4, [40, 50, 80]),
              _disc(41, 33, 4, [40, 50, 80]), _disc(33, 46, 3, [40, 50, 80])]
STONE_HEAD = [_disc(33, 84, 30, [112, 110, 104]), _disc(33, 34, 20, [152, 148, 138]), _rect(17, 14, 32, 6, [120, 116, 108]),
              _rect(23, 33, 7, 3, [60, 58, 54]), _rect(37, 33, 7, 3, [60, 58, 54]), _rect(38, 20, 2, 14, [90, 88, 82]),
              _rect(29, 44, 9, 2, [80, 78, 72])]
FACE = [_disc(33, 84, 30, [150, 60, 60]), _disc(33, 30, 20, [50, 36, 30]), _disc(33, 35, 16, [236, 196, 150]),
        _rect(17, 12, 32, 10, [50, 36, 30]), _disc(27, 35, 2, [40, 30, 30]), _disc(39, 35, 2, [40, 30, 30]),
        _rect(30, 43, 6, 2, [170, 90, 80])]
HEADS = {"wolf": WOLF_HEAD, "mandrill": MANDRILL_HEAD, "mandrillking": MANDRILL_HEAD + CROWN, "ghost": GHOST_HEAD,
         "stone": STONE_HEAD, "face": FACE}


def head_of(row, where="monster.json"):
    """The head an actor's row shows in its portrait: its "head" kind."""
    head = row.get("head", "face") if isinstance(row, dict) else "face"
    if head not in HEADS:
        fail("%s: the head '%s' is none of %s" % (where, head, ", ".join(sorted(HEADS))))
    return HEADS[head]


def head_parts(shapes, scale, dx, dy, size):
    """Picture shapes (discs and rectangles) as a sprite drawing's parts,
    scaled and moved, the parts that fall outside the size x size sprite
    cut to it."""
    parts = []
    for shape in shapes:
        c = shape["color"]
        if shape["kind"] == "disc":
            r = shape["r"] * scale
            x, y, w, h = shape["x"] * scale + dx - r, shape["y"] * scale + dy - r, 2 * r, 2 * r
            part = {"kind": "icon", "thickness": 0, "color": c, "color2": c, "edge": c}
        else:
            x, y, w, h = shape["x"] * scale + dx, shape["y"] * scale + dy, shape["w"] * scale, shape["h"] * scale
            part = {"kind": "solid", "color": c}
        x, y = int(round(x)), int(round(y))
        part.update({"x": x, "y": y, "width": max(1, int(round(w))), "height": max(1, int(round(h)))})
        if x < size and y < size:
            parts.append(part)
    return parts


def quest_target_sprites(names, src):
    """The quest tracker's target pictures (96 x 96): the no-quest picture,
    the two fixed pictures, the prefix with each target kind and with the
    automatic values 201-203, 205 and 207, and the target of every quest of
    the by-id kind by its id (the target of its text B's link), each round
    icon in its own shade; a by-id target that is an actor of the monster
    table shows its head on it, as its portrait does."""
    prefix, suffix = names["kQuestTargetImagePrefix"], names["kQuestTargetImageSuffix"]
    pictures = [names["kQuestTrackerDefaultImage"], names["kQuestTrackerImageA"], names["kQuestTrackerImageB"]]
    pictures += [prefix + names[key] for key in ("kQuestKindTalk", "kQuestKindById", "kQuestKindCollect",
                                                 "kQuestKindImage", "kQuestKindModel", "kQuestKindStoryA",
                                                 "kQuestKindStoryB", "kQuestKindStoryC")]
    pictures += [prefix + str(r) + suffix for r in (201, 202, 203, 205, 207)]
    quests = json.loads(read_text(os.path.join(src, "res", "config", "tables", "questmain.json")))
    for row in quests.values():
        if not isinstance(row, dict) or row.get(names["kQuestObjectiveKindKey"]) != names["kQuestKindById"]:
            continue
        link = re.search(r"\{[^|{}]*\|\d+\|\d+\|\d+\|(\d+)\}", row.get(names["kQuestStageTextKeyB"], ""))
        if not link:
            fail("questmain.json: the by-id quest %s names no target in its text B" % row.get("title"))
        if link.group(1) not in pictures:
            pictures.append(link.group(1))
    actors = json.loads(read_text(os.path.join(src, "res", "config", "tables", "monster.json")))
    sprites = []
    for k, name in enumerate(pictures):
        shade = (k * 47) % 160
        sprite = {"name": name, "kind": "icon", "width": 96, "height": 96, "thickness": 3,
                  "color": [70 + shade // 2, 110 + shade // 3, 190 - shade // 2, 255],
                  "color2": [240, 230, 180, 255], "edge": [60, 40, 20, 255]}
        if name in actors:
            # The head fills the icon's disc: 67 units to 72 pixels, its
            # middle (33, 40) on the icon's centre.
            sprite["parts"] = head_parts(head_of(actors[name]), 72 / 67,
                                         48 - 33 * 72 / 67, 48 - 40 * 72 / 67, 96)
        sprites.append(sprite)
    return sprites


def intro_stage_model(names):
    """The request hub's intro stage in map units: the floor (its child
    "ground" the scene takes the collider from), a backdrop, the stage's
    own camera looking at the floor from the front, the actors' anchor at
    the centre, the two characters' anchors left and right of it, and the
    four figure slots (slots/row<k+1>/slot<k>) in a row behind."""
    boards, wall, trim = (0.42, 0.48, 0.36, 1), (0.12, 0.2, 0.3, 1), (0.75, 0.7, 0.35, 1)
    nodes = [{"name": "floor", "parent": None,
              "boxes": [((-420 + 84 * i, -12, -200), (-420 + 84 * i + 82, 0, 260), boards if i % 2 else
                         (0.48, 0.52, 0.38, 1), 0) for i in range(10)]},
             {"name": names["kIntroStageColliderChild"], "parent": None},
             {"name": "backdrop", "parent": None, "boxes": [((-460, 0, 270), (460, 420, 290), wall, 0),
                                                            ((-460, 400, 260), (460, 430, 292), trim, 0)]},
             # Drawn after the map's camera and before the UI's (the
             # captions and the skip button stay over the stage).
             {"name": "eye", "parent": None, "translation": (0, 170, -760), "rotation": quat((1, 0, 0), 6),
              "extras": {"camera": {"fov": 40, "near": 10, "far": 4000, "clear": "solid", "depth": -0.5,
                                    "background": [0.05, 0.08, 0.12, 1], "cullingMask": 1}}},
             {"name": names["kIntroActorAnchor"], "parent": None, "translation": (0, 0, 40)},
             {"name": names["kIntroCharacterAnchorA"], "parent": None, "translation": (-250, 0, -40)},
             {"name": names["kIntroCharacterAnchorB"], "parent": None, "translation": (250, 0, -40)}]
    prefix = names["kIntroFigureSlotPrefix"]
    holder_name, row_name = prefix.split("/")
    holder = len(nodes)
    nodes.append({"name": holder_name, "parent": None})
    infix = names["kIntroFigureSlotInfix"].strip("/")
    for k in range(1, 5):
        row = len(nodes)
        x = (k - 2.5) * 160
        nodes.append({"name": "%s%d" % (row_name, k + 1), "parent": holder, "translation": (x, 0, 180),
                      "boxes": [((-40, 0, -40), (40, 10, 40), trim, 0)]})
        nodes.append({"name": "%s%d" % (infix, k), "parent": row, "translation": (0, 10, 0)})
    return rigid_glb(nodes)


def build_intro_bundles(out, bundletool):
    """The request hub's intro scene (the names of
    src/features/requesthub/RequestHubNames.h): its stage, the two actors
    (the second made at a hundredth of its size: the scene scales it up a
    hundredfold), the figure and the music. The two characters are player
    bodies of the player sample."""
    names = feature_names()
    parameter = names["kIntroStateParameter"]
    assets = [
        (names["kIntroStageFolder"], names["kIntroStageBundle"], intro_stage_model(names)),
        (names["kIntroActorFolderA"], names["kIntroActorA"],
         show_figure_model(names, (0.7, 0.55, 0.2), ["bow"], parameter=parameter)),
        (names["kIntroActorFolderB"], names["kIntroActorB"],
         show_figure_model(names, (0.5, 0.3, 0.7), ["turn"], 0.006, parameter)),
        (names["kIntroFigureFolder"], names["kIntroFigure"],
         show_figure_model(names, (0.3, 0.5, 0.3), ["cheer"], 0.7, parameter)),
    ]
    for folder, bundle, data in assets:
        pack_bundle({bundle + ".glb": data}, folder, bundle, out, bundletool)
    pack_bundle({names["kIntroMusic"] + ".wav": wav({"tones": [262, 330, 392], "seconds": 2.0, "volume": 0.3})},
                sound_folder(), names["kIntroMusic"], out, bundletool)
    return len(assets) + 1
