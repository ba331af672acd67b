/*
 * Keeps one flash object in a shared slot, which Instance fills when empty and Find reads without
 * creating anything.
 */
#include "ui/widgets/EventFlash.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/WidgetNames.h"

namespace ui {

namespace {

engine::Handle<EventFlash>& Slot() {
    static engine::Handle<EventFlash> slot;
    return slot;
}

}  // namespace

EventFlash* EventFlash::Find() { return Slot().get(); }

EventFlash* EventFlash::Instance() {
    if (!Slot()) Slot() = engine::GameObject::Create(widgets::kEventFlashObjectName)->AddComponent<EventFlash>();
    return Slot().get();
}

void EventFlash::Show() { gameObject()->SetActive(true); }

// Empties the slot only when it holds this object, so Instance can make a new one.
void EventFlash::OnDestroy() {
    if (Slot().get() == this) Slot() = {};
}

}  // namespace ui
