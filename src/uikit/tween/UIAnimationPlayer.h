// Plays an engine animation clip forward or backward on the kit's real-time
// clock, so UI animations keep running while the game's time is slowed or
// paused, and runs onFinished when the clip has reached its end. It drives
// a legacy Animation (sampling its states by hand, the component itself
// disabled) or an Animator (advanced by hand).
//
//   UIAnimationPlayer* p = UIAnimationPlayer::Play(anim, "open", UIPlayDirection::Forward);
//   if (p) EventDelegate::Add(&p->onFinished, EventCallback(window, "OnOpened"));
//
// Each static Play empties the player's onFinished list, so callers add
// their callbacks after each play. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/tween/UITweenBase.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine

namespace uikit {

enum class UIInactiveTargetRule : int { Skip = 0, Activate = 1 };
enum class UIDeactivateRule : int { AfterReverse = -1, Never = 0, AfterForward = 1 };

class UIAnimationPlayer : public engine::MonoBehaviour {
public:
    // The state name an animator player finishes or rewinds before its
    // first play.
    static constexpr const char* kInitialClipName = "Default";

    EventDelegateList onFinished;
    engine::Handle<engine::GameObject> legacyReceiver;
    std::string legacyMessage;

    // The player whose finish callbacks are running, else null.
    static UIAnimationPlayer* current();

    // Plays `clipName` (every clip when empty) of the animation in the
    // direction; an inactive object is skipped (none returned) or activated
    // first, with its panels refreshed. The player on the animated object
    // (added when missing) is returned.
    static UIAnimationPlayer* Play(engine::Animation* animation, std::string_view clipName, UIPlayDirection direction,
                                   UIInactiveTargetRule ifInactive, UIDeactivateRule deactivate);
    static UIAnimationPlayer* Play(engine::Animation* animation, std::string_view clipName, UIPlayDirection direction) {
        return Play(animation, clipName, direction, UIInactiveTargetRule::Skip, UIDeactivateRule::Never);
    }
    static UIAnimationPlayer* Play(engine::Animation* animation, UIPlayDirection direction) {
        return Play(animation, {}, direction, UIInactiveTargetRule::Skip, UIDeactivateRule::Never);
    }
    // The same for an animator state.
    static UIAnimationPlayer* Play(engine::Animator* animator, std::string_view stateName, UIPlayDirection direction,
                                   UIInactiveTargetRule ifInactive, UIDeactivateRule deactivate);

    // Starts a play, or turns a running animator play round.
    void PlayClip(std::string_view clipName, UIPlayDirection direction);
    bool IsPlaying() const;
    // The animator's state's normalised time, 0..1.
    float GetPlaybackTime() const;
    // Jumps to the end of the last play's direction; Rewind to its start.
    void Finish();
    void Rewind();

    engine::Animation* animation() const;
    engine::Animator* animator() const;
    UIPlayDirection lastDirection() const { return lastDirection_; }

    void Start() override;
    void Update() override;

private:
    void Notify();

    engine::Handle<engine::Animation> animation_;
    UIPlayDirection lastDirection_ = UIPlayDirection::Toggle;
    int deactivateDirection_ = 0;
    bool notify_ = false;
    engine::Handle<engine::Animator> animator_;
    std::string clipName_ = kInitialClipName;
};

}  // namespace uikit
