/*
 * Registers a scene that opens the player-view window on a fixed player and answers it with a
 * detail record built in memory, sent as a DetailArrived notification.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module79/Module79.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0327.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// The player view of player 42; its detail record arrives on frame 3.
void BuildModule79Scene() {
    Prepare({});
    // Set before Open, so the window already has its target when it is opened.
    features::PlayerViewTarget::TargetId = 42;
    Open(n::kModule79WindowName);
    // Only stored here; the record is built when the reply is called, and the lambda captures
    // nothing.
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0327>();
        // Same id as TargetId above, so the record belongs to the viewed player.
        m->playerId = 42;
        m->playerName = "风无痕";
        m->level = 3012;
        m->playerClass = 2;
        m->rating = 5;
        m->score = 8800;
        m->pairOneCurrent = 300, m->pairOneMax = 500, m->pairTwoCurrent = 90, m->pairTwoMax = 120;
        framework::Send(features::Module79Note::DetailArrived, m);
    };
}

}  // namespace

void RegisterModule79Scenes() {
    engine::SceneManager::RegisterScene("Module79", BuildModule79Scene,
                                        "the player view of player 42 with its detail record");
}

}  // namespace features
