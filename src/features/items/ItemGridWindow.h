// The large item window (974 x 535): the shortcut bar at its left edge, the
// side panel (the own character's worn pieces, in the window's mode 8: a tap
// on one shows its detail with the take-off) and the group panel that lists
// the item groups, which it registers with the dispatcher. It opens over two
// frames (the frame, then the bar and the side panel) and builds the group
// panel a tenth of a second later, asking the server for the group list when
// the panel holds nothing yet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "features/items/ItemRecords.h"
#include "framework/mvc/Mvc.h"
#include "scene/services/CooldownTracker.h"
#include "ui/window/WindowBase.h"

namespace ui {
class WindowShortcutBar;
}

namespace features {

class BagGridPanel;
class ItemGridWindow;
class SubView;

// The side panel of the item window: a view of the module that owns the own
// equipment, built by that module, which also names the notifications the
// panel follows while the window is open and answers them.
class IItemGridSidePanel {
public:
    static constexpr const char* kServiceName = "ItemGridSidePanel";
    virtual ~IItemGridSidePanel() = default;
    // The panel as a new component of OBJECT (it builds when it starts).
    virtual SubView* AddTo(engine::GameObject& object) = 0;
    virtual std::vector<std::string> Interests() = 0;
    virtual void Handle(SubView& panel, framework::INotification& notification) = 0;
};

class ItemGridMediator : public framework::Mediator {
public:
    static constexpr const char* NAME = "ItemGridMediator";
    explicit ItemGridMediator(ItemGridWindow* window);
    ItemGridWindow* GetWindow() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Listens to the main scene's item cooldowns while it is open: each change
// goes to the group panel's cells.
class ItemGridWindow : public ui::WindowBase, public scene::CooldownListener {
public:
    static constexpr const char* kRegistryName = "ItemGridWindow";
    static constexpr const char* kBuildMethod = "BuildPanel";
    static constexpr const char* kBarName = "ItemGridShortcutBar";
    static constexpr const char* kPanelName = "ItemGridPanel";
    static constexpr const char* kSidePanelName = "ItemGridSidePanel";
    // The side panel's mode: its cells open the detail window in it.
    static constexpr int32_t kSidePanelMode = 8;
    static constexpr float kSidePanelX = 73, kSidePanelY = -114;
    static constexpr const char* kMarkerName = "ItemGridMarker";
    static constexpr const char* kSecondAsset = "itemgrid_extra";
    static constexpr const char* kBundleFolder = "ui";
    static constexpr int32_t kShortcutGroup = 6;
    // The feature whose badge state 1 sizes the dispatcher's rows by the bag.
    static constexpr int32_t kProgressKey = 1009;
    static void RegisterType();

    std::shared_ptr<ItemGridMediator> mediator;
    engine::Handle<BagGridPanel> panel;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    // The side panel while the window is open (none without its module).
    static inline engine::Handle<SubView> sidePanel;
    int32_t requestValue = 0;
    int32_t selectionValue = 0;
    int32_t openingStep = 0;  // 0, 1; -1 when the opening is done

    engine::IEnumerator OpeningSequence();
    void GuideHook();
    void BuildPanel();
    // The group reply of the server: the record stored and shown; a reply
    // without an int type or with another list is logged and ignored.
    void ApplyGroupReply(const BodyTable& reply, const std::string& key);
    void OnGroupReply(const ItemChangeSet& record);
    void RequestA();
    void RequestB();
    void RequestC();
    void RequestD();
    void UpdateEntry(const std::string& id, int32_t a, int32_t b, int32_t c);
    void OnCooldown(const std::string& key, int32_t percent, int32_t remaining, int32_t total) override;
    void FocusIndex(int32_t index, bool flag);
    void SelectInSidePanel(int32_t value);
    void CheckMarker();
    void FillCatalogSample();
    void ApplySampleReplyA();
    void ApplySampleReplyB();
    void StartSampleCooldown();
    // The slot cells of the group panel that hold an item.
    int32_t PanelDataCount() const;
    void Close() override;

protected:
    void OnBuilt() override;
    void OnDestroy() override;

private:
    void StopListening();
    bool listening_ = false;
};

}  // namespace features
