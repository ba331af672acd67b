// Drawing paths with the engine's gizmo lines: straight polylines and the
// spline curve through the points.
#include "engine/core/Log.h"
#include "engine/render/Gui.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Color;
using engine::Vector3;
namespace msg = detail::msg;

namespace {

// A method equal to neither name passes through the render loops without drawing or logging.
constexpr std::string_view kGizmoLines = "gizmolines";
constexpr std::string_view kAltLines = "altlines";

// Copies the world positions at the time of the call. A null entry goes to ThrowNull before it is
// dereferenced, so no partial path is drawn.
PointArray Positions(std::span<const TransformRef> path) {
    PointArray out;
    out.reserve(path.size());
    for (const TransformRef& t : path) {
        if (!t) detail::ThrowNull("path transform");
        out.push_back(t->position());
    }
    return out;
}

// An empty path returns here, before the gizmo colour is touched.
void Polyline(std::span<const Vector3> points, const Color& colour, std::string_view method) {
    if (points.empty()) return;
    TweenEngine::RenderPolyline(points, colour, method);
}
void Polyline(std::span<const TransformRef> points, const Color& colour, std::string_view method) {
    if (points.empty()) return;
    // The temporary array from Positions lives until the end of this full expression, so the span
    // made from it stays valid for the whole call.
    TweenEngine::RenderPolyline(Positions(points), colour, method);
}
void Curve(std::span<const Vector3> points, const Color& colour, std::string_view method) {
    // Needed because BuildControlPoints throws on an empty path; with this check an empty path
    // simply draws nothing.
    if (points.empty()) return;
    TweenEngine::RenderCurve(points, colour, method);
}
void Curve(std::span<const TransformRef> points, const Color& colour, std::string_view method) {
    if (points.empty()) return;
    TweenEngine::RenderCurve(Positions(points), colour, method);
}

}  // namespace

// The colour is set before the size check, so a single point changes the gizmo colour without
// drawing a line. Four points give three lines.
void TweenEngine::RenderPolyline(std::span<const Vector3> points, const Color& colour, std::string_view method) {
    engine::Gizmos::SetColor(colour);
    if (points.size() < 2) return;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (method == kGizmoLines)
            engine::Gizmos::DrawLine(points[i], points[i + 1]);
        else if (method == kAltLines)
            engine::Debug::LogError(msg::PolylineAlt);
    }
}

// Draws twenty straight pieces per path point, so three points give 60, and the last k samples t =
// 1 exactly. At least two points are needed: one point gives three control points, for which the
// first SampleSpline throws, before the colour is set.
void TweenEngine::RenderCurve(std::span<const Vector3> points, const Color& colour, std::string_view method) {
    const PointArray cp = BuildControlPoints(points);
    Vector3 p = SampleSpline(cp, 0.0f);
    engine::Gizmos::SetColor(colour);
    const int segments = int(points.size()) * 20;
    for (int k = 1; k <= segments; ++k) {
        const Vector3 q = SampleSpline(cp, float(k) / float(segments));
        if (method == kGizmoLines)
            engine::Gizmos::DrawLine(q, p);
        else if (method == kAltLines)
            engine::Debug::LogError(msg::CurveAlt);
        p = q;
    }
}

// Each group has the same four forms; the plain and the Gizmo groups draw
// gizmo lines, the Alt groups only report that their method is missing.
#define TWEEN_DRAW_GROUP(Name, Worker, Method)                                                                \
    void TweenEngine::Name(std::span<const Vector3> p) { Worker(p, TweenDefaults::PathColour, Method); }      \
    void TweenEngine::Name(std::span<const Vector3> p, const Color& c) { Worker(p, c, Method); }              \
    void TweenEngine::Name(std::span<const TransformRef> p) { Worker(p, TweenDefaults::PathColour, Method); } \
    void TweenEngine::Name(std::span<const TransformRef> p, const Color& c) { Worker(p, c, Method); }

// The span type picks the matching worker overload, so transform paths pass through Positions and
// point paths do not.
TWEEN_DRAW_GROUP(DrawPolyline, Polyline, kGizmoLines)
TWEEN_DRAW_GROUP(DrawPolylineGizmo, Polyline, kGizmoLines)
TWEEN_DRAW_GROUP(DrawPolylineAlt, Polyline, kAltLines)
TWEEN_DRAW_GROUP(DrawCurve, Curve, kGizmoLines)
TWEEN_DRAW_GROUP(DrawCurveGizmo, Curve, kGizmoLines)
TWEEN_DRAW_GROUP(DrawCurveAlt, Curve, kAltLines)

#undef TWEEN_DRAW_GROUP

}  // namespace tween
