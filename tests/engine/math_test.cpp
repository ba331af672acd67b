/*
 * Pins down the numeric rules of the engine's math layer, from rounding and wrapping integers
 * through vectors, rotations and matrices to shapes and colours. The tests share no state and can
 * run in any order; many push a table of cases through one loop. Scalars with an exact answer are
 * compared by EXPECT_EQ, while rounded results go through a tolerance, ExpectNear for vectors and
 * AngleGap for angles. EXPECT_EQ on vectors, quaternions and colours uses their own operator==,
 * which is itself approximate, so it accepts tiny differences there.
 */
#include "engine/core/Math.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace engine;

namespace engine {
// Readable failure messages.
void PrintTo(const Vector2& v, std::ostream* os) { *os << v.ToString(); }
// GoogleTest finds these overloads by argument-dependent lookup, so they must live in the
// namespace of the types they print.
void PrintTo(const Vector3& v, std::ostream* os) { *os << v.ToString(); }
void PrintTo(const Vector4& v, std::ostream* os) { *os << v.ToString(); }
void PrintTo(const Quaternion& q, std::ostream* os) { *os << q.ToString(); }
void PrintTo(const Color& c, std::ostream* os) { *os << c.ToString(); }
void PrintTo(const Color32& c, std::ostream* os) { *os << c.ToString(); }
void PrintTo(const Rect& r, std::ostream* os) { *os << r.ToString(); }
}  // namespace engine

namespace {

// Angles compare modulo 360 so that 359.9999 and 0 are neighbours.
float AngleGap(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

// Takes a tolerance per axis from the caller, whereas Vector3's == has a fixed limit on the
// squared distance. The checks are non-fatal, so a failure reports every axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

// ---------------------------------------------------------------------------
// Rounding and integers

TEST(Mathf, RoundToIntRoundsHalvesToEven) {
    // Halves are exact in float, so 2.5 is a true tie and goes to the even 2, while 3.5 goes to 4;
    // adding 0.5 and flooring would give 3 for 2.5. 8388607.5 is the largest float with a
    // fraction, and its even neighbour is 8388608.
    struct Case {
        float in;
        int out;
    } cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {-3.5f, -4},
        {2.49999f, 2},
        {2.50001f, 3},
        {-2.50001f, -3},
        {0.0f, 0},
        {7.0f, 7},
        {-7.0f, -7},
        {1e-8f, 0},
        {8388607.5f, 8388608},
        {8388608.0f, 8388608},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << "RoundToInt(" << c.in << ")";
        // Round(-0.5f) may come back as -0, which compares equal to the +0 made from c.out, so the
        // sign of zero is not pinned here.
        EXPECT_EQ(Mathf::Round(c.in), float(c.out)) << "Round(" << c.in << ")";
    }
}

TEST(Mathf, FloatToIntConversionsSaturateAndNeverInvokeUndefinedBehaviour) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Casting an out-of-range float to int is undefined in C++. 3e9 lies above INT_MAX
    // (2147483647), so the result stops at that limit; NaN has no nearer limit and becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(FloatToInt64(-1e30), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(FloatToInt64(-2.9), -2);
}

// Signed overflow, shift counts as wide as the type and INT_MIN / -1 are undefined for the
// built-in operators, so code that needs a fixed answer must go through these helpers.
TEST(IntegerHelpers, BehaveAsTheScriptingRuntime) {
    // Shift counts masked to 5 bits (32-bit) and 6 bits (64-bit).
    EXPECT_EQ(Shl32(1, 32), 1);
    EXPECT_EQ(Shl32(1, 33), 2);
    EXPECT_EQ(Shl32(1, 31), INT_MIN);
    EXPECT_EQ(Shl32(-1, -1), INT_MIN);      // count -1 masks to 31
    EXPECT_EQ(Shr32(-8, 33), -4);           // arithmetic
    // The u suffix picks the unsigned overload, which shifts in zeros; the same bits as a signed
    // int would give -1.
    EXPECT_EQ(Shr32(0x80000000u, 31), 1u);  // logical
    EXPECT_EQ(Shl64(int64_t(1), 64), 1);
    EXPECT_EQ(Shl64(int64_t(1), 65), 2);
    EXPECT_EQ(Shl64(int64_t(1), 63), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Shr64(int64_t(-16), 66), -4);
    // Wrapping arithmetic.
    EXPECT_EQ(Add32(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(Sub32(INT_MIN, 1), INT_MAX);
    EXPECT_EQ(Mul32(65536, 65536), 0);
    // INT_MAX * 2 is 4294967294, or 0xFFFFFFFE, and those 32 bits read as a signed int are -2.
    EXPECT_EQ(Mul32(INT_MAX, 2), -2);
    EXPECT_EQ(Neg32(INT_MIN), INT_MIN);
    EXPECT_EQ(Add64(std::numeric_limits<int64_t>::max(), 1), std::numeric_limits<int64_t>::min());
    // Division truncates toward zero; the remainder takes the dividend's sign.
    struct Div {
        // Rows satisfy a == q * b + r, for example -7 == -3 * 2 + -1. For INT_MIN / -1 this holds
        // only modulo 2^32: the true quotient 2147483648 does not fit and wraps back to INT_MIN,
        // with remainder 0.
        int a, b, q, r;
    } divs[] = {{7, 2, 3, 1},    {-7, 2, -3, -1},           {7, -2, -3, 1},
                {-7, -2, 3, -1}, {INT_MIN, -1, INT_MIN, 0}, {0, 5, 0, 0}};
    for (const auto& d : divs) {
        EXPECT_EQ(Div32(d.a, d.b), d.q) << d.a << " / " << d.b;
        EXPECT_EQ(Rem32(d.a, d.b), d.r) << d.a << " % " << d.b;
    }
    EXPECT_EQ(Div64(-7, 2), -3);
    EXPECT_EQ(Rem64(-7, 2), -1);
    EXPECT_EQ(Div64(INT_MIN, -1), int64_t(2147483648));  // no 32-bit wrap in 64 bits
    EXPECT_EQ(Div64(std::numeric_limits<int64_t>::min(), -1), std::numeric_limits<int64_t>::min());
    EXPECT_THROW(Div32(1, 0), DivideByZeroException);
    EXPECT_THROW(Rem32(1, 0), DivideByZeroException);
    EXPECT_THROW(Div64(1, 0), DivideByZeroException);
    // Checked at compile time, so Shl32 has to stay constexpr: 34 masks to 2, and 3 << 2 is 12.
    static_assert(Shl32(3, 34) == 12);
}

// ---------------------------------------------------------------------------
// Mathf

TEST(Mathf, ScalarHelpersFollowTheEngineRules) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -0.5f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    // An empty range would divide by zero, here (7 - 5) / (5 - 5); the answer is defined as 0
    // instead.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    // Repeat wraps into 0 up to the length even for negative input: -1 becomes 359, where
    // std::fmod would leave -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    // With length 2 the value climbs for 2 units and falls for 2, a period of 4. So 3 is one unit
    // back down from the top, and 5 is one unit into the second climb.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Opposite directions are equally far both ways; the tie is settled as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result counts on from the first angle and is not wrapped: 350 + 20 * 0.5 is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 3.0f), 370.0f);  // factor clamped
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // Near zero the floor is eight smallest normal floats (about 9.4e-38).
    EXPECT_TRUE(Mathf::Approximately(0.0f, 9e-38f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-37f));
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::NextPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(128), 128);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(70), 64);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // The usual bit test v & (v - 1) also yields 0 for zero, so zero has to be excluded
    // separately.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_EQ(Mathf::Max({3.0f, 9.0f, -1.0f}), 9.0f);
    EXPECT_EQ(Mathf::Min({3, 9, -1}), -1);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndHonoursMaxSpeed) {
    // v is the velocity that SmoothDamp updates through its argument and needs again on the next
    // call. Each motion must start with its own zeroed velocity and feed its last position back
    // in.
    float v = 0.0f, x = 0.0f;
    float prev = x;
    for (int i = 0; i < 300; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 0.02f);
        EXPECT_LE(x, 10.0f);
        EXPECT_GE(x, prev);
        prev = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // With a max speed of 1 unit/s, one second moves at most about 1 unit.
    v = 0.0f;
    x = 0.0f;
    // Fifty steps of 0.02 s make the one second; the bound of 1.05 leaves a little slack above the
    // 1 unit that the speed limit allows.
    for (int i = 0; i < 50; ++i) x = Mathf::SmoothDamp(x, 100.0f, v, 0.1f, 1.0f, 0.02f);
    EXPECT_LE(x, 1.05f);
    // Vector form reaches the target too.
    Vector3 vel, p;
    for (int i = 0; i < 300; ++i) p = Vector3::SmoothDamp(p, Vector3(3, 4, 0), vel, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(p, Vector3(3, 4, 0));
}

// ---------------------------------------------------------------------------
// Vectors

TEST(Vector, EqualityMeansSquaredDistanceBelowOneE10) {
    // 9e-6 squared is 8.1e-11 (equal); 1.1e-5 squared is 1.21e-10 (not equal).
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f));
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(0, 0, 1.1e-5f));
    EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(0, 0, 1.1e-5f));
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(6e-6f, 6e-6f, 0));       // 7.2e-11 summed
    // No single axis passes the limit here, only the sum does, so a comparison axis by axis would
    // wrongly call these equal.
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(6e-6f, 6e-6f, 6e-6f));  // 1.08e-10 summed
    EXPECT_TRUE(Vector2(5, 5) == Vector2(5.000009f, 5));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(0, 1.1e-5f));
    EXPECT_TRUE(Vector4(0, 0, 0, 1) == Vector4(0, 0, 0, 1.000009f));
    EXPECT_FALSE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 1.1e-5f));
    EXPECT_TRUE(Color(0, 0, 0, 0) == Color(0, 0, 0, 9e-6f));
    EXPECT_FALSE(Color(0, 0, 0, 0) == Color(0, 0, 0, 1.1e-5f));
    // NaN never equals anything, itself included.
    Vector3 nan(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    // The squared distance is NaN, and NaN < 1e-10 is false. Rewriting the comparison as
    // !(distance >= limit) would turn this result around.
    EXPECT_FALSE(nan == nan);
}

TEST(Vector, NormalisingTinyVectorsGivesZeroAndOtherwiseUnitLength) {
    EXPECT_EQ(Vector3(0, 0, 9e-6f).normalized(), Vector3::zero);
    // The cutoff lies between the lengths 9e-6 and 2e-5: below it the result is zero, above it the
    // vector is scaled to length 1.
    EXPECT_FLOAT_EQ(Vector3(0, 0, 2e-5f).normalized().z, 1.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).normalized().magnitude(), 1.0f);
    EXPECT_EQ(Vector2(0, 9e-6f).normalized(), Vector2::zero);
    EXPECT_FLOAT_EQ(Vector2(3, 4).normalized().x, 0.6f);
    Vector3 v(0, 5, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::up);
}

TEST(Vector, InterpolationClampsItsFactor) {
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(10, 20, 30), 2.0f), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(10, 20, 30), -1.0f), Vector3::zero);
    // The unclamped form runs past the end point: a factor of 2 gives 10 * 2 = 20 on x, where Lerp
    // stops at 10.
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3(10, 20, 30), 2.0f), Vector3(20, 40, 60));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2(1, 1), 7.0f), Vector2(1, 1));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, 1.5f), Vector4::one);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), Color::white);
}

TEST(Vector, GeometryHelpers) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3(-1, 0, 0)), 180.0f, 1e-4f);
    // A zero vector has no direction, and dividing by its length would give NaN, so the angle is
    // defined as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    // The target need not be of unit length: dot 8 over squared length 4 is 2, and 2 * (0, 2, 0)
    // is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    // v - 2 * dot(v, n) * n with dot -1 gives (1, -1, 0) + (0, 2, 0) = (1, 1, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(2, 0, 0), 3.0f), Vector3(2, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
    // Slerp keeps the arc and interpolates the length.
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f),
               Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 2.0f, 1e-4f);
    // RotateTowards turns by at most the given radians.
    Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::right, Mathf::PI / 4.0f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, turned), 45.0f, 1e-3f);
    // Implicit conversions between 2 and 3 components, as the original had.
    Vector3 from2 = Vector2(1, 2);
    EXPECT_EQ(from2, Vector3(1, 2, 0));
    Vector2 from3 = Vector3(1, 2, 3);
    EXPECT_EQ(from3, Vector2(1, 2));
    EXPECT_THROW(Vector3()[3], std::out_of_range);
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.0, 2.0, 3.0)");
}

// ---------------------------------------------------------------------------
// Quaternions

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 probes[] = {Vector3::forward, Vector3::up, Vector3::right, Vector3(1, 2, 3)};
    for (const Vector3& p : probes) {
        // The innermost product acts on the probe first, so this applies roll, then pitch, then
        // yaw as separate rotations. Rotations do not commute, so a changed order inside Euler
        // shows up as a difference.
        Vector3 expected =
            Quaternion::Euler(0, 40, 0) * (Quaternion::Euler(25, 0, 0) * (Quaternion::Euler(0, 0, 70) * p));
        ExpectNear(Quaternion::Euler(25, 40, 70) * p, expected, 1e-5f);
    }
    // Left-handed, y up: yaw of +90 turns forward into right, pitch of +90 turns forward into down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right, 1e-6f);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down, 1e-6f);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up, 1e-6f);
    // Quaternion == tells q from -q, so this also requires both constructions to choose the same
    // sign.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::up));
}

TEST(Quaternion, EulerRoundTripReadsBackInZeroTo360) {
    // Several angle triples can name one rotation, so out may differ from in. Yaw 370 reads as 10
    // and pitch -30 as 330. The pitch read back stays within 90 degrees of level, so 100 becomes
    // 80 with yaw and roll both turned by 180. At pitch 90 with yaw 30 and roll 45, the difference
    // -15 comes back as yaw 345 and roll 0.
    struct Case {
        Vector3 in;
        Vector3 out;  // expected read-back
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 300}, {10, 200, 300}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -1}, {0, 0, 359}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, 720, 0}, {0, 0, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        {{271, 10, 20}, {271, 10, 20}},
        // Pitch beyond 90 comes back through the other branch.
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        // Straight up or down: the yaw-roll split is not determined, roll is read back as 0.
        {{90, 0, 0}, {90, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 45}, {90, 345, 0}},   // x = +90: only y - z is determined
        {{-90, 30, 45}, {270, 75, 0}},  // x = -90: only y + z is determined
        {{270, 0, 10}, {270, 10, 0}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        SCOPED_TRACE("Euler" + c.in.ToString() + " read back as " + e.ToString());
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_LT(AngleGap(e[i], c.out[i]), 2e-3f) << "component " << i;
        }
        // The read-back angles describe the same rotation (possibly as the negated quaternion).
        Quaternion back = Quaternion::Euler(e);
        EXPECT_LT(Quaternion::Angle(back, q), 1e-2f);
        ExpectNear(back * Vector3(1, 2, 3), q * Vector3(1, 2, 3), 1e-4f);
    }
}

// Close to the poles yaw and roll nearly share one axis, so small float errors can move a large
// amount from one to the other. The single angles are therefore checked for range only, and the
// rotation itself by its effect on three axes.
TEST(Quaternion, EulerReadBackNearStraightUpOrDownStillDescribesTheRotation) {
    for (float x : {89.9f, 89.999f, 90.001f, 90.1f, 269.9f, 270.0001f, -89.99f}) {
        for (float yz : {0.0f, 33.0f, 170.0f, 300.0f}) {
            Quaternion q = Quaternion::Euler(x, yz, 2.0f * yz + 15.0f);
            Vector3 e = q.eulerAngles();
            SCOPED_TRACE(e.ToString());
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(e[i], 0.0f);
                EXPECT_LT(e[i], 360.0f);
            }
            Quaternion back = Quaternion::Euler(e);
            for (const Vector3& p : {Vector3::forward, Vector3::up, Vector3::right}) ExpectNear(back * p, q * p, 2e-5f);
        }
    }
}

TEST(Quaternion, EulerReadBackNeverReaches360ForTinyNegativeAngles) {
    // Floats near 360 are about 3e-5 apart, so -1e-7 + 360 rounds to exactly 360, and the literal
    // 359.99999f is already 360. A plain "add 360 if negative" would therefore break the upper
    // bound; such values have to fold back to 0.
    for (float a : {-1e-5f, -1e-7f, -0.0f, 359.99999f}) {
        Vector3 e = Quaternion::Euler(a, a, a).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // -0.0f passes both comparisons above, so a negative zero can be caught only by its
            // sign bit.
            EXPECT_FALSE(std::signbit(e[i]));
        }
    }
}

TEST(Quaternion, ConstructionsRotateAsNamed) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right, 1e-6f);
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity);
    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(60, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3::forward);

    // Pairing these with one another covers the awkward cases: equal directions need no turn,
    // opposite ones have a zero cross product and so no obvious axis, and looking straight up or
    // down makes the up hint useless.
    const Vector3 dirs[] = {Vector3::forward, Vector3::back,    Vector3::up,
                            Vector3::down,    Vector3(1, 2, 3), Vector3(-4, 0.5f, 2)};
    for (const Vector3& a : dirs) {
        for (const Vector3& b : dirs) {
            SCOPED_TRACE(a.ToString() + " -> " + b.ToString());
            // A rotation keeps length, so both sides are normalised before they are compared.
            ExpectNear(Quaternion::FromToRotation(a, b) * a.normalized(), b.normalized(), 1e-5f);
            Quaternion look = Quaternion::LookRotation(b, Vector3::up);
            ExpectNear(look * Vector3::forward, b.normalized(), 1e-5f);
            EXPECT_NEAR((look * Vector3::up).magnitude(), 1.0f, 1e-5f);
        }
    }
    // With a forward not parallel to up, the rotated up leans towards world up and right stays level.
    Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1), Vector3::up);
    ExpectNear(look * Vector3::up, Vector3::up, 1e-5f);
    EXPECT_NEAR((look * Vector3::right).y, 0.0f, 1e-6f);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, AlgebraAndInterpolation) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
    EXPECT_EQ(Quaternion::identity * q, q);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f);
    // Equality by dot product: the same rotation with flipped sign does not compare equal,
    // as in the original.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    // The dot product of two unit quaternions is the cosine of half the angle between them. One
    // degree gives about 0.99996 and counts as different; 0.01 degree gives 1 - 3.8e-9, which
    // float cannot tell from 1.
    EXPECT_FALSE(q == q * Quaternion::AngleAxis(1.0f, Vector3::up));
    EXPECT_TRUE(q == q * Quaternion::AngleAxis(0.01f, Vector3::up));

    Quaternion a = Quaternion::identity, b = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-2f);
    EXPECT_EQ(Quaternion::Lerp(a, b, -1.0f), a);
    // A straight blend matches the arc's half angle at 0.5 by symmetry; at factors such as 0.25 it
    // would not equal Slerp.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // Shortest way even when b is given with the other sign.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200.0f), b);
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity);
    EXPECT_EQ(Quaternion(0, 0, 0, 4).normalized(), Quaternion::identity);
}

// ---------------------------------------------------------------------------
// Matrices

TEST(Matrix4x4, TransformsInverseAndProjections) {
    Vector3 pos(1, 2, 3), scale(2, 3, 4);
    Quaternion rot = Quaternion::Euler(30, 60, 90);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    Vector3 p(0.5f, -1, 2);
    // Scale acts first, then rotation, then translation; the expected value applies the same steps
    // by hand.
    ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p), 1e-5f);
    ExpectNear(m.MultiplyPoint(p), pos + rot * Vector3::Scale(scale, p), 1e-5f);
    // A direction has no position, so pos is missing from the expected value.
    ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p), 1e-5f);
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity);
    EXPECT_TRUE((m.inverse() * m).isIdentity());
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f);
    EXPECT_EQ(Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale), m);
    // Scale contributes 2 * 3 * 4 = 24, the rotation a factor of 1, and the translation nothing.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero);  // singular
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_EQ(m.transpose().GetRow(3), m.GetColumn(3));
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m[12], 1.0f);  // column-major
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));

    // The view looks down negative z, so near 1 is the plane z = -1 and maps to depth -1, while
    // far 11 is z = -11 and maps to 1.
    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    ExpectNear(ortho.MultiplyPoint(Vector3(4, 2, -1)), Vector3(1, 1, -1), 1e-6f);
    ExpectNear(ortho.MultiplyPoint(Vector3(-4, -2, -11)), Vector3(-1, -1, 1), 1e-6f);

    // A vertical field of 90 degrees has half height tan(45) = 1 at distance 1, and aspect 2 makes
    // the half width 2. So (2, 1, -1) is the upper right corner of the near plane.
    Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(persp.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1), 1e-5f);
    ExpectNear(persp.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-5f);
    ExpectNear(persp.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1), 1e-5f);
    // Before the divide, w holds the distance in front of the viewer, -z = 10; MultiplyPoint
    // divides by it.
    Vector4 clip = persp * Vector4(0, 0, -10, 1);
    EXPECT_NEAR(clip.w, 10.0f, 1e-5f);
}

// ---------------------------------------------------------------------------
// Rects, bounds, planes, rays

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    // Containment is half-open: the left and lower edges at 10 and 20 belong to the rect, those at
    // 40 and 60 do not, so adjoining rects never share a point.
    struct Case {
        Vector2 p;
        bool inside;
    } points[] = {{{10, 20}, true},  {{39.99f, 59.99f}, true}, {{40, 30}, false},
                  {{20, 60}, false}, {{9.99f, 30}, false},     {{25, 40}, true}};
    for (const auto& c : points) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.ToString();
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 10, 10)));  // touching edge only
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(0, 0, 5, 5)));
    // Covers the same area as r but with negative sizes; it matches only when the extra flag
    // allows inversion.
    Rect inverted(40, 60, -30, -40);
    EXPECT_FALSE(inverted.Contains(Vector3(25, 40, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(25, 40, 0), true));
    EXPECT_FALSE(inverted.Overlaps(r));
    EXPECT_TRUE(inverted.Overlaps(r, true));
    Rect moved = r;
    moved.SetXMin(0);
    EXPECT_EQ(moved, Rect(0, 20, 40, 40));  // right edge kept
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 1)), Vector2(25, 60));
    // y gives (100 - 20) / 40 = 2, which is clamped to 1.
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(25, 100)), Vector2(0.5f, 1));
}

TEST(Bounds, EncapsulateContainAndRayIntersection) {
    // The constructor takes the full size, while the stored extents are half of it.
    Bounds b(Vector3::zero, Vector3(2, 2, 2));
    EXPECT_EQ(b.extents, Vector3::one);
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // faces inclusive
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    // This box starts at x = 3, exactly on b's face. Touching counts as intersecting here, unlike
    // Rect::Overlaps.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(3.5f, 0, 0), Vector3(1, 1, 1))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(4.6f, 0, 0), Vector3(1, 1, 1))));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5, 0, 0)), 4.0f);

    Bounds box(Vector3::zero, Vector3(2, 2, 2));
    // A ray starting inside still hits, with the negative distance to the face behind it: from the
    // centre along z that is -1. The diagonal ray enters at (-1, -1, -1), 4 units along each axis,
    // hence 4 * sqrt(3).
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    } rays[] = {
        {Ray(Vector3(0, 0, -5), Vector3::forward), true, 4.0f},
        {Ray(Vector3(0, 0, -5), Vector3(0, 0, 7)), true, 4.0f},  // direction normalised
        {Ray(Vector3(0, 0, -5), Vector3::back), false, 0},       // box behind
        {Ray(Vector3(0, 3, -5), Vector3::forward), false, 0},    // passes above
        {Ray(Vector3(0, 0, 0), Vector3::forward), true, -1.0f},  // starts inside
        {Ray(Vector3(-5, -5, -5), Vector3(1, 1, 1)), true, 4.0f * std::sqrt(3.0f)},
    };
    for (const auto& c : rays) {
        float d = 123.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, d), c.hit) << c.ray.ToString();
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-4f) << c.ray.ToString();
        }
    }
}

TEST(Plane, SidesAndRaycast) {
    // The arguments are a normal, which gets normalised, and a point on the plane, so this is the
    // level y = 1.
    Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));
    EXPECT_EQ(ground.normal, Vector3::up);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 4, 5)), 3.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 2, 0)));
    EXPECT_FALSE(ground.GetSide(Vector3(0, 0, 0)));
    EXPECT_TRUE(ground.SameSide(Vector3(0, 0, 0), Vector3(9, -3, 9)));
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(3, 9, 4)), Vector3(3, 1, 4));
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 11, 0), Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    // A plane behind the ray returns false yet still writes its negative distance. A parallel ray
    // also returns false but writes 0, so enter tells the two apart.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 11, 0), Vector3::up), enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 11, 0), Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);
    // Point order decides the facing: forward cross right is up, and swapping the last two would
    // flip the normal.
    Plane three(Vector3::zero, Vector3::forward, Vector3::right);
    EXPECT_EQ(three.normal, Vector3::up);
    EXPECT_EQ(Ray(Vector3::zero, Vector3(0, 0, 5)).GetPoint(2), Vector3(0, 0, 2));
}

// ---------------------------------------------------------------------------
// Colours

TEST(Color, FloatToByteClampsMultipliesAndTruncates) {
    // The channel is clamped to 0..1, multiplied by 255 and cut off, not rounded: 0.5 gives 127.5
    // and so 127, 0.004 gives 1.02 and so 1. Just under 1.0 still yields 254.
    struct Case {
        float in;
        uint8_t out;
    } cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.5f, 127},
        {0.999f, 254},
        {0.25f, 63},
        {-0.5f, 0},
        {1.5f, 255},
        {0.003f, 0},
        {0.004f, 1},
        {0.9999999f, 254},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {Mathf::Infinity, 255},
        {Mathf::NegativeInfinity, 0},
    };
    for (const auto& c : cases) {
        // uint8_t would be printed as a character, so the values are widened to int for readable
        // failures.
        EXPECT_EQ(int(ColorChannelToByte(c.in)), int(c.out)) << c.in;
        Color32 c32 = Color(c.in, c.in, c.in, c.in);
        EXPECT_EQ(int(c32.r), int(c.out));
        EXPECT_EQ(int(c32.a), int(c.out));
    }
    Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(127, 50, 5, 127));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 5.0f), Color32(255, 100, 10, 255));
}

TEST(Color, ArithmeticAndConstants) {
    // Sums are not clamped, and alpha adds up like the other channels: 1 + 1 = 2.
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 0, 1), Color(0.25f, 0.5f, 0, 1));
    EXPECT_EQ(Color(1, 1, 1, 1) - Color::gray, Color(0.5f, 0.5f, 0.5f, 0));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    EXPECT_EQ(Color(1, 0, 0.5f, 1).ToString(), "RGBA(1.000, 0.000, 0.500, 1.000)");
}
