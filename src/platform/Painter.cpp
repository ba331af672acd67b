/*
 * Rasterises on the CPU: the rectangle, picture and text calls all reduce to Cover, which finds
 * the pixels under a mapped rectangle, asks a sampler for the colour at each and hands it to
 * Blend. The current map, alpha and clip decide where and how strongly things are drawn. Enter
 * pushes all three before combining them with a view's own, and Leave pops them, so the calls must
 * be paired. PaintTree does this pairing while it walks the views.
 */
#include "platform/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace platform {

namespace {

// Rounds to whole pixels but never below one: 17 points at scale 2 give 34, and 0.2 points at
// scale 1 give 1.
int PixelSize(double points, double scale) { return std::max(1, int(std::lround(points * scale))); }

// Inside a rectangle with rounded corners of radius `rad`.
bool InsideRounded(double x, double y, const CGRect& r, double rad) {
    // The right and bottom edges are excluded, so two rectangles that share an edge don't both
    // paint a pixel centre lying on it.
    if (x < r.x || y < r.y || x >= r.maxX() || y >= r.maxY()) return false;
    if (rad <= 0) return true;
    // Limited to half the shorter side, so radius 50 on a 100 by 40 box becomes 20. This also
    // keeps the bounds of the clamps below in order.
    rad = std::min(rad, std::min(r.width, r.height) / 2);
    // The nearest point of the rectangle inset by the radius. Beside a straight edge one of dx and
    // dy is zero, so only the corners are really cut round.
    double cx = std::clamp(x, r.x + rad, r.maxX() - rad);
    double cy = std::clamp(y, r.y + rad, r.maxY() - rad);
    double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= rad * rad;
}

}  // namespace

Painter::Painter(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale), pixels_(size_t(width) * size_t(height)) {
    map_.a = map_.d = scale;
    clip_ = {0, 0, width, height};
}

void Painter::Clear() { std::fill(pixels_.begin(), pixels_.end(), Rgba8{}); }

// Source-over blending on colours not premultiplied by alpha. The indices are not checked here;
// Cover keeps them inside the clip, which starts as the whole picture.
void Painter::Blend(int x, int y, float r, float g, float b, float a) {
    if (a <= 0) return;
    Rgba8& d = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    float da = d.a / 255.0f;
    float oa = a + da * (1 - a);
    auto mix = [&](uint8_t dst, float src) {
        // Dividing by the resulting alpha keeps the colour at full strength over an empty pixel:
        // red at 0.5 stores red 255 with alpha 128. White at 0.5 over opaque black gives 0.5,
        // stored as 128.
        float v = oa > 0 ? (src * a + dst / 255.0f * da * (1 - a)) / oa : 0;
        return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    d.r = mix(d.r, r);
    d.g = mix(d.g, g);
    d.b = mix(d.b, b);
    d.a = uint8_t(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The rectangle and the sampler's arguments are in the current view's points, while the loop runs
// over pixels.
template <typename Sample>
void Painter::Cover(CGRect r, double radius, Sample&& sample) {
    if (r.width <= 0 || r.height <= 0) return;
    const Map& m = map_;
    double xs[4], ys[4];
    const double cx[4] = {r.x, r.maxX(), r.x, r.maxX()}, cy[4] = {r.y, r.y, r.maxY(), r.maxY()};
    // All four corners are mapped because under a rotation any of them can be the outermost.
    for (int i = 0; i < 4; ++i) {
        xs[i] = m.a * cx[i] + m.b * cy[i] + m.tx;
        ys[i] = m.c * cx[i] + m.d * cy[i] + m.ty;
    }
    int x0 = std::max(clip_.x0, int(std::floor(*std::min_element(xs, xs + 4))));
    int x1 = std::min(clip_.x1, int(std::ceil(*std::max_element(xs, xs + 4))));
    int y0 = std::max(clip_.y0, int(std::floor(*std::min_element(ys, ys + 4))));
    int y1 = std::min(clip_.y1, int(std::ceil(*std::max_element(ys, ys + 4))));
    const double det = m.a * m.d - m.b * m.c;
    // A view scaled to zero has no inverse map and covers no area.
    if (std::abs(det) < 1e-9) return;
    const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            // Each pixel is judged by its centre, taken back through the inverse map to the view's
            // points.
            double sx = px + 0.5 - m.tx, sy = py + 0.5 - m.ty;
            double lx = ia * sx + ib * sy, ly = ic * sx + id * sy;
            if (!InsideRounded(lx, ly, r, radius)) continue;
            UIColor c = sample(lx, ly);
            Blend(px, py, c.r, c.g, c.b, c.a * float(alpha_));
        }
    }
}

void Painter::FillRect(CGRect r, UIColor c, double radius) {
    Cover(r, radius, [&](double, double) { return c; });
}

void Painter::StrokeRect(CGRect r, UIColor c, double w, double radius) {
    // Reducing the radius by the border width keeps both curves concentric: width 2 and radius 8
    // leave an inner radius of 6. If the border is too wide for an inner area to remain, the test
    // below fails everywhere and the whole shape is filled.
    CGRect inner{r.x + w, r.y + w, r.width - 2 * w, r.height - 2 * w};
    double innerRadius = std::max(0.0, radius - w);
    Cover(r, radius,
          [&](double x, double y) { return InsideRounded(x, y, inner, innerRadius) ? UIColor::clear() : c; });
}

namespace {

UIColor ImagePixel(const UIImage& img, double u, double v) {
    // Takes the nearest pixel without smoothing; the clamp keeps a coordinate of 1 on the last
    // column.
    int x = std::clamp(int(u * img.width()), 0, img.width() - 1);
    int y = std::clamp(int(v * img.height()), 0, img.height() - 1);
    const uint8_t* p = img.rgba().data() + (size_t(y) * size_t(img.width()) + size_t(x)) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace

void Painter::DrawImage(const UIImage& img, CGRect r) {
    if (img.width() <= 0 || img.height() <= 0) return;
    Cover(r, 0, [&](double x, double y) { return ImagePixel(img, (x - r.x) / r.width, (y - r.y) / r.height); });
}

void Painter::TileImage(const UIImage& img, CGRect r, double radius) {
    if (img.width() <= 0 || img.height() <= 0) return;
    // The picture at its own size in points (one pixel a point for a
    // decoded picture).
    const double w = img.size().width, h = img.size().height;
    Cover(r, radius, [&](double x, double y) {
        // The remainder restarts the picture at each multiple of its size: 150 points into a
        // tiling 64 points wide leaves 22, so u is 0.34375.
        double u = std::fmod(x - r.x, w) / w, v = std::fmod(y - r.y, h) / h;
        return ImagePixel(img, u, v);
    });
}

CGSize Painter::MeasureText(const std::string& utf8, double fontSize) {
    engine::Handle<engine::Font> font = engine::Font::GetDefault();
    if (!font) return {0, fontSize};
    // Static, so it has no painter's scale to use: glyphs are measured at the screen's pixel size
    // and the sum is divided back to points.
    const double scale = UIScreen::scale();
    const int size = PixelSize(fontSize, scale);
    std::u16string text = engine::Utf8ToUtf16(utf8);
    font->RequestCharactersInTexture(std::u16string_view(text), size);
    double w = 0;
    for (char16_t ch : text) {
        engine::CharacterInfo info;
        if (font->GetCharacterInfo(ch, info, size)) w += info.width;
    }
    return {w / scale, fontSize * 1.2};
}

std::vector<std::string> Painter::WrapText(const std::string& utf8, double fontSize, double width) {
    std::vector<std::string> lines;
    engine::Handle<engine::Font> font = engine::Font::GetDefault();
    const double scale = UIScreen::scale();
    const int size = PixelSize(fontSize, scale);
    const std::u16string text = engine::Utf8ToUtf16(utf8);
    if (font) font->RequestCharactersInTexture(std::u16string_view(text), size);
    auto advance = [&](char16_t ch) {
        engine::CharacterInfo info;
        // Without a font or glyph the width is zero, so such characters never cause a break.
        return font && font->GetCharacterInfo(ch, info, size) ? info.width / scale : 0.0;
    };
    std::u16string line;
    double lineWidth = 0;
    auto flush = [&] {
        lines.push_back(engine::Utf16ToUtf8(line));
        line.clear();
        lineWidth = 0;
    };
    for (char16_t ch : text) {
        if (ch == u'\n') {
            flush();
            continue;
        }
        const double w = advance(ch);
        // A line must hold something before it can break, so a character wider than the limit
        // still gets a line and the loop moves on.
        if (!line.empty() && lineWidth + w > width) {
            if (ch == u' ') {  // the space the line breaks at goes
                flush();
                continue;
            }
            const auto space = line.rfind(u' ');
            // A space at the very start is no break point, as it would give an empty line. With
            // unit-wide characters and width 8, "hello world" overflows at "r": "hello" is
            // flushed, "wo" moves down and "r" joins it.
            if (space != std::u16string::npos && space > 0) {
                std::u16string rest = line.substr(space + 1);
                line.resize(space);
                flush();
                line = rest;
                for (char16_t c : line) lineWidth += advance(c);
            } else {
                flush();
            }
        }
        line += ch;
        lineWidth += w;
    }
    // Empty text still gives one empty line, but a final newline adds no extra one.
    if (!line.empty() || lines.empty()) flush();
    return lines;
}

void Painter::DrawText(const std::string& utf8, CGRect box, double fontSize, UIColor color, NSTextAlignment align) {
    if (utf8.empty()) return;
    engine::Handle<engine::Font> font = engine::Font::GetDefault();
    if (!font) return;
    const int size = PixelSize(fontSize, scale_);
    std::u16string text = engine::Utf8ToUtf16(utf8);
    font->RequestCharactersInTexture(std::u16string_view(text), size);
    engine::Handle<engine::Texture2D> tex = font->texture();
    if (!tex) return;
    double width = 0;
    for (char16_t ch : text) {
        engine::CharacterInfo info;
        if (font->GetCharacterInfo(ch, info, size)) width += info.width / scale_;
    }
    double pen = box.x;
    // Text wider than the box isn't cut: 120 points centred in 100 start 10 points left of it.
    if (align == NSTextAlignment::Center) pen = box.x + (box.width - width) / 2;
    if (align == NSTextAlignment::Right) pen = box.maxX() - width;
    const double baseline = box.y + box.height / 2 + fontSize * 0.36;
    const int tw = tex->width(), th = tex->height();
    // The font texture is alpha only; any other keeps its alpha in its pixels.
    const uint8_t* alphas = tex->appliedAlpha();
    const engine::Color32* texels = tex->appliedPixels();
    if (alphas == nullptr && texels == nullptr) return;
    for (char16_t ch : text) {
        engine::CharacterInfo info;
        if (!font->GetCharacterInfo(ch, info, size)) continue;
        const double gx = pen + info.vert.x / scale_;
        // The glyph box is measured upwards from the baseline with a negative height. At scale 2,
        // a top of 14 and a height of -18 put it 7 points above the baseline and make it 9 tall.
        const double gy = baseline - info.vert.y / scale_;
        const double gw = info.vert.width / scale_, gh = -info.vert.height / scale_;
        const engine::Rect uv = info.uv;
        if (gw > 0 && gh > 0) {
            CGRect g{gx, gy, gw, gh};
            Cover(g, 0, [&](double x, double y) {
                double fu = (x - g.x) / g.width, fv = (y - g.y) / g.height;
                double u = uv.x + fu * uv.width;
                // Flipped, since fv grows downwards and the texture's v grows upwards.
                double v = uv.y + (1 - fv) * uv.height;
                int tx = std::clamp(int(u * tw), 0, tw - 1), ty = std::clamp(int(v * th), 0, th - 1);
                UIColor c = color;
                const size_t at = size_t(ty) * size_t(tw) + size_t(tx);
                c.a *= (alphas ? alphas[at] : texels[at].a) / 255.0f;
                return c;
            });
        }
        // Advances for glyphs without a visible box too, such as spaces.
        pen += info.width / scale_;
    }
}

void Painter::Enter(const UIView& v) {
    maps_.push_back(map_);
    alphas_.push_back(alpha_);
    clips_.push_back(clip_);
    // p -> origin + centre + R * S * (p - centre)
    const double w = v.frame.width, h = v.frame.height;
    const double cs = std::cos(v.transform.rotation), sn = std::sin(v.transform.rotation);
    const double la = cs * v.transform.sx, lb = -sn * v.transform.sy;
    const double lc = sn * v.transform.sx, ld = cs * v.transform.sy;
    // Chosen so the centre stays put under rotation and scale: a 100 by 50 frame at (10, 20)
    // scaled by 0.5 gets the offset (35, 32.5), and its centre still lands on (60, 45).
    const double ltx = v.frame.x + w / 2 - (la * w / 2 + lb * h / 2);
    const double lty = v.frame.y + h / 2 - (lc * w / 2 + ld * h / 2);
    // Copied because the lines below overwrite map_ while still needing the parent's values.
    const Map m = map_;
    map_.a = m.a * la + m.b * lc;
    map_.b = m.a * lb + m.b * ld;
    map_.c = m.c * la + m.d * lc;
    map_.d = m.c * lb + m.d * ld;
    map_.tx = m.a * ltx + m.b * lty + m.tx;
    map_.ty = m.c * ltx + m.d * lty + m.ty;
    alpha_ *= std::clamp(v.alpha, 0.0, 1.0);
    if (v.clipsToBounds) {
        double xs[4], ys[4];
        const double cx[4] = {0, w, 0, w}, cy[4] = {0, 0, h, h};
        for (int i = 0; i < 4; ++i) {
            xs[i] = map_.a * cx[i] + map_.b * cy[i] + map_.tx;
            ys[i] = map_.c * cx[i] + map_.d * cy[i] + map_.ty;
        }
        // Clips only ever shrink going down the tree. They are upright pixel boxes, so a rotated
        // view clips to its bounding box.
        clip_.x0 = std::max(clip_.x0, int(std::floor(*std::min_element(xs, xs + 4))));
        clip_.x1 = std::min(clip_.x1, int(std::ceil(*std::max_element(xs, xs + 4))));
        clip_.y0 = std::max(clip_.y0, int(std::floor(*std::min_element(ys, ys + 4))));
        clip_.y1 = std::min(clip_.y1, int(std::ceil(*std::max_element(ys, ys + 4))));
    }
}

void Painter::Leave() {
    if (maps_.empty()) return;
    map_ = maps_.back();
    maps_.pop_back();
    alpha_ = alphas_.back();
    alphas_.pop_back();
    clip_ = clips_.back();
    clips_.pop_back();
}

void Painter::PaintTree(UIView& view) {
    // Skips the children as well, before Enter, so no Leave is owed.
    if (view.hidden || view.alpha <= 0.001) return;
    Enter(view);
    view.Draw(*this);
    auto children = view.subviews();  // a copy: drawing never changes the tree, but be safe
    for (auto& c : children) PaintTree(*c);
    Leave();
}

}  // namespace platform
