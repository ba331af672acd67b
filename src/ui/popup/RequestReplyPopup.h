// A pending request from another player in front of the player: a title on
// a header strip, a message made from the request's amount and second
// value, a hint and two answer buttons. Either button sends the answer
// (the button's name, "0" left or "1" right, and the request's id) as a
// notification and closes the popup. One popup at a time.
#pragma once

#include <cstdint>
#include <string>

#include "ui/popup/PopupSupport.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}

namespace ui {

class RequestReplyPopup : public WindowBase {
public:
    static constexpr int32_t kMessageTextId = 106130;  // + the mode
    static inline engine::Handle<RequestReplyPopup> instance;
    static RequestReplyPopup* Instance();
    // The amount in the text table's format: thousands and the rest from
    // 1000 up, else the amount alone.
    static std::string FormatAmount(int32_t n);

    using WindowBase::Show;
    // Shows the request. A request without an int32 mode and amount and an
    // int64 id is refused with a log line before anything is shown (false).
    bool Show(const KeyValueTable& request);
    void OnBuilt() override;
    void Layout() override;
    void Close() override { Dismiss(); }
    void Dismiss();
    void OnAnswer(engine::GameObject* pressed);

    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UILabel> messageLabel;
    std::string title;
    std::string message;
    int32_t mode = 0;
    int64_t requestId = 0;

protected:
    void Awake() override;
};

}  // namespace ui
