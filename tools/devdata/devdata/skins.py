"""UI skins and atlases. A skin recipe (X.skin.json: the one table of the
skin's sprite names) becomes the atlas texture X.png and its sprite list
X_atlas.prefab: every sprite drawn by its kind (an icon, a frame, a
button, a glow, a digit ...), with its "label" or "caption", its "parts"
laid over it, a "trim"med one packed without its clear margins (kept as
its "padding"), packed in rows. sprite() makes one sprite row in code,
pack_atlas packs rows into a bundle of its own, skin_sprites reads the
development skin's rows."""
import json
import math
import os
import struct
import zlib

from .captions import with_caption
from .common import fail, mine, pack_bundle, read_text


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
                    # "clear_left": as many left columns stay clear (a side
                    # panel's frame whose left end lies past the screen's
                    # edge: its drawn part starts on the screen).
                    fx -= int(spec.get("clear_left", 0))
                    fw -= int(spec.get("clear_left", 0))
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
                        # "checker": squares of that many pixels, of the
                        # first colour and the second in turn (a board).
                        square = int(spec.get("checker", 0))
                        if square:
                            c = list(a if (fx // square + fy // square) % 2 == 0 else b)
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
                elif kind == "delete":
                    # the delete key's mark: a tag pointing left (its tip a
                    # third of the width), edged, with a cross on its body
                    tip, half = w / 3.0, h / 2.0
                    u, v = px + 0.5, abs(py + 0.5 - half)
                    reach = half * min(1.0, u / tip)
                    if v <= reach and u <= w:
                        on_edge = v > reach - t * 1.4 or px >= w - t or (u >= tip and v > half - t)
                        c = edge if on_edge else a
                        cu, cv = px + 0.5 - (tip + (w - tip) / 2.0), py + 0.5 - half
                        if not on_edge and (abs(cu - cv) <= t or abs(cu + cv) <= t) and \
                                abs(cu) < (w - tip) / 4.0 and abs(cv) < h / 4.0:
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
                    # drawn part is smaller than the button it fills);
                    # "dot": false leaves out the dot in its middle (an
                    # entry whose state text stands there); "offset": [dx,
                    # dy] moves the disc that many pixels right and down
                    # inside its picture (an icon whose caption stands close
                    # under the button's lower edge).
                    dx, dy = spec.get("offset", (0, 0))
                    d = ((px - dx - w / 2 + 0.5) ** 2 + (py - dy - h / 2 + 0.5) ** 2) ** 0.5
                    rim = w / 2 - 1 - int(spec.get("margin", 0))
                    if d <= rim:
                        c = edge if d > rim - t else a
                        if d < w / 6 and not label and spec.get("dot", True):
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
                elif kind == "tassel":
                    # a pendant hanging from what it is tied to: a ring at
                    # the top, a cord in the ink colour through a diamond
                    # knot, a cap and the tassel fanning out under it; the
                    # metal parts in the colours, outlined by the edge
                    ink = spec.get("ink", [186, 36, 34, 255])
                    cx, dx = w / 2 - 0.5, abs(px - (w / 2 - 0.5))
                    ring = ((px - cx) ** 2 + (py - 6) ** 2) ** 0.5
                    knot = dx + abs(py - 0.38 * h)
                    cap_top, fan_top = 0.58 * h, 0.66 * h
                    if 2.5 <= ring <= 5.5:
                        c = edge if ring > 4.5 else a
                    elif knot <= 9:
                        c = edge if knot > 8 else (a if knot > 6 else ink)
                    elif dx <= 1.5 and 11 <= py < cap_top:
                        c = ink
                    elif dx <= 5 and cap_top <= py < fan_top:
                        c = edge if dx > 4 or py < cap_top + 1 else b
                    elif fan_top <= py < h - 2 and dx <= 5 + (w / 2 - 6) * (py - fan_top) / max(1, h - 2 - fan_top):
                        c = [max(0, v - 40) for v in ink[:3]] + [ink[3]] if int(px) % 3 == 0 else ink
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
                    if g == "1":
                        # a one is its upright stroke in the middle of its
                        # cell, not at the cell's right edge, where it would
                        # run into the next digit's left stroke
                        u += 0.35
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
        boxes = [b for b in [words_box(spec, w, h)] if b]
        # Parts drawn over it (each a sprite drawing of its own at its
        # top-left x, y), blended by their alpha.
        for part in spec.get("parts", []):
            pw, ph = int(part["width"]), int(part["height"])
            part = with_caption(part)
            sub = draw(part["kind"], pw, ph, part)
            box = words_box(part, pw, ph)
            if box:
                px0, py0 = int(part["x"]), int(part["y"])
                box = (max(0, box[0] + px0), max(0, box[1] + py0), min(w, box[2] + px0), min(h, box[3] + py0))
                if box[0] < box[2] and box[1] < box[3]:
                    boxes.append(box)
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
        # The words of its picture in the untrimmed picture's pixels.
        words = [(int(spec["width"]), int(spec["height"]), box) for box in boxes]
        drawn.append((spec, img, w, h, padding, words))
    # Packed in rows, the tallest first, so that each row wastes little
    # height: the atlas keeps its power-of-two size, which samples the same
    # on every renderer.
    for spec, img, w, h, padding, words in sorted(drawn, key=lambda d: -d[3]):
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
        # The words of its picture, for the words list (build.py), under
        # the place it is packed at: sprites of one name in several atlases
        # carry other words.
        for pw, ph, box in words:
            note_words(spec["name"], (tw, th, x, y), pw, ph, border, box)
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


# The kinds whose drawing carries a "label" (the words of the picture).
WORDED_KINDS = ("solid", "frame", "button", "icon", "digit")
# The words drawn into the sprites since the last take_words(): (sprite
# name, where it is packed: the texture's width and height, the sprite's x
# and y in it) -> {(width, height, border, box)}, the box (left, top, right,
# bottom, in the untrimmed picture's pixels from its top-left corner) round
# the glyphs of its label and their shadow.
WORDS = {}


def words_box(spec, w, h):
    """The box round the glyphs a drawing's label puts into its picture (and
    their shadow a pixel down and right), or None when it draws none."""
    label = spec.get("label")
    if not label or spec.get("kind") not in WORDED_KINDS:
        return None
    return glyph_box(label, (w - len(label[0])) // 2, (h - len(label)) // 2, w, h, shadow=1)


def glyph_box(rows, x0, y0, w, h, shadow=0):
    """The box (left, top, right, bottom) round the glyphs of rows of alpha
    digits standing at x0, y0 in a w x h picture (and their shadow SHADOW
    pixels down and right), cut to the picture; None when none is drawn in
    it."""
    cols = [x for row in rows for x, v in enumerate(row) if v != "0"]
    lines = [y for y, row in enumerate(rows) if any(v != "0" for v in row)]
    if not cols:
        return None
    end = 1 + shadow
    box = (max(0, x0 + min(cols)), max(0, y0 + min(lines)), min(w, x0 + max(cols) + end), min(h, y0 + max(lines) + end))
    return box if box[0] < box[2] and box[1] < box[3] else None


def note_words(name, packed, w, h, border, box):
    WORDS.setdefault((name, tuple(packed)), set()).add((w, h, tuple(int(v) for v in border), tuple(box)))


def take_words():
    """The words noted since the last call, as lines of a words list
    (build.write_words), and forgets them."""
    lines = sorted("\t".join([name] + [str(v) for v in packed + (w, h) + border + box])
                   for (name, packed), found in WORDS.items() for w, h, border, box in found)
    WORDS.clear()
    return lines


def sprite(name, kind, w, h, colour, colour2=None, edge=(40, 30, 20, 255), **more):
    """One sprite row of a generated skin."""
    row = {"name": name, "kind": kind, "width": w, "height": h, "color": list(colour),
           "color2": list(colour2 or colour), "edge": list(edge), "thickness": 2}
    row.update(more)
    return row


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
    if not mine():
        return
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
