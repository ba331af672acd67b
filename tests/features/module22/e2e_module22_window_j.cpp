// Module22's group window against the development game server.
#include "Module22ServerFixture.h"
#include "features/module22/Module22SideCard.h"
#include "features/module22/Module22WindowJ.h"

// The group window: the badge, a card per member up to three; a second show
// replaces the extra cards.
TEST_P(Module22OnTheServer, TheGroupWindowShowsUpToThreeCardsAndReplacesThem) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* j = OpenWindow<Module22WindowJ>(n::kModule22WindowJName);
    ASSERT_NE(j, nullptr);
    // Show fills the badge and the cards, so the test waits until the window has made its badge.
    ASSERT_TRUE(RunUntil([&] { return j->badge.get() != nullptr; }));
    // The members are named by their index and otherwise keep their defaults; only their number
    // matters to the card count.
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
    // Four members are cut to three cards.
    EXPECT_EQ(cards(), 3u);
    // The same count is shown again with no frame in between. The cards added by the first show
    // must be replaced, or their number would grow past three.
    j->Show(record(4));
    Pump(2);
    support::CompareWithGolden(GoldenDir(), "module22_window_j", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    EXPECT_EQ(cards(), 3u) << "a repeated show adds no cards";
    // Going from four members to one must also take away the extra cards of the earlier show.
    j->Show(record(1));
    Pump(2);
    EXPECT_EQ(cards(), 1u);
    j->Show(record(0));
    // The first card is hidden, not destroyed, so the pointer to it stays usable with an empty
    // member list.
    EXPECT_FALSE(j->firstCard->gameObject()->activeSelf()) << "no members: no card, no failure";
    j->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule22WindowJMediatorName));
}
