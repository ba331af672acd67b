/*
 * Does the engine's arithmetic on scalars, vectors, quaternions, 4x4 matrices, simple shapes and
 * colours. Nothing here keeps state between calls; the SmoothDamp functions carry theirs in the
 * caller's currentVelocity. Matrices are column-major and act on column vectors, and quaternions
 * are expanded into the same form where angles are read back. Degenerate input mostly gets a fixed
 * fallback such as zero or identity, while a bad index throws std::out_of_range through BadIndex.
 * The small helpers in the unnamed namespaces are shared by the functions below them.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

// Truncates towards zero but saturates at the ends, because casting NaN or an out-of-range double
// to an integer is undefined in C++. NaN gives 0 and 3e9 gives 2147483647.
int32_t FloatToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    // Truncation pulls anything above -2147483649 back into range: -2147483648.9 casts to
    // -2147483648. That is why the bound sits one below the minimum.
    if (v <= -2147483649.0) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

int64_t FloatToInt64(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 - 1 has no exact double, so the test uses 2^63, the first value that no longer fits.
    if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    // -2^63 itself fits and may be cast. The next double below it is 2048 away, so no fraction
    // needs the extra room that the 32-bit test leaves.
    if (v < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

namespace {

// snprintf cuts the text at the buffer's size, terminator included, instead of running past it.
std::string Format(const char* fmt, double a, double b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}
std::string Format(const char* fmt, double a, double b, double c) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}
std::string Format(const char* fmt, double a, double b, double c, double d) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}

// Being noreturn lets the index operators end in this call without returning a reference.
[[noreturn]] void BadIndex(const char* type) { throw std::out_of_range(std::string("Invalid ") + type + " index!"); }

}  // namespace

// ---------------------------------------------------------------------------
// Mathf

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Comparisons with NaN are false, so a NaN in first place stays the result while one further
    // on is skipped. The same holds for the float Max.
    float m = *values.begin();
    for (float v : values)
        if (v < m) m = v;
    return m;
}
int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values)
        if (v < m) m = v;
    return m;
}
float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values)
        if (v > m) m = v;
    return m;
}
int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values)
        if (v > m) m = v;
    return m;
}

// Rounds halves to even: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, which is odd, so
// the result is -2.
float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    float lower = std::floor(f);
    float diff = f - lower;  // exact for floats
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    // A half: go to the even neighbour.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

// The floor makes negative t wrap upwards: -30 with length 360 gives -30 + 360 = 330. The clamp
// holds results that rounding pushes past an end, so a tiny negative t can return length itself.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a sawtooth of period 2 * length into a triangle wave. With length 3, t = 4 stays 4 within
// 0..6 and gives 3 - |4 - 3| = 2.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The shortest signed turn, at most half a circle. From 350 to 10 the difference -340 repeats to
// 20; from 10 to 350 it is 340, which becomes -20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Takes the short way round and does not wrap the result: from 350 to 10 at t = 0.5 it returns
// 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// Also works with b below a, as both differences change sign: a = 10, b = 0, value = 2.5 gives
// -7.5 / -10 = 0.75. Equal ends return 0 instead of dividing by zero.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

// Lands exactly on target once it is within maxDelta: from 0 to 10 by 3 gives 3, from 8 it gives
// 10. A negative maxDelta moves away from target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal passed on is current + delta, not target, so the step goes the short way: 350 to 10
    // by 5 heads for 370 and gives 355. Results can therefore lie outside 0..360.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 has zero slope at both ends, so the motion starts and stops gently: t
    // = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Follows target like a critically damped spring. currentVelocity is the spring's memory, so the
// caller must keep one variable per damped value and pass it again on each step.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715 = 0.3683 against 0.3679. It
    // stays between 0 and 1 for any positive x, so long steps still decay.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    // Limiting the distance limits the speed: the spring acts as if the target were at most
    // maxSpeed * smoothTime away. originalTo keeps the real target for the overshoot test.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        // The two comparisons agree once output has passed the target: going up, both are true
        // when output is above it; going down, both are false when output is at or below it.
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves target to within half a turn of current, so that plain damping goes the short way: 350
    // towards 10 becomes 350 towards 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The floor is eight times the smallest normal float: below about
    // 9.4e-38 every two values count as equal.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}

// Copies the highest set bit of value - 1 into all lower bits, then adds one. For 17, 16 is 10000
// in binary, fills to 11111 and gives 32. Subtracting first lets an exact power such as 16 stay as
// it is.
int Mathf::NextPowerOfTwo(int value) {
    // Unsigned arithmetic makes the wrap well defined: 0 becomes all ones here and comes back to 0
    // at the end.
    uint32_t v = uint32_t(value) - 1u;
    v |= v >> 16;
    v |= v >> 8;
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    return int(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    // prev has to be strictly nearer, so a tie goes up: 6 is 2 away from both 4 and 8 and gives 8,
    // while 5 gives 4.
    if (Sub32(value, prev) < Sub32(next, value)) return prev;
    return next;
}

// ---------------------------------------------------------------------------
// Vectors

float& Vector2::operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    BadIndex("Vector2");
}
// Casting const away lets both overloads share one body and one range check. The element is only
// read and is returned by value.
float Vector2::operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

Vector2 Vector2::normalized() const {
    float mag = magnitude();
    // A vector too short to have a dependable direction gives zero instead of being divided by
    // almost nothing.
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

std::string Vector2::ToString() const { return Format("(%.1f, %.1f)", x, y); }

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // One square root of the product stands in for two separate lengths. If either vector is
    // nearly zero the angle is undefined and 0 is returned.
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

// The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1, giving
// +90.
float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// inNormal must have unit length, since nothing divides by its square. (1, -1) off the normal (0,
// 1) has dot -1 and factor 2, and gives (1, 1).
Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    // Comparing squares means a length is needed only for vectors that really get shortened.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 diff = target - current;
    float sq = diff.sqrMagnitude();
    // Squaring loses the sign, so maxDistanceDelta is checked for it first; a negative one moves
    // away from target. The sq == 0 test also protects the division below.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

// The same spring as Mathf::SmoothDamp, but the speed limit applies to the length of the offset,
// so a diagonal move is no faster than one along an axis.
Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    Vector2 originalTo = target;
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector2 output = target + (change + temp) * exp;
    // A positive dot product means output lies beyond the target, seen along the line from
    // current. The per-number comparison used for floats would not do, as each axis could
    // overshoot on its own.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : zero;
    }
    return output;
}

float& Vector3::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
    }
    BadIndex("Vector3");
}
float Vector3::operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

std::string Vector3::ToString() const { return Format("(%.1f, %.1f, %.1f)", x, y, z); }

Vector3 Vector3::Normalize(const Vector3& v) {
    float mag = v.magnitude();
    if (mag > kEpsilon) return v / mag;
    return zero;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

// axis only decides the sign, by the side of the from-to plane it points to. The size is the plain
// angle between the vectors, not one measured around axis.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
// 0) gives (2, 0, 0) * 6 / 4 = (3, 0, 0). A near-zero onNormal gives zero.
Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero;
    return onNormal * Dot(vector, onNormal) / sq;
}

// Takes away the part that Project would return. A near-zero normal defines no plane, so the
// vector comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sq = Dot(planeNormal, planeNormal);
    if (sq < Mathf::Epsilon) return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / sq;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 diff = target - current;
    float sq = diff.sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

namespace {

// Any unit vector perpendicular to a unit vector n.
Vector3 AnyPerpendicular(const Vector3& n) {
    Vector3 axis = Vector3::Cross(Vector3::right, n);
    // The first cross product vanishes when n lies almost along right. n is then far from up, so
    // the second one has a usable length.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, n);
    return axis.normalized();
}

// Steps from lhs towards rhs in either direction without passing it: 5 to 2 by 1 gives 4, by 10
// gives 2.
float ClampedMove(float lhs, float rhs, float clampedDelta) {
    float delta = rhs - lhs;
    if (delta > 0.0f) return lhs + Mathf::Min(delta, clampedDelta);
    return lhs - Mathf::Min(-delta, clampedDelta);
}

// A quaternion turns vectors by twice the angle it holds, hence the half. The axis is not
// normalised here, so callers have to pass a unit one.
Quaternion AngleAxisRad(float radians, const Vector3& unitAxis) {
    float half = radians * 0.5f;
    float s = std::sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

}  // namespace

// Turns the direction and blends the length separately: from (2, 0, 0) to (0, 4, 0) at t = 0.5 the
// result has length 3 and points at 45 degrees.
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lenA = a.magnitude(), lenB = b.magnitude();
    // A near-zero vector has no direction to turn from or to, so a straight blend is used.
    if (lenA < kEpsilon || lenB < kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lenA, dirB = b / lenB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float length = lenA + (lenB - lenA) * t;
    // For nearly parallel directions the cross product is too short to yield an axis, and over so
    // small an angle a straight blend, normalised again, follows the arc closely.
    if (dot > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    // Opposite directions have a vanishing cross product as well, but there every perpendicular
    // axis gives a valid half-turn path, so one is picked.
    Vector3 axis = dot < -1.0f + 1e-6f ? AnyPerpendicular(dirA) : Cross(dirA, dirB).normalized();
    float angle = std::acos(dot);
    return (AngleAxisRad(angle * t, axis) * dirA) * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Direction and length move independently, the first by at most maxRadiansDelta and the second by
// at most maxMagnitudeDelta.
Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float currentMag = current.magnitude(), targetMag = target.magnitude();
    if (currentMag > kEpsilon && targetMag > kEpsilon) {
        Vector3 currentNorm = current / currentMag, targetNorm = target / targetMag;
        float dot = Dot(currentNorm, targetNorm);
        // The directions already agree, so only the length is left to change, and moving straight
        // to target does that.
        if (dot > 1.0f - 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
        Vector3 axis;
        float angle;
        if (dot < -1.0f + 1e-6f) {
            axis = AnyPerpendicular(currentNorm);
            angle = maxRadiansDelta;
        } else {
            axis = Cross(currentNorm, targetNorm).normalized();
            // acos(dot) is the angle still left, so the turn ends at target's direction instead of
            // going past it.
            angle = Mathf::Min(maxRadiansDelta, std::acos(dot));
        }
        Vector3 rotated = AngleAxisRad(angle, axis) * currentNorm;
        return rotated * ClampedMove(currentMag, targetMag, maxMagnitudeDelta);
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

// The three-component form of Vector2::SmoothDamp, with the same limit on the offset's length and
// the same dot-product overshoot test.
Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : zero;
    }
    return output;
}

float& Vector4::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
    }
    BadIndex("Vector4");
}
float Vector4::operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

std::string Vector4::ToString() const { return Format("(%.1f, %.1f, %.1f, %.1f)", x, y, z, w); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 diff = target - current;
    float sq = diff.sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

// ---------------------------------------------------------------------------
// Quaternion

namespace {

// Rotation matrix (row, column) of a unit quaternion, in double precision.
struct Rot3 {
    double m[3][3];
};

// The diagonal terms assume x^2 + y^2 + z^2 + w^2 = 1, so q has to be normalised first, as
// eulerAngles does.
Rot3 ToRot3(const Quaternion& q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    Rot3 r;
    r.m[0][0] = 1 - 2 * (y * y + z * z);
    r.m[0][1] = 2 * (x * y - z * w);
    r.m[0][2] = 2 * (x * z + y * w);
    r.m[1][0] = 2 * (x * y + z * w);
    r.m[1][1] = 1 - 2 * (x * x + z * z);
    r.m[1][2] = 2 * (y * z - x * w);
    r.m[2][0] = 2 * (x * z - y * w);
    r.m[2][1] = 2 * (y * z + x * w);
    r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
}

// Quaternion of an orthonormal rotation matrix given by its three columns.
Quaternion FromColumns(const Vector3& c0, const Vector3& c1, const Vector3& c2) {
    double m00 = c0.x, m10 = c0.y, m20 = c0.z;
    double m01 = c1.x, m11 = c1.y, m21 = c1.z;
    double m02 = c2.x, m12 = c2.y, m22 = c2.z;
    // For a rotation the trace is 4w^2 - 1, so a positive one means |w| is above 0.5 and dividing
    // by s, which is 4|w|, is stable. Otherwise the largest diagonal element picks the largest of
    // x, y and z as divisor, keeping s away from zero.
    double trace = m00 + m11 + m22;
    double x, y, z, w;
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // A half turn about x has diagonal 1, -1, -1: the trace is -1, s is sqrt(4) * 2 = 4, and
        // the result is x = 1 with the rest 0.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    // The columns come from floats and are only nearly orthonormal, so the remaining length error
    // is divided out.
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    return {float(x / n), float(y / n), float(z / n), float(w / n)};
}

// Degrees into [0, 360), never returning 360 or -0 after rounding to float.
float WrapDegrees(double deg) {
    // fmod keeps the sign of its argument: -390 becomes -30 here and 330 on the next line.
    deg = std::fmod(deg, 360.0);
    if (deg < 0) deg += 360.0;
    float f = float(deg);
    // A tiny negative such as -1e-9 becomes 359.999999999, which has no float of its own and
    // rounds to 360.
    if (f >= 360.0f) f = 0.0f;
    // Adding +0 turns -0 into +0 and leaves other values as they are.
    return f + 0.0f;
}

}  // namespace

float& Quaternion::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
    }
    BadIndex("Quaternion");
}
float Quaternion::operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

// Multiplies by the rotation matrix of q written out in place, which is cheaper than two
// quaternion products. q is taken to have unit length; any other length distorts the result.
Vector3 operator*(const Quaternion& q, const Vector3& p) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The factor pi / 360 converts degrees to radians and halves them in one go. Euler(90, 0, 0)
    // has hx = pi / 4 and gives about (0.7071, 0, 0, 0.7071).
    double hx = double(x) * (3.14159265358979323846 / 360.0);
    double hy = double(y) * (3.14159265358979323846 / 360.0);
    double hz = double(z) * (3.14159265358979323846 / 360.0);
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz: z applied first, then x, then y.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {float(qx), float(qy), float(qz), float(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion n = Normalize(*this);
    Rot3 r = ToRot3(n);
    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    // R = Ry * Rx * Rz: m12 = -sin x, (m10, m11) = cos x * (sin z, cos z).
    double sinX = -r.m[1][2];
    // hypot cannot be negative, so ex stays within -90..90 before wrapping. Using atan2 on both
    // parts keeps it accurate near straight up and down, where an arcsine loses digits.
    double cosX = std::hypot(r.m[1][0], r.m[1][1]);
    double ex = std::atan2(sinX, cosX);
    // Looking straight up or down only y - z (or y + z) is determined: roll is read back as 0.
    double ez = cosX > 1e-5 ? std::atan2(r.m[1][0], r.m[1][1]) : 0.0;
    // Take z out (R * Rz^-1 = Ry * Rx) and read y from what is left, so that y
    // absorbs any error in z and the angles always describe R.
    double cz = std::cos(ez), sz = std::sin(ez);
    // Only the first column of Ry * Rx is needed: it is (cos y, 0, -sin y), which is why n20 is
    // negated below.
    double n00 = r.m[0][0] * cz - r.m[0][1] * sz;
    double n20 = r.m[2][0] * cz - r.m[2][1] * sz;
    double ey = std::atan2(-n20, n00);
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; without that,
    // equal rotations could measure 360 degrees apart.
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Nearly equal rotations return exactly 0, the value that RotateTowards tests for before it
    // divides.
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// axis may have any length, as it is divided out. One too short to give a direction means no
// rotation.
Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    float mag = axis.magnitude();
    if (mag < 1e-6f) return identity;
    return AngleAxisRad(angle * Mathf::Deg2Rad, axis / mag);
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    // In a unit quaternion this sine of the half angle is also the length of (x, y, z), so
    // dividing by it gives a unit axis.
    float s = std::sqrt(1.0f - cosHalf * cosHalf);
    if (s < 0.0001f) {
        // Near 0 or 360 degrees the axis is undefined, and a fixed one avoids dividing by almost
        // nothing.
        axis = Vector3::right;
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    Vector3 r = Vector3::Cross(up, f);
    // up is zero or parallel to forward, so no sideways direction follows from it. The shortest
    // turn onto forward is used instead.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r = r.normalized();
    // up need only point roughly upwards: this rebuilds it at right angles to both f and r, so
    // that FromColumns receives an orthonormal set.
    Vector3 u = Vector3::Cross(f, r);
    return FromColumns(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = from.normalized(), t = to.normalized();
    if (f == Vector3::zero || t == Vector3::zero) return identity;
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity;
    // For opposite directions s below would be almost zero. A quaternion with w = 0 is a half
    // turn, here about an arbitrary perpendicular axis.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = AnyPerpendicular(f);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(f, t);
    // As 1 + d is twice the squared cosine of the half angle, s is twice that cosine. The cross
    // product has length sin(angle), so c / s has length sin(half angle) and s * 0.5 is w, with no
    // trigonometric call.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize(Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f));
}

// Dividing the conjugate by the squared length makes this hold for non-unit quaternions too. A
// zero quaternion has no inverse and is returned as it came.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n <= 0.0f) return q;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    // A zero quaternion becomes identity, so those that build on this function get a valid
    // rotation instead of NaN.
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    double dot = ax * bx + ay * by + az * bz + aw * bw;
    // b and -b are the same rotation. Flipping b when the dot product is negative makes the blend
    // take the shorter of the two arcs.
    if (dot < 0) {
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
        dot = -dot;
    }
    double wa, wb;
    // sin(theta) is close to zero here, so the sine weights would divide by almost nothing. Plain
    // weights barely differ over such a small arc, and the division by n below restores unit
    // length.
    if (dot > 0.9999) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(std::min(dot, 1.0));
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    double x = wa * ax + wb * bx, y = wa * ay + wb * by, z = wa * az + wb * bz, w = wa * aw + wb * bw;
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    // A sum that cancels to nothing, as with two zero quaternions, cannot be normalised.
    if (n < 1e-30) return identity;
    return {float(x / n), float(y / n), float(z / n), float(w / n)};
}

// Takes the same short arc as SlerpUnclamped but blends the components directly: less work, at the
// price of an uneven turning speed.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion target = Dot(a, b) < 0.0f ? Quaternion(-b.x, -b.y, -b.z, -b.w) : b;
    Quaternion r(a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t,
                 a.w + (target.w - a.w) * t);
    return Normalize(r);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Turns the step into a fraction of the whole angle: rotations 90 degrees apart with a limit
    // of 30 use t = 1/3. The cap at 1 stops at to, and a negative limit turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const { return Format("(%.1f, %.1f, %.1f, %.1f)", x, y, z, w); }

// ---------------------------------------------------------------------------
// Matrix4x4

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) BadIndex("matrix");
    // Reads the sixteen fields as one array starting at m00, so they must stay declared column by
    // column with nothing in between. Index 4 is m01.
    return (&m00)[index];
}
float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) BadIndex("matrix");
    // Column-major: row 1, column 2 is element 1 + 2 * 4 = 9.
    return (&m00)[row + column * 4];
}
float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

Vector4 Matrix4x4::GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
Vector4 Matrix4x4::GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }

void Matrix4x4::SetColumn(int i, const Vector4& c) {
    (*this)(0, i) = c.x;
    (*this)(1, i) = c.y;
    (*this)(2, i) = c.z;
    (*this)(3, i) = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r) {
    (*this)(i, 0) = r.x;
    (*this)(i, 1) = r.y;
    (*this)(i, 2) = r.z;
    (*this)(i, 3) = r.w;
}

// Applied to a column vector, a * b acts with b first and then a, so the order of the operands
// matters.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {
        m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
        m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Compares whole columns, so equality here is as strict or as tolerant as that of Vector4.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i)
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    return true;
}

bool Matrix4x4::isIdentity() const { return *this == identity; }

float Matrix4x4::determinant() const {
    const Matrix4x4& m = *this;
    double a = m.m00, b = m.m01, c = m.m02, d = m.m03;
    double e = m.m10, f = m.m11, g = m.m12, h = m.m13;
    double i = m.m20, j = m.m21, k = m.m22, l = m.m23;
    double mm = m.m30, n = m.m31, o = m.m32, p = m.m33;
    // The six 2x2 minors of the lower two rows are computed once and shared by the four cofactors
    // of the first row. Doubles limit the loss when nearly equal products cancel.
    double kp_lo = k * p - l * o, jp_ln = j * p - l * n, jo_kn = j * o - k * n;
    double ip_lm = i * p - l * mm, io_km = i * o - k * mm, in_jm = i * n - j * mm;
    return float(a * (f * kp_lo - g * jp_ln + h * jo_kn) - b * (e * kp_lo - g * ip_lm + h * io_km) +
                 c * (e * jp_ln - f * ip_lm + h * in_jm) - d * (e * jo_kn - f * io_km + g * in_jm));
}

// Builds the adjugate and divides it by the determinant. Nothing is assumed about the last row, so
// projection matrices can be inverted as well as transforms.
Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& src) {
    double m[16], inv[16];
    for (int i = 0; i < 16; ++i) m[i] = src[i];  // column-major
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];
    // The inv entries already hold the cofactors, so expanding along the first column costs just
    // four more products.
    double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // A singular or non-finite matrix gives the zero matrix, not an error, so a caller who cannot
    // rule that out has to compare the result with zero.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r[i] = float(inv[i] / det);
    return r;
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& m) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = m(col, row);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // The perspective divide. A matrix whose last row is 0, 0, 0, 1 has w = 1, and there
    // MultiplyPoint3x4 gives the same result with less work.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so directions are rotated and scaled but not translated.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    Matrix4x4 r = identity;
    // The columns of a rotation matrix are the images of the three axes, so rotating the axes
    // gives the matrix directly.
    Vector3 c0 = q * Vector3::right, c1 = q * Vector3::up, c2 = q * Vector3::forward;
    r.m00 = c0.x;
    r.m10 = c0.y;
    r.m20 = c0.z;
    r.m01 = c1.x;
    r.m11 = c1.y;
    r.m21 = c1.z;
    r.m02 = c2.x;
    r.m12 = c2.y;
    r.m22 = c2.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity;
    r.m03 = v.x;
    r.m13 = v.y;
    r.m23 = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    // Only the diagonal is written below, so this relies on a new matrix starting out as all
    // zeros. Ortho and Translate start from identity instead.
    Matrix4x4 r;
    r.m00 = v.x;
    r.m11 = v.y;
    r.m22 = v.z;
    r.m33 = 1.0f;
    return r;
}

// Equals Translate(pos) * Rotate(q) * Scale(s) without two full products: scaling on the right
// multiplies whole columns, and the translation is just the last column. Points are scaled first,
// then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    Matrix4x4 r = Rotate(q);
    r.m00 *= s.x;
    r.m10 *= s.x;
    r.m20 *= s.x;
    r.m01 *= s.y;
    r.m11 *= s.y;
    r.m21 *= s.y;
    r.m02 *= s.z;
    r.m12 *= s.z;
    r.m22 *= s.z;
    r.m03 = pos.x;
    r.m13 = pos.y;
    r.m23 = pos.z;
    return r;
}

// Maps the box to -1..1 on each axis, looking along negative z. With zNear 1 and zFar 11, m22 is
// -0.2 and m23 is -1.2, so z = -1 gives -1 and z = -11 gives 1. Opposite planes must differ, or
// the divisions fail.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity;
    float dx = right - left, dy = top - bottom, dz = zFar - zNear;
    r.m00 = 2.0f / dx;
    r.m11 = 2.0f / dy;
    r.m22 = -2.0f / dz;
    r.m03 = -(right + left) / dx;
    r.m13 = -(top + bottom) / dy;
    r.m23 = -(zFar + zNear) / dz;
    return r;
}

// fov is the full vertical angle in degrees, and aspect is width over height. With zNear 1 and
// zFar 3, m22 is -2 and m23 is -3: z = -1 gives (2 - 3) / 1 = -1, and z = -3 gives (6 - 3) / 3 =
// 1.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    Matrix4x4 r;
    float cot = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float dz = zNear - zFar;
    r.m00 = cot / aspect;
    r.m11 = cot;
    r.m22 = (zFar + zNear) / dz;
    r.m23 = 2.0f * zFar * zNear / dz;
    // Puts -z into w, so that the divide in MultiplyPoint shrinks points in proportion to their
    // distance.
    r.m32 = -1.0f;
    r.m33 = 0.0f;
    return r;
}

std::string Matrix4x4::ToString() const {
    std::string s;
    for (int row = 0; row < 4; ++row)
        s += Format("%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3));
    return s;
}

// ---------------------------------------------------------------------------
// Rect, Ray, Bounds, Plane

namespace {
Rect OrderMinMax(Rect r) {
    if (r.xMin() > r.xMax()) {
        // The old minimum is saved first, because SetXMin replaces it before SetXMax needs it.
        float t = r.xMin();
        r.SetXMin(r.xMax());
        r.SetXMax(t);
    }
    if (r.yMin() > r.yMax()) {
        float t = r.yMin();
        r.SetYMin(r.yMax());
        r.SetYMax(t);
    }
    return r;
}
}  // namespace

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // The edge at xMin counts as inside and the one at xMax does not, also when the width is
    // negative. With xMin 5 and xMax 3, x = 5 and x = 4 are inside but 3 is not.
    bool xAxis = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                 (width >= 0.0f && point.x >= xMin() && point.x < xMax());
    bool yAxis = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                 (height >= 0.0f && point.y >= yMin() && point.y < yMax());
    return xAxis && yAxis;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    // Overlaps is given ordered copies, so negative sizes are turned round for the test and
    // neither rectangle is changed.
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, const Vector2& n) {
    return {Mathf::Lerp(r.x, r.xMax(), n.x), Mathf::Lerp(r.y, r.yMax(), n.y)};
}

// InverseLerp clamps, so points outside the rectangle come back as 0 or 1 on that axis, and an
// axis of zero size gives 0.
Vector2 Rect::PointToNormalized(const Rect& r, const Vector2& p) {
    return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
}

std::string Rect::ToString() const { return Format("(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height); }

std::string Ray::ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }

bool Bounds::Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// The boxes meet only if their ranges overlap on all three axes. Touching faces count, as they do
// in Contains.
bool Bounds::Intersects(const Bounds& b) const {
    Vector3 amin = min(), amax = max(), bmin = b.min(), bmax = b.max();
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y && amin.z <= bmax.z &&
           amax.z >= bmin.z;
}

// Cuts the ray with the pair of planes on each axis and keeps the latest entry and the earliest
// exit; the box is missed as soon as the entry comes after the exit. distance is written only on a
// hit.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 mn = min(), mx = max();
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // The ray runs parallel to this pair of planes, so there is no crossing to compute: it
        // misses if its origin lies outside them, and otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[axis] || o > mx[axis]) return false;
            continue;
        }
        float t1 = (mn[axis] - o) / d, t2 = (mx[axis] - o) / d;
        // Along a negative direction the far face is met first, so the pair is put in order before
        // it narrows the range.
        if (t1 > t2) std::swap(t1, t2);
        tmin = Mathf::Max(tmin, t1);
        tmax = Mathf::Min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0.0f) return false;
    // Negative when the ray starts inside the box, as the entry then lies behind the origin. It
    // counts in lengths of ray.direction, which is not normalised here.
    distance = tmin;
    return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y), Mathf::Clamp(p.z, mn.z, mx.z)};
}

// A point inside the box is its own closest point, so the result there is 0.
float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

std::string Bounds::ToString() const { return "Center: " + center.ToString() + ", Extents: " + extents.ToString(); }

// Solves dot(origin + t * direction, normal) + distance = 0 for t. With normal (0, 1, 0), distance
// 0, an origin at y = 5 and direction (0, -1, 0), vdot is -1, ndot is -5 and enter is 5.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    // A plane behind the ray returns false but still leaves its negative distance in enter. An
    // origin exactly on the plane is not a hit either.
    return enter > 0.0f;
}

// ---------------------------------------------------------------------------
// Colours

float& Color::operator[](int i) {
    switch (i) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
    }
    BadIndex("Color");
}
float Color::operator[](int i) const { return const_cast<Color&>(*this)[i]; }

std::string Color::ToString() const { return Format("RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a); }

Color32::Color32(const Color& c)
    : r(ColorChannelToByte(c.r)), g(ColorChannelToByte(c.g)), b(ColorChannelToByte(c.b)), a(ColorChannelToByte(c.a)) {}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    auto ch = [t](uint8_t from, uint8_t to) {
        // The difference is taken as int because it can be negative. The fraction is cut off, not
        // rounded: 0 to 255 at t = 0.5 gives 127. With t outside 0..1 the last cast keeps only the
        // low eight bits.
        return uint8_t(FloatToInt32(float(from) + float(int(to) - int(from)) * t));
    };
    return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
}

// Format takes doubles, so the bytes are widened and %.0f prints them as whole numbers.
std::string Color32::ToString() const { return Format("RGBA(%.0f, %.0f, %.0f, %.0f)", r, g, b, a); }

}  // namespace engine
