// The picture's resize operations: each draws into a new transparent bitmap
// at the screen's scale with the view painter.
#include <algorithm>
#include <cmath>

#include "platform/Image.h"
#include "platform/Painter.h"

namespace platform {

namespace {

// Rounds to the nearest pixel: 33.3 points at scale 3 are 99.9, so 100 pixels.
int Pixels(double points, double scale) { return int(std::lround(points * scale)); }

// The painter's bitmap as a picture.
std::shared_ptr<UIImage> Picture(Painter& painter) {
    // The result has scale 1 from FromPixels, so the callers set the screen scale afterwards;
    // without that, size() would report pixels as points.
    std::vector<uint8_t> rgba;
    rgba.reserve(painter.pixels().size() * 4);
    for (const Rgba8& p : painter.pixels()) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    return UIImage::FromPixels(painter.width(), painter.height(), std::move(rgba));
}

}  // namespace

std::shared_ptr<UIImage> UIImage::resizedImageWithSize(CGSize size) const {
    const double scale = UIScreen::scale();
    const int w = Pixels(size.width, scale), h = Pixels(size.height, scale);
    // Also catches sizes that round down to no pixels, such as 0.2 points at scale 2, before a
    // painter is made.
    if (w <= 0 || h <= 0 || width_ <= 0 || height_ <= 0) return nullptr;
    Painter painter(w, h, scale);
    painter.DrawImage(*this, {0, 0, size.width, size.height});
    auto image = Picture(painter);
    if (image) image->scale_ = scale;
    return image;
}

std::shared_ptr<UIImage> UIImage::cropImageFromFrame(CGRect rect) const {
    const double scale = UIScreen::scale() > 0 ? UIScreen::scale() : 1;
    // The pixel rectangle, kept to the part inside the bitmap.
    const int x0 = std::max(0, int(std::floor(rect.x * scale))), y0 = std::max(0, int(std::floor(rect.y * scale)));
    // The edges are rounded outwards, so partly covered pixels are included. At scale 2, with a
    // bitmap 100 pixels wide, a rectangle from x = -5 to 15 gives x0 = 0 and x1 = 30, while w is
    // 40: 30 columns are later stretched over 40.
    const int x1 = std::min(width_, int(std::ceil(rect.maxX() * scale)));
    const int y1 = std::min(height_, int(std::ceil(rect.maxY() * scale)));
    const int w = Pixels(rect.width, scale), h = Pixels(rect.height, scale);
    if (x1 <= x0 || y1 <= y0 || w <= 0 || h <= 0) return nullptr;
    std::vector<uint8_t> cut;
    cut.reserve(size_t(x1 - x0) * size_t(y1 - y0) * 4);
    for (int y = y0; y < y1; ++y) {
        // Widened to ptrdiff_t before multiplying, so the offset into a large bitmap does not
        // overflow an int.
        const auto row = rgba_.begin() + (ptrdiff_t(y) * width_ + x0) * 4;
        cut.insert(cut.end(), row, row + ptrdiff_t(x1 - x0) * 4);
    }
    auto part = FromPixels(x1 - x0, y1 - y0, std::move(cut));
    if (!part) return nullptr;
    Painter painter(w, h, scale);
    painter.DrawImage(*part, {0, 0, rect.width, rect.height});
    auto image = Picture(painter);
    if (image) image->scale_ = scale;
    return image;
}

std::shared_ptr<UIImage> UIImage::cornerRadius(double r) const {
    const double scale = UIScreen::scale();
    // Uses this picture's own scale: 100 pixels at scale 1 are 100 points, which become 200 pixels
    // on a screen of scale 2.
    const CGSize points = size();
    const int w = Pixels(points.width, scale), h = Pixels(points.height, scale);
    if (w <= 0 || h <= 0) return nullptr;
    Painter painter(w, h, scale);
    const CGRect whole{0, 0, points.width, points.height};
    // Filled before the outline is stroked, so the line stays visible on top.
    painter.TileImage(*this, whole, r);
    // The thinnest line the device draws: one pixel.
    painter.StrokeRect(whole, UIColor::black(), 1 / scale, r);
    auto image = Picture(painter);
    if (image) {
        image->scale_ = scale;
        // In points, like r itself, and not multiplied by the scale.
        image->capInsets_ = r;
    }
    return image;
}

}  // namespace platform
