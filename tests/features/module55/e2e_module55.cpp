// Module55's page against the development game server, drawn with the
// development skin: the page's state fills the ring, the reward panel, the
// winners board and the cost panel, and a draw runs the highlight to the
// drawn reward.
#include <optional>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/items/ItemCatalog.h"
#include "features/module55/Module55.h"
#include "features/module55/Module55Names.h"
#include "features/module55/Module55Window.h"
#include "features/text/IndexedFormat.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/RebuildWidget.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// Sixteen prizes (ring index i, the item 200001 + 7i), three of them
// rewards; the cost pairs A to G with two draws left of three; two winners.
// A draw brings two of the reward at ring index 2 and one draw left.
const char* kWorld =
    "on message kModule55PageCommand\n"
    "  reply Msg0200@kModule55PrizesReplyId 0 items=[{\"index\":0,\"itemId\":200001,\"amount\":1},"
    "{\"index\":1,\"itemId\":200008,\"amount\":1},{\"index\":2,\"itemId\":200015,\"amount\":1},"
    "{\"index\":3,\"itemId\":200022,\"amount\":1},{\"index\":4,\"itemId\":200029,\"amount\":1},"
    "{\"index\":5,\"itemId\":200036,\"amount\":1},{\"index\":6,\"itemId\":200043,\"amount\":1},"
    "{\"index\":7,\"itemId\":200050,\"amount\":1},{\"index\":8,\"itemId\":200057,\"amount\":1},"
    "{\"index\":9,\"itemId\":200064,\"amount\":1},{\"index\":10,\"itemId\":200071,\"amount\":1},"
    "{\"index\":11,\"itemId\":200078,\"amount\":1},{\"index\":12,\"itemId\":200085,\"amount\":1},"
    "{\"index\":13,\"itemId\":200092,\"amount\":1},{\"index\":14,\"itemId\":200099,\"amount\":1},"
    "{\"index\":15,\"itemId\":200106,\"amount\":1}] rewards=[{\"index\":1,\"itemId\":200008,\"amount\":1},"
    "{\"index\":2,\"itemId\":200015,\"amount\":1},{\"index\":3,\"itemId\":200022,\"amount\":1}]\n"
    "  reply Msg0505@kModule55CostsReplyId 0 costs=[{\"first\":1,\"second\":10},{},{\"first\":2,\"second\":20},{},"
    "{\"first\":3,\"second\":1},{},{\"first\":100301,\"second\":1}] drawCount=2 drawLimit=3\n"
    "  reply Msg0216@kModule55RecordsReplyId 0 entries=[{\"playerName\":\"云天行\",\"itemId\":200008,\"number\":2},"
    "{\"playerName\":\"雪见\",\"itemId\":200015,\"number\":1}]\n"
    "on message kModule55DrawCommand\n"
    "  reply Msg0203@kModule55DrawReplyId 0 results=[{\"index\":2,\"itemId\":200015,\"amount\":2}]\n"
    "  reply Msg0505@kModule55CostsReplyId 0 costs=[{\"first\":1,\"second\":10},{},{\"first\":2,\"second\":20},{},"
    "{\"first\":3,\"second\":1},{},{\"first\":100301,\"second\":1}] drawCount=1 drawLimit=1\n";

class Module55Page : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        // The window's bundles, the ring's highlight and effect and the item
        // icons come from the development resources.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        Module55Data::Reset();
        catalog_.emplace(&TheItemCatalogService());
        RegisterModule55();
    }
    void RegisterProxies() override {
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module55Proxy>());
    }
    void Unregister() override {
        framework::AppFacade::Instance().RemoveProxy(Module55Proxy::NAME);
        framework::AppFacade::Instance().RemoveMediator(Module55Mediator::NAME);
        Module55Data::Reset();
        catalog_.reset();
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    std::optional<engine::ScopedService<ui::IItemCatalog>> catalog_;
    Notices notices_;
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

}  // namespace

// The page as the development world fills it: the opening asks for the
// page's state, whose three replies fill the ring, the rewards, the costs
// and the board; the draw icon asks for a draw, whose reply runs the
// highlight around the ring and, when it stops, shows the drawn reward, its
// notice and the own character's record.
TEST_P(Module55Page, TheServerFillsThePageAndADrawStopsOnTheDrawnReward) {
    support::ModuleServer server(DEVSERVER_PATH, kWorld);
    Connect(server);
    support::NotificationRecorder recorder({Module55Note::Opened.Name(), Module55Note::OpenedB.Name(),
                                            Module55Note::OpenedC.Name(), Module55Note::OpenedD.Name(),
                                            Module55Note::OpenedE.Name()});
    auto* window = OpenWindow<Module55Window>(n::kModule55WindowName);
    ASSERT_NE(window, nullptr);
    auto page = server.WaitForFrame(n::kModule55PageCommand, [&] { Pump(); });
    ASSERT_TRUE(page) << "no page request";
    EXPECT_EQ(page->payloadHex, "");
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module55Note::Opened.Name(), Module55Note::OpenedB.Name(),
                                                          Module55Note::OpenedC.Name(), Module55Note::OpenedD.Name(),
                                                          Module55Note::OpenedE.Name()}));
    ASSERT_TRUE(RunUntil([&] { return Module55Data::Records.size() == 2; })) << "the page's state does not arrive";
    Pump(10);
    ASSERT_TRUE(window->prizeRing && window->winnersBoard && window->rewardPanel && window->costPanel);
    Module55PrizeRing& ring = *window->prizeRing;
    ASSERT_EQ(ring.ringCells.size(), 16u);
    EXPECT_EQ(ring.ringCells.at(6)->item->IdText, "200043") << "keyed by the record's ring index";
    EXPECT_EQ(window->rewardPanel->cells.size(), 3u);
    ASSERT_TRUE(Module55Data::CostC && Module55Data::CostG);
    EXPECT_EQ(Module55Data::CostC->second, 20);
    EXPECT_EQ(Module55Data::DrawLimit, 3);
    EXPECT_EQ(window->costPanel->costSlotLeft->GetObject(), "20");
    EXPECT_EQ(window->costPanel->costSlotRight->GetObject(), "10");
    EXPECT_EQ(window->winnersBoard->boardLabel->GetText(), Module55WinnersBoard::BoardText());
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    Pump(10);
    ASSERT_TRUE(ring.highlight) << "the highlight comes from its bundle";
    EXPECT_FALSE(ring.highlight->activeSelf());
    support::CompareWithGolden(GoldenDir(), "module55_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Two draws left of three: the draw icon asks at once, without its tip.
    window->costPanel->OnDraw(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule55DrawCommand, [&] { Pump(); })) << "no draw request";
    ASSERT_TRUE(RunUntil([&] { return ring.Running(); })) << "the draw's reply starts no run";
    EXPECT_TRUE(ring.resultCells.at(0)->item == nullptr) << "the drawn item waits for the run's end";
    Pump(3);
    EXPECT_TRUE(ring.highlight->activeSelf()) << "the highlight walks the ring";
    ASSERT_TRUE(RunUntil([&] { return !ring.Running(); }));
    EXPECT_FALSE(ring.highlight->activeSelf()) << "the stopped run hides the highlight";
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_EQ(ring.effects.count(2), 1u) << "the drawn item's effect stands on its ring place";
    ASSERT_TRUE(ring.resultCells.at(0)->item);
    EXPECT_EQ(ring.resultCells.at(0)->item->IdText, "200015");
    EXPECT_EQ(ring.lastIndex, 2);
    ASSERT_EQ(Module55Data::Records.size(), 3u) << "the drawn reward writes the own character's record";
    EXPECT_EQ(Module55Data::Records.back()->itemId, 200015);
    EXPECT_EQ(Module55Data::Records.back()->number, 2);
    ASSERT_EQ(notices_.shown.size(), 1u);
    EXPECT_NE(notices_.shown[0].find(n::kModule55NoticeSeparator + std::string("2")), std::string::npos);
    EXPECT_EQ(window->costPanel->limitLabel->GetText(),
              FormatIndexedSafe(framework::TextTable::GetTextById(101201), {"1"}));
    window->Close();
    Pump(2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module55Page, backendtest::BothBackends(), backendtest::BackendName);
