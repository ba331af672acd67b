// The cells of the list views. ListItemView holds a cell's data element, its
// index and the grid's cell geometry and refreshes the cell (HookB) in the
// first frame after its data was set, once however often it was set.
// ListCell adds the hit area, the click relay (the cell's handler, then the
// click sound), the drag forwarder that lets the cell's drags move its grid,
// the faint page-mode background and the show-or-hide step that culling
// calls. Derived cells call ListCell::Build first in their OnBuild.
// SelectableCell adds a selected state and a switch that greys the cell out.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"

namespace ui {

class ListItemView : public UIBehaviourBase {
public:
    engine::Value data;
    bool dirty = false;
    float width = 0;
    float height = 0;
    engine::Vector2 offset{0, 0};
    bool pageMode = false;
    int32_t index = 0;

    void SetData(engine::Value element);
    const engine::Value& GetData() const { return data; }

    // Builds the item's content once, when the component starts.
    virtual void OnBuild() {}
    // The selection hook: false on the cell losing the selection, true on the
    // one gaining it.
    virtual void HookA(bool) {}
    // Draws the item from its data.
    virtual void HookB(const engine::Value&) {}
    // Releases what the item holds before its grid is destroyed.
    virtual void HookC() {}

    int32_t GetWidth() const override { return int32_t(width); }
    void SetWidth(int32_t value) override { width = float(value); }
    int32_t GetHeight() const override { return int32_t(height); }
    void SetHeight(int32_t value) override { height = float(value); }

protected:
    void Start() override;
    void Update() override;
};

class ListCell : public ListItemView {
public:
    static constexpr const char* kBackgroundName = "CellBackground";

    uikit::UIObjectEventHandler clickHandler;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UILegacyDragContents> dragForwarder;
    float colliderZ = 1.0f;
    engine::Handle<uikit::UIAtlasSprite> backgroundSprite;

    virtual void Build();
    // Culling: a hidden cell forwards no drags.
    virtual void SetCellVisible(bool visible);
    virtual void OnSelected(engine::GameObject*) {}
    void SetColliderCenter(float z);
    void PlayClickSound(engine::GameObject*);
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
