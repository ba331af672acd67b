// The group lobby: the team's copy, the tier request, the members marked
// by the server's replies, the member cards and a member's view of the
// leader's target.
#include "InstanceServerFixture.h"
#include "features/instance/InstanceLobby.h"
#include "framework/text/IndexedFormat.h"

TEST_P(InstanceWindows, TheLobbyShowsAPaddedCopyOfTheTeamAndAsksForTheTier) {
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::NotificationRecorder hub({HubNote::Msg0293.Name(), HubNote::Msg0302.Name(), HubNote::Msg0303.Name(),
                                       HubNote::Command10100402.Name(), HubNote::Command10100415.Name(), "TeamLeave",
                                       HubNote::Command10100301.Name()});
    framework::DataManager::Instance().LocalPlayer->EntityId = 7;
    TestRoster roster;
    roster.members = {{7, "云天行", 60, 1200, 1}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    SceneInstanceWindow::TargetMapId = 20200;
    SceneInstanceWindow::TargetLevel = 1;
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(PumpUntilCardsShown(lobby));
    ASSERT_TRUE(lobby->titleLabel);
    EXPECT_EQ(hub.Names().front(), HubNote::Msg0293.Name()) << "the first open";
    EXPECT_EQ(*hub.entries.front().body.TryAs<int32_t>(), 20200);
    EXPECT_EQ(InstanceEnterWindow::FreeSlots, 2);
    EXPECT_EQ(roster.members.size(), 1u) << "the team's own list is not padded";
    EXPECT_TRUE(lobby->cards[0]->member.has_value());
    EXPECT_FALSE(lobby->cards[2]->member.has_value());
    EXPECT_TRUE(lobby->inviteButton->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->readyButton->gameObject()->activeSelf());
    EXPECT_EQ(lobby->GetPanelDepth(), InstanceEnterWindow::kPanelDepth);
    EXPECT_EQ(lobby->contentRoot->transform()->localPosition(), engine::Vector3(3, -60, 0));
    EXPECT_EQ(lobby->tabs[3]->GetText(), framework::TextTable::GetTextById(InstanceEnterWindow::kLastTierTextId));
    ASSERT_TRUE(lobby->picture);
    EXPECT_EQ(lobby->picture->GetTextureName(), framework::AssetPaths::SimplePath(n::kInstanceLobbyPicture));
    EXPECT_EQ(hub.Last<int32_t>(HubNote::Msg0302.Name()), nullptr) << "the tier waits for the list's selection";
    // Half a second after the list is filled the window selects the target
    // map and asks for its tier.
    engine::test::StepFor(0.55);
    const auto* target = hub.Last<int32_t>(HubNote::Msg0302.Name());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, 20210);
    // The tier's four rewards fill three a row; a tier with fewer hides the
    // rest. The cells are placed 85 apart, then the grid lays them out in its
    // cells of 83 x 75.
    lobby->SelectTier(1);
    ASSERT_EQ(lobby->rewardCells.size(), 4u);
    const engine::Vector3 places[] = {{0, 0, 0}, {85, 0, 0}, {170, 0, 0}, {0, -75, 0}};
    const engine::Vector3 laidOut[] = {{0, 0, 0}, {83, 0, 0}, {166, 0, 0}, {0, -75, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(lobby->rewardCells[i]->gameObject()->activeSelf());
        EXPECT_EQ(lobby->rewardCells[i]->transform()->localPosition(), places[i]) << "reward " << i;
        ASSERT_TRUE(lobby->rewardCells[i]->data);
    }
    EXPECT_EQ(lobby->rewardCells[2]->data->count, 5);
    // The picture comes with the loader's frames.
    PumpLoads(4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(lobby->rewardCells[i]->transform()->localPosition(), laidOut[i]) << "reward " << i;
    {
        // A tap on a reward shows the item's detail window.
        support::RecordingItemTaps taps;
        engine::ScopedService<ui::IItemCellHooks> hooks{&taps};
        engine::GameObject* go = lobby->rewardCells[1]->gameObject();
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
        ASSERT_TRUE(relay->onClick);
        relay->onClick(go);
        EXPECT_EQ(taps.kinds, std::vector<int32_t>{12});
    }
    support::CompareWithGolden(GoldenDir(), "instance_enter_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // A second after the list is filled the window locks it, and the tab
    // whose tier asks for more than the own level (75 against 60).
    ASSERT_TRUE(lobby->mapSelector);
    ASSERT_FALSE(lobby->mapSelector->Entries().empty());
    ASSERT_NE(lobby->mapSelector->SelectedItem(), nullptr) << "the target's map is selected";
    EXPECT_EQ(ui::ConfigPath::GetInt(lobby->mapSelector->SelectedItem(), n::kInstanceKeyMapId), 20200);
    EXPECT_EQ(lobby->mapSelector->header->GetText(), "雪原试炼");
    engine::test::StepFor(0.5);
    for (size_t k = 0; k < 3; ++k) EXPECT_TRUE(lobby->tabs[k]->IsEnabled()) << "tab " << k;
    EXPECT_FALSE(lobby->tabs[3]->IsEnabled());
    auto collider = lobby->mapSelector->header->gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
    ASSERT_TRUE(collider);
    EXPECT_FALSE(collider->enabled()) << "the map list is locked";
    EXPECT_FALSE(lobby->mapSelector->IsOpen());
    const auto names = hub.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), HubNote::Msg0302.Name()), 1) << "the tier is asked for once";
    // The delay counts down from 3: its third tick asks for the target map.
    EXPECT_EQ(lobby->delayCounter, 3);
    lobby->OnDelayTick();
    lobby->OnDelayTick();
    EXPECT_EQ(hub.Names().size(), names.size()) << "two ticks ask for nothing";
    lobby->OnDelayTick();
    ASSERT_EQ(hub.Names().size(), names.size() + 1);
    EXPECT_EQ(hub.Names().back(), HubNote::Msg0302.Name());
    EXPECT_EQ(*hub.Last<int32_t>(HubNote::Msg0302.Name()), 20200) << "the target map itself";
    // Shown again, the window takes its mediator back and runs the first
    // open again: without a team in status 2 it asks to open the team again.
    AppFacade::Instance().RemoveMediator(InstanceEnterMediator::NAME);
    const auto opens = [&] {
        const auto all = hub.Names();
        return std::count(all.begin(), all.end(), HubNote::Msg0293.Name());
    };
    const auto opensBefore = opens();
    lobby->RefreshDepth();
    EXPECT_TRUE(AppFacade::Instance().HasMediator(InstanceEnterMediator::NAME));
    EXPECT_EQ(opens(), opensBefore + 1);
    roster.mode = 2;
    lobby->RefreshDepth();
    EXPECT_EQ(hub.Names().back(), HubNote::Command10100301.Name()) << "a team in status 2 opens it again";
    roster.mode = 0;
    lobby->cards[0]->OnClick(nullptr);
    Pump(2);
    EXPECT_EQ(hub.Names().back(), HubNote::Command10100415.Name()) << "the leader's own card";
    EXPECT_EQ(ui::ComponentRegistry::Instance().Get(n::kInstanceCandidateWindow, false), nullptr);
    lobby->cards[2]->OnClick(nullptr);
    Pump(2);
    EXPECT_NE(ui::ComponentRegistry::Instance().Get(n::kInstanceCandidateWindow, false), nullptr)
        << "the empty slot adds players";
    lobby->OnStart(nullptr);
    const auto* start = hub.Last<std::vector<int32_t>>(HubNote::Msg0303.Name());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(*start, (std::vector<int32_t>{20210, 0}));
    lobby->SelectTier(0);
    EXPECT_TRUE(lobby->rewardCells[1]->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->rewardCells[2]->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->rewardCells[3]->gameObject()->activeSelf());
    framework::SceneContext::ServerTime = 1000;
    lobby->OnRecruit();
    EXPECT_EQ(InstanceEnterWindow::RecruitReadyAt, 1030);
    EXPECT_FALSE(lobby->inviteButton->IsEnabled());
    EXPECT_EQ(lobby->inviteButton->GetText(), framework::TextTable::GetText(n::kInstanceTextInvite) + "(30)");
    lobby->OnRecruitTick();
    EXPECT_EQ(lobby->inviteButton->GetText(), framework::TextTable::GetText(n::kInstanceTextRecruit) + "(29)");
    for (int i = 1; i < 30; ++i) lobby->OnRecruitTick();
    EXPECT_TRUE(lobby->inviteButton->IsEnabled());
    EXPECT_EQ(lobby->inviteButton->GetText(), framework::TextTable::GetText(n::kInstanceTextRecruit));
    EXPECT_NE(lobby->tabs[0]->GetText(), n::kInstanceFloorCaptions[0]) << "only the tower's maps name floors";
    // The maps 28110-28140 give the tier in their fourth digit, one up.
    const std::pair<int32_t, int32_t> tiers[] = {{28120, 1}, {28140, 3}, {28100, 2}};
    for (const auto& [map, tier] : tiers) {
        SceneInstanceWindow::TargetLevel = 2;
        lobby->SetTargetMap(map);
        EXPECT_EQ(SceneInstanceWindow::TargetLevel, tier) << map;
    }
    lobby->OnLeave(nullptr);
    EXPECT_EQ(hub.Names().back(), "TeamLeave") << "leaving asks the team to let go";
    Pump(2);
    EXPECT_EQ(InstanceEnterWindow::Instance(), nullptr);
    SceneInstanceWindow::TargetMapId = 28120;
    auto* tower = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(tower, nullptr);
    Pump(3);
    EXPECT_EQ(tower->tabs[2]->GetText(), n::kInstanceFloorCaptions[2]) << "the tower's tabs name its floors";
}

// The members' ready states (Msg0323) and details (Msg0413) come through
// the request hub's proxy: the lobby marks the cards of the members they
// name, and an unknown member changes no card.
TEST_P(InstanceWindows, TheLobbyMarksTheMembersOfTheServersReplies) {
    framework::DataManager::Instance().LocalPlayer->EntityId = 7;
    TestRoster roster;
    roster.members = {{7, "云天行", 60}, {8, "巡山客", 50}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    SceneInstanceWindow::TargetMapId = 20200;
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(PumpUntilCardsShown(lobby));
    auto states = std::make_shared<net::Msg0323>();
    for (auto [id, ready] : {std::pair<int64_t, bool>{8, true}, {99, true}}) {
        auto e = std::make_unique<net::Msg1063>();
        e->memberId = id;
        e->ready = ready;
        states->entries.push_back(std::move(e));
    }
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0323Arrived, std::shared_ptr<const net::Msg0323>(states));
    const auto readyName = [&](size_t i) { return lobby->cards[i]->readyMarker->GetSpriteName(); };
    EXPECT_EQ(readyName(0), n::kInstanceCardNotReadySprite);
    EXPECT_EQ(readyName(1), n::kInstanceCardReadySprite);
    auto details = std::make_shared<net::Msg0413>();
    for (auto [id, detail] : {std::pair<int64_t, int32_t>{7, 3}, {99, 5}}) {
        auto e = std::make_unique<net::Msg1081>();
        e->memberId = id;
        e->detail = detail;
        details->updates.push_back(std::move(e));
    }
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0413List, std::shared_ptr<const net::Msg0413>(details));
    // Without a remembered map every detail shows.
    EXPECT_EQ(lobby->cards[0]->detailLabel->GetText(), "次数3/1");
    EXPECT_TRUE(lobby->cards[0]->detailLabel->gameObject()->activeSelf());
    EXPECT_EQ(lobby->cards[1]->detailLabel->GetText(), "");
    EXPECT_FALSE(lobby->cards[2]->readyMarker->gameObject()->activeSelf());
}

// The cards' power text: the thousands format (text 110308, thousands and
// the rest, both truncating) from 1000 and -1000 on; the rest keeps its three
// places, so the number reads whole.
TEST_P(InstanceWindows, TheMemberCardsPrintThePowerInThousandsFromAThousandOn) {
    const std::pair<int32_t, const char*> cases[] = {{999, "999"},      {1000, "1,000"},   {12345, "12,345"},
                                                     {12045, "12,045"}, {-1500, "-1,500"}, {-1005, "-1,005"},
                                                     {-999, "-999"},    {0, "0"}};
    for (const auto& [power, text] : cases) EXPECT_EQ(TeamMemberCard::PowerText(power), text) << power;
}

// The member cards show their member (picture, name in green for the own
// character, power, level, leader badge, state marker, ready mark) or an
// empty slot whose caption the target decides; a click acts by the caption,
// and the recruit countdown counts on the slot that recruits.
TEST_P(InstanceWindows, TheMemberCardsShowTheTeamAndActByTheirCaption) {
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::NotificationRecorder notes({HubNote::Command10100415.Name(), HubNote::Command10100402.Name(),
                                         "TeamMemberCard", framework::kWindowOpen.Name()});
    auto& own = *framework::DataManager::Instance().LocalPlayer;
    own.EntityId = 7;
    own.ExtraText = "云天行";
    TestRoster roster;
    roster.members = {{7, "云天行", 60, 12345, 2, 3, true}, {8, "巡山客", 50, 999, 1, 1, false}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    // A recruiting target: the empty slot recruits though a map is remembered.
    SceneInstanceWindow::TargetMapId = 23000;
    Module01Data::Instance().StageMapId = "20210";
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(PumpUntilCardsShown(lobby));
    TeamMemberCard& lead = *lobby->cards[0];
    TeamMemberCard& other = *lobby->cards[1];
    TeamMemberCard& empty = *lobby->cards[2];
    ASSERT_TRUE(lead.background && other.background && empty.background) << "the cards' atlas came";
    ASSERT_TRUE(lead.atlas);
    EXPECT_EQ(lead.background->GetAtlas(), lead.atlas.get());
    EXPECT_EQ(lead.background->GetSpriteName(), std::string(n::kInstanceCardPicturePrefix) + "2");
    EXPECT_EQ(empty.background->GetSpriteName(), n::kInstanceCardEmptySprite);
    const auto text = [](const char* key) { return framework::TextTable::GetText(key); };
    EXPECT_EQ(lead.nameLabel->GetText(), "云天行");
    EXPECT_EQ(lead.nameLabel->GetColor(), engine::Color(0, 1, 0, 1)) << "the own name";
    EXPECT_EQ(other.nameLabel->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(lead.nameLabel->transform()->localPosition(), engine::Vector3(0, -57, 0));
    EXPECT_EQ(lead.powerLabel->GetText(), text(n::kInstanceCardTextPower) + ":12,345");
    EXPECT_EQ(other.powerLabel->GetText(), text(n::kInstanceCardTextPower) + ":999");
    EXPECT_EQ(lead.levelLabel->GetText(), text(n::kInstanceCardTextLevel) + "60");
    EXPECT_EQ(empty.nameLabel->GetText(), "");
    const auto shown = [](const auto& part) { return part->gameObject()->activeSelf(); };
    struct Marks {
        TeamMemberCard* card;
        bool ready, leader, state;
    } marks[] = {{&lead, false, true, true}, {&other, true, false, false}, {&empty, false, false, false}};
    for (const auto& m : marks) {
        EXPECT_EQ(shown(m.card->readyMarker), m.ready) << m.card->gameObject()->name();
        EXPECT_EQ(shown(m.card->leaderBadge), m.leader) << m.card->gameObject()->name();
        EXPECT_EQ(shown(m.card->stateMarker), m.state) << m.card->gameObject()->name();
    }
    EXPECT_EQ(lead.stateMarker->transform()->localPosition().y, 164);
    // The leader's captions: the own card, another member's, the recruit.
    EXPECT_EQ(lead.actionButton->GetText(), text(n::kInstanceCardTextOwn));
    EXPECT_EQ(other.actionButton->GetText(), text(n::kInstanceCardTextMember));
    EXPECT_EQ(empty.actionButton->GetText(), n::kInstanceCardRecruitCaption);
    EXPECT_EQ(lead.actionButton->transform()->localPosition(), engine::Vector3(0, -180, -1));
    lead.OnClick(nullptr);
    EXPECT_EQ(notes.Names().back(), HubNote::Command10100415.Name());
    other.OnClick(nullptr);
    ASSERT_EQ(notes.Names().back(), "TeamMemberCard");
    EXPECT_EQ(*notes.entries.back().body.TryAs<int64_t>(), 8) << "the member's id";
    // Recruiting: the slot counts 14 ... 0 disabled, then takes its caption
    // back; the member cards keep theirs and take taps.
    empty.OnClick(nullptr);
    EXPECT_EQ(notes.Names().back(), HubNote::Command10100402.Name());
    RecruitCountdown& countdown = RecruitCountdown::Instance();
    EXPECT_EQ(countdown.value, RecruitCountdown::kFirstValue);
    for (int32_t v = 14; v >= 0; --v) {
        countdown.OnTick();
        ASSERT_EQ(countdown.value, v);
        EXPECT_FALSE(empty.actionButton->IsEnabled()) << v;
        EXPECT_EQ(empty.actionButton->GetText(),
                  framework::FormatIndexedSafe(n::kInstanceCardCountdownFormat, {std::to_string(v)}));
    }
    EXPECT_TRUE(other.actionButton->IsEnabled());
    EXPECT_EQ(other.actionButton->GetText(), text(n::kInstanceCardTextMember));
    countdown.OnTick();
    EXPECT_TRUE(empty.actionButton->IsEnabled());
    EXPECT_EQ(empty.actionButton->GetText(), n::kInstanceCardRecruitCaption);
    // Below -1 nothing changes.
    empty.actionButton->SetEnabled(false);
    while (countdown.value > RecruitCountdown::kLastValue) countdown.OnTick();
    EXPECT_FALSE(empty.actionButton->IsEnabled());
    // With a remembered map a detail shows only at 0.
    net::Msg1081 detail;
    detail.memberId = 8;
    detail.detail = 2;
    other.ShowDetail(detail);
    EXPECT_FALSE(shown(other.detailLabel));
    detail.detail = 0;
    other.ShowDetail(detail);
    EXPECT_TRUE(shown(other.detailLabel));
    // A member who does not lead sees no buttons.
    roster.leads = false;
    AppFacade::Instance().SendNotification(roster.ChangedNote());
    Pump(2);
    for (const auto& m : marks) EXPECT_FALSE(shown(m.card->actionButton)) << m.card->gameObject()->name();
    Module01Data::Instance().StageMapId.clear();
}

// A member's lobby takes the leader's target map: the tier from its fourth
// digit, the title and the tier's rewards of the target's entry, and its
// tabs stop taking taps. Its close releases the cards' art.
TEST_P(InstanceWindows, AMembersLobbyShowsTheLeadersTarget) {
    framework::DataManager::Instance().LocalPlayer->EntityId = 8;
    TestRoster roster;
    roster.leads = false;
    roster.members = {{7, "云天行", 60}, {8, "巡山客", 50}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    Pump(3);
    EXPECT_TRUE(lobby->readyButton->gameObject()->activeSelf());
    framework::Send(AppFacade::Instance(), InstanceLobbyNote::TargetMap, std::string("20210"));
    EXPECT_EQ(SceneInstanceWindow::TargetMapId, 20210);
    EXPECT_EQ(SceneInstanceWindow::TargetLevel, 1);
    EXPECT_EQ(lobby->titleLabel->GetText(), "雪原试炼");
    size_t shown = 0;
    for (const auto& cell : lobby->rewardCells) shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4u) << "the target entry's tier 1 rewards";
    for (const auto& tab : lobby->tabs) {
        auto collider = tab->gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
        ASSERT_TRUE(collider);
        EXPECT_FALSE(collider->enabled());
    }
    // A fourth digit above 4 is taken as it stands and lights no tab.
    framework::Send(AppFacade::Instance(), InstanceLobbyNote::TargetMap, std::string("20260"));
    EXPECT_EQ(SceneInstanceWindow::TargetLevel, 6);
    for (const auto& highlight : lobby->highlights) EXPECT_FALSE(highlight->gameObject()->activeSelf());
    lobby->Close();
    Pump(2);
    EXPECT_EQ(InstanceEnterWindow::Instance(), nullptr);
}
