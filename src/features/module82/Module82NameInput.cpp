#include "features/module82/Module82NameInput.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Transform.h"
#include "features/module82/Module82Notes.h"
#include "features/text/TextFilter.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

using engine::Vector3;
using ui::UIFactory;

namespace {
engine::Handle<NameInputWindow>& Slot() {
    static engine::Handle<NameInputWindow> window;
    return window;
}
void Tell(const char* name, engine::Value body = {}) {
    framework::AppFacade::Instance().SendNotification(name, std::move(body));
}
}  // namespace

NameInputWindow* NameInputWindow::Instance() {
    if (Slot()) return Slot().get();
    auto object = engine::GameObject::Create(kObjectName);
    if (engine::GameObject* root = ui::UIRoots::UIRoot()) {
        object->SetLayer(root->layer());
        object->transform()->SetParent(root->transform(), false);
    }
    Slot() = object->AddComponent<NameInputWindow>();
    return Slot().get();
}

char16_t NameInputWindow::FilterChar(const std::u16string&, int, char16_t c) {
    const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                         (c >= 0x4E00 && c <= 0x9FA5);
    return allowed ? c : char16_t(0);
}

void NameInputWindow::Build() {
    if (input) return;
    engine::GameObject* window = gameObject();
    transform()->SetLocalPosition(Vector3(0, 50, 0));
    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (auto background = UIFactory::CreateButton(window, "dev_dialog_frame", 0, 0))
        background->SetDimensions(489, 388);
    UIFactory::CreateButton(window, "dev_option", 0, -210);
    auto random = UIFactory::CreateButton(window, "dev_button_normal", 170, -210,
                                          uikit::UIObjectEventHandler::Callback(this, &NameInputWindow::OnButton));
    if (random) {
        random->gameObject()->SetName(kRandomButton);
        random->SetDepth(ui::GameGlobals::NextPanelDepth());
    }
    auto confirmRoot = UIFactory::AddChildAt(window, 0, -280, 0);
    confirmRoot->SetName("NameConfirmRoot");
    auto confirm = UIFactory::CreateButton(confirmRoot.get(), "dev_button_normal", 0, 0,
                                           uikit::UIObjectEventHandler::Callback(this, &NameInputWindow::OnButton));
    if (confirm) {
        confirm->gameObject()->SetName(kConfirmButton);
        confirm->SetDepth(1);
    }
    if (auto caption = UIFactory::CreateLabel(confirmRoot.get(), framework::TextTable::GetText("name_input.confirm"), 0,
                                              0, 100, 30, 20)) {
        caption->SetPivot(4);
        caption->SetDepth(2);
    }
    input = UIFactory::AddChildComponent<uikit::UIInput>(window, -70, -210, 0);
    input->gameObject()->SetName(kInputObject);
    input->characterLimit = kCharacterLimit;
    auto label = UIFactory::AddChildComponent<uikit::UILabel>(input->gameObject(), 0, 0, 0);
    label->gameObject()->SetName(kInputLabel);
    label->SetMaxLineCount(1);
    label->SetPivot(3);
    label->SetDepth(ui::GameGlobals::NextPanelDepth());
    input->label = label;
    Tell(kRandomNameRequest);
    input->onValidate = &NameInputWindow::FilterChar;
}

std::string NameInputWindow::LabelText() const {
    return input && input->label ? input->label->GetText() : std::string();
}

void NameInputWindow::SetRandomName(const std::string& name) {
    if (TextRefused(name, true, 0)) {
        if (++refusedSuggestions > kMaxRefusedSuggestions) {
            engine::Debug::LogWarning("name input: the suggestions keep being refused; no more are asked for");
            return;
        }
        Tell(kRandomNameRequest);
        return;
    }
    refusedSuggestions = 0;
    if (input && input->label) input->label->SetText(name);
}

void NameInputWindow::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == kRandomButton) {
        refusedSuggestions = 0;
        Tell(kRandomNameRequest);
        return;
    }
    if (name != kConfirmButton) return;
    std::string text(engine::TrimSpace(LabelText()));
    for (std::size_t at; (at = text.find(kRemovedText)) != std::string::npos;)
        text.erase(at, std::char_traits<char>::length(kRemovedText));
    chosenName = text;
    if (!TextRefused(text, true, 0) && text.find(kForbiddenText) == std::string::npos && !text.empty()) {
        Tell(kNameSubmit, engine::Value(text));
        return;
    }
    ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(kRefusedTextId));
}

void NameInputWindow::Show() {
    if (isOpen) return;
    isOpen = true;
    gameObject()->SetActive(true);
}

void NameInputWindow::Close() {
    if (auto own = framework::DataManager::Instance().LocalPlayer; own && chosenName) own->ExtraText = chosenName;
    Tell(hudnote::kRefreshPlayerInfo);
    isOpen = false;
    gameObject()->SetActive(false);
}

}  // namespace features
