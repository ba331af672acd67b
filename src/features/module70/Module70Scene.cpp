#include <cstdint>
#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0926.h"
#include "net/messages/Msg1144.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module70's bracket in its second stage: 27 entrants of two servers, the
// nine group winners through, the own side in group 4; the state arrives on
// frame 3.
void BuildModule70Scene() {
    Prepare({});
    // The proxy is made with the session; here the scene's reply stands in
    // for its server.
    scenes::UseProxy<features::Module70Proxy>();
    Open(n::kModule70WindowName);
    FeatureSceneTicker::reply = [] {
        const char* names[] = {"云天行", "风无痕", "白露", "赤焰", "青云", "紫电", "寒霜", "流星", "落雪",
                               "惊雷",   "孤鸿",   "飞燕", "铁衣", "墨竹", "长风", "夜雨", "晨曦", "晚霞",
                               "苍松",   "碧水",   "秋月", "春雷", "冬青", "夏荷", "银河", "金戈", "玉衡"};
        auto state = std::make_shared<net::Msg0926>();
        state->stage = 2;
        state->stageValue = 5;
        state->phase = 1;
        state->countdown = 3725;
        state->ownEntrantId = 1013;
        state->ownServerId = 7;
        for (int32_t i = 0; i < 27; ++i) {
            auto e = std::make_unique<net::Msg1144>();
            e->id = 1000 + i;
            e->name = names[i];
            e->serverName = i % 2 ? "二服" : "七服";
            e->serverId = i % 2 ? 2 : 7;
            const bool winner = i % 3 == 1;
            e->results = {winner ? 2 : 1, 0, 0};
            state->entrants.push_back(std::move(e));
        }
        framework::Send(features::Module70Note::StateReceived, state);
    };
}

}  // namespace

void RegisterModule70Scenes() {
    engine::SceneManager::RegisterScene(
        "Module70", BuildModule70Scene,
        "Module70's bracket in its second stage: 27 entrants of two servers, the own side in group 4");
}

}  // namespace features
