// A player's mount: loading its model (with the default model after a
// failed download), its decorations by level, seating the body on it, the
// head point above it, dismounting; and the status badge and root effect.
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "scene/entity/EntityNames.h"
#include "scene/player/PlayerAssembly.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/widgets/ModelAnimator.h"

namespace scene {

namespace pn = player_names;
using namespace player_detail;
using framework::AssetPaths;
using framework::JsonValue;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    for (const auto& entry : list)
        if (entry == name) return true;
    return false;
}

// The mount decorations' nodes are keyed in configuration table 1.
const JsonValue* DecoNode(const std::string& mount, const char* suffix) {
    // The lookup key is the model name with the suffix joined straight on. A missing features
    // service, table or key gives null, and the callers below treat that as having no decorations
    // to handle.
    IPlayerFeatures* features = PlayerFeatures();
    const JsonValue* table = features ? features->MountDecorationTable() : nullptr;
    return table ? table->Find(mount + suffix) : nullptr;
}

}  // namespace

// Turns a mount number into the level at which its decorations begin. The whole name must be a
// decimal number, so empty text or trailing characters give no threshold. The usual result is 9 *
// k - 5, where k is the number less 600000000: 600000001 gives 4, 600000002 gives 13. Two numbers
// have fixed results instead; 600000021 gives 94, where the formula would give 184.
std::optional<int32_t> PlayerEntity::MountThreshold(const std::string& modelName) {
    int32_t id = 0;
    const auto [end, error] = std::from_chars(modelName.data(), modelName.data() + modelName.size(), id);
    if (error != std::errc() || end != modelName.data() + modelName.size()) return std::nullopt;
    if (id == 600000021) return 94;
    if (id == 600000025) return 103;
    const int32_t k = id - 600000000;
    return int32_t(uint32_t(9) * uint32_t(k) - 5u);
}

// Gives the world height for the head point above a mount, and whether that point is also to be
// moved under a child of the mount. PlaceHeadPoint uses both. A name not in the rows gets -250 and
// stays under its present parent.
std::pair<float, bool> PlayerEntity::HeadHeight(const std::string& mount) {
    static const std::vector<std::pair<std::string, std::pair<float, bool>>> rows = {
        {pn::kMountName2, {-375, true}},   {pn::kMountName1, {-300, true}}, {pn::kMountName3, {-400, true}},
        {pn::kMountName8, {-480, true}},   {pn::kMountName9, {-480, true}}, {pn::kMountName4, {-400, true}},
        {pn::kMountExtra1, {-300, false}}, {pn::kMountName5, {-300, true}}, {pn::kMountName6, {-300, true}},
        {pn::kMountExtra2, {-330, false}}, {pn::kMountName7, {-400, true}}, {pn::kMountExtra3, {-350, false}},
        {pn::kMountExtra4, {-400, false}},
    };
    for (const auto& [name, row] : rows)
        if (name == mount) return row;
    return {-250.0f, false};
}

// Releases once per recorded entry, so a path recorded twice is released twice. The list is
// emptied before the first Release, so anything reached from there sees no stale paths.
void PlayerEntity::ReleaseMountPaths() {
    const std::vector<std::string> paths = std::move(loadedMountPaths);
    loadedMountPaths.clear();
    for (const std::string& path : paths) Loader().Release(path);
}

// Starts the ride before the model is there: riding is set at once, and OnMountLoaded checks it
// again on arrival, so a Dismount during the download makes the late model be dropped.
void PlayerEntity::Mount(const std::shared_ptr<MountData>& mount) {
    if (!modelHolder_ || !mount) return;
    riding = true;
    // The old paths must go before the new one is recorded, because ApplyMountLevel takes the
    // first entry of the list to be the mount's own bundle.
    ReleaseMountPaths();
    Request request{{pn::kMountModelKey, mount->GetModelName()}};
    mount->hidden = false;
    const std::string path = AssetPaths::BundlePath(mount->GetModelName(), pn::kMountFolder);
    // The mount's own bundle is recorded too: it goes back with the mount.
    loadedMountPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnMountLoaded), engine::Value(request),
                        framework::LoadStatusCallback(this, &PlayerEntity::OnMountLoadFailed), {}, 2);
}

void PlayerEntity::OnMountLoadFailed(framework::LoadRequest& request) {
    PlayerLook* look = Look();
    if (!look || !look->mount) return;
    for (auto it = loadedMountPaths.begin(); it != loadedMountPaths.end(); ++it)
        if (*it == request.path()) {
            loadedMountPaths.erase(it);
            break;
        }
    // Must be set before the name is read: the hide flag decides which model name GetModelName
    // gives, and both the path and the request are built from that name.
    look->mount->hidden = true;
    const std::string name = look->mount->GetModelName();
    const std::string path = AssetPaths::BundlePath(name, pn::kMountFolder);
    loadedMountPaths.push_back(path);
    // No failure callback is passed this time, so a failing default model cannot start the retry
    // again.
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnMountLoaded),
                        engine::Value(Request{{pn::kMountModelKey, name}}), {}, {}, 2);
}

void PlayerEntity::RefreshMount() {
    framework::PlayerData* record = GetPlayerData();
    const PlayerLook* look = Look();
    // A mount is loaded only for a living player of this kind whose own model is ready and who
    // isn't riding yet. Since Mount sets riding, repeated refreshes don't load the same mount
    // again before a Dismount.
    if (record && look && look->mount && record->Kind == framework::EntityKind::Kind259 && modelReady && !riding &&
        !dead) {
        mountRefreshed = false;
        Mount(look->mount);
    }
    mountRefreshed = true;
}

// Rebuilds the mount's decorations for a level: drops the earlier parts, shows or hides the
// model's built-in pieces, then requests the parts configured for the level's band. It does
// nothing until the model exists; OnMountLoaded calls it again with the stored level.
void PlayerEntity::ApplyMountLevel(int32_t level) {
    const PlayerLook* look = Look();
    if (!look || !look->mount || !mountModel) return;
    for (const auto& part : extraModels)
        if (part) engine::Object::Destroy(part);
    // The mount's own bundle stays with the mount; the parts' references go back.
    const std::string mountPath = loadedMountPaths.empty() ? std::string() : loadedMountPaths.front();
    // Entry 0 is the mount's own bundle and is skipped, then the resize cuts the list back to it.
    // With three entries, 1 and 2 are released and one remains.
    for (std::size_t i = mountPath.empty() ? 0 : 1; i < loadedMountPaths.size(); ++i)
        Loader().Release(loadedMountPaths[i]);
    loadedMountPaths.resize(mountPath.empty() ? 0 : 1);
    const std::string name = look->mount->GetModelName();
    const std::optional<int32_t> threshold = MountThreshold(name);
    if (!threshold) return;
    const int32_t t = *threshold;
    // For this one model the built-in pieces already show in the first band; for the others they
    // wait for the second.
    const bool ninth = name == placementModelNames[8];
    const char* band = nullptr;
    // Three bands follow from the threshold. With t = 4, levels up to 3 have no band and hide the
    // pieces, levels 4 to 6 use band A, and level 7 upwards uses band B.
    if (level < t) {
        ShowMountChildren(false);
        EnableMountComponents(false);
    } else if (level < t + 3) {
        ShowMountChildren(ninth);
        EnableMountComponents(ninth);
        band = pn::kMountBandA;
    } else {
        ShowMountChildren(true);
        EnableMountComponents(true);
        band = pn::kMountBandB;
    }
    // A listed model uses band A at whatever level, even below its threshold. Only the loaded
    // parts are affected; the pieces shown or hidden above stay as the level decided.
    if (IPlayerFeatures* features = PlayerFeatures(); features && features->HasListedModel(name))
        band = pn::kMountBandA;
    const JsonValue* node = band ? DecoNode(name, band) : nullptr;
    const auto* list = node ? node->TryArray() : nullptr;
    if (!list) return;
    for (const JsonValue& entry : *list) {
        const auto* pair = entry.TryArray();
        // An entry is a pair: the attach path first, the part's name second. Short entries and
        // those without a name are skipped, and the rest still load.
        if (!pair || pair->size() < 2 || (*pair)[1].ToText().empty()) continue;
        const std::string part = pn::kMountPartPrefix + (*pair)[1].ToText();
        Request request{{pn::kMountPartNameKey, part}, {pn::kMountPartPathKey, (*pair)[0].ToText()}};
        const std::string path = AssetPaths::BundlePath(part, pn::kMountPartFolder);
        // Recorded behind the mount's own path, so that the next level change or ReleaseMountPaths
        // can give it back.
        loadedMountPaths.push_back(path);
        Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnMountPartLoaded),
                            engine::Value(request), {}, {}, 2);
    }
}

// Switches whole child objects of the mount on or off. The second value of each configured pair is
// the child's path; children the model lacks are passed over.
void PlayerEntity::ShowMountChildren(bool show) {
    const PlayerLook* look = Look();
    if (!look || !look->mount || !mountModel) return;
    const JsonValue* node = DecoNode(look->mount->GetModelName(), pn::kMountChildren);
    const auto* list = node ? node->TryArray() : nullptr;
    if (!list) return;
    for (const JsonValue& entry : *list)
        if (const auto* pair = entry.TryArray(); pair && pair->size() >= 2)
            if (engine::Transform* child = Child(mountModel, (*pair)[1].ToText())) child->gameObject()->SetActive(show);
}

// Works like ShowMountChildren but from its own configured list, and switches only the renderers,
// so the child objects themselves stay active.
void PlayerEntity::EnableMountComponents(bool enabled) {
    const PlayerLook* look = Look();
    if (!look || !look->mount || !mountModel) return;
    const JsonValue* node = DecoNode(look->mount->GetModelName(), pn::kMountComponents);
    const auto* list = node ? node->TryArray() : nullptr;
    if (!list) return;
    for (const JsonValue& entry : *list)
        if (const auto* pair = entry.TryArray(); pair && pair->size() >= 2)
            if (engine::Transform* child = Child(mountModel, (*pair)[1].ToText()))
                for (auto& renderer : child->gameObject()->GetComponents<engine::Renderer>())
                    renderer->SetEnabled(enabled);
}

// Puts a loaded mount under the player. The order matters: the model is stored and placed first,
// then the body is seated on it, and only then come decorations, animation, collider and head
// point, which all look things up on the stored model.
void PlayerEntity::OnMountLoaded(framework::LoadParam& loaded) {
    if (mountModel) engine::Object::Destroy(mountModel);
    const PlayerLook* look = Look();
    // The player may have dismounted or lost its root while the bundle was loading; the loaded
    // model is then not instantiated.
    if (!riding || !look || !look->mount || !rootObject) return;
    const std::string name = Get(UserRequest(loaded.userData), pn::kMountModelKey);
    engine::Handle<engine::GameObject> mount = InstantiateFrom(loaded.bundle, name);
    if (!mount) return;
    mountModel = mount;
    Place(mount.get(), rootObject->transform());
    GameObjectUtil::RefreshShaders(mount->transform(), false);
    const std::string mountName = look->mount->GetModelName();
    // Three seated models have their own seat points: the first and third share one, the second
    // has another. Other mounts use the common seat.
    const char* seat = pn::kSeatPoint;
    if (mountName == seatedModelNames[0] || mountName == seatedModelNames[2])
        seat = pn::kSeatPointA;
    else if (mountName == seatedModelNames[1])
        seat = pn::kSeatPointB;
    if (modelObject) Place(modelObject.get(), Child(mountModel, seat), {}, engine::Vector3(0, 0, 90));
    engine::Transform* marker = Child(modelObject, pn::kFootMarker);
    // Once the marker has been moved onto a seated mount it is no longer found under the body, so
    // the first one found is remembered and used from then on.
    if (!marker) marker = markerCache;
    if (marker && !markerCache) markerCache = marker;
    if (marker) {
        // On a seated mount the marker becomes a child of the mount's anchor, with its local pose
        // reset, and moves along with it. Dismount has to bring it back before the mount is
        // destroyed.
        if (Contains(seatedModelNames, mountName)) {
            marker->SetParent(Child(mountModel, pn::kMarkerAnchor), false);
            marker->SetLocalPosition(engine::Vector3(0, 0, 0));
            marker->SetLocalEulerAngles(engine::Vector3(-90, 0, 0));
            marker->SetLocalScale(engine::Vector3(1, 1, 1));
        } else {
            // Here the mount is only a temporary parent: the marker is set to the mount's origin,
            // then returned to its old parent with its world position kept. It ends up at the
            // mount's origin without belonging to the mount.
            engine::Transform* parent = marker->parent();
            marker->SetParent(mountModel->transform(), false);
            marker->SetLocalPosition(engine::Vector3(0, 0, 0));
            marker->SetParent(parent, true);
        }
    }
    mountRefreshed = true;
    // The level may have changed through SetAttachmentState while the model was loading; the
    // stored value is applied now.
    ApplyMountLevel(look->mount->level);
    if (modelHolder_) {
        // The mount joins the body's holder and the current state is set again, so that a mount
        // arriving in mid-walk takes up the state the player is already in.
        modelHolder_->AttachFirst(mountModel.get());
        const int32_t state = modelHolder_->GetState();
        SetAnimState(state, 2, true);
        if (engine::Animator* attached = modelHolder_->GetFirstAttached())
            attached->SetInteger(ui::ModelAnimator::kParameterName, state);
    }
    mover.StartSegment();
    AddMountCollider();
    SetMapPosition(position.x, position.y);
    if (riding) PoseHeldItemsRiding();
    if (backPart) {
        backPart->transform()->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
        PoseBackPartForMount();
    }
    // Taken afresh from the body before placing; when the body has no such child, the point known
    // so far is kept.
    if (engine::Transform* head = Child(modelObject, pn::kHeadPoint)) placementPoint = head;
    PlaceHeadPoint();
    // The labels turn to the camera again on their new parents.
    SetDirection(GetDirection());
}

void PlayerEntity::AddMountCollider() {
    if (!mountModel) return;
    mountCollider = mountModel->AddComponent<engine::BoxCollider>();
    // The configured centre and size of the mount's model, as configured.
    const PlayerLook* look = Look();
    if (mountCollider && look && look->mount) {
        const std::string name = look->mount->GetModelName();
        mountCollider->SetCenter(ui::EntityRegistry::ColliderCenter(name));
        mountCollider->SetSize(ui::EntityRegistry::ColliderSize(name));
    }
    // A mount that finishes loading while the player is hidden must come in hidden too. The
    // collider has its centre and size by now, so switching it on later needs no further setup.
    if (displayMode == IPlayerHost::kHiddenDisplayMode) {
        SetEffectsActive(mountModel->transform(), false);
        if (mountCollider) mountCollider->SetEnabled(false);
    }
}

// Hangs one decoration on the mount. An empty path means the mount itself, the root-attach word
// means the attach node, and other paths are looked up below that node. Without a parent the part
// is logged and left out.
void PlayerEntity::OnMountPartLoaded(framework::LoadParam& loaded) {
    if (!mountModel) return;
    const Request* request = UserRequest(loaded.userData);
    const std::string path = Get(request, pn::kMountPartPathKey);
    const std::string name = Get(request, pn::kMountPartNameKey);
    engine::Transform* parent = nullptr;
    if (path.empty())
        parent = mountModel->transform();
    else if (path == pn::kMountRootAttach)
        parent = Child(mountModel, pn::kMountAttachPrefix);
    else
        parent = Child(mountModel, std::string(pn::kMountAttachPrefix) + pn::kPathSeparator + path);
    if (!parent) {
        engine::Debug::Log(pn::kNoMountPartParent + path);
        return;
    }
    if (modelObject) {
        engine::Handle<engine::GameObject> part = InstantiateFrom(loaded.bundle, name);
        if (part) {
            part->SetName(name);
            Place(part.get(), parent);
            // ApplyMountLevel destroys the parts through this list at the next level change.
            extraModels.push_back(part);
            GameObjectUtil::RefreshShaders(part->transform(), false);
        }
    }
    // Repeated for each part, because a new part brings its own effects after the mount's were
    // switched off.
    if (displayMode == IPlayerHost::kHiddenDisplayMode) SetEffectsActive(mountModel->transform(), false);
    ReleaseRecorded(loadedMountPaths, loaded.path);
}

// Replaces the look's mount with a new one built from the entry, whose value is the level. The
// previous model stays in place until the new one arrives and OnMountLoaded destroys it.
void PlayerEntity::SetAttachment(const std::shared_ptr<framework::PlayerEntryData>& record) {
    PlayerLook* look = Look();
    if (!look || !record) return;
    auto mount = std::make_shared<MountData>();
    mount->ModelName = record->ModelName;
    mount->level = record->Value;
    look->mount = mount;
    Mount(mount);
}

// The level is stored even when the model is still loading; ApplyMountLevel then returns early and
// OnMountLoaded applies it later.
void PlayerEntity::SetAttachmentState(int32_t state) {
    PlayerLook* look = Look();
    if (!look || !look->mount) return;
    look->mount->level = state;
    ApplyMountLevel(state);
}

// Undoes OnMountLoaded. Whatever of the player hangs on the mount (head point, marker, body) is
// moved off first, since destroying the mount would take its children along; afterwards the
// weapons, head point and back part get their poses on foot.
void PlayerEntity::Dismount() {
    // Must run while the look still names the mount and the model still exists, as it checks both.
    RestoreHeadPoint();
    PlayerLook* look = Look();
    if (look && look->mount && mountModel) {
        if (Contains(seatedModelNames, look->mount->GetModelName())) {
            if (engine::Transform* marker = Child(mountModel, pn::kSeatMarkerPath)) {
                // Back on the body part (on the model itself when it has none).
                engine::Transform* body = Child(modelObject, entity_names::kBodyPartName);
                if (!body && modelObject) body = modelObject->transform();
                if (body) {
                    marker->SetParent(body, false);
                    marker->SetLocalPosition(engine::Vector3(0, 0, 0));
                    marker->SetLocalEulerAngles(engine::Vector3(0, 90, 0));
                }
            }
        } else if (markerCache) {
            // On these mounts the marker kept its own parent and was only shifted, so resetting
            // its local position is enough.
            markerCache->SetLocalPosition(engine::Vector3(0, 0, 0));
        }
    }
    // Cleared before the check for a model, so that dismounting during a download also ends the
    // ride and OnMountLoaded ignores the late model.
    if (look) look->mount = nullptr;
    riding = false;
    if (!mountModel) return;
    if (modelObject && rootObject) Place(modelObject.get(), rootObject->transform());
    ReleaseMountPaths();
    engine::Object::DestroyImmediate(mountModel);
    mountModel = nullptr;
    mountCollider = nullptr;
    // The parts are children of the mount and went with it; only their handles are left to drop.
    extraModels.clear();
    if (modelHolder_) {
        modelHolder_->AttachFirst(nullptr);
        modelHolder_->SetState(modelHolder_->GetState(), 1, false);
    }
    mover.StartSegment();
    const int32_t cls = BodyClass();
    if (heldItem && modelObject) {
        // Classes count from 1 and the names from 0, so class 1 uses name 0. Class 3 holds two
        // weapons: the first at name 2, the second at name 3.
        handPoint = Child(modelObject, handPointNames[std::size_t(cls - 1)]);
        Place(heldItem.get(), handPoint);
        if (cls == 3 && heldSecond) {
            handPoint = Child(modelObject, handPointNames[3]);
            Place(heldSecond.get(), handPoint);
            // The pair with this name has its own pose on foot, and its animators go back to state
            // 0 from the 2000 that OnRidingAnimationEvent may have set.
            if (heldSecond->name() == pn::kPoseTextB) {
                heldItem->transform()->SetLocalPosition(engine::Vector3(-13, 4, 4));
                heldItem->transform()->SetLocalEulerAngles(engine::Vector3(51, -59, -34));
                for (const auto& piece : {heldItem, heldSecond})
                    if (auto animator = piece->GetComponent<engine::Animator>())
                        animator->SetInteger(pn::kHeldStateParameter, 0);
            }
        }
    }
    // Comes after riding was cleared, so it takes the on-foot branch and restores the stored local
    // pose.
    PlaceHeadPoint();
    SetDirection(GetDirection());
    // The held item's own poses on foot, by the item's text.
    framework::PlayerData* record = GetPlayerData();
    if (!record) return;
    // The first table wins as soon as it lists the slot, even with a null item; the second is read
    // only when the first lacks the slot.
    const bool inFirst = HasSlot(FirstTable(*record), PlayerLook::kHeldSlot);
    const bool listed = inFirst || HasSlot(SecondTable(*record), PlayerLook::kHeldSlot);
    const framework::GeneralItemData* item =
        SlotItem(inFirst ? FirstTable(*record) : SecondTable(*record), PlayerLook::kHeldSlot);
    // A slot listed without its item leaves the weapon as it was put back.
    if (listed && !item) return;
    const std::string text = item ? item->GetText() : std::string();
    if (cls == 3 && heldSecond && item && modelObject) {
        engine::Transform* other = Child(modelObject, handPointNames[3]);
        // This item has a second and a third piece. The second gets a fixed offset in the other
        // hand, and the third is placed there too but kept inactive.
        if (text == pn::kTwoFormText) {
            heldSecond->SetName(pn::kTwoFormSecond);
            Place(heldSecond.get(), other, engine::Vector3(-26.6f, 3.9f, -4.5f), engine::Vector3(-60, -6.5f, 175));
            GameObjectUtil::RefreshShaders(heldSecond->transform(), false);
            if (heldThird) {
                heldThird->SetName(pn::kTwoFormThird);
                Place(heldThird.get(), other);
                heldThird->SetActive(false);
                GameObjectUtil::RefreshShaders(heldThird->transform(), false);
            }
        } else {
            heldSecond->SetName(text);
            Place(heldSecond.get(), other);
            if (heldItem) GameObjectUtil::RefreshShaders(heldItem->transform(), false);
        }
    }
    if (!heldItem) return;
    PoseHeldItem(text);
    if (backPart) {
        // Replaces the position the back part was given for riding.
        backPart->transform()->SetLocalPosition(engine::Vector3(0, 0, -5));
        backPart->transform()->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
    }
}

// Puts the weapons with this name into their riding state. The first weapon's name decides for
// both, and a missing second one is skipped.
void PlayerEntity::OnRidingAnimationEvent() {
    const PlayerLook* look = Look();
    if (!riding || !look || !look->mount || !heldItem || heldItem->name() != pn::kPoseTextB) return;
    for (const auto& piece : {heldItem, heldSecond})
        if (piece)
            if (auto animator = piece->GetComponent<engine::Animator>())
                animator->SetInteger(pn::kHeldStateParameter, 2000);
}

// Sets the point above the head for the present state: on foot the stored local pose, on a mount a
// fixed world height. The local pose only fits under the on-foot parent, so Dismount calls
// RestoreHeadPoint first.
void PlayerEntity::PlaceHeadPoint() {
    const PlayerLook* look = Look();
    PoseOrnament();
    if (!modelObject || !look) return;
    if (!riding) {
        if (!placementPoint) return;
        placementPoint->SetLocalPosition(placementPosition);
        placementPoint->SetLocalEulerAngles(placementAngles);
        return;
    }
    if (!placementPoint) return;
    const std::string mount = look->mount ? look->mount->GetModelName() : std::string();
    const auto [height, moves] = HeadHeight(look->mount ? mount : std::string());
    const engine::Vector3 world = placementPoint->position();
    // Only the height is replaced, x and z stay. This comes before the change of parent, which
    // keeps the world position, so the point holds its height and then follows the mount.
    placementPoint->SetPosition(engine::Vector3(world.x, height, world.z));
    if (moves && mountModel)
        if (engine::Transform* receiver = Child(mountModel, pn::kMountHeadChild))
            placementPoint->SetParent(receiver, true);
}

// Takes the head point back from the mount with its world position kept; PlaceHeadPoint sets the
// local pose afterwards. Mounts outside the placement list are left alone.
void PlayerEntity::RestoreHeadPoint() {
    const PlayerLook* look = Look();
    if (!look || !look->mount || !mountModel || !Contains(placementModelNames, look->mount->GetModelName())) return;
    engine::Transform* head = Child(mountModel, pn::kMountHeadPath);
    if (!head) return;
    if (!modelObject) return;
    // An empty on-foot parent name is the body itself.
    engine::Transform* parent =
        std::string_view(pn::kHeadParent).empty() ? modelObject->transform() : Child(modelObject, pn::kHeadParent);
    if (parent) head->SetParent(parent, true);
}

// --- status badge and root effect -------------------------------------------------------------

void PlayerEntity::RefreshStatusBadge() {
    const PlayerLook* look = Look();
    bool listed = false;
    // Either of two state ids is enough to show the badge; when neither is present, the existing
    // badge is destroyed.
    if (look)
        for (int32_t id : look->stateIds) listed = listed || id == 1101 || id == 1201;
    if (listed) {
        Loader().LoadBundle(AssetPaths::BundlePath(pn::kStatusBadge, pn::kSharedEffectFolder),
                            framework::LoadCallback(this, &PlayerEntity::OnStatusBadgeLoaded), {}, {}, {}, 2);
        return;
    }
    if (statusBadge) engine::Object::Destroy(statusBadge);
    statusBadge = nullptr;
}

void PlayerEntity::OnStatusBadgeLoaded(framework::LoadParam& loaded) {
    Loader().Release(loaded.path);
    // Each refresh with a listed state loads the badge again, so the previous one is removed here
    // and a second never stays beside it.
    if (statusBadge) engine::Object::Destroy(statusBadge);
    statusBadge = InstantiateFrom(loaded.bundle, pn::kStatusBadge);
    if (!statusBadge) return;
    if (auto animator = statusBadge->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    if (!nameLabel) return;
    Place(statusBadge.get(), nameLabel->transform(), engine::Vector3(0, 71, 0));
    if (engine::Transform* inner = Child(statusBadge, pn::kStatusBadgeChild))
        inner->SetLocalPosition(engine::Vector3(0, 10, 0));
}

// The effect's name travels along as the user value, and OnRootEffectLoaded reads it back to pick
// the object from the bundle and to name it.
void PlayerEntity::LoadRootEffect() {
    Loader().LoadBundle(AssetPaths::BundlePath(pn::kRootEffect, pn::kSharedEffectFolder),
                        framework::LoadCallback(this, &PlayerEntity::OnRootEffectLoaded),
                        engine::Value(std::string(pn::kRootEffect)), {}, {}, 2);
}

void PlayerEntity::OnRootEffectLoaded(framework::LoadParam& loaded) {
    Loader().Release(loaded.path);
    if (rootEffect) engine::Object::Destroy(rootEffect);
    const std::string name = UserText(loaded.userData);
    rootEffect = InstantiateFrom(loaded.bundle, name);
    if (!rootEffect || !rootObject) return;
    rootEffect->SetName(name);
    Place(rootEffect.get(), rootObject->transform());
    GameObjectUtil::RefreshShaders(rootEffect->transform(), false);
}

}  // namespace scene
