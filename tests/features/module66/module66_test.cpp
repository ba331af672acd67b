// Module66's shared data (the ranking page step, the cards' texts), the
// map event overlay (its countdown, its values set before its parts exist,
// its close) and Module67's overlay, whose instance clears when it closes.
#include "features/module66/Module66.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/instance/InfoPanel.h"
#include "features/module66/Module66Data.h"
#include "features/module67/Module67.h"
#include "features/names/FeatureNames.h"
#include "features/world/MapOverlay.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Gives the overlay tests an engine, a UI root and a small text table without a server. Both
// overlays keep static handles, so these are cleared before and after each test; otherwise Open
// could hand back an overlay from an earlier one.
class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        RegisterModule67();
        ui::UIRoots::Reset();
        framework::TextTable::ResetForTests();
        // The table holds just the texts the tests read. The {0} in the last two is replaced by
        // the value, so a count of 3 reads 人数3.
        framework::TextTable::Load(
            "mapoverlay.countdown=剩余：\nmapoverlay.kind=类型：\n110253=采集\n102425=时间{0}\n102426=人数{0}\n");
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        MapOverlay::Instance = {};
        MapOverlay::IsOpen = false;
        Module67Overlay::Instance = {};
    }
    void TearDown() override {
        // The static handles are dropped before the engine shuts down, so none is left referring
        // to an object of an engine that is gone.
        MapOverlay::Instance = {};
        MapOverlay::IsOpen = false;
        Module67Overlay::Instance = {};
        framework::TextTable::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::test::Step();
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

TEST(Module66Data, StepPageStaysWithinTheRange) {
    struct Case {
        int32_t page, count, step, expected;
    };
    // A step of 1 or -1 stays between 1 and PageCount: 3 of 3 stays 3, and 1 stepped back stays 1.
    // With no pages the result is 0. The other steps tried, 7 and 0, go to page 1 instead of being
    // added to page 4.
    for (const Case& c : {Case{3, 3, 1, 3}, Case{2, 3, 1, 3}, Case{3, 0, 1, 0}, Case{1, 5, -1, 1}, Case{5, 5, -1, 4},
                          Case{4, 9, 7, 1}, Case{4, 9, 0, 1}}) {
        Module66Data::Page = c.page;
        Module66Data::PageCount = c.count;
        EXPECT_EQ(Module66Data::StepPage(c.step), c.expected) << c.page << "/" << c.count << " step " << c.step;
        // StepPage stores the new page as well as returning it, so a caller must not assign or
        // step it a second time.
        EXPECT_EQ(Module66Data::Page, c.expected);
    }
    Module66Data::ResetForTests();
}

// The target the server names through Module66 is the hostility rule's
// second protected entity: while it is set, that entity is no opponent.
TEST(Module66Data, TheTargetIsNeverTakenForAnOpponent) {
    ui::GameGlobals::StaticInit();
    framework::LocalPlayerData own;
    own.MapId = 40500;
    framework::EntityData target;
    target.EntityId = 77;
    target.Kind = ui::GameGlobals::kProtectedKind;
    // Setting the target is enough for ProtectedEntityB to read the same id; no call is needed to
    // bring the two together.
    Module66Target::TargetId = 77;
    EXPECT_EQ(ui::GameGlobals::ProtectedEntityB, 77);
    EXPECT_FALSE(ui::GameGlobals::IsHostile(target, own));
    Module66Data::ResetForTests();
    EXPECT_EQ(ui::GameGlobals::ProtectedEntityB, 0);
    // The same entity on the same map is hostile once the target is cleared, which shows that the
    // id alone protected it above.
    EXPECT_TRUE(ui::GameGlobals::IsHostile(target, own));
}

TEST(Module66Data, UnknownKindsHaveNoCardTexts) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("102406=猛攻\n102402=选这个\n");
    EXPECT_EQ(Module66Data::CardTitle(0), "猛攻");
    EXPECT_EQ(Module66Data::CardCaption(2), "选这个");
    // Valid kinds are 0 to 2, so -1 and 3 sit just outside the range and 100 far beyond it. They
    // yield empty strings, not a failure.
    for (int32_t kind : {-1, 3, 100}) {
        EXPECT_EQ(Module66Data::CardTitle(kind), "");
        EXPECT_EQ(Module66Data::CardText(kind), "");
        EXPECT_EQ(Module66Data::CardImagePath(kind), "");
    }
    EXPECT_NE(Module66Data::CardImagePath(1), Module66Data::CardImagePath(2));
    framework::TextTable::ResetForTests();
}

// The module's name on the shared fixture's tests.
using Module66Overlay = OverlayTest;

TEST_F(Module66Overlay, TheMapOverlayShowsValuesSetBeforeItsPartsAndCountsDownToZero) {
    MapOverlay* overlay = MapOverlay::Open();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(MapOverlay::Open(), overlay) << "one overlay";
    // The values arrive before the labels exist, so the overlay has to keep them until its parts
    // are built. 65 seconds reads 01:05, and the last argument selects the kind text, 0 giving 采集.
    overlay->SetData(65, "3/10", "7", 0);
    EXPECT_TRUE(MapOverlay::IsOpen);
    EXPECT_FALSE(overlay->CountdownLabel) << "the parts come on the next frame";
    Frame();
    ASSERT_TRUE(overlay->CountdownLabel);
    EXPECT_EQ(overlay->CountdownLabel->GetText(), "剩余：01:05");
    EXPECT_EQ(overlay->KindLabel->GetText(), "类型：采集");
    EXPECT_EQ(overlay->transform()->localPosition(), engine::Vector3(25, 396, 0));
    // Tick is called directly and takes off one second, so the test does not depend on frame time.
    overlay->Tick();
    EXPECT_EQ(overlay->CountdownLabel->GetText(), "剩余：01:04");
    overlay->SetData(1, "", "", 3);
    EXPECT_EQ(overlay->KindLabel->GetText(), "类型：") << "an unknown kind adds nothing";
    // Starting from 1 second, the first tick reaches 0 and the other two must leave it there, not
    // run below zero.
    for (int i = 0; i < 3; ++i) overlay->Tick();
    EXPECT_EQ(overlay->Seconds, 0);
    EXPECT_EQ(overlay->CountdownLabel->GetText(), "剩余：00:00");

    overlay->Close();
    EXPECT_FALSE(MapOverlay::IsOpen);
    EXPECT_FALSE(MapOverlay::Instance);
    Frame();
    MapOverlay* next = MapOverlay::Open();
    EXPECT_NE(next, nullptr);
    // Close goes by the open mark, which comes with SetData and not with Open.
    next->Close();  // not open: nothing happens
    EXPECT_TRUE(MapOverlay::Instance) << "a close before any SetData keeps the overlay";
}

TEST_F(Module66Overlay, Module67sOverlayInstanceClearsWhenItCloses) {
    Module67Overlay* overlay = Module67Overlay::Open();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->localPosition(), engine::Vector3(25, 396, 0));
    // Unlike the map overlay, this one has its labels as soon as Open returns, with no frame in
    // between.
    ASSERT_TRUE(overlay->CountLabel);
    EXPECT_EQ(overlay->CountLabel->GetText(), "人数0");
    // 125 seconds is 2 minutes and 5 seconds, shown as 02:05.
    overlay->SetValues(125, 3);
    EXPECT_EQ(overlay->TimeLabel->GetText(), "时间02:05");
    EXPECT_EQ(overlay->CountLabel->GetText(), "人数3");
    const int first = overlay->GetInstanceID();  // its address may be the next one's
    overlay->Close();
    EXPECT_FALSE(Module67Overlay::Instance) << "no handle to a closed overlay";
    Frame();
    Module67Overlay* again = Module67Overlay::Open();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), first);
    // An overlay destroyed another way reads as missing too.
    engine::Object::Destroy(again->gameObject());
    // The frame lets the destruction finish. Close was not called here, so the handle has to read
    // as empty because its object is gone.
    Frame();
    EXPECT_FALSE(Module67Overlay::Instance);
    EXPECT_NE(Module67Overlay::Open(), nullptr);
}

TEST(Module66Services, AScoreRowLocatorArmsTheWalkBeforeItAsksWhereThePlayerIs) {
    framework::AppFacade::Reset();
    Module66Data::ResetForTests();
    InstallModule66Services();
    auto* locator = engine::Service<IInfoRowLocator>::Get();
    ASSERT_NE(locator, nullptr);
    support::NotificationRecorder notes({Module66Note::LocateTarget.Name()});

    // The flag and the name must be set before the notification goes out: a locate reply that
    // finds no walk pending names the player as the target instead of walking to them.
    locator->Locate("云天行");

    EXPECT_EQ(notes.entries.size(), 1u);
    EXPECT_TRUE(Module66Data::WalkPending);
    EXPECT_EQ(Module66Data::WalkName, "云天行");
    Module66Data::ResetForTests();
    framework::AppFacade::Reset();
}
