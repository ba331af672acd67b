// Module43's tracker panel on the main screen while the own character is on
// map 40004: the current group's entries as entry cells kept in order of
// their seconds left, a target widget for the entity linked to the selected
// scene entity (a tap walks there), a button that opens the player lists
// window, and a portrait that flies into that button when a player is
// reported. One panel exists at a time (Instance).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module43/Module43Data.h"
#include "features/module43/Module43EntryCell.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ButtonView;
class GameSprite;
class ScrollGrid;
}  // namespace ui

namespace features {

class Module43TrackerPanel : public engine::MonoBehaviour {
public:
    static constexpr float kFlyTime = 0.8f;

    static inline Module43TrackerPanel* Instance = nullptr;
    static inline int64_t targetId = 0;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> title;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<engine::GameObject> targetWidget;
    engine::Handle<ui::GameSprite> badge;
    engine::Handle<ui::ButtonView> listButton;
    std::vector<Module43Record> source;
    std::vector<std::shared_ptr<Module43Entry>> entries;

    Module43TrackerPanel();
    ~Module43TrackerPanel() override;

    // A panel under the parent (the main UI's call on map 40004).
    static Module43TrackerPanel* Show(engine::GameObject* parent);

    void Build();
    void RefreshList();
    void SetTarget(int64_t entityId);
    void RefreshTarget();
    void ClearTarget();
    void FlyIcon(int64_t playerId);
    void OnGoClick(engine::GameObject*);
    void OnListButtonClick(engine::GameObject*);
    void InsertSorted(const std::shared_ptr<Module43Entry>& entry);
    void ReplaceEntry(const std::shared_ptr<Module43Entry>& entry);
    void RemoveEntry(const std::shared_ptr<Module43Entry>& entry);
    // Lines of the list for that many entries (two a line).
    static int32_t LinesOf(int32_t count) { return (count + 1) / 2; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* SharedRoot() const;
};

// The panel for Module43's proxy (installed with the module's services).
void InstallModule43Tracker();

}  // namespace features
