// The list page of Module24's list window and its cell.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"

namespace net {
class Msg1108;
class Msg1153;
}  // namespace net
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// The row used for records of type code 1041, each showing one Msg1153.
class Module24ListPageCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background, strip;
    engine::Handle<uikit::UILabel> nameLabel, bodyLabel, rangesLabel;
    engine::Handle<ui::SpriteButton> action;
    std::shared_ptr<net::Msg1153> record;

    // The grid's build and data hooks simply forward to Build and SetData.
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
};

class Module24ListPage : public SubView {
public:
    // The record last given to SetData, or null if that data was of another type.
    std::shared_ptr<net::Msg1108> record;
    // Kept apart from the labels, because the texts can be needed before OnInit creates them.
    std::string descriptionText, hintText;
    engine::Handle<uikit::UIAtlasSprite> strip;
    engine::Handle<uikit::UILabel> description, hint;
    // Exists from OnInit to OnClose and is null outside that span.
    std::unique_ptr<ui::ScrollGrid> list;
    // Number of rows last loaded, without null entries; above three the list can be dragged.
    size_t shown = 0;

    Module24ListPage();
    ~Module24ListPage() override;
    void OnInit() override;
    void SetData(const engine::Value& data) override;
    void RefreshTexts();
    void RefreshList();
    void OnClose() override;
};

}  // namespace features
