// The PK mode panel: the build after the atlas, the drop-down, a picked
// mode sent at once or after the confirmation, the check box that turns
// the confirmation off, and the maps and levels where the mode stays.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/combat/PkModePanel.h"
#include "scene/main/OwnCharacterServices.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using scene::PkMode;
using scene::PkModePanel;

namespace {

// Drives PkModePanel against a local player record and a small config table, with no scene around
// it. SetUp loads the table first, shares the record through DataManager, and only then creates
// the panel, which a test builds with a null atlas. Clicks go in through Pick or the label's
// relay, and a NotificationRecorder shows what was sent. The mode can live in three places, the
// panel, the player's record and GameGlobals::RouteMode, and the tests check which of them a step
// changes.
class PkPanel : public ::testing::Test {
protected:
    void SetUp() override {
        scene::test::StartWithConfigTable(PkModePanel::kConfigTable,
                                          R"({"fixedMaps": ["30501"], "fixedMapsText": "not here"})");
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Level = 30;
        own_->MapId = 10001;
        framework::DataManager::Instance().LocalPlayer = own_;
        // This flag is static and one test turns it off, so it is set again here and in TearDown
        // to keep the tests independent of their order.
        PkModePanel::askBeforeChange = true;
        go_ = engine::GameObject::Create("PkPanel");
        panel_ = go_->AddComponent<PkModePanel>().get();
    }
    void TearDown() override {
        // The shared panel is static as well; left in place after a test that called Start, it
        // would carry over into the next one.
        PkModePanel::ClearShared();
        PkModePanel::askBeforeChange = true;
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        engine::test::Shutdown();
    }
    // Hands the row's object straight to the click handler, without the relay that the label test
    // goes through.
    void Pick(int32_t mode) { panel_->OnModeClick(panel_->Row(mode)->gameObject()); }
    bool DialogShown() const { return ui::ConfirmDialog::isShowing; }

    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<engine::GameObject> go_;
    PkModePanel* panel_ = nullptr;
};

TEST_F(PkPanel, ARefreshBeforeTheBuildIsShownOnceBuilt) {
    // The refresh writes the record and the route mode at once, though no widget exists yet; the
    // later build picks up the stored mode.
    panel_->Refresh(PkMode::AllButGuild);
    EXPECT_EQ(own_->PkMode, PkMode::AllButGuild);
    EXPECT_EQ(ui::GameGlobals::RouteMode, PkMode::AllButGuild) << "the hostility rule reads it";
    EXPECT_FALSE(panel_->IsBuilt());
    panel_->Build(nullptr);
    EXPECT_TRUE(panel_->IsBuilt());
    EXPECT_EQ(panel_->GetMode(), PkMode::AllButGuild);
    // The icon's name is the prefix plus the mode's number, the same 3 that FromName gives for
    // "pkguild".
    EXPECT_EQ(panel_->CurrentIcon()->GetSpriteName(), std::string(PkModePanel::kIconPrefix) + "3");
    EXPECT_EQ(panel_->Row(4)->gameObject()->name(), "PkMarked");
    EXPECT_FLOAT_EQ(panel_->Row(4)->transform()->localPosition().y, -351);
    EXPECT_EQ(PkMode::FromName("pkguild"), 3);
}

TEST_F(PkPanel, TheLabelOpensAndClosesAndTheCurrentRowCloses) {
    panel_->Build(nullptr);
    uikit::UIEventRelay::Get(panel_->Label()->gameObject())->OnClick();
    EXPECT_TRUE(panel_->IsExpanded());
    EXPECT_TRUE(panel_->Row(2)->gameObject()->activeSelf());
    uikit::UIEventRelay::Get(panel_->Label()->gameObject())->OnClick();
    EXPECT_FALSE(panel_->IsExpanded());
    panel_->SetExpanded(true);
    Pick(PkMode::None);
    EXPECT_FALSE(panel_->IsExpanded());
}

TEST_F(PkPanel, ModeZeroGoesAtOnceOthersAfterTheConfirmationUntilItIsTurnedOff) {
    panel_->Build(nullptr);
    // Start from another mode, so that picking None is a real change; the pick of an already
    // current row is covered by the test above.
    panel_->Refresh(PkMode::All);
    support::NotificationRecorder sent({scene::combat_names::kPkModeChangeNotification});
    Pick(PkMode::None);
    ASSERT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(*sent.entries[0].body.TryAs<int32_t>(), PkMode::None);
    EXPECT_FALSE(DialogShown());
    Pick(PkMode::AllButTeam);
    EXPECT_EQ(sent.entries.size(), 1u) << "waits for the confirmation";
    EXPECT_TRUE(DialogShown());
    // Dismissing is not confirming: the second entry below is Marked, so the AllButTeam pick was
    // never sent.
    ui::ConfirmDialog::Instance()->Dismiss();
    PkModePanel::askBeforeChange = false;  // the check box ticked
    Pick(PkMode::Marked);
    ASSERT_EQ(sent.entries.size(), 2u);
    EXPECT_EQ(*sent.entries[1].body.TryAs<int32_t>(), PkMode::Marked);
}

TEST_F(PkPanel, TheModeStaysOnListedMapsAndBelowLevel25) {
    panel_->Build(nullptr);
    support::NotificationRecorder sent({scene::combat_names::kPkModeChangeNotification});
    // Level 30 is high enough, so the map listed in SetUp's table is the sole reason for the
    // refusal.
    own_->MapId = 30501;
    EXPECT_FALSE(panel_->CanChangeMode());
    own_->MapId = 10001;
    own_->Level = 24;
    EXPECT_FALSE(panel_->CanChangeMode());
    // The level is still 24 here: map 60001 lifts the level limit that holds on 10001.
    own_->MapId = 60001;
    EXPECT_TRUE(panel_->CanChangeMode());
    own_->MapId = 10001;
    Pick(PkMode::None);
    EXPECT_TRUE(sent.entries.empty());
}

// The attack rules ask the shared panel for the mode: a record that came
// in since the panel last showed a mode does not change what they see, and
// without a panel the own record's mode holds.
TEST_F(PkPanel, TheAttackRulesReadTheModeOfTheSharedPanel) {
    scene::SceneCombatWorld world;
    // Called by hand because no frame is stepped here; Start is what makes this panel the shared
    // one.
    panel_->Start();
    ASSERT_EQ(PkModePanel::GetShared(), panel_);
    panel_->Refresh(PkMode::None);
    // Written past the panel on purpose, so that record and panel disagree and the next check
    // shows which one is read.
    own_->PkMode = PkMode::AllButGuild;
    EXPECT_EQ(world.PanelPkMode(), PkMode::None);
    PkModePanel::ClearShared();
    EXPECT_EQ(world.PanelPkMode(), PkMode::AllButGuild);
}

}  // namespace
