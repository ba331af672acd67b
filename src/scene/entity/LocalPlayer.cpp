/*
 * Runs the player's own character: it turns a chosen target into a walk, reports that walk to the
 * server and performs an action at its end. SetTarget picks an action mode from the entity's kind,
 * and MoveTo stores target and actionMode, then either acts at once or starts walking. Tick
 * watches for an early stop; that stop and the end of the path both go through OnArrived to
 * PerformAction, which reads the stored target and mode. The move reports draw on the waypoint
 * lists that the walk uses up. Death and revival are a separate path, where Die looks up an
 * outcome by map id and shows it. There is one shared instance, and the game around it is reached
 * through Host().
 */
#include "scene/entity/LocalPlayer.h"

#include <charconv>
#include <cmath>

#include "boot/start/CameraRig.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "scene/SceneChannel.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillRecords.h"
#include "scene/entity/BasicSceneEntity.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/entity/SceneLookups.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/popup/CountdownActionPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/WalkGrid.h"
#include "ui/widgets/ModelAnimator.h"

namespace scene {

namespace {

// The service is looked up on each call, so a host registered later is picked up. Without one, a
// plain ILocalPlayerHost with the default behaviour answers, which is why callers need no null
// check.
ILocalPlayerHost& Host() {
    static ILocalPlayerHost fallback;
    auto* host = engine::Service<ILocalPlayerHost>::Find();
    return host ? *host : fallback;
}

// Both ends belong to the range: 22000 and 22099 both lie in InRange(m, 22000, 22099).
bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Id 0 stands for no entity. The result is also null when the registry holds an object of another
// type, so callers have to test it.
std::shared_ptr<SceneEntity> RegisteredEntity(int64_t id) {
    return id != 0 ? std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(id)) : nullptr;
}

// The caster's distance to a point in whole map units.
int32_t DistanceTo(engine::Vector2 from, engine::Vector2 to) {
    return engine::CheckedInt<int32_t>(engine::Vector2::Distance(from, to), "own character", "cast distance");
}

}  // namespace

// The default host shows the popup only if an instance of it exists; otherwise the call has no
// effect.
void ILocalPlayerHost::ShowRevivePopup(int32_t seconds, int32_t mode) {
    if (auto* popup = ui::ConfigDetailPopup::Instance()) popup->Show(seconds, mode);
}

void ILocalPlayerHost::OpenRevivePanel(int32_t seconds, int32_t mode, float x, float y) {
    // The countdown popup: its count, the second button shown by the mode
    // (0 hides it) and where its text stands.
    ui::CountdownActionPopup* popup = ui::CountdownActionPopup::Instance();
    popup->Show(seconds);
    popup->SetSecondButton(mode != 0);
    popup->SetLabelPosition(x, y);
}

void ILocalPlayerHost::CloseRevivePanel() {
    if (auto popup = ui::CountdownActionPopup::instance; popup && popup->isOpen) popup->Close();
}

void ILocalPlayerHost::CloseRevivePopup() {
    if (auto popup = ui::ConfigDetailPopup::instance; popup && popup->isOpen) popup->Close();
    // Runs even when no popup was open, so the remembered death is dropped in either case.
    ui::ConfigDetailPopup::ForgetDeath();
}

// ---------------------------------------------------------------- instance

LocalPlayer& LocalPlayer::Create() {
    // Only the call that makes the instance subscribes, so repeated calls do not subscribe twice.
    // instance_ is set before Subscribe, so the character can already be found while it
    // subscribes.
    if (!instance_) {
        auto player = std::make_shared<LocalPlayer>();
        instance_ = player;
        player->registered_ = true;
        player->Subscribe();
    }
    return *instance_;
}

// Reuses an existing instance, so a second call gives the same character a new record. The steps
// build on one another: the data comes first, then the root object, its placement, the registry
// entry and the model.
LocalPlayer& LocalPlayer::Spawn(const std::shared_ptr<framework::LocalPlayerData>& record) {
    LocalPlayer& player = Create();
    player.SetEntityData(record);
    // The own record's field 14 is the health maximum; the entity keeps it
    // with the health, as another player's entity keeps its record's.
    if (record) player.Values().maxHp = record->Field14;
    player.EnsureRoot();
    player.PlaceAt(player.position.x, player.position.y);
    // An id that is already registered keeps its entry, so spawning again does not add the
    // character twice.
    if (record && !ui::EntityRegistry::Get(record->EntityId)) ui::EntityRegistry::Add(instance_);
    // The model is requested only if it is neither there nor on its way, which keeps a repeated
    // spawn from loading it twice.
    if (!player.modelObject && !player.loadPending) player.Load();
    return player;
}

void LocalPlayer::ResetInstance() {
    // Unsubscribing comes first because another shared pointer may keep the object alive after the
    // reset, and it would then go on receiving events.
    if (instance_) instance_->Unsubscribe();
    instance_.reset();
}

LocalPlayer::LocalPlayer() {
    destination = kNone;
    // Reach per mode, counted in cells; GetActionRange turns it into map units. A mode without an
    // entry here and without a branch of its own there has a reach of 0.
    rangeTable = {{kModeInteract, 3}, {kModeResume, 3}, {kModeFollow, 10},
                  {kModeGo, 3},       {kModeTalk, 3},   {kModeAutoPlay, 2}};
}

LocalPlayer::~LocalPlayer() = default;

// Finds the reach in cells by mode and multiplies it by kReachCell, so a talk with its 3 cells
// reaches 3 * kReachCell map units. Attack and approach take their cells from the current skill
// instead of the table.
int32_t LocalPlayer::GetActionRange(int32_t mode) const {
    ILocalPlayerHost& host = Host();
    int32_t cells = 0;
    auto* own = GetLocalPlayerData();
    const int32_t mapId = own ? own->MapId : 0;
    if (mode == kModeAttack) {
        const int32_t second = host.SkillSecondRange();
        // The second range counts only at combo step 2 and only if it is at least 1. With ranges 3
        // and 5, step 2 gives 5 cells and other steps give 3; with a second range of 0, step 2
        // gives 3 as well.
        cells = host.ComboStep() == 2 && second >= 1 ? second : host.SkillRange();
    } else if (mode == kModeApproach) {
        cells = host.SkillSecondRange();
    } else if (mode == kModeInteract && mapId == 70301) {
        cells = 8;
    } else if (auto it = rangeTable.find(mode); it != rangeTable.end()) {
        cells = it->second;
    }
    return cells * entity_names::kReachCell;
}

// lockOverride lifts only the animation lock; a hidden root, the blocked flag and the record's
// HoldFlag still refuse. Without an own record there is no hold to respect.
bool LocalPlayer::CanAct() const {
    if (!rootObject || !rootObject->activeSelf()) return false;
    if (IsAnimationLocked() && !lockOverride) return false;
    const auto* own = GetLocalPlayerData();
    return !blocked && !(own && own->HoldFlag);
}

// Adds the scene-wide hold to the character's own state. Walking and move reports test this one,
// so they also pause while the scene holds.
bool LocalPlayer::CanPlayerAct() const { return !SceneLookups::SceneHolds() && CanAct(); }

// ---------------------------------------------------------------- walking

void LocalPlayer::Tick() {
    // A standing character skips everything below, the camera included, so code that moves it by
    // other means has to call UpdateCamera itself, as PutBack does.
    if (!moving) return;
    ActorEntity::Tick();
    // Tested again because the base tick may just have ended the walk. The checks below still run
    // for that last step, so the final position is covered too.
    if (moving) CheckEarlyStop();
    UpdateCamera();
    CheckSceneryProximity();
    UpdateScreenEffect();
    if (Host().SpecialMap()) CheckSpecialMapPoints();
}

// ---------------------------------------------------------------- surroundings

namespace {

// The surroundings are tested against the waypoint stored in destination. Only when both of its
// coordinates are -1 does the actual position stand in.
engine::Vector2 StepPoint(const LocalPlayer& p) {
    return p.destination.x == -1 && p.destination.y == -1 ? p.GetPosition() : p.destination;
}

}  // namespace

void LocalPlayer::CheckSceneryProximity() {
    const engine::Vector2 step = StepPoint(*this);
    for (const auto& record : MapSurroundings::scenery) {
        if (!record) continue;
        const float dx = step.x - float(record->MapX), dy = step.y - float(record->MapY);
        // Compares squares to avoid a root: 9025 is 95 * 95. Offsets of 57 and 76 give 3249 + 5776
        // = 9025, which is not greater, so exactly 95 units still counts as near.
        if (dx * dx + dy * dy > 9025.0f) continue;
        // Returning here skips the re-arming at the end of the method. The check is armed again
        // only by a step that has no scenery within 95 units.
        if (!sceneryArmed) return;
        if (auto scenery = std::dynamic_pointer_cast<PlacedSceneryEntity>(ui::EntityRegistry::Get(record->EntityId)))
            scenery->OnInteract();
        return;
    }
    sceneryArmed = true;
}

// A nonzero shape is a circle around MapX, MapY, its edge excluded. Shape 0 is a rectangle from
// MapX, MapY to secondX, secondY: corners (100, 100) and (300, 250) give a width of 200 and a
// height of 150.
bool LocalPlayer::RegionContains(const PlacedObjectData& r, engine::Vector2 p) {
    if (r.shape != 0) {
        const float dx = p.x - float(r.MapX), dy = p.y - float(r.MapY);
        // The square is taken in 64 bits, since a radius of 50000 already gives 2500000000, more
        // than an int32_t holds.
        return dx * dx + dy * dy < float(int64_t(r.radius) * r.radius);
    }
    return engine::Rect(float(r.MapX), float(r.MapY), float(r.secondX - r.MapX), float(r.secondY - r.MapY)).Contains(p);
}

void LocalPlayer::UpdateScreenEffect() {
    const std::string& mapText = framework::SceneMath::MapIdText;
    // Only maps whose id text begins with the digit 1 have screen effects; an empty text is tested
    // first so that its first character is not read.
    if (mapText.empty() || mapText[0] != '1') return;
    const engine::Vector2 step = StepPoint(*this);
    for (const auto& region : MapSurroundings::effectRegions) {
        if (!region || !RegionContains(*region, step)) continue;
        screenEffectRegion = region;
        // A region whose effect failed to load is not asked for again at every step.
        if (screenEffectLoading || region == failedEffectRegion_) return;
        screenEffectLoading = true;
        ReleaseScreenEffect();
        screenEffectRegion = region;
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(region->ModelName.value_or(""), entity_names::kScreenEffectFolder),
            framework::LoadCallback(this, &LocalPlayer::OnScreenEffectLoaded), {},
            framework::LoadStatusCallback(this, &LocalPlayer::OnScreenEffectFailed), {}, 2);
        return;
    }
}

void LocalPlayer::OnScreenEffectLoaded(framework::LoadParam& request) {
    failedEffectRegion_ = nullptr;
    // The region supplies the asset's name, so a load that finishes after the region was cleared
    // creates nothing.
    if (!screenEffectRegion || !request.bundle) return;
    engine::Handle<engine::GameObject> clone =
        InstantiateAsset(request.bundle, screenEffectRegion->ModelName.value_or(""));
    if (!clone) return;
    screenEffect = clone;
    engine::Transform* t = clone->transform();
    // Scale, position and rotation are set while the camera is the parent, so they are relative to
    // the view. Only afterwards does the effect move to the effect parent, or to no parent when
    // none is found.
    if (auto camera = engine::Camera::main()) t->SetParent(camera->transform(), false);
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 180));
    if (auto parent = SceneLookups::FindEffectParent())
        t->SetParent(parent->transform(), true);
    else
        t->SetParent(nullptr, true);
    GameObjectUtil::RefreshShaders(t, false);
}

void LocalPlayer::OnScreenEffectFailed(framework::LoadRequest&) {
    // A failed load would otherwise keep the flag set and block every later effect.
    screenEffectLoading = false;
    // Only one region is remembered, so a second failure replaces the first. The mark is lifted as
    // soon as an effect load succeeds.
    failedEffectRegion_ = screenEffectRegion;
}

void LocalPlayer::ReleaseScreenEffect() {
    if (!screenEffect) return;
    screenEffectLoading = false;
    engine::Object::Destroy(screenEffect.get());
    screenEffect = nullptr;
    if (screenEffectRegion)
        framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(
            screenEffectRegion->ModelName.value_or(""), entity_names::kScreenEffectFolder));
    screenEffectRegion = nullptr;
}

void LocalPlayer::CheckSpecialMapPoints() {
    if (dead || movementLocked) return;
    ILocalPlayerHost& host = Host();
    const bool specialMap = host.SpecialMap();
    if (!specialMap && !host.SecondSpecialMap()) return;
    std::vector<std::shared_ptr<SceneEntity>> points;
    for (int64_t id = entity_names::kSpecialPointFirst; id <= entity_names::kSpecialPointLast; ++id) {
        if (id == entity_names::kSpecialPointSkipped && specialMap) continue;
        // Ids that are not registered at the moment are left out, so the list may be shorter than
        // the id range or empty. It stays in id order, which the choices below depend on.
        if (auto e = std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(id))) points.push_back(e);
    }
    auto distance = [&](const SceneEntity& e) { return engine::Vector2::Distance(position, e.GetPosition()); };
    // After a prompt, no other is sent until the character has left. The flag drops when all
    // points are more than 200 away, or at the third check that finds all but one that far. With 3
    // points, far == 3 clears it at once, while far == 2 has to be seen three times, not
    // necessarily in a row.
    if (specialPromptSent) {
        int32_t far = 0;
        for (const auto& e : points) far += distance(*e) > 200 ? 1 : 0;
        if (far == int32_t(points.size())) {
            specialPromptSent = false;
        } else if (far == int32_t(points.size()) - 1 && ++specialMissCount >= 3) {
            specialPromptSent = false;
            specialMissCount = 0;
        }
        if (specialPromptSent) return;
    }
    auto prompt = [&](const SceneEntity& e) {
        auto* d = dynamic_cast<PlacedObjectData*>(e.GetData());
        if (!d) {
            engine::Debug::LogError("local player: a special point without its placed record");
            return;
        }
        specialPromptSent = true;
        framework::Send(entity_names::kMapPointRequest, engine::Vector2(float(d->secondX), float(d->secondY)));
    };
    // Outside the second special map, the first point in id order closer than 100 is taken, even
    // if a later one is nearer.
    if (!host.SecondSpecialMap()) {
        for (const auto& e : points)
            if (distance(*e) < 100) {
                prompt(*e);
                return;
            }
        return;
    }
    std::shared_ptr<SceneEntity> best;
    float bestDistance = 10000000;
    // Counts how often a nearer point turned up, which tells where the nearest one stands in the
    // list. Distances of 300 and 120 give 2 improvements and pick the second point; 120 and 300
    // give 1 and pick the first.
    int32_t improvements = 0;
    for (const auto& e : points)
        if (distance(*e) < bestDistance) {
            best = e;
            bestDistance = distance(*e);
            ++improvements;
        }
    if (!best) return;
    const float x = position.x, bx = best->GetPosition().x, b = host.SpecialMapBoundary();
    // Each case accepts only a band of x. For a first point at 500 and a boundary of 900, x must
    // lie between 430 and 900. For a second point at 1200, it must lie between 850 and 1250, and
    // auto-play must not be running. Three or more improvements send no prompt.
    if (improvements == 1 && x > std::fabs(bx - 70) && x < b)
        prompt(*best);
    else if (improvements == 2 && x < std::fabs(bx + 50) && x > b - 50 && !host.AutoPlayRunning())
        prompt(*best);
}

void LocalPlayer::SetPath(const std::vector<engine::Vector2>& path) {
    // An empty path only puts the character into its idle pose; the last path and the report state
    // stay as they were.
    if (path.empty()) {
        PlayIdleState();
        return;
    }
    // During an animation lock the path is kept instead of walked. Only one is held, so a newer
    // path replaces the older.
    if (IsAnimationLocked() && !lockOverride) {
        pendingPath = path;
        return;
    }
    if (!data || dead) return;
    lastPath = path;
    // State 2 makes the very next ReportStep send a report, so a new path is announced at its
    // first step.
    reportState = 2;
    FollowPath(path);
}

void LocalPlayer::ApplyPendingPath() {
    if (CanPlayerAct()) return;
    if (pendingPath.empty()) return;
    // The path is taken out before SetPath is called, because SetPath may store a path in
    // pendingPath again, and clearing afterwards would lose it.
    const std::vector<engine::Vector2> path = std::move(pendingPath);
    pendingPath.clear();
    SetPath(path);
}

void LocalPlayer::StopMoving() {
    Stop();
    reportPoints.clear();
}

void LocalPlayer::PutBack(float x, float y) {
    const bool walking = HasPath() || moving;
    // The copy is needed: MoveTo empties the target member before it reads its argument, so
    // handing it the member itself would leave it without a target.
    const Target to = target;
    const int32_t mode = actionMode;
    PlaceAt(x, y);
    reportPoints.clear();
    UpdateCamera();
    // Only a walk that had a target is resumed from the corrected place; a walk without one ends
    // here.
    if (walking && !std::holds_alternative<std::monostate>(to)) MoveTo(to, mode);
}

// reportState counts the steps since the last report, and ReportStep sends again at 2. A start
// with three points covers two steps and sets 0, one with two points covers one step and sets 1,
// and a lone point covers none and sets 2.
void LocalPlayer::ReportPathStart(float x, float y) {
    reportPoints.clear();
    // The first list (remainingPath) holds the point after the next, the
    // second (lookAhead) the next one.
    if (!remainingPath.empty()) {
        reportPoints = {engine::Vector2(x, y), lookAhead.front(), remainingPath.front()};
        reportState = 0;
    } else if (!lookAhead.empty()) {
        reportPoints = {engine::Vector2(x, y), lookAhead.front()};
        reportState = 1;
    } else {
        reportPoints = {engine::Vector2(x, y)};
        reportState = 2;
    }
    SendMoveReport(reportPoints);
}

void LocalPlayer::ReportStep(float x, float y) {
    reportPoints.clear();
    // A report is due: it holds this point and up to two more from the lists. The state goes to 0
    // here and to 1 at the end of the method, so on a long path every second step sends one.
    if (reportState == 2) {
        reportPoints.emplace_back(x, y);
        if (!remainingPath.empty()) {
            reportPoints.push_back(lookAhead.empty() ? remainingPath.front() : lookAhead.front());
            if (!lookAhead.empty()) reportPoints.push_back(remainingPath.front());
        } else if (!lookAhead.empty()) {
            reportPoints.push_back(lookAhead.front());
        }
        reportState = 0;
        // With at most one point left in each list, the report just built already reaches the end
        // of the path. The flag keeps the branch below from reporting that end again.
        endReported = remainingPath.size() <= 1 && lookAhead.size() <= 1;
        SendMoveReport(reportPoints);
    } else if (remainingPath.empty() && lookAhead.empty() && !endReported) {
        reportPoints = {destination, engine::Vector2(x, y)};
        reportState = 0;
        SendMoveReport(reportPoints);
        return;
    }
    ++reportState;
    destination = engine::Vector2(x, y);
}

void LocalPlayer::SendMoveReport(const std::vector<engine::Vector2>& points) {
    // While the character may not act, the report is dropped, not queued; moveReported and the
    // last reported points keep their old values.
    if (!CanPlayerAct()) return;
    moveReported = true;
    lastReportedPoints = points;
    framework::SceneRequests::SendWalkPath(points, GetDirection());
    // The own companion walks the reported route.
    if (auto* companion = dynamic_cast<LinkedActorEntity*>(GetAttachedObject().get())) companion->Follow();
}

// An entity target gives its position at the time of the call, so the point moves with it. The
// result is empty without a target and also once the entity no longer exists.
std::optional<engine::Vector2> LocalPlayer::TargetPoint() const {
    if (auto* p = std::get_if<engine::Vector2>(&target)) return *p;
    if (auto* pair = std::get_if<framework::IndexPair>(&target)) return engine::Vector2(pair->X, pair->Y);
    if (auto entity = TargetEntity()) return entity->GetPosition();
    return std::nullopt;
}

std::shared_ptr<SceneEntity> LocalPlayer::TargetEntity() const {
    // The target holds only a weak reference, so aiming at an entity does not keep it alive; the
    // result is null after it is gone.
    if (auto* e = std::get_if<std::weak_ptr<SceneEntity>>(&target)) return e->lock();
    return nullptr;
}

// Ends a walk as soon as the target is closer than the mode's reach, instead of walking the path
// to its end. The comparison is strict: at exactly the reach the walk goes on.
bool LocalPlayer::CheckEarlyStop() {
    const auto point = TargetPoint();
    if (!point || destination.x == -1) return false;
    if (engine::Vector2::Distance(position, *point) >= float(GetActionRange(actionMode))) return false;
    // The route reported earlier may run beyond this place. A report with the current waypoint as
    // its only point replaces it.
    if (!remainingPath.empty() || !lookAhead.empty()) {
        reportPoints = {destination};
        SendMoveReport(reportPoints);
    }
    // The path is cleared before OnArrived because the action may set the character moving again,
    // and clearing afterwards would wipe that out.
    ClearPath();
    PlayIdleState();
    // Stopping within reach is arriving: the walk's action runs now, as it
    // would at the end of the path (a walk to a partner would otherwise end
    // next to it with nothing done).
    OnArrived();
    return true;
}

void LocalPlayer::SnapToWaypoint() {
    // The base class moves the character onto the waypoint first, so OnArrived measures from the
    // final position.
    PlayerEntity::SnapToWaypoint();
    OnArrived();
}

void LocalPlayer::OnArrived() {
    ILocalPlayerHost& host = Host();
    host.ClearPickedTarget();
    bool act = true;
    // Only a target given as an index pair is checked for distance. A walk to a point or an entity
    // acts wherever it ended.
    if (auto* pair = std::get_if<framework::IndexPair>(&target))
        act =
            engine::Vector2::Distance(position, engine::Vector2(pair->X, pair->Y)) < float(GetActionRange(actionMode));
    // A walk whose target was dropped acts on nothing: the mode left from the
    // last target would run its action again (a talk would reopen).
    if (act && !std::holds_alternative<std::monostate>(target)) PerformAction();
    host.SetIndicatorState(3, false);
}

// An index pair carries the id itself. For an entity, the whole tag must be a number that fits an
// int32_t: "1203" gives 1203, while "12a", an empty tag and a number too large give nothing.
std::optional<int32_t> LocalPlayer::TalkTargetId() const {
    if (auto* pair = std::get_if<framework::IndexPair>(&target)) return pair->Second;
    auto entity = TargetEntity();
    if (!entity || !entity->GetData() || !entity->GetData()->KindText) return std::nullopt;
    // The tag comes from the server: a tag that is no number names no one.
    const std::string& tag = *entity->GetData()->KindText;
    int32_t id = 0;
    auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), id);
    if (error != std::errc() || end != tag.data() + tag.size()) return std::nullopt;
    return id;
}

// Carries out the stored mode on the stored target without checking the distance; callers such as
// MoveTo and OnArrived have done that. The auto-play interruption and the indicator changes happen
// for each mode, even one that has no case below.
void LocalPlayer::PerformAction() {
    ILocalPlayerHost& host = Host();
    host.InterruptAutoPlay();
    host.SetIndicatorState(3, false);
    host.ShowIndicatorAt(false, 0, 0);
    auto entity = TargetEntity();
    auto actor = std::dynamic_pointer_cast<ActorEntity>(entity);
    if (actor && !host.AutoPlayRunning()) {
        actor->RemoveFollower(this);
        actor->RemoveMoveListener(this);
    }
    // Reads entity without a test, so it may be called only where entity is known to be set, as in
    // the two cases below. Setting destination to the position leaves no waypoint ahead.
    auto faceAndSelect = [&]() {
        destination = position;
        SetDirection(framework::SceneMath::DirectionAngle(position.x, position.y, entity->GetPosition().x,
                                                          entity->GetPosition().y));
        host.SetSelectedTarget(entity->GetData() ? entity->GetData()->EntityId : 0);
    };
    switch (actionMode) {
        case kModeApproach:
            if (actor) ApproachPoint(6, actor->GetPosition().x, actor->GetPosition().y);
            return;
        case kModeAttack:
            // TakeSpecialPending stands last so that it is called only when auto-play runs and the
            // target is an actor. When all three hold, the cast is aimed at the actor's waypoint
            // instead of at the actor.
            if (host.AutoPlayRunning() && actor && host.TakeSpecialPending())
                host.SetCastTargetPoint(actor->destination);
            else
                host.CastAt(entity);
            // kModeCast has no case here, so a further PerformAction does nothing until MoveTo or
            // AttackNow sets a new mode.
            actionMode = kModeCast;
            return;
        case kModeInteract:
            if (entity) {
                faceAndSelect();
                host.Interact(entity);
            } else {
                // The walk led to a bare point or the entity is gone: the selection is dropped and
                // gathering is scheduled instead.
                destination = position;
                host.SetSelectedTarget(0);
                host.ScheduleAutoPlayGather(10);
            }
            return;
        case kModeCollect:
            if (!entity) {
                engine::Debug::LogError("local player: a collect target that is no entity");
                return;
            }
            faceAndSelect();
            host.StartCollect(entity);
            return;
        case kModeResume:
            if (!host.AutoPlayHold()) {
                host.SetSelectedTarget(0);
                host.ScheduleAutoPlayGather(10);
            }
            return;
        case kModeAutoPlay:
            host.StartAutoPlay();
            return;
        case kModeTalk: {
            if (auto id = TalkTargetId())
                talkTargetId = *id;
            else if (entity)
                engine::Debug::LogError("local player: the conversation partner's tag is no number");
            // The old partner loses its selection mark before the new id is stored, since its id
            // could not be looked up from the host afterwards.
            if (host.SelectedTarget() != talkTargetId) {
                if (auto old = RegisteredEntity(host.SelectedTarget())) old->SetSelected(false);
                host.SetSelectedTarget(0);
            }
            host.SetSelectedTarget(talkTargetId);
            // Only a hostile partner is marked and announced as a selected target; the
            // conversation itself starts in either case.
            if (auto partner = RegisteredEntity(talkTargetId);
                partner && partner->GetData() && ui::GameGlobals::IsHostile(*partner->GetData())) {
                partner->SetSelected(true);
                framework::Facade::InstanceBase().SendNotification(entity_names::kTargetSelected,
                                                                   engine::Value(partner->data));
            }
            host.Talk(*this, talkTargetId);
            return;
        }
        case kModeMapPoint:
            // The mode is reset before the action, so a repeated arrival does not run it twice and
            // a mode that the action sets is not overwritten.
            actionMode = kModeNone;
            if (entity) host.ActOnConfigured(*this, entity);
            return;
        case kModeBasic:
            actionMode = kModeNone;
            if (auto* basic = dynamic_cast<BasicSceneEntity*>(entity.get())) basic->Interact();
            return;
        default:
            return;
    }
}

void LocalPlayer::EventStep() {
    // During the map-40001 event: standing at the event's walk target ends
    // the walk there.
    auto* event = engine::Service<IModule44MapState>::Find();
    if (!event || !event->Walking()) return;
    const engine::Vector2 walkTarget = event->WalkTarget();
    const engine::Vector2 here = GetPosition();
    // Each axis is tested on its own, so the reach is a square around the walk target, not a
    // circle.
    if (std::fabs(here.x - walkTarget.x) < kEventReach && std::fabs(here.y - walkTarget.y) < kEventReach)
        event->EndWalk();
}

void LocalPlayer::WalkTo(float x, float y) {
    if (dead) return;
    Host().WalkTo(x, y);
}

// Stores the target and mode, then chooses: within reach it acts at once, a Kind261 target of an
// attack gets an approach of its own, and otherwise it walks if the character may act. The
// argument must not be the target member itself, because ClearTarget empties that first.
void LocalPlayer::MoveTo(const Target& to, int32_t mode) {
    // Whether a walk is under way, before the target's clearing stops it.
    const bool walking = HasPath();
    ClearTarget();
    ILocalPlayerHost& host = Host();
    // Every walk starts without the skill caster's old target.
    host.ClearCasterTarget();
    host.SetIndicatorState(2, false);
    std::shared_ptr<SceneEntity> entity;
    if (const auto* e = std::get_if<std::weak_ptr<SceneEntity>>(&to)) entity = e->lock();
    // An attack or a cast on an entity the navigator finds a way to is an attack.
    if ((mode == kModeAttack || mode == kModeCast) && entity && host.Navigate(*entity)) {
        mode = kModeAttack;
        navigatorValue = host.SkillId();
    }
    target = to;
    actionMode = mode;
    // ClearTarget has set targetId to 0, and it stays 0 for a bare point, an index pair or an
    // entity that is gone.
    if (entity && entity->GetData()) targetId = entity->GetData()->EntityId;
    // Without a point nothing else is read; the last target point stays.
    const auto point = TargetPoint();
    if (!point) return;
    targetPoint = *point;
    const int32_t d = engine::CheckedInt<int32_t>(engine::Vector2::Distance(position, targetPoint), "own character",
                                                  "target distance");
    auto actor = std::dynamic_pointer_cast<ActorEntity>(entity);
    // The reach itself counts as near here: a talk at exactly 3 * kReachCell starts without a
    // step. A follow is left out because it has no action to perform on arrival.
    if (mode != kModeFollow && d <= GetActionRange(actionMode)) {
        // Within reach: a walk under way ends where the character stands.
        if (walking) {
            pointList = {position};
            SetPath(pointList);
        }
        PerformAction();
    } else if (mode == kModeAttack && host.SkillRange() >= 1 && actor && actor->data &&
               actor->data->Kind == framework::EntityKind::Kind261 &&
               !(GetModelHolder() && GetModelHolder()->IsInState()) && !IsAnimationLocked()) {
        const bool line = ui::WalkGrid::IsLineWalkable(position.x, position.y, targetPoint.x, targetPoint.y);
        // Goes straight to the target only if it lies within the skill's range in tiles and
        // nothing on the line blocks the way. With a clear line but too great a distance, the mode
        // stays attack and CheckEarlyStop ends the walk once in range.
        if (float(d) <= framework::SceneMath::TileWidth * float(host.SkillRange()) && line) {
            MoveToPoint(targetPoint.x, targetPoint.y, 6, 0);
            return;
        }
        // A monster behind something in the way is approached instead.
        if (!line) actionMode = kModeApproach;
        WalkTo(targetPoint.x, targetPoint.y);
        return;
    } else if (mode == kModeFollow && d < GetActionRange(actionMode)) {
        return;
    } else if (!CanPlayerAct()) {
        return;
    } else {
        WalkTo(targetPoint.x, targetPoint.y);
    }
    // Comes after PerformAction on purpose, since that may remove this character's listener from
    // the actor; the other order could lose the new one.
    if (actor) ListenTo(*actor);
}

void LocalPlayer::ListenTo(ActorEntity& actor) {
    // The callbacks hold only a weak reference, so a listener left on an actor does not keep the
    // character alive. The owner is the same pointer that RemoveMoveListener receives when the
    // listener is taken off.
    std::weak_ptr<LocalPlayer> self = std::static_pointer_cast<LocalPlayer>(shared_from_this());
    ActorListener listener;
    listener.owner = this;
    // A followed entity's step walks the own character after it.
    listener.onMoved = [self](ActorEntity& moved) {
        auto player = self.lock();
        // The mode is tested at the time of the step, since it may have changed after the listener
        // was added.
        if (player && player->actionMode == kModeFollow)
            player->FollowEntity(std::static_pointer_cast<SceneEntity>(moved.shared_from_this()));
    };
    listener.onDied = [self](ActorEntity& died) {
        if (auto player = self.lock())
            player->ReleaseTarget(std::static_pointer_cast<SceneEntity>(died.shared_from_this()));
    };
    actor.AddMoveListener(std::move(listener));
}

// Turns towards the point and stands 90 units short of it on the line of approach. The cosine of
// 90 - d serves as the sine of d. For a point at (400, 300), direction 0 gives (310, 300) and
// direction 90 gives (400, 210).
void LocalPlayer::ApproachPoint(int32_t, float x, float y) {
    SetDirection(framework::SceneMath::DirectionAngle(position.x, position.y, x, y));
    const double pi = 3.14159265358979323846;
    const double d = double(GetDirection());
    engine::Vector2 stand(float(x - 90 * std::cos(d * pi / 180)), float(y - 90 * std::cos((90 - d) * pi / 180)));
    const engine::Vector2 cell = ui::WalkGrid::CellOf(stand.x, stand.y);
    // When that spot is blocked or no grid is loaded, the nearest walkable point found from the
    // current position is used instead.
    if (!ui::WalkGrid::grid ||
        !ui::WalkGrid::grid->IsWalkable(engine::CheckedInt<int32_t>(cell.x, "own character", "stand cell x"),
                                        engine::CheckedInt<int32_t>(cell.y, "own character", "stand cell y")))
        stand = ui::WalkGrid::NearestWalkablePoint(position.x, position.y, stand.x, stand.y);
    SnapAndReport(stand.x, stand.y);
}

// ---------------------------------------------------------------- targets

void LocalPlayer::SetTarget(const std::shared_ptr<SceneEntity>& entity) {
    if (!entity) return;
    auto* own = GetLocalPlayerData();
    // On this map other players cannot be made the target; the call ends before any selection
    // changes.
    if (own && own->MapId == 40001 && dynamic_cast<PlayerEntity*>(entity.get())) return;
    selectedEntity = entity;
    const framework::EntityData* d = entity->GetData();
    // Switching to a different entity ends a running progress bar, while choosing the same one
    // again leaves it alone. An id of 0 means that nothing was chosen before.
    if (lastTargetId != 0 && d && d->EntityId != lastTargetId) ActionProgressBar::Instance().End(false, false);
    if (d) lastTargetId = d->EntityId;
    ILocalPlayerHost& host = Host();
    if (host.SelectedTarget() >= 1)
        if (auto old = RegisteredEntity(host.SelectedTarget())) old->SetSelected(false);
    const int32_t kind = d ? d->Kind : 0;
    if (d) {
        if (kind != framework::EntityKind::Kind2049) host.SetSelectedTarget(d->EntityId);
        if (kind == framework::EntityKind::Kind257 || kind == framework::EntityKind::Kind261 ||
            kind == framework::EntityKind::Kind263)
            framework::Facade::InstanceBase().SendNotification(entity_names::kTargetSelected,
                                                               engine::Value(entity->data));
    }
    // The kind decides how the target is approached: 257 leads to a talk, 2049 to a map point and
    // 264 to a basic entity. Other kinds, and an entity without data (kind 0), are handed to the
    // host after a basic attack is ensured.
    if (kind == framework::EntityKind::Kind257) {
        MoveTo(std::weak_ptr<SceneEntity>(entity), kModeTalk);
    } else if (kind == framework::EntityKind::Kind2049) {
        MoveTo(std::weak_ptr<SceneEntity>(entity), kModeMapPoint);
    } else if (kind == framework::EntityKind::Kind264) {
        MoveTo(std::weak_ptr<SceneEntity>(entity), kModeBasic);
    } else {
        host.EnsureBasicAttack();
        host.ActOn(entity);
    }
}

// The listener is removed while target is still set, because TargetEntity reads it. actionMode is
// left alone on purpose: FollowEntity and ReleaseTarget test it after calling this.
void LocalPlayer::ClearTarget() {
    StopMoving();
    if (auto actor = std::dynamic_pointer_cast<ActorEntity>(TargetEntity())) {
        actor->RemoveFollower(this);
        actor->RemoveMoveListener(this);
    }
    target = std::monostate{};
    targetId = 0;
    Host().SetIndicatorState(3, false);
}

void LocalPlayer::FollowEntity(const std::shared_ptr<SceneEntity>& entity) {
    ClearTarget();
    auto* actor = dynamic_cast<ActorEntity*>(entity.get());
    const ActorData* d = actor ? actor->GetActorData() : nullptr;
    if (!d) {
        engine::Debug::LogError("local player: a followed entity without its actor record");
        return;
    }
    // Only the id is stored again; target itself stays empty. This walk is therefore not cut short
    // by CheckEarlyStop, and arriving performs no action.
    targetId = d->EntityId;
    if (actionMode == kModeFollow) {
        const engine::Vector2 at = GetApproachPoint(*entity);
        WalkTo(at.x, at.y);
    }
}

void LocalPlayer::ReleaseTarget(const std::shared_ptr<SceneEntity>& entity) {
    ClearTarget();
    Host().ClearCasterTarget();
    if (actionMode == kModeFollow && entity && entity->GetData()) targetId = entity->GetData()->EntityId;
}

// The entity serves only to measure the distance. PerformAction works on the stored target and
// mode, so these have to be set beforehand.
void LocalPlayer::ActOrApproach(const std::shared_ptr<SceneEntity>& entity) {
    if (!CanPlayerAct() || !entity) return;
    if (Host().InSkillRange(entity->GetPosition())) {
        PerformAction();
        return;
    }
    const engine::Vector2 at = GetApproachPoint(*entity);
    WalkTo(at.x, at.y);
}

void LocalPlayer::Remount() {
    framework::LocalPlayerData* own = GetLocalPlayerData();
    const PlayerLook* look = own ? FindLook(*own) : nullptr;
    if (!look || !look->mount || !modelReady || IsRiding()) return;
    Mount(look->mount);
}

void LocalPlayer::PlayActionSound(const ActorData& record) {
    if (!GetPlayerData() || !record.currentCast) return;
    const SkillRequest& cast = *record.currentCast;
    auto* rules = engine::Service<IActorRules>::Find();
    if (!rules) return;
    // A skill's sound is named by its id alone. A basic attack's name is put together from the
    // prefix, body class, infix and combo step, so class 2 at step 3 puts 2 before the infix and 3
    // after it.
    if (!rules->IsBasicAttack(cast.skillId)) {
        rules->PlaySound(std::to_string(cast.skillId));
        return;
    }
    rules->PlaySound(std::string(entity_names::kActionSoundPrefix) + std::to_string(BodyClass()) +
                     entity_names::kActionSoundInfix + std::to_string(cast.comboStep));
}

void LocalPlayer::AttackNow() {
    // A cast leaves the mode at kModeCast, so it has to be set back before PerformAction will
    // attack again. The distance is not checked here.
    actionMode = kModeAttack;
    UpdateCamera();
    PerformAction();
}

std::shared_ptr<LinkedActorEntity> LocalPlayer::GetAttachedCompanion() const {
    return std::dynamic_pointer_cast<LinkedActorEntity>(GetAttachedObject());
}

// ---------------------------------------------------------------- the view

engine::Vector2 LocalPlayer::ViewOffset(engine::Vector2 p, float mapWidth, float mapHeight, float viewWidth,
                                        float viewHeight) {
    // Centres the view on the character but stops at the map's edges. With a map of 2000 and a
    // view of 960, positions 300, 1000 and 1900 give 0, -520 and -1040, and the caller takes the
    // absolute values. A map smaller than the view is centred: 800 in 960 leaves a margin of 80.
    auto axis = [](float at, float size, float view) {
        if (size < view) return (view - size) * 0.5f;
        float o = float(int32_t(view) / 2) - at;
        if (o > 0)
            o = 0;
        else if (o + size < view)
            o = view - size;
        return o;
    };
    return engine::Vector2(std::fabs(axis(p.x, mapWidth, viewWidth)),
                           std::fabs(axis(p.y - 100, mapHeight, viewHeight)));
}

void LocalPlayer::UpdateCamera() { UpdateCamera(position); }

void LocalPlayer::UpdateCamera(engine::Vector2 at) {
    const engine::Vector2 o =
        ViewOffset(at, MapBounds::mapRect.width, MapBounds::mapRect.height, float(framework::SceneMath::ViewWidth),
                   float(framework::SceneMath::ViewHeight));
    Host().SetViewOffset(o.x, o.y);
}

// ---------------------------------------------------------------- death

DeathOutcome LocalPlayer::DeathRule(int32_t m, const ILocalPlayerHost& host) {
    using K = DeathOutcome::Kind;
    // The two numbers go to ShowRevivePopup as seconds and mode: popup(10, 1) counts 10 seconds in
    // mode 1.
    auto popup = [](int32_t a, int32_t b) { return DeathOutcome{K::Popup, a, b, std::nullopt, false, false}; };
    if (m == 30102) return {};
    if (m == 30201) return DeathOutcome{K::RevivePanel, 15, 0, std::nullopt, true, false};
    if (InRange(m, 22000, 22099)) return DeathOutcome{K::RevivePanel, 15, 0, std::nullopt, false, false};
    if (m == 60100) return host.GuideControllerExists() ? popup(10, 1) : DeathOutcome{};
    if (m == 40001) return popup(5, 3);
    if (InRange(m, 20700, 20899) || InRange(m, 20100, 20199)) {
        DeathOutcome o = popup(10, 1);
        // A notification set to false is still sent, with false as its value. Only an empty one,
        // as popup leaves it, sends nothing.
        o.notification = false;
        return o;
    }
    if (InRange(m, 23000, 23041)) return popup(10, 1);
    if (InRange(m, 20500, 20699) || m == 60200 || m == 40003) return popup(10, 3);
    if (m == 30001) return host.Module65DeathFlag() ? popup(5, 3) : popup(5, 5);
    if (InRange(m, 20200, 20299) || InRange(m, 28100, 28740))
        return host.ReviveCount() < 1 ? DeathOutcome{} : popup(5, 1);
    if (m == 40005 || InRange(m, 20300, 20399) || m == 50001 || InRange(m, 70200, 70299) || InRange(m, 70100, 70199) ||
        InRange(m, 21101, 21107)) {
        DeathOutcome o;
        if (InRange(m, 20300, 20399)) o.notification = true;
        return o;
    }
    if (m == 40006) return popup(5, 4);
    // A map the host lists ends here. The fixed rules below, 70301 among them, therefore apply
    // only to maps it does not list.
    if (host.Module01ListsMap()) return host.Module01State() == 7 ? DeathOutcome{} : popup(20, 3);
    if (m == 50201) return popup(10, 3);
    if (m == 70301) return popup(10, 2);
    if (m == 40103 || m == 40104 || m == 40113) {
        DeathOutcome o = popup(10, 3);
        o.stopPeriodicAction = true;
        return o;
    }
    if (m == 40007) return popup(5, 6);
    // Map 15000 gets 15 seconds in mode 6 here, while 24042 lies just outside the range and falls
    // through to mode 3.
    if (InRange(m, 10000, 19999) || InRange(m, 24000, 24041)) return popup(15, 6);
    return popup(15, 3);
}

void LocalPlayer::ShowDeathOutcome(const DeathOutcome& o) {
    ILocalPlayerHost& host = Host();
    if (o.stopPeriodicAction) host.StopPeriodicAction();
    if (o.kind == DeathOutcome::Kind::RevivePanel) host.OpenRevivePanel(o.a, o.b, 150, -56);
    if (o.map30201Handler) host.RunMap30201Handler();
    if (o.kind == DeathOutcome::Kind::Popup) host.ShowRevivePopup(o.a, o.b);
    // Tests whether a value is present, not whether it is true, and then sends that value.
    if (o.notification) framework::Send(entity_names::kOwnDeath, *o.notification);
}

void LocalPlayer::Die() {
    PlayerEntity::Die();
    engine::Debug::Log("own character: struck down");
    ILocalPlayerHost& host = Host();
    auto* own = GetLocalPlayerData();
    const int32_t m = own ? own->MapId : 0;
    // Auto-revival needs auto-play running and the option on, and these four map ranges are
    // excluded even then.
    if (host.AutoPlayRunning() && host.AutoReviveOption() && !InRange(m, 28100, 28740) && !InRange(m, 22000, 22099) &&
        !InRange(m, 23000, 23041) && !InRange(m, 24000, 24041)) {
        // The check is registered before the first attempt. If the character is still dead when it
        // fires, OnAutoPlayDeathCheck tries again, and a failed try runs Die once more.
        SceneChannel()->AddListener(150, 1, framework::ChannelListener(this, &LocalPlayer::OnAutoPlayDeathCheck),
                                    nullptr, -1);
        if (m == 30201) host.RunMap30201Handler();
        // Once the request is sent, no window is touched. If it could not be sent, the death goes
        // on below as it would without auto-play.
        if (host.TrySendAutoRevive()) return;
    }
    host.CloseWindows();
    // This flag replaces the rule by map: OnRevivalDelay later shows a popup with fixed values and
    // takes the tick listener off.
    if (host.ReviveDelayFlag()) {
        SceneTimer()->Add(2, 1, framework::ChannelListener(this, &LocalPlayer::RevivalDelayTick),
                          framework::ChannelListener(this, &LocalPlayer::OnRevivalDelay));
        return;
    }
    if (!own) return;
    ShowDeathOutcome(DeathRule(m, host));
}

void LocalPlayer::OnRevivalDelay() {
    Host().ShowRevivePopup(5, 3);
    SceneTimer()->Remove(framework::ChannelListener(this, &LocalPlayer::RevivalDelayTick));
}

void LocalPlayer::OnAutoPlayDeathCheck() {
    if (dead && !Host().TrySendAutoRevive()) Die();
}

void LocalPlayer::Revive() {
    ActorEntity::Revive();
    engine::Debug::Log("own character: revived at (" + std::to_string(int(position.x)) + ", " +
                       std::to_string(int(position.y)) + ")");
    // Both are closed because the death may have opened either one, depending on DeathRule.
    Host().CloseRevivePanel();
    Host().CloseRevivePopup();
}

void LocalPlayer::OnModelLoaded(framework::LoadParam& bundle) {
    PlayerEntity::OnModelLoaded(bundle);
    // A look with a variant leaves the camera's target as it is; RebuildModel makes no such
    // exception.
    if (const PlayerLook* look = Look(); look && look->variant) return;
    if (rootObject)
        if (auto* rig = boot::CameraFollow::Instance()) rig->SetTarget(rootObject->transform());
}

void LocalPlayer::RebuildModel() {
    PlayerEntity::RebuildModel();
    if (rootObject)
        if (auto* rig = boot::CameraFollow::Instance()) rig->SetTarget(rootObject->transform());
}

void LocalPlayer::RefreshAppearance() {
    if (GetGameObject()) RebuildModel();
}

void LocalPlayer::PlayRunState() {
    if (!CanPlayerAct()) return;
    PlayerEntity::PlayRunState();
    engine::Debug::Log(std::string("own character: runs (pose ") + std::to_string(animState) + ", trail " +
                       (trailOn ? "on" : "off") + ")");
}

void LocalPlayer::PlayWalkAnim() {
    const auto* own = GetLocalPlayerData();
    if (own && own->Field12 != 0) return;
    PlayRunState();
}

void LocalPlayer::PlayCastEffect(const std::shared_ptr<SkillRequest>& cast) {
    PlayerEntity::PlayCastEffect(cast);
    ILocalPlayerHost& host = Host();
    host.StampCastTime();
    framework::IMainScene::IdleOrRunRequested = false;
    // Only the third combo step can close the distance to the target; other casts end here.
    if (!cast || cast->comboStep != 3) return;
    const auto* own = GetLocalPlayerData();
    if (own && own->Field6 == 2) return;
    int32_t d = 0;
    if (const std::shared_ptr<SceneEntity> aimed = cast->target.lock()) {
        d = DistanceTo(position, aimed->GetPosition());
        // The cast point is moved to where the target stands now, but only within kLungeReach. A
        // target farther away leaves the point as the request gave it.
        if (d < kLungeReach) cast->point = aimed->GetPosition();
        if (d == 0) d = DistanceTo(position, cast->point);
    } else {
        d = DistanceTo(position, cast->point);
    }
    // Moves only when the point is beyond the skill's range but still within kLungeReach, so the
    // step is neither needless nor a leap across the map. ApproachPoint then stops 90 units short
    // of it.
    if (d > entity_names::kReachCell * cast->range && d < kLungeReach) ApproachPoint(-1, cast->point.x, cast->point.y);
}

void LocalPlayer::OnActionHit() {
    auto action = Values().currentAction;
    if (!action) return;
    // Without a shake time or a cast stage only the shaking is left out; the action's effect is
    // applied either way.
    if (action->shakeTime > 0)
        if (auto* stage = engine::Service<ICastStage>::Find())
            stage->ShakeCamera(action->shakeStrength, action->shakeTime);
    ApplyActionEffect(*action);
}

void LocalPlayer::ApplyOwnPartsSetting() {
    const uint8_t option = PlayerHost().HideOption(IPlayerHost::kHideOwnParts) ? 1 : 0;
    // The last applied option is remembered, so the parts are switched only when the setting
    // changes.
    if (ownPartsSetting == option) return;
    ownPartsSetting = option;
    // Part 3 is not in the list and keeps its visibility.
    for (int32_t part : {1, 2, 4, 5, 6, 7}) ShowPart(part, option == 0);
}

void LocalPlayer::CancelActionBar() {
    auto& bar = ActionProgressBar::Instance();
    const LocalPlayer* own = Instance();
    // Without an own character or record the map counts as 0, which lies outside the range below,
    // so a running bar is ended. On maps 28100 to 28740 it keeps running.
    const int32_t map = own && own->GetLocalPlayerData() ? own->GetLocalPlayerData()->MapId : 0;
    if (bar.IsRunning() && !InRange(map, 28100, 28740)) bar.End(false, false);
}

void LocalPlayer::StartHiddenTimer() {
    // ShowRoot makes the root visible again. As long as the root is inactive, CanAct refuses.
    SceneChannel()->AddListener(200, 1, framework::ChannelListener(this, &LocalPlayer::ShowRoot), nullptr, -1);
}

void LocalPlayer::ShowRoot() {
    if (rootObject) rootObject->SetActive(true);
}

void LocalPlayer::Destroy() {
    PlayerEntity::Destroy();
    // Only the current instance clears the shared pointer, so destroying an older character does
    // not drop a newer one. This may release the last reference and delete the object, so nothing
    // after it may touch a member; Host() is a free function.
    if (instance_.get() == this) instance_.reset();
    Host().ResetIndicator();
}

}  // namespace scene
