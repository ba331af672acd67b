// Tab A of Module22's main window: the countdown states and the slots
// dressed by the arriving record.
#include "Module22TestFixture.h"
#include "features/module22/Module22TabPanelA.h"

TEST_F(Module22Test, TheFirstTabsCountdownStates) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 9;
    framework::DataManager::Instance().LocalPlayer = own;
    auto a = Add<Module22TabPanelA>();
    engine::test::Step(2);
    auto record = std::make_shared<net::Msg0794>();
    net::Msg0794& r = *record;
    // No record: the empty panel only, the shared values untouched.
    a->Show(record);
    EXPECT_TRUE(a->emptyPanel->activeSelf());
    EXPECT_FALSE(a->recordPanel->activeSelf());
    EXPECT_FALSE(Module22Data::Name);
    // -1: no countdown, the label shown.
    r.recordId = 3;
    r.ownerId = 4;
    r.remainingSeconds = -1;
    a->Show(record);
    EXPECT_TRUE(a->countdownLabel->gameObject()->activeSelf());
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_FALSE(Module22Data::Flag1);
    EXPECT_FALSE(a->secondButton->gameObject()->activeSelf());
    EXPECT_EQ(a->MainButtonSprite(), n::kModule22MainButtonSprite);
    EXPECT_FALSE(a->mainButton->IsEnabled());  // nothing remains
    // 0: the label hidden, the third look, enabled.
    r.remainingSeconds = 0;
    r.ownerId = 9;
    a->Show(record);
    EXPECT_FALSE(a->countdownLabel->gameObject()->activeSelf());
    EXPECT_EQ(a->MainButtonSprite(), n::kModule22MainButtonSpriteC);
    EXPECT_TRUE(a->mainButton->IsEnabled());
    EXPECT_TRUE(Module22Data::Flag1);
    // Another player's record: the empty slot offers nothing to add.
    r.ownerId = 4;
    a->Show(record);
    engine::test::Step(2);
    EXPECT_FALSE(a->slots[0]->addSprite->gameObject()->activeSelf());
}

TEST_F(Module22Test, AnArrivingRecordDressesOnlyItsSlotAndAnEmptiedSlotDropsTheModel) {
    auto a = Add<Module22TabPanelA>();
    engine::test::Step(2);
    auto record = std::make_shared<net::Msg0794>();
    record->recordId = 3;
    record->remainingSeconds = -1;
    for (int64_t id : {11, 12}) {
        auto m = std::make_unique<net::Msg1059>();
        m->entityId = id;
        m->name = "p" + std::to_string(id);
        record->members.push_back(std::move(m));
    }
    support::NotificationRecorder queries({n::kModule22QueryPlayer});
    a->Show(record);
    engine::test::Step(2);
    // Each new player is asked for once.
    EXPECT_EQ(queries.entries.size(), 2u);
    a->Show(record);
    EXPECT_EQ(queries.entries.size(), 2u);
    auto other = std::make_shared<net::Msg0327>();
    other->playerId = 99;
    a->ShowRecord(other);
    for (auto& slot : a->slots) EXPECT_FALSE(slot->modelRoot);
    auto second = std::make_shared<net::Msg0327>();
    second->playerId = 12;
    second->playerClass = 4;
    a->ShowRecord(second);
    EXPECT_FALSE(a->slots[0]->preview);
    ASSERT_TRUE(a->slots[1]->preview);
    EXPECT_TRUE(a->slots[1]->modelRoot);
    EXPECT_EQ(a->slots[1]->preview->position.y, 90);
    EXPECT_EQ(a->slots[1]->preview->scale, 1.2f);
    a->SetModelsVisible(false);
    EXPECT_FALSE(a->slots[1]->modelRoot->activeSelf());
    // One member left: the second slot is emptied and its model goes.
    record->members.pop_back();
    a->Show(record);
    EXPECT_FALSE(a->slots[1]->preview);
    EXPECT_FALSE(a->slots[1]->modelRoot);
}
