// One playing place of the game's sound: an engine component that owns an
// AudioSource on its game object and adds volume fades, a start with pitch
// and delay, 3D settings and an orderly release. The sound facade makes the
// channels, keeps them by key and starts them with a SoundRequest.
//
// Fades move the volume by the fade step (0.05) every fade interval (0.1 s
// of game time) until the target; FadeTo scales its target by the music or
// effects level of SoundSettings. Once Release has run, FadeTo,
// FadeOutAndMute and FadeInFull do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace framework {

// What a channel was started for.
struct SoundRequest {
    std::string name;
    bool music = false;
    int32_t kind = 0;
    bool camera = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t maxDistance = 0;
    float pitch = 1.0f;
    float delay = 0.0f;
    std::string path;

    friend bool operator==(const SoundRequest&, const SoundRequest&) = default;
};

class SoundChannel : public engine::MonoBehaviour {
public:
    SoundChannel();
    ~SoundChannel() override;

    // The audio source, added to the game object on first use.
    engine::AudioSource& GetAudioSource();
    void SetAudioSource(const engine::Handle<engine::AudioSource>& source) { source_ = source; }

    // Clamped to 0..1, written to the source and kept as the volume.
    void SetVolume(float v);
    float GetVolume();
    // v, times the music level for music and the effects level otherwise.
    float ScaleVolume(float v) const;
    void SetMute(bool on);
    bool IsMuted();
    void SetLoop(bool on);
    bool GetLoop();
    void SetClip(const engine::Handle<engine::AudioClip>& clip);
    engine::Handle<engine::AudioClip> GetClip();
    bool IsPlaying();
    void Stop();
    // Rolloff mode (1 = linear), then Doppler level 0.
    void SetRolloff(int32_t mode);
    void SetDopplerLevel(float v);
    // Maximum distance, then minimum distance 800.
    void SetMaxDistance(float v);
    void SetActive(bool on);

    // Applies the request's pitch; starts after its delay (or at once).
    void Play(uint64_t offset = 0);
    void PlayNow();

    void FadeTo(float v);
    void FadeUp(float v);
    void FadeDown(float v);
    void FadeUpStep();
    void FadeDownStep();
    void StopFades();
    // Fades to 0 and mutes one second later.
    void FadeOutAndMute();
    void FadeInFull();
    void MuteNow();
    // Stops and destroys the audio source for good.
    void Release();

    std::optional<SoundRequest> request;
    float volume = 0;
    float target = 0;
    float fadeInterval = 0.1f;
    float fadeStep = 0.05f;
    bool positional = false;
    bool released = false;

private:
    engine::Handle<engine::AudioSource> source_;
};

}  // namespace framework
