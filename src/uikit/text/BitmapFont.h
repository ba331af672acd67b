// The plain records of a bitmap font: the font description with its glyph
// table (BitmapFontData), one character's rectangle and metrics
// (BitmapGlyph), and a character sequence that prints as an atlas sprite
// (BitmapSymbol, for example an emoticon code). A UIFont owns one glyph
// table and a list of symbols; the text engine reads glyphs, kerning and
// symbols from them. They are filled from a font asset when it loads;
// nothing parses a font file at run time.
//
// Pixel rectangles are measured from the top-left of the texture, y growing
// down. Character codes are UTF-16 code units.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "uikit/UISpriteAtlas.h"

namespace uikit {

class BitmapGlyph {
public:
    int code = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;
    int offsetX = 0;  // from the pen to the quad's left edge
    int offsetY = 0;  // from the line top down to the quad's top edge
    int advance = 0;
    int channel = 0;
    // Flat pairs: previous character at even positions, the adjustment in
    // pixels after it. Empty until the first pair is set.
    std::vector<int32_t> kerning;

    // 0 for previousCode 0, without pairs, or without a pair for it.
    int GetKerning(int previousCode) const;
    // Overwrites the pair of that predecessor or appends one.
    void SetKerning(int previousCode, int amount);
    // Clips the rectangle to the bounds; a cut on the left or top keeps the
    // printed position (the offset grows by the cut).
    void Trim(int xMin, int yMin, int xMax, int yMax);
};

class BitmapFontData {
public:
    int GetSize() const { return size_; }
    void SetSize(int v) { size_ = v; }
    int GetBaseline() const { return baseline_; }
    void SetBaseline(int v) { baseline_ = v; }
    int GetTexWidth() const { return texWidth_; }
    void SetTexWidth(int v) { texWidth_ = v; }
    int GetTexHeight() const { return texHeight_; }
    void SetTexHeight(int v) { texHeight_ = v; }
    const std::string& GetSpriteName() const { return spriteName_; }
    void SetSpriteName(const std::string& v) { spriteName_ = v; }
    // The stored glyph table. Code that changes it directly must Clear the
    // index (or leave it empty) to keep the two in step.
    std::vector<std::shared_ptr<BitmapGlyph>>& GetGlyphList() { return glyphs_; }

    bool IsValid() const { return !glyphs_.empty(); }
    int GetGlyphCount() const { return IsValid() ? int(glyphs_.size()) : 0; }
    // The glyph of a code; with createIfMissing a new, zeroed glyph is
    // appended for an unknown code. The index is built on the first look-up.
    BitmapGlyph* GetGlyph(int code, bool createIfMissing = false);
    void Clear();
    void Trim(int xMin, int yMin, int xMax, int yMax);

private:
    int size_ = 16;
    int baseline_ = 0;
    int texWidth_ = 0;
    int texHeight_ = 0;
    std::string spriteName_;
    std::vector<std::shared_ptr<BitmapGlyph>> glyphs_;
    std::unordered_map<int, BitmapGlyph*> glyphIndex_;
};

class BitmapSymbol {
public:
    std::u16string sequence;
    std::string spriteName;
    SpriteRecordRef sprite;
    bool isValid = false;
    int length = 0;  // 0: not computed yet
    int offsetX = 0, offsetY = 0;
    int width = 0, height = 0;
    int advance = 0;
    engine::Rect uvRect;

    int GetLength();
    int GetOffsetX() const { return offsetX; }
    int GetOffsetY() const { return offsetY; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetAdvance() const { return advance; }
    const engine::Rect& GetUVRect() const { return uvRect; }
    // Sets the sequence and recomputes the cached length.
    void SetSequence(std::u16string s);
    void MarkAsChanged() { isValid = false; }
    // Resolves the sprite in the atlas once (until MarkAsChanged); false
    // without atlas, sprite name, sprite or atlas texture.
    bool Validate(UISpriteAtlas* atlas);
};

using BitmapSymbolRef = std::shared_ptr<BitmapSymbol>;

}  // namespace uikit
