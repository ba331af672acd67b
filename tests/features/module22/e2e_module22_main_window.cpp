// Module22's main window against the development game server: it selects
// its first tab half a second after it opens and asks for the state (and
// again 10 s after its start, then every 15 s); the state record fills the
// first tab, whose slot's player opens the action menu; the second tab
// pages the group table; the third asks for the bracket and draws it.
#include "Module22ServerFixture.h"
#include "features/module22/Module22MainWindow.h"
#include "features/module22/Module22TabPanelA.h"
#include "features/module22/Module22TabPanelB.h"
#include "features/module22/Module22TabPanelC.h"
#include "features/notes/SharedNotes.h"

TEST_P(Module22OnTheServer, TheFirstTabAsksForTheStateAndShowsIt) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 10101501\n") + kStateReply);
    Connect(server);
    Module22MainWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    Pump(2);
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1501).empty()) << "the first tab is selected after 0.5 s";
    auto frame = server.WaitForFrame(n::kModule22Command1501, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, "");
    Module22TabPanelA* a = window->panelA.get();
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
    EXPECT_EQ(Module22AtlasSpriteName(*a->portrait), std::string(n::kModule22PortraitPrefix) + "2");
    // Signed up (field 10): the main button is off with its second look.
    EXPECT_EQ(a->MainButtonSprite(), n::kModule22MainButtonSpriteB);
    EXPECT_FALSE(a->mainButton->IsEnabled());
    EXPECT_TRUE(a->secondButton->gameObject()->activeSelf());
    ASSERT_EQ(a->slots.size(), 3u);
    EXPECT_EQ(a->slots[0]->nameLabel->GetText(), "甲");
    EXPECT_EQ(a->slots[1]->levelLabel->GetText(), "等级1002");
    EXPECT_TRUE(a->slots[0]->marker->gameObject()->activeSelf());
    EXPECT_FALSE(a->slots[1]->marker->gameObject()->activeSelf());
    // The empty third slot of the own record offers the add sprite and the count.
    EXPECT_FALSE(a->slots[2]->nameLabel->gameObject()->activeSelf());
    EXPECT_TRUE(a->slots[2]->addSprite->gameObject()->activeSelf());
    EXPECT_TRUE(a->slots[2]->countBadge->gameObject()->activeSelf());
    EXPECT_EQ(a->slots[2]->countLabel->GetText(), "2");
    support::CompareWithGolden(GoldenDir(), "module22_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The countdown: 3, 2, 1, 0 a second apart, then the third look.
    std::vector<std::string> shown;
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
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule22Command1501, [&] { Pump(); }, 2));
    EXPECT_EQ(server.FramesOf(n::kModule22Command1501).size(), 2u);
    StepSeconds(15);
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule22Command1501, [&] { Pump(); }, 3));
    EXPECT_EQ(server.FramesOf(n::kModule22Command1501).size(), 3u);
    // The close forgets the callbacks still waiting for the module's atlas;
    // the loaded atlas stays for the module's next window.
    EXPECT_NE(framework::ResourceLoader::Instance().Loaded(Module22AtlasBundlePath()), nullptr);
    window->Close();
    EXPECT_NE(framework::ResourceLoader::Instance().Loaded(Module22AtlasBundlePath()), nullptr);
}

TEST_P(Module22OnTheServer, TheThirdTabDrawsTheBracket) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 10101516\n" + Bracket());
    Connect(server);
    Module22MainWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    StepSeconds(0.6);
    window->OnTabClick(window->tab3->gameObject());
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1516, [&] { Pump(); }));
    Module22TabPanelC* c = window->panelC.get();
    ASSERT_TRUE(RunUntil([&] { return c->record != nullptr; }));
    Pump(2);
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_FALSE(window->panelA->gameObject()->activeSelf());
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
    int open = 0;
    for (auto& b : c->matchButtons)
        if (b->gameObject()->activeSelf()) ++open;
    EXPECT_EQ(open, 8);
    EXPECT_EQ(c->matchButtons[0]->gameObject()->name(), "100,101");
    EXPECT_EQ(c->statusLabel->GetText(), "报名中");
    EXPECT_EQ(c->slots[3]->nameLabel->GetText(), "[ffe070]队3[-]");
    support::CompareWithGolden(GoldenDir(), "module22_bracket", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    StepSeconds(1);
    EXPECT_EQ(c->statusLabel->GetText(), "剩余时间：00:01:30");
    window->Close();
}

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
    auto rows = [&] { return window->panelB->grid ? window->panelB->grid->GetList()->items.size() : 0u; };
    ASSERT_TRUE(RunUntil([&] { return rows() == 2; }));
    EXPECT_TRUE(window->panelB->gameObject()->activeSelf());
    net::Msg0804 first;
    EXPECT_EQ(server.FramesOf(804).at(0).payloadHex, features::test::HexOf(first));
    Pump(3);
    auto cells = window->panelB->grid->GetList()->GetComponentsInChildren<Module22RowCell>();
    ASSERT_GE(cells.size(), 2u);
    std::vector<std::string> shown;
    for (auto& cell : cells)
        if (cell->entry && cell->entry->groupId == 31)
            shown = {cell->nameLabel->GetText(), cell->secondLabel->GetText(), cell->thirdLabel->GetText(),
                     cell->fourthLabel->GetText(), cell->fifthLabel->GetText()};
    EXPECT_EQ(shown, (std::vector<std::string>{"甲队", "必胜", "120", "甲", "3"}));
    // Pulling past the end asks for the next page, which is appended.
    window->panelB->LoadMore();
    ASSERT_TRUE(RunUntil([&] { return rows() == 4; }));
    net::Msg0804 next;
    next.page = 1;
    EXPECT_EQ(server.FramesOf(804).at(1).payloadHex, features::test::HexOf(next));
    EXPECT_FALSE(window->panelB->appending);
    // The tab again: a fresh first page.
    window->OnTabClick(window->tab2->gameObject());
    ASSERT_TRUE(server.WaitForFrame(
        804, [&] { Pump(); }, 3));
    ASSERT_TRUE(RunUntil([&] { return rows() == 2; }));
    window->Close();
}

// The slots' players: the own character's model opens nothing; another
// player's opens the action menu with the owner's actions beside the slot;
// the record of a slot's player builds that slot's model only.
TEST_P(Module22OnTheServer, ASlotsPlayerOpensTheActionMenuAndGetsItsModel) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 10101501\n") + kStateReply);
    Connect(server);
    ui::ObjectPairPopup::ResetForTests();
    Module22MainWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    StepSeconds(0.6);
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1501, [&] { Pump(); }));
    Module22TabPanelA* a = window->panelA.get();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(RunUntil([&] { return a->slots[1]->entry != nullptr; }));
    Pump(2);
    a->slots[1]->entry->entityId = kOwnId;
    a->slots[1]->OnModelClick(nullptr);
    EXPECT_FALSE(ui::ObjectPairPopup::instance);
    a->slots[0]->OnModelClick(nullptr);
    ASSERT_TRUE(ui::ObjectPairPopup::instance);
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::instance.get();
    EXPECT_EQ(popup->options, ui::ObjectPairPopup::OptionsG());
    ASSERT_TRUE(popup->target);
    EXPECT_EQ(popup->target->id, 11);
    EXPECT_EQ(popup->target->name, "甲");
    EXPECT_EQ(popup->target->modeFlag, 1);
    EXPECT_EQ(popup->transform()->localPosition(), engine::Vector3(-332 + 141, -225 + 161, -300));
    EXPECT_TRUE(a->slots[0]->IsInvoking());
    // The player's record: a model in the first slot only.
    auto record = std::make_shared<net::Msg0327>();
    record->playerId = 11;
    record->playerClass = 1;
    framework::Send(AppFacade::Instance(), Module79Note::DetailArrived, record);
    ASSERT_TRUE(a->slots[0]->preview);
    EXPECT_EQ(a->slots[0]->preview->position, engine::Vector3(0, 104, -200));
    EXPECT_FALSE(a->slots[1]->preview);
    // The menu's watch stops once the slot is no longer shown.
    window->OnTabClick(window->tab2->gameObject());
    StepSeconds(1.2);
    EXPECT_FALSE(a->slots[0]->IsInvoking());
    popup->Close();
    window->Close();
    ui::ObjectPairPopup::ResetForTests();
}
