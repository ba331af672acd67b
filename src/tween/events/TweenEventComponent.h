// A preconfigured tween kept on a scene object: an event kind (which entry
// operation of TweenEngine plays it), a name, a start delay, a play-on-start
// flag, and the option values of the tween in a typed stored form that a
// scene can hold (parallel arrays, one array per value type; the value type
// of each key comes from TweenEventParameterMap). At run time the stored
// form becomes a dictionary of boxed values.
//
// Play builds a fresh argument table from those values, names the tween
// uniquely and calls the entry operation on the component's own object;
// Stop disposes the tweens launched under that name. A stop while a play is
// still waiting out its start delay cancels that play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "tween/ArgTable.h"
#include "tween/TweenTypes.h"
#include "tween/events/TweenEventParameterMap.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace tween {

// The positions of a stored path's members in vectorValues or transformValues.
struct TweenEventIndexList {
    std::vector<int32_t> positions;
};

class TweenEventComponent : public engine::MonoBehaviour {
public:
    // The alternative tags of the stored form.
    static constexpr std::string_view VectorTag = "vector";
    static constexpr std::string_view TransformTag = "transform";
    static constexpr std::string_view PathNameTag = "pathname";
    // Every launched tween's name starts with this.
    static constexpr std::string_view EventTweenPrefix = "tweenevent:";

    TweenEventComponent() = default;
    TweenEventComponent(const TweenEventComponent& other) = default;

    // --- authored data ---
    std::string eventName;
    bool playOnStart = true;
    float startDelay = 0.0f;
    TweenEventKind eventKind = TweenEventKind::Move;

    // --- stored form ---
    std::vector<std::string> keys;
    std::vector<int32_t> slots;
    std::vector<std::optional<std::string>> alternatives;
    std::vector<int32_t> intValues;
    std::vector<float> floatValues;
    std::vector<bool> boolValues;
    std::vector<std::string> stringValues;
    std::vector<engine::Vector3> vectorValues;
    std::vector<engine::Color> colourValues;
    std::vector<engine::Space> spaceValues;
    std::vector<EasingKind> easingValues;
    std::vector<LoopKind> loopValues;
    std::vector<engine::Handle<engine::GameObject>> objectValues;
    std::vector<engine::Handle<engine::Transform>> transformValues;
    std::vector<engine::Handle<engine::AudioClip>> clipValues;
    std::vector<engine::Handle<engine::AudioSource>> sourceValues;
    std::vector<TweenEventIndexList> vectorPaths;
    std::vector<TweenEventIndexList> transformPaths;

    // --- run-time state ---
    ArgTablePtr values;
    bool stopped = false;
    std::string runningTweenName;

    // The first event component on the object with that name; an error
    // (KeyNotFoundError) when there is none.
    static TweenEventComponent& FindByName(const engine::Handle<engine::GameObject>& target, std::string_view name);

    // Stops the previous run (when one is named) and starts a play.
    void Play();
    // Disposes the tweens launched under the running name, and cancels the
    // plays still waiting out their delay.
    void Stop();
    engine::IEnumerator PlayRoutine();

    // The option values, restored from the stored form on first use.
    const ArgTablePtr& Values();
    // Sets the option values and writes them into the stored form.
    void SetValues(ArgTablePtr newValues);
    void StoreValues();
    void RestoreValues();

    // Stores one option into the parallel lists of the stored form: its
    // name, its value (appended to the list of its type), the value's
    // position in that list and its text (none in the forms without one).
    // The index of an option counts within the list of its own type.
    template <class T>
    static void AddOption(std::vector<std::string>& names, std::vector<int32_t>& indices, std::vector<T>& values,
                          std::vector<std::optional<std::string>>& texts, const std::string& name, T value,
                          std::optional<std::string> text) {
        names.push_back(name);
        values.push_back(std::move(value));
        indices.push_back(int32_t(values.size()) - 1);
        texts.push_back(std::move(text));
    }
    template <class T>
    static void AddOption(std::vector<std::string>& names, std::vector<int32_t>& indices, std::vector<T>& values,
                          std::vector<std::optional<std::string>>& texts, const std::string& name, T value) {
        AddOption(names, indices, values, texts, name, std::move(value), std::nullopt);
    }
    template <class T>
    static void AddOption(std::vector<std::string>& names, std::vector<int32_t>& indices, std::vector<T>& values,
                          std::vector<std::optional<std::string>>& texts, const std::pair<std::string, T>& entry) {
        AddOption(names, indices, values, texts, entry.first, entry.second);
    }
    template <class T>
    static void AddOption(std::vector<std::string>& names, std::vector<int32_t>& indices, std::vector<T>& values,
                          std::vector<std::optional<std::string>>& texts, const std::pair<std::string, T>& entry,
                          std::optional<std::string> text) {
        AddOption(names, indices, values, texts, entry.first, entry.second, std::move(text));
    }

    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

protected:
    void Start() override;

private:
    // Grows with every Stop: a play waiting out its delay launches only when
    // no stop came meanwhile.
    uint32_t stopCount_ = 0;
};

// Four on-screen buttons that play and stop two named events of one object.
class TweenEventButtonPanel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view FirstEventName = "first";
    static constexpr std::string_view SecondEventName = "second";
    static constexpr std::string_view PlayFirstEventCaption = "Play first event";
    static constexpr std::string_view StopFirstEventCaption = "Stop first event";
    static constexpr std::string_view PlaySecondEventCaption = "Play second event";
    static constexpr std::string_view StopSecondEventCaption = "Stop second event";

    engine::Handle<engine::GameObject> panelTarget;

    void OnGUI();
};

}  // namespace tween
