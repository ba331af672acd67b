/*
 * Registers a test scene that opens Module74's window and feeds it one made-up state. The state
 * goes out as an InfoReceived note, as a server reply would, so it passes through the mediator and
 * the window's normal drawing.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module74/Module74.h"
#include "features/module74/Module74Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0686.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// Module74's window with its bundle from the development data; a state in
// its second group arrives on frame 3.
void BuildModule74Scene() {
    UseDevBundles();
    Prepare({});
    Open(n::kModule74WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0686>();
        m->group = 2;
        m->step = 5;
        // Outside a pending state, two lit markers make the left card show 1100 and 270 for the
        // first two values, the right card 1200 and 300, and the third value 150 followed by +15.
        // The count line is short, with 4 owned of 10.
        m->litCount = 2;
        m->currentA = 1200, m->currentB = 300, m->currentC = 150, m->currentD = 80;
        m->currentE = 60, m->currentF = 40, m->currentG = 20;
        m->incrementA = 100, m->incrementB = 30, m->incrementC = 15, m->incrementD = 8;
        m->incrementE = 6, m->incrementF = 4, m->incrementG = 2;
        m->countNeeded = 10, m->countOwned = 4, m->cost = 1234, m->costOwned = 2000;
        framework::Send(features::Module74Note::InfoReceived, std::shared_ptr<const net::Msg0686>(m));
    };
}

}  // namespace

void RegisterModule74Scenes() {
    engine::SceneManager::RegisterScene("Module74", BuildModule74Scene,
                                        "Module74's window with its bundle and a state in its second group");
}

}  // namespace features
