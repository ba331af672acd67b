// A task row of Module24's detail pages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"

namespace net {
class Msg1109;
}  // namespace net
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class Module24TaskCell : public ui::ListCell {
public:
    static constexpr std::array<int32_t, 5> kJumpIds{100000007, 100000034, 100000004, 100000002, 100000030};
    static inline float Cooldown = 0;
    // The engine time the random pick reads (seconds); tests set it.
    static float (*Clock)();

    std::shared_ptr<net::Msg1109> record;
    int32_t typeId = 0;
    engine::Handle<uikit::UIAtlasSprite> background, strip;
    engine::Handle<uikit::UILabel> titleLabel, progressLabel, limitLeft, limitRight;
    engine::Handle<ui::SpriteButton> actionButton;
    std::unique_ptr<ui::ScrollGrid> rewardList;
    std::string savedCaption;
    float remaining = 0;

    Module24TaskCell();
    ~Module24TaskCell() override;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void Refresh();
    void CooldownTick();
    void OnAction(engine::GameObject* clicked);
    void OnTitleLinkClicked(engine::GameObject* clicked);
    // Run 0.1 s after a claim: the button drawn again from the record.
    static constexpr const char* kAfterClaimMethod = "RedrawButton";
    void RedrawButton();
    // The reward row springs back to its start; DelayedReset does it 0.1 s
    // later.
    static constexpr const char* kResetMethod = "ResetRewardScroll";
    void ResetRewardScroll();
    void DelayedReset();
    void Select(bool shown);
    void SetCellVisible(bool visible) override {
        Select(visible);
        ListCell::SetCellVisible(visible);
    }
    void HookC() override;

private:
    void ShowButton();
    void ShowTitle();
    void ShowRewards();
    void ShowProgress();
};

}  // namespace features
