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

// ---------------------------------------------------------------- InputField

engine::Handle<InputField> InputField::Create(engine::GameObject* parent, int32_t x, int32_t y, int32_t w, int32_t h) {
    engine::Handle<InputField> field = UIFactory::AddChildComponent<InputField>(parent, float(x), float(y), 0);
    field->background = UIFactory::CreateButton(field->gameObject(), kBackgroundSprite, 0, 0);
    field->background->SetPivot(uikit::UIElementPivot::Left);
    field->label = UIFactory::CreateLabel(field->gameObject(), "", 4, 0, w, h, 20);
    field->label->SetDepth(field->background->GetDepth() + 1);
    field->input = field->gameObject()->AddComponent<uikit::UIInput>();
    field->input->label = field->label;
    field->SetSize(w, h);
    return field;
}

void InputField::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(engine::Vector3(x, y, z)); }

void InputField::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    rebuild_ = true;
}

std::string InputField::GetText() const { return label ? label->GetText() : std::string(); }

void InputField::SetOption(const std::string& value) {
    if (input) input->SetValue(value);
    if (label) label->SetText(value);
    rebuild_ = true;
}

void InputField::Update() {
    if (!rebuild_) return;
    rebuild_ = false;
    if (background) background->SetDimensions(width, height);
    if (label) label->SetDimensions(width - 8, height);
}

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
    inputField = InputField::Create(content, 0, 0, 100, 30);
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
    if (inputField) inputField->SetOption("");
}

}  // namespace ui
