// The shared menu of actions on another player: one of nine option lists
// and the player, shown as a column of buttons on a background. Options
// that need both players above the lowest level are disabled for lower
// ones. A chosen option opens a private chat or a feature window for the
// player, sends a feature notification with the player's id or asks for a
// confirmation first; the menu then closes. A tap outside the buttons
// closes it too. One menu at a time; the caller places it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/popup/PlayerRef.h"
#include "ui/window/RegisteredView.h"

namespace uikit {
class UIAtlasSprite;
class UIEventRelay;
class UIRenderPanel;
}  // namespace uikit

namespace ui {

class SpriteButton;

class ObjectPairPopup : public RegisteredView {
public:
    using Options = std::vector<std::string>;
    static constexpr int32_t kButtonCount = 12;
    static constexpr int32_t kFirstOptionTextId = 100455;

    static inline engine::Handle<ObjectPairPopup> instance;
    // Option text k (1 to 11): the text of id 100454 + k.
    static const std::string& OptionText(int k);
    static Options& OptionsA();
    static Options& OptionsB();
    static Options& OptionsC();
    static Options& OptionsD();
    static Options& OptionsE();
    static Options& OptionsF();
    static Options& OptionsG();
    static Options& OptionsH();
    static Options& OptionsI();
    static bool Built();
    // The option texts and lists made again from the text table (tests).
    static void ResetForTests();

    static ObjectPairPopup* Instance();

    ObjectPairPopup();
    // Nothing happens without options or a target.
    void Show(const Options* options, const std::shared_ptr<PlayerRef>& target);
    using RegisteredView::Show;
    void Layout() override;
    void Close() override;
    void OnOptionClick(engine::GameObject* clicked);
    void OnOutsideClick(engine::GameObject* sender);
    void OnConfirmOption7();
    void OnConfirmOption8();
    void Fill();

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<engine::GameObject> buttonRoot;
    std::vector<engine::Handle<SpriteButton>> buttons;
    int32_t buttonWidth = 112;
    int32_t buttonHeight = 40;
    engine::Handle<uikit::UIEventRelay> outsideRelay;
    bool fillPending = false;
    Options options;
    std::shared_ptr<PlayerRef> target;
    engine::Handle<uikit::UIRenderPanel> backgroundPanel;

protected:
    void Start() override;

private:
    void Build();
    void Confirmed(const char* notification);
};

}  // namespace ui
