// The text engine on a bitmap font made in code: metrics, glyphs and
// kerning, measuring, bracket codes, wrapping (western and CJK), printing
// with colours, styles, symbols and alignment, and the caret, selection and
// character stops.
#include <cmath>

#include "UikitTestSupport.h"
#include "engine/io/Assets.h"

using namespace uikit::test;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using uikit::UIFastList;
using uikit::UITextAlignment;
using uikit::UITextLayout;

namespace {

class TextLayout : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        font = MakeBitmapFont();
        UseBitmapFont(font.get());
    }
    Handle<uikit::UIFont> font;
    UIFastList<Vector3> verts;
    UIFastList<Vector2> uvs;
    UIFastList<Color32> cols;

    void Print(const std::string& text) {
        verts.Clear();
        uvs.Clear();
        cols.Clear();
        UITextLayout::Print(U(text), verts, &uvs, &cols);
    }
    std::string Wrap(const std::string& text, bool* fits = nullptr, bool keep = false) {
        std::u16string out;
        bool f = UITextLayout::WrapText(U(text), out, keep);
        if (fits) *fits = f;
        return U8(out);
    }
};

}  // namespace

TEST_F(TextLayout, RefreshDerivesSizeLineHeightAndSpacing) {
    struct Case {
        int size;
        float density, scale, spacingX, spacingY;
        int finalSize;
        float lineHeight, finalSpacingX;
    };
    const Case cases[] = {
        {16, 1, 1, 0, 0, 16, 16, 0},
        {25, 2, 1, 0, 0, 12, 25, 0},  // 12.5 rounds to the even 12
        {27, 2, 1, 0, 0, 14, 27, 0},  // 13.5 rounds to 14
        {20, 1, 0.5f, 3, 4, 20, 12, 1.5f},
    };
    for (const Case& c : cases) {
        UITextLayout::fontSize = c.size;
        UITextLayout::pixelDensity = c.density;
        UITextLayout::fontScale = c.scale;
        UITextLayout::spacingX = c.spacingX;
        UITextLayout::spacingY = c.spacingY;
        UITextLayout::Refresh();
        EXPECT_EQ(UITextLayout::finalSize, c.finalSize) << c.size;
        EXPECT_FLOAT_EQ(UITextLayout::finalLineHeight, c.lineHeight) << c.size;
        EXPECT_FLOAT_EQ(UITextLayout::finalSpacingX, c.finalSpacingX) << c.size;
    }
    EXPECT_FALSE(UITextLayout::useSymbols) << "no symbols in the font";
    font->AddSymbol(std::string(":)"), "smile");
    UITextLayout::symbolStyle = uikit::UISymbolStyle::Normal;
    UITextLayout::encoding = true;
    UITextLayout::Refresh();
    EXPECT_TRUE(UITextLayout::useSymbols);
    UITextLayout::encoding = false;
    UITextLayout::Refresh();
    EXPECT_FALSE(UITextLayout::useSymbols) << "symbols need the codes on";
}

TEST_F(TextLayout, BitmapGlyphWithKerningAndScale) {
    uikit::BitmapGlyph* g = font->bitmapData->GetGlyph('k');
    g->offsetX = 1;
    g->offsetY = 2;
    g->width = 10;
    g->height = 12;
    g->advance = 11;
    g->SetKerning('a', -1);
    UITextLayout::GlyphQuad* q = UITextLayout::GetGlyph('k', 'a');
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->pos0, Vector2(0, -14));
    EXPECT_EQ(q->pos1, Vector2(10, -2));
    EXPECT_FLOAT_EQ(q->advance, 10);
    EXPECT_EQ(q->uv0, Vector2(float(g->x), float(g->y + 12))) << "texture pixels, bottom-left corner";
    q = UITextLayout::GetGlyph('k', 0);
    EXPECT_EQ(q->pos0, Vector2(1, -14)) << "no previous character, no kerning";
    EXPECT_FLOAT_EQ(UITextLayout::MeasureGlyph('k', 'a'), 10);
    UITextLayout::fontScale = 0.5f;
    q = UITextLayout::GetGlyph('k', 'a');
    EXPECT_EQ(q->pos1, Vector2(5, -1));
    EXPECT_FLOAT_EQ(q->advance, 5);
    EXPECT_EQ(UITextLayout::GetGlyph(u'é', 0), nullptr) << "no glyph";
    EXPECT_EQ(UITextLayout::MeasureGlyph(u'é', 0), 0.0f);
}

TEST_F(TextLayout, MeasuringPrintedSizeTextEndAndTheFittingTail) {
    UITextLayout::spacingX = 2;
    UITextLayout::Refresh();
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u"ab"), Vector2(22, 16));
    EXPECT_EQ(UITextLayout::CalculateTextEnd(u"ab"), Vector2(24, 16));
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u""), Vector2(0, 0));
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u"abc\na"), Vector2(36, 32))
        << "the first line's width is taken at the newline, spacing included";
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u"\t"), Vector2(0, 16)) << "only zero-width characters";
    UITextLayout::spacingX = 0;
    UITextLayout::regionWidth = 30;
    UITextLayout::Refresh();
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u"W"), Vector2(60, 32))
        << "a character wider than the region starts a new line even at the start";
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u"abcd"), Vector2(30, 32));
    UITextLayout::encoding = true;
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u"[ff0000]ab[-]"), Vector2(20, 16)) << "codes take no room";

    // The tail of "abcdef" in a region of 30: the last three characters.
    EXPECT_EQ(UITextLayout::GetFittingTailStart(u"ab"), 0) << "fits whole";
    EXPECT_EQ(UITextLayout::GetFittingTailStart(u"abcdef"), 3);
    UITextLayout::regionWidth = 25;
    EXPECT_EQ(UITextLayout::GetFittingTailStart(u"abcdef"), 4) << "a character cut in the middle stays out";
    EXPECT_EQ(U8(UITextLayout::GetFittingTail(u"abcdef")), "ef");
    UITextLayout::regionWidth = 0;
    EXPECT_EQ(UITextLayout::GetFittingTailStart(u"abcdef"), 0);
}

TEST_F(TextLayout, ParseSymbolRecognisesEachCode) {
    struct Case {
        const char* text;
        bool parsed;
        int end;
    };
    const Case cases[] = {
        {"[ff8000]x", true, 8}, {"[FF8000]", true, 8},
        {"[ff80zz]", false, 0}, {"[-]", true, 3},
        {"[b]", true, 3},       {"[/b]", true, 4},
        {"[sub]", true, 5},     {"[/sup]", true, 6},
        {"[/url]", true, 6},    {"[url=a.b/c?d=1]x", true, 15},
        {"[url=abc", false, 0}, {"[-", false, 0},
        {"[url=]", true, 6},    {"[url=a[b]x", true, 9},
        {"[q]", false, 0},      {"[bb]", false, 0},
        {"x[b]", false, 0},     {"[", false, 0},
    };
    for (const Case& c : cases) {
        int index = 0;
        EXPECT_EQ(UITextLayout::ParseSymbol(U(c.text), index), c.parsed) << c.text;
        EXPECT_EQ(index, c.end) << c.text;
    }
    // Flags and modes.
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    auto parse = [&](const char* t) {
        int i = 0;
        return UITextLayout::ParseSymbol(U(t), i, nullptr, false, sub, bold, italic, underline, strike);
    };
    EXPECT_TRUE(parse("[b]") && parse("[i]") && parse("[u]") && parse("[s]"));
    EXPECT_TRUE(bold && italic && underline && strike);
    EXPECT_TRUE(parse("[/i]") && parse("[/s]"));
    EXPECT_TRUE(bold && !italic && underline && !strike);
    EXPECT_TRUE(parse("[sup]"));
    EXPECT_EQ(sub, 2);
    EXPECT_TRUE(parse("[/sub]"));
    EXPECT_EQ(sub, 0);

    // Colours push onto the stack with the current alpha, premultiplied on
    // request; the pop never takes the last entry.
    UIFastList<Color> stack;
    stack.Add(Color(1, 1, 1, 0.5f));
    int i = 0;
    ASSERT_TRUE(UITextLayout::ParseSymbol(u"[ff8000]", i, &stack, false, sub, bold, italic, underline, strike));
    EXPECT_NEAR(stack[1].r, 1, 1e-6);
    EXPECT_NEAR(stack[1].g, 0.50196f, 1e-5);
    EXPECT_NEAR(stack[1].a, 0.5f, 1e-6);
    i = 0;
    ASSERT_TRUE(UITextLayout::ParseSymbol(u"[ff0000]", i, &stack, true, sub, bold, italic, underline, strike));
    EXPECT_NEAR(stack[2].r, 0.5f, 1e-6);
    EXPECT_NEAR(stack[2].a, 0.25f, 1e-6) << "premultiplied: every channel times the alpha";
    for (int k = 0; k < 4; ++k) {
        i = 0;
        ASSERT_TRUE(UITextLayout::ParseSymbol(u"[-]", i, &stack, false, sub, bold, italic, underline, strike));
    }
    EXPECT_EQ(stack.size, 1) << "the base entry stays";
}

TEST_F(TextLayout, StripEncodeAndEscape) {
    EXPECT_EQ(UITextLayout::StripSymbols(std::string("[ff0000]red[-]")), "red");
    EXPECT_EQ(UITextLayout::StripSymbols(std::string("a[b")), "a[b");
    EXPECT_EQ(UITextLayout::StripSymbols(std::string("[b][i]x[/i][/b][url=http://a]link[/url]")), "xlink");
    EXPECT_EQ(UITextLayout::StripSymbols(std::string("[00ff00]绿[-]色")), "绿色");
    // What follows a stripped code is read on from there; what came before
    // it is not read again.
    EXPECT_EQ(UITextLayout::StripSymbols(std::string("[[-]ff0000]x")), "[ff0000]x");
    EXPECT_EQ(UITextLayout::StripSymbols(std::string("[-][-][b]")), "");
    EXPECT_EQ(UITextLayout::StripSymbols(std::string("[url=a[-]]b")), "]b");
    // A line of 64 KiB of codes, or of lone brackets, keeps exactly what is no code.
    std::string codes, brackets(65536, '[');
    for (int i = 0; i < 4096; ++i) codes += "[ff0000]";
    for (int i = 0; i < 10922; ++i) codes += "[-]";
    EXPECT_EQ(UITextLayout::StripSymbols(codes + "end"), "end");
    EXPECT_EQ(UITextLayout::StripSymbols(brackets), brackets);
    // Link openings that never close print as they are; one that closes far
    // on takes everything up to its ']'.
    std::string links;
    while (links.size() < 65536) links += "[url=";
    EXPECT_EQ(UITextLayout::StripSymbols(links), links);
    EXPECT_EQ(UITextLayout::StripSymbols(links + "x]y"), "y");
    EXPECT_EQ(UITextLayout::StripSymbols("a]" + links), "a]" + links);
    EXPECT_EQ(UITextLayout::EncodeColor(Color(1, 0.5f, 0, 0.3f)), "FF8000") << "127.5 rounds to the even 128";
    const Color c = UITextLayout::ParseColor(u"x1a2B3c", 1);
    EXPECT_NEAR(c.r, 0x1a / 255.0f, 1e-6);
    EXPECT_NEAR(c.g, 0x2b / 255.0f, 1e-6);
    EXPECT_NEAR(c.b, 0x3c / 255.0f, 1e-6);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(UITextLayout::ParseColor(u"ab", 0).b, 1.0f) << "characters past the end read as F";

    // Foreign text keeps every bracket: nothing in it parses as a code.
    const std::string hostile = "[ff0000]fake[-] [url=javascript:x]y[/url] [b]";
    const std::string escaped = UITextLayout::EscapeSymbols(hostile);
    EXPECT_EQ(UITextLayout::StripSymbols(escaped), escaped);
    UITextLayout::encoding = true;
    Print(escaped);
    UITextLayout::encoding = false;
    const int withCodes = verts.size;
    Print(hostile);
    EXPECT_EQ(withCodes, verts.size) << "escaped and printed with codes = the raw text printed without codes";
}

TEST_F(TextLayout, WrappingWesternText) {
    UITextLayout::regionWidth = 100;
    UITextLayout::Refresh();
    bool fits = false;
    // Words of 60 and 50 units: the space at the break becomes the newline.
    EXPECT_EQ(Wrap("aaaaaa bbbbb", &fits), "aaaaaa\nbbbbb");
    EXPECT_TRUE(fits);
    EXPECT_EQ(Wrap("aaaaaa bbbbb", &fits, true), "aaaaaa\nbbbbb");
    // An overlong word is cut where it overflows and the text does not fit.
    EXPECT_EQ(Wrap("abcdefghijklmn", &fits), "abcdefghij\nklmn");
    EXPECT_FALSE(fits);
    EXPECT_EQ(Wrap("abcdefghijklmn", &fits, true), "abcdefghijklmn") << "keeping the count adds no newline";
    // Two spaces in a row: the second is copied alone.
    EXPECT_EQ(Wrap("ab  cd", &fits), "ab  cd");
    EXPECT_TRUE(fits);
    // A code at the break stays with the word after it.
    UITextLayout::encoding = true;
    EXPECT_EQ(Wrap("aaaaaa [ff0000]bbbbb[-]"), "aaaaaa\n[ff0000]bbbbb[-]");
    UITextLayout::encoding = false;
    EXPECT_EQ(Wrap("", &fits), "");
    EXPECT_TRUE(fits) << "an empty text fits";
}

TEST_F(TextLayout, WrappingLineLimits) {
    UITextLayout::regionWidth = 100;
    struct Case {
        int regionHeight, maxLines;
        float spacingY;
        const char* text;
        const char* wrapped;
        bool fits;
    };
    // Line height 16 (or 12 with spacing -4).
    const Case cases[] = {
        {1000, 2, 0, "aa\nbb\ncc", "aa\nbb", true},         // cut at a newline with a line limit: fits
        {32, 0, 0, "aa\nbb\ncc", "aa\nbb", false},          // cut by the height alone: does not fit
        {35, 0, -4, "a\nb\nc\nd", "a\nb", false},           // floor(35 / 12 + 0.01) = 2 lines
        {36, 0, -4, "a\nb\nc\nd", "a\nb\nc", false},        // 36 / 12 = 3 lines
        {1000, 1, 0, "aaaaaa bbbbb", "aaaaaa bbb", false},  // cut inside the last line
    };
    for (const Case& c : cases) {
        UITextLayout::regionHeight = c.regionHeight;
        UITextLayout::maxLines = c.maxLines;
        UITextLayout::spacingY = c.spacingY;
        UITextLayout::Refresh();
        bool fits = !c.fits;
        EXPECT_EQ(Wrap(c.text, &fits), c.wrapped) << c.text << " in " << c.regionHeight;
        EXPECT_EQ(fits, c.fits) << c.text << " in " << c.regionHeight;
    }
    UITextLayout::spacingY = -15.5f;
    UITextLayout::Refresh();
    bool fits = true;
    EXPECT_EQ(Wrap("abc", &fits), "") << "a line height below 1 is no region";
    EXPECT_FALSE(fits);
}

TEST_F(TextLayout, WrappingCjkBreaksAtAnyCharacter) {
    // 16 units a character, 50 units a line: three characters.
    UITextLayout::regionWidth = 50;
    UITextLayout::Refresh();
    bool fits = false;
    EXPECT_EQ(Wrap("中文字汉中文字", &fits), "中文字\n汉中文\n字");
    EXPECT_TRUE(fits) << "breaking CJK text is no loss";
    // Latin text after a CJK character breaks anywhere too; a space at the
    // break is dropped.
    EXPECT_EQ(Wrap("中 ab cd", &fits), "中 ab\ncd");
    EXPECT_TRUE(fits);
    EXPECT_EQ(Wrap("中文字汉中文字", &fits, true), "中文字汉中文字") << "keeping the count: no newline added";
    UITextLayout::maxLines = 2;
    UITextLayout::Refresh();
    EXPECT_EQ(Wrap("中文字汉中文字", &fits), "中文字\n汉中文");
    EXPECT_FALSE(fits);
}

TEST_F(TextLayout, PrintingQuadsPerGlyphSpaceBoldAndDecorations) {
    Print("abc");
    EXPECT_EQ(verts.size, 12);
    EXPECT_EQ(uvs.size, 12);
    EXPECT_EQ(cols.size, 12);
    // The first quad: bottom-left, top-left, top-right, bottom-right of 'a'.
    EXPECT_EQ(verts[0], Vector3(1, -14, 0));
    EXPECT_EQ(verts[1], Vector3(1, -2, 0));
    EXPECT_EQ(verts[2], Vector3(9, -2, 0));
    EXPECT_EQ(verts[3], Vector3(9, -14, 0));
    EXPECT_EQ(verts[4].x, 11.0f) << "the second glyph one advance on";
    // Texture coordinates of glyph 0 (pixels 0..8 x 0..12 of 256, v up).
    EXPECT_NEAR(uvs[0].x, 0, 1e-6);
    EXPECT_NEAR(uvs[0].y, 1 - 12 / 256.0f, 1e-6);
    EXPECT_NEAR(uvs[2].x, 8 / 256.0f, 1e-6);
    EXPECT_NEAR(uvs[2].y, 1, 1e-6);

    struct Case {
        const char* text;
        int verts;
    };
    UITextLayout::encoding = true;
    const Case cases[] = {
        {"a b", 8},      {"[b]ab", 32},     {"[u]a b", 24}, {"[s]a[/s]b", 12},
        {"[b][u]a", 20}, {"[ff0000]ab", 8}, {"\na\tb", 8},  {"[sub]a", 4},
    };
    for (const Case& c : cases) {
        Print(c.text);
        EXPECT_EQ(verts.size, c.verts) << c.text;
        EXPECT_EQ(uvs.size, c.verts) << c.text;
        EXPECT_EQ(cols.size, c.verts) << c.text;
    }
    // Lines of 64 KiB of codes print the quads of what is no code, and the
    // colour of the last open code.
    std::string openClose, links, brackets(65536, '[');
    for (int i = 0; i < 4096; ++i) openClose += "[ff0000]";
    for (int i = 0; i < 10922; ++i) openClose += "[-]";
    while (links.size() < 65535) links += "[url=";
    Print(openClose + "ab");
    EXPECT_EQ(verts.size, 8);
    EXPECT_EQ(cols[0], Color32(255, 255, 255, 255)) << "every colour closed";
    Print(std::string(openClose, 0, 4096 * 8) + "a");
    EXPECT_EQ(verts.size, 4);
    EXPECT_EQ(cols[0], Color32(255, 0, 0, 255));
    Print(links);
    EXPECT_EQ(verts.size, 4 * int(links.size())) << "openings that never close print as they are";
    Print(brackets);
    EXPECT_EQ(verts.size, 4 * int(brackets.size()));
    // The underline bar spans the pen from the glyph's start to after it,
    // at the underline glyph's height, and fades at the bottom edge.
    Print("[u]a");
    EXPECT_EQ(verts[4], Vector3(0, -15, 0));
    EXPECT_EQ(verts[5], Vector3(0, -13, 0));
    EXPECT_EQ(verts[6], Vector3(10, -13, 0));
    EXPECT_EQ(cols[4], Color32(255, 255, 255, 191));
    EXPECT_EQ(cols[5], Color32(255, 255, 255, 255));
    EXPECT_EQ(uvs[4], uvs[7]) << "one flat texel of the bar glyph";
    Print("[s]a");
    EXPECT_EQ(verts[5].y, -8.0f) << "strike-through at the dash glyph";
    EXPECT_EQ(cols[4], Color32(127, 127, 127, 191));
    // Italic leans by a tenth of the quad's height.
    Print("[i]a");
    EXPECT_FLOAT_EQ(verts[0].x, 1 - 1.2f);
    EXPECT_FLOAT_EQ(verts[1].x, 1 + 1.2f);
    // Subscript: three quarters the size, lower by 0.4 of the font size,
    // three quarters of the advance.
    Print("[sub]aa");
    EXPECT_FLOAT_EQ(verts[0].y, -14 * 0.75f - 6.4f);
    EXPECT_FLOAT_EQ(verts[1].y, -2 * 0.75f - 6.4f);
    EXPECT_FLOAT_EQ(verts[4].x, 7.5f + 0.75f);
}

TEST_F(TextLayout, PrintingColoursTintGradientAndPackedChannels) {
    UITextLayout::encoding = true;
    UITextLayout::tint = Color(1, 1, 1, 0.5f);
    Print("[ff0000]a[-]b");
    EXPECT_EQ(cols[0], Color32(255, 0, 0, 127)) << "red times the tint";
    EXPECT_EQ(cols[4], Color32(255, 255, 255, 127)) << "back to the tint";
    Print("[00ff00]a");
    EXPECT_EQ(cols[0], Color32(0, 255, 0, 127)) << "the colour stack starts afresh with every print";
    UITextLayout::tint = Color::white;

    // Gradient: the bottom colour at a glyph reaching one size below the
    // line top, the top colour at the line top.
    UITextLayout::gradient = true;
    UITextLayout::gradientBottom = Color(0, 0, 1, 1);
    UITextLayout::gradientTop = Color(1, 0, 0, 1);
    uikit::BitmapGlyph* g = font->bitmapData->GetGlyph('a');
    g->offsetY = 0;
    g->height = 16;
    Print("a");
    EXPECT_EQ(cols[0], Color32(0, 0, 255, 255));
    EXPECT_EQ(cols[1], Color32(255, 0, 0, 255));
    EXPECT_EQ(cols[2], cols[1]);
    EXPECT_EQ(cols[3], cols[0]);
    UITextLayout::gradient = false;

    // A packed font's glyph in channel 2 lights the green channel.
    g->channel = 2;
    Print("a");
    EXPECT_EQ(cols[0], Color32(Color(0.49f, 1.0f, 0.49f, 0.49f)));
}

TEST_F(TextLayout, PrintingSymbolsWithTheirSprites) {
    // An atlas holding a 20 x 10 smiley with one pixel of padding left.
    auto atlas = uikit::test::MakeAtlas(
        64, 64, {{"smile", 8, 4, 20, 10, 0, 0, 0, 0, engine::Color::white, engine::Color::white, 1, 3, 0, 0}});
    font->atlas = atlas;
    font->AddSymbol(std::string(":)"), "smile");
    font->AddSymbol(std::string(":)!"), "smile");
    UITextLayout::encoding = true;
    UITextLayout::symbolStyle = uikit::UISymbolStyle::Normal;
    UITextLayout::tint = Color(1, 0, 0, 0.5f);
    UITextLayout::Refresh();
    Print("a:)!b");
    ASSERT_EQ(verts.size, 16) << "the two-character symbol listed first wins; '!' stays a glyph";
    EXPECT_EQ(verts[4], Vector3(10 + 1, -10, 0)) << "offsets from the padding";
    EXPECT_EQ(verts[6], Vector3(31, 0, 0));
    EXPECT_EQ(cols[4], Color32(255, 255, 255, 127)) << "normal style: white with the text's alpha";
    EXPECT_NEAR(uvs[4].x, 8 / 64.0f, 1e-6);
    EXPECT_NEAR(uvs[4].y, 1 - 14 / 64.0f, 1e-6);
    EXPECT_EQ(verts[8].x, 10 + 24 + 1.0f) << "the pen moves by the symbol's advance";
    EXPECT_EQ(UITextLayout::CalculatePrintedSize(u"a:)"), Vector2(34, 16));
    UITextLayout::symbolStyle = uikit::UISymbolStyle::Colored;
    Print(":)");
    EXPECT_EQ(cols[0], Color32(255, 0, 0, 127));
}

TEST_F(TextLayout, AlignmentCentreRightAndJustified) {
    struct Case {
        int alignment, region;
        float printed, firstX;
    };
    const Case cases[] = {
        {UITextAlignment::Center, 100, 51, 25},     // 24.5 + 0.5: one of the two is odd
        {UITextAlignment::Center, 101, 50, 25.5f},  // both odd: no correction
        {UITextAlignment::Center, 100, 50, 25},    {UITextAlignment::Right, 100, 30, 70},
        {UITextAlignment::Right, 20, 30, 0},  // wider than the region: left as it is
        {UITextAlignment::Left, 100, 30, 0},
    };
    for (const Case& c : cases) {
        UITextLayout::alignment = c.alignment;
        UITextLayout::regionWidth = c.region;
        UIFastList<Vector3> v;
        v.Add(Vector3(0, 0, 0));
        UITextLayout::AlignLine(v, 0, c.printed);
        EXPECT_FLOAT_EQ(v[0].x, c.firstX) << c.alignment << " " << c.region << " " << c.printed;
    }
    // Justified: below 65 % of the region nothing moves; above it, the
    // first quad stays and the last one ends on the right edge.
    UITextLayout::alignment = UITextAlignment::Justified;
    UITextLayout::regionWidth = 100;
    auto line = [](float width) {
        UIFastList<Vector3> v;
        for (float x = 0; x + 10 <= width; x += 10) {
            v.Add(Vector3(x, 0, 0));
            v.Add(Vector3(x, 1, 0));
            v.Add(Vector3(x + 8, 1, 0));
            v.Add(Vector3(x + 8, 0, 0));
        }
        return v;
    };
    UIFastList<Vector3> short60 = line(60);
    UITextLayout::AlignLine(short60, 0, 58);
    EXPECT_EQ(short60[20].x, 50.0f);
    UIFastList<Vector3> long70 = line(70);
    UITextLayout::AlignLine(long70, 0, 68);
    EXPECT_EQ(long70[0].x, 0.0f);
    EXPECT_EQ(long70[26].x, std::round(68 * 100 / 68.0f));
    EXPECT_EQ(long70[26].x - long70[24].x, 8.0f) << "each quad keeps its width";

    // A printed, centred line is shifted as a whole; a glyph wider than the
    // region on an empty line ends printing.
    UITextLayout::alignment = UITextAlignment::Center;
    UITextLayout::regionWidth = 40;
    UITextLayout::Refresh();
    Print("ab\nW");
    ASSERT_EQ(verts.size, 8);
    EXPECT_EQ(verts[0].x, 1 + 10.0f) << "(40 - 20) / 2";
}

TEST_F(TextLayout, CharacterStopsAndTheNearestStop) {
    UIFastList<Vector3> v;
    UIFastList<int> idx;
    UITextLayout::PrintCharacterStops(u"abc", v, idx);
    ASSERT_EQ(v.size, 6);
    const int expected[] = {0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(idx[i], expected[i]);
    EXPECT_EQ(v[1], Vector3(10, -8, 0)) << "the end of 'a' at the line's middle";
    EXPECT_EQ(v[2], v[1]) << "the next start lies on the previous end";

    UIFastList<Vector3> empty;
    EXPECT_EQ(UITextLayout::FindNearestVertex(empty, Vector2(5, 5)), 0);
    v.Clear();
    idx.Clear();
    UITextLayout::PrintCharacterStops(u"ab\ncd", v, idx);
    // Between the lines but nearer the second: its stops decide.
    const int nearest = UITextLayout::FindNearestVertex(v, Vector2(12, -20));
    EXPECT_EQ(idx[nearest], 4);
    EXPECT_EQ(idx[UITextLayout::FindNearestVertex(v, Vector2(-50, -9))], 0) << "ties go to the earlier stop";
}

TEST_F(TextLayout, CaretAndSelectionQuadsInUtf16Units) {
    UIFastList<Vector3> caret, high;
    UITextLayout::PrintCaretAndHighlight(u"abc", 0, 0, &caret, &high);
    ASSERT_EQ(caret.size, 4);
    EXPECT_EQ(caret[0], Vector3(-1, -16, 0)) << "the caret before the first character";
    EXPECT_EQ(caret[2], Vector3(1, 0, 0));
    EXPECT_EQ(high.size, 0);
    caret.Clear();
    UITextLayout::PrintCaretAndHighlight(u"abc", 3, 3, &caret, nullptr);
    EXPECT_EQ(caret[0].x, 29.0f) << "after the last character";

    // A selection from 2 back to 1: the caret at 1, the highlight over 'b'.
    caret.Clear();
    UITextLayout::PrintCaretAndHighlight(u"abc", 2, 1, &caret, &high);
    EXPECT_EQ(caret[0].x, 9.0f);
    ASSERT_EQ(high.size, 4);
    EXPECT_EQ(high[0], Vector3(10, -16, 0));
    EXPECT_EQ(high[1], Vector3(10, 0, 0));
    EXPECT_EQ(high[2], Vector3(20, 0, 0)) << "ends at the character's right edge";
    UIFastList<Vector3> swapped;
    UITextLayout::PrintCaretAndHighlight(u"abc", 1, 2, nullptr, &swapped);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(swapped[i], high[i]);

    // Indices count UTF-16 units: "中a" selects 'a' as 1..2.
    high.Clear();
    UITextLayout::PrintCaretAndHighlight(u"中a", 1, 2, nullptr, &high);
    ASSERT_EQ(high.size, 4);
    EXPECT_EQ(high[0].x, 16.0f);

    // A selection across a wrapped line: one quad per line.
    UITextLayout::regionWidth = 30;
    high.Clear();
    UITextLayout::PrintCaretAndHighlight(u"abcdef", 0, 6, nullptr, &high);
    ASSERT_EQ(high.size, 8);
    EXPECT_EQ(high[2], Vector3(30, 0, 0));
    EXPECT_EQ(high[4], Vector3(0, -32, 0));
    // Only a newline selected: a two-unit marker at the end of its line.
    UITextLayout::regionWidth = 1000;
    high.Clear();
    UITextLayout::PrintCaretAndHighlight(u"ab\ncd", 2, 3, nullptr, &high);
    ASSERT_EQ(high.size, 4);
    EXPECT_EQ(high[0], Vector3(20, -16, 0));
    EXPECT_EQ(high[2], Vector3(22, 0, 0));

    // Centred: the caret moves with its line.
    UITextLayout::alignment = UITextAlignment::Center;
    UITextLayout::regionWidth = 100;
    caret.Clear();
    UITextLayout::PrintCaretAndHighlight(u"ab", 0, 0, &caret, nullptr);
    EXPECT_EQ(caret[0].x, -1 + 40.0f);
}
