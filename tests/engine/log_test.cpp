/*
 * Checks how Debug fans a line out to its listeners: one that throws is registered first, and the
 * recorder added after it must still get the four lines in order.
 */
#include "engine/core/Log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;

TEST(Log, ListenersSeeEveryLineWithItsLevelAndAThrowingListenerIsContained) {
    Debug::SetEcho(false);
    std::vector<std::pair<LogType, std::string>> seen;
    int bad = Debug::AddListener([](auto, auto, auto) { throw std::runtime_error("listener fault"); });
    int id = Debug::AddListener(
        [&](std::string_view m, std::string_view, LogType t) { seen.emplace_back(t, std::string(m)); });
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::LogException(std::runtime_error("d"), "Update");
    // The recorder captures seen by reference, so it has to be unregistered before that local goes
    // out of scope.
    Debug::RemoveListener(id);
    Debug::RemoveListener(bad);
    Debug::Log("after");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, LogType::Log);
    EXPECT_EQ(seen[1].first, LogType::Warning);
    EXPECT_EQ(seen[2].first, LogType::Error);
    EXPECT_EQ(seen[3].first, LogType::Exception);
    EXPECT_EQ(seen[3].second, "d");
    Debug::SetEcho(true);
}
