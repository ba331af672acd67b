"""The feature modules' generated assets that have no source folder, by the
names of their names files: effects and models (the UI sparkle), atlas
bundles of sprite rows made here (OUT/res/FOLDER/BUNDLE with the texture
BUNDLE.png and its description BUNDLE_atlas), one function of rows per
module's art (moduleNN_..._sprites), and loose pictures under
OUT/res/file/."""
import json
import os

from .common import fail, mine, pack_bundle, read_text, write
from .models import UI_EFFECT, glb, rigid_glb
from .names import SRC, WIDGET_NAMES, feature_names, header_names
from .pictures import class_face, write_picture
from .skins import pack_atlas, skin_sprites, sprite


def instance_kind_sprites():
    """The instance progress view's kind icons (atlas B), one per picture id
    of the three kinds (shown 60 x 60)."""
    fmt = feature_names()["kInstanceProgressKindFormat"]
    return [{"name": fmt.replace("{0}", str(picture)), "kind": "icon", "width": 20, "height": 20, "thickness": 2,
             "color": colour, "color2": [255, 250, 230, 255], "edge": [60, 40, 20, 255]}
            for picture, colour in ((508000009, [220, 90, 70, 255]), (508000010, [90, 160, 220, 255]),
                                    (508000011, [150, 110, 210, 255]))]


def instance_progress_sprites(names):
    """The instance progress view's own art: its frame (sliced, shown 216 x
    325), the cover over it (not drawn) and the kind pictures of the three
    kinds (shown 60 x 60)."""
    fmt = names["kInstanceProgressKindFormat"]
    rows = [sprite(names["kInstanceProgressFrameSprite"], "frame", 48, 48, (40, 46, 66, 225), (22, 26, 40, 225),
                   (150, 130, 90, 255), border=[12, 12, 12, 12], radius=8),
            sprite(names["kInstanceProgressCoverSprite"], "frame", 16, 16, (0, 0, 0, 90), (0, 0, 0, 90))]
    for picture, colour in ((508000009, (220, 90, 70, 255)), (508000010, (90, 160, 220, 255)),
                            (508000011, (150, 110, 210, 255))):
        rows.append(sprite(fmt.replace("{0}", str(picture)), "icon", 60, 60, colour, (255, 250, 230, 255),
                           (60, 40, 20, 255)))
    return rows


def instance_choice_own_sprites(names):
    """The instance choice window's own art: the centre picture under the
    pentagon (shown 298 x 296), the five options (shown 68 x 68) and the
    result badges 0 to 9 (shown 40 x 40)."""
    # The centre picture is a round plate with its gold rim all round and a
    # fine inner ring under the options (a disc drawn without its boss).
    plate, inner = (46, 40, 66, 255), (38, 33, 56, 255)
    rows = [sprite(names["kInstanceChoicePictureSprite"], "icon", 298, 296, plate, plate, (200, 170, 100, 255),
                   thickness=4, parts=[sprite("", "icon", 262, 262, inner, inner, (130, 110, 72, 255), x=18, y=17)])]
    for k in range(1, 6):
        rows.append(sprite(names["kInstanceChoiceOptionPrefix"] + str(k), "icon", 68, 68, instance_choice_rune(k),
                           (255, 245, 220, 255), (60, 40, 20, 255)))
    # The result badges carry their number.
    for k in range(10):
        rows.append(sprite(names["kInstanceChoiceBadgePrefix"] + str(k), "icon", 40, 40,
                           (200 - 12 * k, 80 + 15 * k, 60, 255), (255, 245, 220, 255), (70, 40, 20, 255),
                           caption=str(k), caption_size=22))
    return rows


def instance_choice_rune(option):
    """The colour of the choice's rune of an option (1-5)."""
    return (90 + 30 * option, 150 - 15 * option, 90 + 20 * (option % 3), 255)


def instance_choice_sprites():
    """The instance choice window's slot pictures (atlas C: picture numbers
    0 to 4; sliced, shown 78 x 78) and its badges (results 0 to 9, shown
    40 x 40)."""
    names = feature_names()
    rows = []
    # Picture k is the rune of option k + 1 on its plate, up and left of the
    # middle, clear of the number badge in the plate's lower right corner.
    for k in range(5):
        shade = 70 + 30 * k
        rune = sprite("", "icon", 44, 44, instance_choice_rune(k + 1), (255, 245, 220, 255), (60, 40, 20, 255),
                      x=9, y=9)
        rows.append(sprite(names["kInstanceChoiceSlotPrefix"] + str(k) + names["kInstanceChoiceSlotSuffix"], "frame",
                           78, 78, (shade, 90, 150 - 10 * k, 255), (shade // 2, 40, 70, 255), (220, 190, 120, 255),
                           radius=8, parts=[rune]))
    for k in range(10):
        rows.append({"name": names["kInstanceChoiceBadgePrefix"] + str(k), "kind": "icon", "width": 20, "height": 20,
                     "thickness": 2, "color": [200 - 12 * k, 80 + 15 * k, 60, 255], "color2": [255, 245, 220, 255],
                     "edge": [70, 40, 20, 255], "caption": str(k), "caption_size": 14})
    return rows


def module13_sprites(names):
    """Module13's own atlas: the stage path's end markers, the reward nodes'
    numbers, pictures and locks, the window's art, the chapter titles and
    the digits (chapters 1 to 7, nodes 1 to 4)."""
    gold, dim, dark = (220, 180, 90, 255), (110, 100, 90, 255), (50, 40, 36, 235)
    num, end, off = names["kModule13NumberPrefix"], names["kModule13EndInfix"], names["kModule13UnreachedSuffix"]
    rows = [sprite(names["kModule13BackgroundArt"], "frame", 48, 48, (70, 86, 110, 255), (40, 52, 70, 255),
                   border=[12, 12, 12, 12], radius=6),
            sprite(names["kModule13NodeBar"], "frame", 48, 32, dark, (30, 24, 20, 235), (150, 120, 70, 255),
                   border=[10, 10, 10, 10], radius=6),
            sprite(names["kModule13TitleFrame"], "frame", 220, 40, (90, 60, 40, 255), (60, 40, 26, 255), gold,
                   radius=8),
            sprite(names["kModule13DigitFrame"], "frame", 96, 40, dark, dark, gold, radius=8),
            sprite(names["kModule13NodeBaseSprite"], "frame", 104, 88, (80, 64, 50, 255), (50, 40, 30, 255), gold,
                   radius=12),
            sprite(names["kModule13NodeIconSprite"], "icon", 48, 48, (90, 150, 200, 255), (230, 240, 255, 255))]
    for chapter in range(1, 8):
        shade = 120 + 15 * chapter
        rows.append(sprite(names["kModule13ChapterTitlePrefix"] + str(chapter), "frame", 160, 28,
                           (shade, 90, 60, 255), (shade - 40, 60, 40, 255), gold, radius=6,
                           caption="第%s章" % "一二三四五六七"[chapter - 1], ink=[255, 244, 214, 255]))
    for k in range(1, 7):
        rows.append(sprite(num + str(k) + end, "icon", 48, 48, gold, (255, 250, 220, 255)))
        rows.append(sprite(num + str(k) + end + off, "icon", 48, 48, dim, (170, 165, 160, 255)))
    for i in range(1, 5):
        rows.append(sprite(num + str(i), "icon", 40, 40, gold, (255, 250, 220, 255)))
        rows.append(sprite(num + str(i) + off, "icon", 40, 40, dim, (170, 165, 160, 255)))
        rows.append(sprite(num + str(i) + names["kModule13RewardPictureSuffix"], "icon", 34, 34,
                           (170, 90, 200, 255), (250, 230, 255, 255)))
        rows.append(sprite(names["kModule13LockedPrefix"] + str(i), "check", 30, 30, (60, 60, 66, 255),
                           edge=(150, 150, 160, 255)))
    # The stage path's step markers (ahead, done, current) and the glow
    # under the current end marker.
    rows.append(sprite(names["kModule13FutureStepSprite"], "check", 28, 28, (60, 56, 52, 230), edge=dim))
    rows.append(sprite(names["kModule13DoneStepSprite"], "check", 28, 28, (90, 150, 80, 255), (255, 255, 255, 255),
                       (40, 80, 36, 255), ticked=True))
    rows.append(sprite(names["kModule13CurrentStepSprite"], "star", 28, 28, gold, edge=(150, 100, 20, 255)))
    rows.append(sprite(names["kModule13GlowSprite"], "icon", 64, 64, (250, 220, 120, 120), (255, 250, 220, 160),
                       (250, 220, 120, 60)))
    # The step digit of the last level reached is the sprite "10".
    for digit in range(11):
        rows.append(sprite(str(digit), "digit", 20 if digit < 10 else 30, 30, (255, 230, 150, 255), glyph=str(digit)))
    return rows


def externallink_text_sprites(names):
    """The external link's text window: the pictures of its first texture
    folder (its own sizes) and of its second (the page, the bar and the
    backdrop, at the sizes the window gives them)."""
    gold, red = (220, 180, 90, 255), (170, 60, 50, 255)
    bar, bar2 = (104, 58, 24, 255), (80, 44, 18, 255)
    # The page's picture is the account's code: a square of dark modules
    # (five pixels each) with its three finder marks, on white.
    modules, size = 29, 5
    seed = 0x2F6B
    grid = []
    for my in range(modules):
        line = []
        for mx in range(modules):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            line.append((seed >> 16) & 1)
        grid.append(line)
    for ox, oy in ((0, 0), (modules - 7, 0), (0, modules - 7)):
        for my in range(7):
            for mx in range(7):
                ring = max(abs(mx - 3), abs(my - 3))
                grid[oy + my][ox + mx] = 1 if ring != 2 else 0
    code = ["".join("f" if grid[py // size][px // size] else "0" for px in range(modules * size))
            for py in range(modules * size)]
    first = [sprite(names["kExternalLinkTextDecoA"], "frame", 360, 40, red, (120, 36, 30, 255), gold, radius=10,
                    caption="关注有礼", caption_size=24, ink=[255, 236, 190, 255]),
             sprite(names["kExternalLinkTextDecoB"], "frame", 48, 48, (190, 40, 36, 255), (150, 28, 24, 255),
                    (230, 90, 70, 255), radius=4, caption="福", caption_size=30, ink=[255, 230, 200, 255]),
             # The title line: a ribbon across the top band with its slogan.
             sprite(names["kExternalLinkTextDecoC"], "frame", 480, 52, (120, 40, 32, 255), (84, 26, 22, 255), gold,
                    radius=12, caption="扫码关注公众号　每日好礼送不停", caption_size=26, ink=[255, 226, 150, 255]),
             sprite(names["kExternalLinkTextDecoD"], "frame", modules * size + 20, modules * size + 20,
                    (255, 255, 255, 255), (250, 250, 250, 255), (150, 104, 52, 255), radius=4, label=code,
                    ink=[24, 24, 28, 255]),
             sprite(names["kExternalLinkTextDecoE"], "frame", 150, 30, bar, bar2, bar, radius=6,
                    caption="福利说明", ink=[255, 236, 190, 255]),
             sprite(names["kExternalLinkTextDecoF"], "frame", 150, 30, bar, bar2, bar, radius=6,
                    caption="扫码关注", ink=[255, 236, 190, 255])]
    second = [sprite(names["kExternalLinkTextDecoG"], "frame", 96, 96, (236, 222, 190, 250), (214, 196, 156, 250),
                     (150, 104, 52, 255), border=[16, 16, 16, 16], radius=8),
              sprite(names["kExternalLinkTextBar"], "frame", 64, 33, (104, 58, 24, 255), (80, 44, 18, 255), gold,
                     border=[12, 8, 12, 8], radius=8),
              sprite(names["kExternalLinkTextDecoH"], "frame", 96, 96, (60, 48, 40, 245), (36, 28, 24, 245), gold,
                     border=[20, 20, 20, 20], radius=10)]
    return first, second


def module08_art_sprites(names):
    """Module08's score bar: its frame, the two group icons, the two bar
    frames and bars, the score board's bar picture, and the six announcement
    pictures."""
    gold = (220, 180, 90, 255)
    rows = [sprite(names["kModule08BarPicture"], "frame", 499, 106, (40, 36, 50, 220), (24, 20, 32, 220), gold,
                   radius=12),
            sprite(names["kModule08GroupIconA"], "icon", 25, 25, (60, 160, 240, 255), (220, 240, 255, 255)),
            sprite(names["kModule08GroupIconB"], "icon", 25, 25, (240, 90, 90, 255), (255, 225, 225, 255)),
            sprite(names["kModule08LeftBarFramePicture"], "frame", 216, 25, (30, 26, 24, 255), (20, 18, 16, 255), gold,
                   radius=6),
            sprite(names["kModule08RightBarFramePicture"], "frame", 216, 28, (30, 26, 24, 255), (20, 18, 16, 255), gold,
                   radius=6),
            sprite(names["kModule08LeftBarPicture"], "frame", 217, 23, (60, 170, 240, 255), (30, 110, 190, 255),
                   (60, 170, 240, 255), radius=5),
            sprite(names["kModule08RightBarPicture"], "frame", 217, 23, (240, 90, 90, 255), (180, 40, 40, 255),
                   (240, 90, 90, 255), radius=5),
            sprite(names["kModule08LinePicture"], "frame", 210, 10, (196, 164, 96, 255), (150, 110, 50, 255),
                   (196, 164, 96, 255))]
    for number in range(1, 7):
        rows.append(sprite(names["kModule08Announcement%d" % number], "digit", 205, 80, (255, 210, 90, 255),
                           glyph=str(number)))
    return rows


def module01_window_sprites(names):
    """Module01's window atlas: the two page pictures, the ring plate, the
    seven chapter icons (each its own colour), the four level buttons (easy
    to nightmare: green, blue, violet, red), the level marker, the link
    button and the ornament."""
    gold, dark = (220, 180, 90, 255), (50, 40, 36, 235)
    rows = [sprite(names["kModule01SpritePage"], "frame", 700, 240, (60, 80, 70, 230), (28, 40, 34, 230), gold,
                   radius=16),
            sprite(names["kModule01SpritePage2"], "frame", 700, 240, (80, 60, 90, 230), (36, 26, 44, 230), gold,
                   radius=16),
            sprite(names["kModule01SpritePlate"], "frame", 120, 40, dark, (30, 24, 20, 235), gold, radius=18),
            sprite(names["kModule01SpriteMarker"], "frame", 78, 52, (0, 0, 0, 0), (0, 0, 0, 0), (255, 230, 120, 255),
                   radius=10, thickness=3),
            # The link to where the window's gold comes from: a gold coin with
            # a plus, beside the gold's amount.
            sprite(names["kModule01SpriteLink"], "button", 56, 56, (236, 190, 70, 255), (190, 130, 30, 255),
                   (255, 236, 160, 255), radius=28, thickness=3, caption="+", caption_size=40,
                   ink=[120, 60, 10, 255]),
            sprite(names["kModule01SpriteOrnament"], "frame", 260, 24, (150, 110, 50, 255), (100, 70, 30, 255), gold,
                   radius=12)]
    chapters = ((70, 150, 70), (200, 170, 90), (170, 210, 240), (220, 90, 50), (50, 110, 200), (230, 210, 120),
                (130, 70, 170))
    # Each chapter icon and level button carries its number, as the real
    # art carries the chapter's picture and the level's name.
    def number(digit, w, h, x, y):
        return dict(sprite("", "digit", w, h, (255, 244, 214, 255), glyph=str(digit)), x=x, y=y)

    for chapter, colour in enumerate(chapters, 1):
        rows.append(sprite(str(chapter) + names["kModule01ChapterIconSuffix"], "button", 96, 96, colour + (255,),
                           tuple(c // 2 for c in colour) + (255,), gold, radius=47, thickness=3,
                           parts=[number(chapter, 30, 44, 33, 26)]))
    levels = ((70, 160, 80), (70, 120, 200), (150, 80, 190), (190, 50, 50))
    for level, colour in enumerate(levels, 1):
        rows.append(sprite(str(level) + names["kModule01SpriteLevelSuffix"], "button", 70, 44, colour + (255,),
                           tuple(c // 2 for c in colour) + (255,), gold, radius=8,
                           parts=[number(level, 18, 28, 26, 8)]))
    return rows


def module12_art_sprites(names, src):
    """Module12's own art: the related-window button, the star frame with
    its digits 1 to 9, the value popup's caption with the numbers 0 to 99 it
    shows, and each group's list icon and title (the group's name and the
    name with the title suffix, drawn like the skin's rows of those names)."""
    gold, dark = (220, 180, 90, 255), (50, 40, 36, 235)
    # The related-window button and the star frame are placed pixel-perfect,
    # so neither is sliced (a sliced sprite keeps the widget's own size): the
    # button is a plate that names the window it opens, the frame a gold star
    # whose digit, drawn with the font, stands dark in its middle.
    rows = [sprite(names["kModule12RelatedSprite"], "button", 100, 40, (90, 120, 170, 255), (50, 70, 110, 255),
                   gold, radius=8, caption="兑换", caption_size=20, ink=[255, 244, 214, 255]),
            sprite(names["kModule12StarFrameSprite"], "star", 64, 64, (240, 200, 80, 255), edge=(140, 90, 20, 255)),
            sprite(names["kModule12PopupSprite"], "icon", 90, 40, (90, 170, 90, 255), (220, 255, 220, 255))]
    for digit in range(1, 10):
        rows.append(sprite(names["kModule12StarDigitPrefix"] + str(digit), "digit", 24, 30, (90, 40, 10, 255),
                           caption=str(digit), caption_size=22))
    for number in range(100):
        width = 20 if number < 10 else 36
        rows.append(sprite(str(number), "digit", width, 30, (150, 255, 150, 255), glyph=str(number)))
    skin = skin_sprites(src)
    table = json.loads(read_text(os.path.join(src, "res", "config", "tables", names["kModule12Table"] + ".json")))
    for group in table.values():
        if not isinstance(group, dict) or names["kModule12NameKey"] not in group:
            continue
        for name in (group[names["kModule12NameKey"]], group[names["kModule12NameKey"]] + names["kModule12TitleSuffix"]):
            if name not in skin:
                fail("the skin draws no Module12 group sprite %s" % name)
            rows.append(skin[name])
    return rows


def module24_art_sprites(names):
    """Module24's own atlas: the entry window's frame and its titled plates
    of kinds 1 to 5, the entry cells' background and selection marks, the task
    cells' background and strip and the reward cells' frame."""
    gold, dark = (220, 180, 90, 255), (46, 40, 36, 235)
    rows = [sprite(names["kModule24ArtFrame"], "frame", 64, 64, (58, 52, 46, 235), (34, 30, 26, 235), gold,
                   border=[16, 16, 16, 16], radius=10),
            sprite(names["kModule24ArtEntryBackground"], "frame", 168, 65, (84, 70, 52, 255), (56, 46, 34, 255),
                   (150, 120, 70, 255), radius=6),
            sprite(names["kModule24ArtMarkerA"], "frame", 168, 65, (0, 0, 0, 0), (0, 0, 0, 0), (255, 220, 110, 255),
                   radius=6, hollow=True),
            sprite(names["kModule24ArtMarkerB"], "frame", 168, 65, (200, 160, 70, 120), (120, 90, 40, 120),
                   (0, 0, 0, 0), radius=6),
            sprite(names["kModule24ArtTaskBackground"], "frame", 48, 48, (70, 62, 52, 240), (44, 38, 32, 240),
                   (150, 120, 70, 255), border=[12, 12, 12, 12], radius=8),
            sprite(names["kModule24ArtTaskStrip"], "frame", 48, 30, (120, 90, 50, 255), (80, 58, 30, 255),
                   (180, 140, 80, 255), border=[10, 10, 10, 10], radius=6),
            sprite(names["kModule24ArtRewardFrame"], "frame", 76, 76, (0, 0, 0, 0), (0, 0, 0, 0), gold, radius=8,
                   hollow=True)]
    # Each kind's title plate carries the name of its group of activities.
    for kind, title in enumerate(("精彩活动", "消费活动", "兑换活动", "福利活动", "限时活动"), 1):
        rows.append(sprite(names["kModule24ArtTitlePrefix"] + str(kind), "frame", 240, 40, (150, 100, 50, 255),
                           (96, 60, 28, 255), gold, radius=10, caption=title, caption_size=24,
                           ink=[255, 236, 170, 255]))
    return rows


def module69_puzzle_sprites(names):
    """Module69's puzzle window: the window picture and the two boards (six
    pieces, four pieces) behind the pieces."""
    gold = (220, 180, 90, 255)
    return [sprite(names["kModule69PuzzleBackground"], "frame", 751, 434, (64, 52, 40, 240), (36, 28, 22, 240), gold,
                   border=[24, 24, 24, 24], radius=16),
            sprite(names["kModule69PuzzleBoardSix"], "frame", 561, 413, (40, 44, 58, 255), (24, 26, 36, 255),
                   (120, 110, 90, 255), radius=8),
            sprite(names["kModule69PuzzleBoardFour"], "frame", 561, 413, (44, 58, 46, 255), (26, 36, 28, 255),
                   (120, 110, 90, 255), radius=8)]


def module33_art_sprites(names):
    """Module33's own art: the three rank medals (gold, silver, bronze discs,
    each with its rank's number), the start banner, the summary's emblem and
    the cover's picture."""
    gold = (220, 180, 90, 255)
    rows = []
    for asset, colour, digit in (("kModule33MedalAsset1", (230, 190, 60, 255), "1"),
                                 ("kModule33MedalAsset2", (190, 196, 206, 255), "2"),
                                 ("kModule33MedalAsset3", (196, 128, 76, 255), "3")):
        rows.append(sprite(names[asset], "icon", 30, 30, colour, (60, 36, 16, 255), (90, 60, 30, 255),
                           caption=digit, caption_size=18))
    rows += [sprite(names["kModule33BannerAsset"], "frame", 633, 177, (120, 40, 36, 240), (60, 20, 18, 240), gold,
                    border=[24, 24, 24, 24], radius=16),
             sprite(names["kModule33EmblemAsset"], "icon", 158, 158, (200, 160, 70, 255), (255, 240, 200, 255)),
             sprite(names["kModule33CoverAsset"], "frame", 300, 360, (20, 20, 28, 200), (10, 10, 14, 200), gold,
                    radius=12)]
    return rows


def module33_arrow_sprites(names):
    """Module33's page arrows (an icon atlas of their own): the previous and
    the next arrow, each with its pressed look, a triangle drawn on each."""
    left = ["".join("f" if x >= 11 - min(y, 15 - y) * 11 // 7 else "0" for x in range(12)) for y in range(16)]
    right = [row[::-1] for row in left]
    up, down, gold = (196, 164, 96, 255), (150, 110, 50, 255), (90, 60, 20, 255)
    rows = []
    for key, label in (("kModule33PrevArrow", left), ("kModule33NextArrow", right)):
        rows.append(sprite(names[key + "Sprite"], "button", 40, 60, up, down, gold, radius=8, label=label))
        rows.append(sprite(names[key + "PressedSprite"], "button", 40, 60, down, up, gold, radius=8, label=label))
    return rows


def module93_arrow_sprites(names):
    """Module93's page arrows (its own atlas, named by the module key): the
    next and the previous arrow, a triangle drawn on each, and their shared
    pressed look."""
    left = ["".join("f" if x >= 11 - min(y, 15 - y) * 11 // 7 else "0" for x in range(12)) for y in range(16)]
    right = [row[::-1] for row in left]
    up, down, gold = (150, 110, 60, 255), (100, 70, 36, 255), (250, 230, 170, 255)
    return [sprite(names["kModule93WindowNextArrowSprite"], "button", 18, 40, up, down, gold, radius=6, label=right),
            sprite(names["kModule93WindowPrevArrowSprite"], "button", 18, 40, up, down, gold, radius=6, label=left),
            sprite(names["kModule93WindowArrowSecondSprite"], "button", 18, 40, down, up, gold, radius=6)]


def module41_arrow_sprites(names):
    """Module41's strip arrows (its own atlas, named as the window): the
    previous and the next arrow, a triangle drawn on each."""
    left = ["".join("f" if x >= 11 - min(y, 15 - y) * 11 // 7 else "0" for x in range(12)) for y in range(16)]
    right = [row[::-1] for row in left]
    up, down, gold = (120, 150, 200, 255), (80, 100, 150, 255), (230, 240, 255, 255)
    return [sprite(names["kModule41PrevArrowSprite"], "button", 34, 56, up, down, gold, radius=8, label=left),
            sprite(names["kModule41NextArrowSprite"], "button", 33, 56, up, down, gold, radius=8, label=right)]


def module35_art_sprites(names):
    """Module35's own art: the two counter icons (a coin and a gem) and the
    board's three decorations: the gold rule between the two rows of tiles,
    the ornament on it and the rule under the second row."""
    gold = (220, 180, 90, 255)
    return [sprite(names["kModule35ArtCounterA"], "icon", 26, 26, (230, 180, 50, 255), (255, 240, 180, 255)),
            sprite(names["kModule35ArtCounterB"], "icon", 26, 26, (90, 170, 230, 255), (220, 245, 255, 255)),
            sprite(names["kModule35ArtDecor1"], "frame", 660, 6, (200, 160, 80, 200), (150, 110, 50, 200), gold,
                   radius=3),
            sprite(names["kModule35ArtDecor2"], "star", 30, 30, (240, 200, 90, 255), (255, 245, 200, 255)),
            sprite(names["kModule35ArtDecor3"], "frame", 660, 6, (200, 160, 80, 200), (150, 110, 50, 200), gold,
                   radius=3)]


def module36_art_sprites(names):
    """Module36's own art: the main window's pictures, frames and side
    pieces, the run buttons' picture, the offer strip's frames and
    pictures (list indexes 0 to 7) and the result popup's cost bars and
    icon."""
    gold, dark = (220, 180, 90, 255), (50, 40, 36, 235)
    ink = [255, 236, 170, 255]
    # The main picture is the bottom line's plate, under the red hint that
    # runs into its left part, and the run item's token before its count
    # (its centre stays where the token stood when the picture was the
    # token alone); the right part stays clear for the owned amounts' bars.
    token = dict(sprite("token", "icon", 30, 30, (200, 120, 40, 255), (255, 240, 200, 255), (110, 60, 20, 255),
                        caption="令", caption_size=18), x=338, y=3)
    plate = dict(sprite("plate", "frame", 300, 30, (34, 28, 26, 235), (24, 20, 18, 235), (120, 96, 60, 255),
                        radius=8), x=0, y=3)
    rows = [sprite(names["kModule36ArtMain"], "solid", 620, 36, (0, 0, 0, 0), parts=[plate, token]),
            # The two picture buttons carry their windows' words: the
            # reward groups and the store.
            sprite(names["kModule36ArtGroup"], "icon", 84, 80, (90, 140, 190, 255), (255, 255, 255, 255),
                   caption="奖励", caption_size=26),
            sprite(names["kModule36ArtStore"], "icon", 85, 80, (190, 140, 70, 255), (255, 255, 255, 255),
                   caption="仓库", caption_size=26),
            sprite(names["kModule36ArtBadge"], "icon", 24, 24, (220, 50, 40, 255), (255, 220, 210, 255)),
            sprite(names["kModule36ArtLabelBack"], "frame", 200, 30, dark, (30, 24, 20, 235), gold, radius=6,
                   caption="奖励预览  寻宝仓库", caption_size=18, ink=ink),
            sprite(names["kModule36ArtCentre"], "frame", 600, 344, (40, 46, 70, 255), (20, 24, 40, 255),
                   (120, 130, 170, 255), radius=12),
            sprite(names["kModule36ArtCentreFrame"], "frame", 64, 64, (0, 0, 0, 0), (0, 0, 0, 0), gold,
                   border=[16, 16, 16, 16], radius=10),
            sprite(names["kModule36ArtBar"], "frame", 48, 26, dark, (30, 24, 20, 235), gold,
                   border=[10, 10, 10, 10], radius=6),
            # The side pieces stand half outside the window's frame (the
            # left one's centre 8 units in, the mirrored right one's 15
            # out): each draws a slim pillar in its columns 33 to 48 and
            # rows 10 to 250, which fall inside the frame on both sides.
            sprite(names["kModule36ArtSide"], "solid", 49, 285, (0, 0, 0, 0), parts=[
                dict(sprite("pillar", "frame", 16, 241, (90, 60, 40, 255), (60, 40, 26, 255), gold, radius=6),
                     x=33, y=10)]),
            sprite(names["kModule36ArtTitle"], "frame", 300, 40, (110, 70, 40, 255), (70, 44, 26, 255), gold,
                   radius=10, caption="天宫寻宝", caption_size=26, ink=[255, 236, 170, 255]),
            sprite(names["kModule36ArtPanel"], "frame", 64, 64, (56, 46, 40, 235), (40, 32, 28, 235), gold,
                   border=[16, 16, 16, 16], radius=8),
            sprite(names["kModule36ArtCaption"], "frame", 240, 24, (120, 80, 44, 255), (80, 52, 30, 255), gold,
                   radius=6, caption="寻宝记录", ink=[255, 236, 170, 255]),
            sprite(names["kModule36ArtRun"], "button", 153, 72, (150, 90, 50, 255), (100, 56, 30, 255), gold,
                   radius=12),
            sprite(names["kModule36ArtCellFrame"], "frame", 80, 80, (0, 0, 0, 0), (0, 0, 0, 0), gold, radius=8),
            sprite(names["kModule36ArtOfferFrame"], "frame", 92, 92, (0, 0, 0, 0), (0, 0, 0, 0), gold, radius=10),
            sprite(names["kModule36ArtCostBar"], "frame", 48, 26, dark, (30, 24, 20, 235), gold,
                   border=[10, 10, 10, 10], radius=6),
            sprite(names["kModule36ArtCostIcon"], "icon", 26, 26, (90, 170, 220, 255), (230, 245, 255, 255))]
    for k in range(8):
        shade = 90 + 20 * k
        rows.append(sprite(names["kModule36ArtOfferPrefix"] + str(k), "icon", 85, 85, (shade, 120, 250 - shade, 255),
                           (240, 240, 255, 255)))
    return rows


def module46_art_sprites(names):
    """Module46's own art: the result panel's two backgrounds, its value
    row's two icons, its item row's icons and button."""
    gold, dark = (220, 180, 90, 255), (50, 40, 36, 235)
    return [sprite(names["kModule46PanelFlagged"], "frame", 440, 300, (120, 60, 40, 235), (70, 30, 24, 235), gold, radius=12),
            sprite(names["kModule46PanelPlain"], "frame", 440, 300, (60, 64, 80, 235), dark, (150, 150, 160, 255), radius=12),
            sprite(names["kModule46RowLeftIcon"], "icon", 36, 36, (240, 200, 60, 255), (255, 245, 190, 255)),
            sprite(names["kModule46RowRightIcon"], "icon", 36, 36, (90, 170, 240, 255), (210, 240, 255, 255)),
            sprite(names["kModule46ItemIcon"], "icon", 56, 56, (200, 130, 60, 255), (255, 220, 160, 255)),
            sprite(names["kModule46ItemFlaggedIcon"], "icon", 56, 56, (230, 90, 70, 255), (255, 210, 190, 255)),
            sprite(names["kModule46ItemPlainIcon"], "icon", 56, 56, (140, 130, 120, 255), (210, 200, 190, 255)),
            sprite(names["kModule46ItemSecondIcon"], "icon", 40, 40, (120, 210, 100, 255), (220, 255, 210, 255)),
            sprite(names["kModule46ItemButton"], "button", 100, 40, (90, 150, 80, 255), (48, 96, 44, 255),
                   (210, 240, 180, 255), radius=8)]


def module51_art_sprites(names):
    """Module51's own art: the catcher, the item pictures at their kinds'
    sizes, the options' backdrop, pictures and highlights."""
    gold, dark = (220, 180, 90, 255), (50, 40, 36, 235)
    rows = [sprite(names["kModule51CatcherPicture"], "frame", 131, 74, (150, 110, 60, 255), (100, 70, 36, 255), gold,
                   radius=16),
            sprite(names["kModule51Picture1"], "icon", 36, 91, (120, 120, 130, 255), (220, 220, 230, 255)),
            sprite(names["kModule51Picture2"], "icon", 51, 46, (90, 170, 240, 255), (210, 240, 255, 255)),
            sprite(names["kModule51Picture3"], "icon", 40, 37, (240, 200, 60, 255), (255, 245, 190, 255)),
            sprite(names["kModule51Picture4"], "icon", 37, 31, (120, 210, 100, 255), (220, 255, 210, 255)),
            sprite(names["kModule51Picture5"], "icon", 42, 35, (220, 100, 90, 255), (255, 220, 210, 255)),
            sprite(names["kModule51PictureDefault"], "icon", 40, 43, (180, 140, 220, 255), (240, 225, 255, 255)),
            sprite(names["kModule51OptionBackground"], "frame", 700, 331, (60, 50, 44, 235), dark, gold, radius=12)]
    for option, colour in ((1, (90, 150, 80, 255)), (2, (80, 120, 200, 255)), (3, (200, 110, 60, 255))):
        rows.append(sprite(names["kModule51OptionPicture%d" % option], "icon", 144, 141, colour, (240, 240, 230, 255)))
        # The highlight is a glow behind the picture that fades out towards
        # its bottom, where the option's name stands: no rim to cross it.
        glow = (255, 220, 90 + 50 * option)
        rows.append(sprite(names["kModule51OptionHighlight%d" % option], "frame", 190, 163, glow + (150,),
                           glow + (0,), glow + (0,), radius=40, thickness=0))
    return rows


def module51_atlas_sprites(names):
    """Module51's atlas: the side buttons and the confirm button (its word
    drawn on it), each with its pressed look."""
    gold = (220, 180, 90, 255)
    rows = []
    for key, w, h, up, down in (("Left", 100, 100, (196, 164, 96, 255), (150, 110, 50, 255)),
                                ("Right", 100, 100, (196, 164, 96, 255), (150, 110, 50, 255)),
                                ("Confirm", 140, 56, (90, 150, 80, 255), (48, 96, 44, 255))):
        # The confirm button's art carries its word (the button has no label).
        word = {"caption": "确定", "caption_size": 26, "ink": [255, 248, 230, 255]} if key == "Confirm" else {}
        rows.append(sprite(names["kModule51%sSprite" % key], "button", w, h, up, down, gold, radius=10, **word))
        rows.append(sprite(names["kModule51%sPressedSprite" % key], "button", w, h, down, up, gold, radius=10,
                           **word))
    return rows


def module51_picture_sprites(names):
    """Module51's picture bundle (named like its window): the result
    window's picture and the two windows' close buttons, the main one with
    its pressed look."""
    rows = [sprite(names["kModule51ResultPicture"], "frame", 401, 251, (70, 56, 44, 240), (44, 34, 28, 240),
                   (220, 180, 90, 255), radius=12)]
    # The close buttons are red discs with a white cross and a gold rim.
    for key, size, face in (("kModule51CloseName", 60, (200, 60, 50, 255)),
                            ("kModule51ClosePressedSprite", 60, (150, 40, 34, 255)),
                            ("kModule51ResultCloseSprite", 50, (200, 60, 50, 255))):
        rows.append(sprite(names[key], "close", size, size, face, (255, 255, 255, 255), (220, 180, 90, 255),
                           thickness=3))
    return rows


def module52_art_sprites(names):
    """Module52's window bundle: the entry page's picture (stretched to both
    sides); the frames, title bars and badge are shared-atlas sprites."""
    gold = (220, 180, 90, 255)
    return [sprite(names["kModule52PictureSprite"], "frame", 160, 200, (84, 70, 54, 240), (52, 42, 32, 240), gold,
                   border=[24, 24, 24, 24], radius=12)]


def card_selector_sprites(names):
    """The paged card selector's own art: the two tall portraits (115 x 300),
    the star, the marker and the arrow's two frames."""
    gold = (220, 180, 90, 255)
    return [sprite(names["kSelectorPortraitA"], "frame", 110, 300, (150, 70, 60, 255), (70, 30, 30, 255), gold,
                   radius=18, border=[0, 0, 0, 0]),
            sprite(names["kSelectorPortraitB"], "frame", 110, 300, (60, 90, 150, 255), (26, 40, 80, 255), gold,
                   radius=18, border=[0, 0, 0, 0]),
            sprite(names["kSelectorStar"], "star", 30, 30, (250, 210, 70, 255), edge=(150, 100, 20, 255)),
            sprite(names["kSelectorMarker"], "icon", 40, 40, (90, 190, 90, 255), (240, 255, 230, 255)),
            sprite(names["kSelectorArrowFirst"], "frame", 20, 44, (200, 170, 90, 180), (120, 90, 40, 180), gold,
                   radius=6),
            sprite(names["kSelectorArrowSecond"], "frame", 26, 56, (250, 220, 120, 255), (170, 130, 50, 255), gold,
                   radius=8)]


def module20_art_sprites(names):
    """Module20's own art: the decoration behind the combine window's slots,
    the frame over each slot and the shop cells' three tag icons."""
    gold = (220, 180, 90, 255)
    return [sprite(names["kModule20DecorationSprite"], "frame", 320, 320, (60, 48, 40, 200), (36, 28, 24, 200), gold,
                   radius=150),
            sprite(names["kModule20SlotFrameSprite"], "frame", 80, 80, (0, 0, 0, 0), edge=gold, radius=8, hollow=True,
                   thickness=3),
            sprite(names["kModule20Tag1Sprite"], "frame", 60, 60, (210, 70, 60, 255), (160, 40, 34, 255), gold,
                   radius=14, caption="热", ink=[255, 244, 214, 255]),
            sprite(names["kModule20Tag2Sprite"], "frame", 60, 60, (70, 150, 210, 255), (40, 100, 160, 255), gold,
                   radius=14, caption="新", ink=[255, 244, 214, 255]),
            sprite(names["kModule20Tag3Sprite"], "frame", 60, 60, (220, 170, 50, 255), (170, 120, 30, 255), gold,
                   radius=14, caption="限", ink=[255, 244, 214, 255])]


def module20_count_sprites(names):
    """The count window's buttons: plus and minus (35 x 35, a cross and a
    bar drawn on them) and the wide plus-ten button under its caption."""
    bar = ["0" * 15] * 6 + ["0" * 2 + "f" * 11 + "0" * 2] * 3 + ["0" * 15] * 6
    cross = [("0" * 6 + "fff" + "0" * 6) if not 6 <= y <= 8 else ("0" * 2 + "f" * 11 + "0" * 2) for y in range(15)]
    cross = [row if 2 <= y <= 12 else "0" * 15 for y, row in enumerate(cross)]
    green, red = (80, 150, 80, 255), (170, 80, 60, 255)
    return [sprite(names["kModule20PlusSprite"], "button", 35, 35, green, (40, 90, 40, 255), (210, 240, 180, 255),
                   radius=6, label=cross),
            sprite(names["kModule20MinusSprite"], "button", 35, 35, red, (100, 40, 30, 255), (240, 200, 180, 255),
                   radius=6, label=bar),
            sprite(names["kModule20PlusTenSprite"], "button", 90, 35, (150, 92, 40, 255), (104, 58, 24, 255),
                   (232, 200, 120, 255), border=[10, 10, 10, 10], radius=8)]


def module19_art_sprites(names):
    """Module19's own art: the four page pictures, the help button and the
    two decorations (the first is the window's marker too)."""
    gold = (220, 180, 90, 255)
    pages = ((70, 110, 160), (90, 140, 80), (150, 90, 60), (120, 80, 150))
    # The picture stands between the paging arrows (x 4 and 89 of the panel)
    # and shows the page's number.
    rows = [sprite(names["kModule19PictureSprite%d" % (i + 1)], "frame", 50, 70, c + (255,),
                   tuple(v // 2 for v in c) + (255,), gold, radius=10, caption=str(i + 1), caption_size=34,
                   ink=[255, 244, 210, 255]) for i, c in enumerate(pages)]
    # The help button: a round "?"; the first decoration is the heading over
    # the right half and, on the frame's top edge, the window's title (the
    # frame's own title is emptied); the second is the plate over the
    # rewards.
    rows += [sprite(names["kModule19HelpSprite"], "frame", 40, 40, (70, 120, 190, 255), (40, 76, 130, 255),
                    (230, 240, 255, 255), radius=20, caption="?", caption_size=28, ink=[255, 255, 255, 255]),
             sprite(names["kModule19DecorationSprite1"], "frame", 180, 40, (150, 96, 48, 255), (96, 58, 28, 255),
                    gold, radius=12, caption="首领挑战", caption_size=24, ink=[255, 244, 210, 255]),
             sprite(names["kModule19DecorationSprite2"], "frame", 200, 26, (150, 110, 50, 255), (100, 70, 30, 255),
                    gold, radius=8, caption="首领奖励", caption_size=18, ink=[255, 244, 210, 255])]
    return rows


def module18_art_sprites(names):
    """Module18's own atlas: the skip toggle's caption, the pointer (drawn
    pointing up: the rotor's and its own turns cancel at the start, where it
    points at cell 2), the two windows' headers and the record panel's
    background and heading."""
    gold, dark = (220, 180, 90, 255), (50, 40, 36, 235)
    ink = [255, 244, 214, 255]
    return [sprite(names["kModule18CaptionSprite"], "frame", 90, 26, (90, 70, 50, 230), (60, 46, 32, 230), gold,
                   radius=6, caption="跳过动画", caption_size=16, ink=ink),
            sprite(names["kModule18PointerSprite"], "arrow", 34, 70, (240, 200, 80, 255), edge=(140, 90, 20, 255),
                   up=True),
            # The headers stand in the time panel, centred left of its
            # middle where the two time lines run: each draws its words on a
            # ribbon of the window's colour at its right end, past the
            # lines' ends and below the date line.
            module18_header(names["kModule18HeaderSpriteA"], "限时转盘", (170, 60, 50, 255), (110, 36, 30, 255)),
            module18_header(names["kModule18HeaderSpriteB"], "限时宝轮", (60, 100, 170, 255), (36, 60, 110, 255)),
            sprite(names["kModule18RecordSprite"], "frame", 48, 48, (140, 112, 80, 240), (100, 80, 56, 240), gold,
                   border=[12, 12, 12, 12], radius=8),
            sprite(names["kModule18HeadingSprite"], "frame", 200, 30, dark, (30, 24, 20, 235), gold, radius=8,
                   caption="抽奖记录", caption_size=18, ink=ink)]


def module18_header(name, words, colour, colour2):
    """A Module18 time-panel header: a clear picture 500 x 44 whose ribbon
    with the words fills its right 170 columns and lower 32 rows."""
    ribbon = dict(sprite(name, "frame", 170, 32, colour, colour2, (240, 210, 130, 255), radius=10, caption=words,
                         caption_size=20, ink=[255, 244, 214, 255]), x=330, y=12)
    return sprite(name, "solid", 500, 44, (0, 0, 0, 0), parts=[ribbon])


def module17_art_sprites(names):
    """Module17's own art: the item cells' decoration frame (80 x 80)."""
    return [sprite(names["kModule17DecorationSprite"], "frame", 80, 80, (70, 54, 90, 230), (40, 30, 56, 230),
                   (220, 180, 90, 255), radius=10)]


def module26_art_sprites(names):
    """Module26's settings page headings (their sizes as the page shows
    them)."""
    gold = (230, 200, 120, 255)
    return [sprite(names[k], "frame", w, h, c, (c[0] - 40, c[1] - 40, c[2] - 40, 255), gold, radius=8, caption=text,
                   ink=[255, 244, 214, 255])
            for k, w, h, c, text in (("kModule26HeadingImage1", 101, 28, (150, 100, 60, 255), "声音设置"),
                                     ("kModule26HeadingImage2", 102, 28, (90, 120, 150, 255), "画面设置"),
                                     ("kModule26HeadingImage3", 102, 27, (110, 130, 80, 255), "其他设置"))]


def instance_window_sprites(names):
    """The instance window's own atlas: its background and its detail's info
    strip (sliced: the window stretches them), its tier tabs' art (the
    stage star icon's button, empty and lit star, and the met and unmet
    icons of its four categories) and its enter button's two styles."""
    gold = (150, 130, 90, 255)
    rows = [sprite(names["kInstanceWindowBackSprite"], "frame", 48, 48, (56, 62, 80, 255), (34, 38, 52, 255), gold,
                   border=[12, 12, 12, 12], radius=8),
            sprite(names["kInstanceWindowStripSprite"], "frame", 48, 32, (40, 44, 58, 235), (26, 28, 38, 235),
                   (120, 110, 80, 255), border=[10, 10, 10, 10], radius=6),
            sprite(names["kStageStarButtonSprite"], "frame", 48, 48, (84, 74, 60, 255), (52, 44, 36, 255), gold,
                   border=[12, 12, 12, 12], radius=10),
            sprite(names["kStageStarEmptySprite"], "star", 30, 30, (70, 66, 60, 255), edge=(130, 120, 100, 255)),
            sprite(names["kStageStarLitSprite"], "star", 30, 30, (250, 210, 70, 255), edge=(150, 100, 20, 255))]
    prefix, off = names["kStageStarCategorySprite"], names["kStageStarUnmetSuffix"]
    for k, colour in enumerate(((90, 170, 90, 255), (80, 140, 210, 255), (200, 120, 60, 255), (190, 70, 70, 255)),
                               start=1):
        rows.append(sprite(prefix + str(k), "icon", 26, 26, colour, (255, 250, 230, 255)))
        rows.append(sprite(prefix + str(k) + off, "icon", 26, 26, (96, 96, 96, 255), (170, 170, 170, 255)))
    # The enter button's two styles (sliced: the button stretches them): an
    # amber face for the maps entered alone, a blue one for those entered as
    # a team, each with its pressed face (the colours turned over).
    for normal, pressed, top, bottom in (("kInstanceEnterSprite", "kInstanceEnterPressedSprite",
                                          (214, 150, 50, 255), (150, 92, 24, 255)),
                                         ("kInstanceTeamSprite", "kInstanceTeamPressedSprite",
                                          (70, 130, 210, 255), (36, 76, 150, 255))):
        rows.append(sprite(names[normal], "button", 40, 28, top, bottom, (255, 236, 180, 255), border=[10, 10, 10, 10],
                           radius=8))
        rows.append(sprite(names[pressed], "button", 40, 28, bottom, top, (255, 236, 180, 255), border=[10, 10, 10, 10],
                           radius=8))
    return rows


def instance_card_art_sprites(names):
    """The lobby's member cards' own art, at the size the cards show it: the
    empty slot's picture, the not-ready and ready marks (stamps over the
    picture's middle, where the card puts them) and the pictures of the
    members' portrait keys, the classes of the world's roles (1 to 5): a
    standing figure in its own robe before a backdrop of its shade, above
    the card's name and value lines."""
    gold = (150, 140, 110, 255)
    rows = [sprite(names["kInstanceCardEmptySprite"], "frame", 156, 340, (66, 70, 90, 245), (44, 46, 62, 245), gold,
                   radius=10),
            sprite(names["kInstanceCardNotReadySprite"], "frame", 84, 30, (70, 70, 80, 230), (50, 50, 58, 230),
                   (170, 170, 170, 255), radius=6, caption="未准备", caption_size=18, ink=[225, 225, 225, 255]),
            sprite(names["kInstanceCardReadySprite"], "frame", 84, 30, (70, 160, 80, 235), (40, 110, 50, 235),
                   (200, 240, 200, 255), radius=6, caption="已准备", caption_size=18, ink=[245, 255, 245, 255])]
    skin, hair, legs = (236, 196, 150, 255), (50, 36, 30, 255), (60, 52, 48, 255)

    def figure(robe, trim):
        dark = tuple(max(0, c - 60) for c in robe[:3]) + (255,)
        return [sprite("hair", "frame", 60, 62, hair, hair, hair, radius=24, x=48, y=18),
                sprite("head", "face", 52, 52, skin, (40, 30, 30, 255), hair, x=52, y=30),
                sprite("neck", "solid", 14, 10, skin, x=71, y=80),
                sprite("arm", "frame", 18, 64, robe, dark, dark, radius=8, x=28, y=92),
                sprite("arm", "frame", 18, 64, robe, dark, dark, radius=8, x=110, y=92),
                sprite("hand", "face", 16, 16, skin, skin, skin, thickness=1, x=29, y=150),
                sprite("hand", "face", 16, 16, skin, skin, skin, thickness=1, x=111, y=150),
                sprite("leg", "frame", 24, 54, legs, legs, (30, 26, 24, 255), radius=6, x=52, y=150),
                sprite("leg", "frame", 24, 54, legs, legs, (30, 26, 24, 255), radius=6, x=80, y=150),
                sprite("body", "frame", 66, 74, robe, dark, trim, radius=12, x=45, y=86),
                sprite("belt", "solid", 62, 6, trim, x=47, y=138)]

    for k, (top, bottom, robe, trim) in enumerate(
            (((90, 110, 150, 255), (40, 50, 80, 255), (200, 70, 60, 255), (240, 200, 90, 255)),
             ((140, 90, 70, 255), (70, 40, 34, 255), (70, 120, 200, 255), (220, 230, 240, 255)),
             ((80, 130, 90, 255), (34, 60, 40, 255), (150, 90, 180, 255), (240, 210, 120, 255)),
             ((120, 90, 140, 255), (50, 36, 64, 255), (60, 150, 90, 255), (230, 230, 200, 255)),
             ((150, 130, 70, 255), (70, 56, 30, 255), (190, 150, 50, 255), (120, 50, 40, 255))), start=1):
        rows.append(sprite(names["kInstanceCardPicturePrefix"] + str(k), "frame", 156, 340, top, bottom, gold,
                           radius=10, parts=figure(robe, trim)))
    return rows


def module27_art_sprites(names):
    """Module27's own art: the title bar and its title, the info and header
    bars (sliced: the window stretches them), the pager's backdrop and its
    four buttons and the row separator."""
    gold, dark = (210, 170, 90, 255), (60, 44, 34, 235)
    return [sprite(names["kModule27TitleBarSprite"], "frame", 48, 43, (120, 80, 46, 255), (80, 50, 30, 255), gold,
                   border=[14, 12, 14, 12], radius=6),
            sprite(names["kModule27TitleSprite"], "frame", 220, 36, (200, 150, 70, 255), (150, 100, 40, 255),
                   (255, 230, 160, 255), radius=10, caption="排行榜", caption_size=24, ink=[255, 250, 235, 255]),
            # the info bar stands on the window's top edge, where the frame
            # leaves it no backdrop: it is opaque, or the world shows through
            sprite(names["kModule27InfoBarSprite"], "frame", 48, 48, (60, 44, 34, 255), (40, 30, 24, 255),
                   (150, 120, 70, 255), border=[12, 12, 12, 12], radius=6),
            sprite(names["kModule27HeaderBarSprite"], "frame", 48, 33, (96, 70, 48, 255), (70, 50, 34, 255), gold,
                   border=[12, 10, 12, 10], radius=4),
            # the pager's backdrop is the window's bottom strip: the own value,
            # the own rank, the pager and the rules link stand on it (the
            # page number, in white, on a dark box between the buttons)
            sprite(names["kModule27PagerSprite"], "frame", 1060, 40, (226, 204, 160, 255), (196, 170, 120, 255), gold,
                   radius=8, parts=[dict(sprite("page_box", "frame", 64, 26, dark, (40, 30, 24, 235), gold, radius=6),
                                         x=499, y=7)]),
            sprite(names["kModule27SeparatorSprite"], "frame", 16, 2, (170, 140, 90, 255), edge=(170, 140, 90, 255),
                   border=[4, 0, 4, 0])] + [
        # the pager's buttons, each marked with its way
        sprite(names[key], "frame", w, h, (150, 100, 50, 255), (104, 64, 30, 255), gold, radius=6, caption=mark,
               caption_size=20, ink=[255, 244, 214, 255])
        for key, w, h, mark in (("kModule27FirstPageSprite", 37, 28, "<<"), ("kModule27PreviousPageSprite", 26, 28, "<"),
                                ("kModule27NextPageSprite", 26, 28, ">"), ("kModule27LastPageSprite", 38, 30, ">>"))]


def module68_art_sprites(names):
    """The images of Module68's board bundle: the two stage arrows, the wide
    stage image between them, the three groups' icons (red, blue, green) and
    the grey icon of a player who is out."""
    gold = (220, 180, 90, 255)
    rows = [sprite(names["kModule68PanelLeftArrow"], "frame", 12, 23, (220, 180, 90, 255), (160, 120, 50, 255),
                   (90, 60, 20, 255), radius=3),
            sprite(names["kModule68PanelRightArrow"], "frame", 12, 23, (220, 180, 90, 255), (160, 120, 50, 255),
                   (90, 60, 20, 255), radius=3),
            sprite(names["kModule68PanelStageImage"], "frame", 200, 42, (90, 60, 40, 240), (60, 40, 26, 240), gold,
                   radius=10)]
    for number, colour in enumerate(((200, 80, 70, 255), (80, 140, 210, 255), (90, 170, 90, 255)), start=1):
        rows.append(sprite(names["kModule68PanelGroupIcon%d" % (number - 1)], "icon", 48, 60, colour,
                           (255, 250, 230, 255)))
    rows.append(sprite(names["kModule68PanelOutIcon"], "icon", 48, 60, (110, 110, 110, 255), (70, 70, 70, 255)))
    return rows


def module82_duel_sprites(names):
    """Module82's battle bar in Module68's atlas: the sliced background and
    frame, the pixel-sized base behind the bars, each side's two bars (the
    own side's green, the opponent's red) and the portraits of jobs 1 to 4
    for each side."""
    gold, dark = (220, 180, 90, 255), (36, 30, 26, 220)
    rows = [sprite(names["kModule82DuelBackSprite"], "frame", 48, 48, dark, (20, 18, 16, 220), (120, 96, 60, 255),
                   border=[14, 14, 14, 14], radius=8),
            sprite(names["kModule82DuelFrameSprite"], "frame", 48, 48, gold, gold, gold,
                   border=[14, 14, 14, 14], radius=8, thickness=3, hollow=True),
            sprite(names["kModule82DuelBaseSprite"], "frame", 640, 40, (60, 48, 40, 200), (40, 32, 26, 200),
                   (120, 96, 60, 255), radius=6)]
    for key, colour in (("kModule82DuelMainBarSprite", (80, 190, 90, 255)),
                        ("kModule82DuelSmallBarSprite", (230, 200, 80, 255)),
                        ("kModule82DuelMainBarSpriteRight", (210, 70, 60, 255)),
                        ("kModule82DuelSmallBarSpriteRight", (230, 140, 60, 255))):
        rows.append(sprite(names[key], "solid", 32, 12, colour))
    for prefix, hue in (("kModule82DuelPortraitFormat", 0), ("kModule82DuelPortraitFormatRight", 1)):
        for job in range(1, 5):
            colour = ((90 + 30 * job, 110, 150, 255), (170, 90 + 25 * job, 80, 255))[hue]
            rows.append(sprite(names[prefix] + str(job), "icon", 64, 64, colour, (250, 240, 220, 255)))
    return rows


def module13_frame_sprites(names):
    """The frames of Module13's second art folder (Module12's panels): the
    score's header, the stats' titled bar and the panels' backdrop."""
    gold = (196, 164, 96, 255)
    return [sprite(names["kModule13HeaderFrame"], "frame", 240, 32, (90, 60, 40, 255), (60, 40, 26, 255), gold,
                   radius=6),
            sprite(names["kModule13BarFrame"], "frame", 220, 24, (40, 32, 28, 255), (30, 24, 20, 255), gold,
                   radius=6, caption="属性", ink=[255, 236, 190, 255]),
            sprite(names["kModule13PanelBackdrop"], "frame", 48, 48, (56, 46, 40, 235), (40, 32, 28, 235), gold,
                   border=[12, 12, 12, 12], radius=6)]


def module43_window_sprites(names):
    """The pictures of Module43's own bundle, at the sizes its views show them."""
    gold, dark = (220, 180, 90, 255), (40, 50, 44, 235)
    return [sprite(names["kModule43SlotPicture"], "frame", 134, 72, (60, 90, 70, 255), (30, 48, 36, 255), gold,
                   radius=10),
            sprite(names["kModule43SlotSelectedPicture"], "frame", 134, 72, (120, 160, 90, 255), (60, 90, 44, 255),
                   (255, 230, 140, 255), radius=10),
            sprite(names["kModule43TabPictureNormal"], "frame", 65, 150, (60, 60, 80, 255), (36, 36, 50, 255), gold,
                   radius=8),
            sprite(names["kModule43TabPictureSelected"], "frame", 70, 150, (110, 100, 70, 255), (70, 60, 40, 255),
                   (255, 230, 140, 255), radius=8),
            sprite(names["kModule43PlayerFrameSprite"], "frame", 319, 112, (56, 50, 44, 235), dark, gold,
                   border=[14, 14, 14, 14], radius=10),
            sprite(names["kModule43TrackerBadgePicture"], "frame", 172, 41, (150, 60, 40, 255), (90, 30, 20, 255),
                   gold, radius=8),
            sprite(names["kModule43TrackerButtonPicture"], "button", 103, 68, (90, 130, 80, 255), (50, 80, 44, 255),
                   gold, border=[10, 10, 10, 10], radius=10)]


def module77_popup_sprites(names):
    """Module77's popup pictures: the fixed picture and the two entries'."""
    return [sprite(names["kModule77PopupFixedPicture"], "frame", 120, 120, (150, 90, 60, 255), (80, 46, 30, 255),
                   (230, 190, 110, 255), radius=14),
            sprite(names["kModule77PopupPictureA"], "icon", 80, 80, (220, 150, 60, 255), (255, 235, 180, 255)),
            sprite(names["kModule77PopupPictureB"], "icon", 80, 80, (90, 150, 220, 255), (210, 235, 255, 255))]


def module85_image_sprites(names):
    """Module85's image bundle: a picture of each configured model (its id;
    the grey one with the grey suffix, its name banner with the name
    suffix), the active marker, the popup's background and the stats row."""
    tables = os.path.join(SRC, "..", "data", "dev", "src", "res", "config", "tables")
    table = json.loads(read_text(os.path.join(tables, names["kModule85TableName"] + ".json")))
    rows = []
    for k, key in enumerate(sorted(table["model"])):
        hue = MODULE85_PICTURE_COLOURS[k % len(MODULE85_PICTURE_COLOURS)]
        rows.append(sprite(key, "icon", 96, 96, hue, (255, 245, 225, 255), (240, 210, 130, 255)))
        rows.append(sprite(key + names["kModule85GreySuffix"], "icon", 96, 96, (110, 110, 110, 255),
                           (180, 180, 180, 255), (90, 90, 90, 255)))
        rows.append(sprite(key + names["kModule85NameImageSuffix"], "frame", 160, 40, hue, (60, 40, 24, 255),
                           (240, 210, 130, 255), radius=10))
    rows += [sprite(names["kModule85ActiveMarkerImage"], "check", 40, 40, (60, 170, 80, 255), (230, 255, 230, 255),
                    (30, 90, 40, 255), ticked=True),
             sprite(names["kModule85PopupBackground"], "frame", 560, 420, (40, 44, 58, 225), (22, 24, 34, 225),
                    (196, 164, 96, 255), radius=18),
             sprite(names["kModule85StatsRowImage"], "frame", 360, 32, (70, 64, 56, 220), (48, 44, 38, 220),
                    (150, 130, 90, 255), radius=6)]
    return rows


MODULE85_PICTURE_COLOURS = ((70, 140, 210, 255), (220, 220, 230, 255), (210, 80, 60, 255), (60, 70, 90, 255),
                            (220, 170, 60, 255), (230, 110, 40, 255), (90, 170, 120, 255), (170, 120, 70, 255))


def module65_choice_sprites(names):
    """The choice window's icons in Module65's window atlas: the rank icon
    with its frame, and the three options (each its own colour) with the
    brightly framed look each shows when it is selected."""
    gold = (220, 180, 90, 255)
    rows = [sprite(names["kModule65ChoiceRankSprite"], "icon", 64, 64, (200, 150, 60, 255), (255, 240, 200, 255),
                   caption="排行", caption_size=20),
            sprite(names["kModule65ChoiceSelectedSprite"], "frame", 102, 102, (90, 70, 40, 255), (60, 44, 26, 255),
                   (255, 220, 120, 255), border=[20, 20, 20, 20], radius=14)]
    for option, colour, caption in ((1, (200, 80, 60, 255), "进攻"), (2, (70, 140, 210, 255), "防守"),
                                    (3, (90, 170, 80, 255), "支援")):
        rows.append(sprite(names["kModule65ChoiceOption%dSprite" % option], "icon", 92, 92, colour,
                           (250, 245, 235, 255), gold, caption=caption, caption_size=26))
        rows.append(sprite(names["kModule65ChoiceOption%dSelectedSprite" % option], "icon", 102, 102, colour,
                           (255, 250, 220, 255), (255, 230, 120, 255), thickness=6, caption=caption,
                           caption_size=28))
    return rows


def module65_swipe_sprites(names):
    """The swipe contest's own art at the sizes the window draws it: the
    versus mark, the swipe area, the two result pictures and the slot frames
    of the two sides in their two looks."""
    gold = (220, 180, 90, 255)
    rows = [sprite(names["kModule65SwipeVersusSprite"], "icon", 115, 22, (200, 60, 50, 255), (255, 210, 120, 255)),
            sprite(names["kModule65SwipeAreaSprite"], "frame", 760, 440, (40, 50, 70, 200), (24, 30, 44, 200), gold,
                   radius=18),
            sprite(names["kModule65SwipeResultSpriteA"], "frame", 258, 128, (210, 160, 60, 255), (150, 100, 30, 255),
                   (255, 240, 190, 255), radius=16),
            sprite(names["kModule65SwipeResultSpriteB"], "frame", 268, 120, (90, 90, 110, 255), (56, 56, 70, 255),
                   (180, 180, 200, 255), radius=16)]
    for side, colour in (("Left", (70, 110, 170, 230)), ("Right", (170, 70, 60, 230))):
        for look in (1, 2):
            rows.append(sprite(names["kModule65Swipe%sSprite%d" % (side, look)], "frame", 198, 80, colour,
                               tuple(c // look if i < 3 else c for i, c in enumerate(colour)), gold, radius=10))
    return rows


def module65_shop_sprites(names):
    """The points shop's own art at the sizes it draws it: an entry's
    background and the bar along the window's bottom."""
    gold = (210, 170, 90, 255)
    return [sprite(names["kModule65ShopCellSprite"], "frame", 230, 124, (66, 56, 48, 230), (40, 34, 30, 230), gold,
                   radius=12),
            sprite(names["kModule65ShopBarSprite"], "frame", 471, 30, (110, 80, 50, 255), (72, 50, 30, 255), gold,
                   radius=6)]


def module65_choice_rank_sprites(names):
    """The choice ranking's own art: the panel behind its list, the bar
    behind its title and column heads, and a row's band (sliced: the window
    stretches them)."""
    gold, dark = (210, 170, 90, 255), (52, 44, 38, 235)
    return [sprite(names["kModule65ChoiceRankBackSprite"], "frame", 64, 64, dark, (34, 28, 24, 235), gold,
                   border=[16, 16, 16, 16], radius=10),
            sprite(names["kModule65ChoiceRankBarSprite"], "frame", 48, 32, (120, 84, 50, 255), (84, 58, 34, 255),
                   gold, border=[12, 10, 12, 10], radius=6),
            sprite(names["kModule65ChoiceRankRowSprite"], "frame", 48, 30, (70, 60, 52, 200), (56, 48, 42, 200),
                   (120, 100, 70, 255), border=[10, 8, 10, 8], radius=4)]


def milestone_sprites(names):
    """The milestone window's own pictures: its title, the backs of its
    counter and of its rewards, the normal and the claimed slot, and the
    four level pictures (the level's digits)."""
    gold = (230, 190, 110, 255)
    rows = [sprite(names["kMilestoneDecorationA"], "frame", 200, 40, (170, 110, 60, 255), (110, 66, 34, 255), gold,
                   radius=12),
            sprite(names["kMilestoneDecorationB"], "frame", 120, 34, (60, 48, 40, 230), (40, 32, 26, 230), gold,
                   radius=8),
            sprite(names["kMilestoneDecorationC"], "frame", 400, 30, (96, 70, 48, 255), (70, 50, 34, 255), gold,
                   radius=8),
            sprite(names["kMilestoneSlotSprite"], "frame", 40, 34, (90, 80, 70, 255), (60, 52, 44, 255), gold,
                   radius=8),
            sprite(names["kMilestoneClaimedSlotSprite"], "frame", 40, 34, (220, 170, 60, 255), (160, 110, 30, 255),
                   (255, 240, 190, 255), radius=8)]
    for level in (12, 24, 36, 48):
        rows.append(sprite(names["kMilestoneLevelPrefix"] + str(level), "digit", 30, 22, (255, 230, 150, 255),
                           glyph=str(level)))
    return rows


def hub_entry_item_sprites(names):
    """The stage entry item's own pictures: its marker, the open and the
    selected frame, the lock and the caption strip."""
    gold = (230, 190, 110, 255)
    return [sprite(names["kHubEntryItemMarkerSprite"], "icon", 24, 24, (230, 80, 60, 255), (255, 220, 200, 255)),
            sprite(names["kHubEntryItemFrameSprite"], "frame", 112, 100, (60, 48, 40, 120), (40, 32, 26, 120), gold,
                   radius=8),
            sprite(names["kHubEntryItemSelectedSprite"], "frame", 118, 196, (90, 160, 90, 90), (60, 120, 60, 90),
                   (200, 255, 180, 255), radius=8),
            sprite(names["kHubEntryItemLockSprite"], "icon", 40, 44, (120, 120, 130, 255), (220, 220, 230, 255)),
            sprite(names["kHubEntryItemCaptionSprite"], "frame", 110, 26, (70, 50, 34, 230), (50, 36, 24, 230), gold,
                   radius=6)]


def hub_stage_sprites(names):
    """The stage map window's own atlas: the back picture, the closed and the
    open chest, the joint between chests, and its nodes' pictures: the four
    kinds' icons (open and locked), the frame, the star bar and star, the
    marker and the highlight ring."""
    gold, dark = (230, 190, 110, 255), (50, 40, 36, 235)
    rows = [sprite(names["kHubStageBackSprite"], "frame", 960, 520, (52, 66, 90, 255), (24, 30, 44, 255), gold,
                   radius=18),
            sprite(names["kHubStageChestClosedSprite"], "frame", 48, 40, (150, 96, 50, 255), (100, 60, 30, 255),
                   gold, radius=6),
            sprite(names["kHubStageChestOpenSprite"], "frame", 56, 50, (240, 200, 90, 255), (190, 130, 40, 255),
                   (255, 245, 200, 255), radius=6),
            sprite(names["kHubStageJointSprite"], "frame", 44, 8, (200, 160, 80, 255), (150, 110, 50, 255), gold,
                   radius=3),
            sprite(names["kHubStageNodeFrameSprite"], "frame", 104, 104, (0, 0, 0, 0), (0, 0, 0, 0), gold,
                   radius=14, hollow=True),
            sprite(names["kHubStageNodeBarSprite"], "frame", 100, 26, dark, (30, 24, 20, 235), gold, radius=8),
            sprite(names["kHubStageNodeStarSprite"], "star", 24, 24, (250, 210, 70, 255),
                   edge=(120, 80, 20, 255)),
            sprite(names["kHubStageNodeMarkerSprite"], "icon", 28, 28, (230, 80, 60, 255), (255, 220, 200, 255)),
            sprite(names["kHubStageNodeHighlightSprite"], "frame", 116, 120, (255, 240, 160, 70),
                   (255, 220, 120, 40), (255, 250, 200, 255), radius=18)]
    for kind, colour in zip(range(1, 5), ((90, 150, 200, 255), (200, 110, 80, 255), (110, 170, 90, 255),
                                          (170, 110, 190, 255))):
        icon = names["kHubStageNodeIconPrefix"] + str(kind)
        rows.append(sprite(icon, "icon", 84, 84, colour, (250, 245, 230, 255)))
        rows.append(sprite(icon + names["kHubStageNodeLockedSuffix"], "icon", 84, 84, (100, 100, 106, 255),
                           (160, 160, 166, 255)))
    return rows


def hub_stage_button_sprites(names):
    """The stage map's arrow buttons."""
    return [sprite(names[k], "frame", 34, 56, (196, 164, 96, 255), (150, 110, 50, 255), (90, 60, 20, 255),
                   border=[8, 12, 8, 12], radius=6) for k in ("kHubStageLeftSprite", "kHubStageRightSprite")]


def hub_banner_sprites(names):
    """The hub's number banner: its background, the sweep that passes over
    it, the cover under it and the digits of its two numbers."""
    rows = [sprite(names["kHubBannerBackSprite"], "frame", 250, 140, (70, 40, 30, 230), (40, 24, 20, 230),
                   (230, 190, 110, 255), radius=12),
            sprite(names["kHubBannerSweepSprite"], "frame", 230, 144, (255, 240, 200, 90), (255, 200, 120, 20),
                   (255, 240, 200, 0), radius=4),
            sprite(names["kHubBannerCoverSprite"], "frame", 260, 150, (20, 14, 10, 120), (20, 14, 10, 60),
                   (120, 90, 50, 160), radius=14)]
    for digit in range(10):
        rows.append(sprite(names["kHubBannerDigitPrefix"] + str(digit), "digit", 24, 32, (255, 210, 80, 255),
                           glyph=str(digit)))
    return rows


def hub_target_reward_sprites(names):
    """The target reward popup's icon of a reward that is no item and the
    mark over it."""
    return [sprite(names["kHubTargetRewardIconSprite"], "icon", 60, 60, (230, 180, 60, 255), (255, 240, 170, 255)),
            sprite(names["kHubTargetRewardMarkSprite"], "frame", 70, 70, (0, 0, 0, 0), (0, 0, 0, 0),
                   (250, 220, 120, 255), radius=8, hollow=True)]


def hub_notice_sprites(names):
    """The hub notice window's own picture."""
    return [sprite(names["kHubNoticePictureSprite"], "icon", 101, 105, (170, 110, 60, 255), (250, 220, 160, 255))]


def build_feature_assets(out, bundletool, src):
    """The feature modules' effects, atlases and loose pictures, asked for by
    the names of their names files: Module13's, Module24's and Module28's
    effects; Module13's two atlases, chapter pictures and backdrop;
    Module12's art, model background and backdrop; Module24's art, banner
    and picture; Module20's art, count buttons and combine effect; Module16's and Module17's pictures,
    Module18's title and Module70's bracket picture; the
    arrow cells' atlas (ui/atlas, by the style name of Module13's and
    Module28's arrows); Module04's, Module06's and Module08's pictures, Module17's
    decoration, Module26's stars, tabs and headings and Module27's art;
    the shared sparkle with Module100's glowing child."""
    names = feature_names()
    count = 0
    for folder, effect in (("kModule13EffectFolder", "kModule13EffectName"),
                           ("kModule12EffectFolder", "kModule12EffectName"),
                           ("kModule24EffectFolder", "kModule24EffectName"),
                           ("kModule28EffectFolder", "kModule28LevelUpEffect"),
                           ("kModule04EffectFolder", "kModule04EffectTwo"),
                           ("kModule04EffectFolder", "kModule04EffectThree"),
                           ("kModule04EffectFolder", "kModule04EffectFour"),
                           ("kModule04EffectFolder", "kModule04EffectSecond"),
                           ("kChatBannerEffectFolder", "kChatBannerEffectName"),
                           ("kMilestoneEffectFolder", "kMilestoneEffectBundle"),
                           ("kModule20EffectFolder", "kModule20EffectAsset"),
                           ("kModule16MarkerFolder", "kModule16MarkerAsset"),
                           ("kModule17MarkerFolder", "kModule17MarkerAsset"),
                           ("kModule18EffectFolder", "kModule18HighlightEffect")):
        pack_bundle({names[effect] + ".glb": glb(UI_EFFECT)}, names[folder], names[effect], out, bundletool)
        count += 1
    # Module01's pedestal (a flat stone under the front of the ring) and the
    # highlight beside its Module02 button.
    pedestal = rigid_glb([{"name": "stone", "parent": None,
                           "boxes": [((-60, -10, -30), (60, 10, 30), (0.55, 0.5, 0.42, 1), 0),
                                     ((-50, 10, -24), (50, 16, 24), (0.75, 0.62, 0.3, 1), 0)]}])
    pack_bundle({names["kModule01PedestalPrefab"] + ".glb": pedestal}, names["kModule01ModelFolder"],
                names["kModule01PedestalBundle"], out, bundletool)
    pack_bundle({names["kModule01HighlightPrefab"] + ".glb": glb(UI_EFFECT)}, names["kModule01ModelFolder"],
                names["kModule01HighlightBundle"], out, bundletool)
    count += 2
    # The shared sparkle (the scene's effect key and Module100's first
    # milestone effect): a glowing child whose renderer Module100 takes off.
    first = names["kModule100Effect1"]
    pack_bundle({first + ".glb": glb({"model": "sparkle", "parts": {names["kModule100Effect1Child"]: [0, 0.5, 0]}})},
                names["kModule100SecondEffectFolder"], first, out, bundletool)
    count += 1
    ui = names["kModule13SpriteSuffix"]
    # Module12's panels draw from the same folder as Module13's info panel.
    for twelve, thirteen in (("kModule12PanelArtFolder", "kModule13FrameFolder"),
                             ("kModule12PanelArtSuffix", "kModule13SpriteSuffix"),
                             ("kModule12HeaderFrame", "kModule13HeaderFrame"),
                             ("kModule12BarFrame", "kModule13BarFrame"),
                             ("kModule12PanelBackdrop", "kModule13PanelBackdrop")):
        if names[twelve] != names[thirteen]:
            fail("%s and %s name two sprites of one folder" % (twelve, thirteen))
    gold = (196, 164, 96, 255)
    arrows = {names[k] for k in ("kModule13LeftArrowSprite", "kModule13RightArrowSprite",
                                 "kModule28LeftArrowSprite", "kModule28RightArrowSprite")}
    if names["kModule13ArrowStyle"] != names["kModule28ArrowFrameSprite"]:
        fail("Module13's and Module28's arrow cells name two atlases")
    atlases = [
        (module13_sprites(names), 512, 512, ui, names["kModule13Table"]),
        (module13_frame_sprites(names), 256, 128, ui, names["kModule13FrameFolder"]),
        ([sprite(a, "arrow", 33, 56, (196, 164, 96, 255), edge=(90, 60, 20, 255),
                 dir="left" if a in (names["kModule13LeftArrowSprite"], names["kModule28LeftArrowSprite"]) else "right")
          for a in sorted(arrows)],
         128, 64, header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"],
         names["kModule13ArrowStyle"]),
        # Module04's recipe plate behind the offered item and its costs: a
        # round dark bronze plate with a gold rim, plain in the middle, where the
        # caption and the offered item stand.
        ([sprite(names["kModule04DetailPicture"], "frame", 96, 96, (84, 64, 46, 255), (46, 34, 26, 255),
                 (196, 164, 96, 255), radius=47, thickness=2)],
         128, 128, names["kModule04UiFolder"], names["kModule04TextureFolder"]),
        ([sprite(names["kModule06DayIcon%d" % d], "icon", 48, 48, c, (255, 250, 230, 255))
          for d, c in zip(range(1, 5), ((200, 90, 70, 255), (90, 160, 90, 255), (80, 120, 200, 255),
                                        (200, 170, 60, 255)))] +
         [sprite(names["kModule06BarPicture"], "frame", 56, 72, (70, 60, 50, 255), (40, 34, 30, 255), gold,
                 radius=6, parts=[dict(sprite("", "star", 46, 46, (250, 214, 90, 255), edge=(150, 100, 30, 255)),
                                       x=5, y=13)]),
          sprite(names["kModule06ButtonImage"], "button", 48, 32, (90, 150, 80, 255), (48, 96, 44, 255),
                 (210, 240, 180, 255), border=[10, 10, 10, 10], radius=8)],
         256, 128, names["kModule06UiFolder"], names["kModule06AssetFolder"]),
        # The shared UI bundle's pressed button, which Module06's button shows while held.
        ([sprite(names["kModule06ButtonImage2"], "button", 48, 32, (60, 110, 54, 255), (32, 70, 30, 255),
                 (180, 220, 150, 255), border=[10, 10, 10, 10], radius=8)],
         64, 64, names["kModule06UiFolder"], names["kModule06SharedFolder"]),
        (module01_window_sprites(names), 1024, 1024,
         header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule01WindowName"]),
        # Module01's stage panel: its dark backing (stretched for the first
        # background, as it is for the second).
        ([sprite(names["kModule01HudSprite"], "frame", 200, 110, (34, 44, 60, 215), (20, 26, 38, 215),
                 (200, 170, 100, 255), border=[14, 14, 14, 14], radius=10)],
         256, 128, header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"],
         names["kModule01HudBundle"]),
        # Module03's panel dividers: two lines, the column beside the list
        # and the two badges under the decorative buttons, which title the
        # rewards under the lower one and the note under the upper one.
        ([sprite(names["kModule03Divider1"], "frame", 239, 4, (196, 164, 96, 255), (150, 110, 50, 255),
                 (196, 164, 96, 255)),
          sprite(names["kModule03Divider2"], "frame", 40, 476, (60, 52, 44, 200), (36, 30, 26, 200),
                 (150, 120, 70, 255), radius=8),
          sprite(names["kModule03Divider3"], "frame", 84, 24, (150, 92, 40, 255), (104, 58, 24, 255),
                 (232, 200, 120, 255), radius=10, caption="活动奖励", caption_size=16, ink=[255, 240, 200, 255]),
          sprite(names["kModule03Divider4"], "frame", 104, 24, (150, 92, 40, 255), (104, 58, 24, 255),
                 (232, 200, 120, 255), radius=10, caption="活动说明", caption_size=16, ink=[255, 240, 200, 255])],
         256, 512, names["kModule03DividerFolder"], names["kModule03DividerBundle"]),
        # Module03's UI bundle: the dot over a tab with news, and the entry
        # cells' kind icons (one colour a kind), open and lock marks and
        # selection frame.
        ([sprite(names["kModule03TabDotSprite"], "icon", 15, 15, (230, 60, 40, 255), (255, 220, 200, 255))] +
         [sprite(names["kModule03KindSprite%d" % k], "frame", 165, 60, c, (c[0] // 2, c[1] // 2, c[2] // 2, 235),
                 (220, 180, 90, 255), radius=10)
          for k, c in enumerate(((120, 84, 50, 235), (60, 96, 130, 235), (110, 60, 120, 235), (60, 110, 70, 235),
                                 (130, 60, 50, 235)))] +
         [sprite(names["kModule03OpenSprite"], "icon", 30, 30, (90, 200, 90, 255), (230, 255, 230, 255)),
          sprite(names["kModule03LockSprite"], "icon", 22, 28, (150, 150, 150, 255), (60, 60, 60, 255)),
          sprite(names["kModule03FrameSprite"], "frame", 171, 72, (0, 0, 0, 0), (0, 0, 0, 0), (255, 230, 120, 255),
                 radius=10, thickness=3)],
         256, 512, names["kModule03DividerFolder"], names["kModule03UiBundle"]),
        (module08_art_sprites(names), 512, 512, names["kModule08UiFolder"], names["kModule08BundleName"]),
        (module12_art_sprites(names, src), 512, 512, names["kModule12ArtFolder"], names["kModule12ArtBundle"]),
        # Module12's frame art: the list rows' background and the selection frame.
        ([sprite(names["kModule12FrameSprite"], "frame", 186, 86, (60, 56, 70, 235), (36, 34, 44, 235),
                 (150, 130, 90, 255), radius=8),
          sprite(names["kModule12SelectSprite"], "frame", 188, 88, (0, 0, 0, 0), edge=(255, 220, 120, 255), radius=8,
                 hollow=True, thickness=3)],
         256, 256, names["kModule12ArtFolder"], names["kModule12FrameArtBundle"]),
        (module24_art_sprites(names), 512, 512, names["kModule24SpriteExtension"], names["kModule24Folder"]),
        (module46_art_sprites(names), 512, 1024, names["kModule46PictureFolder"], names["kModule46PictureBundle"]),
        (module51_art_sprites(names), 1024, 1024, names["kModule51SpriteFolder"], names["kModule51SpriteBundle"]),
        (card_selector_sprites(names), 512, 512, names["kSelectorImageFolder"], names["kSelectorImageBundle"]),
        (module33_arrow_sprites(names), 128, 128,
         header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule33ArrowBundle"]),
        (module41_arrow_sprites(names), 128, 128,
         header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule41WindowName"]),
        (module93_arrow_sprites(names), 128, 128,
         header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule93ModuleKey"]),
        (module51_picture_sprites(names), 512, 512, names["kModule51PictureFolder"], names["kModule51WindowName"]),
        (module51_atlas_sprites(names), 512, 256,
         header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule51Atlas"]),
        (module52_art_sprites(names), 256, 256, names["kModule52BundleName"], names["kModule52WindowName"]),
        ([sprite(names["kExternalLinkBanner%d" % i], "frame", 560, 110, c, (30, 26, 40, 240), (230, 200, 120, 255),
                 radius=14) for i, c in enumerate(((170, 70, 60, 240), (60, 120, 170, 240), (90, 150, 70, 240)))],
         1024, 512, names["kExternalLinkBannerFolder"], names["kExternalLinkBannerBundle"]),
        (externallink_text_sprites(names)[0], 512, 512, names["kExternalLinkTextFolder"],
         names["kExternalLinkTextBundleA"]),
        (externallink_text_sprites(names)[1], 512, 128, names["kExternalLinkTextFolder"],
         names["kExternalLinkTextBundleB"]),
        ([sprite(names["kModule12ModelBackSprite"], "frame", 48, 48, (52, 60, 84, 200), (30, 36, 54, 200),
                 (150, 130, 90, 255), border=[12, 12, 12, 12], radius=8)],
         64, 64, names["kModule12ModelBackFolder"], names["kModule12ModelBackBundle"]),
        (module20_art_sprites(names), 512, 512, names["kModule20BundleFolder"], names["kModule20Bundle"]),
        # The currencies' icons, named by the currency id (0 to 3).
        ([sprite(str(i), "icon", 48, 48, c, (255, 250, 230, 255))
          for i, c in enumerate(((200, 170, 60, 255), (90, 160, 220, 255), (200, 90, 70, 255), (120, 180, 90, 255)))],
         256, 64, names["kModule16CurrencyIconFolder"], names["kModule16CurrencyIconAtlas"]),
        (module19_art_sprites(names), 512, 512, names["kModule19ArtFolder"], names["kModule19ArtBundle"]),
        (module18_art_sprites(names), 512, 256, names["kModule18AtlasFolder"], names["kModule18Atlas"]),
        # The top-up window's first atlas: Module17's claim button looks.
        ([sprite(names["kModule17ClaimSprite"], "button", 153, 55, (200, 140, 50, 255), (140, 90, 30, 255),
                 (250, 220, 140, 255), border=[16, 16, 16, 16], radius=12),
          sprite(names["kModule17ClaimPressedSprite"], "button", 153, 55, (230, 170, 70, 255), (170, 110, 40, 255),
                 (255, 235, 170, 255), border=[16, 16, 16, 16], radius=12),
          sprite(names["kModule17ClaimGreySprite"], "button", 153, 55, (120, 116, 110, 255), (80, 78, 74, 255),
                 (170, 166, 160, 255), border=[16, 16, 16, 16], radius=12)],
         256, 256, header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"],
         names["kModule21PayAtlasA"]),
        # Module19's paging arrows, one a way.
        ([sprite(names["kModule19PreviousSprite"], "arrow", 30, 44, (220, 180, 90, 255), edge=(120, 90, 40, 255),
                 dir="left"),
          sprite(names["kModule19NextSprite"], "arrow", 30, 44, (220, 180, 90, 255), edge=(120, 90, 40, 255),
                 dir="right")],
         128, 64, header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule19ArrowAtlas"]),
        (module20_count_sprites(names), 256, 64,
         header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule20CountIconAtlas"]),
        ([sprite(names["kModule26StarFilled"], "icon", 34, 34, (240, 200, 60, 255), (255, 250, 200, 255)),
          sprite(names["kModule26StarEmpty"], "icon", 34, 34, (90, 86, 80, 255), (140, 136, 130, 255))],
         128, 64, names["kModule26StarFolder"], names["kModule26StarBundle"]),
        (module33_art_sprites(names), None, None, names["kModule33ArtFolder"], names["kModule33ArtBundle"]),
        # Module69's puzzle: the window picture and the two boards side by side.
        (module69_puzzle_sprites(names), 2048, 512, names["kModule69PuzzleFolder"], names["kModule69PuzzleBundle"]),
        ([sprite(names["kModule33BadgeAsset"], "button", 70, 35, (180, 60, 50, 255), (120, 36, 30, 255),
                 (240, 210, 150, 255), radius=8, caption="参赛", caption_size=20, ink=[255, 244, 220, 255])],
         None, None, names["kModule33ArtFolder"], names["kModule33BadgeBundle"]),
        (module35_art_sprites(names), None, None, names["kModule35ArtFolder"], names["kModule35ArtBundle"]),
        (module36_art_sprites(names), None, None, names["kModule36BundleFolder"], names["kModule36ArtBundle"]),
        # Module36's run buttons' frame atlas: the ten- and fifty-run
        # buttons' frame and its pressed look.
        ([sprite(names["kModule36RunFrameSprite"], "button", 153, 72, (150, 90, 50, 255), (100, 56, 30, 255),
                 (220, 180, 90, 255), border=[16, 16, 16, 16], radius=12),
          sprite(names["kModule36RunFramePressedSprite"], "button", 153, 72, (120, 70, 40, 255), (80, 44, 24, 255),
                 (220, 180, 90, 255), border=[16, 16, 16, 16], radius=12)],
         256, 256, header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"],
         names["kModule36FrameBundle"]),
        # Module82's battle bar: its art in Module68's atlas.
        (module82_duel_sprites(names), 1024, 256, names["kModule68Folder"], names["kModule68Bundle"]),
        # Module82's name input window: its background picture, 489 x 388.
        ([sprite(names["kModule82NameWindowBackground"], "frame", 489, 388, (64, 52, 40, 245), (38, 30, 24, 245),
                 (210, 176, 100, 255), radius=14)],
         512, 512, names["kModule82UiAssetKind"], names["kModule82NameWindowBundle"]),
        # Module82's notice window: its frame and state marks, the panel
        # under its texts and the item picture.
        ([sprite(names["kModule82NoticePanelSprite"], "frame", 532, 265, (50, 56, 74, 235), (30, 34, 48, 235),
                 (150, 130, 90, 255), radius=12),
          sprite(names["kModule82NoticeIconSprite"], "icon", 223, 223, (200, 150, 60, 255), (255, 240, 200, 255)),
          sprite(names["kModule82NoticeFrameSprite"], "frame", 300, 44, (150, 92, 40, 255), (104, 58, 24, 255),
                 (232, 200, 120, 255), radius=10),
          sprite(names["kModule82NoticeStateSpriteA"], "star", 48, 48, (240, 200, 60, 255), (255, 250, 200, 255)),
          sprite(names["kModule82NoticeStateSpriteB"], "check", 48, 48, (90, 150, 80, 255), (255, 255, 255, 255),
                 (40, 80, 36, 255), ticked=True)],
         1024, 512, names["kModule82UiAssetKind"], names["kModule82NoticeBundle"]),
        # Module42's decoration beside its list, shown 452 x 386.
        ([sprite(names["kModule42DecorationName"], "frame", 452, 386, (70, 90, 80, 255), (36, 48, 44, 255),
                 (196, 164, 96, 255), radius=16)],
         512, 512, names["kModule42DecorationKind"], names["kModule42WindowName"]),
        # Module43's window pictures: its slots, the player lists' tabs and
        # frames, and the tracker panel's badge and list button.
        (module43_window_sprites(names), 512, 512, names["kModule43PictureSuffix"], names["kModule43WindowName"]),
        (module17_art_sprites(names), 128, 128, names["kModule17ArtFolder"], names["kModule17ArtBundle"]),
        ([sprite(names["kModule26TabSprite"], "button", 48, 48, (120, 90, 60, 255), (80, 56, 36, 255),
                 (220, 180, 110, 255), border=[14, 14, 14, 14], radius=10)],
         64, 64, header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"],
         names["kModule26PanelAtlas"]),
        (module26_art_sprites(names), 128, 128, names["kModule26ImageFolder"], names["kModule26ImageBundle"]),
        (module27_art_sprites(names), 2048, 128, names["kModule27ArtFolder"], names["kModule27ArtBundle"]),
        (module77_popup_sprites(names), 256, 256, names["kModule77PopupFolder"], names["kModule77PopupBundle"]),
        (module85_image_sprites(names), 1024, 1024, names["kModule85ImageFolder"], names["kModule85ImageBundle"]),
        # The progress panel's own bundle: the line under each stats row.
        ([sprite(names["kModule85RowLineImage"], "frame", 32, 4, (150, 130, 90, 255), (150, 130, 90, 255),
                 (150, 130, 90, 255))],
         64, 64, names["kModule85WindowBundleFolder"], names["kModule85WindowName"]),
        # The shared board's background, shown 250 x 260.
        ([sprite(names["kInfoBackgroundPicture"], "frame", 250, 260, (40, 44, 58, 215), (22, 24, 34, 215),
                 (150, 130, 90, 255), radius=10)],
         256, 512, names["kInfoBackgroundFolder"], names["kInfoBackgroundBundle"]),
        (module68_art_sprites(names), 512, 128, names["kModule68PanelFolder"], names["kModule68PanelBundle"]),
        # Module65's choice window: its icons from the window's atlas in the
        # icon cells' folder; its ranking's own art.
        (module65_choice_sprites(names), 512, 256,
         header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"], names["kModule65ChoiceIconAtlas"]),
        (module65_choice_rank_sprites(names), 128, 128, names["kModule65ChoiceRankFolder"],
         names["kModule65ChoiceRankBundle"]),
        # Module65's points shop: its own art.
        (module65_shop_sprites(names), 512, 256, names["kModule65ShopFolder"], names["kModule65ShopBundle"]),
        # Module65's swipe contest: its own art.
        (module65_swipe_sprites(names), 1024, 1024, names["kModule65SwipeFolder"], names["kModule65SwipeFolder"]),
        (instance_card_art_sprites(names), 1024, 512, names["kInstanceCardFolder"], names["kInstanceCardBundle"]),
        (instance_window_sprites(names), 256, 128, names["kInstanceWindowFolder"], names["kInstanceWindowBundle"]),
        # The side panel A cards' cleared stamp, shown at its own size.
        ([sprite(names["kInstanceTierStampPicture"], "check", 56, 56, (190, 40, 40, 235), (255, 220, 200, 255),
                 (120, 20, 20, 255), ticked=True)],
         64, 64, names["kInstanceTierStampFolder"], names["kInstanceTierStampBundle"]),
        (milestone_sprites(names), 512, 128, names["kMilestoneImageFolder"], names["kMilestoneImageBundle"]),
        # The instance views' own art: the progress view's, the timer
        # panel's and the choice window's.
        (instance_progress_sprites(names), 256, 256, names["kInstanceViewArtFolder"], names["kInstanceProgressBundle"]),
        ([sprite(names["kInstanceTimerFrameSprite"], "frame", 48, 48, (44, 50, 70, 235), (26, 30, 44, 235),
                 (150, 130, 90, 255), border=[12, 12, 12, 12], radius=8)],
         64, 64, names["kInstanceViewArtFolder"], names["kInstanceTimerBundle"]),
        (instance_choice_own_sprites(names), 1024, 512, names["kInstanceViewArtFolder"], names["kInstanceChoiceBundle"]),
        (hub_entry_item_sprites(names), 512, 256, names["kHubEntryItemAtlasFolder"],
         names["kHubEntryItemAtlasBundle"]),
        (hub_notice_sprites(names), 128, 128, names["kHubNoticeFolder"], names["kHubNoticeBundle"]),
        (hub_stage_sprites(names), 1024, 1024, names["kHubStageBundleFolder"], names["kHubStageWindowBundle"]),
        (hub_stage_button_sprites(names), 128, 64, names["kHubStageBundleFolder"], names["kHubStageButtonBundle"]),
        (hub_banner_sprites(names), None, None, names["kHubBannerBundleSuffix"], names["kHubBannerAtlas"]),
        (hub_target_reward_sprites(names), 256, 128, names["kHubTargetRewardBundleFolder"],
         names["kHubTargetRewardIconBundle"]),
    ]
    for sprites, width, height, folder, bundle in atlases:
        pack_atlas(sprites, folder, bundle, out, bundletool, width, height)
        count += 1
    # Both are shown at their own size: the backdrop under the whole window,
    # a chapter's picture (the window has seven) under its stage path.
    files = [(names["kModule13BackdropPicture"], {"width": 944, "height": 472, "fill": "gradient",
                                                  "color": [60, 80, 110, 255], "color2": [24, 30, 44, 255]}),
             (names["kModule12BackdropPicture"], {"width": 944, "height": 472, "fill": "gradient",
                                                  "color": [70, 64, 96, 255], "color2": [26, 24, 40, 255]}),
             # Module24's entry window banner and its kind-6 window's picture.
             # The banner lies under the pages but for its upper edge, which
             # shows between the title and the pages: a trim of gold lines
             # and studs on a dark band.
             (names["kModule24BannerTexture"], {"width": 760, "height": 60, "color": [0, 0, 0, 0], "shapes": [
                 {"kind": "rect", "x": 0, "y": 0, "w": 760, "h": 18, "color": [96, 60, 30, 255]},
                 {"kind": "rect", "x": 0, "y": 2, "w": 760, "h": 2, "color": [230, 190, 100, 255]},
                 {"kind": "rect", "x": 0, "y": 14, "w": 760, "h": 2, "color": [230, 190, 100, 255]}] + [
                 {"kind": "disc", "x": 20 + 40 * k, "y": 9, "r": 3, "color": [250, 214, 120, 255]}
                 for k in range(19)]}),
             (names["kModule24Kind6Picture"], {"width": 700, "height": 400, "fill": "gradient",
                                               "color": [80, 110, 150, 255], "color2": [30, 40, 64, 255]}),
             (names["kModule18RingTexture"], {"width": 420, "height": 420, "fill": "gradient",
                                              "color": [70, 60, 96, 255], "color2": [30, 26, 44, 255]}),
             (names["kModule18TimePanelTexture"], {"width": 942, "height": 106, "fill": "gradient",
                                                   "color": [150, 120, 80, 255], "color2": [96, 76, 50, 255]}),
             (names["kModule18TitlePicture"], {"width": 320, "height": 56, "fill": "gradient",
                                               "color": [160, 100, 40, 255], "color2": [100, 56, 24, 255],
                                               "caption": "幸运转盘", "caption_size": 32,
                                               "ink": [255, 246, 220, 255]}),
             # Module17's picture fills the window's frame, centred on it as
             # the window places it: a wine-dark backdrop in a gold border,
             # coins heaped on the left and gems on the right, and the card
             # in the middle (the close button on its top edge)
             # with the treasure chest above the reward cells.
             (names["kModule17Picture"], {"width": 940, "height": 510, "fill": "gradient",
                                          "color": [74, 40, 62, 255], "color2": [30, 16, 30, 255], "shapes": [
                                              {"kind": "rect", "x": 0, "y": 0, "w": 940, "h": 6, "color": [222, 182, 100, 255]},
                                              {"kind": "rect", "x": 0, "y": 504, "w": 940, "h": 6, "color": [222, 182, 100, 255]},
                                              {"kind": "rect", "x": 0, "y": 0, "w": 6, "h": 510, "color": [222, 182, 100, 255]},
                                              {"kind": "rect", "x": 934, "y": 0, "w": 6, "h": 510, "color": [222, 182, 100, 255]},
                                              {"kind": "rect", "x": 246, "y": 130, "w": 528, "h": 338, "color": [222, 182, 100, 255]},
                                              {"kind": "rect", "x": 250, "y": 134, "w": 520, "h": 330, "color": [80, 62, 112, 255]},
                                              {"kind": "rect", "x": 250, "y": 296, "w": 520, "h": 168, "color": [52, 40, 80, 255]},
                                              {"kind": "disc", "x": 470, "y": 175, "r": 96, "color": [120, 96, 150, 255]},
                                              {"kind": "ridge", "points": [[390, 161], [470, 125], [550, 161]], "bottom": 165,
                                               "color": [150, 80, 40, 255]},
                                              {"kind": "rect", "x": 390, "y": 161, "w": 160, "h": 80, "color": [130, 70, 36, 255]},
                                              {"kind": "rect", "x": 390, "y": 179, "w": 160, "h": 8, "color": [230, 190, 90, 255]},
                                              {"kind": "rect", "x": 460, "y": 171, "w": 20, "h": 30, "color": [250, 220, 120, 255]},
                                              {"kind": "disc", "x": 356, "y": 231, "r": 14, "color": [250, 210, 90, 255]},
                                              {"kind": "disc", "x": 582, "y": 225, "r": 12, "color": [250, 210, 90, 255]},
                                              {"kind": "disc", "x": 600, "y": 241, "r": 10, "color": [236, 190, 70, 255]},
                                              {"kind": "ridge", "points": [[40, 440], [125, 300], [210, 440]], "bottom": 444,
                                               "color": [200, 150, 50, 255]},
                                              {"kind": "disc", "x": 80, "y": 430, "r": 22, "color": [250, 210, 90, 255]},
                                              {"kind": "disc", "x": 125, "y": 415, "r": 24, "color": [236, 190, 70, 255]},
                                              {"kind": "disc", "x": 170, "y": 432, "r": 20, "color": [250, 210, 90, 255]},
                                              {"kind": "disc", "x": 104, "y": 370, "r": 18, "color": [250, 220, 120, 255]},
                                              {"kind": "disc", "x": 148, "y": 362, "r": 17, "color": [236, 190, 70, 255]},
                                              {"kind": "disc", "x": 126, "y": 320, "r": 15, "color": [250, 220, 120, 255]},
                                              {"kind": "disc", "x": 60, "y": 200, "r": 10, "color": [250, 210, 90, 255]},
                                              {"kind": "disc", "x": 180, "y": 150, "r": 8, "color": [236, 190, 70, 255]},
                                              {"kind": "disc", "x": 830, "y": 410, "r": 26, "color": [70, 150, 220, 255]},
                                              {"kind": "disc", "x": 880, "y": 360, "r": 20, "color": [210, 70, 80, 255]},
                                              {"kind": "disc", "x": 820, "y": 330, "r": 16, "color": [90, 190, 110, 255]},
                                              {"kind": "disc", "x": 870, "y": 440, "r": 14, "color": [190, 110, 220, 255]},
                                              {"kind": "disc", "x": 850, "y": 200, "r": 10, "color": [250, 210, 90, 255]},
                                              {"kind": "disc", "x": 800, "y": 140, "r": 8, "color": [236, 190, 70, 255]}]}),
             (names["kModule19BackgroundPicture"], {"width": 940, "height": 470, "fill": "gradient",
                                                    "color": [60, 70, 96, 255], "color2": [26, 30, 44, 255]}),
             *module16_pictures(names),
             # Module22's main window stands on its full-window picture.
             (names["kModule22MainBackground"], {"width": 1100, "height": 621, "fill": "gradient",
                                                 "color": [52, 60, 84, 255], "color2": [22, 26, 38, 255]}),
             # Module51's window stands on its full-window picture: a dusk
             # landscape in a gold border, the game's name on a plate at the
             # top and a dark field behind the three options.
             (names["kModule51BackgroundPicture"], {
                 "width": 960, "height": 640, "fill": "landscape", "color": [54, 70, 112, 255],
                 "color2": [196, 140, 96, 255], "sun": [255, 226, 170, 255], "far": [64, 84, 84],
                 "near": [34, 48, 40], "caption": "天降宝物", "caption_size": 34, "caption_lift": 272,
                 "thickness": 0, "ink": [255, 236, 170, 255], "shapes": [
                     {"kind": "rect", "x": 0, "y": 0, "w": 960, "h": 8, "color": [40, 28, 20, 255]},
                     {"kind": "rect", "x": 0, "y": 632, "w": 960, "h": 8, "color": [40, 28, 20, 255]},
                     {"kind": "rect", "x": 0, "y": 0, "w": 8, "h": 640, "color": [40, 28, 20, 255]},
                     {"kind": "rect", "x": 952, "y": 0, "w": 8, "h": 640, "color": [40, 28, 20, 255]},
                     {"kind": "rect", "x": 8, "y": 8, "w": 944, "h": 4, "color": [222, 182, 100, 255]},
                     {"kind": "rect", "x": 8, "y": 628, "w": 944, "h": 4, "color": [222, 182, 100, 255]},
                     {"kind": "rect", "x": 8, "y": 8, "w": 4, "h": 624, "color": [222, 182, 100, 255]},
                     {"kind": "rect", "x": 948, "y": 8, "w": 4, "h": 624, "color": [222, 182, 100, 255]},
                     {"kind": "rect", "x": 120, "y": 160, "w": 720, "h": 370, "color": [196, 160, 96, 255]},
                     {"kind": "rect", "x": 123, "y": 163, "w": 714, "h": 364, "color": [46, 38, 34, 255]},
                     {"kind": "rect", "x": 330, "y": 20, "w": 300, "h": 60, "color": [222, 182, 100, 255]},
                     {"kind": "rect", "x": 333, "y": 23, "w": 294, "h": 54, "color": [128, 40, 30, 255]}]}),
             # Module70's bracket stands on this full-window picture.
             (names["kModule70BackgroundTexture"], {"width": 1140, "height": 640, "fill": "gradient",
                                                    "color": [40, 46, 72, 255], "color2": [18, 20, 34, 255]}),
             # Module84's window stands on its two backgrounds, the second
             # a light veil over the first.
             (names["kModule84BackgroundA"], {"width": 974, "height": 535, "fill": "gradient",
                                              "color": [54, 48, 64, 255], "color2": [22, 20, 30, 255]}),
             (names["kModule84BackgroundB"], {"width": 974, "height": 535, "fill": "gradient",
                                              "color": [120, 100, 60, 40], "color2": [20, 20, 20, 0]}),
             # Module68's board stands on its picture (946 x 482).
             (names["kModule68PanelBackdrop"], {"width": 946, "height": 482, "fill": "gradient",
                                                "color": [44, 58, 82, 255], "color2": [20, 26, 40, 255]}),
             # Module65's choice window's picture.
             (names["kModule65ChoicePicture"], {"width": 450, "height": 270, "fill": "landscape",
                                                "color": [60, 90, 140, 255], "color2": [200, 150, 110, 255],
                                                "sun": [255, 236, 190, 255], "far": [70, 96, 90],
                                                "near": [36, 56, 44]}),
             # The request hub's picture window and its event intro's picture
             # (shown 407 x 276).
             (names["kHubPictureBundle"], {"width": 560, "height": 420, "fill": "gradient",
                                           "color": [150, 110, 70, 255], "color2": [60, 40, 30, 255]}),
             (names["kHubEventIntroPicture"], {"width": 407, "height": 276, "fill": "gradient",
                                               "color": [80, 120, 160, 255], "color2": [30, 44, 70, 255]})]
    for chapter in range(1, 8):
        files.append((names["kModule13PicturePrefix"] + str(chapter) + names["kModule13PictureSuffix"],
                      {"width": 500, "height": 250, "fill": "landscape",
                       "color": [70 + 10 * chapter, 110, 150, 255], "color2": [190, 160, 120, 255],
                       "sun": [255, 236, 190, 255], "far": [70, 100 + 6 * chapter, 86], "near": [44, 70, 48]}))
    # Module69's puzzle pieces (pictures 1 and 2, six and four pieces), each
    # piece its own shade so that a shuffled picture shows.
    for picture in (1, 2):
        for prefix, pieces, w in (("kModule69PuzzlePiecePrefixSix", 6, 185), ("kModule69PuzzlePiecePrefixFour", 4, 278)):
            for k in range(1, pieces + 1):
                files.append((names[prefix] + str(picture) + names["kModule69PairSeparator"] + str(k) +
                              names["kModule69PuzzlePieceSuffix"],
                              {"width": w, "height": 204, "fill": "checker", "cell": 17,
                               "color": [60 + 28 * k, 70 + 10 * picture, 150 - 14 * k, 255],
                               "color2": [40 + 24 * k, 50 + 10 * picture, 120 - 12 * k, 255]}))
    # The instance side panels' tier cards (panels A-C, tiers 1-4), each in
    # its tier's colour over its panel's shade.
    tier_colours = {1: (62, 205, 34), 2: (32, 220, 222), 3: (236, 38, 234), 4: (234, 26, 26)}
    for prefix, shade in (("kInstanceTierPictureA", (60, 50, 30)), ("kInstanceTierPictureB", (30, 45, 70)),
                          ("kInstanceTierPictureC", (50, 30, 60))):
        for tier, colour in tier_colours.items():
            top = [int(colour[i] * 0.55 + shade[i] * 0.45) for i in range(3)] + [255]
            bottom = [int(colour[i] * 0.15 + shade[i] * 0.5) for i in range(3)] + [255]
            files.append((names[prefix] + str(tier) + names["kInstanceTierPictureSuffix"],
                          {"width": 200, "height": 260, "fill": "gradient", "color": top, "color2": bottom}))
    # Module97's party cells: a member's portrait by its portrait key, the
    # class (jobs 1-5) of the world's roles and development players: a face
    # over the class's robe before a backdrop of its own shade. The cell's
    # name label reaches into the picture's last rows, which stay clear.
    for key in range(1, 6):
        files.append((names["kModule97PortraitPrefix"] + str(key) + names["kModule97PortraitSuffix"],
                      dict(class_face(key, 50), clear_bottom=names["kModule97PortraitClearRows"])))
    for name, recipe in files:
        if mine():
            write_picture(out, "file/" + name, recipe)
    # Module97's create and leave buttons (125 x 31), one atlas bundle named
    # by its module folder under the folder of its image extension.
    # Each picture carries its button's words.
    pack_atlas([sprite(names["kModule97CreateImage"], "button", 125, 31, (70, 150, 80, 255), (40, 96, 50, 255),
                       (220, 200, 140, 255), radius=8, caption="创建队伍", caption_size=18,
                       ink=[255, 255, 250, 255]),
                sprite(names["kModule97LeaveImage"], "button", 125, 31, (170, 70, 60, 255), (110, 40, 34, 255),
                       (220, 200, 140, 255), radius=8, caption="离开队伍", caption_size=18,
                       ink=[255, 255, 250, 255])],
               names["kModule97ImageExtension"], names["kModule97ButtonFolder"], out, bundletool, 256, 128)
    count += 1
    return count


def module16_pictures(names):
    """Module16's three pictures, all centred on the window's top band: the
    header's backdrop (the window's width, its top 120 rows), the title
    plate over it with the window's name, and the gold trim under the
    header (its top 14 rows drawn, the rest clear)."""
    gold, deep = [236, 196, 110, 255], [120, 36, 30, 255]
    trim = [{"kind": "rect", "x": 0, "y": 2, "w": 900, "h": 3, "color": gold},
            {"kind": "rect", "x": 0, "y": 10, "w": 900, "h": 3, "color": gold}] + [
        {"kind": "disc", "x": 15 + 30 * k, "y": 7, "r": 3, "color": [255, 224, 140, 255]} for k in range(30)]
    return [(names["kModule16Picture1"], {"width": 940, "height": 120, "fill": "gradient",
                                          "color": [96, 40, 34, 255], "color2": [60, 24, 22, 255], "shapes": [
                                              {"kind": "rect", "x": 0, "y": 0, "w": 940, "h": 3, "color": gold},
                                              {"kind": "rect", "x": 0, "y": 117, "w": 940, "h": 3, "color": gold}]}),
            (names["kModule16Picture2"], {"width": 520, "height": 90, "fill": "frame", "border": 4,
                                          "color": [246, 214, 130, 255], "color2": [150, 96, 36, 255],
                                          "caption": "每日登录", "caption_size": 48, "thickness": 4, "ink": deep}),
            (names["kModule16Picture3"], {"width": 900, "height": 60, "color": [0, 0, 0, 0], "shapes": [
                {"kind": "rect", "x": 0, "y": 0, "w": 900, "h": 15, "color": [96, 40, 34, 255]}] + trim})]
