// Module38's window against the development game server, with the item
// module beside it: the slot list of container 5 fills the slot table (a
// hostile list keeps only the slots in range, first entry of a slot
// first), the refresh reply shows it, the item module's slot progress is
// confirmed with a Msg0029 for the slot, its end asks for the next slot
// below the limit only, and the container's changes reach the slot pages.
#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module38/Module38.h"
#include "features/module38/Module38Names.h"
#include "features/module38/Module38State.h"
#include "features/module38/Module38Window.h"
#include "features/module88/Module88.h"
#include "features/names/FeatureNames.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0028.h"
#include "net/messages/Msg0029.h"
#include "net/messages/Msg0680.h"
#include "scene/services/CooldownTracker.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;
namespace items = features::item_names;

namespace {

// Slot 7 twice (the first wins), slot 30 past the count and -4 below 0.
constexpr const char* kScript =
    "on message kModule38Request01Command\n"
    "  reply Msg0035 0 container=5 count=30 entries=[{\"1\":0,\"2\":200001,\"3\":3},{\"1\":7,\"2\":200002,\"3\":1},"
    "{\"1\":7,\"2\":200003,\"3\":9},{\"1\":29,\"2\":200001,\"3\":2},{\"1\":30,\"2\":200001,\"3\":1},"
    "{\"1\":-4,\"2\":200001,\"3\":1}]\n"
    "  send kModule38ReplyCId 0\n"
    "on message 28\n"
    "  reply Msg0036 0 slotIndex=30 value2=5 remaining=0 total=60 value5=1\n"
    "on message 29\n"
    "  reply Msg0037 0 capacity=31\n"
    "  reply Msg0040 0 container=5 entries=[{\"1\":12,\"2\":200003,\"3\":2}]\n";

class Module38OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module38State::ResetForTests();
        ItemCatalog::ResetForTests();
        ui::ConfirmDialog::isShowing = false;
        RegisterModule38();
        RegisterModule88();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module38Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module88Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module38Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module38Mediator::NAME);
        Module38State::ResetForTests();
        ItemCatalog::ResetForTests();
    }
    static std::string Msg28Hex(int32_t slot) {
        net::Msg0028 m;
        m.container = 2;
        m.slotIndex = slot;
        return features::test::HexOf(m);
    }
};

}  // namespace

TEST_P(Module38OnTheServer, TheSlotListFillsThePagesAndTheSlotProgressIsConfirmed) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    Module38Window* window = OpenWindow<Module38Window>(n::kModule38WindowName);
    ASSERT_NE(window, nullptr);
    Pump(30);
    ASSERT_TRUE(window->slotPanel && window->bagPanel);
    Module38SlotPanel& panel = *window->slotPanel;
    // The two panels' backgrounds stand side by side at one height.
    ASSERT_TRUE(panel.background && window->bagPanel->frame);
    EXPECT_EQ(panel.background->GetHeight(), 417);
    EXPECT_EQ(panel.background->GetHeight(), window->bagPanel->frame->GetHeight());
    EXPECT_EQ(panel.background->transform()->localPosition().y,
              window->bagPanel->frame->transform()->localPosition().y);
    EXPECT_FLOAT_EQ(window->bagPanel->layoutValueA, -2.0f);
    EXPECT_FLOAT_EQ(window->bagPanel->layoutValueB, 1.3f);

    framework::Send(AppFacade::Instance(), Module38Note::Request01);
    ASSERT_TRUE(RunUntil([&] { return panel.GetIcon("SlotIcon7") && panel.GetIcon("SlotIcon7")->GetData(); }));
    std::vector<int32_t> keys;
    for (const auto& [k, item] : Module38State::Slots) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int32_t>{0, 7, 29})) << "only the slots below the count";
    EXPECT_EQ(Module38State::SlotCount, 30);
    EXPECT_EQ(panel.GetIcon("SlotIcon7")->GetData()->IdText, "200002") << "the first entry of a slot";
    EXPECT_EQ(panel.GetIcon("SlotIcon0")->GetData()->count, 3);
    EXPECT_EQ(panel.GetIcon("SlotIcon3")->GetData(), nullptr) << "a slot the list skipped is held and empty";
    EXPECT_EQ(panel.GetFrame("SlotFrame19")->state, 1);
    panel.Refresh(Module38Window::kSlotContext, 2);
    EXPECT_EQ(panel.GetFrame("SlotFrame29")->state, 1);
    EXPECT_EQ(panel.GetFrame("SlotFrame30")->state, 2) << "below the slot limit: open";
    // The frames are the item slot frames of kind 5 in the panel's context;
    // only an open one shows, and a filled slot's frame hides.
    EXPECT_EQ(panel.GetFrame("SlotFrame30")->GetLockKind(), 5);
    EXPECT_EQ(panel.GetFrame("SlotFrame30")->GetContextKind(), Module38Window::kSlotContext);
    EXPECT_EQ(panel.GetFrame("SlotFrame30")->GetItemKey(), 30);
    EXPECT_TRUE(panel.GetFrame("SlotFrame30")->gameObject()->activeSelf());
    EXPECT_FALSE(panel.GetFrame("SlotFrame29")->gameObject()->activeSelf());
    panel.GetFrame("SlotFrame30")->SetState(1);
    EXPECT_FALSE(panel.GetFrame("SlotFrame30")->gameObject()->activeSelf()) << "filled after open: hidden";
    panel.Refresh(Module38Window::kSlotContext, 2);
    EXPECT_EQ(panel.GetIcon("SlotIcon29")->cellText, n::kModule38IconLook);
    // Tapping the open slot sends its number (Msg0680); a held slot sends nothing.
    panel.GetFrame("SlotFrame29")->OnClick(nullptr);
    panel.GetFrame("SlotFrame30")->OnClick(nullptr);
    auto opened = server.WaitForFrame(680, [&] { Pump(); });
    ASSERT_TRUE(opened) << "no slot request";
    net::Msg0680 slot;
    slot.slotNumber = 30;
    EXPECT_EQ(opened->payloadHex, features::test::HexOf(slot));
    Pump(5);
    EXPECT_EQ(server.FramesOf(680).size(), 1u);

    // The bag slot question with the ask flag, answered at once (no time
    // left): Msg0029 for the slot the progress named.
    framework::Send(AppFacade::Instance(), items::RequestMsg0028,
                    BodyTable{{keys::Kind, int32_t{2}}, {keys::Index, int32_t{30}}, {keys::Ask, true}});
    auto confirm = server.WaitForFrame(29, [&] { Pump(); });
    ASSERT_TRUE(confirm) << "no slot confirmation";
    net::Msg0029 sent;
    sent.container = 2;
    sent.slotIndex = 30;
    EXPECT_EQ(confirm->payloadHex, features::test::HexOf(sent));
    EXPECT_EQ(window->pendingSlot, 30);
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
    // The capacity reply ends the progress: the next slot below the limit.
    ASSERT_TRUE(RunUntil([&] { return server.FramesOf(28).size() >= 2; }));
    EXPECT_EQ(server.FramesOf(28)[1].payloadHex, Msg28Hex(31));
    // The container's addition reaches its slot.
    ASSERT_TRUE(RunUntil([&] { return Module38State::Slots.contains(12); }));
    ASSERT_NE(panel.GetIcon("SlotIcon12"), nullptr);
    ASSERT_NE(panel.GetIcon("SlotIcon12")->GetData(), nullptr);
    EXPECT_EQ(panel.GetIcon("SlotIcon12")->GetData()->IdText, "200003");
    EXPECT_EQ(panel.GetIcon("SlotIcon12")->GetData()->count, 2);

    // At the slot limit the end of a progress asks for nothing.
    Pump(10);
    const std::size_t asked = server.FramesOf(28).size();
    ItemCatalog::Instance().SetCount(ItemConfigRoot::maxCapacity);
    framework::Send(AppFacade::Instance(), items::SlotCountReply);
    framework::Send(AppFacade::Instance(), items::NoticeSharedNote);
    Pump(10);
    EXPECT_EQ(server.FramesOf(28).size(), asked);
    window->Close();
}

TEST_P(Module38OnTheServer, TimeLeftOnASlotAsksFirstAndARemovalTakesTheCountOff) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 29\n  expect Msg0029 container=2 slotIndex=44\n");
    Connect(server);
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill("200001");
    item->count = 3;
    Module38State::Slots[2] = item;
    Module38Window* window = OpenWindow<Module38Window>(n::kModule38WindowName);
    ASSERT_NE(window, nullptr);
    Pump(30);
    ASSERT_TRUE(window->slotPanel);
    framework::Send(AppFacade::Instance(), items::SlotInfoReply,
                    BodyTable{{keys::Index, int32_t{44}},
                              {keys::Ask, true},
                              {keys::Value2, int32_t{5}},
                              {keys::Remaining, int32_t{3725}},
                              {keys::Total, int32_t{7200}},
                              {keys::Value5, int32_t{20}}});
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    // The shipped text table's question, its three values filled in.
    EXPECT_EQ(ui::ConfirmDialog::message, "01:02:05后自动开启，立即开启第5格需要消耗20元宝，是否开启？");
    Pump(5);
    EXPECT_TRUE(server.FramesOf(29).empty()) << "nothing before the answer";
    ui::ConfirmDialog::Instance()->OnFirstButton(nullptr);
    ASSERT_TRUE(server.WaitForFrame(29, [&] { Pump(); }));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0029 ok"}));

    // Removals take counts off; one without an item changes nothing.
    ItemChangeSet removed{
        ItemChangeTags::Removed,
        2,
        5,
        {std::make_shared<ItemGroupEntry>(5, 2, "", 1, 0), std::make_shared<ItemGroupEntry>(5, 9, "", 1, 0)}};
    framework::Send(AppFacade::Instance(), items::ItemChangeKind5or6, removed);
    ASSERT_NE(Module38State::Slots[2], nullptr);
    EXPECT_EQ(Module38State::Slots[2]->count, 2);
    EXPECT_EQ(window->slotPanel->GetIcon("SlotIcon2")->GetCount(), 2);
    EXPECT_EQ(removed.entries[0]->id, "200001") << "an entry without id text takes the slot item's";
    EXPECT_FALSE(Module38State::Slots.contains(9));
    window->Close();
}

// The scene's waiting times reach the bag panel while the window is open:
// the next slot's unlocking runs from the item module's slot progress and
// ends with it; a panel that shows one kind of item leaves that one out.
TEST_P(Module38OnTheServer, TheNextSlotsUnlockingRunsOnTheScenesWaitingTimes) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    scene::SceneStartupListA cooldowns;
    cooldowns.MakeCurrent();
    const int32_t next = ItemConfigRoot::maxCapacity;
    ItemCatalog::Instance().SetCount(next);
    Module38Window* window = OpenWindow<Module38Window>(n::kModule38WindowName);
    ASSERT_NE(window, nullptr);
    Pump(30);
    ASSERT_TRUE(window->bagPanel);
    BagGridPanel& bag = *window->bagPanel;
    const std::string unlock = ItemConfigRoot::unlockProgressKey;
    auto progress = [&](int32_t slot, int32_t remaining) {
        framework::Send(AppFacade::Instance(), items::SlotInfoReply,
                        BodyTable{{keys::Index, slot},
                                  {keys::Ask, false},
                                  {keys::Value2, int32_t{5}},
                                  {keys::Remaining, remaining},
                                  {keys::Total, int32_t{60}},
                                  {keys::Value5, int32_t{0}}});
    };
    progress(next, 50);
    const scene::SceneRecordA* record = cooldowns.Find(unlock);
    ASSERT_NE(record, nullptr) << "the next slot's unlocking is tracked";
    EXPECT_EQ(record->elapsed, 10);
    EXPECT_EQ(record->total, 60);
    ASSERT_TRUE(bag.progressRecords.contains(unlock)) << "and shown on the bag panel";
    EXPECT_EQ(bag.progressRecords[unlock].current, 50);
    progress(next + 1, 20);
    EXPECT_EQ(cooldowns.Find(unlock)->elapsed, 10) << "another slot's progress is not the next slot's";

    bag.SetKindFilter(3);
    cooldowns.Set(unlock, 30, 1, 60);
    cooldowns.Set("200001", 5, 1, 10);
    EXPECT_EQ(bag.progressRecords[unlock].current, 50) << "a kind panel leaves the unlocking out";
    EXPECT_TRUE(bag.progressRecords.contains("200001")) << "but shows the items' waiting times";
    bag.SetKindFilter(0);

    framework::Send(AppFacade::Instance(), items::SlotCountReply);
    EXPECT_EQ(cooldowns.Find(unlock), nullptr) << "the end of the progress drops it";
    EXPECT_FALSE(bag.progressRecords.contains(unlock));
    window->Close();
    Pump(2);
    cooldowns.Set("200002", 5, 1, 10);  // a closed window hears nothing
    EXPECT_EQ(scene::SceneStartupListA::Current(), &cooldowns);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module38OnTheServer, backendtest::BothBackends(), backendtest::BackendName);

// A guided item at index 45 takes the panel to page 3 (45 / 20 = 2, and the
// remainder adds one); the next page is built 1.5 s later and the guide
// points at the item's icon after 1.4 s. Without a guided item the second
// page waits 0.8 s.
TEST_P(Module38OnTheServer, AGuidedItemOnALaterPageTakesThePanelThereAndIsPointedAt) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    ItemCatalog::Instance().Init(60, ItemGroupList{});
    auto held = std::make_shared<framework::ItemData>();
    held->IdText = "200002";
    held->Container = ItemCatalog::kBagContainer;
    held->Index = 45;
    held->count = 1;
    ItemCatalog::Instance().PutItem(held);
    auto slot = std::make_shared<framework::GeneralItemData>();
    slot->Fill("200002");
    slot->Index = 45;
    Module38State::Slots[45] = slot;
    Module38State::SlotCount = 50;
    GuideSession::targetItem = "200002";
    Module38Window* window = OpenWindow<Module38Window>(n::kModule38WindowName);
    ASSERT_NE(window, nullptr);
    // Counted in frames: the steps wait on game time, which a slow renderer
    // stretches past any wall-clock wait.
    auto frames = [&](auto done) {
        for (int i = 0; i < 150 && !done(); ++i) Pump();
        return done();
    };
    ASSERT_TRUE(frames([&] { return window->slotPanel && window->slotPanel->cellStarts >= 4; }));
    Module38SlotPanel& panel = *window->slotPanel;
    EXPECT_EQ(panel.currentPage, 3);
    EXPECT_EQ(FeatureJumpDispatcher::Instance().requestedPage, 3);
    ASSERT_TRUE(panel.GetIcon("SlotIcon45"));
    // The grid goes straight to the page without telling the panel, so its
    // next page waits for the later step.
    Pump(6);
    EXPECT_EQ(panel.grid->GetPage(), 3);
    EXPECT_EQ(panel.GetIcon("SlotIcon60"), nullptr) << "page 4 built before the step after the jump";
    const float z = panel.GetIcon("SlotIcon45")->transform()->localPosition().z;
    ASSERT_TRUE(frames([&] { return !GuideSession::targetItem; }));
    EXPECT_FLOAT_EQ(panel.GetIcon("SlotIcon45")->transform()->localPosition().z, z - 90) << "lifted for the pointer";
    // The bag panel beside it may give the target page back first; the
    // step after the jump builds page 4 and gives it back in any case.
    ASSERT_TRUE(frames([&] { return panel.GetIcon("SlotIcon60") != nullptr; })) << "page 4 built after the jump";
    EXPECT_EQ(FeatureJumpDispatcher::Instance().requestedPage, -1);
    window->Close();
    Pump(3);
    GuideSession::Reset();
}
