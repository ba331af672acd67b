/*
 * Draws many numbers from Random and checks their bounds, their edge cases and that a seed repeats
 * them. The generator is one state shared by all callers, so each test seeds it first and doesn't
 * depend on what ran before.
 */
#include "engine/core/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;

TEST(Random, IntegerRangeExcludesTheMaximum) {
    Random::InitState(1234);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = Random::Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    // With 5000 draws over ten values, a missing one would point to a wrong range, not to bad
    // luck.
    EXPECT_EQ(seen.size(), 10u);  // every value from 0 to 9 turns up

    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(-3, -1);
        ASSERT_TRUE(v == -3 || v == -2) << v;
        // This range is 4294967295 wide, more than an int holds, so the width can't be computed in
        // int.
        int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(wide, INT_MAX);
    }
    // An empty or inverted range gives min.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(Random, FloatRangeIsInclusiveAndStaysInside) {
    Random::InitState(99);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    // Reversed float bounds still give a value between them, whereas the integer form returns its
    // first argument.
    float swapped = Random::Range(4.0f, 1.0f);
    EXPECT_GE(swapped, 1.0f);
    EXPECT_LE(swapped, 4.0f);
}

TEST(Random, SequenceIsReproducibleFromTheSeed) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(float(Random::Range(0, 1000)));
            out.push_back(Random::value());
            out.push_back(Random::insideUnitCircle().x);
        }
        return out;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    // The state can be saved and restored mid-sequence.
    Random::InitState(7);
    // Moves the state off the seed, so restoring it differs from seeding again.
    Random::value();
    Random::State saved = Random::state();
    auto tail = draw();
    Random::SetState(saved);
    EXPECT_EQ(draw(), tail);
}
