"""The feature windows' own effects, models, atlases and loose pictures, by
the names of their names files (each entry names its folder and bundle by
a key, never by the text itself): the UI effects, the skin atlases, the
drawn picture atlases (Module22's plates, emblems and faces ...), the loose
pictures, and the assets of Module78's equipment view, Module79's
pictures, Module83's travel views and minimaps, Module89's model stage and
the named popups' pictures."""
import json
import math
import os

from .common import fail, pack_bundle, read_text, write
from .maps import map_file, sub_folder_root
from .models import UI_EFFECT, add_glb_extras, glb, rigid_glb
from .names import SRC, WIDGET_NAMES, feature_names, header_names
from .pictures import class_face, write_picture
from .scenes import guide_arrow_model, head_of
from .skins import pack_atlas, skin_sprites, sprite


# The names Module86's development reward pictures carry, by picture id.
MODULE86_PICTURE_NAMES = {"860001": "称号", "860002": "坐骑"}
# The Module29 family's entries by id, as their name images read (a name
# image is a picture of the entry's name), and the score's plaque.
MODULE29_ENTRY_NAMES = {"1": "青锋剑", "2": "玄冰镜", "3": "赤焰珠"}
# The entries' models on the windows' stage (the treasure shapes, models.py)
# and their colours; the view scales entry 1 by 5, entry 2 by 3 and the
# others by 4, so each is made that much smaller, about 220 pixels tall.
MODULE29_ENTRY_SHAPES = {"1": ("sword", [0.55, 0.8, 0.95]), "2": ("mirror", [0.6, 0.85, 1.0]),
                         "3": ("orb", [0.95, 0.35, 0.2])}
MODULE29_VIEW_SCALES = {"1": 5, "2": 3}
MODULE29_MODEL_HEIGHT = 220
MODULE29_TITLE_CAPTION = "评分"


# By the names of the feature names files: each entry names its folder and
# bundle (or picture) by a key of those files, never by the text itself.

# Effects shown in a window (a sparkle in pixels): (folder key, bundle key,
# asset key or None for an asset of the bundle's name).
FEATURE_UI_EFFECTS = (
    ("kModule36EffectFolder", "kModule36CentreEffect", None),
    ("kModule36EffectFolder", "kModule36IntroEffectA", None),
    ("kModule36EffectFolder", "kModule36IntroEffectB", None),
    ("kModule36EffectFolder", "kModule36IntroEffectC", None),
    ("kModule36EffectFolder", "kModule36FlightEffect", None),
    ("kModule35SymbolFolder", "kModule35EffectBundle", None),
    ("kModule37BundleFolder", "kModule37EffectBundle", None),
    ("kModule53EffectFolder", "kModule53SlotEffect", None),
    ("kModule53EffectFolder", "kModule53CombineResultEffect", None),
    ("kModule53EffectFolder", "kModule53EquipEffect", None),
    # Module53's level slots: the indicators, the button model, the level-up
    # and progress effects and the tier effects with their marks.
    ("kModule53EffectFolder", "kModule53SlotBundleA", None),
    ("kModule53EffectFolder", "kModule53SlotBundleB", None),
    ("kModule53EffectFolder", "kModule53SlotBundleC", None),
    ("kModule53EffectFolder", "kModule53SlotModelBundle", None),
    ("kModule53EffectFolder", "kModule53LevelBundle", "kModule53LevelEffectName"),
    ("kModule53EffectFolder", "kModule53ProgressBundle1", "kModule53ProgressEffectName"),
    ("kModule53EffectFolder", "kModule53ProgressBundle2", "kModule53ProgressEffectName"),
    ("kModule53EffectFolder", "kModule53ProgressBundle3", "kModule53ProgressEffectName"),
    ("kModule53EffectFolder", "kModule53TierBundle0", "kModule53TierEffectName"),
    ("kModule53EffectFolder", "kModule53TierBundle1", "kModule53TierEffectName"),
    ("kModule53EffectFolder", "kModule53TierBundle2", "kModule53TierEffectName"),
    ("kModule53EffectFolder", "kModule53TierBundle3", "kModule53TierEffectName"),
    ("kModule53EffectFolder", "kModule53TierBundle4", "kModule53TierEffectName"),
    ("kModule53EffectFolder", "kModule53TierBundle5", "kModule53TierMarkName"),
    ("kModule53EffectFolder", "kModule53SharedBundle1", "kModule53TierMarkName"),
    ("kModule53EffectFolder", "kModule53TierBundle7", "kModule53TierMarkName"),
    ("kModule53EffectFolder", "kModule53TierBundle8", "kModule53TierMarkName"),
    ("kModule53EffectFolder", "kModule53SharedBundle3", "kModule53TierMarkName"),
    # Module53's pair page: the start button's glow, the bar's marker and its
    # sparkle (the stage counter and its digit are built below).
    ("kModule53EffectFolder", "kModule53GlowEffect", None),
    ("kModule53MarkerFolder", "kModule53MarkerEffect", None),
    ("kModule53EffectFolder", "kModule53BarEffect", None),
    ("kModule55BundleFolder", "kModule55HighlightBundle", "kModule55HighlightPrefab"),
    ("kModule55BundleFolder", "kModule55EffectBundle", "kModule55EffectPrefab"),
    ("kModule56EffectFolder", "kModule56EffectA", None),
    ("kModule56EffectFolder", "kModule56EffectB", None),
    ("kModule56EffectFolder", "kModule56EffectC", None),
    ("kModule58BBundleFolder", "kModule58BEffectA", None),
    ("kModule58BBundleFolder", "kModule58BEffectB", None),
    # Module78's equip effects, variant badges and set badges.
    ("kModule78EffectFolder", "kModule78EquipEffectAsset", None),
    ("kModule78EffectFolder", "kModule78SecondEffectAsset", None),
    ("kModule78BadgeFolder", "kModule78BadgeAssetA", None),
    ("kModule78BadgeFolder", "kModule78BadgeAssetB", None),
    ("kModule78BadgeFolder", "kModule78SetBadge1", None),
    ("kModule78BadgeFolder", "kModule78SetBadge2", None),
    ("kModule78BadgeFolder", "kModule78SetBadge3", None),
    ("kModule78BadgeFolder", "kModule78SetBadge4", None),
    ("kModule78BadgeFolder", "kModule78SetBadge5", None),
    # Module93: the detail panel's upgrade effect, the new-skill popup's glow.
    ("kModule93DetailEffectFolder", "kModule93DetailEffect", None),
    ("kModule93PopupEffectFolder", "kModule93PopupEffect", None),
)

# Atlases of development skin sprites that a module loads from a bundle of
# its own: (folder key, bundle key, keys of the sprite names).
FEATURE_SKIN_ATLASES = (
    ("kModule37BundleFolder", "kModule37BundleName",
     ("kModule37PanelSprite", "kModule37AmountSprite", "kModule37HeaderSprite", "kModule37TitleSprite",
      "kModule37OrnamentSprite", "kModule37CaptionSpriteA", "kModule37CaptionSpriteB", "kModule37FrameSprite",
      "kModule37ButtonSprite", "kModule37BadgeSprite", "kModule37HighlightSprite", "kModule37CellFrameSprite",
      "kModule37DimSprite", "kModule37CombinedPrizeIcon")),
    ("kModule40SecondFolder", "kModule40SecondButtonBundle", ("kModule40SecondButtonImage",)),
    ("kModule40SecondFolder", "kModule40SecondButtonBundleB", ("kModule40SecondButtonImageB",)),
    ("kModule58BAtlasFolder", "kModule58BBundleFolder", ("kModule58BRemoveSprite",)),
    # Module56's spin button.
    ("kModule56AtlasFolder", "kModule56Bundle", ("kModule56ButtonSprite",)),
    # Module64's item-feature atlas: the two looks of its lock cells.
    ("kModule64AtlasFolder", "kModule64Atlas", ("kModule64LockSprite", "kModule64LockFrameSprite")),
    # Module53's atlas of the common folder: the level slots' frames and icons.
    ("kModule53BundleFolder", "kModule53AtlasBundle",
     ("kModule53SlotPanelFrameSprite", "kModule53SlotFrameSprite", "kModule53SlotIconSpriteA",
      "kModule53SlotIconSpriteB", "kModule53SlotIconSpriteC")),
    # Module82's side panel: the looks of its main slot and ring slots.
    ("kModule82SidePanelAtlasFolder", "kModule82SidePanelAtlasName",
     ("kModule82SidePanelMainSprite", "kModule82SidePanelRingSprite")),
    # Module22's own atlas, named like its main window: the titles, emblem,
    # lines, markers, plates, tabs and the portraits and icons its records
    # name (MODULE22_DRAWN_NUMBERED below).
    ("kModule22AtlasKind", "kModule22MainWindowName",
     ("kModule22SharedLineSprite",
      "kModule22SelectSprite", "kModule22PlateSprite", "kModule22MarkerSprite", "kModule22TabSprite",
      "kModule22TabSpriteSelected",
      # the list, result and side windows' titles, header and marks
      "kModule22SideMark",
      # the first tab's help, plate icon, the rows
      "kModule22HelpSprite", "kModule22PlateIconSprite", "kModule22RowSprite",
      # the bracket's title, lines, corners, markers and connectors
      "kModule22BracketWinnerLine", "kModule22BracketCornerSprite",
      "kModule22BracketLine", "kModule22BracketLineOn", "kModule22BracketLineOut", "kModule22CornerOn",
      "kModule22CornerOff", "kModule22ConnectorSprite", "kModule22SlotLineSprite", "kModule22SlotLineA",
      "kModule22SlotLineB")),
)

MODULE22_TITLE_PLATE = {"kind": "frame", "width": 260, "height": 46, "radius": 12, "thickness": 2,
                        "color": [150, 96, 48, 255], "color2": [96, 58, 28, 255], "edge": [240, 208, 130, 255]}
MODULE22_TITLE_TEXT = {"kind": "frame", "width": 132, "height": 26, "radius": 6, "thickness": 1,
                       "color": [122, 74, 34, 255], "color2": [84, 50, 22, 255], "edge": [240, 208, 130, 255]}
# Module22's own drawn pictures in its atlas, shown at their own size: the
# first tab's empty panel, the slots' bases and add marks, the titles.
# the result window's side marks: a plate in each side's colours
MODULE22_SIDE_MARK = {"kind": "frame", "width": 160, "height": 60, "radius": 14, "thickness": 3, "caption_size": 30}
MODULE22_DRAWN = (
    ("kModule22PanelBackSprite", {"kind": "frame", "width": 500, "height": 200, "radius": 14, "thickness": 2,
                                  "color": [54, 48, 44, 235], "color2": [36, 32, 30, 235],
                                  "edge": [196, 164, 96, 255]}),
    # a slot's base: the stand under the member's feet (the model stands on
    # the base's upper half), and an empty slot's add mark above it
    ("kModule22SlotBaseSprite", {"kind": "frame", "width": 210, "height": 84, "radius": 40, "thickness": 2,
                                 "color": [70, 78, 96, 235], "color2": [34, 38, 52, 235],
                                 "edge": [196, 164, 96, 255]}),
    ("kModule22SlotAddSprite", {"kind": "frame", "width": 99, "height": 80, "radius": 14, "thickness": 2,
                                "color": [70, 62, 52, 235], "color2": [44, 38, 32, 235],
                                "edge": [196, 164, 96, 255], "caption": "+", "caption_size": 48,
                                "ink": [255, 236, 170, 255]}),
    # the count badge over the empty slot: a red disc that holds its count
    ("kModule22SlotCountSprite", {"kind": "icon", "width": 34, "height": 34, "thickness": 2, "dot": False,
                                  "color": [200, 50, 44, 255], "edge": [255, 226, 170, 255]}),
    # the emblem between the two sides of a match
    ("kModule22VersusEmblem", {"kind": "frame", "width": 96, "height": 96, "radius": 48, "thickness": 3,
                               "color": [150, 40, 36, 255], "color2": [90, 20, 18, 255],
                               "edge": [250, 214, 120, 255], "caption": "VS", "caption_size": 40,
                               "ink": [255, 236, 170, 255]}),
    # the bracket's background and the winner's frame
    ("kModule22BracketBackground", {"kind": "frame", "width": 120, "height": 60, "radius": 10, "thickness": 2,
                                    "color": [60, 50, 40, 230], "color2": [36, 30, 26, 230],
                                    "edge": [220, 180, 90, 255]}),
    ("kModule22BracketWinnerFrame", {"kind": "frame", "width": 90, "height": 90, "radius": 12, "thickness": 3,
                                     "color": [90, 70, 40, 240], "color2": [50, 40, 24, 240],
                                     "edge": [255, 220, 120, 255]}),
    # the windows' title plate on their top edge, each window's title over
    # it, and the match popup's header mark between the two team names
    ("kModule22TitleSprite", MODULE22_TITLE_PLATE),
    ("kModule22DetailTitleSprite", dict(MODULE22_TITLE_TEXT, caption="战队信息")),
    ("kModule22VersusTitle", dict(MODULE22_TITLE_TEXT, caption="对阵信息")),
    ("kModule22WindowBTitleSprite", dict(MODULE22_TITLE_TEXT, caption="申请列表")),
    ("kModule22WindowATitleSprite", dict(MODULE22_TITLE_TEXT, caption="战队名称")),
    ("kModule22WindowETitle", dict(MODULE22_TITLE_TEXT, caption="比赛记录")),
    ("kModule22WindowFTitle", dict(MODULE22_TITLE_TEXT, caption="战斗记录")),
    ("kModule22WindowGTitle", dict(MODULE22_TITLE_TEXT, caption="战队排名")),
    ("kModule22WindowHTitle", dict(MODULE22_TITLE_TEXT, caption="比赛结果")),
    ("kModule22WindowDTitle", dict(MODULE22_TITLE_TEXT, caption="对阵详情")),
    ("kModule22BracketTitleSprite", dict(MODULE22_TITLE_TEXT, caption="淘汰赛程")),
    # the result window's side marks over each side's upper half: the
    # record's first side (A) and its second (B)
    ("kModule22WindowHMarkA", dict(MODULE22_SIDE_MARK, caption="甲方", color=[176, 132, 52, 255],
                                   color2=[112, 80, 28, 255], edge=[255, 228, 150, 255], ink=[255, 244, 214, 255])),
    ("kModule22WindowHMarkB", dict(MODULE22_SIDE_MARK, caption="乙方", color=[112, 120, 136, 255],
                                   color2=[70, 76, 90, 255], edge=[226, 230, 240, 255], ink=[255, 255, 255, 255])),
    ("kModule22WindowDHeader", {"kind": "frame", "width": 56, "height": 26, "radius": 8, "thickness": 2,
                                "color": [170, 60, 50, 255], "color2": [110, 30, 24, 255],
                                "edge": [250, 220, 150, 255], "caption": "VS", "caption_size": 18,
                                "ink": [255, 236, 170, 255]}),
)

# Module22's numbered pictures, drawn into its atlas at their own size: the
# teams' emblems (the prefix and a record's portrait number plus 1; 0, a
# grey one, is the name window's emblem before one is chosen), each inside
# the 76 x 76 frame it stands in, and the members' faces (the prefix and a
# member's icon number), left of their cards' plates.
MODULE22_HUES = ((200, 70, 60), (70, 120, 210), (150, 80, 190), (200, 170, 60), (60, 170, 160))
MODULE22_DRAWN_NUMBERED = tuple(
    [("kModule22PortraitPrefix", k, {"kind": "star", "width": 68, "height": 68, "thickness": 2,
                                     "color": list(MODULE22_HUES[(k - 1) % 5] if k else (90, 90, 96)) + [255],
                                     "edge": [250, 230, 170, 255] if k else [150, 150, 156, 255]})
     for k in range(0, 6)] +
    [("kModule22IconPrefix", k, {"kind": "face", "width": 56, "height": 56, "thickness": 2,
                                 "color": list(MODULE22_HUES[k % 5]) + [255], "color2": [40, 28, 20, 255],
                                 "edge": [250, 230, 170, 255], "mouth": "smile"}) for k in range(0, 5)])

# Atlases of a module's own pictures: (folder key, bundle key, [(sprite key,
# drawing)]); a drawing as the skin's sprites are given.
FEATURE_PICTURE_ATLASES = (
    # Module55's three icons (the window's own atlas): the two cost draws and
    # the draw, each with its word.
    ("kModule55AtlasFolder", "kModule55WindowName",
     [("kModule55CostIconBSprite",
       {"kind": "button", "width": 66, "height": 66, "border": [0, 0, 0, 0], "radius": 33, "thickness": 3,
        "color": [90, 140, 200, 255], "color2": [50, 90, 150, 255], "edge": [240, 210, 130, 255],
        "caption": "绑元抽奖", "caption_size": 15, "ink": [255, 248, 230, 255]}),
      ("kModule55DrawIconSprite",
       {"kind": "button", "width": 66, "height": 66, "border": [0, 0, 0, 0], "radius": 33, "thickness": 3,
        "color": [200, 70, 80, 255], "color2": [140, 40, 50, 255], "edge": [240, 210, 130, 255],
        "caption": "抽奖", "caption_size": 20, "ink": [255, 248, 230, 255]}),
      ("kModule55CostIconASprite",
       {"kind": "button", "width": 66, "height": 66, "border": [0, 0, 0, 0], "radius": 33, "thickness": 3,
        "color": [210, 170, 60, 255], "color2": [150, 110, 30, 255], "edge": [240, 210, 130, 255],
        "caption": "元宝抽奖", "caption_size": 15, "ink": [255, 248, 230, 255]})]),
    # The Module30 and Module31 windows' two level arrows, each its own sprite.
    ("kModule29ImageFolder", "kModule29ArrowBundle",
     [("kModule29PreviousArrowSprite", {"kind": "arrow", "dir": "left", "width": 33, "height": 56,
                                        "color": [232, 200, 120, 255], "edge": [104, 58, 24, 255]}),
      ("kModule29NextArrowSprite", {"kind": "arrow", "dir": "right", "width": 33, "height": 56,
                                    "color": [232, 200, 120, 255], "edge": [104, 58, 24, 255]})]),
    # Module84's stage arrows, each drawn with the sprite of its own name.
    ("kModule84ArrowFolder", "kModule84ArrowAtlas",
     [("kModule84LeftArrowName", {"kind": "arrow", "dir": "left", "width": 33, "height": 56,
                                  "color": [232, 200, 120, 255], "edge": [104, 58, 24, 255]}),
      ("kModule84RightArrowName", {"kind": "arrow", "dir": "right", "width": 33, "height": 56,
                                   "color": [232, 200, 120, 255], "edge": [104, 58, 24, 255]})]),
    ("kModule77AtlasFolder", "kModule77AtlasBundle",
     [("kModule77HeaderPicture", {"kind": "frame", "width": 488, "height": 55, "radius": 10, "thickness": 2,
                                  "color": [150, 90, 60, 255], "color2": [90, 50, 30, 255],
                                  "edge": [230, 190, 110, 255], "caption": "累计登录好礼", "caption_size": 30,
                                  "ink": [255, 236, 170, 255]}),
      ("kModule77BarPicture", {"kind": "frame", "width": 202, "height": 32, "radius": 6, "thickness": 1,
                               "color": [150, 110, 50, 255], "color2": [100, 70, 30, 255],
                               "edge": [230, 200, 120, 255]}),
      ("kModule77IconA", {"kind": "icon", "width": 96, "height": 96, "thickness": 3, "color": [220, 170, 50, 255],
                          "color2": [255, 240, 190, 255], "edge": [90, 60, 20, 255]}),
      ("kModule77IconB", {"kind": "icon", "width": 96, "height": 96, "thickness": 3, "color": [80, 170, 220, 255],
                          "color2": [210, 240, 255, 255], "edge": [20, 50, 90, 255]})]),
    # Module93's selection marker around the selected list cell.
    ("kModule93MarkerFolder", "kModule93ModuleKey",
     [("kModule93MarkerPicture", {"kind": "frame", "hollow": True, "width": 128, "height": 118, "radius": 12,
                                  "thickness": 3, "edge": [255, 220, 90, 255]})]),
    # Module59's yield preview icon: a plain disc, its caption (预览) stands
    # in the middle, where a dot would split it.
    ("kModule59PreviewFolder", "kModule59PreviewAtlas",
     [("kModule59PreviewAsset", {"kind": "icon", "width": 78, "height": 78, "thickness": 3,
                                 "color": [90, 170, 120, 255], "color2": [220, 250, 230, 255],
                                 "edge": [30, 70, 45, 255], "dot": False})]),
    ("kModule55BundleFolder", "kModule55WindowName",
     [("kModule55Background", {"kind": "frame", "width": 64, "height": 40, "border": [12, 12, 12, 12], "radius": 10,
                               "thickness": 3, "color": [120, 60, 150, 255], "color2": [60, 28, 90, 255],
                               "edge": [240, 200, 110, 255]})]),
    ("kModule39ImageFolder", "kModule39ImageBundle",
     # The light paper under the window's dark texts (the introduction and
     # the featured player's second text).
     [("kModule39ImageA", {"kind": "frame", "width": 64, "height": 40, "border": [12, 12, 12, 12], "radius": 10,
                           "thickness": 2, "color": [228, 212, 174, 245], "color2": [200, 180, 138, 245],
                           "edge": [150, 110, 60, 255]}),
      # The picture over the list paper's left part: a soft wash without
      # edges, so the lines run across the whole paper.
      ("kModule39ImageB", {"kind": "glow", "width": 404, "height": 325, "color": [120, 84, 44, 80]}),
      ("kModule39ImageC", {"kind": "frame", "width": 194, "height": 26, "radius": 6, "thickness": 1,
                           "color": [150, 110, 50, 255], "color2": [100, 70, 30, 255], "edge": [230, 200, 120, 255],
                           "caption": "通关排行", "ink": [255, 244, 214, 255]}),
      ("kModule39ImageD", {"kind": "frame", "width": 32, "height": 3, "border": [8, 1, 8, 1], "radius": 0,
                           "thickness": 1, "color": [196, 164, 96, 255], "color2": [150, 120, 60, 255],
                           "edge": [196, 164, 96, 255]}),
      ("kModule39ImageE", {"kind": "frame", "width": 190, "height": 31, "radius": 6, "thickness": 1,
                           "color": [150, 110, 50, 255], "color2": [100, 70, 30, 255], "edge": [230, 200, 120, 255],
                           "caption": "榜首玩家", "ink": [255, 244, 214, 255]}),
      ("kModule39ImageF", {"kind": "frame", "width": 190, "height": 245, "radius": 10, "thickness": 2,
                           "color": [50, 44, 60, 235], "color2": [30, 26, 40, 235], "edge": [170, 150, 190, 255]}),
      # The pedestal under the featured player and his name plate: a pool
      # of warm light rather than a box.
      ("kModule39ImageG", {"kind": "glow", "width": 246, "height": 164, "color": [214, 170, 96, 210]})]),
    ("kModule40TextureFolder", "kModule40TextureBundle",
     # The banner: the window's title, shown at its own size centred 4
     # below the content's top; the views' backgrounds start 11 above it,
     # so the plate is the picture's top 44 rows (over the frame's top
     # edge) and the rows below are clear.
     [("kModule40BannerSprite", {"kind": "frame", "width": 420, "height": 120, "plate": 44, "radius": 14,
                                 "thickness": 3, "color": [170, 120, 50, 255], "color2": [110, 70, 28, 255],
                                 "edge": [240, 210, 130, 255], "caption": "精彩活动", "caption_size": 26,
                                 "caption_lift": 38, "ink": [255, 244, 214, 255]}),
      ("kModule40TabSprite", {"kind": "frame", "width": 48, "height": 40, "border": [12, 12, 12, 12], "radius": 8,
                              "thickness": 2, "color": [60, 56, 52, 255], "color2": [40, 36, 34, 255],
                              "edge": [150, 130, 100, 255]}),
      ("kModule40TabSelectedSprite", {"kind": "frame", "width": 48, "height": 40, "border": [12, 12, 12, 12],
                                      "radius": 8, "thickness": 2, "color": [150, 110, 50, 255],
                                      "color2": [100, 70, 30, 255], "edge": [240, 210, 130, 255]}),
      # The light paper under the period and the description (dark texts).
      ("kModule40BackSpriteA", {"kind": "frame", "width": 48, "height": 48, "border": [14, 14, 14, 14], "radius": 10,
                                "thickness": 2, "color": [228, 212, 174, 245], "color2": [200, 180, 138, 245],
                                "edge": [150, 110, 60, 255]}),
      ("kModule40BackSpriteB", {"kind": "frame", "width": 48, "height": 48, "border": [14, 14, 14, 14], "radius": 10,
                                "thickness": 2, "color": [40, 46, 58, 235], "color2": [26, 30, 40, 235],
                                "edge": [120, 130, 150, 255]}),
      ("kModule40MarkerSprite", {"kind": "frame", "width": 24, "height": 24, "radius": 12, "thickness": 2,
                                 "color": [230, 190, 80, 255], "color2": [170, 120, 40, 255],
                                 "edge": [255, 240, 180, 255]})]),
    ("kModule40SecondFolder", "kModule40SecondRowBundle",
     # a light row: its step's line is drawn in a dark blue
     [("kModule40SecondRowImage", {"kind": "frame", "width": 64, "height": 40, "border": [14, 14, 14, 14],
                                   "radius": 10, "thickness": 2, "color": [228, 214, 186, 245],
                                   "color2": [204, 186, 152, 245], "edge": [196, 164, 96, 255]})]),
    ("kModule41ImageFolder", "kModule41WindowName",
     [("kModule41PictureImage",
       {"kind": "frame", "width": 150, "height": 420, "radius": 14, "thickness": 2, "color": [70, 50, 34, 255], "color2": [44, 30, 20, 255], "edge": [220, 180, 90, 255],
        "parts": [{"kind": "frame", "x": 44, "y": 126, "width": 60, "height": 280, "radius": 8, "thickness": 2,
                   "color": [24, 18, 14, 255], "color2": [34, 26, 18, 255], "edge": [150, 116, 60, 255]}]}),
      ("kModule41GaugeImage",
       {"kind": "frame", "width": 52, "height": 272, "radius": 10, "thickness": 2, "color": [90, 200, 120, 255], "color2": [40, 120, 60, 255], "edge": [200, 255, 210, 255]}),
      ("kModule41BadgeSprite",
       {"kind": "frame", "width": 92, "height": 44, "radius": 10, "thickness": 2, "color": [200, 60, 50, 255], "color2": [130, 30, 24, 255], "edge": [220, 180, 90, 255],
        "caption": "已完成", "ink": [255, 240, 200, 255]}),
      ("kModule41FrameSprite",
       {"kind": "frame", "width": 91, "height": 99, "radius": 12, "thickness": 3, "color": [0, 0, 0, 0], "color2": [0, 0, 0, 0], "edge": [220, 180, 90, 255]}),
      ("kModule41BackImage",
       {"kind": "frame", "width": 100, "height": 96, "radius": 12, "thickness": 2, "color": [60, 56, 70, 60], "color2": [36, 34, 44, 60], "edge": [120, 110, 140, 255]}),
      ("kModule41HighlightSprite",
       {"kind": "frame", "width": 100, "height": 106, "radius": 12, "thickness": 3, "color": [255, 230, 140, 90], "color2": [255, 200, 80, 60], "edge": [255, 240, 170, 255]}),
      ("kModule41OrnamentImage",
       {"kind": "frame", "width": 74, "height": 66, "radius": 30, "thickness": 3, "color": [0, 0, 0, 0], "color2": [0, 0, 0, 0], "edge": [220, 180, 90, 255]}),
      ("kModule41IconImage1",
       {"kind": "frame", "width": 73, "height": 73, "radius": 36, "thickness": 2, "color": [120, 70, 60, 255], "color2": [70, 40, 34, 255], "edge": [220, 180, 90, 255], "parts": [{"kind": "star", "x": 15, "y": 14, "width": 44, "height": 44, "color": [255, 222, 120, 255], "edge": [110, 70, 20, 255]}]}),
      ("kModule41IconImage2",
       {"kind": "frame", "width": 73, "height": 73, "radius": 36, "thickness": 2, "color": [150, 120, 60, 255], "color2": [90, 70, 34, 255], "edge": [220, 180, 90, 255], "parts": [{"kind": "star", "x": 15, "y": 14, "width": 44, "height": 44, "color": [255, 222, 120, 255], "edge": [110, 70, 20, 255]}]}),
      ("kModule41IconImage3",
       {"kind": "frame", "width": 73, "height": 73, "radius": 36, "thickness": 2, "color": [90, 140, 80, 255], "color2": [50, 84, 44, 255], "edge": [220, 180, 90, 255], "parts": [{"kind": "star", "x": 15, "y": 14, "width": 44, "height": 44, "color": [255, 222, 120, 255], "edge": [110, 70, 20, 255]}]}),
      ("kModule41IconImage4",
       {"kind": "frame", "width": 73, "height": 73, "radius": 36, "thickness": 2, "color": [80, 150, 200, 255], "color2": [40, 84, 130, 255], "edge": [220, 180, 90, 255], "parts": [{"kind": "star", "x": 15, "y": 14, "width": 44, "height": 44, "color": [255, 222, 120, 255], "edge": [110, 70, 20, 255]}]}),
      ("kModule41DoneSprite",
       {"kind": "frame", "width": 158, "height": 76, "radius": 14, "thickness": 3, "color": [40, 110, 56, 230], "color2": [24, 76, 36, 230], "edge": [200, 255, 200, 255],
        "caption": "已达成", "caption_size": 30, "ink": [230, 255, 230, 255]})]),
    # Module58's socket frames: the plain one (the item frames' atlas) and a
    # special socket's (the item feature atlas).
    ("kItemFeatureAtlasFolder", "kModule58FrameAtlas",
     [("kModule58FrameSprite", {"kind": "frame", "width": 78, "height": 78, "border": [12, 12, 12, 12], "radius": 10,
                                "thickness": 3, "color": [0, 0, 0, 0], "color2": [0, 0, 0, 0],
                                "edge": [200, 170, 110, 255]})]),
    ("kItemFeatureAtlasFolder", "kItemFeatureAtlas",
     [("kModule58SpecialFrameSprite", {"kind": "frame", "width": 85, "height": 85, "border": [14, 14, 14, 14],
                                       "radius": 12, "thickness": 4, "color": [0, 0, 0, 0], "color2": [0, 0, 0, 0],
                                       "edge": [120, 230, 140, 255]})]),
    # The pick window's in-use mark, shown in a list cell instead of the tick box.
    ("kModule53AtlasFolder", "kModule53PickAtlas",
     [("kModule53PickInUseSprite", {"kind": "frame", "width": 35, "height": 52, "border": [8, 8, 8, 8], "radius": 8,
                                    "thickness": 2, "color": [200, 70, 60, 255], "color2": [130, 36, 30, 255],
                                    "edge": [255, 220, 160, 255],
                                    # The mark of an entry in use: it is out with the player.
                                    "caption": "出战", "caption_size": 14, "ink": [255, 240, 210, 255]})]),
    ("kModule53AtlasFolder", "kModule53StartAtlas",
     [("kModule53StartPicture", {"kind": "frame", "width": 127, "height": 128, "border": [16, 16, 16, 16], "radius": 24,
                                 "thickness": 4, "color": [90, 160, 80, 255], "color2": [40, 90, 40, 255],
                                 "edge": [220, 250, 180, 255]}),
      ("kModule53StartPressedPicture", {"kind": "frame", "width": 127, "height": 128, "border": [16, 16, 16, 16],
                                        "radius": 24, "thickness": 4, "color": [240, 190, 70, 255],
                                        "color2": [160, 100, 30, 255], "edge": [255, 240, 170, 255]})]),
    ("kModule53PictureMapping", "kModule53PictureFolder",
     [("kModule53EquipTitlePictureA", {"kind": "frame", "width": 120, "height": 26, "border": [6, 6, 6, 6], "radius": 6,
                                       "thickness": 2, "color": [150, 110, 60, 255], "color2": [90, 60, 30, 255],
                                       "edge": [240, 210, 140, 255]}),
      ("kModule53EquipTitlePictureB", {"kind": "frame", "width": 120, "height": 26, "border": [6, 6, 6, 6], "radius": 6,
                                       "thickness": 2, "color": [60, 110, 150, 255], "color2": [30, 60, 90, 255],
                                       "edge": [150, 210, 240, 255]}),
      # The help mark: a round plate with a question mark.
      ("kModule53HelpPicture", {"kind": "frame", "width": 36, "height": 36, "radius": 18, "thickness": 2,
                                "color": [250, 220, 90, 255], "color2": [220, 170, 50, 255], "edge": [140, 90, 20, 255],
                                "caption": "?", "caption_size": 26, "ink": [90, 50, 20, 255]}),
      ("kModule53TicketPicture", {"kind": "frame", "width": 34, "height": 30, "border": [6, 6, 6, 6], "radius": 5,
                                  "thickness": 2, "color": [220, 80, 80, 255], "color2": [140, 30, 40, 255],
                                  "edge": [255, 220, 150, 255]}),
      ("kModule53UpgradeButtonPicture", {"kind": "frame", "width": 110, "height": 60, "border": [14, 14, 14, 14],
                                         "radius": 12, "thickness": 3, "color": [90, 150, 80, 255],
                                         "color2": [50, 100, 44, 255], "edge": [220, 240, 180, 255]}),
      ("kModule53UpgradeStripPicture", {"kind": "frame", "width": 96, "height": 64, "border": [20, 20, 20, 20],
                                        "radius": 14, "thickness": 3, "color": [150, 120, 80, 245],
                                        "color2": [110, 84, 54, 245], "edge": [230, 200, 140, 255]}),
      ("kModule53UpgradeEdgePicture", {"kind": "frame", "width": 62, "height": 116, "border": [12, 12, 12, 12],
                                       "radius": 10, "thickness": 2, "color": [70, 76, 96, 255],
                                       "color2": [44, 48, 64, 255], "edge": [170, 160, 130, 255]})]
    + [("kModule53StagePicture%d" % (i + 1), {"kind": "frame", "width": 126, "height": 35, "border": [8, 8, 8, 8],
                                              "radius": 8, "thickness": 2, "color": c, "color2": (40, 34, 30, 255),
                                              "edge": (240, 210, 140, 255)})
       for i, c in enumerate(((110, 150, 90, 255), (80, 130, 180, 255), (170, 110, 190, 255), (210, 160, 60, 255)))]),
    ("kModule53AvatarMapping", "kModule53AvatarFolder",
     [("kModule53AvatarPicture1", {"kind": "face", "width": 65, "height": 65, "thickness": 3,
                                   "color": [240, 200, 160, 255], "color2": [60, 40, 30, 255],
                                   "edge": [120, 70, 40, 255], "mouth": "smile"}),
      ("kModule53AvatarPicture2", {"kind": "face", "width": 65, "height": 65, "thickness": 3,
                                   "color": [200, 220, 250, 255], "color2": [30, 40, 70, 255],
                                   "edge": [50, 80, 140, 255], "mouth": "flat"})]),
    ("kModule58BBundleFolder", "kModule58BBundleFolder",
     [("kModule58BPicture", {"kind": "frame", "width": 40, "height": 56, "border": [10, 10, 10, 10], "radius": 8,
                             "thickness": 2, "color": [70, 90, 130, 255], "color2": [36, 44, 70, 255],
                             "edge": [170, 200, 240, 255]})]),
)

# Loose pictures of the windows (file/NAME): (name key, picture recipe).
FEATURE_PICTURES = (
    # Module83's frame over its map viewport (490 x 426), open in the middle.
    ("kModule83MapFrameSprite", {"width": 496, "height": 432, "fill": "frame", "border": 3, "color": [0, 0, 0, 0],
                                 "color2": [196, 164, 96, 255]}),
    # The paged card selector's two page pictures behind its cards.
    ("kSelectorFirstPicture", {"width": 520, "height": 380, "fill": "gradient", "color": [60, 50, 80, 255],
                               "color2": [24, 20, 36, 255]}),
    ("kSelectorSecondPicture", {"width": 520, "height": 380, "fill": "gradient", "color": [50, 80, 60, 255],
                                "color2": [20, 36, 24, 255]}),
    ("kModule43BannerPicture", {"width": 76, "height": 44, "fill": "gradient", "color": [70, 110, 80, 255],
                                "color2": [24, 44, 30, 255]}),
    # Module43's first group's garden behind its slots (shown 505 x 338):
    # sky, far hills, a grove and the lawn.
    ("kModule43TabPicture", {"width": 252, "height": 169, "fill": "gradient", "color": [150, 196, 230, 255],
                             "color2": [220, 236, 210, 255],
                             "shapes": [{"kind": "disc", "x": 200, "y": 34, "r": 16, "color": [255, 240, 190, 255]},
                                        {"kind": "ridge", "points": [[0, 84], [40, 62], [90, 80], [140, 54], [190, 76],
                                                                     [251, 60]], "color": [120, 150, 170, 255]},
                                        {"kind": "ridge", "points": [[0, 110], [60, 96], [130, 106], [200, 92],
                                                                     [251, 102]], "color": [84, 130, 80, 255]},
                                        {"kind": "disc", "x": 34, "y": 96, "r": 18, "color": [56, 104, 60, 255]},
                                        {"kind": "disc", "x": 222, "y": 92, "r": 20, "color": [56, 104, 60, 255]},
                                        {"kind": "rect", "x": 0, "y": 124, "w": 252, "h": 45,
                                         "color": [110, 150, 80, 255]},
                                        {"kind": "rect", "x": 0, "y": 0, "w": 252, "h": 2, "color": [150, 170, 210, 255]},
                                        {"kind": "rect", "x": 0, "y": 167, "w": 252, "h": 2,
                                         "color": [150, 170, 210, 255]},
                                        {"kind": "rect", "x": 0, "y": 0, "w": 2, "h": 169, "color": [150, 170, 210, 255]},
                                        {"kind": "rect", "x": 250, "y": 0, "w": 2, "h": 169,
                                         "color": [150, 170, 210, 255]}]}),
    ("kModule43SecondBannerPicture", {"width": 79, "height": 5, "fill": "gradient", "color": [150, 110, 50, 255],
                                      "color2": [90, 60, 24, 255]}),
    # Module44's two event banners (shown 320 x 41) and its countdown overlay
    # (132 x 44).
    ("kModule44BannerPictureA", {"width": 320, "height": 41, "fill": "gradient", "color": [190, 60, 40, 255],
                                 "color2": [90, 20, 16, 255]}),
    ("kModule44BannerPictureB", {"width": 320, "height": 41, "fill": "gradient", "color": [50, 110, 190, 255],
                                 "color2": [18, 40, 90, 255]}),
    ("kModule44OverlayPicture", {"width": 132, "height": 44, "fill": "frame", "border": 2, "color": [30, 30, 40, 220],
                                 "color2": [220, 190, 90, 255]}),
    # Module69's countdown before the match on the scene overlay (150 x 44).
    ("kModule69CountdownTexture", {"width": 150, "height": 44, "fill": "frame", "border": 2,
                                   "color": [40, 24, 30, 220], "color2": [230, 120, 80, 255]}),
)

# Module43's rewards below id 4 are pictures of its reward atlas named by the
# id; each takes the look of one of the skin's icons.
MODULE43_REWARD_LOOKS = {"1": "dev_icon_gold", "2": "dev_icon_gem", "3": "dev_icon_potion"}

# Module35's symbol colours: the zero symbol, then tiers 1-5.
MODULE35_TIER_COLOURS = ((0.45, 0.45, 0.5, 1), (0.35, 0.7, 0.35, 1), (0.3, 0.55, 0.9, 1), (0.65, 0.35, 0.85, 1),
                         (0.95, 0.6, 0.2, 1), (0.9, 0.25, 0.25, 1))


def token_model(colour, light, counter, tier):
    """A tile symbol in pixels, standing over the tile's value line: the
    counter it pays into in its shape (A, the points, a round coin; B, the
    luck, a cut gem), its tier in its colour and in as many pips over it."""
    boxes = []
    if counter == "A":
        # A coin: an octagon of a wide and a tall plate, a raised middle.
        boxes += [((-22, 2, -2), (22, 34, 2), colour, 0), ((-15, -4, -2), (15, 40, 2), colour, 0),
                  ((-11, 8, -4), (11, 28, -2), light, 0), ((-6, 4, -4), (6, 32, -2), light, 0)]
    else:
        # A gem: a diamond of stacked rows, a smaller light one inside.
        for k in range(11):
            half = 22 - abs(k - 5) * 4
            y = -4 + 4 * k
            boxes.append(((-half, y, -2), (half, y + 4, 2), colour, 0))
            if 2 <= k <= 8:
                inner = 12 - abs(k - 5) * 4
                if inner > 0:
                    boxes.append(((-inner, y, -4), (inner, y + 4, -2), light, 0))
    for i in range(tier):
        x = int((i - (tier - 1) / 2) * 8)
        boxes.append(((x - 3, 44, -2), (x + 3, 50, 2), light, 0))
    # A higher tier is a bigger symbol, grown down from its pips: each tier
    # reaches 4 units lower, as far as the tile's value drops under it.
    grow = 4 * max(0, tier - 1)
    if grow:
        s = (54 + grow) / 54.0
        scaled = lambda p: (round(p[0] * s, 2), round(50 - (50 - p[1]) * s, 2), p[2])
        boxes = [(scaled(lo), scaled(hi), colour_, k) for lo, hi, colour_, k in boxes]
    return rigid_glb([{"name": "symbol", "parent": None, "boxes": boxes}])


def dice_model(names):
    """A die in units (the window scales it up): a light cube with dark pips,
    one to six, the opposite faces adding up to seven, one on its front. Its
    legacy animation holds the clips the draw page plays: the idle pose, the
    roll (a tumble) and a result clip for each value, which turns the face
    of that many pips to the front."""
    white, pip = (0.95, 0.93, 0.88, 1), (0.15, 0.12, 0.12, 1)
    boxes = [((-0.25, -0.25, -0.25), (0.25, 0.25, 0.25), white, 0)]
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (-1, 1), (1, -1), (1, 1)], 5: [(-1, -1), (-1, 1), (0, 0), (1, -1), (1, 1)],
             6: [(-1, -1), (-1, 0), (-1, 1), (1, -1), (1, 0), (1, 1)]}
    # value: (axis of the face's normal, its sign); front is -z.
    faces = {1: (2, -1), 6: (2, 1), 2: (1, 1), 5: (1, -1), 3: (0, 1), 4: (0, -1)}
    for value, (axis, sign) in faces.items():
        for u, v in spots[value]:
            lo, hi = [0.0, 0.0, 0.0], [0.0, 0.0, 0.0]
            others = [a for a in range(3) if a != axis]
            for a, k in zip(others, (u, v)):
                lo[a], hi[a] = 0.12 * k - 0.04, 0.12 * k + 0.04
            lo[axis], hi[axis] = (0.25, 0.27) if sign > 0 else (-0.27, -0.25)
            boxes.append((tuple(lo), tuple(hi), pip, 0))

    def turn(axis, degrees):
        half = math.radians(degrees) / 2
        q = [0.0, 0.0, 0.0, math.cos(half)]
        q[axis] = math.sin(half)
        return tuple(round(c, 6) for c in q)

    # The rotation that brings each value's face to the front (-z).
    fronts = {1: turn(1, 0), 6: turn(1, 180), 2: turn(0, -90), 5: turn(0, 90), 3: turn(1, 90), 4: turn(1, -90)}
    clips = [{"name": names["kModule56IdleClip"], "channels": [(0, "rotation", [0, 0.5], [fronts[1], fronts[1]])]},
             {"name": names["kModule56RollClip"],
              "channels": [(0, "rotation", [0, 0.175, 0.35, 0.525, 0.7],
                            [turn(0, 0), turn(0, 90), turn(0, 180), turn(0, 270), turn(0, 359)])]}]
    for value, q in sorted(fronts.items()):
        clips.append({"name": names["kModule56ResultClipPrefix"] + str(value),
                      "channels": [(0, "rotation", [0, 0.5], [q, q])]})
    data = rigid_glb([{"name": "cube", "parent": None, "boxes": boxes}], clips)
    return add_glb_extras(data, {"animation": {"clip": names["kModule56IdleClip"], "playAutomatically": False}})


def build_module79_pictures(names, out, bundletool):
    """Module79's pictures: the twelve slot placeholders (the prefix and the
    slot number from 0), the slot shade, the information page's banner, the
    extra page's side and back pictures, the entries' frame and two markers (bundles of the skill icons' folder, each
    holding that folder's one picture) and the player effects of levels 1-3.
    Returns the bundle count."""
    folder = names["kModule79PictureFolder"]
    slots = [sprite(names["kModule79SlotPicturePrefix"] + str(k), "frame", 66, 66, (52, 48, 44, 235),
                    (34, 30, 28, 235), (120, 104, 80, 255), radius=8) for k in range(12)]
    pack_atlas(slots, folder, names["kModule79SlotBundle"], out, bundletool)
    pack_atlas([sprite(names["kModule79ShadePicture"], "frame", 70, 70, (20, 18, 16, 160), (10, 9, 8, 160),
                       (70, 60, 50, 255), radius=8)], folder, names["kModule79ShadeBundle"], out, bundletool)
    pack_atlas([sprite(names["kModule79BannerPicture"], "frame", 209, 79, (150, 60, 40, 255), (90, 30, 20, 255),
                       (230, 190, 110, 255), radius=12)], folder, names["kModule79PageBundle"], out, bundletool)
    pack_atlas([sprite(names["kModule79ExtraPictureLeft"], "frame", 62, 116, (70, 90, 120, 235), (40, 50, 70, 235),
                       (190, 170, 120, 255), radius=10),
                sprite(names["kModule79ExtraPictureRight"], "frame", 62, 116, (70, 90, 120, 235), (40, 50, 70, 235),
                       (190, 170, 120, 255), radius=10)], folder, names["kModule79ExtraBundleA"], out, bundletool)
    pack_atlas([sprite(names["kModule79ExtraPictureBack"], "frame", 375, 248, (44, 52, 66, 220), (28, 32, 44, 220),
                       (120, 130, 150, 255), radius=12)], folder, names["kModule79ExtraBundleB"], out, bundletool)
    part, icons = names["kModule93IconPart"], names["kModule93IconFolder"]
    for key, drawing in (("kModule79EntryFrame", {"kind": "frame", "hollow": True, "width": 84, "height": 84,
                                                  "radius": 10, "thickness": 3, "edge": [230, 200, 120, 255]}),
                         ("kModule79EntryMarkerA", {"kind": "icon", "width": 24, "height": 24, "thickness": 2,
                                                    "color": [220, 60, 60, 255], "color2": [255, 200, 200, 255],
                                                    "edge": [60, 20, 20, 255]}),
                         ("kModule79EntryMarkerB", {"kind": "icon", "width": 24, "height": 24, "thickness": 2,
                                                    "color": [60, 140, 220, 255], "color2": [200, 230, 255, 255],
                                                    "edge": [20, 40, 60, 255]})):
        pack_atlas([dict(drawing, name=part)], icons, names[key], out, bundletool, 96, 96)
    for level in range(1, 4):
        effect = names["kModule79EffectPrefix"] + str(level)
        pack_bundle({effect + ".glb": glb(UI_EFFECT)}, names["kModule79EffectFolder"], effect, out, bundletool)
    return 11


def build_module89_models(names, out, bundletool):
    """Module89's model stage: the four special models (figures in UI units
    with the effect points 1 and 2), the four effects hung on them and the
    player titles 1 to 5 (glowing over the UI). Returns the bundle count."""
    count = 0
    glow = {"model": "sparkle", "scale": 40, "queue": 3550}
    points = {names["kModule89Point1"]: [0, 60, 0], names["kModule89Point2"]: [0, 150, 0]}
    robes = ((0.8, 0.3, 0.2), (0.2, 0.6, 0.4), (0.3, 0.4, 0.9), (0.7, 0.5, 0.9))
    for k, robe in enumerate(robes, 1):
        model = names["kModule89Model" + str(k)]
        pack_bundle({model + ".glb": glb({"model": "npc", "robe": list(robe), "trim": [0.95, 0.85, 0.4],
                                          "points": points})},
                    names["kModule89DisplayModel"], model, out, bundletool)
        count += 1
    for k in range(1, 5):
        effect = names["kModule89Effect" + str(k)]
        pack_bundle({effect + ".glb": glb(glow)}, names["kModule89EffectFolder"], effect, out, bundletool)
        count += 1
    for k in range(1, 6):
        title = names["kModule89TitlePrefix"] + str(k)
        pack_bundle({title + ".glb": glb(glow)}, names["kModule89TitleFolder"], title, out, bundletool)
        count += 1
    return count


def build_module29_models(names, upgrade, out, bundletool):
    """The Module29 family's stage models, one bundle for each model name of
    the development upgrade table (an entry's shape at every stage), in the
    UI's unit: a treasure standing on the place the table gives the view,
    and the glow the table hangs on its root, sized for the UI."""
    count = 0
    built = set()
    for key, row in sorted(upgrade.items()):
        if not key.isdigit() or key not in MODULE29_ENTRY_SHAPES:
            continue
        shape, colour = MODULE29_ENTRY_SHAPES[key]
        shrink = MODULE29_MODEL_HEIGHT / 160.0 / MODULE29_VIEW_SCALES.get(key, 4)
        for model in sorted(set(row.get("model", {}).values())):
            if model in built:
                continue
            built.add(model)
            recipe = {"model": "treasure", "shape": shape, "colour": colour, "scale": shrink}
            pack_bundle({model + ".glb": glb(recipe)}, names["kModule29ModelFolder"], model, out, bundletool)
            count += 1
        for attach in sorted({a.get("name") for a in row.get("attach", {}).values() if a.get("name")}):
            if attach in built:
                continue
            built.add(attach)
            # Under a model scaled 3 to 5 times: a glow of about 40 pixels.
            recipe = {"model": "sparkle", "scale": 10, "queue": 3550}
            pack_bundle({attach + ".glb": glb(recipe)}, names["kModule29AttachFolder"], attach, out, bundletool)
            count += 1
    return count


def build_module78_view(names, out, bundletool, effect):
    """Module78's equipment view: its sprite bundle (a frame per slot, the
    bottom, corner, tip, model background and set placeholder sprites), its
    shades' bundle of the same name, the character window's own art bundle
    and the level effects 1 to the level effect count. Returns the bundle
    count."""
    def frame(width, height, colour, edge, border=None):
        drawing = {"kind": "frame", "width": width, "height": height, "radius": 8, "thickness": 2, "color": colour,
                   "color2": [c * 2 // 3 for c in colour[:3]] + [colour[3]], "edge": edge}
        if border:
            drawing["border"] = [border] * 4
        return drawing
    gold, dark = [196, 164, 96, 255], [46, 40, 36, 235]
    sprites = [dict(frame(70, 70, [60, 52, 46, 235], gold), name=names["kModule78FrameSpritePrefix"] + str(k))
               for k in range(12)]
    sprites += [
        dict(frame(64, 40, [150, 110, 50, 255], [240, 210, 130, 255], 12), name=names["kModule78BottomSprite"]),
        # The score's plate names what the number beside it is.
        dict(frame(70, 34, [120, 60, 40, 255], gold), name=names["kModule78CornerSprite"], caption="战力",
             caption_size=20),
        # The tip button explains the extra value: a question mark.
        {"name": names["kModule78TipSprite"], "kind": "frame", "width": 36, "height": 36, "thickness": 2,
         "radius": 18, "color": [70, 130, 210, 255], "color2": [40, 90, 170, 255], "edge": [220, 230, 255, 255],
         "caption": "?", "caption_size": 24},
        dict(frame(64, 64, dark, [120, 130, 150, 255], 16), name=names["kModule78ViewBackSprite"]),
        # The set badge not reached yet (drawn grey): the set's word.
        {"name": names["kModule78SetNoneSprite"], "kind": "frame", "width": 45, "height": 45, "thickness": 3,
         "radius": 22, "color": [200, 160, 60, 255], "color2": [150, 110, 40, 255], "edge": [90, 60, 20, 255],
         "caption": "套装", "caption_size": 16},
    ]
    pack_atlas(sprites, names["kModule78ViewFolder"], names["kModule78ViewBundle"], out, bundletool)
    shade = {"name": names["kModule78ShadeSprite"], "kind": "frame", "hollow": True, "width": 70, "height": 70,
             "radius": 8, "thickness": 2, "color": [0, 0, 0, 0], "color2": [0, 0, 0, 0], "edge": [90, 80, 60, 200]}
    pack_atlas([shade], names["kModule78ShadeFolder"], names["kModule78ViewBundle"], out, bundletool)
    # The character window's own art bundle (its registry name): the side
    # sprite behind the right half, the panel background and its header
    # strip, sliced so they keep their edges at the window's sizes.
    window = [
        dict(frame(64, 64, [70, 58, 46, 235], [150, 124, 84, 255], 16), name=names["kModule78SideSprite"]),
        dict(frame(64, 48, [162, 136, 102, 255], [206, 172, 110, 255], 12), name=names["kModule78PanelBackSprite"]),
        {"name": names["kModule78HeaderStripSprite"], "kind": "frame", "width": 48, "height": 33, "radius": 8,
         "thickness": 2, "color": [160, 100, 46, 255], "color2": [116, 66, 28, 255], "edge": [236, 204, 130, 255],
         "border": [12, 10, 12, 10]},
    ]
    pack_atlas(window, names["kModule78ViewFolder"], names["kModule78WindowName"], out, bundletool)
    for level in range(1, names["kModule78LevelEffectCount"] + 1):
        asset = names["kModule78LevelEffectPrefix"] + str(level)
        pack_bundle({asset + ".glb": effect}, names["kModule78EffectFolder"], asset, out, bundletool)
    return 3 + names["kModule78LevelEffectCount"]


def build_module83_assets(src, out, bundletool, names):
    """Module83's travel views: the module's atlas (the three marker
    categories, the player markers - the own one, the prefixes with the
    small numbers and the player entity kinds 256-271 of the player data -
    the point cells' background, the five region buttons by map id with
    their selected look and the travel prompt's ring and button), and for
    every map of the map table with a size its minimap picture at the size
    of the map panel's viewport (the download sub-folder
    OUT/res/sub/PREFIXN/PREFIXN.SUFFIX, N the map's picture number: the
    resource id of the id table or the map id) and its
    walk grid (OUT/res/file/grid_ID.bytes, the map file's form). Returns the
    bundle count."""
    def marker(name, colour):
        return sprite(name, "frame", 22, 22, colour, [c * 2 // 3 for c in colour[:3]] + [255], (250, 240, 220, 255),
                      radius=11)
    rows = [marker(names["kModule83PointTab"], (90, 200, 110, 255)),
            marker(names["kModule83LabelledTab"], (230, 180, 60, 255)),
            marker(names["kModule83ExitTab"], (80, 150, 230, 255)),
            marker(names["kModule83OwnMarkerSprite"], (240, 80, 70, 255))]
    for n in list(range(16)) + list(range(256, 272)):
        rows.append(marker(names["kModule83PlayerSpritePrefix"] + str(n), (240, 80, 70, 255)))
        rows.append(marker(names["kModule83EnteredSpritePrefix"] + str(n), (200, 110, 220, 255)))
    rows.append(sprite(names["kModule83CellBackground"], "frame", 48, 40, (64, 56, 48, 235), (40, 34, 30, 235),
                       (196, 164, 96, 255), radius=8, border=[12, 12, 12, 12]))
    tables = os.path.join(src, "res", "config", "tables")
    maps = json.loads(read_text(os.path.join(tables, "map.json")))
    # Each region's plate shows the name of its map (the map table's), in
    # its plain and its selected look.
    for k in range(1, 6):
        region = str(names["kModule83RegionMap%d" % k])
        if region not in maps or not maps[region].get("name"):
            fail("the map table names no map %s (a region of the world map)" % region)
        label = {"caption": maps[region]["name"], "caption_size": 18, "ink": [255, 244, 214, 255]}
        rows.append(sprite(region, "frame", 84, 40, (120, 90, 50, 255), (80, 56, 30, 255), (230, 200, 120, 255),
                           radius=10, **label))
        rows.append(sprite(region + names["kModule83WorldMapSpriteSuffix"], "frame", 84, 40, (220, 170, 60, 255),
                           (160, 110, 30, 255), (255, 240, 180, 255), radius=10, **label))
    rows.append(sprite(names["kModule83PromptRing"], "frame", 155, 155, (60, 50, 40, 150), (30, 26, 20, 150),
                       (240, 210, 130, 255), radius=77, thickness=4))
    rows.append(sprite(names["kModule83PromptButtonSprite"], "frame", 60, 60, (150, 100, 50, 255), (90, 56, 28, 255),
                       (240, 210, 140, 255), radius=30))
    pack_atlas(rows, names["kModule83ListFolder"], names["kModule83ListBundle"], out, bundletool)
    ids = json.loads(read_text(os.path.join(tables, "idmap.json")))
    root = sub_folder_root().strip("/")
    prefix, suffix = names["kModule83MapImagePrefix"], names["kModule83MapImageSuffix"]
    grid = names["kModule83WalkGridPath"].strip("/")
    for key, row in maps.items():
        width, height = int(row.get("width", 0)), int(row.get("height", 0))
        if width <= 0 or height <= 0:
            continue
        number = int(ids.get(key, {}).get("resId", 0)) or int(key)
        # The picture fills the map panel's viewport whatever the map's
        # shape (the panel scales each axis to the map on its own): a long
        # map's picture drawn to its proportions was a strip across the
        # viewport's top, the rest of it empty.
        w, h = names["kModule83ViewportWidth"], names["kModule83ViewportHeight"]
        shade = int(key) % 5 * 12
        write_picture(out, "/".join((root, prefix + str(number), prefix + str(number) + suffix)),
                      {"width": w, "height": h, "fill": "checker", "cell": 40, "color": [80 + shade, 120, 76, 255],
                       "color2": [120, 104 + shade, 72, 255]})
        write(os.path.join(out, "res", grid + key + names["kModule83WalkGridSuffix"]), map_file(width, height))
    return 1


# The numbered named popups the development world sends (Module44's
# pictures, Module65's value popup and Module103's numbered popup).
NAMED_POPUP_NUMBERS = range(1, 5)


def build_named_popups(names, out):
    """The named popups' pictures (ui/notice/NamedPopup.h): the loose picture
    file/PREFIX + NAME + SUFFIX of every name the client shows, the fixed
    names of the names files and the numbered ones, each in its own shade.
    Returns 0 (no bundle)."""
    popup = header_names(os.path.join(SRC, "ui", "notice", "NamedPopup.h"),
                         ("kPathPrefix", "kPathSuffix", "kReplacingName", "kReplacedName"), members=True)
    module103 = header_names(os.path.join(SRC, "features", "module103", "Module103.h"), ("kFixedPopupName",))
    shown = [popup["kReplacingName"], popup["kReplacedName"], module103["kFixedPopupName"]]
    shown += [names[key] for key in ("kHubStageFirstEffect", "kHubStageSecondEffect", "kHubResultBonusPopup",
                                     "kModule82TargetNoticeName", "kGuideShowcasePopup")]
    shown += [str(number) for number in NAMED_POPUP_NUMBERS]
    for i, name in enumerate(shown):
        shade = (i * 37) % 120
        write_picture(out, "file/" + popup["kPathPrefix"] + name + popup["kPathSuffix"],
                      {"width": 320, "height": 72, "fill": "frame", "border": 4,
                       "color": [200 - shade // 2, 120 + shade, 60 + shade // 3, 235], "color2": [255, 226, 140, 255]})
    return 0


def build_window_assets(src, out, bundletool):
    """The effects, models, atlases and loose pictures the feature windows
    ask for by the names of their names files. Returns the bundle count."""
    names = feature_names()
    count = 0
    effect = glb({"model": "sparkle", "scale": 50})
    for folder, bundle, asset in FEATURE_UI_EFFECTS:
        pack_bundle({names[asset or bundle] + ".glb": effect}, names[folder], names[bundle], out, bundletool)
        count += 1
    # Module53's pair page counts its stages on the start button: a group
    # per stage ("stage0_1" to "stage9_10") of ten digit anchors ("digit0" to
    # "digit9") in an arc over a faint bar, each anchor holding a copy of the
    # digit effect, a small glowing block.
    stages = []
    for group in range(10):
        stages.append({"name": "%s%d_%d" % (names["kModule53StagePrefix"], group, group + 1), "parent": None,
                       "boxes": [((-72, -1, -2), (72, 1, 2), (1, 0.8, 0.3, 0.5), 1)]})
        root = len(stages) - 1
        for k in range(10):
            angle = math.radians(180 - 18 * k)
            stages.append({"name": names["kModule53DigitAnchorPrefix"] + str(k), "parent": root,
                           "translation": (round(70 * math.cos(angle), 3), 0, round(70 * math.sin(angle), 3))})
    pack_bundle({names["kModule53StageEffect"] + ".glb": rigid_glb(stages)}, names["kModule53EffectFolder"],
                names["kModule53StageEffect"], out, bundletool)
    digit = [{"name": "Digit", "parent": None, "boxes": [((-4, -4, -4), (4, 4, 4), (1, 0.85, 0.35, 0.9), 1)]}]
    pack_bundle({names["kModule53DigitEffect"] + ".glb": rigid_glb(digit)}, names["kModule53EffectFolder"],
                names["kModule53DigitEffect"], out, bundletool)
    count += 2
    # The icon cell's glow (the marker of the feature menu's entries).
    widgets = header_names(WIDGET_NAMES, ("kEffectBundleFolder", "kIconEffectPrefab"))
    pack_bundle({widgets["kIconEffectPrefab"] + ".glb": glb(UI_EFFECT)}, widgets["kEffectBundleFolder"],
                widgets["kIconEffectPrefab"], out, bundletool)
    count += 1
    folder = names["kModule35SymbolFolder"]
    for counter, prefix in (("A", names["kModule35SymbolPrefixA"]), ("B", names["kModule35SymbolPrefixB"])):
        # The bare prefix is what a tile that stays at 0 asks for.
        for tier, body in enumerate(["", names["kModule35SymbolZero"]] + [str(t) for t in range(1, 6)]):
            colour = MODULE35_TIER_COLOURS[max(0, tier - 1)]
            light = tuple(min(1, c * 1.4) for c in colour[:3]) + (1,)
            model = token_model(colour, light, counter, max(0, tier - 1))
            pack_bundle({prefix + body + ".glb": model}, folder, prefix + body, out, bundletool)
            count += 1
    folder = names["kModule56ModelFolder"]
    pack_bundle({names["kModule56DiceModel"] + ".glb": dice_model(names)}, folder, names["kModule56DiceModel"], out,
                bundletool)
    pack_bundle({names["kModule56PromptModel"] + ".glb": guide_arrow_model((1, 0.8, 0.3, 1))}, folder,
                names["kModule56PromptModel"], out, bundletool)
    count += 2
    skin_by_name = skin_sprites(src)
    for folder, bundle, keys in FEATURE_SKIN_ATLASES:
        sprites = []
        wanted = [names[key] for key in keys]
        for name in wanted:
            if name not in skin_by_name:
                fail("%s is no sprite of the development skin" % name)
            if name not in [s["name"] for s in sprites]:
                sprites.append(skin_by_name[name])
        if bundle == "kModule22MainWindowName":
            sprites += [dict(drawing, name=names[key]) for key, drawing in MODULE22_DRAWN]
            sprites += [dict(drawing, name=names[key] + str(k)) for key, k, drawing in MODULE22_DRAWN_NUMBERED]
        pack_atlas(sprites, names[folder], names[bundle], out, bundletool)
        count += 1
    for folder, bundle, drawn in FEATURE_PICTURE_ATLASES:
        sprites = [dict(drawing, name=names[key]) for key, drawing in drawn]
        # An atlas that data/dev/src also describes (its .skin.json) is one
        # bundle: its sprites join the drawn ones rather than being
        # overwritten by them.
        skin_file = os.path.join(src, "res", names[folder], names[bundle], names[bundle] + ".skin.json")
        if os.path.exists(skin_file):
            drawn_names = {s["name"] for s in sprites}
            sprites += [s for s in json.loads(read_text(skin_file))["sprites"] if s["name"] not in drawn_names]
        pack_atlas(sprites, names[folder], names[bundle], out, bundletool)
        count += 1
    # Module86's reward pictures: one for each picture entry of its tier
    # table, named by the entry's id.
    tiers = json.loads(read_text(os.path.join(src, "res", "config", "tables", names["kModule86TableName"] + ".json")))
    picture_ids = sorted({str(entry["id"]) for tier in tiers.values() for entry in tier[names["kModule86PicturesKey"]]})
    # A picture stands for its whole reward: framed like an item cell, with
    # the reward's name (the cell shows neither frame nor count for it).
    hues = ((210, 120, 60, 255), (90, 140, 210, 255), (120, 180, 90, 255), (190, 90, 170, 255))
    pack_atlas([sprite(key, "frame", 64, 64, hues[i % len(hues)], tuple(c // 2 for c in hues[i % len(hues)][:3]) + (255,),
                       (230, 200, 120, 255), radius=8, caption=MODULE86_PICTURE_NAMES.get(key, ""), caption_size=20)
                for i, key in enumerate(picture_ids)],
               names["kModule86PictureSuffix"], names["kModule86PictureFolder"], out, bundletool)
    count += 1
    # The Module29 family's images: its title and one name image for each
    # entry of the development upgrade table.
    upgrade = json.loads(read_text(os.path.join(src, "res", "config", "tables",
                                                names["kModule29UpgradeTable"] + ".json")))
    hues = ((200, 90, 70, 255), (80, 150, 90, 255), (80, 120, 200, 255), (190, 160, 60, 255), (150, 90, 180, 255))
    plates = [sprite(names["kModule29NameImagePrefix"] + key, "frame", 198, 37, hues[i % len(hues)],
                     (40, 30, 24, 255), (230, 200, 120, 255), border=[10, 10, 10, 10], radius=8,
                     caption=MODULE29_ENTRY_NAMES.get(key, ""), caption_size=22, ink=[255, 244, 214, 255])
              for i, key in enumerate(sorted((k for k in upgrade if k.isdigit()), key=int))]
    plates.append(sprite(names["kModule29TitleImage"], "frame", 70, 30, (150, 92, 40, 255), (104, 58, 24, 255),
                         (232, 200, 120, 255), border=[8, 8, 8, 8], radius=6, caption=MODULE29_TITLE_CAPTION,
                         caption_size=20, ink=[255, 244, 214, 255]))
    pack_atlas(plates, names["kModule29ImageFolder"], names["kModule29ImageBundle"], out, bundletool)
    count += 1
    count += build_module29_models(names, upgrade, out, bundletool)
    # The guide's timed notice popup: its picture, left of its text.
    popup = header_names(os.path.join(SRC, "ui", "notice", "NamedPopup.h"), ("kPictureFolder", "kPictureName"),
                         members=True)
    pack_atlas([{"kind": "frame", "width": 190, "height": 190, "radius": 14, "thickness": 3,
                 "color": [90, 120, 170, 255], "color2": [40, 56, 90, 255], "edge": [230, 200, 120, 255],
                 "name": popup["kPictureName"]}], popup["kPictureFolder"], popup["kPictureName"], out, bundletool)
    count += 1
    count += build_module78_view(names, out, bundletool, effect)
    table = json.loads(read_text(os.path.join(src, "res", "config", "tables", names["kModule43WindowName"] + ".json")))
    field, id_key = names["kModule43RewardSuffix"].lstrip("."), names["kModule43RewardIdKey"]
    ids = sorted({r[id_key] for row in table.values() if isinstance(row, dict) for r in row.get(field, [])
                  if int(r[id_key]) < 4})
    sprites = [dict(skin_by_name[MODULE43_REWARD_LOOKS[i]], name=i) for i in ids]
    pack_atlas(sprites, names["kModule43PictureSuffix"], names["kModule43RewardFolder"], out, bundletool)
    count += 1
    count += build_module79_pictures(names, out, bundletool)
    count += build_module89_models(names, out, bundletool)
    count += build_module83_assets(src, out, bundletool, names)
    for key, recipe in FEATURE_PICTURES:
        write_picture(out, "file/" + names[key], recipe)
    count += build_named_popups(names, out)
    # Module82's portraits: the own frame's and the target frame's for the
    # player classes 1-5 (a head and shoulders in the class's robe before a
    # backdrop of its shade), the target frame's for the actors whose row
    # names a portrait, before a backdrop of its own shade: the head of the
    # row's kind. Each actor wears its own portrait: a row naming another's
    # would show that one's face on the target frame.
    for job in range(1, 6):
        write_picture(out, "file/" + names["kModule82PortraitPrefix"] + str(job) + names["kModule82PortraitSuffix"],
                      class_face(job, 90))
    actors = json.loads(read_text(os.path.join(src, "res", "config", "tables", "monster.json")))
    for key, row in sorted(actors.items()):
        if not isinstance(row, dict) or "portrait" not in row:
            continue
        if row["portrait"] != key:
            fail("monster.json: %s (%s) names the portrait %s, not its own" % (key, row.get("name"), row["portrait"]))
        shade = sum(ord(ch) for ch in key) % 5
        write_picture(out, "file/" + names["kModule82PortraitPathPrefix"] + key + names["kModule82IconPathSuffix"],
                      {"width": 67, "height": 67, "fill": "gradient", "color": [170, 90 + 25 * shade, 60, 255],
                       "color2": [60, 30 + 8 * shade, 24, 255], "shapes": head_of(row)})
    return count
