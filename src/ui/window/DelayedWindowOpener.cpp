/*
 * Sends kWindowOpen requests for two windows, waits out a delay, then fetches both from the
 * ComponentRegistry and places them as one row. The names, item and context live in the opener's
 * own fields between the request and ArrangePair, which Invoke finds by its method name, so there
 * is one pair at a time. ArrangePair also leaves the target positions and step widths that
 * SlideStep works from. Reset and StopSlide both take SlideStep off the main channel, but only
 * Reset cancels the waiting arrangement.
 */
#include "ui/window/DelayedWindowOpener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"

namespace ui {

namespace {

engine::Handle<DelayedWindowOpener>& Slot() {
    static engine::Handle<DelayedWindowOpener> opener;
    return opener;
}

void SendOpen(const std::string& name) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    request.openArgument = 0;
    request.mode = 1;
    framework::Send(framework::kWindowOpen, request);
}

}  // namespace

// Returns null when the scene has neither root. The slot then stays empty, so a later call looks
// for a root again.
DelayedWindowOpener* DelayedWindowOpener::Instance() {
    if (!Slot()) {
        // On the main screen's second UI root; in a scene without one, on
        // the UI root, so that the pair openers always find the opener.
        engine::GameObject* root = GameObjectUtil::FindCached5();
        if (root == nullptr) root = UIRoots::UIRoot();
        if (root == nullptr) return nullptr;
        Slot() = root->AddComponent<DelayedWindowOpener>();
    }
    return Slot().get();
}

// Forgets the opener without destroying its component; the next Instance() adds another one.
void DelayedWindowOpener::ResetForTests() { Slot() = nullptr; }

void DelayedWindowOpener::OpenLater(const std::string& firstWindow, const std::string& secondWindow,
                                    engine::Value pairItem, const OpenPairContext* pairContext) {
    // Each call overwrites the stored pair; an arrangement still pending
    // runs too, so a second call within the delay arranges its pair twice.
    firstName = firstWindow;
    secondName = secondWindow;
    item = std::move(pairItem);
    // The context is copied, so the caller's object need not outlive the delay. A null pointer
    // becomes a default context, and hasContext is what still tells the two apart in ArrangePair.
    hasContext = pairContext != nullptr;
    context = pairContext != nullptr ? *pairContext : OpenPairContext{};
    SendOpen(secondName);
    SendOpen(firstName);
    Invoke("ArrangePair", kArrangeDelay);
}

// Requests just the first window again; ArrangePair then reuses the second name, item and context
// stored by the last OpenLater.
void DelayedWindowOpener::OpenFirstLater() {
    SendOpen(firstName);
    Invoke("ArrangePair", kArrangeDelay);
}

void DelayedWindowOpener::ArrangePair() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // Get builds a view that is not there yet and throws for an unregistered name. A view that is
    // not a WindowBase casts to null, and the pair is left unplaced.
    first = dynamic_cast<WindowBase*>(registry.Get(firstName, true));
    second = dynamic_cast<WindowBase*>(registry.Get(secondName, true));
    if (!first || !second) return;
    const int32_t wF = first->GetWidth(), hF = first->GetHeight(), wS = second->GetWidth();
    // Centres the row 31 units (63 / 2 in whole numbers) right of the middle: widths 400 and 300
    // give firstX = 31 - 350 = -319 and secondX = -319 + 400 = 81.
    firstX = float(kShortcutBarReservedWidth / 2) - float(wF + wS) * 0.5f;
    // Comes to half the first window's height: on a screen 640 high, a height of 500 gives 320 -
    // 70 = 250.
    rowY = float(engine::Screen::height() / 2) - float(engine::Screen::height() - hF) * 0.5f;
    secondX = firstX + float(wF);
    sliding = true;
    stepCount = 0;
    // Measured from where the windows stand now, so this has to come before the SetPosition calls.
    stepA = (firstX - first->transform()->localPosition().x) / float(kSlideSteps);
    stepB = (secondX - second->transform()->localPosition().x) / float(kSlideSteps);
    first->SetPosition(firstX, rowY - 10, -10);
    second->SetPosition(secondX, rowY - 10, -10);
    if (secondName != kItemWindowName) {
        // With equal depths the second window counts as the upper one.
        WindowBase* upper = first->GetPanelDepth() > second->GetPanelDepth() ? first.get() : second.get();
        if (engine::Transform* holder = upper->GetParentTransform()) {
            blockingCollider = holder->gameObject()->GetComponent<engine::BoxCollider>();
            if (blockingCollider) blockingCollider->SetEnabled(false);
        }
    }
    // One below the lower panel, so depths 20 and 30 put the backdrop at 19.
    WindowManager::SetBackdropDepth(std::min(first->GetPanelDepth(), second->GetPanelDepth()) - 1);
    // The item window first takes the item with the context, the context
    // window second the context; a pair opened without one hands nothing.
    if (firstName == kItemWindowName && hasContext && item)
        if (auto* w = dynamic_cast<IItemPairWindow*>(first.get())) w->ShowPairItem(item, context);
    if (secondName == kContextWindowName && hasContext)
        if (auto* w = dynamic_cast<IItemPairWindow*>(second.get())) w->ShowPairItem(item, context);
    first->ToggleBackground();
    second->ToggleBackground();
}

void DelayedWindowOpener::SlideStep() {
    stepCount += 1;
    if (!first || !second) return;
    // Calls 1 to 9 add one step each; the tenth sets the stored targets exactly, so rounding in
    // the steps does not add up.
    if (stepCount < kSlideSteps) {
        first->SetPosition(first->transform()->localPosition().x + stepA, rowY - 10, -10);
        second->SetPosition(second->transform()->localPosition().x + stepB, rowY - 10, -10);
        return;
    }
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &DelayedWindowOpener::SlideStep));
    sliding = false;
    first->SetPosition(firstX, rowY - 10, -10);
    second->SetPosition(secondX, rowY - 10, -10);
}

void DelayedWindowOpener::Reset() {
    CancelInvoke("ArrangePair");
    sliding = false;
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &DelayedWindowOpener::SlideStep));
}

void DelayedWindowOpener::StopSlide() {
    // Without a slide this does nothing, and an arrangement still waiting goes ahead.
    if (!sliding) return;
    sliding = false;
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &DelayedWindowOpener::SlideStep));
}

}  // namespace ui
