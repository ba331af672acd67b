// The start-up message box: a small modal box built in code for the start-up,
// before the shared UI font is sure to be there. A blocker over the whole
// screen, a 400 x 250 background, the message and one or two buttons, each
// running its callback and then closing the box. One box of a class at a
// time: Show closes the one that is open. The labels that have no font yet
// get the first loaded UI font, checked every 0.1 s until the buttons exist.
//
// StartupMessageBox2 behaves the same; it has its own open box, its own
// object name and a lower render queue.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}  // namespace ui

namespace boot {

// The names and numbers of one class of box.
struct StartupBoxTraits1 {
    static constexpr const char* kObjectName = "StartupMessageBox";
    static constexpr int32_t kRenderQueue = 3580;
    static constexpr float kMessageY = 60;
};
struct StartupBoxTraits2 {
    static constexpr const char* kObjectName = "StartupMessageBox2";
    static constexpr int32_t kRenderQueue = 3550;
    static constexpr float kMessageY = 60;
};
// The map ground's box: the tile streamer waits while one is open.
struct StartupBoxTraits3 {
    static constexpr const char* kObjectName = "StartupMessageBox3";
    static constexpr int32_t kRenderQueue = 3580;
    static constexpr float kMessageY = 80;
};

namespace startupbox {
inline constexpr const char* kUIRootName = "UI Root";
inline constexpr const char* kBackgroundSprite = "dev_dialog_frame";
inline constexpr const char* kFirstButtonName = "StartupBoxOk";
inline constexpr const char* kSecondButtonName = "StartupBoxCancel";
inline constexpr const char* kCheckFontsMethod = "CheckFonts";
}  // namespace startupbox

template <class Traits>
class StartupMessageBoxOf : public engine::MonoBehaviour {
public:
    using Delegate = engine::Callback<void()>;

    // Two buttons when a Cancel callback is given or `buttons` is 2. The
    // layout argument is kept; the layout used is always the standard one.
    static void Show(const std::string& message, Delegate onOk, Delegate onCancel, const std::string& okText,
                     const std::string& cancelText, int32_t buttons, int32_t layout);
    static void Close();
    static bool IsOpen() { return static_cast<bool>(open); }
    static StartupMessageBoxOf* Current() { return open.get(); }

    void Start() override;
    void CheckFonts();
    void OnButtonClick(engine::GameObject* clicked);

    static inline engine::Handle<StartupMessageBoxOf> open;
    static inline int32_t layoutArgument = 0;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<ui::SpriteButton> firstButton;
    engine::Handle<ui::SpriteButton> secondButton;
    Delegate onOk;
    Delegate onCancel;
    std::string message;
    std::string okText;
    std::string cancelText;
    int32_t mode = 0;

private:
    engine::Handle<ui::SpriteButton> MakeButton(const std::string& text, const char* name, float x);
};

using StartupMessageBox = StartupMessageBoxOf<StartupBoxTraits1>;
using StartupMessageBox2 = StartupMessageBoxOf<StartupBoxTraits2>;
using StartupMessageBox3 = StartupMessageBoxOf<StartupBoxTraits3>;

void RegisterStartupBoxTypes();

}  // namespace boot
