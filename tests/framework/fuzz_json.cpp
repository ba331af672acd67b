// libFuzzer target: arbitrary bytes as a JSON text. The reader reads what it
// can or throws JsonError; whatever it read, the writer's text reads back to
// the same value (written again, the same text).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/resources/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    framework::JsonValue value;
    try {
        value = framework::Json::Deserialize(text);
    } catch (const framework::JsonError&) {
        return 0;
    }
    const std::string once = framework::Json::Serialize(value);
    framework::JsonValue again;
    try {
        again = framework::Json::Deserialize(once);
    } catch (const framework::JsonError&) {
        std::abort();  // the writer's own text must read
    }
    if (framework::Json::Serialize(again) != once) std::abort();
    return 0;
}
