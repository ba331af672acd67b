#include "scene/main/LocalPlayerSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "scene/main/MainScene.h"
#include "scene/services/ActionIndicator.h"
#include "ui/util/WalkGrid.h"

namespace scene {

namespace {

// The stand-in own character: a player character that walks a straight
// line to a point it can reach over the walk grid (or to the last walkable
// point on the way), acts on nothing and keeps the view on itself.
class StandInLocalPlayer final : public PlayerEntity, public MainLocalPlayer, public LocalPlayerMoveHooks {
public:
    std::shared_ptr<PlayerEntity> Entity() const override {
        return std::const_pointer_cast<StandInLocalPlayer>(
            std::static_pointer_cast<const StandInLocalPlayer>(shared_from_this()));
    }
    bool IsLocalPlayer() const override { return true; }
    void MoveTo(MoveTarget target, int32_t mode) override { movement_.MoveTo(*this, std::move(target), mode); }
    const LocalPlayerMovement& Movement() const override { return movement_; }

    void UpdateCamera() override {
        if (auto* scene = MainScene::Current()) {
            const engine::Vector2 offset = ViewOffsetFor(position);
            scene->SetViewOffset(offset.x, offset.y);
        }
    }

    std::optional<std::vector<engine::Vector2>> FindGridPath(engine::Vector2 from, engine::Vector2 to) const override {
        if (!ui::WalkGrid::grid) return std::nullopt;
        engine::Vector2 end = to;
        if (!ui::WalkGrid::IsLineWalkable(from.x, from.y, to.x, to.y)) {
            end = ui::WalkGrid::NearestWalkablePoint(from.x, from.y, to.x, to.y);
            if (end.x < 0 || (end.x == from.x && end.y == from.y)) return std::nullopt;
        }
        return std::vector<engine::Vector2>{from, end};
    }

    using PlayerEntity::ActOnTarget;
    void ActOnTarget() override {}

    // Its model loads once it is near the view; the view follows its walk.
    void Tick() override {
        UpdateVisibility();
        ActorEntity::Tick();
        if (moving) UpdateCamera();
    }

    // ---- the movement entry's hooks
    void ClearTarget() override {}
    void ResetNavigator() override {}
    void ShowWalkingIndicator() override { ActionIndicator::Instance().SetState(ActionIndicatorState::Walking, false); }
    bool Navigate(const SceneEntity&) override { return false; }
    int32_t NavigatorRecordValue() const override { return 0; }
    int32_t NavigatorRange() const override { return 0; }
    int32_t DistanceTo(engine::Vector2 p) const override { return int32_t(engine::Vector2::Distance(position, p)); }
    int32_t ReachDistance(int32_t) const override { return 0; }
    engine::Vector2 Position() const override { return position; }
    bool HasPathPoints() const override { return HasPath(); }
    void FollowPointList(const std::vector<engine::Vector2>& points) override { FollowPath(points); }
    bool AnimationLocked() const override { return false; }
    void MoveStraightTo(engine::Vector2 p) override { FollowPath({position, p}); }
    bool CanPlayerAct() const override { return !IsDead(); }
    void WalkTo(float x, float y) override {
        if (IsDead()) return;
        if (auto* scene = MainScene::Current()) scene->WalkLocalPlayerTo(x, y);
    }
    void ListenTo(ActorEntity&) override {}

private:
    LocalPlayerMovement movement_;
};

std::shared_ptr<StandInLocalPlayer>& Slot() {
    static std::shared_ptr<StandInLocalPlayer> player;
    return player;
}

}  // namespace

std::shared_ptr<MainLocalPlayer> LocalPlayerInstance() {
    if (!Slot()) {
        Slot() = std::make_shared<StandInLocalPlayer>();
        Slot()->Subscribe();
    }
    return Slot();
}

std::shared_ptr<MainLocalPlayer> ExistingLocalPlayer() { return Slot(); }

void ResetLocalPlayer() {
    if (Slot()) Slot()->Destroy();
    Slot().reset();
}

engine::Vector2 ViewOffsetFor(engine::Vector2 point) {
    using framework::SceneMath;
    auto axis = [](float p, int32_t view, int32_t map) {
        const float most = float(map - view);
        if (most <= 0) return 0.0f;
        return std::clamp(p - float(view) / 2, 0.0f, most);
    };
    return engine::Vector2(axis(point.x, SceneMath::ViewWidth, SceneMath::MapWidth),
                           axis(point.y, SceneMath::ViewHeight, SceneMath::MapHeight));
}

}  // namespace scene
