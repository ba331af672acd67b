// The block pool under decoded messages: blocks come back by size class,
// a thread keeps no more than its budget, and blocks may change threads.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/BlockPool.h"
#include "net/messages/Msg1113.h"

namespace {

// Each case runs on a thread of its own, whose pool starts empty.
template <class F>
void OnFreshThread(F f) {
    std::thread(f).join();  // what it kept goes back when it ends (the leak checker would see it otherwise)
}

TEST(BlockPool, FreedBlocksAreHandedOutAgainInTheOrderFreedForSizesOfTheirClass) {
    OnFreshThread([] {
        EXPECT_EQ(net::pool::KeptBytes(), 0u);
        void* a = net::pool::Allocate(40);
        void* b = net::pool::Allocate(40);
        void* c = net::pool::Allocate(48);
        net::pool::Free(a, 40);
        net::pool::Free(c, 48);
        net::pool::Free(b, 40);
        EXPECT_EQ(net::pool::KeptBytes(), 40u + 48u + 40u);
        EXPECT_EQ(net::pool::Allocate(41), c);  // 41 to 48 bytes share a class
        EXPECT_EQ(net::pool::Allocate(33), a);  // and 33 to 40
        EXPECT_EQ(net::pool::Allocate(40), b);
        EXPECT_EQ(net::pool::KeptBytes(), 0u);
        net::pool::Free(a, 40);
        net::pool::Free(b, 40);
        net::pool::Free(c, 48);

        // Blocks of other classes, and large ones, are not mixed up.
        void* small = net::pool::Allocate(16);
        void* large = net::pool::Allocate(4096);
        EXPECT_NE(small, a);
        EXPECT_NE(small, c);
        net::pool::Free(small, 16);
        net::pool::Free(large, 4096);
        EXPECT_EQ(net::pool::KeptBytes(), 40u + 40u + 48u + 16u);
        net::pool::Free(nullptr, 8);
    });
}

TEST(BlockPool, AThreadKeepsNoMoreThanItsBudget) {
    OnFreshThread([] {
        std::vector<void*> blocks;
        for (size_t i = 0; i < 2 * net::pool::kBudget / 512; ++i) blocks.push_back(net::pool::Allocate(512));
        for (void* b : blocks) net::pool::Free(b, 512);
        EXPECT_LE(net::pool::KeptBytes(), net::pool::kBudget);
        EXPECT_GE(net::pool::KeptBytes(), net::pool::kBudget - 512);
        // The next ones come from what it kept.
        void* again = net::pool::Allocate(510);
        EXPECT_LE(net::pool::KeptBytes(), net::pool::kBudget - 512);
        net::pool::Free(again, 510);
    });
}

TEST(BlockPool, MessagesMadeOnOneThreadAreDroppedOnAnother) {
    std::vector<std::unique_ptr<net::Msg1113>> made;
    std::thread([&made] {
        for (int i = 0; i < 100; ++i) {
            made.push_back(std::make_unique<net::Msg1113>());
            made.back()->highBound = i;
        }
    }).join();
    EXPECT_EQ(made[99]->highBound, 99);
    made.clear();
    auto again = std::make_unique<net::Msg1113>();
    EXPECT_EQ(again->highBound, 0) << "a block handed out again holds a new message";
}

}  // namespace
