/*
 * Stateless helpers: results depend on the arguments, apart from the screen density and platform
 * that the DPI adjustment reads and the camera used for world quads. Larger helpers are built from
 * smaller ones, so a change low down spreads: index wrapping closes the quad loops in the distance
 * code, and angle wrapping picks the turning direction. All springs share one millisecond count,
 * which ties their speed to elapsed time rather than to the number of frames. The damping pair
 * also writes the reduced velocity back through its reference, so the caller must keep that
 * variable between frames.
 */
#include "uikit/UIMathUtil.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace uikit {

using engine::Mathf;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Needs max to be at least 1, since the upper limit returned is max - 1.
int UIMathUtil::ClampIndex(int value, int max) {
    if (value < 0) return 0;
    if (value < max) return value;
    return max - 1;
}

int UIMathUtil::RepeatIndex(int value, int max) {
    if (max < 1) return 0;
    // The same as adding / subtracting max one step at a time, without the walk.
    int r = value % max;
    // The C++ remainder takes the sign of the dividend, so a negative one is lifted by max: -1
    // with max 4 gives -1, then 3.
    return r < 0 ? r + max : r;
}

// Both ends of the range stay as they are: 180 and -180 are not folded into each other.
float UIMathUtil::WrapAngle(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

// Flooring rather than truncating keeps negatives in range: -0.25 becomes 0.75.
float UIMathUtil::Wrap01(float value) { return value - float(Mathf::FloorToInt(value)); }

float UIMathUtil::RotateTowards(float from, float to, float maxAngle) {
    // Wrapping the difference takes the shorter way round: from 350 to 10 is -340, wrapped to 20,
    // so a maxAngle of 5 gives 355. The result itself is not wrapped and can pass 360.
    float d = WrapAngle(to - from);
    if (std::fabs(d) > maxAngle) d = maxAngle * Mathf::Sign(d);
    return from + d;
}

int UIMathUtil::AdjustByDPI(float height) {
    float dpi = engine::Screen::dpi();
    // A density of 0 would divide by zero below, so a per-platform default replaces it.
    if (dpi == 0.0f) {
        auto p = engine::Application::platform();
        dpi = (p == engine::RuntimePlatform::IPhonePlayer || p == engine::RuntimePlatform::Android) ? 160.0f : 96.0f;
    }
    int h = Mathf::RoundToInt(height * 96.0f / dpi);
    // Odd heights go up to the next even number: 101 at 96 dpi becomes 102.
    if ((h & 1) == 1) ++h;
    return h;
}

int UIMathUtil::HexToDecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Any other character counts as 15, the same as F, so callers cannot tell bad input from a
    // real F.
    return 15;
}

char UIMathUtil::DecimalToHexChar(int n) {
    if (n > 15) return 'F';
    if (n >= 10) return char('A' + (n - 10));
    return char(48 + n);
}

std::string UIMathUtil::DecimalToHex24(int n) {
    static const char kDigits[] = "0123456789ABCDEF";
    // Only the low 24 bits are kept, so -1 gives FFFFFF. Digits are filled from the right over a
    // string of zeros, which keeps leading zeros.
    uint32_t v = uint32_t(n) & 0xFFFFFFu;
    std::string out(6, '0');
    for (int i = 5; i >= 0; --i) {
        out[size_t(i)] = kDigits[v & 15u];
        v >>= 4;
    }
    return out;
}

int32_t UIMathUtil::ColorToInt(const engine::Color& c) {
    // Channels are not clamped: a value outside 0..1 spills into its
    // neighbours' bits, as the packing always did.
    int32_t r = Mathf::RoundToInt(c.r * 255.0f), g = Mathf::RoundToInt(c.g * 255.0f);
    int32_t b = Mathf::RoundToInt(c.b * 255.0f), a = Mathf::RoundToInt(c.a * 255.0f);
    // Red lands in the top byte and alpha in the lowest: opaque red is 0xFF0000FF.
    return engine::Shl32(r, 24) | engine::Shl32(g, 16) | engine::Shl32(b, 8) | a;
}

engine::Color UIMathUtil::IntToColor(int32_t v) {
    const float k = 0.003921569f;
    // The mask after each shift removes the sign bits that a negative v drags down, as happens
    // when red is 128 or more.
    return {float((v >> 24) & 255) * k, float((v >> 16) & 255) * k, float((v >> 8) & 255) * k, float(v & 255) * k};
}

std::string UIMathUtil::IntToBinary(int value, int bits) {
    std::string s;
    for (int i = bits - 1; i >= 0; --i) {
        if (i + 1 == 8 || i + 1 == 16 || i + 1 == 24) s += ' ';
        // The mask on the shift count keeps it below 32, as shifting a 32-bit value further is
        // undefined.
        s += ((uint32_t(value) >> unsigned(i & 31)) & 1u) ? '1' : '0';
    }
    return s;
}

Rect UIMathUtil::ConvertToPixels(const Rect& r, int width, int height, bool round) {
    float xMin = r.xMin() * float(width), xMax = r.xMax() * float(width);
    // The vertical axis flips, so the old top edge becomes the new yMin: with height 100, 0.75..1
    // becomes 0..25.
    float yMin = (1.0f - r.yMax()) * float(height), yMax = (1.0f - r.yMin()) * float(height);
    if (round) {
        xMin = float(Mathf::RoundToInt(xMin));
        xMax = float(Mathf::RoundToInt(xMax));
        yMin = float(Mathf::RoundToInt(yMin));
        yMax = float(Mathf::RoundToInt(yMax));
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect UIMathUtil::ConvertToTexCoords(const Rect& r, int width, int height) {
    // Without a size there is nothing to divide by, so the rectangle comes back unchanged.
    if (width == 0 || height == 0) return r;
    float w = float(width), h = float(height);
    return Rect::MinMaxRect(r.xMin() / w, 1.0f - r.yMax() / h, r.xMax() / w, 1.0f - r.yMin() / h);
}

Rect UIMathUtil::MakePixelPerfect(const Rect& r) {
    Rect o = r;
    o.SetXMin(float(Mathf::RoundToInt(o.xMin())));
    o.SetYMin(float(Mathf::RoundToInt(o.yMin())));
    o.SetXMax(float(Mathf::RoundToInt(o.xMax())));
    o.SetYMax(float(Mathf::RoundToInt(o.yMax())));
    return o;
}

Rect UIMathUtil::MakePixelPerfect(const Rect& r, int width, int height) {
    // Goes through pixels and back: with width 64, an xMin of 0.26 is 16.64, rounds to 17 and
    // returns as 0.265625.
    Rect p = MakePixelPerfect(ConvertToPixels(r, width, height, true));
    return ConvertToTexCoords(p, width, height);
}

float UIMathUtil::DistanceToLineSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    Vector2 ab = b - a;
    float l2 = ab.sqrMagnitude();
    if (l2 == 0.0f) return (p - a).magnitude();
    // t is where the point projects onto the line, 0 at a and 1 at b; outside that range the
    // nearest point is an end.
    float t = Vector2::Dot(p - a, ab) / l2;
    if (t < 0.0f) return (p - a).magnitude();
    if (t > 1.0f) return (p - b).magnitude();
    return (p - (a + ab * t)).magnitude();
}

// Counts how many edges a ray from the mouse towards larger x crosses; an odd count means inside,
// which gives 0. The first pass compares point 0 with itself and never crosses, and the last one
// closes the quad from point 3 to point 0.
float UIMathUtil::DistanceToRectangle(const Vector2* points, const Vector2& mouse) {
    bool inside = false;
    int j = 4;
    for (int i = 0; i < 5; ++i) {
        const Vector2& pa = points[RepeatIndex(i, 4)];
        const Vector2& pb = points[RepeatIndex(j, 4)];
        // The first test also guards the division: it fails when both ends have the same y.
        if ((pa.y > mouse.y) != (pb.y > mouse.y) && mouse.x < (pb.x - pa.x) * (mouse.y - pa.y) / (pb.y - pa.y) + pa.x)
            inside = !inside;
        j = i;
    }
    if (inside) return 0.0f;
    // Distances are never negative, so -1 marks that no edge has been measured yet.
    float closest = -1.0f;
    for (int i = 0; i < 4; ++i) {
        float d = DistanceToLineSegment(mouse, points[i], points[RepeatIndex(i + 1, 4)]);
        if (d < closest || closest < 0.0f) closest = d;
    }
    return closest;
}

float UIMathUtil::DistanceToRectangle(const Vector3* worldPoints, const Vector2& mousePos, const engine::Camera& cam) {
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = Vector2(cam.WorldToScreenPoint(worldPoints[i]));
    return DistanceToRectangle(screen, mousePos);
}

namespace {
// The cap bounds the loops after a long stall. A frame of 0.0166 s gives 17 steps; one under half
// a millisecond gives none, so nothing moves.
int SpringSteps(float deltaTime) { return Mathf::RoundToInt(deltaTime > 1.0f ? 1000.0f : deltaTime * 1000.0f); }
}  // namespace

// Each step closes the same share of the remaining gap: strength 10 over 17 ms leaves 0.99^17,
// about 0.843, and returns about 0.157.
float UIMathUtil::SpringLerp(float strength, float deltaTime) {
    int ms = SpringSteps(deltaTime);
    float factor = 0.0f;
    const float step = strength * 0.001f;
    for (int i = 0; i < ms; ++i) factor = Mathf::Lerp(factor, 1.0f, step);
    return factor;
}

float UIMathUtil::SpringLerp(float from, float to, float strength, float deltaTime) {
    int ms = SpringSteps(deltaTime);
    const float step = strength * 0.001f;
    for (int i = 0; i < ms; ++i) from = Mathf::Lerp(from, to, step);
    return from;
}

Vector2 UIMathUtil::SpringLerp(const Vector2& from, const Vector2& to, float strength, float deltaTime) {
    return Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 UIMathUtil::SpringLerp(const Vector3& from, const Vector3& to, float strength, float deltaTime) {
    return Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

engine::Quaternion UIMathUtil::SpringLerp(const engine::Quaternion& from, const engine::Quaternion& to, float strength,
                                          float deltaTime) {
    return engine::Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

namespace {
// total = d^ms and the covered share (total - 1) / ln d of a damping step.
void DampenFactors(float strength, float deltaTime, float& total, float& covered) {
    const float d = 1.0f - strength * 0.001f;
    const int ms = SpringSteps(deltaTime);
    total = std::pow(d, float(ms));
    // Integral of d^t over the step, standing in for a per-millisecond sum: strength 9 over 17 ms
    // gives about 15.8. Strength must lie strictly between 0 and 1000, since ln d is 0 at one end
    // and undefined at the other.
    covered = (total - 1.0f) / std::log(d);
}
}  // namespace

Vector2 UIMathUtil::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    float total = 1.0f, covered = 0.0f;
    DampenFactors(strength, deltaTime, total, covered);
    // The distance uses the velocity from before damping, so it must be taken before the next line
    // overwrites it.
    Vector2 offset = velocity * covered;
    velocity = velocity * total;
    return offset * 0.06f;
}

Vector3 UIMathUtil::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    float total = 1.0f, covered = 0.0f;
    DampenFactors(strength, deltaTime, total, covered);
    Vector3 offset = velocity * covered;
    velocity = velocity * total;
    return offset * 0.06f;
}

int UIMathUtil::PivotFromOffset(float x, float y) {
    int column = x == 0.0f ? 0 : (x == 1.0f ? 2 : 1);
    int row = y == 1.0f ? 0 : (y == 0.0f ? 2 : 1);
    // Three pivots per row, counted from the top: (1, 0) is row 2, column 2, giving 8.
    return row * 3 + column;
}

// The left column and bottom row match no branch and keep 0, as does a number outside 0..8.
Vector2 UIMathUtil::PivotOffset(int pivot) {
    Vector2 v;
    if (pivot == 1 || pivot == 4 || pivot == 7)
        v.x = 0.5f;
    else if (pivot == 2 || pivot == 5 || pivot == 8)
        v.x = 1.0f;
    if (pivot >= 0 && pivot <= 2)
        v.y = 1.0f;
    else if (pivot >= 3 && pivot <= 5)
        v.y = 0.5f;
    return v;
}

Vector2 UIMathUtil::ConstrainRect(const Vector2& rectMin, const Vector2& rectMax, Vector2 areaMin, Vector2 areaMax) {
    Vector2 offset;
    Vector2 content = rectMax - rectMin, area = areaMax - areaMin;
    // Oversized content widens the local copy of the area by the excess on both sides, so the
    // checks below keep the area covered. Content -30..90 over area 0..100 has an excess of 20,
    // the limits become -20..120, and the offset of 10 moves it to -20..100.
    if (content.x > area.x) {
        float diff = content.x - area.x;
        areaMin.x -= diff;
        areaMax.x += diff;
    }
    if (content.y > area.y) {
        float diff = content.y - area.y;
        areaMin.y -= diff;
        areaMax.y += diff;
    }
    if (rectMin.x < areaMin.x) offset.x += areaMin.x - rectMin.x;
    if (rectMax.x > areaMax.x) offset.x -= rectMax.x - areaMax.x;
    if (rectMin.y < areaMin.y) offset.y += areaMin.y - rectMin.y;
    if (rectMax.y > areaMax.y) offset.y -= rectMax.y - areaMax.y;
    return offset;
}

}  // namespace uikit
