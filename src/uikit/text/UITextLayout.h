// The kit's text layout engine: a static class with no instances. A caller
// (a label, the text log) first copies its own settings into the static
// fields below, calls Refresh, and then runs the layout operations on plain
// texts. Every operation reads the same settings, so one caller's settings
// stay in force until the next caller overwrites them; a caller sets every
// field it relies on.
//
// Texts are UTF-16 (std::u16string): every index, length and glyph code
// here counts UTF-16 code units, as the kit's callers do.
//
// Coordinates: x grows to the right from the left edge of the region, y
// upwards; the first line's top is y = 0 and every further line lies one
// line height lower. Quads are four vertices bottom-left, top-left,
// top-right, bottom-right, with texture coordinates and colours in the same
// order.
//
// Bracket codes (when `encoding` is on): "[rrggbb]" pushes a colour, "[-]"
// pops it, "[b]" "[i]" "[u]" "[s]" switch bold, italic, underline and
// strike-through on and "[/b]" "[/i]" "[/u]" "[/s]" off, "[sub]" and
// "[sup]" start sub- and superscript and "[/sub]" "[/sup]" end them,
// "[url=...]" opens a link and "[/url]" closes it (both print nothing).
// EscapeSymbols makes a text from outside (another player's name or chat,
// a server's text) show its brackets as typed.
//
// Shared state: the glyph quad, the colour stack and the scratch lists are
// static; the engine is not re-entrant. Main thread only.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "uikit/UIFastList.h"

namespace engine {
class Font;
}

namespace uikit {

class UIFont;
class BitmapSymbol;

struct UITextAlignment {
    static constexpr int Automatic = 0;
    static constexpr int Left = 1;
    static constexpr int Center = 2;
    static constexpr int Right = 3;
    static constexpr int Justified = 4;
};

struct UISymbolStyle {
    static constexpr int None = 0;
    static constexpr int Normal = 1;   // symbols print white with the text's alpha
    static constexpr int Colored = 2;  // symbols print in the current text colour
};

// One glyph's quad relative to the pen: pos0 the bottom-left corner, pos1
// the top-right (y up, the line top at 0). For a bitmap font uv0 and uv1 are
// texture pixels, for a dynamic font texture coordinates.
class UITextGlyphQuad {
public:
    engine::Vector2 pos0;
    engine::Vector2 pos1;
    engine::Vector2 uv0;
    engine::Vector2 uv1;
    float advance = 0.0f;
    int channel = 0;
    bool uvRotated = false;
};

class UITextLayout {
public:
    using GlyphQuad = UITextGlyphQuad;

    // --- settings ---
    static inline UIFont* bitmapFont = nullptr;  // takes precedence over dynamicFont
    static inline engine::Font* dynamicFont = nullptr;
    static inline GlyphQuad glyph;
    static inline int fontSize = 16;
    static inline float fontScale = 1.0f;
    static inline float pixelDensity = 1.0f;
    static inline int fontStyle = 0;
    static inline int alignment = UITextAlignment::Left;
    static inline engine::Color tint = engine::Color::white;
    static inline int regionWidth = 1000000;
    static inline int regionHeight = 1000000;
    static inline int maxLines = 0;
    static inline bool gradient = false;
    static inline engine::Color gradientBottom = engine::Color::white;
    static inline engine::Color gradientTop = engine::Color::white;
    static inline bool encoding = false;
    static inline float spacingX = 0.0f;
    static inline float spacingY = 0.0f;
    static inline bool premultiply = false;
    static inline int symbolStyle = UISymbolStyle::None;

    // --- derived metrics (Refresh) ---
    static inline int finalSize = 0;
    static inline float finalSpacingX = 0.0f;
    static inline float finalLineHeight = 0.0f;
    static inline float baseline = 0.0f;
    static inline bool useSymbols = false;

    // Four (dx, dy) offsets of the bold copies of a glyph, layout units.
    static inline float boldOffsets[8] = {-0.5f, 0.0f, 0.5f, 0.0f, 0.0f, -0.5f, 0.0f, 0.5f};

    // The texts Refresh asks a dynamic font for before it probes ')' and
    // then 'A' for the baseline.
    static constexpr const char16_t* kFirstProbe = u")_-";
    static constexpr const char16_t* kSecondProbe = u"A_-";

    // --- settings and glyphs ---
    static void Refresh(bool requestCharacters = true);
    static void PrepareGlyphs(const std::u16string& text);
    static BitmapSymbol* FindSymbol(const std::u16string& text, int offset, int textLength);
    // Advance of ch after prev (0: none), layout units; 0 without a glyph.
    static float MeasureGlyph(char16_t ch, char16_t prev);
    // The shared quad filled for ch after prev, or null without a glyph.
    static GlyphQuad* GetGlyph(char16_t ch, char16_t prev);

    // --- measuring ---
    // Width of the widest line and total height.
    static engine::Vector2 CalculatePrintedSize(const std::u16string& text);
    // Pen x after the last character (spacing included) and total height.
    static engine::Vector2 CalculateTextEnd(const std::u16string& text);
    // First index from which the end of a one-line text fits regionWidth.
    static int GetFittingTailStart(const std::u16string& text);
    static std::u16string GetFittingTail(const std::u16string& text);

    // --- codes ---
    // Recognises the code at `index`: on success moves `index` past it,
    // applies it and answers true; otherwise changes nothing. A null colour
    // list consumes colour and pop codes without effect.
    static bool ParseSymbol(const std::u16string& text, int& index, UIFastList<engine::Color>* colors,
                            bool premultiplyColors, int& sub, bool& bold, bool& italic, bool& underline, bool& strike);
    static bool ParseSymbol(const std::u16string& text, int& index);
    // Held by an operation for its walk over one text (printing, wrapping,
    // stripping): while it lives, the codes of that text are read with what
    // the walk has learnt of where no link closes, so that a run of link
    // openings that never close costs one pass, not one an opening. The
    // text must not change while it lives; walks may nest.
    struct CodeWalk {
        explicit CodeWalk(const std::u16string& walked);
        ~CodeWalk();
        CodeWalk(const CodeWalk&) = delete;
        CodeWalk& operator=(const CodeWalk&) = delete;
        const std::u16string* text;
        // No ']' at or after this index.
        size_t noCloseFrom = std::u16string::npos;
        CodeWalk* outer;
    };
    static inline CodeWalk* codeWalk = nullptr;
    static std::u16string StripSymbols(const std::u16string& text);
    static std::string StripSymbols(const std::string& utf8);
    // The colour of the six hexadecimal digits at `offset`, alpha 1; the
    // text needs six characters from there.
    static engine::Color ParseColor(const std::u16string& text, int offset);
    // Six upper-case hexadecimal digits of red, green and blue.
    static std::string EncodeColor(const engine::Color& c);
    // The text with a zero-width space after every '[', so that no part of
    // it is taken for a code and the brackets print as they are.
    static std::u16string EscapeSymbols(const std::u16string& text);
    static std::string EscapeSymbols(const std::string& utf8);
    static constexpr char16_t kEscapeMark = 0x200B;

    // --- wrapping ---
    // Inserts line breaks so that no line is wider than regionWidth and at
    // most as many lines as regionHeight and maxLines allow remain; true
    // when the whole text fits. keepCharCount keeps the character count.
    static bool WrapText(const std::u16string& text, std::u16string& finalText, bool keepCharCount = false);
    static void TerminateLine(std::u16string& sb);
    static void TurnSpaceIntoNewline(std::u16string& sb);

    // --- printing ---
    static void Print(const std::u16string& text, UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>* uvs,
                      UIFastList<engine::Color32>* cols);
    static void AlignLine(UIFastList<engine::Vector3>& verts, int indexOffset, float printedWidth);

    // --- caret and selection ---
    // A stop at the start and at the end of every character, with the
    // character index of each.
    static void PrintCharacterStops(const std::u16string& text, UIFastList<engine::Vector3>& verts,
                                    UIFastList<int>& indices);
    static int FindNearestVertex(const UIFastList<engine::Vector3>& verts, const engine::Vector2& pos);
    static void PrintCaretAndHighlight(const std::u16string& text, int start, int end,
                                       UIFastList<engine::Vector3>* caret, UIFastList<engine::Vector3>* highlight);

    // Every setting back to its default and the derived metrics to 0.
    static void ResetForTests();
};

}  // namespace uikit
