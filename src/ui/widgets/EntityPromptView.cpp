/*
 * Shows one entity record on a prompt and removes the prompt when it no longer applies. Present
 * hands the record to SetData, which may run before or after Start: both end in Apply, which does
 * nothing until icon and record exist. Apply also notes the current map, and Check later compares
 * against it.
 */
#include "ui/widgets/EntityPromptView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PopupSupport.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

engine::Handle<EntityPromptView> EntityPromptView::instance;

EntityPromptView* EntityPromptView::Present(engine::GameObject* parent, const net::Msg0855& record) {
    engine::Handle<EntityPromptView> prompt = instance;
    if (!prompt) prompt = UIFactory::AddChildComponent<EntityPromptView>(parent, 0, 0, 0);
    prompt->SetData(record);
    return prompt.get();
}

void EntityPromptView::Start() {
    // The prompt becomes findable for Present here, not when it is created.
    instance = engine::Handle<EntityPromptView>(this);
    transform()->SetLocalPosition(engine::Vector3(0, -160, 0));
    icon = UIFactory::CreateButton(gameObject(), popup::kPromptIconSprite, 0, 0,
                                   uikit::UIObjectEventHandler::Callback(this, &EntityPromptView::OnClick));
    icon->SetDepth(5);
    auto mark = UIFactory::CreateButton(gameObject(), popup::kPromptMarkSprite, 10, -12);
    mark->SetDepth(6);
    nameLabel = UIFactory::CreateLabel(gameObject(), "", 0, 46, 190, 30, 20);
    nameLabel->SetPivot(uikit::UIElementPivot::Center);
    InvokeRepeating(popup::kCheckMethod, 1.0f, 2.0f);
    Apply();
}

void EntityPromptView::SetData(const net::Msg0855& r) {
    // The needed fields are copied, so the message need not outlive the call.
    record = Record{r.name, r.entityId, r.kind};
    Apply();
}

void EntityPromptView::Apply() {
    if (!icon || !record) return;
    const Record& r = *record;
    // An id of 0 leaves the display and mapId untouched; the next Check then destroys the prompt.
    if (r.entityId == 0) return;
    // Sprite numbers start one below the kinds, so kind 1 uses number 0. Widening first keeps the
    // subtraction from overflowing at the lowest int32_t.
    icon->SetSpriteName(std::string(popup::kPromptIconPrefix) + std::to_string(int64_t(r.kind) - 1) +
                        popup::kPromptIconSuffix);
    nameLabel->SetText(r.name);
    mapId = GameState::CurrentMapId();
}

void EntityPromptView::OnClick(engine::GameObject*) {
    if (!record) return;
    IEntityNavigation* nav = popup::EntityNavigation();
    // Without the navigation service, or when it does not have the entity, the tap has no effect.
    if (nav == nullptr || !nav->HasEntity(record->entityId)) return;
    nav->GoToEntity(record->entityId);
}

void EntityPromptView::Check() {
    // A prompt without a record names no entity either.
    if (record && mapId == GameState::CurrentMapId() && record->entityId != 0) return;
    engine::Object::Destroy(gameObject());
}

void EntityPromptView::OnDestroy() {
    // Clears the handle only if it still refers to this prompt, so another one's entry survives.
    if (instance.get() == this) instance = engine::Handle<EntityPromptView>();
}

}  // namespace ui
