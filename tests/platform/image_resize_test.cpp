// The picture's resize operations: a stretched copy of a size, a cut-out of
// a rectangle and a copy with rounded corners, each at the screen's scale.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/View.h"

namespace {

using platform::CGRect;
using platform::CGSize;
using platform::UIImage;
using Pixel = std::array<uint8_t, 4>;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

// A picture of w x h pixels whose colour each pixel takes from `at`.
template <typename At>
std::shared_ptr<UIImage> Picture(int w, int h, At at) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel p = at(x, y);
            rgba.insert(rgba.end(), p.begin(), p.end());
        }
    return UIImage::FromPixels(w, h, std::move(rgba));
}

Pixel At(const UIImage& image, int x, int y) {
    const uint8_t* p = image.rgba().data() + (size_t(y) * size_t(image.width()) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Each test runs at a screen scale of its own and gives the first one back.
class ImageResize : public testing::Test {
protected:
    void TearDown() override { platform::UIScreen::SetScale(scale_); }
    const double scale_ = platform::UIScreen::scale();
};

TEST_F(ImageResize, AResizedCopyFillsTheWholeSizeAtTheScreenScale) {
    platform::UIScreen::SetScale(2);
    // Two pixels: red left, blue right; stretched to 4 x 2 points (8 x 4 pixels).
    auto source = Picture(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    auto resized = source->resizedImageWithSize(CGSize{4, 2});
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->width(), 8);
    EXPECT_EQ(resized->height(), 4);
    EXPECT_EQ(resized->scale(), 2);
    EXPECT_EQ(resized->size().width, 4);
    EXPECT_EQ(At(*resized, 0, 0), kRed);
    EXPECT_EQ(At(*resized, 3, 3), kRed);
    EXPECT_EQ(At(*resized, 4, 0), kBlue);
    EXPECT_EQ(At(*resized, 7, 3), kBlue);
    EXPECT_FALSE(source->resizedImageWithSize(CGSize{0, 2})) << "an empty size makes no picture";
}

TEST_F(ImageResize, ACutOutTakesThePixelsOfTheRectangleAtTheScreenScale) {
    // Quadrants of a 4 x 4 picture: red, blue over green, white.
    auto source =
        Picture(4, 4, [](int x, int y) { return y < 2 ? (x < 2 ? kRed : kBlue) : (x < 2 ? kGreen : kWhite); });
    struct Case {
        double scale;
        CGRect rect;
        int pixels;  // the cut-out's width and height in pixels
        Pixel first, last;
    } cases[] = {
        {1, {2, 0, 2, 2}, 2, kBlue, kBlue},    // the top-right quadrant
        {2, {0, 1, 1, 1}, 2, kGreen, kGreen},  // one point at scale 2: pixels (0, 2)-(1, 3)
        {1, {1, 1, 2, 2}, 2, kRed, kWhite},    // across the middle
        {1, {3, 3, 2, 2}, 2, kWhite, kWhite},  // partly outside: the inside part, stretched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.rect.x << "," << c.rect.y);
        platform::UIScreen::SetScale(c.scale);
        auto cut = source->cropImageFromFrame(c.rect);
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->width(), c.pixels);
        EXPECT_EQ(cut->height(), c.pixels);
        EXPECT_EQ(cut->scale(), c.scale);
        EXPECT_EQ(At(*cut, 0, 0), c.first);
        EXPECT_EQ(At(*cut, c.pixels - 1, c.pixels - 1), c.last);
    }
    platform::UIScreen::SetScale(1);
    EXPECT_FALSE(source->cropImageFromFrame(CGRect{5, 5, 2, 2})) << "a rectangle outside the picture";
}

TEST_F(ImageResize, RoundedCornersAreTransparentOutlinedAndStretchable) {
    platform::UIScreen::SetScale(1);
    auto source = Picture(20, 20, [](int, int) { return kBlue; });
    auto rounded = source->cornerRadius(6);
    ASSERT_TRUE(rounded);
    EXPECT_EQ(rounded->width(), 20);
    EXPECT_EQ(rounded->height(), 20);
    EXPECT_EQ(rounded->capInsets(), 6);
    EXPECT_EQ(source->capInsets(), 0) << "the source stays as it was";
    EXPECT_EQ(At(*rounded, 0, 0)[3], 0) << "outside the rounded corner";
    EXPECT_EQ(At(*rounded, 10, 10), kBlue) << "the picture fills the inside";
    EXPECT_EQ(At(*rounded, 10, 0), (Pixel{0, 0, 0, 255})) << "the outline";
    // At scale 2 the same picture is drawn at its size in points, twice the pixels.
    platform::UIScreen::SetScale(2);
    auto sharp = source->cornerRadius(6);
    ASSERT_TRUE(sharp);
    EXPECT_EQ(sharp->width(), 40);
    EXPECT_EQ(At(*sharp, 20, 20), kBlue);
}

}  // namespace
