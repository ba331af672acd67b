#!/usr/bin/env python3
"""Builds the development resource sample from its readable sources.

    build.py --src data/dev/src --out build/data/dev --bundletool build/bin/bundletool \
             --captiontool build/bin/captiontool

The output is what the development resource server serves and what the
client downloads (the platform is the iPhone player, so bundles carry the
iPhone bundle extension):

    OUT/res/config/texts.gz      text table        (from src/res/config/texts.txt and features.txt)
    OUT/res/config/list.gz       table names       (the tables below, in order)
    OUT/res/config/bundles.gz    bundle index      (from src/res/config/bundles.txt)
    OUT/res/config/errors.gz     error-code texts  (from src/res/config/errors.txt)
    OUT/res/config/NAME.json.gz  one per table     (src/res/config/tables/NAME.json; item is generated)
    OUT/res/FOLDER/BUNDLE.iphone.assetbundle
                                 one per folder src/res/FOLDER/BUNDLE/ (sound, ui, icon ...)

The loose pictures (src/res/file/X.png.json) become OUT/res/file/X, the
files the client loads by name alone (AssetPaths::SimplePath); a folder
there holding a "_bundle.json" is a bundle folder whose bundle is written
the same way, without an extension (the named screen effects,
src/res/file/effect/popup_NAME/).
Inside a bundle folder, "X.wav.json" describes a tone that becomes X.wav,
"X.png.json" an image that becomes X.png, "X.skin.json" a UI skin that
becomes the atlas texture X.png and its sprite list X_atlas.prefab (the
skin file is the one table of the skin's sprite names; an icon's, a
frame's or a button's "label", rows of alpha digits 0-f, is a caption
drawn on it in its "ink" (white by default), a digit's its glyph or
glyphs; a sprite's "parts" are drawings of their own laid over it at their
top-left x, y, each with its own "caption" if it has one; a "trim"med sprite is packed without its clear margins,
which its description keeps as its "padding"; a "caption", a text, is a
label drawn with the client's default font by captiontool, at its
"caption_size" or smaller until it fits),
"X.glb.json" a
model made in code that becomes X.glb: {"model": "character"} a skinned
two-bone figure with idle, run and attack clips, the attack's animation
events and its animator controller; "mount" a four-legged mount with idle
and run clips, its controller and a "Body/Saddle" child point; "sword" a
held item (root "Grip", child point "Grip/Tip"); "tree" a scenery object;
"ground" a 4 x 4 ground tile; "sparkle" an effect with a spinning additive
core and a particle system; "status" a status ring in map units with the
stack points "slot1" to "slot5" and the point "mark"; "routemark" a flat
ground arrow in map units; {"model": "npc", "robe": RGB, "trim": RGB} a
non-player character in map units with the point "top" for its name (and for its "effect", a child of that name,
hidden at first, with a burst of sparks about the body); a "points" ({NAME: [x, y, z]}) adds to a rigid model
an empty point of each name at that place, a "namedPoints" the same with the names of the feature names files'
keys; a "parts" ({NAME: [x, y, z]}) adds to a rigid model a drawn child of each name at that place, a
"hiddenParts" the same inactive at first;
a "scale" makes a rigid model that many times
larger ({"model": "sparkle", "scale": 80} for an effect in the UI), a "parameter" adds an integer of that
name to an animated one's animator and a
"queue" sets the render queue of its glowing parts (3550: over the UI);
every other file goes in as it is. An optional "_bundle.json" ({"main": NAME}) names the bundle's main
asset; a bundle of a single asset has that one as its main asset.
The feature modules' texts and table rows (src/res/config/features.txt) are
written by the names of the feature names files (src/features/*/*Names.h:
the shared table and each module's own), which the client, the development
server and this builder share; their tables follow
those of tables.txt in the table list.
The development maps (names from src/scene/SceneNames.h, the table the
client and this builder share), for map ids kDevMapId, kBackdropMapId and kStoryMapId,
and the maps of the feature names files (kModule70EventMapId, kModule08EventMapId,
kModule42SpecialTravelMap, kHubStageMapId, kHubStagedMapId):

    OUT/res/map/ID.bytes         the map data file: header, walk cells, triangles
    OUT/res/map/ID/ID.bytes      the same file where the main scene reads it
    OUT/res/map/ID/ID_vN.bytes   a staged map's grid of stage N (1 to 5)
    OUT/res/mID/mID_ROW_COL.png  the ground tiles (272 x 423.81 map units each)
    OUT/res/mID/mID_all.png      the whole-map picture

The player sample (names from src/scene/player/PlayerNames.h): bodies of
the four classes bare and in two outfits (model/role1, role1_body ...), a held sword per
class, an outfit part, a table attachment, a held-item effect and mounts.

The resource update's files (their names come from src/boot/UpdateNames.h,
the table the client and this builder share):

    OUT/res/update/version.txt   the list version ("res=N", line 1) and the
                                 client version ("client=N", line 2)
    OUT/res/update/reslist.gz    the remote resource list: the group order
                                 line, then path,md5,size,group,version for
                                 every other file under OUT/res/ (the
                                 iPhone's name; reslist_other.gz, the same
                                 list, under the other platforms' name)

The client's own bundles, by the names of its headers: the click sound
(src/boot/login/LoginNames.h), the screen blocker's spinner
(src/boot/start/ScreenBlocker.h), the destination marker
(src/scene/services/ActionIndicator.h), the loading illustrations
(src/ui/overlays/LoadingOverlay.h) and the role stage's backdrop and
models (src/boot/login/LoginNames.h), each a model or a tone.

The login front end's art, by the names of src/boot/login/LoginNames.h:
the login scene's bundle (ui/login) with the login atlas, one sprite for
each name of its sprites block (captions from src/login_captions.json, the
glyphs of their texts), the effects of its screens (uieffect/) and the role
stage's music and voices.

The feature modules' generated bundles, by the names of their names files
(FEATURE_MODELS): effects and models of one asset each, and Module93's
skill icons, one atlas bundle per skill of its development table.

The start-up's UI bundles and channel mapping (names from
src/boot/UIAssetLoader.h and src/boot/VersionChecker.h):

    OUT/res/ui/uifont.iphone.assetbundle   the shared font's description
    OUT/res/ui/atlas_b..., atlas_c...      atlases B and C
    OUT/res/channel_folders.txt            the channel-folder mapping

The feature modules' generated assets, which have no source folder, by the
names of their names files (each entry names its folder and bundle by a
key): effects and models (a UI sparkle, a token, a die), atlas bundles
drawn from sprite rows made in code (OUT/res/FOLDER/BUNDLE with the texture
BUNDLE.png and its description BUNDLE_atlas) and loose pictures under
OUT/res/file/.

Everything is deterministic: the same sources give the same bytes.
"""
import argparse
import gzip
import hashlib
import re
import json
import math
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import treasures  # noqa: E402

BUNDLE_EXTENSION = ".iphone.assetbundle"
TABLE_SUFFIX = ".json.gz"


def fail(message):
    print("devdata: " + message, file=sys.stderr)
    sys.exit(2)


def gz(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def read_text(path):
    with open(path, "rb") as f:
        return f.read()


# --- generated content ------------------------------------------------------

def wav(recipe):
    """16-bit mono PCM: a sum of sine tones with a short attack and decay."""
    rate = int(recipe.get("rate", 22050))
    seconds = float(recipe["seconds"])
    tones = recipe["tones"]
    volume = float(recipe.get("volume", 0.5))
    sweep = float(recipe.get("sweep", 0.0))  # Hz per second
    loop = bool(recipe.get("loop", False))
    frames = int(round(rate * seconds))
    out = bytearray()
    for i in range(frames):
        t = i / rate
        env = 1.0
        if not loop:
            env = min(1.0, t / 0.005) * min(1.0, (seconds - t) / 0.03)
        v = 0.0
        for f in tones:
            freq = f + sweep * t
            v += math.sin(2 * math.pi * freq * t)
        v = v / len(tones) * volume * max(0.0, env)
        out += struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
    header = b"RIFF" + struct.pack("<I", 36 + len(out)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    header += b"data" + struct.pack("<I", len(out))
    return header + bytes(out)


def landscape(recipe, x, y, w, h, sky, horizon):
    """A pixel of a painted scene: a sky from "color" down to "color2", a
    sun ("sun", a colour) and two ranges of hills ("far" and "near"), their
    ridges waves of a few lengths."""
    u, v = x / w, y / h
    k = min(1.0, v / 0.7)
    c = [int(round(sky[i] + (horizon[i] - sky[i]) * k)) for i in range(4)]
    sun = recipe.get("sun")
    if sun and ((u - 0.72) ** 2 * (w / h) ** 2 + (v - 0.3) ** 2) ** 0.5 < 0.09:
        c = list(sun)
    far, near = recipe.get("far"), recipe.get("near")
    ridge_far = 0.55 - 0.08 * math.sin(u * 7.1 + 0.6) - 0.05 * math.sin(u * 17.3 + 2.0)
    ridge_near = 0.72 - 0.06 * math.sin(u * 4.3 + 2.4) - 0.03 * math.sin(u * 23.0)
    if far and v > ridge_far:
        c = [int(round(far[i] * (1 - 0.3 * (v - ridge_far)))) for i in range(3)] + [255]
    if near and v > ridge_near:
        c = [int(round(near[i] * (1 - 0.4 * (v - ridge_near)))) for i in range(3)] + [255]
    return c


def picture_shape_covers(shape, x, y):
    """Whether a shape drawn over a picture covers pixel (x, y): a "disc"
    (centre x, y, radius r), a "rect" (x, y, w, h) or a "ridge" (the ground
    below the line through its points [x, y], left to right, down to its
    "bottom" or the picture's)."""
    kind = shape["kind"]
    if kind == "disc":
        return (x - shape["x"]) ** 2 + (y - shape["y"]) ** 2 <= shape["r"] ** 2
    if kind == "rect":
        return shape["x"] <= x < shape["x"] + shape["w"] and shape["y"] <= y < shape["y"] + shape["h"]
    if kind == "ridge":
        points = shape["points"]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / max(1, x1 - x0) <= y <= shape.get("bottom", y)
        return False
    fail("png: unknown shape " + kind)


def png(recipe):
    """RGBA8 PNG: a fill, a vertical gradient, a checker of two colours, a
    painted "landscape" (sky, sun and hills: landscape()) or a frame (a
    border of "border" pixels in the second colour round the first), with
    optional "shapes" over it (picture_shape_covers), an optional caption
    ("label": rows of alpha digits 0-f, centred, in the "ink" colour, white
    by default) and further "texts" at their own places."""
    recipe = with_caption(recipe)
    w, h = int(recipe["width"]), int(recipe["height"])
    a = recipe.get("color", [255, 255, 255, 255])
    b = recipe.get("color2", a)
    kind = recipe.get("fill", "solid")
    cell = int(recipe.get("cell", 8))
    label = recipe.get("label")
    ink = recipe.get("ink", [255, 255, 255, 255])
    lx0 = (w - len(label[0])) // 2 if label else 0
    ly0 = (h - len(label)) // 2 if label else 0
    shapes = recipe.get("shapes", [])
    # Further words at their top-left x, y ("texts": text, size, x, y, ink).
    texts = [(caption_rows(t["text"], t.get("size", CAPTION_SIZE)), int(t["x"]), int(t["y"]),
              t.get("ink", [255, 255, 255, 255])) for t in recipe.get("texts", [])]
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            if kind == "gradient":
                k = y / max(1, h - 1)
                c = [int(round(a[i] + (b[i] - a[i]) * k)) for i in range(4)]
            elif kind == "checker":
                c = a if ((x // cell) + (y // cell)) % 2 == 0 else b
            elif kind == "frame":
                edge = int(recipe.get("border", 4))
                c = b if min(x, y, w - 1 - x, h - 1 - y) < edge else a
            elif kind == "landscape":
                c = landscape(recipe, x, y, w, h, a, b)
            else:
                c = a
            for shape in shapes:
                if picture_shape_covers(shape, x, y):
                    c = shape["color"]
            if label and 0 <= y - ly0 < len(label) and 0 <= x - lx0 < len(label[0]):
                t = int(label[y - ly0][x - lx0], 16) / 15
                c = [int(round(c[i] + (ink[i] - c[i]) * t)) for i in range(3)] + [max(c[3], ink[3]) if t else c[3]]
            for glyphs, tx, ty, tink in texts:
                if 0 <= y - ty < len(glyphs) and 0 <= x - tx < len(glyphs[0]):
                    t = int(glyphs[y - ty][x - tx], 16) / 15
                    c = [int(round(c[i] + (tink[i] - c[i]) * t)) for i in range(3)] + [c[3]]
            rows += bytes(c)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


CAPTION_TOOL = None
CAPTIONS = {}
CAPTION_SIZE = 20


def caption_rows(text, size=CAPTION_SIZE):
    """The glyphs of a caption at a pixel size, drawn by captiontool with
    the client's default font: rows of alpha digits 0-f, top row first."""
    key = (text, int(size))
    if key not in CAPTIONS:
        if not CAPTION_TOOL:
            fail("a caption (%s) needs --captiontool" % text)
        run = subprocess.run([CAPTION_TOOL, str(int(size)), text], capture_output=True)
        if run.returncode != 0:
            fail("captiontool: " + run.stderr.decode("utf-8", "replace").strip())
        lines = run.stdout.decode("ascii").split()
        CAPTIONS[key] = lines[2:]
    return CAPTIONS[key]


def caption_lines(text, size):
    """The glyphs of a caption of one or more lines ("\n" between them),
    each line centred on the widest, 2 pixels apart."""
    lines = [caption_rows(line, size) for line in text.split("\n")]
    width = max(len(rows[0]) for rows in lines)
    out = []
    for i, rows in enumerate(lines):
        if i:
            out += ["0" * width] * 2
        left = (width - len(rows[0])) // 2
        out += ["0" * left + row + "0" * (width - len(row) - left) for row in rows]
    return out


def with_caption(spec):
    """A sprite or picture description whose "caption" (a text, at its
    "caption_size" in pixels, 20 by default, shrunk until it fits the
    width) becomes its "label", centred, or "caption_lift" pixels above
    the middle (below it when negative); a caption with "\n" in it is
    drawn line under line (a plate standing upright spells its words
    downwards)."""
    text = spec.get("caption")
    if not text or "label" in spec:
        return spec
    width = int(spec["width"]) - 2 * int(spec.get("thickness", 2)) - 4
    lift = int(spec.get("caption_lift", 0))
    size = int(spec.get("caption_size", min(CAPTION_SIZE, int(spec["height"]) - 6)))
    rows = caption_lines(text, size)
    while size > 8 and (len(rows[0]) > width or len(rows) + 2 * abs(lift) > int(spec["height"]) - 2):
        size -= 1
        rows = caption_lines(text, size)
    # "caption_shift": the caption stands that many pixels left of the middle
    # (right of it when negative).
    shift = int(spec.get("caption_shift", 0))
    rows = [row + "0" * (2 * shift) if shift >= 0 else "0" * (-2 * shift) + row for row in rows]
    blank = ["0" * len(rows[0])] * (2 * abs(lift))
    return dict(spec, label=rows + blank if lift >= 0 else blank + rows)


def skin(recipe):
    """A UI skin drawn from its sprite list: every sprite drawn by its kind
    and packed in rows into one RGBA texture. Returns (png bytes, atlas
    description). Border order of the description: left, bottom, right, top."""
    tw, th = int(recipe["width"]), int(recipe["height"])
    pix = [[(0, 0, 0, 0)] * tw for _ in range(th)]
    pad = 2
    x = y = pad
    row = 0
    sprites = []

    def inside_round(px, py, w, h, r):
        cx = min(max(px, r), w - 1 - r)
        cy = min(max(py, r), h - 1 - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r

    def label_alpha(label, lx, ly):
        if 0 <= ly < len(label) and 0 <= lx < len(label[ly]):
            return int(label[ly][lx], 16) / 15
        return 0

    def labelled(c, px, py, w, h, label, ink):
        """The pixel of an icon that carries its caption: the caption's
        glyphs (rows of alpha digits 0-f, centred) in the ink colour over a
        dark shadow one pixel down and right."""
        lx, ly = px - (w - len(label[0])) // 2, py - (h - len(label)) // 2
        for colour, alpha in (((20, 20, 24, 255), label_alpha(label, lx - 1, ly - 1)),
                              (ink, label_alpha(label, lx, ly))):
            if alpha:
                c = [int(round(c[i] + (colour[i] - c[i]) * alpha)) for i in range(3)] + [max(c[3], colour[3])]
        return c

    def draw(kind, w, h, spec):
        a = spec.get("color", [255, 255, 255, 255])
        label = spec.get("label")
        b = spec.get("color2", a)
        edge = spec.get("edge", a)
        r = int(spec.get("radius", 0))
        t = int(spec.get("thickness", 2))
        out = []
        for py in range(h):
            line = []
            for px in range(w):
                c = (0, 0, 0, 0)
                if kind == "solid":
                    c = a
                    # "fade": the alpha runs out over that many pixels at the
                    # left and right ends (a separator line)
                    fade = spec.get("fade")
                    if fade:
                        k = min(1.0, (px + 0.5) / fade, (w - px - 0.5) / fade)
                        c = list(a[:3]) + [int(round(a[3] * k))]
                    if label:
                        c = labelled(c, px, py, w, h, label, spec.get("ink", (255, 255, 255, 255)))
                elif kind in ("frame", "button"):
                    # "inset": the frame stands that many pixels in from the
                    # left and right sides, which stay clear (a slim rod).
                    ins = int(spec.get("inset", 0))
                    fx, fw = px - ins, w - 2 * ins
                    # "clear_right": that many right columns stay clear too
                    # (a window frame whose drawn part ends short of the
                    # window's width).
                    fw -= int(spec.get("clear_right", 0))
                    # "plate": the frame fills only that many top rows; the
                    # rows below stay clear (a title plate over the window's
                    # top edge whose picture's middle lies lower).
                    fh = int(spec.get("plate", h))
                    # "drop": the frame starts that many rows down; the rows
                    # above stay clear (a head-up plate whose picture's words
                    # sit low in its frame).
                    drop = int(spec.get("drop", 0))
                    fy, fh = py - drop, fh - drop
                    # "corner": only the top-left corner is drawn, up to the
                    # diagonal where x / width + y / height reaches that
                    # value (a ribbon over a cell's corner), edged along it.
                    corner = spec.get("corner")
                    diagonal = fx / max(1, fw) + fy / max(1, fh) if corner else 0
                    if corner and diagonal > corner:
                        pass
                    elif 0 <= fx < fw and 0 <= fy < fh and inside_round(fx, fy, fw, fh, r):
                        k = fy / max(1, fh - 1)
                        # A hollow frame is its edge alone: the centre stays clear.
                        c = (0, 0, 0, 0) if spec.get("hollow") else \
                            [int(round(a[i] + (b[i] - a[i]) * k)) for i in range(4)]
                        if not inside_round(fx - t if fx >= fw // 2 else fx + t, fy - t if fy >= fh // 2 else fy + t,
                                            fw, fh, r) or fx < t or fy < t or fx >= fw - t or fy >= fh - t:
                            c = edge
                        if corner and diagonal > corner - 2.0 * t / max(1, min(fw, fh)):
                            c = edge
                        if label and c != edge:
                            c = labelled(c, px, py, w, h, label, spec.get("ink", (255, 255, 255, 255)))
                elif kind == "close":
                    d = ((px - w / 2 + 0.5) ** 2 + (py - h / 2 + 0.5) ** 2) ** 0.5
                    if d <= w / 2 - 1:
                        c = edge if d > w / 2 - 1 - t else a
                        u, v = px - w / 2 + 0.5, py - h / 2 + 0.5
                        if (abs(u - v) <= t or abs(u + v) <= t) and abs(u) < w / 4 and abs(v) < h / 4:
                            c = b
                elif kind == "check":
                    if px < t or py < t or px >= w - t or py >= h - t:
                        c = edge
                    else:
                        c = a
                        if spec.get("ticked"):
                            # a tick: down-right from a third, then up-right
                            u, v = px / w, py / h
                            if (abs(v - (u + 0.15)) < 0.09 and 0.2 < u < 0.45) or \
                               (abs(v - (1.05 - u)) < 0.09 and 0.4 < u < 0.85):
                                c = b
                elif kind == "icon":
                    # "margin": the disc stands that many pixels in from the
                    # picture's edge, which stays clear (an entry icon whose
                    # drawn part is smaller than the button it fills).
                    d = ((px - w / 2 + 0.5) ** 2 + (py - h / 2 + 0.5) ** 2) ** 0.5
                    rim = w / 2 - 1 - int(spec.get("margin", 0))
                    if d <= rim:
                        c = edge if d > rim - t else a
                        if d < w / 6 and not label:
                            c = b
                        if label:
                            c = labelled(c, px, py, w, h, label, b)
                elif kind == "glow":
                    # a soft elliptical glow: the colour's alpha at the
                    # centre, fading to nothing at the edge
                    u, v = (px + 0.5 - w / 2) / (w / 2), (py + 0.5 - h / 2) / (h / 2)
                    if u * u + v * v < 1:
                        c = list(a[:3]) + [int(round(a[3] * (1 - u * u - v * v) ** 1.5))]
                elif kind == "rod":
                    # an upright rod with a round knob at each end, filled
                    # top to bottom from the first colour to the second
                    def in_rod(inset):
                        r0, cx = w / 2 - 1 - inset, w / 2 - 0.5
                        knob = min(((px - cx) ** 2 + (py - w / 2 + 0.5) ** 2) ** 0.5,
                                   ((px - cx) ** 2 + (py - h + w / 2 + 0.5) ** 2) ** 0.5) <= r0
                        return knob or (abs(px - cx) <= w / 6 - inset and w / 2 <= py <= h - w / 2)
                    if in_rod(0):
                        k = py / max(1, h - 1)
                        c = [int(round(a[i] + (b[i] - a[i]) * k)) for i in range(4)] if in_rod(t) else edge
                elif kind == "star":
                    # a five-pointed star with an edge (spec "color" the
                    # fill, "edge" the outline)
                    u, v = px + 0.5 - w / 2, py + 0.5 - h / 2
                    r = (u * u + v * v) ** 0.5
                    angle = math.atan2(u, -v) % (2 * math.pi / 5)
                    outer, inner = w / 2 - 1, (w / 2 - 1) * 0.45
                    # the star's radius at this angle: inner at the notches
                    k = abs(angle - math.pi / 5) / (math.pi / 5)
                    edge_r = inner + (outer - inner) * k ** 1.6
                    if r <= edge_r:
                        c = edge if r > edge_r - 1.5 else a
                elif kind == "arrow":
                    # a triangle pointing down (up with "up"; left or right
                    # with "dir"), with an edge
                    side = spec.get("dir") in ("left", "right")
                    ax, ay, aw, ah = (py, px, h, w) if side else (px, py, w, h)
                    back = spec.get("up") or spec.get("dir") == "left"
                    qy = ah - 1 - ay if back else ay
                    half = (ah - 1 - qy) * (aw / 2) / max(1, ah - 1)
                    dx = abs(ax - aw / 2 + 0.5)
                    if qy >= ah // 4 and dx <= half:
                        c = edge if dx > half - 1.5 or qy < ah // 4 + 1 else a
                elif kind == "face":
                    # a round face: two eyes and a mouth (spec "mouth": smile,
                    # flat or open)
                    d = ((px - w / 2 + 0.5) ** 2 + (py - h / 2 + 0.5) ** 2) ** 0.5
                    if d <= w / 2 - 1:
                        c = edge if d > w / 2 - 1 - t else a
                        u, v = (px + 0.5) / w, (py + 0.5) / h
                        if ((u - 0.35) ** 2 + (v - 0.38) ** 2) ** 0.5 < 0.07 or \
                           ((u - 0.65) ** 2 + (v - 0.38) ** 2) ** 0.5 < 0.07:
                            c = b
                        mouth = spec.get("mouth", "smile")
                        if 0.3 < u < 0.7:
                            if mouth == "smile" and abs(v - (0.62 + 0.6 * (u - 0.5) ** 2 * -1 + 0.08)) < 0.05:
                                c = b
                            elif mouth == "flat" and abs(v - 0.68) < 0.04:
                                c = b
                            elif mouth == "open" and ((u - 0.5) ** 2 + (v - 0.68) ** 2) ** 0.5 < 0.1:
                                c = b
                elif kind == "digit" and label:
                    # a glyph of its own: the label's rows in the digits' colour
                    alpha = label_alpha(label, px - (w - len(label[0])) // 2, py - (h - len(label)) // 2)
                    if alpha:
                        c = a[:3] + [int(round(a[3] * alpha))]
                elif kind == "digit":
                    # seven-segment glyphs (spec "glyph": digits or "x"), side
                    # by side in equal cells when there are several
                    glyphs = str(spec.get("glyph", "0"))
                    cell = w / len(glyphs)
                    k = min(len(glyphs) - 1, int(px // cell))
                    g = glyphs[k]
                    u, v = (px + 0.5 - k * cell) / cell, (py + 0.5) / h
                    th_u, th_v = 0.2, 0.1
                    if g == "x":
                        on = 0.15 < u < 0.85 and 0.25 < v < 0.85 and \
                            (abs((u - 0.5) - (v - 0.55)) < 0.1 or abs((u - 0.5) + (v - 0.55)) < 0.1)
                    else:
                        segs = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
                                "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}[g]
                        top, mid, bot = abs(v - 0.1) < th_v, abs(v - 0.5) < th_v / 1.2, abs(v - 0.9) < th_v
                        left, right = abs(u - 0.15) < th_u / 1.5, abs(u - 0.85) < th_u / 1.5
                        upper, lower = 0.1 <= v <= 0.5, 0.5 <= v <= 0.9
                        inner = 0.1 < u < 0.9
                        on = ("a" in segs and top and inner) or ("g" in segs and mid and inner) or \
                             ("d" in segs and bot and inner) or ("f" in segs and left and upper) or \
                             ("b" in segs and right and upper) or ("e" in segs and left and lower) or \
                             ("c" in segs and right and lower)
                    if on:
                        c = a
                else:
                    fail("skin: unknown kind " + kind)
                line.append(tuple(c))
            out.append(line)
        return out

    drawn = []
    for spec in recipe["sprites"]:
        spec = with_caption(spec)
        w, h = int(spec["width"]), int(spec["height"])
        img = draw(spec["kind"], w, h, spec)
        # Parts drawn over it (each a sprite drawing of its own at its
        # top-left x, y), blended by their alpha.
        for part in spec.get("parts", []):
            pw, ph = int(part["width"]), int(part["height"])
            sub = draw(part["kind"], pw, ph, with_caption(part))
            for py in range(ph):
                for px in range(pw):
                    tx, ty = int(part["x"]) + px, int(part["y"]) + py
                    if not (0 <= tx < w and 0 <= ty < h):
                        continue
                    top, under = sub[py][px], img[ty][tx]
                    k = top[3] / 255
                    if k:
                        img[ty][tx] = tuple(int(round(under[i] + (top[i] - under[i]) * k)) for i in range(3)) + \
                            (max(under[3], top[3]),)
        # A trimmed sprite is packed without its clear margins, which the
        # description keeps as its padding (left, bottom, right, top).
        padding = None
        if spec.get("trim"):
            if any(spec.get("border", [0, 0, 0, 0])):
                fail("skin: %s is trimmed and has a border" % spec["name"])
            rows_used = [py for py in range(h) if any(img[py][px][3] for px in range(w))]
            cols_used = [px for px in range(w) if any(img[py][px][3] for py in range(h))]
            if rows_used:
                left, top, right, bottom = cols_used[0], rows_used[0], cols_used[-1], rows_used[-1]
                padding = [left, h - 1 - bottom, w - 1 - right, top]
                img = [line[left:right + 1] for line in img[top:bottom + 1]]
                w, h = right - left + 1, bottom - top + 1
        drawn.append((spec, img, w, h, padding))
    # Packed in rows, the tallest first, so that each row wastes little
    # height: the atlas keeps its power-of-two size, which samples the same
    # on every renderer.
    for spec, img, w, h, padding in sorted(drawn, key=lambda d: -d[3]):
        if x + w + pad > tw:
            x, y, row = pad, y + row + pad, 0
        if y + h + pad > th or w + 2 * pad > tw:
            fail("skin: the sprites do not fit into %dx%d" % (tw, th))
        for py in range(h):
            for px in range(w):
                pix[y + py][x + px] = img[py][px]
        border = spec.get("border", [0, 0, 0, 0])
        # Texture rows run bottom-up in the atlas description (y from the top
        # of the image as drawn here).
        sprites.append({"name": spec["name"], "x": x, "y": y, "width": w, "height": h, "border": border})
        if padding and any(padding):
            sprites[-1]["padding"] = padding
        x += w + pad
        row = max(row, h)
    rows = bytearray()
    for line in pix:
        rows.append(0)
        for c in line:
            rows += bytes(c)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    image = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", tw, th, 8, 6, 0, 0, 0)) +
             chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    return image, sprites


def scaled_model(model, k):
    """A rigid model k times its size: places, boxes and the particles'
    sizes, speeds and pull (for effects shown in the UI, whose unit is a
    pixel)."""
    nodes, clips, controller = model
    out = []
    for node in nodes:
        node = dict(node)
        if node.get("translation"):
            node["translation"] = tuple(v * k for v in node["translation"])
        node["boxes"] = [(tuple(v * k for v in lo), tuple(v * k for v in hi), colour, material)
                         for lo, hi, colour, material in node.get("boxes", [])]
        particles = (node.get("extras") or {}).get("particles")
        if particles:
            particles = dict(particles)
            for key in ("size", "speed"):
                if key in particles:
                    particles[key] = [v * k for v in particles[key]]
            if "gravity" in particles:
                particles["gravity"] = particles["gravity"] * k
            node["extras"] = dict(node["extras"], particles=particles)
        out.append(node)
    clips = [dict(clip, channels=[(n, path, times, [tuple(v * k for v in value) for value in values]
                                   if path == "translation" else values)
                                  for n, path, times, values in clip["channels"]]) for clip in clips]
    return out, clips, controller


def offset_model(model, offset):
    """A rigid model moved by the offset from its origin (the top-level
    nodes' places, kept by their moving clips): a figure centred on the
    place a window gives it rather than standing on it."""
    nodes, clips, controller = model
    moved = lambda at: tuple(a + b for a, b in zip(at, offset))
    top = {i for i, node in enumerate(nodes) if node.get("parent") is None}
    nodes = [dict(node, translation=moved(node.get("translation") or (0, 0, 0))) if i in top else node
             for i, node in enumerate(nodes)]
    clips = [dict(clip, channels=[(n, path, times, [moved(v) for v in values])
                                  if path == "translation" and n in top else (n, path, times, values)
                                  for n, path, times, values in clip["channels"]]) for clip in clips]
    return nodes, clips, controller


def glb(recipe):
    """A glTF 2.0 binary of one of the development models; a rigid one may
    be given a "scale"."""
    kind = recipe.get("model")
    if kind in RIGID_MODELS or kind == "npc":
        model = npc_model(recipe["robe"], recipe["trim"]) if kind == "npc" else RIGID_MODELS[kind]()
        if "points" in recipe:
            nodes, clips, controller = model
            points = [{"name": name, "parent": None, "translation": tuple(float(v) for v in at)}
                      for name, at in sorted(recipe["points"].items())]
            model = (nodes + points, clips, controller)
        if kind == "npc" and "effect" in recipe:
            # A child of that name, hidden at first: a burst of sparks about
            # the body that the scene switches on to play it.
            nodes, clips, controller = model
            effect = {"name": recipe["effect"], "parent": None, "translation": (0, 90, 0),
                      "rotation": quat((1, 0, 0), -90),
                      "extras": {"active": False,
                                 "particles": {"duration": 1.0, "loop": True, "rate": 40,
                                               "bursts": [{"time": 0, "count": 20}], "lifetime": [0.5, 0.9],
                                               "speed": [80.0, 160.0], "size": [6.0, 12.0],
                                               "color": [0.4, 0.85, 1, 1], "gravity": 30.0, "cone": 60,
                                               "maxParticles": 200, "seed": 11, "additive": True}}}
            model = (nodes + [effect], clips, controller)
        if "parts" in recipe:
            # Further drawn children at those places ({NAME: [x, y, z]}): a
            # small glowing box each, whose material the client may retexture.
            nodes, clips, controller = model
            parts = [{"name": name, "parent": None, "translation": tuple(float(v) for v in at),
                      "boxes": [((-0.2, -0.2, -0.02), (0.2, 0.2, 0.02), (1, 1, 1, 0.9), 1)]}
                     for name, at in sorted(recipe["parts"].items())]
            model = (nodes + parts, clips, controller)
        if "hiddenParts" in recipe:
            # The same drawn children, inactive at first: parts that a window
            # switches on.
            nodes, clips, controller = model
            parts = [{"name": name, "parent": None, "translation": tuple(float(v) for v in at),
                      "extras": {"active": False},
                      "boxes": [((-0.2, -0.2, -0.02), (0.2, 0.2, 0.02), (1, 1, 1, 0.9), 1)]}
                     for name, at in sorted(recipe["hiddenParts"].items())]
            model = (nodes + parts, clips, controller)
        if "scale" in recipe:
            model = scaled_model(model, float(recipe["scale"]))
        if "offset" in recipe:
            model = offset_model(model, tuple(float(v) for v in recipe["offset"]))
        if "parameter" in recipe and model[2]:
            # An integer parameter of that name added to the model's animator.
            nodes, clips, controller = model
            parameters = controller["parameters"] + [{"name": recipe["parameter"], "type": "int", "default": 0}]
            model = (nodes, clips, dict(controller, parameters=parameters))
        return rigid_glb(*model, queue=recipe.get("queue"))
    if kind == "cellpet":
        return rigid_glb(*cell_pet_model(recipe["body"], recipe["accent"]), queue=recipe.get("queue"))
    if kind == "treasure":
        return rigid_glb(*treasures.treasure_model(recipe["shape"], recipe["colour"], recipe.get("stand")))
    if kind != "character":
        fail("unknown model recipe %r" % kind)
    return character_glb()


def quat(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h))


class GltfBuffer:
    """The one binary buffer of a glTF 2.0 binary, with its views and accessors."""

    def __init__(self):
        self.blob = bytearray()
        self.views, self.accessors = [], []

    def add(self, fmt, rows, gltf_type, component=5126, target=None, minmax=False):
        """Appends the rows (struct format fmt, 4-byte aligned) as a view and an accessor; the accessor's index."""
        blob = self.blob
        while len(blob) % 4:
            blob.append(0)
        start = len(blob)
        for r in rows:
            blob.extend(struct.pack("<" + fmt, *r))
        view = {"buffer": 0, "byteOffset": start, "byteLength": len(blob) - start}
        if target:
            view["target"] = target
        self.views.append(view)
        acc = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(rows), "type": gltf_type}
        if minmax:
            acc["min"] = [min(r[i] for r in rows) for i in range(len(rows[0]))]
            acc["max"] = [max(r[i] for r in rows) for i in range(len(rows[0]))]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    def pack(self, gltf):
        """The binary file of the JSON part and the buffer, both padded to 4 bytes."""
        blob = self.blob
        text = json.dumps(gltf, separators=(",", ":"), sort_keys=True).encode()
        while len(text) % 4:
            text += b" "
        while len(blob) % 4:
            blob.append(0)
        body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + bytes(blob)
        return struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body


def rigid_glb(nodes, clips=(), controller=None, queue=None):
    """A model of rigid parts: every node may hold boxes (lo, hi, colour,
    material), drawn by its own mesh; clips move the nodes. nodes: dicts with
    name, parent (an index, or None for the scene's roots), translation,
    boxes and extras; clips: dicts with name, channels (node index, path,
    times, values) and extras. Materials: 0 opaque, 1 additive, 2 blended
    without depth."""
    buf = GltfBuffer()
    add = buf.add

    faces = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
    meshes, gnodes = [], []
    for node in nodes:
        g = {"name": node["name"]}
        if node.get("translation"):
            g["translation"] = list(node["translation"])
        if node.get("rotation"):
            g["rotation"] = list(node["rotation"])
        if node.get("extras"):
            g["extras"] = node["extras"]
        primitives = []
        by_material = {}
        for lo, hi, colour, material in node.get("boxes", []):
            by_material.setdefault(material, []).append((lo, hi, colour))
        for material in sorted(by_material):
            positions, colors, indices = [], [], []
            for lo, hi, colour in by_material[material]:
                corners = [(x, y, z) for z in (lo[2], hi[2]) for y in (lo[1], hi[1]) for x in (lo[0], hi[0])]
                for f, quad in enumerate(faces):
                    base = len(positions)
                    shade = 0.7 + 0.05 * f
                    for c in quad:
                        positions.append(corners[c])
                        colors.append((colour[0] * shade, colour[1] * shade, colour[2] * shade, colour[3]))
                    indices += [base, base + 1, base + 2, base, base + 2, base + 3]
            primitives.append({
                "attributes": {"POSITION": add("3f", positions, "VEC3", target=34962, minmax=True),
                               "COLOR_0": add("4f", colors, "VEC4", target=34962)},
                "indices": add("H", [(i,) for i in indices], "SCALAR", component=5123, target=34963),
                "material": material})
        if primitives:
            g["mesh"] = len(meshes)
            meshes.append({"name": node["name"], "primitives": primitives})
        gnodes.append(g)
    for i, node in enumerate(nodes):
        if node.get("parent") is not None:
            gnodes[node["parent"]].setdefault("children", []).append(i)
    if queue is not None:
        for g in gnodes:
            particles = g.get("extras", {}).get("particles")
            if particles:
                g["extras"] = dict(g["extras"], particles=dict(particles, renderQueue=int(queue)))
    animations = []
    for clip in clips:
        samplers, channels = [], []
        for node_index, path, times, values in clip["channels"]:
            width = 4 if path == "rotation" else 3
            t = add("f", [(x,) for x in times], "SCALAR", minmax=True)
            v = add("%df" % width, values, "VEC4" if width == 4 else "VEC3")
            samplers.append({"input": t, "output": v, "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node_index, "path": path}})
        animation = {"name": clip["name"], "samplers": samplers, "channels": channels}
        if clip.get("extras"):
            animation["extras"] = clip["extras"]
        animations.append(animation)
    gltf = {
        "asset": {"version": "2.0", "generator": "devdata"},
        "scene": 0,
        "scenes": [{"nodes": [i for i, n in enumerate(nodes) if n.get("parent") is None]}],
        "nodes": gnodes,
        "materials": [{"name": "opaque", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}},
                      {"name": "glow", "alphaMode": "BLEND",
                       "extras": dict({"additive": True}, **({"renderQueue": int(queue)} if queue is not None else {})),
                       "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}},
                      {"name": "blend", "alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}}],
        "buffers": [{"byteLength": len(buf.blob)}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
    }
    if meshes:
        gltf["meshes"] = meshes
    if animations:
        gltf["animations"] = animations
    if controller:
        gltf["extras"] = {"animator": controller}
    return buf.pack(gltf)


def mount_model():
    """A four-legged mount: a body with a head, legs that swing when it runs,
    and the child point "Body/Saddle" where a rider sits."""
    brown, dark, mane = (0.55, 0.35, 0.2, 1), (0.3, 0.2, 0.12, 1), (0.15, 0.1, 0.08, 1)
    nodes = [
        {"name": "Body", "parent": None, "translation": (0, 0.9, 0),
         "boxes": [((-0.35, -0.3, -0.8), (0.35, 0.3, 0.8), brown, 0)]},
        {"name": "Head", "parent": 0, "translation": (0, 0.35, 0.85),
         "boxes": [((-0.2, -0.15, -0.1), (0.2, 0.45, 0.45), brown, 0), ((-0.05, 0.0, -0.3), (0.05, 0.5, 0.0), mane, 0)]},
        {"name": "Saddle", "parent": 0, "translation": (0, 0.35, 0)},
    ]
    legs = []
    for x in (-0.25, 0.25):
        for z in (-0.6, 0.6):
            legs.append(len(nodes))
            nodes.append({"name": "Leg%d" % len(legs), "parent": 0, "translation": (x, -0.3, z),
                          "boxes": [((-0.08, -0.6, -0.08), (0.08, 0.0, 0.08), dark, 0)]})
    swing = []
    for k, leg in enumerate(legs):
        sign = 1 if k in (0, 3) else -1
        swing.append((leg, "rotation", [0, 0.2, 0.4],
                      [quat((1, 0, 0), 30 * sign), quat((1, 0, 0), -30 * sign), quat((1, 0, 0), 30 * sign)]))
    clips = [
        {"name": "idle", "channels": [(1, "rotation", [0, 1, 2],
                                       [quat((1, 0, 0), 0), quat((1, 0, 0), 12), quat((1, 0, 0), 0)])]},
        {"name": "run", "channels": swing + [(0, "translation", [0, 0.2, 0.4],
                                               [(0, 0.9, 0), (0, 1.0, 0), (0, 0.9, 0)])]},
    ]
    controller = {
        "parameters": [{"name": "speed", "type": "float", "default": 0}],
        "defaultState": "idle",
        "states": [{"name": "idle", "clip": "idle", "tag": "Idle"}, {"name": "run", "clip": "run", "tag": "Move"}],
        "transitions": [
            {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
            {"from": "run", "to": "idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]},
        ],
    }
    return nodes, clips, controller


def sword_model():
    """A held item: a sword whose root "Grip" goes into a hand, with the
    child point "Grip/Tip" at the blade's end."""
    nodes = [
        {"name": "Grip", "parent": None,
         "boxes": [((-0.04, -0.15, -0.04), (0.04, 0.1, 0.04), (0.35, 0.2, 0.1, 1), 0),
                   ((-0.18, 0.1, -0.05), (0.18, 0.16, 0.05), (0.8, 0.7, 0.2, 1), 0),
                   ((-0.05, 0.16, -0.02), (0.05, 1.1, 0.02), (0.85, 0.88, 0.92, 1), 0)]},
        {"name": "Tip", "parent": 0, "translation": (0, 1.1, 0)},
    ]
    return nodes, (), None


def tree_model():
    """A scenery object: a tree of a trunk and two crown blocks, and the two
    parts its scenery switches on (inactive at first): "occupied", a straw
    band round the trunk while the own character hides in it, and "reveal",
    a red flag over the crown when the one hidden in it is found."""
    nodes = [
        {"name": "Trunk", "parent": None,
         "boxes": [((-0.15, 0, -0.15), (0.15, 1.2, 0.15), (0.4, 0.26, 0.13, 1), 0)]},
        {"name": "Crown", "parent": 0, "translation": (0, 1.2, 0),
         "boxes": [((-0.7, 0, -0.7), (0.7, 0.8, 0.7), (0.2, 0.55, 0.2, 1), 0),
                   ((-0.45, 0.8, -0.45), (0.45, 1.4, 0.45), (0.25, 0.65, 0.25, 1), 0)]},
        {"name": "occupied", "parent": None, "extras": {"active": False},
         "boxes": [((-0.22, 0.4, -0.22), (0.22, 0.7, 0.22), (0.85, 0.75, 0.35, 1), 0)]},
        {"name": "reveal", "parent": None, "translation": (0, 2.7, 0), "extras": {"active": False},
         "boxes": [((-0.03, 0, -0.03), (0.03, 0.6, 0.03), (0.3, 0.2, 0.1, 1), 0),
                   ((0.03, 0.35, -0.02), (0.4, 0.6, 0.02), (0.9, 0.15, 0.1, 1), 0)]},
    ]
    return nodes, (), None


def ground_model():
    """A ground tile: 4 x 4 units of grass in a checker of two greens, its
    top at y 0."""
    boxes = []
    for i in range(4):
        for j in range(4):
            colour = (0.3, 0.55, 0.25, 1) if (i + j) % 2 == 0 else (0.35, 0.62, 0.28, 1)
            boxes.append(((i - 2.0, -0.1, j - 2.0), (i - 1.0, 0.0, j - 1.0), colour, 0))
    return [{"name": "Tile", "parent": None, "boxes": boxes}], (), None


def sparkle_model():
    """An effect: a glowing core that spins ("spin" clip) and a looping
    burst of sparks, drawn additively."""
    nodes = [
        {"name": "Core", "parent": None, "translation": (0, 0.5, 0),
         "boxes": [((-0.15, -0.15, -0.15), (0.15, 0.15, 0.15), (1, 0.8, 0.3, 0.9), 1)]},
        {"name": "Sparks", "parent": None, "translation": (0, 0.5, 0), "rotation": quat((1, 0, 0), -90),
         "extras": {"particles": {"duration": 1.5, "loop": True, "rate": 30, "bursts": [{"time": 0, "count": 12}],
                                  "lifetime": [0.6, 1.0], "speed": [1.0, 2.0], "size": [0.06, 0.14],
                                  "color": [1, 0.75, 0.3, 1], "gravity": 0.4, "cone": 35, "maxParticles": 150,
                                  "seed": 7, "additive": True}}},
    ]
    clips = [{"name": "spin", "channels": [(0, "rotation", [0, 0.5, 1],
                                            [quat((0, 1, 0), 0), quat((0, 1, 0), 180), quat((0, 1, 0), 360)])]}]
    return nodes, clips, None


def cell_pet_model(body, accent):
    """A record's figure for a 100 x 100 picture cell, in pixels: a small
    beast facing the camera, drawn in the order of its parts without
    depth (material 2). The cell turns its model half round about the
    vertical and the view's axes, which stands it upside down, so the figure
    is made head down and comes out upright."""
    body, accent = tuple(body) + (1,), tuple(accent) + (1,)
    dark = (0.12, 0.1, 0.14, 1)
    parts = [((-14, -40, -1), (-7, -28, 1), accent), ((7, -40, -1), (14, -28, 1), accent),
             ((18, -22, -1), (32, -12, 1), accent),
             ((-20, -30, -1), (20, 4, 1), body),
             ((-15, 28, -1), (-6, 40, 1), accent), ((6, 28, -1), (15, 40, 1), accent),
             ((-16, 4, -1), (16, 30, 1), body),
             ((-10, 14, -2), (-4, 20, 2), dark), ((4, 14, -2), (10, 20, 2), dark),
             ((-4, 8, -2), (4, 11, 2), dark)]
    # The figure stands in the cell's lower half, so that the cell's name
    # label across the middle reads over its head.
    scale, lift = 0.52, 28.5
    parts = [((lo[0] * scale, lo[1] * scale - lift, lo[2]), (hi[0] * scale, hi[1] * scale - lift, hi[2]), colour)
             for lo, hi, colour in parts]
    flipped = [((lo[0], -hi[1], lo[2]), (hi[0], -lo[1], hi[2]), colour, 2) for lo, hi, colour in parts]
    return [{"name": "Figure", "parent": None, "boxes": flipped}], (), None


def npc_model(robe, trim):
    """A non-player character in map units (about 150 high, as the player
    bodies): legs, a long robe in its own colour with a trim, arms and head,
    and the point "top" over the head where the scene hangs its name; an
    idle clip that breathes, a walk, and a fall whose end tells the actor
    that its death is complete; the animator of the player bodies drives
    them."""
    skin, dark = (0.95, 0.8, 0.65, 1), (0.25, 0.2, 0.2, 1)
    robe, trim = tuple(robe) + (1,), tuple(trim) + (1,)
    nodes = [
        {"name": "legs", "parent": None, "boxes": [((-18, 0, -10), (-4, 40, 10), dark, 0),
                                                   ((4, 0, -10), (18, 40, 10), dark, 0)]},
        {"name": "body", "parent": None, "translation": (0, 30, 0),
         "boxes": [((-28, 0, -15), (28, 90, 15), robe, 0), ((-29, 40, -16), (29, 48, 16), trim, 0),
                   ((-40, 35, -9), (-28, 85, 9), robe, 0), ((28, 35, -9), (40, 85, 9), robe, 0),
                   ((-15, 90, -15), (15, 122, 15), skin, 0)]},
        {"name": "top", "parent": None, "translation": (0, 175, 0)},
    ]
    clips = [{"name": "idle", "channels": [(1, "translation", [0, 1.5, 3], [(0, 30, 0), (0, 32, 0), (0, 30, 0)])]},
             {"name": "run", "channels": [(1, "rotation", [0, 0.25, 0.5],
                                           [quat((0, 1, 0), -15), quat((0, 1, 0), 15), quat((0, 1, 0), -15)])]},
             {"name": "dead", "channels": [(1, "rotation", [0, 0.5], [quat((1, 0, 0), 0), quat((1, 0, 0), -80)])],
              "extras": DEATH_EVENTS},
             attack_clip((0, 30, 0))]
    return nodes, clips, player_controller()


def status_model():
    """A status shown over an entity, in map units: a glowing ring over the
    head (a body is about 150 high), the five points "slot1" to "slot5" on
    it where stack objects hang, and the point "mark" at its centre."""
    glow = (0.55, 0.85, 1, 0.9)
    boxes = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        x, z = 40 * math.cos(a), 40 * math.sin(a)
        boxes.append(((x - 7, 182, z - 7), (x + 7, 188, z + 7), glow, 1))
    nodes = [{"name": "Ring", "parent": None, "boxes": boxes}]
    for i in range(1, 6):
        a = 2 * math.pi * (i - 1) / 5
        nodes.append({"name": "slot%d" % i, "parent": None, "translation": (40 * math.cos(a), 190, 40 * math.sin(a))})
    nodes.append({"name": "mark", "parent": None, "translation": (0, 185, 0),
                  "boxes": [((-5, -5, -5), (5, 5, 5), (1, 0.9, 0.4, 1), 1)]})
    return nodes, (), None


def route_mark_model():
    """A ground mark of the route display, in map units: a flat arrow
    pointing along +x, its top just over the ground."""
    colour = (1, 0.85, 0.3, 0.9)
    return [{"name": "Arrow", "parent": None,
             "boxes": [((-40, 0, -8), (20, 2, 8), colour, 1), ((20, 0, -20), (32, 2, 20), colour, 1),
                       ((32, 0, -12), (42, 2, 12), colour, 1), ((42, 0, -5), (50, 2, 5), colour, 1)]}], (), None


RIGID_MODELS = {"mount": mount_model, "sword": sword_model, "tree": tree_model, "ground": ground_model,
                "sparkle": sparkle_model, "status": status_model, "routemark": route_mark_model}


def character_glb():
    # Two stacked boxes: the lower one follows the joint "Hips", the upper
    # one "Spine" (one unit above); "Hand" is an attach point on the spine.
    def box(x0, y0, z0, x1, y1, z1):
        corners = [(x, y, z) for z in (z0, z1) for y in (y0, y1) for x in (x0, x1)]
        faces = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
        return corners, faces
    positions, colors, joints, weights, indices = [], [], [], [], []
    for joint, (lo, hi, colour) in enumerate([((-0.4, 0.0, -0.25), (0.4, 1.0, 0.25), (0.85, 0.3, 0.25, 1)),
                                              ((-0.5, 1.0, -0.3), (0.5, 2.0, 0.3), (0.25, 0.45, 0.9, 1))]):
        corners, faces = box(*lo, *hi)
        for f, quad in enumerate(faces):
            base = len(positions)
            shade = 0.7 + 0.05 * f
            for c in quad:
                positions.append(corners[c])
                colors.append((colour[0] * shade, colour[1] * shade, colour[2] * shade, 1.0))
                joints.append((joint, 0, 0, 0))
                weights.append((1.0, 0.0, 0.0, 0.0))
            # counter-clockwise seen from outside, as glTF wants
            indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    buf = GltfBuffer()
    add = buf.add
    a_pos = add("3f", positions, "VEC3", target=34962, minmax=True)
    a_col = add("4f", colors, "VEC4", target=34962)
    a_joint = add("4H", joints, "VEC4", component=5123, target=34962)
    a_weight = add("4f", weights, "VEC4", target=34962)
    a_index = add("H", [(i,) for i in indices], "SCALAR", component=5123, target=34963)
    ident = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
    spine_inv = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1)  # column-major: translate(0, -1, 0)
    a_bind = add("16f", [ident, spine_inv], "MAT4")
    samplers, channels = [], []
    def channel(times, values, node, path, fmt, gltf_type, interpolation="LINEAR"):
        t = add("f", [(x,) for x in times], "SCALAR", minmax=True)
        v = add(fmt, values, gltf_type)
        samplers.append({"input": t, "output": v, "interpolation": interpolation})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
    animations = []
    # idle: the spine sways 10 degrees about z and back over two seconds
    channel([0, 1, 2], [quat((0, 0, 1), 0), quat((0, 0, 1), 10), quat((0, 0, 1), 0)], 2, "rotation", "4f", "VEC4")
    animations.append({"name": "idle", "samplers": samplers, "channels": channels})
    samplers, channels = [], []
    # run: the hips bob, the spine leans forward and twists
    channel([0, 0.25, 0.5], [(0, 0, 0), (0, 0.2, 0), (0, 0, 0)], 1, "translation", "3f", "VEC3")
    channel([0, 0.25, 0.5], [quat((0, 1, 0), -25), quat((0, 1, 0), 25), quat((0, 1, 0), -25)], 2, "rotation", "4f",
            "VEC4")
    animations.append({"name": "run", "samplers": samplers, "channels": channels})
    samplers, channels = [], []
    # attack: the spine swings forward 40 degrees and back
    channel([0, 0.3, 0.6], [quat((1, 0, 0), 0), quat((1, 0, 0), 40), quat((1, 0, 0), 0)], 2, "rotation", "4f",
            "VEC4")
    # Its events call the actor's receiver by name: the hit at the swing's
    # peak, the end of the action when it is back.
    animations.append({"name": "attack", "samplers": samplers, "channels": channels,
                       "extras": {"events": [{"time": 0.3, "function": "OnEvent1"},
                                             {"time": 0.6, "function": "OnEvent2"}]}})
    # The animator controller travels with the model (see Animator.h).
    controller = {
        "parameters": [{"name": "speed", "type": "float", "default": 0},
                       {"name": "attack", "type": "trigger"},
                       {"name": "State", "type": "int", "default": 0}],
        "defaultState": "idle",
        "states": [{"name": "idle", "clip": "idle", "tag": "Idle"},
                   {"name": "run", "clip": "run", "tag": "Move", "speed": 1.5},
                   {"name": "attack", "clip": "attack", "tag": "Attack", "loop": False}],
        "transitions": [
            {"from": "any", "to": "attack", "conditions": [{"parameter": "attack", "mode": "if"}]},
            {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
            # The actors' model animator writes "State" (0 idle, 1 run).
            {"from": "idle", "to": "run", "conditions": [{"parameter": "State", "mode": "equals", "threshold": 1}]},
            {"from": "run", "to": "idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1},
                                                         {"parameter": "State", "mode": "equals", "threshold": 0}]},
            {"from": "attack", "to": "idle", "exitTime": 1.0},
        ],
    }
    gltf = {
        "asset": {"version": "2.0", "generator": "devdata"},
        "extras": {"animator": controller},
        "scene": 0,
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [
            {"name": "Body", "mesh": 0, "skin": 0},
            {"name": "Hips", "children": [2]},
            {"name": "Spine", "translation": [0, 1, 0], "children": [3]},
            {"name": "Hand", "translation": [0.6, 0.8, 0]},
        ],
        "meshes": [{"name": "Body", "primitives": [{
            "attributes": {"POSITION": a_pos, "COLOR_0": a_col, "JOINTS_0": a_joint, "WEIGHTS_0": a_weight},
            "indices": a_index, "material": 0}]}],
        "materials": [{"name": "character", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}}],
        "skins": [{"joints": [1, 2], "inverseBindMatrices": a_bind}],
        "animations": animations,
        "buffers": [{"byteLength": len(buf.blob)}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
    }
    return buf.pack(gltf)


def shop_sell_prices(items, shops):
    """An item Module92's shops sell sells back (its "price", which the item
    windows show as 售价) for half its lowest price in the goods, at least
    1, in that goods' currency: never for more than the shop asks."""
    lowest = {}
    for goods in shops.get("goods", {}).values():
        for row in goods:
            item, price, kind = str(row["item"]), int(row["price"]), int(row["priceKind"])
            if item not in items:
                fail("module92.json: the goods item %s is no item" % item)
            if item not in lowest or price < lowest[item][0]:
                lowest[item] = (price, kind)
    for item, (price, kind) in lowest.items():
        items[item]["price"] = max(1, price // 2)
        if 1 <= kind <= 4:
            items[item]["currency"] = kind


def item_uses(items, packs):
    """Marks each item by what using it does, as the development world plays
    it (tools/devserver/world_data.h, "using an item"): a sword (kind 1) or
    armour (kind 2) is put on, a potion (kind 3) heals, a pack (a row of
    packcontents.json) opens; an item whose use opens a feature ("jump") is
    used on the client. Any other item has no use: "equipNumber" 1 keeps a
    quick tap on it from using it (a notice instead) and its detail without
    the use button. Only a potion and a pack can be used all at once:
    "number3" 1 takes the use-all button away from the others."""
    for item_id, row in items.items():
        wearable = row["kind"] in (1, 2)
        heals = row["kind"] == 3
        opens = item_id in packs
        if not (wearable or heals or opens or "jump" in row):
            row["equipNumber"] = 1
        if not (heals or opens):
            row["number3"] = 1


def item_table(recipe):
    """The item table: the largest table of the sample, made from a short
    description so that the benchmark has a table of realistic size."""
    kinds = recipe["kinds"]
    qualities = recipe["qualities"]
    parts = recipe["name_parts"]
    table = {}
    for n in range(int(recipe["count"])):
        item_id = int(recipe["first_id"]) + n
        kind = kinds[n % len(kinds)]
        quality = (n * 7) % len(qualities)
        name = parts[n % len(parts)] + parts[(n // len(parts)) % len(parts)] + kind["name"]
        table[str(item_id)] = {
            "id": item_id,
            "name": name,
            "kind": kind["id"],
            "quality": quality,
            "qualityName": qualities[quality],
            "level": 1 + (n * 13) % 80,
            "price": 10 * (1 + (n * 37) % 500),
            # The price's currency: one of the four kinds of the bag's amounts.
            "currency": 1 + n % 4,
            "stack": 1 if kind["id"] < 3 else 99,
            "icon": 1001 + n % 4,
            "desc": recipe["desc"].format(name=name, level=1 + (n * 13) % 80),
            # The stat list: [stat key, value] pairs (the detail panels' stat lines).
            "list": [[k, ((n + 1) * (i + 3)) % 250] for i, k in enumerate(kind["stats"])],
        }
        # Where the generated items are had (a text whose window names link).
        if "source" in recipe:
            table[str(item_id)]["source"] = recipe["source"]
    # Generated items whose use opens a feature ("jumps": item id -> jump;
    # Module47's pieces open its window at their entry).
    for item_id, jump in recipe.get("jumps", {}).items():
        if item_id not in table:
            fail("item.gen.json: the jump of item %s names no generated item" % item_id)
        table[item_id]["jump"] = int(jump)
    # Generated items that carry a display number ("number1", shown by the
    # market's rows in the level format): item id -> number.
    for item_id, number in recipe.get("numbers", {}).items():
        if item_id not in table:
            fail("item.gen.json: the number of item %s names no generated item" % item_id)
        table[item_id]["number1"] = int(number)
    # The items the scenes, the tests and the development server name by id
    # ("items": rows of id, name, kind, quality, level and icon, and the
    # jump of an item whose use opens a feature, the type, tag and class of
    # one for an equipment part).
    for row in recipe.get("items", []):
        item_id = int(row["id"])
        if str(item_id) in table:
            fail("item.gen.json: item %d is generated and listed" % item_id)
        kind = next((k for k in kinds if k["id"] == row["kind"]), None)
        if kind is None:
            fail("item.gen.json: item %d has no kind %s" % (item_id, row["kind"]))
        quality = int(row["quality"])
        table[str(item_id)] = {
            "id": item_id,
            "name": row["name"],
            "kind": kind["id"],
            "quality": quality,
            # A listed item may be of a quality past the generated ones'
            # (it names its quality itself).
            "qualityName": row.get("qualityName") or qualities[quality],
            "level": int(row["level"]),
            "price": 10,
            # The price's currency: the first of the bag's amounts unless the
            # row names one.
            "currency": 1,
            "stack": 1 if kind["id"] < 3 else 99,
            "icon": int(row["icon"]),
            "desc": recipe["desc"].format(name=row["name"], level=int(row["level"])),
        }
        # An item's jump: the feature its use opens.
        if "jump" in row:
            table[str(item_id)]["jump"] = int(row["jump"])
        # A general item's type number and tag (a look's slot and its part).
        if "type" in row:
            table[str(item_id)]["type"] = int(row["type"])
        if "tag" in row:
            table[str(item_id)]["tag"] = str(row["tag"])
        # An appearance item's part node (its outfit parts, its held item's effects).
        if "node" in row:
            table[str(item_id)]["node"] = row["node"]
        # The class an item for an equipment part is made for (the
        # development character's is 1).
        if "class" in row:
            table[str(item_id)]["model"] = int(row["class"])
        # What the item windows read: the price and its currency, the kind
        # number the detail window picks its panel by and where the item is had.
        for key in ("price", "currency", "kindNumber"):
            if key in row:
                table[str(item_id)][key] = int(row[key])
        if "source" in row:
            table[str(item_id)]["source"] = str(row["source"])
        # A description of its own (an item whose text a window shows as a tip).
        if "desc" in row:
            table[str(item_id)]["desc"] = str(row["desc"])
        # Further values of the row under their own keys (an equipment
        # piece's stat ranges, an item's entry for a feature's window).
        for key, value in row.get("values", {}).items():
            table[str(item_id)][key] = int(value)
        # Keys and values named by the feature names files: a general item's
        # configured stats ({"kStatA": 40}), a model item's model (the name
        # of its asset, by its key) and extra description text.
        # An item's kind text (the kind that Module52's name dialog tests), by its key.
        if "textA" in row:
            table[str(item_id)]["textA"] = feature_names()[row["textA"]]
        if any(key in row for key in ("baseStats", "modelAsset", "extraText", "module73Hint")):
            names = feature_names()
            for key, value in row.get("baseStats", {}).items():
                table[str(item_id)][names[key]] = int(value)
            if "modelAsset" in row:
                table[str(item_id)][names["kModelItemModelSuffix"].lstrip(".")] = names[row["modelAsset"]]
            if "extraText" in row:
                table[str(item_id)][names["kModelItemExtraTextKey"]] = str(row["extraText"])
            # Module73's line about how the item is had (its cells show the first line).
            if "module73Hint" in row:
                table[str(item_id)][names["kModule73ConfigLineSuffix"].lstrip(".")] = str(row["module73Hint"])
    return table


# --- the update's names ------------------------------------------------------

NAMES_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "boot", "UpdateNames.h")
LIST_VERSION = 1
CLIENT_VERSION = 1


def header_names(header, required, members=False):
    """The string and whole-number constants of a C++ names header, by name
    (with members, a class's static constants as well); fails when one of
    the required names is missing."""
    with open(header, encoding="utf-8") as f:
        text = f.read()
    kinds = "(?:inline|static)" if members else "inline"
    names = dict(re.findall(kinds + r' constexpr const char\* (k\w+) = "([^"]*)";', text))
    names.update({k: int(v) for k, v in re.findall(r'inline constexpr int32_t (k\w+) = (\d+);', text)})
    for key in required:
        if key not in names:
            fail("%s does not name %s" % (header, key))
    return names


def update_names():
    return header_names(NAMES_HEADER, ("kRemoteList", "kRemoteListOther", "kVersionFile", "kListVersionKey",
                                       "kClientVersionKey", "kDefaultGroup"))


def build_update(out):
    names = update_names()
    res = os.path.join(out, "res")
    update_dir = os.path.dirname(names["kRemoteList"])
    files = []
    for folder, dirs, entries in os.walk(res):
        dirs.sort()
        for name in sorted(entries):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, res).replace(os.sep, "/")
            if rel.split("/")[0] == update_dir:
                continue
            files.append(rel)
    group = names["kDefaultGroup"]
    lines = [group]
    for rel in files:
        data = read_text(os.path.join(res, rel))
        lines.append("%s,%s,%d,%s,%d" % (rel, hashlib.md5(data).hexdigest(), len(data), group, LIST_VERSION))
    listed = gz(("\n".join(lines) + "\n").encode("utf-8"))
    for key in ("kRemoteList", "kRemoteListOther"):
        write(os.path.join(res, names[key]), listed)
    # The client version the server wants: the one the development client
    # ships (data/Raw/client_version.txt), so that it goes on.
    version = "%s=%d\n%s=%d\n" % (names["kListVersionKey"], LIST_VERSION, names["kClientVersionKey"], CLIENT_VERSION)
    write(os.path.join(res, names["kVersionFile"]), version.encode("utf-8"))
    return len(files)


# --- the start-up UI assets and the channel mapping ------------------------------

UI_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "boot", "UIAssetLoader.h")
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
VERSION_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "boot",
                             "VersionChecker.h")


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
        with tempfile.TemporaryDirectory() as stage:
            for f, data in files.items():
                write(os.path.join(stage, f), data)
            target = os.path.join(out, "res", folder, name + BUNDLE_EXTENSION)
            cmd = [bundletool, "build", stage, target, "--name", folder + "/" + name,
                   "--main", name + ui["kAtlasSuffix"]]
            r = subprocess.run(cmd, capture_output=True, text=True)
            if r.returncode != 0:
                fail("bundletool failed for %s/%s: %s" % (folder, name, r.stderr.strip()))
        count += 1
    # The start-up boxes' atlas: only the development skin's sprites they draw,
    # so that its picture is small (the boxes live the whole game).
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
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


# --- the development maps -----------------------------------------------------

SCENE_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "scene", "SceneNames.h")
TILE_WIDTH, TILE_HEIGHT = 272.0, 423.81
# Map id key -> (tile columns, tile rows); the map covers them exactly.
DEV_MAPS = (("kDevMapId", 5, 3), ("kBackdropMapId", 3, 2), ("kStoryMapId", 17, 3))
# The maps the development world moves the own character to (their ids
# from the feature names files): the bracket event's map, the two-sided
# event's, the map of Module42's travel (large enough for its place) and
# the request hub's stage map, the map of the guide's story (large
# enough for the story's points), Module03's side-panel map, Module69's
# match map and Module71's two rank maps.
FEATURE_MAPS = (("kModule70EventMapId", 3, 2), ("kModule08EventMapId", 3, 2), ("kModule42SpecialTravelMap", 25, 17),
                ("kHubStageMapId", 3, 2), ("kHubStagedMapId", 3, 2), ("kGuideStoryMapId", 13, 10),
                ("kModule03SideMapId", 3, 2), ("kModule69MapId", 3, 2), ("kModule71BoardMapA", 3, 2),
                ("kModule71BoardMapB", 3, 2), ("kHubSpotMapId", 4, 3), ("kHubSlotMapId", 4, 3),
                ("kHubTargetMapId", 4, 3),
                # the hub's goal map (wide enough for its target, far right)
                ("kHubGoalMapId", 22, 2),
                # the hub's staged scene event (its scene controller)
                ("kHubSceneMapId", 3, 2),
                # Module22's two side maps (its sides view and count panels)
                ("kModule22SidesMapA", 3, 2), ("kModule22SidesMapB", 3, 2),
                # Module96's phrase map (its phrase panel)
                ("kPhraseMapId", 3, 2),
                # Module32's arena (its status panel; the item notice shows there)
                ("kModule32InfoEntry", 3, 2))
# The maps whose stages each walk on a grid of their own (the stage card
# counts five): ID/ID_vSTAGE.bytes beside the main scene's map file.
STAGED_MAPS = ("kHubStagedMapId", "kHubSceneMapId")
STAGES = 5


COMBAT_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "scene", "combat",
                            "CombatNames.h")


def combat_names():
    """The fight code's names: its skill table's name among them."""
    return header_names(COMBAT_NAMES, ("kSkillTable",))


def scene_names():
    return header_names(SCENE_NAMES, ("kMapFileFolder", "kMapFileExtension", "kTilePrefix", "kTileExtension",
                                      "kWholeMapSuffix", "kDevMapId", "kBackdropMapId", "kStoryMapId",
                                      "kMapVariantSeparator", "kTileExclusionTable"))


def map_file(width, height, cell=30, pond_shift=0):
    """Header, 40 bytes, walk cells (a blocked border and a pond, moved
    pond_shift cells right for a stage's grid), two triangles."""
    columns, rows = -(-width // cell), -(-height // cell)
    out = struct.pack(">7h", cell, cell, columns, rows, width, height, 0) + bytes(40)
    for y in range(rows):
        for x in range(columns):
            border = x == 0 or y == 0 or x == columns - 1 or y == rows - 1
            pond = columns // 3 <= x - pond_shift < columns // 2 and rows // 3 <= y < rows // 2
            out += bytes([0 if border else 3 if pond else 7 if (x + y) % 11 == 0 else 5])
    corners = (((0, 0), (width, 0), (width, height)), ((0, 0), (width, height), (0, height)))
    out += struct.pack(">i", len(corners))
    for tri in corners:
        for px, py in tri:
            out += struct.pack(">ii", px, py)
    out += bytes(4)
    out += struct.pack(">3i", 1, -1, -1) + struct.pack(">3i", 0, -1, -1)
    return out


def build_maps(src, out):
    names = scene_names()
    res = os.path.join(out, "res")
    prefix = names["kTilePrefix"]
    features = feature_names()
    exclusions = json.loads(read_text(os.path.join(src, "res", "config", "tables",
                                                   names["kTileExclusionTable"] + ".json")))
    for key, columns, rows in DEV_MAPS + FEATURE_MAPS:
        map_id = int(names[key] if key in names else features[key])
        width, height = int(columns * TILE_WIDTH), int(rows * TILE_HEIGHT)
        folder = names["kMapFileFolder"].strip("/")
        write(os.path.join(res, folder, "%d%s" % (map_id, names["kMapFileExtension"])), map_file(width, height))
        # The main scene's path of the same file: the map's resource number twice.
        write(os.path.join(res, folder, "%d" % map_id, "%d%s" % (map_id, names["kMapFileExtension"])),
              map_file(width, height))
        if key in STAGED_MAPS:
            for stage in range(1, STAGES + 1):
                write(os.path.join(res, folder, "%d" % map_id,
                                   "%d%s%d%s" % (map_id, names["kMapVariantSeparator"], stage, names["kMapFileExtension"])),
                      map_file(width, height, pond_shift=stage))
        tiles = os.path.join(res, "%s%d" % (prefix, map_id))
        # The tiles the exclusion table names are never requested, and not served.
        excluded = set(exclusions.get("%s%d" % (prefix, map_id), []))
        for row in range(rows):
            for col in range(columns):
                if "%s%d_%d_%d%s" % (prefix, map_id, row, col, names["kTileExtension"]) in excluded:
                    continue
                shade = 60 + 40 * ((row + col) % 2)
                a = [40 + 30 * (col % 6), shade + 20 * (row % 6), 70 + 10 * (map_id % 7), 255]
                b = [min(255, c + 25) for c in a[:3]] + [255]
                write(os.path.join(tiles, "%s%d_%d_%d%s" % (prefix, map_id, row, col, names["kTileExtension"])),
                      png({"width": 64, "height": 96, "fill": "checker", "cell": 16, "color": a, "color2": b}))
        write(os.path.join(tiles, "%s%d%s" % (prefix, map_id, names["kWholeMapSuffix"])),
              png({"width": 64, "height": 64, "fill": "gradient", "color": [50, 90, 60, 255],
                   "color2": [120, 150, 90, 255]}))
    return len(DEV_MAPS) + len(FEATURE_MAPS)


# --- the player models --------------------------------------------------------

PLAYER_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "scene", "player",
                            "PlayerNames.h")
# The development players and their look (ids, items, mount, badges, decorations).
DEV_ENTITIES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "features", "module103",
                            "Module103DevEntities.h")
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


# The end of a fall calls the actor's third animation-event hook: its death
# is complete.
DEATH_EVENTS = {"events": [{"time": 0.5, "function": "OnEvent3"}]}

# A cast's swing: the upper body (node 1) leans forward and back; its events
# call the actor's hooks by name, the hit at the swing's peak and the end of
# the action once it is back (the actor's next cast waits for that end).
ATTACK_EVENTS = {"events": [{"time": 0.25, "function": "OnEvent1"}, {"time": 0.5, "function": "OnEvent2"}]}


def attack_clip(rest):
    """The swing over the upper body standing at REST (its translation)."""
    return {"name": "attack", "channels": [(1, "rotation", [0, 0.25, 0.5],
                                            [quat((1, 0, 0), 0), quat((1, 0, 0), 30), quat((1, 0, 0), 0)]),
                                           (1, "translation", [0, 0.5], [rest, rest])],
            "extras": ATTACK_EVENTS}


def player_controller(ride=False):
    """The body's animator: one integer "State" as the model animator writes
    it (0 idle, 1 run, 4 dead; riding 2000 + state; a cast its animation,
    the skill's id or 10000 and more, with the combo step's thousands from
    the second step on: the swing, once, then back to idle, from where a
    next cast's value swings again)."""
    states = [{"name": "idle", "clip": "idle", "tag": "Idle"}, {"name": "run", "clip": "run", "tag": "Move"},
              {"name": "dead", "clip": "dead", "tag": "Dead", "loop": False},
              {"name": "ride", "clip": "idle", "tag": "Ride"}, {"name": "riderun", "clip": "run", "tag": "Ride"},
              {"name": "attack", "clip": "attack", "tag": "Attack", "loop": False}]
    values = {"idle": 0, "run": 1, "dead": 4, "ride": 2000, "riderun": 2001}
    transitions = [{"from": "any", "to": name, "conditions": [{"parameter": "State", "mode": "equals",
                                                                "threshold": value}]}
                   for name, value in values.items()]
    transitions.append({"from": "any", "to": "attack",
                        "conditions": [{"parameter": "State", "mode": "greater", "threshold": 9999}]})
    transitions.append({"from": "attack", "to": "idle", "exitTime": 1.0})
    return {"parameters": [{"name": "State", "type": "int", "default": 0}], "defaultState": "idle",
            "states": states, "transitions": transitions}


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


def pack_bundle(files, folder, bundle, out, bundletool, main=None):
    """One bundle OUT/res/FOLDER/BUNDLE from generated files (name -> bytes);
    its main asset is the one named, or the single file's."""
    with tempfile.TemporaryDirectory() as stage:
        for name, data in files.items():
            write(os.path.join(stage, name), data)
        target = os.path.join(out, "res", folder, bundle + BUNDLE_EXTENSION)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        cmd = [bundletool, "build", stage, target, "--name", folder + "/" + bundle]
        if main:
            cmd += ["--main", main]
        elif len(files) == 1:
            cmd += ["--main", os.path.splitext(next(iter(files)))[0]]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            fail("bundletool failed for %s/%s: %s" % (folder, bundle, r.stderr.strip()))


RATING_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "ui", "widgets",
                            "ScalableView.h")


def rating_sprites():
    """The level badge of the rating view (atlases B and C): the badge behind
    a level's digits and the empty one of level 0, by the names of
    src/ui/widgets/ScalableView.h."""
    names = header_names(RATING_NAMES, ("kRatingSprite", "kRatingEmptySprite"), members=True)
    return [{"name": names["kRatingSprite"], "kind": "icon", "width": 44, "height": 44, "thickness": 3,
             "color": [150, 40, 40, 255], "color2": [240, 200, 80, 255], "edge": [250, 220, 120, 255]},
            # The empty badge of level 0 is the badge's outline alone, as tall
            # as the player frame draws it (44 x 60): a slot with no level.
            {"name": names["kRatingEmptySprite"], "kind": "frame", "hollow": True, "width": 44, "height": 60,
             "radius": 14, "thickness": 3, "edge": [200, 190, 150, 170]}]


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


CHAT_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "features", "chat",
                          "ChatNames.h")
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


ENTITY_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "scene", "entity",
                            "EntityNames.h")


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


def add_glb_extras(data, extras):
    """The glTF binary with the members of `extras` added to its file extras."""
    json_length = struct.unpack("<I", data[12:16])[0]
    gltf = json.loads(data[20:20 + json_length].decode())
    gltf["extras"] = dict(gltf.get("extras", {}), **extras)
    blob = data[20 + json_length + 8:]
    text = json.dumps(gltf, separators=(",", ":"), sort_keys=True).encode()
    while len(text) % 4:
        text += b" "
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + blob
    return struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body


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


# An actor's head in the 67 x 67 portrait's units (picture shapes): a
# beast's (the wolf's model or a row marked beast), else a face.
BEAST_HEAD = [{"kind": "disc", "x": 18, "y": 16, "r": 9, "color": [90, 86, 84, 255]},
              {"kind": "disc", "x": 49, "y": 16, "r": 9, "color": [90, 86, 84, 255]},
              {"kind": "disc", "x": 33, "y": 36, "r": 22, "color": [130, 124, 120, 255]},
              {"kind": "disc", "x": 33, "y": 47, "r": 11, "color": [205, 198, 190, 255]},
              {"kind": "disc", "x": 33, "y": 43, "r": 4, "color": [30, 26, 26, 255]},
              {"kind": "disc", "x": 24, "y": 31, "r": 3, "color": [240, 200, 60, 255]},
              {"kind": "disc", "x": 42, "y": 31, "r": 3, "color": [240, 200, 60, 255]}]
FACE = [{"kind": "disc", "x": 33, "y": 84, "r": 30, "color": [150, 60, 60, 255]},
        {"kind": "disc", "x": 33, "y": 30, "r": 20, "color": [50, 36, 30, 255]},
        {"kind": "disc", "x": 33, "y": 35, "r": 16, "color": [236, 196, 150, 255]},
        {"kind": "rect", "x": 17, "y": 12, "w": 32, "h": 10, "color": [50, 36, 30, 255]},
        {"kind": "disc", "x": 27, "y": 35, "r": 2, "color": [40, 30, 30, 255]},
        {"kind": "disc", "x": 39, "y": 35, "r": 2, "color": [40, 30, 30, 255]},
        {"kind": "rect", "x": 30, "y": 43, "w": 6, "h": 2, "color": [170, 90, 80, 255]}]


def is_beast(row):
    """Whether an actor's row is a beast's: the wolf's model or marked beast."""
    return isinstance(row, dict) and (row.get("model") == "npc_wolf" or row.get("text2") == "beast")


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
            sprite["parts"] = head_parts(BEAST_HEAD if is_beast(actors[name]) else FACE, 72 / 67,
                                         48 - 33 * 72 / 67, 48 - 40 * 72 / 67, 96)
        sprites.append(sprite)
    return sprites


def show_sprites():
    """The skip button background (atlas B), 72 x 72, of the timed shows
    and of the request hub's intro scene."""
    names = feature_names()
    return [{"name": names[key], "kind": "frame", "width": 72, "height": 72,
             "border": [12, 12, 12, 12], "radius": 36, "thickness": 3, "color": [36, 30, 26, 230],
             "color2": [80, 60, 40, 230], "edge": [240, 200, 120, 255]} for key in ("kShowSkipSprite", "kIntroSkipStyle")]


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


def build_guide_tiles(out):
    """The story's swapped map tiles (AssetPaths::SubFolderPath: OUT/res/sub/
    FOLDER/NAME, the names of src/features/guide/GuideNames.h): columns 3 to
    5, rows 0 to 3, each in its first state (a: green) and its second (b:
    scorched), so the swap can be seen. The client decodes them by content."""
    names = feature_names()
    m = re.search(r'SubFolderRoot = "/?([^"]+)";', read_text(ASSET_PATHS).decode("utf-8"))
    if not m:
        fail("%s names no SubFolderRoot" % ASSET_PATHS)
    root = m.group(1)
    folder = os.path.join(out, "res", root, names["kGuideTileFolder"])
    count = 0
    for col in (3, 4, 5):
        for row in range(4):
            for suffix, a, b in ((names["kGuideTileSuffixA"], [60, 120, 70, 255], [80, 150, 90, 255]),
                                 (names["kGuideTileSuffixB"], [110, 60, 40, 255], [60, 40, 30, 255])):
                name = "%s%d%s%d%s" % (names["kGuideTilePrefix"], col, names["kGuideTileSeparator"], row, suffix)
                write(os.path.join(folder, name), png({"width": 64, "height": 96, "fill": "checker", "cell": 16,
                                                       "color": a, "color2": b}))
                count += 1
    return count


# --- the client's own bundles -------------------------------------------------

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
LOGIN_NAMES = os.path.join(SRC, "boot", "login", "LoginNames.h")
ASSET_PATHS = os.path.join(SRC, "framework", "resources", "AssetPaths.h")
BLOCKER_NAMES = os.path.join(SRC, "boot", "start", "ScreenBlocker.h")
INDICATOR_NAMES = os.path.join(SRC, "scene", "services", "ActionIndicator.h")
OVERLAY_NAMES = os.path.join(SRC, "ui", "overlays", "LoadingOverlay.h")
ART_KEYS = ("kArtDefault", "kArt2", "kArt3", "kArt4")
ART_COLOURS = ((0.35, 0.3, 0.55, 1), (0.3, 0.5, 0.4, 1), (0.55, 0.4, 0.25, 1), (0.3, 0.4, 0.6, 1))


def sound_folder():
    """The client's sound folder (AssetPaths::SoundFolder, without its slash)."""
    m = re.search(r'SoundFolder = "/?([^"]+)";', read_text(ASSET_PATHS).decode("utf-8"))
    if not m:
        fail("%s does not name SoundFolder" % ASSET_PATHS)
    return m.group(1)


def spinner_model():
    """The screen blocker's spinner: eight blocks in a ring, fading round it."""
    boxes = []
    for i in range(8):
        a = math.radians(45 * i)
        x, y = 24 * math.cos(a), 24 * math.sin(a)
        shade = 0.3 + 0.7 * i / 7
        boxes.append(((x - 4, y - 4, -1), (x + 4, y + 4, 1), (shade, shade, shade, 1), 0))
    return rigid_glb([{"name": "spinner", "parent": None, "boxes": boxes}])


def marker_model():
    """The destination marker: a flat square frame on the ground and a pin
    (the client turns the marker over, so the pin points down in the file)."""
    colour = (0.3, 0.9, 0.4, 0.9)
    boxes = [((-16, 0, -16), (16, 1, -13), colour, 0), ((-16, 0, 13), (16, 1, 16), colour, 0),
             ((-16, 0, -13), (-13, 1, 13), colour, 0), ((13, 0, -13), (16, 1, 13), colour, 0),
             ((-2, -40, -2), (2, 0, 2), colour, 0)]
    return rigid_glb([{"name": "marker", "parent": None, "boxes": boxes}])


def art_model(colour):
    """A loading illustration: a framed picture board facing the screen."""
    frame = (0.9, 0.85, 0.7, 1)
    boxes = [((-160, -100, 0), (160, 100, 2), colour, 0), ((-166, -106, 2), (166, -100, 4), frame, 0),
             ((-166, 100, 2), (166, 106, 4), frame, 0), ((-166, -100, 2), (-160, 100, 4), frame, 0),
             ((160, -100, 2), (166, 100, 4), frame, 0)]
    return rigid_glb([{"name": "art", "parent": None, "boxes": boxes}])


def role_backdrop_model():
    """The role stage's backdrop: a plinth of blocks under the model's feet
    (the stage places the backdrop 270 units below the models) and a back
    wall."""
    floor, wall = (0.35, 0.3, 0.4, 1), (0.2, 0.22, 0.35, 1)
    return rigid_glb([{"name": "floor", "parent": None, "boxes": [((-90, 250, -60), (90, 270, 60), floor, 0),
                                                                   ((-110, 235, -75), (110, 250, 75), wall, 0)]},
                      {"name": "wall", "parent": None, "boxes": [((-400, 0, 150), (400, 500, 170), wall, 0)]}])


def role_models_model(login):
    """The role stage's models: the panel child and one model per job
    (job1..job3), each with its body, weapon and effect parts by the names
    of LoginNames.h, and the second job's wing."""
    nodes = [{"name": login["kStagePanelChild"], "parent": None}]
    for job in (1, 2, 3):
        colour = CLASS_COLOURS[job - 1]
        at = len(nodes)
        nodes.append({"name": login["kModelPrefix"] + str(job), "parent": None})
        nodes.append({"name": login["kMainPartPrefix"] + str(job), "parent": at,
                      "boxes": [((-20, 0, -10), (20, 60, 10), (0.25, 0.2, 0.2, 1), 0),
                                ((-25, 60, -13), (25, 120, 13), colour, 0),
                                ((-15, 120, -15), (15, 150, 15), (0.95, 0.8, 0.65, 1), 0)]})
        nodes.append({"name": login["kSecondPartPrefix"] + str(job), "parent": at, "translation": (32, 75, 10),
                      "boxes": [((-2.5, 0, -1), (2.5, 70, 1), (0.85, 0.88, 0.92, 1), 0)]})
        nodes.append({"name": login["kEffectPrefix"] + str(job), "parent": at, "translation": (0, 75, 0),
                      "boxes": [((-30, -75, -30), (30, 80, 30), (1, 0.8, 0.3, 0.25), 1)]})
        if job == 2:
            nodes.append({"name": login["kThirdPartPrefix"] + "2", "parent": at, "translation": (0, 95, -14),
                          "boxes": [((-40, -20, -4), (40, 20, 0), (0.9, 0.9, 1.0, 1), 0)]})
    return rigid_glb(nodes)


def build_client_bundles(out, bundletool):
    """The bundles the client asks for by names of its own headers: the
    click sound, the screen blocker's spinner, the destination marker, the
    loading overlay's illustrations and the role stage's backdrop and
    models. Each holds one asset, named as the
    client loads it (a model the client makes into game objects)."""
    click = header_names(LOGIN_NAMES, ("kClickSound",))["kClickSound"]
    pack_bundle({click + ".wav": wav({"tones": [1320, 1980], "seconds": 0.06, "volume": 0.4})}, sound_folder(),
                click, out, bundletool)
    blocker = header_names(BLOCKER_NAMES, ("kSpinnerFolder", "kSpinnerBundle", "kSpinnerPrefab"), True)
    indicator = header_names(INDICATOR_NAMES, ("kPrefabFolder", "kMarkerFile", "kMarkerAsset"), True)
    overlay = header_names(OVERLAY_NAMES, ("kArtFolder",) + ART_KEYS, True)
    bundles = [(blocker["kSpinnerFolder"], blocker["kSpinnerBundle"], blocker["kSpinnerPrefab"], spinner_model()),
               (indicator["kPrefabFolder"], indicator["kMarkerFile"], indicator["kMarkerAsset"], marker_model())]
    for key, colour in zip(ART_KEYS, ART_COLOURS):
        bundles.append((overlay["kArtFolder"], overlay[key], overlay[key], art_model(colour)))
    login = header_names(LOGIN_NAMES, ("kStageFolder", "kBackdropBundle", "kModelsBundle", "kStagePanelChild",
                                       "kModelPrefix", "kMainPartPrefix", "kSecondPartPrefix", "kThirdPartPrefix",
                                       "kEffectPrefix"))
    bundles += [(login["kStageFolder"], login["kBackdropBundle"], login["kBackdropBundle"], role_backdrop_model()),
                (login["kStageFolder"], login["kModelsBundle"], login["kModelsBundle"], role_models_model(login))]
    for folder, bundle, asset, data in bundles:
        pack_bundle({asset + ".glb": data}, folder, bundle, out, bundletool)
    return 1 + len(bundles)


# --- the login front end's art ----------------------------------------------


def namespace_names(header, namespace):
    """The string constants of one namespace block of a names header."""
    text = read_text(header).decode("utf-8")
    m = re.search(r"namespace %s \{(.*?)\}  // namespace %s" % (namespace, namespace), text, re.S)
    if not m:
        fail("%s has no namespace %s" % (header, namespace))
    return dict(re.findall(r'inline constexpr const char\* (k\w+) = "([^"]*)";', m.group(1)))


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


# --- the feature modules' generated assets ----------------------------------

WIDGET_NAMES = os.path.join(SRC, "ui", "widgets", "WidgetNames.h")
ITEM_CELL_NAMES = os.path.join(SRC, "ui", "widgets", "ItemIconCell.h")
# A UI effect: the spinning sparkle, large enough to be seen over a window.
UI_EFFECT = {"model": "sparkle", "scale": 40}


# The names Module86's development reward pictures carry, by picture id.
MODULE86_PICTURE_NAMES = {"860001": "称号", "860002": "坐骑"}
# The Module29 family's entries by id, as their name images read (a name
# image is a picture of the entry's name), and the score's plaque.
MODULE29_ENTRY_NAMES = {"1": "青锋剑", "2": "玄冰镜", "3": "赤焰珠"}
MODULE29_TITLE_CAPTION = "评分"


def sprite(name, kind, w, h, colour, colour2=None, edge=(40, 30, 20, 255), **more):
    """One sprite row of a generated skin."""
    row = {"name": name, "kind": kind, "width": w, "height": h, "color": list(colour),
           "color2": list(colour2 or colour), "edge": list(edge), "thickness": 2}
    row.update(more)
    return row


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
            sprite(names["kModule01SpriteLink"], "button", 56, 56, (90, 130, 190, 255), (50, 80, 130, 255), gold,
                   radius=28),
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
    """Module33's own art: the three rank medals (gold, silver, bronze), the
    start banner, the summary's emblem and the cover's picture."""
    gold = (220, 180, 90, 255)
    rows = []
    for asset, colour, digit in (("kModule33MedalAsset1", (230, 190, 60, 255), "1"),
                                 ("kModule33MedalAsset2", (190, 196, 206, 255), "2"),
                                 ("kModule33MedalAsset3", (196, 128, 76, 255), "3")):
        rows.append(sprite(names[asset], "digit", 30, 30, colour, glyph=digit))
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
    strip (sliced: the window stretches them), and its tier tabs' art (the
    stage star icon's button, empty and lit star, and the met and unmet
    icons of its four categories)."""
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
    return rows


def instance_card_art_sprites(names):
    """The lobby's member cards' own art, at the size the cards show it: the
    empty slot's picture, the not-ready and ready marks (stamps over the
    picture's middle, where the card puts them) and the pictures of the
    development world's members (numbers 1 to 3): a standing figure in its
    own robe before a backdrop of its shade, above the card's name and
    value lines."""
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
             ((80, 130, 90, 255), (34, 60, 40, 255), (150, 90, 180, 255), (240, 210, 120, 255))), start=1):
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
            sprite(names["kModule27InfoBarSprite"], "frame", 48, 48, dark, (40, 30, 24, 235), (150, 120, 70, 255),
                   border=[12, 12, 12, 12], radius=6),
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
    # Module97's party cells: the portraits of the development players'
    # portrait keys (1-3), each its own shade.
    for key, colour in ((1, (170, 120, 80)), (2, (80, 140, 170)), (3, (120, 170, 90))):
        files.append((names["kModule97PortraitPrefix"] + str(key) + names["kModule97PortraitSuffix"],
                      {"width": 50, "height": 50, "fill": "gradient", "color": list(colour) + [255],
                       "color2": [c // 3 for c in colour] + [255]}))
    for name, recipe in files:
        write(os.path.join(out, "res", "file", name), png(recipe))
    # Module97's create and leave buttons (125 x 31), one atlas bundle named
    # by its module folder under the folder of its image extension.
    pack_atlas([sprite(names["kModule97CreateImage"], "button", 125, 31, (70, 150, 80, 255), (40, 96, 50, 255),
                       (220, 200, 140, 255), radius=8),
                sprite(names["kModule97LeaveImage"], "button", 125, 31, (170, 70, 60, 255), (110, 40, 34, 255),
                       (220, 200, 140, 255), radius=8)],
               names["kModule97ImageExtension"], names["kModule97ButtonFolder"], out, bundletool, 256, 128)
    count += 1
    return count


# --- build steps --------------------------------------------------------------

FEATURES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "features")
FEATURE_NAMES = os.path.join(FEATURES_DIR, "*", "*Names.h")


SCENE_CONSTANTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "ui", "widgets",
                               "SceneConstants.h")


def basic_attacks():
    """The basic attack of each character type (src/ui/widgets/SceneConstants.h)."""
    with open(SCENE_CONSTANTS, encoding="utf-8") as f:
        found = re.search(r"kDefaultIds = \{([0-9, ]+)\}", f.read())
    if not found:
        fail("no kDefaultIds in " + SCENE_CONSTANTS)
    return [int(v) for v in found.group(1).split(",")]


def feature_names():
    """The constants of every feature names file (src/features/*/*Names.h: the
    shared table and each module's own), read inside their features::names
    blocks; a name given by two files fails."""
    names, where = {}, {}
    for header in sorted(glob.glob(FEATURE_NAMES)):
        with open(header, encoding="utf-8") as f:
            text = f.read()
        blocks = re.findall(r"^namespace features::names \{\n(.*?)^\}  // namespace features::names", text, re.M | re.S)
        for block in blocks:
            found = dict(re.findall(r'inline constexpr const char\* (k\w+) = "([^"]*)";', block))
            found.update({k: int(v) for k, v in re.findall(r"inline constexpr int32_t (k\w+) = (\d+);", block)})
            for key, value in found.items():
                if key in names:
                    fail("%s is named twice, in %s and %s" % (key, where[key], header))
                names[key], where[key] = value, header
    return names


def feature_entries(path):
    """The feature modules' texts ({key: text}) and table rows ({table: {row: {path: value}}}) of
    features.txt, their names resolved through the feature names table."""
    names = feature_names()
    texts, tables = {}, {}

    def resolve(name, number):
        if name not in names:
            fail("features.txt line %d: %s is not in %s" % (number, name, FEATURE_NAMES))
        return names[name]

    for number, line in enumerate(read_text(path).decode("utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        head, _, value = line.partition("=")
        words = head.split()
        if len(words) == 1:
            texts[resolve(words[0], number)] = value
        elif len(words) == 2:
            table = tables.setdefault(resolve(words[0], number), {})
            if isinstance(table.get(words[1]), dict):
                fail("features.txt line %d: row %s already holds values" % (number, words[1]))
            table[words[1]] = value
        elif len(words) == 3:
            table = tables.setdefault(resolve(words[0], number), {})
            row = table.setdefault(words[1], {})
            if not isinstance(row, dict):
                fail("features.txt line %d: row %s is a text" % (number, words[1]))
            quoted = len(words[2]) > 2 and words[2][0] == words[2][-1] == '"'
            row[words[2][1:-1] if quoted else resolve(words[2], number)] = value
        else:
            fail("features.txt line %d: neither NAME=text nor TABLE ROW [PATH]=value" % number)
    return texts, tables


CONFIG_TABLES_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "framework",
                                    "resources", "ConfigTables.h")


def config_file_names():
    """The file names the client's configuration tables download
    (ConfigTables.h)."""
    return header_names(CONFIG_TABLES_HEADER, ("kTextTableFile", "kTableListFile", "kBundleIndexFile",
                                               "kErrorCodesFile", "kTableSuffix"), members=True)


def build_config(src, out):
    cfg = os.path.join(src, "res", "config")
    dst = os.path.join(out, "res", "config")
    files = config_file_names()
    if files["kTableSuffix"] != TABLE_SUFFIX:
        fail("ConfigTables.h names the table suffix %s, the tools write %s" % (files["kTableSuffix"], TABLE_SUFFIX))
    feature_texts, feature_tables = feature_entries(os.path.join(cfg, "features.txt"))
    for key, file in (("kTextTableFile", "texts.txt"), ("kBundleIndexFile", "bundles.txt"),
                      ("kErrorCodesFile", "errors.txt")):
        data = read_text(os.path.join(cfg, file))
        if key == "kTextTableFile":
            lines = "".join("%s=%s\n" % (k, v) for k, v in sorted(feature_texts.items()))
            data = data.rstrip(b"\n") + b"\n" + lines.encode("utf-8")
        write(os.path.join(dst, files[key]), gz(data))
    tables_dir = os.path.join(cfg, "tables")
    order = [line.strip() for line in read_text(os.path.join(cfg, "tables.txt")).decode("utf-8").splitlines()
             if line.strip() and not line.startswith("#")]
    for name in order:
        path = os.path.join(tables_dir, name + ".json")
        gen = os.path.join(tables_dir, name + ".gen.json")
        if os.path.exists(path):
            value = json.loads(read_text(path))
        elif os.path.exists(gen) and name == "item":
            value = item_table(json.loads(read_text(gen)))
            shop_sell_prices(value, json.loads(read_text(os.path.join(tables_dir, "module92.json"))))
            item_uses(value, json.loads(read_text(os.path.join(tables_dir, "packcontents.json"))))
        else:
            fail("no source for table " + name)
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
        write(os.path.join(dst, name + TABLE_SUFFIX), gz(text.encode("utf-8")))
    for name in sorted(feature_tables):
        if name in order:
            fail("table %s is both in tables.txt and in features.txt" % name)
        text = json.dumps(feature_tables[name], ensure_ascii=False, separators=(",", ":"), sort_keys=True)
        write(os.path.join(dst, name + TABLE_SUFFIX), gz(text.encode("utf-8")))
        order.append(name)
    check_level_table(tables_dir, order)
    write(os.path.join(dst, files["kTableListFile"]), gz(",".join(order).encode("utf-8")))
    return len(order)


def check_level_table(tables_dir, order):
    """The one table of the experience each level needs (the names' table
    and max key, FeatureNames.h), read by the main screen's level bar, the
    character window, the result page and the world: listed, its levels 1
    to max - 1 each [need] with a need above 0, its max key the highest
    level."""
    names = feature_names()
    name, max_key = names["kLevelTable"], names["kLevelTableMaxKey"]
    if name not in order:
        fail("the level table %s is not in the table list" % name)
    with open(os.path.join(tables_dir, name + ".json"), encoding="utf-8") as f:
        table = json.load(f)
    top = table.get(max_key)
    if not isinstance(top, int) or top < 2:
        fail("table %s: no highest level under %s" % (name, max_key))
    for level in range(1, top):
        row = table.get(str(level))
        if not (isinstance(row, list) and row and isinstance(row[0], int) and row[0] > 0):
            fail("table %s: level %d has no need [N > 0]" % (name, level))


def named_points(recipe):
    """A model recipe whose "namedPoints" ({NAME KEY: [x, y, z]}) are points
    named by the feature names files, turned into its "points"."""
    if "namedPoints" not in recipe:
        return recipe
    names = feature_names()
    points = dict(recipe.get("points", {}))
    for key, at in recipe["namedPoints"].items():
        if key not in names:
            fail("model recipe: %s is not in %s" % (key, FEATURE_NAMES))
        points[names[key]] = at
    recipe = {k: v for k, v in recipe.items() if k != "namedPoints"}
    recipe["points"] = points
    return recipe


def build_bundle(bdir, target, name, bundletool):
    """One bundle folder's files, turned as the recipes say, packed into the
    bundle file target under the bundle name."""
    main = None
    with tempfile.TemporaryDirectory() as stage:
        for entry in sorted(os.listdir(bdir)):
            path = os.path.join(bdir, entry)
            if entry == "_bundle.json":
                main = json.loads(read_text(path)).get("main")
            elif entry.endswith(".wav.json"):
                write(os.path.join(stage, entry[:-5]), wav(json.loads(read_text(path))))
            elif entry.endswith(".glb.json"):
                write(os.path.join(stage, entry[:-5]), glb(named_points(json.loads(read_text(path)))))
            elif entry.endswith(".png.json"):
                write(os.path.join(stage, entry[:-5]), png(json.loads(read_text(path))))
            elif entry.endswith(".skin.json"):
                base = entry[:-len(".skin.json")]
                image, sprites = skin(json.loads(read_text(path)))
                write(os.path.join(stage, base + ".png"), image)
                atlas = {"name": base + "_atlas", "texture": base, "sprites": sprites}
                write(os.path.join(stage, base + "_atlas.prefab"),
                      json.dumps(atlas, indent=2).encode("utf-8"))
            elif os.path.isfile(path):
                shutil.copyfile(path, os.path.join(stage, entry))
        staged = sorted(os.listdir(stage))
        if main is None and len(staged) == 1:
            main = os.path.splitext(staged[0])[0]  # a bundle of one asset: that one
        os.makedirs(os.path.dirname(target), exist_ok=True)
        cmd = [bundletool, "build", stage, target, "--name", name]
        if main:
            cmd += ["--main", main]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            fail("bundletool failed for %s: %s" % (name, r.stderr.strip()))


def build_bundles(src, out, bundletool):
    res = os.path.join(src, "res")
    count = 0
    for folder in sorted(os.listdir(res)):
        if folder in ("config", "file") or not os.path.isdir(os.path.join(res, folder)):
            continue
        for bundle in sorted(os.listdir(os.path.join(res, folder))):
            bdir = os.path.join(res, folder, bundle)
            if not os.path.isdir(bdir):
                continue
            build_bundle(bdir, os.path.join(out, "res", folder, bundle + BUNDLE_EXTENSION), folder + "/" + bundle,
                         bundletool)
            count += 1
    # The item cells' check boxes are icon cells, which load their atlas
    # from the atlas folder: the item atlas is built there as well.
    cell = header_names(ITEM_CELL_NAMES, ("kItemAtlas", "kUiFolder"), members=True)
    atlases = header_names(WIDGET_NAMES, ("kAtlasBundleFolder",))["kAtlasBundleFolder"]
    bdir = os.path.join(res, cell["kUiFolder"], cell["kItemAtlas"])
    if not os.path.isdir(bdir):
        fail("no item atlas folder " + bdir)
    build_bundle(bdir, os.path.join(out, "res", atlases, cell["kItemAtlas"] + BUNDLE_EXTENSION),
                 atlases + "/" + cell["kItemAtlas"], bundletool)
    return count + 1


def build_files(src, out, bundletool):
    """The loose files the client loads by file name (src/res/file/X.png.json
    becomes OUT/res/file/X: the client asks for the name without an extension;
    in a subfolder, src/res/file/F/X.png.json becomes OUT/res/file/F/X). A
    subfolder holding a "_bundle.json" is a bundle folder instead: F/B/
    becomes the bundle OUT/res/file/F/B, also without an extension (the
    named screen effects, file/effect/popup_NAME, are such bundles)."""
    folder = os.path.join(src, "res", "file")
    if not os.path.isdir(folder):
        return 0, 0
    count = bundles = 0
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        rel = os.path.relpath(root, folder)
        if "_bundle.json" in files:
            build_bundle(root, os.path.join(out, "res", "file", rel), "file/" + rel.replace(os.sep, "/"), bundletool)
            bundles += 1
            dirs[:] = []
            continue
        for name in sorted(files):
            shown = name if rel == "." else os.path.join(rel, name)
            if name.endswith(".png.json"):
                write(os.path.join(out, "res", "file", shown[:-len(".png.json")]),
                      png(json.loads(read_text(os.path.join(root, name)))))
                count += 1
            else:
                fail("res/file/%s: only X.png.json pictures (or bundle folders) go into the loose files" % shown)
    return count, bundles


# --- the feature modules' generated bundles ----------------------------------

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


PK_MODE_PANEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "scene", "combat",
                             "PkModePanel.h")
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
# --- the feature windows' own bundles and pictures -----------------------------
#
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
      # the first tab's help, plate icon and slot badge, the rows
      "kModule22HelpSprite", "kModule22PlateIconSprite", "kModule22SlotCountSprite", "kModule22RowSprite",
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
    ("kModule22WindowDTitle", dict(MODULE22_TITLE_TEXT, caption="战队成员")),
    ("kModule22BracketTitleSprite", dict(MODULE22_TITLE_TEXT, caption="淘汰赛程")),
    # the result window's side marks over each side's upper half: the
    # record's first side (A) and its second (B)
    ("kModule22WindowHMarkA", dict(MODULE22_SIDE_MARK, caption="甲方", color=[176, 132, 52, 255],
                                   color2=[112, 80, 28, 255], edge=[255, 228, 150, 255], ink=[255, 244, 214, 255])),
    ("kModule22WindowHMarkB", dict(MODULE22_SIDE_MARK, caption="乙方", color=[112, 120, 136, 255],
                                   color2=[70, 76, 90, 255], edge=[226, 230, 240, 255], ink=[255, 255, 255, 255])),
    ("kModule22WindowDHeader", {"kind": "frame", "width": 56, "height": 26, "radius": 8, "thickness": 2,
                                "color": [170, 60, 50, 255], "color2": [110, 30, 24, 255],
                                "edge": [250, 220, 150, 255]}),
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
    # Module59's yield preview icon.
    ("kModule59PreviewFolder", "kModule59PreviewAtlas",
     [("kModule59PreviewAsset", {"kind": "icon", "width": 78, "height": 78, "thickness": 3,
                                 "color": [90, 170, 120, 255], "color2": [220, 250, 230, 255],
                                 "edge": [30, 70, 45, 255]})]),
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


def dice_model():
    """A die in units (the window scales it up): a light cube with dark pips
    on its front, top and right faces."""
    white, pip = (0.95, 0.93, 0.88, 1), (0.15, 0.12, 0.12, 1)
    boxes = [((-0.25, -0.25, -0.25), (0.25, 0.25, 0.25), white, 0),
             ((-0.04, -0.04, -0.27), (0.04, 0.04, -0.25), pip, 0)]
    for x, z in ((-0.12, -0.12), (0.12, 0.12)):
        boxes.append(((x - 0.04, 0.25, z - 0.04), (x + 0.04, 0.27, z + 0.04), pip, 0))
    for y, z in ((-0.12, -0.12), (0, 0), (0.12, 0.12)):
        boxes.append(((0.25, y - 0.04, z - 0.04), (0.27, y + 0.04, z + 0.04), pip, 0))
    return rigid_glb([{"name": "cube", "parent": None, "boxes": boxes}])


def skin_sprites(src):
    """The development skin's sprites by name."""
    path = os.path.join(src, "res", "ui", "devskin", "devskin.skin.json")
    return {s["name"]: s for s in json.loads(read_text(path))["sprites"]}


def pack_atlas(sprites, folder, bundle, out, bundletool, width=None, height=None):
    """An atlas bundle OUT/res/FOLDER/BUNDLE of the sprites (skin sprite
    drawings with their names): texture BUNDLE.png and its description
    BUNDLE_atlas, the bundle's main asset, the name the client looks the
    atlas up by. Without a size the texture is the smallest square of
    64 x 2^k pixels they fit into."""
    if width is not None:
        image, placed = skin({"width": width, "height": height, "sprites": sprites})
        atlas = {"name": bundle + "_atlas", "texture": bundle, "sprites": placed}
        pack_bundle({bundle + ".png": image, bundle + "_atlas.prefab": json.dumps(atlas, indent=2).encode("utf-8")},
                    folder, bundle, out, bundletool, main=bundle + "_atlas")
        return
    size = 64
    while True:
        x = y = row = 2
        fits = True
        for s in sprites:
            if x + s["width"] + 2 > size:
                x, y, row = 2, y + row + 2, 0
            if y + s["height"] + 2 > size or s["width"] + 4 > size:
                fits = False
                break
            x += s["width"] + 2
            row = max(row, s["height"])
        if fits:
            break
        size *= 2
    image, placed = skin({"width": size, "height": size, "sprites": sprites})
    atlas = {"name": bundle + "_atlas", "texture": bundle, "sprites": placed}
    pack_bundle({bundle + ".png": image, bundle + "_atlas.prefab": json.dumps(atlas, indent=2).encode("utf-8")},
                folder, bundle, out, bundletool, main=bundle + "_atlas")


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
    every map of the map table with a size its minimap picture (the
    download sub-folder OUT/res/sub/PREFIXN/PREFIXN.SUFFIX, N the map's
    picture number: the resource id of the id table or the map id) and its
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
    for k in range(1, 6):
        region = str(names["kModule83RegionMap%d" % k])
        rows.append(sprite(region, "frame", 64, 40, (120, 90, 50, 255), (80, 56, 30, 255), (230, 200, 120, 255),
                           radius=10))
        rows.append(sprite(region + names["kModule83WorldMapSpriteSuffix"], "frame", 64, 40, (220, 170, 60, 255),
                           (160, 110, 30, 255), (255, 240, 180, 255), radius=10))
    rows.append(sprite(names["kModule83PromptRing"], "frame", 155, 155, (60, 50, 40, 150), (30, 26, 20, 150),
                       (240, 210, 130, 255), radius=77, thickness=4))
    rows.append(sprite(names["kModule83PromptButtonSprite"], "frame", 60, 60, (150, 100, 50, 255), (90, 56, 28, 255),
                       (240, 210, 140, 255), radius=30))
    pack_atlas(rows, names["kModule83ListFolder"], names["kModule83ListBundle"], out, bundletool)
    tables = os.path.join(src, "res", "config", "tables")
    maps = json.loads(read_text(os.path.join(tables, "map.json")))
    ids = json.loads(read_text(os.path.join(tables, "idmap.json")))
    m = re.search(r'SubFolderRoot = "/?([^"]+)";', read_text(ASSET_PATHS).decode("utf-8"))
    if not m:
        fail("%s names no SubFolderRoot" % ASSET_PATHS)
    prefix, suffix = names["kModule83MapImagePrefix"], names["kModule83MapImageSuffix"]
    grid = names["kModule83WalkGridPath"].strip("/")
    for key, row in maps.items():
        width, height = int(row.get("width", 0)), int(row.get("height", 0))
        if width <= 0 or height <= 0:
            continue
        number = int(ids.get(key, {}).get("resId", 0)) or int(key)
        w, h = 480 * width // max(width, height), 480 * height // max(width, height)
        shade = int(key) % 5 * 12
        write(os.path.join(out, "res", m.group(1), prefix + str(number), prefix + str(number) + suffix),
              png({"width": w, "height": h, "fill": "checker", "cell": 40, "color": [80 + shade, 120, 76, 255],
                   "color2": [120, 104 + shade, 72, 255]}))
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
        write(os.path.join(out, "res", "file", popup["kPathPrefix"] + name + popup["kPathSuffix"]),
              png({"width": 320, "height": 72, "fill": "frame", "border": 4,
                   "color": [200 - shade // 2, 120 + shade, 60 + shade // 3, 235], "color2": [255, 226, 140, 255]}))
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
    pack_bundle({names["kModule56DiceModel"] + ".glb": dice_model()}, folder, names["kModule56DiceModel"], out,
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
        write(os.path.join(out, "res", "file", names[key]), png(recipe))
    count += build_named_popups(names, out)
    # Module82's portraits: the own frame's and the target frame's for the
    # player classes 1-5 (a head and shoulders in the class's robe before a
    # backdrop of its shade), the target frame's for the actors whose row
    # names a portrait, before a backdrop of its own shade: a beast's head
    # for a beast (the wolf's model or a row marked beast), else a face.
    for job in range(1, 6):
        robe = [[170, 50, 40, 255], [60, 100, 190, 255], [120, 70, 170, 255], [60, 150, 90, 255],
                [190, 150, 50, 255]][job - 1]
        write(os.path.join(out, "res", "file", names["kModule82PortraitPrefix"] + str(job) +
                           names["kModule82PortraitSuffix"]),
              png({"width": 90, "height": 90, "fill": "gradient", "color": [80 + 30 * job, 150, 200 - 25 * job, 255],
                   "color2": [30 + 10 * job, 50, 80 - 8 * job, 255], "shapes": [
                       {"kind": "disc", "x": 45, "y": 112, "r": 42, "color": robe},
                       {"kind": "rect", "x": 38, "y": 58, "w": 14, "h": 14, "color": [214, 170, 130, 255]},
                       {"kind": "disc", "x": 45, "y": 38, "r": 24, "color": [50, 36, 30, 255]},
                       {"kind": "disc", "x": 45, "y": 44, "r": 19, "color": [236, 196, 150, 255]},
                       {"kind": "rect", "x": 26, "y": 20, "w": 38, "h": 12, "color": [50, 36, 30, 255]},
                       {"kind": "disc", "x": 38, "y": 45, "r": 2, "color": [40, 30, 30, 255]},
                       {"kind": "disc", "x": 52, "y": 45, "r": 2, "color": [40, 30, 30, 255]},
                       {"kind": "rect", "x": 41, "y": 54, "w": 8, "h": 2, "color": [170, 90, 80, 255]}]}))
    actors = json.loads(read_text(os.path.join(src, "res", "config", "tables", "monster.json")))
    beasts = {row["portrait"] for row in actors.values() if is_beast(row) and "portrait" in row}
    for key in sorted({row["portrait"] for row in actors.values() if isinstance(row, dict) and "portrait" in row}):
        shade = sum(ord(ch) for ch in key) % 5
        write(os.path.join(out, "res", "file", names["kModule82PortraitPathPrefix"] + key +
                           names["kModule82IconPathSuffix"]),
              png({"width": 67, "height": 67, "fill": "gradient", "color": [170, 90 + 25 * shade, 60, 255],
                   "color2": [60, 30 + 8 * shade, 24, 255],
                   "shapes": BEAST_HEAD if key in beasts else FACE}))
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

# --- the skill buttons' pictures ------------------------------------------------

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


def main():
    p = argparse.ArgumentParser(description="Builds the development resource sample.")
    p.add_argument("--src", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--bundletool", required=True)
    p.add_argument("--captiontool", required=True)
    a = p.parse_args()
    global CAPTION_TOOL
    CAPTION_TOOL = a.captiontool
    if not os.path.isdir(os.path.join(a.src, "res", "config")):
        fail("no res/config folder under " + a.src)
    if not os.path.isfile(a.bundletool):
        fail("no bundletool at " + a.bundletool)
    res_out = os.path.join(a.out, "res")
    if os.path.isdir(res_out):
        shutil.rmtree(res_out)
    tables = build_config(a.src, a.out)
    bundles = build_bundles(a.src, a.out, a.bundletool)
    bundles += build_player_bundles(a.out, a.bundletool)
    bundles += build_player_look_bundles(a.out, a.bundletool)
    bundles += build_guide_bundles(a.out, a.bundletool)
    bundles += build_show_bundles(a.out, a.bundletool)
    bundles += build_intro_bundles(a.out, a.bundletool)
    bundles += build_module95_scene_bundles(a.out, a.bundletool)
    bundles += build_module94_bundles(a.src, a.out, a.bundletool)
    bundles += build_startup_assets(a.src, a.out, a.bundletool)
    bundles += build_client_bundles(a.out, a.bundletool)
    bundles += build_login_art(a.src, a.out, a.bundletool)
    bundles += build_feature_assets(a.out, a.bundletool, a.src)
    bundles += build_files(a.src, a.out, a.bundletool)[1]
    bundles += build_feature_bundles(a.src, a.out, a.bundletool)
    bundles += build_window_assets(a.src, a.out, a.bundletool)
    bundles += build_pk_mode_atlas(a.out, a.bundletool)
    build_maps(a.src, a.out)
    build_guide_tiles(a.out)
    listed = build_update(a.out)
    print("devdata: %d tables and %d bundles in %s, %d files in the resource list" % (tables, bundles, res_out, listed))


if __name__ == "__main__":
    main()

