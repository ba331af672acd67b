"""The configuration tables and texts (OUT/res/config/, names from
src/framework/resources/ConfigTables.h): texts.gz (texts.txt and the
feature texts of features.txt), bundles.gz, errors.gz, one NAME.json.gz
per table of tables.txt (the item table made from item.gen.json, with the
shop's sell prices and the packs' uses), then the feature tables of
features.txt (keys from the feature names files), and list.gz, the tables'
names in order. The level table is checked against the tables it names."""
import json
import os

from .common import REPO, fail, gz, read_text, write
from .names import FEATURE_NAMES, feature_names, header_names


TABLE_SUFFIX = ".json.gz"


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
            for cost in row.get("costs", []):
                if len(cost) != 2 or str(cost[0]) not in items or int(cost[1]) < 1:
                    fail("module92.json: the goods item %s costs %r, not an item and a count" % (item, cost))
            if item not in lowest or price < lowest[item][0]:
                lowest[item] = (price, kind)
    for item, (price, kind) in lowest.items():
        items[item]["price"] = max(1, price // 2)
        if 0 <= kind <= 4:
            items[item]["currency"] = kind


def item_uses(items, packs):
    """Marks each item by what using it does, as the development world plays
    it (tools/devserver/world_data.h, "using an item"): a sword (kind 1) or
    armour (kind 2) is put on, a potion (kind 3) heals, a pack (a row of
    packcontents.json) opens; an item whose use opens a feature ("jump") is
    used on the client. Any other item has no use: "equipNumber" 1 keeps a
    quick tap on it from using it (a notice instead) and its detail without
    the use button; an item whose id leads with kind 1 is the client's
    equipment (its tap asks Module78, or Module21 for a marked id, to use
    it): the world refuses Module78's use with its text and puts a marked
    item on the mount (world_mount.cpp). Only a potion and a pack can be
    used all at once:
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
        # Qualities 1 to 5 (white to orange names): quality 0's colour is
        # black, which no name shows on the map's dark plates.
        quality = 1 + (n * 7) % len(qualities)
        name = parts[n % len(parts)] + parts[(n // len(parts)) % len(parts)] + kind["name"]
        table[str(item_id)] = {
            "id": item_id,
            "name": name,
            "kind": kind["id"],
            "quality": quality,
            "qualityName": qualities[quality - 1],
            "level": 1 + (n * 13) % 80,
            "price": 10 * (1 + (n * 37) % 500),
            # The price's currency kind (the cost check's: 1 the third of the
            # bag's amounts, 2 the second, 3 the first, 4 the fourth and third).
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
            # The names run from quality 1 (a listed item of quality 0 takes
            # the first); a listed item may name its quality itself.
            "qualityName": row.get("qualityName") or qualities[max(0, quality - 1)],
            "level": int(row["level"]),
            "price": 10,
            # The price's currency kind: 1 (the third of the bag's amounts)
            # unless the row names one.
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


CONFIG_TABLES_HEADER = os.path.join(REPO, "src", "framework", "resources", "ConfigTables.h")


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
