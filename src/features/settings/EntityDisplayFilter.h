// How every scene entity is displayed: the own character in full, other
// players up to the limit of the display mode (those shown before first,
// then the nearest), the actors owned by a player only while their owner
// is shown, and parts of players, actors and drop items only as the game
// settings allow. The filter sets display states and calls the entities'
// show operations; the entities do the hiding.
//
// It sees the scene through IDisplayScene (installed by the features'
// services over the entity registry; tests install their own), each entity
// through a DisplayTarget.
//
//   EntityDisplayFilter::Instance().Mode = 1;   // no other player
//   EntityDisplayFilter::Instance().Apply();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace features {

// One scene entity as the filter sees it.
class DisplayTarget {
public:
    enum class Class { Other, LocalPlayer, Player, Actor, DropItem, OwnedActor, LinkedActor };
    // The parts the show operations switch, in their slot order.
    enum class Part { AttachmentA, AttachmentB, Extra, AttachmentC, AttachmentD, AttachmentE, AttachmentF };

    virtual ~DisplayTarget() = default;
    virtual Class ClassOf() const = 0;
    virtual int32_t DataKind() const = 0;
    virtual bool InView() const = 0;
    virtual engine::Vector2 Position() const = 0;
    virtual int32_t DisplayState() const = 0;
    // The state field only.
    virtual void SetDisplayStateField(int32_t state) = 0;
    // Stores the state and shows (1-3) or hides (0) the entity.
    virtual void SetDisplayState(int32_t state) = 0;
    virtual void Show(Part part, bool show) = 0;
    // An owned actor's owner (none without one or for other classes).
    virtual std::shared_ptr<DisplayTarget> Owner() const = 0;
    // The owner id a kind-100 entity's data carries.
    virtual int64_t OwnerId() const = 0;
    // The entity attached to a player.
    virtual std::shared_ptr<DisplayTarget> Attached() const = 0;
};

using DisplayTargetPtr = std::shared_ptr<DisplayTarget>;

class IDisplayScene {
public:
    static constexpr const char* kServiceName = "features::IDisplayScene";
    virtual ~IDisplayScene() = default;
    // The registry's player entities, and every entity.
    virtual std::vector<DisplayTargetPtr> Players() = 0;
    virtual std::vector<DisplayTargetPtr> All() = 0;
    virtual DisplayTargetPtr Find(int64_t id) = 0;
    // The point lies in the exact screen rectangle of the view.
    virtual bool ContainsScreen(engine::Vector2 point) const = 0;
    virtual int32_t MapId() const = 0;
    virtual int64_t OwnId() const = 0;
    // The local player has a route to the entity.
    virtual bool HasRoute(const DisplayTarget& target) = 0;
    // The local player's map position (none without one).
    virtual std::optional<engine::Vector2> LocalPosition() const = 0;
    // The scene state's map flags A, B, C.
    virtual bool MapFlagA() const = 0;
    virtual bool MapFlagB() const = 0;
    virtual bool MapFlagC() const = 0;
};

class EntityDisplayFilter {
public:
    static constexpr int32_t StateHidden = 0;
    static constexpr int32_t StateBasic = 1;
    static constexpr int32_t StateMiddle = 2;
    static constexpr int32_t StateFull = 3;
    static constexpr int32_t kOwnKindEntity = 100;
    static constexpr int32_t kExtraActorKind = 261;  // 1 x 256 + 5
    static constexpr int32_t kExtraDropKind = 265;   // 1 x 256 + 9
    static constexpr int32_t kOwnKindMap = 10200;
    static constexpr int32_t kSmallMapLimit = 20000;

    // Higher state first; equal states nearer to the local player first.
    class StateDistanceComparer {
    public:
        explicit StateDistanceComparer(std::optional<engine::Vector2> from = std::nullopt) : from_(from) {}
        bool operator()(const DisplayTargetPtr& a, const DisplayTargetPtr& b) const;

    private:
        std::optional<engine::Vector2> from_;
    };

    int32_t Mode = 3;
    bool RequireRoute = false;
    int32_t Limit = 0;
    std::vector<DisplayTargetPtr> Candidates;

    static EntityDisplayFilter& Instance();

    // One run over every entity of the installed scene (nothing without one).
    void Apply();
    void Apply(IDisplayScene& scene);
    void ApplyPlayerAttachments(DisplayTarget& entity);
    void ApplyKindOptions(DisplayTarget& entity);

    // The limit of a mode; none for a mode outside 1-4.
    static std::optional<int32_t> LimitOf(int32_t mode);
    // Back to the state at construction (tests, a new session).
    void Reset();

private:
    void ShowAll(IDisplayScene& scene);
};

}  // namespace features
