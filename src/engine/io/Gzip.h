// Compressed streams through zlib: gzip (RFC 1952), zlib (RFC 1950) and raw
// deflate (RFC 1951). Inflation is bounded: a stream that would inflate to
// more than the limit fails instead of eating memory, and corrupt or
// truncated input fails with a readable message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown by Gzip::Decompress; what() is the readable reason.
class GzipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CompressionFormat {
    Gzip,  // header, deflate body, CRC-32 and length trailer; members may follow one another
    Zlib,  // two-byte header, deflate body, Adler-32 trailer
    Raw,   // bare deflate body
};

class Gzip {
public:
    // Default bound of an inflated result (callers with smaller files pass
    // their own).
    static constexpr size_t kDefaultMaxOutput = size_t(32) << 20;

    // level: 0 (store) .. 9 (smallest); -1 is zlib's default (6).
    static std::vector<uint8_t> Compress(std::span<const uint8_t> data,
                                         CompressionFormat format = CompressionFormat::Gzip, int level = -1);
    static std::vector<uint8_t> Compress(std::string_view text, CompressionFormat format = CompressionFormat::Gzip,
                                         int level = -1);

    // Throws GzipError: empty input, bad header, corrupt body, checksum
    // mismatch, truncated stream, trailing bytes after the last gzip member
    // (or after the zlib/raw stream), or more than maxOutput bytes of output.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> data,
                                           CompressionFormat format = CompressionFormat::Gzip,
                                           size_t maxOutput = kDefaultMaxOutput);
    // The same, the result decoded as UTF-8 text (bytes are kept as they are;
    // invalid sequences are left for the reader to replace).
    static std::string DecompressText(std::span<const uint8_t> data, CompressionFormat format = CompressionFormat::Gzip,
                                      size_t maxOutput = kDefaultMaxOutput);
    // Without exceptions: false with the reason in `error`.
    static bool TryDecompress(std::span<const uint8_t> data, std::vector<uint8_t>& out, std::string& error,
                              CompressionFormat format = CompressionFormat::Gzip, size_t maxOutput = kDefaultMaxOutput);

    // True when the bytes start with the gzip magic (1f 8b).
    static bool IsGzip(std::span<const uint8_t> data);
};

}  // namespace engine
