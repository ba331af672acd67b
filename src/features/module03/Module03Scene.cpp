/*
 * Registers two preview scenes that run Module03's own code on made-up data. Both put the same
 * small table under the entry table's name before they create a view. The window scene then leaves
 * a reply callback that fills the entry list and announces it, while the side scene stores tracked
 * entries directly and adds the panel to the UI root.
 */
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Data.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03SidePanel.h"
#include "features/notes/SharedNotes.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/UIRoots.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// The row keys are the same numbers as the Ids that the window scene's reply stores: 10, 12 and
// 13.
constexpr const char* kModule03Table = R"({
    "10": {"name": "雪原试炼", "kind": "0", "level": "2050", "line1": "雪原", "detail1": "每日", "detail4": "三人",
           "link": "门票", "rewards": [{"id": "200001"}, {"id": "200002"}]},
    "12": {"name": "火山挑战", "kind": "2", "level": "5", "count": "1"},
    "13": {"name": "深海秘境", "kind": "1"}})";

void BuildModule03Scene() {
    Prepare({n::kModule03ModelTable, ui::ItemUtil::kItemTable});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule03EntryTable,
                                                         framework::Json::Deserialize(kModule03Table));
    Open(features::Module03Start::kWindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module03Entry> list(3);
        // 3725 seconds is 1 hour, 2 minutes and 5 seconds, so the hour, minute and second parts
        // all differ.
        list[0].Id = 10, list[0].EndFlag = 1, list[0].Seconds = 3725, list[0].Note = "限时开放", list[0].Count = 2;
        list[1].Id = 12, list[1].EndFlag = 1, list[1].Count = 1;
        list[2].Id = 13, list[2].EndFlag = 1, list[2].Tab = 3, list[2].Seconds = 60;
        features::Module03Data& d = features::Module03Data::Instance();
        // The old lists go first and the note is sent last, so whoever handles it finds the three
        // new entries already stored.
        d.ClearEntryLists();
        d.StoreEntryList(std::move(list));
        framework::Send(features::Module03Note::EntriesChanged, 0);
    };
}

// Module03's side panel on a map that shows the kind-3 tracked entries.
void BuildModule03SideScene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule03EntryTable,
                                                         framework::Json::Deserialize(kModule03Table));
    // Build reads this text when the panel starts; 40103 gives kind 3 whatever kind the
    // preferences remember.
    framework::SceneMath::MapIdText = "40103";
    std::vector<features::Module03Entry> list(3);
    // Seconds come out as 3725, 1925 and 125. The position is needed because the panel makes no
    // row for an entry without one.
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].Id = int32_t(10 + i);
        list[i].Tab = 4;
        list[i].Seconds = int32_t(3725 - 1800 * i);
        list[i].Position = std::array<int32_t, 2>{100, 200};
    }
    // Stored before the panel is added, since Build takes its first rows from the tracked list.
    features::Module03Data::Instance().StoreTrackList(std::move(list));
    // The main screen's holder of the panel sits at the bottom left corner.
    ui::UIFactory::AddChildComponent<features::Module03SidePanel>(ui::UIRoots::UIRoot(), 567 - 568, 329 - 320, 0);
}

}  // namespace

void RegisterModule03Scenes() {
    engine::SceneManager::RegisterScene("Module03", BuildModule03Scene,
                                        "Module03's window with three entries of its table, one counting down");
    engine::SceneManager::RegisterScene("Module03Side", BuildModule03SideScene,
                                        "Module03's side panel on a map with three tracked entries counting down");
}

}  // namespace features
