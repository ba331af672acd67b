// Module22's own group page pair against the development game server: the
// text entry and the member list page.
#include "Module22ServerFixture.h"
#include "features/module22/Module22ListView.h"
#include "features/module22/Module22WindowI.h"

// The member list: rows from the record, the level text, the two actions'
// requests, an empty record emptying the grid.
TEST_P(Module22OnTheServer, TheMemberListShowsRowsAndSendsItsTwoActions) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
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
    auto cell = go->AddComponent<Module22ListViewCell>();
    cell->Build();
    cell->SetData(rows[0]);
    EXPECT_EQ(cell->label2->GetText(), "1转1级");
    EXPECT_EQ(cell->label3->GetText(), "9");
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
    view->Show(net::Msg0800{});
    EXPECT_TRUE(view->grid->GetList()->items.empty());
    view->HookA();
    EXPECT_TRUE(server.WaitForFrame(n::kModule22Command1505, [&] { Pump(); }));
    engine::Object::Destroy(go.get());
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
    EXPECT_TRUE(server.FramesOf(n::kModule22Command1505).empty());
    w->tabs->SelectTab(1);
    ASSERT_TRUE(server.WaitForFrame(n::kModule22Command1505, [&] { Pump(); }));
    engine::Handle<Module22ListView> list = w->tabs->GetPage(1)->GetComponent<Module22ListView>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(RunUntil([&] { return list->grid && list->grid->GetList()->items.size() == 2; }));
    EXPECT_FALSE(entryPage->activeSelf());
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module22_window_i", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    w->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule22WindowIMediatorName));
}
