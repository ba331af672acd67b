// Small helpers shared by the net tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace net::test {

// "08 96 01" -> {0x08, 0x96, 0x01}; spaces are ignored.
inline std::vector<uint8_t> Bytes(std::string_view hex) {
    std::vector<uint8_t> out;
    // The pending high digit of a byte, or -1 when the next digit starts a new byte.
    int hi = -1;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            continue;
        if (hi < 0) {
            hi = v;
        } else {
            // Digits pair up across skipped characters: 9 then 6 gives 9 << 4 | 6 = 0x96. A last
            // digit without a partner adds no byte.
            out.push_back(static_cast<uint8_t>(hi << 4 | v));
            hi = -1;
        }
    }
    return out;
}

// Lower-case digits with one space between bytes and none at the ends; no bytes give an empty
// string. Bytes() reads the result back.
inline std::string Hex(const uint8_t* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < size; ++i) {
        if (i) s += ' ';
        s += digits[data[i] >> 4];
        s += digits[data[i] & 15];
    }
    return s;
}
inline std::string Hex(const std::vector<uint8_t>& b) { return Hex(b.data(), b.size()); }

}  // namespace net::test
