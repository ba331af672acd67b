// Module51's catch game: the round items, the list rows and the module's
// static data (what the server sent, the game's constants, the pools of
// falling items, fly icons and number popups). Everything of Module51Data
// lives for the run; the window sets the pools up and ends them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {
class AssetBundle;
class GameObject;
}  // namespace engine
namespace framework {
class LoadParam;
}
namespace ui {
class SpriteNumber;
}

namespace features {

class Module51FallingItem;

// One item of a round, as the server sent it (shared by the panel's list and
// the item that falls for it).
struct Module51ItemData {
    int32_t kind = 0;
    float fallSpeed = 0;
    float spawnX = 0;
    float spawnTime = 0;
    int32_t column = 0;
    int32_t index = 0;
    int32_t score = 0;
    bool spawned = false;
    bool caught = false;
    // The kind has a speed entry; an item without one would never land, so
    // it counts as missed at once.
    bool hasSpeed = false;
};
using Module51ItemPtr = std::shared_ptr<Module51ItemData>;
using Module51Items = std::vector<Module51ItemPtr>;

// One row of the list reply.
struct Module51ListEntry {
    int32_t number = 0;
    int64_t id = 0;
    std::string name;
    uint32_t valueA = 0;
    uint32_t valueB = 0;
    bool operator==(const Module51ListEntry&) const = default;
};
using Module51List = std::vector<Module51ListEntry>;

// The size and picture of one item kind.
struct Module51ItemLook {
    int32_t width = 0, height = 0;
    std::string sprite;
};

struct Module51Data {
    // --- the server's data
    static inline std::map<int32_t, int32_t> scoreByKind;
    static inline std::map<int32_t, float> speedByKind;
    static inline std::map<int32_t, int32_t> optionValuesA;
    static inline std::map<int32_t, int32_t> optionValuesB;
    static inline int32_t chosenOption = 0;
    static inline int32_t total = 0;
    static inline int32_t countA = 0, countB = 0, countC = 0;
    static inline int32_t bonusA = 0, bonusB = 0, bonusC = 0;
    static inline bool roundOver = false;
    static inline bool gameOver = false;
    static inline bool inGame = false;
    static inline int32_t round = 0, roundCount = 0;
    static inline bool infoOpened = false;
    static inline bool resultPending = false;

    // --- the game's constants
    static constexpr float spawnMinX = 213.0f;
    static constexpr float spawnMaxX = 737.0f;
    static constexpr int32_t columnCount = 20;
    static constexpr std::array<int32_t, 20> kindIds = {41,   110,  120,  210,  220,  31,   51,   61,   1101, 1201,
                                                        2101, 2201, 1102, 1202, 2102, 2202, 1103, 1203, 2103, 2203};
    static constexpr int32_t kStunKind = 51, kSplashKind = 41, kKindA = 31, kKindB = 61;
    static constexpr float kRecycleBelowY = -610.0f;
    static inline const std::array<engine::Vector3, 3> slotPositions = {
        engine::Vector3(418, -618, 0), engine::Vector3(260, -618, 0), engine::Vector3(120, -618, 0)};

    // --- pools and effects
    static inline std::map<int32_t, std::vector<engine::Handle<Module51FallingItem>>>* itemPool = nullptr;
    static inline std::vector<engine::Handle<engine::GameObject>>* freeIcons = nullptr;
    static inline std::vector<engine::Handle<engine::GameObject>>* flyingIcons = nullptr;
    // The fly-icon bundle once loaded, the path it was loaded under and the
    // asset inside it (the load's user data).
    static inline engine::Handle<engine::AssetBundle> iconBundle;
    static inline std::string iconBundlePath, iconAssetName;
    static inline engine::Handle<engine::GameObject> lastIcon;
    static inline engine::Handle<engine::GameObject> iconParent;
    static inline std::vector<engine::Handle<ui::SpriteNumber>>* freeNumbers = nullptr;
    static inline engine::Handle<ui::SpriteNumber> scoreNumber;
    static inline engine::Vector3 iconTarget{0, 0, 0};

    // The item's x for a column: spawnMinX plus the column's steps.
    static float ColumnX(int32_t column);
    // The fly-icon slot (1, 2 or 3) of a scoring kind.
    static int32_t SlotOfKind(int32_t kind);
    // The look of a kind (40 x 43 and the default picture for others).
    static Module51ItemLook LookOf(int32_t kind);

    static void Init(engine::GameObject* parent);
    static void Clear();
    static engine::Handle<ui::SpriteNumber> TakeNumber(const std::string& prefix);
    // A new number popup under the icon parent (spacing 26, digits 34).
    static engine::Handle<ui::SpriteNumber> NewNumber(const std::string& prefix);
    static void ReturnNumber(ui::SpriteNumber* number);
    static void RecycleIcons();
    static void OnIconBundleLoaded(framework::LoadParam& entry);
    static engine::Handle<engine::GameObject> CreateFlyIcon();
    static engine::Handle<Module51FallingItem> TakeItem(const Module51ItemPtr& data, engine::GameObject* parent);
    static void ReturnItem(Module51FallingItem* item);
    static void ShowScore(int32_t value, const std::string& style, const std::string& digitSet,
                          const engine::Vector3& position);
    static engine::Handle<engine::GameObject> FlyIcon(int32_t slot, const engine::Vector3& position);

    // Everything back to its start values (tests, a new session).
    static void ResetForTests();
};

}  // namespace features
