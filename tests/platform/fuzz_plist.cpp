// libFuzzer target: arbitrary bytes as an XML property list. Parsing gives a
// value or nothing; a value written out parses again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::optional<platform::Value> value = platform::PropertyList::Parse(xml);
    if (!value) return 0;
    const std::string once = platform::PropertyList::Write(*value);
    std::optional<platform::Value> again = platform::PropertyList::Parse(once);
    if (!again) std::abort();  // the writer's own text must parse
    if (platform::PropertyList::Write(*again) != once) std::abort();
    return 0;
}
