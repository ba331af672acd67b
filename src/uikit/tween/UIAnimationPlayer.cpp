/*
 * A static Play readies the target's object, finds or adds the player on it, empties onFinished,
 * binds the animation or animator and hands over to PlayClip, which sets direction and start time
 * and arms notify_. Update then advances the target by the real-time delta and, once nothing is
 * left to play, disables the player and calls Notify. Notify runs the callbacks and may deactivate
 * the object. lastDirection_ ties these together: it tells which end counts as finished and is
 * compared with the deactivate rule.
 */
#include "uikit/tween/UIAnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {
namespace {

// One static slot handed out by reference: current() reads it and Notify writes it, so it is
// non-null only while finish callbacks run.
UIAnimationPlayer*& CurrentPlayer() {
    static UIAnimationPlayer* current = nullptr;
    return current;
}

// Makes the object ready to play: false when it is inactive and stays so.
bool ReadyToPlay(engine::GameObject* go, UIInactiveTargetRule ifInactive) {
    if (UITools::GetActive(go)) return true;
    if (ifInactive != UIInactiveTargetRule::Activate) return false;
    UITools::SetActive(go, true);
    // The activated UI shows in this very frame.
    for (const engine::Handle<UIRenderPanel>& panel : go->GetComponentsInChildren<UIRenderPanel>())
        if (panel) panel->Refresh();
    return true;
}

UIAnimationPlayer* PlayerOn(engine::GameObject* go) {
    engine::Handle<UIAnimationPlayer> player = go->GetComponent<UIAnimationPlayer>();
    if (!player) player = go->AddComponent<UIAnimationPlayer>();
    // Callbacks left from an earlier play would otherwise fire at the end of the new one.
    player->onFinished.clear();
    return player.get();
}

}  // namespace

UIAnimationPlayer* UIAnimationPlayer::current() { return CurrentPlayer(); }

engine::Animation* UIAnimationPlayer::animation() const { return animation_.get(); }
engine::Animator* UIAnimationPlayer::animator() const { return animator_.get(); }

UIAnimationPlayer* UIAnimationPlayer::Play(engine::Animation* animation, std::string_view clipName,
                                           UIPlayDirection direction, UIInactiveTargetRule ifInactive,
                                           UIDeactivateRule deactivate) {
    if (animation == nullptr) return nullptr;
    // This check comes before PlayerOn, so a skipped object does not gain a player component.
    if (!ReadyToPlay(animation->gameObject(), ifInactive)) return nullptr;
    UIAnimationPlayer* player = PlayerOn(animation->gameObject());
    player->animation_ = engine::Handle<engine::Animation>(animation);
    // The rule is kept as a number because Notify compares it with the number of the play
    // direction.
    player->deactivateDirection_ = int(deactivate);
    player->PlayClip(clipName, direction);
    // Applies the starting pose now instead of leaving the old one on screen until the next
    // Update.
    if (player->animation_) player->animation_->Sample();
    return player;
}

UIAnimationPlayer* UIAnimationPlayer::Play(engine::Animator* animator, std::string_view stateName,
                                           UIPlayDirection direction, UIInactiveTargetRule ifInactive,
                                           UIDeactivateRule deactivate) {
    if (animator == nullptr) return nullptr;
    if (!ReadyToPlay(animator->gameObject(), ifInactive)) return nullptr;
    UIAnimationPlayer* player = PlayerOn(animator->gameObject());
    player->animator_ = engine::Handle<engine::Animator>(animator);
    player->deactivateDirection_ = int(deactivate);
    player->PlayClip(stateName, direction);
    if (player->animation_)
        player->animation_->Sample();
    else if (player->animator_)
        player->animator_->Evaluate(0);
    return player;
}

void UIAnimationPlayer::PlayClip(std::string_view clipName, UIPlayDirection direction) {
    // lastDirection_ itself starts as Toggle, which is not Forward, so the first toggle plays
    // Forward and later ones alternate.
    if (direction == UIPlayDirection::Toggle)
        direction = lastDirection_ == UIPlayDirection::Forward ? UIPlayDirection::Reverse : UIPlayDirection::Forward;
    // The direction's number becomes the sign of the clip speed below, which is why Toggle has to
    // be resolved first.
    const float d = float(int(direction));
    if (engine::Animation* anim = animation_.get()) {
        // A finished play leaves the player disabled, and Update would not run again without this.
        SetEnabled(true);
        anim->SetEnabled(false);  // sampled by hand from here on
        // A clip that is already playing is not started again, so it keeps its time and only
        // changes direction below.
        if (clipName.empty()) {
            if (!anim->isPlaying()) anim->Play();
        } else if (!anim->IsPlaying(clipName)) {
            anim->Play(clipName);
        }
        for (int i = 0; i < anim->GetStateCount(); ++i) {
            const std::string& name = anim->GetStateName(i);
            if (!clipName.empty() && name != clipName) continue;
            // fabs drops the sign an earlier play left behind: a speed of -2 becomes 2 before the
            // new sign is applied.
            anim->SetSpeed(name, std::fabs(anim->GetSpeed(name)) * d);
            float time = anim->GetTime(name), length = anim->GetLength(name);
            // Only a clip resting exactly at the end it would play toward jumps to the other end.
            // With length 0.5, Forward at time 0.5 restarts from 0, while at 0.3 it carries on
            // from 0.3. The exact comparison works because Update clamps to exactly 0 or length.
            if (direction == UIPlayDirection::Forward && time == length)
                anim->SetTime(name, 0);
            else if (direction == UIPlayDirection::Reverse && time == 0)
                anim->SetTime(name, length);
        }
        lastDirection_ = direction;
        notify_ = true;
        anim->Sample();
    } else if (engine::Animator* a = animator_.get()) {
        // IsPlaying judges by the old direction, so it has to be asked before lastDirection_
        // changes. Returning here keeps the state's current time; the Play call below would jump
        // to one end.
        if (enabled() && IsPlaying() && clipName == clipName_) {
            lastDirection_ = direction;  // the running play goes on, turned round
            return;
        }
        SetEnabled(true);
        notify_ = true;
        lastDirection_ = direction;
        // Finish and Rewind replay the state under this name.
        clipName_ = std::string(clipName);
        a->Play(clipName_, 0, direction == UIPlayDirection::Forward ? 0.0f : 1.0f);
    }
}

float UIAnimationPlayer::GetPlaybackTime() const {
    if (!animator_) return 0.0f;
    // A time of 1.3 reads as 1 and -0.1 as 0, so the exact comparisons with 0 and 1 in IsPlaying
    // can recognise the end.
    return std::clamp(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1.0f);
}

bool UIAnimationPlayer::IsPlaying() const {
    engine::Animation* anim = animation_.get();
    if (anim == nullptr) {
        if (!animator_) return false;
        float t = GetPlaybackTime();
        if (lastDirection_ == UIPlayDirection::Reverse) return t != 0.0f;
        return t != 1.0f;
    }
    for (int i = 0; i < anim->GetStateCount(); ++i) {
        const std::string& name = anim->GetStateName(i);
        if (!anim->IsPlaying(name)) continue;
        float time = anim->GetTime(name);
        switch (lastDirection_) {
            case UIPlayDirection::Forward:
                if (time < anim->GetLength(name)) return true;
                break;
            case UIPlayDirection::Reverse:
                if (time > 0) return true;
                break;
            // Seen only before PlayClip has settled a direction; a playing state then counts
            // whatever its time.
            case UIPlayDirection::Toggle:
                return true;
        }
    }
    return false;
}

// Moves the time only and calls no callbacks. During a running play the next Update with a nonzero
// delta finds the end reached and notifies.
void UIAnimationPlayer::Finish() {
    if (engine::Animation* anim = animation_.get()) {
        for (int i = 0; i < anim->GetStateCount(); ++i) {
            const std::string& name = anim->GetStateName(i);
            if (lastDirection_ == UIPlayDirection::Forward)
                anim->SetTime(name, anim->GetLength(name));
            else if (lastDirection_ == UIPlayDirection::Reverse)
                anim->SetTime(name, 0);
        }
    } else if (animator_) {
        animator_->Play(clipName_, 0, lastDirection_ == UIPlayDirection::Forward ? 1.0f : 0.0f);
    }
}

void UIAnimationPlayer::Rewind() {
    if (engine::Animation* anim = animation_.get()) {
        for (int i = 0; i < anim->GetStateCount(); ++i) {
            const std::string& name = anim->GetStateName(i);
            if (lastDirection_ == UIPlayDirection::Forward)
                anim->SetTime(name, 0);
            else if (lastDirection_ == UIPlayDirection::Reverse)
                anim->SetTime(name, anim->GetLength(name));
        }
    } else if (animator_) {
        // Before a first play the direction is Toggle, which rewinds an animator to 0 like Forward
        // but leaves an animation's times alone.
        animator_->Play(clipName_, 0, lastDirection_ == UIPlayDirection::Reverse ? 1.0f : 0.0f);
    }
}

void UIAnimationPlayer::Start() {
    // With a valid delegate in onFinished the legacy message is dropped, so one finish is not
    // announced both ways.
    if (legacyReceiver && EventDelegate::IsValid(&onFinished)) {
        legacyReceiver = {};
        legacyMessage.clear();
    }
}

void UIAnimationPlayer::Update() {
    float delta = UIRealClock::GetDelta();
    if (delta == 0.0f) return;
    if (engine::Animator* a = animator_.get()) {
        a->Evaluate(lastDirection_ == UIPlayDirection::Reverse ? -delta : delta);
        if (IsPlaying()) return;
        a->SetEnabled(false);
        SetEnabled(false);
    } else if (engine::Animation* anim = animation_.get()) {
        // Stays false only when each playing state has reached its end, so the longest clip
        // decides when the play is over.
        bool playing = false;
        for (int i = 0; i < anim->GetStateCount(); ++i) {
            const std::string& name = anim->GetStateName(i);
            if (!anim->IsPlaying(name)) continue;
            // The signed speed carries the direction. At time 0.15, speed -2 and delta 0.1 the
            // step is -0.2, giving -0.05, which is clamped to 0 and counts as finished.
            float movement = anim->GetSpeed(name) * delta;
            float time = anim->GetTime(name) + movement;
            float length = anim->GetLength(name);
            if (movement < 0) {
                if (time > 0)
                    playing = true;
                else
                    time = 0;
            } else if (time < length) {
                playing = true;
            } else {
                time = length;
            }
            anim->SetTime(name, time);
        }
        // Sampling before the return test also shows the final pose on the finishing step.
        anim->Sample();
        if (playing) return;
        SetEnabled(false);
    } else {
        // With neither target left the player just goes idle; no finish is announced.
        SetEnabled(false);
        return;
    }
    // The player is already disabled here, so a callback that starts another play enables it again
    // and it stays enabled.
    Notify();
}

void UIAnimationPlayer::Notify() {
    if (!notify_) return;
    // Cleared before the callbacks run, since a callback may start a new play that arms it again.
    notify_ = false;
    // A callback may destroy this player; the handle is tested before members are touched again.
    engine::Handle<UIAnimationPlayer> self(this);
    CurrentPlayer() = this;
    EventDelegate::Execute(&onFinished);
    if (self && legacyReceiver && !legacyMessage.empty())
        legacyReceiver->SendMessage(legacyMessage, engine::SendMessageOptions::DontRequireReceiver);
    CurrentPlayer() = nullptr;
    // Evaluated after the callbacks, so it sees any rule or direction they have set. 0 stands for
    // Never.
    if (self && deactivateDirection_ != 0 && deactivateDirection_ == int(lastDirection_))
        UITools::SetActive(gameObject(), false);
}

}  // namespace uikit
