// Module53's member, pair and detail pages end to end against the
// development game server: the member record fills the member page and its
// rename, deploy and release requests go out byte for byte; the pair page
// takes the preferred member into its left card, a second member into the
// right one and sends the pairing; the detail page switches its member's
// setting.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/Module53Panels.h"
#include "features/windows/PageDots.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0098.h"
#include "net/messages/Msg0101.h"
#include "net/messages/Msg0102.h"
#include "net/messages/Msg0103.h"
#include "net/messages/Msg0123.h"
#include "net/messages/Msg0842.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;
using N = Module53Notes;

namespace {

constexpr const char* kModule53PagesRows =
    "on message kModule53Command02\n"
    "  reply Msg0100 0 rows=[{\"1\":11,\"2\":501,\"4\":\"青云\",\"5\":0,\"6\":30},"
    "{\"1\":12,\"2\":502,\"4\":\"白露\",\"5\":1,\"6\":80}]\n";

constexpr const char* kRecord =
    "on message 98\n"
    "  reply Msg0099 0 id=12 kind=2 name=白露 deployed=1 valueB=30 valueA=80 score=900 attrA=101 attrC=7 attrB=9 "
    "pipTotalA=19 pipTotalB=8 pipTotalC=0 statA=4 statB=5 statC=6 tableValueA=1 tableValueB=2 tableValueC=3 "
    "progress=75 progressMax=100 bonus=20 "
    "entries=[{\"1\":418100051,\"5\":0,\"8\":10},{\"1\":418100050,\"5\":1,\"8\":20},"
    "{\"1\":418100052,\"5\":2}]\n";

// The chat's word filter as the module sees it: spaces are refused.
struct SpaceFilter final : ITextEntryFilter {
    bool Refuses(const std::string& text) const override { return text.find(' ') != std::string::npos; }
};

struct Dialogs final : framework::IConfirmDialog {
    void Show(const framework::ConfirmDialogRequest& r) override { shown.push_back(r); }
    std::vector<framework::ConfirmDialogRequest> shown;
};

class Module53PagesOnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53PageHost::pageRequested = false;
        Module53PairPage::listMode = false;
        RegisterModule53();
        InstallModule53PanelSetViews();
        InstallModule53CellViews();
        // The player has opened the window's pages.
        for (const char* page : {n::kModule53PageUpgrade, n::kModule53PageTab2, n::kModule53PagePair,
                                 n::kModule53PageDetail, n::kModule53PageEquip})
            ui::GameGlobals::SetFeatureOpen(page, true);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module53Proxy>()); }
    void Unregister() override {
        engine::Service<IModule53PanelSet>::Uninstall(engine::Service<IModule53PanelSet>::Find());
        engine::Service<IModule53Cells>::Uninstall(engine::Service<IModule53Cells>::Find());
        engine::Service<IModule53MemberSlots>::Uninstall(engine::Service<IModule53MemberSlots>::Find());
        AppFacade::Instance().RemoveProxy(Module53Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module53Mediator::NAME);
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
    }
    Module53Window* OpenWithRows(support::ModuleServer& server) {
        Connect(server);
        auto* w = OpenWindow<Module53Window>(n::kModule53WindowName);
        Pump(4);
        if (!w || !w->view) return nullptr;
        if (!RunUntil([&] { return Module53Data::rows.size() == 2; })) return nullptr;
        Pump(2);
        w->view->CachePages();
        return w;
    }
    std::string Frame(net::MessageBase& m) { return features::test::HexOf(m); }
    support::NoticeLog notices_;
    Dialogs dialogs_;
    engine::ScopedService<framework::IConfirmDialog> dialogSlot_{&dialogs_};
    SpaceFilter filter_;
    engine::ScopedService<ITextEntryFilter> filterSlot_{&filter_};
};

}  // namespace

TEST_P(Module53PagesOnTheServer, TheMemberPageShowsItsRecordAndSendsItsRequestsByteForByte) {
    support::ModuleServer server(DEVSERVER_PATH, std::string(kModule53PagesRows) + kRecord);
    Module53Window* w = OpenWithRows(server);
    ASSERT_NE(w, nullptr);
    Module53MemberPage* page = w->view->page0.get();
    ASSERT_TRUE(page && page->built);
    EXPECT_EQ(Module53Data::currentId, 12);
    framework::Send(AppFacade::Instance(), N::RequestMsg0098);
    ASSERT_TRUE(RunUntil([&] { return page->record != nullptr; })) << "no record";
    Pump(4);
    EXPECT_EQ(page->summary1->GetText(), framework::TextTable::GetText(n::kModule53TextSummary1) + "900");
    EXPECT_EQ(page->summary3->GetText(), "30" + framework::TextTable::GetText(n::kModule53TextSummary3));
    // Fields 8, 9, 10, 19, 20, 21, 16, 18, 17 in this order.
    const char* expected[] = {"101", "7", "9", "1", "2", "3", "4", "6", "5"};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(page->values[i]->GetText(), expected[i]) << "value " << i + 1;
    // A total of 19 gives 3, 3, 3, 2, 2, 2, 2, 2; 8 gives 1 on every pip; 0 gives 0.
    EXPECT_EQ(page->pipRow1[2]->GetSpriteName(), std::string(n::kModule53PipPrefix) + "3");
    EXPECT_EQ(page->pipRow1[3]->GetSpriteName(), std::string(n::kModule53PipPrefix) + "2");
    EXPECT_EQ(page->pipRow2[7]->GetSpriteName(), std::string(n::kModule53PipPrefix) + "1");
    EXPECT_EQ(page->pipRow3[0]->GetSpriteName(), std::string(n::kModule53PipPrefix) + "0");
    EXPECT_EQ(page->nameInput->GetText(), "白露");
    support::CompareWithGolden(GoldenDir(), "module53_member_page", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Rename: an empty name is refused with a notice; a name goes out whole.
    page->nameInput->SetText("新 名");
    page->OnRenameClick();
    ASSERT_FALSE(notices_.shown.empty());
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetText(n::kModule53NoticeBadName));
    page->nameInput->SetText("新名");
    page->OnRenameClick();
    net::Msg0101 rename;
    rename.currentId = 12;
    rename.text = "新名";
    auto frame = server.WaitForFrame(101, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(rename));

    // The deploy toggle asks for the current member's switch.
    page->OnToggleClick();
    net::Msg0103 deploy;
    deploy.currentId = 12;
    frame = server.WaitForFrame(103, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(deploy));

    // Release asks first and sends only on confirmation.
    page->OnReleaseClick();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    Pump(4);
    EXPECT_TRUE(server.FramesOf(102).empty());
    dialogs_.shown[0].first();
    net::Msg0102 release;
    release.currentId = 12;
    frame = server.WaitForFrame(102, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(release));

    // After a new selection without a record the deploy toggle only tells.
    page->OnSelected();
    page->OnToggleClick();
    Pump(4);
    EXPECT_EQ(server.FramesOf(103).size(), 1u);
    ASSERT_FALSE(notices_.shown.empty());
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetText(n::kModule53NoticeNoDeploy));
}

TEST_P(Module53PagesOnTheServer, ThePairPagePairsTwoMembers) {
    support::ModuleServer server(DEVSERVER_PATH, std::string(kModule53PagesRows) + kRecord);
    Module53Window* w = OpenWithRows(server);
    ASSERT_NE(w, nullptr);
    w->view->tabBar->SetSelectedIndex(3);
    Pump(2);
    w->view->CachePages();
    Module53PairPage* page = w->view->page3.get();
    ASSERT_TRUE(page && page->built);
    // Showing the page selects the preferred member and asks for its record.
    net::Msg0098 select;
    select.currentId = 12;
    auto frame = server.WaitForFrame(98, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(select));
    RunUntil([&] { return page->card1 && page->card1->filled; });
    ASSERT_TRUE(page->card1 && page->card1->filled)
        << "the record fills the left card; asked " << server.FramesOf(98).size() << " record "
        << (page->record ? page->record->id : -1);
    Pump(4);
    EXPECT_EQ(page->barValue, 75);
    EXPECT_EQ(page->barMax, 100);
    // The avatar is a picture button: its text, the avatar picture's path,
    // loads that picture.
    EXPECT_TRUE(dynamic_cast<ui::PictureButtonView*>(page->card1->avatar.get()));
    EXPECT_EQ(page->card1->avatar->text, page->card1->avatarPath);
    // Without the list mode a second member is not placed.
    auto other = std::make_shared<Module53Detail>();
    other->id = 13;
    other->name = "[ff0000]赤焰";
    other->value7 = 600;
    page->AddRecord(other);
    EXPECT_FALSE(page->card2->filled);
    EXPECT_TRUE(notices_.shown.empty());
    Module53PairPage::listMode = true;
    page->AddRecord(other);
    ASSERT_TRUE(page->card2->filled);
    EXPECT_TRUE(page->startButton->IsSelected());
    // With both cards filled any member gets the cards-full notice first.
    page->AddRecord(other);
    ASSERT_FALSE(notices_.shown.empty());
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetText(n::kModule53NoticeCardsFull));
    Pump(4);
    support::CompareWithGolden(GoldenDir(), "module53_pair_page", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    // The left score is higher: the pairing goes out at once.
    page->OnStartClicked();
    net::Msg0123 pairing;
    pairing.kind = 1;
    pairing.firstId = 12;
    pairing.secondId = 13;
    frame = server.WaitForFrame(123, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(pairing));
    EXPECT_FALSE(Module53PairPage::listMode);
}

TEST_P(Module53PagesOnTheServer, TheDetailPageShowsItsMemberAndSwitchesItsSetting) {
    support::ModuleServer server(DEVSERVER_PATH, std::string(kModule53PagesRows) + kRecord);
    Module53Window* w = OpenWithRows(server);
    ASSERT_NE(w, nullptr);
    framework::Send(AppFacade::Instance(), N::RequestMsg0098);
    ASSERT_TRUE(RunUntil([&] { return Module53Data::detail != nullptr; }));
    w->view->tabBar->SetSelectedIndex(4);
    Pump(4);
    w->view->CachePages();
    Module53DetailPage* page = w->view->page4.get();
    ASSERT_TRUE(page && page->built);
    // Entries up to 418100050 are neither shown nor counted.
    EXPECT_EQ(Module53DetailPage::entryIds, (std::vector<int32_t>{418100051, 418100052}));
    // Bonus 20 and an entry bonus sum of 30 make 0.5: 101 shows as 51.
    EXPECT_NE(page->attrTotalLabel->GetText().find("51"), std::string::npos) << page->attrTotalLabel->GetText();
    Pump(features::test::ListBuildFrames(10));
    support::CompareWithGolden(GoldenDir(), "module53_detail_page", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The setting is off: the toggle shows its plain face and asks for on.
    const std::string offCaption = page->toggle->GetText();
    EXPECT_FALSE(page->toggle->GetSingleSprite());
    page->OnToggleClicked();
    net::Msg0842 toggle;
    toggle.value1 = 12;
    toggle.value2 = 1;
    auto frame = server.WaitForFrame(842, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(toggle));

    // A record whose row has the setting on: the chosen face with its own
    // lettering, and the press asks for off.
    Module53Row row = Module53Data::GetRow(12);
    ASSERT_TRUE(row);
    row->value8 = 1;
    page->Refresh();
    Pump(2);
    EXPECT_TRUE(page->toggle->GetSingleSprite());
    EXPECT_NE(page->toggle->GetText(), offCaption);
    page->OnToggleClicked();
    toggle.value2 = 0;
    frame = server.WaitForFrame(
        842, [&] { Pump(); }, 2);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Frame(toggle));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module53PagesOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
