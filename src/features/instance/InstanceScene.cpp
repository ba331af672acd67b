#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceShows.h"
#include "features/instance/InstanceWindow.h"
#include "features/instance/PagedCardSelector.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/RequestHub.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg1086.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowShortcutBar.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// Two instance entry cells: one with its action button and strip, one
// selected with its badge.
void BuildHubInstanceEntryScene() {
    Prepare({});
    const char* rows[2] = {R"({"id":"20201","title":"幽谷","raised":"0","remaining":0,"rewards":[]})",
                           R"({"id":"20202","title":"寒潭","remaining":2,"title_0":"寒潭·一"})"};
    for (int32_t i = 0; i < 2; ++i) {
        auto cell =
            ui::UIFactory::AddChildComponent<features::InstanceEntryCell>(ui::UIRoots::UIRoot(), 0, 120 - 170 * i, 0);
        cell->width = features::InstanceEntryCell::kWidth;
        cell->height = features::InstanceEntryCell::kHeight;
        cell->BuildObjects();
        cell->SetRow(engine::Value(std::make_shared<framework::JsonValue>(framework::Json::Deserialize(rows[i]))));
        // The entry pictures are not among the development files.
        cell->picture->gameObject()->SetActive(false);
        if (i == 1) {
            cell->SetSelected(true, 0);
            cell->ShowBadge(true);
        }
    }
}

// The instance window as its shortcut entry opens it, with the records of
// the development table's instances; with a map to select, its detail opens
// under its cell.
void BuildInstanceWindow(int32_t selectId) {
    // The entry cells' pictures are files of the development data.
    UseDevBundles();
    // The shortcut bar reads the badge table and the reward cells the item
    // table, as every table is loaded in the game.
    Prepare({n::kInstanceConfigTable, ui::ItemUtil::kItemTable});
    // The hub's proxy is made with the session; the window's result request goes to it.
    scenes::UseProxy<features::RequestHubProxy>();
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = 60;
    framework::DataManager::Instance().LocalPlayer = own;
    features::InstanceTable::ResetForTests();
    features::InstanceWindow::pendingId = selectId;
    // The list's entry cells ask for their bundle.
    Open(ui::shortcut::kHostP52);
    FeatureSceneTicker::reply = [] {
        // The development world's records of the listed maps: every tier of
        // each (20100's fourth under 20140), so each tier tab has its record.
        struct Record {
            int32_t mapId, remaining, stars, cleared, purchasable;
        };
        const Record records[] = {{20100, 2, 3, 1, 3}, {20110, 2, 3, 1, 3}, {20120, 1, 2, 1, 3}, {20130, 1, 0, 0, 3},
                                  {20140, 1, 3, 1, 3}, {20500, 0, 0, 0, 2}, {20510, 0, 3, 1, 2}, {20520, 0, 0, 0, 2},
                                  {20530, 0, 0, 0, 2}, {20540, 0, 0, 0, 2}, {20200, 1, 0, 0, 1}, {20210, 1, 0, 0, 1},
                                  {20220, 1, 0, 0, 1}, {20230, 1, 0, 0, 1}};
        auto m = std::make_shared<net::Msg0478>();
        m->instanceValue1 = 3;
        m->instanceValue2 = 5;
        for (const Record& record : records) {
            auto r = std::make_unique<net::Msg1086>();
            r->mapId = record.mapId;
            r->remaining = record.remaining;
            r->stars = record.stars;
            r->cleared = record.cleared;
            r->listed = 1;
            r->purchasable = record.purchasable;
            m->records.push_back(std::move(r));
        }
        framework::Send(features::InstanceNote::Records, std::shared_ptr<const net::Msg0478>(m));
    };
}

void BuildInstanceScene() { BuildInstanceWindow(InstanceRules::kNoPending); }
// 20100 is entered alone (and swept), 20200 as a team.
void BuildInstanceDetailScene() { BuildInstanceWindow(20100); }
void BuildInstanceTeamDetailScene() { BuildInstanceWindow(20200); }

// The paged card selector with eight records: stars 0 to 3 and markers on
// the first page, the second page's cards after a swipe.
void BuildCardSelectorScene() {
    UseDevBundles();
    Prepare({});
    auto selector = ui::UIFactory::AddChildComponent<PagedCardSelector>(ui::UIRoots::UIRoot(), 0, 20, 0);
    std::vector<SelectorItem> items;
    const char* rows[8] = {R"({"star":1,"mark":1})",   R"({"star":2})", R"({"star":3,"mark":0})", R"({"mark":1})",
                           R"({"star":"2","mark":1})", R"({"star":0})", R"({"star":3})",          R"({})"};
    for (const char* row : rows)
        items.push_back(std::make_shared<framework::JsonValue>(framework::Json::Deserialize(row)));
    selector->SetItems(std::move(items));
    FeatureSceneTicker::reply = [selector] {
        if (selector) selector->SetSelectedIndex(2);
    };
}

// The stage show from its start, as the main screen would hold it: the
// skip host under the screen's anchors.
void BuildStageShowScene() {
    UseDevBundles();
    Prepare({});
    engine::Handle<engine::GameObject> anchors = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, 0);
    anchors->SetName(ui::GameObjectUtil::kFixedNames[7]);
    engine::Handle<engine::GameObject> parent = anchors;
    const std::string path = n::kGuideSkipHostPath;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        parent = ui::UIFactory::AddChildAt(parent.get(), 0, 0, 0);
        parent->SetName(path.substr(start, end - start));
        start = end + 1;
    }
    StageShowSequence::Launch();
}

// The milestone window as the server fills it: three categories, the
// first selected with its counter at 30 and the milestone at 12 claimed.
void BuildMilestoneScene() {
    UseDevBundles();
    Prepare({n::kMilestoneRewardTable, ui::ItemUtil::kItemTable});
    Open(n::kInstanceMilestoneWindow);
    FeatureSceneTicker::reply = [] {
        framework::Send(HubReplyNote::StageMapMsg0401, 3);
        framework::Send(features::InstanceNote::MilestoneSelectTab, 0);
        auto state = std::make_shared<net::Msg0551>();
        state->starTotal = 30;
        state->claimed = {12};
        framework::Send(HubReplyNote::StageMapMsg0551, std::shared_ptr<const net::Msg0551>(state));
    };
}

}  // namespace

void RegisterInstanceScenes() {
    engine::SceneManager::RegisterScene(
        "CardSelector", BuildCardSelectorScene,
        "the paged card selector with eight records, its third card chosen (stars, markers, page dots)");
    engine::SceneManager::RegisterScene("StageShow", BuildStageShowScene,
                                        "the stage show from its start: the stage, its lead and five guards");
    engine::SceneManager::RegisterScene(
        "MilestoneReward", BuildMilestoneScene,
        "the milestone window with three categories, the first at 30 with its first milestone claimed");
    engine::SceneManager::RegisterScene(
        "Instance", BuildInstanceScene,
        "the instance window as its shortcut entry opens it, with the development instances' records");
    engine::SceneManager::RegisterScene("InstanceDetail", BuildInstanceDetailScene,
                                        "the instance window with the detail of 20100, a map entered alone, open");
    engine::SceneManager::RegisterScene("InstanceTeamDetail", BuildInstanceTeamDetailScene,
                                        "the instance window with the detail of 20200, a map entered as a team, open");
    engine::SceneManager::RegisterScene(
        "HubInstanceEntry", BuildHubInstanceEntryScene,
        "two instance entry cells: one with its action button and strip, one selected with its badge");
}

}  // namespace features
