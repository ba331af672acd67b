// Module99 end to end against the development game server: the window asks
// for its tabs and opens the first one; the board asks for its state and
// builds its slots where they stand; a slot claim goes out byte for byte
// once until its answer marks the slot.
#include "Module99ServerFixture.h"
#include "features/module99/Module99BoardPanel.h"
#include "features/module99/Module99Window.h"

TEST_P(Module99OnTheServer, TheBoardBuildsItsSlotsAndAClaimedRewardFliesOff) {
    support::ModuleServer server(DEVSERVER_PATH, std::string(kTabs) +
                                                     "on message kModule99BoardCommand\n"
                                                     "  reply Msg0256 0 stage=1 slot=2 counter=5 pieceShown=1\n"
                                                     "on message 257\n"
                                                     "  expect Msg0257 slot=2\n"
                                                     "  reply Msg0258 0 result=1 counter=4\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return bool(window->boardPanel); })) << "the first tab (the board) is not shown";
    EXPECT_EQ(Module99Data::tabNames,
              (std::vector<std::string>{n::kModule99BoardTab, n::kModule99EntryTab, n::kModule99ActivityTab}));
    EXPECT_EQ(window->currentTab, n::kModule99BoardTab);
    auto board = server.WaitForFrame(n::kModule99BoardCommand, [&] { Pump(); });
    ASSERT_TRUE(board);
    EXPECT_EQ(board->payloadHex, "");
    Module99BoardPanel& panel = *window->boardPanel;
    // One slot a tick.
    for (int i = 0; i < 200 && panel.slotCells.size() < 18; ++i) Pump();
    ASSERT_EQ(panel.slotCells.size(), 18u);
    struct Place {
        size_t slot;
        float x, y;
    };
    for (const Place& p :
         {Place{0, 248, -175}, Place{5, 898, -175}, Place{6, 248, -328}, Place{12, 248, -481}, Place{17, 898, -481}})
        EXPECT_EQ(panel.slotCells[p.slot]->transform()->localPosition(), engine::Vector3(p.x, p.y, 0)) << p.slot;
    Pump(5);
    EXPECT_EQ(Module99Data::boardCounter, 5);
    EXPECT_TRUE(panel.slotCells[0]->passedMark->gameObject()->activeSelf()) << "the piece passed slot 0";
    EXPECT_FALSE(panel.slotCells[2]->passedMark->gameObject()->activeSelf());
    EXPECT_EQ(panel.slotCells[5]->reward.extraA, 2) << "a slot of six values has its extras";
    EXPECT_EQ(panel.slotCells[4]->reward.extraA, -1);
    support::CompareWithGolden(GoldenDir(), "module99_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A second board state rebuilds the board: each slot stands once.
    support::NotificationRecorder states({Module99Note::BoardState.Name()});
    framework::Send(AppFacade::Instance(), Module99Note::RequestBoard);
    ASSERT_TRUE(RunUntil([&] { return !states.entries.empty(); }));
    for (int i = 0; i < 200 && panel.nextSlot < 18; ++i) Pump();
    Pump(3);
    EXPECT_EQ(panel.slotCells.size(), 18u);

    Module99SlotCell& current = *panel.slotCells[2];
    current.OnClick(nullptr);
    net::Msg0257 claim;
    claim.slot = 2;
    auto sent = server.WaitForFrame(257, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));
    ASSERT_TRUE(RunUntil([&] { return current.passedMark->gameObject()->activeSelf(); })) << "the slot is not marked";
    EXPECT_EQ(Module99Data::boardPieceShown, 0);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0257 ok"}));
    // The reward's copy flies off without its cell's click and item parts,
    // and goes when its move ends.
    engine::Transform* fly = window->transform()->Find(n::kModule99FlyName);
    ASSERT_NE(fly, nullptr) << "the claimed reward does not fly";
    EXPECT_TRUE(fly->gameObject()->GetComponent<Module99FlyOut>());
    for (const char* type : {n::kModule99FlyDroppedTypeA, n::kModule99FlyDroppedTypeB, n::kModule99FlyDroppedTypeC})
        EXPECT_FALSE(fly->gameObject()->GetComponent(type)) << type;
    EXPECT_TRUE(RunUntil([&] { return window->transform()->Find(n::kModule99FlyName) == nullptr; }))
        << "the flown copy stays";
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module99OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
