// The atlas sprite that game code creates through UIFactory::CreateSprite.
// Its sprite name may name a sprite in a downloadable atlas bundle
// ("folder/bundle?sprite"): the sprite shows once the bundle has loaded. It
// remembers the size and local scale it was given so that they survive the
// atlas load.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/resources/AssetPaths.h"
#include "uikit/UIAtlasSprite.h"

namespace framework {
class LoadParam;
}

namespace ui {

class GameSprite : public uikit::UIAtlasSprite {
public:
    // Texts a sprite name must not hold (a path out of its folder, a
    // separator of another system).
    static constexpr const char* kForbiddenMarkerA = "..";
    static constexpr const char* kForbiddenMarkerB = "\\";
    static constexpr const char* kInvalidSpriteNameMessage = "invalid sprite name";
    // Splits a path into its bundle and its sprite name (the last one
    // counts): the separator the asset paths join them with, so that a
    // bundle address (with its scheme and port) stays whole.
    static constexpr char kPathSeparator = framework::AssetPaths::AssetSeparator[0];

    GameSprite() = default;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

    const std::string& GetSpritePath() const { return spritePath; }
    // Loads the named sprite; the same name again does nothing. A name with a
    // forbidden marker throws std::invalid_argument and is not kept, so that a
    // reload never tries it. It hides the kit's plain setter, which stays
    // reachable as uikit::UIAtlasSprite::SetSpriteName.
    void SetSpriteName(const std::string& name);
    void SetAtlasAndSprite(uikit::UISpriteAtlas* atlas, const std::string& name);
    void SetSize(int32_t width, int32_t height);
    void SetLocalPosition(float x, float y, float z);
    void SetGrey(bool grey);
    void SetLocalScale(float x, float y, float z);
    void MakePixelPerfect() override;
    virtual void Reload();
    virtual void LoadFromPath(const std::string& path);
    void OnAtlasLoaded(framework::LoadParam& asset);
    // Applies a loaded atlas and the sprite name it was asked for.
    void ApplyAtlas(uikit::UISpriteAtlas* atlas, const std::string& spriteName);
    void Hide();
    void DestroySprite();
    // Forgets the atlas callbacks of the sprites under root that still wait
    // for that bundle (a closing window's); a bundle already loaded, and
    // the references kept of it, are left as they are.
    static void ForgetPendingLoads(engine::GameObject* root, const std::string& bundle);

    std::string spritePath;
    engine::Handle<uikit::UISpriteAtlas> pendingAtlas;
    std::string pendingName;
    int32_t requestedWidth = 0, requestedHeight = 0;
    bool pixelPerfect = false;
    bool scaleSet = false;
    engine::Vector3 requestedScale{0, 0, 0};

    GameSprite(const GameSprite&) = default;

protected:
    void OnStart() override;
};

}  // namespace ui
