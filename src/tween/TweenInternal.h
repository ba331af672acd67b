// Helpers shared by the tween engine's sources: typed reads of option
// values, the smoothing steps of the immediate Step operations, and the
// texts of the log messages. Not for use outside src/tween.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "tween/ArgTable.h"
#include "tween/Errors.h"
#include "tween/TweenEngine.h"

namespace tween::detail {

// --- option keys ---------------------------------------------------------------
namespace key {
inline constexpr std::string_view id = "id", target = "target", kind = "kind", variant = "variant", name = "name",
                                  duration = "duration", delay = "delay", easing = "easing", loop = "loop",
                                  colourproperty = "colourproperty", space = "space", local = "local",
                                  realtime = "realtime", onbegin = "onbegin", onstep = "onstep", onend = "onend",
                                  childcopy = "childcopy", amount = "amount", x = "x", y = "y", z = "z",
                                  speed = "speed", position = "position", rotation = "rotation", scale = "scale",
                                  path = "path", facetarget = "facetarget", faceaxis = "faceaxis",
                                  alignwithpath = "alignwithpath", facetime = "facetime", leadin = "leadin",
                                  aimahead = "aimahead", upvector = "upvector", colour = "colour",
                                  redchannel = "redchannel", greenchannel = "greenchannel", bluechannel = "bluechannel",
                                  alphachannel = "alphachannel", alpha = "alpha", withchildren = "withchildren",
                                  from = "from", to = "to", onstepargs = "onstepargs", source = "source",
                                  volume = "volume", pitch = "pitch", clip = "clip";
}  // namespace key

// --- kinds and variants --------------------------------------------------------
namespace kind {
inline constexpr std::string_view value = "value", colour = "colour", audio = "audio", move = "move", scale = "scale",
                                  rotate = "rotate", shake = "shake", punch = "punch", look = "look",
                                  soundshot = "soundshot";
}
namespace variant {
inline constexpr std::string_view to = "to", by = "by", add = "add", position = "position", scale = "scale",
                                  rotation = "rotation", floatValue = "float", vector2 = "vector2", vector3 = "vector3",
                                  colour = "colour", rect = "rect";
}

// --- log messages --------------------------------------------------------------
namespace msg {
inline constexpr std::string_view OddArgumentCount =
    "Tween argument list has an odd number of entries: give keys and values in pairs.";
inline constexpr std::string_view BadColourProperty =
    "Tween option 'colourproperty' is not readable; using the main colour.";
inline constexpr std::string_view BadLoop = "Tween option 'loop' is not readable; the tween does not loop.";
inline constexpr std::string_view BadEasing = "Tween option 'easing' is not readable; using the default easing.";
inline constexpr std::string_view BadSpace = "Tween option 'space' is not readable; using the object's own axes.";
inline constexpr std::string_view BadCallback =
    "Tween callback is neither a message name nor a tween callback; the tween ends.";
inline constexpr std::string_view CallbackFailed = "Tween callback failed; the tween goes on: ";
inline constexpr std::string_view NoTable = "Tween component has no argument table; it removes itself.";
inline constexpr std::string_view NoApply = "Tween has no operation for its kind and variant; it ends: ";
inline constexpr std::string_view PolylineAlt = "Path drawing: the alternative line method is not available.";
inline constexpr std::string_view CurveAlt = "Curve drawing: the alternative line method is not available.";
inline constexpr std::string_view CameraFadeMissing =
    "Camera fade needs the fade overlay: create it with CreateFadeOverlay first.";
inline constexpr std::string_view ValueOptionsMissing = "Value tween needs 'from', 'to' and 'onstep'.";
inline constexpr std::string_view ValueTypeUnsupported =
    "Value tween 'from' must be a float, Vector2, Vector3, Color or Rect.";
inline constexpr std::string_view PathOnePoint = "Move along a path needs at least two points.";
inline constexpr std::string_view AudioFromNoSource = "Audio tween from: no audio source given or on the object.";
inline constexpr std::string_view AudioNoSource = "Audio tween: no audio source given or on the object.";
inline constexpr std::string_view StepAudioNoSource = "Audio step: no audio source given or on the object.";
inline constexpr std::string_view LookNoTarget = "Look tween needs a look target ('facetarget').";
inline constexpr std::string_view StepLookNoTarget = "Look step needs a look target ('facetarget').";
}  // namespace msg

// --- typed reads ---------------------------------------------------------------

[[noreturn]] void ThrowNull(std::string_view what);

// The value under key must hold exactly the type; a null value is a null
// reference, another type a BadValueCast.
template <class T>
const T& As(const engine::Value& v, std::string_view what = "option") {
    if (v.IsNull()) ThrowNull(what);
    return v.As<T>();
}
template <class T>
const T& Read(const ArgTable& t, std::string_view k) {
    const engine::Value* v = t.Find(k);
    if (v == nullptr) ThrowNull(k);
    return As<T>(*v, k);
}
inline float ReadFloat(const ArgTable& t, std::string_view k) { return Read<float>(t, k); }
inline bool ReadBool(const ArgTable& t, std::string_view k) { return Read<bool>(t, k); }
inline const engine::Vector3& ReadVector3(const ArgTable& t, std::string_view k) { return Read<engine::Vector3>(t, k); }

// Text of an option: nothing when absent; a cast failure for another type.
std::optional<std::string> ReadText(const ArgTable& t, std::string_view k);

inline bool IsTransform(const engine::Value& v) { return v.Is<TransformRef>(); }
inline bool IsVector3(const engine::Value& v) { return v.Is<engine::Vector3>(); }
// The transform of a boxed handle; a dead one is a null reference.
engine::Transform& TransformOf(const engine::Value& v, std::string_view what);
engine::GameObject& Live(const GameObjectRef& go, std::string_view what = "target");

// A path option: an array of points, or an array of transforms whose world
// positions are read now.
PointArray ReadPath(const engine::Value& v);

// `local` when given, else the default.
inline bool ReadLocal(const ArgTable& t) {
    return t.Has(key::local) ? ReadBool(t, key::local) : TweenDefaults::IsLocal;
}

// The axis options x, y and z that are present replace the components of v.
void SetAxes(const ArgTable& t, engine::Vector3& v);
// The axis options x, y and z that are present, times factor, are added to
// the components of v.
void AddAxes(const ArgTable& t, engine::Vector3& v, float factor = 1.0f);
// `amount`, else the axis options over zero.
engine::Vector3 AmountOption(const ArgTable& t);

// The run time at option `speed` over distance; duration without it.
float SpeedDuration(const ArgTable& t, float distance, float duration);
// The same for the way from workVector3[0] to workVector3[1], put into
// durationSeconds.
void SpeedOverTargets(TweenEngine& tw);

// A transform under option k is replaced by what it is now: `position`,
// `rotation` and `scale` take its world position, world Euler angles and
// local scale. Any other value is left as it is.
void ExpandTransformOption(ArgTable& t, std::string_view k);

// The end angles e moved to where turning the shorter way from s ends
// (AngleLerp at 1 on each component).
engine::Vector3 ShorterWayEnd(const engine::Vector3& s, const engine::Vector3& e);

// Marks the table with its kind and variant and starts the tween.
void LaunchAs(const GameObjectRef& target, const ArgTablePtr& args, std::string_view kind, std::string_view variant);

// Moves tr by delta; while it is being turned to a look target (`facing`),
// along the axes it had at the start (startAngles), not the turned ones.
void TranslateOnStartAxes(engine::Transform& tr, bool facing, const engine::Vector3& startAngles,
                          const engine::Vector3& delta, engine::Space space);

// The newest version any table has been given (ArgTable::version): while
// it stays the same, no table has had a key added or removed.
uint64_t LatestTableVersion();

// For the easings computed as (end - start) * k + start with k a function
// of the progress alone, and costly (a power, a sine or a root): k at
// progress t. Each component then costs one multiply-add and comes out as
// the very bits of the function itself. False for the other easings.
bool EasingFactor(EasingFunction f, float t, float& k);

// Each component eased from s to e at progress p, x first.
inline engine::Vector3 Ease(EasingFunction f, const engine::Vector3& s, const engine::Vector3& e, float p) {
    engine::Vector3 v;
    if (float k; EasingFactor(f, p, k)) {
        // The curve's costly part once for the three components.
        v.x = (e.x - s.x) * k + s.x;
        v.y = (e.y - s.y) * k + s.y;
        v.z = (e.z - s.z) * k + s.z;
        return v;
    }
    v.x = f(s.x, e.x, p);
    v.y = f(s.y, e.y, p);
    v.z = f(s.z, e.z, p);
    return v;
}

// --- smoothing -----------------------------------------------------------------

// One smooth-damp step from c towards e over smoothing time s, starting at
// rest, without speed limit.
inline float SmoothStep(float c, float e, float s, float dt) {
    s = s > 0.0001f ? s : 0.0001f;
    const float w = 2.0f / s;
    const float x = w * dt;
    const float k = 1.0f / (((1.0f + x) + 0.48f * x * x) + 0.235f * x * x * x);
    float out = e + ((c - e) * (1.0f + x)) * k;
    if ((e - c > 0.0f) == (out > e)) out = e;
    return out;
}
// The same along the shorter way round the circle (degrees).
inline float SmoothStepAngle(float c, float e, float s, float dt) {
    const float diff = e - c;
    float d = diff - std::floor(diff / 360.0f) * 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return SmoothStep(c, c + d, s, dt);
}

// Both of the above on each component.
inline engine::Vector3 SmoothStep(const engine::Vector3& c, const engine::Vector3& e, float s, float dt) {
    return {SmoothStep(c.x, e.x, s, dt), SmoothStep(c.y, e.y, s, dt), SmoothStep(c.z, e.z, s, dt)};
}
inline engine::Vector3 SmoothStepAngle(const engine::Vector3& c, const engine::Vector3& e, float s, float dt) {
    return {SmoothStepAngle(c.x, e.x, s, dt), SmoothStepAngle(c.y, e.y, s, dt), SmoothStepAngle(c.z, e.z, s, dt)};
}

// The smoothing time of a Step operation: duration x the step-time factor,
// or the default step time.
float StepSmoothing(const ArgTable& t);

}  // namespace tween::detail
