#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace support {

// A glTF binary of only its JSON part (nodes without meshes), padded to four
// bytes as the format asks.
inline std::vector<uint8_t> JsonOnlyGlb(std::string text) {
    while (text.size() % 4) text += ' ';
    std::vector<uint8_t> glb;
    auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) glb.push_back(uint8_t(v >> (8 * i)));
    };
    put(0x46546C67);
    put(2);
    put(uint32_t(12 + 8 + text.size()));
    put(uint32_t(text.size()));
    put(0x4E4F534A);
    glb.insert(glb.end(), text.begin(), text.end());
    return glb;
}

}  // namespace support
