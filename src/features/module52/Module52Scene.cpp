/*
 * Registers the scene "Module52", which opens the window and stores a callback sending one fixed
 * form as a FormArrived notification. The form page can thus be seen filled with a title, a body
 * and a note, while the scene itself touches no widget.
 */
#include "engine/scene/Scene.h"
#include "features/module52/Module52.h"
#include "features/module52/Module52Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module52's window; the kept form arrives on frame 3.
void BuildModule52Scene() {
    Prepare({});
    Open(n::kModule52WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(
            features::Module52Notes::FormArrived,
            features::Module52FormArrival{1, 3, "充值没有到账", "昨天充值后没有收到元宝。", "请耐心等待回复"});
    };
}

}  // namespace

void RegisterModule52Scenes() {
    engine::SceneManager::RegisterScene("Module52", BuildModule52Scene, "Module52's window with a kept form");
}

}  // namespace features
