/*
 * Keeps a map from entity id to the holder object and digit row hung over that entity, so that
 * callers work by id alone. Attach fills an entry, NumberOf is the lookup behind Alive and
 * SetNumber, and Destroy removes both holder and entry. A holder can go with its entity, and the
 * entry then stays until Destroy.
 */
#include "features/requesthub/HubNumberView.h"

#include <unordered_map>

#include "features/requesthub/RequestHubNames.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/SpriteNumber.h"

namespace features {

namespace {

struct View {
    engine::Handle<engine::GameObject> holder;
    engine::Handle<ui::SpriteNumber> number;
};

std::unordered_map<int64_t, View>& Views() {
    static std::unordered_map<int64_t, View> views;
    return views;
}

}  // namespace

void HubNumberViews::Attach(int64_t entityId) {
    auto* entity = dynamic_cast<scene::SceneEntity*>(ui::EntityRegistry::Get(entityId).get());
    if (!entity || !entity->modelReady) return;
    engine::Handle<engine::GameObject> overhead = entity->GetNameLabel();
    if (!overhead) return;
    View view;
    view.holder = ui::UIFactory::AddChildAt(overhead.get(), kHolderX, kHolderY, 0);
    if (!view.holder) return;
    view.holder->SetName(names::kHubNumberViewName);
    view.number = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(view.holder.get(), 0, 0, 0);
    if (view.number) {
        view.number->spacing = kDigitSpacing;
        view.number->prefix = names::kHubNumberViewDigitPrefix;
    }
    // Stored even if the digit row could not be made; SetNumber then does nothing. An entry of the
    // same id is replaced and its old holder left alone.
    Views()[entityId] = view;
}

ui::SpriteNumber* HubNumberViews::NumberOf(int64_t entityId) {
    auto it = Views().find(entityId);
    return it == Views().end() ? nullptr : it->second.number.get();
}

bool HubNumberViews::Alive(int64_t entityId) { return NumberOf(entityId) != nullptr; }

void HubNumberViews::SetNumber(int64_t entityId, int32_t value) {
    if (ui::SpriteNumber* number = NumberOf(entityId)) number->SetNumber(value, "");
}

void HubNumberViews::Destroy(int64_t entityId) {
    auto it = Views().find(entityId);
    if (it == Views().end()) return;
    // The holder may already be gone; the entry is erased either way.
    if (engine::GameObject* holder = it->second.holder.get()) engine::Object::Destroy(holder);
    Views().erase(it);
}

void HubNumberViews::ResetForTests() { Views().clear(); }

}  // namespace features
