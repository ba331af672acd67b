/*
 * Runs an actor of the scene: its walk along a path, its health and death, its casts and the
 * display that goes with them. A path is fed point by point from remainingPath through lookAhead
 * to waypoint, and a tick moves the actor by the velocity that ActorMover works out for the
 * current leg. Server changes enter through ApplyAttributeChange, which may lead to Die; casts
 * enter through StartAction, take effect in OnActionHit and close in OnActionEnd. Animation clips
 * call back through ActorAnimationEvents. The state shared by all of this is the record's values,
 * the flags dead, moving and movementLocked, and animState, which later steps test before they
 * act.
 */
#include "scene/entity/ActorEntity.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg1022.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillRecords.h"
#include "scene/combat/SkillRules.h"
#include "scene/effects/EffectRecords.h"
#include "scene/effects/SceneEffect.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/main/MainScene.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"
#include "scene/player/PlayerEntity.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/effects/CameraShake.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/WalkGrid.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"

namespace scene {

namespace {
// A map coordinate cut to a whole number, as the records keep it.
float WholePoint(float v, const char* field) { return float(engine::CheckedInt<int32_t>(v, "actor", field)); }
}  // namespace

namespace {

// The point, or the nearest walkable point on the line to it when the
// map's walk data refuses it.
engine::Vector2 WalkableTowards(engine::Vector2 from, engine::Vector2 to) {
    const int32_t cw = framework::SceneMath::CellWidth, ch = framework::SceneMath::CellHeight;
    const auto& grid = ui::WalkGrid::grid;
    // Without walk data the point is taken as it is; the size test also keeps the divisions below
    // from dividing by zero. With cells 20 wide, x 130 falls in column 6.
    if (!grid || cw <= 0 || ch <= 0) return to;
    if (grid->IsWalkable(engine::FloatToInt32(to.x) / cw, engine::FloatToInt32(to.y) / ch)) return to;
    return ui::WalkGrid::NearestWalkablePoint(from.x, from.y, to.x, to.y);
}

// The attacker of a hit, when it is still there.
std::shared_ptr<SceneEntity> AttackerOf(const SkillRequest& hit) {
    // The weak pointer is tried first, then the registry by id, which finds a caster that has been
    // made anew. Null when neither has it, so callers must test.
    if (auto caster = hit.caster.lock()) return caster;
    return std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(hit.casterId));
}

}  // namespace

// Turns a speed into the distance of one tick, at 30 ticks a second: a factored speed of 0.3 a
// millisecond gives 0.3 * 1000 / 30 = 10 a tick. The leg is started again so that a change in
// mid-walk shows in the velocity at once.
void ActorMover::SetSpeed(double value) {
    speed = value * kSpeedFactor;
    step = speed * 1000 / 30;
    StartSegment();
}

// From (0, 0) to (30, 40) the angle is about 0.927, so facing becomes 53 degrees and a step of 10
// splits into a velocity of 6 and 8. A leg of no length has angle 0 from atan2, and facing is then
// left alone so that the actor does not turn to 0 degrees.
void ActorMover::StartSegment() {
    angle = std::atan2(double(end.y) - double(start.y), double(end.x) - double(start.x));
    if (!(start.x == end.x && start.y == end.y)) facing = int32_t(angle * kRadToDeg);
    velocityX = step * std::cos(angle);
    velocityY = step * std::sin(angle);
    // The ride speed is a factor on the velocity, read when a leg starts; a change of it counts
    // from the next StartSegment.
    if (owner_)
        if (auto ride = owner_->RideSpeed()) {
            velocityX *= *ride;
            velocityY *= *ride;
        }
}

void ActorMover::SetSegment(double sx, double sy, double ex, double ey) {
    start = engine::Vector2(float(sx), float(sy));
    end = engine::Vector2(float(ex), float(ey));
    StartSegment();
}

void ActorEntity::FollowPath(const std::vector<engine::Vector2>& points) {
    if (IsDead()) {
        Stop();
        return;
    }
    // On an actor already walking this replaces just the points still to come: the current
    // waypoint and the one in lookAhead are reached first, so the walk bends into the new path
    // without a halt.
    remainingPath = points;
    if (moving) return;
    moving = true;
    if (!WalkAnimOff()) PlayWalkAnim();
    // With no points at all this ends in SnapToWaypoint, whose Stop takes back the moving flag and
    // the walk pose set above.
    StepToNextWaypoint(true);
}

void ActorEntity::MoveToPoint(float x, float y, float, double) { FollowPath({engine::Vector2(x, y)}); }

// Does nothing when the target is gone or the actor already stands on it. A found path of two or
// more points is walked without its first one; with no path, or a single point, the actor heads
// straight for the goal.
void ActorEntity::ExecuteOrder(const SkillRequest& order) {
    const std::shared_ptr<SceneEntity> target = order.target.lock();
    if (!target) return;
    const engine::Vector2 goal = target->position;
    if (goal.x == position.x && goal.y == position.y) return;
    auto path = SceneLookups::FindPath(position.x, position.y, goal.x, goal.y);
    if (path && path->size() > 1) {
        path->erase(path->begin());
        FollowPath(*path);
        return;
    }
    FollowPath({goal});
}

// One tick of the walk. Reaching a waypoint with more to come does not cost the tick: the next leg
// is set up and its first step taken at once, so the actor does not pause at corners. At the last
// point SnapToWaypoint ends the walk.
void ActorEntity::FollowPathStep() {
    if (!moving) return;
    if (IsAtWaypoint()) {
        if (!remainingPath.empty() || !lookAhead.empty()) {
            // The position is set to the exact point before listeners are told, so they see the
            // waypoint and not the spot a fraction of a step before it.
            if (Valid(waypoint)) position = waypoint;
            NotifyMoved();
            StepToNextWaypoint(false);
            MoveOneStep();
        } else {
            SnapToWaypoint();
        }
        return;
    }
    MoveOneStep();
    // The leg's start follows the actor, because SetSpeed recomputes the angle from start to end;
    // with the old start it would aim from where the leg began.
    mover.start = position;
}

// No waypoint counts as arrived. The distance is cut to a whole number and must be under one step:
// with a step of 10, a distance of 9.9 is arrival and 10.4 is not, so one more step is taken.
bool ActorEntity::IsAtWaypoint() const {
    if (!Valid(waypoint)) return true;
    return std::trunc(double(engine::Vector2::Distance(position, waypoint))) < mover.step;
}

void ActorEntity::MoveOneStep() {
    const float x = float(double(position.x) + mover.velocityX);
    const float y = float(double(position.y) + mover.velocityY);
    SetPositionRaw(x, y);
    const engine::Rect& map = MapBounds::mapRect;
    // The step is applied before the test. The lower edges belong to the map and the upper ones do
    // not: on a map from 0 to 1000, x 0 walks on and x 1000 stops, which also drops the rest of
    // the path.
    if (!(x >= map.xMin() && x < map.xMax() && y >= map.yMin() && y < map.yMax())) Stop();
    MarkMoved();
}

// lookAhead holds the point after the waypoint. For the path A, B, C the first call makes A the
// waypoint, puts B in lookAhead and leaves C; the second gives B with C in lookAhead; the third
// gives C with both lists empty; the fourth returns false and the walk is over.
bool ActorEntity::AdvanceWaypoint() {
    auto takeFirst = [](std::vector<engine::Vector2>& list) {
        const engine::Vector2 p = list.front();
        list.erase(list.begin());
        return p;
    };
    if (!lookAhead.empty()) {
        waypoint = takeFirst(lookAhead);
        if (!remainingPath.empty()) lookAhead.push_back(takeFirst(remainingPath));
        return true;
    }
    if (!remainingPath.empty()) {
        waypoint = takeFirst(remainingPath);
        if (!remainingPath.empty()) lookAhead.push_back(takeFirst(remainingPath));
        return true;
    }
    return false;
}

void ActorEntity::StepToNextWaypoint(bool starting) {
    previousWaypoint = waypoint;
    if (!AdvanceWaypoint()) {
        SnapToWaypoint();
        return;
    }
    // The first leg of a walk has no waypoint behind it and starts where the actor stands.
    if (!Valid(previousWaypoint)) previousWaypoint = position;
    const double a =
        std::atan2(double(waypoint.y) - double(previousWaypoint.y), double(waypoint.x) - double(previousWaypoint.x));
    // mover.angle is still that of the old leg, so this must come before StartSegment. The angles
    // are compared in whole hundredths of a radian: a turn from 0 to 0.785 (0 against 78) puts the
    // actor right on the corner, while going straight on leaves the root object to the next step.
    if (int64_t(a * 100) != int64_t(mover.angle * 100)) SetPositionRaw(previousWaypoint.x, previousWaypoint.y);
    mover.start = previousWaypoint;
    mover.end = waypoint;
    mover.StartSegment();

    const int32_t cell = SceneLookups::WalkCellAt(waypoint.x, waypoint.y, "actor");
    SetShadeFlag(cell == 6 || cell == 3);
    // facing is fresh only after StartSegment above; turning the model earlier would use the
    // direction of the leg just finished.
    SetDirection(mover.facing);
    if (starting)
        OnFirstWaypoint(waypoint.x, waypoint.y);
    else
        SetDestinationAlt(waypoint.x, waypoint.y);
    ApplyCell(cell);
}

// Called for the cell of each new waypoint as its leg begins, not when the actor gets there. The
// notice compares with lastCell, so it shows on entering or leaving and not for every waypoint
// within the same kind of cell.
void ActorEntity::ApplyCell(int32_t cell) {
    if (IsLocalPlayer() && cell != lastCell) {
        int32_t text = 0;
        if (cell == CellRules::NoticeCell)
            text = names::kNoticeCellEnterText;
        else if (lastCell == CellRules::NoticeCell)
            text = names::kNoticeCellLeaveText;
        if (text != 0)
            if (auto* notices = engine::Service<framework::INoticeService>::Get())
                notices->Show(framework::TextTable::GetTextById(text));
    }
    if (cell == CellRules::SpecialCell) {
        if (IsPlayerKind()) {
            // The flag is set even while the model is missing; it is what makes the leaving branch
            // below run and restore the plain walk state.
            inSpecialCell = true;
            if (modelObject) {
                if (auto* old = modelObject->transform()->Find(names::kSpecialCellOldChild))
                    engine::Object::Destroy(old->gameObject());
                // Every further waypoint in such cells comes through here again, so the child is
                // made only when the model has none yet.
                if (!modelObject->transform()->Find(names::kSpecialCellChild)) {
                    auto child = ui::UIFactory::CreateScaledChild(
                        modelObject.get(),
                        framework::AssetPaths::BundlePath(names::kSpecialCellChild, names::kSpecialCellFolder), 0, 100,
                        0);
                    if (child) child->gameObject()->SetName(names::kSpecialCellChild);
                }
            }
            SetAnimState(1, 3, false);
        }
    } else if (inSpecialCell) {
        inSpecialCell = false;
        if (modelObject)
            for (const char* name : {names::kSpecialCellOldChild, names::kSpecialCellChild})
                if (auto* child = modelObject->transform()->Find(name)) engine::Object::Destroy(child->gameObject());
        SetAnimState(1, 1, false);
    }
    // Written last, since the tests above need the cell of the previous waypoint.
    lastCell = cell;
}

void ActorEntity::SnapToWaypoint() {
    // A coordinate of -1 marks an unset waypoint; then nothing is moved, but the actor is still
    // stopped.
    if (waypoint.x != -1 && waypoint.y != -1) {
        SetPositionRaw(waypoint.x, waypoint.y);
        destination = waypoint;
        waypoint = kNone;
    }
    Stop();
}

// Clears the path as well as the flag, so a later FollowPath starts afresh and not from old
// points. A dead actor keeps its pose; the standing state would lift it off the ground.
void ActorEntity::Stop() {
    moving = false;
    ClearPathReverse();
    if (!dead) SetAnimState(0, 1, false);
}

void ActorEntity::PlayWalkAnim() {
    // An actor already in the walk state is left alone, so its animation is not set again from the
    // start.
    if (animState == 1 || walkAnimSuppressed) return;
    SetAnimState(1, 1, false);
}

void ActorEntity::SetAnimState(int32_t state, int32_t mode, bool force) {
    // Kept here besides being passed on, because PlayWalkAnim, PlayDeathReaction, OnActionEnd and
    // the sixth animation event decide by it.
    animState = state;
    SceneEntity::SetAnimState(state, mode, force);
}

void ActorEntity::SetEntityData(std::shared_ptr<framework::EntityData> record) {
    // The base takes the record first; the health bar, the name and the speed below are all read
    // from it.
    SceneEntity::SetEntityData(std::move(record));
    RefreshHealthBar();
    SetNameText(BuildDisplayName());
    if (auto* d = GetActorData()) SetMoveSpeed(d->speed);
}

// Health above zero clears just the flag. The collider and the standing pose that a death took
// away come back through Revive.
void ActorEntity::CheckAlive() {
    if (Values().hp > 0) {
        dead = false;
        return;
    }
    Die();
}

// Runs once for a death; later calls return at the flag. The reaction is played here only if a hit
// is already known. When the health change arrives before its hit, OnHit finds the actor dead and
// plays the reaction then.
void ActorEntity::Die() {
    if (dead) return;
    SetSelected(false);
    if (data && data->EntityId != 0 && TargetSelection::selectedId == data->EntityId) TargetSelection::selectedId = 0;
    dead = true;
    if (data && data->Kind == framework::EntityKind::Kind261)
        engine::Debug::Log("actor: monster " + std::to_string(data->EntityId) + " died");
    // A monster struck down on screen falls as its death says.
    if (data && data->Kind == framework::EntityKind::Kind261 && lastHit) PlayDeathReaction();
    if (currentEffect) {
        // The member is cleared before Stop is called, so code reached from Stop does not find the
        // effect still set as current.
        SceneEffect* effect = currentEffect;
        currentEffect = nullptr;
        effect->Stop();
    }
    ClearPathReverse();
    // Holds the actor while the listeners run, as one of them may release the last other reference
    // to it. It needs an actor owned by a shared_ptr.
    auto self = std::static_pointer_cast<ActorEntity>(shared_from_this());
    // The list is emptied before the calls, so a listener may add or remove entries without
    // disturbing the loop, and none hears of this death twice.
    const std::vector<ActorListener> listeners = std::move(moveListeners);
    moveListeners.clear();
    for (const ActorListener& listener : listeners)
        if (listener.onDied) listener.onDied(*self);
    if (collider) collider->SetEnabled(false);
}

// The cosine of 90 - a is the sine of a, so this steps back against the facing direction. From
// (100, 50), facing 0 degrees, a distance of 6 gives (94, 50); facing 90 degrees it gives (100,
// 44). The offsets are cut to whole numbers, and the map is not consulted: that is left to
// WalkableTowards.
engine::Vector2 ActorEntity::PointBehind(float distance) const {
    const double a = double(GetDirection());
    const double pi = 3.14159265358979323846;
    const int32_t dx =
        engine::CheckedInt<int32_t>(-(double(distance) * std::cos(a * pi / 180)), "actor", "step back x");
    const int32_t dy =
        engine::CheckedInt<int32_t>(-(double(distance) * std::cos((90 - a) * pi / 180)), "actor", "step back y");
    return engine::Vector2(position.x + float(dx), position.y + float(dy));
}

void ActorEntity::ClearPathReverse() {
    remainingPath.clear();
    lookAhead.clear();
    waypoint = kNone;
}

void ActorEntity::ClearPath() {
    lookAhead.clear();
    remainingPath.clear();
    waypoint = kNone;
}

// The Stop drops any path; without it the next tick would walk on from the new place towards an
// old waypoint.
void ActorEntity::PlaceAt(float x, float y) {
    SceneEntity::SetMapPosition(x, y);
    destination = engine::Vector2(x, y);
    Stop();
}

void ActorEntity::JumpToPathEnd() {
    if (!remainingPath.empty()) {
        const engine::Vector2 last = remainingPath.back();
        SetMapPosition(WholePoint(last.x, "path end x"), WholePoint(last.y, "path end y"));
        remainingPath.clear();
    } else if (!IsAtWaypoint()) {
        SetPositionRaw(mover.end.x, mover.end.y);
        mover.start = mover.end;
    }
}

void ActorEntity::SnapAndNotify() {
    if (Valid(waypoint)) position = waypoint;
    NotifyMoved();
}

void ActorEntity::NotifyMoved() {
    // A listener may leave the list while it is told: the list is copied first.
    const std::vector<ActorListener> listeners = moveListeners;
    for (const ActorListener& listener : listeners)
        if (listener.onMoved) listener.onMoved(*this);
}

void ActorEntity::SetPositionRaw(float x, float y) {
    // The map's y is the scene's z, with the height at 0. position is kept even when there is no
    // root object yet.
    if (rootObject) rootObject->transform()->SetLocalPosition(engine::Vector3(x, 0, y));
    position = engine::Vector2(x, y);
}

// ---------------------------------------------------------------- behaviour

namespace {

// With no rules registered the plain IActorRules answers, so callers use the result without a null
// test.
IActorRules& Rules() {
    static IActorRules fallback;
    auto* rules = engine::Service<IActorRules>::Find();
    return rules ? *rules : fallback;
}

framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

void Post(const char* name, std::shared_ptr<framework::EntityData> record) {
    framework::Facade::InstanceBase().SendNotification(name, engine::Value(std::move(record)));
}

}  // namespace

// 0 stands for no own character. Callers test for it before comparing, or a change without a
// source, whose id is also 0, would count as the own character's.
int64_t ActorEntity::OwnId() {
    auto* own = Own();
    return own ? own->EntityId : 0;
}

void ActorEntity::AddFollower(const std::shared_ptr<SceneEntity>& entity) {
    if (!entity || HasFollower(entity.get())) return;
    followers.push_back(entity);
}

void ActorEntity::AddMoveListener(ActorListener listener) {
    // A listener with an owner is listed once per owner, and the first one stays. Those without an
    // owner are not compared and can repeat; RemoveMoveListener(nullptr) takes them all out
    // together.
    for (const ActorListener& listed : moveListeners)
        if (listener.owner && listed.owner == listener.owner) return;
    moveListeners.push_back(std::move(listener));
}

void ActorEntity::RemoveMoveListener(const void* owner) {
    std::erase_if(moveListeners, [owner](const ActorListener& l) { return l.owner == owner; });
}

void ActorEntity::RemoveFollower(const SceneEntity* entity) {
    for (auto it = followers.begin(); it != followers.end(); ++it)
        if (it->lock().get() == entity) {
            followers.erase(it);
            return;
        }
}

bool ActorEntity::HasFollower(const SceneEntity* entity) const {
    // Followers are weak references, and one whose entity is gone compares as null. Ask with a
    // real entity: a null argument matches any such leftover.
    for (const auto& f : followers)
        if (f.lock().get() == entity) return true;
    return false;
}

// Undoes the flag, collider and pose of a death. The listeners are not restored, since Die emptied
// the list; whoever wants to hear of the next moves has to register again.
void ActorEntity::Revive() {
    dead = false;
    if (collider) collider->SetEnabled(true);
    PlayAnimState(0);
}

void ActorEntity::SetMoveSpeed(double value) {
    // Under the lock of a leap or glide the request is dropped, not kept for later.
    if (movementLocked) return;
    mover.SetSpeed(value);
}

void ActorEntity::RefreshHealthBar() {
    const ActorData& v = Values();
    // A record without a maximum shows an empty bar rather than a scale of
    // infinity or not-a-number.
    healthScale = v.maxHp > 0 ? float(v.hp) / float(v.maxHp) : 0.0f;
    SetHealthBar(v.hp, v.maxHp);
}

std::string ActorEntity::BuildDisplayName() const {
    std::string text = data && data->ExtraText ? *data->ExtraText : "";
    const auto* player = dynamic_cast<const framework::PlayerData*>(data.get());
    if (!player) return text;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The own record's server value is the own character's home server; the
    // maps where players of several servers meet raise the special-map flag.
    if (SceneState::SeventyBandFlag && own && player->ServerId != own->Field44 && !player->ServerName.empty())
        text = player->ServerName + entity_names::kServerSeparator + text;
    if (player->SuffixFlag == 1 && player->MapId != entity_names::kNoSuffixMap)
        text += framework::TextTable::GetTextById(entity_names::kNameSuffixText);
    return text;
}

int32_t ActorEntity::GetChangeStyle(const net::Msg1022& change) {
    const int32_t h = change.hitKind;
    // 1549 is 11000001101 in binary, so bits 0, 2, 3, 9 and 10 pick the hit kinds that have a
    // style in the table. Kind 9 gives 1549 >> 9 = 3, whose low bit is set, and so style 7. Kind 1
    // gives 774, an even number, and falls through to the tests below. The range test comes first
    // because a shift by a negative count is undefined.
    if (h >= 0 && h < 11 && ((1549 >> h) & 1) != 0) {
        static constexpr int32_t kStyles[11] = {0, 0, 2, 3, 0, 0, 0, 0, 0, 7, 8};
        return kStyles[h];
    }
    // A loss beats the skill tests: hit kind 1 with a value of -50 has style 6 whichever skill
    // caused it.
    if (change.value < 0) return 6;
    if (Rules().IsBasicAttack(change.skillId)) return h;
    if (!Rules().IsListedSpecial(change.skillId)) return 1;
    return h;
}

void ActorEntity::ApplyAttributeChange(const net::Msg1022& change) {
    IActorRules& rules = Rules();
    const int64_t ownId = OwnId();
    const int64_t companion = rules.OwnCompanionId();
    if (change.sourceId != 0 && change.sourceId == companion) rules.PlaySound(std::to_string(change.skillId));
    ActorData& v = Values();
    const int32_t kind = data ? data->Kind : 0;
    switch (change.changeKind) {
        case 1: {
            // newValue is the resulting health and is stored as it is; value is the amount of the
            // change and serves the style and the floating text.
            v.hp = change.newValue;
            RefreshHealthBar();
            const int32_t style = GetChangeStyle(change);
            const bool own = kind == framework::EntityKind::Kind262 || (data && data->EntityId == ownId && ownId != 0);
            const bool byOwn = change.sourceId != 0 && change.sourceId == ownId;
            const bool byCompanion = companion != 0 && change.sourceId == companion;
            // Text floats only for changes that touch the own character, as receiver, as source or
            // through its companion. Style 0 and hit kind -1 show none.
            if (style >= 1 && change.hitKind != -1 && (own || byOwn || byCompanion))
                rules.ShowFloatingText(*this, style, change.value, change.sourceId);
            if (data && data->EntityId != 0 && rules.SelectedTargetId() == data->EntityId)
                Post(entity_names::kTargetChanged, data);
            if (kind == framework::EntityKind::Kind262) framework::Send(entity_names::kOwnHealth, v.hp);
            // Die guards itself, so repeated records with no health left do no harm. Health above
            // zero on a dead actor drops the flag here, and the rest of a revival needs hit kind 7
            // below.
            if (v.hp < 1)
                Die();
            else if (dead)
                dead = false;
            if (byOwn) {
                if (change.skillId != 0 && change.hitKind != 3) rules.RestartHitCountdown();
                if (change.hitKind == 2) rules.ShakeCamera(change.effectId, 15, 0.1f);
            }
            // A health record of hit kind 7 is a revival.
            if (change.hitKind == 7) Revive();
            break;
        }
        case 2:
            v.secondStat = change.newValue;
            if (kind == framework::EntityKind::Kind262) {
                // The skills the value pays for are shown affordable or not.
                if (auto* skills = engine::Service<ISkillAffordability>::Get()) skills->UpdateAffordable(v.secondStat);
                framework::Send(entity_names::kOwnSecondStat, v.secondStat);
            }
            break;
        case 3:
            // The change is the only message that reports the total value:
            // the actor keeps it, so that the note and the readers of the
            // record (the main screen's power) have it rather than 0.
            v.totalValue = change.newValue;
            if (kind == framework::EntityKind::Kind262)
                engine::Debug::Log("own character: power " + std::to_string(v.totalValue));
            framework::Send(entity_names::kTotalValue, v.totalValue);
            break;
        case 4:
            v.actionLock = change.value;
            break;
        case 6:
            // The value comes in hundredths: 250 means a speed of 2.5. The record keeps it even
            // when SetMoveSpeed turns it down because movement is locked.
            v.speed = double(change.value) / 100.0;
            SetMoveSpeed(v.speed);
            break;
        case 7:
            if (auto* player = dynamic_cast<framework::PlayerData*>(data.get())) {
                player->PkMode = change.value;
                if (IsLocalPlayer()) rules.RefreshPkMode(change.value);
            }
            break;
        default:
            break;
    }
}

void ActorEntity::OnAttributeMessage(const net::Msg0058& message) {
    if (!message.change) return;
    // An id that is not in the registry, or that belongs to something other than an actor, is
    // passed over silently.
    if (auto actor = std::dynamic_pointer_cast<ActorEntity>(ui::EntityRegistry::Get(message.entityId)))
        actor->ApplyAttributeChange(*message.change);
}

void ActorEntity::StartSlowMotionOn(int64_t entityId) {
    auto actor = std::dynamic_pointer_cast<ActorEntity>(ui::EntityRegistry::Get(entityId));
    if (!actor) return;
    auto* slowMotion = engine::Service<ISlowMotion>::Get();
    if (!slowMotion) return;
    slowMotion->SetScale(kSlowMotionScale);
    slowMotion->Trigger(actor);
}

bool ActorEntity::IsTargetable() const {
    const ActorData& v = Values();
    if (v.areaRule == 1 && Rules().MapBandRuleApplies()) return false;
    if (dead) return false;
    // The flag is tested only when there is a record; a missing record does not by itself rule the
    // actor out.
    if (const framework::EntityData* data = GetData(); data && !data->enabledFlag) return false;
    return !v.untargetable;
}

bool ActorEntity::IsAnimationLocked() const {
    ui::ModelAnimator* holder = GetModelHolder();
    // An action lock of 0 settles it: the pose tests below count only for a record that asks for
    // locking.
    if (Values().actionLock == 0 || !holder) return false;
    if (holder->GetState() == 2) return true;
    // The value applied is the action number (mode x 1000 + state).
    if (holder->GetAppliedValue() > 10000) return true;
    engine::Animator* animator = holder->GetAnimator();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(entity_names::kLockedAnimatorState);
}

void ActorEntity::SetModelPartsVisible(bool visible) {
    // Compares with the flag and not with the children, so a call with the same value does not
    // touch them. The flag changes even without a model. Just the direct children are switched,
    // which hides what hangs below them too.
    if (visible == partsVisible) return;
    partsVisible = visible;
    if (!modelObject) return;
    engine::Transform* t = modelObject->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(visible);
}

void ActorEntity::OnDeathComplete() {
    if (!dead) return;
    if (Values().deathReaction == 4 && rootObject) rootObject->SetActive(false);
    IActorRules& rules = Rules();
    if (data && data->EntityId != 0 && rules.SelectedTargetId() == data->EntityId) {
        // The selected id is cleared before the notification, so its receivers do not read the
        // dead actor as the selected target.
        rules.SetSelectedTargetId(0);
        framework::Facade::InstanceBase().SendNotification(entity_names::kTargetDied);
        rules.DropSelectedTarget();
        rules.ShowNextTarget();
    }
}

// ---------------------------------------------------------------- sequences

void ActorEntity::StartLeap(float x, float y, float z) {
    // A leap already under way to this point, or one to where the actor stands, is ignored.
    // Otherwise the same request coming twice would add the listeners and the camera again.
    if ((leapTarget.x == x && leapTarget.y == y) || (position.x == x && position.y == y)) return;
    // Other actors, and an own character whose movement is locked, are put on the point at once,
    // with no camera and no ticks.
    if (movementLocked || !IsLocalPlayer()) {
        SetMapPosition(WholePoint(x, "leap x"), WholePoint(y, "leap y"));
        return;
    }
    // The leap takes the screen: an open confirmation goes.
    if (ui::ConfirmDialog::isShowing)
        if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance()) dialog->Close();
    Rules().StartLeapCamera(engine::Vector2(x, y), engine::Callback<void()>(this, &ActorEntity::EndLeap));
    SetAnimState(5, 1, false);
    movementLocked = true;
    SceneLookups::leaping = true;
    leapTarget = engine::Vector3(x, y, z);
    rememberedEntity = nullptr;
    tickCounter = 0;
    if (auto* player = dynamic_cast<framework::PlayerData*>(data.get()); player && player->LinkedEntry) {
        rememberedAttachedModel = player->LinkedEntry;
        framework::Facade::InstanceBase().SendNotification(entity_names::kLeapStart);
    }
    SceneChannel()->AddListener(1, 1, framework::ChannelListener(this, &ActorEntity::LeapTakeOff), nullptr, -1);
}

void ActorEntity::LeapTakeOff() {
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &ActorEntity::LeapTakeOff));
    SetDirection(framework::SceneMath::DirectionAngle(position.x, position.y, leapTarget.x, leapTarget.y));
    SetAnimState(SceneState::AlternateLeapPose ? 25 : 5, 1, false);
    SceneChannel()->AddListener(1, 0, framework::ChannelListener(this, &ActorEntity::LeapTick), nullptr, -1);
    if (!takeOffPath.empty()) FollowPath(takeOffPath);
}

void ActorEntity::LeapTick() {
    // before is the count prior to this tick, so the limit strikes on the 61st tick, about two
    // seconds in. It makes the leap end, and the lock with it, even if the actor does not land
    // exactly on the target.
    const int32_t before = tickCounter++;
    if ((leapTarget.x == position.x && leapTarget.y == position.y) || before >= 60) EndLeap();
}

// A glide locks movement and counts ticks like a leap but has no camera and no take-off step.
// GlideTick ends it on arrival or by the same limit, and both kinds share leapTarget and
// tickCounter.
void ActorEntity::StartGlide(float x, float y) {
    leapTarget = engine::Vector3(x, y, 0);
    movementLocked = true;
    tickCounter = 0;
    SceneChannel()->AddListener(1, 0, framework::ChannelListener(this, &ActorEntity::GlideTick), nullptr, -1);
}

void ActorEntity::GlideTick() {
    const int32_t before = tickCounter++;
    if ((leapTarget.x == position.x && leapTarget.y == position.y) || before >= 60) EndGlide();
}

void ActorEntity::EndLeap() {
    // The camera's callback and LeapTick both lead here. The first call clears the lock and the
    // target, which is how the second one is recognised.
    if (!movementLocked && leapTarget == engine::Vector3()) return;  // ended already (camera step and ticks)
    // The maps whose features follow the own character's landing.
    if (int32_t map = 0; SceneState::TryCurrentMapId(map) && map == 30201)
        if (auto* host = engine::Service<ILocalPlayerHost>::Find()) host->RunMap30201Handler();
    if (SceneState::IsMap40001())
        if (auto* module44 = engine::Service<IModule44MapState>::Find())
            module44->OnPointReached(leapTarget.x, leapTarget.y);
    tickCounter = 0;
    // Both listeners go, because the camera may finish before the take-off has replaced one with
    // the other.
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &ActorEntity::LeapTick));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &ActorEntity::LeapTakeOff));
    SetAnimState(0, 1, false);
    if (leapTarget.x != 0 && leapTarget.y != 0)
        SetMapPosition(WholePoint(leapTarget.x, "leap x"), WholePoint(leapTarget.y, "leap y"));
    // Sent while leapTarget still holds the landing point; the next line resets it.
    framework::Send(entity_names::kLeapEnd, leapTarget);
    leapTarget = engine::Vector3();
    movementLocked = false;
    // Must follow the unlocking above, as SetMoveSpeed ignores calls while movement is locked. 0
    // means that no speed was put aside.
    if (savedSpeed != 0) {
        SetMoveSpeed(savedSpeed);
        savedSpeed = 0;
    }
    SceneLookups::leaping = false;
    if (auto* own = dynamic_cast<LocalPlayer*>(this)) {
        own->UpdateCamera();
        AfterLeap();
    }
}

void ActorEntity::AfterLeap() {
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &ActorEntity::AfterLeap));
    if (!IsPlayerKind()) return;
    if (rememberedEntity) {
        afterLeapTarget = rememberedEntity->EntityId;
        framework::Facade::InstanceBase().SendNotification(entity_names::kAfterLeapTarget);
    }
    if (!rememberedAttachedModel) return;
    // Announced before the remembered model is cleared, so a receiver can still read which one is
    // meant.
    framework::Facade::InstanceBase().SendNotification(entity_names::kLeapRemount);
    rememberedAttachedModel = nullptr;
}

void ActorEntity::EndGlide() {
    tickCounter = 0;
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &ActorEntity::GlideTick));
    SetAnimState(0, 1, false);
    SetMapPosition(WholePoint(leapTarget.x, "glide x"), WholePoint(leapTarget.y, "glide y"));
    movementLocked = false;
    leapTarget = engine::Vector3();
}

// The actor counts as arrived at once: record, position and destination take the end point now,
// and only the root object travels there over the given time. The path is stopped first so that
// walking does not pull at the same object.
void ActorEntity::TweenTo(const std::string& completion, float x, float y, float time) {
    if (!rootObject) return;
    const int32_t wholeX = engine::CheckedInt<int32_t>(x, "actor", "tween x");
    const int32_t wholeY = engine::CheckedInt<int32_t>(y, "actor", "tween y");
    if (data) {
        data->MapX = wholeX;
        data->MapY = wholeY;
    }
    position = engine::Vector2(float(wholeX), float(wholeY));
    destination = position;
    Stop();
    // The arguments are pairs of a name and its value, so an addition must come as two entries; an
    // empty completion leaves out the last pair.
    std::vector<engine::Value> args{"duration", time, "position", engine::Vector3(position.x, 0, position.y),
                                    "local",    true};
    if (!completion.empty()) {
        args.emplace_back("onend");
        args.emplace_back(completion);
    }
    tween::TweenEngine::StartMove(rootObject, tween::TweenEngine::BuildArgs(args));
}

// ---------------------------------------------------------------- actions

void ActorEntity::OnActionHit() {
    // A shared copy, because ApplyActionEffect may put another record in currentAction while this
    // one is still in use.
    auto action = Values().currentAction;
    if (!action) return;
    if (action->shake && action->shakeTime > 0) Rules().ShakeCameraBy(action->shakeStrength, action->shakeTime);
    ApplyActionEffect(*action);
}

namespace {

// A display mode for an entity of the registry (players have their own).
void SetDisplayMode(SceneEntity* entity, int32_t mode) {
    // A player is asked for first so that its own version runs. A null entity, or one that is no
    // actor, fails both casts and is left alone.
    if (auto* player = dynamic_cast<PlayerEntity*>(entity))
        player->ApplyDisplayMode(mode);
    else if (auto* actor = dynamic_cast<ActorEntity*>(entity))
        actor->ApplyDisplayMode(mode);
}

// The mask parts of a lingering action's effect and of a timed one's.
constexpr int32_t kLingeringParts = SceneSharedFlags::kLaunchPart;
constexpr int32_t kTimedParts = SceneSharedFlags::kHitPart | SceneSharedFlags::kFourthPart;

// The own character's fights mark their participants: the own casts' targets
// in the target mode, a caster that strikes the own character in the caster mode.
void MarkParticipants(int64_t casterId, SceneEntity* caster, const std::vector<int64_t>& targetIds) {
    const int64_t ownId = ActorEntity::OwnId();
    // Without an own character there is no fight of its own to mark, and an id of 0 must not match
    // a cast that has no caster.
    if (ownId == 0) return;
    if (casterId == ownId) {
        for (int64_t id : targetIds)
            if (auto target = std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(id)))
                SetDisplayMode(target.get(), entity_names::kTargetDisplayMode);
    } else if (std::find(targetIds.begin(), targetIds.end(), ownId) != targetIds.end()) {
        SetDisplayMode(caster, entity_names::kCasterDisplayMode);
    }
}

}  // namespace

void ActorEntity::MarkSkillParticipants(const SkillRequest& record) {
    const std::shared_ptr<SceneEntity> casterEntity = record.caster.lock();
    auto* caster = dynamic_cast<PlayerEntity*>(casterEntity.get());
    if (caster && caster->displayMode == Rules().HiddenDisplayMode()) return;
    // While the frame rate is low, only the own character's casts show.
    const ICastStage* stage = engine::Service<ICastStage>::Find();
    if (stage && stage->FrameRate() < stage->LowFrameRate() && record.casterId != OwnId()) return;
    MarkParticipants(record.casterId, casterEntity.get(), record.targetIds);
    // A record of the launch mode plays its one launch (or hit) effect.
    if (record.castEffectMode == 1)
        SceneSharedFlags::PlayCastEffect(record);
    else
        SceneSharedFlags::PlayCastEffects(record, kTimedParts);
}

void ActorEntity::ApplyActionEffect(const ActionRecord& action) {
    auto caster = action.caster.lock();
    if (auto* player = dynamic_cast<PlayerEntity*>(caster.get());
        player && player->displayMode == Rules().HiddenDisplayMode())
        return;
    // The data's action decides (the own character may hand in another).
    auto current = Values().currentAction;
    const ActionRecord& decisive = current ? *current : action;
    // Hiding and lingering follow the decisive record, while participants and effects come from
    // the action handed in. The two differ when a caller passes an action other than the current
    // one.
    if (decisive.hideCasterParts) SetModelPartsVisible(false);
    if (decisive.lingering) {
        MarkParticipants(action.casterId, caster.get(), action.targetIds);
        if (action.cast) SceneSharedFlags::PlayCastEffects(*action.cast, kLingeringParts);
        // Leaves before the timer below is set: a lingering action has no timed end, and parts it
        // hid are shown again by OnActionEnd.
        return;
    }
    // A timed cast: its participants marked and its effects played as its
    // record says.
    if (action.cast)
        MarkSkillParticipants(*action.cast);
    else
        MarkParticipants(action.casterId, caster.get(), action.targetIds);
    // If the action handed in is the current one its pointer stays, otherwise a copy becomes
    // current. RestoreModelParts reads this record when its timer fires.
    Values().currentAction = current && current.get() == &action ? current : std::make_shared<ActionRecord>(action);
    // The effect's end: the parts it hid come back.
    const int32_t ticks = engine::CheckedInt<int32_t>(action.duration * 30, "actor", "action duration");
    SceneChannel()->AddListener(ticks, 1, framework::ChannelListener(this, &ActorEntity::RestoreModelParts), nullptr,
                                -1);
}

void ActorEntity::OnActionEnd() {
    // A pending completion (an attached effect waiting for the action's end) first.
    if (detachCallback) {
        // Moved out before the call, so a callback that sets a new one does not have it wiped
        // afterwards.
        framework::GameDelegate done = std::move(detachCallback);
        detachCallback = nullptr;
        if (done.IsAlive()) done();
    }
    ActorData& v = Values();
    if (dead) {
        // With reaction 2 the body waits for the timer set in PlayDeathReaction, so nothing is
        // hidden here.
        if (v.deathReaction == 2) return;
        // A monster already in the death state has finished its fall and disappears. Any other
        // dead actor is first put into that state.
        if (animState == 4 && data && data->Kind == framework::EntityKind::Kind261) {
            if (rootObject) rootObject->SetActive(false);
        } else {
            SetAnimState(4, 1, false);
        }
        return;
    }
    if (!partsVisible) SetModelPartsVisible(true);
    // A waiting target comes before everything below: ActOnTarget takes over, and the current
    // action and the waiting cast stay as they are.
    if (auto target = pendingTarget.lock()) {
        ActOnTarget(target);
        return;
    }
    if (modelObject) SetAnimState(0, 1, false);
    if (IsLocalPlayer() && Rules().CurrentSkillId() != entity_names::kNoRefreshSkill)
        SceneChannel()->AddListener(6, 1, framework::ChannelListener(&ActorEntity::RefreshMainPanelNow), nullptr, -1);
    v.currentAction = nullptr;
    v.currentCast = nullptr;
    if (waitingCast) {
        // Taken out of the member and started last. StartAction sets currentAction and
        // currentCast, so starting it before they are cleared above would lose the new cast.
        auto next = std::move(waitingCast);
        waitingCast = nullptr;
        StartAction(next);
    }
}

void ActorEntity::StartAction(const std::shared_ptr<SkillRequest>& cast) {
    if (!cast) return;
    ActorData& v = Values();
    v.currentCast = cast;
    actionCounter = 0;
    auto record = std::make_shared<ActionRecord>();
    record->actionId = cast->skillId;
    record->casterId = cast->casterId;
    record->targetIds = cast->targetIds;
    // A cast with a launch effect lingers: its effect has no timed end.
    // One of a skill with the marker property hides the caster's parts
    // while it runs; a timed effect lasts the cast's play value A, in
    // seconds.
    record->lingering = cast->launch;
    record->hideCasterParts = cast->flagA;
    record->duration = cast->playValueA;
    record->shakeTime = cast->shakeTime;
    record->shakeStrength = cast->shakeAmount;
    record->shake = cast->shakeTime > 0;
    record->caster = cast->caster;
    record->cast = cast;
    v.currentAction = record;
    // Forgets a target waiting from before this cast; otherwise OnActionEnd would turn to it when
    // this cast ends.
    pendingTarget.reset();
    // A cast aimed at the actor's own spot has no direction, so the facing is kept.
    if (cast->point != position)
        SetDirection(framework::SceneMath::DirectionAngle(position.x, position.y, cast->point.x, cast->point.y));
    SetAnimState(cast->animationId, cast->comboStep, false);
    // Reads currentAction for the sound's name and so has to come after the record is stored.
    PlayTypeSound(v);
    if (!cast->secondText.empty()) PlayCastEffect(cast);
}

void ActorEntity::PlayTypeSound(ActorData& values) {
    if (values.typeValue != 1 || !values.currentAction) return;
    Rules().PlaySound(std::to_string(values.currentAction->actionId));
}

void ActorEntity::PlayEffect(const SkillRequest& effect) {
    const int64_t ownId = OwnId();
    // While there is no own character, every effect falls under the setting for others.
    const bool own = ownId != 0 && effect.casterId == ownId;
    if (DisplaySetting(own ? &ISceneDisplaySettings::HideOwnEffects : &ISceneDisplaySettings::HideOthersEffects))
        return;
    // A caster that has left the scene plays nothing.
    const std::shared_ptr<SceneEntity> owner = effect.CasterOr(shared_from_this());
    if (!owner) return;
    SceneEffectRegistry::Instance().Play(owner, effect.secondText, 0, nullptr, 0);
}

void ActorEntity::OnHit(const std::shared_ptr<SkillRequest>& hit) {
    // Kept for every kind of actor, before any test: Die checks it to decide on the reaction, and
    // KnockBackPoint takes the attacker, type and skill from it.
    lastHit = hit;
    if (!data || data->Kind != framework::EntityKind::Kind261 || !modelObject) return;
    StartHitFlash();
    if (dead) {
        PlayDeathReaction();
        return;
    }
    const ActorData& v = Values();
    ui::ModelAnimator* holder = GetModelHolder();
    // The hit pose is shown only over the standing state, so a hit does not cut off a walk or an
    // action.
    if ((!holder || holder->GetState() == 0) && v.playsHitPose) SetAnimState(3, 1, false);
    if (!hit || !v.canBeKnockedBack || KnockBackSettings::maximum < 1 || hit->castValue != 2) return;
    auto attacker = AttackerOf(*hit);
    if (!attacker) return;
    // PointBehind steps back from the facing direction, so the turn has to come first. Facing an
    // attacker at 0 degrees from (200, 100), a distance of 60 leads to (140, 100), away from the
    // attacker.
    SetDirection(
        framework::SceneMath::DirectionAngle(position.x, position.y, attacker->position.x, attacker->position.y));
    const int32_t distance = engine::Random::Range(KnockBackSettings::minimum, KnockBackSettings::maximum);
    const engine::Vector2 target = WalkableTowards(position, PointBehind(float(distance)));
    MoveToPoint(target.x, target.y, -1);
}

void ActorEntity::MoveToPoint(float x, float y, int32_t mode) {
    KnockBackTo(x, y, mode, entity_names::kKnockBackMove, entity_names::kHitKnockBackSeconds);
}

void ActorEntity::DropLinkedTarget() {
    // Taken off the channel first, so that this runs once whichever of the returns below is taken.
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &ActorEntity::DropLinkedTarget));
    if (!linkedRecord) return;
    auto* host = engine::Service<IEffectHost>::Get();
    if (!host) return;
    std::shared_ptr<SceneEntity> entity = host->FindEntity(linkedRecord->FirstTargetId());
    if (!entity || !entity->IsActor() || host->IsMarkedCode(linkedRecord->code)) return;
    host->ApplyHitEffects(*linkedRecord, *entity);
}

void ActorEntity::OnActionFinished(int32_t actionId, int32_t mode) {
    busy = false;
    if (mode == 1 && currentEffect) currentEffect->Stop();
    if (dead) {
        SetAnimState(4, 1, false);
        return;
    }
    if (auto target = pendingTarget.lock()) {
        ActOnTarget(target);
        return;
    }
    ActorData& v = Values();
    // Another id means a newer action has begun in the meantime; the late end of the old one must
    // not clear it.
    if (v.currentAction && v.currentAction->actionId != actionId) return;
    v.currentAction = nullptr;
    // An actor with path left goes back to walking and not to standing, so it does not slide along
    // in the idle pose.
    SetAnimState(HasPath() ? 1 : 0, 1, false);
    if (IsLocalPlayer())
        SceneChannel()->AddListener(6, 1, framework::ChannelListener(&ActorEntity::RefreshMainPanelNow), nullptr, -1);
}

void ActorEntity::RefreshMainPanelNow() { Rules().RefreshMainPanel(); }

void ActorEntity::RestoreModelParts() {
    auto action = Values().currentAction;
    if (partsVisible && !(action && action->hideCasterParts)) return;
    SetModelPartsVisible(true);
    // Cleared even if the parts were visible all along: the timer may fire before the action's
    // hit, and the same record should not hide them after its time is over.
    if (action) action->hideCasterParts = false;
}

// ---------------------------------------------------------------- display and events

void ActorEntity::ApplyDisplayMode(int32_t mode) {
    displayMode = mode;
    const int32_t hidden = Rules().HiddenDisplayMode();
    if (mode != hidden) {
        if (hiddenPart) hiddenPart->SetActive(true);
        return;
    }
    // The part found by an earlier call is switched off again without another search of the model.
    if (hiddenPart) {
        hiddenPart->SetActive(false);
        return;
    }
    if (!modelObject) return;
    std::string attached;
    if (auto* player = dynamic_cast<framework::PlayerData*>(data.get());
        player && data->Kind == framework::EntityKind::Kind259 && player->LinkedEntry &&
        player->LinkedEntry->ModelName) {
        attached = *player->LinkedEntry->ModelName;
        // tolower takes the character as unsigned char, since a negative char value, as in
        // non-ASCII names, is undefined for it.
        std::transform(attached.begin(), attached.end(), attached.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        attached += entity_names::kAttachedPartSuffix;
    }
    engine::Transform* t = modelObject->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        const std::string& name = child->name();
        // The body, the attached model and children with the keep marker in their name stay
        // visible; the first kind of match needs the exact name, the marker may stand anywhere.
        if (name == entity_names::kBodyPartName || (!attached.empty() && name == attached)) continue;
        if (name.find(entity_names::kKeepMarker) != std::string::npos) continue;
        child->SetActive(false);
        hiddenPart = engine::Handle<engine::GameObject>(child);
    }
}

// Walks the whole tree. An object with neither a renderer nor particles keeps its state, but its
// children are still visited, including those below an object just switched off.
void ActorEntity::SetEffectsActive(engine::Transform* t, bool on) {
    if (!t) return;
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (child->gameObject()->GetComponent<engine::Renderer>())
            child->gameObject()->SetActive(on);
        else if (child->gameObject()->GetComponent<engine::ParticleSystem>())
            child->gameObject()->SetActive(on);
        if (child->childCount() > 0) SetEffectsActive(child, on);
    }
}

void ActorEntity::SetSelected(bool flag) {
    if (flag == selected) return;
    SceneEntity::SetSelected(flag);
    if (!flag) {
        if (selectionMarker) engine::Object::Destroy(selectionMarker->gameObject());
        selectionMarker = nullptr;
        return;
    }
    if (!modelObject || !data) return;
    const char* sprite = nullptr;
    const int32_t kind = data->Kind;
    if (kind == framework::EntityKind::Kind261 || kind == framework::EntityKind::Kind259) {
        // Kind261 and Kind259 get the hostile marker when they can be attacked. Otherwise Kind259
        // gets the neutral one and Kind261 none. The notification goes out even if no anchor for
        // the marker is found below.
        if (Rules().CanAttack(*this)) {
            Post(entity_names::kTargetSelected, data);
            sprite = entity_names::kHostileMarker;
        } else if (kind == framework::EntityKind::Kind259 && !Rules().CanAttack(*this)) {
            sprite = entity_names::kNeutralMarker;
        }
    } else if (kind == framework::EntityKind::Kind257) {
        sprite = entity_names::kNeutralMarker;
    }
    if (!sprite) return;
    engine::Transform* anchor = modelObject->transform()->Find(entity_names::kMarkerAnchor);
    // Models without the anchor borrow one from the tree of the name label, two levels up; if that
    // fails too, the actor is selected without a marker.
    if (!anchor && nameLabel) {
        engine::Transform* up = nameLabel->transform()->parent();
        if (up) up = up->parent();
        if (up) anchor = up->Find(entity_names::kMarkerAnchorAlt);
    }
    if (!anchor) return;
    selectionMarker = ui::UIFactory::CreateButton(anchor->gameObject(), sprite, 0, 0);
}

void ActorEntity::OnModelLoaded(framework::LoadParam& bundle) {
    SceneEntity::OnModelLoaded(bundle);
    if (int32_t map = 0;
        SceneState::TryCurrentMapId(map) && map == 10200 && data && data->Kind == framework::EntityKind::Kind100)
        OnDisplayMark(displayMark);
}

void ActorEntity::SetDirection(int32_t angle) {
    if (movementLocked) return;
    SceneEntity::SetDirection(angle);
}

void ActorEntity::OnModelReady() {
    CreateFootMarker();
    // The model's clips call the actor's hooks by name (once per model).
    if (modelObject && !modelObject->GetComponent<ActorAnimationEvents>()) AttachAnimationEvents();
    // The kinds refresh their selection display.
    SetSelected(selected);
    // A record without a maximum (a plain character) is not dead.
    if (dead || (GetActorData() && Values().hp <= 0 && Values().maxHp > 0)) PlayDeathReaction();
}

void ActorEntity::CreateFootMarker() {
    if (!modelObject) return;
    engine::Transform* point = modelObject->transform()->Find(entity_names::kMarkerAnchor);
    if (!point) return;
    // The anchor is turned even when no foot marker follows, because SetSelected hangs its own
    // marker under the same point.
    point->SetLocalEulerAngles(engine::Vector3(0, 90, 0));
    if (Values().noMarker || (data && TextRules::IsObject(*data))) return;
    if (footMarker) return;
    auto sprite = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(modelObject.get());
    if (!sprite) return;
    sprite->SetAtlas(ui::UIAssets::GetAtlasC());
    sprite->SetSpriteName(entity_names::kFootMarkerSprite);
    sprite->transform()->SetParent(point, false);
    sprite->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    footMarker = sprite;
    // SetMarkerVisible may have been called before the marker existed; its flag is applied here.
    if (!markerVisible) sprite->gameObject()->SetActive(false);
}

void ActorEntity::SetMarkerVisible(bool flag) {
    markerVisible = flag;
    if (footMarker) footMarker->gameObject()->SetActive(flag);
}

// ---------------------------------------------------------------- hits and death

void ActorEntity::StartHitFlash() {
    // savedShaders also tells that a flash is running. A hit during one is ignored: starting again
    // would save the flash shader as the original, and the model would keep it for good.
    if (savedShaders || !modelObject) return;
    static engine::Handle<engine::Shader> flash;
    if (!flash) flash = engine::Shader::Find(entity_names::kFlashShader);
    const ActorData& v = Values();
    // Values from 2 up use style 1, so type 0 gives 0, 1 gives 1 and 5 gives 1. The result indexes
    // the colour and duration tables, which is why it has to stay 0 or 1.
    flashStyle = v.typeValue < 2 ? v.typeValue : 1;
    if (flashStyle < 0) flashStyle = 0;  // a negative server value: the first style
    static const engine::Color kColors[2] = {engine::Color(156 / 255.0f, 156 / 255.0f, 156 / 255.0f, 1),
                                             engine::Color(171 / 255.0f, 0, 0, 0)};
    engine::Transform* t = modelObject->transform();
    // One slot per child, by index, for UpdateHitFlash to restore from; a child without a material
    // leaves its slot empty. The order of the children must therefore not change during a flash.
    savedShaders.emplace(std::size_t(t->childCount()));
    for (int32_t i = 0; i < t->childCount(); ++i) {
        auto renderer = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>();
        auto material = renderer ? renderer->material() : nullptr;
        if (!material) continue;
        auto texture = material->mainTexture();
        (*savedShaders)[std::size_t(i)] = material->shader();
        if (flash) material->SetShader(flash);
        material->SetMainTexture(texture);
        material->SetColor(entity_names::kFlashColorProperty, kColors[flashStyle]);
        material->SetFloat(entity_names::kFlashStrengthProperty, 5.0f);
        if (flashStyle == 0) material->SetColor(engine::Color(188 / 255.0f, 188 / 255.0f, 188 / 255.0f, 1));
    }
    flashTicks = kFlashDuration[std::size_t(flashStyle)];
}

// Counts down first, so it belongs to a running flash. With a duration of 10 and a hold of 3,
// ticks 9 and 8 leave the full flash, 7 down to 1 fade it, and 0 puts the saved shaders back.
void ActorEntity::UpdateHitFlash() {
    --flashTicks;
    if (!modelObject) {
        flashTicks = 0;
        savedShaders.reset();
        return;
    }
    const std::size_t style = std::size_t(flashStyle);
    if (flashTicks > kFlashDuration[style] - kFlashHold[style]) return;
    engine::Transform* t = modelObject->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        auto renderer = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>();
        auto material = renderer ? renderer->material() : nullptr;
        if (!material) continue;
        if (flashTicks != 0) {
            if (style == 0) {
                material->SetFloat(entity_names::kFlashStrengthProperty, flashTicks * 0.5f / kFlashDuration[0]);
            } else {
                // Colour and strength fade together: 5 ticks left of 10 give f = 0.5, half the red
                // and a strength of 2.5.
                const float f = float(flashTicks) / float(kFlashDuration[1]);
                material->SetFloat(entity_names::kFlashStrengthProperty, flashTicks * 5.0f / kFlashDuration[1]);
                material->SetColor(entity_names::kFlashColorProperty, engine::Color(171 / 255.0f * f, 0, 0, 0));
            }
        } else if (savedShaders && std::size_t(i) < savedShaders->size() && (*savedShaders)[std::size_t(i)]) {
            material->SetShader((*savedShaders)[std::size_t(i)]);
        }
    }
    // Dropping the saved shaders is what lets the next hit flash again.
    if (flashTicks == 0) savedShaders.reset();
}

// Also turns the actor towards the attacker, so that back means away from it. Without a known hit
// the point is 6 units back and not checked against the walk data.
engine::Vector2 ActorEntity::KnockBackPoint() {
    if (!lastHit) return PointBehind(6);
    if (auto attacker = AttackerOf(*lastHit))
        SetDirection(
            framework::SceneMath::DirectionAngle(position.x, position.y, attacker->position.x, attacker->position.y));
    const int32_t t = int32_t(framework::SceneMath::TileWidth);
    const int32_t type = lastHit->castValue;
    // Stands for a basic attack whose type is none of 1, 2 and 3. With tiles 20 wide, types 1 and
    // 2 give a distance between 120 and 140, and type 3 or any other skill one between 140 and
    // 160.
    float distance = 6;
    if (BasicAttackSkills::Contains(lastHit->skillId) && (type == 1 || type == 2))
        distance = float(engine::Random::Range(6 * t, 7 * t));
    else if (!BasicAttackSkills::Contains(lastHit->skillId) || type == 3)
        distance = float(engine::Random::Range(7 * t, 8 * t));
    return WalkableTowards(position, PointBehind(distance));
}

void ActorEntity::PlayDeathReaction() {
    // Both are needed: an actor that reached the death state without a model has shown nothing
    // yet, so the reaction is played again once OnModelReady has one.
    if (modelObject && animState == 4) return;
    switch (Values().deathReaction) {
        case 1: {
            const engine::Vector2 p = KnockBackPoint();
            KnockBackTo(p.x, p.y, -1, entity_names::kKnockBackMove, 0.6f);
            break;
        }
        case 4: {
            const engine::Vector2 p = KnockBackPoint();
            // The same throw as reaction 1 in a twelfth of the time; OnDeathComplete then hides
            // the root object for this reaction.
            KnockBackTo(p.x, p.y, -1, entity_names::kKnockBackMove, 0.05f);
            break;
        }
        case 2:
            // The effect comes 77 ticks later, about 2.6 seconds, and hides the body itself.
            SceneChannel()->AddListener(77, 1, framework::ChannelListener(this, &ActorEntity::PlayDeathEffect), nullptr,
                                        -1);
            break;
        case 5:
            PlayDeathEffect();
            break;
        default:
            break;
    }
    PlayDeathSound();
    // Last, because animState 4 is what turns further calls away at the top; the reaction number
    // goes along as the animation's mode.
    SetAnimState(4, Values().deathReaction, false);
}

void ActorEntity::PlayDeathEffect() {
    if (!rootObject) return;
    rootObject->SetActive(false);
    SceneEffectRegistry::Instance().Play(shared_from_this(), entity_names::kDeathEffect, 0, nullptr, 0);
}

void ActorEntity::PlayDeathSound() {
    static constexpr const char* kSounds[4] = {entity_names::kDeathSound1, entity_names::kDeathSound2,
                                               entity_names::kDeathSound3, entity_names::kDeathSound4};
    const int32_t n = Values().deathSound;
    // Sounds are numbered from 1, so 3 takes the entry at index 2. Any number outside 1 to 4 is
    // silent.
    if (n >= 1 && n <= 4) Rules().PlaySound(kSounds[n - 1]);
}

void ActorEntity::NotifyLowHealth() {
    const ActorData& v = Values();
    if (v.maxHp <= 0) return;                        // no maximum, no share
    // Health of 109 out of 1000 is a share of 10.9 and is announced; 120 out of 1000 is not.
    if (float(v.hp) / float(v.maxHp) * 100 < 11.0f)  // a whole share of at most 10
        framework::Facade::InstanceBase().SendNotification(entity_names::kLowHealth);
}

void ActorEntity::Show() {
    SceneEntity::Show();
    if (Rules().ActorLabelsHidden()) SetLabelVisible(false);
}

void ActorEntity::SetLabelVisible(bool visible) {
    if (nameLabel && nameLabel->activeSelf() != visible) nameLabel->SetActive(visible);
}

void ActorEntity::AttachAnimationEvents() {
    if (!modelObject) {
        engine::Debug::Log("actor: no model for the animation events");
        return;
    }
    if (modelObject->GetComponent<ActorAnimationEvents>()) {
        engine::Debug::LogWarning("actor: the model has its animation events already");
        return;
    }
    eventReceiver = modelObject->AddComponent<ActorAnimationEvents>();
    // The receiver refers to the actor weakly and its handlers lock it, so a model does not keep
    // its actor alive and an event after the actor is gone does nothing.
    eventReceiver->owner = std::static_pointer_cast<ActorEntity>(shared_from_this());
}

void ActorEntity::Destroy() {
    // Stopped while the model still holds them, so that they leave it before
    // the root goes and stay usable for the next entity.
    if (data) SceneEffectRegistry::Instance().StopAllOf(data->EntityId);
    SceneEntity::Destroy();
}

void ActorAnimationEvents::RegisterTypes() {
    // Handlers are looked up by these strings, so a string has to stay as the clips spell it even
    // if the C++ method is renamed.
    engine::Class<ActorAnimationEvents>("ActorAnimationEvents")
        .Base<engine::MonoBehaviour>()
        .Method("OnEvent1", &ActorAnimationEvents::OnEvent1)
        .Method("OnEvent2", &ActorAnimationEvents::OnEvent2)
        .Method("OnEvent3", &ActorAnimationEvents::OnEvent3)
        .Method("OnEvent4", &ActorAnimationEvents::OnEvent4)
        .Method("OnEvent5", &ActorAnimationEvents::OnEvent5)
        .Method("OnEvent6", &ActorAnimationEvents::OnEvent6)
        .Method("OnEvent7", &ActorAnimationEvents::OnEvent7);
}

void ActorAnimationEvents::OnEvent1() {
    if (auto o = owner.lock()) o->OnAnimationEvent1();
}
void ActorAnimationEvents::OnEvent2() {
    if (auto o = owner.lock()) o->OnAnimationEvent2();
}
void ActorAnimationEvents::OnEvent3() {
    auto o = owner.lock();
    // The record is needed for the actor's handler alone; the callback below runs even when the
    // actor or its record is gone.
    if (o && o->GetData()) o->OnAnimationEvent3();
    // Only a receiver set up for it has a callback; the game's actors have
    // none, and their death falls end in this event: raising here would put
    // an error in the log at every death.
    if (callback) callback();
}
void ActorAnimationEvents::OnEvent4() {
    if (auto o = owner.lock()) o->OnAnimationEvent4();
}
void ActorAnimationEvents::OnEvent5() {
    if (auto o = owner.lock()) o->OnAnimationEvent5();
}
void ActorAnimationEvents::OnEvent6() {
    // Only state 6 is ended here, so a late event from that clip does not break off a state set
    // since.
    if (auto o = owner.lock(); o && o->animState == 6) o->SetAnimState(0, 1, false);
}
void ActorAnimationEvents::OnEvent7() {
    if (auto o = owner.lock(); o && o->IsPlayerKind()) o->OnWeaponEvent();
}

void ActorEntity::SnapAndReport(const std::string& completion, float x, float y) {
    // The move and the request use the same whole numbers, so the actor is shown at the very point
    // that is reported.
    const engine::Vector2 centre = ui::WalkGrid::SnapToCellCenter(x, y);
    const int32_t cx = engine::CheckedInt<int32_t>(centre.x, "actor", "snap x"),
                  cy = engine::CheckedInt<int32_t>(centre.y, "actor", "snap y");
    MoveToPointAnimated(float(cx), float(cy), -138.0f, completion, entity_names::kPointMoveEffect);
    // The request names the own character and the current skill itself.
    framework::SceneRequests::SendPointRequest(data ? data->EntityId : 0, float(cx), float(cy));
}

// An actor's record holds the values itself; for a player's record they are kept by its entity,
// which is looked up by id. Other records, and null, give null. The pointer is borrowed from the
// record or the entity, so use it at once and do not store it.
const ActorData* ActorValuesOf(const framework::EntityData* record) {
    if (!record) return nullptr;
    if (const auto* actor = dynamic_cast<const ActorData*>(record)) return actor;
    if (!dynamic_cast<const framework::PlayerData*>(record)) return nullptr;
    const auto entity = std::dynamic_pointer_cast<ActorEntity>(ui::EntityRegistry::Get(record->EntityId));
    // Only the entity of this very record: another one under the id is not it.
    if (!entity || entity->data.get() != record) return nullptr;
    return &entity->Values();
}

}  // namespace scene
