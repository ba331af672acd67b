#include "ui/UIAssets.h"

#include "engine/io/Resources.h"
#include "engine/render/Material.h"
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

Slots& S() {
    static Slots slots;
    return slots;
}

}  // namespace

void UIAssets::SetSlot1(engine::Object* reference) { S().slot1 = reference; }
uikit::UIFont* UIAssets::GetFont() { return S().font.get(); }
void UIAssets::SetFont(uikit::UIFont* font) { S().font = font; }

uikit::UIFont* UIAssets::GetFallbackFont() {
    if (!S().fallback) S().fallback = engine::Resources::Load<uikit::UIFont>(kFallbackFontResource);
    return S().fallback.get();
}

void UIAssets::UnloadFallbackFont() {
    if (!S().fallback) return;
    if (engine::Material* material = S().fallback->GetMaterial())
        engine::Resources::UnloadAsset(engine::Handle<engine::Object>(material));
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

void UIAssets::Clear() { S() = Slots{}; }

}  // namespace ui
