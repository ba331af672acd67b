// The detail bodies of Module21's items in the shared item windows: the
// item tip window shows a Module21ItemDetailPanel for an item of Module21's
// list (container 7), the item detail window a Module21MainScreenDetailPanel
// for a marked item. Both lay out the same column: a header (title bar,
// name, icon, three info lines), then the score, the base stats, the
// attribute lines, the bonus lines and the linked items, each under a thin
// separator, and a price line. A column taller than 490 is clipped to the
// window from y -138 to y -490, can be dragged up and down and shows two
// arrows. The panel then tells its owner its height and the owner sizes
// itself around it.
//
// What the column reads of an item: the seven base stats are the item's
// configured values under the seven stat keys (StatKeys::BaseKeys); the
// price line is the price and its currency; the special score line the
// slot-11 value; the attribute lines the attribute list (index, value and
// the configured range); the bonus lines the first attribute list (index,
// colour, value); the linked items the two extra pair lists (the first
// number of a pair is the linked item's id), each linked item with its own
// configured base stats.
//
//   ItemDetailBodies::Add(...)   // RegisterModule21DetailBodies() does it
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/windows/SubView.h"
#include "framework/data/EntityData.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
}  // namespace ui

namespace features {

class DetailPanelHost;

class Module21DetailPanelBase : public SubView {
public:
    static constexpr int32_t kTopMargin = 138;
    static constexpr int32_t kMaxHeight = 490;

    engine::Handle<uikit::UIAtlasSprite> frame, titleBar;
    engine::Handle<uikit::UILabel> line1, titleLabel, line3, line2;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UIRenderPanel> contentPanel;
    engine::Handle<engine::BoxCollider> dragCollider;
    engine::Handle<uikit::UILabel> section1, section2, section3, section4, section5;
    engine::Handle<uikit::UILabel> footerLabel;
    engine::Handle<uikit::UIAtlasSprite> footerIcon;
    engine::Handle<uikit::UIAtlasSprite> separator1, separator2, separator4, separator5, separator3;
    int32_t topMargin = kTopMargin;
    int32_t maxHeight = kMaxHeight;
    int32_t cursorY = 0;
    int32_t contentHeight = 0;
    engine::Handle<engine::GameObject> iconHolder;
    double score = 0;
    std::shared_ptr<framework::GeneralItemData> item;
    engine::Handle<ui::IconCell> arrowEnd, arrowTop;
    std::shared_ptr<framework::ItemData> storedItem;
    engine::Handle<DetailPanelHost> storedOwner;

    using SubView::SetData;
    void SetData(const std::shared_ptr<framework::ItemData>& value, DetailPanelHost* owner);
    virtual void OnArrowClick(engine::GameObject* clicked);

    // The base stats of at least 1, one line each; empty for none.
    static std::string StatsText(const framework::ItemData* value);
    // The padding after the first of two bonus entries on a line, by the
    // length of its value text (1-5, then every other length).
    static std::string ColumnPad(const std::string& valueText);

protected:
    void OnInit() override { Build(); }
    void Build();
    virtual bool IsMainScreen() const = 0;
    void Fill();
};

// In the item tip window, for an item of Module21's list.
class Module21ItemDetailPanel : public Module21DetailPanelBase {
public:
    engine::Handle<uikit::UIAtlasSprite> badge;
    // The arrows only mark that there is more.
    void OnArrowClick(engine::GameObject*) override {}

protected:
    bool IsMainScreen() const override { return false; }
};

// In the item detail window, for a marked item.
class Module21MainScreenDetailPanel : public Module21DetailPanelBase {
protected:
    bool IsMainScreen() const override { return true; }
};

// Puts both panels into the item windows' body table.
void RegisterModule21DetailBodies();

}  // namespace features
