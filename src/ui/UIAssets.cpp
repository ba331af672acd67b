/*
 * Keeps one program-wide set of handles to the shared fonts and atlases and turns font description
 * files into live font components. The accessors do nothing but read or write that set, except for
 * the fallback font, which is fetched through the engine's resource loader. That load ends in
 * MakeFontFile, so RegisterFileTypes has to run before the first request for the fallback font. A
 * slot that was not filled reads as null, and callers have to expect that.
 */
#include "ui/UIAssets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "framework/resources/Json.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UIFont.h"

namespace ui {

namespace {

struct Slots {
    engine::Handle<engine::Object> slot1;
    engine::Handle<uikit::UIFont> font;
    engine::Handle<uikit::UIFont> fallback;
    engine::Handle<uikit::UISpriteAtlas> a, b, c, slot7, slot8;
};

// The set is built on the first call, so an accessor works even when it is used during another
// file's static initialization.
Slots& S() {
    static Slots slots;
    return slots;
}

// A UI font file: a description (JSON with the optional "size" and "style"
// of its text) over a dynamic font of its own, read from the default font's
// file, so that the glyph texture it draws from is its own and unloading it
// leaves the shared font's alone.
engine::Handle<engine::Object> MakeFontFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    framework::JsonValue root;
    try {
        root = framework::Json::Deserialize(std::string(bytes.begin(), bytes.end()));
    } catch (const framework::JsonError& e) {
        engine::Debug::LogError("UI font " + name + ": " + e.what());
        return {};
    }
    if (!root.IsObject()) {
        engine::Debug::LogError("UI font " + name + ": the description is no object");
        return {};
    }
    // The default font only lends its file path and face index here. Without it there is nothing
    // to open, and the loader gets an empty handle.
    engine::Handle<engine::Font> shared = engine::Font::GetDefault();
    if (!shared) return {};
    engine::Handle<engine::Font> own = engine::Font::CreateFromFile(shared->filePath(), shared->faceIndex());
    if (!own) return {};
    auto go = engine::GameObject::Create("UIFont " + name);
    engine::Object::DontDestroyOnLoad(go);
    engine::Handle<uikit::UIFont> font = go->AddComponent<uikit::UIFont>();
    font->dynamicFont = own;
    const framework::JsonValue* size = root.Find("size");
    const framework::JsonValue* style = root.Find("style");
    // An absent or non-integer size keeps the component's own default. Otherwise 0 becomes 1, and
    // a value above kMaxSize becomes kMaxSize.
    if (size && size->IsInt())
        font->dynamicFontSize =
            std::clamp(engine::CheckedInt<int>(size->AsInt(), "UI font", "size"), 1, engine::Font::kMaxSize);
    // Same treatment as the size: a style of 7 ends as 3, and -1 ends as 0.
    if (style && style->IsInt())
        font->dynamicFontStyle = std::clamp(engine::CheckedInt<int>(style->AsInt(), "UI font", "style"), 0, 3);
    return engine::Handle<engine::Object>(font.get());
}

}  // namespace

void UIAssets::RegisterFileTypes() { engine::Resources::RegisterFileType(kFontFileExtension, MakeFontFile); }

void UIAssets::SetSlot1(engine::Object* reference) { S().slot1 = reference; }
uikit::UIFont* UIAssets::GetFont() { return S().font.get(); }
void UIAssets::SetFont(uikit::UIFont* font) { S().font = font; }

uikit::UIFont* UIAssets::GetFallbackFont() {
    if (!S().fallback) S().fallback = engine::Resources::Load<uikit::UIFont>(kFallbackFontResource);
    return S().fallback.get();
}

void UIAssets::UnloadFallbackFont() {
    if (!S().fallback) return;
    // The texture is reached through the font, so it has to be unloaded before the font's object
    // is destroyed.
    if (engine::Texture* texture = S().fallback->GetTexture())
        engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
    // Without its texture the font draws nothing any more: it goes with it,
    // so that the next request loads the file anew.
    engine::Object::DestroyImmediate(S().fallback->gameObject());
    S().fallback = nullptr;
}

uikit::UISpriteAtlas* UIAssets::GetAtlasA() { return S().a.get(); }
uikit::UISpriteAtlas* UIAssets::GetAtlasB() { return S().b.get(); }
uikit::UISpriteAtlas* UIAssets::GetAtlasC() { return S().c.get(); }
void UIAssets::SetAtlasA(uikit::UISpriteAtlas* atlas) { S().a = atlas; }
void UIAssets::SetAtlasB(uikit::UISpriteAtlas* atlas) { S().b = atlas; }
void UIAssets::SetAtlasC(uikit::UISpriteAtlas* atlas) { S().c = atlas; }
uikit::UISpriteAtlas* UIAssets::GetSlot7() { return S().slot7.get(); }
uikit::UISpriteAtlas* UIAssets::GetSlot8() { return S().slot8.get(); }
void UIAssets::SetSlot7(uikit::UISpriteAtlas* atlas) { S().slot7 = atlas; }
void UIAssets::SetSlot8(uikit::UISpriteAtlas* atlas) { S().slot8 = atlas; }

// Replaces all handles at once but destroys no object itself, unlike UnloadFallbackFont. The next
// GetFallbackFont call goes back to the resource loader.
void UIAssets::Clear() { S() = Slots{}; }

}  // namespace ui
