/*
 * Answers which map the own character is on and applies the rules that depend on it. The map id
 * comes from the own character's data, through TryCurrentMapId, which reports its absence, or
 * CurrentMapId, which throws; the predicates are built on one or the other. Further down,
 * alternative walk grids are loaded by file and made current when their bytes arrive, and small
 * rules combine the predicates with flags and optional services. Much of the state is static and
 * outlives the instance, so Reset clears it by hand.
 */
#include "scene/state/SceneState.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/entity/ConfiguredSceneEntity.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/map/MapData.h"
#include "ui/GameServices.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"

namespace scene {

TextItem::TextItem() : text(framework::TextTable::GetTextById(names::kMapInfoText)) {}

namespace {

// Both ends belong to the range.
bool In(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }

// The given map, or the current one for 0.
int32_t GivenOrCurrent(int32_t mapId) { return mapId != 0 ? mapId : SceneState::CurrentMapId(); }

// Range test for callers that may run before the own character's data exists: it answers false
// then, where CurrentMapId would throw.
bool SafeIs(int32_t lo, int32_t hi) {
    int32_t m = 0;
    return SceneState::TryCurrentMapId(m) && In(m, lo, hi);
}

}  // namespace

// The one holder of the instance, shared by Instance, which fills it, and Reset, which empties it.
std::unique_ptr<SceneState>& SceneState::Slot() {
    static std::unique_ptr<SceneState> instance;
    return instance;
}

// Creates the state on first use and again after a Reset. A reference kept across a Reset is
// dangling.
SceneState& SceneState::Instance() {
    if (!Slot()) Slot() = std::make_unique<SceneState>();
    return *Slot();
}

// On false, out is left as it was, so callers give it a starting value.
bool SceneState::TryCurrentMapId(int32_t& out) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return false;
    out = own->MapId;
    return true;
}

// For code that runs only once the own character is known; earlier calls end in a logic_error and
// not in a made-up id.
int32_t SceneState::CurrentMapId() {
    int32_t m = 0;
    if (!TryCurrentMapId(m)) throw std::logic_error("the current map is not known before the own character's data");
    return m;
}

// ---------------------------------------------------------------- predicates

bool SceneState::IsMapBand100() { return In(CurrentMapId(), 10000, 19999); }
// Predicates that use CurrentMapId, like this one, throw before the own character's data is there.
bool SceneState::IsMap10400() { return CurrentMapId() == 10400; }
bool SceneState::IsMapBand200() { return In(CurrentMapId(), 20000, 29999); }
// A nonzero mapId is tested as given and needs no character data; 0 asks about the current map and
// may throw. A band's number times 100 is its lower end: 201 begins at 20100 and, like 202 to 204,
// spans 100 ids, while 100, 200 and 600 span 10000.
bool SceneState::IsMapBand201(int32_t mapId) { return In(GivenOrCurrent(mapId), 20100, 20199); }
bool SceneState::IsMapBand202(int32_t mapId) { return In(GivenOrCurrent(mapId), 20200, 20299); }
bool SceneState::IsMapBand203(int32_t mapId) { return In(GivenOrCurrent(mapId), 20300, 20399); }
bool SceneState::IsMapBand204(int32_t mapId) { return In(GivenOrCurrent(mapId), 20400, 20499); }
bool SceneState::IsMap20500to20699(int32_t mapId) { return In(GivenOrCurrent(mapId), 20500, 20699); }
bool SceneState::IsMap20700to20899(int32_t mapId) { return In(GivenOrCurrent(mapId), 20700, 20899); }
// The ranges are not exclusive. Map 21103 passes this test, the one for 21101 to 21107 and
// IsMapBand200, so the order matters where callers test several.
bool SceneState::IsMap20900to21999(int32_t mapId) { return In(GivenOrCurrent(mapId), 20900, 21999); }
// Built on SafeIs, so it is false, without an exception, while the map is unknown.
bool SceneState::IsMap21101to21107() { return SafeIs(21101, 21107); }
bool SceneState::IsMap40101or40104or21101to21107() {
    int32_t m = 0;
    return TryCurrentMapId(m) && (m == 40101 || m == 40104 || In(m, 21101, 21107));
}
bool SceneState::IsMap21201() { return CurrentMapId() == 21201; }
bool SceneState::IsMap22000to22099(int32_t mapId) { return In(GivenOrCurrent(mapId), 22000, 22099); }
bool SceneState::IsMap23000to23041(int32_t mapId) { return In(GivenOrCurrent(mapId), 23000, 23041); }
bool SceneState::IsMap24000to24041(int32_t mapId) { return In(GivenOrCurrent(mapId), 24000, 24041); }
bool SceneState::IsMap28100to28740(int32_t mapId) { return In(GivenOrCurrent(mapId), 28100, 28740); }
// The upper part of the range above: 28720 passes both tests, 28500 only the wider one.
bool SceneState::IsMap28700to28740(int32_t mapId) { return In(GivenOrCurrent(mapId), 28700, 28740); }
bool SceneState::IsMap30001() { return CurrentMapId() == 30001; }
// Differs from IsMap30001 only before the own character's data exists: this one answers false, the
// other throws.
bool SceneState::IsMap30001Checked() { return SafeIs(30001, 30001); }
bool SceneState::IsMap30102(int32_t mapId) { return GivenOrCurrent(mapId) == 30102; }
bool SceneState::IsMap30201() { return SafeIs(30201, 30201); }
bool SceneState::IsMap30401() { return CurrentMapId() == 30401; }
bool SceneState::IsMap30501() { return CurrentMapId() == 30501; }
bool SceneState::IsMap30502() { return CurrentMapId() == 30502; }
bool SceneState::IsMap40001(int32_t mapId) { return GivenOrCurrent(mapId) == 40001; }
bool SceneState::IsMap40003() { return SafeIs(40003, 40003); }
bool SceneState::IsMap40004() { return CurrentMapId() == 40004; }
bool SceneState::IsMap40005() { return CurrentMapId() == 40005; }
bool SceneState::IsMap40006() { return CurrentMapId() == 40006; }
bool SceneState::IsMap40007() { return CurrentMapId() == 40007; }
bool SceneState::IsMap40008() { return CurrentMapId() == 40008; }
bool SceneState::IsMap40009() { return CurrentMapId() == 40009; }
bool SceneState::IsMap50001(int32_t mapId) { return GivenOrCurrent(mapId) == 50001; }
bool SceneState::IsMap50101() { return CurrentMapId() == 50101; }
bool SceneState::IsMap50201() { return CurrentMapId() == 50201; }
bool SceneState::IsMapBand600(int32_t mapId) { return In(GivenOrCurrent(mapId), 60000, 69999); }
bool SceneState::IsMap60200() { return CurrentMapId() == 60200; }
bool SceneState::IsMapBand701() { return In(CurrentMapId(), 70100, 70199); }
bool SceneState::IsMapBand702() { return In(CurrentMapId(), 70200, 70299); }
bool SceneState::IsMap70301() { return CurrentMapId() == 70301; }

// ---------------------------------------------------------------- alternative walk grids

std::string SceneState::MapAssetPath(int32_t mapId, int32_t variant) {
    // The number in the path comes from the config lookup, so it need not equal the map id. It is
    // used twice, as folder and as file name.
    const std::string number = std::to_string(ui::ConfigLookup::IntById(mapId));
    std::string path = std::string(names::kMapFileFolder) + number + names::kMapFileSubfolder + number;
    // Variant -1 stands for the map's plain file and adds no suffix; variant 2 adds the separator
    // and "2" before the extension.
    if (variant != -1) path += names::kMapVariantSeparator + std::to_string(variant);
    return path + names::kMapFileExtension;
}

void SceneState::LoadMapAssets(int32_t mapId, int32_t variant) {
    // The test looks at the current map, not at the mapId argument, and on other maps the call
    // does nothing. It needs the own character's data, since these predicates throw without it.
    if (!IsMap40001() && !IsMapBand202() && !IsMapBand600() && !IsMapBand204() && !IsMap70301()) return;
    framework::ResourceLoader::Instance().LoadData(framework::AssetPaths::LocatePath(MapAssetPath(mapId, variant)),
                                                   framework::LoadCallback(&SceneState::OnExtraMapFileLoaded), {}, {},
                                                   {}, 2);
}

void SceneState::OnExtraMapFileLoaded(framework::LoadParam& loaded) {
    if (!loaded.bytes) throw std::logic_error("an alternative walk-grid file without its bytes: " + loaded.path);
    // An alternative grid takes the place of one already there, so the map's own grid has to be
    // loaded first.
    if (!ui::WalkGrid::grid) throw std::logic_error("an alternative walk-grid file before the map's own grid");
    // The grid is filed under the map that is current when the file arrives. A file that does not
    // parse is passed over, as the result is not used.
    PutWalkGrid(*loaded.bytes, CurrentMapId());
}

bool SceneState::PutWalkGrid(std::span<const uint8_t> bytes, int32_t mapId) {
    auto helper = std::make_shared<SceneSetupHelper>();
    helper->mapId = mapId;
    // A failed parse leaves here, before the cache and the current walk grid are given the new
    // data.
    if (!helper->TryParse(bytes, true)) return false;
    MapDataCache::Instance().Add(helper);
    helper->MakeCurrentWalkGrid();
    return true;
}

void SceneState::RefreshMap40001Grid() {
    // Also guards the use of own below: IsMap40001 throws without character data, so own is set
    // once this test is passed.
    if (!IsMap40001()) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    auto* module44 = engine::Service<IModule44MapState>::Find();
    const float boundary = module44 ? module44->WalkTargetX() : 0.0f;
    // The limit lies 50 short of the walk target. With a target of 1000, MapX 949 loads variant 2,
    // while 950 and above loads the plain file. Without the service the target counts as 0, which
    // puts the limit at -50.
    if (float(own->MapX) < boundary - 50.0f) {
        LoadMapAssets(40001, 2);
        if (module44) module44->ClearApproaching();
    } else {
        LoadMapAssets(40001, -1);
    }
}

// ---------------------------------------------------------------- small rules

bool SceneState::IsNearLocalPlayer(float x, float y) {
    auto* player = engine::Service<ILocalPlayerView>::Find();
    engine::Vector3 root;
    // Without a player view or a root position nothing counts as near.
    if (player == nullptr || !player->RootLocalPosition(root)) return false;
    // The y argument is compared with the root's z. The area is a square, not a circle, and its
    // edge is outside: for x = 100 the root must lie between 60 and 140, both excluded.
    return std::fabs(root.x - x) < 40.0f && std::fabs(root.z - y) < 40.0f;
}

// Hides configured entities on map 40001 and shows everything else. A null entity and an unknown
// map both count as shown, so a missing fact never hides anything.
bool SceneState::ShowsEntity(const SceneEntity* entity) {
    if (entity == nullptr) return true;
    int32_t m = 0;
    if (!TryCurrentMapId(m) || m != 40001) return true;
    return dynamic_cast<const ConfiguredSceneEntity*>(entity) == nullptr;
}

// The first flag is tested before the map, so with it set the answer needs no character data;
// otherwise IsMap30102 may ask for the current map.
bool SceneState::AllowsAutoAction() {
    if (Map50001Flag) return false;
    if (IsMap30102()) return false;
    return !Map40005Flag;
}

void SceneState::SetGateVisible(bool visible) {
    // Noted whether the gate is being shown or hidden, and even when no hub is registered.
    PeriodicPlayAtGate = framework::SceneContext::PeriodicActionRunning;
    if (auto* hub = engine::Service<IRequestHubHooks>::Find()) hub->ShowGate(visible);
}

void SceneState::WalkToGate() {
    framework::EntityPtr gate = ui::EntityRegistry::Get(50);
    // A missing entity and one with other data both end as null here and meet the same exception.
    const auto* data = gate ? dynamic_cast<const PlacedSceneryData*>(gate->GetData()) : nullptr;
    if (data == nullptr) throw std::logic_error("scene entity 50 is not the gate's placed scenery");
    // Comes after the check of the entity, so a wrong entity 50 raises the error even when no
    // periodic action is running.
    if (!framework::SceneContext::PeriodicActionRunning) return;
    if (auto* mover = engine::Service<ui::ITravelMover>::Get())
        mover->MoveToPoint(engine::Vector2(float(data->MapX), float(data->MapY)), 6);
}

void SceneState::ForwardMap30201Value(int32_t value) {
    if (!IsMap30201()) return;
    auto* features = engine::Service<IMapEntryFeatures>::Find();
    // Without the features service the value is sent on unchanged.
    framework::Send(kMap30201ValueNote, features ? features->Module69Value(value) : value);
}

// Reads the entered map's info and not the character's data, so it does not throw when nothing is
// known but gives 9999999, which lies outside all the ranges tested above.
int32_t SceneState::GetEnteredMapId() {
    const auto& info = Instance().MapInfo;
    return info ? info->id : 9999999;
}

// Destroys the instance and clears the static fields that would otherwise carry over; the next
// Instance call builds a fresh state.
void SceneState::Reset() {
    SpecialMapId = 0;
    HubCounter = 0;
    SmallMapOverlayWanted = false;
    NoticeShown = false;
    Slot().reset();
    Map30201Flag = Map30101Flag = Map40001Flag = Map50001Flag = Map40005Flag = Map40006Flag = Band20500Flag = false;
}

// Also clears the static fields that a plain Reset leaves alone, so that one test's values do not
// reach the next.
void SceneState::ResetAllForTests() {
    Reset();
    TargetFrameBlocked = false;
    PendingViewName.clear();
    HubValue1 = HubValue2 = InstanceValue1 = InstanceValue2 = 0;
    Module46Joined = MapBannerWanted = InstanceFlag = SeventyBandFlag = Map30301Flag = LocalPlayerFlag = false;
}

}  // namespace scene
