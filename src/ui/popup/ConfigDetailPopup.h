// The revive popup the local player's code opens when the own character is
// put out of action: a message of up to three lines with a countdown, the
// revive choices (revive here with the revive item or a free revive, or at
// the revive point) and a link. It asks the server to revive the character
// when a button is pressed or, by itself, when the countdown runs out, and
// closes once the local player is back on its feet.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}

namespace ui {

class ItemIconCell;
class SpriteButton;

class ConfigDetailPopup : public WindowBase {
public:
    // The record that put the character out of action.
    struct Killer {
        std::string name;
    };
    // The server's list of lost items: item id and count.
    struct DroppedItems {
        std::vector<std::pair<int64_t, int32_t>> entries;
    };
    // The server's revive offer.
    struct ReviveOffer {
        int32_t priceCount = 0;
        int32_t availableCount = 0;
    };

    static inline engine::Handle<ConfigDetailPopup> instance;
    static inline std::shared_ptr<Killer> killer;
    static inline std::shared_ptr<DroppedItems> droppedItems;

    static ConfigDetailPopup* Instance();
    // The death is over (the character stands again): who struck it down
    // and what it lost go with it.
    static void ForgetDeath();
    // The standard revive request (Msg0055 with the map's kind and 0).
    static void RequestRevive();

    using WindowBase::Show;
    void Show(int32_t seconds, int32_t mode);
    void SetKiller(std::shared_ptr<Killer> record);
    void SetDroppedItem(std::shared_ptr<DroppedItems> record);
    void SetReviveOffer(std::optional<ReviveOffer> offer);
    void SetCountdown(int32_t seconds);
    void SetMessage(const std::string& text);
    void OnButton(engine::GameObject* sender);
    void ReviveInPlace();
    void ConfirmPaidRevive();
    void OpenLinkedWindow(engine::GameObject* sender);
    void Close() override;
    void OnBuilt() override;
    void Tick();
    void ShowMessage();
    void CheckRevived();
    void LayoutButtons();
    // The message: line 1, the separator, lines 2 and 3 and the seconds.
    std::string MessageText() const;

    engine::Handle<ItemIconCell> itemIcon;
    engine::Handle<SpriteButton> reviveHereButton;
    engine::Handle<uikit::UILabel> messageLabel;
    engine::Handle<uikit::UILabel> infoLabel;
    engine::Handle<uikit::UILabel> priceLabel;
    std::string line1;
    std::string line2;
    std::string line3;
    std::string pendingText;
    int32_t mode = 1;
    std::optional<ReviveOffer> reviveOffer;
    engine::Handle<uikit::UILabel> hintLabel1;
    engine::Handle<uikit::UILabel> hintLabel2;
    engine::Handle<uikit::UILabel> counterLabel;
    engine::Handle<SpriteButton> revivePointButton;
    int32_t counter = 3;
    int32_t seconds = 0;
    bool built = false;

protected:
    void Awake() override;
};

}  // namespace ui
