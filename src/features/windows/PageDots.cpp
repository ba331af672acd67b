/*
 * Runs a row of page dots and a small text entry panel, which share no state. The dot row keeps a
 * count and a current index; it builds its buttons when it is set up or its count changes, and
 * otherwise only swaps sprites to move the mark. The text entry builds its widgets in Start,
 * filters single characters once its validator is on, and checks the whole text on submit before
 * sending it as a notification.
 */
#include "features/windows/PageDots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"

namespace features {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

// ---------------------------------------------------------------- page dots

float Module21PageDots::DotX(int32_t i, int32_t n) { return float((i - n / 2) * 30 + (n % 2 == 0 ? 15 : 0)); }

// The marked index is not range-checked here; one outside the row leaves every dot plain.
void Module21PageDots::Setup(int32_t n, int32_t marked) {
    dots.clear();
    count = n;
    Rebuild();
    current = marked;
    Mark();
}

void Module21PageDots::SetCount(int32_t n) {
    if (n == count) return;
    count = n;
    // The new dots start out plain, so none is marked until SetCurrent is called; with -1 stored,
    // even the former index counts as a change there.
    current = -1;
    Rebuild();
}

void Module21PageDots::SetCurrent(int32_t i) {
    if (i < 0 || i >= count || i == current) return;
    current = i;
    Mark();
}

void Module21PageDots::Rebuild() {
    for (auto& d : dots)
        if (d) engine::Object::DestroyImmediate(d->gameObject());
    dots.clear();
    for (int32_t i = 0; i < count; ++i) {
        // The row is centred on 0: four dots lie at x -45, -15, 15 and 45, five at -60, -30, 0, 30
        // and 60.
        auto dot = UIFactory::CreateButton(gameObject(), n::kDotSprite, DotX(i, count), 0);
        dot->gameObject()->SetName(n::kDotNamePrefix + std::to_string(i));
        dot->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
        dots.push_back(dot);
    }
}

void Module21PageDots::Mark() {
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->SetSpriteName(int32_t(i) == current ? n::kDotSpriteCurrent : n::kDotSprite);
}

void Module21PageDots::Reset() {
    for (auto& d : dots)
        if (d) engine::Object::DestroyImmediate(d->gameObject());
    dots.clear();
    // With the count at -1, a later SetCount with the former number differs again and rebuilds the
    // row.
    count = current = -1;
}

// ---------------------------------------------------------------- text entry

bool Module22TextEntry::Accepts(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 0x4E00 && c <= 0x9FA5);
}

std::optional<std::string> Module22TextEntry::Check(const std::string& typed) {
    std::string text = typed;
    const std::string gap = n::kGapText;
    // An empty gap text would be found at position 0 without end, hence the emptiness test ahead
    // of the search.
    for (size_t at; !gap.empty() && (at = text.find(gap)) != std::string::npos;) text.erase(at, gap.size());
    const std::string prompt = TextTable::GetText(n::kEntryPromptKey);
    // Text equal to the prompt counts as nothing typed.
    if (text.empty() || text == prompt) {
        ui::NoticeManager::Instance().Show(prompt);
        return std::nullopt;
    }
    const ITextEntryFilter* filter = engine::Service<ITextEntryFilter>::Find();
    // The forbidden mark is refused even when no filter is installed.
    if ((filter && filter->Refuses(text)) || text.find(n::kForbiddenMark) != std::string::npos) {
        ui::NoticeManager::Instance().Show(framework::BuiltinText::Get(n::kNameRefusedText));
        return std::nullopt;
    }
    return text;
}

void Module22TextEntry::Start() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    auto panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(ui::WindowManager::depth);
    auto background = UIFactory::CreateButton(gameObject(), n::kInnerPanelSprite, 318, -168);
    background->SetDimensions(635, 310);
    background->SetDepth(-1);
    input = UIFactory::CreateInputField(gameObject(), 217, -114, 205, 30);
    input->SetInitialText(n::kInputPromptPrefix + TextTable::GetText(n::kEntryPromptKey));
    submitButton =
        UIFactory::CreateWidget(gameObject(), TextTable::GetText(n::kEntrySubmitKey), 315, -212, 123, 57, 24);
    submitButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TextEntry::Submit);
    Invoke(n::kEntryValidatorMethod, 1);
}

void Module22TextEntry::InstallValidator() {
    // Without the input widget this returns with validatorInstalled still false.
    if (!input || !input->input) return;
    // Returning 0 drops the typed character. Characters arrive as UTF-16 units, and surrogate
    // halves (0xD800 to 0xDFFF) lie above 0x9FA5, so ideographs that need a pair are refused.
    input->input->onValidate = [](const std::u16string&, int, char16_t added) -> char16_t {
        return Accepts(added) ? added : 0;
    };
    validatorInstalled = true;
}

void Module22TextEntry::Submit(engine::GameObject*) {
    if (!input) return;
    // When Check gives no text it has already shown the notice, so nothing more happens here.
    if (auto text = Check(input->GetText())) framework::Send(framework::AppFacade::Instance(), Send0827, *text);
}

std::string Module22TextEntry::FixedText() const { return TextTable::GetText(n::kEntryFixedText); }

}  // namespace features
