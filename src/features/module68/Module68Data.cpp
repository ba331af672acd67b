/*
 * Switches the screen between the arena display and the main screen by the own player's map and by
 * whether a match result exists, and keeps the match log newest first. UpdateForMap reads the map
 * through OwnMapId, sends the HUD notifications for the branch it takes, then removes the arena
 * entity and decides about Module68's window. The state is static, so every caller works on the
 * same log, id and result.
 */
#include "features/module68/Module68Data.h"

#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/module68/Module68Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

namespace n = names;

// The facing that turns an entity towards the arena's middle.
constexpr float kArenaMiddleX = 1000.0f;
constexpr int32_t kFacingFromRight = 170, kFacingFromLeft = -5;

template <class T>
void TurnToMiddle(T& entity) {
    // The middle itself counts as right: x 1000 gives 170, x 999 gives -5.
    entity.SetDirection(entity.GetPosition().x >= kArenaMiddleX ? kFacingFromRight : kFacingFromLeft);
}

// Without a player the map comes back as 0, so callers must test known before they trust the
// number.
int32_t OwnMapId(bool& known) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    known = own != nullptr;
    return own ? own->MapId : 0;
}

}  // namespace

void Module68Data::AddLogEntry(Module68Body record) { Log.insert(Log.begin(), std::move(record)); }

void Module68Data::UpdateForMap() {
    bool known = false;
    int32_t map = OwnMapId(known);
    if (!known) return;
    auto& facade = framework::AppFacade::Instance();
    // Both are needed: on map 30102 without a result the main screen is still shown.
    if (map == n::kModule68ArenaMap && CurrentResult) {
        GuideSession::BeforeOpen();
        framework::Send(facade, Module68Note::MainScreenSwitch, false);
        framework::Send(facade, Module68Note::ArenaEntered);
        if (auto* windows = engine::Service<IModule68Windows>::Find()) windows->CloseForArena();
        framework::Send(facade, Module68Note::HideMainParts);
        if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) {
            TurnToMiddle(*player);
            if (auto attached = player->GetAttachedObject()) TurnToMiddle(*attached);
        }
    } else {
        framework::Send(facade, Module68Note::MainScreenSwitch, true);
        framework::Send(facade, Module68Note::ShowMainParts);
    }
    if (ArenaEntityId != 0) ui::EntityRegistry::Remove(ArenaEntityId);
    // Read again because the sends and calls above run other code; the window decision rests on
    // the player data as it stands now.
    map = OwnMapId(known);
    if (known && map == n::kModule68WindowMap) {
        if (auto* windows = engine::Service<IModule68Windows>::Find()) windows->ShowWindow();
        if (auto* hud = engine::Service<scene::IModule82Hooks>::Find()) hud->SetHidden(true);
    }
}

void Module68Data::ResetForTests() {
    Log.clear();
    ArenaEntityId = 0;
    CurrentResult.reset();
}

}  // namespace features
