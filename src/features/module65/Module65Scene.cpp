/*
 * Builds one development scene for each of Module65's windows and registers the builders by name
 * with the scene manager. A builder first prepares the tables and the proxy, then puts any
 * configuration or static data in place, and only then opens its window. Most builders also leave
 * a callback in the shared FeatureSceneTicker::reply slot, which stands in for the server: it
 * fills a body or shared state and usually sends the matching notification. The windows thus get
 * their data by the same notifications as in play, except the popup list, which is handed its page
 * directly. The callbacks capture nothing, so they can run after the builder has returned.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Proxy.h"
#include "features/module65/Module65Records.h"
#include "features/module65/Module65Shop.h"
#include "features/module65/Module65Upgrade.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0637.h"
#include "net/messages/Msg1038.h"
#include "net/messages/Msg1042.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// The development skin, texts and tables, and Module65's proxy, which the
// session makes at start-up and the module's command sends through.
void PrepareModule65(const std::vector<std::string>& tables) {
    // The list names the tables a scene wants prepared. Builders that need none, or that install
    // their own afterwards, pass an empty list.
    Prepare(tables);
    scenes::UseProxy<features::Module65Proxy>();
}

// Module65's points shop with 950 points and the stock of its first tab.
constexpr const char* kModule65ShopTable = R"({"points_items": ["200001", "200002", "200003"], "points_value": "3",
    "points": {"200001": {"kind": "4", "points": "100", "count": "1", "remaining": "5"},
               "200002": {"kind": "4", "points": "250", "count": "2", "remaining": "0"},
               "200003": {"kind": "5", "exchange": [["200004", "3"]], "count": "1", "remaining": "2"}}})";

// The shop's table is filed under the window's own name and has to be installed before Open, so
// that the window finds its stock when it is built.
void BuildModule65ShopScene() {
    PrepareModule65({ui::ItemUtil::kItemTable});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65ShopWindowName,
                                                         framework::Json::Deserialize(kModule65ShopTable));
    Open(n::kModule65ShopWindowName);
    // The shop is looked up when the callback runs, not when the scene is built. With no shop
    // instance the tab load is skipped, but the points notification is still sent.
    FeatureSceneTicker::reply = [] {
        // The tab first (the shop loads it half a second after its build), then its points.
        if (auto* shop = features::Module65ShopWindow::Instance()) shop->LoadTab(n::kModule65ShopDefaultTab);
        // Boxes one stock row as a shared Msg1042, with the item id first and the amount left
        // second. The only row sent is 200001 with 4, where the table says 5; 200002 and 200003
        // get no row, so for them the table's 0 and 2 are the only figures given.
        auto row = [](int32_t id, int32_t left) {
            auto m = std::make_shared<net::Msg1042>();
            m->first = id;
            m->second = left;
            return engine::Value(m);
        };
        features::Module65KeyTable body{{features::Module65Keys::Alpha, 3},
                                        {features::Module65Keys::Epsilon, 950},
                                        {features::Module65Keys::Items, std::vector<engine::Value>{row(200001, 4)}}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::ShopPointsArrived,
                                                          engine::Value(body));
    };
}

// Module65's ranking with its first page and a running countdown.
void BuildModule65RankScene() {
    PrepareModule65({});
    Open(n::kModule65RankWindowName);
    FeatureSceneTicker::reply = [] {
        // Only number, name and score are given; the records' Id, Value5 and Value6 keep their
        // default 0. The rows are written already in rank order, with falling scores.
        std::vector<engine::Value> rows{features::Module65RankRecord{1, "云天行", 980},
                                        features::Module65RankRecord{2, "雪见", 870},
                                        features::Module65RankRecord{3, "龙葵", 655}};
        // 65 seconds is just over a minute, so with one second less per tick the countdown reaches
        // 60 after five ticks and shows both sides of the minute mark.
        features::Module65KeyTable body{{features::Module65Keys::RankRows, rows},
                                        {features::Module65Keys::RankSeconds, 65}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::RankPageArrived,
                                                          engine::Value(body));
    };
}

// Module65's choice window in the choosing state with the second option.
void BuildModule65ChoiceScene() {
    PrepareModule65({});
    Open(n::kModule65ChoiceWindowName);
    FeatureSceneTicker::reply = [] {
        // The body is a Module65KeyTable, the type the choice window's Apply takes, and it must be
        // boxed as exactly that.
        features::Module65KeyTable body{{features::Module65Keys::Eta, 0}, {features::Module65Keys::Theta, 1}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::ChoiceStateChanged,
                                                          engine::Value(body));
    };
}

// Module65's upgrade window with two entries, the first at level 3.
constexpr const char* kModule65UpgradeTable = R"({"Module65UpgradeKeys.IdList": ["7", "8"],
    "7": {"Module65UpgradeKeys.Name": "战旗", "4": {"Module65UpgradeKeys.CostPair": [1, 500],
          "Module65UpgradeKeys.PointsCost": 20, "Module65UpgradeKeys.LevelRequired": 2,
          "Module65UpgradeKeys.LevelText": "攻击+40"}},
    "8": {"Module65UpgradeKeys.Name": "号角", "1": {"Module65UpgradeKeys.CostPair": [-1, 0],
          "Module65UpgradeKeys.PointsCost": 5, "Module65UpgradeKeys.LevelRequired": 1,
          "Module65UpgradeKeys.LevelText": "防御+5"}}})";

void BuildModule65UpgradeScene() {
    PrepareModule65({});
    // Two tables are needed before the window is shown: the entries with their level steps, and
    // the level cap of 5 under the main window's table name.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65UpgradeTable,
                                                         framework::Json::Deserialize(kModule65UpgradeTable));
    framework::ConfigTables::Instance().SetTableForTests(n::kModule65WindowName,
                                                         framework::Json::Deserialize(R"({"upgrade_max_level": "5"})"));
    features::Module65UpgradeWindow::Instance()->ShowWindow();
    FeatureSceneTicker::reply = [] {
        // Each element pairs an entry id with its level. Entry 7 is at level 3, and the table
        // holds just its step "4", the next one up and still under the cap of 5. Entry 8 is not in
        // the list, and its only step in the table is "1", the first. An entry moved to another
        // level here needs a matching step in the table.
        std::vector<engine::Value> levels{std::pair<int32_t, int32_t>(7, 3)};
        features::Module65KeyTable body{{features::Module65Keys::Items, levels}};
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::SharedListArrived,
                                                          engine::Value(body));
    };
}

// Module65's filtered list with three entries (the second of kind 2), its
// popup list, record list, post, exchange and settings windows.
std::vector<features::Module65State> Module65SceneRows() {
    // Shared by the filtered list and the popup list. For i = 1 the row is id 101, number 6, 800
    // points, rank 2 and RowValue2 2; the other two rows have RowValue2 0.
    std::vector<features::Module65State> rows;
    const char* names[] = {"云天行", "雪见", "龙葵"};
    for (int32_t i = 0; i < 3; ++i) {
        features::Module65State s;
        s.Id = 100 + i;
        s.Name = names[i];
        s.Number = 5 + i;
        s.Points = 900 - 100 * i;
        s.Rank = i + 1;
        s.RowValue2 = i == 1 ? 2 : 0;
        rows.push_back(s);
    }
    return rows;
}

void SendModule65ScenePage() {
    // Page 1 of 1 leaves no further page to ask for. The numbers are spelled as int32_t because a
    // body entry is found only under its exact type.
    features::Module65Body body{{features::Module65Keys::Page, int32_t{1}},
                                {features::Module65Keys::PageCount, int32_t{1}}};
    // Stored as a vector of Module65State, not of boxed values: BodyList gives null when the
    // element type differs from the one asked for.
    body[features::Module65Keys::Items] = Module65SceneRows();
    framework::AppFacade::Instance().SendNotification(features::Module65Notes::RankListArrived, engine::Value(body));
}

void BuildModule65ListScene() {
    PrepareModule65({});
    Open(n::kModule65EntryWindowName);
    FeatureSceneTicker::reply = SendModule65ScenePage;
}

void BuildModule65PopupListScene() {
    PrepareModule65({});
    features::Module65PopupListWindow::Instance()->ShowWindow();
    FeatureSceneTicker::reply = [] {
        features::Module65Body body{{features::Module65Keys::Page, int32_t{1}},
                                    {features::Module65Keys::PageCount, int32_t{1}}};
        body[features::Module65Keys::Items] = Module65SceneRows();
        // The page goes straight to the list function, with the same body the filtered list gets
        // by notification.
        features::Module65ShowRankList(engine::Value(body));
    };
}

void BuildModule65PostScene() {
    PrepareModule65({});
    Open(n::kModule65TextInputWindowName);
}

void BuildModule65ExchangeScene() {
    PrepareModule65({});
    // The amounts live in Module65Data's static fields, which outlast this scene. They are set
    // before Open, so the window never sees older values.
    features::Module65Data::RemainingA = 900;
    features::Module65Data::TotalA = 1000;
    features::Module65Data::RemainingB = 4;
    features::Module65Data::TotalB = 5;
    Open(n::kModule65ExchangeWindowName);
    // The limits reply to the window's state request.
    scenes::FeatureSceneTicker::reply = [] {
        // The notification has no body; the receiver has to read the amounts from the static
        // fields set above.
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::TotalsChanged);
    };
}

void BuildModule65SettingsScene() {
    PrepareModule65({});
    // Set before Open because this scene sends nothing afterwards that would tell the window of a
    // new value.
    features::Module65Data::OptionValue = 2000;
    Open(n::kModule65OptionWindowName);
}

void BuildModule65RecordScene() {
    PrepareModule65({});
    Open(n::kModule65PickViewName);
    FeatureSceneTicker::reply = [] {
        auto page = std::make_shared<net::Msg0637>();
        page->page = 1;
        page->pageCount = 1;
        const struct {
            int32_t number;
            int64_t id;
            const char* name;
            int32_t level, value;
        } rows[] = {{1, 42, "青龙", 3, 9}, {2, 43, "白虎", 4, 8}};
        for (const auto& r : rows) {
            auto row = std::make_unique<net::Msg1038>();
            row->number = r.number;
            row->id = r.id;
            row->name = r.name;
            row->level = r.level;
            row->rowValue = r.value;
            // The page owns its rows, so each one is moved in and the local pointer is empty
            // afterwards.
            page->rows.push_back(std::move(row));
        }
        // The page is filled through a non-const pointer, then boxed as a pointer to const. The
        // conversion is written out because the box keeps the exact type it is given.
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::RowMessageArrived,
                                                          engine::Value(std::shared_ptr<const net::Msg0637>(page)));
    };
}

// Module65's window with the own state a reply would bring, on the
// development table: its level steps and the heads-up page's entries.
void BuildModule65Scene() {
    // Unlike the upgrade scene, which writes its own small table under this name, this one asks
    // for the prepared table.
    PrepareModule65({n::kModule65WindowName});
    // The player must be installed before the callback runs, since that dereferences LocalPlayer
    // without a check. Its ExtraText is the same text as the GroupName in the state below.
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ExtraText = std::string("青龙");
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule65WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module65State state;
        state.Name = "云天行";
        state.GroupName = "青龙";
        state.Points = 40;
        state.Number = 3;
        state.Level = 2;
        state.LevelProgress = 5;
        state.LevelProgressMax = 9;
        state.Motto = "同心";
        state.StateId = 40;
        state.Flag = true;
        // Replaces the player's whole Module65 state, so fields not set above fall back to their
        // defaults. It has to come before the notification, which carries no body and only says
        // that the state has arrived.
        features::Module65StateOf(*framework::DataManager::Instance().LocalPlayer) = state;
        framework::AppFacade::Instance().SendNotification(features::Module65Notes::OwnStateArrived);
    };
}

}  // namespace

// Only hands over names, builders and descriptions; no scene is built here. The builders are local
// to this file, so a new one can be reached only once it is registered here, under a name of its
// own.
void RegisterModule65Scenes() {
    engine::SceneManager::RegisterScene("Module65", BuildModule65Scene,
                                        "Module65's window with the own state and the heads-up page's entries");
    engine::SceneManager::RegisterScene("Module65Shop", BuildModule65ShopScene,
                                        "Module65's points shop with 950 points and the stock of its first tab");
    engine::SceneManager::RegisterScene("Module65Rank", BuildModule65RankScene,
                                        "Module65's ranking with its first page and a running countdown");
    engine::SceneManager::RegisterScene("Module65Choice", BuildModule65ChoiceScene,
                                        "Module65's choice window in the choosing state with the second option");
    engine::SceneManager::RegisterScene("Module65Upgrade", BuildModule65UpgradeScene,
                                        "Module65's upgrade window with two entries, the first at level 3");
    engine::SceneManager::RegisterScene("Module65List", BuildModule65ListScene,
                                        "Module65's filtered list with three entries, the second of kind 2");
    engine::SceneManager::RegisterScene("Module65PopupList", BuildModule65PopupListScene,
                                        "Module65's popup list with three entries");
    engine::SceneManager::RegisterScene("Module65Post", BuildModule65PostScene, "Module65's post window");
    engine::SceneManager::RegisterScene("Module65Exchange", BuildModule65ExchangeScene,
                                        "Module65's exchange window with its two remaining amounts");
    engine::SceneManager::RegisterScene("Module65Settings", BuildModule65SettingsScene,
                                        "Module65's settings window with its option at 2000");
    engine::SceneManager::RegisterScene("Module65Record", BuildModule65RecordScene,
                                        "Module65's record list with two rows");
}

}  // namespace features
