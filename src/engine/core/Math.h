// The engine's maths, in single precision as the game code expects: Mathf,
// vectors, quaternions, 4x4 matrices, rects, bounds, planes, rays, colours,
// and integer helpers that behave as the scripting runtime's integers do
// (wrapping overflow, division truncating toward zero, masked shift counts).
//
// Conventions kept from the original engine:
//  - left-handed, y up, z forward; angles in degrees unless a name says Rad;
//  - vector equality: squared length of the difference below 1e-10;
//  - quaternion equality: dot product above 1 - 1e-6;
//  - Euler angles rotate about Z, then X, then Y; read back each in [0, 360);
//  - Lerp clamps its factor to [0, 1], LerpUnclamped does not;
//  - Matrix4x4 fields are named mRC (row, column) and stored column by column.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

// ---------------------------------------------------------------------------
// Integers as the scripting runtime has them.

// Thrown by the integer division helpers on a zero divisor.
class DivideByZeroException : public std::domain_error {
public:
    // Deriving from std::domain_error makes this a std::logic_error, so a handler for
    // std::exception also catches it and what() returns the text given here.
    DivideByZeroException() : std::domain_error("Attempted to divide by zero.") {}
};

// The sum is taken in unsigned arithmetic because signed overflow is undefined in C++, while
// unsigned wraps modulo 2^32. Add32(2147483647, 1) therefore gives -2147483648 instead of letting
// the optimiser assume it cannot happen. The other wrapping helpers use the same detour.
constexpr int32_t Add32(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
constexpr int32_t Sub32(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
// The low 32 bits of a product are the same for signed and unsigned operands, so multiplying as
// unsigned loses nothing: Mul32(-3, 5) is -15, and Mul32(65536, 65536) wraps to 0.
constexpr int32_t Mul32(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }
// The minimum has no positive counterpart and maps to itself: 0 - 0x80000000 is 0x80000000 again.
// Div32 and Mathf::Abs(int) inherit this.
constexpr int32_t Neg32(int32_t a) { return int32_t(0u - uint32_t(a)); }
constexpr int64_t Add64(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }
constexpr int64_t Sub64(int64_t a, int64_t b) { return int64_t(uint64_t(a) - uint64_t(b)); }
constexpr int64_t Mul64(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }
constexpr int64_t Neg64(int64_t a) { return int64_t(0ull - uint64_t(a)); }

// Truncates toward zero; the one overflowing case (min / -1) wraps to min and
// its remainder is 0. A zero divisor throws DivideByZeroException.
constexpr int32_t Div32(int32_t a, int32_t b) {
    // The test comes first because integer division by zero is undefined in C++ and may stop the
    // process. In a constant expression, reaching this throw is a compile error instead.
    if (b == 0) throw DivideByZeroException();
    // Dividing the minimum by -1 would overflow, which is undefined and traps on some processors.
    // Negating through Neg32 gives the same quotient for every other a and wraps for that one.
    if (b == -1) return Neg32(a);
    // Both undefined cases are gone by now, and the built-in operator already truncates toward
    // zero: -7 / 2 is -3, not -4.
    return a / b;
}
constexpr int32_t Rem32(int32_t a, int32_t b) {
    if (b == 0) throw DivideByZeroException();
    // Every integer is a multiple of -1, so 0 is the exact answer. Using % here would be undefined
    // for the minimum, although the remainder itself would fit.
    if (b == -1) return 0;
    // The remainder takes the sign of the dividend: Rem32(-7, 2) is -1 and Rem32(7, -2) is 1. That
    // keeps a equal to Div32(a, b) * b + Rem32(a, b). Code that needs a non-negative index must
    // adjust the result itself.
    return a % b;
}
constexpr int64_t Div64(int64_t a, int64_t b) {
    if (b == 0) throw DivideByZeroException();
    // Same guard as in Div32, here for the 64-bit minimum.
    if (b == -1) return Neg64(a);
    return a / b;
}
constexpr int64_t Rem64(int64_t a, int64_t b) {
    if (b == 0) throw DivideByZeroException();
    // Returned without dividing, for the same reason as in Rem32.
    if (b == -1) return 0;
    return a % b;
}

// Shift counts are masked to 5 bits for 32-bit values and 6 bits for 64-bit
// ones. Right shifts of signed values are arithmetic, of unsigned logical.
constexpr int32_t Shl32(int32_t x, int n) { return int32_t(uint32_t(x) << (n & 31)); }
// The sign bit is copied in from the left, so Shr32(-8, 1) is -4. The mask is needed because a C++
// shift by the full width or more, or by a negative count, is undefined: 33 becomes 1, and -1
// becomes 31.
constexpr int32_t Shr32(int32_t x, int n) { return x >> (n & 31); }
// The signedness of x picks the overload and so the kind of right shift. A masked count of 32
// becomes 0, so Shl32(1u, 32) returns 1 rather than 0.
constexpr uint32_t Shl32(uint32_t x, int n) { return x << (n & 31); }
// Zeros come in from the left: Shr32(0x80000000u, 31) is 1, where the signed overload gives -1 for
// the same bits.
constexpr uint32_t Shr32(uint32_t x, int n) { return x >> (n & 31); }
constexpr int64_t Shl64(int64_t x, int n) { return int64_t(uint64_t(x) << (n & 63)); }
// The 6-bit mask lets counts from 32 to 63 through, unlike the 32-bit helpers. A count of 64
// becomes 0 and leaves x as it is.
constexpr int64_t Shr64(int64_t x, int n) { return x >> (n & 63); }
constexpr uint64_t Shl64(uint64_t x, int n) { return x << (n & 63); }
constexpr uint64_t Shr64(uint64_t x, int n) { return x >> (n & 63); }

// Float to integer conversion without undefined behaviour: truncates toward
// zero, saturates out-of-range values and turns NaN into 0 (as the phone's
// processor converts).
int32_t FloatToInt32(double v);
// A float argument widens to double exactly. An int64 that has passed through a double may already
// have been rounded, since a double holds whole numbers exactly only up to 2^53.
int64_t FloatToInt64(double v);

// ---------------------------------------------------------------------------

struct Mathf {
    // This is the float nearest to pi and lies slightly above it, so Sin(PI) comes out as a tiny
    // negative number rather than 0. Compare such results with a tolerance.
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // Evaluated in single precision to about 0.0174533. Rad2Deg is the reciprocal of this rounded
    // value, so converting there and back can differ in the last bit.
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return std::fabs(f); }
    // The minimum int has no positive counterpart, so Neg32 returns it unchanged and the result is
    // still negative. std::abs would be undefined for it.
    static int Abs(int v) { return v < 0 ? Neg32(v) : v; }
    // Comparisons with NaN are false, so the second argument wins: Min(NaN, 1) is 1 but Min(1,
    // NaN) is NaN. The float Max behaves the same way, so argument order matters when NaN can
    // occur.
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    // Called with braces, as in Min({a, b, c}). The braces select this overload over the
    // two-argument one.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    // Changes base by dividing natural logarithms. Both logs are rounded, so a result that ought
    // to be whole may land just beside it and should not be truncated. Base 1 divides by zero and
    // gives an infinity or NaN.
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    // The trigonometric functions work in radians, unlike the angle helpers further down, which
    // use degrees. Multiply by Deg2Rad on the way in and by Rad2Deg on the way out.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    // Input outside [-1, 1] gives NaN. The dot product of two unit vectors can round to just above
    // 1, so clamp it before passing it here.
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    // Takes y first. The signs of both arguments choose the quadrant, and x may be 0: Atan2(1, 0)
    // is pi / 2. The result lies in [-pi, pi].
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Sign(0) is 1.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // NaN fails both tests and is returned as it came. The lower limit is tested first, so with
    // crossed limits a value below min gives min even when that is above max: Clamp(5, 10, 0) is
    // 10.
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    // NaN passes through here too, so a NaN factor is not stopped by the clamped Lerp functions.
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // Lerp(2, 10, 0.25) is 2 + 8 * 0.25 = 4. At t = 1 the result is a + (b - a), which can miss b
    // when the magnitudes differ widely: from 1e8 to 1, the difference rounds to -1e8 and the
    // result is 0.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // A factor outside [0, 1] runs past the ends: LerpUnclamped(2, 10, 1.5) is 14.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates along the shorter way round the circle.
    static float LerpAngle(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // Shorter form without a speed limit: it passes Infinity as maxSpeed. The fifth argument is
    // deltaTime here but maxSpeed in the longer overload, so adding or dropping an argument
    // changes what that position means.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float f);
    // Flooring before converting matters for negatives: -1.5 becomes -2, where a plain cast would
    // give -1. The conversion then has no fraction left to drop, and out-of-range values follow
    // FloatToInt32's rules instead of being undefined.
    static int FloorToInt(float f) { return FloatToInt32(std::floor(f)); }
    static int CeilToInt(float f) { return FloatToInt32(std::ceil(f)); }
    // Inherits the half-to-even rule of Round, so 2.5 gives 2 while 3.5 gives 4.
    static int RoundToInt(float f) { return FloatToInt32(Round(f)); }

    // value & (value - 1) clears the lowest set bit, so it is 0 only when a single bit was set: 8
    // & 7 is 0, 12 & 11 is 8. The first test rejects 0 and negatives, and its short circuit keeps
    // value - 1 from overflowing on the minimum int.
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
};

// Vector2 names Vector3 in a constructor before that type is complete, so it must be declared
// first. The constructor body follows once Vector3 is defined.
struct Vector3;
struct Vector4;

// ---------------------------------------------------------------------------

struct Vector2 {
    // Used squared by operator==, so two vectors compare equal when they lie less than 1e-5 apart.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, as the original's implicit conversion does.
    constexpr Vector2(const Vector3& v);

    // Only declared here, because a class cannot hold constexpr objects of its own type while it
    // is still incomplete. The inline constexpr definitions at the end of the header give the
    // whole program one copy of each, fixed at compile time, so static initialisers elsewhere may
    // use them in any order.
    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    // Component 0 or 1; anything else throws std::out_of_range.
    float& operator[](int index);
    // Returns a copy, so writing through a const vector does not compile.
    float operator[](int index) const;
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Needs no square root, so prefer it for comparing distances, against a squared limit. The
    // squares overflow to infinity once a component passes about 1.8e19.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    // Changes this vector, while the static Scale returns a new one. Each component reads only its
    // own counterpart, so v.Scale(v) works too.
    void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }
    std::string ToString() const;

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Turns the vector 90 degrees counter-clockwise with x right and y up, keeping its length: {1,
    // 0} becomes {0, 1}.
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Works on each component alone, so the result may be neither input: Min({1, 5}, {3, 2}) is
    // {1, 2}. For two corners of a box this gives the lower corner.
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // target is passed by value, so changes to it inside stay local. currentVelocity is state
    // owned by the caller: keep one variable per smoothed value and hand the same one back on each
    // call.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // Adding a Vector2 to a Vector3 is ambiguous, as each converts implicitly to the other and
    // both have this operator. Convert one side explicitly to choose whether z is kept.
    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    // A per-component product, not a dot product. Vector2 is the only vector type here with
    // vector-by-vector * and /; the others use Scale.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    // Division by zero does not throw: it gives infinities, or NaN for components that are 0.
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    // The sum is complete before it is assigned, so v += v is fine. The other compound operators
    // are built the same way.
    Vector2& operator+=(const Vector2& b) { return *this = *this + b; }
    Vector2& operator-=(const Vector2& b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Being a tolerance test, this is not transitive: 0 equals 0.9e-5 and 0.9e-5 equals 1.8e-5
    // along x, yet 0 does not equal 1.8e-5. Do not pair it with an exact hash or use it to sort
    // values into groups.
    friend bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    // Written as the negation of ==, so exactly one of the two holds for any pair, NaN components
    // included.
    friend bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

// ---------------------------------------------------------------------------

struct Vector3 {
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // z = 0, as the original's implicit conversion does.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

    float& operator[](int index);
    float operator[](int index) const;
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector, or zero when the length is not above 1e-5.
    Vector3 normalized() const { return Normalize(*this); }
    // The argument list selects the static Normalize, not this method again. A vector too short to
    // normalise is replaced by zero, and its direction is lost.
    void Normalize() { *this = Normalize(*this); }
    void Scale(const Vector3& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    std::string ToString() const;

    // normalized() and the in-place Normalize() both forward here, so a change to the short-vector
    // rule reaches all three.
    static Vector3 Normalize(const Vector3& v);
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Anticommutative: swapping a and b flips the result. Cross(right, up) is forward, Cross(up,
    // right) is back. Parallel inputs give zero, and the length is the area of the parallelogram
    // they span.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is used as given, so values below 0 or above 1 extrapolate along the line through a and b.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Rotates current towards target by at most maxRadiansDelta and changes its
    // length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Bounds::Encapsulate relies on this per-component form, with Max, to grow a box one axis at a
    // time.
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    // Only a float multiplies a Vector3 here. For a per-component product call Scale, and for the
    // other products Dot or Cross.
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
    Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // An infinite component makes the test false even for two identical vectors, because infinity
    // minus infinity is NaN. Check for positiveInfinity by component, not with ==.
    friend bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};

// Defined here because it reads members of Vector3, which was incomplete inside Vector2. Being
// constexpr, it is implicitly inline and may stay in the header.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// ---------------------------------------------------------------------------

struct Vector4 {
    static constexpr float kEpsilon = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // w becomes 0, which suits a direction: in a matrix product the translation column is
    // multiplied by w and adds nothing. For a point, build the vector with w = 1 explicitly.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Simply drops w, with no perspective divide. Divide by w first when the vector is a projected
    // point.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero, one, positiveInfinity, negativeInfinity;

    float& operator[](int index);
    float operator[](int index) const;
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    void Scale(const Vector4& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }
    std::string ToString() const;

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    // The ratio of dot products allows for the length of b, so b need not be a unit vector:
    // projecting {2, 3, 0, 0} on {4, 0, 0, 0} gives 8 / 16 = 0.5 times b, that is {2, 0, 0, 0}. A
    // zero b gives 0 / 0 and so NaN in the result.
    static Vector4 Project(const Vector4& a, const Vector4& b) { return b * (Dot(a, b) / Dot(b, b)); }
    static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(const Vector4& b) { return *this = *this + b; }
    Vector4& operator-=(const Vector4& b) { return *this = *this - b; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    friend bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

// ---------------------------------------------------------------------------

struct Quaternion {
    // Margin below 1 for the dot product in operator==, not a distance as in the vector types.
    static constexpr float kEpsilon = 1e-6f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Like the original, a default-made quaternion is all zeros, not identity.
    constexpr Quaternion() = default;
    // Stores the components as given, without normalising. They are the parts of a unit
    // quaternion, not angles; use Euler or AngleAxis to build a rotation from degrees.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    float& operator[](int index);
    float operator[](int index) const;
    // Does not normalise either, so call Normalize() afterwards unless the four values already
    // have unit length.
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Rotation about Z, then X, then Y, each read back in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up) { *this = LookRotation(view, up); }
    std::string ToString() const;

    // For unit quaternions this is the cosine of half the angle between the two rotations. A value
    // near -1 also means the same rotation, since q and -q turn vectors alike.
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations (0 for rotations that compare equal).
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Euler(float x, float y, float z);
    // Angles are passed in x, y, z order, although the rotation is applied about Z first.
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as
    // possible. A zero forward gives identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter way.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // The quaternion product, which is not commutative: x times y gives z, y times x gives -z.
    // Applied to a vector, lhs * rhs turns by rhs first and then by lhs. Nothing is normalised
    // here, so rounding builds up over a long chain of products and the result needs a Normalize
    // now and then.
    friend Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    friend Vector3 operator*(const Quaternion& rotation, const Vector3& point);
    // Multiplies on the right, so the added rotation acts before the existing one, about the
    // object's own axes. To add a turn about the parent's axes, write q = turn * q.
    Quaternion& operator*=(const Quaternion& rhs) { return *this = *this * rhs; }
    // Meant for unit quaternions. The margin lets rotations up to roughly 0.16 degrees apart count
    // as equal. q and -q compare unequal although they rotate alike, and an all-zero quaternion,
    // whose dot product is 0, does not even equal itself.
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

// ---------------------------------------------------------------------------

struct Matrix4x4 {
    // Column by column, as the original stores them.
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    // The declaration order sets the memory layout: the element at row r and column c has index r
    // + 4 * c, so m21 is number 6. Reordering these fields would transpose or scramble code that
    // reads the matrix as sixteen floats.
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    // Vectors stand to the right of the matrix, so this fourth column carries the translation in
    // m03, m13 and m23. Its last element, m33, is 1 in an affine transform.
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    // Gives the zero matrix, not identity, because each field is initialised to 0. Start from
    // Matrix4x4::identity when building up a transform.
    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);

    static const Matrix4x4 zero, identity;

    // Element by row and column (0..3 each); out of range throws std::out_of_range.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by column-major index 0..15.
    float& operator[](int index);
    // The index runs down the columns, so 12, 13 and 14 are m03, m13 and m23.
    float operator[](int index) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // Worked out anew on each call, so keep the result when transforming many points.
    Matrix4x4 inverse() const { return Inverse(*this); }
    Matrix4x4 transpose() const { return Transpose(*this); }
    float determinant() const;
    bool isIdentity() const;

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform (bottom row ignored).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Direction: rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }
    std::string ToString() const;

    // Inverse; a singular matrix gives the zero matrix.
    static Matrix4x4 Inverse(const Matrix4x4& m);
    static Matrix4x4 Transpose(const Matrix4x4& m);
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Projections in the GL convention (clip z in [-1, 1], camera looking down -z).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

    // With column vectors, (a * b) * v equals a * (b * v), so b acts first. A parent's matrix
    // therefore goes on the left of its child's.
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

// ---------------------------------------------------------------------------

struct Rect {
    // Only the minimum corner and the size are stored, and the far edges are derived from them.
    // Writing x directly thus moves the whole rect, while SetXMin moves just one edge.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    // The second argument is a size, not the opposite corner. Use MinMaxRect for two corners.
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    // MinMaxRect(1, 2, 5, 8) gives x 1, y 2, width 4, height 6. Corners in the wrong order are not
    // swapped and give a negative width or height.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float v) {
        // The right edge must be read before x changes, since xMax() is computed from x. With x 2
        // and width 3, SetXMin(4) keeps the edge at 5 and leaves width 1. A value beyond that edge
        // makes the width negative.
        float old = xMax();
        x = v;
        width = old - x;
    }
    void SetYMin(float v) {
        float old = yMax();
        y = v;
        height = old - y;
    }
    // x is the fixed edge here, so only the width changes. A value left of x makes it negative.
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    Vector2 position() const { return {x, y}; }
    void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    Vector2 size() const { return {width, height}; }
    // Grows or shrinks from the minimum corner, so the centre moves. Set the size first and then
    // the centre when both are to hold.
    void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Uses the current size to find the corner and leaves that size unchanged.
    void SetCenter(const Vector2& c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    void SetMin(const Vector2& v) {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    // SetMin and SetMax may be called in either order, as each leaves the other corner in place.
    void SetMax(const Vector2& v) {
        SetXMax(v.x);
        SetYMax(v.y);
    }
    void Set(float x_, float y_, float w_, float h_) {
        x = x_;
        y = y_;
        width = w_;
        height = h_;
    }

    // Min edges inclusive, max edges exclusive. With allowInverse a rect of
    // negative width or height is taken as its mirrored positive form.
    bool Contains(const Vector2& point) const {
        // With half-open edges, a point on the border shared by two adjoining rects belongs to
        // just one of them. A rect whose width or height is zero or negative contains no point.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // z is dropped, so points at any depth are tested alike.
    bool Contains(const Vector3& point) const { return Contains(Vector2(point)); }
    bool Contains(const Vector3& point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const {
        // Strict comparisons: rects that merely touch do not overlap. For {0, 0, 2, 2} and {2, 0,
        // 2, 2} the test 2 < 2 fails.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const;
    static Vector2 NormalizedToPoint(const Rect& r, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& r, const Vector2& point);
    std::string ToString() const;

    // Compares the stored floats exactly, unlike the tolerant vector operators, so rects that
    // differ by rounding alone are unequal.
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

// ---------------------------------------------------------------------------

struct Ray {
    Vector3 origin;
    Vector3 direction;  // always normalised

    // Leaves the direction at zero, so GetPoint returns the origin for any finite distance until
    // SetDirection is called.
    Ray() = default;
    // A unit direction makes the distances used by GetPoint and the intersection tests true
    // lengths. A direction too short to normalise becomes zero. Assigning the field directly skips
    // this step, so use SetDirection.
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}
    void SetDirection(const Vector3& d) { direction = d.normalized(); }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    std::string ToString() const;
};

struct Bounds {
    Vector3 center;
    // Half the size on each axis, measured from the centre. Negative extents swap min() and max().
    Vector3 extents;

    Bounds() = default;
    // Note: the second argument is the full size, not the extents.
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // The opposite corner is computed into a temporary before SetMinMax changes any field, so it
    // stays where it was.
    void SetMin(const Vector3& v) { SetMinMax(v, max()); }
    void SetMax(const Vector3& v) { SetMinMax(min(), v); }
    void SetMinMax(const Vector3& mn, const Vector3& mx) {
        // extents must be set first, because the centre is found from the new value. For corners
        // at 0 and 4 on an axis this gives extents 2 and centre 2.
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }

    // A box from 0 to 2 given a point at 5 becomes 0 to 5, with centre and extents both 2.5. A
    // default-made box is a single point at the origin and would keep the origin inside, so start
    // from the first point instead.
    void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    // Two opposite corners are enough, because growth is worked out separately on each axis.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // amount is added to the full size, so Expand(2) moves each face out by 1. A negative amount
    // shrinks the box, and nothing stops the extents from going below zero.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    // Inclusive on every face.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& b) const;
    bool IntersectRay(const Ray& ray) const {
        // Scratch for the distance, which this form throws away.
        float d;
        return IntersectRay(ray, d);
    }
    // On a hit, distance is where the ray enters the box along its direction
    // (negative when the origin is inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;
    std::string ToString() const;

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

struct Plane {
    Vector3 normal;
    // The plane is the set of points where Dot(normal, p) + distance is 0. The value is thus the
    // signed distance from the plane to the origin, negative when the normal points away from the
    // origin.
    float distance = 0.0f;

    Plane() = default;
    // Members are initialised in declaration order, so normal is already unit length when distance
    // is computed from it. Declaring distance before normal would break this. Normal {0, 2, 0}
    // through {0, 3, 0} gives {0, 1, 0} and distance -3.
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // d is stored as given and must already belong to the unit normal. It is not rescaled when
    // inNormal has another length.
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
        normal = inNormal.normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        // The order of the points picks the side: {0, 0, 0}, {0, 0, 1}, {1, 0, 0} gives a normal
        // along +y, and swapping the last two flips it. Points on one line, or very close
        // together, give a zero normal, so the plane no longer separates anything.
        normal = Vector3::Cross(b - a, c - a).normalized();
        distance = -Vector3::Dot(normal, a);
    }
    // Both values change sign, so the same points stay on the plane and only its two sides swap.
    void Flip() {
        normal = -normal;
        distance = -distance;
    }
    Plane flipped() const { return Plane(-normal, -distance); }
    // Positive on the side the normal points to. It is a true length only while the normal has
    // unit length. With normal {0, 1, 0} and distance -3, a point at height 5 gives 2.
    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const {
        float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        // Points exactly on the plane count with the negative side, which matches GetSide
        // returning false for them.
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    // Steps back along the normal by the signed distance, so it works from either side: in the
    // example with distance -3, {1, 5, 2} becomes {1, 3, 2}.
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
    // enter: distance along the ray to the plane. False when the ray is parallel
    // (enter = 0) or the plane is behind it (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

// ---------------------------------------------------------------------------

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-made colour has alpha 0 and equals clear. The three-argument constructor sets
    // alpha to 1 instead.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    // Explicit in both directions, so that colours and vectors do not mix unnoticed in an
    // expression. operator== uses the conversion to borrow the Vector4 tolerance.
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    float& operator[](int index);
    float operator[](int index) const;
    // The weights add up to 1, so a grey keeps its value. Alpha plays no part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    std::string ToString() const;

    static Color Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Channels are not clamped, and alpha is added as well: white + white has 2 in all four.
    // Limits apply only on conversion to Color32.
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha together with the colour. To dim a colour without making it more transparent,
    // restore alpha afterwards.
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float d) { return *this = *this * d; }
    // Same rule as vectors: squared distance below 1e-10.
    friend bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], multiplied by 255 and truncated.
    Color32(const Color& c);
    // Dividing by 255 maps the full byte range onto [0, 1], with 255 giving exactly 1. Going from
    // float to byte loses precision: 0.5 is stored as 127, which reads back as about 0.498.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);
    std::string ToString() const;

    // Exact comparison of the bytes, with no tolerance, unlike Color.
    friend constexpr bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }
};

// Float channel to byte: clamp to [0, 1], multiply by 255, truncate (NaN gives 0).
inline uint8_t ColorChannelToByte(float v) { return v > 0.0f ? uint8_t(Mathf::Clamp01(v) * 255.0f) : uint8_t(0); }

// ---------------------------------------------------------------------------
// Constants.

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

inline constexpr Matrix4x4 Matrix4x4::zero{};
// An immediately invoked lambda lets the constant be built in steps at compile time: a default
// matrix is all zeros, so only the diagonal needs setting. The four-column constructor is not
// constexpr and could not be used here.
inline constexpr Matrix4x4 Matrix4x4::identity = [] {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}();

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not the pure {1, 1, 0}: green is 235 / 255 and blue is 4 / 255. Comparing it with a hand-written
// pure yellow gives false.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Differs from black only in alpha, which is 0 here and 1 there.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
