// The developer commands typed into the chat reach what the client
// installs: the device overlay, the scene tree viewer and the quest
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
#include "features/debug/DeviceInfoOverlay.h"
#include "features/debug/SceneTreeViewer.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/module94/QuestViews.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/mvc/Services.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/main/SessionGlobals.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Installs the debug windows and services, then runs each command word through
// DeveloperCommands::Run and checks the object or log line that comes of it. SetUp creates the two
// roots the results hang under, the UI root for the overlay and the scene root for the tree
// viewer, and starts copying engine log messages into log_. The overlay instance, quest registry,
// object cache and settings flag are shared by the whole process, so TearDown puts them back
// before the engine shuts down.
class DeveloperCommandsInTheClient : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // The cache is emptied here and again in TearDown, so no lookup returns an object that
        // belonged to another test's scene.
        ui::GameObjectUtil::ResetCache();
        RegisterDebugWindow();
        SceneTreeViewer::RegisterType();
        InstallQuestStateDump();
        InstallDebugServices();
        uiRoot_ = uikit::UITools::CreateUI(false);
        // The scene root must carry this fixed name; the viewer test expects to find its panel
        // under this object.
        sceneRoot_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[3]);
        scene::DeveloperSettings::Enabled = true;
        // The listener captures this and writes to log_, so it has to be removed by its id before
        // the fixture is destroyed.
        logId_ = engine::Debug::AddListener(
            [this](std::string_view m, std::string_view, engine::LogType) { log_.emplace_back(m); });
    }
    void TearDown() override {
        engine::Debug::RemoveListener(logId_);
        scene::DeveloperSettings::Enabled = false;
        DeviceInfoOverlay::instance = {};
        Module94Registry::ResetForTests();
        ui::GameObjectUtil::ResetCache();
        engine::test::Shutdown();
    }
    bool Logged(const std::string& line) const {
        // Compares whole messages, so a line with extra text before or after does not count.
        for (const auto& l : log_)
            if (l == line) return true;
        return false;
    }
    // The slots as they were, put back at the end.
    engine::ScopedService<scene::IDeveloperCommandTargets> keepTargets_{
        engine::Service<scene::IDeveloperCommandTargets>::Find()};
    // These members are built before SetUp runs, so Find still sees the service from before
    // InstallDebugServices and InstallQuestStateDump, and they are destroyed only after TearDown.
    engine::ScopedService<IDebugCommandTargets> keepDebug_{engine::Service<IDebugCommandTargets>::Find()};
    engine::ScopedService<scene::IQuestStateDump> keepDump_{engine::Service<scene::IQuestStateDump>::Find()};
    engine::Handle<uikit::UIRenderPanel> uiRoot_;
    engine::Handle<engine::GameObject> sceneRoot_;
    std::vector<std::string> log_;
    int logId_ = 0;
};

}  // namespace

TEST_F(DeveloperCommandsInTheClient, TheDeviceOverlayShowsTheDevicesValuesAboveTheWindows) {
    // The device's values live in the session's values.
    engine::ScopedService<framework::ISessionValues> values(&scene::SessionGlobals::Service());
    framework::DeviceInfo::SetDeviceModel(std::string("Dev Phone"));
    scene::DeveloperCommands::Run("deviceinfo");
    DeviceInfoOverlay* overlay = DeviceInfoOverlay::instance.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->shown);
    EXPECT_EQ(overlay->transform()->parent(), uiRoot_->transform());
    EXPECT_EQ(overlay->transform()->localPosition(), engine::Vector3(-345, 322, 0));
    EXPECT_EQ(overlay->panel->GetDepth(), DeviceInfoOverlay::kDepth);
    EXPECT_NE(overlay->label->GetText().find("model: Dev Phone"), std::string::npos) << overlay->label->GetText();
    // A second command shows the same overlay again.
    overlay->gameObject()->SetActive(false);
    scene::DeveloperCommands::Run("deviceinfo");
    // The same pointer shows that the command reused the hidden overlay instead of building a
    // second one.
    EXPECT_EQ(DeviceInfoOverlay::instance.get(), overlay);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    // The device model was written into the session's static values, so they are reset while the
    // service slot is still in place.
    scene::SessionGlobals::Reset();
}

TEST_F(DeveloperCommandsInTheClient, TheDeveloperPanelIsTheSceneTreeViewerUnderTheSceneRoot) {
    scene::DeveloperCommands::Run("devpanel");
    engine::test::Step(1);
    auto viewer = engine::FindObjectOfType<SceneTreeViewer>(true);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->transform()->parent(), sceneRoot_->transform());
}

TEST_F(DeveloperCommandsInTheClient, TheStateDumpWritesTheQuestRegistryToTheLog) {
    Module94Registry& registry = Module94Registry::Instance();
    // Record 7001 with second argument 2 should come out as one line: 7001, the separator, then 2.
    registry.AddRecord(registry.CreateRecord(7001, 2, {}));
    scene::DeveloperCommands::Run("dumpstate");
    EXPECT_TRUE(Logged(names::kQuestDumpHeaderA));
    EXPECT_TRUE(Logged(std::string("7001") + names::kQuestDumpSeparator + "2"));
    // Drops the dump's lines, so the check after the next command sees only what that command
    // logged.
    log_.clear();
    scene::DeveloperCommands::Run("updatelog");
    EXPECT_TRUE(log_.empty());
}
