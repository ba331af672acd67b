/*
 * Joins the text classes to the rest of the kit in two independent ways: it registers them by name
 * with the engine's reflection, and it installs one adapter object as the IUIText service. The
 * adapter holds no state: it casts a plain element to a label, or converts a UTF-8 string, and
 * hands the work to UILabel or UITextLayout. An atlas refresh also goes through it and visits the
 * fonts first, then the active labels that have a bitmap font.
 */
#include "uikit/text/UITextKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "uikit/UIKitServices.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/text/Localization.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UILocalizedText.h"
#include "uikit/text/UITextLayout.h"
#include "uikit/text/UITextLog.h"

namespace uikit {

namespace {

// Fonts and labels drawing from an atlas related to this one take it anew.
void RefreshFontsAndLabels(UISpriteAtlas& atlas) {
    for (const engine::Handle<UIFont>& h : engine::FindObjectsOfType<UIFont>(true)) {
        UIFont* f = h.get();
        if (f == nullptr || !UISpriteAtlas::CheckIfRelated(&atlas, f->GetAtlas())) continue;
        UISpriteAtlas* a = f->GetAtlas();
        // The atlas was read into a local first, because this call takes it off the font; the font
        // ends with the same atlas after two changes.
        f->SetAtlas(nullptr);
        f->SetAtlas(a);
    }
    // This pass comes second because it tests each label through its font's atlas, which the first
    // pass has put back by now.
    for (const engine::Handle<UILabel>& h : UITools::FindActive<UILabel>()) {
        UILabel* l = h.get();
        UIFont* f = l != nullptr ? l->GetBitmapFont() : nullptr;
        if (f == nullptr || !UISpriteAtlas::CheckIfRelated(&atlas, f->GetAtlas())) continue;
        l->SetBitmapFont(nullptr);
        l->SetBitmapFont(f);
    }
}

class TextLayer final : public IUIText {
public:
    void RefreshFontsAndLabels(UISpriteAtlas& atlas) override { uikit::RefreshFontsAndLabels(atlas); }
    void SetLabelText(UIElement& element, const std::string& text) override {
        // An element that is not a label is left as it is, without an error.
        if (UILabel* l = dynamic_cast<UILabel*>(&element)) l->SetText(text);
    }
    engine::Vector2 LabelPrintedSize(UIElement& element) override {
        UILabel* l = dynamic_cast<UILabel*>(&element);
        return l != nullptr ? l->GetPrintedSize() : engine::Vector2(0, 0);
    }
    engine::Color ParseColor(const std::string& text, int offset) override {
        // The offset counts UTF-16 units, not bytes of the UTF-8 text: in "é[FF0000]" the digits
        // start at 2, though they are at byte 3.
        return UITextLayout::ParseColor(engine::Utf8ToUtf16(text), offset);
    }
    std::string StripSymbols(const std::string& text) override { return UITextLayout::StripSymbols(text); }
};

}  // namespace

void RegisterTextTypes() {
    engine::Class<UIFont>("UIFont").Base<engine::MonoBehaviour>();
    // The strings are the names that calls by name look up, so a C++ rename must leave them as
    // they are.
    engine::Class<UILabel>("UILabel")
        .Base<UIElement>()
        .Method("MarkAsChanged", &UILabel::MarkAsChanged)
        .Method("MakePixelPerfect", &UILabel::MakePixelPerfect)
        .Method("SetCurrentProgress", &UILabel::SetCurrentProgress)
        .Method("SetCurrentPercent", &UILabel::SetCurrentPercent)
        .Method("SetCurrentSelection", &UILabel::SetCurrentSelection)
        .Property("text", &UILabel::GetText, &UILabel::SetText)
        .Field("fontSize", &UILabel::fontSize);
    engine::Class<UIInput>("UIInput")
        .Base<engine::MonoBehaviour>()
        .Method("OnSelect", &UIInput::OnSelect)
        .Method("Submit", &UIInput::Submit)
        .Method("RemoveFocus", &UIInput::RemoveFocus)
        .Field("value", &UIInput::value)
        .Field("savedAs", &UIInput::savedAs);
    engine::Class<UITextLog>("UITextLog")
        .Base<engine::MonoBehaviour>()
        .Method("OnScroll", &UITextLog::OnScroll)
        .Method("OnDrag", &UITextLog::OnDrag)
        .Method("OnScrollBar", &UITextLog::OnScrollBar)
        .Method("Clear", &UITextLog::Clear);
    engine::Class<Localization>("Localization").Base<engine::MonoBehaviour>();
    engine::Class<UILocalizedText>("UILocalizedText")
        .Base<engine::MonoBehaviour>()
        .Method("OnLocalize", &UILocalizedText::OnLocalize)
        .Field("key", &UILocalizedText::key);
    engine::Class<UIRealTimeBehaviour>("UIRealTimeBehaviour").Base<engine::MonoBehaviour>();
    engine::Class<UIElementContainer>("UIElementContainer").Base<engine::MonoBehaviour>();
}

void InstallTextServices() {
    // Lives as long as the program: the slot may be read until the end.
    static TextLayer layer;
    engine::Service<IUIText>::Install(&layer);
}

}  // namespace uikit
