// The item activation: the jump table's cases with their tests, the way
// general, directly usable and amount-asking items go, and the use groups.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemUseWindow.h"
#include "features/module102/Module102.h"
#include "features/module12/Module12.h"
#include "features/module12/Module12Data.h"
#include "features/module12/Module12Window.h"
#include "features/module34/Module34.h"
#include "features/module34/Module34Data.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module82/Module82.h"
#include "features/module92/Module92.h"
#include "features/module92/Module92Shared.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/services/CooldownTracker.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"

using namespace features;

namespace {

// Stands in for the Module47 side of a jump. It keeps just the number it was last given, so -1
// means that no jump has reached it yet.
struct Targets : IModule47JumpTarget {
    void SetModule47ItemNumber(int32_t v) override { module47Number = v; }
    int32_t module47Number = -1;
};

// The Module102 proxy's table requests (the other senders are not used here).
struct TableRequests : IModule102Requests {
    bool SendMsg0008(const std::vector<engine::Vector2>&, int32_t) override { return true; }
    bool SendMsg0054(const engine::Value&) override { return true; }
    void SendMsg0863(int64_t) override {}
    void SendMsg0311(int64_t) override {}
    bool SendRequest10400010() override { return true; }
    bool SendRequest10400011() override { return true; }
    void SendRequest10400706() override {}
    void SendRequest10400703() override {}
    void SendMsg0504(int32_t) override {}
    bool SendMsg0246(int64_t) override { return true; }
    // The one sender whose calls are kept, as {kind, value} pairs in call order. The others only
    // satisfy the interface, and those with a result answer true.
    void SendMsg0407(int32_t kind, int32_t value) override { sent.push_back({kind, value}); }
    bool SendMsg0055(const engine::Value&) override { return true; }
    void SendMsg0477(int32_t) override {}
    bool SendMsg0653(int64_t, float, float) override { return true; }
    std::vector<std::pair<int32_t, int32_t>> sent;
};

// Members are built before SetUp and destroyed after TearDown, so the services and the recorder
// are in place for the whole test. What the tests change is mostly static or shared state, which
// is why both SetUp and TearDown put it back.
class Jumps : public ::testing::Test {
protected:
    void SetUp() override {
        // What is asked to open is the subject here, not the windows: the
        // window command that a facade made by an earlier test left on the
        // shared controller stays out of the way.
        framework::Facade& facade = framework::Facade::InstanceBase();
        // Remembered before the removal, so that TearDown registers the command again only if it
        // was there to begin with.
        hadWindowCommand = facade.HasCommand(framework::kWindowOpen.Name());
        facade.RemoveCommand(framework::kWindowOpen.Name());
        test::SetItemConfig();
        framework::TextTable::ResetForTests();
        // The notices are compared with these texts. The 恢复 text is a prefix that the gained
        // amount is appended to, as in "恢复50".
        framework::TextTable::Load("102116=等级不足\n110963=功能未开放\n110351=恢复\n110349=已满");
        FeatureJumpDispatcher::ResetForTests();
        own = std::make_shared<framework::LocalPlayerData>();
        // One below the level that jump 8100 asks for, so a test starts out refused and gets
        // through by raising it to 20.
        own->Level = 19;
        framework::DataManager::Instance().LocalPlayer = own;
        // With these switches on, jump 1004 goes through by default. Other windows have to be
        // opened with SetFeatureOpen by the test that needs them.
        ui::GameGlobals::Switch04 = true;
        ui::GameGlobals::AllowFeatureF = true;
        ui::GameGlobals::SetFeatureOpen(jump_names::Module47Window, true);
    }
    void TearDown() override {
        framework::Facade& facade = framework::Facade::InstanceBase();
        // The slot is emptied first, whatever the test left there, and filled again only when
        // SetUp had found a command.
        facade.RemoveCommand(framework::kWindowOpen.Name());
        if (hadWindowCommand)
            facade.RegisterCommand(framework::kWindowOpen.Name(),
                                   framework::CommandClass::Of<framework::OpenWindowCommand>());
        // The proxy is held by address and tableRequests dies with the fixture, so it must be
        // taken out here. Only the use group test sets it, but this runs after each test.
        Module102Requests::ClearProxy(&tableRequests);
        scene::ResetLocalPlayer();
        Module34Data::ResetForTests();
        Module04Start::InitialTabIndex = 0;
        GuideSession::jumpItem.clear();
        // The window exists only if a test asked for an amount. The static handle is cleared
        // afterwards so that the next test does not find a destroyed window.
        if (ItemUseWindow::instance) engine::Object::DestroyImmediate(ItemUseWindow::instance->gameObject());
        ItemUseWindow::instance = {};
        // Drops listeners still waiting on the shared channels, such as one that counts ticks,
        // before they can fire in a later test.
        framework::EventChannels::ClearAll();
        ui::GameGlobals::ResetOpenFeatures();
        FeatureJumpDispatcher::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
    }
    // Builds the item from the item configuration and places it in container 2, the bag. The
    // result is written to without a check, so the id must be one the configuration lists. Tests
    // that need another identifier or jump start from a listed item and overwrite IdText or
    // jumpId.
    static ItemPtr Item(const std::string& id, int32_t amount = 1, int32_t index = 7) {
        ItemPtr item = ui::ItemUtil::GetItemData(id);
        item->Container = 2;
        item->Index = index;
        item->count = amount;
        return item;
    }
    // Picks the window requests out of everything recorded and keeps their order, so a test can
    // check which window is asked for first. Entries with another body type are skipped, because
    // TryAs gives null for them.
    std::vector<framework::WindowOpenRequest> Windows() const {
        std::vector<framework::WindowOpenRequest> out;
        for (const auto& e : recorder.entries)
            if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>()) out.push_back(*r);
        return out;
    }
    // The same object that DataManager holds, so a change made here is what the dispatcher reads
    // at its next jump.
    std::shared_ptr<framework::LocalPlayerData> own;
    Targets targets;
    // Declared after targets because it takes its address. Members are built in order of
    // declaration and destroyed in reverse, so the service is gone before the object it points to.
    engine::ScopedService<IModule47JumpTarget> module47Slot{&targets};
    // The modules' own targets, as the client installs them.
    engine::ScopedService<IModule12JumpTarget> module12{&Module12JumpTarget()};
    engine::ScopedService<IExchangeState> exchange{&Module34ExchangeState()};
    engine::ScopedService<IModule65JumpTarget> module65{&Module65JumpTarget()};
    engine::ScopedService<IModule92JumpTarget> module92{&Module92JumpTarget()};
    engine::ScopedService<IItemTableRequest> tableRequest{&Module102TableRequest()};
    engine::ScopedService<IOwnGauges> gauges{&Module82OwnGauges()};
    bool hadWindowCommand = false;
    TableRequests tableRequests;
    test::NoticeLog notices;
    // Only notes named here are recorded. A test that looks for another note has to add its name,
    // or Last will find nothing.
    test::NotificationRecorder recorder{{framework::kWindowOpen.Name(), features::item_names::RequestMsg0032.Name(),
                                         features::item_names::GeneralItemUseNote.Name(),
                                         features::item_names::Module65SelectNote.Name(),
                                         Module12Notes::UseItem.Name()}};
};

}  // namespace

TEST_F(Jumps, Jump1004StoresTheIdentifierRoundedDownToTensAndOpensItsWindow) {
    ItemPtr item = Item("21039");
    // The jump number comes from the item configuration here. Checking it first tells a changed
    // table apart from a broken dispatcher.
    ASSERT_EQ(item->jumpId, 1004);
    FeatureJumpDispatcher::Instance().Jump(item);
    // The last digit is dropped: 21039 / 10 * 10 = 21030.
    EXPECT_EQ(targets.module47Number, 21030);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    // The order matters: the bag's request comes before the window's. The third value is 2 in the
    // request that closes the bag and 0 or 1 in those that open a window.
    EXPECT_EQ(windows[0], (framework::WindowOpenRequest{features::item_names::Module88Window, 0, 2, {}}))
        << "the bag closes";
    EXPECT_EQ(windows[1], (framework::WindowOpenRequest{jump_names::Module47Window, 0, 1, {}}));
    EXPECT_TRUE(notices.shown.empty());

    ui::GameGlobals::Switch04 = false;
    // The recorder keeps adding up, so it is emptied to leave only what the second jump asks for.
    recorder.entries.clear();
    FeatureJumpDispatcher::Instance().Jump(item);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"功能未开放"})) << "switch off";
    EXPECT_TRUE(Windows().empty());
}

TEST_F(Jumps, Jump3106OpensModule53OnThePairPageFromItsFirstPage) {
    ItemPtr item = Item("22001");
    // The item only carries the jump number. Its own configuration row plays no part in which case
    // is chosen.
    item->jumpId = 3106;
    // Set to something other than 0, so that the reset to the first page shows and a refused jump
    // can be seen to leave it alone.
    Module53PageState::page = 2;
    // True means that the jump number was handled, not that a window opened. A refused jump
    // returns true as well, which keeps Jump from going on to use the item.
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item));
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(notices.shown.empty()) << "a closed feature is refused without a notice";
    EXPECT_EQ(Module53PageState::page, 2);

    // The flag that lets jump 3106 through is the one named for 3105.
    ui::GameGlobals::SetFeatureOpen(jump_names::JumpFeature3105, true);
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item));
    EXPECT_EQ(Module53PageState::page, 0);
    EXPECT_TRUE(FeatureJumpDispatcher::openedByJump);
    // This is what selects the pair page. The window request itself carries no page.
    EXPECT_EQ(FeatureJumpDispatcher::subPage, 3);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], (framework::WindowOpenRequest{jump_names::Module53Window, 0, 0, {}}));
}

TEST_F(Jumps, Jump8100NeedsLevel20) {
    ItemPtr item = Item("21088");
    // Level 19 is refused with a notice, yet the call still returns true because the jump was
    // recognised.
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item));
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"等级不足"}));
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(FeatureJumpDispatcher::openedByJump);

    // The limit itself is enough: 20 passes, 19 does not.
    own->Level = 20;
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item));
    EXPECT_TRUE(FeatureJumpDispatcher::openedByJump);
    const auto windows = Windows();
    // Three requests in a fixed order, with the bag closed last, unlike jump 1004, which closes it
    // first.
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0], (framework::WindowOpenRequest{jump_names::JumpWindow8100, 0, 1, {}}));
    EXPECT_EQ(windows[1], (framework::WindowOpenRequest{jump_names::Module92Window, 0, 1, {}}));
    EXPECT_EQ(windows[2], (framework::WindowOpenRequest{features::item_names::Module88Window, 0, 2, {}}))
        << "then the bag closes";
    ASSERT_TRUE(FeatureJumpDispatcher::openedRecord);
    // The record is a shared pointer without its type, and static_pointer_cast checks nothing at
    // run time. Whoever fills it for this window must store a std::string, or this read is
    // undefined.
    EXPECT_EQ(*std::static_pointer_cast<std::string>(FeatureJumpDispatcher::openedRecord), Module92Data::ShopKey2);
}

TEST_F(Jumps, ItemsWithoutAJumpAreUsedDirectlyOrAfterAnAmountChoice) {
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    ItemPtr general = Item("100301");
    // A jump number with a case of its own is set on purpose, to show that the item's kind is
    // decided before the number is looked at.
    general->jumpId = 1004;
    EXPECT_FALSE(d.JumpById(general)) << "a general item never jumps";
    d.Jump(general);
    // Last gives null when no such note was recorded, hence the assertion before the body is read.
    const BodyTable* use = recorder.Last<BodyTable>(features::item_names::GeneralItemUseNote.Name());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(BodyValue<std::string>(*use, keys::A), "100301");

    d.Jump(Item("24001"));
    EXPECT_NE(recorder.Last<int32_t>(features::item_names::Module65SelectNote.Name()), nullptr) << "kind number 2002";

    // Five pieces are held at bag index 9. The request names that index but an amount of 1, so one
    // activation uses one piece and no window asks.
    d.Jump(Item("22001", 5, 9));
    const BodyTable* request = recorder.Last<BodyTable>(features::item_names::RequestMsg0032.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(BodyInt(*request, keys::Index), 9);
    EXPECT_EQ(BodyInt(*request, keys::Amount), 1);

    // Unlike 22001, this item asks for an amount, but only when there is a choice to make: one
    // piece skips the window, five open it.
    d.Jump(Item("23001", 1));
    EXPECT_EQ(ItemUseWindow::instance.get(), nullptr) << "one piece is used at once";
    d.Jump(Item("23001", 5));
    ASSERT_NE(ItemUseWindow::instance.get(), nullptr) << "the item use window asks how many";
    ASSERT_TRUE(ItemUseWindow::instance->item);
    EXPECT_EQ(ItemUseWindow::instance->item->IdText, "23001");
    // The dispatcher keeps the item as well, and it must be the one the window shows.
    EXPECT_EQ(d.amountEntry->IdText, "23001");
}

TEST_F(Jumps, AUseGroupItemAnnouncesOnlyTheGainThatFits) {
    // The row is found by the item's identifier and gives a gain of 300, far more than the 50 that
    // is missing in the first use below.
    framework::ConfigTables::Instance().SetTableForTests(FeatureJumpDispatcher::kUseConfigName,
                                                         framework::Json::Deserialize(R"({"210101": {"gain": 300}})"));
    ItemPtr potion = Item("22001", 3, 4);
    // Takes the identifier of the row above while amount 3 and index 4 stay.
    potion->IdText = "210101";
    Module102Requests::SetProxy(&tableRequests);
    scene::SceneStartupListA tracker;
    // Made current before the jump, because the waits started by a use are looked for in this
    // list.
    tracker.MakeCurrent();
    // Called for its effect: the own entity has to exist before it can be fetched and given
    // values.
    scene::LocalPlayerInstance();
    auto entity = scene::ExistingOwnEntity();
    ASSERT_TRUE(entity);
    entity->Values().hp = 950;
    // The gauge's maximum is the own record's.
    framework::DataManager::Instance().LocalPlayer->Field14 = 1000;
    FeatureJumpDispatcher::Instance().Jump(potion);
    // The gauge stands at 950 of 1000, so 50 of the configured 300 fit and only those are
    // announced: min(300, 1000 - 950) = 50.
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"恢复50"}));
    EXPECT_EQ(tracker.Count(), 4u) << "the whole group waits";
    // Only 210101 was used, but 210104 of the same group has to wait too.
    ASSERT_NE(tracker.Find("210104"), nullptr);
    EXPECT_EQ(tracker.Find("210104")->total, 5);
    EXPECT_EQ(tableRequests.sent, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}}));

    scene::SceneStartupListA fresh;
    // An empty list takes over, so a count of 0 below proves that the second use started nothing.
    // The four waits of the first use stay in the old one.
    fresh.MakeCurrent();
    entity->Values().hp = 1000;
    FeatureJumpDispatcher::Instance().Jump(potion);
    EXPECT_EQ(notices.shown.back(), "已满");
    EXPECT_EQ(fresh.Count(), 0u) << "a full gauge starts no cooldown";
    // Still the one request from the first use: at a full gauge nothing is sent and no piece is
    // spent.
    EXPECT_EQ(tableRequests.sent.size(), 1u);
}

TEST_F(Jumps, Jump1010GoesToModule12WhenTheOwnStepAllowsTheItem) {
    Module12Config::ResetForTests();
    // The lists are keyed from 0 while the own step counts from 1. Step 1 therefore reads list
    // "0", which holds 21010, and 21011 belongs to step 2.
    framework::ConfigTables::Instance().SetTableForTests(
        "module12", framework::Json::Deserialize(R"({"unlocked": {"0": [21010], "1": [21011]}})"));
    ui::GameGlobals::SetFeatureOpen(jump_names::JumpWindow1010, true);
    own->Field6 = 1;  // the own character's first step
    auto jump = [&](const std::string& id) {
        ItemPtr item = Item("22001", 4, 6);  // four held, at bag position 6
        // Only the identifier is replaced, so these ids need no row in the item configuration.
        item->IdText = id;
        item->jumpId = 1010;
        FeatureJumpDispatcher::Instance().Jump(item);
    };
    jump("21011");
    EXPECT_EQ(notices.shown, (std::vector<std::string>{FeatureJumpDispatcher::kJump1010Notice}))
        << "listed for another step only";
    // A refused item must not reach the module at all: a notice is shown and no use note goes out.
    EXPECT_EQ(recorder.Last<Module12ItemUse>(Module12Notes::UseItem.Name()), nullptr);

    jump("21010");
    const Module12ItemUse* use = recorder.Last<Module12ItemUse>(Module12Notes::UseItem.Name());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->id.As<std::string>(), "21010");
    EXPECT_EQ(use->count, 4) << "the count, not the bag position";
    EXPECT_EQ(Module12Window::preselectedId, 21010) << "the window opens on the item's entry";
    // Still the single notice of the refusal before, as an allowed item adds none.
    EXPECT_EQ(notices.shown.size(), 1u);

    Module12Config::ResetForTests();
    // A table without lists refuses rather than allows. The reset before it goes with the swap, so
    // that nothing read from the old table is used.
    framework::ConfigTables::Instance().SetTableForTests("module12", framework::Json::Deserialize("{}"));
    jump("21010");
    EXPECT_EQ(notices.shown.size(), 2u) << "without the step lists the item cannot be used";
    // This static is not among those TearDown restores, so it is put back here, and so is the
    // configuration below.
    Module12Window::preselectedId = 0;
    Module12Config::ResetForTests();
}

TEST_F(Jumps, TheOpenExchangeWindowIsAnnouncedBeforeEveryJump) {
    // Adds to the texts loaded in SetUp and does not replace them: the level notice is still found
    // at the end of the test.
    framework::TextTable::Load("110115=交易中");
    Module34Data::WindowOpen = true;
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(Item("21088")));
    // Only the first notice is compared, since the point is that the exchange is announced ahead
    // of anything the jump itself says.
    EXPECT_EQ(notices.shown.front(), "交易中");
    Module34Data::WindowOpen = false;
    notices.shown.clear();
    // The same item with the window closed gives the level notice alone, so the announcement
    // depends on the flag and not on the item.
    FeatureJumpDispatcher::Instance().JumpById(Item("21088"));
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"等级不足"}));
}

TEST_F(Jumps, JumpsThatPrepareTheirWindow) {
    // Runs one jump and returns only the windows that this jump asked for. It also expects true
    // each time, so a refused jump has to count as handled too.
    auto jump = [&](int32_t jumpId) {
        ItemPtr item = Item("22001");
        item->jumpId = jumpId;
        recorder.entries.clear();
        EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item)) << jumpId;
        return Windows();
    };
    ui::GameGlobals::SetFeatureOpen(jump_names::Module04Window, true);
    auto windows = jump(2802);
    EXPECT_EQ(Module04Start::InitialTabIndex, 2) << "the exchange window opens on its third list";
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], (framework::WindowOpenRequest{jump_names::Module04Window, 0, 0, {}}));

    // Jump 8400 needs the flag of the own character's Module65 state.
    EXPECT_TRUE(jump(8400).empty());
    // The state hangs on the own character's record, which is dropped after the test, so it needs
    // no reset.
    own->Modules.Get<Module65State>().SetFlag(true);
    windows = jump(8400);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0], (framework::WindowOpenRequest{jump_names::Module71Window, 0, 1, {}}));
    EXPECT_EQ(windows[1].windowName, features::item_names::Module88Window);
}

TEST_F(Jumps, Jump7300OffersTheConfiguredItemTenTicksLater) {
    framework::TextTable::Load("107570=要使用{0}吗");
    // The row's key is a constant, so the JSON text is put together around it: one row whose item
    // is 100302.
    framework::ConfigTables::Instance().SetTableForTests(
        names::kRouteConfigTable,
        framework::Json::Deserialize(R"({")" + std::to_string(names::kRouteConfiguredItemRow) +
                                     R"(": {"item": 100302}})"));
    ItemPtr item = Item("22001", 2, 3);
    item->jumpId = 7300;
    FeatureJumpDispatcher::Instance().Jump(item);
    // The use request goes out at once, before any tick. Only the offer of the configured item is
    // delayed.
    const BodyTable* use = recorder.Last<BodyTable>(features::item_names::RequestMsg0032.Name());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(BodyInt(*use, keys::Index2), 1);
    // The tick that first sees the listener, then ten more.
    for (int tick = 0; tick < 10; ++tick) framework::EventChannels::TickAll();
    EXPECT_EQ(FeatureJumpDispatcher::configuredItemId, 0) << "not before the tenth tick";
    framework::EventChannels::TickAll();
    EXPECT_EQ(FeatureJumpDispatcher::configuredItemId, 100302);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing) << "the offer asks first";
    // The flag is static and TearDown does not touch it, so it is cleared by hand for the tests
    // that follow.
    ui::ConfirmDialog::isShowing = false;
}

TEST_F(Jumps, AGeneralItemOfAPartTheOwnCharacterWearsBecomesTheGuideItem) {
    ItemPtr worn = Item("100302");
    // Worn items are keyed by the value ItemConfig gives, not by identifier. 100302 is filed under
    // the key of 100301, so using 100301 finds it, and the guide gets the worn item's identifier,
    // not the used one's.
    own->ItemsA[ui::ItemUtil::ItemConfig("100301")] = worn;
    FeatureJumpDispatcher::Instance().Jump(Item("100301"));
    EXPECT_EQ(GuideSession::jumpItem, "100302");
    GuideSession::jumpItem.clear();
    own->ItemsA.clear();
    FeatureJumpDispatcher::Instance().Jump(Item("100301"));
    EXPECT_EQ(GuideSession::jumpItem, "") << "nothing worn in that part";
}

TEST_F(Jumps, AnItemBuiltFromAServerRecordCarriesItsStatRecord) {
    // Replaces the table from SetUp with one in which 100301 has a listed stat and 100302 has
    // none.
    test::SetListedStatItemConfig();
    struct Case {
        int32_t itemId;
        int32_t listed;
        int32_t grade;
        int32_t level;
    };
    // The listed item takes key 1, grade 4 and level 30. The unlisted one still gets a record,
    // with key 0 and grade and level 1, so readers need not expect a missing one.
    for (const Case& c : {Case{100301, 1, 4, 30}, Case{100302, 0, 1, 1}}) {
        net::Msg1014 record;
        record.itemId = c.itemId;
        record.index = 3;
        ItemPtr item = FeatureJumpDispatcher::Instance().BuildItem(record, 1);
        ASSERT_TRUE(item && item->StatRecord) << c.itemId;
        const net::Msg1090& stat = *item->StatRecord;
        EXPECT_EQ(stat.statKeyIndex, c.listed) << c.itemId;
        EXPECT_EQ(stat.setGrade, c.grade) << c.itemId;
        EXPECT_EQ(stat.setLevel, c.level) << c.itemId;
        EXPECT_EQ(stat.pieceCount, 1) << c.itemId;
        EXPECT_EQ(stat.value5, 0) << c.itemId;
        EXPECT_EQ(stat.completeFlag, 0) << c.itemId;
        EXPECT_EQ(stat.atLeastFlag, 0) << c.itemId;
    }
}

// The special identifier's item and an item of jump 7400 each go to the one
// view that takes them: it is made on first use, shown, and keeps the item;
// nothing is used.
TEST_F(Jumps, TheSpecialItemAndJump7400AreTakenByTheirViews) {
    struct Case {
        const char* what;
        std::string id;
        int32_t jumpId;
        // A function and not a pointer, so that the view is asked for only after the jump has run.
        std::function<ItemTakingView*()> view;
    } cases[] = {
        {"special", FeatureJumpDispatcher::kSpecialId, 0, [] { return SpecialItemView::Instance(); }},
        {"jump 7400", "22001", 7400, [] { return JumpView7400::Instance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases start from the same listed item. The first is recognised by its identifier
        // with jump number 0, the second by its number alone.
        ItemPtr item = Item("22001");
        item->IdText = c.id;
        item->jumpId = c.jumpId;
        recorder.entries.clear();
        FeatureJumpDispatcher::Instance().Jump(item);
        ItemTakingView* view = c.view();
        EXPECT_TRUE(view->gameObject()->activeSelf());
        // Compares pointers: the view keeps the very item that was activated, not a copy.
        EXPECT_EQ(view->item, item);
        EXPECT_EQ(recorder.Last<BodyTable>(item_names::RequestMsg0032.Name()), nullptr) << "nothing is used";
        // The views are shared instances that TearDown does not know, so each is destroyed as soon
        // as its case is done.
        engine::Object::DestroyImmediate(view->gameObject());
    }
}
