/*
 * Builds the table that says which option keys each tween event kind accepts and which value type
 * each key carries, and answers lookups in it. Build joins a kind's own options with shared groups
 * for timing, callbacks and real time, and map() keeps the result in a function-local static that
 * is not changed afterwards. TypeOf goes through map(), so the first lookup pays for the build and
 * later ones cost two finds. A kind or key that is absent raises KeyNotFoundError instead of
 * giving a default type.
 */
#include "tween/events/TweenEventParameterMap.h"

#include <initializer_list>
#include <utility>

#include "tween/Errors.h"

namespace tween {

namespace {

using T = TweenOptionType;
using Entries = std::initializer_list<std::pair<const char*, T>>;

// An Entries value only points at its elements, so passing one by value copies no pairs. The
// elements live as long as the named list they were declared with.
const Entries kTiming = {{"duration", T::Float}, {"delay", T::Float}, {"easing", T::Easing}, {"loop", T::Loop}};
// Three options for each of the moments begin, step and end: the target is a GameObject, the other
// two are strings.
const Entries kCallbacks = {{"onbegin", T::String}, {"onbegintarget", T::GameObject}, {"onbeginargs", T::String},
                            {"onstep", T::String},  {"onsteptarget", T::GameObject},  {"onstepargs", T::String},
                            {"onend", T::String},   {"onendtarget", T::GameObject},   {"onendargs", T::String}};
const Entries kRealtime = {{"realtime", T::Bool}};
// The sole shared group of the Step kinds, so delay, easing, loop, callbacks and realtime are
// unknown keys for them.
const Entries kDuration = {{"duration", T::Float}};
// Used by the punch and shake kinds. It is kTiming without easing, so TypeOf throws for the easing
// key of those kinds.
const Entries kDurationDelayLoop = {{"duration", T::Float}, {"delay", T::Float}, {"loop", T::Loop}};
// Used by SoundShot alone, which has no duration option: GenerateSoundShotTargets works the length
// out from the clip and the pitch.
const Entries kDelay = {{"delay", T::Float}};

// Adds to what o already holds, so several lists can be merged into one kind. Each const char* key
// becomes a std::string owned by the map.
void Put(TweenEventParameterMap::Options& o, Entries e) {
    for (const auto& [k, t] : e) o[k] = t;  // setting: a repeated key would replace
}

std::map<TweenEventKind, TweenEventParameterMap::Options> Build() {
    std::map<TweenEventKind, TweenEventParameterMap::Options> m;
    // Own options go in first and the shared groups after them, so a shared entry would win over
    // an own one with the same key. The lists joined below have no key in common, hence the sizes
    // add up: Audio gets 3 + 4 + 9 + 1 = 17 options and AudioStep 3 + 1 = 4.
    auto kind = [&](TweenEventKind k, Entries own, std::initializer_list<Entries> shared) {
        // Creates the kind's empty set at its first mention; a second call for the same kind would
        // extend that set. An enumerator without a call below has no entry, and TypeOf throws for
        // it.
        auto& o = m[k];
        Put(o, own);
        for (const Entries& e : shared) Put(o, e);
    };
    const Entries audio = {{"source", T::AudioSource}, {"volume", T::Float}, {"pitch", T::Float}};
    const Entries colour = {{"colour", T::Color},      {"redchannel", T::Float},   {"greenchannel", T::Float},
                            {"bluechannel", T::Float}, {"alphachannel", T::Float}, {"colourproperty", T::String},
                            {"withchildren", T::Bool}};
    // Both amount and alpha set the end alpha; GenerateColourToTargets takes amount when both are
    // present.
    const Entries fade = {{"alpha", T::Float}, {"amount", T::Float}, {"withchildren", T::Bool}};
    const Entries look = {{"facetarget", T::PointValue}, {"faceaxis", T::String}, {"speed", T::Float}};
    const Entries moveBy = {{"amount", T::Vector3},
                            {"x", T::Float},
                            {"y", T::Float},
                            {"z", T::Float},
                            {"alignwithpath", T::Bool},
                            {"facetarget", T::PointValue},
                            {"facetime", T::Float},
                            {"faceaxis", T::String},
                            {"space", T::Space},
                            {"speed", T::Float}};
    // Unlike the relative moveBy, this list has position for amount and local for space, and adds
    // path, leadin and aimahead.
    const Entries moveTo = {{"position", T::PointValue},
                            {"path", T::PathValue},
                            {"leadin", T::Bool},
                            {"x", T::Float},
                            {"y", T::Float},
                            {"z", T::Float},
                            {"alignwithpath", T::Bool},
                            {"facetarget", T::PointValue},
                            {"facetime", T::Float},
                            {"aimahead", T::Float},
                            {"faceaxis", T::String},
                            {"local", T::Bool},
                            {"speed", T::Float}};
    const Entries rotateBy = {{"amount", T::Vector3}, {"x", T::Float},     {"y", T::Float},
                              {"z", T::Float},        {"space", T::Space}, {"speed", T::Float}};
    const Entries rotateTo = {{"rotation", T::PointValue}, {"x", T::Float},    {"y", T::Float}, {"z", T::Float},
                              {"local", T::Bool},          {"speed", T::Float}};
    const Entries scaleBy = {
        {"amount", T::Vector3}, {"x", T::Float}, {"y", T::Float}, {"z", T::Float}, {"speed", T::Float}};
    const Entries scaleTo = {
        {"scale", T::PointValue}, {"x", T::Float}, {"y", T::Float}, {"z", T::Float}, {"speed", T::Float}};
    const Entries shakeBy = {{"amount", T::Vector3}, {"x", T::Float}, {"y", T::Float}, {"z", T::Float}};

    using K = TweenEventKind;
    kind(K::AudioFrom, audio, {kTiming, kCallbacks, kRealtime});
    kind(K::Audio, audio, {kTiming, kCallbacks, kRealtime});
    kind(K::AudioStep, audio, {kDuration});
    // There is no withchildren option here, so an event of this kind gets the default of
    // WithChildren, which includes the overlay's children.
    kind(K::CameraFadeFrom, {{"amount", T::Float}}, {kTiming, kCallbacks, kRealtime});
    kind(K::CameraFade, {{"amount", T::Float}}, {kTiming, kCallbacks, kRealtime});
    kind(K::ColourFrom, colour, {kTiming, kCallbacks, kRealtime});
    kind(K::Colour, colour, {kTiming, kCallbacks, kRealtime});
    kind(K::ColourStep, colour, {kDuration});
    kind(K::FadeFrom, fade, {kTiming, kCallbacks, kRealtime});
    kind(K::Fade, fade, {kTiming, kCallbacks, kRealtime});
    // StepFade takes its goal from alpha and does not read amount, so the list is shorter than
    // fade.
    kind(K::FadeStep, {{"alpha", T::Float}, {"withchildren", T::Bool}}, {kDuration});
    kind(K::LookFrom, look, {kTiming, kCallbacks, kRealtime});
    kind(K::Look, look, {kTiming, kCallbacks, kRealtime});
    kind(K::LookStep, {{"facetarget", T::PointValue}, {"faceaxis", T::String}}, {kDuration});
    kind(K::MoveAdd, moveBy, {kTiming, kCallbacks, kRealtime});
    kind(K::MoveBy, moveBy, {kTiming, kCallbacks, kRealtime});
    kind(K::MoveFrom, moveTo, {kTiming, kCallbacks, kRealtime});
    kind(K::Move, moveTo, {kTiming, kCallbacks, kRealtime});
    // The moveTo list without path, leadin, aimahead and speed: a stepped move is given a
    // position, not a path.
    kind(K::MoveStep,
         {{"position", T::PointValue},
          {"x", T::Float},
          {"y", T::Float},
          {"z", T::Float},
          {"alignwithpath", T::Bool},
          {"facetarget", T::PointValue},
          {"facetime", T::Float},
          {"faceaxis", T::String},
          {"local", T::Bool}},
         {kDuration});
    kind(K::PunchPosition,
         {{"position", T::PointValue},
          {"amount", T::Vector3},
          {"x", T::Float},
          {"y", T::Float},
          {"z", T::Float},
          {"space", T::Space},
          {"facetarget", T::PointValue},
          {"facetime", T::Float},
          {"faceaxis", T::String}},
         {kDurationDelayLoop, kCallbacks, kRealtime});
    kind(K::PunchRotation,
         {{"position", T::PointValue},
          {"amount", T::Vector3},
          {"x", T::Float},
          {"y", T::Float},
          {"z", T::Float},
          {"space", T::Space}},
         {kDurationDelayLoop, kCallbacks, kRealtime});
    kind(K::PunchScale,
         {{"position", T::PointValue}, {"amount", T::Vector3}, {"x", T::Float}, {"y", T::Float}, {"z", T::Float}},
         {kDurationDelayLoop, kCallbacks, kRealtime});
    kind(K::RotateAdd, rotateBy, {kTiming, kCallbacks, kRealtime});
    kind(K::RotateBy, rotateBy, {kTiming, kCallbacks, kRealtime});
    kind(K::RotateFrom, rotateTo, {kTiming, kCallbacks, kRealtime});
    kind(K::Rotate, rotateTo, {kTiming, kCallbacks, kRealtime});
    // The rotateTo list without speed.
    kind(K::RotateStep,
         {{"rotation", T::PointValue}, {"x", T::Float}, {"y", T::Float}, {"z", T::Float}, {"local", T::Bool}},
         {kDuration});
    kind(K::ScaleAdd, scaleBy, {kTiming, kCallbacks, kRealtime});
    kind(K::ScaleBy, scaleBy, {kTiming, kCallbacks, kRealtime});
    kind(K::ScaleFrom, scaleTo, {kTiming, kCallbacks, kRealtime});
    kind(K::Scale, scaleTo, {kTiming, kCallbacks, kRealtime});
    kind(K::ScaleStep, {{"scale", T::PointValue}, {"x", T::Float}, {"y", T::Float}, {"z", T::Float}}, {kDuration});
    kind(K::ShakePosition,
         {{"amount", T::Vector3},
          {"x", T::Float},
          {"y", T::Float},
          {"z", T::Float},
          {"space", T::Space},
          {"alignwithpath", T::Bool},
          {"facetarget", T::PointValue},
          {"facetime", T::Float},
          {"faceaxis", T::String}},
         {kDurationDelayLoop, kCallbacks, kRealtime});
    kind(K::ShakeRotation,
         {{"amount", T::Vector3}, {"x", T::Float}, {"y", T::Float}, {"z", T::Float}, {"space", T::Space}},
         {kDurationDelayLoop, kCallbacks, kRealtime});
    kind(K::ShakeScale, shakeBy, {kDurationDelayLoop, kCallbacks, kRealtime});
    kind(K::SoundShot, {{"clip", T::AudioClip}, {"source", T::AudioSource}, {"volume", T::Float}, {"pitch", T::Float}},
         {kDelay, kCallbacks});
    return m;
}

}  // namespace

const std::map<TweenEventKind, TweenEventParameterMap::Options>& TweenEventParameterMap::map() {
    // Initialisation of a function-local static is thread-safe, and should Build throw, the next
    // call runs it again.
    static const std::map<TweenEventKind, Options> built = Build();
    return built;
}

TweenOptionType TweenEventParameterMap::TypeOf(TweenEventKind kind, std::string_view key) {
    const auto& m = map();
    // The map is const, so find is used where operator[] would add an entry. A number outside 0 to
    // 35 cast to the enum ends in the throw below.
    auto k = m.find(kind);
    if (k == m.end())
        throw KeyNotFoundError("The given key was not present in the dictionary (event kind " +
                               std::to_string(int32_t(kind)) + ").");
    // The std::less<> comparator of Options lets a string_view be searched for without building a
    // std::string. The match is exact, case included: for Audio, "volume" gives Float while
    // "Volume" throws.
    auto o = k->second.find(key);
    if (o == k->second.end())
        throw KeyNotFoundError("The given key was not present in the dictionary (option '" + std::string(key) +
                               "' of event kind " + std::to_string(int32_t(kind)) + ").");
    return o->second;
}

}  // namespace tween
