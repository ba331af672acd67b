/*
 * Turns presses on the key objects into a digit string grouped by separators, and hands the plain
 * digits to a target label. Start binds the keys to the handlers; digit and backspace presses
 * change text and groupCount together and then redraw the display, while confirm takes the
 * separators out again. Since text holds the separators too, its length is not the number of
 * digits. groupCount counts the digits typed into the last group and decides when the next
 * separator goes in.
 */
#include "ui/widgets/NumberKeypad.h"

#include "engine/scene/Transform.h"
#include "ui/window/WindowManager.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {
engine::Handle<NumberKeypad>& KeypadInstance() {
    static engine::Handle<NumberKeypad> instance;
    return instance;
}

void OnClickOf(engine::GameObject* key, NumberKeypad* keypad, void (NumberKeypad::*handler)(engine::GameObject*)) {
    if (key != nullptr)
        uikit::UIEventRelay::Get(key)->onClick.Add(uikit::UIObjectEventHandler::Callback(keypad, handler));
}
}  // namespace

NumberKeypad* NumberKeypad::Instance() {
    if (!KeypadInstance()) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        KeypadInstance() = go->AddComponent<NumberKeypad>();
    }
    return KeypadInstance().get();
}

void NumberKeypad::Start() {
    if (root) {
        if (engine::Handle<engine::GameObject> parent = engine::GameObject::Find(kParentName)) {
            root->transform()->SetParent(parent->transform());
            root->SetLayer(parent->layer());
        }
        root->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        root->transform()->SetLocalPosition(engine::Vector3(posX, posY, -100));
    }
    for (auto& key : digitKeys) OnClickOf(key.get(), this, &NumberKeypad::OnDigit);
    OnClickOf(confirmKey.get(), this, &NumberKeypad::OnConfirm);
    OnClickOf(backspaceKey.get(), this, &NumberKeypad::OnBackspace);
    OnClickOf(closeKey.get(), this, &NumberKeypad::OnClose);
}

void NumberKeypad::Show(float x, float y) {
    posX = x;
    posY = y;
    // The position is kept even when there is no root yet, because Start places the root from posX
    // and posY.
    if (!root) return;
    root->SetActive(true);
    root->transform()->SetLocalPosition(engine::Vector3(x, y, WindowManager::WindowZ()));
}

void NumberKeypad::ShowText(const std::string& shown) {
    if (display) display->SetText(shown);
}

void NumberKeypad::SetValue(int32_t n) {
    text = std::to_string(n);
    ShowText(text);
}

void NumberKeypad::OnDigit(engine::GameObject* key) {
    if (key == nullptr || text.size() > kMaxLength - 1) return;
    // The key object's name is the text that gets typed, so a digit key has to be named by its
    // digit.
    const std::string& digit = key->name();
    if (digit == "0" && text.empty()) return;
    // The fourth digit of a group opens a new one: after "123" the count goes from 3 to 4, so
    // typing 4 gives "123,4" and the count restarts at 1.
    if (++groupCount == 4) {
        text += kSeparator;
        groupCount = 1;
    }
    text += digit;
    ShowText(text);
}

void NumberKeypad::OnBackspace(engine::GameObject*) {
    if (text.size() > 1) {
        text.pop_back();
        const std::string separator = kSeparator;
        if (text.size() >= separator.size() &&
            text.compare(text.size() - separator.size(), separator.size(), separator) == 0) {
            // Taking the 4 off "123,4" leaves a trailing separator, which goes as well. The group
            // before it is full, so a count of 3 makes the next digit write a new separator.
            text.erase(text.size() - separator.size());
            groupCount = 3;
        } else {
            --groupCount;
        }
        ShowText(text);
        return;
    }
    ShowText(kEmptyText);
    text.clear();
    groupCount = 0;
}

void NumberKeypad::OnConfirm(engine::GameObject*) {
    std::string value;
    const std::string separator = kSeparator;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, separator.size(), separator) == 0) {
            i += separator.size();
            continue;
        }
        value.push_back(text[i++]);
    }
    // The label is written before the callback runs, so the callback can read the new number from
    // it. Without a target the callback does not run, but the keypad still hides.
    if (target) {
        target->SetText(value);
        if (callback) callback();
    }
    if (root) root->SetActive(false);
}

void NumberKeypad::OnClose(engine::GameObject*) {
    if (root) root->SetActive(false);
}

}  // namespace ui
