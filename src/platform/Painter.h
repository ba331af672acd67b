// Paints views into an RGBA picture (top row first): rectangles with
// rounded corners and borders, pictures (stretched or repeated) and text in
// the engine's default font, through an affine map from a view's points to
// the picture's pixels. Everything blends over what is there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/View.h"

namespace platform {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Painter {
public:
    Painter(int width, int height, double scale);

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<Rgba8>& pixels() { return pixels_; }
    void Clear();

    // Paints the view (and its children, in order) at its place under a
    // parent already entered; `root` views are painted at their frame.
    void PaintTree(UIView& view);

    // Drawing in the current view's points.
    void FillRect(CGRect r, UIColor c, double radius = 0);
    void StrokeRect(CGRect r, UIColor c, double width, double radius = 0);
    void DrawImage(const UIImage& image, CGRect r);
    void TileImage(const UIImage& image, CGRect r, double radius = 0);
    // One line of text in the box, centred vertically.
    void DrawText(const std::string& utf8, CGRect box, double fontSize, UIColor color,
                  NSTextAlignment align = NSTextAlignment::Left);
    static CGSize MeasureText(const std::string& utf8, double fontSize);
    // The text broken into lines no wider than `width`: between words where
    // a line holds spaces, else between characters (Chinese runs on without
    // spaces); a word wider than the line is broken too. "\n" breaks a line.
    static std::vector<std::string> WrapText(const std::string& utf8, double fontSize, double width);

    // Enters a child's coordinates (its frame origin and transform) and
    // multiplies in its alpha; Leave undoes the last Enter.
    void Enter(const UIView& view);
    void Leave();
    double alpha() const { return alpha_; }

private:
    struct Map {
        // pixel = (a * x + b * y + tx, c * x + d * y + ty)
        double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    struct Clip {
        int x0, y0, x1, y1;
    };
    template <typename Sample>
    void Cover(CGRect r, double radius, Sample&& sample);
    void Blend(int x, int y, float r, float g, float b, float a);

    int width_, height_;
    double scale_;
    std::vector<Rgba8> pixels_;
    Map map_;
    double alpha_ = 1;
    Clip clip_;
    std::vector<Map> maps_;
    std::vector<double> alphas_;
    std::vector<Clip> clips_;
};

}  // namespace platform
