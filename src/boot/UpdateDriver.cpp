/*
 * Puts the update components on one object, then turns the state of the shared UpdateFlow into a
 * single outcome: next runs once, or failure_ is set. Each frame ticks the flow first, so the
 * phase tests after it see what that tick changed.
 */
#include "UpdateDriver.h"

#include "ClientUpdateCheck.h"
#include "ResourceUpdater.h"
#include "StartSceneUi.h"
#include "StartupInstaller.h"
#include "StartupState.h"
#include "UpdateFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/overlays/LoadingOverlay.h"

namespace boot {

engine::Handle<UpdateDriver> UpdateDriver::Attach(engine::GameObject* go, const std::string& atlasBundle,
                                                  bool overlay) {
    // Only this component is looked for first; the others are added on each call, so attach once
    // per object.
    if (!go->GetComponent<StartSceneUi>()) go->AddComponent<StartSceneUi>();
    go->AddComponent<StartupInstaller>();
    auto updater = go->AddComponent<ResourceUpdater>();
    updater->atlasBundle = atlasBundle;
    updater->showOverlay = overlay;
    go->AddComponent<ClientUpdateCheck>();
    auto driver = go->AddComponent<UpdateDriver>();
    driver->updater_ = updater;
    return driver;
}

void UpdateDriver::Update() {
    UpdateFlow& flow = UpdateFlow::Instance();
    const float now = engine::Time::realtimeSinceStartup();
    flow.Tick(now);
    // The overlay, when it shows, follows the download once a second.
    if (flow.Downloading() && ui::LoadingOverlay::showing && now - lastProgress_ >= 1.0f) {
        // Shown at 12.3, the line changes again from 13.3 on.
        lastProgress_ = now;
        ui::LoadingOverlay::Instance()->SetProgress(flow.ProgressText(), int(flow.GetProgressPercent()));
    }
    // Stands below the tick, so background downloads go on after next has run.
    if (done_ || failed()) return;
    if (flow.phase() == UpdateFlow::Phase::Failed || (flow.Finished() && !flow.Complete())) {
        // failed() tests this text for being non-empty, so an empty reason needs a default.
        failure_ = flow.failure().empty() ? std::string("the update did not complete") : flow.failure();
        return;
    }
    if (!updater_ || !updater_->completed()) return;
    // The updater's end advances the flow; when the flow was armed only
    // after it (the updater had nothing to check), the advance comes now.
    if (flow.Armed() && flow.phase() == UpdateFlow::Phase::Waiting) flow.TryAdvance(false);
    // Read after TryAdvance, which may have moved Waiting to Downloading.
    const bool waitsForPlayer =
        (flow.phase() == UpdateFlow::Phase::Waiting && !flow.Armed()) || flow.phase() == UpdateFlow::Phase::Paused;
    if (!flow.Finished() && !waitsForPlayer) return;
    // Set before the call, so next cannot run twice.
    done_ = true;
    if (waitsForPlayer) engine::Debug::Log("update: the downloads wait for the player; the start-up goes on");
    if (next) next();
}

}  // namespace boot
