/*
 * Sets up two test scenes, one for the countdown view and one for the window, and registers each
 * under a name with a builder function. Each builder calls Prepare before it shows its view, and
 * the window's scene supplies a fixed entry itself through the ticker's reply.
 */
#include "engine/scene/Scene.h"
#include "features/module19/Module19Command.h"
#include "features/module19/Module19Config.h"
#include "features/module19/Module19Names.h"
#include "features/module19/Module19Window.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/resources/Json.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule19CountdownScene() {
    Prepare({});
    features::Module19CountdownView* view = features::Module19CountdownView::Instance();
    view->SetValues(95, 3, 3);
    view->Show();
}

// Module19's window on its third page.
void BuildModule19Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule19WindowName);
    // The entry waits in a callback because ShowPage needs the live window, which sets instance in
    // its Start. Stages count from 0, so stage 2 shows the third page.
    FeatureSceneTicker::reply = [] {
        if (features::Module19Window::instance)
            features::Module19Window::instance->ShowPage(features::Module19Entry{
                2, 4500, "60级", framework::Json::Deserialize(R"(["200001", "200002", "200003"])")});
    };
}

}  // namespace

void RegisterModule19Scenes() {
    engine::SceneManager::RegisterScene("Module19Countdown", BuildModule19CountdownScene,
                                        "Module19's countdown view at 95 seconds");
    engine::SceneManager::RegisterScene("Module19", BuildModule19Scene,
                                        "Module19's window on its third page with three items");
}

}  // namespace features
