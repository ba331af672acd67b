// The automatic play's view of the scene for the tests that need only a
// local player (present or not, held or not, where it stands) and its
// actors: every other answer is the neutral one (nothing selected, no
// range, no flags, room in the bag).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/autoplay/AutoPlayScene.h"

namespace support {

// A test sets the four fields and the overrides below read them live, so a change takes effect on
// the next call. The commands have empty bodies: they neither change a field nor leave a record
// that a test could check.
struct AutoPlaySceneStub : ui::IAutoPlayScene {
    bool hasPlayer = true;
    bool held = false;  // ActorEntity.IsStateFlagB of the local player
    engine::Vector2 position{0, 0};
    std::vector<ui::AutoPlayActor> actors;

    bool HasLocalPlayer() const override { return hasPlayer; }
    bool LocalStateFlagB() const override { return held; }
    engine::Vector2 LocalPosition() const override { return position; }
    // Hands out a copy, so changes the caller makes to the list do not reach the stub.
    std::vector<ui::AutoPlayActor> Actors() const override { return actors; }

    int32_t LocalModelState() const override { return 0; }
    int32_t LocalActionKind() const override { return 0; }
    int64_t OwnId() const override { return 0; }
    int64_t OwnSide() const override { return 0; }
    // Empty rather than 0, so having no group differs from having a group with id 0.
    std::optional<int64_t> OwnGroupId() const override { return std::nullopt; }
    int64_t OwnTeamId() const override { return 0; }
    bool OwnHasStatus(int32_t) const override { return false; }
    void StopAction() override {}
    // Moving leaves the position field as it is; a test that needs the player elsewhere sets it
    // itself.
    void MoveToEntity(int64_t, int32_t) override {}
    void MoveToPoint(engine::Vector2, int32_t) override {}
    // Zero for every point, whatever position holds, so a distance check sees the player as
    // already there.
    float DistanceTo(engine::Vector2) const override { return 0; }
    void NavigateToEntity(int32_t) override {}
    int32_t CurrentActionId() const override { return 0; }
    void SetAction(int32_t) override {}
    int32_t NavigatorMode() const override { return 0; }
    int32_t CurrentActionRange() const override { return 0; }
    int32_t CurrentActionAltRange() const override { return 0; }
    // With both the last request time and the minimum interval at 0, a check of elapsed time
    // against the interval has nothing to wait for.
    float LastActionRequestTime() const override { return 0; }
    float MinActionInterval() const override { return 0; }
    // One instead of zero, so a range multiplied by the unit keeps its value.
    float RangeUnit() const override { return 1; }
    void RefreshSelector() override {}
    int32_t SelectorCandidateCount() const override { return 0; }
    int32_t SelectorSecondKind() const override { return 0; }
    std::vector<ui::AutoPlayPlayer> Players() const override { return {}; }
    std::vector<ui::AutoPlayDrop> Drops() const override { return {}; }
    void SetSelected(int64_t, bool) override {}
    void SendTargetChosen(int64_t) override {}
    int64_t SelectedEntity() const override { return 0; }
    // The choice is not remembered: SelectedEntity still answers 0 afterwards. The target lock and
    // the drop counter behave the same way.
    void SetSelectedEntity(int64_t) override {}
    void SetRouting(bool) override {}
    bool RouteKnows(int32_t) const override { return false; }
    int32_t ActionRange(int32_t) const override { return 0; }
    int32_t DefaultActionId() const override { return 0; }
    void SetIndicator(int32_t, bool) override {}
    bool TargetLock() const override { return false; }
    void SetTargetLock(bool) override {}
    bool Map30301Flag() const override { return false; }
    bool Map70Flag() const override { return false; }
    bool SharedStateFlag() const override { return false; }
    bool HasActionBar() const override { return false; }
    void EndActionBar(bool, bool) override {}
    int64_t MarkedOpponentA() const override { return 0; }
    int64_t MarkedOpponentB() const override { return 0; }
    int32_t DropCounter() const override { return 0; }
    void SetDropCounter(int32_t) override {}
    // True for any item, so a full bag is never the reason for a result.
    bool BagHasRoomFor(const std::string&) const override { return true; }
};

}  // namespace support
