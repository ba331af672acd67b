/*
 * Keeps one slot that ties the shared LocalPlayer entity to its skill caster, its path helper and
 * the record of its last move. LocalPlayerInstance makes the slot on demand and replaces it when
 * the shared entity has changed; the other accessors only look and give null without a slot. Moves
 * are converted to the entity's own target type, and what the entity made of them is copied back
 * into the record.
 */
#include "scene/main/LocalPlayerSlot.h"

#include "framework/channels/EventChannel.h"
#include "scene/SceneChannel.h"
#include "scene/combat/SkillCaster.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "scene/main/PathHelper.h"

namespace scene {

namespace {

// An entity is handed on as a weak pointer, so the move order itself does not keep it alive. Of a
// travel target only x and y go on; its map and text stay in the movement record.
LocalPlayer::Target TargetOf(const MoveTarget& target) {
    if (const auto* e = std::get_if<std::shared_ptr<SceneEntity>>(&target))
        return *e ? LocalPlayer::Target(std::weak_ptr<SceneEntity>(*e)) : LocalPlayer::Target();
    if (const auto* p = std::get_if<engine::Vector2>(&target)) return *p;
    if (const auto* pair = std::get_if<framework::IndexPair>(&target)) return *pair;
    if (const auto* travel = std::get_if<TravelTarget>(&target))
        return engine::Vector2(float(travel->x), float(travel->y));
    return {};
}

// The scene's LocalPlayer behind the main scene's interface, with the one
// skill caster of the own character; the caster acts on its target every
// scene tick while the character is casting.
class OwnCharacterSlot final : public MainLocalPlayer {
public:
    explicit OwnCharacterSlot(std::shared_ptr<LocalPlayer> player)
        : player_(std::move(player)), caster_(std::make_unique<SkillCaster>()) {
        SceneChannel()->AddListener(1, 0, framework::ChannelListener(this, &OwnCharacterSlot::TickCaster), nullptr, -1);
    }
    ~OwnCharacterSlot() override {
        // The channel calls back on this object, so the listener has to go with it. It is built
        // from the same object and method as in the constructor, which makes it equal to the one
        // added there.
        SceneChannel()->RemoveListener(framework::ChannelListener(this, &OwnCharacterSlot::TickCaster));
    }

    std::shared_ptr<PlayerEntity> Entity() const override { return player_; }
    const std::shared_ptr<LocalPlayer>& Player() const { return player_; }
    SkillCaster& Caster() const { return *caster_; }
    PathHelper* Helper() const { return helper_.get(); }
    // The helper holds the slot by its shared pointer: it is made once the slot is.
    void MakeHelper(const std::shared_ptr<OwnCharacterSlot>& self) { helper_ = std::make_unique<PathHelper>(self); }

    void MoveTo(MoveTarget target, int32_t mode) override {
        movement_.moveTarget = target;
        player_->MoveTo(TargetOf(target), mode);
        // Read after the entity has taken the order, so the record shows the mode and point it
        // settled on, which need not be the ones passed in.
        movement_.moveMode = player_->actionMode;
        movement_.navigatorValue = player_->navigatorValue;
        movement_.targetPoint = player_->targetPoint;
    }
    const LocalPlayerMovement& Movement() const override { return movement_; }
    void UpdateCamera() override { player_->UpdateCamera(); }
    std::optional<std::vector<engine::Vector2>> FindGridPath(engine::Vector2 from, engine::Vector2 to) const override {
        return SceneLookups::FindPath(from.x, from.y, to.x, to.y);
    }
    void SetPath(const std::vector<engine::Vector2>& path) override { player_->SetPath(path); }
    void ActOnTarget() override { player_->PerformAction(); }

private:
    void TickCaster() {
        if (player_->GetActionMode() == LocalPlayer::kModeCast && !player_->IsDead()) caster_->Tick();
    }

    std::shared_ptr<LocalPlayer> player_;
    std::unique_ptr<SkillCaster> caster_;
    std::unique_ptr<PathHelper> helper_;
    LocalPlayerMovement movement_;
};

std::shared_ptr<OwnCharacterSlot>& Slot() {
    static std::shared_ptr<OwnCharacterSlot> player;
    return player;
}

}  // namespace

std::shared_ptr<MainLocalPlayer> LocalPlayerInstance() {
    // A scene entity that went (destroyed by a map change or a test) takes its slot with it.
    if (Slot() && Slot()->Player() != LocalPlayer::Shared()) Slot().reset();
    if (!Slot()) {
        // Create runs first so that Shared() gives the entity the slot is built around; the check
        // above compares with that same pointer on later calls.
        LocalPlayer::Create();
        Slot() = std::make_shared<OwnCharacterSlot>(LocalPlayer::Shared());
        Slot()->MakeHelper(Slot());
    }
    return Slot();
}

std::shared_ptr<MainLocalPlayer> SpawnOwnCharacter(const std::shared_ptr<framework::LocalPlayerData>& record) {
    // Called for its effect: it leaves a slot for the current entity, so Slot() needs no null
    // check below.
    LocalPlayerInstance();
    LocalPlayer::Spawn(record);
    Slot()->Caster().Reset();
    return Slot();
}

// Only reads the slot: unlike LocalPlayerInstance it neither makes one nor compares its entity
// with the shared one.
std::shared_ptr<MainLocalPlayer> ExistingLocalPlayer() { return Slot(); }

std::shared_ptr<LocalPlayer> ExistingOwnEntity() { return Slot() ? Slot()->Player() : nullptr; }

SkillCaster* OwnSkillCaster() { return Slot() ? &Slot()->Caster() : nullptr; }

PathHelper* OwnPathHelper() { return Slot() ? Slot()->Helper() : nullptr; }

void ResetLocalPlayer() {
    if (Slot()) {
        // The copied pointer keeps the entity alive once the slot is let go, so Slot() is already
        // empty when Destroy runs.
        auto player = Slot()->Player();
        Slot().reset();
        player->Destroy();
    }
    LocalPlayer::ResetInstance();
}

}  // namespace scene
