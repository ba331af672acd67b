// Module51's catch game without a server: the columns and slots of the item
// kinds, the catcher's rail and lock, the falling items (landing, the catch
// by trigger contact, an item without a speed entry), the panel's spawn
// schedule and start request, and the pools of items, icons and numbers.
#include "features/module51/Module51.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module08/Module08.h"
#include "features/module51/Module51Data.h"
#include "features/module51/Module51Game.h"
#include "features/module51/Module51Names.h"
#include "features/module51/Module51Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0287.h"
#include "net/messages/Msg0490.h"
#include "net/messages/Msg1060.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteNumber.h"

using namespace features;
using engine::Vector3;

namespace {

class Module51Game : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::Reset();
        Module51Data::ResetForTests();
        RegisterModule51GameTypes();
        field = engine::GameObject::Create("Field");
    }
    // Module51Data's pools hold handles to engine objects, so they are emptied before the engine
    // shuts down.
    void TearDown() override {
        Module51Data::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // hasSpeed is set even for a speed of 0, so a test of a kind without a speed entry has to
    // clear it afterwards. spawnX follows from the column, and spawnTime keeps its default unless
    // the test sets it.
    Module51ItemPtr Item(int32_t kind, float speed, int32_t index = 0, int32_t column = 0) {
        auto d = std::make_shared<Module51ItemData>();
        d->kind = kind;
        d->fallSpeed = speed;
        d->hasSpeed = true;
        d->index = index;
        d->column = column;
        d->spawnX = Module51Data::ColumnX(column);
        return d;
    }
    engine::Handle<Module51Catcher> MakeCatcher() {
        auto go = engine::GameObject::Create(names::kModule51CatcherName);
        go->transform()->SetParent(field->transform(), false);
        auto c = go->AddComponent<Module51Catcher>();
        c->MoveTo(Vector3(487, -564, 0));
        return c;
    }
    engine::Handle<engine::GameObject> field;
};

}  // namespace

TEST(Module51Kinds, ColumnsSlotsAndLooks) {
    // Columns lie evenly between x 213 and x 737: 524 / 20 = 26.2 units apart, which puts column 1
    // at 239.2.
    EXPECT_FLOAT_EQ(Module51Data::ColumnX(0), 213.0f);
    EXPECT_FLOAT_EQ(Module51Data::ColumnX(20), 737.0f);
    EXPECT_NEAR(Module51Data::ColumnX(1), 239.2f, 1e-4f);
    // The slot does not follow the size of the kind number: 12 and 1203 share slot 2, while 7 and
    // 220 share slot 3.
    struct Case {
        int32_t kind, slot;
    } cases[] = {{31, 1}, {61, 2}, {110, 2}, {1203, 2}, {2203, 3}, {220, 3}, {1305, 3}, {1199, 2}, {12, 2}, {7, 3}};
    for (const auto& c : cases) EXPECT_EQ(Module51Data::SlotOfKind(c.kind), c.slot) << c.kind;
    EXPECT_EQ(Module51Data::LookOf(51).height, 91);
    EXPECT_EQ(Module51Data::LookOf(2102).width, 42);
    EXPECT_EQ(Module51Data::LookOf(31).width, 40);  // the default look
    EXPECT_EQ(Module51Data::LookOf(31).height, 43);
}

TEST_F(Module51Game, TheCatcherStaysOnItsRailAndHonoursItsLock) {
    auto catcher = MakeCatcher();
    // A step is 20 units, and the limit is tested before the step, not after it. From 141 the
    // catcher still moves and ends at 121, past 130 where it would no longer start; on the right
    // 800 goes to 820, while 805 stays.
    struct Case {
        float from;
        bool left;
        float to;
    } cases[] = {{130, true, 130}, {141, true, 121}, {800, false, 820}, {805, false, 805}};
    for (const auto& c : cases) {
        catcher->MoveTo(Vector3(c.from, -564, 0));
        c.left ? catcher->MoveLeft() : catcher->MoveRight();
        EXPECT_FLOAT_EQ(catcher->transform()->localPosition().x, c.to) << c.from;
    }
    catcher->MoveTo(Vector3(500, -564, 0));
    catcher->Lock(true, 2.0f);
    catcher->MoveRight();
    // pressed is set by hand, as no press event is sent. The unchanged x then shows the lock at
    // work, and not a drag ignored for want of a press.
    catcher->pressed = true;
    catcher->OnDrag(engine::Vector2(100, 0));
    EXPECT_FLOAT_EQ(catcher->transform()->localPosition().x, 500);
    engine::test::Step(61);  // a little over two seconds
    EXPECT_FALSE(catcher->locked);
    // The drag distance is divided by the UI scale: 100 / 2 moves the catcher 50 units, from 500
    // to 550. The vertical part of 30 is dropped, so y stays on the rail at -564.
    framework::SceneContext::UiScale = 2.0f;
    catcher->OnDrag(engine::Vector2(100, 30));
    EXPECT_FLOAT_EQ(catcher->transform()->localPosition().x, 550);
    EXPECT_FLOAT_EQ(catcher->transform()->localPosition().y, -564);
    catcher->Lock(false, 5.0f);
    EXPECT_FALSE(catcher->locked);
    // UiScale is static and neither SetUp nor TearDown sets it, so it is put back here for the
    // tests that follow.
    framework::SceneContext::UiScale = 1.0f;
}

TEST_F(Module51Game, AnItemLandsBelowTheBottomAndReportsItsMissOnce) {
    support::NotificationRecorder recorder({Module51Note::ReportItem.Name(), Module51Note::SplashItemAt.Name()});
    // The speed is the distance an item falls in one frame. From -615 a speed of 6 gives -621,
    // below the limit of -620, in the first frame; a speed of 5 stops exactly on -620 and lands a
    // frame later at -625.
    for (float step : {6.0f, 5.0f}) {
        recorder.entries.clear();
        auto data = Item(41, step, 3, 7);
        auto item = Module51Data::TakeItem(data, field.get());
        item->transform()->SetLocalPosition(Vector3(300, -615, 0));
        engine::test::Step();
        const size_t first = recorder.entries.size();
        engine::test::Step();
        if (step == 6.0f) {
            EXPECT_EQ(first, 2u) << "lands in the first frame";
        } else {
            EXPECT_EQ(first, 0u) << "-620 is not below the bottom";
        }
        ASSERT_EQ(recorder.Names(),
                  (std::vector<std::string>{Module51Note::SplashItemAt.Name(), Module51Note::ReportItem.Name()}));
        engine::test::Step(3);
        EXPECT_EQ(recorder.entries.size(), 2u) << "one report only";
        EXPECT_FALSE(item->gameObject()->activeSelf()) << "back in the pool";
    }
}

TEST_F(Module51Game, AnItemWithoutASpeedEntryCountsAsMissed) {
    support::NotificationRecorder recorder({Module51Note::ReportItem.Name()});
    auto data = Item(2101, 0);
    // Without a speed the item cannot fall to the bottom, so it has to report its miss by itself.
    // A round ends by its items' reports, and an item that hung in place unreported would keep the
    // round open.
    data->hasSpeed = false;
    Module51Data::TakeItem(data, field.get());
    engine::test::Step(2);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* body = recorder.Last<Module51ItemPtr>(Module51Note::ReportItem.Name());
    ASSERT_TRUE(body && *body);
    EXPECT_FALSE((*body)->caught);
}

// A round's items take their kind's speed and, on its own, their kind's
// score: the score table may know a kind the speed table does not.
TEST_F(Module51Game, RoundItemsTakeTheirKindsSpeedAndScore) {
    // Kind 31 is in both tables, 41 only in the score table and 99 in neither, which gives the
    // three rows expected below. Were the score looked up only after a speed was found, kind 41
    // would lose its 20.
    Module51Data::speedByKind = {{31, 4.0f}};
    Module51Data::scoreByKind = {{31, 10}, {41, 20}};
    net::Msg0287 m;
    for (int32_t kind : {31, 41, 99}) {
        auto e = std::make_unique<net::Msg1060>();
        e->kind = kind;
        m.entries.push_back(std::move(e));
    }
    support::NotificationRecorder recorder({Module51Note::RoundItems.Name()});
    Module51Proxy proxy;
    proxy.OnRoundItems(m);
    const auto* items = recorder.Last<Module51Items>(Module51Note::RoundItems.Name());
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    struct Case {
        float speed;
        bool hasSpeed;
        int32_t score;
    } cases[] = {{4.0f, true, 10}, {0, false, 20}, {0, false, 0}};
    for (size_t i = 0; i < 3; ++i) {
        const Module51ItemData& item = *(*items)[i];
        EXPECT_FLOAT_EQ(item.fallSpeed, cases[i].speed) << item.kind;
        EXPECT_EQ(item.hasSpeed, cases[i].hasSpeed) << item.kind;
        EXPECT_EQ(item.score, cases[i].score) << item.kind;
    }
}

TEST_F(Module51Game, TheCatcherCatchesByTriggerContactOnce) {
    support::NotificationRecorder recorder(
        {Module51Note::ReportItem.Name(), Module51Note::StunItemCaught.Name(), Module51Note::StunItemCaughtAt.Name()});
    MakeCatcher();
    engine::test::Step();  // the catcher's box and body
    auto data = Item(51, 2.0f);
    auto item = Module51Data::TakeItem(data, field.get());
    // The item starts 44 units above the catcher and falls at most 6 in three frames, so it is
    // caught because the two boxes overlap, not because it reaches the catcher's y of -564.
    item->transform()->SetLocalPosition(Vector3(490, -520, 0));
    engine::test::Step(3);
    ASSERT_EQ(recorder.Names(),
              (std::vector<std::string>{Module51Note::StunItemCaught.Name(), Module51Note::StunItemCaughtAt.Name(),
                                        Module51Note::ReportItem.Name()}));
    EXPECT_TRUE(data->caught);
    EXPECT_FALSE(item->falling);
    engine::test::Step(30);  // recycled half a second after the catch
    EXPECT_EQ(recorder.entries.size(), 3u);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    // Recycling clears caught in the very data object that was passed to TakeItem, so code that
    // needs the outcome must read it when the report goes out, not after the half second.
    EXPECT_FALSE(data->caught);
}

TEST_F(Module51Game, PoolsKeepEachObjectOnce) {
    auto data = Item(61, 1);
    auto item = Module51Data::TakeItem(data, field.get());
    Module51Data::ReturnItem(item.get());
    Module51Data::ReturnItem(item.get());
    // With two entries for one item, a later TakeItem could hand the same object to two falling
    // items. The pool is a map by kind, so 61 and 110 do not share items although they share slot
    // 2.
    ASSERT_EQ((*Module51Data::itemPool)[61].size(), 1u);
    EXPECT_EQ(Module51Data::TakeItem(Item(61, 1), field.get()).get(), item.get()) << "the idle item is taken";
    EXPECT_NE(Module51Data::TakeItem(Item(110, 1), field.get()).get(), item.get()) << "another kind: a new item";

    Module51Data::Init(field.get());
    ASSERT_EQ(Module51Data::freeNumbers->size(), 5u);
    // Numbers are taken from the front, so a returned one is not the next to be reused while
    // others wait. The prefix passed to TakeNumber has no effect on a pooled number.
    auto oldest = Module51Data::freeNumbers->front();
    auto number = Module51Data::TakeNumber("other_");
    EXPECT_EQ(number.get(), oldest.get());
    EXPECT_NE(number->prefix, "other_") << "a pooled number keeps its prefix";
    Module51Data::ReturnNumber(number.get());
    Module51Data::ReturnNumber(number.get());
    EXPECT_EQ(Module51Data::freeNumbers->size(), 5u);

    // Fly icons: one recycled per check, and only below -610.
    auto icon = [&](float y) {
        auto go = engine::GameObject::Create("Icon");
        go->transform()->SetLocalPosition(Vector3(0, y, 0));
        Module51Data::flyingIcons->push_back(go);
        return go;
    };
    auto atLimit = icon(-610);
    auto low1 = icon(-611);
    auto low2 = icon(-700);
    // The list is atLimit, low1, low2. This call passes over -610 and moves low1 at -611, the
    // second call moves low2, and the third finds nothing below the limit.
    Module51Data::RecycleIcons();
    ASSERT_EQ(Module51Data::freeIcons->size(), 1u);
    EXPECT_EQ(Module51Data::freeIcons->front().get(), low1.get());
    Module51Data::RecycleIcons();
    EXPECT_EQ(Module51Data::freeIcons->back().get(), low2.get());
    Module51Data::RecycleIcons();
    EXPECT_EQ(Module51Data::flyingIcons->size(), 1u) << "-610 itself is not below";
    EXPECT_EQ(Module51Data::flyingIcons->front().get(), atLimit.get());
    // Clear drops the list itself and not just its contents, so Init has to run again before
    // freeNumbers is used.
    Module51Data::Clear();
    EXPECT_EQ(Module51Data::freeNumbers, nullptr);
}

TEST_F(Module51Game, ThePanelSpawnsOnScheduleAndAsksForEachRoundOnce) {
    support::NotificationRecorder recorder({Module51Note::StartRound.Name()});
    field->SetActive(false);  // the panel is driven by hand, not built
    auto panel = field->AddComponent<Module51GamePanel>();
    // Ticks are 0.1 apart, and an item spawns up to one tick early: 0.1 goes at elapsed 0, and 0.3
    // at 0.2. A time of -0.5 is not treated as overdue; that item is passed over however long the
    // round runs.
    auto early = Item(31, 1, 0), soon = Item(31, 1, 1), twin = Item(61, 1, 2), never = Item(31, 1, 3);
    early->spawnTime = 0.1f;
    soon->spawnTime = 0.3f;
    twin->spawnTime = 0.3f;
    never->spawnTime = -0.5f;
    panel->roundItems = {early, soon, twin, never};
    panel->SpawnTick();  // elapsed 0
    EXPECT_TRUE(early->spawned);
    EXPECT_FALSE(soon->spawned);
    panel->SpawnTick();  // 0.1
    EXPECT_FALSE(soon->spawned);
    panel->SpawnTick();  // 0.2: both within 0.1 of 0.3, in list order
    EXPECT_TRUE(soon->spawned);
    EXPECT_TRUE(twin->spawned);
    ASSERT_EQ(panel->activeItems.size(), 3u);
    for (int i = 0; i < 20; ++i) panel->SpawnTick();
    EXPECT_FALSE(never->spawned);

    panel->RequestStart();
    panel->RequestStart();
    EXPECT_EQ(recorder.entries.size(), 1u) << "one request a round";
    panel->StopRound();
    EXPECT_TRUE(panel->activeItems.empty());
    Module51Data::gameOver = true;
    panel->RequestStart();
    EXPECT_EQ(recorder.entries.size(), 1u) << "no round after the game is over";
    Module51Data::roundOver = false;
    panel->OnRoundOver();  // without the round-over flag: nothing
    EXPECT_FALSE(panel->started);
}

TEST_F(Module51Game, TheScoreBarPutsTheOwnSideLeftAndGuardsAMissingMaximum) {
    auto bar = field->AddComponent<Module51ScoreBar>();  // not built: the values alone
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    framework::ConfigTables::Instance().SetTableForTests(names::kModule51BarTable,
                                                         framework::Json::Deserialize(R"({"score_bar":{"max":1000}})"));
    // The own side arrives with the join reply (its result kind 5 only
    // stores the group value).
    framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module08Proxy>());
    auto joined = [](int32_t group) {
        net::Msg0490 m;
        m.groupValue = group;
        m.resultKind = 5;
        features::test::Deliver(m);
    };
    joined(1);
    // For group 1 the first score is the own side: left 250 / 1000 = 0.25, right 500 / 1000 = 0.5.
    // The same call for group 2 swaps them, so the left becomes 0.5.
    bar->SetScores(250, 500);
    EXPECT_FLOAT_EQ(bar->leftAmount, 0.25f);
    EXPECT_FLOAT_EQ(bar->rightAmount, 0.5f);
    joined(2);
    bar->SetScores(250, 500);
    EXPECT_FLOAT_EQ(bar->leftAmount, 0.5f);
    framework::AppFacade::Instance().RemoveProxy(Module08Proxy::NAME);
    framework::MessageHub::Clear();
    framework::ConfigTables::Instance().SetTableForTests(names::kModule51BarTable, framework::Json::Deserialize("{}"));
    bar->SetScores(250, 500);
    EXPECT_FLOAT_EQ(bar->leftAmount, 0.0f) << "no maximum: empty bars, no division by zero";

    Module51ScoreBar::badgeTable = {{"k1", "dev_prompt_0"}};
    bar->ShowBadge("unknown");
    EXPECT_EQ(bar->badgeName, "");
    // The name is set by hand to the one k1 maps to, with no badge object made. The badge handle
    // that is still empty afterwards shows that ShowBadge built nothing for a name already on
    // show.
    bar->badgeName = "dev_prompt_0";
    bar->ShowBadge("k1");  // already on show
    EXPECT_FALSE(bar->badge);
    framework::DataManager::Instance().LocalPlayer.reset();
}

TEST_F(Module51Game, ThePoolTakesBackOnlyItsOwnNumbers) {
    // The service slot is shared by the whole process and TearDown does not touch it, so the pool
    // found here is kept and put back at the end.
    auto* before = engine::Service<ui::ISpriteNumberPool>::Find();
    InstallModule51Services();
    auto* pool = engine::Service<ui::ISpriteNumberPool>::Find();
    ASSERT_NE(pool, nullptr);
    Module51Data::Init(field.get());
    auto own = Module51Data::TakeNumber("x_");
    auto stranger = engine::GameObject::Create("Elsewhere")->AddComponent<ui::SpriteNumber>();
    // Init makes 5 numbers and one is taken, which leaves 4. The stranger is hidden but not added,
    // and the module's own number brings the count back to 5; had the stranger been kept, it would
    // be 6.
    pool->Release(stranger.get());
    pool->Release(own.get());
    EXPECT_EQ(Module51Data::freeNumbers->size(), 5u);
    EXPECT_EQ(Module51Data::freeNumbers->back().get(), own.get());
    EXPECT_FALSE(stranger->gameObject()->activeSelf());
    Module51Data::Clear();
    engine::Service<ui::ISpriteNumberPool>::Install(before);
}
