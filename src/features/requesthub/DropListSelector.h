// A selector of one entry of a list of configuration nodes: a header that
// shows the selected entry's name (the entry's child under `nameField`) and
// opens or closes the list below it. Each row of the list shows an entry's
// name and carries a cell of the owner's cell type, which gets the entry as
// its data. A press on a row selects that entry, closes the list and runs
// the click handler with the selector's object. Locking the selector (the
// header's collider off, the list hidden) is left to the owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "uikit/input/UIEventRelay.h"

namespace ui {
class SpriteButton;
}

namespace features {

class DropListSelector : public engine::MonoBehaviour {
public:
    using Entry = std::shared_ptr<const framework::JsonValue>;
    static constexpr int32_t kRowHeight = 40, kFontSize = 20;
    static constexpr const char* kHeaderName = "DropListHeader";
    static constexpr const char* kListName = "DropListRows";

    // The child of an entry that names it.
    std::string nameField;
    uikit::UIObjectEventHandler clickHandler;
    // The depth of the list's own panel, so that the open list lies over
    // the widgets beside it.
    int32_t depth = 0;
    int32_t width = 200, height = 200;

    engine::Handle<ui::SpriteButton> header;
    engine::Handle<engine::GameObject> listObject;
    std::vector<engine::Handle<ui::SpriteButton>> rows;
    std::vector<engine::Handle<ui::ListItemView>> cells;

    template <class T>
    void SetCellType() {
        cellFactory_ = [](engine::GameObject* go) -> engine::Handle<ui::ListItemView> { return go->AddComponent<T>(); };
    }
    void SetSize(int32_t w, int32_t h);
    void SetPosition(float x, float y, float z);
    // Lays out one row a entry (the list stays closed) and selects none.
    void SetData(std::vector<Entry> list);
    const std::vector<Entry>& Entries() const { return entries_; }
    // The selected entry, or none.
    const framework::JsonValue* SelectedItem() const;
    int32_t SelectedIndex() const { return selected_; }
    // Selects the entry of that index (any other index selects none); runs
    // no handler.
    void Select(int32_t index);
    void SetOpen(bool open);
    bool IsOpen() const;
    void OnHeaderClick(engine::GameObject*);
    void OnRowClick(engine::GameObject* row);

private:
    void EnsureParts();
    std::string NameOf(int32_t index) const;

    std::vector<Entry> entries_;
    int32_t selected_ = -1;
    std::function<engine::Handle<ui::ListItemView>(engine::GameObject*)> cellFactory_;
};

void RegisterDropListSelector();

}  // namespace features
