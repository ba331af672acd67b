// Dynamic fonts: an outline font file rendered through FreeType on request.
//
// A caller first asks for the characters it is about to lay out
// (RequestCharactersInTexture, at a pixel size and a style), then reads each
// one's metrics and texture rectangle (GetCharacterInfo). The glyphs live in
// one alpha-only texture per font, shared by every size and style, behind
// the font's material; drawn with that material, a glyph quad shows in its
// vertex colour.
//
// When a request does not fit, the texture is rebuilt: first made larger
// (every glyph packed again), and once it has its largest size, emptied and
// filled with the characters of that request alone. Either way the glyphs
// move, so every texture rectangle read before is stale: the font then calls
// its textureRebuildCallback, once the request is complete. Requests made
// from inside that callback are served as usual; when they rebuild the
// texture again the callback runs once more (a few rounds at most).
//
// Styles: 0 normal, 1 bold, 2 italic, 3 bold and italic. The font file has
// one face; bold is synthesised by emboldening the outline (the advance
// grows by the added stroke), italic by slanting it, as FreeType's own
// synthesis does.
//
// Metrics follow the engine's character info: `vert` is the glyph's box
// relative to the pen on the baseline, x to the right, y up: vert.x the left
// edge, vert.y the top edge, vert.width the width and vert.height the height
// counted downwards (a negative number, or 0). `uv` is the same box in
// texture coordinates: (uv.x, uv.y) belongs to the bottom-left corner,
// (uv.x + uv.width, uv.y + uv.height) to the top-right. Glyphs are never
// stored turned, so `flipped` is always false.
//
// UTF-16 code units are the characters: a code unit without a glyph in the
// font (control characters, halves of surrogate pairs, characters the font
// lacks) is never in the texture, and GetCharacterInfo says false for it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Material;
class Texture2D;

struct FontStyle {
    static constexpr int Normal = 0;
    static constexpr int Bold = 1;
    static constexpr int Italic = 2;
    static constexpr int BoldAndItalic = 3;
};

struct CharacterInfo {
    int index = 0;  // the character (UTF-16 code unit)
    Rect uv;
    Rect vert;
    float width = 0.0f;  // advance of the pen, whole pixels
    int size = 0;
    int style = FontStyle::Normal;
    bool flipped = false;
};

class Font final : public Object {
public:
    // The size used for requests of size 0 or less.
    static constexpr int kDefaultSize = 16;
    // Largest pixel size rendered; larger requests are rendered at this.
    static constexpr int kMaxSize = 512;
    static constexpr int kInitialTextureSize = 256;
    static constexpr int kMaxTextureSize = 2048;

    // The font of a file (TrueType, OpenType, a collection with faceIndex),
    // in the asset store; empty with an error in the log when FreeType
    // cannot open it.
    static Handle<Font> CreateFromFile(const std::string& path, int faceIndex = 0);
    // The default font: a CJK font found through fontconfig (the
    // "WenQuanYi Micro Hei" family first, else any font covering Chinese,
    // else any font at all, with a warning). Made on first use and kept for
    // the whole run. Empty when no font file can be found.
    static Handle<Font> GetDefault();
    // The file fontconfig gives for a pattern such as ":lang=zh-cn" or
    // "DejaVu Sans"; with `mustCover`, only a font that has that character.
    // Empty when there is none.
    struct FontFile {
        std::string path;
        int faceIndex = 0;
    };
    static FontFile FindFontFile(const std::string& pattern, char32_t mustCover = 0);

    ~Font() override;

    // The family names of the face (the first is the face's own).
    const std::vector<std::string>& fontNames() const { return fontNames_; }
    const std::string& filePath() const { return path_; }
    int faceIndex() const { return faceIndex_; }
    bool dynamic() const { return true; }
    // The material the glyphs are drawn with; its main texture is the glyph
    // texture (alpha only).
    Handle<Material> material() const { return material_; }
    Handle<Texture2D> texture() const;

    // Renders the characters that are not in the texture yet.
    void RequestCharactersInTexture(std::u16string_view characters, int size = 0, int style = FontStyle::Normal);
    void RequestCharactersInTexture(std::string_view utf8, int size = 0, int style = FontStyle::Normal);
    // The glyph of a requested character; false when it is not in the
    // texture (never requested at that size and style, dropped by a
    // rebuild, or not in the font).
    bool GetCharacterInfo(char16_t ch, CharacterInfo& info, int size = 0, int style = FontStyle::Normal) const;
    // Whether the font file has a glyph for the character.
    bool HasCharacter(char32_t ch) const;

    // Called after the texture was rebuilt (see above). One slot: setting
    // it replaces what was there, an empty function removes it.
    std::function<void()> textureRebuildCallback;

    // The largest the texture may grow to (a power of two from
    // kInitialTextureSize to kMaxTextureSize; kMaxTextureSize at first).
    int maxTextureSize() const { return maxTextureSize_; }
    void SetMaxTextureSize(int size);

    // How often the texture was rebuilt (grown or emptied); for tests.
    int rebuildCount() const { return rebuildCount_; }
    // Glyphs in the texture.
    size_t glyphCount() const { return glyphs_.size(); }

    Font(const Font&) = delete;

private:
    struct Glyph {
        CharacterInfo info;
        int px = 0, py = 0;  // texture pixel of the bottom-left corner
        int w = 0, h = 0;
        std::vector<uint8_t> coverage;  // w * h, top row first
    };
    struct Face;

    Font(std::string name, std::string path, int faceIndex, std::unique_ptr<Face> face);
    static uint64_t Key(char16_t ch, int size, int style) {
        return uint64_t(ch) | (uint64_t(style & 3) << 16) | (uint64_t(size) << 18);
    }
    static int ClampSize(int size);
    bool Render(char16_t ch, int size, int style, Glyph& out);
    // Places the glyph in the texture; false when there is no room.
    bool Place(Glyph& g);
    void ResetPacking();
    void WriteGlyph(const Glyph& g);
    void RefreshUV(Glyph& g);
    bool Grow();
    void FinishRequest(bool rebuilt);

    std::string path_;
    int faceIndex_ = 0;
    std::unique_ptr<Face> face_;
    std::vector<std::string> fontNames_;
    std::shared_ptr<Texture2D> texture_;
    Handle<Material> material_;
    std::shared_ptr<Material> materialKeep_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    // Shelf packing: the shelves' bottom rows and heights, the pen on the
    // last shelf.
    int shelfY_ = 0, shelfHeight_ = 0, penX_ = 0;
    int rebuildCount_ = 0;
    int maxTextureSize_ = kMaxTextureSize;
    int callbackDepth_ = 0;
    bool rebuiltInCallback_ = false;
};

}  // namespace engine
