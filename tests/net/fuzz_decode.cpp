// libFuzzer target: arbitrary bytes decoded as any message class. The first
// two bytes pick the class, the rest is the payload. Decoding must never
// fail, and once decoded, a message must encode to bytes that decode and
// encode to the same bytes again. The class's own coders must agree with
// the slot coders of MessageBase, which they stand in for.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    net::MessageRegistry& registry = net::MessageRegistry::Instance();
    if (size < 2) return 0;
    size_t index = (static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8) % registry.Count();
    const net::MessageType& type = registry.TypeAt(index);
    std::unique_ptr<net::MessageBase> message = registry.Deserialize(data + 2, size - 2, type.name);
    if (!message) std::abort();
    std::vector<uint8_t> once = registry.Serialize(*message);
    std::unique_ptr<net::MessageBase> again = registry.Deserialize(once, type.name);
    if (registry.Serialize(*again) != once) std::abort();

    std::unique_ptr<net::MessageBase> bySlots(type.create());
    net::WireReader reader(data + 2, size - 2);
    bySlots->MessageBase::ReadFresh(reader);
    if (registry.Serialize(*bySlots) != once) std::abort();
    std::vector<uint8_t> slotBytes;
    net::WireWriter writer;
    writer.Init(&slotBytes);
    message->StoreSlots();
    message->WriteSlots(writer);
    writer.Flush();
    writer.Release();
    if (slotBytes != once) std::abort();
    return 0;
}
