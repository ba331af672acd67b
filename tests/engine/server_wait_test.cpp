#include <gtest/gtest.h>

#include "engine/io/ServerWait.h"

namespace {

using namespace engine;

// Whether the tally grows while nothing else changes: read until it moves,
// for a bounded number of reads (the clock moves between any two of them
// on any machine long before the bound).
bool Grows() {
    const double from = ServerWait::Seconds();
    for (int i = 0; i < 10'000'000; ++i)
        if (ServerWait::Seconds() > from) return true;
    return false;
}

TEST(ServerWait, OverlappingWaitsCountOnceAndTheTallyStopsWithTheLast) {
    ServerWait::Begin();
    ServerWait::Begin();
    ServerWait::End();
    EXPECT_TRUE(Grows()) << "one wait is still open";
    ServerWait::End();
    const double closed = ServerWait::Seconds();
    EXPECT_GT(closed, 0);
    EXPECT_EQ(ServerWait::Seconds(), closed) << "nothing is open";
    ServerWait::End();  // one too many: nothing happens
    EXPECT_EQ(ServerWait::Seconds(), closed);
    {
        ServerWait::Scope waiting;
        EXPECT_TRUE(Grows());
    }
    EXPECT_EQ(ServerWait::Seconds(), ServerWait::Seconds());
}

TEST(ServerWait, TheProgramsAgeRunsFromItsStart) {
    const double age = ServerWait::ProgramSeconds();
    EXPECT_GT(age, 0);
    EXPECT_LT(age, 24 * 3600.0) << "the process's start is read from the system";
    EXPECT_GE(ServerWait::ProgramSeconds(), age);
}

}  // namespace
