// An item or a sum of currency lying on the map after a fight: a name plate
// (item name in its quality colour, or amount and currency name) over an
// icon and a model effect. A tap walks the own character there; standing
// within 60 units it is picked up by itself (after its protection time,
// with room in the bag); the server's confirmation flies it to the own
// character, then it goes.
//
//   auto record = DropItemData::FromMessage(msg0250, ownId, clock);  // none: not for us
//   if (record) EntityRegistry::CreateDropItem(record);
//   DropItemEntity::OnPickupReply(msg0247, code);                   // the server's answer
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/data/EntityData.h"
#include "scene/entity/SceneEntity.h"

namespace net {
class Msg0247;
class Msg0250;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace scene {

// What a drop asks of the item catalog, the automatic play, the game
// settings and the own character. Fallback: room for everything, the
// automatic play off, labels shown, no walking.
class IDropHost {
public:
    static constexpr const char* kServiceName = "scene::IDropHost";
    virtual ~IDropHost() = default;
    // ItemCatalog.CheckFree.
    virtual bool HasRoomFor(const std::string&) const { return true; }
    // The automatic play: running, its pick-up-all option, its minimum quality.
    virtual bool AutoPlayRunning() const { return false; }
    virtual bool AutoPlayPicksAll() const { return true; }
    virtual int32_t AutoPlayMinimumQuality() const { return -1; }
    // The automatic play's scan marker back to -1 (a new drop to consider).
    virtual void ResetAutoPlayScan() {}
    virtual bool DropLabelsHidden() const { return false; }
    // LocalPlayer.MoveTo with the drop and the pick-up mode.
    virtual void WalkToDrop(SceneEntity&) {}
};

class DropItemData : public framework::EntityData {
public:
    static constexpr int32_t kKind = framework::EntityKind::Kind265;
    DropItemData() { Kind = kKind; }

    // The item key (decimal text; 0 to 3 name a currency, whose key the
    // model's build writes in their place).
    std::string itemKey;
    // The id the pick-up request names, all 64 bits of the record's id (0:
    // never requested).
    int64_t dropId = 0;
    int32_t dropKind = 0;
    int32_t isItem = 0;
    bool flag = true;
    int32_t amount = 1;
    // The scene clock value after which the drop may be picked up; 0 for
    // an owner, -1 while undecided.
    int32_t protectedUntil = -1;

    // The record of a drop message; none when the drop is hidden from the
    // own character (its id in field 12).
    static std::shared_ptr<DropItemData> FromMessage(const net::Msg0250& m, int64_t ownId, int32_t clock);
};

// A tap on the drop reaches it through the registry (its OnPicked).
class DropItemEntity : public SceneEntity, public ui::IDropItemEntity {
public:
    // Drop models built so far.
    static inline int32_t dropCount = 0;

    DropItemEntity();

    int32_t createdOnMap = 0;
    int32_t pickRank = 0;
    bool beingPicked = false;
    engine::Handle<uikit::UIAtlasSprite> plateBackground;
    engine::Handle<uikit::UILabel> plateLabel;
    // The item's picture (what a guide fades in).
    engine::Handle<uikit::UIAtlasSprite> iconSprite;

    DropItemData* GetDropData() const { return dynamic_cast<DropItemData*>(data.get()); }
    void Load() override { LoadModel(); }
    void LoadModel();
    void Show() override;
    void OnTick() override;
    void SetLabelVisible(bool visible);
    // The teardown (the drop's removal): nothing while it flies to the own
    // character (the flight's end removes it); else the model goes, the base
    // teardown runs and the drop leaves the registry.
    void Destroy() override;
    void Remove() { Destroy(); }
    // The registry's tap on the drop.
    void OnPicked() override { OnInteract(); }
    bool IsPickable() const;
    void OnInteract();
    void RequestPickup();
    void PlayPickupFly();
    // The server refused the pick-up: the drop is let go, and asked for
    // again kPickupRetryTicks scene ticks later.
    void OnPickupRefused();
    // The waiting-for-pick-up flag cleared; a drop made on another map than
    // the current one is removed.
    void ClearPickUp();
    void OnFlyFinished();

    // The scene clock (the server seconds of the scene context).
    static int32_t Clock();
    // The pick-up reply: code 0 flies the drop, another code refuses it.
    static void OnPickupReply(const net::Msg0247& reply, int32_t code);
    // A drop record of the server: the drop made through the entity
    // registry, unless it is hidden from the own character.
    static void OnDropRecord(const net::Msg0250& record);
    // Listens for the drop records and the pick-up replies on the message hub (once).
    static void ListenForReplies();

private:
    bool ticking_ = true;
    // The scene ticks left before a refused drop is pickable again.
    int32_t refusedTicks_ = 0;
};

}  // namespace scene
