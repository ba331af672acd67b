"""The feature modules' bundles made here by the names of their names files:
the effects and models of FEATURE_MODELS (one asset each, placed in the UI),
Module93's skill icons (one atlas bundle per skill of its development
table, each icon a disc with the skill's first character, and the slot's
frame and gloss) and the PK mode selector's atlas
(src/scene/combat/PkModePanel.h)."""
import json
import os
import re

from .common import REPO, fail, pack_bundle, read_text
from .models import glb
from .names import combat_names, feature_names, header_names, scene_names
from .skins import pack_atlas


SCENE_CONSTANTS = os.path.join(REPO, "src", "ui", "widgets", "SceneConstants.h")


def basic_attacks():
    """The basic attack of each character type (src/ui/widgets/SceneConstants.h)."""
    with open(SCENE_CONSTANTS, encoding="utf-8") as f:
        found = re.search(r"kDefaultIds = \{([0-9, ]+)\}", f.read())
    if not found:
        fail("no kDefaultIds in " + SCENE_CONSTANTS)
    return [int(v) for v in found.group(1).split(",")]


# The effects and models feature windows load by names of their names files:
# (folder key, asset keys, recipe). Each bundle holds one model of its own
# name, placed in the UI, so its glow is drawn over the UI. Module91's page
# and purchase effects; Module94's quest mark and the figure its story view
# brings back; Module70's reward glow and link.
FEATURE_MODELS = (
    ("kModule91EffectKind", ("kModule91EffectPage0", "kModule91EffectPage1", "kModule91EffectPage2",
                             "kModule91EffectPage3", "kModule91EffectPage4", "kModule91EffectFirst",
                             "kModule91EffectSecond", "kModule91EffectExtra", "kModule91EffectCompanion",
                             "kModule91SelectorEffect"),
     {"model": "sparkle", "scale": 40, "queue": 3550}),
    ("kModule94EffectFolder", ("kModule94MarkEffect",), {"model": "sparkle", "scale": 40, "queue": 3550}),
    # The request hub's mark under a marked player's overhead label.
    ("kHubAttachmentFolder", ("kHubAttachmentPrefab",), {"model": "sparkle", "scale": 40, "queue": 3550}),
    # Module70's glow over its reward icon and the link drawn between two
    # entities of its match map.
    ("kModule70EffectFolder", ("kModule70GlowEffect", "kModule70LinkEffect"),
     {"model": "sparkle", "scale": 40, "queue": 3550}),
    ("kModule94EffectFolder", ("kModule94ReturnModel",), {"model": "sparkle", "scale": 150, "queue": 3550}),
    # Module19's stage leader, a figure in UI units filling the window's left
    # half: centred on the place the panel gives it.
    ("kModule19ModelFolder", ("kModule19ModelName",),
     {"model": "npc", "robe": [0.82, 0.86, 0.92], "trim": [0.45, 0.55, 0.75], "scale": 1.9,
      "offset": [0, -166, 0]}),
    # Module82's hint over a skill slot the skill guide points at (the attack
    # button's hint has a source folder).
    ("kModule82GuideHintFolder", ("kModule82GuideHintSecondAsset",), {"model": "sparkle"}),
    # The glow over the own character's frame when the frame is built, the
    # one that stands for a function button while it is swapped, and the
    # skill panel's timed effect.
    ("kModule82EffectFolder", ("kModule82PlayerFrameEffect", "kModule82SwapEffect", "kModule82TimedEffect"),
     {"model": "sparkle", "scale": 40, "queue": 3550}),
    # The item detail window's model items: the three placed their own way
    # and one of the usual placement, each a mount in pixels whose animator
    # has the integer the panel sets.
    ("kModelItemModelFolder", ("kModelItemSmallModel", "kModelItemLargeModel", "kModelItemTurnedModel",
                               "kModelItemPlainModel"),
     {"model": "mount", "scale": 40, "parameter": "kModelItemAnimatorParameter"}),
)
SKILL_ICON_COLOURS = ((200, 80, 60), (70, 130, 210), (90, 170, 90), (200, 160, 60), (150, 90, 200), (60, 170, 170),
                      (210, 110, 160), (150, 150, 150), (230, 120, 40))


PK_MODE_PANEL = os.path.join(REPO, "src", "scene", "combat", "PkModePanel.h")
PK_MODE_COLOURS = ((120, 120, 120), (210, 60, 50), (60, 150, 210), (70, 180, 90), (200, 150, 60))
# The modes' signs on their icons: peace, all, all but the team, all but
# the guild, the marked only.
PK_MODE_SIGNS = ("和", "全", "队", "帮", "善")


def build_pk_mode_atlas(out, bundletool):
    """The PK mode selector's atlas (names from src/scene/combat/PkModePanel.h):
    the current-mode icon's frame, the drop-down's sliced background, and one
    icon and one row per mode."""
    n = header_names(PK_MODE_PANEL, ("kBundleName", "kBundleFolder", "kCurrentIconSprite", "kBackgroundSprite",
                                     "kIconPrefix", "kRowPrefix"), members=True)
    sprites = [{"name": n["kCurrentIconSprite"], "kind": "frame", "hollow": True, "width": 44, "height": 44,
                "radius": 8, "thickness": 2, "edge": [230, 200, 120, 255]},
               {"name": n["kBackgroundSprite"], "kind": "frame", "width": 48, "height": 48, "border": [12, 12, 12, 12],
                "radius": 10, "thickness": 2, "color": [46, 40, 34, 235], "color2": [30, 26, 22, 235],
                "edge": [190, 160, 100, 255]}]
    for i, (colour, sign) in enumerate(zip(PK_MODE_COLOURS, PK_MODE_SIGNS)):
        sprites.append({"name": n["kIconPrefix"] + str(i), "kind": "icon", "width": 36, "height": 36, "thickness": 2,
                        "color": list(colour) + [255], "color2": [255, 255, 255, 255], "edge": [40, 36, 30, 255],
                        "caption": sign, "caption_size": 20})
        sprites.append({"name": n["kRowPrefix"] + str(i), "kind": "frame", "width": 200, "height": 34,
                        "border": [8, 8, 8, 8], "radius": 6, "thickness": 1, "color": [70, 62, 50, 255],
                        "color2": [50, 44, 36, 255], "edge": list(colour) + [255]})
    pack_atlas(sprites, n["kBundleFolder"], n["kBundleName"], out, bundletool)
    return 1


def build_feature_bundles(src, out, bundletool):
    """The feature modules' bundles made here by the names of their names
    files: the models of FEATURE_MODELS, and Module93's skill icons, one
    bundle of the icon folder per skill of the module's table (the kinds'
    skill lists) and for the slot's frame and overlay, each an atlas holding
    the one sprite the slot asks every icon bundle for."""
    names = feature_names()
    count = 0
    for folder_key, keys, recipe in FEATURE_MODELS:
        if "parameter" in recipe:
            recipe = dict(recipe, parameter=names[recipe["parameter"]])
        for key in keys:
            pack_bundle({names[key] + ".glb": glb(recipe)}, names[folder_key], names[key], out, bundletool)
            count += 1
    # Module71's three guests, the invitation's actor in the scene (an
    # entity's model, in the entities' folder).
    for key, robe in (("kModule71ModelKey1", [0.8, 0.3, 0.3]), ("kModule71ModelKey2", [0.3, 0.5, 0.85]),
                      ("kModule71ModelKey3", [0.35, 0.75, 0.4])):
        recipe = {"model": "npc", "robe": robe, "trim": [0.95, 0.85, 0.5], "scale": 0.5}
        pack_bundle({names[key] + ".glb": glb(recipe)}, scene_names()["kEntityModelFolder"], names[key], out,
                    bundletool)
        count += 1
    table = json.loads(read_text(os.path.join(src, "res", "config", "tables", combat_names()["kSkillTable"] + ".json")))
    suffix = names["kModule93KindListSuffix"].lstrip(".")
    skills = {str(s) for key, row in table.items() if key.startswith(names["kModule93KindListPrefix"])
              and isinstance(row, dict) for s in row.get(suffix, [])}
    # The side panel's attack button shows the class's basic attack.
    skills = sorted(skills | {str(s) for s in basic_attacks()})
    part, folder = names["kModule93IconPart"], names["kModule93IconFolder"]
    for i, skill in enumerate(skills):
        colour = list(SKILL_ICON_COLOURS[i % len(SKILL_ICON_COLOURS)]) + [255]
        pack_atlas([skill_icon(part, colour, table.get(skill))], folder, skill, out, bundletool, 80, 80)
        count += 1
    pack_atlas([{"name": part, "kind": "frame", "hollow": True, "width": 84, "height": 84, "radius": 10,
                 "thickness": 3, "edge": [196, 164, 96, 255]}], folder, names["kModule93FrameSprite"], out,
               bundletool, 96, 96)
    pack_atlas([skill_icon_gloss(part)], folder, names["kModule93OverlaySprite"], out, bundletool, 64, 64)
    pack_atlas([{"name": part, "kind": "frame", "hollow": True, "width": 84, "height": 84, "radius": 10,
                 "thickness": 3, "edge": [150, 110, 220, 255]}], folder, names["kModule93Kind2FrameSprite"], out,
               bundletool, 96, 96)
    # Module82's side panel: the frames of its attack button and of its four
    # skill buttons, slot views of this folder.
    # Round frames are drawn as discs, whose rim runs all the way round.
    clear = [0, 0, 0, 0]
    pack_atlas([{"name": part, "kind": "icon", "width": 110, "height": 110, "thickness": 4, "color": clear,
                 "color2": clear, "edge": [232, 200, 120, 255]}], folder, names["kModule82SidePanelMainSprite"], out,
               bundletool, 128, 128)
    # A ring slot without a skill shows this alone: a dark see-through disc
    # in its gold rim, so that it reads as an empty slot.
    pack_atlas([{"name": part, "kind": "icon", "width": 80, "height": 80, "thickness": 3,
                 "color": [26, 23, 34, 160], "color2": [26, 23, 34, 160], "edge": [214, 180, 108, 255]}],
               folder, names["kModule82SidePanelRingSprite"], out, bundletool, 96, 96)
    count += 2
    # The marks of a skill's kind: gold for the band-100 skills, silver for
    # the rest, violet for kind 2.
    for key, colour in (("kModule93KindMarkA", [220, 170, 60, 255]), ("kModule93KindMarkB", [170, 180, 190, 255]),
                        ("kModule93KindMarkKind2", [150, 90, 200, 255])):
        pack_atlas([{"name": part, "kind": "frame", "width": 22, "height": 22, "radius": 11, "thickness": 2,
                     "color": colour, "color2": [c * 2 // 3 for c in colour[:3]] + [255],
                     "edge": [250, 240, 220, 255]}], folder, names[key], out, bundletool, 32, 32)
    return count + 6


def skill_icon(part, colour, row):
    """A skill's icon: a disc in the skill's colour carrying the first
    character of the skill's name from the skill table (a disc with a light
    centre when the table names none), so each skill button shows which
    skill it casts."""
    spec = {"name": part, "kind": "icon", "width": 72, "height": 72, "thickness": 3, "color": colour,
            "color2": [255, 255, 255, 255], "edge": [40, 36, 30, 255]}
    name = row.get("name") if isinstance(row, dict) else None
    if isinstance(name, str) and name.strip():
        spec.update(caption=name.strip()[0], caption_size=34)
    return spec


def skill_icon_gloss(part):
    """The shine a skill slot draws over its icon's upper half: a soft
    see-through white glow, so the icon shows through it."""
    return {"name": part, "kind": "glow", "width": 52, "height": 30, "color": [255, 255, 255, 70]}
