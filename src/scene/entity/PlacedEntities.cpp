/*
 * Turns loaded bundles, or for markers a plane built in code, into objects standing at fixed
 * points or at the map points of entity records. A model callback acts only while loadPending is
 * set, then instantiates the asset, places it and marks the model ready. Scenery adds a sequence
 * of scene channel listeners that hides the own character and later brings it back, with state
 * shared through static flags on LocalPlayer. The alternate actor loads two further bundles once
 * its body is ready and hangs each clone on a named point of that body.
 */
#include "scene/entity/PlacedEntities.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/AssetPaths.h"
#include "scene/SceneChannel.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/services/SpriteSheetAnimator.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/widgets/ModelAnimator.h"

namespace scene {

namespace en = entity_names;

namespace {

// The model of an asset: a model asset's instance or a game object's clone.
// A plane of 10 x 10 units in its x-z plane, centred, facing up.
engine::Handle<engine::GameObject> CreatePlane(const std::string& name) {
    // Built on the first call and shared by later planes, so a change to this mesh would show on
    // every marker.
    static engine::Handle<engine::Mesh> mesh;
    if (!mesh) {
        mesh = engine::Mesh::Create("Plane");
        const std::array<engine::Vector3, 4> v{engine::Vector3(-5, 0, -5), engine::Vector3(5, 0, -5),
                                               engine::Vector3(-5, 0, 5), engine::Vector3(5, 0, 5)};
        // Both texture axes run against the plane's axes: the corner at x -5, z -5 gets (1, 1) and
        // the one at 5, 5 gets (0, 0).
        const std::array<engine::Vector2, 4> uv{engine::Vector2(1, 1), engine::Vector2(0, 1), engine::Vector2(1, 0),
                                                engine::Vector2(0, 0)};
        const std::array<engine::Vector3, 4> n{engine::Vector3(0, 1, 0), engine::Vector3(0, 1, 0),
                                               engine::Vector3(0, 1, 0), engine::Vector3(0, 1, 0)};
        // The winding has to agree with the normals: for 0, 2, 3 the cross product of (0, 0, 10)
        // and (10, 0, 10) is (0, 100, 0), which points up.
        const std::array<int, 6> tris{0, 2, 3, 0, 3, 1};
        mesh->SetVertices(v);
        mesh->SetUV(uv);
        mesh->SetNormals(n);
        mesh->SetTriangles(tris);
    }
    auto go = engine::GameObject::Create(name);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>();
    return go;
}

// The path is rebuilt from the record when it is needed, so it follows ModelName as it stands at
// release time. A null record still yields a path, from an empty name.
std::string BundleOf(const framework::EntityData* d, const std::string& folder) {
    return framework::AssetPaths::BundlePath(d && d->ModelName ? *d->ModelName : "", folder);
}

}  // namespace

// ---------------------------------------------------------------- placed model

engine::Vector3 PlacedModelEntity::CloneRotation(const PlacedObjectData& d) {
    // The flag wins over any Offset. An Offset with one non-zero part is taken whole, so (0, 90,
    // 0) leaves z at 0 instead of 180, while (0, 0, 0) counts as not configured and gives the
    // default half turn.
    if (d.ConfigFlag) return engine::Vector3(-25, 0, 180);
    if (d.Offset.x != 0 || d.Offset.y != 0 || d.Offset.z != 0) return d.Offset;
    return engine::Vector3(0, 0, 180);
}

void PlacedModelEntity::OnModelLoaded(framework::LoadParam& bundle) {
    if (!loadPending) return;
    // Cleared before the checks below, so one load makes at most one clone, and a missing record
    // or asset is not retried by a repeated callback.
    loadPending = false;
    auto* d = GetPlacedData();
    if (!d) return;
    auto clone = InstantiateAsset(bundle.bundle, modelName);
    if (!clone) return;
    engine::Transform* t = clone->transform();
    t->Rotate(CloneRotation(*d));
    modelObject = clone;
    t->SetLocalScale(d->Scale);
    // The map's second coordinate becomes world z and the height is fixed: MapX 300, MapY 120
    // lands at (300, -35, 120).
    t->SetPosition(engine::Vector3(float(d->MapX), -35, float(d->MapY)));
    clone->SetName(std::to_string(d->EntityId));
    GameObjectUtil::RefreshShaders(t, false);
    modelReady = true;
}

void PlacedModelEntityB::OnModelLoaded(framework::LoadParam& bundle) {
    if (!loadPending) return;
    loadPending = false;
    if (!data) return;
    auto clone = InstantiateAsset(bundle.bundle, modelName);
    if (!clone) return;
    modelObject = clone;
    // The fixed placement is the entity's root's; the model, not parented
    // to it (as with the base class), keeps the place it was made at.
    if (rootObject) {
        engine::Transform* t = rootObject->transform();
        t->Rotate(kRotation);
        t->SetLocalScale(kScale);
        t->SetPosition(kPosition);
    }
    clone->SetName(std::to_string(data->EntityId));
    GameObjectUtil::RefreshShaders(clone->transform(), false);
    modelReady = true;
}

void PlacedModelEntity::Destroy() {
    // The model goes separately because it is not a child of the root. The bundle is released
    // last, after its instance is gone, and that step still reads data, so the record has to
    // outlive the base teardown.
    if (modelObject) engine::Object::Destroy(modelObject.get());
    modelObject = nullptr;
    SceneEntity::Destroy();
    framework::ResourceLoader::Instance().Release(BundleOf(data.get(), GetModelFolder()));
}

// ---------------------------------------------------------------- marker

engine::Vector3 PlacedMarkerEntity::FrameScale(int32_t width, int32_t height, int32_t columns, int32_t rows) {
    // Both divisions drop remainders. A 512 x 300 sheet with 4 columns and 3 rows has frames of
    // 128 x 100, giving the scale (12, 1, 10) and a plane of 120 x 100 units. A frame side under
    // 10 pixels, or a zero count, gives 0 on that axis.
    const int32_t fw = columns != 0 ? width / columns : 0;
    const int32_t fh = rows != 0 ? height / rows : 0;
    return engine::Vector3(float(fw / 10), 1, float(fh / 10));
}

void PlacedMarkerEntity::BuildMarker() {
    auto material = engine::Material::Create(engine::Shader::Find(en::kMarkerShader));
    if (!data) return;
    engine::Handle<engine::Texture> texture =
        engine::Resources::Load(data->ModelName.value_or("")).As<engine::Texture>();
    if (texture) material->SetMainTexture(texture);
    auto plane = CreatePlane(std::to_string(data->EntityId));
    plane->SetLayer(kLayer);
    plane->GetComponent<engine::MeshRenderer>()->SetMaterial(material);
    // Stored before the record's type is checked: with another kind of record the plane stays
    // unscaled and without an animator, modelReady is not set here, and Show will not build a
    // second plane.
    modelObject = plane;
    auto* marker = GetMarkerData();
    if (!marker) return;
    engine::Transform* t = plane->transform();
    // The spawner's two values: 3 rows, 4 columns; the third the frames per second.
    const int32_t rows = marker->valueA, columns = marker->valueB;
    t->SetLocalScale(FrameScale(texture ? texture->width() : 0, texture ? texture->height() : 0, columns, rows));
    // The product applies from right to left: the quarter turn about x stands the plane up, its
    // normal going from +y to +z, and the half turn about z then spins it within the x-y plane.
    // That is why the position below uses MapY as y, unlike the models, which use it as z.
    t->SetLocalRotation(engine::Quaternion::AngleAxis(180, engine::Vector3(0, 0, 1)) *
                        engine::Quaternion::AngleAxis(0, engine::Vector3(0, 1, 0)) *
                        engine::Quaternion::AngleAxis(90, engine::Vector3(1, 0, 0)));
    t->SetPosition(engine::Vector3(float(marker->MapX), float(marker->MapY), 0));
    auto animator = plane->AddComponent<SpriteSheetAnimator>();
    animator->rows = rows;
    animator->columns = columns;
    animator->framesPerSecond = marker->valueC;
    modelReady = true;
}

void PlacedMarkerEntity::Show() {
    // The plane is built once; later calls only reactivate a hidden one, so changes to the record
    // are not picked up. With a load pending and no model yet, nothing happens.
    if (!modelObject && !loadPending)
        BuildMarker();
    else if (modelObject && !modelObject->activeSelf())
        modelObject->SetActive(true);
}

// ---------------------------------------------------------------- placed scenery

namespace {

// The service is looked up on each call, so a host registered later is used from then on. Until
// then the fallback's default behaviour lets callers go without null checks.
ILocalPlayerHost& PlayerHost() {
    static ILocalPlayerHost fallback;
    auto* host = engine::Service<ILocalPlayerHost>::Find();
    return host ? *host : fallback;
}

void ActivateChild(engine::GameObject* model, const char* name) {
    if (!model) return;
    if (auto* child = model->transform()->Find(name)) child->gameObject()->SetActive(true);
}

}  // namespace

void PlacedSceneryEntity::OnModelLoaded(framework::LoadParam& bundle) {
    if (!loadPending) return;
    loadPending = false;
    modelObject = InstantiateAsset(bundle.bundle, modelName);
    if (modelObject && data) {
        modelObject->SetActive(visible);
        engine::Transform* t = modelObject->transform();
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        t->SetEulerAngles(engine::Vector3(0, 110, 180));
        t->SetPosition(engine::Vector3(float(data->MapX), -35, float(data->MapY)));
        GameObjectUtil::RefreshShaders(t, false);
        modelReady = true;
        LocalPlayer* own = LocalPlayer::Instance();
        // The comparison is exact, so only a character standing precisely on the map point counts
        // as inside. It is hidden at once and comes back through RevealOccupant and then
        // RestorePlayer; their listener values 60 and 40 add up to the 100 OnInteract uses.
        if (own && own->GetPosition().x == float(data->MapX) && own->GetPosition().y == float(data->MapY)) {
            if (own->rootObject) own->rootObject->SetActive(false);
            SceneChannel()->AddListener(60, 1, framework::ChannelListener(this, &PlacedSceneryEntity::RevealOccupant),
                                        nullptr, -1);
        }
    }
    // Resumes a use that came before the model did. If instantiation failed, OnInteract just sets
    // busy again and returns.
    if (busy) OnInteract();
}

void PlacedSceneryEntity::OnInteract() {
    if (!visible) return;
    LocalPlayer* own = LocalPlayer::Instance();
    if (own) own->StopMoving();
    const int32_t map = own && own->GetLocalPlayerData() ? own->GetLocalPlayerData()->MapId : 0;
    // On these maps the value is posted at once, without hiding and without needing the model. The
    // bounds are inclusive: 20899 posts directly, 20900 takes the hiding route. A missing
    // character or record counts as map 0 and also goes on to hiding.
    if ((map >= 20700 && map <= 20899) || map == 30501 || map == 30502) {
        PostValue();
        return;
    }
    if (!modelObject) {
        busy = true;
        return;
    }
    busy = false;
    // RestorePlayer is the counterpart that switches skill input back on, shows the character and
    // clears hiddenInScenery; a new step that hides or blocks something here needs its reversal
    // there.
    PlayerHost().SetSkillInputEnabled(false);
    if (own) {
        if (own->rootObject) own->rootObject->SetActive(false);
        LocalPlayer::hiddenInScenery = true;
        own->StartHiddenTimer();
    }
    ActivateChild(modelObject.get(), en::kSceneryOccupiedPart);
    SceneChannel()->AddListener(60, 1, framework::ChannelListener(this, &PlacedSceneryEntity::PostValue), nullptr, -1);
    SceneChannel()->AddListener(100, 1, framework::ChannelListener(this, &PlacedSceneryEntity::RestorePlayer), nullptr,
                                -1);
}

void PlacedSceneryEntity::PostValue() {
    framework::Send(en::kSceneryUsed, GetSceneryData() ? GetSceneryData()->sceneryIndex : 0);
}

void PlacedSceneryEntity::RevealOccupant() {
    if (!modelObject) return;
    ActivateChild(modelObject.get(), en::kSceneryRevealPart);
    SceneChannel()->AddListener(40, 1, framework::ChannelListener(this, &PlacedSceneryEntity::RestorePlayer), nullptr,
                                -1);
}

// Ends both ways of hiding, by use and by standing on the spot at load. The flags and skill input
// are reset even when there is no own character, since they do not belong to an instance.
void PlacedSceneryEntity::RestorePlayer() {
    ILocalPlayerHost& host = PlayerHost();
    if (LocalPlayer* own = LocalPlayer::Instance()) {
        if (own->rootObject) own->rootObject->SetActive(true);
        own->SetAnimState(host.AutoTravelPending() ? 1 : 0, 2, true);
    }
    if (host.AutoTravelPending()) host.ResumeAutoTravel();
    LocalPlayer::hiddenInScenery = false;
    // The character stands in the scenery's reach: it must walk out first.
    LocalPlayer::sceneryArmed = false;
    host.SetSkillInputEnabled(true);
}

void PlacedSceneryEntity::Destroy() {
    if (modelObject) engine::Object::Destroy(modelObject.get());
    modelObject = nullptr;
    SceneEntity::Destroy();
    // The listeners are bound to this entity; left on the channel, they could call into it after
    // it is gone.
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlacedSceneryEntity::RestorePlayer));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlacedSceneryEntity::PostValue));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlacedSceneryEntity::RevealOccupant));
    framework::ResourceLoader::Instance().Release(BundleOf(data.get(), GetModelFolder()));
}

// ---------------------------------------------------------------- placed actor

void PlacedActorEntity::Destroy() {
    ActorEntity::Destroy();
    framework::ResourceLoader::Instance().Release(BundleOf(data.get(), GetModelFolder()));
}

// ---------------------------------------------------------------- alternate actor

namespace {

IAltActorHost& AltHost() {
    static IAltActorHost fallback;
    auto* host = engine::Service<IAltActorHost>::Find();
    return host ? *host : fallback;
}

}  // namespace

// Defined here because the header only forward-declares ui::ModelAnimator, and destroying the
// unique_ptr members needs the complete type.
ActorEntityAlt::ActorEntityAlt() = default;
ActorEntityAlt::~ActorEntityAlt() = default;

void ActorEntityAlt::OnModelReady() {
    if (!AltHost().ExtrasActive()) return;
    ActorEntity::OnModelReady();
    // The two loads are independent and may finish in either order, so each callback fills only
    // its own slot.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(AltHost().FirstExtraModel(), en::kExtraModelFolder),
        framework::LoadCallback(this, &ActorEntityAlt::OnFirstExtraLoaded), {}, {}, {}, 2);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(en::kSecondExtraModel, en::kExtraModelFolder),
        framework::LoadCallback(this, &ActorEntityAlt::OnSecondExtraLoaded), {}, {}, {}, 2);
}

void ActorEntityAlt::OnFirstExtraLoaded(framework::LoadParam& request) {
    // The host is asked for the name again, so it must still give the one the load began with for
    // the asset to match the bundle.
    Hang(request, AltHost().FirstExtraModel(), en::kFirstExtraPoint, firstExtra, firstExtraAnimator);
}

void ActorEntityAlt::OnSecondExtraLoaded(framework::LoadParam& request) {
    Hang(request, en::kSecondExtraModel, en::kSecondExtraPoint, secondExtra, secondExtraAnimator);
}

void ActorEntityAlt::Hang(framework::LoadParam& request, const std::string& name, const char* point,
                          engine::Handle<engine::GameObject>& slot, std::unique_ptr<ui::ModelAnimator>& animator) {
    // The slot is filled before the body and the point are checked; if either is missing, the
    // clone stays unparented and gets no animator.
    slot = InstantiateAsset(request.bundle, name);
    if (!slot || !modelObject) return;
    engine::Transform* at = modelObject->transform()->Find(point);
    if (!at) return;
    engine::Transform* t = slot->transform();
    t->SetParent(at, false);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 90));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    // The clone walks in place (state 1 in mode 2) with its own driver.
    animator = std::make_unique<ui::ModelAnimator>(slot.get());
    animator->SetState(1, 2, false);
}

void ActorEntityAlt::SetDimmed(bool flag) {
    SceneEntity::SetDimmed(flag);
    // Neither extra is tinted until both exist.
    if (!firstExtra || !secondExtra) return;
    // The factor goes into alpha as well, so dimmed is (0.3, 0.3, 0.3, 0.3). Undimming sets plain
    // white, not an earlier colour. Only renderers on direct children of a clone are reached, not
    // one on its root or deeper down.
    const float f = flag ? 0.3f : 1.0f;
    for (auto* extra : {firstExtra.get(), secondExtra.get()}) {
        engine::Transform* t = extra->transform();
        for (int32_t i = 0; i < t->childCount(); ++i)
            if (auto r = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>())
                if (auto m = r->material()) m->SetColor(engine::Color(f, f, f, f));
    }
}

}  // namespace scene
