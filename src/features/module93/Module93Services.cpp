// What Module93 installs: the target button's view of the scene (the
// candidates near the own character, the shared selected target and the
// marks, the route to a target), and the skills' affordability that the own
// character's second stat decides.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Service.h"
#include "features/module93/Module93.h"
#include "features/module93/Module93Data.h"
#include "features/module93/TargetCycleButton.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "scene/SceneServices.h"
#include "scene/combat/SkillSlots.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/combat/TargetSelector.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/SceneEntity.h"
#include "scene/main/MainSceneHost.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

using framework::EntityKind;

int32_t OwnMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// An entity id's decimal text; none for any other text.
std::optional<int64_t> IdOfKey(const std::string& key) {
    if (key.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const int64_t id = std::stoll(key, &used);
        if (used != key.size()) return std::nullopt;
        return id;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::shared_ptr<scene::SceneEntity> SceneEntityOf(const std::string& key) {
    const std::optional<int64_t> id = IdOfKey(key);
    return id ? std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(*id)) : nullptr;
}

// The kinds the button's rules name: the first, fourth and sixth of the
// shared entity kinds (a near entity, the players the 20000-29999 maps do
// not let it target, the kind whose nearness makes a player need a route).
class TargetCycleScene final : public ITargetCycleScene {
public:
    void Scan() override { scene::TargetSelector::Instance().Rebuild(); }
    std::vector<TargetCycleCandidate> Candidates() override {
        std::vector<TargetCycleCandidate> out;
        for (const scene::TargetCandidate& c : scene::TargetSelector::Instance().Candidates()) {
            TargetCycleCandidate candidate;
            candidate.EntityKey = std::to_string(c.entityId);
            candidate.Distance = c.distance;
            if (c.data) {
                candidate.Kind = c.data->kind;
                candidate.IsPlayer = c.data->isPlayer;
                candidate.Status = c.data->status;
            }
            out.push_back(std::move(candidate));
        }
        return out;
    }
    int32_t CurrentMapId() override { return OwnMapId(); }
    int32_t KindA() override { return EntityKind::Kind257; }
    int32_t KindD() override { return EntityKind::Kind259; }
    int32_t KindF() override { return EntityKind::Kind261; }
    bool Exists(const std::string& key) override { return SceneEntityOf(key) != nullptr; }
    bool IsHostile(const std::string& key) override {
        auto entity = SceneEntityOf(key);
        return entity && entity->data && ui::GameGlobals::IsHostile(*entity->data);
    }
    std::shared_ptr<framework::EntityData> DataOf(const std::string& key) override {
        auto entity = SceneEntityOf(key);
        return entity ? entity->data : nullptr;
    }
    std::string SelectedId() override {
        const int64_t id = scene::SkillTargetState::selectedTargetId;
        return id == 0 ? std::string() : std::to_string(id);
    }
    void SetSelectedId(const std::string& key) override {
        scene::SkillTargetState::selectedTargetId = IdOfKey(key).value_or(0);
    }
    void SetTargeted(const std::string& key, bool on) override {
        if (auto entity = SceneEntityOf(key)) entity->SetSelected(on);
    }
    bool RouteTo(const std::string& key) override {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(SceneEntityOf(key));
        auto* host = engine::Service<scene::ITargetingHost>::Find();
        return actor && host && host->Navigate(*actor);
    }
};

// The automatic play's action book: the skills on the own character's bar
// in their order, and whether one is usable now.
struct AutoPlayActionBook final : ui::IAutoPlayActionBook {
    std::vector<int32_t> ConfiguredActionIds() const override {
        std::vector<int32_t> ids;
        if (Module93Data::Slots)
            for (int32_t id : *Module93Data::Slots)
                if (id >= 1) ids.push_back(id);
        return ids;
    }
    bool IsActionReady(int32_t id) const override { return Module93Data::IsUsable(id); }
};

// The own character's second stat, as the scene hands it on.
class SkillAffordability final : public scene::ISkillAffordability {
public:
    void UpdateAffordable(int32_t value) override { Module93Data::UpdateAffordable(value); }
};

// The own character's casts use their skills' slots.
class SkillSlots final : public scene::ISkillSlots {
public:
    void SetUsed(int32_t skillId, bool used) override { Module93Data::SetCoolingDown(skillId, used); }
};

}  // namespace

void InstallModule93ActionBook() {
    static AutoPlayActionBook actionBook;
    if (!engine::Service<ui::IAutoPlayActionBook>::Installed())
        engine::Service<ui::IAutoPlayActionBook>::Install(&actionBook);
}

void InstallModule93Services() {
    InstallModule93ActionBook();
    static TargetCycleScene targetCycle;
    if (!engine::Service<ITargetCycleScene>::Installed()) engine::Service<ITargetCycleScene>::Install(&targetCycle);
    static SkillAffordability affordability;
    if (!engine::Service<scene::ISkillAffordability>::Installed())
        engine::Service<scene::ISkillAffordability>::Install(&affordability);
    static SkillSlots slots;
    if (!engine::Service<scene::ISkillSlots>::Installed()) engine::Service<scene::ISkillSlots>::Install(&slots);
}

}  // namespace features
