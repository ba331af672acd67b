#include "features/models/ModelsScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/models/CharacterShowcase.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Prepare;

// The character showcase of a kind-1 character on a stage under the UI root:
// its parts load after half a second, the skip button sits in the corner.
void BuildCharacterShowcaseScene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field5 = 1;
    framework::DataManager::Instance().LocalPlayer = own;
    auto stage = engine::GameObject::Create(n::kShowcaseStageName);
    stage->transform()->SetParent(ui::UIRoots::UIRoot()->transform(), false);
    stage->transform()->SetLocalPosition(engine::Vector3(0, -120, -200));
    stage->transform()->SetLocalScale(engine::Vector3(12000, 12000, 12000));
    stage->SetLayer(ui::UIRoots::UIRoot()->layer());
    // The skip button sits below the screen's top-right corner.
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 568, 320, 0);
    features::CharacterShowcase::StaticInit();
    ui::UIFactory::AddChildComponent<features::CharacterShowcase>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

}  // namespace

void RegisterModelsScenes() {
    engine::SceneManager::RegisterScene(
        "CharacterShowcase", BuildCharacterShowcaseScene,
        "the character showcase of a kind 1 character on a stage, its skip button in the corner");
}

}  // namespace features
