// A small ZIP writer for the tests: stored or deflated entries, with or
// without data descriptors, any names (unsafe ones too).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

namespace boot::test {

// A small archive writer: stored or deflated entries, optionally with the
// sizes and CRC left out of the local header and sent after the data (bit 3).
class ZipWriter {
public:
    // Appends the local header, name and data at once and keeps the entry for Finish. The entry's
    // offset is the archive's length before the header is written, so it has to be taken first.
    void Add(const std::string& name, const std::string& data, bool deflate = false, bool descriptor = false) {
        Entry e{name, data, {}, deflate, descriptor, uint32_t(out_.size()), 0};
        // ZIP wants the CRC of the unpacked bytes, whichever method stores them.
        e.crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
        e.packed = deflate ? Deflate(data) : data;
        const uint16_t flags = descriptor ? 8 : 0;
        // Comma expressions run left to right, which keeps the fields in the format's order.
        // Method 8 is deflate and 0 stored; the date 0x21 is 1 January 1980.
        U32(0x04034b50), U16(20), U16(flags), U16(deflate ? 8 : 0), U16(0), U16(0x21);
        U32(descriptor ? 0 : e.crc), U32(descriptor ? 0 : uint32_t(e.packed.size()));
        U32(descriptor ? 0 : uint32_t(data.size())), U16(uint16_t(name.size())), U16(0);
        out_ += name + e.packed;
        if (descriptor) U32(0x08074b50), U32(e.crc), U32(uint32_t(e.packed.size())), U32(uint32_t(data.size()));
        entries_.push_back(std::move(e));
    }
    // Appends the central directory and the end record to the same buffer, so it is called once,
    // after the last Add.
    std::vector<uint8_t> Finish() {
        const uint32_t cd = uint32_t(out_.size());
        for (const auto& e : entries_) {
            U32(0x02014b50), U16(20), U16(20), U16(e.descriptor ? 8 : 0), U16(e.deflate ? 8 : 0), U16(0), U16(0x21);
            U32(e.crc), U32(uint32_t(e.packed.size())), U32(uint32_t(e.data.size()));
            U16(uint16_t(e.name.size())), U16(0), U16(0), U16(0), U16(0), U32(0), U32(e.offset);
            out_ += e.name;
        }
        const uint32_t cdSize = uint32_t(out_.size()) - cd;
        // The entry count appears twice, for this disk and for the whole archive; both are 16 bits
        // wide.
        U32(0x06054b50), U16(0), U16(0), U16(uint16_t(entries_.size())), U16(uint16_t(entries_.size()));
        U32(cdSize), U32(cd), U16(0);
        return std::vector<uint8_t>(out_.begin(), out_.end());
    }

private:
    struct Entry {
        std::string name, data, packed;
        bool deflate, descriptor;
        uint32_t offset, crc;
    };
    static std::string Deflate(const std::string& data) {
        z_stream z{};
        // Negative window bits give a raw deflate stream without the zlib header and trailer, as
        // ZIP entries need.
        deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        // The bound is asked after the init because it depends on the settings; a buffer of that
        // size lets one Z_FINISH call complete.
        std::string out(deflateBound(&z, uLong(data.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z.avail_in = uInt(data.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }
    int U16(uint16_t v) {
        out_ += char(v & 0xff), out_ += char(v >> 8);
        return 0;
    }
    // Low half first, so 0x04034b50 lands as the bytes 50 4B 03 04.
    int U32(uint32_t v) {
        U16(uint16_t(v & 0xffff)), U16(uint16_t(v >> 16));
        return 0;
    }
    std::string out_;
    std::vector<Entry> entries_;
};

}  // namespace boot::test
