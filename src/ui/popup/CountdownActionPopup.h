// A 300 x 200 popup that counts seconds down in its text and, when the
// count runs out, sends its fixed table request (Msg0055) and closes. An
// optional second button either sends the request with the revive item or
// asks through the keyed tip popup first. A collider over the screen keeps
// the windows under it from being used. One popup at a time.
#pragma once

#include <cstdint>
#include <string>

#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UILabel;
}

namespace ui {

class SpriteButton;

class CountdownActionPopup : public WindowBase {
public:
    static constexpr int32_t kFormatTextId = 107421;
    static constexpr int32_t kMapSuffixTextId = 107422;
    static inline engine::Handle<CountdownActionPopup> instance;
    static inline std::string mapSuffixText;  // empty: the text of kMapSuffixTextId

    static CountdownActionPopup* Instance();

    using WindowBase::Show;
    void Show(int32_t seconds);
    void SetSecondButton(bool show);
    void SetLabelPosition(float x, float y);
    void SetText(const std::string& text);
    void OnAction(engine::GameObject* sender);
    void OnSecond(engine::GameObject* sender);
    void OnTipConfirmed();
    void OnBuilt() override;
    void Close() override { Dismiss(); }
    void Dismiss();
    void StopTicks() { CancelInvoke(); }
    void Tick();

    engine::Handle<uikit::UILabel> label;
    std::string pendingText;
    engine::Handle<engine::BoxCollider> blocker;
    std::string countdownFormat;
    engine::Handle<SpriteButton> actionButton;
    engine::Handle<SpriteButton> secondButton;
    bool showSecondButton = true;
    float labelX = 150;
    float labelY = -10;
    int32_t countdown = 0;

private:
    void BuildParts();
    void ShowCount();
    // The map suffix is in countdownFormat already.
    bool suffixAppended_ = false;
};

}  // namespace ui
