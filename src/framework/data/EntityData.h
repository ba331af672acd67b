// The data records of scene entities as far as the framework fills them:
// EntityData (every entity), PlayerData (player characters), LocalPlayerData
// (the own character), PlayerEntryData (the own character's linked entry),
// and the small records that hang off a player's data. The feature modules
// keep their own members in a player's ModuleStates, by type.
//
// Also the entity kind numbers (group * 256 + number) and the build stamp.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/ItemRecord.h"
#include "framework/resources/Json.h"

namespace net {
class Msg1090;
}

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

// The client's version: the stamp (year, month, day, hour, minute) that the
// client-package check compares and the notice board appends to its address,
// and the text the start screen shows and the login query's extra part ends
// with.
class BuildInfo {
public:
    static constexpr int64_t VersionStamp = 201504130000LL;
    static constexpr const char* VersionText = "1.0.0";
};

// What the entity records read from the configuration: the model table
// (the model name at the configuration key + the suffix), the fixed model,
// and the model folders chosen by the model name's first character (the
// non-player characters' folder, the companions' and actors' folder, and
// the monsters' folder for any other name).
namespace entity_data_names {
inline constexpr const char* kModelTable = "npc";
inline constexpr const char* kModelNameSuffix = ".model";
inline constexpr const char* kFixedModel = "npc_default";
inline constexpr const char* kNpcFolder = "model";
inline constexpr const char* kActorFolder = "model";
inline constexpr const char* kMonsterFolder = "model";
inline constexpr char kNpcFolderCharacter = 'n';
inline constexpr char kActorFolderCharacters[2] = {'c', 'p'};
}  // namespace entity_data_names

class EntityData {
public:
    virtual ~EntityData() = default;

    // The model name: the stored one, else the model table's text at the
    // configuration key + the model-name suffix (the key itself when the
    // table has none), kept; with useFixedModel always the fixed model.
    const std::string& GetModelName();
    void SetModelName(const std::string& name) { ModelName = name; }
    // The model's bundle folder: the stored one, else one chosen by the
    // model name's first character and kept.
    const std::string& GetModelFolder();
    void SetModelFolder(const std::string& folder) { ModelFolder = folder; }

    int64_t EntityId = 0;
    int32_t Kind = 0;
    std::optional<std::string> KindText;
    // None: looked up from the configuration on first use (GetModelName).
    std::optional<std::string> ModelName;
    // When set, the model name is always the configured fixed model.
    bool useFixedModel = false;
    // The asset taken from the model bundle instead of the model name;
    // cleared at the start of every model load.
    std::optional<std::string> assetNameOverride;
    // A 64-bit value that starts at -1, and a list made with the record.
    int64_t serial = -1;
    std::vector<std::shared_ptr<void>> items;
    std::optional<std::string> ExtraText;  // a player's name
    int32_t Field5 = 0;
    int32_t MapX = 0;
    int32_t MapY = 0;
    int32_t Field12 = 0;
    // The records' group value.
    int32_t Field34 = 0;
    // The line (instance) the entity belongs to; -1: none. Players, monsters
    // and companions of another line than the own character's build no
    // model.
    int32_t lineId = -1;
    // The facing direction the record is applied with (the entity registry
    // reads it).
    int32_t Direction = 5;
    // What configured entities carry for their model: the bundle folder
    // (none: chosen by the entity), the configuration key, the model's
    // scale and offset, a texture and an asset of the bundle to use, a
    // second configured name, an attachment bundle, and an optional value
    // and flag of placed objects.
    std::optional<std::string> ModelFolder;
    std::optional<std::string> ConfigKey;
    engine::Vector3 Scale{1, 1, 1};
    engine::Vector3 Offset{};
    std::optional<std::string> TextureName;
    std::optional<std::string> AlternateAssetName;
    std::optional<std::string> SecondaryName;
    std::optional<std::string> AttachmentBundle;
    int32_t SubValue = 0;
    bool ConfigFlag = false;
    // The stat table: stat key -> the value of its record.
    std::map<int32_t, int32_t> Stats;
    // What an actor's record and configuration row give: the name of the
    // character that owns it, two record values, four configured texts and
    // a configured switch (cleared by the row).
    std::optional<std::string> OwnerName;
    int32_t ActorF07 = 0;
    int64_t ActorF15 = 0;
    std::optional<std::string> ConfigText1, ConfigText2, ConfigText3, ConfigText4;
    // Whether the entity can be selected: a touch makes it the local
    // player's target (the entity registry reads it), and target selection
    // and the attack rules pass it over when clear. True at construction; an
    // actor's configuration row may clear it.
    bool enabledFlag = true;
    // The portrait picture of an entity that is no player (its configuration
    // row names it); none: the entity has no portrait.
    std::optional<std::string> PortraitKey;
    // The guild a tagged entity belongs to (its name line compares it with
    // the own guild); players keep theirs with their group record.
    std::optional<std::string> GuildName;
};

class PlayerEntryData : public EntityData {
public:
    float Scale = 1.0f;
    int32_t Value = 0;
};

// An item record of a player's item tables; the item catalogue fills it.
// Its record values are its own fields: the amount is `count`, number A the
// list (`Container`), number B the position (`Index`), number C the
// server's state (`State`), the key the identifier (`IdText`) and the icon
// path `iconPath`; the two extra objects are the record's own.
class ItemData : public ItemRecord {
public:
    ~ItemData() override = default;

    int32_t GetNumberA() const override { return Container; }
    void SetNumberA(int32_t v) override { Container = v; }
    int32_t GetNumberB() const override { return Index; }
    void SetNumberB(int32_t v) override { Index = v; }
    std::any GetKey() const override { return IdText.empty() ? std::any() : std::any(IdText); }
    void SetKey(std::any v) override;
    int32_t GetAmount() const override { return count; }
    void SetAmount(int32_t v) override { count = v; }
    std::optional<std::string> GetIconPath() const override {
        return iconPath.empty() ? std::nullopt : std::optional<std::string>(iconPath);
    }
    void SetIconPath(std::optional<std::string> v) override { iconPath = v.value_or(""); }
    int32_t GetNumberC() const override { return State; }
    void SetNumberC(int32_t v) override { State = v; }

    int64_t Id = 0;
    std::string IdText;

    // What the item helpers fill from the item's configuration row.
    int32_t count = 0;
    std::string iconPath;
    std::string itemName;
    int32_t quality = 0;
    int32_t iconId = -1;
    std::optional<std::string> textA, textB, textC;
    int32_t valueA = 0, valueB = 0, valueC = 0, valueD = 0, valueE = 0, valueF = 0, valueG = 0, valueH = 0, valueI = 0;
    bool flagA = false;
    // The row's list value, when it has one.
    std::optional<JsonValue> arrayNode;

    // The owned state, as the item lists of the server give it: the list
    // (container) it belongs to (2 the bag, 5, 6, 7 other lists), its
    // position there, the server's state, a carried reference and the set
    // record. The amount is `count`, the identifier `IdText`, the icon
    // `iconPath`; the frame grade is `quality`.
    int32_t Container = 0;
    int32_t Index = -1;
    int32_t State = 0;
    std::shared_ptr<void> Extra;
    std::shared_ptr<net::Msg1090> StatRecord;
    // What the item activation reads from the configuration row: the
    // required level, the feature jump (0 none), the kind number (2002 a
    // directly usable item), the stack limit and whether a use of several
    // pieces asks for the amount.
    int32_t level = 0;
    int32_t jumpId = 0;
    int32_t kindNumber = 0;
    int32_t stackLimit = 1;
    bool askAmount = false;
    // Set from the server entry: not yet seen by the player.
    bool isNew = false;
    // Set just before the detail window hands the item to another view.
    bool handedOver = false;
    // What the item windows read from the configuration row: the price (a
    // price line and the selection box need one) and its currency, the
    // description, the cost amount and three switches of the detail
    // window's buttons; records other features attach.
    int32_t price = 0;
    int32_t currency = 0;
    std::string description;
    // Where the item is had, a text whose words may be links.
    std::string source;
    int32_t number1 = 0, number2 = 0, number3 = 0, number4 = 0;
    std::shared_ptr<void> ref1, ref2, ref3;
    // True for a general item (its constructor sets it).
    bool flag1 = false;
    // The shop entry the item is sold under, when a shop hands the item on
    // (a features::Module20Record).
    std::shared_ptr<void> shopRecord;
};

// An appearance table of a player record: equipment slot -> item. It is
// used as a map. Copying a table (or assigning one) copies its entries;
// ShareWith makes a record hold another record's table itself, so that
// an entry added, replaced or removed on either shows on both.
class ItemSlotTable {
public:
    using Map = std::map<int32_t, std::shared_ptr<ItemData>>;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    ItemSlotTable() : map_(std::make_shared<Map>()) {}
    ItemSlotTable(const ItemSlotTable& other) : map_(std::make_shared<Map>(*other.map_)) {}
    ItemSlotTable(const Map& entries) : map_(std::make_shared<Map>(entries)) {}
    ItemSlotTable& operator=(const ItemSlotTable& other) {
        if (map_ != other.map_) *map_ = *other.map_;
        return *this;
    }
    ItemSlotTable& operator=(const Map& entries) {
        *map_ = entries;
        return *this;
    }

    void ShareWith(const ItemSlotTable& other) { map_ = other.map_; }

    operator Map&() { return *map_; }
    operator const Map&() const { return *map_; }
    // Tables are equal when their entries are (the same item objects by slot).
    friend bool operator==(const ItemSlotTable& a, const ItemSlotTable& b) { return *a.map_ == *b.map_; }
    friend bool operator==(const ItemSlotTable& a, const Map& b) { return *a.map_ == b; }

    std::shared_ptr<ItemData>& operator[](int32_t slot) { return (*map_)[slot]; }
    std::shared_ptr<ItemData>& at(int32_t slot) { return map_->at(slot); }
    const std::shared_ptr<ItemData>& at(int32_t slot) const { return map_->at(slot); }
    iterator find(int32_t slot) { return map_->find(slot); }
    const_iterator find(int32_t slot) const { return map_->find(slot); }
    iterator begin() { return map_->begin(); }
    iterator end() { return map_->end(); }
    const_iterator begin() const { return map_->begin(); }
    const_iterator end() const { return map_->end(); }
    std::size_t count(int32_t slot) const { return map_->count(slot); }
    bool contains(int32_t slot) const { return map_->contains(slot); }
    bool empty() const { return map_->empty(); }
    std::size_t size() const { return map_->size(); }
    void clear() { map_->clear(); }
    std::size_t erase(int32_t slot) { return map_->erase(slot); }
    iterator erase(const_iterator it) { return map_->erase(it); }
    iterator erase(iterator it) { return map_->erase(it); }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return map_->emplace(std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const Map::value_type& entry) { return map_->insert(entry); }
    std::pair<iterator, bool> insert_or_assign(int32_t slot, std::shared_ptr<ItemData> item) {
        return map_->insert_or_assign(slot, std::move(item));
    }

private:
    std::shared_ptr<Map> map_;
};

// A general item's extra record (Module73Item to the feature that keeps
// its state): the four configuration values the item data builder reads
// from the item's row, and what the server's lists set on it.
struct ItemSubRecord {
    int32_t state = 0;
    int32_t value = 0;
    int32_t groupId = 0;
    int32_t configA = 0, configB = 0, configC = 0, configD = 0;
    bool fromServer = false;
    int32_t counterA = 0;
    int32_t counterB = 0;

    // A record made here is recognised again behind an untyped extra record.
    static std::shared_ptr<ItemSubRecord> Make();
    static ItemSubRecord* Of(const std::shared_ptr<void>& extra);
};

// One attribute row of an item's extended record: seven values (the stat
// index and its value first; what the rest mean depends on the list).
struct Module64Entry {
    int32_t StatIndex = 0;  // value 1
    int32_t Value = 0;      // value 2
    int32_t Value3 = 0, Value4 = 0, Value5 = 0, Value6 = 0, Value7 = 0;
};
// The attribute lists of an item's extended record.
struct Module64Lists {
    std::vector<Module64Entry> first, second;
    std::vector<std::vector<Module64Entry>> nested;
    int32_t value = 0;
};

class GeneralItemData : public ItemData {
public:
    GeneralItemData() { flag1 = true; }

    // Filled from the item configuration of that id (the catalogue adds the
    // rest of the record). A text that is no number leaves the id at 0.
    GeneralItemData& Fill(const std::string& idText);

    int32_t typeNumber = 0;
    // generalValueA .. generalValueN.
    std::array<int32_t, 14> generalValues{};
    // The row's object value, when it has one.
    std::optional<JsonValue> generalNode;
    // The item's extra record: an ItemSubRecord built from its configuration
    // row, or the record its server details carry. An item with one gets no
    // comparison arrow in the bag and stays out of the catalogue's rebuilt
    // list.
    std::shared_ptr<void> extraRecord;
    int32_t listedCount = 0;
    std::string text;
    // From the server's details record: its first value (a bonus level
    // when 1 or more) and its fourth.
    int32_t general3 = 0;
    int32_t general4 = 0;
    // The rest of the extended record: two pair lists, the attribute list
    // (its ranges from the attribute table) and the attribute lists.
    std::vector<std::pair<int32_t, int32_t>> extraListA, extraListB;
    std::vector<Module64Entry> attributeList;
    Module64Lists attributeLists;
    // The equipment part, the required class and the required level.
    int32_t part = 0;
    int32_t partExtra = 0;
    int32_t general2 = 0;
    void SetText(const std::string& value) { text = value; }
    const std::string& GetText() const { return text; }
    // The texts of a variant of the character's own outfit or held item.
    std::optional<std::string> variantText;
    std::optional<std::string> secondVariantText;
    void SetVariantText(const std::string& value) { variantText = value; }
    // The two bonus percentages of own equipment (the character module's).
    float bonusFirst = 0, bonusSecond = 0;
};

class EquipmentData : public ItemData {
public:
    int32_t equipmentType = 0;
    std::optional<std::string> equipmentText;
    // 1: bound to its owner (a quick tap does not use it).
    int32_t equipNumber = 0;
    // The stat list: (stat key, value) pairs.
    std::vector<std::pair<int32_t, int32_t>> stats;
};

// A copy of another item with three texts of its own (the attributes of a
// level a feature shows for the item): the detail panels show them as three
// lines under the stat list instead of the item's description. The copy
// takes the item's owned state and its configured attributes, not the
// values the bag and the windows set on it later (new mark, hand-over).
class ExtendedItemData : public ItemData {
public:
    ExtendedItemData(std::string first, std::string second, std::string third, const ItemData& source);

    std::string text1;
    std::string text2x;
    std::string text3;
};

// The state that feature modules keep on a player's record, one object per
// type, made (default-constructed) on first use, so that a record of any
// player has each module's state as soon as the module looks. Copying a
// record copies the states.
//
//     player.Modules.Get<SomeModuleState>().Id = 7;
//     if (const auto* s = player.Modules.Find<SomeModuleState>()) ...
class ModuleStates {
public:
    ModuleStates() = default;
    ModuleStates(const ModuleStates& other) { CopyFrom(other); }
    ModuleStates& operator=(const ModuleStates& other) {
        if (this != &other) {
            states_.clear();
            CopyFrom(other);
        }
        return *this;
    }
    ModuleStates(ModuleStates&&) noexcept = default;
    ModuleStates& operator=(ModuleStates&&) noexcept = default;

    template <class T>
    T& Get() {
        std::unique_ptr<HolderBase>& slot = states_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }
    // The state of that type, or null while the module has not made it.
    template <class T>
    const T* Find() const {
        auto it = states_.find(std::type_index(typeid(T)));
        return it == states_.end() ? nullptr : &static_cast<const Holder<T>&>(*it->second).value;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual std::unique_ptr<HolderBase> Copy() const = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        Holder() = default;
        explicit Holder(const T& v) : value(v) {}
        std::unique_ptr<HolderBase> Copy() const override { return std::make_unique<Holder<T>>(value); }
        T value{};
    };
    void CopyFrom(const ModuleStates& other) {
        for (const auto& [type, state] : other.states_) states_[type] = state->Copy();
    }

    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> states_;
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
    ItemSlotTable ItemsA;
    ItemSlotTable ItemsB;
    // The feature modules' own members (their item tables, states, ...).
    ModuleStates Modules;
    std::shared_ptr<PlayerEntryData> LinkedEntry;
    int32_t Field29 = 0;
    bool Flag4 = true;
    int32_t Field31 = 0;
    int32_t Field32 = 0;
    int32_t Field40 = 0;
    int32_t Field41Step = 0;
    int32_t Field42 = 0;
    int32_t Field1 = 0;
    // Cleared for a player built outside the map (a window's model preview).
    bool InScene = true;
    // Two display settings of a player shown in a window's model preview.
    int32_t PreviewModeA = 0;
    int32_t PreviewModeB = 0;
    // The player's side in a contest: the periodic action service takes no
    // player of the own character's mark as a target on the side maps.
    int64_t SideMark = 0;
    // The id of the player's group (guild) record; 0 without a group.
    int64_t GroupId = 0;
    // The player's home server: its id and display name (empty: none given),
    // and the flag that adds the name suffix (1).
    int32_t ServerId = 0;
    std::string ServerName;
    int32_t SuffixFlag = 0;
    // Which players the character may attack (attribute change kind 7; for
    // the own character also the PK mode panel).
    int32_t PkMode = 0;
    // The player's side on the camp maps (0: none). Only the own
    // character's is known: Module08's join reply gives it. No record of
    // another player carries a side, so other players keep 0 and show no
    // camp badge or camp colour rather than a guessed one.
    int32_t Camp = 0;
};

// The own character's balances, as the server last sent them: the item
// module's proxy copies each balances message (Msg0041) here, field by
// field, and announces it. value1-value4 are the four amounts the bag shows
// and the cost checks compare (cost kinds 3, 2, 1 and 0; kind 4 pays from
// value3 and value4 together); value5-value9 are the further currencies
// (value5, value7, value8 and value9 arrive 64-bit and are kept whole).
struct OwnBalances {
    int32_t value1 = 0, value2 = 0, value3 = 0, value4 = 0;
    int64_t value5 = 0;
    int32_t value6 = 0;
    int64_t value7 = 0;
    int64_t value8 = 0, value9 = 0;
};

// An other player in the own character's list of players (its entry
// list): where it is and its values.
struct Module75Data {
    int64_t Id = 0;
    std::string Name;
    int32_t Kind = 0;
    int32_t MapId = 0;
    int32_t PosX = 0;
    int32_t PosY = 0;
    int32_t Value = 0;
    int32_t SecondValue = 0;
    bool Active = false;
    // The values of the server's player record that Module75 keeps.
    int32_t Value7 = 0;
    int32_t IconIndex = 0;
    int64_t Id2 = 0;
    std::string Text2;
    int32_t Level = 0;
    int32_t Value5 = 0;
    int32_t Value10 = 0;
    int32_t Value12 = 0;
    int32_t Value15 = 0;
    int32_t Value18 = 0;
    int32_t Value19 = 0;
};

class LocalPlayerData : public PlayerData {
public:
    // The other players the server last listed for the own character.
    std::vector<Module75Data> PlayerEntries;
    // The own stat record's values, each under the record field that fills
    // it (field 3, the experience, is also PlayerData::Field18; fields 4 and
    // 5 are Field14 and Field16, which the player record fills as well;
    // fields 12 and 14 are not read).
    struct StatRecord {
        int64_t StatsF03 = 0;
        int32_t StatsF06 = 0, StatsF07 = 0, StatsF08 = 0, StatsF09 = 0, StatsF10 = 0, StatsF11 = 0;
        int32_t StatsF13 = 0;
        int32_t StatsF15 = 0, StatsF16 = 0, StatsF17 = 0, StatsF18 = 0, StatsF19 = 0, StatsF20 = 0;
        double StatsF21 = 0, StatsF22 = 0;
    };
    StatRecord OwnStats;
    OwnCharacterValues Values;
    // Set while the server holds the own character (it cannot act).
    bool HoldFlag = false;
    // The own character's team record: whether it is active, and the
    // members' entity ids and names (TeamMemberNames[i] names
    // TeamMembers[i]; the own character is one of them).
    bool TeamActive = false;
    std::vector<int64_t> TeamMembers;
    std::vector<std::string> TeamMemberNames;
    // Created with the own character, written only by the item module's proxy.
    framework::OwnBalances OwnBalances;
    // Two values the HUD stores for other views.
    int32_t PairFirst = 0;
    int32_t PairSecond = 0;
    // The last value of a successful teleport reply.
    int32_t ArrivalValue = 0;
    // The two coefficients of the upgrade features' power score: fixed for
    // every character, given with the record (no message carries them).
    static constexpr double kScoreCoefficientA = 1.5;
    static constexpr double kScoreCoefficientB = 2.0;
    double ScoreCoefficientA = kScoreCoefficientA;
    double ScoreCoefficientB = kScoreCoefficientB;
};

}  // namespace framework
