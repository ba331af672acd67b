// The milestone reward window and its mediator.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/instance/InstanceNames.h"
#include "features/windows/WindowMediator.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace net {
class Msg0551;
}  // namespace net
namespace ui {
class SpriteButton;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class MilestoneRewardWindow;

class Feature52MediatorA : public WindowMediator<MilestoneRewardWindow> {
public:
    static constexpr const char* NAME = names::kInstanceMediatorA;
    explicit Feature52MediatorA(MilestoneRewardWindow* window);
    MilestoneRewardWindow* View() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Up to five category tabs, a counter with four milestones (12, 24, 36, 48)
// and the rewards of the chosen milestone; claims the first one reached.
// Its pictures come from its own bundle, released when it closes.
class MilestoneRewardWindow : public ui::WindowBase {
public:
    static constexpr int32_t kMaxTabs = 5;
    static constexpr int32_t kSlots = 4;
    static constexpr int32_t kRewards = 4;
    static MilestoneRewardWindow* Instance();
    static int32_t LevelOf(int32_t slot) { return 12 * slot + 12; }
    static std::string CounterText(int32_t counter);
    // A sprite of the window's own bundle, and the bundle itself.
    static std::string PicturePath(const std::string& sprite);
    static std::string BundlePath();
    // The dotted paths of a milestone's reward list and of a reward's value
    // in the reward table.
    static std::string RewardListPath(int32_t kind, int32_t slot);
    static std::string RewardPath(int32_t kind, int32_t slot, int32_t reward, const char* suffix);

    MilestoneRewardWindow();
    void Awake() override;
    ~MilestoneRewardWindow() override;

    std::shared_ptr<Feature52MediatorA> mediator;
    engine::Handle<uikit::UILabel> counterLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<engine::GameObject> rewardContainer;
    std::vector<engine::Handle<ui::SpriteButton>> tabButtons;
    std::array<engine::Handle<ui::GameSprite>, kSlots> slotSprites;
    std::array<engine::Handle<engine::GameObject>, kSlots> slotEffects;
    std::array<engine::Handle<ui::GameSprite>, 3> decorations;
    std::array<engine::Handle<ui::GameSprite>, kSlots> levelImages;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    int32_t selectedSlot = -1;
    int32_t currentKind = 0;
    int32_t counter = 0;

    void Open(int32_t argument) override;
    void BuildTabs(int32_t count);
    void AlignTabLabels();
    void SelectTab(int32_t index);
    void TabClicked(engine::GameObject* tab);
    void SlotClicked(engine::GameObject* slot);
    void ClaimClicked(engine::GameObject*);
    void ShowState(const net::Msg0551* m);
    void OnClaimed();
    bool Claimed(int32_t slot) const;
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void ShowSlot(int32_t slot, const char* sprite);
};

}  // namespace features
