// The activities page of Module99's window: activity and reward cells and
// a text field.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module99/Module99.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"

namespace framework {
class ItemData;
}  // namespace framework
namespace ui {
class InputField;
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacySlicedSprite;
}  // namespace uikit

namespace features {

// ---------------------------------------------------------------- activities

class Module99ActivityCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> cellBackground, titleBand;
    engine::Handle<uikit::UILabel> activityLabel;
    // Null until the cell is filled, and again after a fill with a value that holds no activity.
    Module99ActivityPtr activity;
    engine::Handle<uikit::UIAtlasSprite> pictureSprite;

    // OnBuild and Build do the same work.
    void OnBuild() override { Build(); }
    void Build() override;
    // Forwards to the non-virtual SetData, so changes to how a cell is filled belong there.
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
};

// Shows one reward as an item icon. Unlike the activity cell, it sets no click handler and posts
// nothing.
class Module99RewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> itemIcon;
    // Shared with whoever supplied the list, so the cell keeps the item alive while showing it.
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<uikit::UILegacySlicedSprite> overlaySprite;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
};

// ShowActivities and ShowRewards test each widget before using it, so a call that arrives before
// OnInit changes nothing.
class Module99ActivityPanel : public SubView {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    // The panel owns both grids, but OnClose also calls Destroy on them explicitly before the base
    // class closes.
    std::unique_ptr<ui::ScrollGrid> activityGrid;
    std::unique_ptr<ui::ScrollGrid> rewardGrid;
    engine::Handle<uikit::UILabel> listTitleLabel, listLabel, detailTextLabel, inputTitleLabel, titleLabel;
    engine::Handle<uikit::UIAtlasSprite> bandSprite, titleBar;
    engine::Handle<ui::InputField> inputField;
    engine::Handle<ui::SpriteButton> submitButton;

    // Constructor and destructor are defined in the source file because ScrollGrid is only
    // declared here, and destroying a unique_ptr needs the complete type.
    Module99ActivityPanel();
    ~Module99ActivityPanel() override;
    void OnInit() override;
    void ShowActivities(const std::vector<Module99ActivityPtr>& list);
    void ShowRewards(const std::vector<std::shared_ptr<framework::ItemData>>& items,
                     const Module99ActivityEntry& activity);
    void OnSubmitClicked(engine::GameObject*);
    void OnClose() override;
};

}  // namespace features
