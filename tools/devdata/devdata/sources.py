"""The bundles and loose files of the readable sources. Each folder
src/res/FOLDER/BUNDLE/ becomes OUT/res/FOLDER/BUNDLE.iphone.assetbundle:
"X.wav.json" a tone X.wav, "X.png.json" a picture X.png, "X.skin.json" a
skin's atlas X.png and X_atlas.prefab, "X.glb.json" a model X.glb (its
"namedPoints" named by the feature names files), every other file as it
is; an optional "_bundle.json" ({"main": NAME}) names the main asset, a
bundle of one asset has that one. The loose pictures src/res/file/X.png.json
become OUT/res/file/X (loaded by name alone); a folder there holding a
"_bundle.json" is a bundle written the same way, without an extension."""
import json
import os
import shutil

from .common import BUNDLE_EXTENSION, fail, mine, read_text, run_bundletool, stage_folder, write
from .models import glb
from .names import FEATURE_NAMES, ITEM_CELL_NAMES, WIDGET_NAMES, feature_names, header_names
from .pictures import png, wav, write_picture
from .skins import skin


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
    stage = stage_folder()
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
    run_bundletool(cmd, target, name, stage)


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
            if mine():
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
                if mine():
                    write_picture(out, "file/" + shown[:-len(".png.json")].replace(os.sep, "/"),
                                  json.loads(read_text(os.path.join(root, name))))
                count += 1
            else:
                fail("res/file/%s: only X.png.json pictures (or bundle folders) go into the loose files" % shown)
    return count, bundles
