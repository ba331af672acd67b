/*
 * Runs a text field from selection to saved value. Selecting opens an on-screen keyboard or
 * switches composition on; Update then polls the keyboard and passes new text to SetValue, which
 * filters it, stores it, redraws the label and runs the change callbacks. Init takes the label's
 * own text, colour and pivot as the idle look, so it has to run before the field first writes to
 * the label. UpdateLabel draws from the value, the composition string and the shared state, which
 * holds a single selected field and a single keyboard.
 */
#include "uikit/text/UIInput.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextInputHost.h"
#include "uikit/text/UITextLayout.h"

namespace uikit {

using engine::Utf16ToUtf8;
using engine::Utf8ToUtf16;

namespace {

// The keyboard and drawStart belong to whichever field is selected. drawStart is a UTF-16 index
// into the shown text, not a byte offset into the UTF-8 value.
struct InputState {
    engine::Handle<UIInput> current;
    engine::Handle<UIInput> selection;
    int drawStart = 0;
    std::shared_ptr<UIOnScreenKeyboard> keyboard;
};

InputState& InputData() {
    static InputState s;
    return s;
}

// The stored-value substitution made at start, and the one of the
// BlackBerry player (platform 22).
constexpr const char* kStartFrom = "\\n";
constexpr const char* kStartTo = "\n";
constexpr int kBlackBerryPlatform = 22;
constexpr const char* kBlackBerryFrom = "\r";
constexpr const char* kBlackBerryTo = "";

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match at every position and never finish, hence
// the early return.
std::string InputReplaceAll(std::string s, const std::string& from, const std::string& to) {
    if (from.empty()) return s;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

bool HasKeyboardPlatform() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::IPhonePlayer || p == engine::RuntimePlatform::Android;
}

int Utf16Size(const std::string& s) { return int(engine::Utf16Length(s)); }

}  // namespace

UIInput::UIInput() = default;
UIInput::~UIInput() = default;

UIInput* UIInput::current() { return InputData().current.get(); }
UIInput* UIInput::selection() { return InputData().selection.get(); }
int UIInput::drawStart() { return InputData().drawStart; }
UIOnScreenKeyboard* UIInput::keyboard() { return InputData().keyboard.get(); }

// Drops the reference to an open keyboard without calling Close on it.
void UIInput::ResetForTests() { InputData() = InputState{}; }

const std::string& UIInput::GetValue() {
    if (needsInit) Init();
    return value;
}

void UIInput::SetDefaultText(const std::string& t) {
    if (needsInit) Init();
    defaultText = t;
    UpdateLabel();
}

bool UIInput::IsSelected() const { return InputData().selection.get() == this; }

// Only asks the host to change its selected object; the class-wide selection itself changes in
// Select and Deselect. Deselecting a field that is not selected does nothing, so it cannot take
// the focus from another field.
void UIInput::SetSelected(bool b) {
    IUITextInputHost* host = engine::Service<IUITextInputHost>::Get();
    if (b) {
        if (host) host->SetSelectedObject(gameObject());
    } else if (IsSelected()) {
        if (host) host->SetSelectedObject(nullptr);
    }
}

int UIInput::GetCursorPosition() {
    if (needsInit) Init();
    return Utf16Size(value);
}

// Without a label it returns with needsInit still set, so a later call tries again once a label is
// assigned.
void UIInput::Init() {
    if (!needsInit || !label) return;
    // Cleared before the UpdateLabel call below, which would otherwise call Init again without
    // end.
    needsInit = false;
    UILabel* l = label.get();
    defaultText = l->GetText();
    defaultColor = l->GetColor();
    if (l->GetEncoding()) l->SetEncoding(false);
    if (l->GetAlignment() == UITextAlignment::Justified) {
        l->SetAlignment(UITextAlignment::Left);
        engine::Debug::Write(engine::LogType::Warning,
                             "Input fields do not support justified labels; the label is now left-aligned", ToString());
    }
    // UpdateLabel changes the pivot column while long text scrolls; RestorePivot goes back to this
    // one.
    labelPivot = l->GetPivot();
    labelStartX = l->transform()->localPosition().x;
    UpdateLabel();
}

void UIInput::Start() {
    // loadSaved turns false when SetValue stores a different value, so a value set before Start is
    // not replaced by the saved one. That value then has each backslash followed by n turned into
    // a line break.
    if (loadSaved) {
        if (!savedAs.empty() && inputType != InputType::Password && engine::PlayerPrefs::HasKey(savedAs))
            SetValue(engine::PlayerPrefs::GetString(savedAs));
    } else {
        SetValue(InputReplaceAll(value, kStartFrom, kStartTo));
    }
}

void UIInput::SetValue(const std::string& input) {
    if (needsInit) Init();
    InputData().drawStart = 0;
    std::string v = input;
    if (int(engine::Application::platform()) == kBlackBerryPlatform)
        v = InputReplaceAll(v, kBlackBerryFrom, kBlackBerryTo);
    v = Validate(v);
    InputState& s = InputData();
    // Sits before the equality test because the keyboard may need correcting even when the value
    // stays the same. With a limit of 3 and value "abc", typing "abcd" filters back to "abc": the
    // keyboard is reset to it, although nothing is stored. Updating keyboardText keeps the next
    // Update from taking the correction for typing.
    if (IsSelected() && s.keyboard && keyboardText != v) {
        s.keyboard->SetText(v);
        keyboardText = v;
    }
    if (v == value) return;
    value = v;
    loadSaved = false;
    // A selected field is not saved at each keystroke; Submit does that.
    if (!IsSelected()) SaveToPlayerPrefs(v);
    UpdateLabel();
    if (EventDelegate::IsValid(&onChange)) {
        s.current = this;
        EventDelegate::Execute(&onChange);
        s.current = nullptr;
    }
}

// Each character is judged against the text accepted so far, with the position at its end. The
// limit applies after filtering, so dropped characters use up none of it: with the Integer rule
// and a limit of 3, "1a2b34" becomes "1234" and then "123".
std::string UIInput::Validate(const std::string& text) {
    if (text.empty()) return std::string();
    const std::u16string in = Utf8ToUtf16(text);
    std::u16string sb;
    sb.reserve(in.size());
    for (char16_t c : in) {
        if (onValidate)
            c = onValidate(sb, int(sb.size()), c);
        else if (validation != Validation::None)
            c = Validate(sb, int(sb.size()), c);
        if (c != 0) sb.push_back(c);
    }
    if (characterLimit > 0 && int(sb.size()) > characterLimit) sb.resize(size_t(characterLimit));
    return Utf16ToUtf8(sb);
}

char16_t UIInput::Validate(const std::u16string& text, int pos, char16_t c) const {
    // A disabled field lets every character through.
    if (validation == Validation::None || !enabled()) return c;
    const bool digit = c >= u'0' && c <= u'9';
    const bool lower = c >= u'a' && c <= u'z';
    const bool upper = c >= u'A' && c <= u'Z';
    switch (validation) {
        case Validation::Integer:
        case Validation::Float:
            if (digit) return c;
            // A minus passes only as the first character and a decimal point only once, so the
            // Float rule turns "-1.2.3-" into "-1.23".
            if (c == kMinus && pos == 0 && text.find(kMinus) == std::u16string::npos) return c;
            if (validation == Validation::Float && c == kDecimalPoint &&
                text.find(kDecimalPoint) == std::u16string::npos)
                return c;
            return 0;
        case Validation::Alphanumeric:
            return digit || lower || upper ? c : char16_t(0);
        case Validation::Username:
            if (upper) return char16_t(c - u'A' + u'a');
            return digit || lower ? c : char16_t(0);
        // The whole-text filter passes a position one past the end, so the clamps make both
        // neighbours the last accepted character. Empty text counts as following a space, which
        // capitalises the first letter and drops leading spaces: " john SMITH" becomes "John
        // Smith".
        case Validation::Name: {
            const int n = int(text.size());
            const char16_t last = n == 0 ? u' ' : text[size_t(std::clamp(pos, 0, n - 1))];
            const char16_t next = n == 0 ? u'\n' : text[size_t(std::clamp(pos + 1, 0, n - 1))];
            if (lower) return last == u' ' ? char16_t(c - u'a' + u'A') : c;
            if (upper) return last == u' ' || last == kApostrophe ? c : char16_t(c - u'A' + u'a');
            if (c == u' ')
                return last != u' ' && last != kApostrophe && next != u' ' && next != kApostrophe ? c : char16_t(0);
            // One apostrophe is allowed in the whole text, and not after a space. A capital after
            // it is kept and a small letter stays small, so "o'Neil" gives "O'Neil" and "o'neil"
            // gives "O'neil".
            if (c == kApostrophe)
                return last != u' ' && last != kApostrophe && next != kApostrophe &&
                               text.find(kApostrophe) == std::u16string::npos
                           ? c
                           : char16_t(0);
            return 0;
        }
        default:
            return 0;
    }
}

void UIInput::OnSelect(bool selected) {
    if (selected)
        Select();
    else
        Deselect();
}

void UIInput::Select() {
    // Recorded before the label check, so a field without a label still counts as selected.
    InputData().selection = this;
    if (needsInit) Init();
    UILabel* l = label.get();
    if (l == nullptr || !isActiveAndEnabled()) return;
    l->SetColor(activeTextColor);
    IUITextInputHost* host = engine::Service<IUITextInputHost>::Get();
    if (HasKeyboardPlatform()) {
        UIKeyboardRequest request;
        request.text = value;
        if (inputType == InputType::Password) {
            request.keyboardType = 0;
            request.autocorrection = false;
            request.multiline = false;
            request.secure = true;
        } else {
            request.keyboardType = keyboardType;
            request.autocorrection = inputType == InputType::AutoCorrect;
            // A line count of 0 also asks for a multi-line keyboard; only exactly 1 gives a single
            // line.
            request.multiline = l->GetMaxLineCount() != 1;
            request.secure = false;
            request.placeholder = defaultText;
        }
        InputData().keyboard = host ? host->OpenKeyboard(request) : nullptr;
    } else {
        engine::Vector3 corner = l->GetWorldCorners()[0];
        engine::Camera* cam = host ? host->CurrentCamera() : nullptr;
        if (cam != nullptr) corner = cam->WorldToScreenPoint(corner);
        // Flips y from bottom-up to top-down: with a screen 600 high, a corner at y 100 gives 500.
        const engine::Vector2 cursor(corner.x, float(engine::Screen::height()) - corner.y);
        if (host) host->SetComposition(true, cursor);
        InputData().drawStart = 0;
    }
    UpdateLabel();
}

// The selection is cleared before the final UpdateLabel, so that call draws the idle look, with
// the default text and colour if the value is empty.
void UIInput::Deselect() {
    if (needsInit) Init();
    UILabel* l = label.get();
    if (l != nullptr && isActiveAndEnabled()) {
        InputState& s = InputData();
        if (s.keyboard) {
            s.keyboard->Close();
            s.keyboard.reset();
        }
        if (value.empty()) {
            l->SetText(defaultText);
            l->SetColor(defaultColor);
        } else if (inputType == InputType::Password) {
            l->SetText(Utf16ToUtf8(std::u16string(size_t(Utf16Size(value)), kPasswordMask)));
        } else {
            l->SetText(value);
        }
        IUITextInputHost* host = engine::Service<IUITextInputHost>::Get();
        if (host) host->SetComposition(false, engine::Vector2(0, 0));
        RestorePivot();
    }
    if (IsSelected()) InputData().selection = nullptr;
    UpdateLabel();
}

void UIInput::Update() {
    InputState& s = InputData();
    if (!s.keyboard || !IsSelected()) return;
    // The local copy keeps the keyboard alive while the callbacks run, since these may deselect
    // the field and reset the shared pointer.
    std::shared_ptr<UIOnScreenKeyboard> kb = s.keyboard;
    const std::string typed = kb->GetText();
    if (typed != keyboardText) {
        keyboardText = typed;
        SetValue(typed);
    }
    if (kb->IsDone()) {
        // Cancelling skips the submit callbacks and the save, but text already copied into the
        // value stays there.
        if (!kb->WasCanceled()) Submit();
        // A callback may have opened another keyboard, which must not be dropped here.
        if (s.keyboard == kb) s.keyboard.reset();
        SetSelected(false);
        keyboardText.clear();
    }
}

void UIInput::Submit() {
    if (!isActiveAndEnabled()) return;
    InputState& s = InputData();
    s.current = this;
    if (needsInit) Init();
    EventDelegate::Execute(&onSubmit);
    // Saved after the callbacks, so a value they change is the one kept.
    SaveToPlayerPrefs(value);
    s.current = nullptr;
}

void UIInput::SaveToPlayerPrefs(const std::string& v) {
    // A password is never kept in the preferences.
    if (savedAs.empty() || inputType == InputType::Password) return;
    // An empty value removes the key, so the next Start finds nothing to load.
    if (v.empty())
        engine::PlayerPrefs::DeleteKey(savedAs);
    else
        engine::PlayerPrefs::SetString(savedAs, v);
}

void UIInput::RestorePivot() {
    UILabel* l = label.get();
    if (l != nullptr && l->GetPivot() != labelPivot) l->SetPivot(labelPivot);
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (l == nullptr) return;
    if (needsInit) Init();
    const bool selected = IsSelected();
    IUITextInputHost* host = engine::Service<IUITextInputHost>::Get();
    const std::string composition = host ? host->CompositionString() : std::string();
    InputState& s = InputData();
    if (value.empty() && composition.empty()) {
        l->SetColor(selected ? activeTextColor : defaultColor);
        RestorePivot();
        l->SetText(selected ? std::string() : defaultText);
        return;
    }
    l->SetColor(activeTextColor);
    std::u16string shown =
        inputType == InputType::Password ? std::u16string(size_t(Utf16Size(value)), kPasswordMask) : Utf8ToUtf16(value);
    int p = 0;
    // The caret stands at the end of the value, so text still being composed is shown after it.
    if (selected) {
        p = std::min(int(shown.size()), GetCursorPosition());
        shown = shown.substr(0, size_t(p)) + Utf8ToUtf16(composition) + shown.substr(size_t(p));
    }
    // Pivots are numbered row by row, three to a row. From pivot 4 the row is 1, so column 0 gives
    // 3 and column 2 gives 5: the label changes its horizontal side and keeps its vertical one.
    const int row = labelPivot / 3;
    auto setPivot = [&](int column) {
        const int target = row * 3 + column;
        if (l->GetPivot() != target) l->SetPivot(target);
    };
    if (selected && l->GetOverflowMethod() == UILabel::Overflow::ClampContent) {
        // A tail start of 0 means the whole text fits and no scrolling is needed. Otherwise the
        // window moves back if the caret lies before it or if shorter text leaves room for more,
        // and forward if the text up to the caret no longer fits. With drawStart 4 and a new tail
        // start of 7, drawing begins at 7 with the right-hand pivot.
        const int o = l->GetFittingTailStart(shown);
        if (o == 0) {
            s.drawStart = 0;
            RestorePivot();
        } else if (p < s.drawStart) {
            s.drawStart = p;
            setPivot(0);
        } else if (o < s.drawStart) {
            s.drawStart = o;
            setPivot(0);
        } else {
            const int o2 = l->GetFittingTailStart(shown.substr(0, size_t(p)));
            if (o2 > s.drawStart) {
                s.drawStart = o2;
                setPivot(2);
            }
        }
        // Clamped because substr throws when the start lies beyond the end of the text.
        const int from = std::min(s.drawStart, int(shown.size()));
        l->SetText(Utf16ToUtf8(from == 0 ? shown : shown.substr(size_t(from))));
        return;
    }
    s.drawStart = 0;
    RestorePivot();
    l->SetText(Utf16ToUtf8(shown));
}

void UIInput::OnDestroy() {
    InputState& s = InputData();
    // Another field's selection and keyboard are left alone.
    if (s.selection.get() == this) {
        s.selection = nullptr;
        if (s.keyboard) {
            s.keyboard->Close();
            s.keyboard.reset();
        }
    }
}

}  // namespace uikit
