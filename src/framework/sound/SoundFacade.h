// The game's sound service: configured sounds by name, background music,
// clips by asset name, the sounds placed on a map and received voice clips.
//
// A sound's clip, kind and optional position, pitch and delay come from the
// sound table (SoundSettings). The clip comes as an asset bundle through the
// ResourceLoader and plays on a SoundChannel; channels are kept by key and
// reused for the same key, and a tick on the sound timer channel releases
// one idle channel about every ten seconds. The kind (1-6) decides how a
// sound starts and which other channels are ducked while it starts:
//   1 music-like: loops, fades in from 0 in steps of 0.01
//   2 positional: loops, linear rolloff up to the configured distance
//   3 ducks kinds 1-2 to 0.8; half volume under the screen cover or a voice
//   4, 5 duck the kinds below them to the duck levels
//   6 mutes every other channel
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
}

namespace framework {

class JsonValue;
class LoadParam;
class SoundChannel;
struct SoundRequest;

class SoundFacade {
public:
    static constexpr const char* kMusicKey = "__music__";
    static constexpr const char* kVoiceKey = "__voice__";
    static constexpr const char* kSoundTimer = "Sound";
    static constexpr const char* kVoiceTimer = "Voice";
    static constexpr const char* kPositionSeparator = "_";
    // The start-up music: the music of the map a new character enters
    // first. Asked for while the background downloads run, it pauses them
    // until its clip is in.
    static constexpr const char* kStartupMusic = "1001";
    static constexpr const char* kMapSoundsPrefix = "map_sounds.";
    // Keys of a configuration entry (and of a map-sound list element).
    static constexpr const char* kNameKey = "name";
    static constexpr const char* kKindKey = "kind";
    static constexpr const char* kXKey = "x";
    static constexpr const char* kYKey = "y";
    static constexpr const char* kDistanceKey = "distance";
    static constexpr const char* kPitchKey = "pitch";
    static constexpr const char* kDelayKey = "delay";
    // The fixed sounds of the shortcuts, by number (0 and 3 are unused).
    // 12 is the one effect key whose point effect sounds (PlayIfFixedName);
    // 13 the cast sound of PlayForEffect.
    static constexpr const char* kFixedSounds[14] = {"",      "click", "open",  "",    "close", "levelup", "reward",
                                                     "alert", "tab",   "error", "win", "lose",  "9001",    "pickup"};
    // What PlayForEffect looks for: the cast's skill id and a text in its
    // first effect key.
    static constexpr int64_t kEffectObjectId = 410000001;
    static constexpr const char* kEffectText = "pickup";

    // Playing.
    static void Play(std::string_view name, bool music);
    static void PlayClip(std::string_view clipName, int32_t kind);
    static void PlayWithSetting(std::string_view clipName) { PlayClip(clipName, 4); }
    static void PlayMapSounds(std::string_view mapName);
    static void PlayClick() { Play(kFixedSounds[1], false); }
    static void PlayFixed2() { Play(kFixedSounds[2], false); }
    static void PlayFixed4() { Play(kFixedSounds[4], false); }
    static void PlayFixed5() { Play(kFixedSounds[5], false); }
    static void PlayFixed6() { Play(kFixedSounds[6], false); }
    static void PlayFixed7() { Play(kFixedSounds[7], false); }
    static void PlayFixed8() { Play(kFixedSounds[8], false); }
    static void PlayFixed9() { Play(kFixedSounds[9], false); }
    static void PlayFixedPair(bool flag) { Play(kFixedSounds[flag ? 10 : 11], false); }
    static void PlayIfFixedName(std::string_view name) {
        if (name == kFixedSounds[12]) Play(name, false);
    }
    static void PlayEffect(std::string_view name) { Play(name, false); }
    // A cast's sound: fixed sound 13 when the cast's id is kEffectObjectId,
    // its text (the first effect key) holds kEffectText and its owner (the
    // caster) is of the own character's kind.
    static void PlayForEffect(int64_t objectId, std::string_view text, int32_t ownerKind);
    // The voice timer's last-resort stop comes this many firings (about
    // seconds) after the clip's length.
    static constexpr int32_t kVoiceStopMargin = 3;
    // Plays a received voice clip of the given length in seconds.
    static void PlayVoice(const engine::Handle<engine::AudioClip>& clip, int32_t seconds);
    static void StopVoice();

    // Channels.
    static SoundChannel* GetChannel(const std::string& key);
    static bool IsPlaying(const std::string& key);
    static void Stop(const std::string& key);
    static void MuteAll();
    static void UnmuteAll();
    static void FadeOutAll();
    static void FadeInAll();
    static void DuckBelow(int32_t kind, float volume);
    static void DuckEffectsBelow(int32_t kind, float volume);
    static void FadeKindsBelow(int32_t threshold, float volume);

    // Lifetime.
    static void Init();
    static void ReleaseChannel(SoundChannel* channel, const std::string& key, bool force);
    static void ReleaseAll(bool force);
    static void ReleasePositional();
    static void RestartMapMusic();

    // The load callback of every sound, and the timer's tick.
    static void OnSoundLoaded(LoadParam& loaded);
    static void StartChannel(SoundChannel& channel);
    static SoundChannel* GetPositionalChannel(const std::string& key, const SoundRequest& request);
    static void Tick();
    static void ResetKindCounts();
    static void RestoreAfterTick();

    // Registered keys in registry order.
    static std::vector<std::string> Keys();
    static bool VoicePlaying();
    static int32_t KindCount();
    static const std::vector<std::string>& PositionalKeys();
    // Destroys every channel and forgets all state (tests).
    static void Reset();
};

}  // namespace framework
