// Module22 end to end against the development game server: the main window
// selects its first tab half a second after it opens and asks for the state
// (and again 10 s after its start, then every 15 s); the state record fills
// the first tab; the third tab asks for the bracket and draws it; the
// command's requests leave byte for byte; status replies act only on code
// 0, pushed records on any code; the versus and result windows count down
// from the pushed records and close themselves.
#include "../support/DevResources.h"
#include "../support/FacadeRecorders.h"
#include "../support/Golden.h"
#include "ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/Services.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22Windows.h"
#include "features/module70/Module70Data.h"
#include "features/names/FeatureNames.h"
#include "features/windows/PageDots.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0795.h"
#include "net/messages/Msg0796.h"
#include "net/messages/Msg0798.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0801.h"
#include "net/messages/Msg0804.h"
#include "net/messages/Msg0806.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0829.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0871.h"
#include "net/messages/Msg0873.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0877.h"
#include "net/messages/Msg0883.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Equals ownerId=9001 in kStateReply, so the record in that reply belongs to the local player. The
// slot test also writes it into a slot's entry to turn that slot into the player's own.
constexpr int64_t kOwnId = 9001;

// The own group's record: two members, three seconds left, signed up.
constexpr const char* kStateReply =
    "  reply Msg0794 0 recordId=5 periodStart=1700000000 periodEnd=1700600000 remainingSeconds=3 portrait=1 "
    "name=雷霆 number=7 ownerId=9001 members=[{\"1\":11,\"2\":\"甲\",\"4\":30},{\"1\":12,\"2\":\"乙\",\"4\":1002}] "
    "stateFlag=1 slotCount=2\n";

// Builds the bracket reply: sixteen first-stage groups with ids 100 to 115 and names 队0 to 队15,
// then eight, four and two empty groups and an empty winner. A bracket with nothing decided yet is
// what gives the -1 marks and the eight open pairs. seconds=90 is what the status line later shows
// as 00:01:30.
std::string Bracket() {
    std::string first;
    // The comma goes before each entry but the first, so the list has no trailing comma.
    for (int i = 0; i < 16; ++i)
        first +=
            std::string(i ? "," : "") + "{\"1\":" + std::to_string(100 + i) + ",\"2\":\"队" + std::to_string(i) + "\"}";
    std::string empty8, empty4 = "{},{},{},{}", empty2 = "{},{}";
    for (int i = 0; i < 8; ++i) empty8 += std::string(i ? "," : "") + "{}";
    return "  reply Msg0870 0 stageSize=16 firstStage=[" + first + "] quarterFinal=[" + empty8 + "] semiFinal=[" +
           empty4 + "] finalists=[" + empty2 + "] winner={} state=1 seconds=90\n";
}

// Shared setup for the tests below: a registered module, a local player with a known id, and
// helpers for opening windows and moving the clock. Module22Data is static, so the fixture clears
// it on both sides of a test; otherwise a record or flag from one test would be seen by the next.
class Module22OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        // The module's atlas and the main window's picture load as the frames pass.
        tickLoader_ = true;
        // Cleared before the module is registered, so that registration and the first window start
        // from empty data.
        Module22Data::Reset();
        RegisterModule22();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = kOwnId;
        own->Level = 1100;
        // The data manager shares ownership of the player, and Unregister drops it again, so a
        // later test does not inherit this id.
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module22Proxy>());
        // Binds one command class to each name in Module22Request::All(). A notification whose
        // name is outside that list finds no command and sends nothing, which the byte-for-byte
        // test checks with Send9999.
        AppFacade::Instance().RegisterCommands<Module22Command>(Module22Request::All());
    }
    // Undoes the registration and also removes the main mediator by name, since a test can end or
    // fail with the main window still open.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module22Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module22MainMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module22Data::Reset();
    }
    Module22MainWindow* OpenMain() { return OpenWindow<Module22MainWindow>(n::kModule22MainWindowName); }
    support::DevResources resources;
    // The module's bundle decodes into the development skin's atlas.
    struct SkinAtlasDecoder : framework::IAtlasDecoder {
        // The component comes straight from the development skin, looked up in the given bundle by
        // its address.
        engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
            return ui::SkinAtlas::FromAddress(bundle, address);
        }
    } decoder;
    // Declared after decoder on purpose: members are destroyed in reverse order, so the slot goes
    // before the object it points to.
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    // Game time on the fixed clock, without drawing the frames.
    void StepSeconds(double s) {
        // Drawing is switched off only for the stretch of frames below. Timers and messages still
        // run, but long waits such as 15 s do not pay for 450 drawn frames.
        engine::Display::SetRasterEnabled(false);
        // The clock runs at 30 frames a second. Adding 0.5 rounds to the nearest frame, so a
        // product just under a whole number is not cut down: 0.6 s gives 18 frames and 1.2 s gives
        // 36.
        Pump(int(s * 30 + 0.5));
        // Must be switched back on before returning, because the golden comparisons need drawn
        // frames.
        engine::Display::SetRasterEnabled(true);
    }
    template <class W>
    W* Find(const char* name) {
        // The cast gives null both for a missing window and for one of another type, so callers
        // can compare the result with nullptr to check that a window has not opened.
        return dynamic_cast<W*>(ui::ComponentRegistry::Instance().Get(name, false));
    }
};

}  // namespace

// Follows the first tab from the delayed request through the filled labels and the countdown to
// the repeated requests. The steps share one clock, so the seconds spent on the countdown count
// towards the 10 s refresh further down.
TEST_P(Module22OnTheServer, TheFirstTabAsksForTheStateAndShowsIt) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 10101501\n") + kStateReply);
    Connect(server);
    Module22MainWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    // Two frames are about 0.07 s, well inside the half second before the first tab is selected,
    // so no request may have left yet.
    Pump(2);
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1501).empty()) << "the first tab is selected after 0.5 s";
    // The callback pumps frames while waiting. Without it the game clock would stand still and the
    // delayed selection would not come.
    auto frame = server.WaitForFrame(n::kModule22Command1501, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, "");
    Module22TabPanelA* a = window->panelA.get();
    // The request reaching the server does not mean that the reply has been handled, so the test
    // waits for a label that only the reply can fill.
    ASSERT_TRUE(RunUntil([&] { return a->nameLabel->GetText() == "雷霆"; }));
    // Built once the background picture is in place: the close button at its
    // own place, over the window's layout.
    ASSERT_TRUE(window->backgroundView && window->backgroundView->shownTexture);
    EXPECT_EQ(window->closeButton->transform()->localPosition(), engine::Vector3(1080, -33, 0));
    EXPECT_EQ(a->numberLabel->GetText(), "7");
    EXPECT_TRUE(a->recordPanel->activeSelf());
    EXPECT_FALSE(a->emptyPanel->activeSelf());
    EXPECT_TRUE(Module22Data::Flag1);
    EXPECT_TRUE(Module22Data::Flag2);
    EXPECT_EQ(Module22Data::Name, std::optional<std::string>("雷霆"));
    // The sprite number is one more than the portrait in the record: portrait=1 picks the sprite
    // ending in 2.
    EXPECT_EQ(Module22AtlasSpriteName(*a->portrait), std::string(n::kModule22PortraitPrefix) + "2");
    // Signed up (field 10): the main button is off with its second look.
    EXPECT_EQ(a->MainButtonSprite(), n::kModule22MainButtonSpriteB);
    EXPECT_FALSE(a->mainButton->IsEnabled());
    EXPECT_TRUE(a->secondButton->gameObject()->activeSelf());
    // There are three slots although the record has two members; the third shows the empty look
    // checked below.
    ASSERT_EQ(a->slots.size(), 3u);
    EXPECT_EQ(a->slots[0]->nameLabel->GetText(), "甲");
    // This tab prints the level as it came, so 1002 stays 1002. The detail window and the member
    // list split such levels instead, as in 1转1级 for 1001.
    EXPECT_EQ(a->slots[1]->levelLabel->GetText(), "等级1002");
    EXPECT_TRUE(a->slots[0]->marker->gameObject()->activeSelf());
    EXPECT_FALSE(a->slots[1]->marker->gameObject()->activeSelf());
    // The empty third slot of the own record offers the add sprite and the count.
    EXPECT_FALSE(a->slots[2]->nameLabel->gameObject()->activeSelf());
    EXPECT_TRUE(a->slots[2]->addSprite->gameObject()->activeSelf());
    EXPECT_TRUE(a->slots[2]->countBadge->gameObject()->activeSelf());
    EXPECT_EQ(a->slots[2]->countLabel->GetText(), "2");
    // Compared before the clock is stepped, because the countdown text changes every second and
    // the button sprite changes when it runs out.
    support::CompareWithGolden(GoldenDir(), "module22_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The countdown: 3, 2, 1, 0 a second apart, then the third look.
    std::vector<std::string> shown;
    // The first tick shows the starting value and not one less, so remainingSeconds=3 takes four
    // ticks to reach zero.
    for (int i = 0; i < 4; ++i) {
        StepSeconds(1);
        shown.push_back(a->countdownLabel->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"剩余时间：00:00:03", "剩余时间：00:00:02", "剩余时间：00:00:01",
                                               "剩余时间：00:00:00"}));
    EXPECT_EQ(a->MainButtonSprite(), n::kModule22MainButtonSpriteC);
    // The repeating refresh: 10 s after the start, then every 15 s.
    // (The server reads each request a little after it is sent.)
    StepSeconds(6);
    // The last argument is the total number of such frames, the first request included. Four
    // seconds of countdown and six more reach the 10 s mark, so the second request is due now.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule22Command1501, [&] { Pump(); }, 2));
    // The wait above proves at least two requests; this proves that no extra one was sent, for
    // example by a second timer.
    EXPECT_EQ(server.FramesOf(n::kModule22Command1501).size(), 2u);
    // Moves the clock from about 10 s to about 25 s after the start, where the third request is
    // due.
    StepSeconds(15);
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule22Command1501, [&] { Pump(); }, 3));
    EXPECT_EQ(server.FramesOf(n::kModule22Command1501).size(), 3u);
    // The module's atlas bundle goes with the window.
    EXPECT_NE(framework::ResourceLoader::Instance().Loaded(Module22AtlasBundlePath()), nullptr);
    window->Close();
    // The window owns the use of the atlas bundle: it was loaded a moment ago and has to be
    // released by the close alone.
    EXPECT_EQ(framework::ResourceLoader::Instance().Loaded(Module22AtlasBundlePath()), nullptr);
}

// Checks the switch from the first tab to the third: which panel is visible, how the selected tab
// looks, and how the bracket reply becomes slots, pair buttons and a status line.
TEST_P(Module22OnTheServer, TheThirdTabDrawsTheBracket) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 10101516\n" + Bracket());
    Connect(server);
    Module22MainWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    // Lets the delayed selection of the first tab, due at 0.5 s, go by before the click. Clicking
    // earlier would leave that selection still to come and it could take the place of the third
    // tab.
    StepSeconds(0.6);
    window->OnTabClick(window->tab3->gameObject());
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1516, [&] { Pump(); }));
    Module22TabPanelC* c = window->panelC.get();
    // The panel keeps the record once the reply is handled, so a non-null record means that the
    // data is in; the two frames after it let the views settle.
    ASSERT_TRUE(RunUntil([&] { return c->record != nullptr; }));
    Pump(2);
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_FALSE(window->panelA->gameObject()->activeSelf());
    // The selected tab's label is two points larger than the others, 25 against 23, so both tabs
    // are checked to show that the earlier selection was undone.
    EXPECT_EQ(window->tab3->GetComponentInChildren<uikit::UILabel>()->fontSize, 25);
    EXPECT_EQ(window->tab1->GetComponentInChildren<uikit::UILabel>()->fontSize, 23);
    // The tab's sprite (its second child) rises by 3 with the selected look.
    auto tabSprite = [](ui::TextSlot* tab) {
        return tab->transform()->GetChild(1)->gameObject()->GetComponent<ui::GameSprite>();
    };
    EXPECT_EQ(tabSprite(window->tab3.get())->transform()->localPosition(), engine::Vector3(0, 3, 0));
    EXPECT_EQ(tabSprite(window->tab1.get())->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Module22AtlasSpriteName(*tabSprite(window->tab3.get())), n::kModule22TabSpriteSelected);
    EXPECT_EQ(Module22AtlasSpriteName(*tabSprite(window->tab1.get())), n::kModule22TabSprite);
    // No quarterfinal yet: every first-stage mark is -1; eight open pairs.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(c->record->firstStage[i]->mark, -1) << i;
    // Sixteen groups make eight pairs. The buttons of the later rounds have to stay hidden,
    // because their groups are still empty.
    int open = 0;
    for (auto& b : c->matchButtons)
        if (b->gameObject()->activeSelf()) ++open;
    EXPECT_EQ(open, 8);
    // The button's object name carries the two group ids of its pair, here the first two ids from
    // Bracket().
    EXPECT_EQ(c->matchButtons[0]->gameObject()->name(), "100,101");
    // Until the first tick the label shows the stage's own text; a second later the countdown
    // replaces it, starting at the full 90 seconds.
    EXPECT_EQ(c->statusLabel->GetText(), "报名中");
    // The slot wraps the name in the label's colour markup, so the raw text is compared with its
    // tags.
    EXPECT_EQ(c->slots[3]->nameLabel->GetText(), "[ffe070]队3[-]");
    support::CompareWithGolden(GoldenDir(), "module22_bracket", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    StepSeconds(1);
    EXPECT_EQ(c->statusLabel->GetText(), "剩余时间：00:01:30");
    window->Close();
}

// The server answers each page request with the same two groups, so the row count alone tells
// appending from replacing: two rows, four after the next page, and two again after a fresh start.
TEST_P(Module22OnTheServer, TheSecondTabPagesTheGroupTable) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 804\n"
                                 "  reply Msg0805 0 groups=[{\"1\":31,\"2\":\"甲队\",\"4\":\"必胜\",\"5\":3,"
                                 "\"6\":120,\"7\":\"甲\"},{\"1\":32,\"2\":\"乙队\"}]\n");
    Connect(server);
    Module22MainWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    StepSeconds(0.6);
    window->OnTabClick(window->tab2->gameObject());
    // The grid may not exist yet while the reply is on its way, so a missing grid counts as zero
    // rows and the wait can go on.
    auto rows = [&] { return window->panelB->grid ? window->panelB->grid->GetList()->items.size() : 0u; };
    ASSERT_TRUE(RunUntil([&] { return rows() == 2; }));
    EXPECT_TRUE(window->panelB->gameObject()->activeSelf());
    net::Msg0804 first;
    // A default message is the first page. Comparing its encoded bytes checks each field at once,
    // and at() throws instead of reading past the end if no frame came.
    EXPECT_EQ(server.FramesOf(804).at(0).payloadHex, features::test::HexOf(first));
    Pump(3);
    auto cells = window->panelB->grid->GetList()->GetComponentsInChildren<Module22RowCell>();
    ASSERT_GE(cells.size(), 2u);
    std::vector<std::string> shown;
    // The cell is found by its group id, because the order in which child components are returned
    // is not part of what is tested. Cells without an entry are skipped.
    for (auto& cell : cells)
        if (cell->entry && cell->entry->groupId == 31)
            shown = {cell->nameLabel->GetText(), cell->secondLabel->GetText(), cell->thirdLabel->GetText(),
                     cell->fourthLabel->GetText(), cell->fifthLabel->GetText()};
    // The labels follow the order of record fields 2, 4, 6, 7 and 5, so the 3 from field 5 comes
    // last, after the 120 from field 6 and the name from field 7.
    EXPECT_EQ(shown, (std::vector<std::string>{"甲队", "必胜", "120", "甲", "3"}));
    // Pulling past the end asks for the next page, which is appended.
    window->panelB->LoadMore();
    ASSERT_TRUE(RunUntil([&] { return rows() == 4; }));
    net::Msg0804 next;
    // Pages count from zero, so the second page is number 1.
    next.page = 1;
    EXPECT_EQ(server.FramesOf(804).at(1).payloadHex, features::test::HexOf(next));
    // The flag has to be down once the page has been added; left up, it would make the next first
    // page be added to the old rows.
    EXPECT_FALSE(window->panelB->appending);
    // The tab again: a fresh first page.
    window->OnTabClick(window->tab2->gameObject());
    // The third request overall. The row count then drops from four to two, which shows that
    // choosing the tab again replaces the rows instead of adding to them.
    ASSERT_TRUE(server.WaitForFrame(
        804, [&] { Pump(); }, 3));
    ASSERT_TRUE(RunUntil([&] { return rows() == 2; }));
    window->Close();
}

// Opens three list windows in turn against one server. Each asks for its rows when it opens, and
// each reply feeds a different kind of row cell.
TEST_P(Module22OnTheServer, TheListWindowsAskForTheirRowsAndShowThem) {
    std::string entries;
    for (int i = 0; i < 10; ++i) entries += std::string(i ? "," : "") + "{\"1\":" + std::to_string(i + 1) + "}";
    std::string records;
    // Record 0 has field 1 = 10003 and result 0, record 1 has 2 and 1, and the other four have
    // 10000 and 5. They show as 决赛第3场 with 负, 决赛 with 胜, and 第10000轮 with 平. So the part over
    // 10000 is the game number within the final, while exactly 10000 is still an ordinary round.
    for (int i = 0; i < 6; ++i)
        records += std::string(i ? "," : "") + "{\"1\":" +
                   std::to_string(i == 0   ? 10003
                                  : i == 1 ? 2
                                           : 10000) +
                   ",\"3\":\"乙队\",\"5\":3,\"6\":1,\"7\":" +
                   std::to_string(i == 0   ? 0
                                  : i == 1 ? 1
                                           : 5) +
                   "}";
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 877\n  reply Msg0878 0 entries=[" + entries +
            "]\n"
            "on message 10101520\n  reply Msg0875 0 noticeFlag=1 records=[" +
            records +
            "]\n"
            "on message 10101518\n  reply Msg0872 0 lines=[{\"1\":4,\"3\":\"甲队\",\"5\":9,\"6\":3}]\n");
    Connect(server);
    // Takes the common base of the list windows and reads the grid without a check, so each caller
    // below tests grid first.
    auto rows = [](Module22ListWindow* w) { return w->grid->GetList()->items.size(); };
    auto* g = OpenWindow<Module22WindowG>(n::kModule22WindowGName);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(RunUntil([&] { return g->grid && rows(g) == 10; }));
    // The rows are built over several frames, so the picture is compared only after enough frames
    // for ten of them.
    Pump(features::test::ListBuildFrames(10));
    support::CompareWithGolden(GoldenDir(), "module22_window_g", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    net::Msg0877 first;
    // Opening the window sends the default message, which is the first page; the LoadMore below
    // then adds ten more rows.
    EXPECT_EQ(server.FramesOf(877).at(0).payloadHex, features::test::HexOf(first));
    g->LoadMore();
    ASSERT_TRUE(RunUntil([&] { return rows(g) == 20; }));  // appended
    g->Close();
    StepSeconds(0.5);
    auto* e = OpenWindow<Module22WindowE>(n::kModule22WindowEName);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(RunUntil([&] { return e->grid && rows(e) == 6; }));
    EXPECT_TRUE(e->noticeLabel->gameObject()->activeSelf());
    Pump(features::test::ListBuildFrames(6));
    // Keyed by the first label, so the four records of round 10000 fall together into one entry. A
    // label that was not shown yields an empty text and fails the comparison instead of crashing.
    std::map<std::string, std::string> shown;
    for (auto& cell : e->grid->GetList()->GetComponentsInChildren<Module22RecordCell>())
        if (!cell->labels.empty()) shown[cell->labels[0]->GetText()] = cell->labels[3]->GetText();
    EXPECT_EQ(shown["决赛第3场"], "负");
    EXPECT_EQ(shown["决赛"], "胜");
    EXPECT_EQ(shown["第10000轮"], "平");
    support::CompareWithGolden(GoldenDir(), "module22_window_e", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    e->Close();
    StepSeconds(0.5);
    auto* f = OpenWindow<Module22WindowF>(n::kModule22WindowFName);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(RunUntil([&] { return f->grid && rows(f) == 1; }));
    Pump(3);
    auto logs = f->grid->GetList()->GetComponentsInChildren<Module22LogCell>();
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0]->firstLabel->GetText(), "第4轮");
    // Built from several fields of one record: field 3 gives the group and field 5 the nine
    // points. Field 1 goes to the first label as the round.
    EXPECT_EQ(logs[0]->secondLabel->GetText(), "甲队对战得9分，淘汰");
    support::CompareWithGolden(GoldenDir(), "module22_window_f", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

// Module70's bracket asks for a match's stage and its history rows for an
// entry's details through Module22's command.
TEST_P(Module22OnTheServer, Module70AsksThroughModule22sCommand) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // The services have to be installed before the lookup below, which is how another module
    // reaches these requests without knowing the command.
    features::InstallServices();
    auto* module70 = engine::Service<IModule22Queries>::Get();
    ASSERT_NE(module70, nullptr);
    // 102 is over 100, so it leaves as value 2 with the high flag set to 1.
    module70->QueryStage(102);
    // This id is larger than a signed 32-bit number can hold (2147483647), so it would come out
    // changed if any step on the way narrowed it.
    module70->RequestEntryDetail(4000000001);
    // Sent last as an end mark. Frames arrive in the order they were sent, so once this one is in,
    // the two earlier ones can be counted without waiting.
    Module22Send(Module22Request::Request1513);
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1513, [&] { Pump(); }));
    net::Msg0883 stage;
    stage.value = 2;
    stage.high = 1;
    ASSERT_EQ(server.FramesOf(883).size(), 1u);
    EXPECT_EQ(server.FramesOf(883)[0].payloadHex, features::test::HexOf(stage));
    net::Msg0806 detail;
    detail.targetId = 4000000001;
    ASSERT_EQ(server.FramesOf(806).size(), 1u);
    EXPECT_EQ(server.FramesOf(806)[0].payloadHex, features::test::HexOf(detail));
}

// Sends one request after another without waiting, then compares what the server received with
// messages encoded here. The counts matter as much as the bytes: they show that the calls which
// throw left nothing on the wire.
TEST_P(Module22OnTheServer, RequestsLeaveByteForByte) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    using V = engine::Value;
    using L = std::vector<engine::Value>;
    // The value's high part: over 100 the value is taken modulo 100 with the flag.
    const std::pair<int32_t, std::pair<int32_t, int32_t>> cases883[] = {
        {100, {100, 0}}, {101, {1, 1}}, {150, {50, 1}}, {200, {0, 1}}};
    // The limit itself is not split: 100 stays 100 with flag 0, while 200 becomes 0 with flag 1,
    // so a zero value can still carry the flag.
    for (const auto& c : cases883) Module22Send(Module22Request::Send0883, V(c.first));
    Module22Send(Module22Request::Send0795, V(std::vector<std::string>{"1", "x"}));
    // Empty values inside the list are accepted and leave as zeros. This differs from Send0798
    // below, where an empty body throws.
    Module22Send(Module22Request::Send0829, V(L{V(), V()}));
    // Numbers may arrive as text or as integers; "12" and 3 both end up as numbers in the message.
    Module22Send(Module22Request::Send0829, V(L{V("12"), V(int32_t(3))}));
    Module22Send(Module22Request::Send0804, V(int32_t(0)));
    // Text is parsed as a 64-bit id: 4000000000 does not fit into a signed 32-bit number.
    Module22Send(Module22Request::Send0806, V("4000000000"));
    // The list is read by position: value, side id, amount. The names are not checked, so swapping
    // two entries would send a wrong but well-formed message.
    Module22Send(Module22Request::Send0871, V(L{V(int32_t(8)), V(int64_t(77)), V(int32_t(500))}));
    Module22Send(Module22Request::Send0873, V(L{V(int32_t(16)), V("100"), V("101")}));
    // Not sent: a name outside the dictionary, a body that is no number, a
    // list shorter than the case reads.
    AppFacade::Instance().SendNotification("Module22.Send9999", V(int32_t(1)));
    EXPECT_ANY_THROW(Module22Send(Module22Request::Send0804, V("abc")));
    EXPECT_ANY_THROW(Module22Send(Module22Request::Send0871, V(L{V(int32_t(8))})));
    EXPECT_ANY_THROW(Module22Send(Module22Request::Send0798, V()));
    // The end mark again: after it arrives, each earlier request that was sent has arrived too,
    // and the counts below are final.
    Module22Send(Module22Request::Request1513);

    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1513, [&] { Pump(); }));
    std::vector<std::string> want883;
    for (const auto& c : cases883) {
        net::Msg0883 m;
        m.value = c.second.first;
        m.high = c.second.second;
        want883.push_back(features::test::HexOf(m));
    }
    std::vector<std::string> got883;
    for (const auto& f : server.FramesOf(883)) got883.push_back(f.payloadHex);
    // The whole list is compared, which checks the number of frames and their order along with the
    // bytes.
    EXPECT_EQ(got883, want883);
    net::Msg0795 named;
    // The portrait is sent one lower than it was given: "1" leaves as 0. This is the reverse of
    // the first tab, where portrait 1 picks sprite 2.
    named.portrait = 0;
    named.name = "x";
    ASSERT_EQ(server.FramesOf(795).size(), 1u);
    EXPECT_EQ(server.FramesOf(795)[0].payloadHex, features::test::HexOf(named));
    net::Msg0829 zero, twelve;
    twelve.targetId = 12;
    twelve.value = 3;
    ASSERT_EQ(server.FramesOf(829).size(), 2u);
    EXPECT_EQ(server.FramesOf(829)[0].payloadHex, features::test::HexOf(zero));
    EXPECT_EQ(server.FramesOf(829)[1].payloadHex, features::test::HexOf(twelve));
    net::Msg0804 page;
    // Two calls used Send0804, but only the one with page 0 may have left; the one with "abc"
    // threw before sending.
    ASSERT_EQ(server.FramesOf(804).size(), 1u);
    EXPECT_EQ(server.FramesOf(804)[0].payloadHex, features::test::HexOf(page));
    net::Msg0806 detail;
    detail.targetId = 4000000000;
    EXPECT_EQ(server.FramesOf(806).at(0).payloadHex, features::test::HexOf(detail));
    net::Msg0871 choice;
    choice.value = 8;
    choice.sideId = 77;
    choice.amount = 500;
    // As above, one frame for two calls: the list with a single entry threw before anything was
    // sent.
    ASSERT_EQ(server.FramesOf(871).size(), 1u);
    EXPECT_EQ(server.FramesOf(871)[0].payloadHex, features::test::HexOf(choice));
    net::Msg0873 stage;
    stage.stage = 16;
    stage.firstId = 100;
    stage.secondId = 101;
    EXPECT_EQ(server.FramesOf(873).at(0).payloadHex, features::test::HexOf(stage));
}

// The first request is answered with three failures and one success, the second with a success of
// the same reply that failed before. Comparing the two shows which effects depend on the code.
TEST_P(Module22OnTheServer, RepliesActOnlyOnSuccess) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101520\n"
                                 "  send kModule22Reply16 -5\n"
                                 "  send kModule22Reply25 0\n"
                                 "  send kModule22Reply26 -5\n"
                                 "  send kModule22Reply01 -3\n"
                                 "on message 10101518\n"
                                 "  send kModule22Reply16 0\n");
    Connect(server);
    // Created before the first request, so that notices raised by any of the replies are recorded.
    support::NoticeLog notices;
    Module22Send(Module22Request::Request1520);
    // A pushed state acts whatever its code: the failed one after the good
    // one sets the state too.
    ASSERT_TRUE(RunUntil([&] { return Module22Data::State == 1; }));
    // The state is already set by the third reply, but a fourth follows it. Ten more frames give
    // that one time to be handled, so the checks below that nothing happened mean something.
    Pump(10);
    EXPECT_EQ(Module22Data::State, 1);
    // The connection shows the error texts of the negative codes; the
    // handlers add nothing.
    for (const std::string& text : notices.shown) {
        // Only the handlers' own success texts are excluded here, because error texts for the
        // negative codes are expected in the log.
        EXPECT_NE(text, "请选择支持的战队");
        EXPECT_NE(text, "战队已创建");
    }
    // Emptied so that the exact comparison at the end sees only what the second request caused.
    notices.shown.clear();
    EXPECT_EQ(Find<Module22DetailWindow>(n::kModule22DetailWindowName), nullptr);
    // Neither failed reply may trigger its follow-up request: the bracket here, the state in the
    // next check.
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1516).empty());
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1501).empty());
    // Code 0: the detail window, the notice, then the bracket request.
    Module22Send(Module22Request::Request1518);
    // The bracket request is the last of the three effects, so once it arrives the window and the
    // notice must already be there.
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1516, [&] { Pump(); }));
    auto* detail = Find<Module22DetailWindow>(n::kModule22DetailWindowName);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsOpen());
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"请选择支持的战队"}));
}

// Walks through a whole choice: both sides and the amounts load, one side and one amount are
// picked, the balance is checked, the dialog asks, and the request carries exactly what was
// picked.
TEST_P(Module22OnTheServer, TheDetailWindowSendsTheChosenSideAndAmount) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 806\n"
                                 "  reply Msg0807 0 groupId=1 name=甲队 members=[{\"1\":\"甲\",\"3\":1001}]\n"
                                 "  reply Msg0807 0 groupId=2 name=乙队 members=[{\"1\":\"乙\"}]\n"
                                 "on message 883\n"
                                 "  reply Msg0884 0 amounts=[10,20,50]\n");
    Connect(server);
    support::NoticeLog notices;
    // Opened before the requests are sent, so that the window is there to receive their replies.
    auto* window = OpenWindow<Module22DetailWindow>(n::kModule22DetailWindowName);
    ASSERT_NE(window, nullptr);
    Pump(2);
    // A single request is answered twice by the script. The first reply fills the left side and
    // the second the right, so their order decides which group stands where.
    Module22Send(Module22Request::Send0806, engine::Value("1"));
    Module22Send(Module22Request::Send0883, engine::Value(int32_t(16)));
    // Both conditions are needed: the right side comes with the second group reply, and the amount
    // only with the reply to the other request.
    ASSERT_TRUE(RunUntil([&] { return window->rightSide && window->amount != 0; }));
    // The value arrives as text and is kept as the number 7; it is what the final request carries
    // in its value field.
    AppFacade::Instance().SendNotification(Module22Note::SetValue, engine::Value("7"));
    Pump(2);
    EXPECT_EQ(window->Value, 7);
    EXPECT_EQ(window->leftSide->name, "甲队");
    // Level 1001 is split at a thousand into 1转 and 1级.
    EXPECT_EQ(window->leftCard->secondLabel->GetText(), "等级：1转1级");
    std::vector<std::string> named;
    for (auto& b : window->amountButtons) named.push_back(b->gameObject()->name());
    EXPECT_EQ(named, (std::vector<std::string>{"10", "20", "50"}));
    // The first amount and the left group are chosen as soon as the data is in, so a player can
    // confirm without touching either.
    EXPECT_EQ(window->amount, 10);
    EXPECT_EQ(window->selectedId, 1);
    support::CompareWithGolden(GoldenDir(), "module22_detail", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->OnAmountClick(window->amountButtons[2]->gameObject());
    EXPECT_EQ(window->amount, 50);
    // The right card: x 697.
    engine::Handle<engine::GameObject> rightCard;
    // The card is found by where it is drawn, x 697 with a width of 335; the click handler needs
    // the card's own object to know which side was meant.
    for (auto& sprite : window->contentRoot->GetComponentsInChildren<uikit::UIAtlasSprite>())
        if (sprite->transform()->localPosition().x == 697 && sprite->GetWidth() == 335)
            rightCard = sprite->gameObject();
    ASSERT_TRUE(rightCard);
    window->OnSideClick(rightCard.get());
    EXPECT_EQ(window->selectedId, 2);
    // A balance below the amount: the notice, no dialog.
    features::test::ServerSendsBalances(0, 0, 19, 30);
    // The last two balances count together: 19 + 30 = 49 is one short of the chosen 50.
    window->OnConfirmClick(nullptr);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"元宝不足"});
    features::test::ServerSendsBalances(0, 0, 20, 30);  // exactly the amount
    // Now 20 + 30 = 50, and a balance equal to the amount is enough.
    window->OnConfirmClick(nullptr);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    // The question names the amount and the side picked last, so it also proves that both clicks
    // took effect.
    EXPECT_EQ(ui::ConfirmDialog::message, "确定花费50元宝支持乙队吗？");
    // Sends the choice directly, without going through a button of the dialog.
    window->SendChoice();
    auto frame = server.WaitForFrame(871, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0871 choice;
    choice.value = 7;
    choice.sideId = 2;
    choice.amount = 50;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(choice));
}

// One request sets off three pushed records. The last one must win over both earlier ones, and its
// window must count down and clean up without further help from the test.
TEST_P(Module22OnTheServer, TheVersusRecordIsReplacedAndCountedDown) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 10101505\n"
        "  reply Msg0876 -4 firstGroup={\"2\":\"错误\"} seconds=9\n"
        "  reply Msg0876 0 firstGroup={\"2\":\"甲队\"} firstMembers=[{\"1\":\"甲\"}] secondGroup={\"2\":\"乙队\"} "
        "seconds=9\n"
        "  wait 300\n"
        "  reply Msg0876 0 firstGroup={\"2\":\"丙队\"} firstMembers=[{\"1\":\"丙\"},{\"1\":\"丁\"}] "
        "secondGroup={\"2\":\"戊队\"} "
        "secondMembers=[{\"1\":\"a\"},{\"1\":\"b\"},{\"1\":\"c\"},{\"1\":\"d\"},{\"1\":\"e\"}] seconds=2\n");
    Connect(server);
    Module22Send(Module22Request::Request1505);
    // The first two records carry seconds=9, so waiting for 2 or less passes over them and stops
    // at the third.
    ASSERT_TRUE(RunUntil([&] { return Module22Data::LastVersus && Module22Data::LastVersus->seconds <= 2; }));
    Pump(2);
    // Held through a handle and not a plain pointer, because the window closes itself below and
    // the handle can then be tested for a destroyed object.
    engine::Handle<Module22VersusWindow> versus(Find<Module22VersusWindow>(n::kModule22VersusWindowName));
    ASSERT_TRUE(versus);
    EXPECT_EQ(Module22Data::LastVersus->firstGroup->name, "丙队");
    // Members beyond the third are not shown.
    EXPECT_EQ(versus->GetComponentsInChildren<Module22SideCard>().size(), 5u);
    support::CompareWithGolden(GoldenDir(), "module22_versus", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Read before any step: the starting number is shown at once, unlike on the first tab, where
    // it appears with the first tick.
    std::vector<std::string> shown{versus->countdownLabel->GetText()};
    StepSeconds(1);
    shown.push_back(versus->countdownLabel->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"2秒后开始战斗", "1秒后开始战斗"}));
    // The tick that shows 0 closes the window.
    StepSeconds(1);
    // A closed window may already be destroyed or may still exist, and both count as closed. The
    // handle is tested first so that a destroyed window is not asked.
    EXPECT_TRUE(!versus || !versus->IsOpen());
    // The record goes with its window, so an old one cannot be taken for a new match.
    EXPECT_EQ(Module22Data::LastVersus, nullptr);
    EXPECT_EQ(framework::ResourceLoader::Instance().Loaded(Module22AtlasBundlePath()), nullptr);
}

// The pushed record itself opens the window, and nothing is clicked. The test follows the swapped
// sides, the outcome text and the automatic close.
TEST_P(Module22OnTheServer, TheResultWindowShowsTheOutcomeAndClosesItself) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101514\n"
                                 "  reply Msg0867 0 firstPortrait=1 firstName=甲队 secondPortrait=2 secondName=乙队 "
                                 "secondValueA=12 firstSideLeft=0\n"
                                 "  send kModule22Reply25 0\n");
    Connect(server);
    Module22Send(Module22Request::Request1514);
    ASSERT_TRUE(RunUntil([&] { return Find<Module22WindowH>(n::kModule22WindowHName) != nullptr; }));
    // A handle again, since the window will be gone before the last checks.
    engine::Handle<Module22WindowH> h(Find<Module22WindowH>(n::kModule22WindowHName));
    Pump(2);
    // Field 13 is not 1: the first side is on the right.
    ASSERT_TRUE(h->firstBadge && h->secondBadge);
    // firstBadge means the badge's place, not the group: with firstSideLeft=0 it shows the second
    // group, 乙队, with the 12 from secondValueA.
    EXPECT_FALSE(h->firstBadge->firstSide);
    EXPECT_EQ(h->firstBadge->nameLabel->GetText(), "战队：乙队");
    EXPECT_EQ(h->firstBadge->secondLabel->GetText(), "积分：12");
    EXPECT_EQ(h->secondBadge->nameLabel->GetText(), "战队：甲队");
    support::CompareWithGolden(GoldenDir(), "module22_result", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The outcome text is read 0.6 s in, after the picture of the opening state has been compared.
    StepSeconds(0.6);
    EXPECT_EQ(h->stateLabel->GetText(), "失败");
    // Together with the step before, 5.6 s have passed and the window must still be open; one
    // second later, at 6.6 s, it must be closed.
    StepSeconds(5);
    EXPECT_TRUE(h->IsOpen());
    StepSeconds(1);
    EXPECT_TRUE(!h || !h->IsOpen());
    EXPECT_EQ(Module22Data::LastResult, nullptr);
    EXPECT_EQ(Module22Data::State, 0);
}

// Runs each test of the fixture once per backend. The tests further down are included as well,
// because the framework takes in the whole suite wherever its tests stand in the file.
INSTANTIATE_TEST_SUITE_P(Backends, Module22OnTheServer, backendtest::BothBackends(), backendtest::BackendName);

// The request list: the first page on open, the filter hiding full groups,
// later pages appended, a filter change showing the last page only; a
// request is marked done only by a confirmation inside half a second.
TEST_P(Module22OnTheServer, TheRequestListFiltersPagesAndMarksConfirmedRequests) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 796\n"
        "  reply Msg0797 0 groups=[{\"1\":41,\"2\":\"甲\",\"5\":1},{\"1\":42,\"2\":\"乙\",\"5\":3},"
        "{\"1\":43,\"2\":\"丙\",\"5\":2}]\n"
        "on message 798\n"
        "  send kModule22Reply10 0\n");
    Connect(server);
    auto* w = OpenWindow<Module22WindowB>(n::kModule22WindowBName);
    ASSERT_NE(w, nullptr);
    // Zero while the grid is missing, so the wait below can start before the window is built.
    auto rows = [&] { return w->grid ? w->grid->GetList()->items.size() : 0u; };
    ASSERT_TRUE(RunUntil([&] { return rows() == 3; }));
    net::Msg0796 first;
    EXPECT_EQ(server.FramesOf(796).at(0).payloadHex, features::test::HexOf(first));

    // Filter on: the full group is hidden, and the next page asks with the filter.
    w->filterToggle->SetState(true);
    // The handler is called directly, after the toggle has been set, so the widget and the value
    // passed here agree.
    w->OnFilterChanged(w->filterToggle.get(), true);
    // Group 42 has three members and counts as full, so two of the three rows remain.
    EXPECT_EQ(rows(), 2u);
    w->LoadMore();
    // The second page brings the same three groups, and the filter drops the full one from it too:
    // 2 + 2 = 4.
    ASSERT_TRUE(RunUntil([&] { return rows() == 4; }));  // appended
    net::Msg0796 next;
    // first is the page, counted from zero, and second is the filter.
    next.first = 1;
    next.second = 1;
    EXPECT_EQ(server.FramesOf(796).at(1).payloadHex, features::test::HexOf(next));
    w->OnFilterChanged(w->filterToggle.get(), true);
    EXPECT_EQ(rows(), 2u) << "a filter change shows the last page only";
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module22_window_b", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Looks a row up by its group id and returns null if no cell shows it. The result is good only
    // until the list is rebuilt, so it is asked again after each filter change.
    auto cellOf = [&](int64_t id) -> Module22RequestCell* {
        for (auto& c : w->grid->GetList()->GetComponentsInChildren<Module22RequestCell>())
            if (c->entry && c->entry->groupId == id) return c.get();
        return nullptr;
    };
    Module22RequestCell* a = cellOf(41);
    Module22RequestCell* c = cellOf(43);
    ASSERT_TRUE(a && c);
    // Both rows clicked inside half a second: one confirmation marks both.
    a->OnRequestClick(nullptr);
    c->OnRequestClick(nullptr);
    // The script confirms each request without naming a group, so the confirmation reaches both
    // rows, and both are still waiting for one.
    ASSERT_TRUE(RunUntil([&] { return a->entry->requested == 1; }));
    EXPECT_EQ(c->entry->requested, 1);
    net::Msg0798 req;
    req.targetId = 41;
    EXPECT_EQ(server.FramesOf(798).at(0).payloadHex, features::test::HexOf(req));
    EXPECT_EQ(a->buttonLabel->GetText(), "已申请");
    EXPECT_EQ(a->requestButton->GetColor(), engine::Color(0, 1, 1, 1));
    EXPECT_EQ(a->buttonLabel->transform()->localPosition(), engine::Vector3(-33, 9, 0));
    // A greyed (done) button sends nothing more.
    a->OnRequestClick(nullptr);
    // Gives a wrongly sent frame time to arrive before the count is taken, and lets the half
    // second of both earlier clicks run out.
    StepSeconds(0.6);
    // The two frames are the first clicks on groups 41 and 43; the third click added none.
    EXPECT_EQ(server.FramesOf(798).size(), 2u);

    // Filter off: the full group shows greyed, and its button sends nothing.
    w->filterToggle->SetState(false);
    w->OnFilterChanged(w->filterToggle.get(), false);
    Pump(3);
    Module22RequestCell* full = cellOf(42);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->requestButton->GetColor(), engine::Color(0, 1, 1, 1));
    full->OnRequestClick(nullptr);  // a full group's button is greyed
    StepSeconds(0.2);
    EXPECT_EQ(server.FramesOf(798).size(), 2u);
    // A confirmation 0.6 s after a click marks nothing: the row is no longer pending.
    full->entry->memberCount = 2;
    // Changing the entry alone does not touch the cell. Binding it again makes the button work for
    // the group, which now has a free place.
    full->SetData(engine::Value(full->entry));
    full->OnRequestClick(nullptr);
    EXPECT_TRUE(full->pending);
    StepSeconds(0.6);
    EXPECT_FALSE(full->pending);
    // Set back to 0, because the server has also answered this click. Only the late confirmation
    // sent below can now change it.
    full->entry->requested = 0;
    framework::Send(AppFacade::Instance(), Module22Note::ActionDone);
    EXPECT_EQ(full->entry->requested, 0);

    w->Close();
    // The mediator has to leave with its window; otherwise later notifications would reach a
    // closed one.
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule22WindowBMediatorName));
}

// The match window: names, the marks at the marked side and the list rows
// from the last id to the first; the summary alone when the ids are not shown.
TEST_P(Module22OnTheServer, TheMatchWindowListsTheSummaryAndTheIdsFromLastToFirst) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* d = OpenWindow<Module22WindowD>(n::kModule22WindowDName);
    ASSERT_NE(d, nullptr);
    // The record is sent only after the grid exists, since its rows have to go somewhere.
    ASSERT_TRUE(RunUntil([&] { return d->grid != nullptr; }));
    // Builds a match whose first group always has id 8 and whose ids are 7, 8 and 9. The arguments
    // decide whether the ids are listed, which group is marked, and the second group's id.
    auto record = [](int32_t shown, int64_t marked, int64_t secondId) {
        auto r = std::make_shared<net::Msg0874>();
        r->round = 2;
        r->shown = shown;
        r->markedId = marked;
        r->firstGroup = std::make_unique<net::Msg1129>();
        r->firstGroup->groupId = 8;
        r->firstGroup->name = "甲";
        r->secondGroup = std::make_unique<net::Msg1129>();
        r->secondGroup->groupId = secondId;
        r->secondGroup->name = "乙";
        r->ids.push_back(7);
        r->ids.push_back(8);
        r->ids.push_back(9);
        return r;
    };
    // Sent straight as a notification, without the server. The marked id 5 belongs to neither
    // group (8 and 9), so both marks stay hidden.
    framework::Send(AppFacade::Instance(), Module22Note::Got0874, record(1, 5, 9));
    Pump(features::test::ListBuildFrames(3));
    support::CompareWithGolden(GoldenDir(), "module22_window_d", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    EXPECT_EQ(d->firstName->GetText(), "甲");
    EXPECT_EQ(d->secondName->GetText(), "乙");
    EXPECT_FALSE(d->firstMark->gameObject()->activeSelf());
    EXPECT_FALSE(d->secondMark->gameObject()->activeSelf());
    const auto& data = d->grid->GetList()->items;
    // One summary row plus three ids.
    ASSERT_EQ(data.size(), 4u);
    using Dict = std::map<std::string, engine::Value>;
    // Each entry is number, id and whether the id is the first group's. The numbers keep the
    // original order, so 9 comes first as number 3. Id 7 belongs to neither group and counts as
    // not the first side.
    const std::tuple<int32_t, int64_t, bool> want[] = {{3, 9, false}, {2, 8, true}, {1, 7, false}};
    for (size_t i = 0; i < 3; ++i) {
        // Index 0 is the summary, which has other keys, so the id rows start one later.
        const Dict& e = data[i + 1].As<Dict>();
        EXPECT_EQ(e.at(n::kModule22KeyNumber).As<int32_t>(), std::get<0>(want[i]));
        EXPECT_EQ(e.at(n::kModule22KeyId).As<int64_t>(), std::get<1>(want[i]));
        EXPECT_EQ(e.at(n::kModule22KeyFirstSide).As<bool>(), std::get<2>(want[i]));
    }
    // Marked id on both sides (both with one id): both marks show.
    framework::Send(AppFacade::Instance(), Module22Note::Got0874, record(0, 8, 8));
    EXPECT_TRUE(d->firstMark->gameObject()->activeSelf());
    EXPECT_TRUE(d->secondMark->gameObject()->activeSelf());
    EXPECT_EQ(d->grid->GetList()->items.size(), 1u) << "a zero field 6 shows the summary alone";
    d->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule22WindowDMediatorName));
}

// A reused match row shows only its own entry: the summary, an id entry, an
// empty id, and the summary's unknown state leaving the text as it was.
TEST_P(Module22OnTheServer, MatchRowsSetEveryLabelOnEveryEntry) {
    using Dict = std::map<std::string, engine::Value>;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("row");
    auto cell = go->AddComponent<Module22WindowDCell>();
    // No window builds this row, so Build is called by hand; it creates the labels that SetData
    // fills.
    cell->Build();
    // A row tells the two kinds of entry apart by their keys: a summary has field 1 and field 6,
    // an id entry has a number, a side and an id.
    auto summary = [](int32_t round, int32_t state) {
        return engine::Value(
            Dict{{n::kModule22KeyField1, engine::Value(round)}, {n::kModule22KeyField6, engine::Value(state)}});
    };
    auto idEntry = [](bool first, int64_t id) {
        return engine::Value(Dict{{n::kModule22KeyNumber, engine::Value(int32_t(2))},
                                  {n::kModule22KeyFirstSide, engine::Value(first)},
                                  {n::kModule22KeyId, engine::Value(id)}});
    };
    // Round 2 is named as the final, while round 4 below gets its number. State 3 gives the text
    // for a finished match.
    cell->SetData(summary(2, 3));
    EXPECT_EQ(cell->label1->GetText(), "决赛");
    EXPECT_EQ(cell->statusLabel->GetText(), "比赛已结束");
    cell->SetData(summary(4, 7));
    EXPECT_EQ(cell->label1->GetText(), "第4轮");
    EXPECT_EQ(cell->statusLabel->GetText(), "比赛已结束") << "an unknown state keeps the text";
    cell->SetData(idEntry(true, 55));
    EXPECT_FALSE(cell->statusLabel->gameObject()->activeSelf()) << "a reused summary row hides its status";
    EXPECT_EQ(cell->label2->GetText(), "胜");
    EXPECT_EQ(cell->label2->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(cell->label3->GetText(), "平");
    EXPECT_EQ(cell->label3->GetColor(), engine::Color(1, 0, 0, 1));
    // Id 0 stands for a game without a result: the result label is hidden and the status label is
    // used in its place.
    cell->SetData(idEntry(false, 0));
    EXPECT_FALSE(cell->label2->gameObject()->activeSelf());
    EXPECT_TRUE(cell->statusLabel->gameObject()->activeSelf());
    cell->SetData(idEntry(false, 56));
    EXPECT_TRUE(cell->label2->gameObject()->activeSelf()) << "a reused empty-id row shows its results again";
    EXPECT_EQ(cell->label2->GetText(), "平");
    // An entry with a number but no side or id throws instead of leaving a row with another
    // entry's results.
    EXPECT_ANY_THROW(cell->SetData(engine::Value(Dict{{n::kModule22KeyNumber, engine::Value(int32_t(1))}})));
    // The object belongs to no window, so the test has to destroy it.
    engine::Object::Destroy(go.get());
}

// The group window: the badge, a card per member up to three; a second show
// replaces the extra cards.
TEST_P(Module22OnTheServer, TheGroupWindowShowsUpToThreeCardsAndReplacesThem) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* j = OpenWindow<Module22WindowJ>(n::kModule22WindowJName);
    ASSERT_NE(j, nullptr);
    ASSERT_TRUE(RunUntil([&] { return j->badge.get() != nullptr; }));
    // Makes a group with the given number of members, named 员0, 员1 and so on.
    auto record = [](int members) {
        auto r = std::make_shared<net::Msg0807>();
        r->name = "雷霆";
        for (int i = 0; i < members; ++i) {
            auto m = std::make_unique<net::Msg1045>();
            m->name = "员" + std::to_string(i);
            r->members.push_back(std::move(m));
        }
        return r;
    };
    auto cards = [&] { return j->cards->GetComponentsInChildren<Module22SideCard>().size(); };
    j->Show(record(4));
    EXPECT_EQ(cards(), 3u);
    j->Show(record(4));
    // The cards are counted after two frames, so a replaced card that leaves only at the end of a
    // frame is not counted.
    Pump(2);
    support::CompareWithGolden(GoldenDir(), "module22_window_j", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    EXPECT_EQ(cards(), 3u) << "a repeated show adds no cards";
    j->Show(record(1));
    Pump(2);
    // Going from three members to one has to remove the two extra cards, not just refill the
    // first.
    EXPECT_EQ(cards(), 1u);
    j->Show(record(0));
    EXPECT_FALSE(j->firstCard->gameObject()->activeSelf()) << "no members: no card, no failure";
    j->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule22WindowJMediatorName));
}

// The member list: rows from the record, the level text, the two actions'
// requests, an empty record emptying the grid.
TEST_P(Module22OnTheServer, TheMemberListShowsRowsAndSendsItsTwoActions) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // The split starts above 1000: 1001 is 1转1级, but exactly 1000 shows 0级 without the first part,
    // and 55 stays as it is.
    const std::pair<int32_t, const char*> levels[] = {{1001, "1转1级"}, {1000, "0级"}, {55, "55级"}};
    for (const auto& [v, text] : levels) EXPECT_EQ(Module22ListViewCell::FormatLevel(v), text) << v;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("members");
    auto view = go->AddComponent<Module22ListView>();
    view->Build();
    net::Msg0800 r;
    auto m = std::make_unique<net::Msg1045>();
    m->name = "甲";
    m->entryId = 42;
    m->level = 1001;
    m->shownValue = 9;
    r.members.push_back(std::move(m));
    view->Show(r);
    const auto& rows = view->grid->GetList()->items;
    ASSERT_EQ(rows.size(), 1u);
    // The cell is made by hand and fed the grid's first row, so its labels and buttons can be
    // tested without waiting for the grid to build its own cells.
    auto cell = go->AddComponent<Module22ListViewCell>();
    cell->Build();
    cell->SetData(rows[0]);
    EXPECT_EQ(cell->label2->GetText(), "1转1级");
    EXPECT_EQ(cell->label3->GetText(), "9");
    // Both buttons send the same message for member 42; only the value differs, 1 for the first
    // and 2 for the second.
    cell->OnFirstButton(nullptr);
    cell->OnSecondButton(nullptr);
    ASSERT_TRUE(RunUntil([&] { return server.FramesOf(801).size() == 2; }));
    net::Msg0801 a;
    a.targetId = 42;
    a.value = 1;
    net::Msg0801 b;
    b.targetId = 42;
    b.value = 2;
    EXPECT_EQ(server.FramesOf(801).at(0).payloadHex, features::test::HexOf(a));
    EXPECT_EQ(server.FramesOf(801).at(1).payloadHex, features::test::HexOf(b));
    // A record without members must clear the old rows; keeping them would offer actions on
    // members who are no longer there.
    view->Show(net::Msg0800{});
    EXPECT_TRUE(view->grid->GetList()->items.empty());
    // This hook asks for the member list, with the same request that choosing the list's tab sends
    // in the window test below.
    view->HookA();
    EXPECT_TRUE(server.WaitForFrame(n::kModule22Command1505, [&] { Pump(); }));
    engine::Object::Destroy(go.get());
}

// The slots' players: the own character's model opens nothing; another
// player's opens the action menu with the owner's actions beside the slot;
// the record of a slot's player builds that slot's model only.
TEST_P(Module22OnTheServer, ASlotsPlayerOpensTheActionMenuAndGetsItsModel) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 10101501\n") + kStateReply);
    Connect(server);
    // The menu's instance is static, so one left by an earlier test would make the check that
    // nothing opened fail.
    ui::ObjectPairPopup::ResetForTests();
    Module22MainWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    StepSeconds(0.6);
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1501, [&] { Pump(); }));
    Module22TabPanelA* a = window->panelA.get();
    ASSERT_NE(a, nullptr);
    // An entry in the second slot means that the reply has been shown; the test then changes that
    // entry.
    ASSERT_TRUE(RunUntil([&] { return a->slots[1]->entry != nullptr; }));
    Pump(2);
    // The reply gives this slot id 12. Writing the player's own id over it makes it the slot that
    // must not open a menu.
    a->slots[1]->entry->entityId = kOwnId;
    a->slots[1]->OnModelClick(nullptr);
    EXPECT_FALSE(ui::ObjectPairPopup::instance);
    a->slots[0]->OnModelClick(nullptr);
    ASSERT_TRUE(ui::ObjectPairPopup::instance);
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::instance.get();
    EXPECT_EQ(popup->options, ui::ObjectPairPopup::OptionsG());
    ASSERT_TRUE(popup->target);
    // The id and name are those of the first member in kStateReply, so the menu acts on the player
    // in the slot and not on the group.
    EXPECT_EQ(popup->target->id, 11);
    EXPECT_EQ(popup->target->name, "甲");
    EXPECT_EQ(popup->target->modeFlag, 1);
    EXPECT_EQ(popup->transform()->localPosition(), engine::Vector3(-332 + 141, -225 + 161, -300));
    // The slot keeps a repeating call running while its menu is open.
    EXPECT_TRUE(a->slots[0]->IsInvoking());
    // The player's record: a model in the first slot only.
    auto record = std::make_shared<net::Msg0327>();
    record->playerId = 11;
    record->playerClass = 1;
    // The record goes out without saying which slot it is for. Each slot compares the player id
    // with its entry, and 11 matches only the first.
    framework::Send(AppFacade::Instance(), Module22Note::Got0327, record);
    ASSERT_TRUE(a->slots[0]->preview);
    EXPECT_EQ(a->slots[0]->preview->position, engine::Vector3(0, 104, -200));
    EXPECT_FALSE(a->slots[1]->preview);
    // The menu's watch stops once the slot is no longer shown.
    window->OnTabClick(window->tab2->gameObject());
    // More than a second is left, because the repeating call notices the hidden slot only when it
    // next runs.
    StepSeconds(1.2);
    EXPECT_FALSE(a->slots[0]->IsInvoking());
    popup->Close();
    window->Close();
    // Clears the static instance again, so that the next test does not find this menu.
    ui::ObjectPairPopup::ResetForTests();
}

// The group's page pair: the text entry on the first page, the member list
// on the second; choosing the list asks for the members and the reply fills
// it; the mediator lives as long as the window.
TEST_P(Module22OnTheServer, TheMemberWindowHoldsTheEntryAndTheMemberList) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10101505\n"
                                 "  reply Msg0800 0 members=[{\"1\":\"甲\",\"2\":42,\"3\":1001,\"4\":9},"
                                 "{\"1\":\"乙\",\"2\":43,\"3\":55,\"4\":3}]\n");
    Connect(server);
    auto* w = OpenWindow<Module22WindowI>(n::kModule22WindowIName);
    ASSERT_NE(w, nullptr);
    Pump(3);
    ASSERT_TRUE(w->tabs && w->tabs->built);
    EXPECT_TRUE(AppFacade::Instance().HasMediator(n::kModule22WindowIMediatorName));
    engine::GameObject* entryPage = w->tabs->GetPage(0);
    ASSERT_TRUE(entryPage && entryPage->GetComponent<Module22TextEntry>());
    ASSERT_TRUE(w->tabs->GetPage(1));
    EXPECT_TRUE(entryPage->activeSelf());
    EXPECT_FALSE(w->tabs->GetPage(1)->activeSelf());
    // The first page must not ask for members; the request belongs to the choice of the second
    // page.
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1505).empty());
    w->tabs->SelectTab(1);
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1505, [&] { Pump(); }));
    // The list is a component of the page itself, so it is reached through the page and not
    // through the window.
    engine::Handle<Module22ListView> list = w->tabs->GetPage(1)->GetComponent<Module22ListView>();
    ASSERT_TRUE(list);
    // The grid is tested before its rows, as it may be built later than the page.
    ASSERT_TRUE(RunUntil([&] { return list->grid && list->grid->GetList()->items.size() == 2; }));
    EXPECT_FALSE(entryPage->activeSelf());
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module22_window_i", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    w->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule22WindowIMediatorName));
}

// The portrait and name window as it opens.
TEST_P(Module22OnTheServer, TheNameWindowOpensWithItsPortraitsAndEntry) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* w = OpenWindow<Module22WindowA>(n::kModule22WindowAName);
    ASSERT_NE(w, nullptr);
    // A few frames let the window build its input field and button before they are checked.
    Pump(3);
    ASSERT_TRUE(w->nameInput && w->submitButton);
    EXPECT_EQ(w->closeButton->transform()->localPosition(), engine::Vector3(470, 0, 0));
    support::CompareWithGolden(GoldenDir(), "module22_window_a", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    w->Close();
}
