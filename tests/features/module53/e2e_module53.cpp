// Module53 end to end against the development game server: the window
// builds its page host over two frames and asks for the rows, the rows pick
// the current row, the detail request carries it and the record reaches the
// member page; the tab-2 page asks for its slots, shows their levels 0.4 s
// after the reply, sends the slot action and every answer of the action ends
// the wait; requests go out byte for byte and failed replies change nothing.
#include <algorithm>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "features/config/ConfigCache.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/windows/TouchMask.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "net/messages/Msg0098.h"
#include "net/messages/Msg0102.h"
#include "net/messages/Msg0105.h"
#include "net/messages/Msg0107.h"
#include "net/messages/Msg0119.h"
#include "net/messages/Msg0121.h"
#include "net/messages/Msg0123.h"
#include "net/messages/Msg0242.h"
#include "net/messages/Msg0604.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/services/CostCheck.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SwitchView.h"
#include "ui/window/RegisteredView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;
using N = Module53Notes;

namespace {

constexpr const char* kRows =
    "  reply Msg0100 0 rows=[{\"1\":11,\"2\":501,\"4\":\"青云\",\"5\":0,\"6\":30},"
    "{\"1\":12,\"2\":502,\"4\":\"白露\",\"5\":1,\"6\":80},{\"1\":13,\"2\":503,\"4\":\"[ff0000]赤焰\",\"5\":0,\"6\":10}]"
    "\n";

class Module53OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule53SlotTable, ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        // As on the first open of a run: the member page has asked for no record yet.
        Module53PageHost::pageRequested = false;
        RegisterModule53();
        // The player has opened the window's pages.
        for (const char* page : {n::kModule53PageUpgrade, n::kModule53PageTab2, n::kModule53PagePair,
                                 n::kModule53PageDetail, n::kModule53PageEquip})
            ui::GameGlobals::SetFeatureOpen(page, true);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module53Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module53Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module53Mediator::NAME);
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
        Module53PageHost::badgeFlag1 = Module53PageHost::badgeFlag2 = Module53PageHost::badgeFlag3 = false;
    }
    Module53Window* Open() {
        auto* w = OpenWindow<Module53Window>(n::kModule53WindowName);
        Pump(4);
        return w;
    }
    std::string Frame(net::MessageBase& m) { return features::test::HexOf(m); }
    support::NoticeLog notices_;
    // The tab-2 page's cost names an item of the item table.
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
};

}  // namespace

TEST_P(Module53OnTheServer, TheRowsPickTheCurrentRowAndTheDetailReachesTheMemberPage) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 std::string("on message kModule53Command02\n") + kRows +
                                     "on message 98\n  reply Msg0099 0 id=12 kind=2 name=白露 score=80 progress=5 "
                                     "progressMax=9 entries=[{\"1\":3,\"5\":1,\"6\":4}]\n");
    Connect(server);
    support::NotificationRecorder recorder({N::RowsReceived.Name(), N::DetailReceived.Name()});
    Module53Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->view) << "the page host is built on the second frame";
    auto request = server.WaitForFrame(n::kModule53Command02, [&] { Pump(); });
    ASSERT_TRUE(request) << "no row request";
    EXPECT_EQ(request->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no rows";
    // The last row marked preferred becomes the current row.
    EXPECT_EQ(Module53Data::currentId, 12);
    ASSERT_EQ(Module53Data::rows.size(), 3u);
    EXPECT_EQ(window->view->slotList.size(), 3u);

    // The row list chose the current row: its member cell, once shown, asks
    // the member page to refresh, and the page asks for the record without
    // a tap.
    net::Msg0098 detail;
    detail.currentId = 12;
    auto frame = server.WaitForFrame(98, [&] { Pump(); });
    ASSERT_TRUE(frame) << "the first open asks for no record";
    EXPECT_FALSE(Module53Data::currentChosen);
    EXPECT_EQ(frame->payloadHex, Frame(detail));
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<std::shared_ptr<Module53Detail>>(N::DetailReceived.Name()); }));
    Pump(4);
    ASSERT_TRUE(Module53Data::detail);
    EXPECT_EQ(Module53Data::detail->value7, 80);
    EXPECT_EQ(Module53Data::detail->value22, 5);
    ASSERT_EQ(Module53Data::detail->entries.size(), 1u);
    window->view->CachePages();
    ASSERT_TRUE(window->view->page0);
    ASSERT_TRUE(window->view->page0->record);
    EXPECT_EQ(window->view->page0->record->name, "白露");
    support::CompareWithGolden(GoldenDir(), "module53_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Closing puts the display value back, even after an empty list.
    Module53Data::displayId = 0;
    window->Close();
    EXPECT_EQ(Module53Data::displayId, n::kModule53DefaultDisplayId);
    EXPECT_EQ(Module53Data::currentId, 0);
}

TEST_P(Module53OnTheServer, AClosedPagesTabStaysShutAndTheBadgesFollowTheirFlags) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule53Command02\n") + kRows);
    Connect(server);
    ui::GameGlobals::SetFeatureOpen(n::kModule53PageTab2, false);
    Module53Window* window = Open();
    ASSERT_TRUE(window && window->view);
    Module53PageHost* host = window->view.get();
    Module53TabBar* bar = host->tabBar.get();
    // Six pages, no more, on tabs 100 wide and 10 apart (at 60 + 110 i on
    // the bar at 275); the badges of tabs 1-3 stand over them at 485, 594
    // and 706.
    ASSERT_EQ(bar->tabs.size(), 6u);
    EXPECT_EQ(bar->IndexOfPage(n::kModule53SlotPanelPage), -1) << "the record slot panel is no page of the bar";
    ASSERT_EQ(host->badges.size(), 3u);
    Pump(2);
    const float tabRowX = bar->transform()->localPosition().x + bar->tabRoot->transform()->localPosition().x;
    for (size_t k = 0; k < bar->tabs.size(); ++k)
        EXPECT_FLOAT_EQ(bar->tabs[k]->transform()->localPosition().x, float(60 + 110 * int32_t(k))) << "tab " << k;
    const float badgeOffsets[] = {40, 39, 41};
    for (size_t k = 1; k <= 3; ++k)
        EXPECT_FLOAT_EQ(host->badges[k - 1]->transform()->localPosition().x -
                            (tabRowX + bar->tabs[k]->transform()->localPosition().x),
                        badgeOffsets[k - 1])
            << "tab " << k;
    EXPECT_EQ(bar->tabs[0]->lockState, 2) << "the first tab is never locked";
    EXPECT_EQ(bar->tabs[1]->lockState, 2);
    EXPECT_EQ(bar->tabs[2]->lockState, 1) << "its feature is closed";

    // The main screen's badge states: state 1 sets a flag, any other clears
    // it; the pair page's badge shows at once, the others wait for a refresh.
    struct Case {
        const char* key;
        int32_t state;
        bool flag1, flag2, flag3;
    };
    const Case cases[] = {
        {n::kModule53BadgeKeyUpgrade, 1, true, false, false}, {n::kModule53BadgeKeyTab2, 1, true, true, false},
        {n::kModule53BadgeKeyPair, 1, true, true, true},      {n::kModule53BadgeKeyPair, 2, true, true, false},
        {n::kModule53BadgeKeyPair, 1, true, true, true},      {"no such badge", 1, true, true, true},
    };
    for (const Case& c : cases) {
        Module53PageHost::SetBadge(c.key, c.state);
        EXPECT_EQ(Module53PageHost::badgeFlag1, c.flag1) << c.key << " " << c.state;
        EXPECT_EQ(Module53PageHost::badgeFlag2, c.flag2) << c.key << " " << c.state;
        EXPECT_EQ(Module53PageHost::badgeFlag3, c.flag3) << c.key << " " << c.state;
        EXPECT_EQ(host->badges[2]->gameObject()->activeSelf(), c.flag3) << c.key << " " << c.state;
    }
    host->RefreshTabBadges();
    EXPECT_TRUE(host->badges[0]->gameObject()->activeSelf());
    EXPECT_FALSE(host->badges[1]->gameObject()->activeSelf()) << "a closed page's badge stays as it is";

    // A guide's region over a tab: the inactive tab's size, one tab step to
    // the right per index from 20 left of the first (tabs 100 wide, 10
    // apart); tabs 1-5 only.
    const float scale = ui::RegisteredView::ScreenScale();
    for (int32_t index : {0, 6, -1}) EXPECT_EQ(host->BuildTabRegion(index), nullptr) << index;
    for (int32_t index : {1, 3, 5}) {
        auto region = host->BuildTabRegion(index);
        ASSERT_NE(region, nullptr) << index;
        EXPECT_EQ(region->Kind, 1);
        EXPECT_EQ(region->Width, int32_t(100 * scale));
        EXPECT_EQ(region->Height, int32_t(45 * scale));
        EXPECT_EQ(region->X, int32_t(float(110 * (index - 1) - 20) * scale)) << index;
        EXPECT_EQ(region->Y, int32_t(200 * scale));
    }

    // A closed page's tab shows the closed-feature tip and changes nothing.
    bar->SelectTab(bar->tabs[2]->gameObject());
    Pump(2);
    EXPECT_EQ(bar->GetSelectedIndex(), 0);
    EXPECT_TRUE(Module53PageHost::badgeFlag2);
    // An open page's tab shows it and clears its badge.
    bar->SelectTab(bar->tabs[1]->gameObject());
    Pump(2);
    EXPECT_EQ(bar->GetSelectedIndex(), 1);
    EXPECT_FALSE(Module53PageHost::badgeFlag1);
    EXPECT_FALSE(host->badges[0]->gameObject()->activeSelf());
    EXPECT_EQ(bar->tabs[1]->label->GetEffectStyle(), uikit::UILabel::Effect::Outline) << "the current tab's caption";
    EXPECT_EQ(bar->tabs[0]->label->GetEffectStyle(), uikit::UILabel::Effect::None);
    window->Close();
    Pump(2);

    // A jump to the closed page leaves the window on its first page.
    FeatureJumpDispatcher::openedByJump = true;
    FeatureJumpDispatcher::subPage = 2;
    window = Open();
    ASSERT_TRUE(window && window->view);
    EXPECT_EQ(window->view->tabBar->GetSelectedIndex(), 0);
    window->view->CachePages();
    ASSERT_TRUE(window->view->page0 && window->view->page2);
    EXPECT_TRUE(window->view->page0->gameObject()->activeSelf());
    EXPECT_FALSE(window->view->page2->gameObject()->activeSelf());
    window->Close();
    FeatureJumpDispatcher::subPage = 0;
}

TEST_P(Module53OnTheServer, AWindowOpenedByAFeatureJumpKeepsTheJumpsPageWhenTheRowsArrive) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule53Command02\n") + kRows);
    Connect(server);
    support::NotificationRecorder recorder({N::RowsReceived.Name()});
    // What the jump to the pair page leaves before it opens the window.
    FeatureJumpDispatcher::openedByJump = true;
    FeatureJumpDispatcher::subPage = 3;
    Module53Window* window = Open();
    ASSERT_TRUE(window && window->view);
    EXPECT_EQ(window->view->tabBar->GetSelectedIndex(), 3);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no rows";
    Pump(2);
    EXPECT_EQ(window->view->tabBar->GetSelectedIndex(), 3) << "the rows do not turn the window to the member page";
    window->Close();
    Pump(2);
    EXPECT_FALSE(FeatureJumpDispatcher::openedByJump) << "the next plain opening starts on the member page";
    window = Open();
    ASSERT_TRUE(window && window->view);
    EXPECT_EQ(window->view->tabBar->GetSelectedIndex(), 0);
    window->Close();
    FeatureJumpDispatcher::subPage = 0;
}

TEST_P(Module53OnTheServer, TheSlotsShowTheirLevelsAndPlayTheirEffects) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 std::string("on message kModule53Command02\n") + kRows +
                                     "on message 119\n  reply Msg0120 0 levelA=3 progressA=40 levelB=0 progressB=0 "
                                     "levelC=12 progressC=5\n"
                                     "on message 121\n  reply Msg0122 0 slotIndex=4 failure=7 failValue=2\n");
    Connect(server);
    // The slots' art and effects load from the development resources.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    framework::ResourceLoader::Instance().Reset();
    features::test::SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot(&decoder);
    support::NotificationRecorder recorder(
        {N::RowsReceived.Name(), N::Msg0120Received.Name(), N::Msg0122Received.Name(), N::RequestMsg0604.Name()});
    // The cost line reads the own character's amounts.
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Module53Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no rows";
    window->view->tabBar->SetSelectedIndex(2);
    auto slots = server.WaitForFrame(119, [&] { Pump(); });
    ASSERT_TRUE(slots) << "the tab-2 page did not ask for its slots";
    net::Msg0119 ask;
    ask.currentId = 12;
    EXPECT_EQ(slots->payloadHex, Frame(ask));
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<Module53ReplyB>(N::Msg0120Received.Name()); }));
    window->view->CachePages();
    Module53Tab2Page* page = window->view->page2.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->slotA->level, -1) << "applied before the 0.4 s";
    EXPECT_FALSE(page->optionToggle->gameObject()->activeSelf()) << "the option shows with the first refresh";
    EXPECT_EQ(page->GetTitle(), framework::TextTable::GetText(n::kModule53TextDefaultAction));
    EXPECT_TRUE(page->IsSingle());
    Pump(20);
    EXPECT_TRUE(page->optionToggle->gameObject()->activeSelf());
    EXPECT_EQ(page->optionToggle->GetGroupName(), n::kModule53ToggleGroup);
    EXPECT_TRUE(page->slotA->actionButton->repeatPress) << "held, the action repeats";
    EXPECT_EQ(page->slotA->level, 3);
    EXPECT_EQ(page->slotA->progress, 40);
    EXPECT_EQ(page->slotB->level, 0);
    EXPECT_EQ(page->slotC->level, 12);
    EXPECT_EQ(page->slotC->progress, 5);
    EXPECT_EQ(page->slotA->pipTiers, (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(page->slotC->pipTiers, (std::vector<int32_t>{2, 2, 2, 2, 1, 1, 1, 1}));
    // Each tier has its own pip; the slot's icon follows its title and its
    // button says the slot's action.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(page->slotC->pips[i]->GetSpriteName(),
                  n::kModule53PipSpritePrefix + std::to_string(page->slotC->pipTiers[i]))
            << i;
    // The icons and frames come from the module's atlas; each slot's
    // indicator stands at its progress (slot A: 40 of level 3's maximum) and
    // its model sits on its button.
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    EXPECT_EQ(page->slotA->icon->GetSpriteName(), n::kModule53SlotIconSpriteA);
    EXPECT_EQ(page->slotC->icon->GetSpriteName(), n::kModule53SlotIconSpriteC);
    EXPECT_EQ(page->slotA->icon->GetAtlas()->name(), std::string(n::kModule53AtlasBundle) + "_atlas");
    for (const auto& frame : page->frames) EXPECT_EQ(frame->GetSpriteName(), n::kModule53SlotPanelFrameSprite);
    const int32_t maxA = ui::ConfigPath::GetInt(ConfigCache::Table3(), std::string("3") + n::kModule53MaxPathKey1);
    ASSERT_GT(maxA, 0);
    for (auto* slot : {page->slotA.get(), page->slotB.get(), page->slotC.get()}) {
        ASSERT_TRUE(slot->indicator) << slot->gameObject()->name();
        EXPECT_TRUE(slot->model) << slot->gameObject()->name();
        EXPECT_EQ(slot->model->transform()->parent(), slot->actionButton->transform());
    }
    // The indicator came after the values: it waits at its base for the
    // next ones.
    EXPECT_EQ(page->slotA->indicator->transform()->localPosition(), engine::Vector3(0, -110, 0));
    page->slotA->Apply(3, 40, 1);
    EXPECT_NEAR(page->slotA->indicator->transform()->localPosition().y, 40.0f / float(maxA) * 100 - 110, 1e-3);
    EXPECT_FALSE(page->slotA->IsInvoking(n::kModule53SlotFinish)) << "the same values play nothing";
    EXPECT_EQ(page->slotB->actionButton->text, framework::TextTable::GetTextById(110248));
    // The cost line: the currency cost beside the item's description.
    EXPECT_EQ(page->costView->GetObject(),
              scene::CostCheck::CheckWithPrompt(
                  ui::ConfigPath::GetInt(ConfigCache::Table3(), n::kModule53CurrencyCostPath), 4, true));
    EXPECT_FALSE(page->ownedView->gameObject()->activeSelf()) << "the owned amount shows with the option only";
    // The refresh asked for the cost's item info.
    EXPECT_TRUE(recorder.Last<std::shared_ptr<net::Msg0604>>(N::RequestMsg0604.Name()));
    support::CompareWithGolden(GoldenDir(), "module53_tab2", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A progress change plays the short effect and ends the wait a second
    // later; a level change holds it until the level-up sequence ends.
    auto pumpFor = [&](float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) Pump();
    };
    page->slotB->Apply(0, 3, 2);
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(page->slotB->progressEffect);
    EXPECT_EQ(page->slotB->progressEffect->transform()->localPosition(), engine::Vector3(0, -20, 0));
    EXPECT_TRUE(page->slotB->IsInvoking(n::kModule53SlotFinish));
    ActionLock::busy = true;
    pumpFor(1.05f);
    EXPECT_FALSE(ActionLock::busy) << "the progress effect's wait ends after a second";

    page->slotA->Apply(4, 0, 1);
    EXPECT_TRUE(ActionLock::busy);
    EXPECT_TRUE(page->slotA->IsInvoking(n::kModule53SlotFinish)) << "the ten-second fallback";
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(page->slotA->levelEffect);
    ASSERT_TRUE(page->slotA->tierEffect);
    ASSERT_TRUE(page->slotA->tierMark);
    EXPECT_TRUE(page->slotA->levelEffect->activeSelf());
    EXPECT_FALSE(page->slotA->tierEffect->activeSelf());
    EXPECT_EQ(page->slotA->tierEffect->transform()->parent(), page->slotA->pipRow->transform());
    EXPECT_EQ(page->slotA->tierEffect->transform()->localPosition(), engine::Vector3(80, -140, 0));
    // Level 4 marks its fourth pip.
    EXPECT_EQ(page->slotA->tierMark->transform()->localPosition(),
              page->slotA->pips[3]->transform()->localPosition() + engine::Vector3(7, -10, 0));
    EXPECT_EQ(page->slotA->pipTiers, (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0})) << "the pips wait for the show";
    pumpFor(1.85f);
    EXPECT_FALSE(page->slotA->levelEffect->activeSelf());
    EXPECT_TRUE(page->slotA->tierEffect->activeSelf()) << "the tier effect flies to the pip";
    pumpFor(2.05f);
    EXPECT_FALSE(page->slotA->tierEffect->activeSelf());
    EXPECT_TRUE(page->slotA->tierMark->activeSelf());
    EXPECT_EQ(page->slotA->pipTiers, (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(ActionLock::busy);
    pumpFor(1.55f);
    EXPECT_FALSE(page->slotA->tierMark->activeSelf());
    EXPECT_FALSE(ActionLock::busy);
    EXPECT_FALSE(page->slotA->IsInvoking(n::kModule53SlotFinish));
    // The same progress again plays nothing, even with another level.
    page->slotC->Apply(13, 5, 3);
    EXPECT_FALSE(ActionLock::busy);
    EXPECT_FALSE(page->slotC->IsInvoking(n::kModule53SlotFinish));
    ASSERT_TRUE(RunUntilLoadsEnd());
    EXPECT_FALSE(page->slotC->levelEffect);

    // No owned amount and the option off: the action goes out at once.
    ActionLock::busy = true;
    page->slotA->OnActionClick(nullptr);
    net::Msg0121 action;
    action.currentId = 12;
    action.slotIndex = 1;
    action.selectValue = 0;
    auto sent = server.WaitForFrame(121, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, Frame(action));
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<Module53ReplyB>(N::Msg0122Received.Name()); }));
    Pump(2);
    // A failed action (an unknown kind: no notice) leaves the wait as it was.
    EXPECT_TRUE(ActionLock::busy);

    // With an owned amount the player is asked first; the answer sends the
    // action with the amount used and holds the lock.
    struct Dialogs : framework::IConfirmDialog {
        std::vector<framework::ConfirmDialogRequest> shown;
        void Show(const framework::ConfirmDialogRequest& r) override { shown.push_back(r); }
    } dialogs;
    engine::ScopedService<framework::IConfirmDialog> dialogSlot{&dialogs};
    auto owned = std::make_shared<net::Msg0605>();
    owned->ownedAmount = 2;
    framework::Send(AppFacade::Instance(), N::Msg0605Received, owned);
    ASSERT_EQ(page->ownedAmount, owned) << "the owned amount goes to the shown tab-2 page";
    EXPECT_EQ(page->ownedView->GetObject(), scene::CostCheck::CheckWithPrompt(2, 3, true));
    page->StartAction(3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message,
              framework::FormatIndexedSafe(framework::TextTable::GetText(n::kModule53TextConfirm), {"2"}));
    Pump(4);
    EXPECT_EQ(server.FramesOf(121).size(), 1u) << "sent before the answer";
    dialogs.shown[0].first();
    EXPECT_TRUE(ActionLock::busy);
    net::Msg0121 confirmed;
    confirmed.currentId = 12;
    confirmed.slotIndex = 3;
    confirmed.selectValue = 1;
    auto second = server.WaitForFrame(
        121, [&] { Pump(); }, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->payloadHex, Frame(confirmed));

    // Without a current row the action is refused with a notice.
    Module53Data::currentId = 0;
    page->StartAction(2);
    Pump(6);
    EXPECT_EQ(server.FramesOf(121).size(), 2u);
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetText(n::kModule53TextNoRow));
    window->Close();
    Pump(2);
    // Closed, the window holds none of the slots' bundles nor its atlas.
    for (const auto& [path, entry] : framework::ResourceLoader::Instance().loaded())
        EXPECT_EQ(path.find("module53"), std::string::npos) << path;
    framework::DataManager::Instance().LocalPlayer.reset();
}

TEST_P(Module53OnTheServer, RequestsCarryTheirValuesByteForByte) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 102\n  reply Msg0605 0 ownedAmount=1\n");
    Connect(server);
    Module53Data::currentId = 5;
    framework::Send(AppFacade::Instance(), N::RequestMsg0102);
    net::Msg0102 drop;
    drop.currentId = 5;
    auto frame = server.WaitForFrame(102, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(drop));
    EXPECT_EQ(Module53Data::currentId, 0);
    EXPECT_EQ(Module53Data::displayId, n::kModule53DefaultDisplayId);

    Module53KeyTable points;
    points[Module53Keys::points] = engine::Value(std::vector<engine::Value>{
        engine::Value(engine::Vector2(3.7f, -1.2f)), engine::Value(engine::Vector2(-2.9f, 2.9f))});
    points[Module53Keys::amount] = engine::Value(int32_t(4));
    framework::Send(AppFacade::Instance(), N::RequestMsg0242, points);
    net::Msg0242 route;
    for (auto [x, y] : {std::pair{3, -1}, std::pair{-2, 2}}) {
        auto p = std::make_unique<net::Msg1011>();
        p->x = x;
        p->y = y;
        route.points.push_back(std::move(p));
    }
    route.amount = 4;
    frame = server.WaitForFrame(242, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(route));

    // An int32 where an int64 belongs is a malformed body: nothing goes out.
    Module53KeyTable pair;
    pair[Module53Keys::kind] = engine::Value(int32_t(2));
    pair[Module53Keys::firstId] = engine::Value(int32_t(7));
    pair[Module53Keys::secondId] = engine::Value(int64_t(8));
    framework::Send(AppFacade::Instance(), N::RequestMsg0123, pair);
    pair[Module53Keys::firstId] = engine::Value(int64_t(7));
    framework::Send(AppFacade::Instance(), N::RequestMsg0123, pair);
    net::Msg0123 joined;
    joined.kind = 2;
    joined.firstId = 7;
    joined.secondId = 8;
    frame = server.WaitForFrame(123, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(joined));

    // The ignored names send nothing; the item-info request goes out as built.
    const size_t before = server.Frames().size();
    framework::Send(AppFacade::Instance(), N::Ignored02, int32_t(3));
    framework::Send(AppFacade::Instance(), N::Ignored13, Module53KeyTable{});
    ActionLock::SendModule53CostQuery(30001, 2, 150);
    net::Msg0604 info;
    auto item = std::make_unique<net::Msg1014>();
    item->index = 30001;
    item->itemId = 2;
    info.items.push_back(std::move(item));
    info.price = std::make_unique<net::Msg1013>();
    info.price->amount = 150;
    frame = server.WaitForFrame(604, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(info));
    Pump(4);
    EXPECT_EQ(server.FramesOf(123).size(), 1u);
    EXPECT_EQ(server.Frames().size(), before + 1) << "the ignored names sent something";
}

TEST_P(Module53OnTheServer, RepliesThatMissTheirRowOrFailChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule53Command02\n") + kRows +
                                                     "on message 107\n  reply Msg0108 0 level=3 experience=9 rowId=99\n"
                                                     "  reply Msg0108 0 level=4 experience=1 rowId=13\n"
                                                     "  send kModule53ReplyCId 0\n  send kModule53ReplyCId -3\n"
                                                     "  reply Msg0129 0 entry={\"1\":1,\"5\":2,\"6\":9}\n"
                                                     "  reply Msg0129 0 entry={\"1\":1,\"5\":7,\"6\":1}\n"
                                                     "  reply Msg0100 -2\n");
    Connect(server);
    Module53Current::entries = {std::make_shared<net::Msg1031>(), std::make_shared<net::Msg1031>()};
    Module53Current::entries[1]->slot = 2;
    support::NotificationRecorder recorder(
        {N::RowsReceived.Name(), N::Msg0108Received.Name(), N::ReplyCFailed.Name(), N::Msg0129Received.Name()});
    framework::Send(AppFacade::Instance(), N::RequestCommand02);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no rows";
    framework::Send(AppFacade::Instance(), N::RequestMsg0107);
    ASSERT_TRUE(RunUntil([&] {
        auto seen = recorder.Names();
        return std::count(seen.begin(), seen.end(), N::Msg0129Received.Name()) == 2;
    }));
    Pump(6);
    auto names = recorder.Names();
    // Row 99 is not in the list: only row 13's detail arrives, with its name.
    EXPECT_EQ(std::count(names.begin(), names.end(), N::Msg0108Received.Name()), 1);
    const auto* body = recorder.Last<Module53ReplyA>(N::Msg0108Received.Name());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name, "[ff0000]赤焰");
    EXPECT_EQ(body->rowField2, 503);
    // Only the failed reply under ReplyC is reported.
    EXPECT_EQ(std::count(names.begin(), names.end(), N::ReplyCFailed.Name()), 1);
    // The record of slot 2 updates the second entry; slot 7 is appended.
    ASSERT_EQ(Module53Current::entries.size(), 3u);
    EXPECT_EQ(Module53Current::entries[1]->value, 9);
    EXPECT_EQ(Module53Current::entries[2]->slot, 7);
    // The failed row list changed no row.
    EXPECT_EQ(std::count(names.begin(), names.end(), N::RowsReceived.Name()), 1);
    EXPECT_EQ(Module53Data::rows.size(), 3u);
}

namespace {
// The panel-set views as the replies find them.
struct PanelSet : IModule53PanelSet {
    bool pairOpen = false, detailOpen = false, choiceOpen = false;
    std::vector<std::string> calls;
    std::vector<int32_t> results;
    bool PairPageOpen() const override { return pairOpen; }
    bool PairDetailViewOpen() const override { return detailOpen; }
    void PairApplyValues(int32_t a, int32_t b) override {
        calls.push_back("values " + std::to_string(a) + " " + std::to_string(b));
    }
    void PairShowRowValue(int64_t id, int64_t v) override {
        calls.push_back("row value " + std::to_string(id) + " " + std::to_string(v));
    }
    void ShowRowList(const std::vector<Module53Row>& rows) override {
        calls.push_back("row list " + std::to_string(rows.size()));
    }
    bool ChoiceWindowOpen() const override { return choiceOpen; }
    void ChoiceSetState(bool busy, bool waiting, int32_t last, bool busyOnly) override {
        calls.push_back(std::string("choice ") + (busy ? "busy" : "free") + (waiting ? " waiting" : "") + " " +
                        std::to_string(last) + (busyOnly ? " only" : ""));
    }
    void CombineReload() override { calls.push_back("combine reload"); }
    void ShowPanelBValue(int32_t value) override { calls.push_back("panel B " + std::to_string(value)); }
    void ResultWindowShow(int32_t value) override { results.push_back(value); }
};
}  // namespace

TEST_P(Module53OnTheServer, RepliesReachOnlyTheOpenPanelSetViews) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 std::string("on message kModule53Command02\n") + kRows +
                                     "on message 103\n  reply Msg0124 0 id=44 name=甲\n"
                                     "  reply Msg0847 -4\n"
                                     "  reply Msg0850 0 value1=3\n  reply Msg0850 0 value1=8\n"
                                     "  reply Msg0853 -5 value1=4\n"
                                     "on message 105\n  reply Msg0124 0 id=44 name=甲\n"
                                     "  reply Msg0841 0 value1=1 value2=2 rowValue=6 rowId=12 score=95\n"
                                     "  reply Msg0847 -4\n");
    Connect(server);
    PanelSet views;
    engine::ScopedService<IModule53PanelSet> slot{&views};
    support::NotificationRecorder recorder(
        {N::RowsReceived.Name(), N::OtherDetailReceived.Name(), N::ShowOtherDetail.Name()});
    framework::Send(AppFacade::Instance(), N::RequestCommand02);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no rows";
    const int64_t current = Module53Data::currentId;
    // The pair page closed: the short record only, the current row kept.
    framework::Send(AppFacade::Instance(), N::RequestMsg0103);
    ASSERT_TRUE(
        RunUntil([&] { return recorder.Last<std::shared_ptr<Module53Detail>>(N::OtherDetailReceived.Name()); }));
    Pump(10);
    const auto names = recorder.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), N::ShowOtherDetail.Name()), 0);
    EXPECT_EQ(Module53Data::currentId, current);
    // A failed choice reply with the choice window closed does nothing;
    // two combine results in one second leave the second value.
    EXPECT_EQ(std::count(views.calls.begin(), views.calls.end(), "combine reload"), 2);
    EXPECT_TRUE(std::none_of(views.calls.begin(), views.calls.end(),
                             [](const std::string& c) { return c.rfind("choice", 0) == 0; }));
    ASSERT_TRUE(RunUntil([&] { return !views.results.empty(); })) << "the combine result was never shown";
    Pump(10);
    EXPECT_EQ(views.results, (std::vector<int32_t>{8}));
    // The equip result reaches its panel whatever its code.
    EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "panel B 4"), views.calls.end());

    // The pair page with its detail view open: the full record is asked for.
    views.pairOpen = views.detailOpen = views.choiceOpen = true;
    framework::Send(AppFacade::Instance(), N::RequestMsg0105, int32_t(1));
    auto detail = server.WaitForFrame(98, [&] { Pump(); });
    ASSERT_TRUE(detail) << "no full record request";
    net::Msg0098 ask;
    ask.currentId = 44;
    EXPECT_EQ(detail->payloadHex, Frame(ask));
    Pump(10);
    EXPECT_EQ(Module53Data::currentId, 44);
    // The row's score is replaced in both containers.
    ASSERT_TRUE(Module53Data::GetRow(12));
    EXPECT_EQ(Module53Data::GetRow(12)->score, 95);
    EXPECT_EQ(Module53Data::rows[1]->score, 95);
    EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "values 1 2"), views.calls.end());
    EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "row value 12 6"), views.calls.end());
    EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "row list 3"), views.calls.end());
    // A failed choice reply with the window open marks it busy and nothing more.
    EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "choice busy 0 only"), views.calls.end());
}

TEST_P(Module53OnTheServer, PayloadLessRepliesActOnTheirCodes) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 103\n"
                                 "  send kModule53ReplyBId -1\n  send kModule53ReplyIId -1\n"
                                 "  reply Msg0104 0 rowId=3 state=1\n"
                                 "  send kModule53ReplyAId -7\n"
                                 "  send kModule53ReplyDId 0\n"
                                 "on message 107\n"
                                 "  send kModule53ReplyBId 0\n  send kModule53ReplyIId 0\n"
                                 "  reply Msg0104 0 rowId=3 state=0\n");
    Connect(server);
    // The own character with its companion attached.
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 7;
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own);
    auto companion = std::make_shared<scene::LinkedActorEntity>();
    auto companionData = std::make_shared<scene::LinkedActorData>();
    companionData->EntityId = 70;
    companion->SetEntityData(companionData);
    player.LinkCompanion(companion);
    ASSERT_EQ(player.GetAttachedObject(), companion);
    engine::Handle<engine::GameObject> panel = engine::GameObject::Create("LinkedPanel");
    Module53Data::linkedPanel = panel->AddComponent<uikit::UIRenderPanel>();
    support::NotificationRecorder recorder({N::ReplyANotice.Name(), N::ReplyIDone.Name()});
    framework::Send(AppFacade::Instance(), N::RequestMsg0103);
    // The acknowledgement under ReplyA counts whatever its code.
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump(6);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{N::ReplyANotice.Name()}));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(player.GetAttachedObject(), companion) << "state 1 keeps the companion";
    framework::Send(AppFacade::Instance(), N::RequestMsg0107);
    ASSERT_TRUE(RunUntil([&] { return player.GetAttachedObject() == nullptr; }));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{N::ReplyANotice.Name(), N::ReplyIDone.Name()}));
    engine::Object::Destroy(panel.get());
    scene::LocalPlayer::ResetInstance();
    ui::EntityRegistry::ResetForTests();
}

TEST_P(Module53OnTheServer, TheUpgradePageShowsTheMembersLevelAndSendsTheUpgrade) {
    ConfigCache::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(ConfigCache::kNames[1], framework::Json::Deserialize(R"({
      "module53": {"grade0": 10, "grade1": 50, "grade2": 70, "stage0": 1, "stage1": 10, "stage2": 20, "stage3": 30,
                   "stage_value0": 5, "stage_value1": 8, "stage_value2": 12, "stage_value3": 20, "max_level": 30},
      "10": {"exp": 100, "item": "200001", "count": 3, "price": 50, "stats": [10, 20, 30]},
      "11": {"exp": 110, "item": "200001", "count": 3, "price": 55, "stats": [11, 22, 33]}})"));
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule53Command02\n") + kRows +
                                                     "on message 107\n  reply Msg0108 0 level=10 experience=40 "
                                                     "rowId=12\n"
                                                     "on message 105\n  reply Msg0106 0 resultKind=1 amount=30 "
                                                     "levelUp=0\n");
    Connect(server);
    support::NotificationRecorder recorder(
        {N::RowsReceived.Name(), N::Msg0108Received.Name(), N::Msg0106Received.Name()});
    Module53Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<std::vector<Module53Row>>(N::RowsReceived.Name()); }));
    window->view->tabBar->SetSelectedIndex(1);
    auto ask = server.WaitForFrame(107, [&] { Pump(); });
    ASSERT_TRUE(ask) << "the upgrade page did not ask for the member's detail";
    net::Msg0107 detail;
    detail.currentId = 12;
    EXPECT_EQ(ask->payloadHex, Frame(detail));
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<Module53ReplyA>(N::Msg0108Received.Name()); }));
    Pump(4);
    window->view->CachePages();
    Module53View* page = window->view->page1.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->barText, "40/100");
    EXPECT_EQ(page->reachedStages, 2);
    ASSERT_TRUE(page->currentSlot);
    EXPECT_NE(page->currentSlot->nameLabel->GetText().find("白露"), std::string::npos);
    support::CompareWithGolden(GoldenDir(), "module53_upgrade_page", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Without the auto option or an extra price the upgrade goes out with
    // flag 0; its result is shown as a notice.
    page->OnUpgradeClick();
    auto sent = server.WaitForFrame(105, [&] { Pump(); });
    ASSERT_TRUE(sent);
    net::Msg0105 upgrade;
    upgrade.currentId = 12;
    upgrade.flag = 0;
    EXPECT_EQ(sent->payloadHex, Frame(upgrade));
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<Module53ReplyA>(N::Msg0106Received.Name()); }));
    Pump(2);
    EXPECT_FALSE(notices_.shown.empty());
    EXPECT_TRUE(page->ready);
    window->Close();
    ConfigCache::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module53OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
