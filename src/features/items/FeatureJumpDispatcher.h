// What happens when the player activates an item (a bag slot, an item icon
// of a feature window, a button of the item detail window): general items
// go by notification to the module that uses them, an item with a jump id
// opens the feature window the id names once the feature-open tests pass,
// the consumables of the three use groups are used after their cooldown,
// level and full-gauge checks, and other usable items are used directly or
// after an amount choice. It also keeps the bag panel's shared state and
// builds general items from server item records. Main thread only.
//
//   FeatureJumpDispatcher::Instance().Jump(item);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"

namespace net {
class Msg1014;
class Msg1015;
}  // namespace net

namespace features {

// Jump 1010: Module12 tells whether the own character's current step
// allows the item number, and takes the item's use (the number becomes its
// window's preselected entry, the use request goes out with the item's
// count).
class IModule12JumpTarget {
public:
    static constexpr const char* kServiceName = "features::IModule12JumpTarget";
    virtual ~IModule12JumpTarget() = default;
    virtual bool IsUnlocked(int32_t itemNumber) = 0;
    virtual void UseItem(int32_t itemNumber, const ItemPtr& item) = 0;
};

// The exchange window's state: open (every jump is preceded by a notice
// then), and the own offer locked.
class IExchangeState {
public:
    static constexpr const char* kServiceName = "features::IExchangeState";
    virtual ~IExchangeState() = default;
    virtual bool WindowOpen() = 0;
    virtual bool OfferLocked() = 0;
};

// Jump 8400: the flag of the own character's Module65 state.
class IModule65JumpTarget {
public:
    static constexpr const char* kServiceName = "features::IModule65JumpTarget";
    virtual ~IModule65JumpTarget() = default;
    virtual bool OwnFlag() = 0;
};

// Jumps 8100 and 8200: the shop record (0 or 1) handed to Module92's window.
class IModule92JumpTarget {
public:
    static constexpr const char* kServiceName = "features::IModule92JumpTarget";
    virtual ~IModule92JumpTarget() = default;
    virtual std::shared_ptr<void> ShopRecord(int32_t which) = 0;
};

// The table request of a use-group item (kind 3, the item's bag position).
class IItemTableRequest {
public:
    static constexpr const char* kServiceName = "features::IItemTableRequest";
    virtual ~IItemTableRequest() = default;
    virtual void Send(int32_t kind, int32_t value) = 0;
};

// The own character's two gauges as the main screen shows them, each as
// (value, maximum): 1 the first, 2 the second.
class IOwnGauges {
public:
    static constexpr const char* kServiceName = "features::IOwnGauges";
    virtual ~IOwnGauges() = default;
    virtual std::pair<int64_t, int64_t> Gauge(int32_t which) = 0;
};

// Jump 1004: Module47's window selects the piece's entry (its entry id);
// none installed: the window opens on its first entry.
class IModule47JumpTarget {
public:
    static constexpr const char* kServiceName = "features::IModule47JumpTarget";
    virtual ~IModule47JumpTarget() = default;
    virtual void SetModule47ItemNumber(int32_t entryId) = 0;
};

// Jump 1401: Module10's window opens on the item's bag position and slot
// key; none installed: on its own selection.
class IModule10JumpTarget {
public:
    static constexpr const char* kServiceName = "features::IModule10JumpTarget";
    virtual ~IModule10JumpTarget() = default;
    virtual void SetJumpHolder1401(int32_t index, int32_t slotKey) = 0;
};

// The name entry jump: the name entry window for the entry's kind text and
// id, the entry list's window toggled away while it is open; none
// installed: nothing opens.
class ITextEntryJumpTarget {
public:
    static constexpr const char* kServiceName = "features::ITextEntryJumpTarget";
    virtual ~ITextEntryJumpTarget() = default;
    virtual void OpenTextEntry(const std::string& kind, int32_t id, const std::string& sourceWindow) = 0;
};

// Jump 998: Module52's name dialog for the item's kind text and number;
// none installed: nothing opens.
class IModule52NameJumpTarget {
public:
    static constexpr const char* kServiceName = "features::IModule52NameJumpTarget";
    virtual ~IModule52NameJumpTarget() = default;
    virtual void OpenNameDialog(const std::string& kind, int64_t number) = 0;
};

class FeatureJumpDispatcher {
public:
    // ---- fixed names
    static constexpr const char* UseGroupA = "groupA";
    static constexpr const char* UseGroupB = "groupB";
    static constexpr const char* UseGroupC = "groupC";
    static constexpr const char* kSpecialId = "500001";
    static constexpr const char* kJump1010Id = "101001";
    static constexpr const char* kJump1010Notice = "该物品暂时无法使用";
    static constexpr const char* kUseConfigName = "itemuse";
    static constexpr const char* kUseGainSuffix = ".gain";

    static FeatureJumpDispatcher& Instance();
    static void ResetForTests();
    FeatureJumpDispatcher();

    // Entry point of every item activation.
    void Jump(const ItemPtr& item);
    // True when the item's jump id was handled (a refusal with its notice
    // included); false for another id, a general item or no item.
    bool JumpById(const ItemPtr& item);
    // The special identifier's item goes to its view.
    static void OpenSpecialView(const ItemPtr& item);
    // RequestMsg0032 for the item (count 0 asks for 1).
    void SendUseRequest(const ItemPtr& item, int32_t count);
    // A general item from a server record of a general item, in the container.
    ItemPtr BuildItem(const net::Msg1014& record, int32_t container);
    static bool IsDirectUse(const ItemPtr& item);
    // The own character's item in the identifier's part becomes the guide
    // session's jump item (nothing without one).
    static void RememberGuideItem(const std::string& id);
    bool ContainsEntryId(const std::string& text) const { return entry && entry->IdText == text; }
    // The use configuration, kept after its first load (empty when not an object).
    static const framework::JsonValue* UseConfig();

    // ---- the item operations other parts of the game call
    // Copies the extended record of a server item into the item.
    static framework::GeneralItemData& FillItemExtras(framework::GeneralItemData& item, const net::Msg1015& record);
    // One entry panel for every bag item of the own class and level that
    // scores above what the own character wears for its part.
    static void PromptBetterEquipment();
    // Asks to use the item the route configuration names (none below id 1).
    static void PromptConfiguredItem();
    static void OnConfiguredItemConfirmed();
    static void SendConfiguredItemNotification();
    // Sends the fixed use request when the fixed item is held.
    static bool TryUseFixedItem();
    // Jumps 1400-1402 open the paged window on page 0-2.
    void OpenPagedWindow();
    static void OpenFixedWindow();
    // The jump item table, kept once it is a JSON object (none otherwise).
    static const framework::JsonValue* ItemTable();
    // Uses the entry waiting for an amount with the code-built panel's count.
    void UsePending();
    bool MatchesEntryKey(const std::string& text) const { return ContainsEntryId(text); }
    static inline bool pagedWindowRequested = false;
    static inline int32_t pagedWindowPage = 0;
    static inline int32_t configuredItemId = 0;

    // ---- the bag panel's shared state
    // The lock cell of the bag's first locked slot and the tip shown on it.
    engine::Handle<engine::Component> lockCell;
    engine::Handle<engine::GameObject> tipObject;
    bool tipShown = false;
    int32_t pageCellsCreated = 0;
    int32_t requestedPage = -1;
    int32_t pagesAtCreation = 1;
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    std::shared_ptr<void> panel;
    // The item grid window's group panel (WindowOpenHelper asks it) and the
    // row count it set on opening (-1: no bag yet).
    engine::Handle<engine::Component> registeredPanel;
    int32_t rowCount = 0;
    bool selectionMode = false;
    std::map<int32_t, ItemPtr> selection;
    ItemPtr entry;
    ItemPtr amountEntry;

    static inline int32_t pendingCount = 0;
    static inline std::shared_ptr<void> lastOffer;
    static constexpr int32_t slotCellWidth = 70, slotCellHeight = 70;
    // The effect of the item names in the feature lists' cells: its offset
    // and colour.
    static constexpr engine::Vector2 labelEffectOffset{1, -1};
    static constexpr engine::Color labelEffectColor{0, 0, 0, 1};
    static constexpr int32_t lockCellSize = 78;
    static constexpr int32_t columnStepBase = 70, rowStepBase = 70;
    static inline bool openedByJump = false;
    static inline int32_t openedValue = 0;
    static inline std::shared_ptr<void> openedRecord;
    static inline int32_t subPage = 0;
    static constexpr int32_t tipText1 = 110353, tipText2 = 110354, tipText3 = 110355, tipText4 = 110356;
    static constexpr int32_t minLevelA = 12, minLevelB = 36, minLevelC = 38, minLevelD = 37;
    static inline int32_t followUpValue = 0;

private:
    static inline std::shared_ptr<const framework::JsonValue> itemTable;
    void UseGroupItem(const ItemPtr& item, const std::string& group, const std::vector<std::string>& ids);
    static inline std::shared_ptr<const framework::JsonValue> useConfig;
};

// The window registry names (also the feature names) and feature switches
// of the jumps. The switches are the server switches of the game globals.
namespace jump_names {
// The jump that opens the name entry window for its item.
inline constexpr int32_t NameEntryJumpId = 1300;
inline constexpr const char* JumpWindow1001 = "JumpWindow1001";
inline constexpr const char* JumpWindow1002 = "JumpWindow1002";
inline constexpr const char* JumpFeature1003 = "JumpFeature1003";
inline constexpr const char* Module47Window = "Module47Window";
inline constexpr const char* JumpWindow1005 = "JumpWindow1005";
inline constexpr const char* JumpWindow1006 = "JumpWindow1006";
inline constexpr const char* JumpWindow1007 = "JumpWindow1007";
inline constexpr const char* JumpWindow1008 = "JumpWindow1008";
inline constexpr const char* JumpWindow1010 = "JumpWindow1010";
inline constexpr const char* JumpWindow1100 = "JumpWindow1100";
inline constexpr const char* Module93Window = "Module93Window";
inline constexpr const char* Module73Window = "Module73Window";
inline constexpr const char* JumpWindow1401 = "JumpWindow1401";
inline constexpr const char* Module100Window = "Module100Window";
inline constexpr const char* Module62Window = "Module62Window";
inline constexpr const char* Module63Window = "Module63Window";
inline constexpr const char* Module61Window = "Module61Window";
inline constexpr const char* Module64Window = "Module64Window";
inline constexpr const char* Module58Window = "Module58Window";
inline constexpr const char* Module57Window = "Module57Window";
inline constexpr const char* Module04Window = "Module04Window";
inline constexpr const char* Module53Window = "Module53Window";
inline constexpr const char* JumpFeature3101 = "JumpFeature3101";
inline constexpr const char* JumpFeature3102 = "JumpFeature3102";
inline constexpr const char* JumpFeature3104 = "JumpFeature3104";
inline constexpr const char* JumpFeature3105 = "JumpFeature3105";
inline constexpr const char* Module85Window = "Module85Window";
inline constexpr const char* JumpWindow4100 = "JumpWindow4100";
inline constexpr const char* JumpWindow4200 = "JumpWindow4200";
inline constexpr const char* Module48Window = "Module48Window";
inline constexpr const char* Module89Window = "Module89Window";
inline constexpr const char* Module41Window = "Module41Window";
inline constexpr const char* JumpWindow6100 = "JumpWindow6100";
inline constexpr const char* Module92Window = "Module92Window";
inline constexpr const char* JumpWindow8100 = "JumpWindow8100";
inline constexpr const char* Module36Window = "Module36Window";
inline constexpr const char* Module71Window = "Module71Window";
inline constexpr const char* JumpWindow8500 = "JumpWindow8500";
}  // namespace jump_names

// The view that takes the special identifier's item, and the view jump
// 7400 shows: each is one object, made on first use; showing it activates
// it and keeps the item it was given.
class ItemTakingView : public engine::MonoBehaviour {
public:
    ItemPtr item;
    void Take(const ItemPtr& given);
};

class SpecialItemView : public ItemTakingView {
public:
    static SpecialItemView* Instance();
    void ShowItem(const ItemPtr& given) { Take(given); }
    void OnDestroy() override;

private:
    static inline engine::Handle<SpecialItemView> instance;
};

class JumpView7400 : public ItemTakingView {
public:
    static JumpView7400* Instance();
    void Show(const ItemPtr& given) { Take(given); }
    void OnDestroy() override;

private:
    static inline engine::Handle<JumpView7400> instance;
};

}  // namespace features
