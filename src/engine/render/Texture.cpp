/*
 * Decodes, stores, edits and encodes images as textures whose rows are kept bottom first. A
 * Texture2D has a working buffer and an applied one, often the same shared object: Writable splits
 * them before a write, Apply joins them again and raises the version. A texture decoded by
 * FromImageBytes also keeps the file's bytes, so its pixels can be dropped and Restore can decode
 * them again when needed. Textures of equal bytes share buffers through a locked table. Writing,
 * resizing or loading gives up the kept bytes, which no longer describe the pixels.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/PngRows.h"

// The image codecs: stb_image (PNG and JPEG only) and stb_image_write, kept
// static to this file.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wsign-compare"
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#pragma clang diagnostic ignored "-Wimplicit-fallthrough"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {

// Whether every Huffman table of a JPEG stream lists at most 256 codes.
// The bundled JPEG decoder fills fixed arrays of 257 code sizes and 256
// values from the table's counts without checking their sum, so a table
// claiming more would write past them; such a stream is refused before it
// is decoded. Walks the marker segments as the decoder does (a segment's
// tables are read while its remaining length is above 0) and skips
// entropy-coded data byte by byte. Anything that is no JPEG passes.
bool JpegHuffmanTablesFit(const uint8_t* p, size_t n) {
    if (n < 2 || p[0] != 0xFF || p[1] != 0xD8) return true;
    size_t i = 2;
    while (i + 1 < n) {
        const uint8_t m = p[i + 1];
        // In a run of FF bytes only the last can begin a marker, so the walk moves on by one byte
        // and looks at the next pair.
        if (p[i] != 0xFF || m == 0xFF) {
            ++i;  // entropy-coded data or fill bytes
            continue;
        }
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD9)) {
            i += 2;  // a stuffed byte or a marker without a segment
            continue;
        }
        if (i + 4 > n) break;
        // Big-endian, and it counts its own two bytes but not the marker's: 00 1F is 31, so 29
        // bytes of tables follow and the next marker is looked for 33 bytes on from this one.
        const size_t length = size_t(p[i + 2]) << 8 | p[i + 3];
        if (m == 0xC4) {
            long remaining = long(length) - 2;
            size_t at = i + 4;
            // A table cut by the end of the data is read on with zeros.
            while (remaining > 0 && at < n) {
                size_t codes = 0;
                // The byte at `at` names the table; the 16 after it count the codes of each length
                // from 1 to 16 bits.
                for (size_t k = 1; k <= 16 && at + k < n; ++k) codes += p[at + k];
                if (codes > 256) return false;
                // The naming byte and the 16 counts make 17, then comes one value byte per code: a
                // table of 12 codes takes 29 bytes.
                at += 17 + codes;
                remaining -= long(17 + codes);
            }
        }
        i += 2 + length;
    }
    return true;
}

// The size rule shared by decoding, the constructors, Create and Resize. As no side can be 0, Wrap
// never divides by zero, and an empty rgba vector can only mean an alpha buffer, which Read and
// Write rely on.
bool SizeOk(int w, int h) { return w >= 1 && h >= 1 && w <= Texture2D::kMaxSize && h <= Texture2D::kMaxSize; }

// The output callback for stb_image_write: context is the vector to fill. It appends, because the
// encoder may hand over its output in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// The textures decoded from image files, by a hash of the file's bytes.
std::unordered_map<size_t, std::vector<std::weak_ptr<Texture2D>>>& DecodedImages() {
    // Made on first use and never destroyed, so it stays usable while other static objects are
    // torn down at exit. The weak pointers keep no texture alive through the table.
    static auto* images = new std::unordered_map<size_t, std::vector<std::weak_ptr<Texture2D>>>;
    return *images;
}
// Held around each use of DecodedImages. It guards the table only, not the textures it points to.
std::mutex& DecodedImagesLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

// Top-row-first copy of bottom-row-first pixels.
std::vector<Color32> Flipped(const std::vector<Color32>& px, int w, int h) {
    std::vector<Color32> out(px.size());
    // With h = 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < h; ++y) std::memcpy(&out[size_t(h - 1 - y) * w], &px[size_t(y) * w], sizeof(Color32) * w);
    return out;
}

// The PNG of rows without filters, compressed by zlib at its fastest level:
// the frames' screenshots, which the tests and the tour write by the
// hundred (the image codec's own compressor takes about a second for one
// frame in the sanitizer build; the pixels are the same either way).
// Empty when zlib fails.
std::vector<uint8_t> PlainRowsPNG(const uint8_t* rows, int width, int height, int channels, int rowBytes) {
    const size_t line = size_t(width) * size_t(channels);
    // PNG puts a filter byte before each row, so a row of 100 RGBA pixels takes 401 bytes here.
    std::vector<uint8_t> raw((line + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = &raw[(line + 1) * size_t(y)];
        dst[0] = 0;  // no filter
        std::memcpy(dst + 1, rows + size_t(y) * size_t(rowBytes), line);
    }
    // The bound is the worst case for this input, so incompressible pixels still fit. packedSize
    // goes into compress2 as the room available and comes back as the bytes used, hence the resize
    // after it.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK) return {};
    packed.resize(packedSize);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto put32 = [&out](uint32_t v) {
        // PNG numbers are big-endian, so the highest byte goes out first.
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
    };
    auto chunk = [&out, &put32](const char* type, const uint8_t* data, size_t size) {
        put32(uint32_t(size));
        // Taken after the length is written: a chunk's checksum covers its type and data but not
        // its length.
        const size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        if (size) out.insert(out.end(), data, data + size);
        put32(uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
    };
    uint8_t header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = uint8_t(uint32_t(width) >> (24 - 8 * i));
        header[4 + i] = uint8_t(uint32_t(height) >> (24 - 8 * i));
    }
    header[8] = 8;                         // bits a sample
    header[9] = channels == 4 ? 6 : 2;     // RGBA or RGB
    chunk("IHDR", header, sizeof header);  // deflate, adaptive filters, no interlace: zeros
    chunk("IDAT", packed.data(), packed.size());
    chunk("IEND", nullptr, 0);
    return out;
}

}  // namespace

// --- image helpers -----------------------------------------------------------

std::vector<uint8_t> image::EncodePNG(const Color32* topRowFirst, int width, int height, int stride, int channels,
                                      bool plainRows) {
    std::vector<uint8_t> out;
    if (width < 1 || height < 1 || (channels != 3 && channels != 4)) return out;
    std::vector<uint8_t> packed;
    const uint8_t* rows = reinterpret_cast<const uint8_t*>(topRowFirst);
    // stride counts pixels, not bytes, and may be larger than width when the image is part of a
    // wider buffer.
    int rowBytes = stride * 4;
    // Alpha is dropped by packing the colours tightly, so the row size changes too: at width 100
    // it becomes 300 bytes, whatever the stride was.
    if (channels == 3) {
        packed.resize(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            const Color32* src = topRowFirst + size_t(y) * stride;
            uint8_t* dst = &packed[size_t(y) * width * 3];
            for (int x = 0; x < width; ++x) {
                dst[x * 3 + 0] = src[x].r;
                dst[x * 3 + 1] = src[x].g;
                dst[x * 3 + 2] = src[x].b;
            }
        }
        rows = packed.data();
        rowBytes = width * 3;
    }
    if (plainRows) return PlainRowsPNG(rows, width, height, channels, rowBytes);
    stbi_write_png_to_func(&AppendBytes, &out, width, height, channels, rows, rowBytes);
    return out;
}

bool image::Dimensions(std::span<const uint8_t> bytes, int& width, int& height) {
    // stb_image takes the length as an int, so a larger buffer has to be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return false;
    // The header reader builds the Huffman tables it meets before the size.
    if (!JpegHuffmanTablesFit(bytes.data(), bytes.size())) return false;
    int comp = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                               &comp))
        return false;
    // An image beyond the limit fails as well, although width and height then already hold its
    // size.
    return SizeOk(width, height);
}

bool image::Decode(std::span<const uint8_t> bytes, Decoded& out, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return false;
    }
    if (bytes.size() > size_t(INT_MAX)) {
        error = "image data too large";
        return false;
    }
    int w = 0, h = 0, comp = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = int(bytes.size());
    if (!JpegHuffmanTablesFit(data, bytes.size())) {
        error = "cannot decode image (a Huffman table lists more than 256 codes)";
        return false;
    }
    if (!stbi_info_from_memory(data, len, &w, &h, &comp)) {
        const char* why = stbi_failure_reason();
        error = std::string("not a PNG or JPEG image (") + (why ? why : "unknown") + ")";
        return false;
    }
    // Judged from the header alone, so a huge claimed size is refused before memory for its pixels
    // is requested.
    if (!SizeOk(w, h)) {
        error = "image of " + std::to_string(w) + " x " + std::to_string(h) + " pixels exceeds the limit of " +
                std::to_string(Texture2D::kMaxSize) + " per side";
        return false;
    }
    // The usual kind of PNG inflates row by row into the pixels; any other
    // image goes to stb_image, which holds the whole inflated stream too.
    if (PngRows::Decoded == DecodePngRows(bytes, w, h, out.pixels, out.hasAlpha)) {
        out.width = w;
        out.height = h;
        return true;
    }
    // Swapping with a temporary really frees what the row decoder may have left behind, where
    // clear() would keep the capacity alongside stb_image's own buffer.
    std::vector<Color32>().swap(out.pixels);
    // The 4 asks for RGBA output whatever the image holds; comp still reports the image's own
    // channel count.
    stbi_uc* px = stbi_load_from_memory(data, len, &w, &h, &comp, 4);
    if (px == nullptr) {
        const char* why = stbi_failure_reason();
        error = std::string("cannot decode image (") + (why ? why : "unknown") + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    // 2 channels are grey with alpha and 4 are RGBA; 1 and 3 have no alpha.
    out.hasAlpha = comp == 2 || comp == 4;
    out.pixels.resize(size_t(w) * h);
    // Copies raw bytes, which relies on Color32 being exactly four bytes in r, g, b, a order.
    std::memcpy(out.pixels.data(), px, out.pixels.size() * 4);
    stbi_image_free(px);
    return true;
}

// --- Texture2D -----------------------------------------------------------------

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmap)
    : Texture("", width, height), format_(format), mipmap_(mipmap) {
    // A constructor has no empty result to return, so it throws. Create checks the same rule first
    // and logs an error instead.
    if (!SizeOk(width, height)) throw std::invalid_argument("Texture2D: size out of range");
    pixels_ = Blank(width, height, format);
    applied_ = pixels_;
}

// Fills just one of the two vectors; the other stays empty, and that is how Read and Write tell
// the layouts apart. The alpha vector is longer than the picture by kAlphaPadding zero bytes, so
// its size is not the pixel count.
std::shared_ptr<Texture2D::Buffer> Texture2D::Blank(int width, int height, TextureFormat format) {
    auto b = std::make_shared<Buffer>();
    const size_t n = size_t(width) * size_t(height);
    if (format == TextureFormat::Alpha8)
        b->alpha.assign(n + kAlphaPadding, 0);
    else
        b->rgba.assign(n, Color32(0, 0, 0, 0));
    return b;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmap, std::vector<Color32>&& topRowFirst)
    : Texture("", width, height), format_(format), mipmap_(mipmap) {
    if (!SizeOk(width, height) || topRowFirst.size() != size_t(width) * size_t(height))
        throw std::invalid_argument("Texture2D: size out of range");
    pixels_ = FromTopRowFirst(std::move(topRowFirst), width, height);
    applied_ = pixels_;
}

// Turns the rows over in place, so no second full-size buffer is needed. With 5 rows, 0 and 4 then
// 1 and 3 trade places, and the middle one stays. The result is held as rgba, also for images
// without alpha.
std::shared_ptr<Texture2D::Buffer> Texture2D::FromTopRowFirst(std::vector<Color32>&& pixels, int width, int height) {
    for (int y = 0; y < height / 2; ++y) {
        Color32* top = pixels.data() + size_t(y) * size_t(width);
        std::swap_ranges(top, top + width, pixels.data() + size_t(height - 1 - y) * size_t(width));
    }
    auto b = std::make_shared<Buffer>();
    b->rgba = std::move(pixels);
    return b;
}

// Brings back pixels given up by DropRestorablePixels, and does nothing while they are present.
// The code that reads or writes pixels_ calls it first, since the pointer may be null until then.
// It can run from const methods because the picture seen from outside does not change.
void Texture2D::Restore() const {
    if (pixels_ || !source_) return;
    image::Decoded img;
    std::string why;
    // The size must match as well, because pixel indices are computed from width_ and height_ and
    // would otherwise run outside the new buffer.
    if (!image::Decode(*source_, img, why) || img.width != width_ || img.height != height_) {
        // The bytes decoded once: this does not happen; blank rather than none.
        Debug::LogError("Texture2D: the pixels of " + name() + " do not decode again: " + why);
        pixels_ = Blank(width_, height_, format_);
    } else {
        pixels_ = FromTopRowFirst(std::move(img.pixels), width_, height_);
    }
    // Pixels are dropped only while both pointers name the same buffer, so pointing both at the
    // restored one gives back the earlier state.
    applied_ = pixels_;
}

namespace {
// Relaxed order is enough: the flag stands alone and no other data is published through it.
std::atomic<bool> g_keepDecodedPixels{true};
}  // namespace

void Texture2D::SetKeepDecodedPixels(bool keep) { g_keepDecodedPixels.store(keep, std::memory_order_relaxed); }
bool Texture2D::KeepDecodedPixels() { return g_keepDecodedPixels.load(std::memory_order_relaxed); }

// Lets go of the pixels only if the kept bytes can give them back and nothing is waiting for
// Apply. The memory itself is freed once no other texture shares the buffer.
void Texture2D::DropRestorablePixels() const {
    if (source_ && pixels_ == applied_) {
        pixels_.reset();
        applied_.reset();
    }
}

// The way to a buffer that may be changed. The order matters: Restore needs source_, so the bytes
// may be given up only afterwards. Clearing source_ also stops SharingDecodedImage from handing
// this texture out as a copy of the file.
Texture2D::Buffer& Texture2D::Writable() {
    Restore();
    source_.reset();  // written: the file no longer gives these pixels
    // Above 1 means that applied_ or another texture still uses the buffer, so the write gets a
    // copy. After Apply the count is at least 2 and the first SetPixel copies; the following ones
    // find a count of 1 and write straight into that copy.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<Buffer>(*pixels_);
    return *pixels_;
}

// An alpha texture reads as white with the stored alpha. The index is not checked, so callers must
// have wrapped or checked their coordinates.
Color32 Texture2D::Read(size_t i) const {
    Restore();
    return pixels_->rgba.empty() ? Color32(255, 255, 255, pixels_->alpha[i]) : pixels_->rgba[i];
}

// Takes the buffer as an argument so that a block write calls Writable once rather than for each
// pixel. An alpha buffer keeps only v.a; the colour is lost.
void Texture2D::Write(Buffer& b, size_t i, Color32 v) const {
    if (b.rgba.empty())
        b.alpha[i] = v.a;
    else
        b.rgba[i] = Store32(v);
}

std::vector<Color32> Texture2D::AllPixels() const {
    Restore();
    if (!pixels_->rgba.empty()) return pixels_->rgba;
    std::vector<Color32> out(size_t(width_) * size_t(height_));
    for (size_t i = 0; i < out.size(); ++i) out[i] = Read(i);
    return out;
}

Handle<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipmap, std::string name) {
    if (!SizeOk(width, height)) {
        Debug::LogError("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is out of range (1.." + std::to_string(kMaxSize) + " per side)");
        return {};
    }
    // The size was checked above, so the constructor does not throw for it here.
    auto tex = std::make_shared<Texture2D>(width, height, format, mipmap);
    tex->SetName(std::move(name));
    return Assets::Add(std::move(tex));
}

RenderTexture::RenderTexture(std::string name, int width, int height, int depth, std::shared_ptr<Texture2D> color)
    : Texture(std::move(name), width, height), depth_(depth), color_(std::move(color)) {}

Handle<RenderTexture> RenderTexture::Create(int width, int height, int depth, std::string name) {
    if (!SizeOk(width, height)) {
        Debug::LogError("RenderTexture: size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is out of range (1.." + std::to_string(Texture2D::kMaxSize) + " per side)");
        return {};
    }
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
        Debug::LogError("RenderTexture: depth " + std::to_string(depth) + " is not 0, 16, 24 or 32");
        return {};
    }
    auto color = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
    // Uses name before the next line moves it away.
    color->SetName(name + " (colour)");
    return Assets::Add(std::make_shared<RenderTexture>(std::move(name), width, height, depth, std::move(color)));
}

Handle<Texture2D> RenderTexture::color() const { return Handle<Texture2D>(color_.get()); }

// Looks for a live texture decoded from the same bytes, and decodes only if there is none. The
// result is not added to Assets here, unlike that of Create. On failure it returns null and fills
// error if one was given.
std::shared_ptr<Texture2D> Texture2D::FromImageBytes(std::span<const uint8_t> bytes, std::string name,
                                                     std::string* error) {
    const size_t key =
        std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // name is passed by reference and moved from only on a hit, so after a miss it is still intact
    // for the new texture.
    if (auto shared = SharingDecodedImage(bytes, key, name)) return shared;
    image::Decoded img;
    std::string why;
    if (!image::Decode(bytes, img, why)) {
        if (error) *error = why;
        return nullptr;
    }
    auto tex =
        std::make_shared<Texture2D>(img.width, img.height, img.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                                    false, std::move(img.pixels));
    tex->SetName(std::move(name));
    tex->Apply();
    // Set before DropRestorablePixels, which keeps the pixels of a texture without source bytes.
    tex->source_ = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    if (!KeepDecodedPixels()) tex->DropRestorablePixels();
    // The lock is not held while decoding, so a slow image does not hold up other threads. Two
    // threads that miss on the same bytes at once each decode a texture, and both are listed.
    std::lock_guard lock(DecodedImagesLock());
    auto& same = DecodedImages()[key];
    // Entries of destroyed textures are cleared here, so the list for a file loaded again and
    // again does not grow without end.
    std::erase_if(same, [](const std::weak_ptr<Texture2D>& w) { return w.expired(); });
    same.push_back(tex);
    return tex;
}

// Makes a new texture object with its own name and settings over the buffers of one already
// decoded. The key only narrows the search: different files can have the same hash, so the bytes
// are compared in full before anything is shared.
std::shared_ptr<Texture2D> Texture2D::SharingDecodedImage(std::span<const uint8_t> bytes, size_t key,
                                                          std::string& name) {
    std::lock_guard lock(DecodedImagesLock());
    auto found = DecodedImages().find(key);
    if (found == DecodedImages().end()) return nullptr;
    for (const std::weak_ptr<Texture2D>& w : found->second) {
        std::shared_ptr<Texture2D> other = w.lock();
        // Written since it was decoded: its pixels are its own.
        if (!other || !other->source_ ||
            !std::equal(bytes.begin(), bytes.end(), other->source_->begin(), other->source_->end()))
            continue;
        // Built as 1 x 1 to avoid allocating a full-size blank buffer, as size and buffers are
        // replaced right below.
        auto tex = std::make_shared<Texture2D>(1, 1, other->format_, false);
        tex->SetName(std::move(name));
        tex->width_ = other->width_;
        tex->height_ = other->height_;
        tex->source_ = other->source_;
        tex->pixels_ = other->pixels_;  // null while the other's are dropped
        tex->applied_ = other->applied_;
        // The contents were replaced without a call to Apply, so the version is raised by hand.
        ++tex->version_;
        return tex;
    }
    return nullptr;
}

// Sets the channels a format does not have to fixed values, so that a pixel reads back as that
// format would hold it: (10, 20, 30, 40) becomes (10, 20, 30, 255) in RGB24.
Color32 Texture2D::Store32(Color32 v) const {
    switch (format_) {
        case TextureFormat::Alpha8:
            return Color32(255, 255, 255, v.a);
        case TextureFormat::RGB24:
            return Color32(v.r, v.g, v.b, 255);
        default:
            return v;
    }
}

int Texture2D::Wrap(int v, int size) const {
    if (wrapMode_ == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    // % keeps the sign of v, so negative results are shifted up: for size 4, -1 gives -1 and then
    // 3, while 5 gives 1. Every mode other than Clamp repeats this way.
    int m = v % size;
    return m < 0 ? m + size : m;
}

Color Texture2D::GetPixel(int x, int y) const {
    return Color(Read(size_t(Wrap(y, height_)) * width_ + Wrap(x, width_)));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of pixels 1 and 2. u = 0 gives -0.5, so floor is needed to reach pixel -1, which
    // GetPixel then wraps or clamps; a plain cast would give 0.
    float fx = u * float(width_) - 0.5f, fy = v * float(height_) - 0.5f;
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    int x0 = int(x0f), y0 = int(y0f);
    Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
    Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
    return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Coordinates outside are ignored rather than wrapped as in GetPixel. Returning before
    // Writable also leaves the kept bytes and the shared buffer alone.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Write(Writable(), size_t(y) * width_ + x, Color32(color));
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const {
    std::vector<Color> out;
    // A block of zero width or height inside the texture passes and gives an empty result without
    // an error.
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > width_ || y + bh > height_) {
        Debug::LogError("Texture2D.GetPixels: block outside the texture");
        return out;
    }
    out.reserve(size_t(bw) * bh);
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) out.push_back(Color(Read(size_t(y + j) * width_ + x + i)));
    return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int bw, int bh, std::span<const Color> colors) {
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > width_ || y + bh > height_) {
        Debug::LogError("Texture2D.SetPixels: block outside the texture");
        return;
    }
    // Checked before Writable, so a refused call neither copies the buffer nor gives up the kept
    // bytes.
    if (colors.size() != size_t(bw) * size_t(bh)) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a block of " +
                        std::to_string(bw) + " x " + std::to_string(bh));
        return;
    }
    Buffer& px = Writable();
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) Write(px, size_t(y + j) * width_ + x + i, Color32(colors[size_t(j) * bw + i]));
}

std::vector<Color32> Texture2D::GetPixels32() const { return AllPixels(); }

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    const size_t n = size_t(width_) * size_t(height_);
    if (colors.size() != n) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(n) + " pixels");
        return;
    }
    Buffer& px = Writable();
    for (size_t i = 0; i < colors.size(); ++i) Write(px, i, colors[i]);
}

// Replaces size, format and pixels in one step and applies them at once. The rows are adopted
// without a copy, a flip or a format conversion, so they must already be in the stored order,
// bottom row first. On a size mismatch the texture stays as it was.
bool Texture2D::ApplyPixels32(int width, int height, std::vector<Color32>&& rows) {
    if (!SizeOk(width, height) || rows.size() != size_t(width) * size_t(height)) {
        Debug::LogError("Texture2D.ApplyPixels32: " + std::to_string(rows.size()) + " colours for " +
                        std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = TextureFormat::RGBA32;
    source_.reset();
    // A new buffer rather than a write into the old one, which other textures may still share.
    auto b = std::make_shared<Buffer>();
    b->rgba = std::move(rows);
    pixels_ = std::move(b);
    applied_ = pixels_;
    ++version_;
    return true;
}

// Makes the working pixels the applied ones by sharing the buffer, so no pixels are copied here.
// Both arguments are ignored.
void Texture2D::Apply(bool, bool) {
    Restore();
    applied_ = pixels_;  // shared: the next write copies
    ++version_;
}

bool Texture2D::Resize(int width, int height) { return Resize(width, height, format_, mipmap_); }

// Discards the old picture: the texture is transparent black afterwards, already applied, with a
// raised version. A refused size changes nothing.
bool Texture2D::Resize(int width, int height, TextureFormat format, bool mipmap) {
    if (!SizeOk(width, height)) {
        Debug::LogError("Texture2D.Resize: size out of range");
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    mipmap_ = mipmap;
    source_.reset();
    pixels_ = Blank(width, height, format);
    applied_ = pixels_;
    ++version_;
    return true;
}

// Takes size and format from the image, whatever the texture had before; if decoding fails, the
// old picture stays. It keeps no source bytes, so DropRestorablePixels leaves these pixels in
// memory.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    image::Decoded img;
    std::string why;
    if (!image::Decode(bytes, img, why)) {
        Debug::LogError("Texture2D.LoadImage: " + why);
        return false;
    }
    width_ = img.width;
    height_ = img.height;
    format_ = img.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    source_.reset();
    // A buffer of its own: the applied pixels stay as they are until Apply.
    pixels_ = FromTopRowFirst(std::move(img.pixels), width_, height_);
    Apply();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<Color32> top = Flipped(AllPixels(), width_, height_);
    // Every format but RGB24 is written with four channels, so an alpha texture becomes white
    // pixels with its alpha.
    return image::EncodePNG(top.data(), width_, height_, width_, format_ == TextureFormat::RGB24 ? 3 : 4);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::vector<Color32> top = Flipped(AllPixels(), width_, height_);
    std::vector<uint8_t> rgb(size_t(width_) * height_ * 3);
    // JPEG has no alpha, so it is left out rather than blended in: transparent pixels show their
    // stored colour, and an alpha texture comes out all white.
    for (size_t i = 0; i < top.size(); ++i) {
        rgb[i * 3 + 0] = top[i].r;
        rgb[i * 3 + 1] = top[i].g;
        rgb[i * 3 + 2] = top[i].b;
    }
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(&AppendBytes, &out, width_, height_, 3, rgb.data(), std::clamp(quality, 1, 100));
    return out;
}

}  // namespace engine
