// libFuzzer target: arbitrary bytes as a received game stream. Fed byte by
// byte, or in short reads whose whole packets are taken where they lie, the
// packet assembler must cut the same packets and end in the same state as
// when the whole stream arrives in one read.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/connection/Packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framework::PacketAssembler whole;
    whole.Append(data, size);
    std::vector<framework::Bytes> expected = whole.Extract();

    framework::PacketAssembler bytewise;
    std::vector<framework::Bytes> got;
    for (size_t i = 0; i < size; ++i) {
        bytewise.Append(data + i, 1);
        for (framework::Bytes& packet : bytewise.Extract()) got.push_back(std::move(packet));
        if (bytewise.Broken()) break;
    }
    if (got != expected) std::abort();

    // In reads of 1 to 7 bytes, taken from where they lie, the same again.
    framework::PacketAssembler reads;
    std::vector<framework::Bytes> taken;
    for (size_t at = 0, step = 1; at < size && !reads.Broken(); at += step, step = step % 7 + 1) {
        reads.AppendEach(data + at, std::min(step, size - at),
                         [&](const uint8_t* p, size_t n) { taken.emplace_back(p, p + n); });
    }
    if (taken != expected || reads.Broken() != whole.Broken() || reads.BrokenLength() != whole.BrokenLength())
        std::abort();
    if (!whole.Broken() && (reads.PendingLength() != whole.PendingLength() || reads.Buffered() != whole.Buffered()))
        std::abort();
    if (bytewise.Broken() != whole.Broken() || bytewise.BrokenLength() != whole.BrokenLength()) std::abort();
    if (!whole.Broken() &&
        (bytewise.PendingLength() != whole.PendingLength() || bytewise.Buffered() != whole.Buffered()))
        std::abort();
    for (const framework::Bytes& packet : expected) {
        // Every packet is within the frame limit and parses or is refused.
        if (packet.size() > static_cast<size_t>(framework::PacketAssembler::kMaxPacketLength)) std::abort();
        (void)framework::ParsePacketBytes(packet.data(), packet.size());
    }
    return 0;
}
