#include <cstdint>

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "features/module96/Module96.h"
#include "features/module96/Module96InvitePopup.h"
#include "features/module96/Module96State.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Services.h"
#include "ui/UIFactory.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

using scenes::Prepare;

// Module96's invitation popup for a named inviter.
void BuildModule96InviteScene() {
    Prepare({names::kGuideDialogTable, names::kGuideNameTable});
    features::Module96State::InviterName = "云天行";
    // The HUD's height as the main screen measures it on a 1136 x 640
    // screen: the popup places itself from it, on the guide window's band.
    framework::SceneContext::HudHeight = 640;
    ui::UIFactory::AddChildComponent<features::Module96InvitePopup>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

// The phrase panel of map 21201 with three letters collected.
void BuildPhrasePanelScene() {
    Prepare({});
    // The scene stays on the phrase's map, so the panel stays up.
    struct OnThePhraseMap : features::IPhraseScene {
        int32_t CurrentMapId() override { return features::PhraseCollectPanel::kPhraseMap; }
    };
    static OnThePhraseMap onTheMap;
    engine::Service<features::IPhraseScene>::Install(&onTheMap);
    struct HudRoot : features::IHudRootPosition {
        float HudRootY() override { return 320; }
    };
    static HudRoot hudRoot;
    engine::Service<features::IHudRootPosition>::Install(&hudRoot);
    auto panel = ui::UIFactory::AddChildComponent<features::PhraseCollectPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
    panel->SetPhrase({1, 3, 6}, "春眠不觉晓|处处闻啼鸟");
}

}  // namespace

void RegisterModule96Scenes() {
    engine::SceneManager::RegisterScene("Module96Invite", BuildModule96InviteScene,
                                        "Module96's invitation popup for a named inviter");
    engine::SceneManager::RegisterScene("PhrasePanel", BuildPhrasePanelScene,
                                        "the phrase panel of map 21201 with three letters collected");
}

}  // namespace features
