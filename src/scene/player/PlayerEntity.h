// A player character on the map: an actor whose body model comes from the
// bundle of its body class and outfit, with part models assembled on named
// child points of the body, each from its own bundle: the outfit's parts,
// the held item with its pieces and effects, the table attachment,
// ornaments, back part, pieces and trail, the mount it rides (the body then
// sits on the mount's seat), the title and badges above the head and the
// group label above the name. Every part arrives through a load callback of
// its own that first checks that what it hangs on still exists; every
// bundle reference taken for a part is given back exactly once (by the
// callback that used it, or by the teardown when it never came).
//
//   auto p = std::make_shared<PlayerEntity>();
//   p->SetEntityData(record);   // a framework::PlayerData with its PlayerLook
//   p->Load();                  // body, then the parts as their bundles come
//
// Also the name colouring of players (camp colours, titles, qualities).
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "scene/entity/ActorEntity.h"
#include "scene/player/PlayerLook.h"

namespace engine {
class Animator;
class BoxCollider;
class Shader;
class Transform;
}  // namespace engine

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {
class ModelAnimator;
}

namespace scene {

// An entry of an actor's follower list that wants to hear of that actor:
// first that it is to be followed, second that it died.
class EntityFollower {
public:
    virtual ~EntityFollower() = default;
    virtual void FollowEntity(const std::shared_ptr<SceneEntity>& entity) = 0;
    virtual void ReleaseTarget(const std::shared_ptr<SceneEntity>& entity) = 0;
};

class PlayerEntity : public ActorEntity, public ui::IPlayerEntity {
public:
    static inline const engine::Color kGreen{0, 1, 0, 1};
    static inline const engine::Color kRed{1, 0, 0, 1};
    // The height of the special cell's effect over an idle player.
    static constexpr int32_t kSpecialCellIdleHeight = 230;
    using ModelReadyCallback = std::function<void()>;

    PlayerEntity();
    ~PlayerEntity() override;

    bool IsPlayerKind() const override { return true; }
    // The registry keeps players in its player table too (the display filter's).
    bool IsPlayer() const override { return true; }
    framework::PlayerData* GetPlayerData() const { return dynamic_cast<framework::PlayerData*>(data.get()); }
    framework::PlayerData* GetPlayerData() override { return dynamic_cast<framework::PlayerData*>(data.get()); }

    // --- what the entity registry asks of a player --------------------------------
    // Off the mount (its own appearance back).
    void ApplyAppearance() override { Dismount(); }
    // The record's model as the player's mount (its value the mount level).
    void SetAttachment(const std::shared_ptr<framework::PlayerEntryData>& record) override;
    void SetAttachmentState(int32_t state) override;
    void AttachLinkedActor(const framework::EntityPtr& actor) override;
    // 0 drops the linked actor (it stays in the registry).
    void SetLinkedActorId(int64_t id) override;
    // The record's look (none without a PlayerData).
    PlayerLook* Look() const;
    int32_t BodyClass() const;
    // The own character (its id is the data manager's own record's).
    bool IsOwnPlayer() const;

    // --- the name colouring ---------------------------------------------------
    // The record's camp, map and the actor's quality value (0 without a record).
    virtual int32_t Camp() const;
    virtual int32_t PlayerMapId() const;
    // The badge-offset flag: the player's badge value A, whose badge stands
    // where the camp badge would, so that the camp badge moves further left.
    virtual int32_t BadgeOffsetFlag() const;
    // The player's group record: its id and name (0 and empty without one).
    virtual int64_t GroupId() const;
    virtual std::string GroupName() const;
    virtual int32_t Quality() const;
    void RefreshNameColor();
    // The name label takes the colour (kept in nameColor); white by default.
    virtual void SetNameColor(const engine::Color& colour, bool);
    virtual void ApplyDefaultNameColor() { SetNameColor(engine::Color(1, 1, 1, 1), true); }
    virtual void SetNameVisible(bool flag) { nameVisible = flag; }
    static std::optional<engine::Color> QualityColor(int32_t quality);

    // --- body -------------------------------------------------------------------
    void Load() override;
    // Shows the entity, then its pose 7 and its companion (from the registry).
    void Show() override;
    void OnModelLoaded(framework::LoadParam& loaded) override;
    void SetAnimState(int32_t state, int32_t mode, bool force) override;
    void SetEntityData(std::shared_ptr<framework::EntityData> record) override;
    void SetDirection(int32_t angle) override;
    // Forgets the marked target when it is this one, then the teardown.
    void Destroy() override;
    // The selected target dropped (with its notification), the walk and the
    // action bar stopped, the followers told, the pose of the dead, the
    // attachments and the first entity effect gone.
    void Die() override;
    // The first match of the model-name pattern in text ("" when none).
    static std::string MatchModelName(const std::string& text);
    // kBodyPrefix + body class.
    std::string BodyPrefix() const;
    // The model text: the body of the class, or the outfit's text.
    virtual void SetModelName();

    // --- outfit parts, held item, table attachment, effects, UI model -----------
    void LoadOutfitParts();
    void OnOutfitPartLoaded(framework::LoadParam& loaded);
    void ReleaseParts();
    void LoadHeldItem(framework::LoadParam& loaded);
    void LoadTableAttachment();
    void OnTableAttachmentLoaded(framework::LoadParam& loaded);
    void OnTableAttachmentFailed(framework::LoadRequest& request);
    void OnTableAttachmentPartLoaded(framework::LoadParam& loaded);
    virtual void SetTableAttachment(int32_t value, bool show);
    virtual void RefreshTableAttachment();
    void LoadHeldItemEffects();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OnSecondPieceEffectLoaded(framework::LoadParam& loaded);
    void OnPairedEffectLoaded(framework::LoadParam& loaded);
    engine::Handle<engine::GameObject> CreateUiModel(const std::string& name, engine::GameObject* parent);
    void OnUiModelLoaded(framework::LoadParam& loaded);

    // --- companion link and holders ----------------------------------------------
    virtual void LinkCompanion(const std::shared_ptr<ActorEntity>& companion);
    void UnlinkCompanion();
    std::shared_ptr<ActorEntity> GetAttachedObject() const { return attachedObject; }
    void SetAttachedObject(std::shared_ptr<ActorEntity> entity) { attachedObject = std::move(entity); }
    void SetDataRecord(std::shared_ptr<framework::EntityData> record) { data = std::move(record); }
    engine::Transform* GetHolder(bool shared);
    engine::Transform* GetAttachPoint() const;

    // --- ornaments, back part, pieces, trail --------------------------------------
    void LoadOrnament();
    void OnOrnamentLoaded(framework::LoadParam& loaded);
    void OnOrnamentInnerLoaded(framework::LoadParam& loaded);
    void LoadBackPart();
    void OnBackPartLoaded(framework::LoadParam& loaded);
    void LoadPieces();
    void OnPieceObjectLoaded(framework::LoadParam& loaded);
    void OnPieceModelLoaded(framework::LoadParam& loaded);
    void LoadTrail();
    void OnTrailLoaded(framework::LoadParam& loaded);
    // The copies' model: loaded once a trail id's main model is, its first
    // object parked in the shared pool.
    void LoadTrailSecond();
    void OnTrailSecondLoaded(framework::LoadParam& loaded);
    // The trail id's model name in the trail table ("" without one).
    std::string TrailModel() const;
    void PlaceTrail();
    void SetTrailOn(bool on);
    void SpawnTrailCopy();
    void SpawnFirstTrailCopy();
    void ReturnTrailCopies();

    // --- frozen look, dimming, labels, badges ----------------------------------------
    void SetFrozen(bool on);
    void OnFrozenTick();
    void SetAnimatorsEnabled(bool enabled);
    void ApplyFrozenShaders();
    void SetDimmed(bool dimmed) override;
    void SetShadeFlag(bool flag) override;
    void RefreshHeadLabels();
    void RefreshTitle();
    void RefreshBadgeA();
    void RefreshBadgeB();
    void DestroyTitle();
    void CreateNameLabel() override;
    void SetNameText(const std::string& text) override;

    // --- mount ----------------------------------------------------------------------
    void Mount(const std::shared_ptr<MountData>& mount);
    void OnMountLoadFailed(framework::LoadRequest& request);
    void ReleaseMountPaths();
    virtual void RefreshMount();
    void ApplyMountLevel(int32_t level);
    void ShowMountChildren(bool show);
    void EnableMountComponents(bool enabled);
    virtual void OnMountLoaded(framework::LoadParam& loaded);
    virtual void AddMountCollider();
    void OnMountPartLoaded(framework::LoadParam& loaded);
    void Dismount();
    // The model's seventh animation event: a rider's animated weapon plays
    // its riding state (2000).
    void OnRidingAnimationEvent();
    void OnWeaponEvent() override { OnRidingAnimationEvent(); }
    // The mount's speed factor while riding.
    std::optional<float> RideSpeed() const override;
    bool IsRiding() const { return riding; }
    void SetRiding(bool value) { riding = value; }
    void PlaceHeadPoint();
    void RestoreHeadPoint();
    // The mount threshold of a mount model number (none for a name that is no number).
    static std::optional<int32_t> MountThreshold(const std::string& modelName);
    // The head point's world height while riding that mount, and whether it moves into the mount.
    static std::pair<float, bool> HeadHeight(const std::string& mountName);

    // --- model rebuild -------------------------------------------------------------------
    virtual void RebuildModel();
    void RebuildPreviewModel() override;
    void ChangeModel(const std::optional<std::string>& newName);
    void OnChangedModelLoaded(framework::LoadParam& loaded);

    // --- status badge and root effect ---------------------------------------------------
    void RefreshStatusBadge();
    void OnStatusBadgeLoaded(framework::LoadParam& loaded);
    void LoadRootEffect();
    void OnRootEffectLoaded(framework::LoadParam& loaded);

    // --- display parts ------------------------------------------------------------------
    void ShowTableAttachment(bool show);
    void ShowTitle(bool show);
    void ShowOrnaments(bool show);
    void ShowBackPart(bool show);
    void ShowPieces(bool show);
    void ShowTrail(bool show);
    // The actor's display mode first, then the player's parts: hidden in
    // the hidden mode, else shown by the settings' hide options.
    void ApplyDisplayMode(int32_t mode);
    // A player's name label is never hidden with the actors' labels.
    void SetLabelVisible(bool) override {}
    // The actor's change, then kind 4 switches the two-form item and kind 5
    // keeps the value in the data manager's table under the fourth field.
    void ApplyAttributeChange(const net::Msg1022& change) override;
    void SetTwoFormState(bool secondForm);
    // The walk's poses: the run pose with the trail on (not while busy, nor
    // on the special mount), and the idle pose with the trail off (mode 3 in
    // a special cell, 2 riding, 1 else) with the special cell's effect.
    virtual void PlayRunState();
    virtual void PlayIdleState();
    void PlayWalkAnim() override { PlayRunState(); }
    // The end of a walk idles.
    void SnapToWaypoint() override;

    // --- selection ------------------------------------------------------------------------
    // Neither selected nor deselected where the map's rules hold it: on map
    // 30001 a player whose title is 1000060 or 1000059 like the own
    // character's, on maps 30501 and 30502 a player of the own group.
    void SetSelected(bool flag) override;
    bool SelectionHeldByMap() const;
    static constexpr int32_t kTitleMap = 30001;
    static constexpr int32_t kTitleA = 1000060;
    static constexpr int32_t kTitleB = 1000059;

    // --- casts ------------------------------------------------------------------------------
    // The cast kept first; a rider dismounts; the spin skill keeps moving
    // and, once started, runs its caster's first animation hook.
    void StartAction(const std::shared_ptr<SkillRequest>& cast) override;
    // A basic attack's key gains its combo step and the body class (class 2
    // also draws the weapon trail); hidden by the settings' effect switches.
    void PlayCastEffect(const std::shared_ptr<SkillRequest>& cast) override;
    // A state other than -1 plays the class effect and the state first; the
    // own character's move then ends with its own completion after 0.25 s.
    using ActorEntity::TweenTo;
    void TweenTo(float x, float y, int32_t state, const std::string& completion, float time) override;

    // --- fields ---------------------------------------------------------------------------
    ModelReadyCallback modelReadyCallback;
    bool mountRefreshed = false;
    engine::Handle<engine::BoxCollider> mountCollider;
    engine::Handle<engine::GameObject> heldItem;
    engine::Handle<engine::GameObject> heldSecond;
    engine::Handle<engine::GameObject> heldThird;
    engine::Handle<engine::GameObject> tableAttachment;
    std::string tablePointName;
    engine::Transform* handPoint = nullptr;
    // The held item bundle this entity asked for (its reference is given back once the item is built).
    std::string heldRequestPath;
    engine::Transform* tablePoint = nullptr;
    engine::Handle<engine::GameObject> partObjectA;
    engine::Handle<engine::GameObject> mountModel;
    bool riding = false;
    int64_t companionId = 0;
    engine::Handle<uikit::UIAtlasSprite> titleSprite;
    engine::Handle<engine::GameObject> headLabelA;
    engine::Handle<uikit::UIAtlasSprite> headBadgeB;
    engine::Handle<uikit::UIAtlasSprite> headBadgeC;
    engine::Handle<engine::GameObject> headLabelD;
    std::shared_ptr<ActorEntity> attachedObject;
    engine::Handle<uikit::UILabel> headLabelE;
    std::array<std::string, 4> handPointNames;
    std::array<std::string, 4> secondPointNames;
    engine::Handle<engine::GameObject> ornamentA;
    bool displayToggle = false;
    engine::Handle<engine::GameObject> backPart;
    // The attachment value whose load failed while the default stands in;
    // -1 once the default came and the value was put back.
    int32_t attachmentFallback = 0;
    // Failed attachment downloads in a row (bounded, see kAttachFallbackLimit).
    int32_t attachmentFailures = 0;
    std::vector<std::string> shiftedModels;
    std::vector<std::string> loadedPartPaths;
    std::string previewModelName;
    engine::Handle<engine::GameObject> ornamentB;
    engine::Handle<engine::GameObject> trailObject;
    engine::Handle<engine::GameObject> trailSecond;
    std::vector<engine::Handle<engine::GameObject>> trailCopies;
    int32_t lastTrailId = 0;
    int32_t trailCopyCount = 0;
    bool trailOn = false;
    engine::Handle<engine::GameObject> pieceObject;
    engine::Handle<engine::GameObject> pieceModel;
    std::vector<engine::Handle<engine::Shader>> savedShaders;
    bool shadersSaved = false;
    engine::Vector3 placementPosition;
    engine::Transform* placementPoint = nullptr;
    engine::Vector3 placementAngles;
    std::vector<std::string> placementModelNames;
    std::vector<std::string> loadedMountPaths;
    engine::Transform* markerCache = nullptr;
    std::vector<engine::Handle<engine::GameObject>> extraModels;
    std::vector<std::string> seatedModelNames;
    std::string buildModeMarker;
    // The last completed body load (its path and bundle), which the rebuilds use.
    std::shared_ptr<framework::LoadParam> lastLoad;
    // The body bundle a model change took a reference to (given back when replaced or torn down).
    std::string changedModelPath;
    engine::Handle<engine::GameObject> statusBadge;
    engine::Handle<engine::GameObject> rootEffect;

    // Name colouring.
    engine::Handle<engine::GameObject> partObject;
    engine::Handle<uikit::UIAtlasSprite> badge;
    engine::Handle<uikit::UILabel> titleLabel;
    std::optional<engine::Color> nameColor;
    bool nameVisible = true;

protected:
    // The visibility rule of a decoration family: hidden in the hidden
    // display mode, or by the family's option (others) or the own option.
    bool FamilyHidden(int32_t othersOption) const;
    // Gives back one reference recorded in paths (nothing when it is not there).
    static void ReleaseRecorded(std::vector<std::string>& paths, const std::string& path);

private:
    void ShowBadge(int32_t camp);
    // The held item's pose on foot by its item text (the fixed pose table).
    void PoseHeldItem(const std::string& text);
    void PoseHeldItemsRiding();
    void PoseBackPartForMount();
    void PoseOrnament();
    // The steps both rebuilds share: the model taken from the last load, or a reload asked for.
    bool TakeModelFromLastLoad(const char* marker);
    engine::Transform* HeadAnchor() const;
    int32_t trailCopyId_ = 0;
};

}  // namespace scene
