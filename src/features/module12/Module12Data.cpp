#include "features/module12/Module12Data.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/items/PowerScore.h"
#include "features/module12/Module12Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;
using framework::JsonValue;
using framework::TextTable;

std::shared_ptr<const JsonValue>& MainTable() {
    static std::shared_ptr<const JsonValue> table;
    return table;
}

// The general number conversion of a configured value (a number or a
// decimal text); none for anything else.
std::optional<int64_t> NumberOf(const JsonValue& v) {
    if (v.IsInt()) return v.AsInt();
    if (v.IsDouble()) return int64_t(v.AsDouble());
    if (v.IsString()) {
        try {
            size_t used = 0;
            const int64_t n = std::stoll(v.AsString(), &used);
            if (used == v.AsString().size()) return n;
        } catch (const std::exception&) {}
    }
    return std::nullopt;
}

std::string Fill(const std::string& format, std::initializer_list<std::string> args) {
    return framework::FormatIndexedSafe(format, args);
}

}  // namespace

const JsonValue* Module12Config::Table() {
    if (!MainTable()) {
        auto t = framework::ConfigTables::Instance().Get(n::kModule12Table);
        if (t && t->IsObject()) MainTable() = t;
    }
    return MainTable().get();
}

const JsonValue* Module12Config::RuleTable() {
    static std::shared_ptr<const JsonValue> rules;
    rules = framework::ConfigTables::Instance().Get(n::kModule12RuleTable);
    return rules && rules->IsObject() ? rules.get() : nullptr;
}

void Module12Config::ResetForTests() { MainTable().reset(); }

int32_t Module12Config::IntAt(const std::string& path) { return ui::ConfigPath::GetInt(Table(), path); }

int32_t Module12Config::GroupIndexOf(int32_t id) {
    const JsonValue* groups = ui::ConfigPath::GetNode(Table(), n::kModule12GroupsPath);
    if (!groups || !groups->IsArray()) throw std::runtime_error("Module12: the groups node is not a list");
    int32_t i = 0;
    for (const JsonValue& group : groups->AsArray()) {
        if (!group.IsArray()) throw std::runtime_error("Module12: a group is not a list");
        for (const JsonValue& v : group.AsArray())
            if (NumberOf(v) == int64_t(id)) return i + 1;
        ++i;
    }
    return 0;
}

bool Module12Config::IsUnlocked(int32_t id) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t step = (own ? own->Field6 : 0) - 1;
    const JsonValue* list = ui::ConfigPath::GetNode(Table(), n::kModule12UnlockedPrefix + std::to_string(step));
    if (!list || !list->IsArray()) throw std::runtime_error("Module12: the unlocked node is not a list");
    for (const JsonValue& v : list->AsArray())
        if (NumberOf(v) == int64_t(id)) return true;
    return false;
}

std::string Module12Config::BuildBonusText(const Module12Entry& entry, bool current) {
    const int32_t g = GroupIndexOf(entry.Id);
    const int32_t k = IntAt(std::to_string(g) + n::kModule12RuleSuffix);
    const std::string line = current ? n::kModule12CurrentLine : n::kModule12NextLine;
    const JsonValue* rules = RuleTable();
    const std::string rule = std::to_string(k);
    const JsonValue* attrs = ui::ConfigPath::GetNode(rules, FormatIndexed(n::kModule12RuleKeysFormat, {rule}));
    if (!attrs || !attrs->IsArray()) throw std::runtime_error("Module12: the rule's attributes are not a list");
    const int32_t star = entry.Id % 10;
    const int32_t step = current ? star - 1 : star;
    std::vector<std::string> lines;
    for (const JsonValue& a : attrs->AsArray()) {
        const std::string key = a.IsString() ? a.AsString() : "";
        const std::string path =
            FormatIndexed(std::string(n::kModule12RuleLinePrefix) + key, {rule, std::to_string(step)});
        std::string s = ui::ConfigPath::GetString(rules, path).value_or("");
        if (s.empty()) {
            if (const JsonValue* node = ui::ConfigPath::GetNode(rules, path); node && NumberOf(*node))
                s = std::to_string(*NumberOf(*node));
        }
        if (key == n::kModule12UnitKeyA || key == n::kModule12UnitKeyB) s += n::kModule12UnitSuffix;
        lines.push_back(Fill(line, {s}));
    }
    const std::string templ =
        ui::ConfigPath::GetString(rules, FormatIndexed(n::kModule12RuleTemplateFormat, {rule})).value_or("");
    return FormatIndexed(templ, lines);
}

Module12Stats Module12Config::GetStats(const Module12Entry& entry, int32_t level) {
    const int32_t g = GroupIndexOf(entry.Id);
    Module12Stats stats;
    for (const char* k : kStatKeys)
        stats[k] =
            IntAt(std::to_string(g) + n::kModule12StatsPart + std::to_string(level) + n::kModule12StatsPartB + k);
    return stats;
}

Module12Stats Module12Config::StatDeltas(const Module12Entry& entry) {
    const Module12Stats next = GetStats(entry, entry.Level + 1);
    const Module12Stats now = GetStats(entry, entry.Level);
    Module12Stats deltas;
    for (const char* k : kStatKeys) deltas[k] = next.at(k) - now.at(k);
    return deltas;
}

std::string Module12Config::StatName(int32_t number, bool named) {
    if (named) return TextTable::GetText("10490" + std::to_string(number));
    return TextTable::GetText(n::kModule12TextStatSign);
}

std::string Module12Config::FormatStats(const Module12Stats& stats, bool named) {
    std::string text = named ? "" : TextTable::GetText(n::kModule12TextStatPrefix);
    bool first = true;
    for (int32_t i = 0; i < 7; ++i) {
        auto it = stats.find(kStatKeys[i]);
        if (it == stats.end() || it->second == 0) continue;
        if (!first) text += "\n";
        first = false;
        text += StatName(i + 2, named) + std::to_string(it->second);
    }
    return text + TextTable::GetText(n::kModule12TextStatSuffix);
}

namespace {
PowerStats PowerStatsOf(const Module12Stats& stats) {
    PowerStats values{};
    for (size_t i = 0; i < values.size(); ++i) {
        auto it = stats.find(Module12Config::kStatKeys[i]);
        values[i] = it == stats.end() ? 0 : it->second;
    }
    return values;
}
}  // namespace

int32_t Module12Config::Score(const Module12Stats& stats, double factorA, double factorB) {
    return PowerScore(PowerStatsOf(stats), factorA, factorB);
}

int32_t Module12Config::Score(const Module12Stats& stats) { return PowerScore(PowerStatsOf(stats)); }

const char* Module12Config::OptionKey(int32_t option) {
    static constexpr const char* kKeys[3] = {n::kModule12OptionKey1, n::kModule12OptionKey2, n::kModule12OptionKey3};
    return kKeys[option >= 0 && option < 3 ? option : 0];
}

int32_t Module12Config::CostAt(const Module12Entry& entry, const char* part) {
    return IntAt(std::string(n::kModule12CostPrefix) + OptionKey(entry.Option) + "." + std::to_string(entry.Level) +
                 "." + part);
}

// ---------------------------------------------------------------- hooks

void IModule12Hooks::ShowOffer(const std::string& itemId, const std::string&, engine::Callback<void()>,
                               engine::Callback<void()>) {
    engine::Debug::Log("Module12: no entry detail panel for the offer of " + itemId);
}

IModule12Hooks& Module12Hooks() {
    static IModule12Hooks fallback;
    IModule12Hooks* installed = engine::Service<IModule12Hooks>::Find();
    return installed ? *installed : fallback;
}

}  // namespace features
