#include "LoadingScene.h"

#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "features/scenes/DevData.h"
#include "framework/channels/EventChannel.h"
#include "ui/UIAssets.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"
#include "uikit/UISpriteAtlas.h"

namespace app {
namespace {

// Ticks the event channels once a frame, as the game's main loop does.
class LoadingTicker : public engine::MonoBehaviour {
protected:
    void Update() override { framework::EventChannels::TickFrame(); }
};

}  // namespace

void BuildLoadingScene() {
    engine::GameObject::Create("Channels")->AddComponent<LoadingTicker>();
    auto atlas = ui::SkinAtlas::LoadDevSkin(features::scenes::DevSampleFolder());
    if (!atlas)
        engine::Debug::LogWarning("loading scene: no development skin under " +
                                  features::scenes::DevSampleFolder().string());
    else
        ui::UIAssets::SetSlot7(atlas.get());
    ui::UIRoots::Reset();
    ui::LoadingOverlay* overlay = ui::LoadingOverlay::Instance();
    overlay->Show(2, 0);
    overlay->SetProgress("正在进入地图 (entering the map)", 37);
    engine::Debug::Log("loading scene: overlay shown at depth " + std::to_string(overlay->depth));
}

}  // namespace app
