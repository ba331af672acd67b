#include "ui/grid/ListItemView.h"

namespace ui {

void ListItemView::SetData(engine::Value element) {
    data = std::move(element);
    dirty = true;
}

void ListItemView::Update() {
    if (!dirty) return;
    dirty = false;
    HookB(data);
}

}  // namespace ui
