// The request hub's choice dialog: a message and two buttons. The first
// answers 1; the second answers 0 and counts 30 seconds down in its
// caption, answering 0 by itself when the time is up. The answer goes to
// the hub as its choice notification; then the dialog closes. At most one
// dialog is live; Instance() makes it on first use.
#pragma once

#include <cstdint>
#include <string>

#include "ui/window/WindowBase.h"

namespace features {

class HubChoiceDialog : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 300, kHeight = 200;
    static constexpr int32_t kSeconds = 30;

    // The live dialog, made (under the UI root) when there is none; none
    // without a UI root.
    static HubChoiceDialog* Instance();
    // The live dialog without making one.
    static HubChoiceDialog* Live();
    // The last answer sent.
    static inline int32_t LastChoice = -1;

    engine::Handle<uikit::UILabel> messageLabel;
    std::string messageText;
    engine::Handle<ui::SpriteButton> secondButton, firstButton;
    int32_t countdown = kSeconds;

    HubChoiceDialog();
    ~HubChoiceDialog() override;

    void Show() override;
    void Tick();
    void Choose0(engine::GameObject* = nullptr) { Choose(0); }
    void Choose1(engine::GameObject* = nullptr) { Choose(1); }
    void Close() override;

protected:
    void OnBuilt() override;
    void OnDestroy() override;

private:
    void Choose(int32_t choice);
    std::string CountdownCaption() const;
    bool answered_ = false;
};

}  // namespace features
