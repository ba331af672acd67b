// Helpers of the game UI's tests: scene entities that record what the
// entity registry does to them, and registry hooks that make them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "ui/util/EntityRegistry.h"

namespace ui::test {

// A player-and-actor entity that counts its placements and keeps its calls.
class FakeEntity : public IRegistryEntity, public IActorEntity, public IPlayerEntity {
public:
    explicit FakeEntity(bool player) : player_(player) {}

    // --- framework::ISceneEntity
    framework::EntityData* GetData() const override { return data.get(); }
    void Destroy() override { ++destroyed; }
    void SetObjectName(const std::string& name) override { objectName = name; }
    bool IsPlayer() const override { return player_; }

    // --- IRegistryEntity
    void Init(const std::shared_ptr<framework::EntityData>& record) override {
        data = record;
        if (auto p = std::dynamic_pointer_cast<framework::PlayerData>(record)) playerData = p;
        ++inits;
    }
    void ScreenDepthPosition() override { ++placements; }
    void PlaceAt(int32_t x, int32_t y) override { placedAt.push_back(engine::Vector2(float(x), float(y))); }
    void SetMapPosition(float x, float y) override { mapPosition = engine::Vector2(x, y); }
    std::string GetModelFolder() const override { return modelFolder; }

    // --- IActorEntity
    bool FollowReadyA() const override { return following; }
    bool FollowReadyB() const override { return following; }
    void SetPath(const std::vector<engine::Vector2>& p) override {
        path = p;
        pathList = &p;
    }
    void ClearPath() override { ++pathClears; }
    void MoveToPoint(float x, float y, float speed, double) override { moves.push_back(engine::Vector3(x, y, speed)); }
    void ApplyStatePair(int32_t a, int32_t b) override { pair = {a, b}; }
    void OnActionBlockChanged() override { ++blockChanges; }

    // --- IPlayerEntity
    framework::PlayerData* GetPlayerData() override { return playerData.get(); }
    void ApplyAppearance() override { ++appearances; }
    void SetAttachment(const std::shared_ptr<framework::PlayerEntryData>& record) override { attachment = record; }
    void SetAttachmentState(int32_t state) override { attachmentState = state; }
    void AttachLinkedActor(const framework::EntityPtr& actor) override { linked.push_back(actor); }
    void SetLinkedActorId(int64_t id) override { linkedId = id; }

    std::shared_ptr<framework::EntityData> data;
    std::shared_ptr<framework::PlayerData> playerData;
    std::string objectName;
    std::string modelFolder = "role";
    bool following = false;
    int destroyed = 0, inits = 0, placements = 0, pathClears = 0, blockChanges = 0, appearances = 0;
    std::vector<engine::Vector2> placedAt;
    engine::Vector2 mapPosition{0, 0};
    std::vector<engine::Vector2> path;
    const std::vector<engine::Vector2>* pathList = nullptr;
    std::vector<engine::Vector3> moves;
    std::pair<int32_t, int32_t> pair{0, 0};
    std::shared_ptr<framework::PlayerEntryData> attachment;
    int32_t attachmentState = 0;
    std::vector<framework::EntityPtr> linked;
    int64_t linkedId = -1;

private:
    bool player_;
};

// Makes FakeEntity objects (players for the player class) and keeps them.
class FakeRegistryHooks : public IEntityRegistryHooks {
public:
    std::shared_ptr<IRegistryEntity> Create(EntityClass kind) override {
        auto e = std::make_shared<FakeEntity>(kind == EntityClass::Player);
        made.push_back(e);
        return e;
    }
    bool IsHostile(const framework::EntityData&) override { return hostile; }
    void StopPeriodicActions() override { ++stops; }
    void SetLocalTarget(const framework::EntityPtr& e) override { target = e; }
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override { ++animations; }

    std::vector<std::shared_ptr<FakeEntity>> made;
    bool hostile = false;
    int stops = 0, animations = 0;
    framework::EntityPtr target;
};

inline std::shared_ptr<framework::PlayerData> PlayerRecord(int64_t id, int32_t kind = framework::EntityKind::Kind261) {
    auto r = std::make_shared<framework::PlayerData>();
    r->EntityId = id;
    r->Kind = kind;
    return r;
}

inline FakeEntity* Fake(const framework::EntityPtr& e) { return dynamic_cast<FakeEntity*>(e.get()); }

}  // namespace ui::test
