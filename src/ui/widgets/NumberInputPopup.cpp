#include "ui/widgets/NumberInputPopup.h"

#include <charconv>

#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace ui {

// ---------------------------------------------------------------- NumberInputPopup

NumberInputPopup::NumberInputCallback NumberInputPopup::callback;

namespace {
engine::Handle<NumberInputPopup>& PopupInstance() {
    static engine::Handle<NumberInputPopup> instance;
    return instance;
}
}  // namespace

NumberInputPopup* NumberInputPopup::Instance() { return PopupInstance().get(); }

void NumberInputPopup::Show(NumberInputCallback onNumber) {
    if (!PopupInstance()) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        engine::GameObject* root = GameObjectUtil::FindCached1();
        PopupInstance() = go->AddComponent<NumberInputPopup>();
        if (root != nullptr) {
            go->SetLayer(root->layer());
            go->transform()->SetParent(root->transform(), false);
        }
    }
    PopupInstance()->ShowFrame(true);
    callback = std::move(onNumber);
}

// The frame and background of the window base sit beside the popup under
// its parent: they come and go with it.
void NumberInputPopup::ShowFrame(bool shown) {
    gameObject()->SetActive(shown);
    if (frameObject) frameObject->SetActive(shown);
    if (background) background->gameObject()->SetActive(shown);
}

void NumberInputPopup::BuildParts() {
    Init(260, 150);
    engine::GameObject* content = contentRoot.get();
    inputField = UIFactory::CreateInputField(content, 0, 0, 100, 30);
    inputField->SetPosition(5, -10, 0);
    inputField->SetSize(250, 25);
    engine::Handle<SpriteButton> confirm = UIFactory::CreateWidget(content, kButtonCaption, 0, 0, 125, 60, 24);
    confirm->SetText(framework::TextTable::GetText(kConfirmKey));
    confirm->SetPosition(100, -50, -10);
    confirm->onPress = uikit::UIObjectEventHandler::Callback(this, &NumberInputPopup::OnConfirm);
}

void NumberInputPopup::OnConfirm(engine::GameObject*) {
    const std::string text = inputField ? inputField->GetText() : std::string();
    if (callback) {
        int32_t number = 0;
        const char* end = text.data() + text.size();
        auto [p, ec] = std::from_chars(text.data(), end, number);
        // Not a decimal int32: nothing is passed and the popup stays open.
        if (text.empty() || ec != std::errc() || p != end) return;
        callback(number);
    }
    Dismiss();
}

void NumberInputPopup::Dismiss() {
    if (PopupInstance()) PopupInstance()->ShowFrame(false);
    if (!inputField) return;
    // The stored text is what every rebuild of the field writes back; a
    // field already built is cleared at once as well.
    inputField->SetInitialText("");
    if (inputField->label && inputField->input) inputField->SetText("");
}

}  // namespace ui
