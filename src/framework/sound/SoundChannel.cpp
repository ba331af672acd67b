/*
 * Drives one AudioSource: volume, mute, clip, a start that may be delayed, and fades in steps. The
 * source setters and getters go through GetAudioSource, so even a getter can add the source. Fades
 * and delays are engine invokes by method name, so a method named in such a string must keep its
 * name. FadeUp and FadeDown store the target and schedule a step, which moves the volume and
 * cancels itself on arrival.
 */
#include "framework/sound/SoundChannel.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "framework/sound/SoundSettings.h"

namespace framework {

SoundChannel::SoundChannel() = default;
SoundChannel::~SoundChannel() = default;

engine::AudioSource& SoundChannel::GetAudioSource() {
    if (!source_) {
        source_ = gameObject()->AddComponent<engine::AudioSource>();
        // A channel starts its sound itself.
        source_->SetPlayOnAwake(false);
    }
    return *source_;
}

void SoundChannel::SetVolume(float v) {
    v = v <= 0 ? 0.0f : (v > 1 ? 1.0f : v);
    GetAudioSource().SetVolume(v);
    volume = v;
}

float SoundChannel::GetVolume() { return GetAudioSource().volume(); }

// A channel without a request has no music or effects level to follow, so the value passes
// unscaled.
float SoundChannel::ScaleVolume(float v) const {
    if (!request) return v;
    return request->music ? v * SoundSettings::MusicLevel : v * SoundSettings::EffectsLevel;
}

void SoundChannel::SetMute(bool on) { GetAudioSource().SetMute(on); }
bool SoundChannel::IsMuted() { return GetAudioSource().mute(); }
void SoundChannel::SetLoop(bool on) { GetAudioSource().SetLoop(on); }
bool SoundChannel::GetLoop() { return GetAudioSource().loop(); }
void SoundChannel::SetClip(const engine::Handle<engine::AudioClip>& clip) { GetAudioSource().SetClip(clip); }
engine::Handle<engine::AudioClip> SoundChannel::GetClip() { return GetAudioSource().clip(); }
bool SoundChannel::IsPlaying() { return GetAudioSource().isPlaying(); }
void SoundChannel::Stop() { GetAudioSource().Stop(); }

void SoundChannel::SetRolloff(int32_t mode) {
    GetAudioSource().SetRolloffMode(engine::AudioRolloffMode(mode));
    GetAudioSource().SetDopplerLevel(0);
}

void SoundChannel::SetDopplerLevel(float v) { GetAudioSource().SetDopplerLevel(v); }

void SoundChannel::SetMaxDistance(float v) {
    GetAudioSource().SetMaxDistance(v);
    GetAudioSource().SetMinDistance(800);
}

void SoundChannel::SetActive(bool on) { gameObject()->SetActive(on); }

void SoundChannel::Play(uint64_t offset) {
    if (request) {
        GetAudioSource().SetPitch(request->pitch);
        // A delayed start goes through PlayNow, which takes no offset; the offset counts only for
        // an immediate start.
        if (request->delay > 0) {
            Invoke("PlayNow", request->delay);
            return;
        }
    }
    GetAudioSource().Play(offset);
}

void SoundChannel::PlayNow() { GetAudioSource().Play(); }

// The direction comes from comparing with the last target, not with the current volume. A new
// channel at volume 0.5 has target 0, so FadeTo(0.1) at level 1 takes FadeUp; its first step gives
// 0.55, which is past 0.1, and the volume settles at 0.1.
void SoundChannel::FadeTo(float v) {
    if (released) return;
    if (v == 0 && GetAudioSource().volume() == 0) {
        SetMute(true);
        return;
    }
    const float s = ScaleVolume(v);
    if (s > target)
        FadeUp(s);
    else
        FadeDown(s);
}

void SoundChannel::FadeUp(float v) {
    // With the music switch off, music keeps its mute state, target and running fade.
    if (request && request->music && !SoundSettings::MusicSwitchOn()) return;
    StopFades();
    SetMute(false);
    target = v;
    InvokeRepeating("FadeUpStep", fadeInterval, fadeInterval);
}

void SoundChannel::FadeDown(float v) {
    SetMute(false);
    StopFades();
    target = v;
    InvokeRepeating("FadeDownStep", fadeInterval, fadeInterval);
}

void SoundChannel::FadeUpStep() {
    volume += fadeStep;
    // Landing on the target exactly prevents overshoot: 0.98 plus 0.05 becomes 1.0, not 1.03.
    if (volume >= target) {
        StopFades();
        volume = target;
    }
    SetVolume(volume);
}

void SoundChannel::FadeDownStep() {
    volume -= fadeStep;
    if (volume <= target) {
        StopFades();
        volume = target;
    }
    SetVolume(volume);
}

void SoundChannel::StopFades() {
    CancelInvoke("FadeUpStep");
    CancelInvoke("FadeDownStep");
}

void SoundChannel::FadeOutAndMute() {
    if (released) return;
    FadeDown(0);
    // A fade from 0.5 needs ten steps of 0.1 s, so it ends as the mute falls; a louder channel is
    // muted while still fading.
    Invoke("MuteNow", 1.0f);
}

void SoundChannel::FadeInFull() {
    if (released) return;
    FadeUp(1.0f);
}

void SoundChannel::MuteNow() {
    CancelInvoke("MuteNow");
    SetMute(true);
}

void SoundChannel::Release() {
    released = true;
    StopFades();
    // Uses source_ directly, because GetAudioSource would add a new source just to destroy it.
    if (source_) {
        source_->Stop();
        if (source_->clip()) source_->SetClip(nullptr);
        engine::Object::DestroyImmediate(source_);
    }
    source_ = nullptr;
}

}  // namespace framework
