// Module04 end to end against the development game server: the window asks
// for the offers of its first category, the reply fills the offer list and
// the first offer selects itself; the exchange goes out byte for byte and
// its reply refreshes the counts; a failed list reply changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "Module04Fixture.h"
#include "features/notes/SharedNotes.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0365.h"
#include "net/messages/Msg0366.h"
#include "net/messages/Msg0367.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Category 101: an offer for 3 of 200001, one for 5 of 200002.
constexpr const char* kModule04Script =
    "on message 365\n"
    "  expect Msg0365 kind=101\n"
    "  reply Msg0366 0 kind=101 entries=[{\"2\":200010,\"4\":0,\"7\":[{\"1\":200001,\"2\":3}]},"
    "{\"2\":200011,\"4\":0,\"7\":[{\"1\":200002,\"2\":5}]}]\n"
    "on message 367\n"
    "  expect Msg0367 kind=101 itemId=200010 times=2 mode=2\n"
    "  reply Msg0368 0 kind=101 itemId=200010\n";

// Value-parameterized on the graphics backend. The holdings live in held_, and the window reads
// them through the static HeldAmount hook, so a test can change what the player owns in the middle
// of a run by writing to the map.
class Module04OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        features::test::UseModule04Data(held_);
        RegisterModule04();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module04Proxy>()); }
    // HeldAmount and SelectedCell are static and outlive the test. HeldAmount also captures held_
    // by reference, so it has to be cleared before the fixture and its map are destroyed.
    void Unregister() override {
        Module04Window::HeldAmount = nullptr;
        Module04Window::SelectedCell = {};
        AppFacade::Instance().RemoveProxy(Module04Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module04Mediator::NAME);
        Module62Data::ResetForTests();
    }
    // Cells without an entry are skipped, so the result counts offers and not grid cells. The
    // pointers are borrowed from the grid and must not be used after it drops its cells.
    std::vector<Module04Cell*> Cells(Module04Window* window) {
        std::vector<Module04Cell*> out;
        for (const auto& cell : window->offerGrid->GetList()->GetComponentsInChildren<Module04Cell>())
            if (cell->entry) out.push_back(cell.get());
        return out;
    }
    // Enough for the first offer twice (7 / 3 = 2) but not for the second (4 of 5), so one cell
    // has a badge and the other has none.
    std::map<int32_t, int32_t> held_{{200001, 7}, {200002, 4}};
};

}  // namespace

TEST_P(Module04OnTheServer, TheOffersAreShownAndAnExchangeRefreshesTheirCounts) {
    support::ModuleServer server(DEVSERVER_PATH, kModule04Script);
    Connect(server);
    // Listens before the window opens, so the first list note cannot be missed. Both notes share
    // one recorder: size 1 means the list arrived, size 2 that the exchange was answered.
    support::NotificationRecorder recorder({Module04Note::ListReady.Name(), Module04Note::Exchanged.Name()});
    Module04Window* window = OpenWindow<Module04Window>(Module04Start::kWindowName);
    ASSERT_NE(window, nullptr);
    net::Msg0365 ask;
    ask.kind = 101;
    auto frame = server.WaitForFrame(365, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(ask));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; })) << "no offers";
    // The proxy posts the reply itself; the window makes the offers of it.
    const auto* posted = recorder.Last<std::shared_ptr<const net::Msg0366>>(Module04Note::ListReady.Name());
    ASSERT_TRUE(posted && *posted);
    EXPECT_EQ((*posted)->kind, 101);
    EXPECT_EQ((*posted)->entries.size(), 2u);
    // The note marks the reply's arrival; a few more frames pass before the cells are read.
    Pump(4);

    std::vector<Module04Cell*> cells = Cells(window);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->badgeLabel->GetText(), "2") << "7 / 3";
    EXPECT_TRUE(cells[0]->badge->gameObject()->activeSelf());
    EXPECT_FALSE(cells[1]->badge->gameObject()->activeSelf()) << "4 / 5";
    ASSERT_TRUE(window->selectedEntry) << "the first offer selects itself";
    EXPECT_EQ(window->selectedEntry->itemId, 200010);
    EXPECT_EQ(window->ShownCostIcons().size(), 3u) << "a cost of 3 over three icons";
    // rfind with position 0 can match only at the start, so it tests for a prefix; the size check
    // then requires some cost text after it.
    const std::string lead = framework::TextTable::GetTextById(107407);
    EXPECT_EQ(window->costLabel->GetText().rfind(lead, 0), 0u) << "the lead text, then the costs";
    EXPECT_GT(window->costLabel->GetText().size(), lead.size());
    support::CompareWithGolden(GoldenDir(), "module04_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    held_[200001] = 1;  // what the server takes, known before its reply
    // The request still asks for 2 although only 1 is held by now: the button uses the count
    // stored in the entry when 7 were held, and the reply brings the new count.
    window->OnExchangeButton(window->exchangeMaxButton->gameObject());
    net::Msg0367 exchange;
    exchange.kind = 101;
    exchange.itemId = 200010;
    exchange.times = 2;
    exchange.mode = 2;
    auto sent = server.WaitForFrame(367, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(exchange));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; })) << "no exchange reply";
    // These are the cell pointers taken before the exchange, so the refresh has to update the
    // cells in place. The count is now 1 / 3 = 0.
    EXPECT_FALSE(cells[0]->badge->gameObject()->activeSelf()) << "no longer affordable";
    EXPECT_EQ(cells[0]->badgeLabel->GetText(), "0");
    EXPECT_EQ(window->selectedEntry->times, 0) << "the shown offer follows the list: an exchange of all asks for 1";
    // No category can be paid any more: 1 of 3 and 4 of 5 in category 101, none of the 4 needed in
    // 102, and 117 has no offers.
    EXPECT_TRUE(window->badgeKinds.empty());
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0365 ok", "expect Msg0367 ok"}));
}

TEST_P(Module04OnTheServer, AFailedListReplyChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 365\n  reply Msg0366 -4 kind=101\n");
    Connect(server);
    support::NotificationRecorder recorder({Module04Note::ListReady.Name()});
    Module04Window* window = OpenWindow<Module04Window>(Module04Start::kWindowName);
    ASSERT_TRUE(server.WaitForFrame(365, [&] { Pump(); }));
    // A note that must not come cannot be waited for, so these frames give the failed reply time
    // to arrive before the checks.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_TRUE(window->entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Module04OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
