// Module86's window: one tier of the reward ladder at a time (its rewards as
// icon cells in up to two centred rows), the state line with the countdown,
// the claim button (enabled only on the current tier once its countdown is
// over) and two arrows that page through the tiers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "features/module86/Module86.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class Module86Window : public ui::WindowBase {
public:
    static constexpr int32_t kDoneText = 101182, kCountdownText = 101183, kNotYetText = 101184;
    static constexpr int32_t kCellStep = 88, kRowWidth = 426, kRowLeft = 34, kPerRow = 4;
    static constexpr int32_t kSingleRowY = -96, kFirstRowY = -62, kSecondRowY = -132;

    const framework::JsonValue* table = nullptr;
    engine::Handle<uikit::UILabel> stateLabel;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<ui::IconCell> prevArrow;
    engine::Handle<ui::IconCell> nextArrow;
    std::optional<Module86State> state;
    int32_t shownIndex = 0;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    engine::Handle<uikit::UIAtlasSprite> backA, backB, backC;
    std::shared_ptr<Module86Mediator> mediator;

    // The place of reward cell i of n on the tier.
    static std::pair<int32_t, int32_t> CellPosition(int32_t i, int32_t n);

    void Build();
    void OnState(const Module86State& body);
    void OnTime(const Module86Time& body);
    void OnClaimClick(engine::GameObject*);
    void OnPrevClick(engine::GameObject*);
    void OnNextClick(engine::GameObject*);
    void CountdownTick();
    void Refresh();
    void Close() override;

    // The shown state line's text.
    std::string StateText() const;

protected:
    void OnBuilt() override;

private:
    void DestroyCells();
    void ShowCountdownLine(int32_t seconds);
};

}  // namespace features
