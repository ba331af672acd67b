// The own character's reaction to a tapped entity: a plain entity or a
// non-actor is walked to, a reachable actor is selected when hostile and
// walked to for an action, an unreachable hostile player becomes the
// selected target. Always answers false (the tap goes on to nobody else).
#pragma once

#include <memory>

namespace scene {

class MainLocalPlayer;
class SceneEntity;

class PathHelper {
public:
    // The new helper is the last created one.
    explicit PathHelper(std::shared_ptr<MainLocalPlayer> owner);
    ~PathHelper();

    static inline PathHelper* last = nullptr;
    std::weak_ptr<MainLocalPlayer> owner;

    bool OnEntityTapped(const std::shared_ptr<SceneEntity>& entity);
};

}  // namespace scene
