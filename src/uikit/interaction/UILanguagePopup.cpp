/*
 * Start fills the popup list on the same object and subscribes OnChange, which passes each picked
 * value to Localization.
 */
#include "uikit/interaction/UILanguagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "uikit/interaction/UIPopupList.h"
#include "uikit/text/Localization.h"

namespace uikit {

void UILanguagePopup::Start() {
    list_ = gameObject()->GetComponent<UIPopupList>();
    if (!list_) {
        engine::Debug::LogWarning("UILanguagePopup on '" + gameObject()->name() + "' needs a UIPopupList");
        return;
    }
    const std::vector<std::string>& names = Localization::languageNames();
    if (!names.empty()) {
        list_->items = names;
        list_->SetValue(Localization::language());
    }
    // Subscribed only after SetValue, so that showing the current language does not itself call
    // SetLanguage.
    EventDelegate::Add(&list_->onChange, EventCallback(this, "OnChange"));
}

void UILanguagePopup::OnChange() {
    UIPopupList* p = UIPopupList::current();
    if (p != nullptr && p->GetValue()) Localization::SetLanguage(*p->GetValue());
}

}  // namespace uikit
