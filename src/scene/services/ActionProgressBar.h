// The bar that fills over the acting entity while a timed action of the own
// character runs (gathering, opening or using an object, server-ordered and
// guided actions). One shared bar, at most one running: a new Start while
// one runs restarts it with the new duration and callback. It counts one
// step per tick of the shared per-frame channel, 20 steps per second asked
// for; when full the completion callback runs. Ended early (End with
// completed false) no callback runs and the server is told the action was
// cancelled.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UIAtlasSprite;
}

namespace scene {

using ActionBarCallback = engine::Callback<void()>;

// The entity a bar stands over: its root object, the anchor of its
// attached widgets (may be none) and its map position.
struct ActionBarTarget {
    engine::GameObject* root = nullptr;
    engine::GameObject* attachAnchor = nullptr;
    float mapX = 0;
    float mapY = 0;
};

// What the bar's end does to the own character and the server, offered by
// the scene's local player and the feature requests. Fallback: nothing.
class IActionBarHost {
public:
    static constexpr const char* kServiceName = "scene::IActionBarHost";
    virtual ~IActionBarHost() = default;
    // The skill caster back on its basic attack.
    virtual void EnsureBasicAttack() = 0;
    // The own character's model back to animation state 0.
    virtual void ResetPlayerAnimation() = 0;
    // The body-less action-cancel request (command 10400011).
    virtual void SendActionCancel() = 0;
};

class ActionProgressBar {
public:
    static constexpr const char* kFillSprite = "dev_bar_fill";
    static constexpr const char* kFrameSprite = "dev_bar_bg";
    static constexpr const char* kFrameObjectName = "ActionBarFrame";
    static constexpr int32_t kStepsPerSecond = 20;
    static constexpr int32_t kFullWidth = 126;
    static constexpr int32_t kSlicedFrom = 38;
    // On this map a cancelled bar hands over to the automatic play's
    // gathering (every kAutoPlayGatherInterval channel ticks), or, when the
    // automatic play took an opponent instead, ends that gathering.
    static constexpr int32_t kAutoPlayMap = 40003;
    static constexpr int32_t kAutoPlayGatherInterval = 5;

    static ActionProgressBar& Instance();

    void Start(const ActionBarTarget& entity, int32_t seconds, ActionBarCallback onComplete,
               const std::string& labelText, bool attach);
    void Tick();
    void End(bool completed, bool endGathering);
    bool IsRunning() const { return running; }

    engine::Handle<uikit::UIAtlasSprite> bar;
    bool running = false;
    float elapsed = 0;
    float total = 0;
    ActionBarCallback onComplete;

private:
    bool Build(const ActionBarTarget& entity, bool attach);
};

}  // namespace scene
