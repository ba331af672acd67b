/*
 * Holds the rules of the match's map and the static state they share. The state hangs together
 * through the walk data: Variant chooses the file, and loading it clears MarkerWalkStarted so that
 * one new walk to a marker may begin. Scene work goes through IModule69Scene, looked up on each
 * call and not kept, so a scene may come or go between calls.
 */
#include "features/module69/Module69Data.h"

#include <limits>

#include "engine/core/Service.h"
#include "features/module42/Module42Data.h"
#include "features/module65/Module65Names.h"
#include "features/module69/Module69Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/WalkGrid.h"

namespace features {

namespace {

namespace n = names;

IModule69Scene* Scene() { return engine::Service<IModule69Scene>::Get(); }

void SendEnter() { framework::AppFacade::Instance().SendNotification(Module69Notes::Enter); }

}  // namespace

void Module69Data::EnterMap() {
    if (IModule69Scene* scene = Scene()) scene->SpawnConfiguredObjects();
    LoadSceneData(true);
}

// The map's configured id appears twice in the name, on both sides of the separator; with the
// variant, its separator and number follow, then the extension. Variant is 1 until a Msg0390 reply
// sets another.
std::string Module69Data::SceneDataName(bool withVariant) {
    const std::string id = std::to_string(ui::ConfigLookup::IntById(kMapId));
    std::string name = std::string(n::kModule69WalkFolder) + id + n::kModule69WalkSeparator + id;
    if (withVariant) name += n::kModule69WalkVariantSeparator + std::to_string(Variant);
    return name + n::kModule69WalkExtension;
}

void Module69Data::LoadSceneData(bool withVariant) {
    VariantLoaded = withVariant;
    const std::string path = framework::AssetPaths::Locate(SceneDataName(withVariant));
    if (IModule69Scene* scene = Scene()) scene->LoadWalkData(kMapId, path);
    // Cleared even when no scene took the data, so the next WalkToNearestMarker is not held back
    // by a walk from an earlier load.
    MarkerWalkStarted = false;
}

// From page 5, a change of 1 gives 6 and -1 gives 4; from page 0, -1 stays at 0. A change of 0
// goes to page 1, whatever the page was.
int32_t Module69Data::StepRankPage(int32_t change) {
    if (change == 1)
        ++RankPage;
    else if (change == -1)
        RankPage = RankPage - 1 < 0 ? 0 : RankPage - 1;
    else
        RankPage = 1;
    return RankPage;
}

int64_t Module69Data::OwnGroupId() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? Module65StateOf(*own).Id : 0;
}

engine::Color Module69Data::GroupColour(int64_t groupId) { return GroupColour(groupId, OwnGroupId()); }

engine::Color Module69Data::GroupColour(int64_t groupId, int64_t ownGroupId) {
    return groupId == ownGroupId ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
}

void Module69Data::AskEnter() {
    auto it = Module42Data::Entries.find(kActivityId);
    if (it == Module42Data::Entries.end()) return;
    if (it->second.state != kAskState) {
        SendEnter();
        return;
    }
    ui::DialogCallback confirmed;
    confirmed += engine::Callback<void()>(&Module69Data::OnEnterConfirmed);
    ui::ConfirmDialog::Instance()->Show(framework::TextTable::GetText(n::kModule69TextEnterAsk), std::move(confirmed),
                                        framework::TextTable::GetText(n::kModule69TextEnterButton), {}, 0, false, 24,
                                        400, 250);
}

void Module69Data::OnEnterConfirmed() { SendEnter(); }

// Measures the distance from the player to each marker present in the scene and walks to the
// nearest. A marker without an entity is skipped, and on equal distances the one earlier in
// kMarkerIds wins, as the comparison is strict.
void Module69Data::WalkToNearestMarker() {
    IModule69Scene* scene = Scene();
    if (!scene || MarkerWalkStarted || scene->LocalPlayerDead()) return;
    const std::optional<engine::Vector2> own = scene->LocalPlayerPosition();
    if (!own) return;
    double best = std::numeric_limits<double>::max();
    int64_t found = 0;
    for (int64_t id : kMarkerIds) {
        const std::optional<engine::Vector2> at = scene->EntityPosition(id);
        if (!at) continue;
        const double d = ui::AngleMath::Distance(at->x, at->y, own->x, own->y);
        if (d < best) {
            best = d;
            found = id;
        }
    }
    // 0 can stand for "none found" because no marker has that id. Returning before the flag is set
    // lets a later call try again once a marker has appeared.
    if (found == 0) return;
    MarkerWalkStarted = true;
    scene->MoveTo(found, kMarkerAction);
}

bool Module69Data::IsSameGroup(const framework::PlayerData* player) {
    if (!player) return false;
    const int64_t id = player->Modules.Find<Module65State>() ? player->Modules.Find<Module65State>()->Id : 0;
    // Two players without a group both have id 0; the first test keeps them from counting as one
    // group.
    return id != 0 && id == OwnGroupId();
}

bool Module69Data::IsTeammate(const framework::PlayerData* player) {
    IModule69Scene* scene = Scene();
    if (!player || !scene || !scene->PartyActive()) return false;
    return scene->PartyHasMember(player->EntityId);
}

void Module69Data::ResetForTests() {
    Variant = 1;
    RankPage = 0;
    VariantLoaded = false;
    MarkerWalkStarted = false;
}

}  // namespace features
