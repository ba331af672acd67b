// Module22's match window against the development game server.
#include "Module22ServerFixture.h"
#include "features/module22/Module22WindowD.h"

// The match window: names, the marks at the marked side and the list rows
// from the last id to the first; the summary alone when the ids are not shown.
TEST_P(Module22OnTheServer, TheMatchWindowListsTheSummaryAndTheIdsFromLastToFirst) {
    // The server only supplies the connection here. Both match records are built in the test and
    // handed to the window as local notes, so the checks depend on the window's own handling of a
    // record.
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* d = OpenWindow<Module22WindowD>(n::kModule22WindowDName);
    ASSERT_NE(d, nullptr);
    // The rows are read through the grid below, and it need not exist as soon as the window opens,
    // so the test waits for it before sending a record.
    ASSERT_TRUE(RunUntil([&] { return d->grid != nullptr; }));
    // The first group's id is fixed at 8 and the ids at 7, 8, 9. The arguments vary what matters:
    // whether the ids are listed, which id is marked, and the second group's id.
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
    // The marked id 5 equals neither 8 nor 9, so both marks must stay hidden. A shown value of 1
    // asks for the id rows.
    framework::Send(AppFacade::Instance(), Module22Note::Got0874, record(1, 5, 9));
    Pump(features::test::ListBuildFrames(3));
    support::CompareWithGolden(GoldenDir(), "module22_window_d", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    EXPECT_EQ(d->firstName->GetText(), "甲");
    EXPECT_EQ(d->secondName->GetText(), "乙");
    EXPECT_FALSE(d->firstMark->gameObject()->activeSelf());
    EXPECT_FALSE(d->secondMark->gameObject()->activeSelf());
    const auto& data = d->grid->GetList()->items;
    // One summary row comes first, then one row for each of the three ids.
    ASSERT_EQ(data.size(), 4u);
    using Dict = std::map<std::string, engine::Value>;
    // Each tuple holds number, id and first side flag. The number is the id's place in the record
    // counted from 1, so walking 7, 8, 9 backwards gives 9 as number 3. Only 8 equals the first
    // group's id, so only that row carries the flag.
    const std::tuple<int32_t, int64_t, bool> want[] = {{3, 9, false}, {2, 8, true}, {1, 7, false}};
    for (size_t i = 0; i < 3; ++i) {
        // Item 0 is the summary, hence the offset of one.
        const Dict& e = data[i + 1].As<Dict>();
        EXPECT_EQ(e.at(n::kModule22KeyNumber).As<int32_t>(), std::get<0>(want[i]));
        EXPECT_EQ(e.at(n::kModule22KeyId).As<int64_t>(), std::get<1>(want[i]));
        EXPECT_EQ(e.at(n::kModule22KeyFirstSide).As<bool>(), std::get<2>(want[i]));
    }
    // Marked id on both sides (both with one id): both marks show.
    framework::Send(AppFacade::Instance(), Module22Note::Got0874, record(0, 8, 8));
    // No frame is pumped after the send, so the marks and the items must already be updated when
    // Send returns.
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
    // The row stands alone, without a window or a server, so that one cell can be given every kind
    // of entry in turn. The order matters, because each step checks what the entry before it left
    // behind.
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("row");
    auto cell = go->AddComponent<Module22WindowDCell>();
    cell->Build();
    // A summary carries fields 1 and 6, an id entry the number, the side flag and the id. The cell
    // has to tell the two kinds apart by such content, as SetData takes both.
    auto summary = [](int32_t round, int32_t state) {
        return engine::Value(
            Dict{{n::kModule22KeyField1, engine::Value(round)}, {n::kModule22KeyField6, engine::Value(state)}});
    };
    auto idEntry = [](bool first, int64_t id) {
        return engine::Value(Dict{{n::kModule22KeyNumber, engine::Value(int32_t(2))},
                                  {n::kModule22KeyFirstSide, engine::Value(first)},
                                  {n::kModule22KeyId, engine::Value(id)}});
    };
    // The round is the number of sides left: 2 reads as the final, 4 below as the last four.
    cell->SetData(summary(2, 3));
    EXPECT_EQ(cell->label1->GetText(), "决赛");
    EXPECT_EQ(cell->statusLabel->GetText(), "比赛已结束");
    cell->SetData(summary(4, 7));
    EXPECT_EQ(cell->label1->GetText(), "4强");
    EXPECT_EQ(cell->statusLabel->GetText(), "比赛已结束") << "an unknown state keeps the text";
    // The side flag picks the result texts: set, label2 reads 胜 in green; not set, as for id 56
    // below, it reads 平.
    cell->SetData(idEntry(true, 55));
    EXPECT_FALSE(cell->statusLabel->gameObject()->activeSelf()) << "a reused summary row hides its status";
    EXPECT_EQ(cell->label2->GetText(), "胜");
    EXPECT_EQ(cell->label2->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(cell->label3->GetText(), "平");
    EXPECT_EQ(cell->label3->GetColor(), engine::Color(1, 0, 0, 1));
    // An id of 0 stands for an empty entry: the results hide and the status label, hidden by the
    // entry before, comes back.
    cell->SetData(idEntry(false, 0));
    EXPECT_FALSE(cell->label2->gameObject()->activeSelf());
    EXPECT_TRUE(cell->statusLabel->gameObject()->activeSelf());
    cell->SetData(idEntry(false, 56));
    EXPECT_TRUE(cell->label2->gameObject()->activeSelf()) << "a reused empty-id row shows its results again";
    EXPECT_EQ(cell->label2->GetText(), "平");
    // A number without a side flag and an id is no complete entry, and SetData throws instead of
    // showing part of it.
    EXPECT_ANY_THROW(cell->SetData(engine::Value(Dict{{n::kModule22KeyNumber, engine::Value(int32_t(1))}})));
    engine::Object::Destroy(go.get());
}
