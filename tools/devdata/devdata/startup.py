"""The start-up's shared UI bundles that data/dev/src does not hold (names
from src/boot/UIAssetLoader.h and src/boot/VersionChecker.h): the font's
description, atlases B and C (a panel each, the development skin's sprites
and the sprites made here: ratings, the players' badges and titles, chat
heads, drops, the guide's and the target cycle's marks, Module73's data,
the instances' kinds and choices, the show's), the boxes' atlas and the
channel-folder mapping OUT/res/channel_folders.txt."""
import json
import os

from .common import BUNDLE_EXTENSION, REPO, fail, pack_bundle, read_text, run_bundletool, stage_folder, write
from .feature_assets import instance_choice_sprites, instance_kind_sprites
from .names import feature_names, header_names
from .players import PLAYER_NAMES, dev_players
from .skins import pack_atlas, skin


UI_NAMES = os.path.join(REPO, "src", "boot", "UIAssetLoader.h")
# The headers naming the sprites drawn from the start-up boxes' atlas (slot
# 7): the message boxes', the loading bar's (with its head), the update
# screen's meter and the boxes' buttons (the default button style's sprites).
BOX_SPRITE_NAMES = (
    (("src", "ui", "popup", "MessageBox.h"), ("kBackgroundSprite", "kTitleBarSprite", "kContentSprite")),
    (("src", "boot", "StartupMessageBox.h"), ("kBackgroundSprite",)),
    (("src", "ui", "overlays", "LoadingProgressBar.h"), ("kBackSprite", "kFillSprite", "kHeadSprite")),
    (("src", "ui", "skin", "SkinSprites.h"), ("kBarBackground", "kBarFill", "kButtonNormal", "kButtonPressed",
                                              "kButtonSelected", "kButtonDisabled")),
)
VERSION_NAMES = os.path.join(REPO, "src", "boot", "VersionChecker.h")


def build_startup_assets(src, out, bundletool):
    """The start-up's shared UI bundles that data/dev/src does not hold (the
    font description and atlases B and C, one picture with a panel for each
    and the development skin's sprites; the slot-8 atlas and atlas A are
    ui/common and ui/devskin) and the channel-folder mapping, by the names
    of src/boot/UIAssetLoader.h and src/boot/VersionChecker.h."""
    ui = header_names(UI_NAMES, ("kBundleFolder", "kFontBundle", "kAtlasBBundle", "kAtlasCBundle", "kAtlasSuffix"))
    folder = ui["kBundleFolder"]
    font = ui["kFontBundle"]
    pack_bundle({font + ".json": json.dumps({"size": 16, "style": 0}).encode("utf-8")}, folder, font, out, bundletool)
    count = 1
    # Atlases B and C hold the development skin's sprites too: the views
    # that draw from them (the chat's) ask them for those names.
    devskin = json.loads(read_text(os.path.join(src, "res", "ui", "devskin", "devskin.skin.json")))
    # One picture for both, with both panels (B's first, C's last): the
    # client decodes a picture it already holds only once.
    panels = [{"name": ui[key] + "_panel", "kind": "solid", "width": 12, "height": 12, "border": [4, 4, 4, 4],
               "color": colour} for key, colour in (("kAtlasBBundle", [70, 110, 160, 255]),
                                                    ("kAtlasCBundle", [160, 110, 70, 255]))]
    image, sprites = skin({"width": devskin["width"], "height": devskin["height"] + 400, "sprites": [
        panels[0]] + devskin["sprites"] + player_badge_sprites() + chat_head_sprites() + rating_sprites() +
        drop_sprites() + guide_sprites() + target_cycle_sprites() + show_sprites() +
        module73_data_sprites(src) + instance_kind_sprites() + instance_choice_sprites() + [panels[1]]})
    for key in ("kAtlasBBundle", "kAtlasCBundle"):
        name = ui[key]
        atlas = {"name": name + ui["kAtlasSuffix"], "texture": name, "sprites": sprites}
        files = {name + ".png": image, name + ui["kAtlasSuffix"] + ".prefab": json.dumps(atlas, indent=2).encode("utf-8")}
        stage = stage_folder()
        for f, data in files.items():
            write(os.path.join(stage, f), data)
        target = os.path.join(out, "res", folder, name + BUNDLE_EXTENSION)
        cmd = [bundletool, "build", stage, target, "--name", folder + "/" + name,
               "--main", name + ui["kAtlasSuffix"]]
        run_bundletool(cmd, target, folder + "/" + name, stage)
        count += 1
    # The start-up boxes' atlas: only the development skin's sprites they draw,
    # so that its picture is small (the boxes live the whole game).
    root = REPO
    box_names = []
    for parts, keys in BOX_SPRITE_NAMES:
        found = header_names(os.path.join(root, *parts), keys, members=True)
        box_names += [found[k] for k in keys if found[k] not in box_names]
    by_name = {s["name"]: s for s in devskin["sprites"]}
    missing = [n for n in box_names if n not in by_name]
    if missing:
        fail("the development skin has no sprite %s for the box atlas" % ", ".join(missing))
    box = header_names(UI_NAMES, ("kBoxAtlasBundle",))["kBoxAtlasBundle"]
    pack_atlas([by_name[n] for n in box_names], folder, box, out, bundletool)
    count += 1
    # No channel of the development client has a folder of its own.
    mapping = header_names(VERSION_NAMES, ("kMappingFile", "kNoChannelFolder"))
    write(os.path.join(out, "res", mapping["kMappingFile"]), ("0,%s\n" % mapping["kNoChannelFolder"]).encode("utf-8"))
    return count


RATING_NAMES = os.path.join(REPO, "src", "ui", "widgets", "ScalableView.h")


def rating_sprites():
    """The level badge of the rating view (atlases B and C): the badge behind
    a level's digits and the empty one of level 0, by the names of
    src/ui/widgets/ScalableView.h."""
    names = header_names(RATING_NAMES, ("kRatingSprite", "kRatingEmptySprite"), members=True)
    return [{"name": names["kRatingSprite"], "kind": "icon", "width": 44, "height": 44, "thickness": 3,
             "color": [150, 40, 40, 255], "color2": [240, 200, 80, 255], "edge": [250, 220, 120, 255]},
            # The empty badge of level 0 is the same badge unlit: grey, with
            # no digits on it (a bare outline read as an empty frame).
            {"name": names["kRatingEmptySprite"], "kind": "icon", "width": 44, "height": 44, "thickness": 3,
             "color": [96, 96, 104, 220], "color2": [150, 150, 158, 230], "edge": [176, 176, 184, 230]}]


# The words of the development players' titles (their title pictures).
DEV_TITLE_CAPTIONS = {1000061: "青云侠客"}


def player_badge_sprites():
    """The head-up sprites of the development players (atlases B and C): the
    titles by their values, badge A by its prefix and (value mod 100) + 1,
    badge B by its prefix and value mod 21000."""
    names = header_names(PLAYER_NAMES, ("kBadgeAPrefix", "kBadgeBPrefix"))
    sprites = []
    for player in dev_players():
        if player["title"]:
            # A title is a picture of its words, drawn at the 169 x 47 the
            # head shows it at; the plate fills the frame's lower 28 rows, so
            # that it stands close over the name and clear of what runs
            # along the screen's top edge over a character near it.
            sprites.append({"name": str(player["title"]), "kind": "frame", "width": 168, "height": 46,
                            "border": [8, 8, 8, 8], "radius": 10, "thickness": 3, "color": [200, 150, 40, 255],
                            "color2": [150, 96, 20, 255], "edge": [255, 230, 150, 255],
                            "drop": 18, "caption_lift": -9,
                            "caption": DEV_TITLE_CAPTIONS.get(player["title"], "侠客"), "caption_size": 24,
                            "ink": [110, 40, 10, 255]})
        if player["badgeA"]:
            sprites.append({"name": names["kBadgeAPrefix"] + str(player["badgeA"] % 100 + 1), "kind": "icon",
                            "width": 24, "height": 24, "thickness": 2, "color": [60, 140, 220, 255],
                            "color2": [220, 240, 255, 255], "edge": [20, 60, 120, 255]})
        if player["badgeB"]:
            sprites.append({"name": names["kBadgeBPrefix"] + str(player["badgeB"] % 21000), "kind": "icon",
                            "width": 24, "height": 24, "thickness": 2, "color": [220, 80, 160, 255],
                            "color2": [255, 220, 240, 255], "edge": [120, 20, 80, 255]})
    return sprites


CHAT_NAMES = os.path.join(REPO, "src", "features", "chat", "ChatNames.h")
# The heads a chat line can show (its head number 1 to 6).
CHAT_HEAD_COLOURS = ([230, 190, 150, 255], [200, 160, 120, 255], [240, 210, 180, 255], [180, 140, 100, 255],
                     [250, 220, 190, 255], [210, 170, 130, 255])


def chat_head_sprites():
    """The heads of the chat's lines and conversations (atlases B and C):
    the head prefix and the line's head number minus 1."""
    prefix = header_names(CHAT_NAMES, ("kHeadSpritePrefix",))["kHeadSpritePrefix"]
    return [{"name": prefix + str(i), "kind": "face", "width": 52, "height": 52, "thickness": 3,
             "mouth": "smile", "color": colour, "color2": [60, 40, 30, 255], "edge": [90, 60, 30, 255]}
            for i, colour in enumerate(CHAT_HEAD_COLOURS)]


ENTITY_NAMES = os.path.join(REPO, "src", "scene", "entity", "EntityNames.h")


def module73_data_sprites(src):
    """Module73's data records by their ids (atlases B and C: the data page's
    owned rows, the data popup's picture and the main view's current
    record), one plate a record of the module's table, each in a colour of
    its own and carrying the record's name (a title is a picture of its
    words); drawn at half size with borders for the stretched 235 x 65."""
    names = feature_names()
    table = json.loads(read_text(os.path.join(src, "res", "config", "tables", names["kModule73DataTable"] + ".json")))
    colours = ([120, 90, 150, 255], [70, 120, 170, 255], [150, 110, 60, 255], [90, 140, 90, 255],
               [160, 70, 70, 255], [110, 110, 130, 255])
    sprites = []
    for i, data_id in enumerate(table[names["kModule73AllIdsPath"]]):
        colour = colours[i % len(colours)]
        sprites.append({"name": str(data_id), "kind": "frame", "width": 118, "height": 33, "border": [10, 10, 10, 10],
                        "radius": 8, "thickness": 2, "color": colour,
                        "color2": [c * 2 // 3 for c in colour[:3]] + [255], "edge": [220, 190, 120, 255],
                        "caption": table[str(data_id)]["name"], "caption_size": 20, "ink": [255, 244, 214, 255]})
    return sprites


def guide_sprites():
    """The story's skip button background (atlas B), 94 x 95."""
    name = feature_names()["kGuideSkipButtonSprite"]
    return [{"name": name, "kind": "frame", "width": 94, "height": 95, "border": [12, 12, 12, 12], "radius": 16,
             "thickness": 3, "color": [40, 34, 28, 230], "color2": [70, 58, 44, 230], "edge": [230, 190, 110, 255]}]


def target_cycle_sprites():
    """The main screen's target cycle button (atlases B and C), a red badge
    of 64 x 64."""
    name = feature_names()["kTargetCycleSprite"]
    return [{"name": name, "kind": "icon", "width": 64, "height": 64, "thickness": 3,
             "color": [170, 50, 44, 255], "color2": [255, 220, 200, 255], "edge": [240, 200, 120, 255]}]


def drop_sprites():
    """The name plate and the four icon classes of the drops on the map
    (atlases B and C): the plate by its name, the icons by their prefix and
    class (0 currency, 1 to 3 the item classes); and the two selection
    rings of the actors."""
    names = header_names(ENTITY_NAMES, ("kDropPlateSprite", "kDropIconPrefix", "kHostileMarker", "kNeutralMarker"))
    sprites = [{"name": names["kDropPlateSprite"], "kind": "frame", "width": 24, "height": 24,
                "border": [8, 8, 8, 8], "radius": 6, "thickness": 2, "color": [20, 24, 32, 255],
                "color2": [40, 46, 60, 255], "edge": [120, 130, 150, 255]}]
    colours = ([230, 190, 60, 255], [200, 200, 210, 255], [90, 170, 230, 255], [190, 100, 220, 255])
    for icon_class, colour in enumerate(colours):
        sprites.append({"name": names["kDropIconPrefix"] + str(icon_class), "kind": "icon", "width": 32,
                        "height": 32, "thickness": 2, "color": colour, "color2": [255, 255, 255, 255],
                        "edge": [40, 40, 40, 255]})
    # The selection rings under a selected actor: red for one that can be
    # attacked, yellow for the others.
    for key, edge in (("kHostileMarker", [230, 60, 50, 255]), ("kNeutralMarker", [240, 200, 60, 255])):
        sprites.append({"name": names[key], "kind": "icon", "width": 40, "height": 40, "thickness": 3,
                        "color": [0, 0, 0, 0], "color2": [0, 0, 0, 0], "edge": edge})
    return sprites


def show_sprites():
    """The skip button background (atlas B), 72 x 72, of the timed shows
    and of the request hub's intro scene."""
    names = feature_names()
    return [{"name": names[key], "kind": "frame", "width": 72, "height": 72,
             "border": [12, 12, 12, 12], "radius": 36, "thickness": 3, "color": [36, 30, 26, 230],
             "color2": [80, 60, 40, 230], "edge": [240, 200, 120, 255]} for key in ("kShowSkipSprite", "kIntroSkipStyle")]
