// Module22's three list windows against the development game server.
#include "Module22ServerFixture.h"
#include "features/module22/Module22ListWindow.h"

// Opens three list windows in turn against one scripted server, each sending its own request on
// opening and filling its grid from the reply. The first also loads a second page; the other two
// check how codes in the rows turn into texts. Each window is closed and given half a second
// before the next opens.
TEST_P(Module22OnTheServer, TheListWindowsAskForTheirRowsAndShowThem) {
    std::string entries;
    for (int i = 0; i < 10; ++i) entries += std::string(i ? "," : "") + "{\"1\":" + std::to_string(i + 1) + "}";
    std::string records;
    // The first record has stage 10003 and result 0, the second stage 2 and result 1, the other
    // four stage 10000 and result 5. They are expected as 决赛第3场 with 负, 决赛 with 胜, and 10000强 with
    // 平.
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
    // Reads the grid without a check, so each wait below tests the grid first.
    auto rows = [](Module22ListWindow* w) { return w->grid->GetList()->items.size(); };
    auto* g = OpenWindow<Module22WindowG>(n::kModule22WindowGName);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(RunUntil([&] { return g->grid && rows(g) == 10; }));
    // The list builds its cells over several frames, so the item count is complete before the
    // picture is.
    Pump(features::test::ListBuildFrames(10));
    support::CompareWithGolden(GoldenDir(), "module22_window_g", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The first page's request equals a message with all fields at their defaults.
    net::Msg0877 first;
    EXPECT_EQ(server.FramesOf(877).at(0).payloadHex, features::test::HexOf(first));
    // The server answers with the same ten rows again, so 20 rows show that the page was added and
    // did not replace the first.
    g->LoadMore();
    ASSERT_TRUE(RunUntil([&] { return rows(g) == 20; }));  // appended
    g->Close();
    StepSeconds(0.5);
    auto* e = OpenWindow<Module22WindowE>(n::kModule22WindowEName);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(RunUntil([&] { return e->grid && rows(e) == 6; }));
    EXPECT_TRUE(e->noticeLabel->gameObject()->activeSelf());
    Pump(features::test::ListBuildFrames(6));
    // Keyed by the stage text, so the four equal records at 10000 share one key and leave three
    // pairs.
    std::map<std::string, std::string> shown;
    for (auto& cell : e->grid->GetList()->GetComponentsInChildren<Module22RecordCell>())
        if (!cell->labels.empty()) shown[cell->labels[0]->GetText()] = cell->labels[3]->GetText();
    EXPECT_EQ(shown["决赛第3场"], "负");
    EXPECT_EQ(shown["决赛"], "胜");
    EXPECT_EQ(shown["10000强"], "平");
    support::CompareWithGolden(GoldenDir(), "module22_window_e", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    e->Close();
    StepSeconds(0.5);
    auto* f = OpenWindow<Module22WindowF>(n::kModule22WindowFName);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(RunUntil([&] { return f->grid && rows(f) == 1; }));
    Pump(3);
    auto logs = f->grid->GetList()->GetComponentsInChildren<Module22LogCell>();
    ASSERT_FALSE(logs.empty());
    // Stage 4 reads 4强; the 9 becomes the points and the code 3 the ending 淘汰.
    EXPECT_EQ(logs[0]->firstLabel->GetText(), "4强");
    EXPECT_EQ(logs[0]->secondLabel->GetText(), "甲队对战得9分，淘汰");
    support::CompareWithGolden(GoldenDir(), "module22_window_f", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}
