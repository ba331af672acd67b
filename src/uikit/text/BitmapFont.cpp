/*
 * Glyphs live in a list, with a code index that GetGlyph builds on demand and Clear empties along
 * with it. Symbols resolve their sprite through Validate, which caches the metrics until
 * MarkAsChanged. Look-ups that find nothing return 0, null or false.
 */
#include "uikit/text/BitmapFont.h"

#include "engine/render/Texture.h"
#include "uikit/UIMathUtil.h"

namespace uikit {

int BitmapGlyph::GetKerning(int previousCode) const {
    if (previousCode == 0 || kerning.empty()) return 0;
    // Steps over pairs: in {65, -1, 86, -2} a previous code of 86 gives -2. The i + 1 bound
    // ignores an unpaired last value.
    for (size_t i = 0; i + 1 < kerning.size(); i += 2)
        if (kerning[i] == previousCode) return kerning[i + 1];
    return 0;
}

void BitmapGlyph::SetKerning(int previousCode, int amount) {
    for (size_t i = 0; i + 1 < kerning.size(); i += 2)
        if (kerning[i] == previousCode) {
            kerning[i + 1] = amount;
            return;
        }
    kerning.push_back(previousCode);
    kerning.push_back(amount);
}

void BitmapGlyph::Trim(int xMin, int yMin, int xMax, int yMax) {
    // Taken before the left and top cuts, which move x and width together and so leave these edges
    // unchanged. With x = -3, width 10 and bounds 0..5, the left cut gives width 7 and offset +3,
    // then the right cut gives width 5. The advance isn't touched.
    const int right = x + width, bottom = y + height;
    if (x < xMin) {
        int d = xMin - x;
        x = xMin;
        width -= d;
        offsetX += d;
    }
    if (y < yMin) {
        int d = yMin - y;
        y = yMin;
        height -= d;
        offsetY += d;
    }
    if (right > xMax) width -= right - xMax;
    if (bottom > yMax) height -= bottom - yMax;
}

BitmapGlyph* BitmapFontData::GetGlyph(int code, bool createIfMissing) {
    if (glyphIndex_.empty())
        for (const auto& g : glyphs_)
            if (g) glyphIndex_.emplace(g->code, g.get());
    auto it = glyphIndex_.find(code);
    if (it != glyphIndex_.end()) return it->second;
    if (!createIfMissing) return nullptr;
    auto g = std::make_shared<BitmapGlyph>();
    g->code = code;
    glyphs_.push_back(g);
    // The raw pointer survives growth of the list, because the list holds shared pointers and the
    // glyph itself doesn't move.
    glyphIndex_.emplace(code, g.get());
    return g.get();
}

void BitmapFontData::Clear() {
    // The index holds non-owning pointers into the list, so the two must be emptied together.
    glyphIndex_.clear();
    glyphs_.clear();
}

void BitmapFontData::Trim(int xMin, int yMin, int xMax, int yMax) {
    if (!IsValid()) return;
    for (const auto& g : glyphs_)
        if (g) g->Trim(xMin, yMin, xMax, yMax);
}

int BitmapSymbol::GetLength() {
    if (length == 0) length = int(sequence.size());
    return length;
}

void BitmapSymbol::SetSequence(std::u16string s) {
    sequence = std::move(s);
    length = int(sequence.size());
}

bool BitmapSymbol::Validate(UISpriteAtlas* atlas) {
    if (atlas == nullptr) return false;
    // Only success is cached; a failed attempt is repeated on the next call. Once valid, a
    // different atlas isn't looked at until MarkAsChanged.
    if (isValid) return sprite != nullptr;
    if (spriteName.empty()) return false;
    sprite = atlas->GetSprite(spriteName);
    if (!sprite) return false;
    engine::Texture* tex = atlas->GetTexture();
    if (tex == nullptr) {
        // Texture coordinates need the texture's size, so the sprite is dropped again rather than
        // left half resolved.
        sprite = nullptr;
        return false;
    }
    uvRect = UIMathUtil::ConvertToTexCoords(
        engine::Rect(float(sprite->x), float(sprite->y), float(sprite->width), float(sprite->height)), tex->width(),
        tex->height());
    offsetX = sprite->paddingLeft;
    offsetY = sprite->paddingTop;
    width = sprite->width;
    height = sprite->height;
    // The advance includes the trimmed padding: 2 + 16 + 2 gives 20.
    advance = sprite->paddingLeft + sprite->width + sprite->paddingRight;
    isValid = true;
    return true;
}

}  // namespace uikit
