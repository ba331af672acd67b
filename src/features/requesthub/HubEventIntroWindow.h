// The window that introduces one of the request hub's events: a picture,
// a description, a row of seven reward items and a join button, which asks
// the hub to join (its body-less join request) and closes the window.
#pragma once

#include <array>
#include <cstdint>

#include "ui/window/WindowBase.h"

namespace ui {
class CellGroupView;
class ItemIconCell;
}  // namespace ui

namespace features {

class HubEventIntroWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    // The reward items shown, in order.
    static constexpr std::array<int32_t, 7> kRewardItems = {100301,    100302,    100303,   100304,
                                                            207000001, 207000003, 207000004};
    static constexpr float kFirstItemX = 81, kItemStep = 80, kItemY = -393;

    engine::Handle<ui::CellGroupView> picture;
    engine::Handle<uikit::UILabel> descriptionLabel;
    engine::Handle<ui::SpriteButton> joinButton;
    std::array<engine::Handle<ui::ItemIconCell>, 7> items;

    void OnJoinClicked(engine::GameObject* = nullptr);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    bool joined_ = false;
};

}  // namespace features
