/*
 * Adapts the running scene to the interfaces the display filter works on. RegistryScene looks
 * entities up in the registry and wraps each scene entity in a SceneTarget, which answers
 * questions about it and turns the filter's decisions into display modes and part switches.
 * Wrappers are made anew for each lookup and hold no filter state: the mark lives on the entity,
 * so it carries over from one wrapper to the next. Questions about the own character have a
 * fallback answer when there is none.
 */
#include "features/settings/SceneDisplayTargets.h"

#include <memory>

#include "features/settings/EntityDisplayFilter.h"
#include "framework/data/DataManager.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

// Shares ownership of its entity, so the entity object outlasts a removal from the registry while
// a target is held. Two different target pointers may still stand for the same entity.
class SceneTarget final : public DisplayTarget {
public:
    // The entity must not be null, since the methods use it unchecked; Wrap, Owner and Attached
    // test before they construct.
    explicit SceneTarget(std::shared_ptr<scene::SceneEntity> e) : e_(std::move(e)) {}

    // The first cast that fits decides, so a type has to be tested before one it derives from;
    // otherwise the base's class would be returned for it.
    Class ClassOf() const override {
        scene::SceneEntity* e = e_.get();
        if (dynamic_cast<scene::LocalPlayer*>(e)) return Class::LocalPlayer;
        if (dynamic_cast<scene::PlayerEntity*>(e)) return Class::Player;
        if (dynamic_cast<scene::LinkedActorEntity*>(e)) return Class::LinkedActor;
        if (dynamic_cast<scene::CompanionActorEntity*>(e)) return Class::OwnedActor;
        if (dynamic_cast<scene::ActorEntity*>(e)) return Class::Actor;
        if (dynamic_cast<scene::DropItemEntity*>(e)) return Class::DropItem;
        return Class::Other;
    }
    int32_t DataKind() const override { return e_->data ? e_->data->Kind : 0; }
    bool InView() const override { return scene::MapBounds::Contains(e_->position.x, e_->position.y); }
    engine::Vector2 Position() const override { return e_->position; }
    int32_t DisplayState() const override { return e_->displayMark; }
    void SetDisplayStateField(int32_t state) override { e_->displayMark = state; }
    // Records the mark and applies it, where SetDisplayStateField records it alone. StateHidden
    // becomes the host's hidden display mode and every other state becomes mode 1; an entity that
    // is no player, companion or actor gets just the mark.
    void SetDisplayState(int32_t state) override {
        e_->displayMark = state;
        const int32_t mode = state == EntityDisplayFilter::StateHidden ? scene::IPlayerHost::kHiddenDisplayMode : 1;
        if (auto* player = dynamic_cast<scene::PlayerEntity*>(e_.get()))
            player->ApplyDisplayMode(mode);
        else if (auto* companion = dynamic_cast<scene::CompanionActorEntity*>(e_.get()))
            companion->ApplyDisplayMode(mode);
        else if (auto* actor = dynamic_cast<scene::ActorEntity*>(e_.get()))
            actor->ApplyDisplayMode(mode);
    }
    void Show(Part part, bool show) override {
        auto* player = dynamic_cast<scene::PlayerEntity*>(e_.get());
        switch (part) {
            case Part::AttachmentA:
                if (player) player->ShowTableAttachment(show);
                break;
            case Part::AttachmentB:
                if (player) player->ShowTitle(show);
                break;
            case Part::AttachmentC:
                if (player) player->ShowOrnaments(show);
                break;
            case Part::AttachmentD:
                if (player) player->ShowBackPart(show);
                break;
            case Part::AttachmentE:
                if (player) player->ShowPieces(show);
                break;
            case Part::AttachmentF:
                if (player) player->ShowTrail(show);
                break;
            // The one part not limited to players: it goes to the entity's own part slot.
            case Part::Extra:
                e_->ShowPart(kExtraPart, show);
                break;
        }
    }
    std::shared_ptr<DisplayTarget> Owner() const override {
        auto* owned = dynamic_cast<scene::CompanionActorEntity*>(e_.get());
        auto owner = owned ? owned->GetOwner() : nullptr;
        return owner ? std::make_shared<SceneTarget>(owner) : nullptr;
    }
    // Read from the entity's data, not from the owner link that Owner follows, so an id can be
    // present while Owner gives null.
    int64_t OwnerId() const override { return e_->data ? e_->data->ActorF15 : 0; }
    std::shared_ptr<DisplayTarget> Attached() const override {
        auto* player = dynamic_cast<scene::PlayerEntity*>(e_.get());
        auto attached = player ? player->GetAttachedObject() : nullptr;
        return attached ? std::make_shared<SceneTarget>(attached) : nullptr;
    }

    // The part slot of the extra part (the slots 1-7 are the players' parts).
    static constexpr int32_t kExtraPart = 3;

private:
    std::shared_ptr<scene::SceneEntity> e_;
};

// Gives null for a null entity and for one that is no scene entity, so Find can pass a failed
// lookup straight on.
DisplayTargetPtr Wrap(const framework::EntityPtr& entity) {
    auto e = std::dynamic_pointer_cast<scene::SceneEntity>(entity);
    return e ? std::make_shared<SceneTarget>(e) : nullptr;
}

// A snapshot in the table's unordered iteration order; entries that cannot be wrapped are left
// out, so the result can be shorter than the table.
std::vector<DisplayTargetPtr> WrapAll(const std::unordered_map<std::string, framework::EntityPtr>& table) {
    std::vector<DisplayTargetPtr> out;
    out.reserve(table.size());
    for (const auto& [key, entity] : table)
        if (auto t = Wrap(entity)) out.push_back(std::move(t));
    return out;
}

class RegistryScene final : public IDisplayScene {
public:
    std::vector<DisplayTargetPtr> Players() override { return WrapAll(ui::EntityRegistry::Second()); }
    std::vector<DisplayTargetPtr> All() override { return WrapAll(ui::EntityRegistry::All()); }
    DisplayTargetPtr Find(int64_t id) override { return Wrap(ui::EntityRegistry::Get(id)); }
    bool ContainsScreen(engine::Vector2 p) const override { return scene::MapBounds::ContainsInView(p.x, p.y); }
    int32_t MapId() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? own->MapId : 0;
    }
    int64_t OwnId() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? own->EntityId : 0;
    }
    // Runs a grid path search from the own character to the target on each call and keeps only
    // whether a path was found. Without a local player or its entity the answer is false.
    bool HasRoute(const DisplayTarget& target) override {
        auto player = scene::ExistingLocalPlayer();
        if (!player || !player->Entity()) return false;
        return player->FindGridPath(player->Entity()->position, target.Position()).has_value();
    }
    std::optional<engine::Vector2> LocalPosition() const override {
        auto player = scene::ExistingLocalPlayer();
        if (!player || !player->Entity()) return std::nullopt;
        return player->Entity()->position;
    }
    bool MapFlagA() const override { return scene::SceneState::Map30101Flag; }
    bool MapFlagB() const override { return scene::SceneState::Map50001Flag; }
    bool MapFlagC() const override { return scene::SceneState::Map40005Flag; }
};

}  // namespace

// Created on the first call and kept until the program ends, as the installed service holds this
// object's address.
IDisplayScene& SceneDisplayTargets() {
    static RegistryScene scene;
    return scene;
}

}  // namespace features
