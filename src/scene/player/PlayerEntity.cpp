/*
 * Builds a player's visible body and keeps it in step with the player's record. Load picks a model
 * name from the record, and OnModelLoaded then attaches the animator, labels, parts, mount and
 * badges in a fixed order, since later steps use the model and name label made by earlier ones.
 * The display methods switch those parts on and off by the host's hide options. Many methods read
 * the record's look through Look and do nothing without it. Die and Destroy undo the links:
 * followers, listeners, timers, and recorded loads.
 */
#include "scene/player/PlayerEntity.h"

#include <regex>

#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg1022.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/effects/SceneEffect.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/EntityNames.h"
#include "scene/player/PlayerAssembly.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace scene {

namespace pn = player_names;
using namespace player_detail;

PlayerEntity::PlayerEntity() {
    tablePointName = pn::kTablePoint;
    handPointNames = {pn::kHandPoint1, pn::kHandPoint2, pn::kHandPoint3, pn::kHandPoint4};
    secondPointNames = {pn::kRideHandPoint1, pn::kRideHandPoint2, pn::kRideHandPoint2, pn::kRideHandPoint2};
    shiftedModels = {pn::kShiftedOutfit1, pn::kShiftedOutfit2, pn::kShiftedOutfit3};
    placementModelNames = {pn::kMountName1, pn::kMountName2, pn::kMountName3, pn::kMountName4, pn::kMountName5,
                           pn::kMountName6, pn::kMountName7, pn::kMountName8, pn::kMountName9};
    // Picked by index from the list above, so reordering placementModelNames also changes which
    // mounts count as seated in GetAttachPoint.
    seatedModelNames = {placementModelNames[1], placementModelNames[2], placementModelNames[3], placementModelNames[7],
                        placementModelNames[8]};
}

PlayerEntity::~PlayerEntity() = default;

// Points into the player's record and is null when there is none, so callers test it before use.
PlayerLook* PlayerEntity::Look() const {
    framework::PlayerData* record = GetPlayerData();
    return record ? &LookOf(*record) : nullptr;
}

int32_t PlayerEntity::BodyClass() const {
    const PlayerLook* look = Look();
    // A class outside 1 to 4 is drawn as class 1 (it has no point names of its own).
    return look && look->bodyClass >= 1 && look->bodyClass <= 4 ? look->bodyClass : 1;
}

// Compares entity ids, not pointers, so a second record of the local player with the same id also
// counts as own.
bool PlayerEntity::IsOwnPlayer() const {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && data && own->EntityId == data->EntityId;
}

// The hidden display mode wins over the options. The own player follows kHideOwnParts whatever
// option the caller passes; other players follow the passed one.
bool PlayerEntity::FamilyHidden(int32_t othersOption) const {
    const IPlayerHost& host = PlayerHost();
    if (displayMode == IPlayerHost::kHiddenDisplayMode) return true;
    if (!IsOwnPlayer()) return host.HideOption(othersOption);
    return host.HideOption(IPlayerHost::kHideOwnParts);
}

// A recorded load is given back once in all: the callback that releases it
// takes its path off the record, so the teardown's release of the recorded
// paths does not give the same bundle back a second time (which would drop
// the loader's count below the loads still in use).
void PlayerEntity::ReleaseRecorded(std::vector<std::string>& paths, const std::string& path) {
    // Takes out one entry per call, so a path recorded twice stays recorded for its second load. A
    // path not in the list releases nothing. The path is read after the erase, so it must not
    // refer to an element of the list itself.
    for (auto it = paths.begin(); it != paths.end(); ++it) {
        if (*it != path) continue;
        paths.erase(it);
        Loader().Release(path);
        return;
    }
}

// --- body -------------------------------------------------------------------------

std::string PlayerEntity::MatchModelName(const std::string& text) {
    // Static, so the pattern is compiled once, at the first call. The result is the whole first
    // match, or empty text when nothing matches.
    static const std::regex pattern(pn::kModelNamePattern);
    std::smatch match;
    return std::regex_search(text, match, pattern) ? match.str(0) : std::string();
}

std::string PlayerEntity::BodyPrefix() const { return std::string(pn::kBodyPrefix) + std::to_string(BodyClass()); }

void PlayerEntity::SetModelName() {
    SceneEntity::SetModelName();
    if (mountModel) {
        engine::Object::Destroy(mountModel);
        riding = false;
        mountModel = nullptr;
    } else if (modelObject) {
        engine::Object::Destroy(modelObject);
        modelObject = nullptr;
    }
    framework::PlayerData* record = GetPlayerData();
    if (!record) return;
    const std::string body = std::to_string(BodyClass()) + pn::kBodySuffix;
    // After a failed body load the body of the class stands in.
    if (fallbackModelName) {
        assetName = body;
    } else if (const auto* outfit = SlotItem(FirstTable(*record), PlayerLook::kOutfitSlot)) {
        assetName = outfit->GetText();
    } else if (const auto* second = SlotItem(SecondTable(*record), PlayerLook::kOutfitSlot)) {
        assetName = second->GetText();
    } else {
        assetName = body;
    }
}

void PlayerEntity::Load() {
    // Runs first because the record's ModelName below is built from the assetName chosen here.
    SetModelName();
    // With no match in assetName, ModelName is just the class prefix.
    if (data) data->ModelName = BodyPrefix() + MatchModelName(assetName);
    SceneEntity::Load();
}

void PlayerEntity::OnModelLoaded(framework::LoadParam& loaded) {
    // A load that finishes after the pending flag was cleared is ignored, so it cannot bring back
    // a model no longer wanted.
    if (!loadPending) return;
    SceneEntity::OnModelLoaded(loaded);
    if (!modelObject) return;
    lastLoad = std::make_shared<framework::LoadParam>(loaded);
    // The animator object is kept across model changes and pointed at the new model, so it does
    // not go on using the old one.
    if (modelHolder_)
        modelHolder_->SetModel(modelObject.get());
    else
        modelHolder_ = std::make_unique<ui::ModelAnimator>(modelObject.get());
    // Comes before the name text and the badges, which are placed from the label's width.
    CreateNameLabel();
    if (data) SetNameText(BuildDisplayName());
    LoadOutfitParts();
    LoadHeldItem(loaded);
    LoadTableAttachment();
    LoadOrnament();
    LoadPieces();
    LoadTrail();
    RefreshMount();
    RefreshTitle();
    LoadBackPart();
    // The two badges are held back while the guide is active. Without a features service they are
    // drawn.
    if (IPlayerFeatures* features = PlayerFeatures(); !features || !features->GuideActive()) {
        RefreshBadgeA();
        RefreshBadgeB();
    }
    if (PlayerHost().AllowsDisplayModes()) ApplyDisplayMode(displayMode);
    if (data) SetMapPosition(float(data->MapX), float(data->MapY));
    if (modelReadyCallback) modelReadyCallback();
    // Tested again because the callback is foreign code and may have dropped the model.
    if (!modelObject) return;
    if (engine::Transform* head = Child(modelObject, pn::kHeadPoint)) placementPoint = head;
    PlaceHeadPoint();
    RefreshStatusBadge();
}

void PlayerEntity::SetAnimState(int32_t state, int32_t mode, bool force) {
    ActorEntity::SetAnimState(state, mode, force);
}

void PlayerEntity::SetEntityData(std::shared_ptr<framework::EntityData> record) {
    ActorEntity::SetEntityData(std::move(record));
    // A record that arrives with no hp left is handled at once instead of waiting for a later
    // change.
    if (auto* actor = GetActorData(); actor && actor->hp <= 0) CheckAlive();
}

// --- head labels -------------------------------------------------------------------

void PlayerEntity::CreateNameLabel() {
    if (!modelObject) return;
    engine::Transform* holder = Child(modelObject, pn::kHeadPoint);
    if (!holder) return;
    if (!nameLabel) {
        // The labels of all entities draw through one panel on their common parent.
        engine::Transform* top = rootObject ? rootObject->transform()->parent() : nullptr;
        if (top && !uikit::UIRenderPanel::Find(holder, false, 0))
            top->gameObject()->AddComponent<uikit::UIRenderPanel>();
        SceneEntity::CreateNameLabel();
        if (!nameLabel) return;
        // A record of no player kind finds no head point of its own.
        if (nameLabel->transform()->parent() != holder) nameLabel->transform()->SetParent(holder, false);
    }
    // The labels keep their size whatever the model's scale.
    const float scale = data && data->Scale.x > 0 ? data->Scale.x : 1.0f;
    // Cancels the record's scale: at scale 2 the holder gets 0.5, and the labels come out at size
    // 1. A scale of zero or less counts as 1, which also avoids dividing by zero.
    holder->SetLocalScale(engine::Vector3(1 / scale, 1 / scale, 1 / scale));
    nameLabel->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    nameLabel->transform()->SetRotation(FacingRotations::kLabel);
    // Made once, as a child of the name label, so it moves and turns with it. Later calls keep it.
    if (!headLabelE) {
        headLabelE = ui::UIFactory::CreateLabel(nameLabel.get(), "", 0, 0, 100, 30, 20);
        if (headLabelE) {
            headLabelE->SetPivot(4);
            headLabelE->gameObject()->SetName(pn::kGroupLabelObject);
            headLabelE->transform()->SetLocalPosition(engine::Vector3(0, 25, 0));
        }
    }
    placementPosition = holder->localPosition();
    placementAngles = holder->localEulerAngles();
}

void PlayerEntity::SetNameText(const std::string& text) {
    SceneEntity::SetNameText(text);
    auto label = nameLabel ? nameLabel->GetComponent<uikit::UILabel>() : nullptr;
    if (!label) return;
    const int32_t w = label->width;
    // Half the label's width plus a gap, to the left of its centre. At width 100 the badge sits at
    // -68 and headLabelA, one place further out, at -100.
    if (headBadgeB) headBadgeB->transform()->SetLocalPosition(engine::Vector3(float(-18 - w / 2), 0, 0));
    if (headLabelA && headLabelA->activeSelf())
        headLabelA->transform()->SetLocalPosition(engine::Vector3(float(-50 - w / 2), 0, 0));
    const PlayerLook* look = Look();
    if (look && look->groupId != 0 && headLabelE)
        headLabelE->SetText(std::string(pn::kGroupPrefix) + LabelText(look->groupName) + pn::kGroupSuffix);
}

void PlayerEntity::SetDirection(int32_t angle) {
    // A movement lock stops the body from turning, but the labels below are still set back to
    // their fixed rotation. They hang under the model and would otherwise turn with it.
    if (!movementLocked) SceneEntity::SetDirection(angle);
    if (titleSprite) titleSprite->transform()->SetRotation(FacingRotations::kLabel);
    if (headLabelA) headLabelA->transform()->SetRotation(FacingRotations::kLabel);
    if (headLabelD) headLabelD->transform()->SetRotation(FacingRotations::kLabel);
    if (nameLabel) nameLabel->transform()->SetRotation(FacingRotations::kLabel);
}

// --- badges -------------------------------------------------------------------------

engine::Transform* PlayerEntity::HeadAnchor() const {
    // The body's own head point comes first; the mount's path is the fallback when the body is
    // missing or has no such point.
    if (engine::Transform* head = Child(modelObject, pn::kHeadPoint)) return head;
    return Child(mountModel, pn::kMountHeadPath);
}

void PlayerEntity::RefreshTitle() {
    const PlayerLook* look = Look();
    if (!modelReady || !look) return;
    auto it = look->titles.find(PlayerLook::kTitleKey);
    if (it == look->titles.end()) return;
    // The sprite is built anew at each refresh, so the old one goes first; otherwise two would
    // hang on the anchor.
    DestroyTitle();
    engine::Transform* anchor = HeadAnchor();
    if (!anchor) return;
    titleSprite = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(anchor->gameObject());
    if (!titleSprite) return;
    titleSprite->gameObject()->SetName(pn::kTitleObject);
    titleSprite->SetDepth(1);
    titleSprite->SetAtlas(ui::UIAssets::GetAtlasC());
    titleSprite->SetSpriteName(std::to_string(it->second));
    titleSprite->transform()->SetLocalPosition(engine::Vector3(0, 0, 66));
    titleSprite->transform()->SetRotation(FacingRotations::kLabel);
    titleSprite->SetDimensions(169, 47);
    // When the atlas has no sprite of that name, the refresh ends before the visibility is
    // decided.
    if (!titleSprite->GetSpriteRecord()) return;
    titleSprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    const IPlayerHost& host = PlayerHost();
    ShowTitle(!((!IsOwnPlayer() && host.HideOption(IPlayerHost::kHideTitles)) ||
                (IsOwnPlayer() && host.HideOption(IPlayerHost::kHideOwnParts))));
}

void PlayerEntity::DestroyTitle() {
    if (titleSprite) engine::Object::Destroy(titleSprite->gameObject());
    titleSprite = nullptr;
}

void PlayerEntity::RefreshBadgeA() {
    const PlayerLook* look = Look();
    if (!look) return;
    auto label = nameLabel ? nameLabel->GetComponent<uikit::UILabel>() : nullptr;
    const int32_t w = label ? label->width : 0;
    // Without the badge, headLabelA moves in to take its place: at width 100 it goes to -68
    // instead of -100.
    if (look->badgeA == 0) {
        if (headBadgeB) engine::Object::Destroy(headBadgeB->gameObject());
        headBadgeB = nullptr;
        if (headLabelA) headLabelA->transform()->SetLocalPosition(engine::Vector3(float(-18 - w / 2), 0, 0));
        return;
    }
    if (!headBadgeB) {
        engine::Transform* anchor = HeadAnchor();
        if (!anchor) return;
        headBadgeB = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(anchor->gameObject());
        if (!headBadgeB) return;
    }
    headBadgeB->gameObject()->SetName(pn::kBadgeAObject);
    headBadgeB->SetDepth(2);
    headBadgeB->SetAtlas(ui::UIAssets::GetAtlasB());
    // Parented to the name label so that the offsets below count from the label's centre. Without
    // a label it stays on the head anchor.
    if (nameLabel) headBadgeB->transform()->SetParent(nameLabel->transform(), false);
    // Uses the last two digits plus one: 305 gives sprite number 6, and 300 gives 1.
    headBadgeB->SetSpriteName(std::string(pn::kBadgeAPrefix) + std::to_string(look->badgeA % 100 + 1));
    headBadgeB->transform()->SetRotation(FacingRotations::kLabel);
    headBadgeB->MakePixelPerfect();
    headBadgeB->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    headBadgeB->transform()->SetLocalPosition(engine::Vector3(float(-18 - w / 2), 0, 0));
    if (headLabelA && headLabelA->activeSelf())
        headLabelA->transform()->SetLocalPosition(engine::Vector3(float(-50 - w / 2), 0, 0));
}

void PlayerEntity::RefreshBadgeB() {
    const PlayerLook* look = Look();
    if (!look) return;
    if (look->badgeB == 0) {
        if (headBadgeC) engine::Object::Destroy(headBadgeC->gameObject());
        headBadgeC = nullptr;
        return;
    }
    auto label = nameLabel ? nameLabel->GetComponent<uikit::UILabel>() : nullptr;
    if (!label) return;
    // The remainder is the sprite number: 21003 gives 3.
    const std::string sprite = std::string(pn::kBadgeBPrefix) + std::to_string(look->badgeB % 21000);
    if (!headBadgeC)
        headBadgeC = ui::UIFactory::CreateButton(nameLabel.get(), sprite, 0, 0, nullptr);
    else
        headBadgeC->SetSpriteName(sprite);
    if (!headBadgeC) return;
    const int32_t w = label->width;
    // Leaves room for badge A when there is one: at width 100 this badge sits at -100 beside it,
    // or at -68 alone.
    headBadgeC->transform()->SetLocalPosition(
        engine::Vector3(float(look->badgeA != 0 ? -50 - w / 2 : -18 - w / 2), 0, 0));
}

// --- frozen look, dimming, label refresh -----------------------------------------------

void PlayerEntity::SetFrozen(bool on) {
    displayToggle = on;
    // Sends the model to state 0 first. The freeze itself waits for OnFrozenTick to see that
    // state, so the model is not stopped in the middle of another move.
    SetAnimState(0, 1, true);
    auto timer = SceneTimer();
    // Removed before it is added, so repeated calls leave a single listener on the timer.
    timer->Remove(framework::ChannelListener(this, &PlayerEntity::OnFrozenTick));
    timer->Add(1, 10, framework::ChannelListener(this, &PlayerEntity::OnFrozenTick));
}

void PlayerEntity::OnFrozenTick() {
    auto timer = SceneTimer();
    const framework::ChannelListener self(this, &PlayerEntity::OnFrozenTick);
    // With no animator there is nothing to freeze or thaw, so the timer entry is dropped.
    if (!modelHolder_) {
        timer->Remove(self);
        return;
    }
    if (displayToggle) {
        // Not at rest yet: the listener stays on the timer and tries again at the next tick.
        if (modelHolder_->GetState() != 0) return;
        timer->Remove(self);
        SetAnimatorsEnabled(false);
        ApplyFrozenShaders();
        return;
    }
    // Thawing needs no wait, so the first tick finishes it.
    timer->Remove(self);
    SetAnimatorsEnabled(true);
    ApplyFrozenShaders();
}

void PlayerEntity::SetAnimatorsEnabled(bool enabled) {
    if (!modelHolder_) return;
    for (engine::Animator* a :
         {modelHolder_->GetAnimator(), modelHolder_->GetFirstAttached(), modelHolder_->GetSecondAttached()})
        if (a) a->SetEnabled(enabled);
}

namespace {

// Gives null for a missing transform, renderer or material, so callers can test one pointer. The
// material stays owned by its renderer.
engine::Material* FirstMaterial(engine::Transform* t) {
    if (!t) return nullptr;
    auto renderer = t->gameObject()->GetComponent<engine::Renderer>();
    return renderer ? renderer->material().get() : nullptr;
}

}  // namespace

void PlayerEntity::ApplyFrozenShaders() {
    if (!modelObject) return;
    engine::Transform* body = modelObject->transform();
    if (displayToggle) {
        engine::Handle<engine::Shader> shader = engine::Shader::Find(pn::kFrozenShader);
        // Shaders are saved in child order, skipping children without a material. With children A,
        // B and C where B has none, the list is A, C. The restore below walks with the same skip
        // rule, so the children must keep their order while frozen.
        savedShaders.clear();
        shadersSaved = true;
        for (int i = 0; i < body->childCount(); ++i)
            if (engine::Material* m = FirstMaterial(body->GetChild(i))) {
                savedShaders.push_back(m->shader());
                m->SetShader(shader);
            }
        return;
    }
    // A thaw without an earlier freeze has no saved shaders and changes nothing.
    if (!shadersSaved) return;
    std::size_t next = 0;
    // Children gained since the freeze keep their shaders: the saved list is never read past its end.
    for (int i = 0; i < body->childCount() && next < savedShaders.size(); ++i)
        if (engine::Material* m = FirstMaterial(body->GetChild(i))) m->SetShader(savedShaders[next++]);
    savedShaders.clear();
    shadersSaved = false;
}

void PlayerEntity::SetShadeFlag(bool flag) {
    ActorEntity::SetShadeFlag(flag);
    SetDimmed(flag);
}

void PlayerEntity::SetDimmed(bool value) {
    const PlayerLook* look = Look();
    if (!look || !look->dimming) return;
    SceneEntity::SetDimmed(value);
    // The factor covers alpha as well as the three colours. Undimming sets plain white, not the
    // colour the material had before.
    const float f = value ? 0.3f : 1.0f;
    const engine::Color colour(f, f, f, f);
    auto tint = [&](engine::Transform* t) {
        if (engine::Material* m = FirstMaterial(t)) m->SetColor(colour);
    };
    // The held item's renderer: the model's first one (its root is a bare node).
    if (heldItem)
        if (auto renderer = heldItem->GetComponentInChildren<engine::Renderer>())
            if (auto m = renderer->material()) m->SetColor(colour);
    // Tints the first material of the direct children; deeper nodes are not visited.
    for (const auto& holder : {mountModel, tableAttachment})
        if (holder)
            for (int i = 0; i < holder->transform()->childCount(); ++i) tint(holder->transform()->GetChild(i));
    // The renderer sits on a child named after the piece number: piece 3 looks for the prefix, "3"
    // and the suffix.
    if (pieceObject && look->piece)
        tint(Child(pieceObject,
                   std::string(pn::kPiecePointPrefix) + std::to_string(*look->piece) + pn::kPiecePointSuffix));
}

void PlayerEntity::RefreshHeadLabels() {
    const IPlayerHost& host = PlayerHost();
    // Hidden at each refresh, while headLabelD depends on the map alone.
    if (headLabelA) headLabelA->SetActive(false);
    if (headLabelD) headLabelD->SetActive(host.IsOwnMap30401());
    if (Look())
        ShowTitle(!((!IsOwnPlayer() && host.HideOption(IPlayerHost::kHideTitles)) ||
                    (IsOwnPlayer() && host.HideOption(IPlayerHost::kHideOwnParts))));
    RefreshNameColor();
}

// --- display parts ------------------------------------------------------------------------

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool show) {
    // Calls SetActive only on a real change, and accepts an empty handle, so callers need not
    // check whether a part has been loaded.
    if (object && object->activeSelf() != show) object->SetActive(show);
}

}  // namespace

void PlayerEntity::ShowTableAttachment(bool show) {
    const PlayerLook* look = Look();
    // A look with variant set keeps its parts as they are. The other part switches below start
    // with the same test.
    if (!look || look->variant) return;
    SetShown(tableAttachment, show);
    SetShown(partObjectA, show);
}

void PlayerEntity::ShowTitle(bool show) {
    const PlayerLook* look = Look();
    if (!look || look->variant || !titleSprite || titleSprite->gameObject()->activeSelf() == show) return;
    // On this map the title's visibility is left as it stands, whichever value is asked for.
    if (PlayerHost().IsOwnMap30401()) return;
    titleSprite->gameObject()->SetActive(show);
}

void PlayerEntity::ShowOrnaments(bool show) {
    const PlayerLook* look = Look();
    if (!look || look->variant) return;
    SetShown(ornamentA, show);
    SetShown(ornamentB, show);
}

void PlayerEntity::ShowBackPart(bool show) {
    const PlayerLook* look = Look();
    if (!look || look->variant) return;
    SetShown(backPart, show);
}

void PlayerEntity::ShowPieces(bool show) {
    const PlayerLook* look = Look();
    if (!look || look->variant) return;
    SetShown(pieceObject, show);
    SetShown(pieceModel, show);
}

void PlayerEntity::ShowTrail(bool show) {
    const PlayerLook* look = Look();
    if (!look || look->variant) return;
    if (!show) {
        SetShown(trailObject, false);
        for (const auto& copy : trailCopies) SetShown(copy, false);
        return;
    }
    // The single trail object and its copies stand in for each other: with trailOn set the copies
    // are shown, otherwise the object. Hiding above switches off both.
    if (trailObject && !trailObject->activeSelf()) trailObject->SetActive(!trailOn);
    for (const auto& copy : trailCopies)
        if (copy && !copy->activeSelf()) copy->SetActive(trailOn);
}

void PlayerEntity::ApplyDisplayMode(int32_t mode) {
    const int32_t hidden = IPlayerHost::kHiddenDisplayMode;
    // Skips the work when nothing would change. The hidden mode is applied again each time, and so
    // is any mode while the collider is missing or off.
    if (mode == displayMode && mode != hidden && collider && collider->enabled()) return;
    ActorEntity::ApplyDisplayMode(mode);
    auto setMountShown = [&](bool on) {
        if (!mountModel) return;
        // Switches the mount's effects and collider rather than the mount object itself.
        SetEffectsActive(mountModel->transform(), on);
        if (mountCollider) mountCollider->SetEnabled(on);
    };
    if (mode == hidden) {
        ShowTableAttachment(false);
        ShowOrnaments(false);
        ShowBackPart(false);
        ShowPieces(false);
        ShowTrail(false);
        SetShown(heldItem, false);
        SetShown(heldSecond, false);
        setMountShown(false);
        if (collider) collider->SetEnabled(false);
        return;
    }
    // A held item whose name carries the marker is not switched back on here, nor is its second
    // part.
    const bool keepHidden = heldItem && heldItem->name().find(pn::kHiddenPartMarker) != std::string::npos;
    if (!keepHidden) {
        SetShown(heldItem, true);
        SetShown(heldSecond, true);
    }
    setMountShown(true);
    if (collider) collider->SetEnabled(true);
    const IPlayerHost& host = PlayerHost();
    ShowTableAttachment(!host.HideOption(IPlayerHost::kHideAttachments));
    ShowTitle(!host.HideOption(IPlayerHost::kHideTitles));
    ShowOrnaments(!host.HideOption(IPlayerHost::kHideOrnaments));
    ShowBackPart(!host.HideOption(IPlayerHost::kHideBackParts));
    ShowPieces(!host.HideOption(IPlayerHost::kHidePieces));
    ShowTrail(!host.HideOption(IPlayerHost::kHideTrails));
    // Forces the current state again after the parts were switched: mode 2 while riding, 1 on
    // foot, and state 0 when there is no animator.
    SetAnimState(modelHolder_ ? modelHolder_->GetState() : 0, riding ? 2 : 1, true);
}

void PlayerEntity::ApplyAttributeChange(const net::Msg1022& change) {
    ActorEntity::ApplyAttributeChange(change);
    if (change.changeKind == 4) {
        // Value 1 picks the second form; other values pick the first.
        SetTwoFormState(change.value == 1);
    } else if (change.changeKind == 5) {
        // The data manager's table of values, keyed by the change's fourth field.
        framework::DataManager::Instance().Values[change.skillId] = change.value;
    }
}

// An empty result means there is no ride, which differs from a ride whose factor is 0.
std::optional<float> PlayerEntity::RideSpeed() const {
    // The record's ride decides, whether or not its model has come yet.
    const PlayerLook* look = Look();
    if (!look || !look->mount) return std::nullopt;
    return look->mount->speedFactor;
}

void PlayerEntity::SetTwoFormState(bool secondForm) {
    if (!heldItem || heldItem->name() != pn::kTwoFormText) return;
    // In the second form the item and the third part are shown and the second part is hidden; the
    // first form is the reverse. Items of another name are left alone above.
    heldItem->SetActive(secondForm);
    if (heldSecond) heldSecond->SetActive(!secondForm);
    if (heldThird) heldThird->SetActive(secondForm);
}

void PlayerEntity::PlayRunState() {
    // Set before the early returns, so a busy player or one already running still gets the trail.
    SetTrailOn(true);
    // Already in the run state, so it is not started again.
    if (modelHolder_ && modelHolder_->GetState() == 1) return;
    if (busy) return;
    // While riding this one mount the run state is not set.
    if (const PlayerLook* look = Look();
        riding && look && look->mount && look->mount->GetModelName() == pn::kMountName6)
        return;
    SetAnimState(1, 1, false);
}

void PlayerEntity::PlayIdleState() {
    moving = false;
    Stop();
    SetTrailOn(false);
    if (modelHolder_ && !busy && modelObject) {
        engine::Transform* model = modelObject->transform();
        if (inSpecialCell) {
            if (engine::Transform* walking = model->Find(names::kSpecialCellChild))
                engine::Object::Destroy(walking->gameObject());
            // Repeated idle calls in the cell find the child by name and do not add a second one.
            // That relies on the name given just after it is created.
            if (!model->Find(names::kSpecialCellIdleChild)) {
                auto child = ui::UIFactory::CreateScaledChild(
                    modelObject.get(),
                    framework::AssetPaths::BundlePath(names::kSpecialCellIdleChild, names::kSpecialCellFolder), 0,
                    kSpecialCellIdleHeight, 0);
                if (child) child->gameObject()->SetName(names::kSpecialCellIdleChild);
            }
        } else {
            // Outside the special cell both the walking and the idle child are removed.
            for (const char* name : {names::kSpecialCellChild, names::kSpecialCellIdleChild})
                if (engine::Transform* child = model->Find(name)) engine::Object::Destroy(child->gameObject());
        }
    }
    // By now the movement, the trail and the cell children are settled; a dead or locked player
    // just keeps its current animation.
    if (dead || IsAnimationLocked()) return;
    if (data && data->Kind != framework::EntityKind::Kind259 && FrontEndState::GetBlockFlag()) return;
    // The special cell's mode 3 comes before riding's mode 2; on foot elsewhere it is 1.
    SetAnimState(0, inSpecialCell ? 3 : riding ? 2 : 1, false);
}

void PlayerEntity::SnapToWaypoint() {
    ActorEntity::SnapToWaypoint();
    PlayIdleState();
}

// --- companion link and holders ----------------------------------------------------------

void PlayerEntity::LinkCompanion(const std::shared_ptr<ActorEntity>& entity) {
    auto companion = std::dynamic_pointer_cast<CompanionActorEntity>(entity);
    if (!companion || !companion->data) return;
    auto self = std::static_pointer_cast<ActorEntity>(shared_from_this());
    const int64_t id = companion->data->EntityId;
    PlayerLook* look = Look();
    // The same companion again: owned and followed again, nothing else.
    if (id == companionId) {
        companion->SetOwner(self);
        AddFollower(companion);
        return;
    }
    companionId = id;
    // The attached entity already stands for this id, so it takes over the new data instead of
    // being replaced.
    if (attachedObject && attachedObject->data && attachedObject->data->EntityId == id) {
        attachedObject->Init(companion->data);
        if (look) look->companionId = id;
        if (auto attached = std::dynamic_pointer_cast<CompanionActorEntity>(attachedObject)) attached->RefreshFollow();
        return;
    }
    // The earlier companion stops following before it leaves the scene, and both happen before
    // attachedObject is overwritten, as its id is read from there.
    if (attachedObject && attachedObject->data) {
        RemoveFollower(attachedObject.get());
        MutablePlayerHost().RemoveEntity(attachedObject->data->EntityId);
    }
    if (look) look->companionId = id;
    attachedObject = companion;
    companion->SetOwner(self);
    AddFollower(companion);
    companion->RefreshFollow();
}

void PlayerEntity::AttachLinkedActor(const framework::EntityPtr& actor) {
    LinkCompanion(std::dynamic_pointer_cast<ActorEntity>(actor));
}

void PlayerEntity::SetLinkedActorId(int64_t id) {
    if (PlayerLook* look = Look()) look->companionId = id;
    companionId = id;
    // Id 0 means no companion. The entity is let go here but not destroyed, unlike in
    // UnlinkCompanion.
    if (id == 0) attachedObject = nullptr;
}

void PlayerEntity::UnlinkCompanion() {
    if (!attachedObject) return;
    if (auto companion = std::dynamic_pointer_cast<CompanionActorEntity>(attachedObject))
        if (auto owner = companion->GetOwner()) {
            // The link is cut on both sides before the companion is destroyed, so the owner's list
            // does not keep it as a follower.
            owner->RemoveFollower(companion.get());
            companion->owner.reset();
        }
    if (PlayerLook* look = Look()) look->companionId = 0;
    attachedObject->Destroy();
    attachedObject = nullptr;
    // Forgotten here too: a later link of the same companion attaches it again.
    companionId = 0;
}

// Finds or creates a holder under one root shared by all players. The name is the key: the pool's
// name when shared, otherwise the entity id, or "0" without a record. A second call with the same
// name returns the same holder.
engine::Transform* PlayerEntity::GetHolder(bool shared) {
    static engine::Handle<engine::GameObject> root;
    if (!root) root = engine::GameObject::Create(pn::kHolderRoot);
    const std::string name = shared ? std::string(pn::kPoolHolder) : std::to_string(data ? data->EntityId : 0);
    engine::Transform* r = root->transform();
    for (int i = 0; i < r->childCount(); ++i)
        if (r->GetChild(i)->gameObject()->name() == name) return r->GetChild(i);
    engine::Handle<engine::GameObject> child = ui::UIFactory::AddChildAt(root.get(), 0, 0, 0);
    child->SetName(name);
    return child->transform();
}

engine::Transform* PlayerEntity::GetAttachPoint() const {
    const PlayerLook* look = Look();
    // Seated mounts offer their own seat point. For other mounts, and on foot, the point is the
    // body's back point, or null before a body is loaded.
    if (mountModel && look && look->mount) {
        const std::string name = look->mount->GetModelName();
        for (const auto& seated : seatedModelNames)
            if (seated == name) return Child(mountModel, pn::kSeatPoint);
    }
    if (modelObject) return Child(modelObject, pn::kBackPoint);
    return nullptr;
}

// --- lifecycle ------------------------------------------------------------------------------

void PlayerEntity::Show() {
    SceneEntity::Show();
    PlayerLook* look = Look();
    if (!look) return;
    if (look->pose7 && modelHolder_) modelHolder_->SetState(7, 1, false);
    if (look->companionId < 1) return;
    auto companion = std::dynamic_pointer_cast<CompanionActorEntity>(PlayerHost().FindEntity(look->companionId));
    // A companion not found in the scene has its id cleared, so the next Show does not look for it
    // again.
    if (companion)
        LinkCompanion(companion);
    else
        look->companionId = 0;
}

void PlayerEntity::Die() {
    if (dead) return;
    // A frozen player has its animators switched off; without this the death state set below could
    // not play.
    SetAnimatorsEnabled(true);
    const int64_t id = data ? data->EntityId : 0;
    if (auto* features = engine::Service<IPlayerFeatures>::Get()) features->RemoveAttachments(id);
    if (id != 0 && SkillTargetState::selectedTargetId == id) {
        SkillTargetState::selectedTargetId = 0;
        framework::Facade::InstanceBase().SendNotification(entity_names::kTargetDied, engine::Value());
    }
    if (currentEffect) {
        // The member is cleared before Stop, so code reached from there no longer finds the effect
        // as current.
        SceneEffect* effect = currentEffect;
        currentEffect = nullptr;
        effect->Stop();
    }
    // Set before followers and listeners are told: one that calls Die again returns at the top,
    // and PlayIdleState no longer replaces the death state.
    dead = true;
    Stop();
    ActionProgressBar::Instance().End(false, false);
    // A follower may leave the list while it is told: the list is taken first.
    const std::vector<std::weak_ptr<SceneEntity>> told = std::move(followers);
    followers.clear();
    auto self = std::static_pointer_cast<SceneEntity>(shared_from_this());
    // Followers that have expired, or that are not of the follower type, are skipped.
    for (const auto& entry : told)
        if (auto follower = std::dynamic_pointer_cast<EntityFollower>(entry.lock())) follower->ReleaseTarget(self);
    // The actors' death rule: the move listeners hear it once.
    const std::vector<ActorListener> listeners = std::move(moveListeners);
    moveListeners.clear();
    for (const ActorListener& listener : listeners)
        if (listener.onDied) listener.onDied(*this);
    if (collider) collider->SetEnabled(false);
    SetAnimState(4, 1, false);
    SceneEffectRegistry::Instance().StopStatusOf(id);
}

void PlayerEntity::Destroy() {
    // The mark is shared by the whole scene, so it is cleared only when it points at this player.
    if (data && data->EntityId != 0 && SkillTargetState::markedEntityId == data->EntityId)
        SkillTargetState::markedEntityId = 0;
    // These listeners hold a plain pointer to this object, so they must be gone before it is.
    SceneTimer()->Remove(framework::ChannelListener(this, &PlayerEntity::OnFrozenTick));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlayerEntity::SpawnTrailCopy));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlayerEntity::SpawnFirstTrailCopy));
    ReturnTrailCopies();
    ActorEntity::Destroy();
    ReleaseMountPaths();
    ReleaseParts();
    // The path is emptied after the release, so a second Destroy does not give the same load back
    // twice. The held item's path below follows the same rule.
    if (!changedModelPath.empty()) Loader().Release(changedModelPath);
    changedModelPath.clear();
    lastLoad.reset();
    if (!heldRequestPath.empty())
        Loader().ReleasePath(heldRequestPath, framework::LoadCallback(this, &PlayerEntity::LoadHeldItem));
    heldRequestPath.clear();
    modelHolder_.reset();
}

}  // namespace scene
