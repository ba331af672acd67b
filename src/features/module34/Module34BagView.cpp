/*
 * Keeps one enabled flag for the action button and applies it by swapping the click handler, so a
 * tap sends the tidy request or shows a notice, and the flag may be set before the button exists.
 */
#include "features/module34/Module34BagView.h"

#include "engine/core/Reflection.h"
#include "features/items/ItemNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/SpriteButton.h"

namespace features {

void Module34BagView::RegisterType() {
    BagGridPanel::RegisterType();
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<Module34BagView>("Module34BagView").Base<BagGridPanel>();
}

// Does nothing once a button exists, so later calls cannot change its flags.
void Module34BagView::ShowButtons(bool withBatch, bool remove) {
    if (actionButton) return;
    CreateButton(withBatch ? 1 : 0, remove);
    if (!actionButton) return;
    // The exchange's bag answers at once; the shared grid's half-second
    // guard against a stray tap belongs to the bag window.
    CancelInvoke(kArmMethod);
    // Applies the state stored by any SetActionEnabled call that came before the button was made.
    SetActionEnabled(actionEnabled_);
}

void Module34BagView::SetActionEnabled(bool enabled) {
    // Stored ahead of the null check so that ShowButtons can pick it up later.
    actionEnabled_ = enabled;
    if (!actionButton) return;
    actionButton->SetTintFlag(!enabled);
    actionButton->onClick = enabled ? uikit::UIObjectEventHandler::Callback(this, &Module34BagView::OnActionClicked)
                                    : uikit::UIObjectEventHandler::Callback(&Module34BagView::OnActionDisabledClicked);
}

void Module34BagView::OnActionClicked(engine::GameObject*) {
    // Marked positions stop the request; CheckSelection has then already shown its notice.
    if (CheckSelection()) return;
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0030, kTidyRequest);
}

void Module34BagView::OnActionDisabledClicked(engine::GameObject*) {
    ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(kTextOfferNotEmpty));
}

}  // namespace features
