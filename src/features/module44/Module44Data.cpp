/*
 * Runs the parts of the map event that last beyond one message, all on static fields. Showing a
 * picture first purges finished popups so their heights can be used again, then opens the new one.
 * Starting a walk puts a check on the shared channel, and that check ends the walk once the local
 * player is near enough to the target. Picking a target sets approaching; reaching a point then
 * decides how the map's assets load and whether that flag is cleared.
 */
#include "features/module44/Module44Data.h"

#include <algorithm>
#include <cmath>

#include "features/module44/Module44Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/NetworkSession.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneState.h"
#include "ui/notice/NamedPopup.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

std::shared_ptr<framework::EventChannel> DataSharedChannel() {
    return framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName);
}

constexpr int64_t kApproachEntity = 100;

}  // namespace

void Module44Data::ShowImagePopup(const std::string& pictureName) {
    if (!popups) {
        popups.emplace();
        freeHeights.emplace();
    }
    // Purging comes before the height is taken, so finished popups neither count towards the list
    // size nor keep their heights.
    PurgePopups();
    auto entry = std::make_shared<ui::NamedPopupEntry>();
    const int32_t y = TakePopupHeight();
    entry->Open(pictureName, y);
    popups->push_back(entry);
}

int32_t Module44Data::TakePopupHeight() {
    if (freeHeights && !freeHeights->empty()) {
        const int32_t y = freeHeights->front();
        freeHeights->erase(freeHeights->begin());
        return y;
    }
    // The size is read before the new entry joins: the first popup gets 150, the second 115, later
    // ones 90. If the one at 150 finishes, the next popup gets 150 again.
    const size_t n = popups ? popups->size() : 0;
    return n == 0 ? 150 : n == 1 ? 115 : 90;
}

void Module44Data::PurgePopups() {
    if (!popups) return;
    if (!freeHeights) freeHeights.emplace();
    const size_t n = popups->size();
    // Each pass searches afresh and erases at most one entry, so no iterator is used after an
    // erase. A null entry goes without giving back a height.
    for (size_t pass = 0; pass < n; ++pass) {
        auto it = std::find_if(popups->begin(), popups->end(), [](const auto& p) { return !p || !p->active; });
        if (it == popups->end()) continue;
        if (*it && std::find(freeHeights->begin(), freeHeights->end(), (*it)->y) == freeHeights->end())
            freeHeights->push_back((*it)->y);
        popups->erase(it);
    }
}

void Module44Data::StartWalk() {
    walking = true;
    if (auto channel = DataSharedChannel())
        channel->AddListener(1, 0, framework::ChannelListener(&Module44Data::CheckWalkArrived));
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->WalkTo(walkTarget.x, walkTarget.y);
}

void Module44Data::CheckWalkArrived() {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player) return;
    const engine::Vector2 p = player->GetPosition();
    // The axes are tested separately and strictly: with target 1050, 495 and reach 20, a player at
    // 1069, 476 has arrived, one at 1070, 495 has not.
    if (std::fabs(p.x - walkTarget.x) < kWalkReach && std::fabs(p.y - walkTarget.y) < kWalkReach) EndWalk();
}

void Module44Data::EndWalk() {
    if (auto channel = DataSharedChannel())
        channel->RemoveListener(framework::ChannelListener(&Module44Data::CheckWalkArrived));
    walking = false;
}

void Module44Data::StepLocalPlayer() {
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->EventStep();
}

void Module44Data::StopLocalPlayerStep() {
    if (auto channel = DataSharedChannel())
        channel->RemoveListener(framework::ChannelListener(&Module44Data::StepLocalPlayer));
}

void Module44Data::OnPointReached(float x, float y) {
    int64_t match = 0;
    for (int64_t id : {kApproachEntity, kApproachEntity + 1}) {
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
        if (!entity) continue;
        const engine::Vector2 p = entity->GetPosition();
        if (std::fabs(p.x - x) < kPointReach && std::fabs(p.y - y) < kPointReach) {
            match = id;
            break;
        }
    }
    // Entity 101 returns with approaching still set. Entity 100, which wins when both are in
    // reach, and no match at all take the path below.
    if (match == kApproachEntity + 1) {
        scene::SceneState::LoadMapAssets(names::kModule44MapId, -1);
        return;
    }
    scene::SceneState::LoadMapAssets(names::kModule44MapId, 2);
    approaching = false;
}

void Module44Data::PickTarget() {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player || player->IsDead() || approaching) return;
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(kApproachEntity));
    if (!entity) return;
    approaching = true;
    player->MoveTo(std::weak_ptr<scene::SceneEntity>(entity), scene::LocalPlayer::kModeAttack);
}

void Module44Data::ResetForTests() {
    popups.reset();
    freeHeights.reset();
    walking = approaching = false;
    walkTarget = {1050, 495};
}

}  // namespace features
