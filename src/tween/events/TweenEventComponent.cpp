/*
 * Plays a configured tween and converts its option values between a boxed table and typed parallel
 * lists. StoreValues splits the table into the lists and RestoreValues rebuilds it; both ask
 * TweenEventParameterMap for a key's type from the event kind, so the kind has to match on both
 * sides. Play starts a coroutine that waits out the delay, copies the options into a new table,
 * adds a unique name and calls the matching TweenEngine operation through PlayKind. Stop uses that
 * name to end the launched tweens and a counter to cancel plays that have not launched yet.
 */
#include "tween/events/TweenEventComponent.h"

#include <random>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gui.h"
#include "tween/Errors.h"
#include "tween/TweenEngine.h"
#include "tween/events/NamedTweenPath.h"

namespace tween {

using engine::Value;
using T = TweenOptionType;

namespace {

constexpr std::string_view kEventNotFoundHead = "No tween event named '";
constexpr std::string_view kEventNotFoundMiddle = "' on the object '";
constexpr std::string_view kEventNotFoundTail = "'.";
constexpr std::string_view kUnknownEventKind = "Unknown tween event kind: ";

using GameObjectHandle = engine::Handle<engine::GameObject>;
using TransformHandle = engine::Handle<engine::Transform>;
using ClipHandle = engine::Handle<engine::AudioClip>;
using SourceHandle = engine::Handle<engine::AudioSource>;

// A new GUID's text: 32 hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuidText() {
    // One generator serves all calls and is seeded once, at the first of them.
    static std::mt19937_64 generator{std::random_device{}()};
    const uint64_t hi = generator(), lo = generator();
    unsigned char b[16];
    for (int i = 0; i < 8; ++i) {
        // Takes the highest byte first: hi fills bytes 0 to 7 and lo fills bytes 8 to 15.
        b[i] = static_cast<unsigned char>(hi >> (56 - 8 * i));
        b[8 + i] = static_cast<unsigned char>(lo >> (56 - 8 * i));
    }
    // Keeps the low half of the byte and sets the high half: 0xA7 becomes 0x47, so the third group
    // of the text begins with 4.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // A dash goes before bytes 4, 6, 8 and 10; each byte gives two digits, so the text is 36
        // characters long.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[b[i] >> 4]);
        out.push_back(kHex[b[i] & 0x0F]);
    }
    return out;
}

// Checked access to a stored list. The result refers into the list itself, so it is valid only
// while that list is left unchanged. The error text names the key or "slot" and the index, which
// shows which stored entry is inconsistent.
template <class V>
const V& At(const std::vector<V>& list, int32_t index, std::string_view what) {
    if (index < 0 || std::size_t(index) >= list.size())
        throw IndexOutOfRangeError("Index was outside the bounds of the array (" + std::string(what) + " " +
                                   std::to_string(index) + ").");
    return list[std::size_t(index)];
}

// std::vector<bool> packs its elements and has no bool objects to refer to, so At cannot serve it:
// its reference would point to a temporary. This one returns by value.
bool AtBool(const std::vector<bool>& list, int32_t index, std::string_view what) {
    if (index < 0 || std::size_t(index) >= list.size())
        throw IndexOutOfRangeError("Index was outside the bounds of the array (" + std::string(what) + " " +
                                   std::to_string(index) + ").");
    return list[std::size_t(index)];
}

// A handle from a boxed value: null is none, otherwise exactly that handle.
template <class H>
H HandleOf(const Value& v) {
    // A null value is accepted here, unlike in Exactly, because an option may name no object; it
    // becomes an empty handle.
    if (v.IsNull()) return H();
    return v.As<H>();
}

// Used for options whose type has no empty state, such as numbers, vectors and enumerations. A
// null value raises an error that names the key.
template <class V>
const V& Exactly(const Value& v, std::string_view key) {
    if (v.IsNull())
        throw NullReferenceError("Object reference not set to an instance of an object (" + std::string(key) + ").");
    return v.As<V>();
}

// Maps each event kind to one TweenEngine operation. Every case returns, so the throw after the
// switch is reached only by a number that matches no enumerator. A new kind needs its case here.
void PlayKind(TweenEventKind kind, const GameObjectHandle& go, const ArgTablePtr& table) {
    using K = TweenEventKind;
    using E = TweenEngine;
    switch (kind) {
        case K::AudioFrom:
            return E::StartAudioFrom(go, table);
        case K::Audio:
            return E::StartAudio(go, table);
        case K::AudioStep:
            return E::StepAudio(go, table);
        // The two camera fade operations take only the table; the event's own object plays no part
        // in them.
        case K::CameraFadeFrom:
            return E::StartCameraFadeFrom(table);
        case K::CameraFade:
            return E::StartCameraFade(table);
        case K::ColourFrom:
            return E::StartColourFrom(go, table);
        case K::Colour:
            return E::StartColour(go, table);
        case K::ColourStep:
            return E::StepColour(go, table);
        case K::FadeFrom:
            return E::StartFadeFrom(go, table);
        case K::Fade:
            return E::StartFade(go, table);
        case K::FadeStep:
            return E::StepFade(go, table);
        case K::LookFrom:
            return E::StartLookFrom(go, table);
        case K::Look:
            return E::StartLook(go, table);
        case K::LookStep:
            return E::StepLook(go, table);
        case K::MoveAdd:
            return E::StartMoveAdd(go, table);
        case K::MoveBy:
            return E::StartMoveBy(go, table);
        case K::MoveFrom:
            return E::StartMoveFrom(go, table);
        case K::Move:
            return E::StartMove(go, table);
        case K::MoveStep:
            return E::StepMove(go, table);
        case K::PunchPosition:
            return E::StartPunchPosition(go, table);
        case K::PunchRotation:
            return E::StartPunchRotation(go, table);
        case K::PunchScale:
            return E::StartPunchScale(go, table);
        case K::RotateAdd:
            return E::StartRotateAdd(go, table);
        case K::RotateBy:
            return E::StartRotateBy(go, table);
        case K::RotateFrom:
            return E::StartRotateFrom(go, table);
        case K::Rotate:
            return E::StartRotate(go, table);
        case K::RotateStep:
            return E::StepRotate(go, table);
        case K::ScaleAdd:
            return E::StartScaleAdd(go, table);
        case K::ScaleBy:
            return E::StartScaleBy(go, table);
        case K::ScaleFrom:
            return E::StartScaleFrom(go, table);
        case K::Scale:
            return E::StartScale(go, table);
        case K::ScaleStep:
            return E::StepScale(go, table);
        case K::ShakePosition:
            return E::StartShakePosition(go, table);
        case K::ShakeRotation:
            return E::StartShakeRotation(go, table);
        case K::ShakeScale:
            return E::StartShakeScale(go, table);
        case K::SoundShot:
            return E::StartSoundShot(go, table);
    }
    throw ArgumentError(std::string(kUnknownEventKind) + std::to_string(int32_t(kind)));
}

}  // namespace

// Compares names exactly, including letter case, unlike the lookup of path names. With two events
// of the same name, the first in the order of GetComponents wins. The returned reference does not
// keep the component alive.
TweenEventComponent& TweenEventComponent::FindByName(const GameObjectHandle& target, std::string_view name) {
    engine::GameObject* go = target.get();
    if (go == nullptr) throw NullReferenceError("Object reference not set to an instance of an object (target).");
    // Handles that give no component are skipped.
    for (const auto& h : go->GetComponents<TweenEventComponent>())
        if (TweenEventComponent* c = h.get(); c && c->eventName == name) return *c;
    throw KeyNotFoundError(std::string(kEventNotFoundHead) + std::string(name) + std::string(kEventNotFoundMiddle) +
                           go->name() + std::string(kEventNotFoundTail));
}

void TweenEventComponent::Start() {
    if (playOnStart) Play();
}

void TweenEventComponent::Play() {
    // A name is present only after a launch, so this ends the tweens of the previous launch before
    // a new one begins.
    if (!runningTweenName.empty()) Stop();
    // Has to follow the Stop above, which sets the flag; in the other order the new play would end
    // itself at the check in PlayRoutine.
    stopped = false;
    StartCoroutine(PlayRoutine());
}

void TweenEventComponent::Stop() {
    // Counted even when nothing has launched, because this is what cancels a play still in its
    // delay.
    ++stopCount_;
    TweenEngine::StopByName(GameObjectHandle(gameObject()), runningTweenName);
    // Cleared after StopByName has used it; the empty name tells the next Play that there is no
    // launch to stop.
    runningTweenName.clear();
    stopped = true;
}

engine::IEnumerator TweenEventComponent::PlayRoutine() {
    // The stopped flag alone is not enough, since a later Play clears it. Take Play, Stop, Play
    // within one delay: the first routine noted 0, Stop raises the count to 1, and the second
    // routine notes 1. After the wait the first finds 1 instead of 0 and ends, while the second
    // goes on.
    const uint32_t stopsBefore = stopCount_;
    // A zero or negative delay skips the wait, and the launch follows in the same run of the
    // routine.
    if (startDelay > 0.0f) co_yield engine::WaitForSeconds(startDelay);
    // Stopped while waiting: this play is cancelled.
    if (stopped || stopCount_ != stopsBefore) co_return;

    // A new table for each launch keeps the added name out of the stored option values.
    auto table = std::make_shared<ArgTable>();
    const ArgTablePtr& vals = Values();
    for (const auto& [k, v] : *vals) {
        // A path given by name is looked up at launch, not when the options are set, so the path
        // may be registered at any time before. If none is found, the key is still passed on, with
        // a null value.
        if (k == "path" && v.Is<std::string>()) {
            std::optional<PointArray> points = NamedTweenPath::GetPoints(v.As<std::string>());
            table->Add(k, points ? Value(std::move(*points)) : Value());
        } else {
            table->AddFrom(k, *vals, k);  // a stored array is the same array at every play
        }
    }
    // For an event called "first" the name is "tweenevent:first" followed by a new GUID. The GUID
    // keeps launches apart, so Stop does not reach tweens of another event that has the same
    // eventName.
    runningTweenName = std::string(EventTweenPrefix) + eventName + NewGuidText();
    table->Add("name", runningTweenName);
    const int32_t kind = int32_t(eventKind);
    // The kind is an enumeration over int32_t and can hold numbers without an enumerator, so the
    // range is checked before the launch.
    if (kind < 0 || kind >= kTweenEventKindCount)
        throw ArgumentError(std::string(kUnknownEventKind) + std::to_string(kind));
    PlayKind(eventKind, GameObjectHandle(gameObject()), table);
}

// Rebuilds the table only while there is none. Edits to the lists of the stored form therefore
// have no effect on a table already built until RestoreValues is called. The reference is to the
// member itself and shows another table after SetValues.
const ArgTablePtr& TweenEventComponent::Values() {
    if (!values) RestoreValues();
    return values;
}

// Set eventKind first, because StoreValues derives each key's type from it. The table is shared
// with the caller, not copied: later changes to it show in values, but reach the stored form only
// through another StoreValues. A null table raises an error and leaves the stored form as it was,
// and the next Values rebuilds from that.
void TweenEventComponent::SetValues(ArgTablePtr newValues) {
    values = std::move(newValues);
    StoreValues();
}

// Builds a new table from the stored form. Entry i of keys, slots and alternatives together
// describe one option: its name, its position in the list of its type and, for points and paths,
// which form it has.
void TweenEventComponent::RestoreValues() {
    values = std::make_shared<ArgTable>();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        // Slots count separately for each type: a float, an int and another float have the slots
        // 0, 0 and 1. A slots list shorter than keys raises an error here.
        const int32_t p = At(slots, int32_t(i), "slot");
        // A missing tag counts as none, so alternatives may be shorter than keys. The conditional
        // makes a temporary optional, and the const reference keeps it alive to the end of this
        // pass.
        const std::optional<std::string>& tag = i < alternatives.size() ? alternatives[i] : std::nullopt;
        // The type is not stored but derived from kind and key, so changing eventKind after the
        // values were stored can make a slot point into the wrong list.
        switch (TweenEventParameterMap::TypeOf(eventKind, key)) {
            case T::Int32:
                values->Add(key, At(intValues, p, key));
                break;
            case T::Float:
                values->Add(key, At(floatValues, p, key));
                break;
            case T::Bool:
                values->Add(key, AtBool(boolValues, p, key));
                break;
            case T::String:
                values->Add(key, At(stringValues, p, key));
                break;
            case T::Vector3:
                values->Add(key, At(vectorValues, p, key));
                break;
            case T::Color:
                values->Add(key, At(colourValues, p, key));
                break;
            case T::Space:
                values->Add(key, At(spaceValues, p, key));
                break;
            case T::Easing:
                values->Add(key, At(easingValues, p, key));
                break;
            case T::Loop:
                values->Add(key, At(loopValues, p, key));
                break;
            case T::GameObject:
                values->Add(key, At(objectValues, p, key));
                break;
            case T::Transform:
                values->Add(key, At(transformValues, p, key));
                break;
            case T::AudioClip:
                values->Add(key, At(clipValues, p, key));
                break;
            case T::AudioSource:
                values->Add(key, At(sourceValues, p, key));
                break;
            // A point is either a fixed position or a transform, and the tag tells which list the
            // slot refers to. With no known tag the option is left out of the table.
            case T::PointValue:
                if (tag == VectorTag)
                    values->Add(key, At(vectorValues, p, key));
                else if (tag == TransformTag)
                    values->Add(key, At(transformValues, p, key));
                break;
            // Paths of points or transforms take two steps: the slot selects a list of positions,
            // and each position selects a member. With slot 0 and the positions 1 and 2, the path
            // consists of vectorValues[1] and vectorValues[2]. A path name takes one step and
            // stays text; PlayRoutine turns it into points.
            case T::PathValue:
                if (tag == VectorTag) {
                    PointArray points;
                    // At returns a reference into vectorPaths, so the positions stay valid
                    // throughout the loop.
                    for (int32_t pos : At(vectorPaths, p, key).positions) points.push_back(At(vectorValues, pos, key));
                    values->Add(key, std::move(points));
                } else if (tag == TransformTag) {
                    TransformArray transforms;
                    for (int32_t pos : At(transformPaths, p, key).positions)
                        transforms.push_back(At(transformValues, pos, key));
                    values->Add(key, std::move(transforms));
                } else if (tag == PathNameTag) {
                    values->Add(key, At(stringValues, p, key));
                }
                break;
        }
    }
}

// Writes the table into the stored form, replacing all of it. The lists are first built as locals
// and moved into the members at the end, so an error on the way, such as a null number, leaves the
// old stored form whole.
void TweenEventComponent::StoreValues() {
    if (!values) throw NullReferenceError("Object reference not set to an instance of an object (values).");
    std::vector<std::string> k;
    std::vector<int32_t> s;
    std::vector<std::optional<std::string>> alt;
    std::vector<int32_t> ints;
    std::vector<float> floats;
    std::vector<bool> bools;
    std::vector<std::string> strings;
    std::vector<engine::Vector3> vectors;
    std::vector<engine::Color> colours;
    std::vector<engine::Space> spaces;
    std::vector<EasingKind> easings;
    std::vector<LoopKind> loops;
    std::vector<GameObjectHandle> objects;
    std::vector<TransformHandle> transforms;
    std::vector<ClipHandle> clips;
    std::vector<SourceHandle> sources;
    std::vector<TweenEventIndexList> vPaths;
    std::vector<TweenEventIndexList> tPaths;
    // Plain options have no tag, but still add this empty entry, which keeps alternatives in step
    // with keys.
    const std::optional<std::string> none;

    for (const auto& [key, v] : *values) {
        switch (TweenEventParameterMap::TypeOf(eventKind, key)) {
            case T::Int32:
                // AddOption appends to all three parallel lists and to the list of the value's
                // type, and takes the slot from that list's new size, so the four cannot get out
                // of step.
                AddOption(k, s, ints, alt, key, Exactly<int32_t>(v, key), none);
                break;
            case T::Float:
                AddOption(k, s, floats, alt, key, Exactly<float>(v, key), none);
                break;
            case T::Bool:
                AddOption(k, s, bools, alt, key, Exactly<bool>(v, key), none);
                break;
            case T::String:
                AddOption(k, s, strings, alt, key, Exactly<std::string>(v, key), none);
                break;
            case T::Vector3:
                AddOption(k, s, vectors, alt, key, Exactly<engine::Vector3>(v, key), none);
                break;
            case T::Color:
                AddOption(k, s, colours, alt, key, Exactly<engine::Color>(v, key), none);
                break;
            case T::Space:
                AddOption(k, s, spaces, alt, key, Exactly<engine::Space>(v, key), none);
                break;
            case T::Easing:
                AddOption(k, s, easings, alt, key, Exactly<EasingKind>(v, key), none);
                break;
            case T::Loop:
                AddOption(k, s, loops, alt, key, Exactly<LoopKind>(v, key), none);
                break;
            case T::GameObject:
                // An option without an object is stored as an empty handle, so its key is kept.
                AddOption(k, s, objects, alt, key, HandleOf<GameObjectHandle>(v), none);
                break;
            case T::Transform:
                AddOption(k, s, transforms, alt, key, HandleOf<TransformHandle>(v), none);
                break;
            case T::AudioClip:
                AddOption(k, s, clips, alt, key, HandleOf<ClipHandle>(v), none);
                break;
            case T::AudioSource:
                AddOption(k, s, sources, alt, key, HandleOf<SourceHandle>(v), none);
                break;
            case T::PointValue:
                // A null point goes to the transform form, which can hold an empty handle; a
                // vector cannot be empty. Any other value that is not a transform handle is read
                // as a Vector3.
                if (!v.IsNull() && !v.Is<TransformHandle>())
                    AddOption(k, s, vectors, alt, key, v.As<engine::Vector3>(), std::string(VectorTag));
                else
                    AddOption(k, s, transforms, alt, key, HandleOf<TransformHandle>(v), std::string(TransformTag));
                break;
            case T::PathValue:
                // The form is chosen by what the value holds: points, transforms or a path name. A
                // value that is none of these adds nothing, so its key is absent from the stored
                // form.
                if (const auto* points = v.TryAs<PointArray>()) {
                    TweenEventIndexList list;
                    for (const engine::Vector3& p : *points) {
                        // Path members share this list with single vector options and get no key
                        // of their own. If one vector is already stored, a path of two points
                        // takes the positions 1 and 2.
                        vectors.push_back(p);
                        list.positions.push_back(int32_t(vectors.size()) - 1);
                    }
                    AddOption(k, s, vPaths, alt, key, std::move(list), std::string(VectorTag));
                } else if (const auto* members = v.TryAs<TransformArray>()) {
                    TweenEventIndexList list;
                    for (const TransformHandle& t : *members) {
                        // Works as for points, but in the list shared with single transform
                        // options; a path may therefore hold empty handles as members.
                        transforms.push_back(t);
                        list.positions.push_back(int32_t(transforms.size()) - 1);
                    }
                    AddOption(k, s, tPaths, alt, key, std::move(list), std::string(TransformTag));
                } else if (const auto* name = v.TryAs<std::string>()) {
                    AddOption(k, s, strings, alt, key, *name, std::string(PathNameTag));
                }
                break;
        }
    }
    // Everything is moved in together, because slots and positions are meaningful only with the
    // lists they were counted in.
    keys = std::move(k);
    slots = std::move(s);
    alternatives = std::move(alt);
    intValues = std::move(ints);
    floatValues = std::move(floats);
    boolValues = std::move(bools);
    stringValues = std::move(strings);
    vectorValues = std::move(vectors);
    colourValues = std::move(colours);
    spaceValues = std::move(spaces);
    easingValues = std::move(easings);
    loopValues = std::move(loops);
    objectValues = std::move(objects);
    transformValues = std::move(transforms);
    clipValues = std::move(clips);
    sourceValues = std::move(sources);
    vectorPaths = std::move(vPaths);
    transformPaths = std::move(tPaths);
}

std::shared_ptr<engine::Component> TweenEventComponent::Clone(engine::CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    // The copied pointer would share the original's table. Without it, the copy rebuilds its own
    // table on first use from its own lists, whose handles are remapped below. Changes made to the
    // original's table without StoreValues therefore do not reach the copy.
    copy->values.reset();
    copy->stopped = false;
    // The name belongs to a launch of the original; if it were kept, the copy's first Play would
    // begin with a Stop for it.
    copy->runningTweenName.clear();
    // Objects, transforms and audio sources go through the context's remapping. Clips are left
    // out, so the copy keeps the same clip handles.
    ctx.Remap(copy->objectValues);
    ctx.Remap(copy->transformValues);
    ctx.Remap(copy->sourceValues);
    return copy;
}

// The event is looked up again at each press, so events may be added or renamed while the panel is
// shown. If the target or the event is missing, the error from FindByName leaves this method and
// the buttons after it are not reached in that call.
void TweenEventButtonPanel::OnGUI() {
    if (engine::GUILayout::Button(PlayFirstEventCaption))
        TweenEventComponent::FindByName(panelTarget, FirstEventName).Play();
    // Stop may be pressed before the event has launched; it then cancels a play that is still
    // waiting out its delay.
    if (engine::GUILayout::Button(StopFirstEventCaption))
        TweenEventComponent::FindByName(panelTarget, FirstEventName).Stop();
    if (engine::GUILayout::Button(PlaySecondEventCaption))
        TweenEventComponent::FindByName(panelTarget, SecondEventName).Play();
    if (engine::GUILayout::Button(StopSecondEventCaption))
        TweenEventComponent::FindByName(panelTarget, SecondEventName).Stop();
}

}  // namespace tween
