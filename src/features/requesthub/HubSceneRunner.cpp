/*
 * Keeps the live scene runner and the hub overlay in function-local static slots that the
 * accessors read. A runner enters its slot in Awake, while an overlay enters only through
 * HubOverlay::Instance, which makes one on demand; both leave in OnDestroy. StartRun stops the
 * countdown ring first and then starts the two repeating steps by method name.
 */
#include "features/requesthub/HubSceneRunner.h"

#include "engine/core/GameObject.h"
#include "features/messages/MessageCopy.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "net/messages/Msg0228.h"

namespace features {

namespace n = names;

namespace {

engine::Handle<HubSceneRunner>& RunnerSlot() {
    static engine::Handle<HubSceneRunner> slot;
    return slot;
}

engine::Handle<HubOverlay>& OverlaySlot() {
    static engine::Handle<HubOverlay> slot;
    return slot;
}

}  // namespace

HubSceneRunner* HubSceneRunner::Instance() { return RunnerSlot().get(); }

void HubSceneRunner::Awake() { RunnerSlot() = engine::Handle<HubSceneRunner>(this); }

void HubSceneRunner::OnDestroy() {
    // A newer runner may have taken the slot in its own Awake; clearing it here regardless would
    // make Instance return none while that runner lives.
    if (RunnerSlot().get() == this) RunnerSlot() = {};
}

void HubSceneRunner::ApplyRecord(const net::Msg0228& m) { record = CopyMessage(m); }

void HubSceneRunner::SetStage(int32_t value) { stage = value; }

void HubSceneRunner::StartRun() {
    if (CountdownWidget* ring = CountdownWidget::Instance()) ring->StopTick();
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &HubSceneRunner::OnSecond));
    InvokeRepeating(kStepMethod, kFirstDelay, kStepPeriod);
    InvokeRepeating(kTickMethod, kFirstDelay, kTickPeriod);
}

// The two repeating steps and the once-a-second callback have no work of
// their own yet: what the running scene does on them is not settled.
void HubSceneRunner::StepScene() {}

void HubSceneRunner::TickScene() {}

void HubSceneRunner::OnSecond() {}

HubOverlay* HubOverlay::Find() { return OverlaySlot().get(); }

HubOverlay* HubOverlay::Instance() {
    // Only this call fills the slot, so Find does not see an overlay component added in another
    // way.
    if (!OverlaySlot()) {
        auto go = engine::GameObject::Create(n::kHubOverlayObjectName);
        OverlaySlot() = go->AddComponent<HubOverlay>();
        go->SetName(n::kHubOverlayShownName);
    }
    return OverlaySlot().get();
}

void HubOverlay::Show() {
    gameObject()->SetActive(true);
    Active = true;
}

void HubOverlay::OnDestroy() {
    // Active is one flag for the class, so only the overlay in the slot may clear it.
    if (OverlaySlot().get() != this) return;
    OverlaySlot() = {};
    Active = false;
}

}  // namespace features
