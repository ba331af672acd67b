// Dynamic fonts: the default CJK font found through fontconfig, glyphs
// requested into the font texture with their metrics and texture
// rectangles, synthesised bold and italic, and the rebuilt-texture callback
// when the texture grows or is emptied.
#include "engine/text/Font.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Testing.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using engine::CharacterInfo;
using engine::Font;
using engine::FontStyle;
using engine::Handle;

namespace {

// Gives an empty handle when no default font is found, so callers assert on the result before
// using it.
Handle<Font> FreshDefaultFont() {
    // A font of its own, so that packing and rebuilds start from an empty
    // texture whatever other tests did with the shared default font.
    Handle<Font> shared = Font::GetDefault();
    if (!shared) return {};
    // One font file can hold several faces, so the index has to go along with the path to get the
    // same face.
    return Font::CreateFromFile(shared->filePath(), shared->faceIndex());
}

}  // namespace

TEST(Font, DefaultFontCoversChineseAndLatin) {
    Handle<Font> font = Font::GetDefault();
    ASSERT_TRUE(font) << "no font file found (scripts/setup.sh installs fonts-wqy-microhei)";
    EXPECT_EQ(font.get(), Font::GetDefault().get()) << "made once";
    EXPECT_TRUE(font->HasCharacter(U'中'));
    EXPECT_TRUE(font->HasCharacter(U'A'));
    EXPECT_FALSE(font->fontNames().empty());
    EXPECT_EQ(font->fontNames()[0], "WenQuanYi Micro Hei") << "the font setup.sh installs is preferred";
    ASSERT_TRUE(font->material());
    // Identity, not equality: text drawn with the material samples the very texture that the
    // glyphs are packed into.
    EXPECT_EQ(font->material()->mainTexture().get(), font->texture().get());
    EXPECT_EQ(font->texture()->format(), engine::TextureFormat::Alpha8);
}

TEST(Font, RequestedCharactersHaveMetricsAndDistinctTextureRectangles) {
    Handle<Font> font = FreshDefaultFont();
    ASSERT_TRUE(font);
    CharacterInfo info;
    // A lookup only reports what is already in the texture; it does not place the glyph itself.
    EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 20)) << "nothing before the request";
    font->RequestCharactersInTexture(u"A中 g", 20);
    ASSERT_TRUE(font->GetCharacterInfo(u'A', info, 20));
    EXPECT_EQ(info.index, u'A');
    EXPECT_EQ(info.size, 20);
    EXPECT_GT(info.width, 5.0f);
    EXPECT_GT(info.vert.width, 0.0f);
    EXPECT_LT(info.vert.height, 0.0f) << "the height is counted downwards";
    EXPECT_GT(info.vert.y, 10.0f) << "a capital's top stands well above the baseline";
    EXPECT_FALSE(info.flipped);
    CharacterInfo han;
    ASSERT_TRUE(font->GetCharacterInfo(u'中', han, 20));
    EXPECT_NEAR(han.width, 20.0f, 1.0f) << "a CJK character advances by about one em";
    // Glyphs packed in one row share a y and those in one column an x, so a difference in either
    // coordinate is enough.
    EXPECT_TRUE(info.uv.x != han.uv.x || info.uv.y != han.uv.y);
    CharacterInfo g;
    ASSERT_TRUE(font->GetCharacterInfo(u'g', g, 20));
    // y is the top edge above the baseline and the height is negative, so their sum is the bottom
    // edge. A top of 11 with a height of -15 would end at -4, below the baseline.
    EXPECT_LT(g.vert.y + g.vert.height, 0.0f) << "a descender reaches below the baseline";
    CharacterInfo space;
    ASSERT_TRUE(font->GetCharacterInfo(u' ', space, 20));
    EXPECT_GT(space.width, 0.0f);
    EXPECT_EQ(space.vert.width, 0.0f) << "a space has an advance and no pixels";
    EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 21)) << "each size is requested on its own";
    EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 20, FontStyle::Bold)) << "and each style";

    // The glyph's texels: its texture rectangle covers ink, the gap around
    // it does not.
    auto tex = font->texture();
    const auto pixels = tex->GetPixels32();
    int ink = 0;
    // uv is a fraction of the texture size. Adding 0.5 before the cast rounds to the nearest
    // texel, so a product of 2.9999 gives 3 where truncation alone would give 2.
    const int x0 = int(info.uv.x * float(tex->width()) + 0.5f), y0 = int(info.uv.y * float(tex->height()) + 0.5f);
    const int w = int(info.vert.width), h = int(-info.vert.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ink += pixels[size_t((y0 + y) * tex->width() + x0 + x)].a > 128 ? 1 : 0;
    EXPECT_GT(ink, 5);
    int gap = 0;
    // Sums the alpha of the column just past the glyph, where a single non-zero texel fails the
    // test. Without that gap, filtered sampling at the edge could pick up a neighbouring glyph.
    for (int y = 0; y < h; ++y) gap += pixels[size_t((y0 + y) * tex->width() + x0 + w)].a;
    EXPECT_EQ(gap, 0) << "the column right of the glyph is blank";
}

TEST(Font, ControlCharactersAndSurrogateHalvesAreNeverInTheTexture) {
    Handle<Font> font = FreshDefaultFont();
    ASSERT_TRUE(font);
    std::u16string text = u"\n\t";
    // Together the two units encode U+1F600, but lookups take a single char16_t, so neither half
    // can stand for a glyph.
    text.push_back(char16_t(0xD83D));
    text.push_back(char16_t(0xDE00));
    font->RequestCharactersInTexture(text, 16);
    CharacterInfo info;
    for (char16_t c : text) EXPECT_FALSE(font->GetCharacterInfo(c, info, 16)) << int(c);
    // Skipped characters must not leave an entry behind either.
    EXPECT_EQ(font->glyphCount(), 0u);
}

TEST(Font, BoldIsWiderAndItalicLeansRight) {
    Handle<Font> font = FreshDefaultFont();
    ASSERT_TRUE(font);
    // Each style is a separate request, since a glyph placed for one style does not serve another.
    font->RequestCharactersInTexture(u"H", 32);
    font->RequestCharactersInTexture(u"H", 32, FontStyle::Bold);
    font->RequestCharactersInTexture(u"H", 32, FontStyle::Italic);
    font->RequestCharactersInTexture(u"H", 32, FontStyle::BoldAndItalic);
    CharacterInfo normal, bold, italic, both;
    ASSERT_TRUE(font->GetCharacterInfo(u'H', normal, 32));
    ASSERT_TRUE(font->GetCharacterInfo(u'H', bold, 32, FontStyle::Bold));
    ASSERT_TRUE(font->GetCharacterInfo(u'H', italic, 32, FontStyle::Italic));
    ASSERT_TRUE(font->GetCharacterInfo(u'H', both, 32, FontStyle::BoldAndItalic));
    EXPECT_GT(bold.width, normal.width) << "emboldening widens the advance";
    EXPECT_GT(bold.vert.width, normal.vert.width);
    EXPECT_GT(italic.vert.width, normal.vert.width) << "slanting widens the box";
    // Slanting shifts pixels but not the pen, so the advance must be exactly the normal one, while
    // the box grows.
    EXPECT_EQ(italic.width, normal.width);
    EXPECT_GT(both.vert.width, bold.vert.width);
}

TEST(Font, GrowingTheTextureCallsTheCallbackOnceAfterTheRequest) {
    Handle<Font> font = FreshDefaultFont();
    ASSERT_TRUE(font);
    int calls = 0;
    size_t glyphsSeen = 0;
    font->textureRebuildCallback = [&] {
        ++calls;
        glyphsSeen = font->glyphCount();
    };
    // A few hundred CJK characters at 48 pixels need more than 256 x 256.
    std::u16string many;
    // 120 squares of 48 by 48 pixels come to 276480 texels against 65536 in the initial texture,
    // so growth is certain even though the inked boxes are smaller than that.
    for (char16_t c = 0x4E00; c < 0x4E00 + 120; ++c) many.push_back(c);
    font->RequestCharactersInTexture(many, 48);
    EXPECT_GT(font->texture()->width(), Font::kInitialTextureSize);
    EXPECT_EQ(calls, 1) << "one call for the whole request, however often it grew";
    EXPECT_EQ(glyphsSeen, font->glyphCount()) << "called after every character was placed";
    // Every glyph keeps its own rectangle after the growth.
    std::set<std::pair<int, int>> corners;
    CharacterInfo info;
    for (char16_t c : many) {
        ASSERT_TRUE(font->GetCharacterInfo(c, info, 48));
        // Scaling to whole numbers makes the corners comparable in a set. In a texture 512 wide
        // one texel is 8 steps, so different texels cannot fall together.
        corners.insert({int(info.uv.x * 4096), int(info.uv.y * 4096)});
    }
    // Equal counts mean that no two characters share a corner. Rectangles left over from before
    // the growth could collide here.
    EXPECT_EQ(corners.size(), many.size());
    font->RequestCharactersInTexture(many, 48);
    EXPECT_EQ(calls, 1) << "nothing new, no rebuild";
}

TEST(Font, AFullTextureIsEmptiedAndKeepsTheLastRequest) {
    Handle<Font> font = FreshDefaultFont();
    ASSERT_TRUE(font);
    // Requests made from the callback (as labels make them) are served.
    int calls = 0;
    // Set before anything is requested, so growth triggers it as well as emptying. It calls back
    // into the font while a rebuild is being reported, which RequestCharactersInTexture must
    // allow.
    font->textureRebuildCallback = [&] {
        ++calls;
        font->RequestCharactersInTexture(u"ABC", 24);
    };
    // A texture of at most 512 x 512 holds about a hundred characters of 40
    // pixels.
    font->SetMaxTextureSize(512);
    EXPECT_EQ(font->maxTextureSize(), 512);
    constexpr int kSize = 40;
    std::u16string batch;
    for (char16_t c = 0x4E00; c < 0x4E00 + 60; ++c) batch.push_back(c);
    for (int i = 0; i < 2; ++i) {
        font->RequestCharactersInTexture(batch, kSize);
        // Here the batch moves on after the request, in the loop below before it. One range of 60
        // is therefore never requested, but when that loop ends the batch still holds the last
        // text asked for, which the final checks rely on.
        for (char16_t& c : batch) c = char16_t(c + 60);
    }
    ASSERT_EQ(font->texture()->width(), 512);
    ASSERT_EQ(font->texture()->height(), 512);
    // Keep requesting until the full texture has to be emptied once.
    size_t full = font->glyphCount();
    // full is the count before the latest request, so the loop ends as soon as a request leaves
    // fewer glyphs than it found. The limit of 10 rounds turns a texture that is never emptied
    // into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && font->glyphCount() >= full; ++i) {
        full = font->glyphCount();
        for (char16_t& c : batch) c = char16_t(c + 60);
        font->RequestCharactersInTexture(batch, kSize);
    }
    EXPECT_LT(font->glyphCount(), full) << "emptied";
    CharacterInfo info;
    // Characters the font does not have are passed over, as no request could place them.
    for (char16_t c : batch)
        if (font->HasCharacter(c))
            EXPECT_TRUE(font->GetCharacterInfo(c, info, kSize)) << "the last request is all there";
    // The test itself never asks for size 24, so this glyph can only come from a request made
    // inside the callback.
    EXPECT_TRUE(font->GetCharacterInfo(u'B', info, 24)) << "and what the callback asked for";
    EXPECT_GE(calls, 1);
}
