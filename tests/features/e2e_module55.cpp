// Module55's page drawn with the development skin: sixteen prize items on
// the ring, two drawn items, the reward panel, the winners board and the
// cost panel, with the mediator's refreshes reaching every sub-view. The
// page talks to no server, so no session is made.
#include <optional>

#include "../support/FacadeRecorders.h"
#include "../support/Golden.h"
#include "ModuleWindowFixture.h"
#include "features/items/ItemCatalog.h"
#include "features/module55/Module55.h"
#include "features/module55/Module55Names.h"
#include "features/module55/Module55Window.h"
#include "net/messages/Msg1047.h"
#include "ui/util/ItemUtil.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Seeds the static Module55Data, opens the window over it, then steers the page by notes and
// checks what the sub-views hold and draw. The data and the recorder both have to be in place
// before OpenWindow, because the five opening notes go out while the window opens. Three refresh
// notes then reach the sub-views, and a last note starts a draw. Module55Data outlives a single
// run, so the fixture resets it on the way in and on the way out.
class Module55Page : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {"item"}; }
    void Register() override {
        Module55Data::Reset();
        // The catalog has to stand before Item() looks up an id. The optional lets the service
        // start here and end in Unregister, not with the fixture object.
        catalog_.emplace(&TheItemCatalogService());
        RegisterModule55();
    }
    void RegisterProxies() override {}
    void Unregister() override {
        framework::AppFacade::Instance().RemoveMediator(Module55Mediator::NAME);
        Module55Data::Reset();
        catalog_.reset();
    }
    static Module55Item Item(int32_t id, int32_t index, int32_t count) {
        auto item = ui::ItemUtil::GetItemData(std::to_string(id));
        item->Index = index;
        item->count = count;
        return item;
    }
    std::optional<engine::ScopedService<ui::IItemCatalog>> catalog_;
};

}  // namespace

TEST_P(Module55Page, TheFilledPageIsDrawnAndItsOpeningNotesGoOutInOrder) {
    // Ids step by 7 from 200001 to 200106 while Index runs from 0 to 15, so results and rewards
    // can name a ring place: 200008 is 200001 + 1 * 7, index 1, and 200043 is 200001 + 6 * 7,
    // index 6.
    for (int32_t i = 0; i < 16; ++i) Module55Data::Items.push_back(Item(200001 + i * 7, i, 1));
    Module55Data::Results = {Item(200008, 1, 2), Item(200043, 6, 1)};
    Module55Data::Rewards = {Item(200008, 1, 1), Item(200015, 2, 1), Item(200022, 3, 1)};
    for (const char* name : {"云天行", "雪见"}) {
        auto record = std::make_shared<net::Msg1047>();
        record->playerName = name;
        record->itemId = 200008;
        record->number = 2;
        Module55Data::AddRecord(record);
    }
    support::NotificationRecorder recorder({Module55Note::Opened.Name(), Module55Note::OpenedB.Name(),
                                            Module55Note::OpenedC.Name(), Module55Note::OpenedD.Name(),
                                            Module55Note::OpenedE.Name()});
    auto* window = OpenWindow<Module55Window>(n::kModule55WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module55Note::Opened.Name(), Module55Note::OpenedB.Name(),
                                                          Module55Note::OpenedC.Name(), Module55Note::OpenedD.Name(),
                                                          Module55Note::OpenedE.Name()}));
    framework::Send(framework::AppFacade::Instance(), Module55Note::RefreshRingAndBoard);
    framework::Send(framework::AppFacade::Instance(), Module55Note::RefreshCost);
    framework::Send(framework::AppFacade::Instance(), Module55Note::RefreshRewards);
    Pump(10);
    ASSERT_TRUE(window->prizeRing && window->winnersBoard && window->rewardPanel);
    EXPECT_EQ(window->prizeRing->ringCells.size(), 16u);
    EXPECT_EQ(window->rewardPanel->cells.size(), 3u);
    // Compared with BoardText() and not with a fixed string, so this shows that the label was
    // refreshed, not how the text is worded.
    EXPECT_EQ(window->winnersBoard->boardLabel->GetText(), Module55WinnersBoard::BoardText());
    support::CompareWithGolden(GoldenDir(), "module55_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A draw through the mediator runs on the main channel and stops.
    framework::Send(framework::AppFacade::Instance(), Module55Note::Draw, 0);
    // No Pump stands between the note and this check, so the ring must start running inside the
    // Send call.
    EXPECT_TRUE(window->prizeRing->Running());
    Pump(40);
    EXPECT_FALSE(window->prizeRing->Running());
    window->Close();
    Pump(2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module55Page, backendtest::BothBackends(), backendtest::BackendName);
