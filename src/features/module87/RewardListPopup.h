// The popup that lists the prizes of a batch draw: a dim layer over the
// whole screen that swallows touches, a frame with an inner panel, a title,
// the prizes as icon cells in rows of four, and an OK button that closes it.
// The caller adds it as a component, shows it, then fills it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "net/MessageList.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg1014;
}
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class RewardListPopup : public ui::WindowBase {
public:
    static constexpr int32_t kTitleText = 107552, kOkText = 11, kPerRow = 4, kRenderQueue = 3200;
    static constexpr int32_t kColumnStep = 126, kRowStep = 95, kLeft = -190, kTop = 90;

    engine::Handle<ui::SpriteButton> okButton;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;

    // The place of prize i.
    static std::pair<int32_t, int32_t> CellPosition(int32_t i);

    void Build();
    void Layout() override;
    void OnOkClick(engine::GameObject*);
    void Fill(const net::MessageList<net::Msg1014>& prizes);

protected:
    void OnBuilt() override;
};

}  // namespace features
