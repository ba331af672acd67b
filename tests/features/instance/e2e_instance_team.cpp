// The team windows: their player lists, the invitation of the ticked ones,
// a full team and the server's replies through the hub.
#include "InstanceServerFixture.h"
#include "features/instance/InstanceLobby.h"

TEST_P(InstanceWindows, TheTeamWindowsListPlayersAndInviteTheTickedOnes) {
    support::NotificationRecorder hub({HubNote::Command10100403.Name(), HubNote::Msg0406.Name(),
                                       HubNote::Msg0404.Name(), Module75Shared::Send0295.Name(),
                                       Module75Shared::Send0299.Name()});
    TestRoster roster;
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    auto* invite = OpenWindow<TeamInviteWindow>(n::kInstanceInviteWindow);
    ASSERT_NE(invite, nullptr);
    Pump(3);
    EXPECT_EQ(hub.Names(), std::vector<std::string>{HubNote::Command10100403.Name()});
    // Eight players, the last without a name: every one gets a row of the
    // scroll list (more than the seven the clip shows).
    auto players = std::make_shared<net::Msg0304>();
    for (int64_t id = 101; id <= 108; ++id) {
        auto m = std::make_unique<net::Msg1045>();
        m->entryId = id;
        if (id != 108) m->name = "p" + std::to_string(id);
        m->level = 2500;  // power
        m->shownValue = 40;
        players->entries.push_back(std::move(m));
    }
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0304List, std::shared_ptr<const net::Msg0304>(players));
    ASSERT_EQ(invite->rows.size(), 8u);
    EXPECT_EQ(invite->rows[0].power, 2500);
    Pump(features::test::ListBuildFrames(8) + 2);
    ASSERT_TRUE(invite->list);
    std::vector<TeamInviteCell*> cells;
    for (const auto& c : invite->list->RootObject()->GetComponentsInChildren<TeamInviteCell>(false))
        cells.push_back(c.get());
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->index < b->index; });
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[1]->nameLabel->GetText(), "p102");
    EXPECT_EQ(cells[1]->levelLabel->GetText(), "40");
    EXPECT_FALSE(cells[1]->acceptButton->gameObject()->activeSelf());
    EXPECT_TRUE(cells[1]->inviteButton->gameObject()->activeSelf());
    EXPECT_EQ(cells[7]->nameLabel->GetText(), framework::TextTable::GetText(n::kInstanceTextInvitePlaceholder))
        << "a nameless record keeps the placeholders";
    // The list's scroll bar shows beside the rows, which overflow the clip.
    ASSERT_TRUE(invite->list->ScrollBarObject());
    EXPECT_TRUE(invite->list->ScrollBarObject()->activeInHierarchy());
    EXPECT_EQ(invite->list->ScrollBarObject()->transform()->localPosition(), engine::Vector3(395, -153, 0));
    support::CompareWithGolden(GoldenDir(), "instance_team_invite_window", {8, 0.01},
                               support::GoldenWriter::SoftwareOnly);
    // A row's button selects its row (the background moves) and invites.
    cells[1]->OnClick(cells[1]->inviteButton->gameObject());
    EXPECT_EQ(*hub.Last<int64_t>(Module75Shared::Send0295.Name()), 102);
    EXPECT_TRUE(cells[1]->background->gameObject()->activeSelf());
    cells[7]->OnClick(nullptr);
    EXPECT_EQ(*hub.Last<int64_t>(Module75Shared::Send0295.Name()), 108);
    EXPECT_FALSE(cells[1]->background->gameObject()->activeSelf());
    EXPECT_TRUE(cells[7]->background->gameObject()->activeSelf());
    // The invitation is Module75's: its command sends it on.
    EXPECT_EQ(Module75Shared::Send0295.Name(), std::string(names::kModule75Send0295Note));
    EXPECT_EQ(Module75Shared::Send0299.Name(), std::string(names::kModule75Send0299Note));
    // The team's applicants replace the list when they change; none is an
    // empty list, and an applicant's accept answers with its id.
    framework::Send(AppFacade::Instance(), framework::NotificationDef<>{"TeamApplicants"});
    EXPECT_TRUE(invite->rows.empty()) << "no applicants";
    roster.applicants = {{301, "雪见", 3100, 45}};
    framework::Send(AppFacade::Instance(), framework::NotificationDef<>{"TeamApplicants"});
    ASSERT_EQ(invite->rows.size(), 1u);
    EXPECT_TRUE(invite->rows[0].applicant);
    EXPECT_EQ(invite->rows[0].power, 3100);
    EXPECT_EQ(invite->rows[0].level, 45);
    invite->OnRowClick(0);
    EXPECT_EQ(*hub.Last<std::vector<int64_t>>(Module75Shared::Send0299.Name()), std::vector<int64_t>{301});
    invite->Close();

    // Two free slots: two ticks grey the other rows' tick boxes, a third
    // does nothing, unticking one restores them; seven rows keep scrolling.
    InstanceEnterWindow::FreeSlots = 2;
    auto* candidates = OpenWindow<TeamCandidateWindow>(n::kInstanceCandidateWindow);
    ASSERT_NE(candidates, nullptr);
    Pump(3);
    EXPECT_EQ(*hub.Last<int32_t>(HubNote::Msg0406.Name()), 0);
    ASSERT_TRUE(candidates->panel && candidates->list);
    EXPECT_EQ(candidates->list->transform()->parent()->gameObject(), candidates->panel->clipPanel->gameObject());
    EXPECT_EQ(candidates->panel->clipPanel->GetDepth(), candidates->GetPanelDepth() + 1);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List,
                    std::shared_ptr<const net::Msg0405>(CandidateList({201, 202, 203, 204, 205, 206, 207})));
    Pump(12);
    auto rows = candidates->Cells();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_TRUE(candidates->panel->dragPanel->enabled()) << "seven rows scroll";
    EXPECT_EQ(rows[6]->nameLabel->GetText(), "c207");
    support::CompareWithGolden(GoldenDir(), "team_candidate_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    const auto grey = [](TeamCandidateCell* c) { return c->toggle->boxSprite->GetColor().r < 0.9f; };
    candidates->InviteSelected(nullptr);
    EXPECT_EQ(hub.Last<int64_t>(HubNote::Msg0404.Name()), nullptr) << "nothing ticked: nothing sent";
    candidates->list->Select(6);
    candidates->list->Select(1);
    EXPECT_TRUE(rows[6]->IsSelected());
    EXPECT_TRUE(rows[6]->background->gameObject()->activeSelf());
    EXPECT_TRUE(grey(rows[0]) && grey(rows[5]));
    EXPECT_FALSE(grey(rows[1]));
    candidates->list->Select(3);
    EXPECT_FALSE(rows[3]->IsSelected()) << "a third tick does nothing";
    candidates->list->Select(1);
    EXPECT_FALSE(grey(rows[0]) || grey(rows[3])) << "unticking one restores them";
    EXPECT_FALSE(rows[1]->background->gameObject()->activeSelf());
    candidates->list->Select(3);
    // The tick boxes take no clicks once the rows are built: the row does.
    Pump(20);  // past the rows' and the window's half-second steps
    EXPECT_FALSE(rows[0]->toggle->collider->enabled());
    EXPECT_GT(candidates->panel->dragCollider->size().y, 6.5f * TeamCandidateWindow::kRowHeight)
        << "the drag area takes the clicks of every row";
    candidates->InviteSelected(nullptr);
    std::vector<int64_t> invited;
    for (const auto& e : hub.entries)
        if (e.name == HubNote::Msg0404.Name()) invited.push_back(*e.body.TryAs<int64_t>());
    EXPECT_EQ(invited, (std::vector<int64_t>{204, 207}));
}

// A full team ticks nobody and greys nobody; six rows or fewer do not scroll.
TEST_P(InstanceWindows, AFullTeamTicksNoCandidate) {
    InstanceEnterWindow::FreeSlots = 0;
    auto* candidates = OpenWindow<TeamCandidateWindow>(n::kInstanceCandidateWindow);
    ASSERT_NE(candidates, nullptr);
    Pump(3);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List,
                    std::shared_ptr<const net::Msg0405>(CandidateList({201, 202})));
    Pump(6);
    auto cells = candidates->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(candidates->panel->dragPanel->enabled());
    candidates->list->Select(0);
    EXPECT_FALSE(cells[0]->IsSelected());
    EXPECT_EQ(cells[1]->toggle->boxSprite->GetColor().r, 1.0f) << "the rows stay white";
}

// The server's invite list (Msg0304) and candidate list (Msg0405) come
// through the request hub's proxy, which passes each reply on whole: the
// open team windows list their rows, an empty element left out.
TEST_P(InstanceWindows, TheTeamWindowsListTheServersRepliesThroughTheHub) {
    auto* invite = OpenWindow<TeamInviteWindow>(n::kInstanceInviteWindow);
    ASSERT_NE(invite, nullptr);
    Pump(3);
    auto players = std::make_shared<net::Msg0304>();
    for (int64_t id : {101, 102}) {
        auto m = std::make_unique<net::Msg1045>();
        m->entryId = id;
        m->name = "p" + std::to_string(id);
        m->level = 2500;  // power
        m->shownValue = 40;
        players->entries.push_back(std::move(m));
    }
    players->entries.push_back(nullptr);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0304List, std::shared_ptr<const net::Msg0304>(players));
    ASSERT_EQ(invite->rows.size(), 2u);
    EXPECT_EQ(invite->rows[1].id, 102);
    EXPECT_EQ(invite->rows[1].power, 2500);
    EXPECT_EQ(invite->rows[1].level, 40);
    invite->Close();

    InstanceEnterWindow::FreeSlots = 1;
    auto* candidates = OpenWindow<TeamCandidateWindow>(n::kInstanceCandidateWindow);
    ASSERT_NE(candidates, nullptr);
    Pump(3);
    auto list = CandidateList({201, 202, 203});
    list->entries.push_back(nullptr);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List, std::shared_ptr<const net::Msg0405>(list));
    EXPECT_EQ(candidates->list->items.size(), 3u);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List, std::shared_ptr<const net::Msg0405>());
    EXPECT_TRUE(candidates->list->items.empty()) << "no list: no rows";
}
