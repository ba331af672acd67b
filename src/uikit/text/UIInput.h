// The kit's text input field: a component on a collider-bearing object next
// to (or above) the label that shows its value. When the event camera
// selects the object (OnSelect), the field opens the on-screen keyboard
// (or, where there is none, switches the input method's composition on)
// and copies what is typed into its value, filtered by a validation rule or
// a caller's validator and cut to a character limit. When the keyboard
// reports it is done, the field submits: it runs its submit callbacks and
// saves the value under its preferences key. Whenever the value changes it
// runs its change callbacks.
//
// Values are UTF-8 at the surface; limits, positions and the validator
// count UTF-16 code units. A password field (input type 2) is never saved
// to or loaded from the preferences, whatever `savedAs` says.
//
// Class-wide: the selected field, the field whose callbacks are running,
// the open keyboard and the first shown character of the selected field.
// One field is selected at a time. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uikit/input/EventDelegate.h"

namespace uikit {

class UILabel;
class UIOnScreenKeyboard;

// (text so far, position, added character) -> the character to add; 0
// drops it.
using UIInputValidator = std::function<char16_t(const std::u16string& text, int position, char16_t added)>;

class UIInput : public engine::MonoBehaviour {
public:
    struct InputType {
        static constexpr int Standard = 0;
        static constexpr int AutoCorrect = 1;
        static constexpr int Password = 2;
    };
    struct Validation {
        static constexpr int None = 0;
        static constexpr int Integer = 1;
        static constexpr int Float = 2;
        static constexpr int Alphanumeric = 3;
        static constexpr int Username = 4;
        static constexpr int Name = 5;
    };
    // The texts the number and name rules look for, and the password mask.
    static constexpr char16_t kMinus = u'-';
    static constexpr char16_t kDecimalPoint = u'.';
    static constexpr char16_t kApostrophe = u'\'';
    static constexpr char16_t kPasswordMask = u'*';

    engine::Handle<UILabel> label;
    int inputType = InputType::Standard;
    int keyboardType = 0;
    int validation = Validation::None;
    int characterLimit = 0;
    std::string savedAs;
    engine::Color activeTextColor = engine::Color::white;
    engine::Color caretColor = engine::Color(1, 1, 1, 0.8f);
    engine::Color selectionColor = engine::Color(1, 0.8745098f, 0.5529412f, 0.5f);
    EventDelegateList onSubmit;
    EventDelegateList onChange;
    UIInputValidator onValidate;
    std::string value;
    std::string defaultText;
    engine::Color defaultColor = engine::Color::white;
    float labelStartX = 0.0f;
    bool needsInit = true;
    int labelPivot = 0;
    bool loadSaved = true;
    std::string keyboardText;

    UIInput();
    ~UIInput() override;

    static UIInput* current();
    static UIInput* selection();
    static int drawStart();
    static UIOnScreenKeyboard* keyboard();

    const std::string& GetValue();
    void SetValue(const std::string& v);
    const std::string& GetDefaultText() const { return defaultText; }
    void SetDefaultText(const std::string& t);
    bool IsSelected() const;
    void SetSelected(bool b);
    void RemoveFocus() { SetSelected(false); }
    // The caret is always at the end of the value (UTF-16 units); the
    // setters do nothing.
    int GetCursorPosition();
    int GetSelectionStart() { return GetCursorPosition(); }
    int GetSelectionEnd() { return GetCursorPosition(); }
    void SetCursorPosition(int) {}
    void SetSelectionStart(int) {}
    void SetSelectionEnd(int) {}
    // The whole-text filter.
    std::string Validate(const std::string& text);
    // The built-in rule for one character.
    char16_t Validate(const std::u16string& text, int pos, char16_t c) const;
    void Submit();
    void Init();
    void UpdateLabel();
    void SaveToPlayerPrefs(const std::string& v);
    // Older entry points.
    const std::string& GetText() { return GetValue(); }
    void SetText(const std::string& v) { SetValue(v); }

    // Notifications.
    void OnSelect(bool selected);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Class-wide state back to its start, for tests.
    static void ResetForTests();

private:
    void Select();
    void Deselect();
    void RestorePivot();
};

}  // namespace uikit
