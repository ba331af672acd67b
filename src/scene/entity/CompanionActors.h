// Companions: small characters that belong to a player and walk beside it.
// Another player's companion stands where the server says; the own
// character's companion follows the own character's reported walk by
// itself, halts when it has caught up and reports its own walk.
//
//   (the companion record is built by the companion handler of Msg0151)
//   companion->SetOwner(owner);  companion->RefreshFollow();
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/resources/Json.h"
#include "scene/entity/ActorEntity.h"
#include "ui/widgets/GameSprite.h"

namespace net {
class Msg0151;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace scene {

class LinkedActorData : public ActorData {
public:
    static constexpr int32_t kKind = framework::EntityKind::Kind263;
    // The kind and the folder of the actor's model, whatever made the data.
    LinkedActorData() : modelFolder(entity_names::kActorModelFolder) { Kind = kKind; }

    int64_t ownerId = 0;
    bool ownCompanion = false;
    int32_t band = 0;
    int32_t grade = 0;
    std::string modelFolder;
};

// The companion's name with its band colour and its grade icon.
class CompanionNameLabel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> gradeIcon;
    bool pending = false;
    bool started = false;
    std::shared_ptr<LinkedActorData> data;
    const framework::JsonValue* bandThresholds = nullptr;
    std::array<std::string, 6> prefixes;

    CompanionNameLabel();
    void Start() override;
    void Build();
    void SetData(std::shared_ptr<LinkedActorData> record);
    void Refresh();
    // The highest grade (3 down to 0) whose threshold the value meets; -1 for none.
    static int32_t GradeOf(int32_t value);
};

// The game settings' companion option as the companions read it: on, the
// entity display filter decides alone when a companion shows. Off while no
// settings are installed.
class ICompanionDisplayOption {
public:
    static constexpr const char* kServiceName = "scene::ICompanionDisplayOption";
    virtual ~ICompanionDisplayOption() = default;
    virtual bool CompanionsFiltered() const = 0;
};

class CompanionActorEntity : public ActorEntity {
public:
    engine::Handle<CompanionNameLabel> nameLabelComponent;
    std::weak_ptr<ActorEntity> owner;
    engine::Handle<engine::GameObject> labelHolder;
    // The icon a cast shows above the model (rising from the label point).
    engine::Handle<ui::GameSprite> titleIcon;
    // The bundle paths of the attachments asked for the current model.
    std::vector<std::string> attachmentPaths;

    LinkedActorData* GetLinkedData() const { return dynamic_cast<LinkedActorData*>(data.get()); }
    std::shared_ptr<ActorEntity> GetOwner() const { return owner.lock(); }
    void SetOwner(const std::shared_ptr<ActorEntity>& to);
    // The registry's link of a linked entity to its player.
    void SetOwner(const framework::EntityPtr& to) override { SetOwner(std::dynamic_pointer_cast<ActorEntity>(to)); }
    bool IsLinked() const override { return true; }
    void CreateNameLabel() override;
    void SetDirection(int32_t angle) override;
    std::string GetModelFolder() const override;
    // Back beside the owner: facing as it does, at the record's position.
    void RefreshFollow();
    // A companion that acts stands still.
    void StartAction(const std::shared_ptr<SkillRequest>& cast) override;
    // The base refresh; the label and model hidden with every entity.
    void RefreshVisibility() override;
    void WalkTo(float x, float y);
    using ActorEntity::MoveToPoint;
    void MoveToPoint(int32_t x, int32_t y);
    void WalkPath(const std::vector<engine::Vector2>& path);
    void RefreshLabel();
    // The label refreshed once, 10 ticks from now.
    void ScheduleLabelRefresh();
    // The model, then the attachments its configuration lists; each is
    // released once, before the next model and at the end.
    void OnModelLoaded(framework::LoadParam& bundle) override;
    void OnAttachmentLoaded(framework::LoadParam& bundle);
    // The icon of the cast's configured name rises above the label point; a
    // name the sprite refuses is logged and shows nothing.
    void ShowTitleIcon(const std::string& icon);
    void ReleaseAttachments();
    // The display filter's mode: with companions filtered only the hidden
    // mode reaches a companion; the hidden mode hides its label and model.
    void ApplyDisplayMode(int32_t mode);
    // The model's bundle is released with the companion.
    void Destroy() override;
};

class LinkedActorEntity : public CompanionActorEntity {
public:
    std::vector<engine::Vector2> walkCopy;
    bool hideOption = false;

    void OnModelLoaded(framework::LoadParam& bundle) override;
    // Every 3 ticks while walking: halts within 150 units of the owner.
    void CheckCatchUp();
    void Follow();
    void FollowReportedWalk();
    void WalkReportedPath(const std::vector<engine::Vector2>& path);
    void ReportWalk(const std::vector<engine::Vector2>& path);
    // The settings' companion-hiding option applied on each change (asked
    // with every catch-up check); applied again once a missing model is in.
    void ApplyHideOption();
    void Destroy() override;
};

}  // namespace scene
