#include "LoadingScene.h"

#include <filesystem>
#include <system_error>

#include "boot/LoadingWindow.h"
#include "boot/UpdateFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "features/scenes/DevData.h"
#include "features/scenes/SceneFixtures.h"
#include "ui/UIAssets.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/UIRoots.h"
#include "uikit/UISpriteAtlas.h"

namespace app {

void BuildLoadingScene() {
    // The event channels and the resource loader run each frame, as in the
    // game: the overlay's background pictures arrive through the loader.
    engine::GameObject::Create("Channels")->AddComponent<features::scenes::FeatureSceneTicker>();
    auto atlas = ui::SkinAtlas::LoadDevSkin(features::scenes::DevSampleFolder());
    if (!atlas)
        engine::Debug::LogWarning("loading scene: no development skin under " +
                                  features::scenes::DevSampleFolder().string());
    else
        ui::UIAssets::SetSlot7(atlas.get());
    ui::UIRoots::Reset();
    // The overlay's background pictures come from the development sample.
    features::scenes::UseDevBundles();
    ui::LoadingOverlay* overlay = ui::LoadingOverlay::Instance();
    overlay->Show(2, 0);
    overlay->SetProgress("正在进入地图 (entering the map)", 37);
    engine::Debug::Log("loading scene: overlay shown at depth " + std::to_string(overlay->depth));
}

void BuildLoadingWindowScene() {
    // The window's tables (the rewards and the items they name), texts and
    // skin, and its picture and icons from the sample's files.
    features::scenes::Prepare({ui::ItemUtil::kItemTable, boot::loading::kRewardTable});
    features::scenes::UseDevBundles();
    features::scenes::Open(boot::loading::kWindowName);
    engine::Debug::Log("loading window scene: the window open at " +
                       std::to_string(int(boot::UpdateFlow::Instance().GetProgressPercent())) + "%");
}

}  // namespace app
