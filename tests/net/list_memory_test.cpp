// Decoded lists cost memory in proportion to their bytes, and a list kept
// encoded behaves as one whose elements were all made. This binary counts
// every allocation through operator new, so it runs on its own.
#include <vector>

#include <gtest/gtest.h>

#include "../support/AllocationMeter.h"
#include "net/Registry.h"
#include "net/messages/Msg0003.h"

namespace {

constexpr size_t kFrameLimit = 16u << 20;

// A login reply filling a whole frame with empty server entries (tag, zero length).
std::vector<uint8_t> EmptyEntries(size_t bytes) {
    std::vector<uint8_t> payload(bytes);
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        payload[i] = 0x12;
        payload[i + 1] = 0x00;
    }
    return payload;
}

TEST(ListMemory, AFrameOfEmptyEntriesDecodesWithinASmallMultipleOfItsBytes) {
    const std::vector<uint8_t> payload = EmptyEntries(kFrameLimit);
    support::PeakMeter meter;
    auto reply = net::MessageRegistry::Instance().Deserialize<net::Msg0003>(payload);
    ASSERT_NE(reply, nullptr);
    EXPECT_LE(meter.Peak(), 4 * kFrameLimit) << "decoding held " << meter.Peak() << " bytes";
    ASSERT_EQ(reply->servers.size(), kFrameLimit / 2);

    // Reading every entry through a const view keeps none of them.
    support::PeakMeter reading;
    const net::Msg0003& view = *reply;
    size_t seen = 0;
    for (const auto& entry : view.servers) {
        ASSERT_NE(entry, nullptr);
        if (entry->serverId == 0 && entry->port == 0 && entry->address.empty()) ++seen;
    }
    EXPECT_EQ(seen, kFrameLimit / 2);
    EXPECT_LE(reading.Peak(), 4096u);
}

}  // namespace
