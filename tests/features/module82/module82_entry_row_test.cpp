// The main screen's entry row: its entries and what a tap on one does.
#include "Module82HudFixture.h"
#include "features/module82/Module82EntryRow.h"

// Feeds the main screen's entry row through the Add, AddAll and Remove notifications, then taps
// its cells and follows what opens. A notification changes the list of entries at once, but
// buttons are built and placed only in the layout at the end of the frame, so a test must step the
// engine before it reads a button. A tap hands over the cell's object, and the row acts on the
// entry behind it: a dialog, a popup or nothing. Dialogs, queued requests and travel requests are
// static state shared between tests.
TEST_F(Module82Hud, PendingEntriesShareACellByNameExceptTheRepeatedOne) {
    Module82Entry c;
    c.name = "Module82EntryC";
    Notify(EntryBarNote::Add.Name(), engine::Value(c));
    // Same name, changed flag: the second Add must overwrite the entry in the existing cell, which
    // the check on cells[0] below proves.
    c.removeOnTap = false;
    Notify(EntryBarNote::Add.Name(), engine::Value(c));
    Module82Entry b;
    b.name = Module82EntryRow::kRepeatedEntry;
    Notify(EntryBarNote::Add.Name(), engine::Value(b));
    Notify(EntryBarNote::Add.Name(), engine::Value(b));
    ASSERT_EQ(hud_->entryRow->cells.size(), 3u);
    EXPECT_FALSE(hud_->entryRow->cells[0].entry.removeOnTap);
    engine::test::Step();  // the row is laid out at the end of the frame
    EXPECT_EQ(hud_->entryRow->cells[0].cell->transform()->localPosition().x, -92);
    Notify(EntryBarNote::Remove.Name(), engine::Value(std::string("Module82EntryC")));
    Notify(EntryBarNote::Remove.Name(), engine::Value(std::string("nothing")));
    // Three cells less the named one; the unknown name removes nothing.
    EXPECT_EQ(hud_->entryRow->cells.size(), 2u);
    // Without a row nothing happens.
    engine::Object::DestroyImmediate(hud_->entryRow->gameObject());
    // The test passes by getting through this call. The row is destroyed, so nothing may be read
    // from it afterwards.
    Notify(EntryBarNote::Add.Name(), engine::Value(c));
}

TEST_F(Module82Hud, EntriesAddedTogetherAreAddedInTheirOrderAsOneByOne) {
    Module82Entry c;
    c.name = "Module82EntryC";
    Module82Entry b;
    b.name = Module82EntryRow::kRepeatedEntry;
    b.text = "first";
    Module82Entry second = b;
    second.text = "second";
    Module82Entry again = c;
    again.removeOnTap = false;
    // The last item has the first one's name, so it updates cell 0 in place instead of adding a
    // fourth cell.
    Notify(EntryBarNote::AddAll.Name(), engine::Value(std::vector<Module82Entry>{c, b, second, again}));
    const auto& cells = hud_->entryRow->cells;
    ASSERT_EQ(cells.size(), 3u) << "the named entry shares its cell, the repeated ones do not";
    EXPECT_FALSE(cells[0].entry.removeOnTap);
    EXPECT_EQ(cells[1].entry.text, "first");
    EXPECT_EQ(cells[2].entry.text, "second");
    Notify(EntryBarNote::AddAll.Name(), engine::Value(std::vector<Module82Entry>{}));
    EXPECT_EQ(cells.size(), 3u);
}

TEST_F(Module82Hud, ALongListOfRepeatedEntriesIsLaidOutOnceInItsFrame) {
    Module82EntryRow& row = *hud_->entryRow;
    Module82Entry b;
    b.name = Module82EntryRow::kRepeatedEntry;
    constexpr int32_t kEntries = 2000;
    // The counter may already have moved before this test, so only differences from here are
    // compared.
    const int32_t before = row.layouts;
    // Each Add only marks the row as changed; 2000 of them must still cost a single layout at the
    // step below.
    for (int32_t i = 0; i < kEntries; ++i) Notify(EntryBarNote::Add.Name(), engine::Value(b));
    engine::test::Step();
    EXPECT_EQ(row.layouts - before, 1);
    ASSERT_EQ(row.cells.size(), size_t(kEntries));
    // Every cell keeps its entry; the ones in view have their button at
    // their place, the others none (the screen holds a few dozen at most).
    const auto expectShown = [&row](const char* when) {
        const int32_t count = int32_t(row.cells.size());
        int32_t shown = 0;
        for (int32_t i = 0; i < count; ++i) {
            const auto& cell = row.cells[size_t(i)].cell;
            // The list holds an item for each entry, but a button exists only within the visible
            // range, so the handle must be empty outside it.
            if (!row.InView(i, count)) {
                EXPECT_FALSE(cell) << when << ": cell " << i << " is out of view";
                continue;
            }
            ++shown;
            ASSERT_TRUE(cell) << when << ": cell " << i;
            EXPECT_EQ(cell->transform()->localPosition().x, Module82EntryRow::CellX(i, count)) << when << ": " << i;
            EXPECT_EQ(cell->gameObject()->name(), Module82EntryRow::kRepeatedEntry);
        }
        EXPECT_EQ(row.Built(), shown) << when;
        EXPECT_GT(shown, 0) << when;
        // Buttons stand kCellWidth + 10 apart within Reach() on either side of the centre. A span
        // holds at most its length divided by the spacing, rounded down, plus one: a span of 100
        // with a spacing of 30 fits at most 4.
        EXPECT_LE(shown, int32_t(2 * Module82EntryRow::Reach()) / (Module82EntryRow::kCellWidth + 10) + 1) << when;
    };
    expectShown("all added");
    // The row is centred, so a long list runs past both edges and neither its first nor its last
    // entry has a button.
    EXPECT_FALSE(row.cells.front().cell);
    EXPECT_FALSE(row.cells.back().cell);
    // One removed: the others close up in the next frame's layout.
    Notify(EntryBarNote::Remove.Name(), engine::Value(std::string(Module82EntryRow::kRepeatedEntry)));
    engine::test::Step();
    EXPECT_EQ(row.layouts - before, 2);
    // Removing by the repeated name takes away one entry, not every entry with that name.
    ASSERT_EQ(row.cells.size(), size_t(kEntries - 1));
    expectShown("one removed");
    engine::test::Step();
    EXPECT_EQ(row.layouts - before, 2) << "nothing changed";
    // Removed down to a few, the last ones come into view and show.
    for (int32_t i = 0; i < kEntries - 4; ++i)
        Notify(EntryBarNote::Remove.Name(), engine::Value(std::string(Module82EntryRow::kRepeatedEntry)));
    engine::test::Step();
    // 2000 - 1 - 1996 leaves 3, and the first button is back at -92, the same place as in any row
    // of three.
    ASSERT_EQ(row.cells.size(), 3u);
    expectShown("three left");
    EXPECT_EQ(row.Built(), 3);
    EXPECT_EQ(row.cells[0].cell->transform()->localPosition().x, -92);
}

// Each cell shows its entry's icon; a tap acts on its entry.
class Module82EntryTaps : public Module82Hud {
protected:
    // Clears the static state the taps leave behind, so that no dialog, queued request, travel
    // target or replaced text reaches the next test. A test may have closed its dialog already,
    // hence the check before Close.
    void TearDown() override {
        if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Close();
        Module97Helper::PendingRequests.clear();
        ui::AutoTravel::pendingRequest.reset();
        ui::AutoTravel::currentTarget = nullptr;
        framework::TextTable::ResetForTests();
        Module82Hud::TearDown();
    }
    // Adds an entry and returns its button. The step is needed because the button is built by the
    // frame's layout; the result is null when no cell holds an equal entry or the cell has no
    // button. The pointer is good only while the row keeps that button.
    ui::IconCell* Add(const Module82Entry& entry) {
        Notify(EntryBarNote::Add.Name(), engine::Value(entry));
        engine::test::Step();
        for (auto& c : hud_->entryRow->cells)
            if (c.entry == entry && c.cell) return c.cell.get();
        return nullptr;
    }
};

TEST_F(Module82EntryTaps, TheTravelOfferAsksOnASmallMapAndTravelsToTheMeetingPoint) {
    // Loads a known text under the offer's id, so the message can be checked with both names
    // filled in.
    framework::TextTable::Load("110336={0} and {1}?\n");
    auto pair = std::make_shared<net::Msg1118>();
    pair->firstName = "甲";
    pair->secondName = "乙";
    Module82Entry b;
    b.name = names::kModule82EntryB;
    // With removal on tap off, the cell goes only because the offer is accepted, not because it
    // was tapped.
    b.removeOnTap = false;
    b.payload = engine::Value(pair);
    ui::IconCell* cell = Add(b);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->normalSprite, names::kModule82EntryB) << "the entry's own icon";
    hud_->entryRow->OnCellTap(cell->gameObject());
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    EXPECT_EQ(ui::ConfirmDialog::message, "甲 and 乙?");
    // Calls the accepting button's callback directly; the travel request it leaves holds the
    // meeting point's map and coordinates.
    ui::ConfirmDialog::firstCallback();
    ASSERT_TRUE(ui::AutoTravel::pendingRequest);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->First, 10400);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->X, 6084);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Y, 2441);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Last, ui::AutoTravel::kTravelMoveKind);
    EXPECT_TRUE(hud_->entryRow->cells.empty()) << "the accepted offer's cell goes";
    // Closed here, or the later check that no dialog opens would find this one.
    ui::ConfirmDialog::instance->Close();
    // Away from the small maps the offer only tells so.
    framework::DataManager::Instance().LocalPlayer->MapId = 20001;
    // The accepted offer took its button along, so the old pointer must not be used again.
    cell = Add(b);
    ASSERT_NE(cell, nullptr);
    hud_->entryRow->OnCellTap(cell->gameObject());
    EXPECT_FALSE(ui::ConfirmDialog::instance);
    EXPECT_EQ(hud_->entryRow->cells.size(), 1u);
}

TEST_F(Module82EntryTaps, ThePartyEntryShowsTheNewestRequestAndAnswersItsInvitation) {
    support::NotificationRecorder log({names::kModule82InvitationAnswer, Module97Note::SendMsg0195.Name()});
    // The placeholders are in reverse order on purpose: {0} takes the request's text and {1} the
    // requester's name, giving "丁: 同去".
    framework::TextTable::Load(std::string(names::kModule82InvitationFormat) + "={1}: {0}\n");
    Module82Entry a;
    a.name = names::kModule82EntryA;
    a.removeOnTap = false;
    // An empty queue: the tap does nothing.
    ui::IconCell* cell = Add(a);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->normalSprite, names::kModule82EntryA);
    EXPECT_GT(cell->transform()->childCount(), 0) << "the party entry glows";
    // The entry must survive this tap, since the same button is tapped again below.
    hud_->entryRow->OnCellTap(cell->gameObject());
    EXPECT_FALSE(ui::ConfirmDialog::instance);
    // An older party request and a newer invitation.
    Module97Request older{{names::kModule97RequestKindKey, engine::Value(int32_t(0))},
                          {names::kModule97RequestIdKey, engine::Value(int64_t(5))},
                          {names::kModule97RequestNameKey, engine::Value(std::string("丙"))},
                          {names::kModule97RequestFirstKey, engine::Value(int32_t(35))},
                          {names::kModule97RequestSecondKey, engine::Value(int32_t(1))}};
    auto invitation = std::make_shared<net::Msg0828>();
    // Larger than 32 bits can hold: cut short, the answer would carry 410065409 instead of
    // 9000000001.
    invitation->requestId = 9000000001;
    invitation->requesterName = "丁";
    invitation->requestText = "同去";
    Module97Request newer{{names::kModule97RequestKindKey, engine::Value(int32_t(2))},
                          {names::kModule97RequestRecordKey, engine::Value(invitation)}};
    // New requests stand at the back of the queue, and a tap takes the last one, so the invitation
    // is answered before the older request.
    Module97Helper::PendingRequests = {older, newer};
    hud_->entryRow->OnCellTap(cell->gameObject());
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    EXPECT_EQ(ui::ConfirmDialog::message, "丁: 同去");
    EXPECT_EQ(hud_->entryRow->cells.size(), 1u) << "one request is still queued";
    // The second callback is the refusal; the answer goes out as two strings, the request id and
    // the word for no.
    ui::ConfirmDialog::secondCallback();
    const auto* answer = log.Last<std::vector<std::string>>(names::kModule82InvitationAnswer);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(*answer, (std::vector<std::string>{"9000000001", names::kModule82AnswerNo}));
    ui::ConfirmDialog::instance->Close();
    // The last request empties the queue: the entry goes, the popup answers it.
    hud_->entryRow->OnCellTap(cell->gameObject());
    EXPECT_TRUE(Module97Helper::PendingRequests.empty());
    engine::test::Step();
    EXPECT_TRUE(hud_->entryRow->cells.empty());
    // The request reply popup shows it under the requester's name; the
    // right button (1) of a mode-0 request answers through Msg0195.
    engine::Handle<ui::RequestReplyPopup> popup(ui::RequestReplyPopup::instance);
    ASSERT_TRUE(popup);
    engine::test::Step(3);
    EXPECT_EQ(popup->title, "丙");
    EXPECT_EQ(popup->requestId, 5);
    engine::Transform* right = popup->contentRoot->transform()->Find("1");
    ASSERT_NE(right, nullptr);
    popup->OnAnswer(right->gameObject());
    // The reply uses the same keys as the queued request but not the same types: the kind was an
    // int32 0 in the queue and comes back as the string "1", the pressed button's name, while the
    // id stays an int64.
    const auto* accepted = log.Last<Module97Request>(Module97Note::SendMsg0195.Name());
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->at(names::kModule97RequestKindKey).As<std::string>(), "1");
    EXPECT_EQ(accepted->at(names::kModule97RequestIdKey).As<int64_t>(), 5);
    // Answering closes the popup by itself, unlike the dialog above, which the test closes.
    EXPECT_FALSE(ui::RequestReplyPopup::instance);
    // The popup reads and answers under Module97's own keys and names.
    for (auto [popupName, module97Name] : {std::pair{ui::popup::kRequestModeKey, names::kModule97RequestKindKey},
                                           std::pair{ui::popup::kRequestIdKey, names::kModule97RequestIdKey},
                                           std::pair{ui::popup::kRequestTitleKey, names::kModule97RequestNameKey},
                                           std::pair{ui::popup::kRequestAmountKey, names::kModule97RequestFirstKey},
                                           std::pair{ui::popup::kRequestArgumentKey, names::kModule97RequestSecondKey},
                                           std::pair{ui::popup::kReplyNotificationA, names::kModule97SendMsg0195Note},
                                           std::pair{ui::popup::kReplyNotificationB, names::kModule97SendMsg0196Note}})
        EXPECT_STREQ(popupName, module97Name);
}

TEST_F(Module82EntryTaps, TheInformationEntryShowsItsNotice) {
    framework::TextTable::Load("107112=notice\n107113=second\n");
    // Keeps the default removal on tap, so the cell goes with the tap itself and needs no answer
    // to the dialog.
    Module82Entry c;
    c.name = names::kModule82EntryC;
    ui::IconCell* cell = Add(c);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->transform()->childCount(), 0) << "no glow";
    hud_->entryRow->OnCellTap(cell->gameObject());
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    EXPECT_EQ(ui::ConfirmDialog::message, "notice");
    EXPECT_EQ(ui::ConfirmDialog::title, "second");
    EXPECT_TRUE(hud_->entryRow->cells.empty()) << "removed on tap";
}
