// Module58B against the development game server: the window's request goes
// out through the command byte for byte, its reply reaches the window (slots emptied, the result
// item shown with its entries and their configured pair) and a failed reply
// changes nothing; the window's eligibility and its candidate group; its
// picture with four filled slots.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemListPanel.h"
#include "features/items/StatKeys.h"
#include "features/module58b/Module58B.h"
#include "features/module58b/Module58BNames.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0672.h"
#include "net/messages/Msg1112.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Container is fixed at 1 and key becomes Index. The request test finds these two again as
// itemClass 1 and itemKey in the bytes sent.
std::shared_ptr<framework::GeneralItemData> Module58bItem(const char* id, int32_t grade, int32_t level,
                                                          int32_t key = 1) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->IdText = id;
    item->quality = grade;
    item->level = level;
    item->Index = key;
    item->Container = 1;
    return item;
}

class Module58BOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable, n::kModule62Table}; }
    void Register() override {
        Module62Data::ResetForTests();
        RegisterModule58B();
    }
    void RegisterProxies() override {
        // The fixture keeps its own reference so that a test can call Request on the proxy
        // directly, with no window open.
        proxy_ = std::make_shared<Module58BProxy>();
        AppFacade::Instance().RegisterProxy(proxy_);
        AppFacade::Instance().RegisterCommands<Module58BCommand>({Module58BNote::Request.Name()});
    }
    void Unregister() override {
        // The facade is one shared instance, so what a test registered is taken out by name again.
        // Otherwise it would still be there when the next test or backend registers its own.
        AppFacade::Instance().RemoveCommand(Module58BNote::Request.Name());
        AppFacade::Instance().RemoveProxy(Module58BProxy::NAME);
        AppFacade::Instance().RemoveMediator(Module58BMediator::NAME);
        ItemListPanel::ResetStatics();
    }
    // Builds the window on a game object of its own and runs three pumps before handing it out.
    // The returned pointer is a plain one and does not own the window.
    Module58BWindow* Open() {
        auto window = engine::GameObject::Create(n::kModule58BWindowName)->AddComponent<Module58BWindow>();
        window->Open(0);
        Pump(3);
        return window.get();
    }
    std::shared_ptr<Module58BProxy> proxy_;
};

}  // namespace

TEST_P(Module58BOnTheServer, OnlyGeneralItemsOfGradeFiveAndLevelsTwentyToNinetyNineGoIn) {
    const struct {
        int32_t grade, level;
        // Each bound is tried from both sides: levels 19 and 100 fail where 20 and 99 pass, and
        // grade 6 fails where 5 passes. Grade -1 passes, so there is no lower limit at zero.
        bool eligible;
    } cases[] = {{0, 20, true}, {5, 99, true}, {6, 50, false}, {3, 19, false}, {3, 100, false}, {-1, 50, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Module58BWindow::Eligible(Module58bItem("200003", c.grade, c.level)), c.eligible)
            << c.grade << "/" << c.level;
    // A plain ItemData is refused for its type, whatever its values.
    EXPECT_FALSE(Module58BWindow::Eligible(std::make_shared<framework::ItemData>()));

    // The first grade, then the first level, with four items is the group.
    std::vector<Module58BItem> bag = {Module58bItem("1", 2, 30), Module58bItem("2", 1, 40), Module58bItem("3", 2, 30),
                                      Module58bItem("4", 1, 40), Module58bItem("5", 2, 30), Module58bItem("6", 1, 40),
                                      Module58bItem("7", 2, 30)};
    // Items 1, 3, 5 and 7 share grade 2 and level 30, while 2, 4 and 6 share grade 1 and level 40.
    // Only the first set reaches four.
    EXPECT_EQ(Module58BWindow::CandidateGroup(bag).size(), 4u);
    EXPECT_EQ(Module58BWindow::CandidateGroup(bag).front()->IdText, "1");
    // Without item 7 both sets have three items, and a set short of four gives an empty group, not
    // a partial one.
    bag.pop_back();
    EXPECT_TRUE(Module58BWindow::CandidateGroup(bag).empty());
}

TEST_P(Module58BOnTheServer, TheRequestGoesOutAndTheReplyShowsTheResult) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 672\n"
        "  reply Msg0673 0 resultId=100301 entries={\"1\":[{\"1\":5,\"2\":3,\"3\":95,\"4\":2}]}\n");
    Connect(server);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    // The taps are sent as notifications, the same way a list cell reports them. The four items
    // are alike except for keys 10 to 13, which makes the slot order visible in the request.
    for (int32_t i = 0; i < 4; ++i)
        framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped,
                        ui::ItemRef(Module58bItem("200003", 2, 30, 10 + i)));
    Pump(3);
    for (const auto& icon : window->slotIcons) EXPECT_TRUE(icon->GetData());
    // The picture has to be taken before the request is sent, because the reply empties the slots.
    support::CompareWithGolden(GoldenDir(), "module58b_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The combine button's request, through the command.
    window->SendRequest();
    // The expected message is built by hand in slot order. Comparing its hex with the received
    // payload catches a wrong value as well as a changed order of the items.
    net::Msg0672 sent;
    sent.grade = 2;
    sent.level = 30;
    for (int32_t i = 0; i < 4; ++i) {
        auto r = std::make_unique<net::Msg1112>();
        r->itemId = 200003;
        r->itemKey = 10 + i;
        r->itemClass = 1;
        sent.items.push_back(std::move(r));
    }
    // The client only moves on when pumped, so the wait keeps pumping it until the server has the
    // frame.
    auto frame = server.WaitForFrame(672, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(sent));
    // The result icon is empty until the reply is handled, which makes it the signal to wait for
    // before the slots are checked.
    ASSERT_TRUE(RunUntil([&] { return window->resultIcon->GetData() != nullptr; })) << "no reply";
    for (const auto& icon : window->slotIcons) EXPECT_FALSE(icon->GetData());
    auto* result = dynamic_cast<framework::GeneralItemData*>(window->resultIcon->GetData().get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->IdText, "100301");
    ASSERT_EQ(result->attributeList.size(), 1u);
    // The row's values in the item's slots: the value where the detail panel
    // shows it, and the development world's configured range of stat 3
    // (40 to 160) as its low and high bounds.
    const framework::Module64Entry& row = result->attributeList[0];
    // The scripted row {1:5, 2:3, 3:95, 4:2} is spread out here: field 2 becomes StatIndex 3,
    // field 1 Value3, field 4 Value4 and field 3 Value5.
    EXPECT_EQ(row.StatIndex, 3);
    EXPECT_EQ(row.Value, 0);
    EXPECT_EQ(row.Value3, 5);
    EXPECT_EQ(row.Value4, 2);
    EXPECT_EQ(row.Value5, 95);
    EXPECT_EQ(row.Value6, 160);
    EXPECT_EQ(row.Value7, 40);
}

TEST_P(Module58BOnTheServer, AGuideMarksTheFillButtonThenTheCombineButton) {
    // The guide's state is static and outlives a test. It is cleared at the start too, since a
    // failed ASSERT leaves the test before the reset at its end.
    GuideSession::Reset();
    GuideSession::lastTarget = {};
    Open()->Close();
    EXPECT_FALSE(GuideSession::lastTarget) << "no guide, no marker";
    Pump(2);
    // The guide applies to the window whose name it holds, so name and step must be set before the
    // window opens.
    GuideSession::guideName = n::kModule58BWindowName;
    GuideSession::step = 0;
    auto* window = Open();
    EXPECT_EQ(GuideSession::lastTarget.get(), window->fillButton->gameObject());
    ASSERT_TRUE(GuideSession::lastRegion && GuideSession::lastRegion->Callback);
    // Calling the region's callback stands in for the player's tap on the marked button. It moves
    // the marker on to the combine button and leaves the step at 2.
    GuideSession::lastRegion->Callback();
    EXPECT_EQ(GuideSession::lastTarget.get(), window->combineButton->gameObject());
    EXPECT_EQ(GuideSession::step, 2);
    GuideSession::Reset();
}

TEST_P(Module58BOnTheServer, AFailedReplyChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 672\n  reply Msg0673 -3\n");
    Connect(server);
    support::NotificationRecorder recorder({Module58BNote::Reply.Name()});
    // The request goes straight through the proxy with an empty item list, since only the handling
    // of the -3 result matters here.
    proxy_->Request(Module58BRequest{1, 30, {}});
    ASSERT_TRUE(server.WaitForFrame(672, [&] { Pump(); }));
    // A missing notification cannot be waited for. The server having the request does not mean its
    // reply has been handled, so twenty pumps give it time to arrive.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Module58BOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
