// What Module53's replies reach of the record slot panel: the slot records,
// one record (the answer of its action or a slot's update), the cost
// amount, and a refused answer of an action, which ends every wait: the
// game-wide action lock and the panel's own. A hidden panel waits for
// nothing.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/config/ConfigCache.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Cells.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Panels.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0106.h"
#include "net/messages/Msg0109.h"
#include "net/messages/Msg0122.h"
#include "net/messages/Msg0129.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg1031.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
namespace n = features::names;
using N = Module53Notes;

namespace {

// Slot and row cells that only keep what they are given.
struct KeptCell final : engine::MonoBehaviour, IModule53RecordCellView {
    Module53Record record;
    void SetIndex(int32_t) override {}
    void SetRecord(const Module53Record& r) override { record = r; }
    void Clear() override { record.reset(); }
    bool HasRecord() const override { return record != nullptr; }
};
struct KeptCells final : IModule53Cells {
    void AddModelCell(engine::GameObject*, bool) override {}
    IModule53ModelCellView* ModelCellOf(engine::GameObject*) override { return nullptr; }
    void AddSlotCell(engine::GameObject* go) override { go->AddComponent<KeptCell>(); }
    void AddRowCell(engine::GameObject* go) override { go->AddComponent<KeptCell>(); }
    IModule53RecordCellView* RecordCellOf(engine::GameObject* go) override {
        return go->GetComponent<KeptCell>().get();
    }
};

// A reply as the connection hands it to the hub, with its result code.
void Deliver(net::MessageBase& m, int32_t code = 0) {
    const int32_t id = framework::MessageIdOf(m);
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    for (int i = 0; i < 4; ++i) header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    packet.SetHeader(header);
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}

std::unique_ptr<net::Msg1031> Entry(int32_t id, int32_t slot) {
    auto e = std::make_unique<net::Msg1031>();
    e->recordId = id;
    e->slot = slot;
    return e;
}

class Module53Wiring : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        framework::MessageHub::Clear();
        framework::AppFacade::Reset();
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53RecordStore::ResetForTests();
        ConfigCache::ResetForTests();
        root = uikit::UITools::CreateUI(false);
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        // The page views first, the windows' replies chained in front of them.
        InstallModule53PanelSetViews();
        InstallModule53PanelServices();
        proxy = std::make_unique<Module53Proxy>();
        auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
        panel = go->AddComponent<Module53SlotPanel>();
        engine::test::Step(1);
        panel->Show();
    }
    void TearDown() override {
        proxy.reset();
        framework::MessageHub::Clear();
        framework::DataManager::Instance().LocalPlayer.reset();
        ConfigCache::ResetForTests();
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53RecordStore::ResetForTests();
        Module53SlotPanel::seenIds.clear();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // The action pressed with the option off and no cost: sent at once, the
    // panel waits.
    void StartAction() {
        panel->OnActionClicked();
        ActionLock::busy = true;
        ASSERT_TRUE(panel->busy);
        ASSERT_FALSE(panel->ready);
    }

    KeptCells cells;
    engine::ScopedService<IModule53Cells> cellSlot{&cells};
    support::NoticeLog notices;
    engine::Handle<uikit::UIRenderPanel> root;
    std::unique_ptr<Module53Proxy> proxy;
    engine::Handle<Module53SlotPanel> panel;
};

}  // namespace

TEST_F(Module53Wiring, ARefusedActionAnswerEndsEveryWait) {
    struct Case {
        const char* what;
        int32_t messageId;
        int32_t code;
        bool released;
    };
    const Case cases[] = {
        {"upgrade refused", 106, 5, true},
        {"upgrade failed (error code)", 106, -3, true},
        {"slot level refused", 122, 2, true},
        {"record refused", 129, 1, true},
        {"upgrade done: the record is still awaited", 106, 0, false},
    };
    for (const Case& c : cases) {
        StartAction();
        if (c.messageId == 106) {
            net::Msg0106 m;
            m.resultKind = 1;
            Deliver(m, c.code);
        } else if (c.messageId == 122) {
            net::Msg0122 m;
            m.slotIndex = 1;
            Deliver(m, c.code);
        } else {
            net::Msg0129 m;
            m.entry = Entry(900, 3);
            Deliver(m, c.code);
        }
        EXPECT_EQ(!ActionLock::busy, c.released) << c.what;
        EXPECT_EQ(!panel->busy, c.released) << c.what;
        EXPECT_EQ(panel->ready, c.released) << c.what;
        EXPECT_EQ(panel->actionButton->IsEnabled(), c.released) << c.what;
        EXPECT_FALSE(panel->slotRecords.count(3)) << c.what << ": a refused record fills no slot";
        panel->ResetBusy();
        ActionLock::busy = false;
    }
}

TEST_F(Module53Wiring, TheRecordRepliesFeedTheSlotPanel) {
    support::NotificationRecorder recorder({N::RequestMsg0604.Name()});
    // The slot records: only slots 0-5 are shown; the list is kept whole and
    // the cost's item info is asked for.
    net::Msg0109 list;
    list.entries.push_back(Entry(501, 0));
    list.entries.push_back(Entry(502, 9));
    list.entries.push_back(Entry(503, 5));
    Deliver(list);
    ASSERT_EQ(panel->slotRecords.size(), 2u);
    EXPECT_EQ(panel->slotRecords[0]->recordId, 501);
    EXPECT_EQ(panel->slotRecords[5]->recordId, 503);
    EXPECT_EQ(Module53Current::slotRecords.size(), 3u);
    EXPECT_TRUE(recorder.Last<std::shared_ptr<net::Msg0604>>(N::RequestMsg0604.Name()));
    // The item info's answer is the cost record.
    net::Msg0605 owned;
    owned.ownedAmount = 4;
    Deliver(owned);
    ASSERT_TRUE(panel->costRecord);
    EXPECT_EQ(*panel->costRecord, 4);

    // A record while nothing waits updates its slot.
    net::Msg0129 update;
    update.entry = Entry(504, 1);
    Deliver(update);
    ASSERT_TRUE(panel->slotRecords.count(1));
    EXPECT_EQ(panel->slotRecords[1]->recordId, 504);

    // The answer of the action starts the result show; the slot is filled
    // when the show ends, and a refused answer of something else meanwhile
    // does not cut the show short.
    panel->autoToggle->SetState(true);
    engine::test::Step(1);
    panel->OnActionClicked();
    ASSERT_TRUE(panel->busy);
    net::Msg0129 result;
    result.entry = Entry(505, 2);
    Deliver(result);
    ASSERT_TRUE(panel->currentRecord);
    EXPECT_EQ(panel->currentRecord->recordId, 505);
    EXPECT_FALSE(panel->slotRecords.count(2));
    net::Msg0106 refused;
    Deliver(refused, 7);
    EXPECT_TRUE(panel->busy);
    EXPECT_TRUE(panel->currentRecord);
    panel->FinishResult();
    EXPECT_FALSE(panel->busy);
    ASSERT_TRUE(panel->slotRecords.count(2));
    EXPECT_EQ(panel->slotRecords[2]->recordId, 505);
}

TEST_F(Module53Wiring, RepliesWithoutAPanelChangeNothing) {
    panel->gameObject()->SetActive(false);
    engine::Object::Destroy(panel->gameObject());
    engine::test::Step(1);
    ASSERT_FALSE(Module53SlotPanel::instance);
    ActionLock::busy = true;
    net::Msg0109 list;
    list.entries.push_back(Entry(501, 0));
    Deliver(list);
    net::Msg0129 update;
    update.entry = Entry(504, 1);
    Deliver(update);
    net::Msg0106 refused;
    Deliver(refused, 3);
    EXPECT_FALSE(ActionLock::busy) << "the lock is the game's, not the panel's";
}

TEST_F(Module53Wiring, AHiddenPanelWaitsForNothing) {
    support::NotificationRecorder recorder({N::PageSlotAction.Name()});
    StartAction();
    ASSERT_EQ(recorder.entries.size(), 1u);
    panel->Hide();
    panel->Show();
    EXPECT_TRUE(panel->actionButton->IsEnabled());
    panel->OnActionClicked();
    EXPECT_EQ(recorder.entries.size(), 2u) << "the action goes out again";
    EXPECT_TRUE(panel->busy);
}
