// Module02's window: the chapter's title, an information text, the list of
// entries (Module02EntryCell rows from Module01Data::Entries), the player's
// own line, the chapter's reward tiers with the rewards of the tier the
// progress falls into repeated at the bottom, two record lines, a help link
// and the action button. Built over two frames; closing returns to Module01.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}

namespace ui {
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module02Window : public ui::WindowBase {
public:
    static const std::string& ActionLabelText();

    std::unique_ptr<ui::ScrollGrid> entryList;
    engine::Handle<uikit::UILabel> titleLabel, infoLabel, helpLink, recordLabel, countLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UILabel> ownValueLabel, ownNameLabel, ownLevelLabel, ownTimeLabel;
    std::shared_ptr<const framework::JsonValue> chapterTable;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    // The tier texts, in tier order (tests read them).
    std::vector<engine::Handle<uikit::UILabel>> tierLabels;
    // The bottom row's cells (the tiers the progress count falls into).
    int32_t bottomCellCount = 0;

    Module02Window();
    ~Module02Window() override;

    void BuildRewardRows(const framework::JsonValue* chapterNode);
    void RefreshInfo();
    void RefreshList();
    void DisableActionButton();
    void OnHelpClicked(engine::GameObject*);
    void OnActionClicked(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
    // The frame's layout, then the corner button at the window's own place.
    void Layout() override;

private:
    engine::IEnumerator BuildRoutine();
    void BuildFirstStep();
};

}  // namespace features
