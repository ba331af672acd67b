/*
 * Makes the mailbox's all-mails tab: showing it selects the view key, sets the window's page index
 * to 0 when the window exists, and asks for a new list.
 */
#include "features/module81/Module81TabPage.h"

#include "engine/scene/Transform.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81Windows.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"

namespace features {

void Module81TabPage::Awake() {
    gameObject()->SetName(names::kModule81AllTabName);
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

std::string Module81TabPage::GetTitle() const { return framework::TextTable::GetTextById(kTitleText); }

void Module81TabPage::OnShow() {
    // Set before the list is requested, so the choice is already in place when the reply announces
    // the change.
    Module81Data::viewKey = names::kModule81ViewAll;
    // The page is shown only inside the mailbox window.
    if (Module81MailboxWindow* window = Module81MailboxWindow::instance.get()) window->pageIndex = 0;
    framework::Send(framework::AppFacade::Instance(), Module81Note::RequestMailList);
}

}  // namespace features
