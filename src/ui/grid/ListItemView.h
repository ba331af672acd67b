// The base of the cells of the item list views: a cell holds its data
// element, its index and the grid's cell geometry, and is refreshed (HookB)
// in the first frame after its data was set, once however often it was set.
// HookA is the selection hook. SelectableCell adds a selected state and a
// switch that greys the cell out.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "ui/widgets/UIBehaviourBase.h"

namespace ui {

class ListItemView : public UIBehaviourBase {
public:
    engine::Value data;
    bool dirty = false;
    float width = 0;
    float height = 0;
    engine::Vector2 offset{0, 0};
    // The owning scroll list's direction.
    bool pageMode = false;
    int32_t index = 0;

    void SetData(engine::Value element);
    const engine::Value& GetData() const { return data; }

    // The selection hook: false on the cell losing the selection, true on the
    // one gaining it.
    virtual void HookA(bool) {}
    // Draws the item from its data.
    virtual void HookB(const engine::Value&) {}

    int32_t GetWidth() const override { return int32_t(width); }
    void SetWidth(int32_t value) override { width = float(value); }
    int32_t GetHeight() const override { return int32_t(height); }
    void SetHeight(int32_t value) override { height = float(value); }

protected:
    void Update() override;
};

class SelectableCell : public ListItemView {
public:
    bool IsSelected() const { return selected_; }
    bool IsSelectable() const { return selectable_; }
    virtual void SetSelectable(bool selectable, int32_t) { selectable_ = selectable; }
    void HookA(bool selected) override { selected_ = selected; }

private:
    bool selected_ = false;
    bool selectable_ = true;
};

}  // namespace ui
