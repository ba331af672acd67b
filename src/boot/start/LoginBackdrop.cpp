/*
 * Builds a login backdrop from a row of textured quads, five layer prefabs and four edge bars,
 * and, separately, a start screen of widgets. ShowTile creates a hidden quad and asks for its
 * texture; OnTileTextureLoaded sizes and shows it and adds its width to runningX, which ShowTile
 * reads to place later tiles. LoadLayers asks for the prefabs' bundles and OnLayerLoaded places
 * the copies. Start puts a loader tick on the main channel, and Update ticks the channels each
 * frame.
 */
#include "boot/start/LoginBackdrop.h"

#include <string_view>

#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/LoginWidgets.h"
#include "boot/start/StartScreen.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/text/UILabel.h"

namespace boot {

namespace {

framework::ChannelListener LoaderTick() {
    return framework::ChannelListener([] { framework::ResourceLoader::Instance().Tick(); });
}

// A unit quad facing -z, its texture coordinates the whole texture.
engine::Handle<engine::Mesh> QuadMesh() {
    // The tiles share this mesh; being one unit wide and high, it lets a tile's local scale be its
    // size.
    static engine::Handle<engine::Mesh> mesh;
    if (mesh) return mesh;
    mesh = engine::Mesh::Create("Login Tile");
    const engine::Vector3 v[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    const engine::Vector2 uv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const int tri[] = {0, 3, 1, 3, 0, 2};
    mesh->SetVertices(v);
    mesh->SetUV(uv);
    mesh->SetTriangles(tri);
    return mesh;
}

}  // namespace

// The padding and digits must come to three characters, because OnTileTextureLoaded cuts three
// from the asset path to find the tile again.
std::string LoginBackdrop::TileName(const std::string& prefix, int32_t index) {
    return prefix + (index <= 9 ? kSmallNumberPrefix : kLargeNumberPrefix) + std::to_string(index);
}

// Tiles 0 to 3 stand 512 apart; tile 4 is 22 short of that grid and later ones 44 short, so the
// two steps after tile 3 are 490 each (1536, 2026, 2516).
int32_t LoginBackdrop::TileX(int32_t i) { return i < 4 ? i * 512 : i == 4 ? 2026 : i * 512 - 44; }

// A 960 x 640 screen has ratio 1.5 and gets 72; 1024 x 768 falls below it and gets (768 - 500) / 2
// = 134.
int32_t LoginBackdrop::EdgeBarHeight(int32_t w, int32_t h) { return float(w) / float(h) >= 1.5f ? 72 : (h - 500) / 2; }

void LoginBackdrop::Start() {
    if (auto camera = GetComponent<engine::Camera>()) camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    framework::EventChannels::Get(framework::kMainChannelName)->AddListener(1, 0, LoaderTick());
}

void LoginBackdrop::Update() { framework::EventChannels::TickFrame(); }

void LoginBackdrop::LayoutTiles() {
    for (int32_t i = 0; i < kTileCount; ++i) {
        auto it = tiles.find(TileName(kTilePrefix, i));
        // Stops at the first missing tile; those before it have already been moved.
        if (it == tiles.end() || !it->second) return;
        it->second->transform()->SetLocalPosition(engine::Vector3(float(TileX(i)), 0, 10));
    }
}

void LoginBackdrop::ShowTile(int32_t index) {
    // Indices may run on past the last tile and wrap to the first; asking again for the current
    // tile does nothing.
    const int32_t i = index % kTileCount;
    if (i == currentTile) return;
    currentTile = i;
    const std::string key = TileName(kTilePrefix, i);
    auto it = tiles.find(key);
    if (it == tiles.end()) {
        auto quad = engine::GameObject::Create(key);
        quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(QuadMesh());
        quad->AddComponent<engine::MeshRenderer>();
        if (worldRoot) quad->transform()->SetParent(worldRoot->transform(), false);
        quad->transform()->SetLocalEulerAngles(engine::Vector3(0, 180, 180));
        // Until runningX exceeds 1999 a tile goes to its index times the spacing; after that it
        // goes where the row ends so far.
        const float x = runningX > 1999 ? float(runningX) : float(i * kTileSpacing);
        quad->transform()->SetLocalPosition(engine::Vector3(x, 0, 0));
        quad->SetLayer(2);
        quad->SetActive(false);
        // Stored before the load is asked for, as the callback looks the quad up in this map; the
        // quad stays inactive until its texture comes.
        tiles[key] = quad;
        framework::ResourceLoader::Instance().LoadTexture(
            framework::AssetPaths::LocatePath(std::string(kTileFolder) + key + kTileExtension),
            framework::LoadCallback(this, &LoginBackdrop::OnTileTextureLoaded));
        return;
    }
    // Back at tile 0 with its quad already made, the first four tiles are moved to start at
    // runningX, so the row continues instead of jumping back.
    if (i == 0) {
        for (int32_t k = 0; k < 4; ++k) {
            auto tile = tiles.find(TileName(kTilePrefix, k));
            if (tile == tiles.end() || !tile->second) continue;
            tile->second->transform()->SetLocalPosition(engine::Vector3(float(runningX + k * kTileSpacing), 0, 0));
        }
    }
}

void LoginBackdrop::OnTileTextureLoaded(framework::LoadParam& asset) {
    if (!asset.texture) return;
    auto sep = asset.path.rfind(kPathSeparator);
    if (sep == std::string::npos) return;
    const std::string number = asset.path.substr(sep + 1, 3);
    auto it = tiles.find(kTilePrefix + number);
    if (it == tiles.end() || !it->second) return;
    engine::GameObject* quad = it->second.get();
    const int32_t width = asset.texture->width();
    quad->SetName(number);
    quad->SetActive(true);
    quad->transform()->SetLocalScale(engine::Vector3(float(width), 500, 1));
    // Clamping keeps filtering at a tile's edge from picking up colour from the opposite edge,
    // which would show as a seam between neighbours.
    asset.texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    auto material = engine::Material::Create(engine::Shader::Find(kTileShader));
    material->SetMainTexture(asset.texture);
    quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    runningX += width;
    if (number == kLastTileNumber) {
        // Quads are placed by their centre, so a last tile narrower than the spacing moves left by
        // half the difference to touch its neighbour. With a spacing of 512, a width of 468 and
        // runningX at 5000 before it, d is 22 and the tile goes to 4978; runningX ends at 5468.
        const int32_t d = (kTileSpacing - width) / 2;
        runningX -= d;
        quad->transform()->SetLocalPosition(engine::Vector3(float(runningX - width), 0, 0));
        runningX += d;
    }
}

void LoginBackdrop::LoadLayers() {
    // The name goes along as user data so that OnLayerLoaded can tell which slot a bundle belongs
    // to, whatever the order of arrival.
    for (const char* name : kSegmentNames)
        framework::ResourceLoader::Instance().LoadBundle(framework::AssetPaths::BundlePath(name, kSegmentFolder),
                                                         framework::LoadCallback(this, &LoginBackdrop::OnLayerLoaded),
                                                         engine::Value(std::string(name)));
}

void LoginBackdrop::OnLayerLoaded(framework::LoadParam& asset) {
    if (!asset.bundle || !asset.userData.Is<std::string>()) return;
    const std::string name = asset.userData.As<std::string>();
    for (int i = 0; i < 5; ++i) {
        if (name != kSegmentNames[i]) continue;
        if (auto copy = asset.bundle->InstantiateGameObject(name)) PlaceLayer(copy.get(), kSegmentSlots[i]);
    }
}

void LoginBackdrop::PlaceLayer(engine::GameObject* copy, int32_t slot) {
    if (!copy) return;
    if (worldRoot) copy->transform()->SetParent(worldRoot->transform(), false);
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    ui::GameObjectUtil::RefreshShaders(copy->transform(), false);
    copy->transform()->SetLocalPosition(engine::Vector3(float(512 + slot * kSegmentSpacing), 0, 0));
}

void LoginBackdrop::BuildOverlay(framework::LoadParam& atlasAsset) {
    if (atlasAsset.atlas) overlayAtlas = atlasAsset.atlas.As<uikit::UISpriteAtlas>();
    const int32_t h = EdgeBarHeight(engine::Screen::width(), engine::Screen::height());
    // The bars hang beside worldRoot, under its parent, so moving worldRoot does not carry them
    // along.
    engine::Transform* parent =
        worldRoot && worldRoot->transform()->parent() ? worldRoot->transform()->parent() : nullptr;
    auto go = ui::UIFactory::AddChildAt(parent ? parent->gameObject() : nullptr, 0, 0, 1);
    go->SetName(kOverlayName);
    auto panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3500;
    // A taller bar moves outwards by half its extra height, so its inner edge stays put: at height
    // 72 the upper centre is 286 and the edge 250; at 134, e is 31, the centre 317 and the edge
    // again 250.
    const float e = float(h - 72) / 2;
    const float places[4][2] = {{-359, 286 + e}, {360, 286 + e}, {-359, -285 - e}, {360, -285 - e}};
    for (int i = 0; i < 4; ++i) {
        auto sprite = uikit::UITools::AddSprite(go.get(), overlayAtlas.get(), kOverlaySprites[i]);
        if (!sprite) continue;
        sprite->transform()->SetLocalPosition(engine::Vector3(places[i][0], places[i][1], 0));
        sprite->SetDimensions(sprite->width, h);
        if (i >= 2) sprite->SetDepth(-2);
    }
    go->SetActive(false);
    overlay_ = go;
}

void LoginBackdrop::OnDestroy() {
    framework::EventChannels::Get(framework::kMainChannelName)->RemoveListener(LoaderTick());
    auto& loader = framework::ResourceLoader::Instance();
    // Bundles are released by path, so this expression must stay the same as the one in
    // LoadLayers.
    for (const char* name : kSegmentNames) loader.Release(framework::AssetPaths::BundlePath(name, kSegmentFolder));
    if (!overlayAtlas) return;
    loader.Release(framework::AssetPaths::BundlePath(kOverlayAtlasPath, "ui"));
    if (overlayAtlas->material)
        if (auto texture = overlayAtlas->material->mainTexture()) engine::Resources::UnloadAsset(texture);
}

// ---------------------------------------------------------------- LoginStartScreen

void LoginStartScreen::Start() {
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    framework::SceneContext::UiScale = boot::StartScreen::UiScale(w, h);
    // The server window's picture, sized as the server window sizes it.
    const auto size = boot::StartScreen::BackgroundSize(w, h);
    auto background = CreateTextureView(gameObject(), framework::AssetPaths::SimplePath(login::kServerBackground), 0, 0,
                                        0, size.width, size.height);
    background->SetDepth(-1);
    // The widgets take the login panel's shared atlas; while it is pending, Update checks each
    // frame and builds them later.
    if (!LoginPanel::atlasPending) BuildWidgets();
}

void LoginStartScreen::BuildWidgets() {
    built_ = true;
    uikit::UISpriteAtlas* atlas = LoginPanel::sharedAtlas.get();
    auto bar = ui::UIFactory::CreateButton(
        gameObject(), login::sprites::kBar, 0, -46,
        uikit::UIObjectEventHandler::Callback(this, &LoginStartScreen::OnEnterClicked), atlas);
    bar->SetDimensions(508, 62);
    // The press area is smaller than the 508 x 62 picture, so presses near the bar's ends miss it.
    if (auto box = bar->GetComponent<engine::BoxCollider>()) box->SetSize(engine::Vector3(400, 50, 0));
    ui::UIFactory::CreateButton(gameObject(), login::sprites::kEnterButton, 0, -155, nullptr, atlas);
    auto caption = ui::UIFactory::CreateLabel(gameObject(), login::texts::kCaption, 101, -40, 100, 30, 20);
    caption->transform()->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
    caption->SetDepth(3);
    serverName = ui::UIFactory::CreateLabel(gameObject(), "", -166, -40, 200, 30, 20);
    serverName->transform()->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
    serverName->SetDepth(3);
}

void LoginStartScreen::Update() {
    if (!built_ && !LoginPanel::atlasPending) BuildWidgets();
    framework::EventChannels::TickFrame();
}

// The start screen is a still copy of the server window's main layer: its
// bar takes the press and nothing follows (the server window's bar is the
// one that enters).
void LoginStartScreen::OnEnterClicked(engine::GameObject*) {}

}  // namespace boot
