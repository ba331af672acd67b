// The item detail window's body for items of kind number 3004 (the
// combined prizes of Module37's board): the item's icon, its coloured name,
// a number line and the description (a fixed text for an extended copy of
// an item), with the window sized to fit the description. The
// view may get its data before it has built itself; it then keeps it and
// applies it at the end of the build. It is made for one item: its y cursor
// only goes down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "features/windows/SubView.h"
#include "framework/data/EntityData.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
}

namespace features {

class DetailPanelHost;

class ItemDetailView : public SubView {
public:
    static constexpr int32_t kStartCursor = -140;

    engine::Handle<uikit::UIAtlasSprite> background, headerBar, separator;
    engine::Handle<uikit::UILabel> nameLabel, numberLabel, descriptionLabel, secondDescriptionLabel, extraLabel,
        footerLabel;
    engine::Handle<engine::GameObject> iconHolder;
    engine::Handle<ui::ItemIconCell> iconCell;
    std::shared_ptr<framework::ItemData> pendingItem;
    engine::Handle<DetailPanelHost> host;
    int32_t cursor = kStartCursor;

    void OnInit() override { Build(); }
    void Build();
    using SubView::SetData;
    // Shows the item and fits the tip window; before the build it is kept.
    // By value: the build hands in its own pending item, which this clears.
    void SetData(std::shared_ptr<framework::ItemData> item, DetailPanelHost* tip);
    int32_t GetHeight() const { return cursor < 0 ? -cursor : cursor; }
    // The number line: the prefix and the number, or from 1001 on the
    // thousands format (value / 1000 and value % 1000).
    static std::string NumberText(int32_t value);
};

// Registers the view's class.
void RegisterItemDetailView();

}  // namespace features
