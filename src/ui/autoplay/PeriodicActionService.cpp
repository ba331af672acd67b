/*
 * Runs automatic play as one decision per wake-up of a repeating main-channel listener. Start
 * sorts the configured actions into two lists and registers Tick. Tick first gives drops a chance,
 * then picks a target by the current map's rules and hands over to ActOnTarget or ContinueGather.
 * The target travels between these steps in currentTarget, so a search has to run before
 * ActOnTarget. Pause and Stop both unregister the listener, but only Stop clears the shared
 * running flag. The settings class at the end converts between its static values and a network
 * record, and its quality threshold steers the drop scan.
 */
#include "ui/autoplay/PeriodicActionService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1073.h"
#include "ui/util/ConfigPath.h"

namespace ui {

// True from ScheduleGather until Start or Stop removes the ContinueGather listener. It is static,
// so it outlives the instance and ResetForTests clears it by hand.
bool PeriodicActionService::gatherListenerOn = false;

namespace {

std::unique_ptr<PeriodicActionService>& Slot() {
    static std::unique_ptr<PeriodicActionService> instance;
    return instance;
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

bool& Running() { return framework::SceneContext::PeriodicActionRunning; }

// Drops the fraction, so 7.2 and 7.9 both become 7 and count as equally near in the searches.
int32_t Truncated(float d) { return int32_t(std::trunc(d)); }

float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The sort is stable because truncated distances often tie: equal candidates keep the scene's
// order, so the choice does not depend on the sort's internals.
void SortNearestFirst(std::vector<TargetCandidate>& c) {
    std::stable_sort(c.begin(), c.end(),
                     [](const TargetCandidate& a, const TargetCandidate& b) { return a.distance < b.distance; });
}

// Both ends belong to the range.
bool InRange(int32_t m, int32_t lo, int32_t hi) { return m >= lo && m <= hi; }

void Notice(int32_t textId) { framework::services::ShowNotice(framework::TextTable::GetTextById(textId)); }

// Where a target stands and what it is, for ActOnTarget and the keep rules.
struct Found {
    int64_t id = 0;
    engine::Vector2 position{};
    bool stateFlagB = false;
    // Stays empty for a player, so HasGatherPrefix is false for one and players are never sent to
    // the gather path.
    std::string key;
    bool actor = false;
};

// Searches actors before players, so an id present in both yields the actor. The result is a copy
// and does not follow later changes in the scene; callers look the id up again on each step.
std::optional<Found> Lookup(const IAutoPlayScene& scene, int64_t id) {
    for (const AutoPlayActor& a : scene.Actors())
        if (a.id == id) return Found{a.id, a.position, a.stateFlagB, a.key, true};
    for (const AutoPlayPlayer& p : scene.Players())
        if (p.id == id) return Found{p.id, p.position, p.stateFlagB, {}, true};
    return std::nullopt;
}

std::optional<AutoPlayActor> ActorById(const IAutoPlayScene& scene, int64_t id) {
    for (const AutoPlayActor& a : scene.Actors())
        if (a.id == id) return a;
    return std::nullopt;
}

}  // namespace

// Reads the excluded maps once per instance. If the path is missing or is not an array,
// excludedMaps stays without a value and Start skips the map check.
PeriodicActionService::PeriodicActionService() {
    auto table = framework::ConfigTables::Instance().Get(kExcludedTable);
    const framework::JsonValue* node = ConfigPath::GetNode(table.get(), kExcludedPath);
    if (node != nullptr && node->IsArray()) {
        excludedMaps.emplace();
        for (const framework::JsonValue& e : node->AsArray()) excludedMaps->push_back(ConfigPath::TextOf(e));
    }
}

PeriodicActionService& PeriodicActionService::Instance() {
    // The constructor is private, so std::make_unique could not call it; the instance is created
    // here with new on first use.
    if (!Slot()) Slot().reset(new PeriodicActionService());
    return *Slot();
}

void PeriodicActionService::ResetForTests() {
    // The listeners are built from the instance's address, so they are removed before the instance
    // is destroyed. Otherwise a later tick would call into freed memory.
    if (Slot()) {
        MainChannel()->RemoveListener(framework::ChannelListener(Slot().get(), &PeriodicActionService::Tick));
        MainChannel()->RemoveListener(framework::ChannelListener(Slot().get(), &PeriodicActionService::ContinueGather));
    }
    Slot().reset();
    gatherListenerOn = false;
    Running() = false;
}

IAutoPlayScene* PeriodicActionService::Scene() { return engine::Service<IAutoPlayScene>::Get(); }
IAutoPlayActionBook* PeriodicActionService::ActionBook() { return engine::Service<IAutoPlayActionBook>::Get(); }

// Gives 0 when there is no local player data; 0 matches none of the map numbers tested in this
// service.
int32_t PeriodicActionService::MapId() const {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// The comparison can only give 0 if kGatherPrefix is exactly three characters long, so changing
// the prefix length means changing both 3s here.
bool PeriodicActionService::HasGatherPrefix(const std::string& key) {
    return key.size() >= 3 && key.compare(0, 3, kGatherPrefix) == 0;
}

bool PeriodicActionService::IsSpecialActor(const AutoPlayActor& actor) {
    try {
        const int64_t key = ConfigPath::ParseInteger(actor.key, INT64_MIN, INT64_MAX);
        // The upper end is excluded: 508000044 is special, 508000045 is not. A key whose parsing
        // throws a standard exception counts as not special.
        return key >= 508000041 && key < 508000045;
    } catch (const std::exception&) {
        return false;
    }
}

// Without a progress service or an instance view nothing is excluded; a special actor is held back
// only while the view exists and is not complete.
bool PeriodicActionService::IsExcludedSpecialActor(const AutoPlayActor& actor, const IInstanceProgress* progress) {
    return IsSpecialActor(actor) && progress && progress->InstanceViewExists() && !progress->InstanceViewComplete();
}

// ---------------------------------------------------------------- on and off

void PeriodicActionService::Start() {
    // A second call must not get further, or Tick would be registered twice.
    if (Running()) return;
    IAutoPlayScene* scene = Scene();
    // Set before the notes are sent, so that a receiver reading the flag already sees automatic
    // play as on.
    Running() = true;
    if (scene) scene->SetTargetLock(false);
    framework::Send(kPeriodicActionStartedNote);
    framework::Send(kPeriodicActionRunningNote, true);
    if (scene) scene->SetIndicator(0, false);
    // The lists are rebuilt only here, so a change to the configured actions takes effect at the
    // next Start. Without a scene or an action book both stay empty and ActOnTarget falls back to
    // the default action.
    groupActions.clear();
    singleActions.clear();
    if (IAutoPlayActionBook* book = ActionBook(); scene && book) {
        for (int32_t id : book->ConfiguredActionIds()) {
            // Only the last five digits decide: 312345 leaves 12345 and joins the group list,
            // while 320500 leaves 20500 and joins the single list unless the route knows it.
            // RouteKnows is not asked about group ids.
            if (InRange(id % 100000, 10000, 19999))
                groupActions.push_back(id);
            else if (!scene->RouteKnows(id))
                singleActions.push_back(id);
        }
    }
    // Allowed unless the current map's id text is in the list. The result is fixed for this run at
    // Start; ResetState and ScheduleGather set it back to true.
    gatherAllowed = true;
    if (excludedMaps)
        for (const std::string& e : *excludedMaps)
            if (e == framework::SceneMath::MapIdText) gatherAllowed = false;
    // The first step runs at once instead of waiting for the first interval.
    Tick();
    MainChannel()->AddListener(kTickInterval, 0, framework::ChannelListener(this, &PeriodicActionService::Tick));
    // From here on Tick calls ContinueGather itself where needed, so a separately scheduled gather
    // listener is taken off.
    if (gatherListenerOn) {
        gatherListenerOn = false;
        MainChannel()->RemoveListener(framework::ChannelListener(this, &PeriodicActionService::ContinueGather));
    }
}

// The two halves are independent: ScheduleGather can register its listener without Start, so that
// listener is removed even when automatic play is off.
void PeriodicActionService::Stop() {
    IAutoPlayScene* scene = Scene();
    if (Running()) {
        if (scene && scene->HasLocalPlayer() && scene->LocalModelState() == 1) scene->StopAction();
        paused = false;
        // Passing false keeps the scene's drop counter, so drops already counted are still known
        // at the next Start.
        ResetState(false);
        Running() = false;
        if (scene) scene->SetIndicator(3, false);
        MainChannel()->RemoveListener(framework::ChannelListener(this, &PeriodicActionService::Tick));
        framework::Send(kPeriodicActionRunningNote, false);
        framework::Send(kPeriodicActionStoppedNote);
        if (auto* flags = engine::Service<IModule44Flags>::Get(); MapId() == 40001 && flags)
            flags->ClearModule44Flags();
    }
    if (gatherListenerOn) {
        gatherListenerOn = false;
        if (scene && scene->HasActionBar()) scene->EndActionBar(false, false);
        MainChannel()->RemoveListener(framework::ChannelListener(this, &PeriodicActionService::ContinueGather));
    }
}

void PeriodicActionService::Toggle() {
    if (!Running())
        Start();
    else
        Stop();
}

// Puts the choice and pickup state back to its start values. The action lists and paused are not
// touched, and gatherAllowed becomes true even on an excluded map until Start works it out again.
void PeriodicActionService::ResetState(bool clearDrops) {
    IAutoPlayScene* scene = Scene();
    if (scene) scene->SetRouting(false);
    groupIndex = 0;
    singleIndex = 0;
    currentTarget.reset();
    pickList.reset();
    // Lifts the switch-off that StepPickup makes after a full bag or a scan with nothing good
    // enough.
    pickupEnabled = true;
    gatherAllowed = true;
    // -1 means that no future pickup time is known.
    nextPickTime = -1;
    if (clearDrops && scene) scene->SetDropCounter(0);
}

// Running stays true during a pause; only the listeners go. The current target and singleIndex are
// kept, while the group list starts again from its first action.
void PeriodicActionService::Pause() {
    if (!Running() || paused) return;
    paused = true;
    groupIndex = 0;
    if (IAutoPlayScene* scene = Scene()) scene->SetIndicator(1, true);
    MainChannel()->RemoveListener(framework::ChannelListener(this, &PeriodicActionService::Tick));
    MainChannel()->RemoveListener(framework::ChannelListener(this, &PeriodicActionService::ContinueGather));
    // Also cancels a Resume registered on the channel, which would otherwise end this new pause
    // early.
    MainChannel()->RemoveListener(framework::ChannelListener(this, &PeriodicActionService::Resume));
}

void PeriodicActionService::Resume() {
    // Tested first, so on this map the service stays paused and shows no notice.
    if (MapId() == kPausedMap) return;
    // Requiring paused keeps a repeated call from registering Tick a second time.
    if (!Running() || !paused) return;
    paused = false;
    if (IAutoPlayScene* scene = Scene()) scene->SetIndicator(0, false);
    MainChannel()->AddListener(kTickInterval, 0, framework::ChannelListener(this, &PeriodicActionService::Tick));
    Notice(kResumeTextId);
}

// Works without Start. Setting the flag is what lets Start and Stop find and remove this listener
// later, and gathering is allowed here even if Start had ruled it out for the map.
void PeriodicActionService::ScheduleGather(int32_t interval) {
    gatherListenerOn = true;
    gatherAllowed = true;
    MainChannel()->AddListener(interval, 0, framework::ChannelListener(this, &PeriodicActionService::ContinueGather));
}

// ---------------------------------------------------------------- the tick

void PeriodicActionService::Tick() {
    IAutoPlayScene* scene = Scene();
    if (scene == nullptr || !scene->HasLocalPlayer()) return;
    if (scene->LocalStateFlagB()) return;
    // Pickup comes before the interval check, so drops are collected even while the next action
    // still has to wait. True means pickup has used this tick.
    if (StepPickup()) return;
    if (engine::Time::realtimeSinceStartup() - scene->LastActionRequestTime() < scene->MinActionInterval()) return;
    // Has to come before ActOnTarget, which reads the selector's candidate count to choose between
    // the two lists.
    scene->RefreshSelector();

    const int32_t m = MapId();
    if (m == 40003 || m == 30001) {
        // Here players take precedence over actors; an actor is searched for only when no opponent
        // qualifies.
        if (auto p = FindNearestOpponentPlayer()) {
            currentTarget = p->id;
            // A gather listener left running could walk the player away from the opponent just
            // chosen.
            MainChannel()->RemoveListener(framework::ChannelListener(this, &PeriodicActionService::ContinueGather));
            if (scene->HasActionBar()) scene->EndActionBar(false, true);
            scene->SetSelected(p->id, true);
            scene->SetSelectedEntity(p->id);
            ActOnTarget();
            return;
        }
        auto a = TargetNearestActor(kFarPoint, kFarPoint);
        if (!a) return;
        if (HasGatherPrefix(a->key))
            ContinueGather();
        else
            ActOnTarget();
    } else if (m == 30201 || m == 60400) {
        // While the module's walk is active it has the whole tick and no target is searched for.
        if (auto* walk = engine::Service<IModule69Walk>::Get(); walk && walk->Module69Walking()) {
            walk->RunModule69Walk();
            return;
        }
        if (TargetNearestOpponent())
            ActOnTarget();
        else
            scene->MoveToPoint(engine::Vector2(3462, 3163), 6);
    } else if (scene->Map30301Flag()) {
        // Distances are measured from this fixed point, not from the player: an actor 10 away from
        // the point wins over one standing beside the player but 50 away from the point.
        auto a = TargetNearestActor(2054, 1696);
        if (!a) return;
        scene->SetSelectedEntity(a->id);
        ActOnTarget();
    } else if (m == 40005 || m == 50001 || m == 30102 || m == 40007 || scene->Map70Flag()) {
        // The target is kept while it exists and its stateFlagB is false, so the service does not
        // switch each time another opponent comes nearer. If the new search finds nobody,
        // currentTarget is empty and ActOnTarget returns at once.
        std::optional<Found> kept = currentTarget ? Lookup(*scene, *currentTarget) : std::nullopt;
        if (!kept || kept->stateFlagB) TargetNearestOpponent();
        ActOnTarget();
    } else if (m == 30502 || m == 30501) {
        if (auto p = FindNearestOpponentPlayer()) {
            currentTarget = p->id;
            ActOnTarget();
            return;
        }
        auto a = TargetNearestActor(kFarPoint, kFarPoint);
        if (!a) return;
        // With one of these two keys nearest and either status active, the tick ends without
        // acting, though currentTarget already names the actor.
        if ((a->key == kStatusKeyA || a->key == kStatusKeyB) &&
            (scene->OwnHasStatus(1000060) || scene->OwnHasStatus(1000056)))
            return;
        if (HasGatherPrefix(a->key))
            ContinueGather();
        else
            ActOnTarget();
    } else if (m == 40006 || InRange(m, 23000, 23041)) {
        // The reverse order of the maps above: actors first, players only when no actor qualifies.
        if (!TargetNearestActor(kFarPoint, kFarPoint)) TargetNearestOpponent();
        ActOnTarget();
    } else if (InRange(m, 22000, 22099)) {
        if (scene->SharedStateFlag()) return;
        StepTarget();
    } else {
        // 0 means no mark. The second mark counts only on map 10300 and only when the first is
        // absent.
        int64_t marked = scene->MarkedOpponentA();
        if (marked == 0 && m == 10300) marked = scene->MarkedOpponentB();
        if (marked == 0) {
            StepTarget();
            return;
        }
        std::optional<Found> found = Lookup(*scene, marked);
        if (!found) {
            // The marked id is not in the scene, so the old target is dropped and the ordinary
            // choice runs instead.
            currentTarget.reset();
            StepTarget();
            return;
        }
        currentTarget = found->id;
        scene->MoveToEntity(found->id, 4);
    }
}

void PeriodicActionService::StepTarget() {
    IAutoPlayScene* scene = Scene();
    if (scene == nullptr) return;
    const int64_t id = scene->SelectedEntity();
    // A new search is due when nothing is selected, or when the model state is 1 and no target
    // lock holds the selection.
    const bool byStepOne = id == 0 || (scene->LocalModelState() == 1 && !scene->TargetLock());
    bool searchAnew = byStepOne;
    if (!byStepOne) {
        // Only actors are looked up, so a selected player leads to a new search, as does an actor
        // that no longer qualifies.
        auto a = ActorById(*scene, id);
        if (a && a->kind == kTargetKind && a->actionable && a->reachable)
            currentTarget = id;
        else
            searchAnew = true;
    }
    if (searchAnew) {
        TargetNearestActor(kFarPoint, kFarPoint);
        // The lock is released only in the first case; when a selected entity merely failed the
        // test, it stays as it was.
        if (byStepOne) scene->SetTargetLock(false);
    }
    if (!currentTarget) return;
    auto target = Lookup(*scene, *currentTarget);
    if (target && HasGatherPrefix(target->key))
        ContinueGather();
    else
        ActOnTarget();
}

// A search without a result also clears currentTarget, so a stale target is never acted on.
std::optional<AutoPlayPlayer> PeriodicActionService::TargetNearestOpponent() {
    std::optional<AutoPlayPlayer> p = FindNearestOpponentPlayer();
    currentTarget = p ? std::optional<int64_t>(p->id) : std::nullopt;
    return p;
}

std::optional<AutoPlayActor> PeriodicActionService::TargetNearestActor(float x, float y) {
    std::optional<AutoPlayActor> a = FindNearestActor(x, y);
    currentTarget = a ? std::optional<int64_t>(a->id) : std::nullopt;
    return a;
}

std::optional<AutoPlayPlayer> PeriodicActionService::FindNearestOpponentPlayer() {
    IAutoPlayScene* scene = Scene();
    candidates.clear();
    if (scene == nullptr) return std::nullopt;
    const int32_t m = MapId();
    const auto ownGroup = scene->OwnGroupId();
    const engine::Vector2 here = scene->LocalPosition();
    // The same list serves the filter and the final lookup, so the nearest candidate's id is
    // certain to be found in it.
    const std::vector<AutoPlayPlayer> players = scene->Players();
    for (const AutoPlayPlayer& p : players) {
        if (p.id == scene->OwnId() || p.stateFlagB) continue;
        if ((m == 30201 || m == 40003) && p.side == scene->OwnSide()) continue;
        // Two players who both have no group do not count as being in the same group.
        const bool sameGroup = p.groupId && ownGroup && *p.groupId == *ownGroup;
        if ((m == 30201 || m == 30501 || m == 30502) && sameGroup) continue;
        if (m == 40005 && p.teamId == scene->OwnTeamId()) continue;
        if (p.exempt || !p.reachable) continue;
        candidates.push_back({p.id, Truncated(Distance(p.position, here))});
    }
    SortNearestFirst(candidates);
    if (candidates.empty()) return std::nullopt;
    for (const AutoPlayPlayer& p : players)
        if (p.id == candidates.front().id) return p;
    return std::nullopt;
}

std::optional<AutoPlayActor> PeriodicActionService::FindNearestActor(float x, float y) {
    IAutoPlayScene* scene = Scene();
    candidates.clear();
    if (scene == nullptr) return std::nullopt;
    const int32_t m = MapId();
    // Both coordinates must equal the marker; with only one of them equal, the values are taken as
    // a real point.
    const bool fromPlayer = x == kFarPoint && y == kFarPoint;
    const engine::Vector2 from = fromPlayer ? scene->LocalPosition() : engine::Vector2(x, y);
    const std::vector<AutoPlayActor> actors = scene->Actors();
    for (const AutoPlayActor& a : actors) {
        if (a.kind != kTargetKind || !a.actionable || !a.reachable) continue;
        if (InRange(m, 23000, 23041) && IsExcludedSpecialActor(a, engine::Service<IInstanceProgress>::Get())) continue;
        // On an excluded map gather objects are left out here, so the next nearest other actor is
        // chosen instead.
        if (HasGatherPrefix(a.key) && !gatherAllowed) continue;
        candidates.push_back({a.id, Truncated(Distance(a.position, from))});
    }
    SortNearestFirst(candidates);
    if (candidates.empty()) return std::nullopt;
    for (const AutoPlayActor& a : actors)
        if (a.id == candidates.front().id) return a;
    return std::nullopt;
}

// Goes once round the list from index. With three actions, index 1 and only the first ready, it
// tests 1, 2, then 0, returns the first and sets index to 0. The index stays on the action found,
// so that one is tried first next time. When none is ready, 0 comes back and index is unchanged.
int32_t PeriodicActionService::NextReadyAction(const std::vector<int32_t>& list, int32_t& index,
                                               const IAutoPlayActionBook* book) {
    if (!book) return 0;
    const int32_t n = int32_t(list.size());
    // An index left from a longer list is harmless: 5 with three entries becomes 3, the first loop
    // is empty and the second covers the whole list.
    const int32_t from = std::clamp(index, 0, n);
    for (int32_t i = from; i < n; ++i)
        if (book->IsActionReady(list[size_t(i)])) {
            index = i;
            return list[size_t(i)];
        }
    for (int32_t i = 0; i < from; ++i)
        if (book->IsActionReady(list[size_t(i)])) {
            index = i;
            return list[size_t(i)];
        }
    return 0;
}

int32_t PeriodicActionService::NextGroupAction() { return NextReadyAction(groupActions, groupIndex, ActionBook()); }

int32_t PeriodicActionService::NextSingleAction() { return NextReadyAction(singleActions, singleIndex, ActionBook()); }

void PeriodicActionService::ActOnTarget() {
    IAutoPlayScene* scene = Scene();
    if (scene == nullptr || !currentTarget) return;
    std::optional<Found> target = Lookup(*scene, *currentTarget);
    if (!target) return;  // gone from the registry
    int32_t id = 0;
    // Group actions go first only with at least two of them, at least two selector candidates and
    // a second candidate of the target kind. Otherwise single actions go first; either way the
    // other list is the fallback.
    if (groupActions.size() >= 2 && scene->SelectorCandidateCount() >= 2 &&
        scene->SelectorSecondKind() == kTargetKind) {
        id = NextReadyAction(groupActions, groupIndex, ActionBook());
        if (id == 0) id = NextReadyAction(singleActions, singleIndex, ActionBook());
    } else {
        id = NextReadyAction(singleActions, singleIndex, ActionBook());
        if (id == 0) id = NextReadyAction(groupActions, groupIndex, ActionBook());
    }
    int32_t range = 0;
    if (id != 0) {
        range = scene->ActionRange(id);
    } else {
        // No configured action is ready, so the default one is used. The alternative range applies
        // only in navigator mode 2 and only when it is positive.
        id = scene->DefaultActionId();
        range = scene->NavigatorMode() == 2 && scene->CurrentActionAltRange() > 0 ? scene->CurrentActionAltRange()
                                                                                  : scene->CurrentActionRange();
    }
    // A range of 0 would make the distance test below fail everywhere, so 5 stands in for it.
    if (range == 0) range = 5;
    scene->SetSelected(target->id, true);
    scene->SendTargetChosen(target->id);
    // Strictly less: with a range unit of 2 and a range of 5, a target 9.9 away is acted on and
    // one exactly 10 away is walked to. NavigateToEntity receives the action id here, whereas
    // MoveToEntity below takes the target's id.
    if (scene->DistanceTo(target->position) < scene->RangeUnit() * float(range)) {
        scene->NavigateToEntity(id);
        return;
    }
    if (scene->CurrentActionId() != id) scene->SetAction(id);
    scene->MoveToEntity(target->id, 1);
}

// Called both by its own listener and directly by Tick and StepTarget, so it repeats the checks on
// the local player. It does nothing unless the model state is 0, and it leaves currentTarget
// alone.
void PeriodicActionService::ContinueGather() {
    IAutoPlayScene* scene = Scene();
    if (scene == nullptr || !scene->HasLocalPlayer()) return;
    if (scene->LocalStateFlagB() || scene->LocalModelState() != 0) return;
    std::optional<AutoPlayActor> target;
    // A selected gather object has priority over the nearest actor, provided its stateFlagB is
    // false.
    if (const int64_t sel = scene->SelectedEntity(); sel != 0) {
        auto a = ActorById(*scene, sel);
        if (a && HasGatherPrefix(a->key) && !a->stateFlagB) target = a;
    }
    if (!target) target = FindNearestActor(kFarPoint, kFarPoint);
    if (!target) {
        if (!gatherAllowed) scene->SetSelectedEntity(0);
        return;
    }
    // Matters for the selected object only; FindNearestActor has already filtered by actionable.
    if (target->actionable) scene->MoveToEntity(target->id, 3);
}

// ---------------------------------------------------------------- drops

bool PeriodicActionService::StepPickup() {
    IAutoPlayScene* scene = Scene();
    if (scene == nullptr) return false;
    // Both -1 and 0 in nextPickTime let a positive server time through, so only a real future time
    // delays pickup.
    if (scene->DropCounter() < 1 || !pickupEnabled || framework::SceneContext::ServerTime < nextPickTime) return false;
    if (!scene->HasLocalPlayer()) return false;
    // Returning true here holds the rest of the tick back, so no target is chosen in the meantime.
    if (scene->LocalModelState() > 1) return true;
    if (scene->LocalModelState() == 1 && scene->LocalActionKind() == 10) return true;
    if (!pickList || pickList->empty()) {
        // Scans again only when the last list is used up. The code is the furthest stage any drop
        // reached, from 0 for no existing drop to 4 for at least one that can be taken now.
        switch (ScanDrops()) {
            case 0:
                scene->SetDropCounter(0);
                return false;
            case 1:
                // No drop is above the quality threshold, so scanning stops until pickup is
                // enabled again.
                pickupEnabled = false;
                return false;
            case 2:
                return false;
            case 3:
                // Switching pickup off also keeps the notice from being shown again on each tick.
                pickupEnabled = false;
                Notice(kBagFullTextId);
                return false;
            default:
                nextPickTime = 0;
                break;
        }
    }
    // The drops as they are now: one that went meanwhile is never chosen.
    const std::vector<AutoPlayDrop> now = scene->Drops();
    auto pickableNow = [&](int64_t id) {
        return std::any_of(now.begin(), now.end(), [id](const AutoPlayDrop& d) { return d.id == id && d.pickable; });
    };
    for (auto it = pickList->begin(); it != pickList->end(); ++it) {
        if (!pickableNow(it->id) || !scene->BagHasRoomFor(it->itemKey)) continue;
        // The id is copied first because erase invalidates the iterator. The function returns
        // right after, so the loop never goes on with it.
        const int64_t id = it->id;
        pickList->erase(it);
        scene->MoveToEntity(id, 10);
        return true;
    }
    // Nothing left in the list can be taken, so it is emptied to force a new scan next time, and
    // the tick goes on to its target.
    pickList->clear();
    return false;
}

int32_t PeriodicActionService::ScanDrops() {
    IAutoPlayScene* scene = Scene();
    // Gives pickList a value even without a scene; StepPickup dereferences it after a result of 4.
    pickList.emplace();
    int32_t result = 0;
    if (scene == nullptr) return result;
    const int32_t clock = framework::SceneContext::ServerTime;
    for (const AutoPlayDrop& d : scene->Drops()) {
        if (!d.objectExists) continue;
        result = std::max(result, 1);
        // The threshold itself is not enough: with a minimum of 2, quality 2 is skipped and
        // quality 3 passes.
        if (d.quality <= PeriodicActionSettings::MinimumDropQuality) continue;
        result = std::max(result, 2);
        if (d.pickableFrom > clock) {
            // Keeps the earliest time: 700 followed by 500 leaves 500. Once a drop that can be
            // taken has set 0, a later time does not replace it.
            if (nextPickTime == -1 || d.pickableFrom < nextPickTime) nextPickTime = d.pickableFrom;
            continue;
        }
        if (!d.pickable) continue;
        nextPickTime = 0;
        if (scene->BagHasRoomFor(d.itemKey)) {
            // Inserting at the front means that the drop scanned last is picked up first.
            pickList->insert(pickList->begin(), d);
            result = 4;
        } else {
            result = std::max(result, 3);
        }
    }
    return result;
}

// Enabling scans at once and ignores the result code; the list and pickup time it leaves are used
// by the next StepPickup. Disabling keeps the list.
void PeriodicActionService::SetPickupEnabled(bool enabled) {
    pickupEnabled = enabled;
    IAutoPlayScene* scene = Scene();
    if (enabled && scene && scene->DropCounter() >= 1) ScanDrops();
}

// ---------------------------------------------------------------- settings

// The start values, constant-initialised (StaticInit sets them again).
constinit int32_t PeriodicActionSettings::PercentBounds[2] = {1, 99};
constinit int32_t PeriodicActionSettings::FirstPair[2] = {80, 80};
constinit bool PeriodicActionSettings::Switches[2] = {false, false};
constinit int32_t PeriodicActionSettings::SecondPair[2] = {20, 20};
constinit int32_t PeriodicActionSettings::Value = 1;
constinit bool PeriodicActionSettings::FlagOne = true;
constinit bool PeriodicActionSettings::FlagTwo = true;
constinit bool PeriodicActionSettings::FlagThree = false;
constinit int32_t PeriodicActionSettings::MinimumDropQuality = 0;

// Repeats the initialisers above, so a changed start value has to be changed in both places.
void PeriodicActionSettings::StaticInit() {
    PercentBounds[0] = 1;
    PercentBounds[1] = 99;
    FirstPair[0] = FirstPair[1] = 80;
    Switches[0] = Switches[1] = false;
    SecondPair[0] = SecondPair[1] = 20;
    Value = 1;
    FlagOne = true;
    FlagTwo = true;
    FlagThree = false;
    MinimumDropQuality = 0;
}

// Only exactly 1 switches a bool on; 0, 2 or any other number gives false. PercentBounds is not
// part of the record.
void PeriodicActionSettings::Apply(const net::Msg1073& r) {
    FirstPair[0] = r.firstPairA;
    FirstPair[1] = r.firstPairB;
    Switches[0] = r.switchA == 1;
    Switches[1] = r.switchB == 1;
    SecondPair[0] = r.secondPairA;
    SecondPair[1] = r.secondPairB;
    Value = r.settingValue;
    FlagOne = r.flagOne == 1;
    FlagTwo = r.flagTwo == 1;
    FlagThree = r.flagThree == 1;
    MinimumDropQuality = r.minDropQuality;
}

// The inverse of Apply: a new setting has to be added to both, or it is lost between saving and
// loading.
void PeriodicActionSettings::MakeRecord(net::Msg1073& r) {
    r.firstPairA = FirstPair[0];
    r.firstPairB = FirstPair[1];
    r.switchA = Switches[0] ? 1 : 0;
    r.switchB = Switches[1] ? 1 : 0;
    r.secondPairA = SecondPair[0];
    r.secondPairB = SecondPair[1];
    r.settingValue = Value;
    r.flagOne = FlagOne ? 1 : 0;
    r.flagTwo = FlagTwo ? 1 : 0;
    r.flagThree = FlagThree ? 1 : 0;
    r.minDropQuality = MinimumDropQuality;
}

void PeriodicActionSettings::Save() {
    // A new record for each save, passed by shared pointer, so a receiver may keep it after this
    // function returns and later setting changes do not alter it.
    auto record = std::make_shared<net::Msg1073>();
    MakeRecord(*record);
    framework::Send(kPeriodicActionSettingsNote, record);
}

}  // namespace ui
