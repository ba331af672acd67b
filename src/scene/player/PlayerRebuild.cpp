// Rebuilding a player's body from the bundle it holds after its appearance
// changed (in the scene and in a preview), reloading the right bundle first
// when the held one is not the model the player should wear.
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "scene/SceneNames.h"
#include "scene/entity/SceneLookups.h"
#include "scene/player/PlayerAssembly.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ModelAnimator.h"
#include "uikit/UIAtlasSprite.h"

namespace scene {

namespace pn = player_names;
using namespace player_detail;
using framework::AssetPaths;

// Gets a body out of the bundle in lastLoad, or starts a load and returns false. On a reload,
// marker is remembered in buildModeMarker, and OnChangedModelLoaded uses it to run the matching
// rebuild again from the top. Callers must therefore stop on false and touch nothing of the body.
bool PlayerEntity::TakeModelFromLastLoad(const char* marker) {
    if (!lastLoad || !lastLoad->bundle) {
        buildModeMarker = marker;
        // With no bundle held there is no name to compare, so the load goes out under the name
        // already in data.
        ChangeModel(std::nullopt);
        return false;
    }
    ReleaseParts();
    SetModelName();
    const std::string expected = BodyPrefix() + MatchModelName(assetName);
    // The held bundle counts as the right one only if its file stem equals the expected name
    // exactly. Otherwise that name is requested, and this check runs again once the load arrives.
    if (FileStem(lastLoad->path) != expected) {
        buildModeMarker = marker;
        ChangeModel(expected);
        return false;
    }
    // Recorded so that a later ChangeModel without a name loads this same body.
    if (data) data->ModelName = expected;
    // What hung on the old body goes with it (at the end of the frame).
    nameLabel = nullptr;
    headLabelE = nullptr;
    titleSprite = nullptr;
    headBadgeB = nullptr;
    headBadgeC = nullptr;
    heldItem = nullptr;
    heldSecond = nullptr;
    heldThird = nullptr;
    tableAttachment = nullptr;
    placementPoint = nullptr;
    markerCache = nullptr;
    // Everything hanging on the old body was dropped above, so a failed instantiate leaves the
    // player without a body. That case returns false with no reload and no second attempt.
    modelObject = InstantiateFrom(lastLoad->bundle, expected);
    if (!modelObject) {
        engine::Debug::LogError("player: the body bundle " + lastLoad->path + " holds no model '" + expected + "'");
        return false;
    }
    framework::PlayerData* record = GetPlayerData();
    // An outfit may name a texture in the same bundle, which replaces the main texture on the
    // renderer of the body's first child. If any link in this chain is absent, the body keeps the
    // texture it came with.
    if (const auto* outfit = record ? SlotItem(FirstTable(*record), PlayerLook::kOutfitSlot) : nullptr)
        if (outfit->textC && !outfit->textC->empty())
            if (auto texture = lastLoad->bundle->LoadAsset<engine::Texture2D>(*outfit->textC))
                if (modelObject->transform()->childCount() > 0)
                    if (auto renderer =
                            modelObject->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>())
                        renderer->material()->SetMainTexture(texture);
    return true;
}

// Builds the body shown in the scene, with labels, collider, badges and parts. It can run many
// times for one player: the root object and the model holder are kept, and only the body under
// them is replaced.
void PlayerEntity::RebuildModel() {
    if (!rootObject) {
        engine::Handle<engine::GameObject> parent = engine::GameObject::Find(names::kEntityParent);
        if (!parent) parent = engine::GameObject::Create(names::kEntityParent);
        rootObject = ui::UIFactory::AddChildAt(parent.get(), 0, 0, 0);
        rootObject->SetName(std::to_string(data ? data->EntityId : 0));
    }
    // The root made above survives this early return, so the pass after the load finds it and does
    // not add a second one.
    if (!TakeModelFromLastLoad(pn::kSceneMarker)) return;
    modelObject->SetName(std::to_string(data ? data->EntityId : 0));
    Place(modelObject.get(), rootObject->transform());
    modelObject->transform()->SetLocalScale(data ? data->Scale : engine::Vector3(1, 1, 1));
    modelReady = true;
    if (modelHolder_)
        modelHolder_->SetModel(modelObject.get());
    else
        modelHolder_ = std::make_unique<ui::ModelAnimator>(modelObject.get());
    AttachAnimationEvents();
    CreateNameLabel();
    SetNameText(BuildDisplayName());
    LoadHeldItem(*lastLoad);
    LoadOutfitParts();
    RefreshTitle();
    AddBoxCollider();
    CreateFootMarker();
    RefreshBadgeA();
    LoadTableAttachment();
    LoadOrnament();
    LoadPieces();
    LoadTrail();
    LoadBackPart();
    RefreshStatusBadge();
    // Must stay below the loads and CreateFootMarker, since it switches off only objects that
    // exist by now.
    if (displayMode == IPlayerHost::kHiddenDisplayMode && data && data->Kind == framework::EntityKind::Kind259) {
        for (const auto& o : {tableAttachment, heldItem, partObjectA})
            if (o) o->SetActive(false);
        if (modelObject->transform()->childCount() > 0)
            modelObject->transform()->GetChild(0)->gameObject()->SetActive(false);
        if (footMarker) footMarker->gameObject()->SetActive(false);
    }
    // The new body knows nothing of where the player stood, so the stored position is applied
    // again, as the direction is at the end.
    SetMapPosition(position.x, position.y);
    if (engine::Transform* head = Child(modelObject, pn::kHeadPoint)) placementPoint = head;
    const PlayerLook* look = Look();
    if (look && look->mount)
        Mount(look->mount);
    else
        SetAnimState(modelHolder_->GetState(), 1, true);
    SetDirection(GetDirection());
}

// The preview counterpart of RebuildModel: no name label, title or collider is made, and the body
// is placed without a parent when there is no root object.
void PlayerEntity::RebuildPreviewModel() {
    if (!TakeModelFromLastLoad(pn::kPreviewMarker)) return;
    const PlayerLook* look = Look();
    if (modelHolder_)
        modelHolder_->SetModel(modelObject.get());
    else
        modelHolder_ = std::make_unique<ui::ModelAnimator>(modelObject.get());
    modelObject->SetName(pn::kPreviewObject);
    Place(modelObject.get(), rootObject ? rootObject->transform() : nullptr);
    modelObject->transform()->SetLocalScale(data ? data->Scale : engine::Vector3(1, 1, 1));
    modelReady = true;
    LoadHeldItem(*lastLoad);
    LoadTableAttachment();
    LoadOrnament();
    LoadPieces();
    LoadTrail();
    LoadOutfitParts();
    LoadBackPart();
    RefreshStatusBadge();
    if (riding && look && look->mount) {
        // Cleared first, so that Mount runs on the new body with the player marked as not riding.
        riding = false;
        Mount(look->mount);
    } else {
        SetAnimState(modelHolder_->GetState(), 1, true);
    }
    CreateFootMarker();
    const int32_t cell = SceneLookups::WalkCellAt(position.x, position.y, "player preview");
    SetDimmed(cell == 6 || cell == 3);
    // Comes last, so the listener hears of a finished pass. When the bundle had to be reloaded, it
    // is called only after the later pass succeeds.
    if (modelReadyCallback) modelReadyCallback();
}

// Requests the body bundle, first switching data to newName if that differs from the current name.
// Without data nothing is loaded, so no rebuild follows.
void PlayerEntity::ChangeModel(const std::optional<std::string>& newName) {
    if (!data) return;
    const framework::LoadCallback done(this, &PlayerEntity::OnChangedModelLoaded);
    if (newName && (!data->ModelName || *newName != *data->ModelName)) {
        Loader().ReleasePath(AssetPaths::BundlePath(*newName, GetModelFolder()), done);
        // Forgetting the path here keeps OnChangedModelLoaded from releasing the same bundle a
        // second time.
        if (changedModelPath == AssetPaths::BundlePath(*newName, GetModelFolder())) changedModelPath.clear();
        data->ModelName = *newName;
    }
    Loader().LoadBundle(AssetPaths::BundlePath(data->ModelName ? *data->ModelName : "", GetModelFolder()), done, {},
                        framework::LoadStatusCallback(this, &PlayerEntity::OnModelLoadStatus), {}, 2);
}

void PlayerEntity::OnChangedModelLoaded(framework::LoadParam& loaded) {
    // One reference per change is kept: the one taken before goes back.
    if (!changedModelPath.empty()) Loader().Release(changedModelPath);
    changedModelPath = loaded.path;
    // The load is stored before the rebuild because TakeModelFromLastLoad reads it from lastLoad.
    // With a marker that matches neither mode, it is only kept.
    lastLoad = std::make_shared<framework::LoadParam>(loaded);
    if (buildModeMarker == pn::kPreviewMarker) RebuildPreviewModel();
    if (buildModeMarker == pn::kSceneMarker) RebuildModel();
}

}  // namespace scene
