/*
 * Classifies skill ids, map ids and key texts, and reads numbers out of the skill table's JSON.
 * Each lookup fetches the table again and holds its shared pointer while raw node pointers into it
 * are in use. The number readers give 0 for a null node, a missing key or a text that is not
 * wholly a number, so a caller that must tell absence from a stored 0 has to ask NodeHas.
 */
#include "scene/combat/SkillRules.h"

#include <cstring>

#include "engine/core/OutsideNumbers.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "scene/combat/CombatNames.h"
#include "ui/widgets/SceneConstants.h"

namespace scene {

bool BasicAttackSkills::Contains(int32_t skillId) {
    if (skillId == 0) return false;
    for (int32_t id : framework::services::RouteClassTable())
        if (id == skillId) return true;
    return false;
}

bool BasicAttackSkills::IsListedSpecial(int32_t id) {
    for (int32_t special : ui::SceneConstants::specialIds)
        if (special == id) return true;
    return false;
}

// The unsigned cast folds both bounds into one comparison, since a negative difference wraps to a
// huge value. 40112345 leaves 12345, then 2345, and passes; 40109999 leaves 9999, then -1, and is
// refused.
bool MapIdRules::IsBand100InGroup(int32_t id) { return uint32_t(id % 100000 - 10000) < 10000u; }

bool MapIdRules::IsIn20MillionBand(int32_t id) { return uint32_t(id % 100000000 - 20000000) < 10000000u; }

bool MapIdRules::IsThirdCharFlagA(std::string_view text) { return text.size() >= 3 && text[2] == flagCharA; }

bool MapIdRules::IsSelfTargetFlag(std::string_view text) { return text.size() >= 3 && text[2] == flagCharB; }

bool MapIdRules::IsMap40103Group(int32_t mapId) { return mapId == 40103 || mapId == 40104 || mapId == 40113; }

std::shared_ptr<const framework::JsonValue> MapIdRules::SkillTable() {
    return framework::ConfigTables::Instance().Get(combat_names::kSkillTable);
}

const framework::JsonValue* MapIdRules::SkillNode(const framework::JsonValue* table, int64_t skillId) {
    if (!table) return nullptr;
    const framework::JsonValue* node = table->Find(std::to_string(skillId));
    return node && node->IsObject() ? node : nullptr;
}

// Returns a copy of the text, because the table pointer that keeps the node in reach ends with
// this call.
std::string MapIdRules::TargetFlagsOf(int64_t skillId) {
    auto table = SkillTable();
    const framework::JsonValue* node = SkillNode(table.get(), skillId);
    const framework::JsonValue* flags = node ? node->Find(combat_names::kTargetFlags) : nullptr;
    if (!flags || flags->IsNull()) return {};
    return flags->ToText();
}

namespace {
// Reads key plus suffix as one member name at the top level of the table, not inside a skill's
// node. A missing member reads as 0 and therefore equals a value of 0.
bool ValueIs(const std::string& key, const char* suffix, int32_t value) {
    auto table = MapIdRules::SkillTable();
    return NodeInt(table.get(), key + suffix) == value;
}
}  // namespace

bool MapIdRules::SkillValueIs(const std::string& key, int32_t value) {
    return ValueIs(key, combat_names::kValueSuffix1, value);
}

bool MapIdRules::SkillValueIs2(const std::string& key, int32_t value) {
    return ValueIs(key, combat_names::kValueSuffix2, value);
}

// A kind text that is set wins even when it is empty; the configuration key counts only when there
// is none.
std::string TextRules::KeyTextOf(const framework::EntityData& data) {
    return data.KindText ? *data.KindText : data.ConfigKey.value_or("");
}

bool TextRules::HasPrefix(std::string_view text) {
    const std::size_t n = std::strlen(combat_names::kObjectPrefix);
    return text.size() >= n && text.compare(0, n, combat_names::kObjectPrefix) == 0;
}

int64_t NodeInt(const framework::JsonValue* node, std::string_view key) {
    const framework::JsonValue* v = node ? node->Find(key) : nullptr;
    if (!v) return 0;
    if (v->IsInt()) return v->AsInt();
    if (v->IsDouble()) return engine::CheckedInt<int64_t>(v->AsDouble(), "skill table", key);
    if (const std::string* s = v->TryString()) {
        char* end = nullptr;
        const long long parsed = std::strtoll(s->c_str(), &end, 10);
        // The whole text must be a number: "12" gives 12, while "12a" stops at the letter and
        // gives 0.
        return end && *end == '\0' ? parsed : 0;
    }
    return 0;
}

int32_t NodeInt32(const framework::JsonValue* node, std::string_view key, int32_t scale) {
    const int64_t v = NodeInt(node, key);
    // Both at most 2^63 in size: their product fits a long double's range.
    return engine::CheckedInt<int32_t>(static_cast<long double>(v) * scale, "skill table", key);
}

double NodeNumber(const framework::JsonValue* node, std::string_view key) {
    const framework::JsonValue* v = node ? node->Find(key) : nullptr;
    if (!v) return 0;
    if (v->IsInt()) return double(v->AsInt());
    if (v->IsDouble()) return v->AsDouble();
    if (const std::string* s = v->TryString()) {
        char* end = nullptr;
        const double parsed = std::strtod(s->c_str(), &end);
        return end && *end == '\0' ? parsed : 0;
    }
    return 0;
}

bool NodeHas(const framework::JsonValue* node, std::string_view key) { return node && node->Find(key); }

}  // namespace scene
