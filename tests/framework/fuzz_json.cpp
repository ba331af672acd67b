// libFuzzer target: arbitrary bytes as a JSON text. The reader reads what it
// can or throws JsonError; whatever it read, the writer's text reads back
// and, written again, gives the same text.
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
    // The writer writes invalid UTF-8 as U+FFFD, so keys that differ only in
    // such bytes are apart in what was read but equal in what was written:
    // what the writer writes is stable from the second writing on.
    auto rewrite = [](const std::string& text) {
        try {
            return framework::Json::Serialize(framework::Json::Deserialize(text));
        } catch (const framework::JsonError&) {
            std::abort();  // the writer's own text must read
        }
    };
    const std::string once = rewrite(framework::Json::Serialize(value));
    if (rewrite(once) != once) std::abort();
    return 0;
}
