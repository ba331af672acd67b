// Textures: Texture (size, filter and wrap) and Texture2D (pixels in memory,
// PNG and JPEG decoding, PNG and JPEG encoding).
//
// Pixel (0, 0) is the bottom-left of the image, as texture coordinate
// (0, 0) is; rows run from the bottom up (GetPixels order). An image file's
// first row is its top row, so decoding and encoding flip the rows.
//
// Textures decoded from the same image file's bytes share their pixels
// until one of them is written.
//
// Like the original, a texture has two copies of its pixels: the ones that
// SetPixel(s) and GetPixel(s) work on, and the ones the renderer samples.
// Apply() copies the first to the second; LoadImage sets both.
//
// Formats: a texture keeps 8-bit RGBA pixels, or one byte a pixel for
// Alpha8; the format decides what a write keeps. RGB24 stores alpha as 1;
// Alpha8 stores only alpha and reads (and samples) as white with that alpha,
// so an alpha-only font texture draws in the vertex colour.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class Texture : public Object {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const { return {1.0f / float(width_), 1.0f / float(height_)}; }

    // Bilinear and Trilinear sample four texels; Point the nearest one.
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    // What texture coordinates outside 0..1 read.
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    int hideFlags() const { return hideFlags_; }
    void SetHideFlags(int flags) { hideFlags_ = flags; }

protected:
    Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}
    Texture(const Texture&) = default;

    int width_;
    int height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    int hideFlags_ = 0;
};

class Texture2D final : public Texture {
public:
    // Sizes the engine accepts, per side.
    static constexpr int kMaxSize = 8192;

    // A new texture in the asset store, every pixel transparent black (0, 0,
    // 0, 0) in both copies. Sizes outside 1..kMaxSize give an empty handle
    // and an error in the log.
    static Handle<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                    bool mipmap = false, std::string name = "");
    // A texture decoded from PNG or JPEG bytes, not yet in the asset store
    // (for the asset loaders); null with `error` set when the bytes are not
    // a usable image.
    static std::shared_ptr<Texture2D> FromImageBytes(std::span<const uint8_t> bytes, std::string name,
                                                     std::string* error = nullptr);

    // Throws std::invalid_argument for sizes outside 1..kMaxSize; prefer Create.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmap = false);
    // A texture of decoded rows given top row first (an image file's order),
    // which it takes over instead of making a blank picture first.
    Texture2D(int width, int height, TextureFormat format, bool mipmap, std::vector<Color32>&& topRowFirst);
    Texture2D(const Texture2D&) = default;

    TextureFormat format() const { return format_; }
    // Mip levels are not kept: the renderer always samples level 0.
    int mipmapCount() const { return 1; }

    // Out-of-range coordinates read through the wrap mode (repeat or clamp).
    Color GetPixel(int x, int y) const;
    // Bilinear read at texture coordinates (u, v), through the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, const Color& color);

    // Whole image or a block, rows from the bottom. A block must lie inside
    // the texture and the span must hold blockWidth * blockHeight colours;
    // otherwise nothing changes and an error is logged.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> colors);
    // A new size and picture at once, as RGBA32: the rows (from the bottom,
    // width * height of them) are taken over rather than copied and applied,
    // and the earlier pixels, written and applied, go at once. For a
    // picture made afresh each time, which would otherwise be held three
    // times over while it is replaced. False (and nothing changes) for a
    // size out of range or a row count that does not match it.
    bool ApplyPixels32(int width, int height, std::vector<Color32>&& rows);

    // Hands the written pixels to the renderer.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // New size (and format); the pixels become transparent black. False for
    // a size outside 1..kMaxSize.
    bool Resize(int width, int height);
    bool Resize(int width, int height, TextureFormat format, bool mipmap);

    // Replaces size and pixels with a decoded PNG or JPEG (RGBA32 when the
    // image has alpha, else RGB24) and applies them. On bad bytes the
    // texture is left as it was and the result is false (with the reason
    // in the log).
    bool LoadImage(std::span<const uint8_t> bytes);
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // For the renderer: the applied pixels, width() * height() of them, rows
    // from the bottom; and a count that grows with every Apply/LoadImage.
    // An Alpha8 texture has no RGBA pixels (appliedPixels() is null): its
    // applied alphas are appliedAlpha(), followed by kAlphaPadding bytes so
    // that a four-byte read at any texel stays inside the buffer. Other
    // formats have no alphas of their own (appliedAlpha() is null).
    static constexpr size_t kAlphaPadding = 4;
    const Color32* appliedPixels() const {
        Restore();
        return applied_ && !applied_->rgba.empty() ? applied_->rgba.data() : nullptr;
    }
    const uint8_t* appliedAlpha() const {
        return applied_ && !applied_->alpha.empty() ? applied_->alpha.data() : nullptr;
    }
    // Whether appliedPixels() has pixels, without decoding dropped ones.
    bool hasAppliedPixels() const { return applied_ ? !applied_->rgba.empty() : source_ != nullptr; }
    uint32_t version() const { return version_; }

    // For a renderer that keeps its own copy of the applied pixels (a GPU
    // texture): a texture decoded from an image file and not written since
    // drops its pixels, and decodes the file again when they are read. The
    // file's bytes stay meanwhile, a small part of the decoded size.
    void DropRestorablePixels() const;
    // Whether a texture decoded from an image file keeps its pixels once it
    // is made (the default). A renderer that keeps its own copy of every
    // texture it draws turns this off while it draws: a picture loaded long
    // before it is first drawn (an atlas of a later screen) then holds only
    // its file meanwhile, and its pixels are decoded again when they are
    // read or drawn. The bytes are still decoded once as the texture is
    // made, so that a damaged file fails its load.
    static void SetKeepDecodedPixels(bool keep);
    static bool KeepDecodedPixels();
    // Whether the pixels are dropped now (tests).
    bool pixelsDropped() const { return !pixels_ && source_ != nullptr; }

private:
    Color32 Store32(Color32 c) const;
    int Wrap(int v, int size) const;

    TextureFormat format_;
    bool mipmap_;
    // The pixels written and the pixels applied share one buffer until the
    // next write after an Apply, which copies it: a texture that is loaded
    // and drawn, never written again, holds its pixels once.
    // Alpha8 keeps `alpha` (one byte a pixel, plus the padding), the others
    // `rgba`; the other vector stays empty.
    struct Buffer {
        std::vector<Color32> rgba;
        std::vector<uint8_t> alpha;
    };
    static std::shared_ptr<Buffer> Blank(int width, int height, TextureFormat format);
    Buffer& Writable();
    // Pixel i of the written pixels, as the format reads.
    Color32 Read(size_t i) const;
    void Write(Buffer& b, size_t i, Color32 v) const;
    std::vector<Color32> AllPixels() const;
    // A texture of the same image as a living texture made from the same
    // bytes (`key` their hash) and not written since: it shares that one's
    // pixels, and the first write of either copies them. Null when there is
    // none.
    static std::shared_ptr<Texture2D> SharingDecodedImage(std::span<const uint8_t> bytes, size_t key,
                                                          std::string& name);
    // Decodes the image file again when the pixels were dropped.
    void Restore() const;
    // Takes the rows over, turned in place to the bottom row first.
    static std::shared_ptr<Buffer> FromTopRowFirst(std::vector<Color32>&& pixels, int width, int height);
    // Both copies are null while dropped (source_ gives them back).
    mutable std::shared_ptr<Buffer> pixels_;
    mutable std::shared_ptr<const Buffer> applied_;
    // The image file the pixels were decoded from, while they are unchanged.
    std::shared_ptr<const std::vector<uint8_t>> source_;
    uint32_t version_ = 0;
};

// Image file helpers shared by textures and the screenshot writer: rows are
// given top row first, as in the file.
// A texture a camera draws into (Camera::SetTargetTexture): colour, plus
// a depth buffer when `depth` (its bits) is 16, 24 or 32; with 0 there is
// none and the target's cameras draw without depth testing or writing.
// Each frame the cameras with a target draw into it before the screen's
// cameras, in their depth order, on transparent black (a camera that
// clears nothing draws over that, not over the last frame). The result is in color(), a Texture2D whose rows go
// from the bottom like every texture's; a render texture given to a
// material as its main texture (the UI's too) shows that.
class RenderTexture final : public Texture {
public:
    // Sizes outside 1..Texture2D::kMaxSize, or a depth other than 0, 16,
    // 24 or 32, give an empty handle and an error in the log.
    static Handle<RenderTexture> Create(int width, int height, int depth, std::string name = "");
    RenderTexture(std::string name, int width, int height, int depth, std::shared_ptr<Texture2D> color);

    int depth() const { return depth_; }
    // What the cameras drew (transparent black until a camera did).
    Handle<Texture2D> color() const;
    const Texture2D* colorTexture() const { return color_.get(); }

private:
    int depth_;
    std::shared_ptr<Texture2D> color_;
};

namespace image {
// RGBA8 pixels, `stride` pixels apart row to row; channels 3 or 4 written.
// Each row is filtered as packs it best, or, with `plainRows`, not at all
// (a reader without the filters reads the rows straight).
std::vector<uint8_t> EncodePNG(const Color32* topRowFirst, int width, int height, int stride, int channels,
                               bool plainRows = false);
struct Decoded {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<Color32> pixels;  // top row first
};
// PNG or JPEG (anything stb_image reads); false with `error` set otherwise.
bool Decode(std::span<const uint8_t> bytes, Decoded& out, std::string& error);
// The size an image's header gives, without decoding it; false when the
// bytes are no image Decode reads or the size is outside 1..kMaxSize.
bool Dimensions(std::span<const uint8_t> bytes, int& width, int& height);
}  // namespace image

}  // namespace engine
