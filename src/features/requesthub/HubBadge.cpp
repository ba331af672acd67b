/*
 * Keeps the one live badge in a function-local handle. Awake fills it; OnDestroy and the
 * destructor each empty it, but only while it still points at the badge that is going, so a newer
 * badge keeps its place.
 */
#include "features/requesthub/HubBadge.h"

#include "engine/core/GameObject.h"
#include "ui/UIFactory.h"
#include "ui/window/UIRoots.h"

namespace features {

namespace {

engine::Handle<HubBadge>& BadgeSlot() {
    static engine::Handle<HubBadge> slot;
    return slot;
}

}  // namespace

HubBadge* HubBadge::Instance() { return BadgeSlot().get(); }

void HubBadge::Add() {
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return;
    ui::UIFactory::AddChildComponent<HubBadge>(root, 0, 0, 0);
}

HubBadge::~HubBadge() {
    if (BadgeSlot().get() == this) BadgeSlot() = {};
}

void HubBadge::Awake() { BadgeSlot() = engine::Handle<HubBadge>(this); }

void HubBadge::OnDestroy() {
    if (BadgeSlot().get() == this) BadgeSlot() = {};
}

}  // namespace features
