// Module38's window: its own slot panel (the shared slot table in pages of
// 20 slots, 5 by 4, one Module38PageCell a page, built when first shown)
// beside the bag panel, a caption and, unless a scene interaction opened
// it, the shortcut bar. The mediator forwards the module's and the shared
// item notifications to the panels.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagGrid.h"
#include "features/items/ItemRecords.h"
#include "features/module38/Module38.h"
#include "features/module38/Module38Names.h"
#include "features/windows/WindowMediator.h"
#include "scene/services/CooldownTracker.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module38Window;

struct Module38PageNote {
    static constexpr framework::NotificationDef<> PageCellStarted{"Module38Note.PageCellStarted"};
};

// The slots are the item slot widgets of the bag: a lock cell of kind 5 as
// each slot's frame (state 0 locked, 1 filled, 2 open; a tap on an open one
// in context 22 sends its slot number to the server) and a slot cell as its
// icon.
using Module38SlotFrame = BagLockCell;
using Module38SlotIcon = BagSlotCell;

class Module38PageCell : public ui::ListCell {
public:
    static constexpr int32_t kSlotsPerPage = 20;
    static constexpr int32_t kColumns = 5;
    // The frames' kind: an open slot's tap unlocks it.
    static constexpr int32_t kFrameKind = 5;
    std::vector<engine::Handle<Module38SlotFrame>> frames;
    std::vector<engine::Handle<Module38SlotIcon>> icons;
    int32_t pageNumber = 0;
    bool built = false;

    using ui::ListCell::Build;
    void Build(int32_t page, std::vector<engine::Handle<Module38SlotFrame>>& outFrames,
               std::vector<engine::Handle<Module38SlotIcon>>& outIcons);
    void BuildSelf() { Build(pageNumber, frames, icons); }
    bool IsBuilt() const { return built; }

protected:
    void Start() override;
    void OnDestroy() override;
};

class Module38SlotPanel : public engine::MonoBehaviour {
public:
    int32_t currentPage = 1;
    int32_t contextCode = 0;
    int32_t depth = 0;
    int32_t cellStarts = 0;
    bool firstPageCall = true;
    std::map<std::string, engine::Handle<Module38SlotIcon>> icons;
    std::map<std::string, engine::Handle<Module38SlotFrame>> frames;
    // The icon of the last icon lookup and the frame of the last frame
    // update, released at cleanup.
    engine::Handle<Module38SlotIcon> lastIcon;
    engine::Handle<Module38SlotFrame> lastFrame;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UIAtlasSprite> background;
    // The panel behind the grid (background and title strip) and the
    // panel's own one (the action button), a depth above it.
    engine::Handle<uikit::UIRenderPanel> clipPanel, ownPanel;
    bool titlePending = false;
    float rectX = 180, rectY = -158, rectW = 460, rectH = 390;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UILabel> title;

    void SetDepth(int32_t value);
    // Where the background sits and its size; moves it once it is built.
    void SetRect(float x, float y, float w, float h);
    void CreateActionButton();
    void BuildTitle();
    void Refresh(int32_t context, int32_t page);
    void OnPageChanged(int32_t page, bool settled);
    void EnsurePageBuilt(int32_t page);
    void OnPageCellStarted();
    void ApplyChanges(const ItemChangeSet* set);
    void Cleanup();
    Module38SlotIcon* GetIcon(const std::string& name);
    Module38SlotFrame* GetFrame(const std::string& name);
    static void OnActionButton(engine::GameObject*);

    // The target page of a guided item's index value.
    static int32_t GuidePage(int32_t index);

    // Steps scheduled by name on the panel.
    static constexpr const char* kSecondPageMethod = "BuildSecondPage";
    static constexpr const char* kAfterTargetMethod = "BuildAfterTarget";
    static constexpr const char* kPointMethod = "PointAtGuideItem";
    void BuildSecondPage() { EnsurePageBuilt(2); }
    void BuildAfterTarget();
    void PointAtGuideItem();
    // The guided item of the guide session: pointed at now on the first
    // page, else after the jump to its page.
    void CheckGuideItem();
    // Batch marks while the bag panel's batch mode is on.
    void ApplyBatchMarks();
    // The icon whose item has the unique number, or the id text.
    Module38SlotIcon* FindIcon(int32_t slotNumber);
    Module38SlotIcon* FindIconByItemText(const std::string& text);

protected:
    void Start() override;

private:
    void RegisterCells();
};

class Module38Mediator : public WindowMediator<Module38Window> {
public:
    static constexpr const char* NAME = names::kModule38MediatorName;
    explicit Module38Mediator(Module38Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Shows the scene's waiting times on the bag panel while it is open.
class Module38Window : public ui::WindowBase, public scene::CooldownListener {
public:
    static constexpr int32_t kSlotContext = 22;
    static constexpr int32_t kBagContext = 23;
    std::shared_ptr<Module38Mediator> mediator;
    engine::Handle<uikit::UILabel> caption;
    engine::Handle<engine::GameObject> shortcutBar;
    engine::Handle<Module38SlotPanel> slotPanel;
    engine::Handle<BagGridPanel> bagPanel;

    int32_t pendingSlot = 0;

    // The item module's slot progress (slot, count, remaining and total
    // seconds, confirm flag, extra value) and its end.
    void OnSlotProgress(const BodyTable* body);
    void OnSlotProgressDone();
    void ConfirmSlot();
    void Close() override;
    // A waiting time of the scene's list: shown on the bag panel, except the
    // next slot's unlocking while the panel shows one kind of item.
    void OnCooldown(const std::string& key, int32_t percent, int32_t remaining, int32_t total) override;

protected:
    void OnBuilt() override;
    void OnDestroy() override;

private:
    void LeaveCooldowns();
    bool listening_ = false;
};

}  // namespace features
