/*
 * Builds a button's sprite, collider and event relay and keeps them in step with stored settings.
 * Settings live in fields, and the sprite and collider are touched only where they exist, so an
 * owner can configure the button before Build. Icons arrive through a callback: LoadIcon splits
 * the path and starts the load, then OnIconLoaded puts the result on the sprite. A sprite that was
 * found also marks the button dirty, so that the next Update runs Rebuild and sizes it.
 */
#include "ui/widgets/ButtonView.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"

namespace ui {

// The relay gets the handlers held at this moment, so an owner sets clickHandler and pressHandler
// before the component starts.
void ButtonView::Build() {
    CreateSprite();
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    collider = uikit::UITools::AddBoxCollider(gameObject());
    relay = uikit::UIEventRelay::Get(gameObject());
    relay->onClick = clickHandler;
    relay->onPress = pressHandler;
}

void ButtonView::CreateSprite() {
    sprite = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
    sprite->gameObject()->SetName(kSpriteName);
    sprite->SetSpriteType(uikit::UISpriteType::Sliced);
    sprite->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    sprite->SetPivot(pivot);
    // Replays a text set before the sprite existed: a PictureButtonView given its path early could
    // not load it then, and loads it here.
    OnTextChanged(text);
}

void ButtonView::Rebuild() {
    if (sprite) sprite->SetDimensions(width, height);
    if (collider) collider->SetEnabled(touchable);
    // A size of (1, 1, 1), the default, stands for no box chosen and takes the button's size: 80 x
    // 40 gives (80, 40, 0). The result is stored, so later calls keep it.
    if (colliderSize == engine::Vector3(1, 1, 1)) colliderSize = engine::Vector3(float(width), float(height), 0);
    SetColliderBox(colliderCenter.x, colliderCenter.y, colliderCenter.z, colliderSize.x, colliderSize.y,
                   colliderSize.z);
    dirty = false;
}

// The text goes too, because SetText skips an equal text: the same icon path can then be set and
// loaded again.
void ButtonView::ClearIcon() {
    if (sprite) sprite->gameObject()->SetActive(false);
    text.clear();
}

// Hides the sprite while the handle is still there, then drops the handle without destroying the
// object. An icon load still under way then ends in OnIconLoaded without effect.
void ButtonView::ReleaseSprite() {
    ClearIcon();
    sprite = nullptr;
}

void ButtonView::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    dirty = true;
}

void ButtonView::SetTouchable(bool value) {
    if (value == touchable) return;
    touchable = value;
    dirty = true;
}

void ButtonView::SetPosition(float x, float y, float z) {
    position = engine::Vector3(x, y, z);
    transform()->SetLocalPosition(position);
}

void ButtonView::SetDepth(int32_t value) {
    depth = value;
    if (sprite) sprite->SetDepth(depth);
}

void ButtonView::SetPivot(int32_t value) {
    pivot = value;
    if (!sprite) return;
    sprite->SetPivot(pivot);
    if (recentreSprite) sprite->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void ButtonView::SetHighlight(bool value) {
    highlighted = value;
    if (sprite) sprite->SetColor(highlighted ? engine::Color(0, 255, 255, 255) : normalColor);
}

void ButtonView::SetNormalColor(float r, float g, float b, float a) {
    normalColor = engine::Color(r, g, b, a);
    if (sprite) sprite->SetColor(normalColor);
}

void ButtonView::SetColliderBox(float cx, float cy, float cz, float sx, float sy, float sz) {
    colliderCenter = engine::Vector3(cx, cy, cz);
    colliderSize = engine::Vector3(sx, sy, sz);
    if (!collider) return;
    collider->SetCenter(colliderCenter);
    collider->SetSize(colliderSize);
}

void ButtonView::SetText(const std::optional<std::string>& value) {
    if (!value) {
        engine::Debug::LogError(gameObject()->name() + kNoTextMessage);
        return;
    }
    // An equal text stops here, which spares a PictureButtonView a second load of the same icon.
    if (*value == text) return;
    text = *value;
    OnTextChanged(text);
}

void ButtonView::SetEventsEnabled(bool value) {
    eventsEnabled = value;
    if (!value && relay != nullptr) {
        relay->onClick = nullptr;
        relay->onPress = nullptr;
    }
}

engine::Texture* ButtonView::GetTexture() const { return sprite ? sprite->GetMainTexture() : nullptr; }

void ButtonView::LoadIcon(const std::string& path) {
    if (!sprite) return;
    if (path.find_first_not_of(" \t\r\n") == std::string::npos) return;
    sprite->gameObject()->SetActive(true);
    // "icons/items/100301" gives the bundle "icons/items" and the name "100301"; a path with no
    // separator gives an empty bundle and is all name. The + 1 needs a one-character separator.
    // The name travels with the request, so the callback looks up the sprite that this load asked
    // for.
    std::size_t cut = path.rfind(kPathSeparator);
    const std::string bundle = cut == std::string::npos ? std::string() : path.substr(0, cut);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    framework::ResourceLoader::Instance().LoadAtlas(bundle, framework::LoadCallback(this, &ButtonView::OnIconLoaded),
                                                    engine::Value(name), {}, {}, 2);
}

void ButtonView::ReplaceShader() {
    if (!sprite) return;
    engine::Material* material = sprite->GetMaterial();
    engine::Handle<engine::Shader> shader = engine::Shader::Find(kIconShader);
    if (material != nullptr && shader) material->SetShader(shader);
}

void ButtonView::OnIconLoaded(framework::LoadParam& asset) {
    if (!sprite) return;
    auto* atlas = dynamic_cast<uikit::UISpriteAtlas*>(asset.atlas.get());
    const std::string* name = asset.userData.TryAs<std::string>();
    if (name == nullptr) return;
    uikit::SpriteRecordRef record = atlas != nullptr ? atlas->GetSprite(*name) : nullptr;
    sprite->SetAtlas(atlas);
    sprite->SetDepth(depth);
    if (record != nullptr) {
        sprite->gameObject()->SetName(*name);
        sprite->SetSpriteName(*name);
        iconWidth = float(record->width);
        iconHeight = float(record->height);
        // The handler comes after the icon's size is stored, so it can read iconWidth and
        // iconHeight or choose a button size, which the next Update applies.
        if (iconLoadedHandler) iconLoadedHandler.Invoke(gameObject());
        dirty = true;
        ReplaceShader();
        SetHighlight(highlighted);
    } else {
        sprite->gameObject()->SetName(kFallbackSprite);
        sprite->SetSpriteName(kFallbackSprite);
        sprite->SetDimensions(width, height);
        ReplaceShader();
        if (iconLoadedHandler) iconLoadedHandler.Invoke(gameObject());
    }
    SetDepth(depth);
    SetPivot(pivot);
}

// Works at once, without a load; iconWidth and iconHeight keep their values.
void ButtonView::ShowDefaultIcon() {
    if (!sprite) return;
    sprite->SetAtlas(UIAssets::GetAtlasA());
    sprite->SetDepth(depth);
    sprite->gameObject()->SetName(kFallbackSprite);
    sprite->SetSpriteName(kFallbackSprite);
    sprite->SetDimensions(width, height);
    ReplaceShader();
    if (iconLoadedHandler) iconLoadedHandler.Invoke(gameObject());
}

}  // namespace ui
