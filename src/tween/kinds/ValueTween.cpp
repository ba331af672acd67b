// Value tweens: a plain float, Vector2, Vector3, Color or Rect eased from
// `from` to `to`, reported to the `onstep` callback as its parameter.
#include "engine/core/Log.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Color;
using engine::Rect;
using engine::Value;
using engine::Vector2;
using engine::Vector3;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;
namespace msg = detail::msg;

// Checks the options before anything is launched: a table without onstep, from or to, or with an
// unsupported type, logs an error and starts nothing. The type of from alone picks the variant;
// the generators then read to as that same type.
void TweenEngine::StartValue(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    if (!args->Has(key::onstep) || !args->Has(key::from) || !args->Has(key::to)) {
        engine::Debug::LogError(msg::ValueOptionsMissing);
        return;
    }
    args->Set(key::kind, std::string(kind::value));
    // A reference into the table, taken after kind is written and last used before variant is
    // written, so no Set runs while it is needed.
    const Value& from = *args->Find(key::from);
    std::string_view v;
    if (from.Is<Vector2>())
        v = variant::vector2;
    else if (from.Is<Vector3>())
        v = variant::vector3;
    else if (from.Is<Rect>())
        v = variant::rect;
    else if (from.Is<float>())
        v = variant::floatValue;
    else if (from.Is<Color>())
        v = variant::colour;
    else {
        engine::Debug::LogError(msg::ValueTypeUnsupported);
        return;
    }
    args->Set(key::variant, std::string(v));
    // Linear is only the fallback; an easing the caller gave is kept.
    if (!args->Has(key::easing)) args->Set(key::easing, EasingKind::Linear);
    Launch(target, args);
}

// Slots 0 and 1 hold the two ends, slot 2 the eased value of the latest step; the other value
// kinds use the same layout. SpeedDuration gets the current duration and its result replaces it.
void TweenEngine::GenerateValueFloatTargets() {
    workFloats.assign(3, 0.0f);
    workFloats[0] = detail::Read<float>(*argTable, key::from);
    workFloats[1] = detail::Read<float>(*argTable, key::to);
    durationSeconds = detail::SpeedDuration(*argTable, workFloats[1] - workFloats[0], durationSeconds);
}

void TweenEngine::GenerateValueVector2Targets() {
    workVector2.assign(3, Vector2());
    workVector2[0] = detail::Read<Vector2>(*argTable, key::from);
    workVector2[1] = detail::Read<Vector2>(*argTable, key::to);
    // Both ends are widened to Vector3 so that its Distance can be used; from (0, 0) to (3, 4)
    // gives 5.
    const float distance = Vector3::Distance(Vector3(workVector2[0]), Vector3(workVector2[1]));
    durationSeconds = detail::SpeedDuration(*argTable, distance, durationSeconds);
}

void TweenEngine::GenerateValueVector3Targets() {
    workVector3.assign(3, Vector3());
    workVector3[0] = detail::Read<Vector3>(*argTable, key::from);
    workVector3[1] = detail::Read<Vector3>(*argTable, key::to);
    // Called once both ends are stored, since it is given the whole engine object instead of a
    // distance.
    detail::SpeedOverTargets(*this);
}

void TweenEngine::GenerateValueColourTargets() {
    // The colour store is a list of rows; a value tween uses one row with the usual three slots.
    // Unlike the float and vector kinds, the duration is left as it was.
    workColours.assign(1, std::vector<Color>(3));
    workColours[0][0] = detail::Read<Color>(*argTable, key::from);
    workColours[0][1] = detail::Read<Color>(*argTable, key::to);
}

void TweenEngine::GenerateValueRectTargets() {
    workRects.assign(3, Rect());
    workRects[0] = detail::Read<Rect>(*argTable, key::from);
    workRects[1] = detail::Read<Rect>(*argTable, key::to);
}

void TweenEngine::ApplyValueFloatTargets() {
    workFloats[2] = easingFunction(workFloats[0], workFloats[1], progress);
    // On the last step the callback gets the exact end value, as easing arithmetic may miss it by
    // a rounding error. From 0 to 10 with linear easing, progress 0.25 reports 2.5 and progress 1
    // reports the stored 10.
    argTable->Set(key::onstepargs, progress == 1.0f ? workFloats[1] : workFloats[2]);
}

void TweenEngine::ApplyValueVector2Targets() {
    Vector2& now = workVector2[2];
    now.x = easingFunction(workVector2[0].x, workVector2[1].x, progress);
    now.y = easingFunction(workVector2[0].y, workVector2[1].y, progress);
    argTable->Set(key::onstepargs, progress == 1.0f ? workVector2[1] : now);
}

void TweenEngine::ApplyValueVector3Targets() {
    // The assignment yields slot 2 itself, so now refers to the stored value and not to a
    // temporary.
    const Vector3& now = workVector3[2] = detail::Ease(easingFunction, workVector3[0], workVector3[1], progress);
    argTable->Set(key::onstepargs, progress == 1.0f ? workVector3[1] : now);
}

void TweenEngine::ApplyValueColourTargets() {
    std::vector<Color>& row = workColours[0];
    Color& now = row[2];
    now.r = easingFunction(row[0].r, row[1].r, progress);
    now.g = easingFunction(row[0].g, row[1].g, progress);
    now.b = easingFunction(row[0].b, row[1].b, progress);
    now.a = easingFunction(row[0].a, row[1].a, progress);
    argTable->Set(key::onstepargs, progress == 1.0f ? row[1] : now);
}

void TweenEngine::ApplyValueRectTargets() {
    // Position and size are eased in place as four separate numbers, so the rectangle can move and
    // grow at once.
    Rect& now = workRects[2];
    now.x = easingFunction(workRects[0].x, workRects[1].x, progress);
    now.y = easingFunction(workRects[0].y, workRects[1].y, progress);
    now.width = easingFunction(workRects[0].width, workRects[1].width, progress);
    now.height = easingFunction(workRects[0].height, workRects[1].height, progress);
    argTable->Set(key::onstepargs, progress == 1.0f ? workRects[1] : now);
}

}  // namespace tween
