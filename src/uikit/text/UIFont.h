// The font asset labels and the text engine draw with. A font is either a
// bitmap font (a glyph table whose glyphs lie in one sprite of an atlas, or
// in the texture of its own material) or a dynamic font (an engine font
// that renders characters on request, with a default size and style).
//
// A font may name a replacement. Nearly every accessor first follows the
// replacement chain to its end (the root font) and works there, so swapping
// the replacement of one shared font re-targets every label that uses it.
// A font also carries symbols: character sequences that print as atlas
// sprites.
//
// Missing pieces give neutral answers (the full texture rectangle, texture
// size 1, the dynamic default size); nothing is logged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/BitmapFont.h"

namespace engine {
class Font;
class Material;
class Texture;
}  // namespace engine

namespace uikit {

class UIFont : public engine::MonoBehaviour {
public:
    // The shader names the material's shader is compared with.
    static constexpr const char* kPremultipliedShader = engine::Shader::kPremultipliedUI;
    static constexpr const char* kPackedFontShader = "UI/Text (Packed)";

    std::shared_ptr<engine::Material> material;
    engine::Rect uvRect = engine::Rect(0, 0, 1, 1);
    std::shared_ptr<BitmapFontData> bitmapData = std::make_shared<BitmapFontData>();
    engine::Handle<UISpriteAtlas> atlas;
    engine::Handle<UIFont> replacement;
    std::vector<BitmapSymbolRef> symbols;
    engine::Handle<engine::Font> dynamicFont;
    int dynamicFontSize = 16;
    int dynamicFontStyle = 0;
    SpriteRecordRef sprite;
    int pmaState = -1;
    int packedState = -1;

    UIFont();
    ~UIFont() override;

    // The end of the replacement chain (this font without a link).
    UIFont* Root();
    const UIFont* Root() const;

    // --- root accessors ---
    BitmapFontData* GetBitmapData();
    void SetBitmapData(std::shared_ptr<BitmapFontData> data);
    int GetTexWidth();
    void SetTexWidth(int v);
    int GetTexHeight();
    void SetTexHeight(int v);
    std::vector<BitmapSymbolRef>& GetSymbols();
    UISpriteAtlas* GetAtlas();
    void SetAtlas(UISpriteAtlas* a);
    engine::Material* GetMaterial();
    void SetMaterial(const std::shared_ptr<engine::Material>& m);
    bool GetPremultipliedAlpha();
    bool GetPackedFont();
    engine::Texture* GetTexture();
    std::string GetSpriteName();
    void SetSpriteName(const std::string& name);
    int GetDefaultSize();
    void SetDefaultSize(int n);
    SpriteRecordRef GetSprite();
    bool IsDynamic() const;
    engine::Font* GetDynamicFont();
    void SetDynamicFont(engine::Font* f);
    int GetDynamicFontStyle();
    void SetDynamicFontStyle(int style);
    engine::Rect GetUVRect();
    void SetUVRect(const engine::Rect& r);
    bool UsesSprite(const std::string& name);

    // --- this font ---
    UIFont* GetReplacement() const { return replacement.get(); }
    void SetReplacement(UIFont* f);
    bool HasSymbols();
    bool IsValid() const;
    engine::Texture* GetDynamicTexture();
    bool References(const UIFont* f) const;
    static bool CheckIfRelated(UIFont* a, UIFont* b);
    void MarkAsChanged();
    void UpdateUVRect();
    void Trim();
    BitmapSymbol* GetSymbol(const std::u16string& sequence, bool createIfMissing);
    // The first usable symbol whose whole sequence stands at `offset`.
    BitmapSymbol* MatchSymbol(const std::u16string& text, int offset, int textEnd);
    void AddSymbol(const std::u16string& sequence, const std::string& spriteName);
    void AddSymbol(const std::string& sequenceUtf8, const std::string& spriteName);
    void RemoveSymbol(const std::u16string& sequence);
    void RenameSymbol(const std::u16string& before, const std::u16string& after);

private:
    std::shared_ptr<engine::Font> dynamicFontKeep_;
};

}  // namespace uikit
