// Module42's window: the activity list on the left (Module42EntryCell, one
// per activity, grouped by state and filtered by level range) and, for the
// selected activity, the detail pane on the right (a picture or a text,
// reward rows of Module42RewardCell, notes, the action buttons that start
// the activity by its kind).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module42/Module42Data.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace ui {
class CellGroupView;
class GameSprite;
class ScrollBox;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module42Mediator;

class Module42EntryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> statusLabel, captionLabel, scheduleLabel, levelTitleLabel, levelLabel, progressLabel;
    engine::Handle<uikit::UIAtlasSprite> background, icon;
    std::optional<Module42Entry> entry;
    const framework::JsonValue* config = nullptr;
    const framework::JsonValue* row = nullptr;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Refresh(data); }
    // A released cell lets its icon go.
    void HookC() override {
        ui::ListCell::HookC();
        icon = {};
    }
    void Refresh(const engine::Value& data);
    void OnClick(engine::GameObject*);
    int32_t GetEntryId() const { return entry ? entry->id : 0; }
    void SetSelected(bool selected);

    // Below 1000 the number, else the two-part text of (v / 1000, v % 1000).
    static std::string FormatThousands(int32_t v);
    // The schedule line of a row by its mode (1 daily, 2 weekly, else text).
    static std::string ScheduleText(const framework::JsonValue* row);
    // The schedule's x: its placed x, moved right of a caption that would
    // reach under it (a long caption prefix, e.g. the weekly one) and, for a
    // schedule whose lines reach down to the level line, right of the level
    // text's end (levelRight).
    static constexpr float kScheduleGap = 8;
    static float ScheduleX(float placedX, float captionRight, std::optional<float> levelRight);
    void KeepScheduleClear();
    // The progress line of an entry under a row.
    static std::string ProgressText(const Module42Entry& entry, const framework::JsonValue* row);
};

class Module42Window : public ui::WindowBase {
public:
    static constexpr int32_t kNoSelection = 99999999;
    static inline int32_t SelectedId = kNoSelection;
    static Module42Window* Instance();

    std::shared_ptr<Module42Mediator> mediator;
    const framework::JsonValue* config = nullptr;
    std::unique_ptr<ui::ScrollGrid> entryList;
    engine::Handle<ui::ScrollBox> scrollView;
    const framework::JsonValue* row = nullptr;
    engine::Handle<uikit::UILabel> textLabel, notesLabel;
    // The picture of a picture detail; the body follows it once it is there.
    engine::Handle<ui::CellGroupView> picture;
    engine::Handle<uikit::UIRenderPanel> contentPanel;
    engine::Handle<engine::GameObject> content;
    std::vector<engine::Handle<engine::GameObject>> bodyObjects;
    std::vector<std::unique_ptr<ui::ScrollGrid>> rewardGrids;
    int32_t lineGap = 3;
    int32_t rewardsPerRow = 4;
    std::vector<Module42Entry> shownEntries;
    engine::Handle<ui::SpriteButton> actionButton, extraButton;
    engine::Handle<uikit::UIAtlasSprite> backgroundSprite;
    // The picture beside the list, from the window's own bundle.
    engine::Handle<ui::GameSprite> decoration;
    float cursor = 0;
    // The list order shown after the last reload (ids).
    std::vector<int32_t> listedIds;
    // The last list scroll target (y) of a selection.
    float scrollTarget = 0;

    Module42Window();
    ~Module42Window() override;

    void Show() override;
    void ShowList(const std::vector<Module42Entry>& list);
    void UpdateEntries(const std::vector<Module42Entry>& updates);
    void ShowPlaceholders();
    void ReselectLater();
    void Select(int32_t id);
    void RefreshActionCaption();
    void OnPictureLoaded(engine::GameObject*);
    void OnAction(engine::GameObject*);
    void OnExtraAction(engine::GameObject*);
    void OnSecondAction(engine::GameObject*);
    void ClearBody();
    void Close() override;

    // The entries in the list's order (state 2, 0, 1, 3), each within its
    // row's level range.
    static std::vector<Module42Entry> ListOrder(const std::vector<Module42Entry>& entries,
                                                const framework::JsonValue* config, int32_t level);
    // The list's scroll y for the selected cell index of count cells.
    static float ScrollY(int32_t index, int32_t count);

protected:
    void OnBuilt() override;

private:
    void BuildContent();
    void BuildBody();
    void BuildActionButtons();
    void BuildExtraButton();
    void Notice(int32_t text);
};

}  // namespace features
