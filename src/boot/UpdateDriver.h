// Runs the resource update on the frame. Attach puts the start scene's
// update components on the object: the view references, the start-up
// installer (which reads the version files and starts the update flow),
// the resource updater and the client update check (which restarts the
// updater when this client may go on). The driver ticks the update flow
// every frame, advances it when it was armed only after the updater's end,
// and shows the loading overlay's progress line once a second while the
// flow downloads. The updater's end loads the main level
// (StartupState::LoadMainLevel); once the flow has finished too, or waits
// for the player's word to download (its downloads then run in the
// background, ticked here), `next` runs. A failed flow ends it with
// failure().
#pragma once

#include <functional>
#include <string>

#include "ResourceUpdater.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace boot {

class UpdateDriver : public engine::MonoBehaviour {
public:
    std::function<void()> next;
    // The update ended and the start-up may go on (next ran).
    bool done() const { return done_; }
    // The update failed (the flow's box offers a retry).
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    ResourceUpdater* updater() const { return updater_.get(); }

    // Adds the view references, the installer, the resource updater (its box
    // atlas from `atlasBundle`, none when empty; the loading overlay while it
    // runs with `overlay`), the client check and the driver to the object.
    static engine::Handle<UpdateDriver> Attach(engine::GameObject* go, const std::string& atlasBundle,
                                               bool overlay = false);

protected:
    void Update() override;

private:
    engine::Handle<ResourceUpdater> updater_;
    bool done_ = false;
    float lastProgress_ = -1.0f;
    std::string failure_;
};

}  // namespace boot
