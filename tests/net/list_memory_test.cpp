// Decoded lists cost memory in proportion to their bytes, and a list kept
// encoded behaves as one whose elements were all made. This binary counts
// every allocation through operator new, so it runs on its own.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "../support/AllocationMeter.h"
#include "net/Registry.h"
#include "net/messages/Msg0003.h"

namespace {

constexpr size_t kFrameLimit = 16u << 20;

// A login reply filling a whole frame with server entries of `entry`
// bytes each, repeated.
std::vector<uint8_t> Entries(size_t bytes, const std::vector<uint8_t>& entry) {
    std::vector<uint8_t> payload(bytes);
    for (size_t i = 0; i + entry.size() <= bytes; i += entry.size())
        std::copy(entry.begin(), entry.end(), payload.begin() + std::ptrdiff_t(i));
    return payload;
}

TEST(ListMemory, AFrameOfDefaultEntriesDecodesWithinASmallMultipleOfItsBytes) {
    // Each entry sets its first field to 0: an element at its defaults.
    const std::vector<uint8_t> payload = Entries(kFrameLimit, {0x12, 0x02, 0x08, 0x00});
    support::PeakMeter meter;
    auto reply = net::MessageRegistry::Instance().Deserialize<net::Msg0003>(payload);
    ASSERT_NE(reply, nullptr);
    EXPECT_LE(meter.Peak(), 4 * kFrameLimit) << "decoding held " << meter.Peak() << " bytes";
    ASSERT_EQ(reply->servers.size(), kFrameLimit / 4);

    // Reading every entry through a const view keeps none of them.
    support::PeakMeter reading;
    const net::Msg0003& view = *reply;
    size_t seen = 0;
    for (const auto& entry : view.servers) {
        ASSERT_NE(entry, nullptr);
        if (entry->serverId == 0 && entry->port == 0 && entry->address.empty()) ++seen;
    }
    EXPECT_EQ(seen, kFrameLimit / 4);
    EXPECT_LE(reading.Peak(), 4096u);
}

TEST(ListMemory, AFrameOfZeroLengthEntriesHoldsNothing) {
    const std::vector<uint8_t> payload = Entries(kFrameLimit, {0x12, 0x00});
    support::PeakMeter meter;
    auto reply = net::MessageRegistry::Instance().Deserialize<net::Msg0003>(payload);
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->servers.empty()) << "a zero-length value is no element";
    EXPECT_LE(meter.Peak(), kFrameLimit / 64) << "decoding held " << meter.Peak() << " bytes";
}

}  // namespace
