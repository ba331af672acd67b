/*
 * Decodes 8-bit, non-interlaced RGB and RGBA PNGs straight into a pixel array, holding only two
 * rows of inflated data at a time. DecodePngRows checks the header, walks the chunks and feeds
 * each piece of image data to a RowInflater, which fills a line buffer, undoes the row's filter
 * against the row above and writes the pixels. Other formats and broken data alike end in
 * NotHandled.
 */
#include "engine/render/PngRows.h"

#include <cstdlib>
#include <cstring>

#include <zlib.h>

namespace engine::image {

namespace {

// Big-endian: 00 00 00 0D gives 13. The casts come before the shifts so a high top byte cannot
// overflow a signed int.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Picks whichever of left, above and upper left is nearest to a + b - c. With 10, 20 and 12 that
// is 18, so 20 wins. Ties must go in the order a, b, c, as the encoder's do.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes a row's filter in place; `prior` is the row above, unfiltered
// (zeros for the first row), `bpp` the bytes a pixel.
bool Unfilter(uint8_t type, uint8_t* row, const uint8_t* prior, size_t n, size_t bpp) {
    switch (type) {
        case 0:
            return true;
        case 1:
            // Runs upwards because each byte needs its left neighbour already restored. The first
            // pixel has none, which counts as zero, so it stays as is. Sums wrap at 256: 200 + 100
            // gives 44.
            for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < n; ++i) row[i] = uint8_t(row[i] + prior[i]);
            return true;
        case 3:
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + (prior[i] >> 1));
            // The sum is taken as an int, so 255 + 255 halves to 255 instead of wrapping first.
            for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + ((row[i - bpp] + prior[i]) >> 1));
            return true;
        case 4:
            // With left and upper left both zero, the Paeth predictor is always the byte above.
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + prior[i]);
            for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + Paeth(row[i - bpp], prior[i], prior[i - bpp]));
            return true;
        default:
            return false;
    }
}

// The image data's inflater, fed chunk by chunk, handing out whole rows.
class RowInflater {
public:
    RowInflater(int width, int height, size_t bpp, std::vector<Color32>& pixels)
        : width_(size_t(width)),
          height_(size_t(height)),
          bpp_(bpp),
          lineBytes_(size_t(width) * bpp),
          line_(1 + size_t(width) * bpp),
          prior_(size_t(width) * bpp, 0),
          pixels_(pixels) {
        // Kept apart from ok_, which also turns false on bad data, when inflateEnd must still run.
        inited_ = ok_ = inflateInit(&z_) == Z_OK;
    }
    ~RowInflater() {
        if (inited_) inflateEnd(&z_);
    }
    RowInflater(const RowInflater&) = delete;
    RowInflater& operator=(const RowInflater&) = delete;

    // False when the stream is broken.
    bool Feed(const uint8_t* data, size_t size) {
        if (!ok_) return false;
        if (ended_) return true;  // data past the stream's end: the general reader ignores it as well
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = uInt(size);
        while (z_.avail_in > 0 && !ended_) {
            // After the last row output goes to spill_, so the inflater still has room to read on
            // to the stream's end, which Complete requires.
            uint8_t* out = rows_ < height_ ? line_.data() + filled_ : spill_;
            const size_t room = rows_ < height_ ? line_.size() - filled_ : sizeof spill_;
            z_.next_out = out;
            z_.avail_out = uInt(room);
            const int rc = inflate(&z_, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return ok_ = false;
            // The output has room on every pass, so a lack of progress with input left would loop
            // forever; it counts as broken.
            if (rc == Z_BUF_ERROR && z_.avail_in > 0) return ok_ = false;
            if (rows_ < height_) {
                filled_ += room - z_.avail_out;
                // A row may arrive over several calls and is taken once its filter byte and pixels
                // are all in: 7 bytes for two RGB pixels.
                if (filled_ == line_.size() && !TakeRow()) return ok_ = false;
            }
            if (rc == Z_STREAM_END) ended_ = true;
        }
        return true;
    }

    // Whether the stream ended and gave every row.
    bool Complete() const { return ok_ && ended_ && rows_ == height_; }

private:
    bool TakeRow() {
        uint8_t* row = line_.data() + 1;
        if (!Unfilter(line_[0], row, prior_.data(), lineBytes_, bpp_)) return false;
        Color32* dst = pixels_.data() + rows_ * width_;
        if (bpp_ == 4) {
            // Relies on Color32 being four bytes in the order r, g, b, a.
            std::memcpy(dst, row, lineBytes_);
        } else {
            for (size_t x = 0; x < width_; ++x) dst[x] = Color32(row[3 * x], row[3 * x + 1], row[3 * x + 2], 255);
        }
        // Saved after unfiltering, because the next row's filter refers to restored bytes.
        std::memcpy(prior_.data(), row, lineBytes_);
        filled_ = 0;
        ++rows_;
        return true;
    }

    z_stream z_{};
    bool inited_ = false;
    bool ok_ = false;
    bool ended_ = false;
    size_t width_, height_, bpp_, lineBytes_;
    std::vector<uint8_t> line_;   // the filter byte and the row being inflated
    std::vector<uint8_t> prior_;  // the row above, unfiltered
    size_t filled_ = 0;
    size_t rows_ = 0;
    uint8_t spill_[256];  // inflated bytes past the last row, dropped
    std::vector<Color32>& pixels_;
};

}  // namespace

// The width and height must equal those in the header. On NotHandled hasAlpha is untouched, but
// pixels may already be resized and partly written.
PngRows DecodePngRows(std::span<const uint8_t> bytes, int width, int height, std::vector<Color32>& pixels,
                      bool& hasAlpha) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const uint8_t* p = bytes.data();
    const size_t n = bytes.size();
    // The signature's 8 bytes plus the header chunk's 25: length 4, type 4, data 13, checksum 4.
    if (n < 8 + 25 || std::memcmp(p, kSignature, 8) != 0) return PngRows::NotHandled;
    // The header: 13 bytes, first.
    if (Be32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return PngRows::NotHandled;
    const uint8_t* h = p + 16;
    if (Be32(h) != uint32_t(width) || Be32(h + 4) != uint32_t(height)) return PngRows::NotHandled;
    const uint8_t depth = h[8], colour = h[9], method = h[10], filter = h[11], interlace = h[12];
    if (depth != 8 || (colour != 2 && colour != 6) || method != 0 || filter != 0 || interlace != 0)
        return PngRows::NotHandled;
    const size_t bpp = colour == 6 ? 4 : 3;

    // Sized before decoding because RowInflater writes through its reference without growing the
    // array.
    pixels.assign(size_t(width) * size_t(height), Color32());
    RowInflater rows(width, height, bpp, pixels);
    size_t at = 8 + 25;
    bool sawData = false;
    for (;;) {
        // Cannot wrap: at starts within n, and the length check below keeps each advance within
        // it. That check subtracts rather than adds, so a huge length cannot overflow.
        if (n - at < 12) return PngRows::NotHandled;  // ends before its end chunk
        const uint32_t length = Be32(p + at);
        const uint8_t* type = p + at + 4;
        if (length > n - at - 12) return PngRows::NotHandled;
        const uint8_t* data = p + at + 8;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            sawData = true;
            // The data chunks form one zlib stream that may be split anywhere, even inside a row,
            // so the inflater's state lasts across them.
            if (!rows.Feed(data, length)) return PngRows::NotHandled;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if ((type[0] & 0x20) == 0 || std::memcmp(type, "tRNS", 4) == 0) {
            // A critical chunk (a palette, another header, Apple's CgBI) or
            // transparency keys change what the pixels are.
            return PngRows::NotHandled;
        }
        at += 12 + size_t(length);
    }
    if (!sawData || !rows.Complete()) return PngRows::NotHandled;
    // Tells that the format has an alpha channel, not that some pixel is transparent.
    hasAlpha = colour == 6;
    return PngRows::Decoded;
}

}  // namespace engine::image
