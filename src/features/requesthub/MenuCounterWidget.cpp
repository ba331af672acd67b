/*
 * Makes one centred, hidden number label when first needed, then fills and shows or hides it with
 * each value.
 */
#include "features/requesthub/MenuCounterWidget.h"

#include <string>

#include "ui/UIFactory.h"
#include "uikit/text/UILabel.h"

namespace features {

uikit::UILabel* MenuCounterWidget::label() const { return label_.get(); }

void MenuCounterWidget::EnsureLabel() {
    if (label_) return;
    label_ = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, kWidth, kHeight, kFontSize);
    if (!label_) return;
    label_->SetPivot(uikit::UIElementPivot::Center);
    label_->SetDepth(kDepth);
    label_->gameObject()->SetActive(false);
}

void MenuCounterWidget::SetValue(int32_t value, bool shown) {
    // A value may come before Start has run, so the label is made here if it does not exist yet.
    EnsureLabel();
    if (!label_) return;
    if (value != 0) label_->SetText(std::to_string(value));
    label_->gameObject()->SetActive(shown && value != 0);
}

}  // namespace features
