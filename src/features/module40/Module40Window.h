// Module40's main window: the tab list on the left and, on the right, one of
// four entry views chosen by the current entry's kind (rows, progress with a
// value bar, a single row, text only). It reads only Module40State; a tab
// tap asks for that tab's entry, a row button for that row's action.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module05/Module05ListWidgets.h"
#include "features/module40/Module40.h"
#include "features/module40/Module40Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class Module40Window;

class Module40Mediator : public WindowMediator<Module40Window> {
public:
    static constexpr const char* NAME = names::kModule40MediatorName;
    explicit Module40Mediator(Module40Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module40TabCell : public ScrollCell {
public:
    engine::Handle<ui::GameSprite> background;
    engine::Handle<uikit::UIAtlasSprite> badge;
    engine::Handle<uikit::UILabel> title, badgeLabel;
    void Init(float width, float height) override;
    void SetData(const engine::Value& data) override;
    void OnRemoved() override;
    void OnSelectionChanged(engine::GameObject* sender) override;
    void UpdateBackground();
};

class Module40ItemRowCell : public ScrollCell {
public:
    bool compact = false;
    int32_t depthOffset = 0;
    float originX = -153, originY = 0;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> title;
    std::vector<engine::Handle<ui::ItemIconCell>> icons;
    engine::Handle<ui::SpriteButton> stateButton;

    void Init(float width, float height) override;
    void SetData(const engine::Value& data) override;
    void OnRemoved() override;
    void SetCompact(bool value);
    bool IsCompact() const { return compact; }
    void ClearIcons();
    void ApplyState(int32_t state);
    void OnButton(engine::GameObject*);
};

// One entry view: the time and description texts on a draggable text area,
// and its own list, row or bar.
class Module40EntryView : public engine::MonoBehaviour {
public:
    enum class Kind { Rows, Progress, SingleRow, Text };
    Kind kind = Kind::Rows;
    int32_t depthOffset = 2;
    std::vector<engine::Handle<ui::GameSprite>> backgrounds;
    engine::Handle<ScrollTextArea> textArea;
    engine::Handle<uikit::UILabel> timeLabel, descriptionLabel, kindTitle;
    engine::Handle<ui::ValueBar> valueBar;
    engine::Handle<ScrollCellList> rowList;
    engine::Handle<Module40ItemRowCell> rowCell;
    int32_t areaHeight = 140;

    void Build();
    void Refresh();
    void Clear();
    // Dragging is on when the two texts and 5 of spacing fill the area.
    static bool DragNeeded(float timeHeight, float descriptionHeight, int32_t areaHeight) {
        return timeHeight + descriptionHeight + 5 >= float(areaHeight);
    }
    void FillBar();

protected:
    void Update() override;
};

// The four views the window chooses between by the entry's kind.
class Module40RowsView : public Module40EntryView {
public:
    Module40RowsView() { kind = Kind::Rows; }
};
class Module40ProgressView : public Module40EntryView {
public:
    Module40ProgressView() { kind = Kind::Progress; }
};
class Module40SingleRowView : public Module40EntryView {
public:
    Module40SingleRowView() { kind = Kind::SingleRow; }
};
class Module40TextView : public Module40EntryView {
public:
    Module40TextView() { kind = Kind::Text; }
};

class Module40Window : public ui::WindowBase {
public:
    // The window while it is shown.
    static inline Module40Window* Current = nullptr;
    ~Module40Window() override;
    std::shared_ptr<Module40Mediator> mediator;
    engine::Handle<ui::GameSprite> banner;
    engine::Handle<ui::IconCell> closeIcon;
    engine::Handle<ScrollCellList> tabList;
    engine::Handle<Module40EntryView> rowsView, progressView, singleRowView, textView;

    void Refresh();
    void OnCloseClicked(engine::GameObject* sender) override;
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void Build();
    void ShowOnly(Module40EntryView* view);
};

}  // namespace features
