/*
 * Renders characters with FreeType on request and packs them into one alpha texture that text is
 * drawn from. RequestCharactersInTexture renders each missing glyph, finds it a place, and grows
 * or empties the texture when there is no room. Either of these moves glyphs, so texture
 * coordinates read earlier no longer hold, and textureRebuildCallback lets users ask again.
 * GetCharacterInfo only looks up what a request has put in. Fontconfig supplies the file for the
 * default font.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cstring>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// One FreeType library for the whole run (main thread only).
FT_Library Library() {
    // Runs once; a failure is kept as well, so later calls return nullptr without another try.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            Debug::LogError("Font: FreeType could not be initialised");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

// Blank pixels between two glyphs, so that bilinear sampling at a glyph's
// edge never reads its neighbour.
constexpr int kGlyphGap = 1;
// Bounds the repeats in FinishRequest when the callback's own requests rebuild the texture each
// time.
constexpr int kMaxCallbackRounds = 4;
constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
constexpr char32_t kChineseProbe = 0x4E2D;  // 中

std::shared_ptr<Font>& DefaultFontKeep() {
    static std::shared_ptr<Font> keep;
    return keep;
}

}  // namespace

// Owns the FreeType face and remembers the pixel size last set on it. The starting -1 matches no
// real size, so the first Render sets one.
struct Font::Face {
    FT_Face face = nullptr;
    int currentSize = -1;
    ~Face() {
        if (face != nullptr) FT_Done_Face(face);
    }
};

Font::FontFile Font::FindFontFile(const std::string& pattern, char32_t mustCover) {
    FontFile result;
    if (!FcInit()) return result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat == nullptr) return result;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        int index = 0;
        bool covers = true;
        // Fontconfig answers with the nearest font even if it lacks the wanted character, so
        // coverage is checked here. A mustCover of 0 skips the check.
        if (mustCover != 0) {
            FcCharSet* set = nullptr;
            covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &set) == FcResultMatch &&
                     FcCharSetHasChar(set, FcChar32(mustCover));
        }
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            // The string belongs to the match, so it is copied before the pattern is destroyed.
            result.path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.faceIndex = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    // Look-ups are rare (the default font once a run): fontconfig's caches
    // go again until the next one.
    FcFini();
    return result;
}

Handle<Font> Font::GetDefault() {
    std::shared_ptr<Font>& keep = DefaultFontKeep();
    if (keep && !keep->IsDestroyed()) return Handle<Font>(keep);
    // The kept font was destroyed, so the search starts over.
    keep.reset();
    FontFile file = FindFontFile(kPreferredFamily, kChineseProbe);
    if (file.path.empty()) file = FindFontFile(":lang=zh-cn", kChineseProbe);
    if (file.path.empty()) {
        file = FindFontFile("sans-serif");
        if (!file.path.empty()) Debug::LogWarning("Font: no font with Chinese characters found; using " + file.path);
    }
    if (file.path.empty()) {
        Debug::LogError("Font: fontconfig found no font file");
        return {};
    }
    Handle<Font> font = CreateFromFile(file.path, file.faceIndex);
    keep = Assets::Keep(font);
    return font;
}

Handle<Font> Font::CreateFromFile(const std::string& path, int faceIndex) {
    FT_Library lib = Library();
    if (lib == nullptr) return {};
    auto face = std::make_unique<Face>();
    if (FT_New_Face(lib, path.c_str(), faceIndex, &face->face) != 0 || face->face == nullptr) {
        // Keeps the destructor of Face from closing a face that was not opened.
        face->face = nullptr;
        Debug::LogError("Font: cannot open font file " + path);
        return {};
    }
    // Render works from outlines alone, so a font made only of bitmaps could draw nothing.
    if (!FT_IS_SCALABLE(face->face)) {
        Debug::LogError("Font: " + path + " has no outlines");
        return {};
    }
    std::string family = face->face->family_name != nullptr ? face->face->family_name : "Font";
    std::shared_ptr<Font> font(new Font(family, path, faceIndex, std::move(face)));
    return Assets::Add(std::move(font));
}

Font::Font(std::string name, std::string path, int faceIndex, std::unique_ptr<Face> face)
    : Object(name), path_(std::move(path)), faceIndex_(faceIndex), face_(std::move(face)) {
    fontNames_.push_back(std::move(name));
    Handle<Texture2D> tex =
        Texture2D::Create(kInitialTextureSize, kInitialTextureSize, TextureFormat::Alpha8, false, "Font Texture");
    texture_ = Assets::Keep(tex);
    if (texture_) {
        texture_->SetFilterMode(FilterMode::Bilinear);
        texture_->SetWrapMode(TextureWrapMode::Clamp);
        texture_->Apply();
    }
    material_ = Material::Create(Shader::Find(Shader::kDefaultUI));
    materialKeep_ = Assets::Keep(material_);
    if (material_) {
        material_->SetName("Font Material");
        // Growing resizes this same texture object, so the material needs no new link afterwards.
        material_->SetMainTexture(tex);
    }
}

Font::~Font() = default;

Handle<Texture2D> Font::texture() const { return Handle<Texture2D>(texture_); }

// Used by requests and look-ups alike, so that both form the same key: 0 or a negative size means
// kDefaultSize, and anything above kMaxSize becomes kMaxSize.
int Font::ClampSize(int size) { return size <= 0 ? kDefaultSize : std::min(size, kMaxSize); }

bool Font::HasCharacter(char32_t ch) const {
    return face_ && face_->face != nullptr && FT_Get_Char_Index(face_->face, FT_ULong(ch)) != 0;
}

// Fills everything in the glyph but its place and texture coordinates, which Place and RefreshUV
// add. False means the character cannot be drawn, and the caller leaves it out.
bool Font::Render(char16_t ch, int size, int style, Glyph& out) {
    FT_Face face = face_ ? face_->face : nullptr;
    if (face == nullptr) return false;
    // Surrogate halves stand for no character of their own.
    if (ch >= 0xD800 && ch <= 0xDFFF) return false;
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(ch));
    // Index 0 is FreeType's missing glyph, so no box is drawn for an unknown character.
    if (index == 0) return false;
    // The size is state of the shared face, and is set only when it differs from the last one.
    if (face_->currentSize != size) {
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) != 0) return false;
        face_->currentSize = size;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    // Bold and italic are made from the regular outline, so this must happen before it is turned
    // into pixels.
    if (style & FontStyle::Bold) FT_GlyphSlot_Embolden(slot);
    if (style & FontStyle::Italic) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    out.w = int(bm.width);
    out.h = int(bm.rows);
    out.coverage.assign(size_t(out.w) * size_t(out.h), 0);
    for (int row = 0; row < out.h; ++row) {
        // Row 0 of the copy is the top one either way. With a negative pitch the lowest row comes
        // first in memory, so of three rows, row 0 is read from place 2. Copying only the width
        // drops any padding.
        const unsigned char* src = bm.buffer + (bm.pitch >= 0 ? row * bm.pitch : (out.h - 1 - row) * -bm.pitch);
        std::memcpy(out.coverage.data() + size_t(row) * size_t(out.w), src, size_t(out.w));
    }
    CharacterInfo& info = out.info;
    info.index = ch;
    info.size = size;
    info.style = style;
    info.flipped = false;
    // The advance is in 1/64 pixel; adding 32 rounds to the nearest: 680 (10.625 pixels) gives 712
    // >> 6 = 11.
    info.width = float((slot->advance.x + 32) >> 6);
    // The height is negative because the rectangle starts at the top edge: a top of 12 and 15 rows
    // reach from 12 down to -3.
    info.vert = Rect(float(slot->bitmap_left), float(slot->bitmap_top), float(out.w), -float(out.h));
    return true;
}

void Font::ResetPacking() {
    shelfY_ = 0;
    shelfHeight_ = 0;
    penX_ = 0;
}

// Fills the texture in shelves, left to right, each as high as its tallest glyph. In a texture 256
// wide with the pen at 250, a glyph 10 wide needs 11 with its gap, so it starts a new shelf. False
// means there is no room at the present size.
bool Font::Place(Glyph& g) {
    if (!texture_) return false;
    const int texW = texture_->width(), texH = texture_->height();
    // A blank such as the space takes no room, yet counts as placed so that its advance is stored.
    if (g.w == 0 || g.h == 0) {
        g.px = g.py = 0;
        return true;
    }
    const int w = g.w + kGlyphGap, h = g.h + kGlyphGap;
    if (w > texW || h > texH) return false;
    if (penX_ + w > texW) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        penX_ = 0;
    }
    // The pen may already have moved to a new shelf by now; Grow and the emptying of the texture
    // both reset it.
    if (shelfY_ + h > texH) return false;
    g.px = penX_;
    g.py = shelfY_;
    penX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// Needs the place set by Place. Only the pixels are written here; the request applies the texture
// once for the whole batch.
void Font::WriteGlyph(const Glyph& g) {
    if (g.w == 0 || g.h == 0) return;
    std::vector<Color> block(size_t(g.w) * size_t(g.h));
    for (int row = 0; row < g.h; ++row) {
        // Coverage rows run from the top; texture rows from the bottom.
        const uint8_t* src = g.coverage.data() + size_t(g.h - 1 - row) * size_t(g.w);
        for (int x = 0; x < g.w; ++x)
            block[size_t(row) * size_t(g.w) + size_t(x)] = Color(1, 1, 1, (float(src[x]) + 0.5f) / 255.0f);
    }
    texture_->SetPixels(g.px, g.py, g.w, g.h, block);
}

// Coordinates are fractions of the texture, so they must be worked out again after each change of
// size: x 64 is 0.25 in a width of 256 but 0.125 in 512.
void Font::RefreshUV(Glyph& g) {
    const float tw = float(texture_->width()), th = float(texture_->height());
    g.info.uv = Rect(float(g.px) / tw, float(g.py) / th, float(g.w) / tw, float(g.h) / th);
}

void Font::SetMaxTextureSize(int size) {
    // Doubling from the initial size rounds the wish up: starting at 256, a wish of 600 gives 1024
    // if the upper limit allows it. The present texture is not resized here.
    int s = kInitialTextureSize;
    while (s < size && s < kMaxTextureSize) s *= 2;
    maxTextureSize_ = s;
}

bool Font::Grow() {
    if (!texture_) return false;
    int w = texture_->width(), h = texture_->height();
    if (w >= maxTextureSize_ && h >= maxTextureSize_) return false;
    // The shorter side doubles, the width first when both are equal: 256x256 becomes 512x256, then
    // 512x512.
    if (w <= h)
        w = std::min(w * 2, maxTextureSize_);
    else
        h = std::min(h * 2, maxTextureSize_);
    // Tallest glyphs first pack the shelves tightly.
    std::vector<Glyph*> order;
    order.reserve(glyphs_.size());
    // Glyphs keep their coverage, so they are written again without FreeType. The pointers go into
    // glyphs_, which must not change until the loop below is done.
    for (auto& [key, g] : glyphs_) order.push_back(&g);
    std::sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
        if (a->h != b->h) return a->h > b->h;
        return a->info.index != b->info.index ? a->info.index < b->info.index : a->info.size < b->info.size;
    });
    texture_->Resize(w, h, TextureFormat::Alpha8, false);
    ResetPacking();
    for (Glyph* g : order) {
        if (!Place(*g)) return Grow();  // cannot happen with twice the room, but stay safe
        WriteGlyph(*g);
        RefreshUV(*g);
    }
    return true;
}

// Characters beyond the 16-bit range become surrogate pairs, which Render refuses, so they are
// left out.
void Font::RequestCharactersInTexture(std::string_view utf8, int size, int style) {
    std::u16string s = Utf8ToUtf16(utf8);
    RequestCharactersInTexture(std::u16string_view(s), size, style);
}

void Font::RequestCharactersInTexture(std::u16string_view characters, int size, int style) {
    if (!texture_ || !face_ || characters.empty()) return;
    size = ClampSize(size);
    // The same mask as in GetCharacterInfo, or the keys would differ: a style of 7 is stored and
    // found as 3.
    style &= 3;
    bool added = false, rebuilt = false;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char16_t ch = characters[i];
        const uint64_t key = Key(ch, size, style);
        // Also catches a character that occurs twice in the same request.
        if (glyphs_.count(key) != 0) continue;
        Glyph g;
        if (!Render(ch, size, style, g)) continue;
        // Each successful Grow is followed by another try; the loop ends when the glyph fits or
        // the texture can grow no more.
        while (!Place(g)) {
            if (Grow()) {
                rebuilt = true;
                continue;
            }
            // Full at its largest size: start again with this request alone
            // (its earlier characters are rendered anew below).
            if (callbackDepth_ > 0 && rebuiltInCallback_) {
                // A second emptying inside the callback would throw away what
                // the callback's other requests just put in; this character
                // stays out.
                g.w = -1;
                break;
            }
            glyphs_.clear();
            texture_->Resize(texture_->width(), texture_->height(), TextureFormat::Alpha8, false);
            ResetPacking();
            rebuilt = true;
            if (callbackDepth_ > 0) rebuiltInCallback_ = true;
            std::u16string_view done = characters.substr(0, i);
            // The clearing also threw out characters this request had already passed, and its
            // caller counts on them, so they are put back before the current one.
            for (char16_t prev : done) {
                if (glyphs_.count(Key(prev, size, style)) != 0) continue;
                Glyph p;
                if (!Render(prev, size, style, p) || !Place(p)) continue;
                WriteGlyph(p);
                RefreshUV(p);
                glyphs_.emplace(Key(prev, size, style), std::move(p));
            }
            // A width of -1 marks a glyph that does not fit even now; it is skipped below and the
            // request goes on.
            if (!Place(g)) g.w = -1;
            break;
        }
        if (g.w < 0) continue;
        WriteGlyph(g);
        RefreshUV(g);
        glyphs_.emplace(key, std::move(g));
        added = true;
    }
    // Comes before the callback, which may use the texture at once.
    if (added || rebuilt) texture_->Apply();
    if (rebuilt) {
        ++rebuildCount_;
        FinishRequest(true);
    }
}

// Calls the callback until a round passes without another rebuild, at most kMaxCallbackRounds
// times. A request made inside the callback ends up here too, but only sets the flag and returns,
// so the callback does not nest.
void Font::FinishRequest(bool rebuilt) {
    if (!rebuilt || !textureRebuildCallback) return;
    if (callbackDepth_ > 0) {
        // Inside the callback: the outer round calls it again afterwards.
        rebuiltInCallback_ = true;
        return;
    }
    for (int round = 0; round < kMaxCallbackRounds; ++round) {
        rebuiltInCallback_ = false;
        ++callbackDepth_;
        // A copy, so the callback may replace or clear textureRebuildCallback while it runs.
        std::function<void()> cb = textureRebuildCallback;
        try {
            if (cb) cb();
        } catch (...) {
            // Without this, later requests would still count as being inside the callback, and it
            // would not be called again.
            --callbackDepth_;
            throw;
        }
        --callbackDepth_;
        if (!rebuiltInCallback_) break;
    }
    rebuiltInCallback_ = false;
}

// Renders nothing: false means the character was not requested at this size and style, could not
// be drawn, or was thrown out since. In that case info is left as it was. The result is a copy and
// goes stale with the next rebuild.
bool Font::GetCharacterInfo(char16_t ch, CharacterInfo& info, int size, int style) const {
    auto it = glyphs_.find(Key(ch, ClampSize(size), style & 3));
    if (it == glyphs_.end()) return false;
    info = it->second.info;
    return true;
}

}  // namespace engine
