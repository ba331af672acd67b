// Module40's second window: a value bar with its caption, an action button
// and a scrolling list of rows read from the window's configuration table.
// The server's per-row states (Module40SecondState's record) order the rows
// (state 1, then 0, then 2; other states are left out) and set their
// buttons; a row's button asks Module06 for that row. Nothing in the game
// sets the record yet: without one the window shows its frame and an empty
// row area.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module40/Module40Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class ScrollBox;
class SpriteButton;
class TextSlot;
class ValueBar;
}  // namespace ui

namespace features {

class Module40SecondWindow;

struct Module40SecondRecord {
    int64_t current = 0;
    int64_t target = 0;
    // One state per row of the table, in table order: 0, 1 or 2.
    std::vector<int32_t> rowStates;
};

struct Module40SecondState {
    static inline std::shared_ptr<Module40SecondRecord> Current;
};

struct Module40SecondNote {
    static constexpr framework::NotificationDef<> Refresh{"Module40Note.SecondRefresh"};
};

class Module40SecondMediator : public WindowMediator<Module40SecondWindow> {
public:
    static constexpr const char* NAME = names::kModule40SecondMediatorName;
    explicit Module40SecondMediator(Module40SecondWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module40SecondRow : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<ui::SpriteButton> stateButton;
    std::vector<engine::Handle<ui::ItemIconCell>> icons;
    // The row's table (its state and index written by the window's refresh).
    std::shared_ptr<framework::JsonValue> row;

    void Build();
    void OnButton(engine::GameObject*);
    // The item id text of an item entry: a list node gives the own
    // character's entry (prefix + value - 1), a text the id itself.
    static std::string ItemIdKey(const framework::JsonValue& entry, int32_t ownValue);

protected:
    void Start() override { Build(); }
};

class Module40SecondWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UIAtlasSprite> header, panel;
    engine::Handle<uikit::UILabel> title, barCaption;
    engine::Handle<ui::ValueBar> valueBar;
    engine::Handle<ui::TextSlot> actionButton;
    std::shared_ptr<Module40SecondMediator> mediator;
    engine::Handle<ui::ScrollBox> rowArea;
    engine::Handle<engine::GameObject> rowsGrid;
    // The rows as the last refresh ordered them.
    std::vector<std::shared_ptr<framework::JsonValue>> orderedRows;

    void Build();
    void OnRowAreaBuilt(engine::GameObject*);
    void Refresh();
    void OnAction(engine::GameObject*);
    void Close() override;
    // A record whose states are all 2 (taken), at least one of them.
    static bool AllRowsTaken(const Module40SecondRecord* record);

    // The table's rows with their state and index written, ordered by state
    // (1, 0, 2; table order within a state; other states left out).
    static std::vector<std::shared_ptr<framework::JsonValue>> OrderRows(const framework::JsonValue& table,
                                                                        const std::vector<int32_t>& states);

protected:
    void OnBuilt() override;
};

void RegisterModule40SecondWindow();

}  // namespace features
