// Page 4 of Module75Window: the search. The player looks players up by
// name (the results arrive as PlayerListArrived), sees one record's detail
// card (PlayerRecordArrived) and adds the chosen result or the detail's
// player to list 1; a player of list 3 is added only after a question.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Pages.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class InputField;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module75Page4 : public Module75Page {
public:
    engine::Handle<ui::SpriteButton> addSelectionButton;
    engine::Handle<ui::SpriteButton> refreshButton;
    engine::Handle<ui::InputField> searchInput;
    engine::Handle<ui::SpriteButton> searchButton;
    engine::Handle<ui::SpriteButton> addButton;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<uikit::UIAtlasSprite> portrait;
    engine::Handle<uikit::UILabel> text2Label;
    Module75Record detailRecord;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UIAtlasSprite> leftTitleBar;
    engine::Handle<uikit::UILabel> leftTitle;
    engine::Handle<uikit::UIAtlasSprite> rightTitleBar;
    engine::Handle<uikit::UILabel> rightTitle;
    engine::Handle<uikit::UIAtlasSprite> detailCard;
    engine::Handle<uikit::UIAtlasSprite> portraitFrame;
    engine::Handle<uikit::UILabel> emptyHint;
    engine::Handle<uikit::UIAtlasSprite> leftFrame;
    engine::Handle<uikit::UIAtlasSprite> rightFrame;

    Module75Page4();
    ~Module75Page4() override;

    void Build();
    void SetList(const Module75List& list) override;
    void ShowDetail(const Module75Record& record) override;
    void RemoveSelection() override;
    void AddSelectionToList1(engine::GameObject* target);
    void OnRefreshButton(engine::GameObject* target);
    void OnSearchButton(engine::GameObject* target);
    void OnAddButton(engine::GameObject* target);
    void AddDetailToList1();

    void OnPageShow() override;
    void OnPageHide() override;
    std::string GetPageTitle() const override;
    std::string GetPageName() const override;

protected:
    void Awake() override;
};

}  // namespace features
