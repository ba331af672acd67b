// Module19's command against the development game server: a stage selection
// builds the stage's entry from the series' configuration, the enter request
// opens the entry window only at the stage's level, the scene entity request
// goes out byte for byte; the countdown view counts down and moves on to the
// next map of the series.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "features/items/ItemCatalog.h"
#include "features/module19/Module19Command.h"
#include "features/module19/Module19Config.h"
#include "features/module19/Module19Names.h"
#include "features/module19/Module19Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0836.h"
#include "scene/main/MainScene.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Stages are positions in the list of maps, so stage 0 is map 28100. Only stages 0 and 1 have
// details here, and stage 1 has no rewards, which is the case the tests use for an entry without a
// list.
constexpr const char* kSeries = R"({"28100": {"stages": ["28100", "28200", "28300", "28400"],
    "stage0": {"value": 3, "level": 60, "rewards": [{"id": 200001}]},
    "stage1": {"value": 5, "level": 2050}}})";

class Module19OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        // The table has to be in place before anything asks for the configuration. The reset after
        // it drops what an earlier test may have built from another table.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule19MapConfigTable,
                                                             framework::Json::Deserialize(kSeries));
        Module19Config::Reset();
        RegisterModule19Command();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        // The statics start at -1 and empty, values no stage gives, so a test can tell whether an
        // open request wrote to them.
        SharedEntryWindowValues::stage = -1;
        SharedEntryWindowValues::configNode.reset();
        SharedEntryWindowValues::value = -1;
        // The main scene's tap area, as the countdown view switches it.
        tapArea_ = engine::GameObject::Create("TapArea");
        // The collider is what the countdown view switches off and on, and what TapAreaEnabled
        // reads.
        tapArea_->AddComponent<engine::BoxCollider>();
        scene::MainScene::Create()->tapArea = tapArea_;
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module19Proxy>()); }
    // The proxy, the configuration, the local player and the main scene outlive a single test, so
    // each is given back here.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module19Proxy::NAME);
        Module19Config::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        scene::MainScene::Destroy();
        tapArea_ = {};
    }
    bool TapAreaEnabled() { return tapArea_->GetComponent<engine::BoxCollider>()->enabled(); }
    framework::LocalPlayerData& Own() { return *framework::DataManager::Instance().LocalPlayer; }
    engine::Handle<engine::GameObject> tapArea_;
};

}  // namespace

TEST_P(Module19OnTheServer, StagesEntriesAndTheEntityRequest) {
    // The script answers nothing. It only checks that message 836 arrives with this id, and
    // ExpectResults reports the outcome at the end.
    support::ModuleServer server(DEVSERVER_PATH, "on message 836\n  expect Msg0836 id=8800000000123\n");
    Connect(server);
    // Without its command the window request is only recorded and no window is opened, so the test
    // can look at the request itself.
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({Module19Notes::Entry.Name(), framework::kWindowOpen.Name()});
    auto& facade = AppFacade::Instance();
    // Stage 1 is selected first and stage 0 last, because the open request further down works on
    // the stage selected last. With stage 1 selected it would need level 2050 instead of 60.
    framework::Send(facade, Module19Notes::SelectEntry, 1);
    const auto* entry = recorder.Last<Module19Entry>(Module19Notes::Entry.Name());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->stage, 1);
    EXPECT_EQ(entry->value, 5);
    // Level 2050 is split at 1000: 2050 / 1000 = 2 and the rest is 50.
    EXPECT_EQ(entry->levelText, "2转50级");
    EXPECT_FALSE(entry->rewards);
    framework::Send(facade, Module19Notes::SelectEntry, 0);
    // The pointer is taken again because the second selection produced a new entry.
    entry = recorder.Last<Module19Entry>(Module19Notes::Entry.Name());
    ASSERT_TRUE(entry && entry->rewards);
    EXPECT_EQ(entry->levelText, "60级");

    // Below the stage's level: the notice, no window, no statics.
    Own().Level = 59;
    framework::Send(facade, Module19Notes::Open);
    EXPECT_EQ(recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name()), nullptr);
    EXPECT_EQ(SharedEntryWindowValues::stage, -1);
    // The stage's level itself is enough: 59 was refused, 60 passes.
    Own().Level = 60;
    framework::Send(facade, Module19Notes::Open);
    const auto* open = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->windowName, n::kSharedEntryWindowName);
    EXPECT_EQ(open->mode, 0);
    EXPECT_EQ(SharedEntryWindowValues::stage, 0);
    ASSERT_TRUE(SharedEntryWindowValues::configNode);
    EXPECT_TRUE(SharedEntryWindowValues::configNode->IsObject());
    // The value is the map of stage 0, the first in the series, and not the stage's own "value" of
    // 3.
    EXPECT_EQ(SharedEntryWindowValues::value, 28100);

    // The id does not fit in 32 bits, so the notification's body has to be built as an int64_t.
    facade.SendNotification(Module19Notes::Request, engine::Value(int64_t(8800000000123)));
    auto frame = server.WaitForFrame(836, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0836 m;
    m.id = 8800000000123;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(m));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0836 ok"}));
}

TEST_P(Module19OnTheServer, TheCountdownMovesOnToTheNextMap) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    support::NotificationRecorder recorder({Module19Notes::MapEnter.Name()});
    // The next map is worked out from the player's current one: 28300 leads to 28400, the last of
    // the series.
    Own().MapId = 28300;
    Module19CountdownView* view = Module19CountdownView::Instance();
    // A second call gives the same view and does not create another.
    EXPECT_EQ(Module19CountdownView::Instance(), view);
    // The 95 is the time in the first label, and the two 3s fill the rating and the countdown.
    view->SetValues(95, 3, 3);
    view->Show();
    Pump(2);
    EXPECT_EQ(view->firstLabel->GetText(), "通关用时95秒，评分3");
    EXPECT_EQ(view->secondLabel->GetText(), "3秒后进入下一关");
    support::CompareWithGolden(GoldenDir(), "module19_countdown", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    std::vector<int32_t> shown;
    // The ticks are called by hand, so the count does not hang on real time. Three of them take it
    // from 3 to 0, and reaching 0 sends nothing yet.
    for (int i = 0; i < 3; ++i) {
        view->Tick();
        shown.push_back(view->countdown);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_TRUE(recorder.entries.empty());
    // The tick that finds the count at 0 is the one that asks for the next map, so a countdown of
    // 3 takes four ticks.
    view->Tick();
    const auto* request = recorder.Last<std::vector<int32_t>>(Module19Notes::MapEnter.Name());
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, (std::vector<int32_t>{28400, 0, 0}));
    // The tap area is still off right after the request. It comes back on only when the view has
    // gone, so the test waits for the instance to clear before it looks again.
    EXPECT_FALSE(TapAreaEnabled());
    ASSERT_TRUE(RunUntil([&] { return !Module19CountdownView::instance; }));
    EXPECT_TRUE(TapAreaEnabled());
}

TEST_P(Module19OnTheServer, AStageEntryReachesTheOpenWindow) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // These are the real hooks, which register the mediator. Both services must be bound before
    // the window opens, and they are released when the test ends.
    engine::ScopedService<IModule19WindowHooks> hooks{&Module19CommandHooks()};
    engine::ScopedService<ui::IItemCatalog> catalog{&TheItemCatalogService()};
    RegisterModule19Windows();
    // The page is static and would carry over from a window opened earlier; the stage 0 values
    // below depend on it being 0.
    Module19Panel::page = 0;
    auto* window = OpenWindow<Module19Window>(n::kModule19WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    EXPECT_TRUE(AppFacade::Instance().HasMediator(Module19Mediator::NAME));
    Module19Panel* panel = window->panel.get();
    using framework::TextTable;
    // Opening asked for stage 0: its value, level and the one reward.
    EXPECT_EQ(panel->valueLabel->GetText(), TextTable::GetText(n::kModule19TextValue) + "3");
    EXPECT_EQ(panel->textLabel->GetText(), TextTable::GetText(n::kModule19TextText) + "60级");
    // The configuration holds the reward as an object with the number 200001; the panel's entry
    // carries the id as text.
    ASSERT_EQ(panel->entries.size(), 1u);
    EXPECT_EQ(panel->entries[0]->id, "200001");
    // Nothing is handed to the window by hand here: turning the page selects stage 1, the command
    // builds its entry, and the entry comes back to the open panel.
    panel->NextPage(nullptr);
    Pump(2);
    EXPECT_EQ(panel->valueLabel->GetText(), TextTable::GetText(n::kModule19TextValue) + "5");
    EXPECT_EQ(panel->textLabel->GetText(), TextTable::GetText(n::kModule19TextText) + "2转50级");
    EXPECT_TRUE(panel->entries.empty()) << "a stage without rewards empties the list";
    window->Close();
    Pump(3);
    // Closing undoes what opening set up: the mediator goes and the configuration is dropped, so
    // it has to be built again for the next window.
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module19Mediator::NAME));
    EXPECT_FALSE(Module19Config::Exists());
}

// Each test above runs once for each backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module19OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
