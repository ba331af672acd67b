"""Generated pictures and tones. A picture recipe (X.png.json, or one made in
code) becomes an RGBA8 PNG: a fill, a vertical gradient, a checker, a
painted landscape or a frame, with shapes over it (discs, rects, ridges),
its caption and further texts. A tone recipe (X.wav.json) becomes 16-bit
mono PCM, a sum of sine tones with a short attack and decay."""
import math
import os
import struct
import zlib

from .captions import CAPTION_SIZE, caption_rows, with_caption
from .common import fail, write
from .skins import glyph_box, note_words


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
    by default) and further "texts" at their own places; "clear_bottom"
    rows at the foot stay clear."""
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
    # "clear_bottom": that many bottom rows stay clear (a portrait whose
    # caption is laid over its picture's foot).
    clear_from = h - int(recipe.get("clear_bottom", 0))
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
            elif kind == "glow":
                # a soft elliptical glow: the first colour at the centre,
                # fading to the second (clear at the edge)
                u, v = (x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2)
                k = min(1.0, u * u + v * v)
                c = [int(round(a[i] + (b[i] - a[i]) * k)) for i in range(3)] + \
                    [int(round(a[3] * (1 - k) ** 1.5))]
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
            if y >= clear_from:
                c = [0, 0, 0, 0]
            rows += bytes(c)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def png_words(recipe):
    """The boxes round the words a picture recipe draws (its caption and
    its further texts), in the picture's pixels from its top-left corner,
    as png() places them; the rows left clear at its foot cut them."""
    recipe = with_caption(recipe)
    w, h = int(recipe["width"]), int(recipe["height"])
    h_drawn = h - int(recipe.get("clear_bottom", 0))
    out = []
    label = recipe.get("label")
    if label:
        out.append(glyph_box(label, (w - len(label[0])) // 2, (h - len(label)) // 2, w, h_drawn))
    for t in recipe.get("texts", []):
        out.append(glyph_box(caption_rows(t["text"], t.get("size", CAPTION_SIZE)), int(t["x"]), int(t["y"]), w,
                             h_drawn))
    return [b for b in out if b]


def write_picture(out, path, recipe):
    """Writes the loose picture of a recipe to OUT/res/PATH and notes the
    words it draws under PATH (the name the client loads it by, below the
    served tree), for the words list: the window tour's checks place them
    where the picture is shown."""
    w, h = int(recipe["width"]), int(recipe["height"])
    for box in png_words(recipe):
        note_words(path, (w, h, 0, 0), w, h, (0, 0, 0, 0), box)
    write(os.path.join(out, "res", path), png(recipe))


CLASS_ROBES = ([170, 50, 40, 255], [60, 100, 190, 255], [120, 70, 170, 255], [60, 150, 90, 255],
               [190, 150, 50, 255])


def class_face(job, size):
    """A class's portrait, size x size: head and shoulders in the class's
    robe (jobs 1-5) over a backdrop of the class's shade."""
    k = size / 90
    robe = CLASS_ROBES[(job - 1) % len(CLASS_ROBES)]
    shapes = [("disc", 45, 112, 42, robe), ("rect", 38, 58, 14, 14, [214, 170, 130, 255]),
              ("disc", 45, 38, 24, [50, 36, 30, 255]), ("disc", 45, 44, 19, [236, 196, 150, 255]),
              ("rect", 26, 20, 38, 12, [50, 36, 30, 255]), ("disc", 38, 45, 2, [40, 30, 30, 255]),
              ("disc", 52, 45, 2, [40, 30, 30, 255]), ("rect", 41, 54, 8, 2, [170, 90, 80, 255])]
    drawn = []
    for shape in shapes:
        if shape[0] == "disc":
            _, x, y, r, colour = shape
            drawn.append({"kind": "disc", "x": round(x * k), "y": round(y * k), "r": max(1, round(r * k)),
                          "color": colour})
        else:
            _, x, y, w, h, colour = shape
            drawn.append({"kind": "rect", "x": round(x * k), "y": round(y * k), "w": max(1, round(w * k)),
                          "h": max(1, round(h * k)), "color": colour})
    return {"width": size, "height": size, "fill": "gradient", "color": [80 + 30 * job, 150, 200 - 25 * job, 255],
            "color2": [30 + 10 * job, 50, 80 - 8 * job, 255], "shapes": drawn}
