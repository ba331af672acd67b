// Module68's shared state: the log runs newest first, and the arena switch
// follows the own map and the match (windows closed and the main screen
// switched off on the arena with a match, the window shown and the main
// screen's controller hidden on the window's map, the main screen back
// everywhere else); the countdown window keeps a text set before its label
// exists and starts nothing below one second; the information popup sees
// whether the window is open; the match end shows its outcome with
// Module46's splash; Module42 shows the window and the panel.
#include "features/module68/Module68.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Names.h"
#include "features/module46/Module46.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Outcome.h"
#include "features/module65/Module65Names.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Names.h"
#include "features/module68/Module68Panel.h"
#include "features/module68/Module68Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0283.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

struct Windows : IModule68Windows {
    int closed = 0, shown = 0;
    void CloseForArena() override { ++closed; }
    void ShowWindow() override { ++shown; }
};

struct Hud : scene::IModule82Hooks {
    std::vector<bool> hidden;
    void SetHidden(bool h) override { hidden.push_back(h); }
};

class Module68DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::AppFacade::Reset();
        Module68Data::ResetForTests();
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        Module68Data::ResetForTests();
        framework::AppFacade::Reset();
    }
    Windows windows_;
    engine::ScopedService<IModule68Windows> windowSlot_{&windows_};
    Hud hud_;
    engine::ScopedService<scene::IModule82Hooks> hudSlot_{&hud_};
};

}  // namespace

TEST_F(Module68DataTest, TheLogRunsNewestFirst) {
    for (int32_t i = 1; i <= 3; ++i) Module68Data::AddLogEntry(Module68Body{{Module68Keys::Outcome, i}});
    ASSERT_EQ(Module68Data::Log.size(), 3u);
    EXPECT_EQ(*Module68Data::Log[0].at(Module68Keys::Outcome).TryAs<int32_t>(), 3);
    EXPECT_EQ(*Module68Data::Log[2].at(Module68Keys::Outcome).TryAs<int32_t>(), 1);
}

TEST_F(Module68DataTest, TheArenaSwitchFollowsTheMapAndTheMatch) {
    const std::string sw = Module68Note::MainScreenSwitch.Name(), entered = Module68Note::ArenaEntered.Name(),
                      hide = Module68Note::HideMainParts.Name(), show = Module68Note::ShowMainParts.Name();
    struct Case {
        const char* what;
        int32_t map;  // 0: no own character yet
        bool match;
        std::vector<std::string> notes;
        std::vector<bool> switches;
        int closed, shown;
    };
    const std::vector<Case> cases = {
        {"no own character", 0, true, {}, {}, 0, 0},
        {"the arena before a match", n::kModule68ArenaMap, false, {sw, show}, {true}, 0, 0},
        {"the arena with a match", n::kModule68ArenaMap, true, {sw, entered, hide}, {false}, 1, 0},
        {"the window's map", n::kModule68WindowMap, true, {sw, show}, {true}, 0, 1},
        {"another map", 20001, true, {sw, show}, {true}, 0, 0},
    };
    for (const Case& c : cases) {
        windows_ = {};
        hud_.hidden.clear();
        framework::DataManager::Instance().LocalPlayer.reset();
        if (c.map != 0) {
            auto own = std::make_shared<framework::LocalPlayerData>();
            own->MapId = c.map;
            framework::DataManager::Instance().LocalPlayer = own;
        }
        Module68Data::CurrentResult.reset();
        if (c.match) Module68Data::EnsureResult();
        support::NotificationRecorder recorder({sw, entered, hide, show});
        Module68Data::UpdateForMap();
        EXPECT_EQ(recorder.Names(), c.notes) << c.what;
        std::vector<bool> switches;
        for (const auto& e : recorder.entries)
            if (const bool* b = e.body.TryAs<bool>()) switches.push_back(*b);
        EXPECT_EQ(switches, c.switches) << c.what;
        EXPECT_EQ(windows_.closed, c.closed) << c.what;
        EXPECT_EQ(windows_.shown, c.shown) << c.what;
        EXPECT_EQ(hud_.hidden, c.shown ? std::vector<bool>{true} : std::vector<bool>{}) << c.what;
    }
}

// The map entry runs the switch on every map: leaving the arena with a
// match for an ordinary map gives the main screen back.
TEST_F(Module68DataTest, LeavingTheArenaForAnOrdinaryMapRestoresTheMainScreen) {
    struct MapUpdate final : scene::IModule68MapUpdate {
        void Module68UpdateForMap() override { Module68Data::UpdateForMap(); }
    } update;
    engine::ScopedService<scene::IModule68MapUpdate> slot{&update};
    const std::string sw = Module68Note::MainScreenSwitch.Name(), hide = Module68Note::HideMainParts.Name(),
                      show = Module68Note::ShowMainParts.Name();
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    Module68Data::EnsureResult();
    struct Step {
        int32_t map;
        std::vector<std::string> notes;
        std::vector<bool> switches;
    };
    const Step steps[] = {
        {n::kModule68ArenaMap, {sw, hide}, {false}},
        {20001, {sw, show}, {true}},
        {10010, {sw, show}, {true}},
    };
    for (const Step& step : steps) {
        own->MapId = step.map;
        support::NotificationRecorder recorder({sw, hide, show});
        scene::SceneState::OnMapEntered(step.map);
        EXPECT_EQ(recorder.Names(), step.notes) << step.map;
        std::vector<bool> switches;
        for (const auto& e : recorder.entries)
            if (const bool* b = e.body.TryAs<bool>()) switches.push_back(*b);
        EXPECT_EQ(switches, step.switches) << step.map;
    }
    scene::SceneState::ResetAllForTests();
}

// An entity that changes its id on the arena map is the arena entity: the
// next switch removes it from the scene.
TEST_F(Module68DataTest, AnEntityRenamedOnTheArenaIsRemovedAtTheNextSwitch) {
    engine::test::Reset();
    framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module68Proxy>());
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = n::kModule68ArenaMap;
    framework::DataManager::Instance().LocalPlayer = own;
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = 501;
    auto entity = std::make_shared<scene::ActorEntity>();
    entity->SetEntityData(data);
    ui::EntityRegistry::Add(entity);
    ui::EntityRegistry::Table().Rekey(501, 502);
    EXPECT_EQ(Module68Data::ArenaEntityId, 502);
    Module68Data::UpdateForMap();
    EXPECT_EQ(ui::EntityRegistry::Get(502), nullptr);
    framework::EntityTable::SetTrackedId = nullptr;
    engine::test::Shutdown();
}

TEST(Module68CountdownWindowTest, KeepsAnEarlyTextAndStartsNothingBelowOneSecond) {
    engine::test::Reset();
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(std::string(Module68Texts::CountdownFormat) + "=还有{0}秒\n");
    RegisterModule68Windows();
    {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create("countdown");
        auto window = go->AddComponent<Module68CountdownWindow>();
        window->SetSeconds(0);
        EXPECT_EQ(window->PendingText, "");
        EXPECT_FALSE(window->IsInvoking(Module68CountdownWindow::kTickMethod));
        window->SetSeconds(3);
        EXPECT_EQ(window->PendingText, "还有3秒") << "kept until the label exists";
        EXPECT_TRUE(window->IsInvoking(Module68CountdownWindow::kTickMethod));
        for (int expected : {2, 1, 0, 0}) {
            window->OnTick();
            EXPECT_EQ(window->Seconds, expected);
        }
        EXPECT_EQ(window->PendingText, "还有0秒");
        EXPECT_FALSE(window->IsInvoking(Module68CountdownWindow::kTickMethod)) << "the tick ends after 0";
    }
    framework::TextTable::ResetForTests();
    engine::test::Shutdown();
}

TEST(Module68InfoPopupHostTest, TheInformationPopupSeesWhetherTheWindowIsOpen) {
    engine::test::Reset();
    RegisterModule68Windows();
    Module68InfoPopupHost host;
    EXPECT_FALSE(host.Module68WindowOpen());
    Module68Window* window = Module68Window::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(host.Module68WindowOpen());
    engine::Object::Destroy(window->gameObject());
    engine::test::Step(1);
    EXPECT_FALSE(host.Module68WindowOpen()) << "a destroyed window is not open";
    Module68Window::Current = {};
    engine::test::Shutdown();
}

// The match end's outcome goes to Module46: 1 sets and 2 clears the won
// flag, other results keep it; each end shows Module46's splash with the
// flag and marks the first four outcome values unknown.
TEST(Module68MatchEndTest, TheOutcomeGoesToModule46sSplash) {
    engine::test::Reset();
    framework::AppFacade::Reset();
    uikit::UITools::CreateUI(false);
    RegisterModule46();
    struct Case {
        std::vector<int32_t> results;
        bool won;
    };
    for (const Case& c : {Case{{1}, true}, Case{{1, 0}, true}, Case{{1, 5}, true}, Case{{1, 2}, false},
                          Case{{2, 0}, false}, Case{{0}, false}}) {
        Module46Data::ResetForTests();
        Module46Data::outcomeValues = {1, 2, 3, 4, 5};
        Module68Proxy proxy;
        for (int32_t r : c.results) {
            net::Msg0283 m;
            m.result = r;
            proxy.OnMatchEnd(m);
        }
        EXPECT_EQ(Module46Data::outcomeFlag, c.won) << c.results.back();
        ASSERT_TRUE(Module46ResultSplash::instance);
        EXPECT_EQ(Module46ResultSplash::instance->outcomeFlag, c.won) << c.results.back();
        EXPECT_EQ(Module46Data::outcomeValues, (std::array<int32_t, 5>{-1, -1, -1, -1, 5}));
    }
    Module46Data::ResetForTests();
    Module46ResultSplash::instance = {};
    framework::AppFacade::Reset();
    engine::test::Shutdown();
}

// Module42's reply code 0 on Module68's map shows Module68's window, and
// Module42's activity 100000007 its panel, through what Module68 installs.
TEST(Module68ForModule42Test, Module42ShowsTheWindowAndThePanel) {
    engine::test::Reset();
    framework::AppFacade::Reset();
    uikit::UITools::CreateUI(false);
    RegisterModule68Windows();
    RegisterModule68Panel();
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = n::kModule42Module68Map;
    framework::DataManager::Instance().LocalPlayer = own;
    InstallModule68Services();
    EXPECT_TRUE(Module42Data::DispatchCode(n::kModule42Code0));
    ASSERT_TRUE(Module68Window::Current);
    EXPECT_TRUE(Module68Window::Current->IsOpen());
    auto* views = engine::Service<IModule42Module68Views>::Find();
    ASSERT_NE(views, nullptr);
    views->ShowModule68Panel();
    ASSERT_TRUE(Module68Panel::Current);
    EXPECT_TRUE(Module68Panel::Current->gameObject()->activeInHierarchy());
    engine::Service<IModule42Module68Views>::Uninstall(views);
    Module68Window::Current = {};
    Module68Panel::Current = {};
    framework::DataManager::Instance().LocalPlayer.reset();
    framework::AppFacade::Reset();
    engine::test::Shutdown();
}

// The window opened while the scene's timed-number overlay counts shows a
// countdown one below the overlay's count; each tick writes the count, and
// the tick that writes 1 also takes the label away (so 1 never stays on
// screen). A count below 2, or no overlay, shows no label.
TEST(Module68WindowCountdownTest, TheLabelFollowsTheOverlaysCount) {
    struct Case {
        int32_t overlay;  // -1: no overlay
        int32_t start;
        std::vector<std::string> ticks;  // the text written at each tick while the label lives
    };
    const Case cases[] = {
        {3, 2, {"还有2s", "还有1s"}},
        {2, 1, {"还有1s"}},
        {1, 0, {}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        engine::test::Reset();
        framework::AppFacade::Reset();
        uikit::UITools::CreateUI(false);
        RegisterModule68Windows();
        framework::TextTable::Load("100814=还有{0}\n");
        if (c.overlay >= 0) ui::TimedSpriteNumber::Instance()->value = c.overlay;
        Module68Window* window = Module68Window::Instance();
        window->Show();
        engine::test::Step(2);
        EXPECT_EQ(bool(window->CountdownLabel), !c.ticks.empty()) << c.overlay;
        EXPECT_EQ(Module68Window::Countdown, c.start) << c.overlay;
        std::vector<std::string> written;
        while (window->CountdownLabel && written.size() < 5) {
            // The label goes at the end of the frame: its last text is still read.
            const uikit::UILabel* label = window->CountdownLabel.get();
            window->OnCountdownTick();
            written.push_back(label->GetText());
        }
        EXPECT_EQ(written, c.ticks) << c.overlay;
        EXPECT_FALSE(window->CountdownLabel) << c.overlay;
        EXPECT_EQ(Module68Window::Countdown, 0) << c.overlay;
        window->Close();
        Module68Window::Current = {};
        ui::TimedSpriteNumber::Close();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
}
