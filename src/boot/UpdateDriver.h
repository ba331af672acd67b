// Runs the resource update on the frame: the update flow's start and its
// tick every frame, the resource updater (a component beside the driver)
// restarted once the list version is known (the client check's hand-over),
// the flow's advance when it was armed only after the updater's end, and
// the loading overlay's progress line once a second while the flow
// downloads. The start-up may go on (`next`) once the updater has completed
// and the flow has finished, or waits for the player's word to download
// (its downloads then run in the background, ticked here). A failed flow
// ends it with failure().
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

    // Adds the resource updater (its box atlas from `atlasBundle`, none when
    // empty; the loading overlay while it runs with `overlay`) and the
    // driver to the object.
    static engine::Handle<UpdateDriver> Attach(engine::GameObject* go, const std::string& atlasBundle,
                                               bool overlay = false);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<ResourceUpdater> updater_;
    bool restarted_ = false;
    bool done_ = false;
    float lastProgress_ = -1.0f;
    std::string failure_;
};

}  // namespace boot
