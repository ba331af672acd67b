// Audio tweens (volume and pitch of an audio source) and the one-shot sound,
// a tween that plays a clip once and lasts as long as the clip sounds.
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::AudioSource;
using engine::Value;
using engine::Vector2;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;
namespace msg = detail::msg;

namespace {

using SourceRef = engine::Handle<AudioSource>;

// The `source` option (taken as it is, also when it holds a dead handle),
// else the object's own audio source; nothing when neither exists.
std::optional<SourceRef> ChooseSource(const ArgTable& t, engine::GameObject& go) {
    if (const Value* s = t.Find(key::source)) {
        // A null option still counts as a choice: the optional holds an empty handle, the object's
        // own source is not tried, and Use then raises the null error instead of the caller
        // logging that no source exists.
        if (s->IsNull()) return SourceRef();
        return s->As<SourceRef>();
    }
    if (auto own = go.GetComponent<AudioSource>()) return own;
    return std::nullopt;
}

// Resolves the handle at each use, so a source that has gone since it was chosen raises an error
// naming the source option and is not dereferenced.
AudioSource& Use(const SourceRef& s) {
    AudioSource* src = s.get();
    if (src == nullptr) detail::ThrowNull(key::source);
    return *src;
}

// Fills in linear easing only where the caller gave none.
void AddDefaultEasing(ArgTable& t) {
    if (!t.Has(key::easing)) t.Set(key::easing, EasingKind::Linear);
}

}  // namespace

void TweenEngine::StartAudio(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    AddDefaultEasing(*args);
    // Written after cleaning, so a kind or variant already in the caller's table is replaced.
    args->Set(key::kind, std::string(kind::audio));
    args->Set(key::variant, std::string(variant::to));
    Launch(target, args);
}

void TweenEngine::StartAudio(const GameObjectRef& target, float volume, float pitch, float duration) {
    StartAudio(target, BuildArgs({"volume", volume, "pitch", pitch, "duration", duration}));
}

void TweenEngine::StartAudioFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    std::optional<SourceRef> chosen = ChooseSource(*args, detail::Live(target));
    if (!chosen) {
        engine::Debug::LogError(msg::AudioFromNoSource);
        return;
    }
    AudioSource& src = Use(*chosen);
    // The current values must be read before the source is changed, as they become the goal of the
    // tween.
    const float volume = src.volume(), pitch = src.pitch();
    const float fromVolume = args->Has(key::volume) ? detail::ReadFloat(*args, key::volume) : volume;
    const float fromPitch = args->Has(key::pitch) ? detail::ReadFloat(*args, key::pitch) : pitch;
    src.SetVolume(fromVolume);
    src.SetPitch(fromPitch);
    // Both goals are stored even if the caller gave one; the other then has equal start and end
    // and stays put.
    args->Set(key::volume, volume);
    args->Set(key::pitch, pitch);
    AddDefaultEasing(*args);
    args->Set(key::kind, std::string(kind::audio));
    args->Set(key::variant, std::string(variant::to));
    Launch(target, args);
}

void TweenEngine::StartAudioFrom(const GameObjectRef& target, float volume, float pitch, float duration) {
    StartAudioFrom(target, BuildArgs({"volume", volume, "pitch", pitch, "duration", duration}));
}

// Moves the source one frame's share towards the goal and launches no tween, so further progress
// needs further calls.
void TweenEngine::StepAudio(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);
    const ArgTable& t = *args;
    const float smoothing = detail::StepSmoothing(t);
    std::optional<SourceRef> chosen = ChooseSource(t, detail::Live(target));
    if (!chosen) {
        engine::Debug::LogError(msg::StepAudioNoSource);
        return;
    }
    AudioSource& src = Use(*chosen);
    const Vector2 current(src.volume(), src.pitch());
    // An option that is absent keeps its end equal to the current value.
    Vector2 end = current;
    if (t.Has(key::volume)) end.x = detail::ReadFloat(t, key::volume);
    if (t.Has(key::pitch)) end.y = detail::ReadFloat(t, key::pitch);
    const float dt = engine::Time::deltaTime();
    src.SetVolume(detail::SmoothStepAngle(current.x, end.x, smoothing, dt));
    src.SetPitch(detail::SmoothStepAngle(current.y, end.y, smoothing, dt));
}

void TweenEngine::StepAudio(const GameObjectRef& target, float volume, float pitch, float duration) {
    StepAudio(target, BuildArgs({"volume", volume, "pitch", pitch, "duration", duration}));
}

void TweenEngine::StartSoundShot(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    // No variant or easing is set, since ApplySoundShotTargets does nothing with progress.
    args->Set(key::kind, std::string(kind::soundshot));
    Launch(target, args);
}

void TweenEngine::StartSoundShot(const GameObjectRef& target, const engine::Handle<engine::AudioClip>& clip,
                                 float delay) {
    StartSoundShot(target, BuildArgs({"clip", clip, "delay", delay}));
}

void TweenEngine::GenerateAudioToTargets() {
    // Slot 0 is the start, slot 1 the end and slot 2 the latest eased value, with volume in x and
    // pitch in y.
    workVector2.assign(3, Vector2());
    std::optional<SourceRef> chosen = ChooseSource(*argTable, *gameObject());
    if (!chosen) {
        engine::Debug::LogError(msg::AudioNoSource);
        Dispose();
        // The failure is not thrown: the tween is disposed of and the flag records that no targets
        // were made.
        generationFailed_ = true;
        return;
    }
    // Kept for ApplyAudioTargets, which does not choose a source again and so needs this method to
    // have run first.
    soundSource = *chosen;
    AudioSource& src = Use(soundSource);
    // Start and end begin equal, so a missing option leaves its component still. From (0.5, 1)
    // with only volume 0 given, the slots become (0.5, 1) and (0, 1).
    workVector2[0] = workVector2[1] = Vector2(src.volume(), src.pitch());
    if (argTable->Has(key::volume)) workVector2[1].x = detail::ReadFloat(*argTable, key::volume);
    if (argTable->Has(key::pitch)) workVector2[1].y = detail::ReadFloat(*argTable, key::pitch);
}

void TweenEngine::ApplyAudioTargets() {
    AudioSource& src = Use(soundSource);
    Vector2& now = workVector2[2];
    now.x = easingFunction(workVector2[0].x, workVector2[1].x, progress);
    now.y = easingFunction(workVector2[0].y, workVector2[1].y, progress);
    // At a progress of exactly 1 the stored end is written instead of the eased value, so rounding
    // or an easing curve that misses its end cannot leave the source slightly off.
    const Vector2& set = progress == 1.0f ? workVector2[1] : now;
    src.SetVolume(set.x);
    src.SetPitch(set.y);
}

void TweenEngine::GenerateSoundShotTargets() {
    engine::GameObject& go = *gameObject();
    if (const Value* s = argTable->Find(key::source)) {
        // As in ChooseSource, a null option is not replaced by the object's own source, and no
        // component is added for it; Use raises the error below.
        soundSource = s->IsNull() ? SourceRef() : s->As<SourceRef>();
    } else if (auto own = go.GetComponent<AudioSource>()) {
        soundSource = own;
    } else {
        soundSource = go.AddComponent<AudioSource>();
        // The new source must not start by itself when it awakes.
        Use(soundSource).SetPlayOnAwake(false);
    }
    AudioSource& src = Use(soundSource);
    const Value clip = argTable->Get(key::clip);
    src.SetClip(clip.IsNull() ? engine::Handle<engine::AudioClip>() : clip.As<engine::Handle<engine::AudioClip>>());
    // Pitch has to be set before the duration is worked out below, which divides by it.
    if (argTable->Has(key::pitch)) src.SetPitch(detail::ReadFloat(*argTable, key::pitch));
    if (argTable->Has(key::volume)) src.SetVolume(detail::ReadFloat(*argTable, key::volume));
    // Without a clip there is nothing to play: the tween ends at once.
    engine::AudioClip* c = src.clip().get();
    // Playing faster shortens the tween: a 3 second clip at pitch 1.5 lasts 2 seconds. Without a
    // pitch option the source's present pitch counts.
    durationSeconds = c != nullptr ? c->length() / src.pitch() : 0.0f;
}

// Nothing depends on progress here, as clip, pitch and volume are set once in
// GenerateSoundShotTargets.
void TweenEngine::ApplySoundShotTargets() {}

}  // namespace tween
