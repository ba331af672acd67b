/*
 * Runs one drag as a small state machine: the first accepted OnDrag lifts the cell, later ones
 * move it, OnDragOver notes the parent of the object under it, and OnDragEnd sends the drop and
 * starts the pause. The pause time is shared, so a drop of one cell holds back the others too. The
 * drop only sends a note: the cell stays under the drag root, in its lifted show mode, until
 * something else moves it.
 */
#include "features/items/DraggableItemCell.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

void DraggableItemCell::RegisterType() {
    // The event camera's drag calls reach the cell by name.
    engine::Class<DraggableItemCell>("DraggableItemCell")
        .Base<ui::ItemIconCell>()
        .Method("OnDrag", &DraggableItemCell::OnDrag)
        .Method("OnDragOver", &DraggableItemCell::OnDragOver)
        .Method("OnDragEnd", &DraggableItemCell::OnDragEnd);
}

void DraggableItemCell::Build() {
    ui::ItemIconCell::Build();
    SetColliderBox(0, 0, 0, float(width), float(height), 5);
}

void DraggableItemCell::OnDrag(engine::Vector2 delta) {
    // A drop at 10.0 s blocks a drag at 10.5 s; one at 11.0 s passes.
    if (engine::Time::realtimeSinceStartup() - lastDropTime <= kDropPause || !enabled() || !GetData()) return;
    transform()->SetLocalScale(engine::Vector3(1.1f, 1.1f, 1.1f));
    dragging = true;
    // Without a drag root the cell still follows the finger, but inside its present parent.
    if (dragRoot && !lifted) {
        lifted = true;
        if (auto contents = gameObject()->GetComponent<uikit::UILegacyDragContents>()) contents->SetEnabled(false);
        auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
        if (!panel) panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(ui::WindowManager::NextDepth());
        SetShowMode(kLiftedShowMode);
        transform()->SetParent(dragRoot.get(), true);
        uikit::UITools::NotifyElementsInChildren(gameObject());
    }
    // The finger moves in screen pixels; the cell in interface units.
    const float scale = framework::SceneContext::UiScale > 0 ? framework::SceneContext::UiScale : 1.0f;
    // With a scale of 2, a move of 10 pixels shifts the cell by 5 units. The field then becomes
    // the new position.
    dragOffset = engine::Vector3(delta.x, delta.y, 0) * (1.0f / scale);
    if (dragOffset != engine::Vector3(0, 0, 0)) {
        dragOffset = dragOffset + transform()->localPosition();
        transform()->SetLocalPosition(engine::Vector3(dragOffset.x, dragOffset.y, 0));
    }
}

void DraggableItemCell::OnDragOver(engine::GameObject* other) {
    if (dragging && other) dropTarget = other->transform()->parent();
}

void DraggableItemCell::OnDragEnd() {
    // An end without an accepted drag sends nothing and leaves the pause as it was.
    if (!dragging) return;
    lifted = false;
    SendDrop(this);
    dragging = false;
    lastDropTime = engine::Time::realtimeSinceStartup();
}

void DraggableItemCell::SendDrop(engine::Component* source) {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    BodyTable body{{kSourceKey, engine::Value(engine::Handle<engine::Component>(source))}};
    framework::Send(framework::AppFacade::Instance(), DropNote, body);
}

}  // namespace features
