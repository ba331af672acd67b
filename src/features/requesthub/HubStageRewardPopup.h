// The request hub's stage reward popup. The hub's stage reply keeps the
// current stage (HubViewState::RewardPopupValue); when the own character
// reaches the hub's target on one of the four reward stages, the scene
// code calls Create and OpenGuide: the guide window opens first, and its
// callback builds the popup with the stage's reward items and a claim
// button. Claiming sends the stage's reward id to the hub; a tap outside
// the content dismisses without a request. Both close the guide window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace framework {
class JsonValue;
}
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class HubStageRewardPopup : public engine::MonoBehaviour {
public:
    static constexpr std::array<int32_t, 4> kRewardStages = {20301, 20302, 20303, 20304};
    static constexpr float kTouchDelay = 0.5f;

    // The stage the hub's reply last named.
    static int32_t CurrentStage();
    static bool IsRewardStage();
    // 0-3, and 0 for a stage that is not a reward stage.
    static int32_t IndexOfCurrent();
    // The reward id of the current stage as text; the fallback text when
    // the stage or its entry is not there.
    static std::string GetRewardId();
    // The live popup, or none.
    static HubStageRewardPopup* Instance();
    // Adds a popup under the UI root when none is live.
    static HubStageRewardPopup* Create();

    std::vector<engine::Handle<ui::ItemIconCell>> itemCells;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<engine::GameObject> contentLayer, blockerLayer;
    int32_t depthBase = 0;

    HubStageRewardPopup();
    ~HubStageRewardPopup() override;

    void OpenGuide();
    // Run by the guide window's callback.
    void Build();
    void FillItems();
    void AddTouchSprite();
    void OnClaimClicked(engine::GameObject* = nullptr);
    void OnBlockerClicked(engine::GameObject* = nullptr);

protected:
    void OnDestroy() override;

private:
    void Dismiss();
    std::shared_ptr<const framework::JsonValue> table_;
    const framework::JsonValue* rows_ = nullptr;
    bool done_ = false;
};

}  // namespace features
