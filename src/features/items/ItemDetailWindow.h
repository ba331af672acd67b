// The item detail window: one item record in detail, a detail panel chosen
// by the record's class and kind number, and a column of action buttons
// chosen by the place the record was opened from (the context kind, 0-36)
// to the right of its 350-wide frame. Opened through WindowOpenHelper; a
// tap on the backdrop closes it, and so does nearly every button. Records
// of kind number 3002 show a model the player turns by dragging.
//
//   auto* w = dynamic_cast<ItemDetailWindow*>(ComponentRegistry::Instance().Get("MainScreenView", true));
//   w->Show(12, item);   // refreshes itself 0.1 s later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Physics.h"
#include "features/items/DetailPanels.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ChatLinkRequest.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/DelayedWindowOpener.h"
#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIEventRelay;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

class EquipCompareDetailPanel;
class ItemDetailView;
class PackDetailPanel;
class StatItemDetailPanel;
class DetailPanelBase;
class ModelItemDetailPanel;
class PreviewItemDetailPanel;

using ItemRefD = std::shared_ptr<framework::ItemData>;

// What the detail window's buttons hand to the feature modules beyond the
// shared feature data.
class IItemDetailTargets {
public:
    static constexpr const char* kServiceName = "features::IItemDetailTargets";
    virtual ~IItemDetailTargets() = default;
    // Module48's posting window opens on the record.
    virtual void OpenPosting(const ItemRefD& record) = 0;
    // Module20's count window takes the record and shows it a moment later.
    virtual void ShowInCountWindow(const ItemRefD& record) = 0;
    // The quantity window (Module09): sent at once for a single piece.
    virtual bool SendIfSingle(const ItemRefD& record, const std::string& noteName) = 0;
    virtual void OpenQuantity(const ItemRefD& record, const std::string& noteName, int32_t mode, bool maxButton) = 0;
    // Module58's window: the item whose sockets it shows (none while it has
    // none) and its socket value, which a hand-over uses once.
    virtual ItemRefD Module58CurrentItem() = 0;
    virtual int32_t TakeModule58Value() = 0;
    // The entry Module42's window starts on.
    virtual void SetModule42StartId(int32_t id) = 0;
    // The level Module98's window is opened for.
    virtual void SetModule98Level(int32_t levelId) = 0;
    // The map id the instance window selects when its list is built.
    virtual void SetInstancePendingId(int32_t mapId) = 0;
    // The page Module20's shop window opens on.
    virtual void SetModule20Kind(const std::string& kind) = 0;
    // The chat's current channel (0 before one is chosen).
    virtual int32_t ChatChannel() = 0;
    // Module12's group of the item number (0: none).
    virtual int32_t Module12GroupOf(int32_t itemNumber) = 0;
    // The purchase of the item of that id in Module65's shop, after its own
    // checks (sold out, level too low, not enough to pay: a notice each).
    virtual void UseById(const std::string& itemId) = 0;
    // Module09's mode for the quantity window: not 0 while its feature's
    // action is open (the take-out window then counts in its second mode).
    virtual int32_t Module08Mode() = 0;
    // Module20's send window for a shop item (its shop record is Module20's).
    virtual void ShowInModule20ItemView(const ItemRefD& record) = 0;
    // The purchase popup of the shops for an item whose entry link is a shop
    // entry; buyMode false makes its next confirm an exchange.
    virtual void ShowInModule91Window(const ItemRefD& record, bool keepBuyMode) = 0;
    // Module48's buy window and re-post window for an item of an entry
    // (its record field is Module48's entry).
    virtual void ShowInModule48ThirdWindow(const ItemRefD& record) = 0;
    virtual void ShowInModule48ItemView(const ItemRefD& record) = 0;
    // The item id picked for Module53's panel set: the combine's target.
    virtual void SetModule53ItemId(const std::string& itemId) = 0;
    // Closes Module53's target window when it is open.
    virtual void CloseModule53Picker() = 0;
    // Closes Module88's tip window (the item held for the compared item's
    // place, Module88TipView) when it is open.
    virtual void CloseModule88Tip() = 0;
    // The chat's current target: the player of the private conversation.
    virtual int64_t ChatTarget() = 0;
    // The own character's state list holds an entry of that id.
    virtual bool OwnHasStateEntry(int32_t id) = 0;
};
IItemDetailTargets& DetailTargets();

namespace detail_names {
using framework::NotificationDef;
// The buttons' notifications. Where a feature's command turns one into its
// server request, it is that command's own notification: A1 Module78's
// take-off of a worn piece, A3 the item module's use request, A5 its sale of
// a bag slot, A6 Module92's goods detail, A7 Module48's withdraw,
// A9 and A10 Module58's socket put-in and take-out, A11 and A14 Module38's
// two slot requests, A12 and A13 Module36's arrange and store requests
// (ItemDetailRequests), A15 Module37's claim, Q2 and Q4 Module09's two item
// requests, the button of an item in Module21's slots Module21's second
// request.
using KeyTable = std::map<std::string, int32_t>;
inline constexpr NotificationDef<BodyTable> A4{"ItemDetail.A4"};
inline constexpr NotificationDef<int32_t> A8{"ItemDetail.A8"};
// The chat link of the item goes out as the chat module's link request.
inline constexpr const char* Q1 = "ItemDetail.Q1";
inline constexpr const char* Q3 = "ItemDetail.Q3";
// Table keys of the body of A4 (A1, A3 and A5 carry their commands' keys).
inline constexpr const char* KeyKind = "kind";
inline constexpr const char* KeyKey = "key";
inline constexpr const char* KeyId = "id";
inline constexpr const char* KeyCount = "count";
// The guarded jump's two id texts, and the own states that hold back the
// jump of each: a notice for the first, a confirmation for the second.
inline constexpr const char* GuardIdA = "210001";
inline constexpr const char* GuardIdB = "210002";
inline constexpr int32_t GuardStateA = 100901;
inline constexpr int32_t GuardStateB = 100900;
// The buttons' caption keys: the slot's object name after the prefix, and
// the keys three buttons share (K: Module91's two and the cost
// confirmation; L: Module48's third, the close button and NotifyA).
inline constexpr const char* CaptionPrefix = "item.button.";
inline constexpr const char* CaptionQuantityC = "item.button.QuantityCButton";
inline constexpr const char* CaptionK = "item.button.Shop";
inline constexpr const char* CaptionL = "item.button.Confirm";
}  // namespace detail_names

class ItemDetailWindow;

// The detail window's mediator: it listens for fifteen notifications (of
// the item module and Module48's answers) so that the facade keeps
// delivering them, and acts on none of them.
class ItemDetailMediator : public framework::Mediator {
public:
    static constexpr const char* NAME = "ItemDetailMediator";
    explicit ItemDetailMediator(ItemDetailWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
    // Notifications delivered, for the tests.
    int32_t delivered = 0;
};

class ItemDetailWindow : public DetailPanelHost, public ui::IItemPairWindow {
public:
    static constexpr const char* kRegistryName = ui::DelayedWindowOpener::kContextWindowName;
    // The frame behind the panels: a light one, under the packs' dark text.
    static constexpr const char* kFrameSprite = "dev_panel";
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr const char* kModelObjectName = "ModelPanel";
    static constexpr const char* kPreviewObjectName = "PreviewPanel";
    static constexpr float kPickDistance = 100.0f;
    static constexpr const char* kKind3004ObjectName = "Kind3004Panel";
    static constexpr const char* kPackObjectName = "PackPanel";
    static constexpr const char* kStatObjectName = "StatPanel";
    static constexpr const char* kCompareObjectName = "ComparePanel";
    // The depth the holder's panel draws in, above the windows the detail
    // window is opened from.
    static constexpr int32_t kHolderDepth = 3450;
    static constexpr const char* kNoGuideButtonLog = "item detail: no button for the guide";
    static constexpr int32_t kWidth = 350;

    // The button slots, in declaration order.
    enum Slot {
        GuardedJump,
        FeatureA,
        FeatureB,
        Jump,
        NotifyTable,
        ConfirmUse,
        FeatureC,
        ChatLink,
        NotifyB,
        NotifyC,
        Module91,
        NotifyD,
        Module48Second,
        Module48Third,
        NotifyE,
        Module48Item,
        Module20,
        Module20Window,
        UseById,
        WindowA,
        CloseSlot,
        GuidedWindow,
        Module42,
        NotifyA,
        WindowB,
        Module58,
        QuantityA,
        QuantityB,
        Module91Flag,
        QuantityC,
        Module53,
        Module88,
        CostConfirm,
        SlotCount
    };
    static const char* SlotName(int32_t slot);
    static void RegisterType();

    std::shared_ptr<ItemDetailMediator> mediator;
    int32_t buttonSize[2] = {125, 60};
    std::array<engine::Handle<ui::SpriteButton>, SlotCount> slots;
    // The render panel a sub-panel's depth goes to (none is set here).
    engine::Handle<uikit::UIRenderPanel> subPanelPanel;
    ItemRefD record;
    int32_t kind = -1;
    int32_t contentHeight = 100;
    std::vector<engine::Handle<ui::SpriteButton>> buttons;
    int32_t subPanelDepth = 0;
    engine::Handle<StatItemDetailPanel> equipmentPanel;
    engine::Handle<EquipCompareDetailPanel> comparePanel;
    engine::Handle<PackDetailPanel> packPanel;
    // The item detail view of a record of kind number 3004.
    engine::Handle<ItemDetailView> kind3004Panel;
    engine::Handle<ModelItemDetailPanel> modelPanel;
    engine::Handle<PreviewItemDetailPanel> previewPanel;
    // The body Module21 registered for a marked item (ItemDetailBodies).
    engine::Handle<engine::MonoBehaviour> markerPanel;
    engine::Handle<engine::BoxCollider> pickCollider;
    int32_t modelAngle = 180;
    std::string pickName;
    engine::Touch touch;
    engine::RaycastHit hit;
    bool dragging = false;
    float dragDeltaX = 0;
    static inline std::optional<std::map<std::string, int32_t>> guardIds;
    // Which variant built the two shared slots.
    int32_t featureBVariant = 0;
    int32_t notifyTableVariant = 0;

    using ui::WindowBase::Show;
    void Show(int32_t contextKind, const ItemRefD& item);
    // Beside the tip window: the pending item in its mode.
    void ShowPairItem(const engine::Value& item, const ui::OpenPairContext& context) override;
    void Refresh();
    void BuildButtons();
    void ShowDetailPanel();
    void ClearDetailPanels();
    void SetContentHeight(int32_t height) override;
    void LayoutButtons();
    void SetSubPanelDepth(int32_t depth) override;
    // The frame set-up of the window's start: hidden, 350 wide, the frame
    // sprite and the registry name.
    void InitFrame();
    void Close() override;
    void StartGuideStep();
    void OnBackdropClick(engine::GameObject*);
    void OnModelPress(engine::GameObject*, bool);
    void OnModelClick(engine::GameObject*);
    void TouchTick();
    // The ray pick at the start of a touch: a drag starts on the object
    // named pickName.
    void PickModel();
    // One moved touch of a drag: only the sign of the horizontal delta counts.
    void ApplyDrag(float deltaX);
    void OnButton(engine::GameObject* sender);
    void OnGuardedJumpConfirmed();
    void OnConfirmUseConfirmed();
    void OnCostConfirmed();

    // The slot of a built button (by its object), or -1.
    int32_t SlotOf(engine::GameObject* go) const;

    // The window base's layout, then the holder stands 150 in front.
    void Layout() override;

protected:
    void OnBuilt() override;

private:
    void AddButton(int32_t slot, const std::string& caption, int32_t width = 125);
    // The trigger box over the panel's model band that a drag starts on.
    void AddPickCollider(engine::GameObject* panelObject);
    void AddKinds0And14();
    void OnChatLink();
    void OnSlot(int32_t slot, engine::GameObject* sender);
};

}  // namespace features
