// Module29 and the two modules of its family: the server records as
// entries (stages and the training stage's test on the level), Module31's
// opening of Module30's feature, the model view's stage, scale and grade,
// the preview's level steps, the list page's marker, the info page's
// badges and level texts, the member names, the close reply's two ways, a
// task row's travel and the entry windows' close.
#include "features/module29/Module29.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../ui/UiTestSupport.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29State.h"
#include "features/module30/Module30.h"
#include "features/module31/Module31.h"
#include "features/module31/Module31EntryWindow.h"
#include "features/module31/Module31ModelView.h"
#include "features/module31/Module31Names.h"
#include "features/module78/Module78Window.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0830.h"
#include "net/messages/Msg0831.h"
#include "net/messages/Msg1132.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
namespace n = features::names;

namespace {

// Runs the module's logic without a server: replies are built by hand and passed to the proxies.
// The engine, texts, facade and module state are reset on both sides of a test because they are
// shared between tests.
class Module29Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::TextTable::ResetForTests();
        // Just the texts these tests read. The brackets round grade and stage make it visible in a
        // result which template produced which part.
        framework::TextTable::Load(
            "105469=级\n110215={0}万{1}\n110740=走了{0}\n108443=G0\n108444=G1\n108430=S0\n"
            "108431=S1\nmodule29.grade=<{0}>\nmodule29.stage=({0})\n");
        Module29State::ResetForTests();
        framework::AppFacade::Reset();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 900;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        Module29State::ResetForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Returns the same static message each time, so a second call overwrites the first result.
    // Convert a record before asking for the next one.
    static net::Msg1132& Record(int32_t id, int32_t level, int32_t training) {
        static net::Msg1132 m;
        m.entryId = id;
        m.level = level;
        m.trainingLevel = training;
        m.owned = 1;
        return m;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_F(Module29Test, ServerRecordsBecomeEntriesWithTheirStages) {
    // A tier is level / 10 + 1 and a stage is level % 10: level 19 gives tier 2, stage 9, and
    // training 12 gives tier 2. At level 0 both tiers are 0, even with a training level of 5.
    const struct {
        int32_t level, training, tierA, stageA, tierB;
    } cases[] = {{0, 5, 0, 0, 0}, {1, 0, 1, 1, 1}, {10, 12, 2, 0, 2}, {19, 0, 2, 9, 1}};
    for (const auto& c : cases) {
        Module29EntryPtr e = Module30Proxy::ToEntry(Record(4, c.level, c.training));
        EXPECT_EQ(e->TierA, c.tierA) << c.level;
        EXPECT_EQ(e->StageA, c.stageA) << c.level;
        EXPECT_EQ(e->TierB, c.tierB) << c.level;
        // Unlike the tier, this stage is not cleared at level 0: training 5 still gives 5.
        EXPECT_EQ(e->StageB, c.training % 10);
        EXPECT_FALSE(e->UsesTrackA);
    }
    EXPECT_EQ(Module30Proxy::ToEntry(Record(4, 1, 0))->State, 1);
}

TEST_F(Module29Test, Module31OpensModule30sFeatureFromLevelTen) {
    // The feature flag is global, so the test starts with it closed and closes it again at the
    // end.
    ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, false);
    EXPECT_TRUE(Module31Proxy::ToEntry(Record(1, 9, 0))->UsesTrackA);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false));
    // The returned entry is not needed: opening the feature is a side effect of the conversion.
    // Level 9 above left it closed, and 10 is the first level that opens it.
    Module31Proxy::ToEntry(Record(1, 10, 0));
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false));
    // Once open, a low entry does not close it again.
    Module31Proxy::ToEntry(Record(2, 3, 0));
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false));
    ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, false);
}

// The display reply: every player's entity keeps the shown entry and stage
// and redraws itself, only the own character's values change and only its
// reply is passed on; an unknown entity changes nothing.
TEST_F(Module29Test, TheDisplayReplyReachesThePlayersItNames) {
    ui::EntityRegistry::ResetForTests();
    // Makes a registered fake entity with its own player data. The fake counts its redraws in
    // appearances, which is how the test sees whether a reply reached it.
    auto player = [](int64_t id) {
        auto e = std::make_shared<ui::test::FakeEntity>(true);
        auto d = std::make_shared<framework::PlayerData>();
        d->EntityId = id;
        e->Init(d);
        ui::EntityRegistry::Add(e);
        return e;
    };
    auto own = player(900), other = player(901);
    // Records just the Shown notification, so the number of entries tells how many replies were
    // passed on.
    support::NotificationRecorder shown({Module29EntryNote::Shown.Name()});
    Module31Proxy proxy;
    auto reply = [&](int64_t entity, int32_t entry, int32_t level) {
        net::Msg0830 m;
        m.shown = true;
        m.entityId = entity;
        m.entryId = entry;
        m.level = level;
        proxy.OnShowResult(m);
    };
    // The character window's equipment view is open.
    engine::Handle<engine::GameObject> viewObject = engine::GameObject::Create("EquipView");
    engine::Handle<Module78EquipView> equipView = viewObject->AddComponent<Module78EquipView>();
    // The proxy finds the open view through this static handle, so setting it by hand is enough to
    // make the view count as open.
    Module78EquipView::current = engine::Handle<engine::Object>(equipView.get());
    // A reference, not a copy, so the checks after each reply see the current values.
    const auto& values = own_->Values.Values;
    // The stage kept with the entity is 25 / 10 + 1 = 3.
    reply(901, 3, 25);
    EXPECT_EQ(other->appearances, 1);
    const auto* otherShown = other->playerData->Modules.Find<Module31ShownDisplay>();
    ASSERT_NE(otherShown, nullptr) << "every named player keeps what it shows";
    EXPECT_EQ(otherShown->entryId, 3);
    EXPECT_EQ(otherShown->stage, 3);
    EXPECT_TRUE(values.empty()) << "another player's reply leaves the own values";
    EXPECT_TRUE(shown.entries.empty());
    EXPECT_FALSE(equipView->preview) << "another player's reply leaves the own preview";
    reply(900, 2, 15);
    EXPECT_TRUE(equipView->preview) << "the own reply builds the open window's preview again";
    EXPECT_EQ(own->appearances, 1);
    EXPECT_EQ(values.at(n::kModule29OwnShownEntryKey), 2);
    EXPECT_EQ(values.at(n::kModule29OwnShownStageKey), 2) << "stage = level / 10 + 1";
    ASSERT_EQ(shown.entries.size(), 1u);
    // 902 was never added to the registry, so this reply has no entity to change and must leave
    // the values of the reply before it.
    reply(902, 7, 40);
    EXPECT_EQ(values.at(n::kModule29OwnShownEntryKey), 2) << "no entity, nothing";
    EXPECT_EQ(shown.entries.size(), 1u);
    // The handle is static and would otherwise still name this test's view in later tests.
    Module78EquipView::current = {};
    ui::EntityRegistry::ResetForTests();
}

TEST_F(Module29Test, TheModelViewsStageScaleAndGrade) {
    EXPECT_EQ(Module31ModelView::StageOf(0), 1);
    EXPECT_EQ(Module31ModelView::StageOf(69), 7);
    // 70 / 10 + 1 would be 8, but the stage is capped at 7; 69 reaches 7 without the cap.
    EXPECT_EQ(Module31ModelView::StageOf(70), 7);
    EXPECT_EQ(Module31ModelView::StageOf(95), 7);
    EXPECT_EQ(Module31ModelView::ScaleOf(1), 5);
    EXPECT_EQ(Module31ModelView::ScaleOf(2), 3);
    EXPECT_EQ(Module31ModelView::ScaleOf(3), 4);
    Module31ModelView view;
    Module29UpgradeEntry e;
    e.LevelA = 0;  // stage 1, grade 0
    e.State = 1;
    // State 1 selects the reached colour and leaves the stage out. G0 is text 108443, the one for
    // grade 0.
    EXPECT_EQ(view.GradeText(e), std::string(n::kModule29ReachedColour) + "<G0>" + n::kModule29ClosingCode);
    e.State = 0;  // a preview above the entry's level also names the stage
    // S1 is text 108431, that is 108430 plus the stage 1. The closing code has to end the text in
    // both forms, or the colour would run on.
    EXPECT_EQ(view.GradeText(e), std::string(n::kModule29UnreachedColour) + "<G0>(S1)" + n::kModule29ClosingCode);
}

// A model load that brings no model still takes the previous entry's model
// away; a load the view no longer waits for changes nothing.
TEST_F(Module29Test, AFailedModelLoadLeavesNoModelOfThePreviousEntry) {
    auto go = engine::GameObject::Create("ModelView");
    auto view = go->AddComponent<Module31ModelView>();
    auto previous = engine::GameObject::Create("Previous");
    view->model = previous;
    // This path is not in the pending list, so the finished load must not touch the model on show.
    framework::LoadParam stale;
    stale.path = "not/asked";
    view->OnModelLoaded(stale);
    EXPECT_EQ(view->model.get(), previous.get());
    // The view accepts a finished load by its path, so the entry is put in by hand instead of
    // starting a real load.
    view->pending.push_back({"asked", false});
    framework::LoadParam failed;
    failed.path = "asked";
    failed.userData = engine::Value(std::string("missing"));
    view->OnModelLoaded(failed);
    // The old model is checked one step later, once its destruction has taken effect.
    engine::test::Step(1);
    EXPECT_FALSE(view->model);
    EXPECT_FALSE(previous) << "the previous model is destroyed";
    EXPECT_TRUE(view->pending.empty());
    engine::Object::DestroyImmediate(go.get());
}

TEST_F(Module29Test, ThePreviewStepsByTiersOfTwenty) {
    // A direction of 0 goes to the floor of the current tier: 45 lies in 40 to 59, so 40.
    EXPECT_EQ(Module31EntryWindow::StepPreview(45, 0), 40);
    EXPECT_EQ(Module31EntryWindow::StepPreview(45, -1), 20);
    EXPECT_EQ(Module31EntryWindow::StepPreview(20, -1), 0);
    // At the bottom there is no step down, and the result is empty rather than 0. Level 7 below
    // can still go down to 0, since it is not there yet.
    EXPECT_EQ(Module31EntryWindow::StepPreview(0, -1), std::nullopt);
    EXPECT_EQ(Module31EntryWindow::StepPreview(7, -1), 0);
    // 60 is the last tier, so a step up gives no value, while 37 goes up to the start of the next
    // tier, 40.
    EXPECT_EQ(Module31EntryWindow::StepPreview(60, 1), std::nullopt);
    EXPECT_EQ(Module31EntryWindow::StepPreview(60, -1), 40);
    EXPECT_EQ(Module31EntryWindow::StepPreview(37, 1), 40);
}

TEST_F(Module29Test, ListMarkerBadgesAndLevelTexts) {
    EXPECT_EQ(Module29ListPage::MarkerX(3, 2), 243);
    EXPECT_EQ(Module29ListPage::MarkerX(0, 2), 1);
    EXPECT_EQ(Module29ListPage::MarkerX(5, 0), 12);
    Module29InfoPage page;
    // Compares with the page's own badge list by position, so the test fixes which levels share a
    // badge and not the badges' names.
    const auto badge = [&](size_t i) { return page.badges[i].second; };
    // Levels 1 and 2 share the first badge and 3 starts the second. From 20 on the last one stays,
    // and level 0 has none.
    EXPECT_EQ(page.BadgeOf(1), badge(0));
    EXPECT_EQ(page.BadgeOf(2), badge(0));
    EXPECT_EQ(page.BadgeOf(3), badge(1));
    EXPECT_EQ(page.BadgeOf(18), badge(6));
    EXPECT_EQ(page.BadgeOf(19), badge(7));
    EXPECT_EQ(page.BadgeOf(20), badge(8));
    EXPECT_EQ(page.BadgeOf(25), badge(8));
    EXPECT_EQ(page.BadgeOf(0), "");
    EXPECT_EQ(Module29InfoPage::LevelText(1000), "1000级");
    // 1000 is the last level written with the plain suffix; 1001 goes over to the two-part text
    // 110215, with 1 in both places.
    EXPECT_EQ(Module29InfoPage::LevelText(1001), "1万1");
}

TEST_F(Module29Test, OtherMembersAreNamedWithoutTheOwnCharacter) {
    own_->TeamActive = true;
    // The own id 900 sits at index 1, so its name has to be left out by position in the parallel
    // list of names.
    own_->TeamMembers = {901, 900, 902, 903};
    own_->TeamMemberNames = {"甲", "我", "乙", "丙"};
    EXPECT_EQ(Module29State::OtherMemberNames(), (std::vector<std::string>{"甲", "乙", "丙"}));
    // The text joins just the first two of the other members; the third is left out. A party of
    // the player alone gives an empty text.
    EXPECT_EQ(Module29State::MemberNamesText(), std::string("甲") + n::kModule29MemberSeparator + "乙");
    own_->TeamMembers = {900};
    own_->TeamMemberNames = {"我"};
    EXPECT_EQ(Module29State::MemberNamesText(), "");
}

TEST_F(Module29Test, TheCloseReplyAsksAgainWithThreeMembersElseClosesTheWindow) {
    RegisterModule29();
    support::NoticeLog notices;
    support::NotificationRecorder sent({Module29Note::Request02.Name(), framework::kWindowOpen.Name()});
    Module29Proxy proxy;
    net::Msg0831 m;
    m.noticeText = "云";
    // Asking again needs both an id and three entries: two entries are too few, and five do not
    // help without the id.
    const struct {
        bool idSet;
        int32_t count;
        bool asksAgain;
    } cases[] = {{true, 3, true}, {true, 2, false}, {false, 5, false}};
    for (const auto& c : cases) {
        sent.entries.clear();
        Module29State::IdSet = c.idSet;
        Module29State::EntryCount = c.count;
        proxy.OnCloseReply(m);
        ASSERT_EQ(sent.entries.size(), 1u);
        EXPECT_EQ(sent.entries[0].name, c.asksAgain ? Module29Note::Request02.Name() : framework::kWindowOpen.Name());
        // Mode 2 in the window request is the close, the same mode the task row's travel uses
        // below.
        if (!c.asksAgain) EXPECT_EQ(sent.entries[0].body.TryAs<framework::WindowOpenRequest>()->mode, 2);
    }
    // The notice appears in each of the three cases, whichever way the reply goes, with the
    // reply's text put into 110740.
    EXPECT_EQ(notices.shown, (std::vector<std::string>(3, "走了云")));
}

TEST_F(Module29Test, TheShowcasePlacesItsAnchorsAndScaleByTheEntryId) {
    auto root = uikit::UITools::CreateUI(false);
    const struct {
        int32_t id;
        float x0, y;
        int32_t scale;
    } cases[] = {{1, -430, -1040, 5}, {2, -300, -525, 3}, {3, 0, 0, 0}};
    // Ids 1 and 2 have their own start, height and scale. Id 3 has no placement, so its anchors
    // stay at zero with scale 0.
    for (const auto& c : cases) {
        auto view = ui::UIFactory::AddChildComponent<Module31ShowcaseView>(root->gameObject(), 0, 0, 0);
        view->SetId(c.id, nullptr);
        engine::test::Step(1);
        ASSERT_EQ(view->anchors.size(), 3u) << c.id;
        for (int32_t i = 0; i < 3; ++i) {
            const engine::Vector3 p = view->anchors[size_t(i)]->transform()->localPosition();
            // Anchors stand 230 apart from the start: for id 1 at -430, -200 and 30.
            EXPECT_EQ(p.x, c.id > 2 ? 0 : c.x0 + 230 * float(i)) << c.id;
            EXPECT_EQ(p.y, c.y) << c.id;
        }
        EXPECT_EQ(view->scale, c.scale) << c.id;
        view->OnClose();
        engine::test::Step(1);
    }
}

TEST_F(Module29Test, ATaskRowSendsThePlayerToItsPlaceAndClosesTheWindow) {
    auto root = uikit::UITools::CreateUI(false);
    Module29EntryView view(root->gameObject());
    const framework::JsonValue row = framework::Json::Deserialize(R"({"place":[10200,800,900]})");
    // The view holds a pointer to the row, so the parsed value has to live as long as the view
    // uses it.
    view.row = &row;
    // The request is static; a leftover one would make the later check for a waiting travel
    // meaningless.
    ui::AutoTravel::pendingRequest.reset();
    support::NotificationRecorder sent({framework::kWindowOpen.Name()});
    view.OnTravelClick(nullptr);
    ASSERT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(*sent.entries[0].body.TryAs<framework::WindowOpenRequest>(),
              (framework::WindowOpenRequest{n::kModule29WindowName, 0, 2, {}}));
    // The listener outlives the row: it runs three ticks after the first one
    // it sees, and without the own character in automatic play it goes after
    // that run.
    auto main = framework::EventChannels::Get(n::kDefaultChannelName);
    // The handler is a static function, so a listener built here equals the registered one and can
    // be used to look for it.
    const framework::ChannelListener tick(&Module29EntryView::OnTravelTick);
    EXPECT_TRUE(main->HasListener(tick));
    // The first tick starts the count and the run comes three ticks later, so after three ticks
    // there is still no request and the fourth makes it.
    for (int32_t i = 0; i < 3; ++i) main->Tick();
    EXPECT_FALSE(ui::AutoTravel::pendingRequest);
    main->Tick();
    ASSERT_TRUE(ui::AutoTravel::pendingRequest);
    const framework::IndexPair& r = *ui::AutoTravel::pendingRequest;
    // The row's place gives the first number, 10200, and the position 800, 900. The 0 and the 8 do
    // not come from the row.
    EXPECT_EQ((std::vector<float>{float(r.First), float(r.Second), r.X, r.Y, float(r.Last)}),
              (std::vector<float>{10200, 0, 800, 900, 8}));
    EXPECT_FALSE(main->HasListener(tick));
    ui::AutoTravel::pendingRequest.reset();
}

TEST_F(Module29Test, TheEntryWindowsRemoveTheirMediatorsAsTheyClose) {
    auto root = uikit::UITools::CreateUI(false);
    // Takes both window types through the same close. The mediator is registered by hand because
    // the window's build does not run here, and it must be registered before Close for its removal
    // to show.
    auto check = [&](auto window, auto mediator) {
        // As the window's build registers it.
        framework::AppFacade::Instance().RegisterMediator(mediator);
        window->Close();
        EXPECT_FALSE(framework::AppFacade::Instance().HasMediator(mediator->MediatorName()));
        // Close also has to let go of the list and the model view, not just of the mediator.
        EXPECT_FALSE(window->entryList);
        EXPECT_FALSE(window->modelView);
        engine::Object::DestroyImmediate(window->gameObject());
    };
    auto w30 = ui::UIFactory::AddChildComponent<Module30Window>(root->gameObject(), 0, 0, 0);
    check(w30, std::make_shared<Module30Mediator>(w30.get()));
    auto w31 = ui::UIFactory::AddChildComponent<Module31Window>(root->gameObject(), 0, 0, 0);
    check(w31, std::make_shared<Module31Mediator>(w31.get()));
}
