// libFuzzer target: arbitrary bytes as a PNG or JPEG image. Decoding gives a
// texture within the engine's size limits or null with a reason.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto texture = engine::Texture2D::FromImageBytes(std::span<const uint8_t>(data, size), "fuzz", &error);
    if (!texture) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (texture->width() < 1 || texture->height() < 1 || texture->width() > engine::Texture2D::kMaxSize ||
        texture->height() > engine::Texture2D::kMaxSize)
        std::abort();
    return 0;
}
