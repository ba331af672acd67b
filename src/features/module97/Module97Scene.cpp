/*
 * Sets up a test scene for the party panel that needs no server: it makes an own player, builds
 * the panel under the UI root and feeds it through notifications. Registering only stores the
 * builder under a name; the panel comes into being when that builder runs. The member data sits in
 * the ticker's reply, so the panel first stands without it.
 */
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Panel.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

using scenes::FeatureSceneTicker;
using scenes::Prepare;

// Module97's party panel with two other members (the leader with half its
// progress, and one offline), each with its class's portrait; the list
// arrives on frame 3.
void BuildModule97Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    // Matches the id of the second row below, which makes that row the own player and leaves two
    // others.
    own->EntityId = 7;
    framework::DataManager::Instance().LocalPlayer = own;
    // Static, so the panel outlives this function and is still there when the reply runs.
    static std::unique_ptr<features::Module97Manager> panel;
    panel = std::make_unique<features::Module97Manager>(ui::UIRoots::UIRoot());
    panel->SetPosition(130 - 568, -60 + 320, 0);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module97Member> members(3);
        const std::tuple<int64_t, const char*, int32_t, int32_t, int32_t> rows[] = {
            {30002, "云天行", 45, 0, 1}, {7, "自己", 50, 0, 3}, {30003, "风无痕", 40, 3, 2}};
        for (size_t i = 0; i < 3; ++i) {
            auto& [id, name, level, state, job] = rows[i];
            members[i].Id = id, members[i].Name = name, members[i].Level = level, members[i].State = state;
            members[i].PortraitKey = job, members[i].IsLeader = i == 0;
        }
        framework::Send(features::Module97Note::MembersChanged, members);
        features::Module97Member progress;
        // 1 of 2 gives 50 percent for the first row's member, so the list has to go out first.
        progress.Id = 30002, progress.Current = 1, progress.Maximum = 2;
        framework::Send(features::Module97Note::MemberProgress, progress);
    };
}

}  // namespace

void RegisterModule97Scenes() {
    engine::SceneManager::RegisterScene("Module97", BuildModule97Scene,
                                        "Module97's party panel with two other members, one halfway, one offline");
}

}  // namespace features
