// The modal message box: a framed box with a title, a message and one or two
// text buttons, drawn above the window panels and swallowing every touch
// behind it. At most one exists: Show destroys the one on screen first. Show
// only stores the texts and callbacks; the widgets are built by the box's
// start step, before its first frame. A button click runs that button's
// callback and closes the box, unless the callback has put up a new box in
// its place (which then stays).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/mvc/Services.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {

class SpriteButton;

class MessageBox : public engine::MonoBehaviour {
public:
    using Delegate = engine::Callback<void()>;

    // --- fixed texts
    static constexpr const char* kObjectName = "MessageBox";
    static constexpr const char* kBackgroundSprite = "dev_dialog_frame";
    static constexpr const char* kTitleBarSprite = "dev_header_strip";
    static constexpr const char* kContentSprite = "dev_panel";
    static constexpr const char* kTitleKey = "dialog.title";
    static constexpr const char* kFirstButtonName = "MessageBoxFirst";
    static constexpr const char* kSecondButtonName = "MessageBoxSecond";
    // A first or second text equal to its marker shows the default text of
    // that button (the built-in text of kFirstDefaultKey or kSecondDefaultKey).
    static constexpr const char* kFirstMarker = "__default_first__";
    static constexpr const char* kSecondMarker = framework::kDefaultSecondButton;
    static constexpr const char* kFirstDefaultKey = "dialog.confirm";
    static constexpr const char* kSecondDefaultKey = "dialog.cancel";
    static constexpr const char* kFixFontsMethod = "FixButtonFonts";

    // Kind 2 (or a second callback) gives two buttons.
    static void Show(const std::string& message, Delegate onFirst, Delegate onSecond, const std::string& firstText,
                     const std::string& secondText, int32_t kind, int32_t tag);
    static bool IsShowing();
    // Destroys the box on screen, if any.
    static void Close();
    static MessageBox* Current() { return current.get(); }

    void Start() override;
    void FixButtonFonts();
    void OnButtonClick(engine::GameObject* clicked);

    static inline engine::Handle<MessageBox> current;
    // The tag of the last Show; callers read it to decide whether the box on
    // screen may be replaced.
    static inline int32_t shownTag = 0;
    // The kind of the last Show (2: two buttons).
    static inline int32_t shownKind = 0;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> messageLabel;
    engine::Handle<SpriteButton> firstButton;
    engine::Handle<SpriteButton> secondButton;
    Delegate onFirst;
    Delegate onSecond;
    std::string message;
    std::string firstText;
    std::string secondText;
    int32_t buttonMode = 0;

private:
    engine::Handle<SpriteButton> MakeButton(const std::string& text, const char* name, int32_t x);
};

}  // namespace ui
