// The cell of Module21's item list (the combine window's candidate list): a
// background, the item's icon, its name in its quality colour and a fixed
// second line. A tap sends the item's key in the store.
#pragma once

#include <memory>
#include <vector>

#include "framework/data/EntityData.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
}

namespace features {

class Module21ItemCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, infoLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    std::shared_ptr<framework::GeneralItemData> item;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> overlays;

    // "[rrggbb]name[-]" in the quality's colour.
    static std::string NameText(const framework::GeneralItemData& item);

    void Build() override;
    void OnBuild() override { Build(); }
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject*);
};

}  // namespace features
