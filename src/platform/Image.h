// Pictures: decoded from PNG or JPEG bytes into 8-bit RGBA, encoded as JPEG.
// A picture has a scale (pixels a point, 1 for decoded ones) and, when made
// stretchable, the cap insets (in points) that keep its edges when it is
// stretched. The resize operations draw a copy at the device's screen scale:
// resized to a size, cut out of a rectangle, or with rounded corners.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/View.h"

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
    double scale() const { return scale_; }
    // The size in points: the pixels divided by the scale.
    CGSize size() const { return {width_ / scale_, height_ / scale_}; }
    // 0 unless the picture was made stretchable.
    double capInsets() const { return capInsets_; }

    // A copy drawn into a new transparent bitmap of exactly that size (in
    // points) at the screen scale, stretched to fill it (the aspect ratio is
    // not kept). Nothing for an empty size.
    std::shared_ptr<UIImage> resizedImageWithSize(CGSize size) const;
    // The rectangle (in points; pixels at the screen's scale) cut out of the
    // bitmap and drawn into a new transparent bitmap of the rectangle's size
    // at the screen scale. A rectangle partly outside the picture keeps the
    // part inside it, stretched over the rectangle; nothing when no part is.
    std::shared_ptr<UIImage> cropImageFromFrame(CGRect rect) const;
    // A new transparent bitmap of the picture's size at the screen scale: a
    // rounded rectangle over the whole of it, radius r, filled with the
    // picture as a repeating pattern and outlined in the thinnest line in
    // black; stretchable with all four cap insets r.
    std::shared_ptr<UIImage> cornerRadius(double r) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
    double scale_ = 1;
    double capInsets_ = 0;
};

// JPEG bytes at a quality of 0.0 to 1.0; empty for an empty picture.
std::string UIImageJPEGRepresentation(const UIImage& image, double quality);

}  // namespace platform
