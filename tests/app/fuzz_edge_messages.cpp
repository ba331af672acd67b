// libFuzzer target: any message id with a handler on the hub, delivered to
// the program's main scene (tests/support/MainSceneHarness.h) with its
// fields chosen by the input. The first two bytes (little-endian) choose the
// id among the handled ones; then each number field takes one byte: below
// 0xc0 its low two bits choose the edge value (0, -1, the minimum, the
// maximum of its type), below 0xe0 it is 1, else the next eight bytes are
// its raw bits. Each repeated field takes one byte for its length (1 or 2)
// and each text one for one of a few markup texts, or (0xff) a text of
// 64 KiB. Three frames run after the delivery, then the entities it
// brought go.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/MainSceneHarness.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "net/Message.h"
#include "net/Registry.h"
#include "ui/util/EntityRegistry.h"

namespace {

const char* const kTexts[] = {"", "[ff0000]red[-]", "[b]{0}[/b] %s", "{0}{1}{99} %d%n%s", "[url=x]{", "%"};

class InputValues : public support::FieldValues {
public:
    InputValues(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int Edge() override {
        const uint8_t b = Byte();
        return b < 0xc0 ? b & 3 : b < 0xe0 ? kOne : -1;
    }
    uint64_t Raw() override {
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v |= uint64_t(Byte()) << (8 * k);
        return v;
    }
    size_t ListLength() override { return 1 + (Byte() & 1); }
    std::string Text() override {
        const uint8_t b = Byte();
        return b == 0xff ? std::string(64 * 1024, 'W') : kTexts[b % (sizeof kTexts / sizeof kTexts[0])];
    }

private:
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

struct World {
    std::vector<const net::MessageType*> handled;
    World() {
        support::StartMainScene(DEVDATA_DIR, 1.0f / 30.0f);
        engine::Display::SetRasterEnabled(false);
        handled = support::HandledTypes();
        // The scene's objects hold handlers and views the statics outlive:
        // the fuzzer's normal end leaves them as the program's exit does.
        std::atexit([] { std::_Exit(0); });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = new World();
    if (size < 2 || world->handled.empty()) return 0;
    const net::MessageType& type = *world->handled[(size_t(data[0]) | size_t(data[1]) << 8) % world->handled.size()];
    std::unique_ptr<net::MessageBase> m(type.create());
    InputValues values(data + 2, size - 2);
    support::FillFields(*m, values);
    support::Deliver(type.messageId, net::MessageRegistry::Instance().Serialize(*m));
    engine::Engine::Step(3);
    ui::EntityRegistry::RemoveAllExceptKept();
    engine::Engine::Step(1);
    return 0;
}
