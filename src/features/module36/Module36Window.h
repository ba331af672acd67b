// Module36's main window: three run buttons with their amounts and prices,
// the owned amounts, the offer strip read from the module's configuration
// table, the result log, and two picture buttons that open the group and
// store windows. Its mediator (Module36.h) feeds it the state and log
// replies; the results appear in Module36ResultPopup.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0201;
class Msg1047;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class ScalableView;
class SpriteButton;
}  // namespace ui

namespace features {

class Module36Window : public ui::WindowBase {
public:
    // The offer strip's first group: at most this many icons, at these places.
    static constexpr std::array<std::array<int32_t, 2>, 12> kOfferPositions{{{374, -106},
                                                                             {466, -106},
                                                                             {558, -106},
                                                                             {650, -106},
                                                                             {742, -106},
                                                                             {834, -106},
                                                                             {374, -318},
                                                                             {466, -318},
                                                                             {558, -318},
                                                                             {650, -318},
                                                                             {742, -318},
                                                                             {834, -318}}};

    // Class-wide: the badge of the store button, the view under the centre
    // picture (the store window and the result popup hide it), the last state
    // and the alternate-run flag (nothing sets it; when set, the first run
    // button and the popup's first repeat button send the alternate run once).
    static inline engine::Handle<uikit::UIAtlasSprite> badge;
    static inline engine::Handle<ui::ScalableView> centreEffect;
    static inline std::shared_ptr<const net::Msg0201> lastState;
    static inline bool alternateRun = false;

    std::shared_ptr<const framework::JsonValue> config;
    engine::Handle<ui::IconCell> closeCell;
    engine::Handle<uikit::UILabel> logLabel, hintLabel;
    // The one-run button is a sprite button; the ten- and fifty-run buttons
    // are icon cells showing the frames of the module's frame atlas.
    engine::Handle<ui::SpriteButton> runButtonOne;
    engine::Handle<ui::IconCell> runButtonTen, runButtonFifty;
    std::array<engine::Handle<uikit::UILabel>, 3> amountLabels, priceLabels;
    std::array<engine::Handle<uikit::UILabel>, 2> ownedLabels;
    engine::Handle<ui::GameSprite> groupButton, storeButton;
    std::vector<engine::Handle<ui::ItemIconCell>> offerCells;
    // The window's pictures of its own art: those made with the run buttons
    // and the offer strip, and those of the layout (added to the first at
    // the close, the badge too).
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    std::vector<engine::Handle<ui::GameSprite>> framed;

    void ShowState(std::shared_ptr<const net::Msg0201> state);
    // The log, last entry first (the list is reversed in place).
    void ShowRecords(std::vector<std::shared_ptr<net::Msg1047>>& entries);
    void ShowAmounts();
    void OnRunButtonClick(engine::GameObject* clicked);
    void OnCloseClick(engine::GameObject* clicked);
    static void OpenGroupWindow(engine::GameObject* clicked);
    static void OpenStoreWindow(engine::GameObject* clicked);
    static void SetBadgeVisible(bool visible);
    // The badge of the store picture from the feature badges' state of the
    // store's feature id, when they have one (the badge stays as it is
    // otherwise); called at build and on each badge change of that id.
    static void RefreshBadge(int32_t changedId);
    // The main screen's notice of the store's feature: the badge shows or hides.
    static void SetBadgeFlag(bool flag) { SetBadgeVisible(flag); }
    // Whether the centre view is there and live.
    static void SetCentreEffectActive(bool active);
    void StartGuideStep();
    void AfterRunClick() {}
    void Close() override;

    static constexpr const char* kAfterRunMethod = "AfterRunClick";

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void BuildLayout();
    void BuildOfferStrip();
};

class Module36ResultPopup;

// The main window's, the popup's and the click guard's classes.
void RegisterModule36Windows();

}  // namespace features
