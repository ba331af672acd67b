// The text engine's settings, glyph look-ups, measuring and bracket codes.
#include "uikit/text/UITextLayout.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/text/Font.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UIFont.h"

namespace uikit {

using engine::Color;
using engine::Mathf;
using engine::Vector2;

namespace {

engine::CharacterInfo g_probe;
UIFastList<float> g_glyphWidths;

// The fixed texts of the style codes; each is compared whole.
constexpr char16_t kBoldOn[] = u"[b]";
constexpr char16_t kItalicOn[] = u"[i]";
constexpr char16_t kUnderlineOn[] = u"[u]";
constexpr char16_t kStrikeOn[] = u"[s]";
constexpr char16_t kBoldOff[] = u"[/b]";
constexpr char16_t kItalicOff[] = u"[/i]";
constexpr char16_t kUnderlineOff[] = u"[/u]";
constexpr char16_t kStrikeOff[] = u"[/s]";
constexpr char16_t kSubOn[] = u"[sub]";
constexpr char16_t kSupOn[] = u"[sup]";
constexpr char16_t kSubOff[] = u"[/sub]";
constexpr char16_t kSupOff[] = u"[/sup]";
constexpr char16_t kSkipped[] = u"[/url]";

// N counts the closing zero of the literal, so N - 1 units are compared. Too few units left in the
// text simply do not match, but an index past the end makes compare throw.
template <size_t N>
bool Matches(const std::u16string& text, int index, const char16_t (&code)[N]) {
    return text.compare(size_t(index), N - 1, code, N - 1) == 0;
}

// An invalid character reads as 15, the same as 'f'. ParseSymbol tells the two apart by encoding
// the colour again and comparing it with the typed digits.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 15;
}

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

}  // namespace

void UITextLayout::ResetForTests() {
    bitmapFont = nullptr;
    dynamicFont = nullptr;
    glyph = GlyphQuad();
    fontSize = 16;
    fontScale = 1.0f;
    pixelDensity = 1.0f;
    fontStyle = 0;
    alignment = UITextAlignment::Left;
    tint = Color::white;
    regionWidth = 1000000;
    regionHeight = 1000000;
    maxLines = 0;
    gradient = false;
    gradientBottom = Color::white;
    gradientTop = Color::white;
    encoding = false;
    spacingX = 0.0f;
    spacingY = 0.0f;
    premultiply = false;
    symbolStyle = UISymbolStyle::None;
    finalSize = 0;
    finalSpacingX = 0.0f;
    finalLineHeight = 0.0f;
    baseline = 0.0f;
    useSymbols = false;
}

// --- settings and glyphs ---------------------------------------------------------

void UITextLayout::Refresh(bool requestCharacters) {
    // The dynamic font is asked for glyphs at this size, and their measures are multiplied by
    // pixelDensity afterwards: size 20 at density 0.5 requests 40, and a width of 22 comes back as
    // 11 at scale 1.
    finalSize = Mathf::RoundToInt(float(fontSize) / pixelDensity);
    finalSpacingX = spacingX * fontScale;
    finalLineHeight = (float(fontSize) + spacingY) * fontScale;
    // Symbols come from the bitmap font only and need codes switched on. FindSymbol does not look
    // at encoding or symbolStyle, so its callers test this flag first.
    useSymbols = bitmapFont != nullptr && bitmapFont->HasSymbols() && encoding && symbolStyle != UISymbolStyle::None;
    // Without a dynamic font, or with requestCharacters false, the baseline of an earlier call
    // stays.
    if (dynamicFont == nullptr || !requestCharacters) return;
    dynamicFont->RequestCharactersInTexture(std::u16string_view(kFirstProbe), finalSize, fontStyle);
    if (!dynamicFont->GetCharacterInfo(u')', g_probe, finalSize, fontStyle)) {
        dynamicFont->RequestCharactersInTexture(std::u16string_view(kSecondProbe), finalSize, fontStyle);
        if (!dynamicFont->GetCharacterInfo(u'A', g_probe, finalSize, fontStyle)) {
            baseline = 0.0f;
            return;
        }
    }
    const float yMin = g_probe.vert.y, yMax = g_probe.vert.y + g_probe.vert.height;
    // Centres the probed glyph in the line. Size 20 with vert.y 14 and height -18 gives yMin 14,
    // yMax -4 and a baseline of 15; at scale and density 1 GetGlyph then puts that glyph from -1
    // down to -19, one unit from either edge of the line.
    baseline = Mathf::Round(yMax + (float(finalSize) - yMax + yMin) * 0.5f);
}

// Must run after Refresh, since it requests at finalSize, and before the glyphs are looked up:
// MeasureGlyph and GetGlyph only query the dynamic font and treat a character it gives no data for
// as missing.
void UITextLayout::PrepareGlyphs(const std::u16string& text) {
    if (dynamicFont != nullptr)
        dynamicFont->RequestCharactersInTexture(std::u16string_view(text), finalSize, fontStyle);
}

BitmapSymbol* UITextLayout::FindSymbol(const std::u16string& text, int offset, int textLength) {
    return bitmapFont != nullptr ? bitmapFont->MatchSymbol(text, offset, textLength) : nullptr;
}

// Bitmap advances include the kerning against the previous character and are not rounded; dynamic
// ones ignore prev and are rounded to whole units, as in GetGlyph.
float UITextLayout::MeasureGlyph(char16_t ch, char16_t prev) {
    if (bitmapFont != nullptr) {
        BitmapFontData* data = bitmapFont->GetBitmapData();
        BitmapGlyph* g = data != nullptr ? data->GetGlyph(ch, false) : nullptr;
        if (g == nullptr) return 0.0f;
        int w = g->advance;
        if (prev != 0) w += g->GetKerning(prev);
        return fontScale * float(w);
    }
    if (dynamicFont != nullptr) {
        if (!dynamicFont->GetCharacterInfo(ch, g_probe, finalSize, fontStyle)) return 0.0f;
        return Mathf::Round(g_probe.width * fontScale * pixelDensity);
    }
    return 0.0f;
}

// Fills and returns one shared quad, so a caller must take what it needs before asking for the
// next glyph.
UITextLayout::GlyphQuad* UITextLayout::GetGlyph(char16_t ch, char16_t prev) {
    if (bitmapFont != nullptr) {
        BitmapFontData* data = bitmapFont->GetBitmapData();
        BitmapGlyph* g = data != nullptr ? data->GetGlyph(ch, false) : nullptr;
        if (g == nullptr) return nullptr;
        const int k = prev != 0 ? g->GetKerning(prev) : 0;
        // Kerning moves both the quad and the pen. With offsetX 1, width 8, advance 10 and kerning
        // -2 the quad runs from -1 to 7 and the advance is 8.
        glyph.pos0.x = float(g->offsetX + k);
        glyph.pos1.y = float(-g->offsetY);
        glyph.pos1.x = glyph.pos0.x + float(g->width);
        glyph.pos0.y = glyph.pos1.y - float(g->height);
        glyph.uv0 = Vector2(float(g->x), float(g->y + g->height));
        glyph.uv1 = Vector2(float(g->x + g->width), float(g->y));
        glyph.advance = float(g->advance + k);
        glyph.channel = g->channel;
        glyph.uvRotated = false;
        if (fontScale != 1.0f) {
            glyph.pos0 = glyph.pos0 * fontScale;
            glyph.pos1 = glyph.pos1 * fontScale;
            glyph.advance *= fontScale;
        }
        return &glyph;
    }
    if (dynamicFont != nullptr) {
        if (!dynamicFont->GetCharacterInfo(ch, g_probe, finalSize, fontStyle)) return nullptr;
        const engine::Rect& r = g_probe.vert;
        const engine::Rect& t = g_probe.uv;
        glyph.pos0.x = r.x;
        glyph.pos1.x = r.x + r.width;
        // For pos1 to lie above pos0 the font's rectangle must have a negative height: r.y is then
        // the top edge and r.y + r.height the bottom.
        glyph.pos0.y = (r.y + r.height) - baseline;
        glyph.pos1.y = glyph.pos0.y - r.height;
        glyph.uv0 = Vector2(t.x, t.y);
        glyph.uv1 = Vector2(t.x + t.width, t.y + t.height);
        glyph.advance = g_probe.width;
        glyph.channel = 0;
        glyph.uvRotated = g_probe.flipped;
        const float s = fontScale * pixelDensity;
        if (s != 1.0f) {
            glyph.pos0 = glyph.pos0 * s;
            glyph.pos1 = glyph.pos1 * s;
            glyph.advance *= s;
        }
        glyph.advance = Mathf::Round(glyph.advance);
        return &glyph;
    }
    return nullptr;
}

// --- measuring -------------------------------------------------------------

namespace {

// The walk shared by CalculatePrintedSize and CalculateTextEnd: the pen x
// after the last character, the widest line and the line top.
struct MeasureResult {
    float x = 0, maxX = 0, y = 0;
};

// Codes are stripped first when encoding is on, so the indices here belong to the stripped text. A
// line breaks at the character that overflows, not at a word.
MeasureResult MeasureWalk(const std::u16string& source) {
    MeasureResult m;
    const std::u16string text = UITextLayout::encoding ? UITextLayout::StripSymbols(source) : source;
    UITextLayout::PrepareGlyphs(text);
    const int n = int(text.size());
    const float spacing = UITextLayout::finalSpacingX;
    char16_t prev = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t ch = text[size_t(i)];
        if (ch == u'\n') {
            m.maxX = std::max(m.maxX, m.x);
            m.x = 0;
            m.y += UITextLayout::finalLineHeight;
            continue;
        }
        if (ch < u' ') continue;
        float w;
        BitmapSymbol* s = UITextLayout::useSymbols ? UITextLayout::FindSymbol(text, i, n) : nullptr;
        if (s != nullptr) {
            w = spacing + float(s->advance) * UITextLayout::fontScale;
        } else {
            w = UITextLayout::MeasureGlyph(ch, prev);
            // Without a glyph the character adds neither width nor spacing, and the next one is
            // still kerned against the one before.
            if (w == 0.0f) continue;
            w += spacing;
        }
        // Rounding lets a small fraction over the width pass. With width 100, spacing 2, x 96 and
        // w 12 the sum 108 overflows: the finished line counts as 94, its trailing spacing taken
        // off, and the glyph opens the next line, leaving x at 12.
        if (Mathf::Round(m.x + w) > float(UITextLayout::regionWidth)) {
            if (m.x > m.maxX) m.maxX = m.x - spacing;
            m.x = w;
            m.y += UITextLayout::finalLineHeight;
        } else {
            m.x += w;
        }
        if (s != nullptr) {
            // The loop adds one more, so the walk goes on just past the symbol; with prev 0 the
            // next character gets no kerning.
            i += s->GetLength() - 1;
            prev = 0;
        } else {
            prev = ch;
        }
    }
    return m;
}

}  // namespace

Vector2 UITextLayout::CalculatePrintedSize(const std::u16string& text) {
    if (text.empty()) return Vector2(0, 0);
    MeasureResult m = MeasureWalk(text);
    const float width = m.x > m.maxX ? m.x - finalSpacingX : m.maxX;
    // y is how far the last line's top lies below the first, so one more line height completes the
    // block: two lines of height 20 give 20 + 20 = 40.
    return Vector2(width, m.y + finalLineHeight);
}

Vector2 UITextLayout::CalculateTextEnd(const std::u16string& text) {
    if (text.empty()) return Vector2(0, 0);
    MeasureResult m = MeasureWalk(text);
    return Vector2(m.x, m.y + finalLineHeight);
}

// Treats the text as one line: codes are not stripped and a newline starts no new line. Empty text
// or a region narrower than 1 gives 0.
int UITextLayout::GetFittingTailStart(const std::u16string& text) {
    if (text.empty() || regionWidth < 1) return 0;
    PrepareGlyphs(text);
    const int n = int(text.size());
    char16_t prev = 0;
    for (int i = 0; i < n; ++i) {
        BitmapSymbol* s = useSymbols ? FindSymbol(text, i, n) : nullptr;
        if (s != nullptr) {
            g_glyphWidths.Add(finalSpacingX + float(s->advance) * fontScale);
            for (int k = 1; k < s->GetLength(); ++k) g_glyphWidths.Add(0.0f);
            i += s->GetLength() - 1;
            prev = 0;
        } else {
            const float w = MeasureGlyph(text[size_t(i)], prev);
            if (w != 0.0f) g_glyphWidths.Add(finalSpacingX + w);
            prev = text[size_t(i)];
        }
    }
    float remaining = float(regionWidth);
    int count = g_glyphWidths.size;
    // Takes widths off from the end until the region is used up. Region 25 with three widths of 10
    // leaves 15, 5 and -5 and stops at count 0; the last one taken did not fit, so the answer is
    // 1. A region of 20 ends at exactly 0 and also gives 1.
    while (count > 0 && remaining > 0.0f) {
        --count;
        remaining -= g_glyphWidths.buffer[size_t(count)];
    }
    g_glyphWidths.Clear();
    return remaining < 0.0f ? count + 1 : count;
}

std::u16string UITextLayout::GetFittingTail(const std::u16string& text) {
    const int start = GetFittingTailStart(text);
    return start >= int(text.size()) ? std::u16string() : text.substr(size_t(start));
}

// --- codes ---------------------------------------------------------------

bool UITextLayout::ParseSymbol(const std::u16string& text, int& index) {
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    return ParseSymbol(text, index, nullptr, false, sub, bold, italic, underline, strike);
}

bool UITextLayout::ParseSymbol(const std::u16string& text, int& index, UIFastList<Color>* colors,
                               bool premultiplyColors, int& sub, bool& bold, bool& italic, bool& underline,
                               bool& strike) {
    const int n = int(text.size());
    // Three units make the shortest code. The tests then go by the place of the closing bracket,
    // shortest code first, and each length check guards the reads after it.
    if (index < 0 || index + 3 > n || text[size_t(index)] != u'[') return false;
    if (text[size_t(index + 2)] == u']') {
        if (text[size_t(index + 1)] == u'-') {
            // The bottom colour is never popped, so the text keeps its base colour when there are
            // more pops than pushes; the extra "[-]" is still consumed.
            if (colors != nullptr && colors->size > 1) colors->RemoveAt(colors->size - 1);
            index += 3;
            return true;
        }
        bool* flag = Matches(text, index, kBoldOn)        ? &bold
                     : Matches(text, index, kItalicOn)    ? &italic
                     : Matches(text, index, kUnderlineOn) ? &underline
                     : Matches(text, index, kStrikeOn)    ? &strike
                                                          : nullptr;
        if (flag != nullptr) {
            *flag = true;
            index += 3;
            return true;
        }
    }
    if (index + 4 > n) return false;
    if (text[size_t(index + 3)] == u']') {
        bool* flag = Matches(text, index, kBoldOff)        ? &bold
                     : Matches(text, index, kItalicOff)    ? &italic
                     : Matches(text, index, kUnderlineOff) ? &underline
                     : Matches(text, index, kStrikeOff)    ? &strike
                                                           : nullptr;
        if (flag != nullptr) {
            *flag = false;
            index += 4;
            return true;
        }
    }
    if (index + 5 > n) return false;
    if (text[size_t(index + 4)] == u']') {
        if (Matches(text, index, kSubOn)) {
            sub = 1;
            index += 5;
            return true;
        }
        if (Matches(text, index, kSupOn)) {
            // One value holds both styles, so "[sup]" after "[sub]" replaces it, and either
            // closing code ends whichever is on.
            sub = 2;
            index += 5;
            return true;
        }
    }
    if (index + 6 > n) return false;
    if (text[size_t(index + 5)] == u']') {
        if (Matches(text, index, kSubOff) || Matches(text, index, kSupOff)) {
            sub = 0;
            index += 6;
            return true;
        }
        if (Matches(text, index, kSkipped)) {
            index += 6;
            return true;
        }
    }
    if (text.compare(size_t(index + 1), 4, u"url=") == 0) {
        // The target runs to the first ']'. Within a walk over this text,
        // the part known to hold none is not searched again.
        const size_t from = size_t(index + 4);
        CodeWalk* walk = codeWalk != nullptr && codeWalk->text == &text ? codeWalk : nullptr;
        size_t close = std::u16string::npos;
        // In a text of many "[url=" and no ']', the first opening searches to the end and sets
        // noCloseFrom to its own position; the later ones lie past it and skip the search.
        if (walk == nullptr || from < walk->noCloseFrom) {
            const size_t end = walk != nullptr ? std::min(walk->noCloseFrom, text.size()) : text.size();
            const auto found = std::find(text.begin() + std::ptrdiff_t(from), text.begin() + std::ptrdiff_t(end), u']');
            if (found != text.begin() + std::ptrdiff_t(end))
                close = size_t(found - text.begin());
            else if (walk != nullptr)
                walk->noCloseFrom = from;
        }
        if (close != std::u16string::npos) {
            index = int(close) + 1;
            return true;
        }
    }
    if (index + 8 > n) return false;
    if (text[size_t(index + 7)] == u']') {
        Color c = ParseColor(text, index + 1);
        const std::string encoded = EncodeColor(c);
        // Only real hexadecimal digits survive the round trip: "12zz34" reads as 12FF34, which
        // differs from 12ZZ34, so the bracket stays plain text.
        for (int k = 0; k < 6; ++k)
            if (char16_t(encoded[size_t(k)]) != Upper(text[size_t(index + 1 + k)])) return false;
        if (colors != nullptr) {
            if (colors->size > 0) {
                const Color top = colors->buffer[size_t(colors->size - 1)];
                // A code carries no alpha, so the colour takes that of the current top and a faded
                // text stays faded.
                c.a = top.a;
                if (top.a != 1.0f && premultiplyColors) c = Color::Lerp(Color(0, 0, 0, 0), c, top.a);
            }
            colors->Add(c);
        }
        index += 8;
        return true;
    }
    return false;
}

// Walks form a chain through outer, with codeWalk the innermost, so they must end in the reverse
// of the order they began, as local objects do. Only the text's address is kept, and a copy of the
// text is not recognised.
UITextLayout::CodeWalk::CodeWalk(const std::u16string& walked) : text(&walked), outer(codeWalk) { codeWalk = this; }

UITextLayout::CodeWalk::~CodeWalk() { codeWalk = outer; }

std::u16string UITextLayout::StripSymbols(const std::u16string& source) {
    // One pass that copies what is not a code: a text of many codes costs
    // no more than its length. (A code is read forward from its '[' only,
    // so what follows a stripped code is read as the text goes on.)
    CodeWalk walk(source);
    std::u16string text;
    text.reserve(source.size());
    for (int i = 0; i < int(source.size());) {
        if (source[size_t(i)] == u'[') {
            int j = i;
            if (ParseSymbol(source, j)) {
                i = j;
                continue;
            }
        }
        text.push_back(source[size_t(i++)]);
    }
    return text;
}

std::string UITextLayout::StripSymbols(const std::string& utf8) {
    return engine::Utf16ToUtf8(StripSymbols(engine::Utf8ToUtf16(utf8)));
}

Color UITextLayout::ParseColor(const std::u16string& text, int offset) {
    const float k = 0.003921569f;
    // Characters past the end count as invalid digits.
    auto digit = [&](int at) {
        const int i = offset + at;
        return i >= 0 && i < int(text.size()) ? HexDigit(text[size_t(i)]) : 15;
    };
    // Each pair is one channel byte. For "12" alone the four missing digits count as 15: red is
    // 18, and green and blue are 255.
    auto pair = [&](int at) { return float(16 * digit(at) + digit(at + 1)); };
    return Color(pair(0) * k, pair(2) * k, pair(4) * k, 1.0f);
}

std::string UITextLayout::EncodeColor(const Color& c) {
    // The shift drops the lowest byte, leaving red, green and blue; alpha is lost, and ParseColor
    // reads the result back with alpha 1.
    return UIMathUtil::DecimalToHex24(UIMathUtil::ColorToInt(c) >> 8);
}

std::u16string UITextLayout::EscapeSymbols(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        out.push_back(c);
        // The mark breaks a code right after its bracket: "[b]" becomes four units and no longer
        // matches. The result is longer by one unit for each '[', so indices into the source do
        // not fit it.
        if (c == u'[') out.push_back(kEscapeMark);
    }
    return out;
}

std::string UITextLayout::EscapeSymbols(const std::string& utf8) {
    return engine::Utf16ToUtf8(EscapeSymbols(engine::Utf8ToUtf16(utf8)));
}

}  // namespace uikit
