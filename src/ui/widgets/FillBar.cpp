/*
 * Drives one filled sprite, a child of the bar's object, from values kept in the bar's fields.
 * Start calls Build, which makes the sprite and asks for its atlas; the loader answers through
 * OnAtlasLoaded, and ApplyAtlas then puts the stored settings on the sprite. An atlas can also be
 * handed in directly through SetAtlasSprite. Size changes after that wait for the next Update,
 * while depth, pivot and fill reach an existing sprite at once.
 */
#include "ui/widgets/FillBar.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"

namespace ui {

void FillBar::Build() {
    // The stored pivot, depth and fill reach the sprite with its atlas.
    sprite = uikit::UITools::CreateWidget<uikit::UILegacyFilledSprite>(gameObject());
    sprite->gameObject()->SetName(kFillSpriteName);
    sprite->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // Must follow the creation of the sprite, since loading and applying both return at once
    // without one.
    Reload();
}

// An atlas handed in directly is applied here on the spot, while one named by path is applied when
// its callback runs. The path's atlas is not kept in loadedAtlas, so a reload asks the loader for
// it again.
void FillBar::Reload() {
    LoadFromPath(spritePath);
    if (loadedAtlas) ApplyAtlas(loadedAtlas.get(), loadedName);
}

// Before Build this just stores the path, and the Reload inside Build picks it up.
void FillBar::SetSpriteName(const std::string& path) {
    if (path == spritePath) return;
    spritePath = path;
    LoadFromPath(path);
}

void FillBar::SetAtlasSprite(uikit::UISpriteAtlas* atlas, const std::string& name) {
    loadedAtlas = atlas != nullptr ? atlas : UIAssets::GetAtlasA();
    loadedName = name;
    if (sprite) ApplyAtlas(loadedAtlas.get(), loadedName);
}

void FillBar::SetPivot(int32_t value) {
    pivot = value;
    if (!sprite) return;
    sprite->SetPivot(value);
    if (centerOnPivot) sprite->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

// Marks the size as dirty, so several calls within a frame end in one SetDimensions with the last
// values.
void FillBar::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    dirty = true;
}

void FillBar::SetDepth(int32_t value) {
    depth = value;
    if (sprite) sprite->SetDepth(value);
}

void FillBar::SetPosition(float x, float y, float z) {
    position = engine::Vector3(x, y, z);
    transform()->SetLocalPosition(position);
}

void FillBar::ApplySize() {
    if (sprite) sprite->SetDimensions(width, height);
    dirty = false;
}

// Uses the same sprite colour as SetColor, so the later of the two calls wins.
void FillBar::SetGrey(bool grey) {
    if (sprite) sprite->SetColor(grey ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1));
}

// Cuts at the last separator: "folder/bundle?sprite" asks for the bundle "folder/bundle" and sends
// "sprite" along as user data. A path without a separator throws, but not before the sprite
// exists.
void FillBar::LoadFromPath(const std::string& path) {
    if (!sprite || path.empty()) return;
    // Undoes an earlier Hide.
    sprite->gameObject()->SetActive(true);
    std::size_t cut = path.rfind(GameSprite::kPathSeparator);
    if (cut == std::string::npos) throw std::invalid_argument("bar sprite path '" + path + "' names no bundle");
    framework::ResourceLoader::Instance().LoadAtlas(path.substr(0, cut),
                                                    framework::LoadCallback(this, &FillBar::OnAtlasLoaded),
                                                    engine::Value(path.substr(cut + 1)), {}, {}, 2);
}

void FillBar::OnAtlasLoaded(framework::LoadParam& asset) {
    auto* atlas = dynamic_cast<uikit::UISpriteAtlas*>(asset.atlas.get());
    const std::string* name = asset.userData.TryAs<std::string>();
    // The sprite may be gone by the time the answer arrives, for example after DestroyBar.
    if (atlas == nullptr || name == nullptr || !sprite) return;
    ApplyAtlas(atlas, *name);
}

void FillBar::ApplyAtlas(uikit::UISpriteAtlas* atlas, const std::string& name) {
    if (!sprite || atlas == nullptr) return;
    sprite->SetAtlas(atlas);
    sprite->SetDepth(depth);
    sprite->gameObject()->SetName(name);
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
    // Overrides the natural size set just above, so a bar stored as 200 by 16 asks for those
    // dimensions whatever the sprite measures. The two sizes read below are therefore taken after
    // it.
    sprite->SetDimensions(width, height);
    // This changes the atlas's own material, so anything else drawn with that material gets the
    // shader too.
    if (engine::Material* m = atlas->GetMaterial()) m->SetShader(engine::Shader::Find(kFillShaderName));
    spriteWidth = float(sprite->GetWidth());
    spriteHeight = float(sprite->GetHeight());
    // What was set before the atlas came holds again.
    SetPivot(pivot);
    SetFillAmount(fillAmount);
    SetFillDirection(fillDirection);
    SetInvertFill(invertFill);
    SetPosition(position.x, position.y, position.z);
}

void FillBar::SetFillAmount(float value) {
    fillAmount = value;
    if (sprite) sprite->SetFillAmount(value);
}

void FillBar::SetFillDirection(int32_t value) {
    fillDirection = value;
    if (sprite) sprite->SetFillDirection(value);
}

void FillBar::SetInvertFill(bool value) {
    invertFill = value;
    if (sprite) sprite->SetInvertFill(value);
}

// Clearing the path lets SetSpriteName accept the same path again; otherwise its equality test
// would return and the bar would stay hidden.
void FillBar::Hide() {
    if (sprite) sprite->gameObject()->SetActive(false);
    spritePath.clear();
}

void FillBar::SetColor(float r, float g, float b, float a) {
    if (sprite) sprite->SetColor(r, g, b, a);
}

void FillBar::DestroyBar() {
    // Dropped first so that later setters and a late atlas answer find no sprite to touch.
    sprite = nullptr;
    engine::Object::Destroy(gameObject());
}

}  // namespace ui
