/*
 * Runs the name entry window as one shared object whose state passes between its methods. Build
 * creates the controls and asks for a first suggestion, which SetRandomName writes into the field
 * or refuses and asks for again. OnButton serves both buttons: it asks for another suggestion, or
 * cleans the typed text, keeps it in chosenName and submits it. Close later reads chosenName to
 * update the own data, so a confirm has to come first for the name to change there. Requests and
 * submissions leave as notifications through Tell.
 */
#include "features/module82/Module82NameInput.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Transform.h"
#include "features/module78/Module78.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/text/TextFilter.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/TextUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

using engine::Vector3;
using ui::UIFactory;
namespace n = names;

namespace {
// Returns a reference, so that Instance can both test the handle and store a new window in it.
engine::Handle<NameInputWindow>& Slot() {
    static engine::Handle<NameInputWindow> window;
    return window;
}
void Tell(const char* name, engine::Value body = {}) {
    framework::AppFacade::Instance().SendNotification(name, std::move(body));
}
}  // namespace

// Creates the window on first use and whenever the handle tests empty. The controls are not made
// here but in Build, which Start calls, so a caller may get a window whose input is still unset.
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

// Judges the added character alone; text and position play no part. For example 0x4E2D is kept,
// while a space or an underscore gives 0. Ideographs beyond 16 bits arrive as surrogate units from
// 0xD800 up, above the accepted range, and are dropped too.
char16_t NameInputWindow::FilterChar(const std::u16string&, int, char16_t c) {
    const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                         (c >= 0x4E00 && c <= 0x9FA5);
    return allowed ? c : char16_t(0);
}

void NameInputWindow::Build() {
    // The input doubles as the mark that the window is built, so a second call adds no duplicate
    // controls.
    if (input) return;
    engine::GameObject* window = gameObject();
    transform()->SetLocalPosition(Vector3(0, 50, 0));
    transform()->SetLocalScale(Vector3(1, 1, 1));
    background = UIFactory::CreateSprite(
        window,
        framework::AssetPaths::BundlePathMapped(n::kModule82NameWindowBundle, n::kModule82NameWindowBackground,
                                                n::kModule82UiAssetKind),
        0, 0, 0, kBackgroundWidth, kBackgroundHeight);
    inputFrame = UIFactory::CreateButton(window, n::kModule82NameInputFrameSprite, 0, -210);
    randomButton = UIFactory::CreateButton(window, n::kModule82NameRandomSprite, 170, -210,
                                           uikit::UIObjectEventHandler::Callback(this, &NameInputWindow::OnButton));
    if (randomButton) {
        randomButton->gameObject()->AddComponent<uikit::UIPressScale>();
        // OnButton tells the two buttons apart by object name alone, so this name and the confirm
        // button's must stay different.
        randomButton->gameObject()->SetName(kRandomButton);
        randomButton->SetDepth(ui::GameGlobals::NextPanelDepth());
    }
    auto confirmRoot = UIFactory::AddChildAt(window, 0, -280, 0);
    confirmRoot->SetName(n::kModule82NameConfirmRoot);
    auto confirm = UIFactory::CreateButton(confirmRoot.get(), n::kModule82NameConfirmButton, 0, 0,
                                           uikit::UIObjectEventHandler::Callback(this, &NameInputWindow::OnButton));
    if (confirm) {
        confirm->gameObject()->SetName(kConfirmButton);
        confirm->SetDepth(1);
        confirm->gameObject()->AddComponent<uikit::UIPressScale>();
    }
    if (auto caption = UIFactory::CreateLabel(
            confirmRoot.get(), framework::TextTable::GetText(n::kModule82NameConfirmCaption), 0, 0, 100, 30, 20)) {
        caption->SetPivot(4);
        caption->transform()->SetLocalPosition(Vector3(0, 0, 0));
        caption->SetDepth(2);
    }
    input = UIFactory::AddChildComponent<uikit::UIInput>(window, -70, -210, 0);
    input->gameObject()->SetName(kInputObject);
    input->characterLimit = kCharacterLimit;
    auto label = UIFactory::AddChildComponent<uikit::UILabel>(input->gameObject(), 0, 0, 0);
    label->gameObject()->SetName(kInputLabel);
    label->SetMaxLineCount(1);
    input->label = label;
    // The field is tapped to type.
    auto collider = input->gameObject()->AddComponent<engine::BoxCollider>();
    // Centre 100 and width 200 make the tap area run from 0 to 200 in the field's own space, the
    // label's width. With the field at -70 that is -70 to 130 in the window.
    collider->SetCenter(Vector3(100, 0, 1));
    collider->SetSize(Vector3(200, 30, 1));
    UIFactory::SetLabelFont(label.get());
    label->SetPivot(3);
    label->SetDimensions(200, 30);
    label->transform()->SetLocalPosition(Vector3(0, 0, 0));
    label->transform()->SetLocalScale(Vector3(1, 1, 1));
    label->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    label->SetDepth(ui::GameGlobals::NextPanelDepth());
    // Asked for only once the label exists, because SetRandomName drops an accepted name when
    // there is no label to write to.
    Tell(Module78Requests::RequestText.Name());
    input->onValidate = &NameInputWindow::FilterChar;
}

std::string NameInputWindow::LabelText() const {
    return input && input->label ? input->label->GetText() : std::string();
}

void NameInputWindow::SetRandomName(const std::string& name) {
    if (TextRefused(name, true, 0)) {
        // The count rises before the test: refusals 1 to 5 each ask again, the sixth logs and
        // stops. It then stays above the limit until a suggestion is accepted or the random button
        // is tapped.
        if (++refusedSuggestions > kMaxRefusedSuggestions) {
            engine::Debug::LogWarning("name input: the suggestions keep being refused; no more are asked for");
            return;
        }
        Tell(Module78Requests::RequestText.Name());
        return;
    }
    refusedSuggestions = 0;
    if (input && input->label) input->label->SetText(name);
}

void NameInputWindow::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == kRandomButton) {
        // A tap by the player starts a new series, with the full number of retries.
        refusedSuggestions = 0;
        Tell(Module78Requests::RequestText.Name());
        return;
    }
    if (name != kConfirmButton) return;
    std::string text = ui::TextUtil::CleanText(LabelText());
    // Searches again from the start until none is left; each pass shortens the text, so the loop
    // ends. The length is counted because the removed character takes several bytes in UTF-8.
    for (std::size_t at; (at = text.find(kRemovedText)) != std::string::npos;)
        text.erase(at, std::char_traits<char>::length(kRemovedText));
    chosenName = text;
    // Both tests see the cleaned text, the same one that is submitted. The second matches its
    // exact capitals anywhere in the name, so "aGM1" is refused.
    if (!TextRefused(text, true, 0) && text.find(kForbiddenText) == std::string::npos) {
        Tell(kNameSubmit, engine::Value(text));
        return;
    }
    ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(kRefusedTextId));
}

void NameInputWindow::Show() {
    if (isOpen) return;
    RegisteredView::Show();
    // Every opening darkens the backdrop again (a close gave it back its 0.5).
    engine::Handle<engine::GameObject> shade = engine::GameObject::Find(ui::WindowManager::kBackdropName);
    if (!shade) return;
    // Kept in a member so that Close can reset the same element without searching for it again.
    backdrop = shade->GetComponent<uikit::UIElement>();
    if (backdrop) backdrop->SetColor(engine::Color(0, 0, 0, 0.8f));
}

void NameInputWindow::Close() {
    // The chosen name becomes the own name; a close before any confirm keeps
    // the name the own data has rather than wiping it.
    if (auto own = framework::DataManager::Instance().LocalPlayer; own && chosenName) own->ExtraText = chosenName;
    // Sent after the own data is written, so that a listener reading the name from there finds the
    // new one.
    Tell(hudnote::kRefreshPlayerInfo);
    // A window made only to be closed (the report reply's) has no input yet:
    // its empty text is no name to show over the own character.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance(); player && input && input->label)
        player->SetNameText(LabelText());
    if (backdrop) backdrop->SetColor(engine::Color(0, 0, 0, 0.5f));
    RegisteredView::Close();
}

}  // namespace features
