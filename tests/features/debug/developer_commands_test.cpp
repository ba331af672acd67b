// The developer commands typed into the chat reach what the client
// installs: the performance monitor, the scene tree viewer and the quest
// registry's dump; the update log's word changes nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/debug/DebugWindow.h"
#include "features/debug/SceneTreeViewer.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/module94/QuestViews.h"
#include "framework/mvc/Services.h"
#include "scene/dev/DeveloperTools.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {

// Each test runs a command word through DeveloperCommands with the client's debug services
// installed, then looks at what it reached: a service, the object tree or the log lines gathered
// here. The ScopedService members are built before SetUp and destroyed after TearDown, so whatever
// SetUp installs in those slots is replaced by the earlier services at the end.
class DeveloperCommandsInTheClient : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset first, since the UI root and scene root created below have to live
        // in the fresh engine.
        engine::test::Reset();
        ui::GameObjectUtil::ResetCache();
        RegisterDebugWindow();
        SceneTreeViewer::RegisterType();
        InstallQuestStateDump();
        InstallDebugServices();
        uiRoot_ = uikit::UITools::CreateUI(false);
        // The viewer's parent is expected to be this object, so it carries the fixed name the
        // client code looks up.
        sceneRoot_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[3]);
        scene::DeveloperSettings::Enabled = true;
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        logId_ = engine::Debug::AddListener(
            [this](std::string_view m, std::string_view, engine::LogType) { log_.emplace_back(m); });
    }
    void TearDown() override {
        engine::Debug::RemoveListener(logId_);
        scene::DeveloperSettings::Enabled = false;
        Module94Registry::ResetForTests();
        ui::GameObjectUtil::ResetCache();
        engine::test::Shutdown();
    }
    // Whole lines are compared, so a line that merely contains the text does not count.
    bool Logged(const std::string& line) const {
        for (const auto& l : log_)
            if (l == line) return true;
        return false;
    }
    // The slots as they were, put back at the end.
    engine::ScopedService<scene::IDeveloperCommandTargets> keepTargets_{
        engine::Service<scene::IDeveloperCommandTargets>::Find()};
    engine::ScopedService<IDebugCommandTargets> keepDebug_{engine::Service<IDebugCommandTargets>::Find()};
    engine::ScopedService<scene::IQuestStateDump> keepDump_{engine::Service<scene::IQuestStateDump>::Find()};
    engine::Handle<uikit::UIRenderPanel> uiRoot_;
    engine::Handle<engine::GameObject> sceneRoot_;
    std::vector<std::string> log_;
    int logId_ = 0;
};

}  // namespace

TEST_F(DeveloperCommandsInTheClient, TheDeviceCommandShowsThePerformanceMonitor) {
    struct Monitor final : IPerformanceMonitorView {
        int shown = 0;
        void ShowMonitor() override { ++shown; }
    } monitor;
    // Declared after the monitor, so the slot is restored before the monitor it points to is
    // destroyed.
    engine::ScopedService<IPerformanceMonitorView> slot(&monitor);
    scene::DeveloperCommands::Run("deviceinfo");
    scene::DeveloperCommands::Run("deviceinfo");
    EXPECT_EQ(monitor.shown, 2);
}

TEST_F(DeveloperCommandsInTheClient, TheDeveloperPanelIsTheSceneTreeViewerUnderTheSceneRoot) {
    scene::DeveloperCommands::Run("devpanel");
    // One engine step runs before the viewer is searched for.
    engine::test::Step(1);
    auto viewer = engine::FindObjectOfType<SceneTreeViewer>(true);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->transform()->parent(), sceneRoot_->transform());
}

// Without an open quest window the dump ends at its error line: the
// registry is not written (the open window's dump is Module94's test).
TEST_F(DeveloperCommandsInTheClient, TheStateDumpWithoutAQuestWindowStopsAtItsError) {
    Module94Registry& registry = Module94Registry::Instance();
    // The record gives the dump something to print: had it gone past its error, the log would hold
    // 7001, the separator and 2, which the checks below rule out.
    registry.AddRecord(registry.CreateRecord(7001, 2, {}));
    scene::DeveloperCommands::Run("dumpstate");
    EXPECT_TRUE(Logged(names::kViewDumpNone));
    EXPECT_FALSE(Logged(names::kQuestDumpHeaderA));
    EXPECT_FALSE(Logged(std::string("7001") + names::kQuestDumpSeparator + "2"));
    // Clearing the lines of the dump makes the empty check below cover "updatelog" alone.
    log_.clear();
    scene::DeveloperCommands::Run("updatelog");
    EXPECT_TRUE(log_.empty());
}
