/*
 * Turns PNG or JPEG bytes into RGBA pictures and RGBA pictures into JPEG bytes, using the stb
 * libraries compiled into this unit. Loading a file reads it whole and goes through the in-memory
 * decoder, so both routes have the same limits. Failed loads give a null pointer and an empty
 * picture encodes to an empty string; nothing is thrown for bad picture data.
 */
#include "platform/Image.h"

#include <fstream>
#include <sstream>

// The decoders and the JPEG writer, kept private to this file.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#pragma clang diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace platform {

std::shared_ptr<UIImage> UIImage::imageWithData(std::string_view bytes) {
    // The limit of 64 MiB also keeps the size within the int that stb takes.
    if (bytes.empty() || bytes.size() > 64u * 1024 * 1024) return nullptr;
    int w = 0, h = 0, comp = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (!stbi_info_from_memory(data, int(bytes.size()), &w, &h, &comp)) return nullptr;
    // Checked from the header before decoding, because the pixels can be far larger than the file:
    // 16384 x 16384 x 4 bytes is 1 GiB.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
    // Asks for four channels whatever the file has, so rgba_ has one layout; comp still receives
    // the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &w, &h, &comp, 4);
    if (!pixels) return nullptr;
    auto img = std::make_shared<UIImage>();
    img->width_ = w;
    img->height_ = h;
    img->rgba_.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return img;
}

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    return imageWithData(ss.str());
}

std::shared_ptr<UIImage> UIImage::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The buffer must match exactly: 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return nullptr;
    auto img = std::make_shared<UIImage>();
    img->width_ = width;
    img->height_ = height;
    img->rgba_ = std::move(rgba);
    return img;
}

namespace {
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}
}  // namespace

std::string UIImageJPEGRepresentation(const UIImage& image, double quality) {
    if (image.width() <= 0 || image.height() <= 0) return {};
    // Rounded to stb's scale of 1 to 100: 0.8 gives 80, 0 is raised to 1 and 1.5 is lowered to
    // 100. The alpha channel is not written.
    int q = int(quality * 100 + 0.5);
    if (q < 1) q = 1;
    if (q > 100) q = 100;
    std::string out;
    stbi_write_jpg_to_func(&Append, &out, image.width(), image.height(), 4, image.rgba().data(), q);
    return out;
}

}  // namespace platform
