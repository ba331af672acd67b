// Layer names: the engine's built-in layers, user layers and masks.
#include "engine/scene/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/core/Testing.h"

using engine::LayerMask;

// Lookups that miss return a value instead of failing: -1 for an unknown or empty name, "" for an
// unnamed layer or an index past the last.
TEST(LayerMask, BuiltInAndUserLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, so the mask is 1 | 32 = 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "unknown"}), (1 << 0) | (1 << 5));

    engine::test::LogCapture log;
    EXPECT_FALSE(LayerMask::SetLayerName(5, "Mine")) << "built-in layers keep their names";
    // 32 is one past the last layer a 32-bit mask can hold. Each refusal logs one error.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Mine"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Scene UI"));
    EXPECT_EQ(LayerMask::NameToLayer("Scene UI"), 9);
    EXPECT_EQ(LayerMask::GetMask({"Scene UI"}), 1 << 9);
    // An empty name takes the user layer's name away again.
    ASSERT_TRUE(LayerMask::SetLayerName(9, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Scene UI"), -1);
}
