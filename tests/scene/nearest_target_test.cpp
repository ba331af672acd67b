// The nearest target agent: the nearest actor with a target test passed and
// a route, the first among equals, none when none qualifies.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/EntityData.h"
#include "scene/entity/NearestTargetAgent.h"
#include "ui/util/EntityRegistry.h"

namespace {

using ui::AutoPlayActor;

// The automatic play's view of the scene: a local player and its actors.
struct Scene : ui::IAutoPlayScene {
    bool hasPlayer = true;
    engine::Vector2 position{0, 0};
    std::vector<AutoPlayActor> actors;

    bool HasLocalPlayer() const override { return hasPlayer; }
    engine::Vector2 LocalPosition() const override { return position; }
    std::vector<AutoPlayActor> Actors() const override { return actors; }

    bool LocalStateFlagB() const override { return false; }
    int32_t LocalModelState() const override { return 0; }
    int32_t LocalActionKind() const override { return 0; }
    int64_t OwnId() const override { return 0; }
    int32_t OwnSide() const override { return 0; }
    std::optional<int64_t> OwnGroupId() const override { return std::nullopt; }
    int64_t OwnTeamId() const override { return 0; }
    bool OwnHasStatus(int32_t) const override { return false; }
    void StopAction() override {}
    void MoveToEntity(int64_t, int32_t) override {}
    void MoveToPoint(engine::Vector2, int32_t) override {}
    float DistanceTo(engine::Vector2) const override { return 0; }
    void NavigateToEntity(int32_t) override {}
    int32_t CurrentActionId() const override { return 0; }
    void SetAction(int32_t) override {}
    int32_t NavigatorMode() const override { return 0; }
    int32_t CurrentActionRange() const override { return 0; }
    int32_t CurrentActionAltRange() const override { return 0; }
    float LastActionRequestTime() const override { return 0; }
    float MinActionInterval() const override { return 0; }
    float RangeUnit() const override { return 1; }
    void RefreshSelector() override {}
    int32_t SelectorCandidateCount() const override { return 0; }
    int32_t SelectorSecondKind() const override { return 0; }
    std::vector<ui::AutoPlayPlayer> Players() const override { return {}; }
    std::vector<ui::AutoPlayDrop> Drops() const override { return {}; }
    void SetSelected(int64_t, bool) override {}
    void SendTargetChosen(int64_t) override {}
    int64_t SelectedEntity() const override { return 0; }
    void SetSelectedEntity(int64_t) override {}
    void SetRouting(bool) override {}
    bool RouteKnows(int32_t) const override { return false; }
    int32_t ActionRange(int32_t) const override { return 0; }
    int32_t DefaultActionId() const override { return 0; }
    void SetIndicator(int32_t, bool) override {}
    bool TargetLock() const override { return false; }
    void SetTargetLock(bool) override {}
    bool Map30301Flag() const override { return false; }
    bool Map70Flag() const override { return false; }
    bool SharedStateFlag() const override { return false; }
    bool HasActionBar() const override { return false; }
    void EndActionBar(bool, bool) override {}
    int64_t MarkedOpponentA() const override { return 0; }
    int64_t MarkedOpponentB() const override { return 0; }
    int32_t DropCounter() const override { return 0; }
    void SetDropCounter(int32_t) override {}
    bool BagHasRoomFor(const std::string&) const override { return true; }
};

class NearestTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::EntityRegistry::ResetForTests();
        for (int64_t id : {1, 2, 3, 4}) {
            auto data = std::make_shared<framework::EntityData>();
            data->EntityId = id;
            ui::EntityRegistry::CreateActor(data);
        }
        agent = engine::GameObject::Create("agent")->AddComponent<scene::NearestTargetAgent>();
    }
    void TearDown() override {
        ui::EntityRegistry::ResetForTests();
        engine::test::Shutdown();
    }
    static AutoPlayActor Actor(int64_t id, float x, float y, bool actionable = true, bool reachable = true) {
        AutoPlayActor a;
        a.id = id;
        a.position = engine::Vector2(x, y);
        a.actionable = actionable;
        a.reachable = reachable;
        return a;
    }
    int64_t Nearest() {
        agent->Refresh();
        auto found = agent->FindNearest();
        return found ? found->GetData()->EntityId : 0;
    }
    Scene scene;
    engine::ScopedService<ui::IAutoPlayScene> slot{&scene};
    scene::test::RecordEntityHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> hookSlot{&hooks};
    engine::Handle<scene::NearestTargetAgent> agent;
};

TEST_F(NearestTargetTest, NearestReachableTargetFirstAmongEquals) {
    scene.position = engine::Vector2(100, 100);
    // 1 is nearest but fails the target test, 2 has no route; 3 and 4 are equally far.
    scene.actors = {Actor(1, 101, 100, false), Actor(2, 102, 100, true, false), Actor(3, 110, 100), Actor(4, 90, 100)};
    EXPECT_EQ(Nearest(), 3);
    scene.actors = {Actor(4, 95, 100), Actor(3, 110, 100)};
    EXPECT_EQ(Nearest(), 4);
}

TEST_F(NearestTargetTest, NoneWhenNoActorQualifies) {
    scene.actors = {Actor(1, 1, 1, false), Actor(2, 2, 2, true, false)};
    EXPECT_EQ(Nearest(), 0);
    EXPECT_FALSE(agent->CanAct());
}

TEST_F(NearestTargetTest, NeedsTheOwnCharacterAndARefresh) {
    EXPECT_THROW(agent->FindNearest(), std::logic_error);  // before the first refresh
    scene.hasPlayer = false;
    agent->Refresh();
    EXPECT_THROW(agent->FindNearest(), std::logic_error);
}

}  // namespace
