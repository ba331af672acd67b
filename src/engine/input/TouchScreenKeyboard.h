// The on-screen keyboard of the phone, as a stand-in: a text field's
// keyboard that Open shows and that the person types into. In a window the
// real keyboard types into the open keyboard (Input.h: typed text, input
// method text once committed, Backspace, Return or keypad Enter to finish,
// Escape to cancel); headless, tests and input scripts type into it through
// the same calls.
//
// One keyboard is open at a time: opening another closes the first (it
// becomes inactive without being done). Finishing or cancelling closes it
// with done() true (and wasCanceled() for a cancel). Text is UTF-8 and is
// never written to the log.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class TouchScreenKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
};

class TouchScreenKeyboard : public std::enable_shared_from_this<TouchScreenKeyboard> {
public:
    // Shows a keyboard holding `text` and returns it (it is also current()).
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                     TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false,
                                                     bool secure = false, bool alert = false,
                                                     std::string placeholder = {});
    // The same with the keyboard type as its number (an unknown number is
    // the default keyboard).
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, int type, bool autocorrection = true,
                                                     bool multiline = false, bool secure = false, bool alert = false,
                                                     std::string placeholder = {});

    // The open keyboard, or null.
    static std::shared_ptr<TouchScreenKeyboard> current();
    // A keyboard is open.
    static bool visible();
    // Closes the open keyboard, if any (tests).
    static void CloseAll();

    const std::string& text() const { return text_; }
    // Invalid UTF-8 is replaced, as everywhere in the engine.
    void SetText(std::string_view text);
    // Open and neither finished nor cancelled.
    bool active() const { return active_; }
    // false closes it (not done); true opens it again (closing another,
    // clearing done and cancelled).
    void SetActive(bool active);
    bool done() const { return done_; }
    bool wasCanceled() const { return canceled_; }

    TouchScreenKeyboardType type() const { return type_; }
    bool autocorrection() const { return autocorrection_; }
    bool multiline() const { return multiline_; }
    bool secure() const { return secure_; }
    bool alert() const { return alert_; }
    const std::string& placeholder() const { return placeholder_; }

    // What the person does; each does nothing while the keyboard is not
    // active.
    void Type(std::string_view utf8);
    void Backspace();  // deletes the last character (code point)
    void Finish();     // done
    void Cancel();     // done and cancelled

private:
    TouchScreenKeyboard() = default;

    std::string text_;
    std::string placeholder_;
    TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
    bool autocorrection_ = true;
    bool multiline_ = false;
    bool secure_ = false;
    bool alert_ = false;
    bool active_ = false;
    bool done_ = false;
    bool canceled_ = false;
};

}  // namespace engine
