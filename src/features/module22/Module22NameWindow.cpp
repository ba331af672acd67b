/*
 * Builds and runs a window where the player picks one of five portraits, types a name and sends
 * both in one request. OnBuilt lays out the widgets and connects the clicks; OnUpdate adds the
 * character check once the field's input exists. The choice has no field of its own: a click
 * writes the button's object name into the preview's sprite, and OnSubmit reads the number back
 * from that sprite name. Object names, sprite names and kModule22PortraitPrefix therefore have to
 * stay in step. An empty or refused name brings a notice and nothing is sent.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22WindowA.h"
#include "features/module22/Module22Windows.h"
#include "features/names/FeatureNames.h"
#include "features/windows/PageDots.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// A width or height of 0 keeps the size CreateButton gave. Otherwise the collider, if there is
// one, takes the sprite's size too, so that the clickable area matches the picture.
engine::Handle<uikit::UIAtlasSprite> NameWindowSprite(engine::GameObject* parent, const std::string& name, float x,
                                                      float y, int32_t w, int32_t h, int32_t depth,
                                                      uikit::UIObjectEventHandler::Callback onClick = nullptr) {
    auto s = UIFactory::CreateButton(parent, name, x, y, onClick);
    if (w > 0 && h > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    if (auto box = s->gameObject()->GetComponent<engine::BoxCollider>(); box && w > 0 && h > 0)
        box->SetSize(Vector3(float(w), float(h), 0));
    return s;
}

}  // namespace

char16_t Module22WindowA::ValidateChar(char16_t c) { return Module22TextEntry::Accepts(c) ? c : 0; }

void Module22WindowA::OnBuilt() {
    Init(485, 315);
    if (background) background->SetDepth(-1);
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    NameWindowSprite(root, n::kModule22SharedPanelSprite, 242, -104, 458, 183, 0);
    Module22AtlasSprite(root, n::kModule22TitleSprite, 245, 14, 0, 0, 2);
    Module22AtlasSprite(root, n::kModule22WindowATitleSprite, 256, 16, 0, 0, 2);
    auto prompt =
        UIFactory::CreateLabel(root, TextTable::GetText(n::kModule22WindowAPromptText), 160, -167, 290, 30, 20);
    prompt->SetDepth(2);
    nameInput = UIFactory::CreateInputField(root, 129, -127, 315, 30);
    nameInput->SetInitialText(TextTable::GetText(n::kModule22WindowAInputOption));
    nameInput->maxLength = n::kModule22NameLimit;
    nameInput->maxLines = 1;
    for (int32_t i = 0; i < 5; ++i) {
        const std::string name = n::kModule22PortraitPrefix + std::to_string(i + 1);
        // Steps of 85 put the 76 wide frames at x 76, 161, 246, 331 and 416, which leaves 9
        // between neighbours.
        auto button = NameWindowSprite(root, n::kModule22PortraitFrameSprite, float(76 + 85 * i), -63, 76, 76, 0,
                                       uikit::UIObjectEventHandler::Callback(this, &Module22WindowA::OnPortraitClick));
        // The object carries its portrait's sprite name, module22_portrait_3 for i = 2, because
        // the clicked object is what OnPortraitClick learns the choice from.
        button->gameObject()->SetName(name);
        // Fitted to the frame: a bordered sprite has no pixel size of its
        // own here and would take the default size, over its neighbours.
        Module22AtlasSprite(button->gameObject(), name, 0, 0, 70, 70, 2);
        // The frame starts on the first portrait while the preview starts on the empty one, so a
        // submit before any click sends 0, not 1.
        if (i == 0)
            selectFrame = NameWindowSprite(button->gameObject(), n::kModule22SelectFrameSprite, 0, 0, 82, 82, 1);
    }
    Module22AtlasSprite(root, n::kModule22SharedLineSprite, 251, -107, 439, 2, 1);
    NameWindowSprite(root, n::kModule22PortraitFrameSprite, 76, -150, 76, 76, 0);
    preview = Module22AtlasSprite(root, n::kModule22EmptyPortraitSprite, 76, -150, 70, 70, 2);
    submitButton =
        UIFactory::CreateWidget(root, TextTable::GetText(n::kModule22WindowASubmitText), 256, -226, 123, 57, 24);
    submitButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22WindowA::OnSubmit);
}

void Module22WindowA::Layout() {
    WindowBase::Layout();
    if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(470, 0, 0));
}

void Module22WindowA::OnUpdate() {
    // The character check goes on as soon as the field has built its input,
    // so that no character typed before it escapes the check.
    if (validatorInstalled || !nameInput || !nameInput->input) return;
    // Captures nothing, so the callback holds no pointer to this window.
    nameInput->input->onValidate = [](const std::u16string&, int, char16_t added) -> char16_t {
        return ValidateChar(added);
    };
    validatorInstalled = true;
}

void Module22WindowA::OnPortraitClick(engine::GameObject* clicked) {
    if (!clicked || !preview || !selectFrame) return;
    preview->SetSpriteName(Module22AtlasPath(clicked->name()));
    // One frame serves all five portraits: it moves under the clicked button, and the zero
    // position below sets it on that button.
    selectFrame->transform()->SetParent(clicked->transform(), false);
    selectFrame->transform()->SetLocalPosition(Vector3(0, 0, 0));
}

void Module22WindowA::OnSubmit(engine::GameObject*) {
    if (!nameInput || !preview) throw std::logic_error("Module22: the name window has no entry or preview");
    std::string name = nameInput->GetText();
    const std::string gap = n::kGapText;
    // Strips a copy that serves the checks. An empty gap text would be found again and again
    // without being removed, hence the test before the search.
    for (size_t at; !gap.empty() && (at = name.find(gap)) != std::string::npos;) name.erase(at, gap.size());
    if (name.empty() || name == TextTable::GetText(n::kModule22NameHint)) {
        ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule22NameEmptyText));
        return;
    }
    const ITextEntryFilter* filter = engine::Service<ITextEntryFilter>::Find();
    // With no filter service the forbidden mark is still checked. Both tests see the stripped
    // name, so a mark split by gap text is found as well.
    if ((filter && filter->Refuses(name)) || name.find(n::kForbiddenMark) != std::string::npos) {
        ui::NoticeManager::Instance().Show(framework::BuiltinText::Get(n::kNameRefusedText));
        return;
    }
    // The chosen portrait's number; with none chosen, the empty portrait's 0.
    std::string portrait = Module22AtlasSpriteName(*preview);
    const std::string prefix = n::kModule22PortraitPrefix;
    // module22_portrait_3 leaves 3.
    for (size_t at; (at = portrait.find(prefix)) != std::string::npos;) portrait.erase(at, prefix.size());
    // The checked name goes out as typed.
    Module22Send(Module22Request::Send0795, engine::Value(std::vector<std::string>{portrait, nameInput->GetText()}));
}

}  // namespace features
