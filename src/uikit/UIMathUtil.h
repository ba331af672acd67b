// The UI kit's numbers and geometry: index and angle wrapping, hexadecimal
// and colour packing, pixel / texture-coordinate rectangles, the frame-rate
// independent spring, distances in screen space, pivot factors, and the
// tools that measure and move elements (bounds, edge moves, resizing).
//
// Rounding: "round" is the engine's Mathf::RoundToInt (halves to the even
// neighbour); anchored edges use floor(v + 0.5).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace uikit {

class UIAnchoredRect;
class UIElement;

// Pivot numbering of elements: 0 top-left, 1 top, 2 top-right, 3 left,
// 4 centre, 5 right, 6 bottom-left, 7 bottom, 8 bottom-right.
struct UIElementPivot {
    static constexpr int TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6,
                         Bottom = 7, BottomRight = 8;
};

class UIMathUtil {
public:
    // --- numbers, indices and angles ---
    static float LerpUnclamped(float from, float to, float factor) { return to * factor + (1.0f - factor) * from; }
    static float Lerp(float from, float to, float factor) { return LerpUnclamped(from, to, factor); }
    static int ClampIndex(int value, int max);
    static int RepeatIndex(int value, int max);
    static float WrapAngle(float degrees);
    static float Wrap01(float value);
    static float RotateTowards(float from, float to, float maxAngle);
    static int AdjustByDPI(float height);

    // --- text and colour packing ---
    static int HexToDecimal(char c);
    static char DecimalToHexChar(int n);
    static std::string DecimalToHex24(int n);
    static int32_t ColorToInt(const engine::Color& c);
    static engine::Color IntToColor(int32_t v);
    static std::string IntToBinary(int value, int bits);

    // --- rectangles ---
    static engine::Rect ConvertToPixels(const engine::Rect& r, int width, int height, bool round);
    static engine::Rect ConvertToTexCoords(const engine::Rect& r, int width, int height);
    static engine::Rect MakePixelPerfect(const engine::Rect& r);
    static engine::Rect MakePixelPerfect(const engine::Rect& r, int width, int height);

    // --- distances ---
    static float DistanceToLineSegment(const engine::Vector2& point, const engine::Vector2& a,
                                       const engine::Vector2& b);
    // points: four screen points in order around the quad.
    static float DistanceToRectangle(const engine::Vector2* screenPoints, const engine::Vector2& mousePos);
    static float DistanceToRectangle(const engine::Vector3* worldPoints, const engine::Vector2& mousePos,
                                     const engine::Camera& cam);

    // --- springs: one Lerp per millisecond of frame time, at most 1000 ---
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static engine::Vector2 SpringLerp(const engine::Vector2& from, const engine::Vector2& to, float strength,
                                      float deltaTime);
    static engine::Vector3 SpringLerp(const engine::Vector3& from, const engine::Vector3& to, float strength,
                                      float deltaTime);
    static engine::Quaternion SpringLerp(const engine::Quaternion& from, const engine::Quaternion& to, float strength,
                                         float deltaTime);

    // Velocity damping in whole milliseconds (at most 1000 a call): the
    // velocity keeps (1 - strength / 1000) of itself per millisecond; the
    // result is the distance covered over the step, scaled by 0.06.
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);
    static engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaTime);

    // --- pivots ---
    static engine::Vector2 PivotOffset(int pivot);
    // The pivot of an offset (exact comparisons: 0 and 1 are the edges,
    // anything else the middle).
    static int PivotFromOffset(float x, float y);

    // The movement that brings the rectangle rectMin..rectMax inside the
    // area (or, when it is larger, over it).
    static engine::Vector2 ConstrainRect(const engine::Vector2& rectMin, const engine::Vector2& rectMax,
                                         engine::Vector2 areaMin, engine::Vector2 areaMax);

    // --- element bounds and edge moves ---
    // The box around the world corners of the elements under `content`, in
    // `relativeTo`'s local space; the zero box when there are none.
    static engine::Bounds RelativeWidgetBounds(engine::Transform* t, bool considerInactive = false);
    static engine::Bounds RelativeWidgetBoundsEx(engine::Transform* relativeTo, engine::Transform* content,
                                                 bool considerInactive = false);
    static engine::Bounds RelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content) {
        return RelativeWidgetBoundsEx(relativeTo, content, false);
    }
    // The world box around the corners of the enabled elements on t and its
    // active children; a zero box at t without elements, the zero box at
    // the origin without t.
    static engine::Bounds AbsoluteWidgetBounds(engine::Transform* t);
    static void MoveRect(UIAnchoredRect& rect, float x, float y);
    static void MoveElement(UIElement& element, float x, float y);
    static void AdjustElement(UIElement& element, float left, float bottom, float right, float top, int minWidth = 2,
                              int minHeight = 2, int maxWidth = 100000, int maxHeight = 100000);
    static void ResizeElement(UIElement& element, int pivot, float x, float y, int minWidth = 2, int minHeight = 2,
                              int maxWidth = 100000, int maxHeight = 100000);
    // The names the dragging components use for the two operations above.
    static void AdjustWidgetEdges(UIElement& element, float left, float bottom, float right, float top,
                                  int minWidth = 2, int minHeight = 2, int maxWidth = 100000, int maxHeight = 100000) {
        AdjustElement(element, left, bottom, right, top, minWidth, minHeight, maxWidth, maxHeight);
    }
    static void ResizeWidget(UIElement& element, int pivot, float x, float y, int minWidth = 2, int minHeight = 2,
                             int maxWidth = 100000, int maxHeight = 100000) {
        ResizeElement(element, pivot, x, y, minWidth, minHeight, maxWidth, maxHeight);
    }
};

}  // namespace uikit
