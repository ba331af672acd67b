/*
 * Registers a development scene that opens Module49's window and feeds it a made-up state. The
 * builder readies the configuration table before opening the window, then leaves a reply callback
 * with the ticker that sends the sample as StateReceived.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module49/Module49.h"
#include "features/module49/Module49Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0658.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module49's window with a state as its first reply would give it.
std::shared_ptr<net::Msg0658> Module49SampleState() {
    auto m = std::make_shared<net::Msg0658>();
    m->stage = 3;
    m->progressLimit = 10;
    m->currentId = 1001;
    m->progress = 4;
    m->stageValue = 60;
    m->stageTarget = 90;
    // The running value goes on from one loop to the next: the left arguments climb from 125 to
    // 350, then the right ones fall from 330 to 150, so an argument shown in the wrong place
    // stands out.
    int32_t v = 100;
    for (int32_t* f : {&m->leftArg0, &m->leftArg1, &m->leftArg2, &m->leftArg3, &m->leftArg4, &m->leftArg5, &m->leftArg6,
                       &m->leftArg7, &m->leftArg8, &m->leftArg9})
        *f = v += 25;
    for (int32_t* f : {&m->rightArg0, &m->rightArg1, &m->rightArg2, &m->rightArg3, &m->rightArg4, &m->rightArg5,
                       &m->rightArg6, &m->rightArg7, &m->rightArg8, &m->rightArg9})
        *f = v -= 20;
    m->infoCount = 2;
    return m;
}

void BuildModule49Scene() {
    Prepare({n::kModule49Table});
    Open(n::kModule49WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module49Note::StateReceived, Module49SampleState()); };
}

}  // namespace

void RegisterModule49Scenes() {
    engine::SceneManager::RegisterScene("Module49", BuildModule49Scene, "Module49's window with a state at stage 3");
}

}  // namespace features
