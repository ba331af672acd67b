// libFuzzer target: arbitrary bytes as a downloaded table file, read as the
// tables are: inflated as gzip (a bad stream throws GzipError), then read
// as JSON (a bad text throws JsonError). Nothing else may escape.
#include <cstdint>
#include <span>
#include <string>

#include "engine/io/Gzip.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        std::string text = framework::ConfigTables::Decompress(std::span<const uint8_t>(data, size));
        framework::JsonValue table = framework::Json::Deserialize(text);
        (void)framework::Json::Serialize(table);
    } catch (const engine::GzipError&) {
    } catch (const framework::JsonError&) {}
    return 0;
}
