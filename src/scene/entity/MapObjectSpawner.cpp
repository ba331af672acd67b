/*
 * Places what the configuration lists for the own character's current map: its scenery, its actors
 * and, on most maps, its configured objects, and hands the scenery and the screen-effect regions
 * to MapSurroundings. Spawn runs the groups in that order, each reading the map id from the own
 * record, building one data record per entry and giving it to the entity registry; only region
 * records stay out of the registry. An entry that throws ends its own group alone. The shared
 * effect prefab arrives later through a load callback, while markers and the clearing of entities
 * are separate calls.
 */
#include "scene/entity/MapObjectSpawner.h"

#include <array>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/state/SceneState.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"

namespace scene {

namespace {

using framework::JsonValue;
using ui::ConfigPath;

// The value of an entry's key as text; a missing value is an error of the entry.
std::string Required(const JsonValue* entry, const char* key) {
    // The exception leaves through the spawning loop to its group's catch, so a missing key ends
    // that group and the log names the key.
    const JsonValue* node = ConfigPath::GetNode(entry, key);
    if (node == nullptr) throw std::runtime_error(std::string("a configured map object without its ") + key);
    return ConfigPath::TextOf(*node);
}

// The bounds handed to the parser are those of int32_t, matching the narrowing cast.
int32_t RequiredInt(const JsonValue* entry, const char* key) {
    return int32_t(ConfigPath::ParseInteger(Required(entry, key), INT32_MIN, INT32_MAX));
}

// Optional keys are tested with this before Required reads them, as Required would throw on an
// absent one.
bool Has(const JsonValue* entry, const char* key) { return ConfigPath::GetNode(entry, key) != nullptr; }

// "x,y,z" as three whole numbers.
engine::Vector3 ParseOffset(const std::string& text) {
    // For "10,-5,3" the first pass finds the comma at 2 and takes "10", the second starts at 3 and
    // takes "-5", the third starts at 6 and takes the rest, "3". With "1,2" the second pass finds
    // no comma and throws.
    std::array<float, 3> v{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',', start);
        if (i < 2 && comma == std::string::npos) throw std::runtime_error("an offset of fewer than three numbers");
        const std::string part = text.substr(start, i < 2 ? comma - start : std::string::npos);
        v[i] = float(ConfigPath::ParseInteger(part, INT32_MIN, INT32_MAX));
        start = comma + 1;
    }
    return engine::Vector3(v[0], v[1], v[2]);
}

// Logs without rethrowing, so Spawn goes on with the next group.
void LogGroupEnd(const char* group, const std::exception& e) {
    engine::Debug::LogError(std::string("map objects: the ") + group + " end here: " + e.what());
}

// Callers keep the returned pointer in a local while they walk raw nodes of the table, which holds
// the table alive for that time.
std::shared_ptr<const JsonValue> Table(const char* name) { return framework::ConfigTables::Instance().Get(name); }

}  // namespace

// The own record may be empty at this point; MapId tests it on use.
MapObjectSpawner::MapObjectSpawner() : ownData(framework::DataManager::Instance().LocalPlayer) {}

// Null when there is no main scene, so callers must test the result.
std::shared_ptr<MapObjectSpawner> MapObjectSpawner::Current() {
    MainScene* scene = MainScene::Current();
    return scene ? scene->mapObjects : nullptr;
}

// Without an own record this throws a logic_error. SpawnScenery asks for the id outside its try
// block, so Spawn as a whole ends there, before any entity is made.
int32_t MapObjectSpawner::MapId() const {
    if (!ownData) throw std::logic_error("the map object spawner has no own character's data");
    return ownData->MapId;
}

void MapObjectSpawner::Spawn() {
    SpawnScenery();
    SpawnActors();
    PlayMapSound();
    // What the own character checks while it walks on this map.
    MapSurroundings::scenery = sceneryData;
    // Cleared before the check, so that a map without configured objects does not keep the regions
    // of the map before it. pendingObjects cannot serve there, as only SpawnConfiguredObjects
    // empties it.
    MapSurroundings::effectRegions.clear();
    if (ShouldSpawnObjects()) {
        SpawnConfiguredObjects();
        MapSurroundings::effectRegions = pendingObjects;
    }
    if (auto* host = engine::Service<IEffectHost>::Find())
        if (auto player = std::dynamic_pointer_cast<PlayerEntity>(host->LocalPlayerEntity()))
            player->RefreshNameColor();
    auto& values = ownData->Values.Values;
    const auto sw = values.find(names::kEffectSwitchValue);
    // Loaded only when the own record's switch value is present and exactly 1, and no template is
    // held yet; a later Spawn then finds the template and skips the load.
    if (sw != values.end() && sw->second == 1 &&
        !SceneEffectRegistry::Instance().templates.contains(names::kSharedEffectPrefab)) {
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(names::kSharedEffectPrefab, names::kEffectFolder),
            framework::LoadCallback(this, &MapObjectSpawner::OnEffectPrefabLoaded), {}, {}, {}, 2);
    }
}

// The list is found under the map id followed by the suffix. The old records are dropped first, so
// a map with no such list ends with empty scenery.
void MapObjectSpawner::SpawnScenery() {
    sceneryData.clear();
    auto table = Table(names::kSceneryTable);
    const JsonValue* list = ConfigPath::GetNode(table.get(), std::to_string(MapId()) + names::kScenerySuffix);
    if (list == nullptr || !list->IsArray()) return;
    // The try block surrounds the loop, not the single entry: if the third entry lacks a key, the
    // first two stay placed and the fourth is never reached.
    try {
        int64_t i = 0;
        for (const JsonValue& entry : list->AsArray()) {
            auto data = std::make_shared<PlacedSceneryData>();
            // Ids follow the place in the list, from kFirstSceneryId for the first entry.
            data->EntityId = i + kFirstSceneryId;
            data->sceneryIndex = RequiredInt(&entry, names::kSpawnIndexKey);
            data->Kind = kSceneryKind;
            data->ModelFolder = names::kSpawnFolder1;
            data->ModelName = names::kSceneryModel;
            data->MapX = RequiredInt(&entry, names::kSpawnXKey);
            data->MapY = RequiredInt(&entry, names::kSpawnYKey);
            ui::EntityRegistry::CreatePlacedScenery(data);
            sceneryData.push_back(data);
            ++i;
        }
    } catch (const std::exception& e) {
        LogGroupEnd("scenery", e);
    }
}

// Here the configuration is an object, not an array: each key is the actor's entity id and also
// the prefix of its entries in the model table, while its value holds only the position and
// direction.
void MapObjectSpawner::SpawnActors() {
    const JsonValue* actors = ui::ConfigLookup::NodeById(MapId());
    if (actors == nullptr || !actors->IsObject()) return;
    auto models = Table(framework::entity_data_names::kModelTable);
    const JsonValue* m = models.get();
    try {
        for (const auto& [key, entry] : actors->AsObject()) {
            auto data = std::make_shared<ActorData>();
            data->EntityId = ConfigPath::ParseInteger(key, INT32_MIN, INT32_MAX);
            data->Kind = kActorKind;
            data->ConfigKey = key;
            data->ExtraText = ConfigPath::GetString(m, key + names::kActorNameSuffix);
            data->SecondaryName = ConfigPath::GetString(m, key + names::kActorSecondarySuffix);
            if (!data->SecondaryName) data->SecondaryName = data->GetModelName();
            const float s = ConfigPath::GetFloat(m, key + names::kActorScaleSuffix);
            // A scale of 0 counts as none and gives the natural size; 1.5 gives (1.5, 1.5, 1.5).
            data->Scale = s == 0.0f ? engine::Vector3(1, 1, 1) : engine::Vector3(s, s, s);
            data->TextureName = ConfigPath::GetString(m, key + names::kActorTextureSuffix);
            data->AlternateAssetName = ConfigPath::GetString(m, key + names::kActorAssetSuffix);
            // Looked up by model name instead of the actor's key, so actors sharing a model share
            // the attachment.
            data->AttachmentBundle = ConfigPath::GetString(m, data->GetModelName() + names::kActorAttachSuffix);
            data->configValue = ConfigPath::GetInt(m, key + names::kActorValueSuffix);
            data->hp = 1;
            data->maxHp = 1;
            data->MapX = RequiredInt(&entry, names::kSpawnXKey);
            data->MapY = RequiredInt(&entry, names::kSpawnYKey);
            data->Direction = RequiredInt(&entry, names::kSpawnDirectionKey);
            ui::EntityRegistry::CreatePlacedActor(data);
        }
    } catch (const std::exception& e) {
        LogGroupEnd("actors", e);
    }
}

// Reads the common keys of each entry, then lets its type decide between a screen-effect region, a
// map-point object and a plain model. Regions are only collected in pendingObjects, which Spawn
// publishes afterwards.
void MapObjectSpawner::SpawnConfiguredObjects() {
    pendingObjects.clear();
    const JsonValue* list = ui::ConfigLookup::NodeByKey(MapId());
    if (list == nullptr || !list->IsArray() || list->AsArray().empty()) return;
    try {
        int64_t i = 0;
        for (const JsonValue& entryNode : list->AsArray()) {
            const JsonValue* entry = &entryNode;
            auto data = std::make_shared<PlacedObjectData>();
            data->type = RequiredInt(entry, names::kObjectTypeKey);
            data->EntityId = i + kFirstObjectId;
            data->Kind = kObjectKind;
            data->ModelFolder = names::kSpawnFolder1;
            data->ModelName = Required(entry, names::kObjectModelKey);
            data->MapX = RequiredInt(entry, names::kSpawnXKey);
            data->MapY = RequiredInt(entry, names::kSpawnYKey);
            // The direction when the entry names none; the optional key below replaces it.
            data->Direction = 180;
            if (Has(entry, names::kObjectSubValueKey)) data->SubValue = RequiredInt(entry, names::kObjectSubValueKey);
            if (Has(entry, names::kObjectScaleKey)) {
                const float s = ConfigPath::ParseFloat(Required(entry, names::kObjectScaleKey));
                data->Scale = engine::Vector3(s, s, s);
            }
            if (Has(entry, names::kObjectFlagKey)) data->ConfigFlag = RequiredInt(entry, names::kObjectFlagKey) == 1;
            if (Has(entry, names::kSpawnDirectionKey)) data->Direction = RequiredInt(entry, names::kSpawnDirectionKey);
            if (Has(entry, names::kObjectOffsetKey))
                data->Offset = ParseOffset(Required(entry, names::kObjectOffsetKey));
            // Regions use up a number too, so an object's id depends on its place in the list: the
            // third entry has kFirstObjectId + 2 whatever the types before it.
            ++i;
            switch (data->type) {
                // Types 2 and 3 are the map's screen-effect regions: a
                // rectangle to its second point, a circle of its radius.
                case 3:
                    // For regions the direction field carries the shape, 1 for a circle and 0 for
                    // a rectangle, overwriting a configured direction.
                    data->Direction = 1;
                    data->valueC = RequiredInt(entry, names::kObjectValueCKey);
                    data->shape = data->Direction;
                    data->radius = data->valueC;
                    pendingObjects.push_back(data);
                    break;
                case 2:
                    data->Direction = 0;
                    data->valueA = RequiredInt(entry, names::kObjectValueAKey);
                    data->valueB = RequiredInt(entry, names::kObjectValueBKey);
                    data->shape = data->Direction;
                    data->secondX = data->valueA;
                    data->secondY = data->valueB;
                    pendingObjects.push_back(data);
                    break;
                case 1: {
                    // Its two values are the point its map-point request asks for.
                    data->valueA = RequiredInt(entry, names::kObjectValueAKey);
                    data->valueB = RequiredInt(entry, names::kObjectValueBKey);
                    data->secondX = data->valueA;
                    data->secondY = data->valueB;
                    data->ModelFolder = names::kSpawnFolder2;
                    data->placeX = data->MapX;
                    data->placeZ = data->MapY;
                    // Ids start again from kFirstObjectId on every run, so the registry may
                    // already hold an entity under this one; its root is switched on before the
                    // create call.
                    if (auto existing = std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(data->EntityId)))
                        if (existing->rootObject) existing->rootObject->SetActive(true);
                    ui::EntityRegistry::CreateConfigured(data);
                    break;
                }
                // A type without a case of its own is no error: it becomes a plain model.
                default:
                    ui::EntityRegistry::CreatePlacedModel(data);
                    break;
            }
        }
    } catch (const std::exception& e) {
        LogGroupEnd("configured objects", e);
    }
}

// Holds back only the configured objects, and with them the effect regions; scenery and actors are
// placed on these maps as well.
bool MapObjectSpawner::ShouldSpawnObjects() const {
    const int32_t m = MapId();
    if (m == 30201 || SceneState::IsMap40001(m)) return false;
    return !SceneState::IsMapBand202(m) && !SceneState::IsMapBand204(m) && m != 70301;
}

void MapObjectSpawner::PlayMapSound() {
    // Until the player's settings are applied the map music waits: their
    // first application starts it.
    if (framework::SoundSettings::FirstApply) return;
    // Reached only once the settings have been applied; until then the flag stays as it was.
    framework::SoundSettings::Suppressed = false;
    framework::SoundFacade::Play(framework::SceneMath::MapIdText, true);
}

void MapObjectSpawner::OnEffectPrefabLoaded(framework::LoadParam& bundle) {
    auto& templates = SceneEffectRegistry::Instance().templates;
    // Tested again because a second Spawn can ask for the bundle before the first load has
    // arrived; the template already stored must not be replaced.
    if (!templates.contains(names::kSharedEffectPrefab) && bundle.bundle) {
        engine::Handle<engine::GameObject> made;
        engine::Handle<engine::Object> prefab = bundle.bundle->LoadAsset(names::kSharedEffectPrefab);
        // The asset may be a model or a game object. With anything else nothing is made or stored,
        // and a later Spawn can request it again.
        if (auto* model = dynamic_cast<engine::ModelAsset*>(prefab.get()))
            made = model->Instantiate();
        else if (auto* go = dynamic_cast<engine::GameObject*>(prefab.get()))
            made = engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
        if (made) {
            // The stored instance is a template, so it is kept inactive and does not show in the
            // scene.
            made->SetActive(false);
            templates[names::kSharedEffectPrefab] = made;
        }
    }
    // Runs on every path, also when the template existed or the bundle was empty, so that each
    // finished load gives its bundle back.
    framework::ResourceLoader::Instance().Release(bundle.path);
}

// Not part of Spawn. The three points are fixed and independent of the current map, and the ids
// are their indexes 0 to 2, so a repeated call asks for the same ids again.
void MapObjectSpawner::SpawnMarkers() {
    const std::array<engine::Vector2, 3> points{engine::Vector2(2295, 615), engine::Vector2(2115, 705),
                                                engine::Vector2(1925, 826)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto data = std::make_shared<PlacedMarkerData>();
        data->EntityId = int64_t(i);
        data->ModelName = names::kMarkerModel;
        data->MapX = int32_t(points[i].x);
        data->MapY = int32_t(points[i].y);
        data->valueA = 3;
        data->valueB = 4;
        ui::EntityRegistry::CreatePlacedMarker(data);
    }
}

// Touches the registry alone: sceneryData, pendingObjects and MapSurroundings keep their records
// until a later Spawn replaces them.
void MapObjectSpawner::ClearEntities() { ui::EntityRegistry::RemoveAllExceptKept(); }

}  // namespace scene
