"""The login front end's art, by the names of src/boot/login/LoginNames.h:
the login scene's bundle (ui/login) with the login atlas, one sprite for
each name of its sprites block (the jobs' buttons and captions, frames
and digits, the glyphs of their texts drawn by captiontool), the effects
of its screens (uieffect/) and the role stage's music and voices."""
import json
import os

from .captions import caption_rows
from .common import fail, pack_bundle, read_text
from .models import UI_EFFECT, glb
from .names import LOGIN_NAMES, header_names, namespace_names, sound_folder
from .pictures import wav
from .skins import pack_atlas


GOLD, DARK_GOLD = (232, 196, 120, 255), (150, 110, 50, 255)
# The jobs' names as the role creation's buttons, captions and pictures show them.
JOB_NAMES = ("战士", "法师", "道士", "敬请期待")
# The two lines under each job's name on its caption.
JOB_LINES = (("近身搏杀", "攻守兼备"), ("远程法术", "群攻爆发"), ("召唤治疗", "辅助持久"), ("新的职业", "即将开放"))


def stacked_rows(lines, gap=4, below=0):
    """Caption rows of several lines (text, size), each centred on the
    widest, GAP rows apart, with BELOW empty rows under the last (which
    lifts the block when the sprite centres it)."""
    blocks = [caption_rows(text, size) for text, size in lines]
    width = max(len(b[0]) for b in blocks)
    rows = []
    for i, block in enumerate(blocks):
        left = (width - len(block[0])) // 2
        if i:
            rows += ["0" * width] * gap
        rows += ["0" * left + r + "0" * (width - left - len(r)) for r in block]
    return rows + ["0" * width] * below


def login_frame(w, h, colour, colour2, edge=GOLD, border=0, radius=10, **more):
    return dict({"kind": "frame", "width": w, "height": h, "border": [border] * 4, "radius": radius,
                 "thickness": 2, "color": list(colour), "color2": list(colour2), "edge": list(edge)}, **more)


def login_button(w, h, colour, colour2, caption, captions, edge=GOLD):
    return {"kind": "button", "width": w, "height": h, "radius": 10, "thickness": 2, "color": list(colour),
            "color2": list(colour2), "edge": list(edge), "label": captions[caption], "ink": [255, 244, 214, 255]}


def login_sprites(sprites, captions):
    """The login atlas's sprites by the names of LoginNames.h's sprites
    block, each drawn at the size the screens show it: only the popup's
    frame, which the scene stretches, is sliced; the others are shown at
    their own size (pixel perfect)."""
    red, red2 = (178, 52, 40, 255), (112, 26, 20, 255)
    blue, blue2 = (56, 72, 110, 240), (34, 44, 70, 240)
    dark, dark2 = (26, 28, 40, 235), (16, 18, 26, 235)
    rows = {
        # The panel: the two fields on the left, the login button on the
        # right (the part of it that takes touches).
        "kLoginButton": login_frame(532, 114, dark, dark2, border=0, radius=12, parts=[
            dict(login_frame(190, 32, (8, 8, 12, 255), (20, 20, 28, 255), (110, 100, 80, 255), radius=6), x=136, y=33),
            dict(login_frame(190, 32, (8, 8, 12, 255), (20, 20, 28, 255), (110, 100, 80, 255), radius=6), x=136, y=70),
            dict(login_button(132, 82, red, red2, "登录", captions), x=332, y=24)]),
        "kBar": login_frame(476, 62, blue, blue2),
        "kEnterButton": login_button(220, 66, red, red2, "进入游戏", captions),
        "kNoticeButton": login_button(120, 48, (70, 110, 160, 255), (40, 64, 104, 255), "公告", captions),
        "kCloseButton": {"kind": "close", "width": 52, "height": 52, "thickness": 3, "color": list(red),
                         "color2": [255, 255, 255, 255], "edge": list(GOLD)},
        "kPopupFrame": login_frame(64, 64, (40, 44, 62, 245), (24, 26, 38, 245), border=20, radius=14),
        "kTab": login_frame(268, 50, (62, 70, 96, 255), (44, 50, 70, 255), (140, 150, 176, 255)),
        "kTabSelected": login_frame(268, 50, (214, 168, 84, 255), (150, 108, 46, 255), (255, 236, 170, 255)),
        "kButton": login_frame(264, 59, (64, 120, 72, 255), (38, 80, 44, 255), (190, 230, 170, 255)),
        "kButtonSelected": login_frame(264, 59, (214, 168, 84, 255), (150, 108, 46, 255), (255, 236, 170, 255)),
        "kButtonClosed": login_frame(264, 59, (104, 104, 108, 255), (76, 76, 80, 255), (160, 160, 164, 255)),
        # The panel behind the selected job's caption, below its picture
        # (as tall as the caption's lowest place needs): its heading at the
        # top, the caption in its lower half.
        "kDecoration": login_frame(230, 266, (70, 44, 96, 200), (36, 22, 52, 200), radius=14,
                                   label=stacked_rows([("职业介绍", 24), ("点击右侧职业切换", 15)], gap=6, below=166),
                                   ink=[255, 236, 170, 255]),
        "kRoleBack": login_button(155, 61, red, red2, "返回", captions),
        "kRoleBackPressed": login_button(155, 61, red2, red, "返回", captions),
        "kCreate": login_button(180, 64, red, red2, "创建角色", captions),
        "kCreatePressed": login_button(180, 64, red2, red, "创建角色", captions),
        "kNameBar": login_frame(130, 50, dark, dark2),
        "kRandomName": login_button(60, 44, (70, 110, 160, 255), (40, 64, 104, 255), "随机", captions),
        # The title screen's start button (its caption is a label on it).
        "kStartNormal": login_frame(240, 72, red, red2, radius=14),
        "kStartHover": login_frame(240, 72, (214, 84, 60, 255), red, (255, 236, 170, 255), radius=14),
    }
    made = []
    for key, value in sprites.items():
        if key in rows:
            made.append(dict(rows[key], name=value))
    # The series: status icons, job buttons (selected and not) and captions.
    for status, colour in ((-1, (130, 130, 136, 255)), (0, (210, 60, 50, 255)), (1, (80, 200, 90, 255)),
                           (2, (240, 150, 40, 255))):
        made.append({"name": sprites["kStatusPrefix"] + str(status), "kind": "icon", "width": 18, "height": 18,
                     "thickness": 2, "color": list(colour), "color2": [255, 255, 255, 255], "edge": [30, 30, 30, 255]})
    job_colours = ((150, 50, 44, 255), (56, 84, 150, 255), (120, 70, 160, 255), (130, 110, 40, 255))
    for job, (name, colour) in enumerate(zip(JOB_NAMES, job_colours), start=1):
        # The buttons carry the job's name, the caption its name and two
        # lines on the job (the fourth job has no models yet).
        digit, caption = name, name + "_caption"
        captions = dict(captions, **{digit: caption_rows(name, 30 if len(name) <= 2 else 22),
                                     caption: stacked_rows([(name, 40 if len(name) <= 2 else 26)] +
                                                           [(line, 18) for line in JOB_LINES[job - 1]], gap=6)})
        light = tuple(min(255, c + 50) for c in colour[:3]) + (255,)
        # Round discs drawn square: the screen sets them to 120 x 105 and
        # 90 x 85, which squeezes a disc a little but cuts none of it.
        made.append({"name": sprites["kJobButtonPrefix"] + str(job), "kind": "icon", "width": 120, "height": 120,
                     "thickness": 3, "color": list(light), "color2": [255, 244, 214, 255], "edge": list(GOLD),
                     "label": captions[digit]})
        made.append({"name": sprites["kJobButtonPrefix"] + str(job) + sprites["kUnselectedSuffix"], "kind": "icon",
                     "width": 90, "height": 90, "thickness": 2, "color": list(colour), "color2": [200, 190, 170, 255],
                     "edge": list(DARK_GOLD), "label": captions[digit]})
        size = {1: (137, 128), 2: (118, 150), 3: (130, 148), 4: (118, 150)}[job]
        made.append(login_frame(size[0], size[1], colour, tuple(c // 2 for c in colour[:3]) + (255,),
                                name=sprites["kJobCaptionPrefix"] + str(job), label=captions[caption],
                                ink=[255, 244, 214, 255]))
    drawn = {m["name"] for m in made}
    series = {"kStatusPrefix", "kJobButtonPrefix", "kUnselectedSuffix", "kJobCaptionPrefix"}
    for key, value in sprites.items():
        if key not in series and value not in drawn:
            fail("the login atlas draws no sprite for %s (%s)" % (key, value))
    return made


def build_login_art(src, out, bundletool):
    """The login front end's own art, by the names of LoginNames.h: the
    login scene's bundle with the login atlas, the effects of the server
    window, the role creation and the server cells, and the role stage's
    music and voices. Returns the bundle count."""
    login = header_names(LOGIN_NAMES, ("kLoginBundle", "kLoginBundleFolder", "kEffectFolder", "kStageMusic",
                                       "kVoicePrefix", "kCreateEffect", "kMarkerEffect", "kStartEffect"))
    captions = json.loads(read_text(os.path.join(src, "login_captions.json")))
    pack_atlas(login_sprites(namespace_names(LOGIN_NAMES, "sprites"), captions), login["kLoginBundleFolder"],
               login["kLoginBundle"], out, bundletool)
    count = 1
    effects = [login["kDecorationEffect%d" % i] for i in range(1, 7)] + [login["kCreateEffect"], login["kMarkerEffect"],
                                                                          login["kStartEffect"]]
    for name in effects:
        pack_bundle({name + ".glb": glb(UI_EFFECT)}, login["kEffectFolder"], name, out, bundletool)
        count += 1
    tones = {login["kStageMusic"]: {"tones": [220, 330, 440], "seconds": 2.0, "volume": 0.2, "loop": True}}
    for job, tone in ((1, 392), (2, 523), (3, 659)):
        tones[login["kVoicePrefix"] + str(job)] = {"tones": [tone, tone * 1.5], "seconds": 0.4, "volume": 0.3}
    for name, recipe in tones.items():
        pack_bundle({name + ".wav": wav(recipe)}, sound_folder(), name, out, bundletool)
        count += 1
    return count
