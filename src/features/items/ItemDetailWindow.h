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
#include "features/items/ItemRecords.h"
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
}
namespace ui {
class SpriteButton;
}

namespace features {

class EquipCompareDetailPanel;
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
    // The chat's current channel (0 before one is chosen).
    virtual int32_t ChatChannel() = 0;
    // Module12's group of the item number (0: none).
    virtual int32_t Module12GroupOf(int32_t itemNumber) = 0;
    // The purchase of the item of that id in Module65's shop, after its own
    // checks (sold out, level too low, not enough to pay: a notice each).
    virtual void UseById(const std::string& itemId) = 0;
};
IItemDetailTargets& DetailTargets();

namespace detail_names {
using framework::NotificationDef;
inline constexpr NotificationDef<BodyTable> A1{"ItemDetail.A1"};
inline constexpr NotificationDef<int32_t> A2{"ItemDetail.A2"};
inline constexpr NotificationDef<BodyTable> A3{"ItemDetail.A3"};
inline constexpr NotificationDef<BodyTable> A4{"ItemDetail.A4"};
inline constexpr NotificationDef<BodyTable> A5{"ItemDetail.A5"};
inline constexpr NotificationDef<int32_t> A6{"ItemDetail.A6"};
inline constexpr NotificationDef<int32_t> A7{"ItemDetail.A7"};
inline constexpr NotificationDef<int32_t> A8{"ItemDetail.A8"};
inline constexpr NotificationDef<BodyTable> A9{"ItemDetail.A9"};
inline constexpr NotificationDef<BodyTable> A10{"ItemDetail.A10"};
inline constexpr NotificationDef<int32_t> A11{"ItemDetail.A11"};
inline constexpr NotificationDef<BodyTable> A12{"ItemDetail.A12"};
inline constexpr NotificationDef<BodyTable> A13{"ItemDetail.A13"};
inline constexpr NotificationDef<int32_t> A14{"ItemDetail.A14"};
inline constexpr NotificationDef<BodyTable> A15{"ItemDetail.A15"};
// The chat link of the item goes out as the chat module's link request.
inline constexpr const auto& A16 = ChatSendLink;
inline constexpr const char* Q1 = "ItemDetail.Q1";
inline constexpr const char* Q2 = "ItemDetail.Q2";
inline constexpr const char* Q3 = "ItemDetail.Q3";
inline constexpr const char* Q4 = "ItemDetail.Q4";
// Table keys of the buttons' bodies.
inline constexpr const char* KeyKind = "kind";
inline constexpr const char* KeyKey = "key";
inline constexpr const char* KeyId = "id";
inline constexpr const char* KeyCount = "count";
inline constexpr const char* KeyMode = "mode";
inline constexpr const char* KeySlotA = "slotA";
inline constexpr const char* KeySlotB = "slotB";
inline constexpr const char* KeyStateA = "stateA";
inline constexpr const char* KeyStateB = "stateB";
inline constexpr const char* KeyType = "type";
inline constexpr const char* KeyExtra = "extra";
inline constexpr const char* KeySlot = "slot";
inline constexpr const char* KeySlotKey = "slotKey";
inline constexpr const char* KeyItemId = "itemId";
// The picker view of Module53's panel set.
inline constexpr const char* Module53Picker = "Module53PickerView";
// The guarded jump's two id texts.
inline constexpr const char* GuardIdA = "210001";
inline constexpr const char* GuardIdB = "210002";
}  // namespace detail_names

class ItemDetailWindow;

// The detail window's mediator: it listens for fifteen notifications of
// the item module so that the facade keeps delivering them, and acts on
// none of them.
class ItemDetailMediator : public framework::Mediator {
public:
    static constexpr const char* NAME = "ItemDetailMediator";
    explicit ItemDetailMediator(ItemDetailWindow* window);
    ItemDetailWindow* GetView() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
    // Notifications delivered, for the tests.
    int32_t delivered = 0;
};

class ItemDetailWindow : public DetailPanelHost, public ui::IItemPairWindow {
public:
    static constexpr const char* kRegistryName = "MainScreenView";
    static constexpr const char* kFrameSprite = "dev_window_frame";
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr const char* kModelObjectName = "ModelPanel";
    static constexpr const char* kPreviewObjectName = "PreviewPanel";
    static constexpr float kPickDistance = 100.0f;
    static constexpr const char* kMarkerObjectName = "MarkerPanel";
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
    ItemRefD record;
    int32_t kind = -1;
    int32_t contentHeight = 100;
    std::vector<engine::Handle<ui::SpriteButton>> buttons;
    int32_t subPanelDepth = 0;
    engine::Handle<StatItemDetailPanel> equipmentPanel;
    engine::Handle<EquipCompareDetailPanel> comparePanel;
    engine::Handle<DetailPanelBase> packPanel;
    engine::Handle<DetailPanelBase> kind3004Panel;
    engine::Handle<ModelItemDetailPanel> modelPanel;
    engine::Handle<PreviewItemDetailPanel> previewPanel;
    engine::Handle<DetailPanelBase> markerPanel;
    // The body a module registered for a marked item (ItemDetailBodies).
    engine::Handle<engine::MonoBehaviour> bodyPanel;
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
    void SetSubPanelDepth(int32_t depth) override { subPanelDepth = depth; }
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
