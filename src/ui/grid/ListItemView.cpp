/*
 * Refreshes a list cell at most once a frame and builds the parts a clickable cell needs. SetData
 * only stores the element and raises a flag; Update later hands the stored element to HookB, so
 * several sets before it cost one redraw. Build reads the geometry fields and pageMode as they
 * stand, so they must be filled in before it runs.
 */
#include "ui/grid/ListItemView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UILegacyDragPanel.h"

namespace ui {

using engine::Vector3;

void ListItemView::SetData(engine::Value element) {
    data = std::move(element);
    dirty = true;
}

void ListItemView::Start() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    OnBuild();
}

void ListItemView::Update() {
    if (!dirty) return;
    HookB(data);
    dirty = false;
}

void ListCell::Build() {
    engine::GameObject* go = gameObject();
    // A repeated Build keeps the first collider, so the click handlers are set up only once.
    if (!collider) {
        collider = go->AddComponent<engine::BoxCollider>();
        collider->SetTrigger(true);
        collider->SetCenter(Vector3(offset.x, offset.y, colliderZ));
        collider->SetSize(Vector3(width, height, 0));
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
        relay->onClick = clickHandler;
        // Added after the assignment above, which would otherwise replace it and leave the click
        // silent.
        relay->onClick.Add(uikit::UIObjectEventHandler::Callback(this, &ListCell::PlayClickSound));
    }
    if (pageMode) {
        backgroundSprite = UIFactory::CreateButton(go, widgets::kCellBackgroundSprite, 0, 0);
        backgroundSprite->gameObject()->SetName(kBackgroundName);
        backgroundSprite->SetAtlas(UIAssets::GetAtlasA());
        backgroundSprite->SetSpriteType(uikit::UISpriteType::Sliced);
        backgroundSprite->SetSpriteName(widgets::kCellBackgroundSprite);
        backgroundSprite->SetPivot(uikit::UIElementPivot::Center);
        backgroundSprite->SetColor(0.01f, 0, 0, 0.1f);
        backgroundSprite->SetDepth(-1);
        backgroundSprite->SetDimensions(int32_t(width), int32_t(height));
        backgroundSprite->transform()->SetLocalPosition(Vector3(offset.x, offset.y, 0));
    }
    dragForwarder = go->AddComponent<uikit::UILegacyDragContents>();
}

// A cell culled before it has built itself, or after its parts are gone, has
// nothing to switch.
void ListCell::SetCellVisible(bool visible) {
    if (dragForwarder) dragForwarder->SetEnabled(visible);
}

// The value is stored as well as applied: before Build there is no collider yet, and Build then
// takes the centre's z from colliderZ.
void ListCell::SetColliderCenter(float z) {
    colliderZ = z;
    if (collider) collider->SetCenter(Vector3(offset.x, offset.y, z));
}

void ListCell::PlayClickSound(engine::GameObject*) { framework::SoundFacade::PlayFixed2(); }

}  // namespace ui
