/*
 * Load reads a directory of JSON tables and one start file, turns them into typed rows held in
 * memory, and refuses data whose cross references do not hold. It parses all the files before it
 * builds a row, then fills the containers in dependency order: monsters before the map's spawns
 * are checked, items before shop goods and pack contents change them, quests before the first
 * quest is looked up. The small lookup methods at the end read those containers and answer with a
 * pointer into them, or with null or zero when there is no row. They rely on Load having finished
 * with true.
 */
#include "world_data.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "features/module28/Module28Names.h"
#include "features/module57/Module57Names.h"
#include "features/module58/Module58Names.h"
#include "features/names/FeatureNames.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

// Returns false on a file that cannot be opened or parsed, and then writes the reason to error,
// which may be null when the caller wants no text.
bool ReadJson(const std::string& path, Json& out, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value
    // instead of being thrown. That is why is_discarded is tested next.
    out = Json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        if (error) *error = path + " is not JSON";
        return false;
    }
    return true;
}

// A whole number of a row, or the fallback when the key is missing or holds
// no number (a text of digits counts).
int64_t IntOf(const Json& row, const char* key, int64_t fallback = 0) {
    // For a row that is not an object, find gives end(), so such a row yields the fallback for
    // every key and callers need not test it first.
    auto it = row.find(key);
    if (it == row.end()) return fallback;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) {
        try {
            // std::stoll reads the leading digits and throws when there are none or the number
            // does not fit 64 bits; both cases end in the fallback.
            return std::stoll(it->get<std::string>());
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

// Narrows after reading, so the fallback passes through the same cast. A value beyond 32 bits
// keeps only its low 32 bits.
int32_t Int32Of(const Json& row, const char* key, int64_t fallback = 0) {
    return static_cast<int32_t>(IntOf(row, key, fallback));
}

}  // namespace

// Expects an object that has not been loaded yet, because the row vectors are appended to and not
// cleared here. On false, the rows read up to that point stay in place, so the object is not to be
// used.
bool WorldData::Load(const std::string& tables, const std::string& startFile, int32_t mapId, std::string* error) {
    Json monster, map, itemGen, quest, reward, shop, levels, packs, first, skill, feature62, growthTable;
    // These three names must stay in named strings: the list below keeps only their c_str()
    // pointers, which would dangle if the strings were temporaries.
    const std::string levelTable = std::string(features::names::kLevelTable) + ".json";
    const std::string table62 = std::string(features::names::kModule62Table) + ".json";
    const std::string table28 = std::string(features::names::kModule28Table) + ".json";
    // Every table is required. They are read in list order, and the first one that fails ends the
    // load with its own message in error.
    for (auto& [name, into] : std::initializer_list<std::pair<const char*, Json*>>{{"monster.json", &monster},
                                                                                   {"map.json", &map},
                                                                                   {"item.gen.json", &itemGen},
                                                                                   {"questmain.json", &quest},
                                                                                   {"questreward.json", &reward},
                                                                                   {"module92.json", &shop},
                                                                                   {levelTable.c_str(), &levels},
                                                                                   {"packcontents.json", &packs},
                                                                                   {"module93.json", &skill},
                                                                                   {table62.c_str(), &feature62},
                                                                                   {table28.c_str(), &growthTable}})
        if (!ReadJson(tables + "/" + name, *into, error)) return false;
    // The start file's path is used as given, not taken relative to the tables directory.
    if (!ReadJson(startFile, first, error)) return false;

    // Module58's sockets: what each needs of the item (its node's list, the
    // suffixes' keys).
    if (auto node = feature62.find(features::names::kModule58SocketingNode);
        node != feature62.end() && node->is_object())
        if (auto rows = node->find(features::names::kModule58SocketLevels); rows != node->end() && rows->is_array())
            for (const Json& row : *rows) {
                // Drops the first character of a suffix constant to get the bare key, as ".x"
                // would become "x". The temporary string lives until the push_back below is
                // complete, so its c_str() is valid there.
                auto key = [](const char* suffix) { return std::string(suffix).substr(1); };
                // Each element of the list adds one entry, even one that is no object (it becomes
                // zeros), so an entry's index stays the same as its position in the file.
                sockets.push_back({Int32Of(row, key(features::names::kModule58SuffixUpgrade).c_str()),
                                   Int32Of(row, key(features::names::kModule58SuffixGrade).c_str()),
                                   Int32Of(row, key(features::names::kModule58SuffixLevel).c_str())});
            }

    // Module28's second collection: its top level, the upgrade's cost by
    // level ({"<level>": {"items": n, "currency": n}}) and the entry of each
    // tier ({"<tier>": id}).
    {
        namespace n = features::names;
        // Removes every dot, not just a leading one, so a constant written as ".x." finds the
        // plain key "x".
        auto key = [](const char* dotted) {
            std::string k = dotted;
            k.erase(std::remove(k.begin(), k.end(), '.'), k.end());
            return k;
        };
        // Guards the std::stoi calls below: 1 to 8 digits give at most 99999999, which fits an
        // int, so they cannot throw. The empty test is needed because all_of is true for an empty
        // string.
        auto numeric = [](const std::string& k) {
            return !k.empty() && k.size() < 9 &&
                   std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        growth.maxLevel = Int32Of(growthTable, n::kModule28MaxLevelKey);
        if (auto node = growthTable.find(key(n::kModule28UpgradePrefix));
            node != growthTable.end() && node->is_object())
            for (auto& [level, row] : node->items())
                if (numeric(level) && row.is_object())
                    growth.costs[std::stoi(level)] = {Int32Of(row, key(n::kModule28UpgradeItemSuffix).c_str()),
                                                      IntOf(row, key(n::kModule28UpgradeCurrencySuffix).c_str())};
        // Unlike IntOf, this takes only a JSON integer as the id; an entry with a text of digits
        // is left out.
        if (auto node = growthTable.find(key(n::kModule28StagePrefix)); node != growthTable.end() && node->is_object())
            for (auto& [tier, id] : node->items())
                if (numeric(tier) && id.is_number_integer()) growth.stages[std::stoi(tier)] = id.get<int32_t>();
    }

    // Module57's transfer: the cost item, and its count by the second
    // item's quality and level step (node "cost<quality>", key the step).
    if (auto node = feature62.find(features::names::kModule57ConfigNode);
        node != feature62.end() && node->is_object()) {
        // Here the item id is expected as text. If it is absent, empty or not a string, costItem
        // keeps its initial value.
        if (auto item = node->find(features::names::kModule57CostItemKey);
            item != node->end() && item->is_string() && !item->get<std::string>().empty())
            transfer.costItem = std::stoi(item->get<std::string>());
        const std::string prefix = features::names::kModule57CostCountPrefix;
        for (auto& [key, steps] : node->items()) {
            // A key equal to the bare prefix is skipped because nothing would be left for
            // std::stoi to read as the quality.
            if (!key.starts_with(prefix) || key.size() == prefix.size() || !steps.is_object()) continue;
            const int32_t quality = std::stoi(key.substr(prefix.size()));
            // The map key is the pair of quality and step, the same pair that CountFor builds from
            // a level, so both sides must number the steps alike.
            for (auto& [step, count] : steps.items())
                if (count.is_number_integer()) transfer.counts[{quality, std::stoi(step)}] = count.get<int32_t>();
        }
    }

    for (auto& [id, row] : monster.items()) {
        if (!row.is_object()) continue;
        MonsterRow m;
        m.name = row.value("name", std::string());
        m.level = Int32Of(row, "level", 1);
        m.health = Int32Of(row, "health", 100);
        m.experience = Int32Of(row, "experience", 0);
        m.respawnSeconds = Int32Of(row, "respawn", 5);
        // A drop is exactly [item, amount]; with another shape the row keeps its initial drop
        // values.
        if (auto drop = row.find("drop"); drop != row.end() && drop->is_array() && drop->size() == 2) {
            m.dropItem = (*drop)[0].get<int32_t>();
            m.dropAmount = (*drop)[1].get<int32_t>();
        }
        m.skill = Int32Of(row, "skill");
        m.attack = Int32Of(row, "attack");
        m.reach = Int32Of(row, "reach");
        // Reads 1500 ms when the key is missing, and raises anything under 100 ms to 100, so a
        // zero or negative rate never reaches the row.
        m.rateMs = std::max(100, Int32Of(row, "rate", 1500));
        // The flag is a number in the table. A JSON true is no integer for IntOf and so would read
        // as 0, meaning not aggressive.
        m.aggressive = Int32Of(row, "aggressive") != 0;
        // Map objects use this same table, and each one placed on the loaded map must have a
        // non-zero item here, or Load fails further down.
        if (auto gives = row.find("gives"); gives != row.end() && gives->is_array() && gives->size() == 2) {
            m.givesItem = (*gives)[0].get<int32_t>();
            m.givesAmount = (*gives)[1].get<int32_t>();
        }
        m.openMs = Int32Of(row, "openMs");
        monsters[std::stoi(id)] = m;
    }
    // The skills: a row with a reach ("range") is a skill's.
    for (auto& [id, row] : skill.items()) {
        if (!row.is_object() || !row.contains("range")) continue;
        SkillRow k;
        // The row's two range values are merged into the larger: 3 and 7 give 7.
        k.rangeCells = std::max(Int32Of(row, "range"), Int32Of(row, "range2"));
        const int32_t kind = Int32Of(row, "kind");
        // Only kinds 1 and 2 cover an area. For them a missing radius counts as 1 cell; for other
        // kinds the radius is 0 whatever the row says.
        k.area = kind == 1 || kind == 2;
        k.radiusCells = k.area ? Int32Of(row, "radius", 1) : 0;
        // The table holds seconds under "cd0", "cd1" and so on, and the row holds milliseconds:
        // 1.5 becomes 1500. A missing value is stored as 0, which CooldownOf takes as "use the
        // first one".
        for (size_t i = 0; i < k.cooldownMs.size(); ++i) {
            auto cd = row.find("cd" + std::to_string(i));
            k.cooldownMs[i] = cd != row.end() && cd->is_number() ? int32_t(cd->get<double>() * 1000) : 0;
        }
        // A key that does not start with a number in int range is skipped, and the other skills
        // still load.
        try {
            skills[std::stoi(id)] = k;
        } catch (const std::exception&) {}
    }
    for (auto& [id, row] : map.items()) {
        if (!row.is_object()) continue;
        MapRow r;
        r.width = Int32Of(row, "width");
        r.height = Int32Of(row, "height");
        // The arrival point is taken as a pair or not at all, so a half-valid "born" cannot mix
        // one read coordinate with one initial one.
        if (auto born = row.find("born"); born != row.end() && born->is_array() && born->size() == 2 &&
                                          (*born)[0].is_number_integer() && (*born)[1].is_number_integer()) {
            r.arrivalX = (*born)[0].get<int32_t>();
            r.arrivalY = (*born)[1].get<int32_t>();
        }
        if (auto list = row.find("exits"); list != row.end() && list->is_array())
            for (const Json& e : *list)
                if (e.is_object()) r.exits.push_back({Int32Of(e, "to"), Int32Of(e, "x"), Int32Of(e, "y")});
        try {
            maps[std::stoi(id)] = std::move(r);
        } catch (const std::exception&) {}
    }
    // Size, exits and arrival were kept above for all maps; the monsters, objects and drops are
    // kept only for the map with this id. It goes back to the JSON because MapRow is not given
    // those lists.
    if (auto m = map.find(std::to_string(mapId)); m != map.end()) {
        mapWidth = Int32Of(*m, "width");
        mapHeight = Int32Of(*m, "height");
        if (auto list = m->find("monsters"); list != m->end() && list->is_array())
            for (const Json& row : *list)
                spawns.push_back({IntOf(row, "id"), Int32Of(row, "monster"), Int32Of(row, "x"), Int32Of(row, "y")});
        if (auto list = m->find("objects"); list != m->end() && list->is_array())
            for (const Json& row : *list)
                objects.push_back({IntOf(row, "id"), Int32Of(row, "object"), Int32Of(row, "x"), Int32Of(row, "y")});
        if (auto list = m->find("drops"); list != m->end() && list->is_array())
            for (const Json& row : *list)
                drops.push_back({IntOf(row, "id"), Int32Of(row, "item"), Int32Of(row, "amount", 1), Int32Of(row, "x"),
                                 Int32Of(row, "y")});
    }
    // Also catches a mapId with no entry, since nothing above has then set the size.
    if (mapWidth <= 0 || mapHeight <= 0) {
        if (error) *error = "map.json: the map " + std::to_string(mapId) + " has no width and height";
        return false;
    }
    // Objects are looked up in the monster table too, so one pass checks both lists. It must come
    // before the next loop, whose monsters[...] would otherwise insert a blank row for an unknown
    // id.
    for (const auto* list : {&spawns, &objects})
        for (const SpawnRow& s : *list)
            if (!monsters.count(s.monster)) {
                if (error)
                    *error =
                        "map.json: the monster or object " + std::to_string(s.monster) + " has no row in monster.json";
                return false;
            }
    for (const SpawnRow& o : objects)
        if (monsters[o.monster].givesItem == 0) {
            if (error) *error = "map.json: the object " + std::to_string(o.monster) + " gives nothing";
            return false;
        }

    // The one level table: each level's need, and the highest level.
    maxLevel = Int32Of(levels, features::names::kLevelTableMaxKey);
    // The highest level sits in the same object as the level rows, so its key has to be passed
    // over before std::stoi sees it. Of each level's array only the first number is used.
    for (auto& [level, row] : levels.items())
        if (level != features::names::kLevelTableMaxKey && row.is_array() && !row.empty() && row[0].is_number_integer())
            levelNeed[std::stoi(level)] = row[0].get<int64_t>();
    // Fewer than two levels would leave nothing to advance to, and a missing key reads as 0 and is
    // refused here as well.
    if (maxLevel < 2) {
        if (error) *error = levelTable + ": no highest level under " + features::names::kLevelTableMaxKey;
        return false;
    }

    // The item table as tools/devdata makes it from its recipe: the generated
    // items (kinds in turn, their stat values), then the listed ones.
    const Json& kinds = itemGen["kinds"];
    const int32_t firstId = Int32Of(itemGen, "first_id");
    const int32_t count = Int32Of(itemGen, "count");
    for (int32_t n = 0; kinds.is_array() && !kinds.empty() && n < count; ++n) {
        // Kinds are dealt out in rotation: with 3 kinds, n = 4 takes the one at index 1.
        const Json& kind = kinds[size_t(n) % kinds.size()];
        ItemRow row;
        row.kind = Int32Of(kind, "id");
        // Kinds below 3, which include the two wearable ones, do not stack; all others stack to
        // 99.
        row.stack = row.kind < 3 ? 1 : 99;
        const Json& stats = kind["stats"];
        // Each stat adds a value from 0 to 249. For n = 99 and two stats that is 300 % 250 = 50
        // plus 400 % 250 = 150, so 200. The int64_t keeps the product from overflowing.
        for (size_t i = 0; stats.is_array() && i < stats.size(); ++i)
            row.statTotal += static_cast<int32_t>(((n + 1) * (int64_t(i) + 3)) % 250);
        // Prices run from 10 to 5000 in tens: n = 20 gives 740 % 500 = 240, so 2410. For most ids
        // sold in a shop this is replaced further down.
        row.price = 10 * (1 + (n * 37) % 500);
        row.currency = 1 + n % 4;
        row.level = 1 + (n * 13) % 80;
        if (const Json& qualities = itemGen["qualities"]; qualities.is_array() && !qualities.empty())
            row.quality = 1 + int32_t((int64_t(n) * 7) % int64_t(qualities.size()));
        // Ids are consecutive from first_id, so the item for n always sits at firstId + n.
        items[firstId + n] = row;
    }
    // Runs after the generated items on purpose: a listed item with the same id replaces the
    // generated one as a whole.
    if (auto listed = itemGen.find("items"); listed != itemGen.end() && listed->is_array())
        for (const Json& r : *listed) {
            ItemRow row;
            row.kind = Int32Of(r, "kind");
            row.stack = row.kind < 3 ? 1 : 99;
            row.part = Int32Of(r, "type");
            row.price = Int32Of(r, "price", 10);
            row.currency = Int32Of(r, "currency", 1);
            row.jump = Int32Of(r, "jump");
            // A listed piece's stats: its configured stat values ("baseStats",
            // the item table's stat keys), which its detail shows.
            row.quality = Int32Of(r, "quality");
            row.level = Int32Of(r, "level");
            if (auto stats = r.find("baseStats"); stats != r.end() && stats->is_object())
                for (const auto& [key, value] : stats->items())
                    if (value.is_number_integer()) {
                        row.statTotal += value.get<int32_t>();
                        row.stats[key] = value.get<int32_t>();
                    }
            items[Int32Of(r, "id")] = row;
        }

    if (auto offered = shop.find("goods"); offered != shop.end() && offered->is_object())
        for (auto& [shopId, list] : offered->items())
            for (const Json& g : list) {
                GoodsRow row{std::stoi(shopId), Int32Of(g, "item"), Int32Of(g, "priceKind"), Int32Of(g, "price"), {}};
                // Costs are [item, amount] pairs. A pair of the wrong shape or with an amount of 0
                // or less is dropped, while the goods row itself is kept.
                if (auto costs = g.find("costs"); costs != g.end() && costs->is_array())
                    for (const Json& pair : *costs)
                        if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                            pair[1].is_number_integer() && pair[1].get<int32_t>() > 0)
                            row.costs.emplace_back(pair[0].get<int32_t>(), pair[1].get<int32_t>());
                goods.push_back(std::move(row));
            }
    // Goods sell back for half their lowest price, in that goods' currency.
    std::map<int32_t, const GoodsRow*> lowest;
    // Finds the cheapest offer of each item across all shops. With prices 80, 50, 50 the second
    // row wins, since a tie keeps the earlier one. The map points into goods, so goods must not
    // grow while it is in use.
    for (const GoodsRow& g : goods)
        if (auto [at, made] = lowest.emplace(g.itemId, &g); !made && g.price < at->second->price) at->second = &g;
    for (const auto& [itemId, g] : lowest) {
        auto item = items.find(itemId);
        if (item == items.end()) continue;
        // Integer halving rounds down, so 25 gives 12, and the floor of 1 keeps an item bought for
        // 1 from selling for nothing.
        item->second.price = std::max(1, g->price / 2);
        // A price kind outside 0 to 4 leaves the item's own currency in place, though the price
        // above has already changed.
        if (g->priceKind >= 0 && g->priceKind <= 4) item->second.currency = g->priceKind;
    }
    // Has to follow the item table, because contents are attached only to items that already
    // exist. Filling them is what makes UseOf report an item as one to open.
    for (auto& [id, row] : packs.items()) {
        auto item = items.find(std::stoi(id));
        auto list = row.find("contents");
        if (item == items.end() || list == row.end() || !list->is_array()) continue;
        for (const Json& c : *list) item->second.contents.emplace_back(Int32Of(c, "id"), Int32Of(c, "amount", 1));
    }

    for (auto& [id, row] : quest.items()) {
        if (!row.is_object()) continue;
        QuestRow q;
        q.id = std::stoi(id);
        q.kind = Int32Of(row, "kind");
        q.acceptNpc = Int32Of(row, "acceptNpc");
        q.submitNpc = Int32Of(row, "submitNpc");
        q.count = Int32Of(row, "count");
        q.monster = Int32Of(row, "monster");
        q.item = Int32Of(row, "item");
        q.reward = Int32Of(row, "reward");
        q.next = Int32Of(row, "next");
        quests[q.id] = q;
    }
    for (auto& [id, row] : reward.items()) {
        if (!row.is_object()) continue;
        RewardRow r;
        r.experience = IntOf(row, "a1");
        // "a1" is the experience, so wallet amounts start at "a2": wallet[0] reads "a2", wallet[1]
        // reads "a3". Missing ones are 0.
        for (size_t k = 0; k < r.wallet.size(); ++k) r.wallet[k] = IntOf(row, ("a" + std::to_string(k + 2)).c_str());
        if (auto list = row.find("items"); list != row.end() && list->is_array())
            for (const Json& item : *list)
                if (item.is_array() && item.size() >= 2)
                    r.items.emplace_back(item[0].get<int32_t>(), item[1].get<int32_t>());
        rewards[std::stoi(id)] = r;
    }

    // A start file that is valid JSON but no object is treated as empty, so the finds below are
    // well defined and the fallbacks apply.
    if (!first.is_object()) first = Json::object();
    start.level = Int32Of(first, "level", 1);
    start.experience = IntOf(first, "experience");
    start.health = Int32Of(first, "health", 100);
    start.mana = Int32Of(first, "mana", 100);
    start.power = Int32Of(first, "power");
    start.bagSlots = Int32Of(first, "bagSlots", 50);
    start.firstQuest = Int32Of(first, "firstQuest");
    // Stops at the shorter of the two lengths: surplus numbers are ignored, and places the file
    // does not reach keep their initial value.
    if (auto wallet = first.find("wallet"); wallet != first.end() && wallet->is_array())
        for (size_t k = 0; k < wallet->size() && k < start.wallet.size(); ++k)
            start.wallet[k] = (*wallet)[k].get<int64_t>();
    if (auto attributes = first.find("attributes"); attributes != first.end() && attributes->is_array())
        for (size_t k = 0; k < attributes->size() && k < start.attributes.size(); ++k)
            start.attributes[k] = (*attributes)[k].get<int32_t>();
    start.extraBagSlots = Int32Of(first, "extraBagSlots", 30);
    // Shared by the bag, the extra bag and the draw store. Rows have three or four numbers, a
    // missing fourth is stored as 0, and rows of another length are skipped.
    auto bagRows = [](const Json& rows, std::vector<std::array<int32_t, 4>>& out) {
        if (!rows.is_array()) return;
        for (const Json& e : rows)
            if (e.is_array() && (e.size() == 3 || e.size() == 4))
                out.push_back({e[0].get<int32_t>(), e[1].get<int32_t>(), e[2].get<int32_t>(),
                               e.size() == 4 ? e[3].get<int32_t>() : 0});
    };
    if (auto bag = first.find("bag"); bag != first.end()) bagRows(*bag, start.bag);
    if (auto extra = first.find("extraBag"); extra != first.end()) bagRows(*extra, start.extraBag);
    start.drawStoreSlots = Int32Of(first, "drawStoreSlots", 12);
    if (auto store = first.find("drawStore"); store != first.end()) bagRows(*store, start.drawStore);
    if (auto rows = first.find("sale"); rows != first.end() && rows->is_object()) {
        sale.seconds = std::max(0, Int32Of(*rows, "seconds"));
        if (auto list = rows->find("rows"); list != rows->end() && list->is_array())
            for (const Json& r : *list)
                if (r.is_array() && r.size() == 6 && r[0].is_number_integer() && r[2].is_number_integer() &&
                    r[3].is_number_integer())
                    sale.rows.push_back({r[0].get<int32_t>(), r[1].get<int32_t>(), std::max(0, r[2].get<int32_t>()),
                                         std::max(0, r[3].get<int32_t>()), r[4].get<int32_t>(), r[5].get<int32_t>()});
    }
    // Same idea for worn pieces, with two or three numbers. The first number is what WornOf
    // compares to decide that two pieces take the same place.
    auto wornRows = [](const Json& rows, std::vector<std::array<int32_t, 3>>& out) {
        if (!rows.is_array()) return;
        for (const Json& e : rows)
            if (e.is_array() && (e.size() == 2 || e.size() == 3))
                out.push_back({e[0].get<int32_t>(), e[1].get<int32_t>(), e.size() == 3 ? e[2].get<int32_t>() : 0});
    };
    if (auto worn = first.find("worn"); worn != first.end()) wornRows(*worn, start.worn);
    if (auto friends = first.find("friends"); friends != first.end() && friends->is_array())
        for (const Json& id : *friends)
            if (id.is_number_integer()) start.friends.push_back(id.get<int64_t>());
    if (auto classes = first.find("classWorn"); classes != first.end() && classes->is_object())
        for (const auto& [job, rows] : classes->items()) wornRows(rows, start.classWorn[std::stoi(job)]);
    // Without a "strike" object the rule keeps its initial value; with one, a missing percent
    // means 50 and anything else is held within 0 to 100.
    if (auto strike = first.find("strike"); strike != first.end() && strike->is_object())
        rules.defencePercent = std::clamp(Int32Of(*strike, "defencePercent", 50), 0, 100);
    if (auto revive = first.find("revive"); revive != first.end() && revive->is_object()) {
        rules.revivePriceKind = Int32Of(*revive, "priceKind", 1);
        rules.revivePriceCount = Int32Of(*revive, "priceCount", 1);
        rules.freeRevives = std::max(0, Int32Of(*revive, "free"));
    }
    if (auto rows = first.find("board"); rows != first.end() && rows->is_object()) {
        // In this block counts and costs are held at 0 or more, but the two durations at 1 or
        // more, so that neither can become a zero-length period.
        board.freeDraws = std::max(0, Int32Of(*rows, "freeDraws", 5));
        board.refillSeconds = std::max(1, Int32Of(*rows, "refillSeconds", 3600));
        board.refillAmount = std::max(0, Int32Of(*rows, "refillAmount", 5));
        board.lapLimit = std::max(0, Int32Of(*rows, "lapLimit", 3));
        board.choices = std::max(0, Int32Of(*rows, "choices", 1));
        board.costStepSeconds = std::max(1, Int32Of(*rows, "costStepSeconds", 600));
        board.costPerStep = std::max(0, Int32Of(*rows, "costPerStep", 10));
        if (auto boards = rows->find("boards"); boards != rows->end() && boards->is_array())
            for (const Json& b : *boards) {
                // Malformed cells are left out here without a message; the size test after the
                // loop then turns the gap into an error, so one bad cell rejects the whole board.
                std::vector<BoardCell> cells;
                if (b.is_array())
                    for (const Json& c : b)
                        if (c.is_array() && (c.size() == 3 || c.size() == 5) &&
                            std::all_of(c.begin(), c.end(), [](const Json& v) { return v.is_number_integer(); }))
                            cells.push_back({c[0].get<int32_t>(), c[1].get<int32_t>(), c[2].get<int32_t>(),
                                             c.size() == 5 ? c[3].get<int32_t>() : 0,
                                             c.size() == 5 ? c[4].get<int32_t>() : 0});
                if (cells.size() != size_t(BoardRules::kBoardCells)) {
                    if (error) *error = startFile + ": a board is not 32 cells of [kind, extra, value(, item, amount)]";
                    return false;
                }
                board.boards.push_back(std::move(cells));
            }
    }
    // Price kinds count from 1, so the highest valid one equals the wallet's size. This is checked
    // even when the file has no "revive" object.
    if (rules.revivePriceKind < 1 || rules.revivePriceKind > int32_t(start.wallet.size())) {
        if (error) *error = startFile + ": the revive's price kind is no wallet amount";
        return false;
    }
    // Zero means there is no first quest and is accepted; any other id must be among the quests
    // loaded above.
    if (start.firstQuest != 0 && !quests.count(start.firstQuest)) {
        if (error) *error = startFile + ": the first quest has no row in questmain.json";
        return false;
    }
    return true;
}

// Starts from a copy of the common list and lays the class's pieces over it by their first number.
// Common {1,10,0}, {3,30,0} with class {3,31,0}, {5,50,0} gives {1,10,0}, {3,31,0}, {5,50,0}. A
// job without its own list gets the common one unchanged.
std::vector<std::array<int32_t, 3>> StartRow::WornOf(int32_t job) const {
    std::vector<std::array<int32_t, 3>> out = worn;
    auto own = classWorn.find(job);
    if (own == classWorn.end()) return out;
    for (const auto& piece : own->second) {
        auto at = std::find_if(out.begin(), out.end(), [&](const auto& w) { return w[0] == piece[0]; });
        if (at != out.end())
            *at = piece;
        else
            out.push_back(piece);
    }
    return out;
}

// Scans in file order, so the first of several rows for an item wins. The pointer is valid only
// while rows is unchanged.
const SaleRow* SaleRules::Row(int32_t itemId) const {
    for (const SaleRow& row : rows)
        if (row.itemId == itemId) return &row;
    return nullptr;
}

int32_t TransferRules::CountFor(int32_t quality, int32_t level) const {
    // This test must precede the division, which rounds toward zero: a level just below the first
    // would otherwise land in step 0 and be charged. With a start of 10 and a step of 5, say,
    // level 19 is step 1.
    if (level < features::names::kModule57CostLevelFrom) return 0;
    auto it = counts.find(
        {quality, (level - features::names::kModule57CostLevelFrom) / features::names::kModule57CostLevelStep});
    return it == counts.end() ? 0 : it->second;
}

const ItemRow* WorldData::Item(int32_t id) const {
    auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
}

const SkillRow* WorldData::Skill(int32_t id) const {
    auto it = skills.find(id);
    return it == skills.end() ? nullptr : &it->second;
}

int32_t SkillRow::CooldownOf(int32_t comboStep) const {
    // Combo step n (1 to 3) waits the step interval of index n - 1; a row
    // without one the first step's.
    const size_t i = size_t(std::clamp(comboStep - 1, 0, int32_t(cooldownMs.size()) - 1));
    // Out-of-range combo steps were clamped to the nearest index, so 0 uses the first interval.
    // The result is still 0 when the first interval is 0 too.
    return cooldownMs[i] > 0 ? cooldownMs[i] : cooldownMs[0];
}

// Kind is tested before contents, so an item of kind 3 that also has contents heals and is not
// opened.
ItemUse WorldData::UseOf(const ItemRow& row) {
    if (row.kind == 1 || row.kind == 2) return ItemUse::kWear;
    if (row.kind == 3) return ItemUse::kHeal;
    if (!row.contents.empty()) return ItemUse::kOpen;
    return ItemUse::kNone;
}

// Returns 0 for what cannot be worn, matching the kinds UseOf calls wearable. A part from 1 to 12
// is used as it is; otherwise kind 1 goes to part 1 and kind 2 to part 3.
int32_t WorldData::WearPart(const ItemRow& row) {
    if (row.kind != 1 && row.kind != 2) return 0;
    if (row.part >= 1 && row.part <= 12) return row.part;
    return row.kind == 1 ? 1 : 3;
}

const MapRow* WorldData::Map(int32_t id) const {
    auto it = maps.find(id);
    return it == maps.end() ? nullptr : &it->second;
}

const GoodsRow* WorldData::Goods(int32_t shop, int32_t itemId) const {
    for (const GoodsRow& g : goods)
        if (g.shop == shop && g.itemId == itemId) return &g;
    return nullptr;
}

// Zero means no further level can be earned. The top level and above give 0 even if the table has
// a row for them, and so does a level without a row.
int64_t WorldData::NeedOf(int32_t level) const {
    if (level >= maxLevel) return 0;
    auto it = levelNeed.find(level);
    return it == levelNeed.end() ? 0 : it->second;
}

}  // namespace devserver
