#!/usr/bin/env python3
"""Builds the development resource sample from its readable sources.

    build.py --src data/dev/src --out build/data/dev --bundletool build/bin/bundletool

The output is what the development resource server serves and what the
client downloads (the platform is the iPhone player, so bundles carry the
iPhone bundle extension):

    OUT/res/config/texts.gz      text table        (from src/res/config/texts.txt)
    OUT/res/config/list.gz       table names       (the tables below, in order)
    OUT/res/config/bundles.gz    bundle index      (from src/res/config/bundles.txt)
    OUT/res/config/errors.gz     error-code texts  (from src/res/config/errors.txt)
    OUT/res/config/NAME.json.gz  one per table     (src/res/config/tables/NAME.json; item is generated)
    OUT/res/FOLDER/BUNDLE.iphone.assetbundle
                                 one per folder src/res/FOLDER/BUNDLE/ (sound, ui, icon ...)

Inside a bundle folder, "X.wav.json" describes a tone that becomes X.wav,
"X.png.json" an image that becomes X.png, "X.skin.json" a UI skin that
becomes the atlas texture X.png and its sprite list X_atlas.prefab (the
skin file is the one table of the skin's sprite names); every other file
goes in as it is. An optional "_bundle.json" ({"main": NAME}) names the bundle's main
asset; a bundle of a single asset has that one as its main asset.
The resource update's files (their names come from src/boot/UpdateNames.h,
the table the client and this builder share):

    OUT/res/update/version.txt   the list version (line 1)
    OUT/res/update/reslist.gz    the remote resource list: the group order
                                 line, then path,md5,size,group,version for
                                 every other file under OUT/res/
    OUT/res/update/startup.zip   the start-up archive (the config files)

Everything is deterministic: the same sources give the same bytes.
"""
import argparse
import gzip
import hashlib
import re
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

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


def png(recipe):
    """RGBA8 PNG: a fill, a vertical gradient or a checker of two colours."""
    w, h = int(recipe["width"]), int(recipe["height"])
    a = recipe.get("color", [255, 255, 255, 255])
    b = recipe.get("color2", a)
    kind = recipe.get("fill", "solid")
    cell = int(recipe.get("cell", 8))
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            if kind == "gradient":
                k = y / max(1, h - 1)
                c = [int(round(a[i] + (b[i] - a[i]) * k)) for i in range(4)]
            elif kind == "checker":
                c = a if ((x // cell) + (y // cell)) % 2 == 0 else b
            else:
                c = a
            rows += bytes(c)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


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

    def draw(kind, w, h, spec):
        a = spec.get("color", [255, 255, 255, 255])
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
                elif kind in ("frame", "button"):
                    if inside_round(px, py, w, h, r):
                        k = py / max(1, h - 1)
                        c = [int(round(a[i] + (b[i] - a[i]) * k)) for i in range(4)]
                        if not inside_round(px - t if px >= w // 2 else px + t, py - t if py >= h // 2 else py + t,
                                            w, h, r) or px < t or py < t or px >= w - t or py >= h - t:
                            c = edge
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
                    d = ((px - w / 2 + 0.5) ** 2 + (py - h / 2 + 0.5) ** 2) ** 0.5
                    if d <= w / 2 - 1:
                        c = edge if d > w / 2 - 1 - t else a
                        if d < w / 6:
                            c = b
                else:
                    fail("skin: unknown kind " + kind)
                line.append(tuple(c))
            out.append(line)
        return out

    for spec in recipe["sprites"]:
        w, h = int(spec["width"]), int(spec["height"])
        if x + w + pad > tw:
            x, y, row = pad, y + row + pad, 0
        if y + h + pad > th or w + 2 * pad > tw:
            fail("skin: the sprites do not fit into %dx%d" % (tw, th))
        img = draw(spec["kind"], w, h, spec)
        for py in range(h):
            for px in range(w):
                pix[y + py][x + px] = img[py][px]
        border = spec.get("border", [0, 0, 0, 0])
        # Texture rows run bottom-up in the atlas description (y from the top
        # of the image as drawn here).
        sprites.append({"name": spec["name"], "x": x, "y": y, "width": w, "height": h, "border": border})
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
            "stack": 1 if kind["id"] < 3 else 99,
            "icon": "icon_%d" % (1001 + n % 4),
            "desc": recipe["desc"].format(name=name, level=1 + (n * 13) % 80),
            "stats": [{"key": k, "value": ((n + 1) * (i + 3)) % 250} for i, k in enumerate(kind["stats"])],
        }
    return table


# --- the update's names ------------------------------------------------------

NAMES_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "boot", "UpdateNames.h")
LIST_VERSION = 1


def update_names():
    with open(NAMES_HEADER, encoding="utf-8") as f:
        text = f.read()
    names = dict(re.findall(r'inline constexpr const char\* (k\w+) = "([^"]*)";', text))
    for key in ("kRemoteList", "kVersionFile", "kStartupArchive", "kDefaultGroup"):
        if key not in names:
            fail("%s does not name %s" % (NAMES_HEADER, key))
    return names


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
    write(os.path.join(res, names["kRemoteList"]), gz(("\n".join(lines) + "\n").encode("utf-8")))
    write(os.path.join(res, names["kVersionFile"]), b"%d\n" % LIST_VERSION)
    archive = os.path.join(res, names["kStartupArchive"])
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
        for rel in files:
            if rel.startswith("config/"):
                info = zipfile.ZipInfo(rel, date_time=(2000, 1, 1, 0, 0, 0))
                info.compress_type = zipfile.ZIP_DEFLATED
                z.writestr(info, read_text(os.path.join(res, rel)))
    return len(files)


# --- build steps --------------------------------------------------------------

def build_config(src, out):
    cfg = os.path.join(src, "res", "config")
    dst = os.path.join(out, "res", "config")
    for name, file in (("texts", "texts.txt"), ("bundles", "bundles.txt"), ("errors", "errors.txt")):
        write(os.path.join(dst, name + ".gz"), gz(read_text(os.path.join(cfg, file))))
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
        else:
            fail("no source for table " + name)
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
        write(os.path.join(dst, name + TABLE_SUFFIX), gz(text.encode("utf-8")))
    write(os.path.join(dst, "list.gz"), gz(",".join(order).encode("utf-8")))
    return len(order)


def build_bundles(src, out, bundletool):
    res = os.path.join(src, "res")
    count = 0
    for folder in sorted(os.listdir(res)):
        if folder == "config" or not os.path.isdir(os.path.join(res, folder)):
            continue
        for bundle in sorted(os.listdir(os.path.join(res, folder))):
            bdir = os.path.join(res, folder, bundle)
            if not os.path.isdir(bdir):
                continue
            main = None
            with tempfile.TemporaryDirectory() as stage:
                for name in sorted(os.listdir(bdir)):
                    path = os.path.join(bdir, name)
                    if name == "_bundle.json":
                        main = json.loads(read_text(path)).get("main")
                    elif name.endswith(".wav.json"):
                        write(os.path.join(stage, name[:-5]), wav(json.loads(read_text(path))))
                    elif name.endswith(".png.json"):
                        write(os.path.join(stage, name[:-5]), png(json.loads(read_text(path))))
                    elif name.endswith(".skin.json"):
                        base = name[:-len(".skin.json")]
                        image, sprites = skin(json.loads(read_text(path)))
                        write(os.path.join(stage, base + ".png"), image)
                        atlas = {"name": base + "_atlas", "texture": base, "sprites": sprites}
                        write(os.path.join(stage, base + "_atlas.prefab"),
                              json.dumps(atlas, indent=2).encode("utf-8"))
                    elif os.path.isfile(path):
                        shutil.copyfile(path, os.path.join(stage, name))
                staged = sorted(os.listdir(stage))
                if main is None and len(staged) == 1:
                    main = os.path.splitext(staged[0])[0]  # a bundle of one asset: that one
                target = os.path.join(out, "res", folder, bundle + BUNDLE_EXTENSION)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                cmd = [bundletool, "build", stage, target, "--name", folder + "/" + bundle]
                if main:
                    cmd += ["--main", main]
                r = subprocess.run(cmd, capture_output=True, text=True)
                if r.returncode != 0:
                    fail("bundletool failed for %s/%s: %s" % (folder, bundle, r.stderr.strip()))
            count += 1
    return count


def main():
    p = argparse.ArgumentParser(description="Builds the development resource sample.")
    p.add_argument("--src", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--bundletool", required=True)
    a = p.parse_args()
    if not os.path.isdir(os.path.join(a.src, "res", "config")):
        fail("no res/config folder under " + a.src)
    if not os.path.isfile(a.bundletool):
        fail("no bundletool at " + a.bundletool)
    res_out = os.path.join(a.out, "res")
    if os.path.isdir(res_out):
        shutil.rmtree(res_out)
    tables = build_config(a.src, a.out)
    bundles = build_bundles(a.src, a.out, a.bundletool)
    listed = build_update(a.out)
    print("devdata: %d tables and %d bundles in %s, %d files in the resource list" % (tables, bundles, res_out, listed))


if __name__ == "__main__":
    main()
