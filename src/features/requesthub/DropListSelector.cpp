/*
 * Builds a drop-down out of a header button and a hidden list object with one row per entry.
 * SetData rebuilds the rows and clears the selection; a header click toggles the list, and a row
 * click selects, closes and then notifies. The entries, rows and cells share one index, and a
 * selection of -1 means none.
 */
#include "features/requesthub/DropListSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

// Creates only what is missing, so it can be called repeatedly. The depth is read just once, when
// the list object is made.
void DropListSelector::EnsureParts() {
    if (!header) {
        header = ui::UIFactory::CreateWidget(gameObject(), NameOf(selected_), 0, 0, width, kRowHeight, kFontSize);
        header->gameObject()->SetName(kHeaderName);
        header->onPress = uikit::UIObjectEventHandler::Callback(this, &DropListSelector::OnHeaderClick);
    }
    if (!listObject) {
        listObject = ui::UIFactory::AddChildAt(gameObject(), 0, -float(kRowHeight), 0);
        listObject->SetName(kListName);
        if (depth != 0) listObject->AddComponent<uikit::UIRenderPanel>()->SetDepth(depth);
        listObject->SetActive(false);
    }
}

// The height is only stored; header and rows keep the fixed row height.
void DropListSelector::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    if (header) header->SetSize(w, kRowHeight);
    for (auto& row : rows)
        if (row) row->SetSize(w, kRowHeight);
}

void DropListSelector::SetPosition(float x, float y, float z) {
    transform()->SetLocalPosition(engine::Vector3(x, y, z));
}

void DropListSelector::SetData(std::vector<Entry> list) {
    EnsureParts();
    for (auto& row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    rows.clear();
    cells.clear();
    entries_ = std::move(list);
    selected_ = -1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Rows are placed relative to the list object, itself one row height below the origin, so
        // row 2 sits three row heights below it.
        auto row = ui::UIFactory::CreateWidget(listObject.get(), NameOf(int32_t(i)), 0, -kRowHeight * int32_t(i), width,
                                               kRowHeight, kFontSize);
        row->gameObject()->SetName(std::to_string(i));
        row->onPress = uikit::UIObjectEventHandler::Callback(this, &DropListSelector::OnRowClick);
        rows.push_back(row);
        engine::Handle<ui::ListItemView> cell;
        if (cellFactory_) {
            cell = cellFactory_(row->gameObject());
            if (cell) {
                cell->index = int32_t(i);
                cell->SetData(engine::Value(entries_[i]));
            }
        }
        // An empty handle is stored when there is no cell, which keeps cells in step with rows.
        cells.push_back(cell);
    }
    header->SetText(NameOf(selected_));
}

const framework::JsonValue* DropListSelector::SelectedItem() const {
    if (selected_ < 0 || size_t(selected_) >= entries_.size()) return nullptr;
    return entries_[size_t(selected_)].get();
}

// An index outside the entries clears the selection and blanks the header. The click handler is
// not called from here.
void DropListSelector::Select(int32_t index) {
    selected_ = index >= 0 && size_t(index) < entries_.size() ? index : -1;
    if (header) header->SetText(NameOf(selected_));
}

void DropListSelector::SetOpen(bool open) {
    EnsureParts();
    listObject->SetActive(open);
}

bool DropListSelector::IsOpen() const { return listObject && listObject->activeSelf(); }

void DropListSelector::OnHeaderClick(engine::GameObject*) { SetOpen(!IsOpen()); }

void DropListSelector::OnRowClick(engine::GameObject* row) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i] || rows[i]->gameObject() != row) continue;
        Select(int32_t(i));
        SetOpen(false);
        // The handler runs last, so it sees the new selection and a closed list. Returning right
        // after it means the loop never touches rows that the handler may have replaced through
        // SetData.
        if (clickHandler) clickHandler(gameObject());
        return;
    }
}

// A bad index, a null entry and a missing name field all give an empty text.
std::string DropListSelector::NameOf(int32_t index) const {
    if (index < 0 || size_t(index) >= entries_.size() || !entries_[size_t(index)]) return "";
    return ui::ConfigPath::GetString(entries_[size_t(index)].get(), nameField).value_or("");
}

void RegisterDropListSelector() { engine::Class<DropListSelector>("DropListSelector").Base<engine::MonoBehaviour>(); }

}  // namespace features
