// Module22's request list window against the development game server.
#include "Module22ServerFixture.h"
#include "features/module22/Module22RequestCell.h"
#include "features/module22/Module22WindowB.h"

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
    auto rows = [&] { return w->grid ? w->grid->GetList()->items.size() : 0u; };
    ASSERT_TRUE(RunUntil([&] { return rows() == 3; }));
    net::Msg0796 first;
    EXPECT_EQ(server.FramesOf(796).at(0).payloadHex, features::test::HexOf(first));

    // Filter on: the full group is hidden, and the next page asks with the filter.
    w->filterToggle->SetState(true);
    w->OnFilterChanged(w->filterToggle.get(), true);
    EXPECT_EQ(rows(), 2u);
    w->LoadMore();
    ASSERT_TRUE(RunUntil([&] { return rows() == 4; }));  // appended
    net::Msg0796 next;
    next.first = 1;
    next.second = 1;
    EXPECT_EQ(server.FramesOf(796).at(1).payloadHex, features::test::HexOf(next));
    w->OnFilterChanged(w->filterToggle.get(), true);
    EXPECT_EQ(rows(), 2u) << "a filter change shows the last page only";
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module22_window_b", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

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
    StepSeconds(0.6);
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
    full->SetData(engine::Value(full->entry));
    full->OnRequestClick(nullptr);
    EXPECT_TRUE(full->pending);
    StepSeconds(0.6);
    EXPECT_FALSE(full->pending);
    full->entry->requested = 0;
    framework::Send(AppFacade::Instance(), Module22Note::ActionDone);
    EXPECT_EQ(full->entry->requested, 0);

    w->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule22WindowBMediatorName));
}
