// The developer shortcuts: off without the developer setting, the keys on
// a desktop (once on a phone), the command field; and the configured info
// popup they open.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/InputEvents.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/services/DevShortcuts.h"
#include "scene/services/InfoPopup.h"
#include "scene/state/SceneState.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/TextureView.h"

using scene::DeveloperSettings;
using scene::DevShortcuts;
using scene::InfoPopup;

namespace {

// Covers the developer keys and the info popup, each with its own fixture. Key events are only
// queued by this helper; an engine step delivers them, and the tests then read the shortcut
// component's fields or the recorded window notifications. The popup tests load a two-entry config
// table, open popups by id, run a frame and check both the popup and the notifications about its
// state. Order counts throughout: the developer setting and the platform are set before the frames
// that read them.
void Key(int code, bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.keyCode = code;
    engine::InputEvents::Push(e);
}

// Every window name is known and opens.
struct Views : framework::IViewRegistry {
    // Keeps just the open flag; positions and names are accepted and dropped.
    struct View : framework::IRegisteredView {
        bool open = false;
        bool IsOpen() const override { return open; }
        engine::Vector3 OpenPosition() const override { return {}; }
        void SetOpenPosition(float, float, float) override {}
        void Open(int32_t) override { open = true; }
        void Close() override { open = false; }
        void SetObjectName(const std::string&) override {}
    };
    // An unknown name gets a view on first request. Pointers into a std::map stay valid as more
    // names are added, so a view handed out earlier can still be used.
    framework::IRegisteredView* Get(const std::string& name, bool) override { return &views[name]; }
    std::map<std::string, View> views;
};

class DevKeys : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        scene::RegisterSceneTypes();
        framework::AppFacade::Reset();
        // The platform is a process-wide setting, so it is saved here and put back in TearDown.
        platform_ = engine::Application::platform();
        // A desktop platform, where the keys are read in every frame; the phone test overrides it
        // before attaching.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        go_ = engine::GameObject::Create("Dev");
    }
    void TearDown() override {
        // A static setting: left on, it would reach the next test, and the first one below relies
        // on it being off.
        DeveloperSettings::Enabled = false;
        engine::Application::SetPlatform(platform_);
        engine::test::Shutdown();
    }
    // Presses and releases the keys in one frame (shift held throughout when asked).
    void Release(std::initializer_list<int> keys, bool shift = false) {
        // Shift goes down first and comes up only after the frame with the other releases, so it
        // is held on both edges of the keys.
        if (shift) Key(engine::KeyCode::LeftShift, true);
        for (int k : keys) Key(k, true);
        // All presses land in one frame and all releases in the next.
        engine::test::Step();
        for (int k : keys) Key(k, false);
        engine::test::Step();
        if (shift) Key(engine::KeyCode::LeftShift, false);
        // Delivers shift's release, so that a following call does not start with it held.
        engine::test::Step();
    }
    engine::RuntimePlatform platform_;
    engine::Handle<engine::GameObject> go_;
    Views views_;
    // Declared after the registry and so destroyed before it. It is installed when the fixture is
    // built, ahead of SetUp.
    engine::ScopedService<framework::IViewRegistry> viewSlot_{&views_};
};

TEST_F(DevKeys, NothingIsAddedWithoutTheDeveloperSetting) {
    EXPECT_EQ(DevShortcuts::Attach(go_.get()), nullptr);
    EXPECT_FALSE(go_->GetComponent<DevShortcuts>());
}

TEST_F(DevKeys, ShiftWithTAndBOpensBothWindowsAndF1TogglesTheField) {
    // Must come before Attach, which reads the setting and returns null without it.
    DeveloperSettings::Enabled = true;
    DevShortcuts* dev = DevShortcuts::Attach(go_.get());
    ASSERT_NE(dev, nullptr);
    // Listens for window openings only, so the size of its list is the number of windows asked
    // for.
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    Release({DevShortcuts::kT, DevShortcuts::kB}, true);
    ASSERT_EQ(opened.entries.size(), 2u);
    // TryAs gives null for a body of another type, hence the assertion before the name is read.
    const auto* first = opened.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowName, DevShortcuts::kFirstWindow);
    // Set while the field is hidden; showing and hiding it again must not clear the text.
    dev->commandText = "typed";
    Release({DevShortcuts::kF1});
    EXPECT_TRUE(dev->commandFieldShown);
    Release({DevShortcuts::kF1});
    EXPECT_FALSE(dev->commandFieldShown);
    EXPECT_EQ(dev->commandText, "typed");
}

TEST_F(DevKeys, OnAPhoneOnlyTheFirstFrameReadsTheKeys) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    DeveloperSettings::Enabled = true;
    DevShortcuts* dev = DevShortcuts::Attach(go_.get());
    // Press and release are both queued ahead of the single step, because only the first frame
    // reads keys; Release would spread them over later frames.
    Key(DevShortcuts::kF1, true);
    Key(DevShortcuts::kF1, false);
    engine::test::Step();  // the first frame: read once
    EXPECT_TRUE(dev->onPhone);
    // The test takes whatever the first frame left and only demands that later keys do not change
    // it.
    const bool shownAfterFirst = dev->commandFieldShown;
    Release({DevShortcuts::kF1});
    EXPECT_EQ(dev->commandFieldShown, shownAfterFirst);
}

class InfoPopups : public ::testing::Test {
protected:
    void SetUp() override {
        // Entry 7 has a size and no layout, 40003 a layout and no size; the tests use 8 as the id
        // that is missing.
        scene::test::StartWithConfigTable(
            InfoPopup::kConfigTable, R"({"7": {"text": "seven", "size": 0}, "40003": {"text": "camp", "layout": 1}})");
    }
    void TearDown() override {
        // Closed first, while the config table and the engine are still there.
        InfoPopup::Close();
        framework::ConfigTables::Instance().Reset();
        engine::test::Shutdown();
    }
};

// Answers for the host that the other window is open. Without it installed, the button's close is
// reported.
struct Module68Open : scene::IInfoPopupHost {
    bool Module68WindowOpen() const override { return true; }
};

TEST_F(InfoPopups, ASecondIdReplacesTheFirstAndTheButtonTellsTheState) {
    support::NotificationRecorder state({InfoPopup::kStateNotification});
    InfoPopup::Open(7);
    // The popup is inspected only after a frame has run; the other tests here do the same.
    engine::test::Step();
    InfoPopup* first = InfoPopup::Current();
    ASSERT_NE(first, nullptr);
    // Entry 7 has no layout and so no side picture, and its title is 230 wide.
    EXPECT_EQ(first->titlePicture->GetWidth(), 230);
    EXPECT_FALSE(first->sidePicture);
    // Opened without closing the first: the second takes its place as the current popup.
    InfoPopup::Open(40003);
    engine::test::Step();
    InfoPopup* second = InfoPopup::Current();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id, 40003);
    EXPECT_EQ(second->titlePicture->GetWidth(), 148);
    EXPECT_EQ(second->titlePicture->GetHeight(), 44);
    EXPECT_TRUE(second->sidePicture);
    second->OnButton(nullptr);
    EXPECT_EQ(InfoPopup::Current(), nullptr);
    // The replaced popup sends no closed state, or there would be four entries.
    EXPECT_EQ(state.entries.size(), 3u) << "open, open, closed";
    Module68Open host;
    engine::ScopedService<scene::IInfoPopupHost> slot(&host);
    InfoPopup::Open(7);
    engine::test::Step();
    InfoPopup::Current()->OnButton(nullptr);
    // The three from before plus this opening; the close adds nothing.
    EXPECT_EQ(state.entries.size(), 4u) << "no closed state while Module68's window is open";
}

TEST_F(InfoPopups, AnIdWithoutEntryClosesAtOnce) {
    EXPECT_EQ(InfoPopup::GetEntry(8), nullptr);
    // Opening an unknown id is allowed: nothing is left after one frame, and the caller need not
    // check first.
    InfoPopup::Open(8);
    engine::test::Step();
    EXPECT_EQ(InfoPopup::Current(), nullptr);
}

// The map entry's banner: the popup of the current map's id, only for a map
// the popup's table lists.
TEST_F(InfoPopups, TheMapBannerIsThePopupOfAListedMap) {
    support::NotificationRecorder state({InfoPopup::kStateNotification});
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    // 8 is not in the table, so the banner is not even tried: no state is sent either.
    own->MapId = 8;
    scene::SceneState::ShowMapBanner();
    engine::test::Step();
    EXPECT_EQ(InfoPopup::Current(), nullptr);
    EXPECT_TRUE(state.entries.empty());
    // The same player object is changed in place, so the second call must read the map id anew.
    own->MapId = 40003;
    scene::SceneState::ShowMapBanner();
    engine::test::Step();
    ASSERT_NE(InfoPopup::Current(), nullptr);
    EXPECT_EQ(InfoPopup::Current()->id, 40003);
    EXPECT_EQ(state.entries.size(), 1u);
    // This fixture does not save or restore the player, so the test clears it itself.
    framework::DataManager::Instance().LocalPlayer.reset();
}

}  // namespace
