// One page of a paged item grid: twenty positions (five by four), each an
// item cell over a slot frame. Pages number themselves as they start (the
// shared page counter of the slot grids) and report it with PageStarted; a page builds its
// positions at start only while the counter is below the dispatcher's pages-at-creation, the
// others when their grid first needs them (IsBuilt, BuildOnce).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ProgressItemCell.h"

namespace uikit {
class UIAtlasSprite;
}

namespace features {

// The frame under one position (fixed when its page builds): its state (0 beyond the last open
// position, 1 holding an item, 2 open and empty), the position it stands
// for, the tip mode of its owner and two values a grid may put on it.
class ItemSlotView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> sprite;
    int32_t position = -1;
    int32_t state = 1;
    int32_t secondId = -1;
    int32_t tipMode = 0;
    int32_t valueA = 0, valueB = 0;

    void SetState(int32_t value);
    void SetSecondId(int32_t value) { secondId = value; }
    void SetTipMode(int32_t value) { tipMode = value; }
    // The empty data value: no position, no values.
    void Clear();
};

class ItemGridPage : public ui::ListCell {
public:
    static constexpr int32_t kPositions = 20;
    static constexpr int32_t kColumns = 5;
    static constexpr int32_t kStep = 90;
    static constexpr int32_t kIconSize = 70, kFrameSide = 78;
    // Object-name prefixes of the positions' cells and slot views.
    static constexpr const char* kCellPrefix = "GridCell";
    static constexpr const char* kSlotPrefix = "GridSlot";
    static constexpr const char* kPagePrefix = "GridPage";
    static constexpr const char* kFrameSprite = "dev_menu_bg";
    static constexpr const char* kEmptyFrameSprite = "dev_option";
    static constexpr const char* kLockedFrameSprite = "dev_backdrop";
    static constexpr framework::NotificationDef<> PageStarted{"ItemGridPage.Started"};

    // Pages started so far number the next one (the shared page counter,
    // Module38State::PageCounter; its grid resets it). Pages numbered up to
    // the dispatcher's pages-at-creation build at start.

    int32_t pageNumber = 0;
    std::vector<engine::Handle<ui::ProgressItemCell>> cells;
    std::vector<engine::Handle<ItemSlotView>> slotViews;
    bool built = false;

    void OnBuild() override;
    // Creates the page's positions once.
    void Build(int32_t page, std::vector<engine::Handle<ui::ProgressItemCell>>& outCells,
               std::vector<engine::Handle<ItemSlotView>>& outSlots);
    using ui::ListCell::Build;
    bool IsBuilt() const { return built; }
    void BuildOnce() { Build(pageNumber, cells, slotViews); }

    static std::string CellName(int32_t position) { return kCellPrefix + std::to_string(position); }
    static std::string SlotName(int32_t position) { return kSlotPrefix + std::to_string(position); }
    static void RegisterType();
};

}  // namespace features
