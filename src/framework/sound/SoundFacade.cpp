/*
 * Turns sound requests into playing channels and keeps those channels in a table by key. Play,
 * PlayClip and PlayMapSounds fill a SoundRequest and pass it to the ResourceLoader; OnSoundLoaded
 * picks or makes the channel once the clip is there, and StartChannel sets volume, looping and
 * ducking by the request's kind. Tick, hooked to a timer by Init, counts playing kinds, releases
 * an idle channel and lets ducked sounds come back. All of it shares one State. A channel's
 * request also records the path whose loader reference ReleaseChannel gives back.
 */
#include "framework/sound/SoundFacade.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundChannel.h"
#include "framework/sound/SoundSettings.h"

namespace framework {

namespace {

// The handles do not keep their channels alive: one whose object went with a scene tests as false,
// so each use of a table entry checks the handle and not just the key.
struct State {
    std::vector<std::pair<std::string, engine::Handle<SoundChannel>>> channels;  // in registration order
    engine::Handle<SoundChannel> voiceChannel;
    bool voicePlaying = false;
    engine::Handle<SoundChannel> scratch;
    std::vector<std::string> positionalKeys;
    int32_t kindCount = 0;
    const JsonValue* currentEntry = nullptr;
};

State& S() {
    static State s;
    return s;
}

// A linear search by key. The iterator is good only until the next Register or Unregister, which
// may move the entries.
std::vector<std::pair<std::string, engine::Handle<SoundChannel>>>::iterator Find(const std::string& key) {
    auto& c = S().channels;
    return std::find_if(c.begin(), c.end(), [&](const auto& e) { return e.first == key; });
}

// A known key keeps its place in the order and only gets the new channel, so a key appears at most
// once in the table.
void Register(const std::string& key, SoundChannel* channel) {
    auto it = Find(key);
    if (it != S().channels.end())
        it->second = engine::Handle<SoundChannel>(channel);
    else
        S().channels.emplace_back(key, engine::Handle<SoundChannel>(channel));
}

void Unregister(const std::string& key) {
    auto it = Find(key);
    if (it != S().channels.end()) S().channels.erase(it);
}

// Channels whose objects went with a scene are forgotten.
void DropDead() {
    auto& c = S().channels;
    c.erase(std::remove_if(c.begin(), c.end(), [](const auto& e) { return !e.second; }), c.end());
}

// A snapshot of the live channels, for walks that call out.
std::vector<std::pair<std::string, SoundChannel*>> Live() {
    // The copied keys and pointers let a walk release channels, which erases table entries,
    // without upsetting the loop. The pointers are raw, so the snapshot must not be kept beyond
    // the walk.
    std::vector<std::pair<std::string, SoundChannel*>> out;
    for (auto& [key, channel] : S().channels)
        if (channel) out.emplace_back(key, channel.get());
    return out;
}

// Add and Remove both build their listener here, so they name the same function.
ChannelListener TickListener() { return ChannelListener(&SoundFacade::Tick); }
ChannelListener StopVoiceListener() { return ChannelListener(&SoundFacade::StopVoice); }

// A value that cannot be read gives 0 and a warning, and 0 has a meaning for the callers: an x or
// y of 0 makes a sound not positional, and Play drops a kind of 0. Larger numbers are clamped to
// the 32-bit range instead of wrapping.
int32_t IntOf(const JsonValue* entry, const char* key) {
    std::optional<int64_t> v = JsonIntAtPath(entry, key);
    if (!v) {
        engine::Debug::LogWarning(std::string("SoundFacade: the sound value ") + key + " is not a whole number");
        return 0;
    }
    return int32_t(std::clamp<int64_t>(*v, INT32_MIN, INT32_MAX));
}

// A number written as text (or as a number); none when it is neither.
std::optional<float> FloatOf(const JsonValue& v) {
    if (v.IsDouble()) return float(v.AsDouble());
    if (v.IsInt()) return float(v.AsInt());
    std::string text = v.ToText();
    float f = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), f);
    // The whole text has to be the number: "1.5" gives 1.5, while "1.5s", an empty text or a
    // number out of float range gives none.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return f;
}

// The request travels as user data and comes back in OnSoundLoaded. For a clip that is already
// loaded the callback runs inside this call, so callers finish their own work first. No status
// callback is passed, so after a failed load no channel is started.
void LoadClip(const SoundRequest& request) {
    ResourceLoader::Instance().LoadAudioClip(request.path, LoadCallback(&SoundFacade::OnSoundLoaded),
                                             engine::Value(request), {}, {}, 2);
}

}  // namespace

// ------------------------------------------------------------------ playing

void SoundFacade::Play(std::string_view name, bool music) {
    if (music) {
        // Startup was notified before its music was asked for: the flag is traded for the startup
        // music mark, which OnSoundLoaded checks before it advances the startup.
        if (name == kStartupMusic && services::StartupNotified()) {
            services::ResetStartupNotified();
            services::SetStartupMusic();
        }
        // New music clears the other sounds first. The music channel itself survives, because the
        // release is not forced, and is reused for the new clip. This comes before the Muted test,
        // so it happens even when the music then does not start.
        ReleaseAll(false);
    }
    if (SoundSettings::Muted || SoundSettings::Suppressed) return;
    // The effects switch counts only once there are game settings; before that, effects play.
    if (!music && SoundSettings::HasGameSettings() && !SoundSettings::EffectsSwitchOn()) return;

    const std::optional<std::string> clip = SoundSettings::GetClipName(name);
    const JsonValue* table = SoundSettings::GetConfigTable();
    const JsonValue* entry = table ? table->Find(name) : nullptr;
    if (!entry || !entry->IsObject()) return;
    S().currentEntry = entry;

    const int32_t kind = SoundSettings::GetKind(name);
    const int32_t x = IntOf(entry, kXKey), y = IntOf(entry, kYKey), distance = IntOf(entry, kDistanceKey);
    // Kind 0 and a missing or empty clip name both mean that there is nothing to play.
    if (kind == 0 || !clip || clip->empty()) return;

    SoundRequest request;
    request.name = std::string(name);
    request.kind = kind;
    request.music = music;
    request.x = x;
    request.y = y;
    request.maxDistance = distance;
    request.path = AssetPaths::SoundPath(*clip);
    // Pitch and delay are optional. A missing or unreadable one leaves the SoundRequest defaults,
    // pitch 1 and delay 0, and the sound still plays.
    if (const JsonValue* pitch = entry->Find(kPitchKey)) {
        if (auto f = FloatOf(*pitch))
            request.pitch = *f;
        else
            engine::Debug::LogWarning("SoundFacade: the pitch of " + request.name + " is not a number");
    }
    if (const JsonValue* delay = entry->Find(kDelayKey)) {
        if (auto f = FloatOf(*delay))
            request.delay = *f;
        else
            engine::Debug::LogWarning("SoundFacade: the delay of " + request.name + " is not a number");
    }
    // Lowers the music that is still playing while the new clip loads. Without a main camera there
    // is no channel, but the load goes ahead and OnSoundLoaded asks for the channel again.
    if (music) {
        if (SoundChannel* channel = GetChannel(kMusicKey)) channel->FadeTo(0.1f);
    }
    LoadClip(request);
}

// Plays a clip by its own name, without the config table. The music switch stops it only when a
// local player exists, so clips before that point play whatever the switch says. The camera flag
// sends the clip to the object from ClipCameraObject instead of the main camera.
void SoundFacade::PlayClip(std::string_view clipName, int32_t kind) {
    if (SoundSettings::HasGameSettings() && !SoundSettings::MusicSwitchOn() && DataManager::Instance().LocalPlayer)
        return;
    if (clipName.empty() || kind == 0) return;
    SoundRequest request;
    request.name = std::string(clipName);
    request.kind = kind;
    request.camera = true;
    request.path = AssetPaths::SoundPath(clipName);
    LoadClip(request);
}

// Requests each object in the map's list, skipping elements of other types. Here the name is also
// the clip name, unlike in Play, which looks the clip up. Elements with both x and y set get a
// channel of their own at that place.
void SoundFacade::PlayMapSounds(std::string_view mapName) {
    const JsonValue* list =
        JsonAtPath(SoundSettings::GetConfigTable(), std::string(kMapSoundsPrefix) + std::string(mapName));
    if (!list || !list->IsArray()) return;
    for (const JsonValue& element : list->AsArray()) {
        if (!element.IsObject()) continue;
        SoundRequest request;
        const JsonValue* name = element.Find(kNameKey);
        request.name = name ? name->ToText() : std::string();
        request.kind = IntOf(&element, kKindKey);
        request.x = IntOf(&element, kXKey);
        request.y = IntOf(&element, kYKey);
        request.maxDistance = IntOf(&element, kDistanceKey);
        request.path = AssetPaths::SoundPath(request.name);
        LoadClip(request);
    }
}

// All three conditions must hold. The sound goes through Play as an effect, so the mute flags and
// the effects switch apply to it.
void SoundFacade::PlayForEffect(int64_t objectId, std::string_view text, int32_t ownerKind) {
    if (objectId == kEffectObjectId && text.find(kEffectText) != std::string_view::npos &&
        ownerKind == EntityKind::Kind262)
        Play(kFixedSounds[13], false);
}

void SoundFacade::OnSoundLoaded(LoadParam& loaded) {
    const SoundRequest* found = loaded.userData.TryAs<SoundRequest>();
    if (!found) return;
    // A copy, because the loader shares one result among all callers of an address and overwrites
    // its user data before each callback.
    const SoundRequest request = *found;
    SoundChannel* channel = nullptr;
    if (request.music) {
        channel = GetChannel(kMusicKey);
        if (channel) {
            channel->SetLoop(true);
            channel->FadeTo(0.1f);
        }
        // Advances the startup even when no channel could be made, so a missing main camera does
        // not hold it up.
        if (request.name == kStartupMusic && services::StartupMusic()) services::TryAdvanceStartup(true);
    } else if (request.camera) {
        // This object can go away while the clip loads, so it is looked up only now, and without a
        // camera on it the clip is dropped.
        engine::GameObject* holder = services::ClipCameraObject();
        if (!holder || !holder->GetComponent<engine::Camera>()) return;
        auto it = Find(request.name);
        if (it != S().channels.end() && it->second) {
            channel = it->second.get();
        } else {
            channel = holder->AddComponent<SoundChannel>().get();
            Register(request.name, channel);
        }
    } else if (request.x != 0 && request.y != 0) {
        const std::string key = request.name + kPositionSeparator + std::to_string(request.x) + kPositionSeparator +
                                std::to_string(request.y);
        channel = GetPositionalChannel(key, request);
        if (channel) channel->SetActive(true);
    } else {
        // The path is the key, so playing an effect again restarts it on its channel instead of
        // laying a second copy over it.
        channel = GetChannel(loaded.path);
    }
    if (!channel) return;
    // The request has to be set before StartChannel, which reads the kind from it, as Play reads
    // pitch and delay and FadeTo the level to scale by.
    channel->request = request;
    channel->SetClip(loaded.audioClip);
    StartChannel(*channel);
}

// Higher kinds take precedence: 6 mutes everything else, and 5, 4 and 3 duck the kinds below their
// own. Kind 2 is a looping sound at a place, and any other kind, or no request, is a loop that
// fades in. Mute is cleared in every branch because a reused channel may still be muted.
void SoundFacade::StartChannel(SoundChannel& channel) {
    const int32_t k = channel.request ? channel.request->kind : 0;
    switch (k) {
        case 6:
            // MuteAll also mutes this channel, since it is in the table, so SetMute(false) has to
            // follow.
            MuteAll();
            channel.SetVolume(1.0f);
            channel.SetMute(false);
            channel.Play();
            break;
        case 5:
            DuckBelow(5, SoundSettings::SecondDuckLevel);
            channel.SetVolume(SoundSettings::EffectsLevel);
            channel.SetMute(false);
            channel.Play();
            break;
        case 4:
            DuckBelow(4, SoundSettings::FirstDuckLevel);
            channel.SetVolume(SoundSettings::EffectsLevel);
            channel.SetMute(false);
            channel.Play();
            break;
        case 3: {
            DuckBelow(3, 0.8f);
            // Under a cover or a voice the sound starts lower, at the effects level times
            // FirstDuckLevel. With levels of 0.8 and 0.5 that is 0.4 instead of 0.8.
            const bool halve = SoundSettings::CoverShown() || S().voicePlaying;
            channel.SetVolume(halve ? SoundSettings::EffectsLevel * SoundSettings::FirstDuckLevel
                                    : SoundSettings::EffectsLevel);
            channel.SetMute(false);
            channel.Play();
            break;
        }
        case 2:
            channel.SetRolloff(1);
            // Marks the channel for ReleasePositional, which passes over channels without this
            // flag.
            channel.positional = true;
            channel.SetMaxDistance(float(channel.request->maxDistance));
            channel.SetDopplerLevel(0);
            channel.SetVolume(SoundSettings::EffectsLevel);
            channel.SetMute(false);
            channel.SetLoop(true);
            channel.Play();
            break;
        default:
            channel.SetLoop(true);
            channel.SetMute(false);
            // The loop starts silent and then climbs. At 0.01 every 0.1 s, a rise from 0 to 1.0
            // takes 100 steps, about 10 seconds. With the music switch off FadeUp does nothing, so
            // music runs on at volume 0.
            channel.SetVolume(0);
            channel.fadeStep = 0.01f;
            channel.Play();
            channel.FadeTo(1.0f);
            break;
    }
}

void SoundFacade::PlayVoice(const engine::Handle<engine::AudioClip>& clip, int32_t seconds) {
    if (!clip) return;
    // The order matters: StopVoice unmutes every channel, so MuteAll must come after it, and the
    // voice's own channel is unmuted last. A null clip returns before this and leaves a running
    // voice alone.
    StopVoice();
    MuteAll();
    SoundChannel* voice = GetChannel(kVoiceKey);
    S().voiceChannel = engine::Handle<SoundChannel>(voice);
    if (voice) {
        voice->SetVolume(1.0f);
        voice->SetClip(clip);
        voice->SetMute(false);
        voice->Play();
    }
    // Set even when no channel could be made; the timer below then still clears the flag and lifts
    // the mute.
    S().voicePlaying = true;
    // The last resort, in timer firings (about seconds): never before the
    // clip has ended, since nothing else stops a voice that plays out.
    const int64_t firings = int64_t(std::max(seconds, 0)) + kVoiceStopMargin;
    EventChannels::GetTimer(kVoiceTimer)->Add(int32_t(std::min<int64_t>(firings, INT32_MAX)), 1, StopVoiceListener());
}

// Also works with no voice running, but it unmutes every live channel in any case. Removing the
// listener keeps the timer of an ended voice from cutting off the next one.
void SoundFacade::StopVoice() {
    auto& s = S();
    if (s.voiceChannel) s.voiceChannel->Stop();
    s.voiceChannel = nullptr;
    s.voicePlaying = false;
    UnmuteAll();
    EventChannels::GetTimer(kVoiceTimer)->Remove(StopVoiceListener());
}

// ----------------------------------------------------------------- channels

SoundChannel* SoundFacade::GetChannel(const std::string& key) {
    auto it = Find(key);
    if (it != S().channels.end()) {
        if (it->second) return it->second.get();
        S().channels.erase(it);  // its object went with a scene
    }
    engine::Handle<engine::Camera> camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::Log("SoundFacade: no main camera to play sound on");
        return nullptr;
    }
    SoundChannel* channel = camera->gameObject()->AddComponent<SoundChannel>().get();
    Register(key, channel);
    channel->SetVolume(0.5f);
    return channel;
}

SoundChannel* SoundFacade::GetPositionalChannel(const std::string& key, const SoundRequest& request) {
    auto it = Find(key);
    if (it != S().channels.end() && it->second) return it->second.get();
    // The object is named after the key because ReleasePositional finds it again by that name. The
    // key is also noted in positionalKeys, the list that walk goes through.
    engine::Handle<engine::GameObject> holder = engine::GameObject::Create(key);
    holder->transform()->SetLocalPosition(engine::Vector3(float(request.x), float(request.y), 0));
    SoundChannel* channel = holder->AddComponent<SoundChannel>().get();
    Register(key, channel);
    channel->SetVolume(1.0f);
    S().positionalKeys.push_back(key);
    return channel;
}

bool SoundFacade::IsPlaying(const std::string& key) {
    auto it = Find(key);
    if (it == S().channels.end() || !it->second) return false;
    return it->second->IsPlaying();
}

// Only halts the sound. The channel stays in the table until Tick or one of the release calls
// takes it out.
void SoundFacade::Stop(const std::string& key) {
    auto it = Find(key);
    if (it != S().channels.end() && it->second) it->second->Stop();
}

void SoundFacade::MuteAll() {
    for (auto& [key, channel] : Live()) channel->SetMute(true);
}

void SoundFacade::UnmuteAll() {
    for (auto& [key, channel] : Live()) channel->SetMute(false);
}

void SoundFacade::FadeOutAll() {
    for (auto& [key, channel] : Live()) channel->FadeOutAndMute();
}

void SoundFacade::FadeInAll() {
    // FadeUp does not test the released flag itself, so it is tested here. The target is a plain
    // 1.0, not scaled by the music or effects level as FadeTo would do.
    for (auto& [key, channel] : Live())
        if (!channel->released) channel->FadeUp(1.0f);
}

// Only strictly lower kinds are ducked: with kind 4, a playing 3 is lowered and another 4 is not,
// nor is the channel about to start. Channels without a request have no kind and are left alone,
// and so is the voice.
void SoundFacade::DuckBelow(int32_t kind, float volume) {
    if (SoundSettings::Muted) return;
    for (auto& [key, channel] : Live()) {
        if (key == kVoiceKey || !channel->request) continue;
        if (channel->request->kind < kind) channel->FadeTo(volume);
    }
}

void SoundFacade::DuckEffectsBelow(int32_t kind, float volume) {
    if (SoundSettings::Muted) return;
    for (auto& [key, channel] : Live()) {
        // Unlike DuckBelow, this also spares the music.
        if (key == kVoiceKey || key == kMusicKey || !channel->request) continue;
        if (channel->request->kind < kind) channel->FadeTo(volume);
    }
}

void SoundFacade::FadeKindsBelow(int32_t threshold, float volume) {
    if (SoundSettings::Muted) return;
    for (auto& [key, channel] : Live()) {
        if (key == kVoiceKey || !channel->request) continue;
        // A threshold of 1 means every channel with a request, whatever its kind; 3 reaches only
        // kinds below 3.
        if (threshold == 1 || channel->request->kind < threshold) channel->FadeTo(volume);
    }
}

// ----------------------------------------------------------------- lifetime

void SoundFacade::Init() {
    // Appends six counters, for kinds 0 to 5, to a shared list, so a second Init without Reset
    // would make it twelve.
    for (int i = 0; i < 6; ++i) SoundSettings::KindCounts.push_back(0);
    S().kindCount = int32_t(SoundSettings::KindCounts.size());
    EventChannels::GetTimer(kSoundTimer)->Add(10, 0, TickListener());
}

void SoundFacade::ResetKindCounts() {
    std::fill(SoundSettings::KindCounts.begin(), SoundSettings::KindCounts.end(), 0);
}

// Releases at most one idle channel per call and stops the walk there, so the counts then cover
// only the channels before it. While sound is muted or suppressed nothing is counted or released.
void SoundFacade::Tick() {
    if (SoundSettings::Muted || SoundSettings::Suppressed) return;
    ResetKindCounts();
    DropDead();
    auto& counts = SoundSettings::KindCounts;
    for (auto& [key, channel] : Live()) {
        if (channel->IsPlaying()) {
            if (channel->request) {
                const int32_t kind = channel->request->kind;
                // Kinds outside the counters are ignored: after one Init there are six, so a
                // playing kind 6 is not counted.
                if (kind >= 0 && kind < S().kindCount && std::size_t(kind) < counts.size()) ++counts[std::size_t(kind)];
            }
            continue;
        }
        // The music and voice channels may fall silent and still stay for their next clip.
        if (key == kMusicKey || key == kVoiceKey) continue;
        S().scratch = engine::Handle<SoundChannel>(channel);
        ReleaseChannel(channel, key, false);
        break;
    }
    RestoreAfterTick();
}

void SoundFacade::RestoreAfterTick() {
    auto& s = S();
    if (SoundSettings::CoverShown() || s.kindCount == 0 || s.voicePlaying) return;
    // Once no ducking sound (kinds 3 and up) plays any more, what it ducked
    // comes back to full.
    for (auto& [key, channel] : Live())
        if (channel->request && channel->request->kind >= 3 && channel->IsPlaying()) return;
    // This runs on every tick, also for channels already at full. There FadeTo meets an equal
    // target and takes FadeDown, whose first step returns to it: at 0.6 the step gives 0.55, which
    // is below the target, so the volume is set back to 0.6.
    FadeKindsBelow(3, 1.0f);
}

// Gives the clip's reference back to the loader, then takes the channel down. A channel without a
// request, such as the voice's, holds no such reference and is left as it is.
void SoundFacade::ReleaseChannel(SoundChannel* channel, const std::string& key, bool force) {
    if (!channel || channel->IsDestroyed() || !channel->request) return;
    ResourceLoader::Instance().Release(channel->request->path);
    // Unless forced, the music channel stays registered with its audio source, ready for the next
    // music.
    if (key == kMusicKey && !force) return;
    channel->Release();
    Unregister(key);
    engine::Object::Destroy(channel);
}

void SoundFacade::ReleaseAll(bool force) {
    auto timer = EventChannels::GetTimer(kSoundTimer);
    timer->Remove(TickListener());
    // The keys are copied first because ReleaseChannel erases entries from the table. Tick is off
    // the timer during the walk and goes back on after it.
    std::vector<std::string> keys;
    for (auto& [key, channel] : S().channels) keys.push_back(key);
    for (const auto& key : keys) {
        auto it = Find(key);
        if (it == S().channels.end()) continue;
        ReleaseChannel(it->second.get(), key, force);
    }
    // A forced release also forgets the entries ReleaseChannel passed over: dead handles and
    // channels without a request.
    if (force) S().channels.clear();
    timer->Add(10, 0, TickListener());
}

void SoundFacade::ReleasePositional() {
    std::vector<std::string> keys;
    // Swapping empties the shared list at once, so each key is handled in one call only. Keys
    // whose channel Tick has already released are skipped.
    keys.swap(S().positionalKeys);
    for (const auto& key : keys) {
        auto it = Find(key);
        if (it == S().channels.end() || !it->second || !it->second->positional) continue;
        ReleaseChannel(it->second.get(), key, false);
        // ReleaseChannel has erased the entry, so the iterator is no longer valid here; the object
        // is found by the copied key.
        if (auto holder = engine::GameObject::Find(key)) engine::Object::Destroy(holder);
    }
}

// Lifts the mute and makes sure the music of the current map plays. The map id written as text is
// the sound name, taken from the local player or, without one, from SceneMath. If that music is
// already on the channel, it simply goes on.
void SoundFacade::RestartMapMusic() {
    const auto& local = DataManager::Instance().LocalPlayer;
    const std::string mapMusic = local ? std::to_string(local->MapId) : SceneMath::MapIdText;
    auto it = Find(kMusicKey);
    if (it == S().channels.end() || !it->second) {
        SoundSettings::Muted = false;
        return;
    }
    SoundChannel* music = it->second.get();
    if (!music->request || music->request->name.empty()) {
        // Muted is cleared before Play, which would otherwise return without loading anything; the
        // branch below keeps the same order.
        SoundSettings::Muted = false;
        Play(mapMusic, true);
        return;
    }
    if (music->request->name != mapMusic) {
        music->SetMute(true);
        ReleaseChannel(music, kMusicKey, false);
        SoundSettings::Muted = false;
        Play(mapMusic, true);
        return;
    }
    SoundSettings::Muted = false;
}

// -------------------------------------------------------------------- state

std::vector<std::string> SoundFacade::Keys() {
    std::vector<std::string> keys;
    for (auto& [key, channel] : S().channels) keys.push_back(key);
    return keys;
}

bool SoundFacade::VoicePlaying() { return S().voicePlaying; }
int32_t SoundFacade::KindCount() { return S().kindCount; }
const std::vector<std::string>& SoundFacade::PositionalKeys() { return S().positionalKeys; }

void SoundFacade::Reset() {
    auto& s = S();
    for (auto& [key, channel] : s.channels)
        if (channel) engine::Object::DestroyImmediate(channel.get());
    s = State{};
    // Emptied so that the next Init starts again from six counters.
    SoundSettings::KindCounts.clear();
}

}  // namespace framework
