// The entry list page of Module99's window: a paged strip of entry cells
// with two costed actions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "features/module99/Module99.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"

namespace ui {
// These types are only named here because the header holds them through handles. Code that uses
// their members needs their own headers.
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacyDragPanel;
class UIRenderPanel;
}  // namespace uikit

namespace features {

// ---------------------------------------------------------------- entry list

class Module99EntryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, detailLabel;
    engine::Handle<ui::SpriteButton> firstButton, secondButton;
    engine::Handle<uikit::UIAtlasSprite> cellBackground;
    // Shared ownership keeps the record alive for as long as this cell refers to it, even if the
    // list it came from lets go of it.
    std::shared_ptr<net::Msg1056> entry;
    engine::Handle<uikit::UIAtlasSprite> iconSprite;

    void Build() override;
    void Fill(const std::shared_ptr<net::Msg1056>& record);
    void OnFirstClicked(engine::GameObject*);
    void OnSecondClicked(engine::GameObject*);
    void ConfirmSecond();
    void OnShortfall();
    // Static and keyed by id, so a caller needs no living cell to drop an entry.
    static void RemoveEntry(int32_t id);
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
};

// Keeps its pages, page dots and cells in separate lists of handles, next to single handles for
// the current page and dot.
class Module99ListPanel : public SubView {
public:
    // Positions of the four cells of a page, row by row: columns are 370 apart (-402 to -32) and
    // rows 220 apart (266 to 46). Index 2, for example, is the left cell of the second row at
    // (-402, 46).
    static constexpr int32_t kCellSlots[4][2] = {{-402, 266}, {-32, 266}, {-402, 46}, {-32, 46}};
    // Two columns at the 370 step of kCellSlots take 740, which fits in the page width of 762.
    // Changing either number means checking the other.
    static constexpr int32_t stripX = 780, stripY = -441, clipX = -219, clipY = 151, pageWidth = 762, clipHeight = 461;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> hintLabel;
    engine::Handle<ui::SpriteButton> allFirstButton, allSecondButton;
    engine::Handle<engine::GameObject> stripObject;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<engine::GameObject> gridObject;
    std::vector<engine::Handle<engine::GameObject>> pageDots;
    std::vector<engine::Handle<engine::GameObject>> cells;
    engine::Handle<engine::GameObject> currentPage, currentDot, dotBar;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UIAtlasSprite> titleBar;
    std::vector<engine::Handle<engine::GameObject>> pages;

    void OnInit() override;
    void Refresh();
    void OnDragFinished();
    // The page a drag ends on (d: the drag's x, stripLocalX: the strip's
    // x, clipRegionX: the clip region's x); -1 when the drag is too short.
    static int32_t PageAfterDrag(float d, float stripLocalX, float clipRegionX, int32_t dotCount);
    void SetPageIndicator(int32_t page);
    void OnAllFirstClicked(engine::GameObject*);
    void OnAllSecondClicked(engine::GameObject*);
    void ConfirmAllSecond();
    void OnShortfall();
    void OnClose() override;
};

}  // namespace features
