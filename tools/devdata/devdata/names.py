"""The names the client, the development servers and this builder share,
read from the client's own headers so that no name is written twice: a
header's string and number constants (header_names), a namespace's
(namespace_names), the feature names files' keys (feature_names, from
src/features/*/*Names.h), the scene's and the combat panel's names, the
sound folder, and the paths of the headers several parts read."""
import glob
import os
import re

from .common import REPO, fail, read_text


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


SCENE_NAMES = os.path.join(REPO, "src", "scene", "SceneNames.h")


COMBAT_NAMES = os.path.join(REPO, "src", "scene", "combat", "CombatNames.h")


def combat_names():
    """The fight code's names: its skill table's name among them."""
    return header_names(COMBAT_NAMES, ("kSkillTable",))


def scene_names():
    return header_names(SCENE_NAMES, ("kMapFileFolder", "kMapFileExtension", "kTilePrefix", "kTileExtension",
                                      "kWholeMapSuffix", "kDevMapId", "kBackdropMapId", "kStoryMapId",
                                      "kMapVariantSeparator", "kTileExclusionTable"))


SRC = os.path.join(REPO, "src")
LOGIN_NAMES = os.path.join(SRC, "boot", "login", "LoginNames.h")
ASSET_PATHS = os.path.join(SRC, "framework", "resources", "AssetPaths.h")


def sound_folder():
    """The client's sound folder (AssetPaths::SoundFolder, without its slash)."""
    m = re.search(r'SoundFolder = "/?([^"]+)";', read_text(ASSET_PATHS).decode("utf-8"))
    if not m:
        fail("%s does not name SoundFolder" % ASSET_PATHS)
    return m.group(1)


def namespace_names(header, namespace):
    """The string constants of one namespace block of a names header."""
    text = read_text(header).decode("utf-8")
    m = re.search(r"namespace %s \{(.*?)\}  // namespace %s" % (namespace, namespace), text, re.S)
    if not m:
        fail("%s has no namespace %s" % (header, namespace))
    return dict(re.findall(r'inline constexpr const char\* (k\w+) = "([^"]*)";', m.group(1)))


WIDGET_NAMES = os.path.join(SRC, "ui", "widgets", "WidgetNames.h")
ITEM_CELL_NAMES = os.path.join(SRC, "ui", "widgets", "ItemIconCell.h")


FEATURES_DIR = os.path.join(REPO, "src", "features")
FEATURE_NAMES = os.path.join(FEATURES_DIR, "*", "*Names.h")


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
