// Stateless rules on skill ids, configuration ids and key texts, shared by
// the skill casting, the attack rules, the object interaction, the cast
// presentation and the entities.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"

namespace scene {

class BasicAttackSkills {
public:
    // One of the four basic attacks (the class table); 0 never is.
    static bool Contains(int32_t skillId);
    static bool IsListedSpecial(int32_t id);
};

class MapIdRules {
public:
    static inline char flagCharA = '1';
    static inline char flagCharB = '1';

    // id modulo 100000 in 10000-19999 (negative ids never are).
    static bool IsBand100InGroup(int32_t id);
    // id modulo 100000000 in 20000000-29999999.
    static bool IsIn20MillionBand(int32_t id);
    // The third character is flag character A / B (shorter texts: false).
    static bool IsThirdCharFlagA(std::string_view text);
    static bool IsSelfTargetFlag(std::string_view text);
    // The skill's target-flags text; empty when the table has none.
    static std::string TargetFlagsOf(int64_t skillId);
    static bool SkillValueIs(const std::string& key, int32_t value);
    static bool SkillValueIs2(const std::string& key, int32_t value);
    // The current map is 40103, 40104 or 40113.
    static bool IsMap40103Group(int32_t mapId);

    // The map bands of the attack rules.
    static bool IsMapBand200(int32_t mapId) { return mapId >= 20000 && mapId <= 29999; }
    static bool IsMapBand701(int32_t mapId) { return mapId >= 70100 && mapId <= 70199; }
    static bool IsMapBand702(int32_t mapId) { return mapId >= 70200 && mapId <= 70299; }

    // The skill table, and a skill's member in it (null when missing or no object).
    static std::shared_ptr<const framework::JsonValue> SkillTable();
    static const framework::JsonValue* SkillNode(const framework::JsonValue* table, int64_t skillId);
};

class TextRules {
public:
    // The first three characters are the fixed object prefix (ordinal).
    static bool HasFixedPrefix(std::string_view text) { return HasPrefix(text); }
    // An entity's key text: its kind text, or, for an actor that came into
    // view with its configuration row only (a monster, a herb or a chest of
    // the map), that row's key.
    static std::string KeyTextOf(const framework::EntityData& data);
    // HasFixedPrefix of the entity's key text: a gatherable or interactive object.
    static bool IsObject(const framework::EntityData& data) { return HasPrefix(KeyTextOf(data)); }

private:
    static bool HasPrefix(std::string_view text);
};

// The int, float and presence readers of a skill node (0 when missing).
int64_t NodeInt(const framework::JsonValue* node, std::string_view key);
// NodeInt as an int32, times `scale` (a table's value out of range is
// clamped, with a log line: engine::CheckedInt).
int32_t NodeInt32(const framework::JsonValue* node, std::string_view key, int32_t scale = 1);
double NodeNumber(const framework::JsonValue* node, std::string_view key);
bool NodeHas(const framework::JsonValue* node, std::string_view key);

}  // namespace scene
