/*
 * Holds the state of the phone's text entry, with one shared slot, Current(), for the keyboard
 * that is open. Opening goes through SetActive(true), which closes a different keyboard first;
 * Finish, Cancel and SetActive(false) empty the slot through Close. Text enters by way of
 * SanitizeUtf8, so Backspace can step over whole code points.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/core/Text.h"

namespace engine {

namespace {

std::shared_ptr<TouchScreenKeyboard>& Current() {
    static std::shared_ptr<TouchScreenKeyboard> current;
    return current;
}

// Clears the slot only when k is in it. The slot's reference may be the last one, so callers touch
// no member after this call.
void Close(TouchScreenKeyboard* k) {
    if (Current().get() == k) Current().reset();
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline, bool secure,
                                                               bool alert, std::string placeholder) {
    // The constructor is private, which rules out make_shared. The shared_ptr must own the object
    // before SetActive calls shared_from_this.
    std::shared_ptr<TouchScreenKeyboard> k(new TouchScreenKeyboard());
    k->text_ = SanitizeUtf8(text);
    k->placeholder_ = SanitizeUtf8(placeholder);
    k->type_ = type;
    k->autocorrection_ = autocorrection;
    k->multiline_ = multiline;
    k->secure_ = secure;
    k->alert_ = alert;
    k->SetActive(true);
    return k;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, int type, bool autocorrection,
                                                               bool multiline, bool secure, bool alert,
                                                               std::string placeholder) {
    // The range check relies on EmailAddress being the highest enumerator: -1 and 8 both become
    // Default.
    TouchScreenKeyboardType t = type >= 0 && type <= int(TouchScreenKeyboardType::EmailAddress)
                                    ? TouchScreenKeyboardType(type)
                                    : TouchScreenKeyboardType::Default;
    return Open(std::move(text), t, autocorrection, multiline, secure, alert, std::move(placeholder));
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() { return Current(); }
bool TouchScreenKeyboard::visible() { return Current() != nullptr; }

void TouchScreenKeyboard::CloseAll() {
    if (std::shared_ptr<TouchScreenKeyboard> k = Current()) k->SetActive(false);
}

void TouchScreenKeyboard::SetText(std::string_view text) { text_ = SanitizeUtf8(text); }

void TouchScreenKeyboard::SetActive(bool active) {
    if (!active) {
        active_ = false;
        Close(this);
        return;
    }
    // The local copy keeps the other keyboard alive while its own SetActive empties the slot.
    if (std::shared_ptr<TouchScreenKeyboard> other = Current(); other && other.get() != this) other->SetActive(false);
    active_ = true;
    done_ = false;
    canceled_ = false;
    Current() = shared_from_this();
}

void TouchScreenKeyboard::Type(std::string_view utf8) {
    if (active_) text_ += SanitizeUtf8(utf8);
}

void TouchScreenKeyboard::Backspace() {
    if (!active_ || text_.empty()) return;
    // Walks back over continuation bytes (10xxxxxx) to the lead byte. For 61 C3 A9, end goes from
    // 2 to 1 and the erase leaves 61.
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    text_.erase(end);
}

void TouchScreenKeyboard::Finish() {
    if (!active_) return;
    done_ = true;
    active_ = false;
    Close(this);
}

void TouchScreenKeyboard::Cancel() {
    if (!active_) return;
    done_ = true;
    canceled_ = true;
    active_ = false;
    Close(this);
}

}  // namespace engine
