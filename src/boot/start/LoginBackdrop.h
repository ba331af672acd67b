// What lies behind the login windows. LoginBackdrop sits on the login
// scene's camera: a black background, the loader ticked through the main
// event channel while the scene runs, a panorama of up to nine texture
// tiles 512 units apart loaded on demand (wrapping at nine), five world
// segments from asset bundles 1041 units apart, and letter-box edge bars
// for screens taller than the 3 : 2 design.
//
// LoginStartScreen is the static screen with the server window's main
// layout and no action; it ticks the event channels each frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace boot {

class LoginBackdrop : public engine::MonoBehaviour {
public:
    static constexpr int kTileCount = 9;
    static constexpr int kTileSpacing = 512;
    static constexpr int kSegmentSpacing = 1041;
    static constexpr const char* kTilePrefix = "login_tile_";
    static constexpr const char* kTileFolder = "ui/login/";
    static constexpr const char* kTileExtension = ".jpg";
    static constexpr const char* kPathSeparator = "_";
    static constexpr const char* kLastTileNumber = "008";
    static constexpr const char* kTileShader = "Unlit/Texture";
    static constexpr const char* kSegmentFolder = "scene";
    static constexpr const char* kSegmentNames[5] = {"login_seg1", "login_seg2", "login_seg3", "login_seg4",
                                                     "login_seg5"};
    static constexpr int kSegmentSlots[5] = {2, 3, 4, 0, 1};
    static constexpr const char* kOverlayName = "LoginEdgeBars";
    static constexpr const char* kOverlaySprites[4] = {"login_edge_tl", "login_edge_tr", "login_edge_bl",
                                                       "login_edge_br"};
    static constexpr const char* kOverlayAtlasPath = "ui/login_edges";
    // The number prefixes that write every tile number with three digits.
    static constexpr const char* kSmallNumberPrefix = "00";
    static constexpr const char* kLargeNumberPrefix = "0";

    engine::Handle<engine::GameObject> worldRoot;
    engine::Handle<uikit::UISpriteAtlas> overlayAtlas;
    std::map<std::string, engine::Handle<engine::GameObject>> tiles;
    engine::Vector3 tilePosition{0, 0, 10};
    int32_t currentTile = -1;
    int32_t runningX = 0;

    static std::string TileName(const std::string& prefix, int32_t index);
    // The x of tile i in the laid-out panorama.
    static int32_t TileX(int32_t index);
    // The edge bars' height for a screen.
    static int32_t EdgeBarHeight(int32_t screenWidth, int32_t screenHeight);

    void LayoutTiles();
    void ShowTile(int32_t index);
    void LoadLayers();
    void BuildOverlay(framework::LoadParam& atlasAsset);
    void OnTileTextureLoaded(framework::LoadParam& asset);
    void OnLayerLoaded(framework::LoadParam& asset);
    void PlaceLayer(engine::GameObject* copy, int32_t slot);
    engine::GameObject* overlay() const { return overlay_.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::GameObject> overlay_;
};

class LoginStartScreen : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> serverName;

    void OnEnterClicked(engine::GameObject* sender);
    bool Built() const { return built_; }

protected:
    void Start() override;
    void Update() override;

private:
    // The widgets, drawn with the login atlas (once it is in).
    void BuildWidgets();
    bool built_ = false;
};

}  // namespace boot
