/*
 * Registers a scene that opens a window on canned data. BuildModule24Scene prepares the item
 * table, replaces the config table and opens the window, then stores a reply for
 * FeatureSceneTicker. When that reply runs, it looks the window up by kind and hands it the entry
 * list first and one detail second.
 */
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/module24/Module24.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module24's entry window of kind 1 with three entries and the first's
// progress detail, as Module25's replies would leave it.
void BuildModule24Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    // The test table lists item 200003 but not 200001, and the task below rewards both, so a
    // listed and an unlisted item stand side by side. Its "1014" key equals the detail's typeCode.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable,
        framework::Json::Deserialize(R"({"listed":[200003],"1014":{"caption":"前往","hint":"已充值{0}{1}{2}元宝"}})"));
    Open(n::kModule24Kind1WindowName);
    FeatureSceneTicker::reply = [] {
        // The window is looked up when the reply runs, not when it is stored; if there is none of
        // kind 1, nothing is shown.
        features::IModule24KindWindow* window = features::Module24KindWindows::Find(1);
        if (!window) return;
        net::Msg0749 entries;
        const std::pair<int32_t, const char*> rows[] = {{11, "累计充值"}, {12, "登录有礼"}, {13, "排行活动"}};
        for (auto [id, name] : rows) {
            auto e = std::make_unique<net::Msg1120>();
            e->entryId = id;
            e->name = name;
            e->windowKind = 1;
            e->badgeCount = id == 12 ? 1 : 0;
            entries.entries.push_back(std::move(e));
        }
        window->ShowEntries(entries);
        auto detail = std::make_shared<net::Msg1108>();
        auto task = std::make_unique<net::Msg1109>();
        task->title = "充值进度";
        for (auto [index, item] : {std::pair<int32_t, int32_t>{0, 200001}, {1, 200003}}) {
            auto r = std::make_unique<net::Msg1014>();
            r->index = index;
            r->itemId = item;
            r->amount = 2;
            task->rewards.push_back(std::move(r));
        }
        task->values = {100};
        task->total = 10;
        task->done = 3;
        detail->tasks.push_back(std::move(task));
        detail->progress = 350;
        detail->hintValue = 88;
        // 11 is the id of the first row above, so the detail belongs to an entry already shown.
        detail->entryId = 11;
        detail->typeCode = 1014;
        detail->description = "活动期间累计充值可领取奖励";
        detail->startTime = 1700000000;
        // The end lies 90061 s after the start: 1 day, 1 hour, 1 minute and 1 second, so no unit
        // of the time span is zero.
        detail->endTime = 1700090061;
        detail->serverTime = 1700000000;
        detail->windowKind = 1;
        window->ShowDetail(detail);
    };
}

}  // namespace

void RegisterModule24Scenes() {
    engine::SceneManager::RegisterScene(
        "Module24", BuildModule24Scene,
        "Module24's entry window of kind 1 with three entries and the first's progress detail");
}

}  // namespace features
