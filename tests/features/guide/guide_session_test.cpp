// The guide session's start, reset and screen clearing: a guide stops the
// walking own character, the clearing closes what covers a guide (only the
// windows that are open, the chat panel only while it is expanded), a marker
// shown on the touch mask clears the overlays over it, the reset hides the
// mask and the tip view, the action indicator ends the quest action step,
// and the guide's feature switches answer the mask's flag and its level
// gate.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuidanceServices.h"
#include "features/guidance/GuideSession.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/TouchMask.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/services/ActionIndicator.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PopupNames.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {

// Module20's count window: how often the guide closed it.
struct CountView final : IGuideCountView {
    void CloseCountView() override { ++closes; }
    int closes = 0;
};

class GuideSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        GuideSession::ResetForTests();
        FeatureIntroOverlay::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own_;
        // The row is keyed by the window name that the start test passes to StartGuide; that test
        // expects the introduction to come up for it.
        framework::ConfigTables::Instance().SetTableForTests(
            "featuretip", framework::Json::Deserialize(R"({"Module88Window": ["", "", "guide"]})"));
        // This static pointer outlasts a single test, so it is cleared here and again in TearDown
        // rather than left on an earlier table.
        ui::GameGlobals::TipTable = nullptr;
    }
    void TearDown() override {
        // The mask, the chat and window flags and the switched features are statics that the tests
        // write directly, so they are put back here; otherwise an expanded chat, for example,
        // would change what the next clearing sends.
        TouchMask::Close();
        ChatPanelShared::expanded = false;
        Module43Shared::windowOpen = false;
        scene::LocalPlayer::ResetInstance();
        scene::ActionIndicator::Reset();
        FeatureIntroOverlay::ResetForTests();
        GuideSession::ResetForTests();
        ui::GameGlobals::TipTable = nullptr;
        ui::GameGlobals::ResetOpenFeatures();
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // The windows closed by the window-open notifications recorded.
    static std::vector<std::string> Closed(const test::NotificationRecorder& windows) {
        std::vector<std::string> names;
        // A close travels as a window-open request with openArgument -1 and mode 2; requests that
        // really open a window are skipped. TryAs yields nothing for other bodies, such as the
        // chat mode's number, so a recorder listening to both notifications can be passed in. The
        // names keep the order of sending.
        for (const auto& e : windows.entries)
            if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>();
                r && r->openArgument == -1 && r->mode == 2)
                names.push_back(r->windowName);
        return names;
    }

    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<uikit::UIRenderPanel> root_;
    CountView countView_;
    // The registration points at `countView_`, so it is declared after it and is destroyed before
    // it.
    engine::ScopedService<IGuideCountView> countSlot_{&countView_};
};

}  // namespace

TEST_F(GuideSessionTest, AGuideStartsOnlyWithTheOwnCharacterStandingAndItsTargetDropped) {
    // The walking round shows that the start stops the character; the standing round shows that
    // the target is dropped even when there is no walk to stop.
    for (bool walking : {true, false}) {
        scene::LocalPlayer& player = scene::LocalPlayer::Create();
        player.moving = walking;
        player.targetId = 3001;
        GuideSession::StartGuide(std::string("Module88Window"));
        EXPECT_TRUE(GuideSession::IsCurrent(std::string("Module88Window"))) << walking;
        EXPECT_FALSE(player.IsMoving()) << walking;
        EXPECT_EQ(player.targetId, 0) << "the clearing drops what the player walked to";
        EXPECT_TRUE(FeatureIntroOverlay::shown) << "the feature's introduction";
        // The session, the introduction flag and the character are reset inside the loop, because
        // a flag left from the first round would let the second one pass without showing anything.
        GuideSession::ResetForTests();
        FeatureIntroOverlay::ResetForTests();
        scene::LocalPlayer::ResetInstance();
    }
}

TEST_F(GuideSessionTest, TheClearingClosesWhatIsOpenAndCollapsesOnlyAnExpandedChat) {
    const std::string guideWindow = names::kGuideWindowName;
    const std::string module46 = names::kModule46WindowName;
    const std::string module43 = names::kModule43WindowName;
    struct Case {
        bool chatExpanded, module43Open;
        std::vector<std::string> beforeOpen;
    };
    // In the first case nothing optional is open, so the guide window and Module46 are the two
    // closed. In the second Module43 is open and is closed as well, after those two.
    for (const Case& c :
         {Case{false, false, {guideWindow, module46}}, Case{true, true, {guideWindow, module46, module43}}}) {
        ChatPanelShared::expanded = c.chatExpanded;
        Module43Shared::windowOpen = c.module43Open;
        test::NotificationRecorder windows({framework::kWindowOpen.Name(), names::kChatSetModeNote});
        countView_.closes = 0;
        std::vector<int32_t> chatModes;
        // The chat modes gather in a list outside the recorder, so they survive the clearing of
        // its entries between the two operations and can be counted together at the end.
        auto takeChat = [&] {
            for (const auto& e : windows.entries)
                if (e.name == names::kChatSetModeNote) chatModes.push_back(e.body.As<int32_t>());
        };
        GuideSession::BeforeOpen();
        EXPECT_EQ(Closed(windows), c.beforeOpen);
        // The counter was zeroed at the top of the round, so 1 is this BeforeOpen call's own
        // close.
        EXPECT_EQ(countView_.closes, 1) << "Module20's count window closes when it exists";
        takeChat();
        // Dropping the entries keeps the closes of BeforeOpen out of the list compared after
        // CloseOverlays. takeChat has to run first, or its chat notes would be lost.
        windows.entries.clear();
        GuideSession::CloseOverlays();
        EXPECT_EQ(Closed(windows), (std::vector<std::string>{guideWindow, ui::popup::kPositionedObjectName,
                                                             names::kHubMapResultWindowName}));
        takeChat();
        // Each operation sends mode 0 once, which makes {0, 0} for an expanded chat. The flag is
        // still set at the second operation, because sending the note does not collapse anything
        // in this test.
        const std::vector<int32_t> expected = c.chatExpanded ? std::vector<int32_t>{0, 0} : std::vector<int32_t>{};
        EXPECT_EQ(chatModes, expected) << "the collapsed form, once by each operation, only while expanded";
    }
}

TEST_F(GuideSessionTest, AMarkerShownOnTheMaskClearsTheOverlaysOverIt) {
    GuideMaskHooks hooks;
    // The mask reaches the guide through these hooks, so they must be registered before Show for
    // the marker to close anything.
    engine::ScopedService<ITouchMaskHooks> hookSlot(&hooks);
    test::NotificationRecorder windows({framework::kWindowOpen.Name()});
    TouchRegion region;
    region.Width = 120;
    region.Height = 60;
    TouchMask::Instance()->Show(region, nullptr, 0);
    const std::vector<std::string> closed = Closed(windows);
    // Each name is searched for instead of comparing whole lists, so neither the order nor further
    // closes are fixed by this test.
    for (const std::string& name : {std::string(names::kGuideWindowName), std::string(ui::popup::kPositionedObjectName),
                                    std::string(names::kHubMapResultWindowName)})
        EXPECT_NE(std::find(closed.begin(), closed.end(), name), closed.end()) << name;
}

TEST_F(GuideSessionTest, TheResetEndsTheGuideAndHidesTheMaskAndTheTipView) {
    // The three states are set directly, without starting a guide, so the checks below measure the
    // reset alone.
    GuideSession::guideName = "Module88Window";
    TouchMask::IsShowing = true;
    FeatureIntroOverlay::shown = true;
    GuideSession::Reset();
    EXPECT_FALSE(GuideSession::IsActive());
    EXPECT_FALSE(TouchMask::IsShowing);
    EXPECT_FALSE(FeatureIntroOverlay::shown);
}

TEST_F(GuideSessionTest, TheIndicatorsNextStateEndsTheQuestActionStepWhileTheMaskIsShown) {
    GuideSessionView session;
    engine::ScopedService<ui::IGuideSession> sessionSlot(&session);
    struct Case {
        const char* entry;
        bool maskShown;
        bool closed;
    };
    // The step ends when both conditions hold: the session is on the quest action entry and the
    // mask is up. The second case lacks the mask and the third has another entry, so in both the
    // entry id stays.
    for (const Case& c : {Case{names::kGuideActionText, true, true}, Case{names::kGuideActionText, false, false},
                          Case{"Module53", true, false}}) {
        GuideSession::entryId = c.entry;
        if (c.maskShown) {
            TouchRegion region;
            TouchMask::Instance()->Show(region, nullptr, 0);
        }
        // The state is None, so the step ends on the indicator's change itself and not on an
        // action being shown.
        scene::ActionIndicator::Instance().SetState(scene::ActionIndicatorState::None, false);
        EXPECT_EQ(!GuideSession::entryId.has_value(), c.closed) << c.entry << " " << c.maskShown;
        // The mask goes down together with the step: case one expects true && !true, which is
        // false, while case three keeps its mask because its entry was not ended.
        EXPECT_EQ(TouchMask::IsShowing, c.maskShown && !c.closed) << c.entry << " " << c.maskShown;
        // The third case leaves the mask up, and a mask carried into another round would falsify a
        // case that needs it hidden.
        TouchMask::Close();
    }
}

TEST_F(GuideSessionTest, TheFeatureSwitchesAnswerTheMaskAndTheLevelGateAndOpenTheGlobalsFeatures) {
    GuideSwitches switches;
    // The framework's service functions below answer through this registration, so it has to be in
    // place before the first of them is called.
    engine::ScopedService<framework::IFeatureSwitches> slot(&switches);
    // Both flags are checked while down before they are raised, so the later true comes from the
    // static being read at the time of the call and not from a fixed answer.
    EXPECT_FALSE(framework::services::TouchMaskShown());
    TouchMask::IsShowing = true;
    EXPECT_TRUE(framework::services::TouchMaskShown());
    TouchMask::IsShowing = false;
    EXPECT_FALSE(framework::services::DimOverlayShown());
    FeatureIntroOverlay::shown = true;
    EXPECT_TRUE(framework::services::DimOverlayShown()) << "the feature introduction dims the guide's window";
    FeatureIntroOverlay::shown = false;
    EXPECT_EQ(framework::services::GuideLevelThreshold(), 30) << "the own-character handler's level gate";
    // The feature is opened through the framework and read back from the UI's globals. The second
    // argument of the query is false, and the true result shows that the switch was stored there.
    framework::services::SetFeatureOpen("Module62Window", true);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Module62Window", false));
}
