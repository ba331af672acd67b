#include "uikit/text/UITextKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Text.h"
#include "uikit/UIKitLinks.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/text/Localization.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UILocalizedText.h"
#include "uikit/text/UITextInputHost.h"
#include "uikit/text/UITextLayout.h"
#include "uikit/text/UITextLog.h"

namespace uikit {

namespace {

// Every class of the text layer that is created, called or read by name.
const engine::ClassRegistrar kFontClass = engine::Class<UIFont>("UIFont").Base<engine::MonoBehaviour>();
const engine::ClassRegistrar kLabelClass = engine::Class<UILabel>("UILabel")
                                               .Base<UIElement>()
                                               .Method("MarkAsChanged", &UILabel::MarkAsChanged)
                                               .Method("MakePixelPerfect", &UILabel::MakePixelPerfect)
                                               .Property("text", &UILabel::GetText, &UILabel::SetText)
                                               .Field("fontSize", &UILabel::fontSize);
const engine::ClassRegistrar kInputClass = engine::Class<UIInput>("UIInput")
                                               .Base<engine::MonoBehaviour>()
                                               .Method("OnSelect", &UIInput::OnSelect)
                                               .Method("Submit", &UIInput::Submit)
                                               .Method("RemoveFocus", &UIInput::RemoveFocus)
                                               .Field("value", &UIInput::value)
                                               .Field("savedAs", &UIInput::savedAs);
const engine::ClassRegistrar kTextLogClass = engine::Class<UITextLog>("UITextLog")
                                                 .Base<engine::MonoBehaviour>()
                                                 .Method("OnScroll", &UITextLog::OnScroll)
                                                 .Method("OnDrag", &UITextLog::OnDrag)
                                                 .Method("Clear", &UITextLog::Clear);
const engine::ClassRegistrar kLocalizationClass =
    engine::Class<Localization>("Localization").Base<engine::MonoBehaviour>();
const engine::ClassRegistrar kLocalizedTextClass = engine::Class<UILocalizedText>("UILocalizedText")
                                                       .Base<engine::MonoBehaviour>()
                                                       .Method("OnLocalize", &UILocalizedText::OnLocalize)
                                                       .Field("key", &UILocalizedText::key);
const engine::ClassRegistrar kRealTimeClass =
    engine::Class<UIRealTimeBehaviour>("UIRealTimeBehaviour").Base<engine::MonoBehaviour>();
const engine::ClassRegistrar kContainerClass =
    engine::Class<UIElementContainer>("UIElementContainer").Base<engine::MonoBehaviour>();

// Fonts and labels drawing from an atlas related to this one take it anew.
void RefreshFontsAndLabels(UISpriteAtlas& atlas) {
    for (const engine::Handle<UIFont>& h : engine::FindObjectsOfType<UIFont>(true)) {
        UIFont* f = h.get();
        if (f == nullptr || !UISpriteAtlas::CheckIfRelated(&atlas, f->GetAtlas())) continue;
        UISpriteAtlas* a = f->GetAtlas();
        f->SetAtlas(nullptr);
        f->SetAtlas(a);
    }
    for (const engine::Handle<UILabel>& h : UITools::FindActive<UILabel>()) {
        UILabel* l = h.get();
        UIFont* f = l != nullptr ? l->GetBitmapFont() : nullptr;
        if (f == nullptr || !UISpriteAtlas::CheckIfRelated(&atlas, f->GetAtlas())) continue;
        l->SetBitmapFont(nullptr);
        l->SetBitmapFont(f);
    }
}

}  // namespace

UITextInputHost& TextInputHost() {
    static UITextInputHost host;
    return host;
}

void InstallTextLinks() {
    UIKitLinks& links = Links();
    links.refreshFontsAndLabels = &RefreshFontsAndLabels;
    links.setLabelText = [](UIElement& element, const std::string& text) {
        if (UILabel* l = dynamic_cast<UILabel*>(&element)) l->SetText(text);
    };
    links.labelPrintedSize = [](UIElement& element) {
        UILabel* l = dynamic_cast<UILabel*>(&element);
        return l != nullptr ? l->GetPrintedSize() : engine::Vector2(0, 0);
    };
    links.parseColor = [](const std::string& text, int offset) {
        return UITextLayout::ParseColor(engine::Utf8ToUtf16(text), offset);
    };
    links.stripSymbols = [](const std::string& text) { return UITextLayout::StripSymbols(text); };
}

}  // namespace uikit
