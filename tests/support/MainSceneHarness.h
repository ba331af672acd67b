// The program's main scene for runs that deliver server messages to it as
// the connection does: the client's areas registered as the program
// registers them, the development tables and texts loaded, the main scene
// built on the development map and the application facade started (its
// proxies put their reply handlers on the message hub). Shared by
// bench_hostile and the edge-value runs (tests/app).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace net {
class MessageBase;
struct MessageType;
}  // namespace net

namespace support {

// The development tables, as the game has them once it has downloaded
// them; the number loaded.
int LoadDevTables(const std::filesystem::path& folder);

// Sets up the scene on the development sample in `devdata` and runs the
// frames in which the ground and the own character load; the number of
// tables loaded. The frames run at the fixed `delta`.
int StartMainScene(const std::filesystem::path& devdata, float delta);

// The message classes with a handler on the hub, by id.
std::vector<const net::MessageType*> HandledTypes();

// One packet of the id with the payload, broadcast as the connection
// broadcasts a received one (result code 0).
void Deliver(int32_t id, const std::vector<uint8_t>& payload);

// Where every field of a message gets its value from (FillFields).
class FieldValues {
public:
    virtual ~FieldValues() = default;
    // The edge value of a number field: 0, 1, 2, 3 for 0, -1, the type's
    // minimum and its maximum (a float's is +-3.4e38), kOne for 1 (a plain
    // value); -1 for the raw bits of Raw().
    static constexpr int kOne = 4;
    virtual int Edge() = 0;
    virtual uint64_t Raw() = 0;
    // The number of elements of a repeated field.
    virtual size_t ListLength() = 0;
    virtual std::string Text() = 0;
};

// Every field of the message and of its sub-messages (down to `depth`
// levels) from `values`: numbers at the edge value (a bool 0 or 1), texts,
// repeated fields with ListLength() elements each. Byte fields stay empty.
void FillFields(net::MessageBase& message, FieldValues& values, int depth = 4);

}  // namespace support
