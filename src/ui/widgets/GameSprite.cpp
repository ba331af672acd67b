/*
 * Shows a sprite whose atlas may arrive long after the sprite was set up. SetSpriteName stores a
 * path and LoadFromPath asks the loader for the bundle; OnAtlasLoaded passes the answer to
 * ApplyAtlas, which sets the atlas and restores the pixel-perfect size and the scale. The last
 * atlas and name applied that way stay in the pending fields, so Reload can apply them again at
 * once. ForgetPendingLoads withdraws callbacks that are still waiting.
 */
#include "ui/widgets/GameSprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "uikit/UISpriteAtlas.h"

namespace ui {

std::shared_ptr<engine::Component> GameSprite::Clone(engine::CloneContext& ctx) const {
    std::shared_ptr<GameSprite> copy = ctx.Copy(*this);
    // The copied members still carry the source's anchors, so they are run through the same clone
    // context.
    copy->RemapAnchors(ctx);
    return copy;
}

void GameSprite::OnStart() {
    uikit::UIAtlasSprite::OnStart();
    // A scale given before the start is kept: after SetLocalScale(0.5, 0.5, 1) this reset to 1 is
    // skipped.
    if (!scaleSet) transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    Reload();
}

void GameSprite::Reload() {
    LoadFromPath(spritePath);
    if (pendingAtlas) ApplyAtlas(pendingAtlas.get(), pendingName);
}

void GameSprite::SetSpriteName(const std::string& name) {
    if (name == spritePath) return;
    if (name.find(kForbiddenMarkerA) != std::string::npos || name.find(kForbiddenMarkerB) != std::string::npos)
        throw std::invalid_argument(std::string(kInvalidSpriteNameMessage) + ": '" + name + "'");
    spritePath = name;
    LoadFromPath(name);
}

// Works without a path and leaves the pending fields alone. The kit's setter is named in full
// because this class's own SetSpriteName would treat the name as a bundle path.
void GameSprite::SetAtlasAndSprite(uikit::UISpriteAtlas* atlas, const std::string& name) {
    SetAtlas(atlas != nullptr ? atlas : UIAssets::GetAtlasA());
    uikit::UIAtlasSprite::SetSpriteName(name);
}

void GameSprite::SetSize(int32_t width, int32_t height) {
    requestedWidth = width;
    requestedHeight = height;
    // 1 by 1 stands for the sprite's natural size. Other sizes clear the flag, so after
    // SetSize(40, 20) an arriving atlas does not resize the sprite.
    if (width == 1 && height == 1) {
        MakePixelPerfect();
    } else {
        pixelPerfect = false;
        SetDimensions(width, height);
    }
}

void GameSprite::SetLocalPosition(float x, float y, float z) {
    transform()->SetLocalPosition(engine::Vector3(x, y, z));
}

void GameSprite::SetGrey(bool grey) {
    if (grey)
        SetColor(engine::Color(0.0f, 255.0f, 255.0f, 255.0f));
    else
        SetColor(engine::Color(1, 1, 1, 1));
}

void GameSprite::SetLocalScale(float x, float y, float z) {
    scaleSet = true;
    requestedScale = engine::Vector3(x, y, z);
    transform()->SetLocalScale(requestedScale);
}

void GameSprite::MakePixelPerfect() {
    uikit::UIAtlasSprite::MakePixelPerfect();
    // Remembered because the atlas may not be there yet; ApplyAtlas repeats the sizing once it is.
    pixelPerfect = true;
}

void GameSprite::LoadFromPath(const std::string& path) {
    if (path.empty()) return;
    // Makes a sprite visible again after Hide, before the bundle has arrived.
    gameObject()->SetActive(true);
    // The last separator counts: "folder/bundle?sprite" splits into "folder/bundle" and "sprite".
    std::size_t cut = path.rfind(kPathSeparator);
    if (cut == std::string::npos)
        throw std::invalid_argument("sprite path '" + path + "' names no bundle (no '" + kPathSeparator + "')");
    std::string bundle = path.substr(0, cut), sprite = path.substr(cut + 1);
    framework::ResourceLoader::Instance().LoadAtlas(bundle, framework::LoadCallback(this, &GameSprite::OnAtlasLoaded),
                                                    engine::Value(sprite), {}, {}, 2);
}

void GameSprite::OnAtlasLoaded(framework::LoadParam& asset) {
    // The answer can come after the sprite or its object has gone.
    if (IsDestroyed() || gameObject() == nullptr) return;
    auto* atlas = dynamic_cast<uikit::UISpriteAtlas*>(asset.atlas.get());
    const std::string* name = asset.userData.TryAs<std::string>();
    if (atlas == nullptr || name == nullptr) return;
    ApplyAtlas(atlas, *name);
}

void GameSprite::ForgetPendingLoads(engine::GameObject* root, const std::string& bundle) {
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    const auto& loading = loader.loading();
    const bool pending =
        loader.queued().count(bundle) != 0 ||
        std::any_of(loading.begin(), loading.end(), [&](const auto& r) { return r->path() == bundle; });
    // Stops unless the bundle is queued or loading, so that ReleasePath is not called for one that
    // has finished.
    if (!pending || root == nullptr) return;
    for (const engine::Handle<GameSprite>& sprite : root->GetComponentsInChildren<GameSprite>(true))
        if (sprite) loader.ReleasePath(bundle, framework::LoadCallback(sprite.get(), &GameSprite::OnAtlasLoaded));
}

void GameSprite::ApplyAtlas(uikit::UISpriteAtlas* atlas, const std::string& spriteName) {
    pendingAtlas = atlas;
    pendingName = spriteName;
    SetAtlas(atlas);
    uikit::UIAtlasSprite::SetSpriteName(spriteName);
    // Renames the object just while it has the factory's default name, so a name chosen by the
    // caller stays.
    if (gameObject()->name() == UIFactory::kDefaultChildName) gameObject()->SetName(spriteName);
    if (uikit::SpriteRecordRef r = GetSpriteRecord(); r && r->HasBorder()) SetSpriteType(uikit::UISpriteType::Sliced);
    if (pixelPerfect) {
        uikit::UIAtlasSprite::MakePixelPerfect();
        // Comes after the sizing so that the requested scale is the one left standing.
        if (scaleSet) transform()->SetLocalScale(requestedScale);
    }
}

void GameSprite::Hide() {
    gameObject()->SetActive(false);
    // An empty path lets the same name be set again, which loads it and shows the sprite.
    spritePath.clear();
}

void GameSprite::DestroySprite() {
    SetAtlas(nullptr);
    uikit::UIAtlasSprite::SetSpriteName("");
    pendingAtlas = nullptr;
    engine::Object::Destroy(gameObject());
}

}  // namespace ui
