#include "engine/io/Gzip.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include <zlib.h>

namespace engine {
namespace {

int WindowBits(CompressionFormat format) {
    switch (format) {
        case CompressionFormat::Gzip:
            return 15 + 16;
        case CompressionFormat::Zlib:
            return 15;
        case CompressionFormat::Raw:
            return -15;
    }
    return 15;
}

const char* FormatName(CompressionFormat format) {
    switch (format) {
        case CompressionFormat::Gzip:
            return "gzip";
        case CompressionFormat::Zlib:
            return "zlib";
        case CompressionFormat::Raw:
            return "deflate";
    }
    return "deflate";
}

std::string Reason(const char* format, const char* what, const z_stream& zs) {
    std::string text = std::string(format) + ": " + what;
    if (zs.msg != nullptr) text += std::string(" (") + zs.msg + ")";
    return text;
}

// Once zlib has used up its input, hands it the next part of [next, next +
// left): zlib counts in uInt, so at most UINT_MAX bytes at a time.
void FeedInput(z_stream& zs, const uint8_t*& next, size_t& left) {
    if (zs.avail_in != 0 || left == 0) return;
    size_t n = left > UINT_MAX ? size_t(UINT_MAX) : left;
    zs.next_in = const_cast<Bytef*>(next);
    zs.avail_in = uInt(n);
    next += n;
    left -= n;
}

// The room to inflate into at first: a gzip stream's trailer names the
// length of its (last) member, which is most often the whole; no more than
// the bound, nor than a generous ratio of the input (the trailer is only a
// hint: the room grows when the output needs more).
size_t FirstRoom(std::span<const uint8_t> data, CompressionFormat format, size_t maxOutput) {
    size_t room = data.size() * 4 + 1024;
    if (format == CompressionFormat::Gzip && data.size() >= 18) {
        const uint8_t* t = data.data() + data.size() - 4;
        const size_t named = size_t(t[0]) | size_t(t[1]) << 8 | size_t(t[2]) << 16 | size_t(t[3]) << 24;
        room = std::min(named, data.size() * 32 + 4096);
    }
    return std::max<size_t>(1, std::min(room, maxOutput));
}

// Inflates into `out` (a byte vector or a string), straight into its
// storage; returns an empty text on success, else the reason.
template <class Out>
std::string Inflate(std::span<const uint8_t> data, Out& out, CompressionFormat format, size_t maxOutput) {
    const char* name = FormatName(format);
    out.clear();
    if (data.empty()) return std::string(name) + ": empty input";
    if (format == CompressionFormat::Gzip && !Gzip::IsGzip(data)) return std::string(name) + ": not a gzip stream";

    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit2(&zs, WindowBits(format)) != Z_OK) return std::string(name) + ": out of memory";

    const uint8_t* next = data.data();
    size_t left = data.size();
    // One byte past the bound may be written: that byte tells a stream
    // that is too large.
    const size_t limit = maxOutput == SIZE_MAX ? maxOutput : maxOutput + 1;
    out.resize(FirstRoom(data, format, maxOutput));
    size_t size = 0;
    std::string error;
    for (;;) {
        FeedInput(zs, next, left);
        if (size == out.size()) out.resize(std::min(limit, std::max<size_t>(out.size() * 2, 16384)));
        const size_t room = std::min<size_t>(out.size() - size, UINT_MAX);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + size);
        zs.avail_out = uInt(room);
        int rc = inflate(&zs, Z_NO_FLUSH);
        size_t produced = room - zs.avail_out;
        size += produced;
        if (size > maxOutput) {
            error = std::string(name) + ": inflated size exceeds the limit of " + std::to_string(maxOutput) + " bytes";
            break;
        }
        if (rc == Z_STREAM_END) {
            size_t rest = zs.avail_in + left;
            if (rest == 0) break;
            // Another gzip member may follow; anything else is trailing junk.
            std::span<const uint8_t> tail(zs.next_in, zs.avail_in);
            if (format == CompressionFormat::Gzip && Gzip::IsGzip(tail)) {
                inflateReset(&zs);
                continue;
            }
            error = std::string(name) + ": " + std::to_string(rest) + " unexpected bytes after the end of the stream";
            break;
        }
        if (rc == Z_NEED_DICT) {
            error = Reason(name, "stream needs a preset dictionary", zs);
            break;
        }
        if (rc == Z_DATA_ERROR) {
            error = Reason(name, "corrupt data", zs);
            break;
        }
        if (rc == Z_MEM_ERROR) {
            error = std::string(name) + ": out of memory";
            break;
        }
        if (rc == Z_BUF_ERROR || (rc == Z_OK && produced == 0 && zs.avail_in == 0)) {
            if (zs.avail_in == 0 && left == 0) {
                error = std::string(name) + ": truncated stream";
                break;
            }
        }
    }
    inflateEnd(&zs);
    if (!error.empty()) {
        out.clear();
        out.shrink_to_fit();
    } else {
        out.resize(size);
    }
    return error;
}

}  // namespace

bool Gzip::IsGzip(std::span<const uint8_t> data) { return data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b; }

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> data, CompressionFormat format, int level) {
    if (level < -1 || level > 9) level = -1;
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (deflateInit2(&zs, level, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw GzipError(std::string(FormatName(format)) + ": cannot start the compressor");
    std::vector<uint8_t> out;
    out.reserve(data.size() / 2 + 64);
    const uint8_t* next = data.data();
    size_t left = data.size();
    uint8_t chunk[16384];
    int rc;
    do {
        FeedInput(zs, next, left);
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = deflate(&zs, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    } while (rc != Z_STREAM_END && rc != Z_STREAM_ERROR);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw GzipError(std::string(FormatName(format)) + ": compression failed");
    return out;
}

std::vector<uint8_t> Gzip::Compress(std::string_view text, CompressionFormat format, int level) {
    return Compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), format,
                    level);
}

std::vector<uint8_t> Gzip::Decompress(std::span<const uint8_t> data, CompressionFormat format, size_t maxOutput) {
    std::vector<uint8_t> out;
    std::string error = Inflate(data, out, format, maxOutput);
    if (!error.empty()) throw GzipError(error);
    return out;
}

std::string Gzip::DecompressText(std::span<const uint8_t> data, CompressionFormat format, size_t maxOutput) {
    std::string out;
    std::string error = Inflate(data, out, format, maxOutput);
    if (!error.empty()) throw GzipError(error);
    return out;
}

bool Gzip::TryDecompress(std::span<const uint8_t> data, std::vector<uint8_t>& out, std::string& error,
                         CompressionFormat format, size_t maxOutput) {
    error = Inflate(data, out, format, maxOutput);
    return error.empty();
}

}  // namespace engine
