// The teleport guard and the bound on re-requested name suggestions.
#include <gtest/gtest.h>

#include "ui/travel/TeleportGuard.h"
#include "ui/util/RetryLimit.h"

namespace {

TEST(Guards, ATeleportIsHeldOnlyUntilItsReplyFailureOrTimeOut) {
    ui::TeleportGuard guard;
    EXPECT_TRUE(guard.TryBegin(1.0f));
    EXPECT_FALSE(guard.TryBegin(2.0f)) << "a second request while one is pending is dropped";
    guard.OnReply();
    EXPECT_TRUE(guard.TryBegin(3.0f));
    guard.OnFailure();
    EXPECT_TRUE(guard.TryBegin(4.0f));
    // The reply is lost: the guard lets go after the time-out.
    EXPECT_FALSE(guard.TryBegin(4.0f + ui::TeleportGuard::kTimeoutSeconds - 0.5f));
    EXPECT_TRUE(guard.TryBegin(4.0f + ui::TeleportGuard::kTimeoutSeconds));
}

TEST(Guards, RefusedNamesAreReRequestedABoundedNumberOfTimes) {
    ui::RetryLimit retries;
    int asked = 0;
    while (retries.Next()) ++asked;  // a filter that refuses every suggestion
    EXPECT_EQ(asked, ui::RetryLimit::kSuggestedNameRetries);
    retries.Reset();
    EXPECT_TRUE(retries.Next());
}

}  // namespace
