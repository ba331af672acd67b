// A small notice window whose message ends in a number counting down from
// 5, with one confirm button. Pressing the button, or the count reaching 0,
// sends the confirm notification and closes the window. A screen-sized
// collider keeps touches from the windows beneath. One at a time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}

namespace ui {

class SpriteButton;

// The scene state's notice flag (later areas install it). Fallback: not kept.
class ISceneNoticeState {
public:
    static constexpr const char* kServiceName = "ui::ISceneNoticeState";
    virtual ~ISceneNoticeState() = default;
    virtual void SetNoticeShown(bool shown) = 0;
};

class CountdownNoticeWindow : public WindowBase {
public:
    static constexpr const char* kObjectName = "CountdownNoticeWindow";
    static constexpr const char* kLabelName = "CountdownMessage";
    static constexpr const char* kButtonCaption = "OK";
    static constexpr const char* kFrameSprite = "dev_notice_frame";
    static constexpr const char* kConfirmNotification = "CountdownNoticeConfirmed";
    static constexpr int32_t kPrefixTextId = 107419;
    static constexpr int32_t kButtonTextId = 107420;
    static constexpr int32_t kStart = 5;
    static constexpr int32_t kTicksPerStep = 30;

    CountdownNoticeWindow();

    static CountdownNoticeWindow* Instance();
    static bool Exists();

    void Build();
    void Show() override;
    void Tick();
    void Confirm(engine::GameObject* ignored);
    void Close() override;

    engine::Handle<uikit::UILabel> messageLabel;
    std::string messagePrefix;
    engine::Handle<SpriteButton> confirmButton;
    int32_t countdown = 0;

protected:
    void OnBuilt() override;
};

}  // namespace ui
