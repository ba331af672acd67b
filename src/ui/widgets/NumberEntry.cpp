/*
 * Implements the number field and the keypad that edits it. A tap on the field asks for the keypad
 * window by a notification and stores the field's handler in the keypad's static callback. Digits
 * build up a number that is shown grouped; confirming reads it back from the display, invokes the
 * callback and closes the window, which clears the callback. The field's label, not its value
 * member, holds the current number after a keypad entry.
 */
#include "ui/widgets/NumberEntry.h"

#include <charconv>
#include <unordered_map>

#include "engine/scene/Transform.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

// Accepts a text only if all of it is a number in T's range: an empty text, "12a", a leading space
// or plus sign, and an overflow give nullopt.
template <class T>
std::optional<T> ParseInt(const std::string& text) {
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

// Compares whole separators at each position, so a separator of several bytes is removed as a
// unit.
std::string WithoutSeparators(const std::string& text) {
    std::string out;
    const std::string sep = KeypadWindow::kSeparator;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, sep.size(), sep) == 0) {
            i += sep.size();
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- NumberLabelView

void NumberLabelView::SetPosition(int32_t px, int32_t py) {
    x = px;
    y = py;
    transform()->SetLocalPosition(engine::Vector3(float(px), float(py), 0));
}

void NumberLabelView::Build() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
    fieldBackground = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(gameObject());
    fieldBackground->gameObject()->SetName(kBackgroundName);
    fieldBackground->SetAtlas(UIAssets::GetAtlasA());
    fieldBackground->SetSpriteName(LiteralTable::Get(LiteralTable::kInputSkin, LiteralTable::kNormal));
    fieldBackground->SetSpriteType(uikit::UISpriteType::Sliced);
    // With the left pivot the background starts at x 0 and runs to fieldWidth, which puts its
    // middle at fieldWidth / 2, where the centred label goes.
    fieldBackground->SetPivot(uikit::UIElementPivot::Left);
    // The kit sizes elements by their dimensions, not their scale.
    fieldBackground->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    fieldBackground->SetDimensions(fieldWidth, fieldHeight);
    fieldBackground->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    uikit::UITools::AddBoxCollider(fieldBackground->gameObject());
    uikit::UIEventRelay::Get(fieldBackground->gameObject())
        ->onClick.Add(uikit::UIObjectEventHandler::Callback(this, &NumberLabelView::OnClick));
    fieldBackground->SetDepth(depth);

    label = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    label->SetPivot(uikit::UIElementPivot::Center);
    label->gameObject()->SetName(kLabelName);
    label->SetText("0");
    label->SetDepth(depth + 1);
    label->transform()->SetLocalPosition(engine::Vector3(float(fieldWidth / 2), -2, 0));
    // Replaces the "0" above with a number the owner may have set before the label existed;
    // SetValue only stores it until then.
    SetValue(value);
    if (onBuilt) onBuilt();
}

void NumberLabelView::SetValue(int32_t v) {
    // Not limited by maxValue; that limit applies to keypad entries.
    value = v;
    if (label) label->SetText(std::to_string(v));
}

int32_t NumberLabelView::GetValue() const {
    // Before Build there is no label and the result is 0, even if a value has been stored.
    if (!label) return 0;
    return ParseInt<int32_t>(label->GetText()).value_or(0);
}

void NumberLabelView::OnClick(engine::GameObject*) {
    framework::WindowOpenRequest request;
    request.windowName = KeypadWindow::kRegistryName;
    framework::Send(framework::kWindowOpen, request);
    // Set after the open request, since a Close running during that request would wipe a callback
    // set earlier. The callback is shared by all users of the keypad, so the last one to set it
    // receives the number.
    KeypadWindow::callback = KeypadWindow::GameCallbackA(this, &NumberLabelView::OnKeypadValue);
}

void NumberLabelView::OnKeypadValue(int32_t number) {
    if (!label) return;
    // Written before onChange runs: the delegate carries no argument, so an owner gets the new
    // number through GetValue.
    label->SetText(std::to_string(number));
    // An owner with a delegate takes over the limit too, as the clamp below is then skipped.
    if (onChange) {
        onChange();
        return;
    }
    const int64_t shown = ParseInt<int64_t>(label->GetText()).value_or(0);
    // A maximum of -1 means no limit. With a maximum of 99, an entry of 150 is shown as 99.
    if (maxValue != -1 && shown > maxValue)
        label->SetText(std::to_string(maxValue));
    else
        label->SetText(std::to_string(shown));
}

// ---------------------------------------------------------------- KeypadWindow

KeypadWindow::GameCallbackA KeypadWindow::callback;

std::string KeypadWindow::Format(int32_t n) {
    // Widened before negating, because the lowest int32 has no positive counterpart in 32 bits.
    const std::string digits = std::to_string(n < 0 ? -int64_t(n) : int64_t(n));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: for
        // 1234567 that is before index 1 (six left) and index 4 (three left).
        if (i != 0 && (digits.size() - i) % 3 == 0) out += kSeparator;
        out.push_back(digits[i]);
    }
    return n < 0 ? "-" + out : out;
}

void KeypadWindow::Start() {
    zOffset = -700;
    WindowBase::Start();
    SetRenderQueue(3450);
}

void KeypadWindow::Build() {
    Init(500, 438);
    engine::GameObject* content = contentRoot.get();
    auto displayBackground = UIFactory::CreateButton(content, kDisplaySprite, 255, 2);
    displayBackground->SetDimensions(428, 50);
    displayBackground->SetSpriteType(uikit::UISpriteType::Sliced);
    display = UIFactory::CreateLabel(displayBackground->gameObject(), "0", 195, 0, 100, 30, 20);
    display->gameObject()->SetName(kDisplayName);
    display->SetFontSize(40);
    display->SetPivot(uikit::UIElementPivot::Right);
    display->transform()->SetLocalPosition(engine::Vector3(195, 0, 0));
    display->SetDepth(displayBackground->GetDepth() + 1);

    // The object name given here is what the handlers act on: OnDigit parses it as the digit and
    // OnFunction looks it up, so renaming a key changes or disables it.
    auto key = [&](const std::string& caption, const std::string& name, int32_t kx, int32_t ky, int32_t font,
                   void (KeypadWindow::*handler)(engine::GameObject*)) {
        engine::Handle<SpriteButton> b = UIFactory::CreateWidget(content, caption, kx, ky, 100, 100, font);
        b->gameObject()->SetName(name);
        b->spriteName = LiteralTable::kButtonSkin;
        b->onPress = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetHoverTint(true);
        return b;
    };
    for (int32_t i = 1; i <= 9; ++i)
        key(std::to_string(i), std::to_string(i), ((i - 1) % 3) * 110 + 90, -((i - 1) / 3) * 110 - 85, 80,
            &KeypadWindow::OnDigit);
    engine::Handle<SpriteButton> del = key("", kDeleteName, 420, -85, 24, &KeypadWindow::OnFunction);
    auto icon = UIFactory::CreateButton(del->gameObject(), kDeleteIconSprite, 0, 0);
    icon->SetDimensions(60, 50);
    icon->SetDepth(1);
    key(framework::TextTable::GetTextById(kConfirmTextId), kConfirmName, 420, -195, 40, &KeypadWindow::OnFunction);
    key("0", "0", 420, -305, 80, &KeypadWindow::OnDigit);
}

void KeypadWindow::OnDigit(engine::GameObject* keyObject) {
    if (keyObject == nullptr || !display) return;
    // Checked before the digit is added and with separators counted, so a text of exactly six
    // characters still takes one more digit. The entry thus stays within seven digits and cannot
    // overflow int32.
    if (display->GetText().size() > kMaxDisplayLength) return;
    const std::optional<int32_t> digit = ParseInt<int32_t>(keyObject->name());
    if (!digit) return;
    entry = entry * 10 + *digit;
    display->SetText(Format(entry));
}

void KeypadWindow::OnFunction(engine::GameObject* keyObject) {
    static const std::unordered_map<std::string, int> cases = {{kDeleteName, 0}, {kConfirmName, 1}};
    if (keyObject == nullptr || !display) return;
    auto it = cases.find(keyObject->name());
    if (it == cases.end()) return;
    if (it->second == 0) {
        // A single character left means the last digit is being deleted, so the display falls back
        // to "0" rather than to an empty text. Longer entries lose their last digit by the
        // division: 1234 becomes 123.
        if (display->GetText().size() <= 1) {
            entry = 0;
            display->SetText("0");
        } else {
            entry /= 10;
            display->SetText(Format(entry));
        }
        return;
    }
    // The separators must go first, since ParseInt rejects a text with anything but the number in
    // it.
    if (std::optional<int32_t> number = ParseInt<int32_t>(WithoutSeparators(display->GetText()))) {
        // Invoked before Close, which empties the callback.
        if (callback) callback.Invoke(*number);
    }
    Close();
}

void KeypadWindow::Close() {
    WindowBase::Close();
    // The callback is static and outlives the window; clearing it keeps the next opening from
    // reporting to the previous user.
    callback = {};
}

}  // namespace ui
