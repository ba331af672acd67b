// Pictures: decoded from PNG or JPEG bytes into 8-bit RGBA, encoded as JPEG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UIImage {
public:
    // Nothing when the bytes are not a picture.
    static std::shared_ptr<UIImage> imageWithData(std::string_view bytes);
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::filesystem::path& path);
    static std::shared_ptr<UIImage> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

// JPEG bytes at a quality of 0.0 to 1.0; empty for an empty picture.
std::string UIImageJPEGRepresentation(const UIImage& image, double quality);

}  // namespace platform
