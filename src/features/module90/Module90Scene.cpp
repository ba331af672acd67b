/*
 * Opens the event window with a made-up record, so it can be seen without a server. The reply
 * callback sends InfoReady itself, bypassing the proxy and its state record; from there the
 * mediator and SetData run as usual.
 */
#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/module90/Module90.h"
#include "features/module90/Module90Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module90's event with its dates, text and number; the details arrive on frame 3.
void BuildModule90Scene() {
    Prepare({});
    Open(n::kModule90WindowName);
    FeatureSceneTicker::reply = [] {
        auto detail = std::make_shared<net::Msg1108>();
        detail->startTime = 1700000000;
        detail->endTime = 1700086400;
        detail->progress = 10;
        detail->description = "活动说明";
        auto task = std::make_unique<net::Msg1109>();
        // SetData reads these by position: 1 selects the reached text, 25 is drawn as digit
        // sprites, and 40 less the progress of 10 puts 30 in the count label.
        task->values = {1, 25, 40};
        detail->tasks.push_back(std::move(task));
        framework::Send(features::Module90Note::InfoReady, detail);
    };
}

}  // namespace

void RegisterModule90Scenes() {
    engine::SceneManager::RegisterScene("Module90", BuildModule90Scene,
                                        "Module90's event with its dates, text and number");
}

}  // namespace features
