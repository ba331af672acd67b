// The data records of scene entities as far as the framework fills them:
// EntityData (every entity), PlayerData (player characters), LocalPlayerData
// (the own character), PlayerEntryData (the own character's linked entry),
// and the small records that hang off a player's data. The scene and the
// feature modules add their own members to these records.
//
// Also the entity kind numbers (group * 256 + number) and the build stamp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace framework {

constexpr int32_t CombineEntityKind(int32_t group, int32_t number) { return (group << 8) + number; }

class EntityKind {
public:
    static constexpr int32_t Combine(int32_t group, int32_t number) { return CombineEntityKind(group, number); }

    static constexpr int32_t Kind257 = CombineEntityKind(1, 1);
    static constexpr int32_t Kind2049 = CombineEntityKind(8, 1);
    static constexpr int32_t Kind2305 = CombineEntityKind(9, 1);
    static constexpr int32_t Kind259 = CombineEntityKind(1, 3);
    static constexpr int32_t Kind260 = CombineEntityKind(1, 4);  // the own character's linked entry
    static constexpr int32_t Kind261 = CombineEntityKind(1, 5);
    static constexpr int32_t Kind262 = CombineEntityKind(1, 6);  // the own character
    static constexpr int32_t Kind263 = CombineEntityKind(1, 7);
    static constexpr int32_t Kind264 = CombineEntityKind(1, 8);
    static constexpr int32_t Kind265 = CombineEntityKind(1, 9);
    static constexpr int32_t Kind100 = CombineEntityKind(0, 100);
};

// The client's version stamp (year, month, day, hour, minute).
class BuildInfo {
public:
    static constexpr int64_t VersionStamp = 201504130000LL;
    static constexpr const char* VersionText = "1.0.0";
};

class EntityData {
public:
    virtual ~EntityData() = default;

    int64_t EntityId = 0;
    int32_t Kind = 0;
    std::optional<std::string> KindText;
    // None: looked up from the configuration on first use.
    std::optional<std::string> ModelName;
    std::optional<std::string> ExtraText;  // a player's name
    int32_t Field5 = 0;
    int32_t MapX = 0;
    int32_t MapY = 0;
    int32_t Field12 = 0;
    int32_t Field34 = 0;
};

class PlayerEntryData : public EntityData {
public:
    float Scale = 1.0f;
    int32_t Value = 0;
};

// An item record of a player's item tables; the item catalogue fills it.
class ItemData {
public:
    virtual ~ItemData() = default;
    int64_t Id = 0;
    std::string IdText;
};

class GeneralItemData : public ItemData {
public:
    // Filled from the item configuration of that id (the catalogue adds the
    // rest of the record). A text that is no number leaves the id at 0.
    GeneralItemData& Fill(const std::string& idText);
};

struct Module73Data {
    int64_t Id = 0;
    int32_t CounterA = 0;
    int32_t CounterB = 0;
};

struct Module65State {
    bool Flag = false;
    int64_t Id = 0;
    std::optional<std::string> Text;
};

struct Module75State {};

struct Module97State {
    bool Flag = false;
};

// The own character's values that feature code fills and reads.
class OwnCharacterValues {
public:
    std::unordered_map<int32_t, int64_t> Values;
};

class PlayerData : public EntityData {
public:
    PlayerData() = default;

    int32_t Level = 0;
    int32_t Field13 = 0;
    int32_t Field15 = 0;
    int32_t Field14 = 0;
    int32_t Field16 = 0;
    int64_t Field18 = 0;
    int32_t Field22 = 0;
    double Field19Fraction = 0;
    int32_t Field36 = 0;
    bool Flag1 = true;
    bool Flag2 = true;
    bool Flag3 = true;
    int32_t MapId = 0;
    int32_t Field44 = 0;
    std::optional<std::string> Field43;
    int32_t Field6 = 1;
    int32_t Field17 = 0;
    int32_t Field21 = 0;
    std::map<int32_t, std::shared_ptr<ItemData>> ItemsA;
    std::map<int32_t, std::shared_ptr<ItemData>> ItemsB;
    std::map<int32_t, Module73Data> Module73Items;
    Module75State Module75;
    Module65State Module65;
    Module97State Module97;
    std::shared_ptr<PlayerEntryData> LinkedEntry;
    int32_t Field29 = 0;
    bool Flag4 = true;
    int32_t Field31 = 0;
    int32_t Field32 = 0;
    int32_t Field40 = 0;
    int32_t Field41Step = 0;
    int32_t Field42 = 0;
    int32_t Field1 = 0;
};

class LocalPlayerData : public PlayerData {
public:
    OwnCharacterValues Values;
};

}  // namespace framework
