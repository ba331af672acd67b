// Module57 end to end against the development game server: two items picked
// in the panel fill the slots (the candidates posted to the panel are the
// other items of the first item's part), the toggles follow the first
// item's properties, the action sends the transfer request byte for byte,
// the reply naming the second item lands in the window, and a failed reply
// changes nothing.
#include <fstream>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/RecordingItemTaps.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/StatKeys.h"
#include "features/module57/Module57.h"
#include "features/module57/Module57Names.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0668.h"
#include "net/messages/Msg1112.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/input/UIEventRelay.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

std::shared_ptr<framework::GeneralItemData> Item(const std::string& id, int32_t key, int32_t part, int32_t group,
                                                 int32_t upgrade, int32_t bias) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->IdText = id;
    item->Index = key;
    item->Container = 1;
    item->part = part;
    item->partExtra = group;
    item->general3 = upgrade;
    item->general4 = bias;
    item->level = 10;
    item->itemName = id;
    return item;
}

struct FakeLinks : IItemFeatureLinks {
    std::vector<ItemFeatureItem> own;
    engine::Handle<engine::Component> CreatePanel(engine::GameObject*, float, float, int32_t, int32_t,
                                                  int32_t) override {
        return {};
    }
    void RefreshPanel(engine::Component*) override {}
    void ClosePanel(engine::Component*) override {}
    int32_t PanelMode() override { return kItemPanelModeModule57; }
    std::shared_ptr<framework::GeneralItemData> WornItem(int32_t part) override {
        for (const auto& i : own)
            if (i->Index == part) return std::dynamic_pointer_cast<framework::GeneralItemData>(i);
        return nullptr;
    }
    std::vector<ItemFeatureItem> OwnItems() override { return own; }
};

// What the bag module does with an item's update before the window hears
// the reply: the own item of that key takes the new upgrade level.
FakeLinks* gLinks = nullptr;
void StoreItemUpdate(const engine::Value& argument) {
    const framework::NetPacket* p = framework::PacketOf(argument);
    if (!p || p->ResultCode() != 0 || !gLinks) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0040>(p->Payload());
    if (!m) return;
    for (const auto& e : m->entries)
        for (auto& own : gLinks->own)
            if (e && e->details && own->Index == e->index && own->IdText == std::to_string(e->itemId)) {
                auto item = std::make_shared<framework::GeneralItemData>(
                    *std::dynamic_pointer_cast<framework::GeneralItemData>(own));
                item->general3 = e->details->starLevel;
                own = item;
            }
}

class Module57OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module62Data::ResetForTests();
        Module62Data::Table = std::make_shared<framework::JsonValue>(
            framework::Json::Deserialize(R"({"module57":{"costItem":"100001","help":"help","cost0":{"0":5}}})"));
        Module57Window::firstItem.reset();
        Module57Window::secondItem.reset();
        ui::KeyedTipPopup::ResetForTests();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        first = Item("100301", 3, 2, 1, 4, 0);   // upgraded, no other property
        second = Item("100302", 5, 2, 1, 0, 0);  // same part and group
        other = Item("100303", 6, 3, 1, 0, 0);   // another part
        links.own = {first, second, other};
        RegisterModule57();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module57Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module57Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module57Mediator::NAME);
        Module62Data::ResetForTests();
        Module57Window::firstItem.reset();
        Module57Window::secondItem.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    void Choose(const ItemFeatureItem& item) {
        framework::Send(AppFacade::Instance(), ui::ItemIconCell::ItemTapped, item);
    }
    static std::vector<bool> Toggles(Module57Window* w) {
        std::vector<bool> out;
        for (const auto& t : w->propertyToggles) out.push_back(t->GetState());
        return out;
    }

    FakeLinks links;
    engine::ScopedService<IItemFeatureLinks> linksSlot{&links};
    std::shared_ptr<framework::GeneralItemData> first, second, other;
};

}  // namespace

TEST_P(Module57OnTheServer, TwoItemsPickedSendTheTransferAndTheReplyShowsTheEffect) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 668\n  reply Msg0669 0 itemId=100302\n");
    Connect(server);
    support::NotificationRecorder tabs({ItemListNote::FillFirstTab.Name()});
    auto* window = OpenWindow<Module57Window>(n::kModule57WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    Choose(first);
    // The candidates of the first item: the other items of its part and group, never the item itself.
    ASSERT_EQ(tabs.entries.size(), 1u);
    const auto& posted = tabs.entries[0].body.As<ItemFeatureEntries>();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Item, second);
    Choose(second);
    // The second slot's item leaves the posted list.
    ASSERT_EQ(tabs.entries.size(), 2u);
    EXPECT_TRUE(tabs.entries[1].body.As<ItemFeatureEntries>().empty());
    Choose(other);  // both slots filled: ignored
    EXPECT_EQ(Module57Window::secondItem, second);
    EXPECT_EQ(Toggles(window), (std::vector<bool>{true, false, false}));
    Pump(3);
    EXPECT_TRUE(window->removeMarks[0]->gameObject()->activeSelf());
    EXPECT_TRUE(window->removeMarks[1]->gameObject()->activeSelf());
    support::CompareWithGolden(GoldenDir(), "module57_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->OnActionClick(nullptr);
    net::Msg0668 expected;
    expected.propertyFlags = 1;
    expected.coverShortfall = 0;
    expected.firstItem = std::make_unique<net::Msg1112>();
    expected.firstItem->itemId = 100301;
    expected.firstItem->itemKey = 3;
    expected.firstItem->itemClass = 1;
    expected.secondItem = std::make_unique<net::Msg1112>();
    expected.secondItem->itemId = 100302;
    expected.secondItem->itemKey = 5;
    expected.secondItem->itemClass = 1;
    auto frame = server.WaitForFrame(668, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no transfer request";
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(expected));
    ASSERT_TRUE(RunUntil([&] { return bool(window->doneEffect); })) << "the reply did not reach the window";
}

TEST_P(Module57OnTheServer, PropertyChecksAndTheCoverFlag) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 668\n  reply Msg0669 -2\n");
    Connect(server);
    support::NotificationRecorder submits({Module57Note::Submit.Name(), Module57Note::Result.Name()});
    auto* window = OpenWindow<Module57Window>(n::kModule57WindowName);
    Pump(3);
    Choose(first);
    Choose(second);
    // Toggle 0 off, 1 on, 1 off, 0 on: the only toggle on names a present
    // property, yet the walk marked a missing one, so nothing goes out.
    auto click = [&](size_t k) {
        window->propertyToggles[k]->SetState(!window->propertyToggles[k]->GetState());
        window->OnPropertyToggle(window->propertyToggles[k]->gameObject());
    };
    click(0);
    click(1);
    click(1);
    click(0);
    EXPECT_FALSE(window->propertiesPresent);
    window->OnActionClick(nullptr);
    EXPECT_TRUE(submits.entries.empty());
    // A slot change resets the toggles to the item's properties; with the
    // cover toggle on the request carries the cover flag although nothing is short.
    window->OnRemoveClick(window->removeMarks[1]->gameObject());
    EXPECT_EQ(Module57Window::secondItem, nullptr);
    EXPECT_FALSE(window->removeMarks[1]->gameObject()->activeSelf());
    Choose(second);
    EXPECT_TRUE(window->propertiesPresent);
    window->coverToggle->SetState(true);
    window->OnActionClick(nullptr);
    ASSERT_EQ(submits.Names(), (std::vector<std::string>{Module57Note::Submit.Name()}));
    EXPECT_EQ(submits.entries[0].body.As<Module57SubmitBody>().coverShortfall, 1);
    auto frame = server.WaitForFrame(668, [&] { Pump(); });
    ASSERT_TRUE(frame);
    // The failed reply: no result, the slots keep their items.
    Pump(20);
    EXPECT_EQ(submits.entries.size(), 1u);
    EXPECT_FALSE(window->doneEffect);
    EXPECT_EQ(Module57Window::firstItem, first);
    EXPECT_EQ(Module57Window::secondItem, second);
}

// A slot's own tap opens its item's detail (context 12); an empty slot
// opens nothing. The development world answers the transfer with the
// second item in its place, upgraded, and the reply shows it in its slot.
TEST_P(Module57OnTheServer, ASlotsTapOpensItsItemAndTheWorldAnswersWithTheUpgradedSecondItem) {
    support::ModuleServer server(DEVSERVER_PATH, support::WorldScript(WORLD_DIR, "module57"));
    gLinks = &links;
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0040())),
                                       framework::MessageHandler(&StoreItemUpdate));
    Connect(server);
    support::RecordingItemTaps taps;
    engine::ScopedService<ui::IItemCellHooks> hooks{&taps};
    auto* window = OpenWindow<Module57Window>(n::kModule57WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    auto tap = [&](size_t slot) {
        engine::GameObject* go = window->slotCells[slot]->gameObject();
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
        ASSERT_TRUE(relay->onClick);
        relay->onClick(go);
    };
    Choose(first);
    tap(1);
    EXPECT_TRUE(taps.kinds.empty());
    tap(0);
    EXPECT_EQ(taps.kinds, std::vector<int32_t>{12});
    Choose(second);
    Pump(2);
    window->OnActionClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(668, [&] { Pump(); })) << "no transfer request";
    ASSERT_TRUE(RunUntil([&] { return bool(window->doneEffect); })) << "the reply did not reach the window";
    auto shown = std::dynamic_pointer_cast<framework::GeneralItemData>(window->slotCells[1]->GetData());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->IdText, "100302");
    EXPECT_EQ(shown->general3, 12);
    gLinks = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Backends, Module57OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
