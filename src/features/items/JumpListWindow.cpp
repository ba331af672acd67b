/*
 * Runs a list window whose content is a BagGridPanel and keeps it current through notifications.
 * OnBuilt makes the panel, schedules a first fill and registers a JumpListMediator; the mediator
 * finds the window through its handle and calls a window method, which passes the work to the
 * panel. Close takes this down again and clears the selection state shared in
 * FeatureJumpDispatcher. The window methods test the panel handle first, as calls can come before
 * it is made or after it is dropped.
 */
#include "features/items/JumpListWindow.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/windows/WindowRequests.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/window/DelayedWindowOpener.h"

namespace features {

namespace jn = jump_list_names;

JumpListMediator::JumpListMediator(JumpListWindow* window)
    : framework::Mediator(NAME, engine::Value(engine::Handle<JumpListWindow>(window))) {}

JumpListWindow* JumpListMediator::GetWindow() const {
    const auto* view = ViewComponent().TryAs<engine::Handle<JumpListWindow>>();
    return view ? view->get() : nullptr;
}

std::vector<std::string> JumpListMediator::ListNotificationInterests() {
    // The order is a contract: a name's position is its case number in HandleNotification, so a
    // change here needs the same change there.
    return {item_names::ItemListKind2Done.Name(),      item_names::RefreshAllNote.Name(),
            item_names::CatalogChangeNote.Name(),      OwnCharacterNote::OwnBalancesChanged.Name(),
            ui::ItemIconCell::SelectionChanged.Name(), item_names::OpenPanelNote.Name()};
}

void JumpListMediator::HandleNotification(framework::INotification& notification) {
    static const std::vector<std::string> names = ListNotificationInterests();
    const std::string& name = notification.Name();
    // Finds the position of the name: CatalogChangeNote is third, so c is 2 and FillForItem runs.
    // A name not in the list ends with c equal to the size and is dropped below.
    std::size_t c = 0;
    while (c < names.size() && names[c] != name) ++c;
    JumpListWindow* window = GetWindow();
    if (c == names.size() || window == nullptr) return;
    switch (c) {
        case 0:
            window->FillNow();
            break;
        case 1:
            window->Refresh();
            break;
        case 2:
            window->FillForItem(notification.Body().TryAs<ItemChangeSet>());
            break;
        case 3:
            window->ShowOwnerText();
            break;
        case 4:
            window->SetEntry(notification.Body().As<int32_t>());
            break;
        case 5:
            window->OpenPanel();
            break;
        default:
            break;
    }
}

void JumpListWindow::RegisterType() {
    // Refresh is registered by name because the Invoke in OnBuilt calls it by that name.
    engine::Class<JumpListWindow>(kRegistryName)
        .Base<ui::WindowBase>()
        .Method(kRefreshMethod, &JumpListWindow::Refresh);
}

void JumpListWindow::OnBuilt() {
    Init(510, 520);
    gameObject()->SetName(kRegistryName);
    auto go = engine::GameObject::Create(kPanelName);
    // Without a content root the panel hangs on the window's own object.
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    go->SetLayer(content->layer());
    go->transform()->SetParent(content->transform(), false);
    go->transform()->SetLocalPosition(engine::Vector3(75, -15, 0));
    panel = go->AddComponent<BagGridPanel>();
    panel->layoutValueA = layoutValueA;
    panel->layoutValueB = layoutValueB;
    panel->SetDepth(GetPanelDepth() + 1);
    LayoutButtons();
    // The delayed fill reads the mode when it runs, so a SetMode call made in between is
    // respected.
    Invoke(kRefreshMethod, 0.1f);
    mediator = std::make_shared<JumpListMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    if (auto* host = dynamic_cast<IJumpListHost*>(module81Host.get())) host->KeepJumpList(this);
}

void JumpListWindow::SetMode(int32_t value) {
    // Stored first, since both calls below read it.
    mode = value;
    LayoutButtons();
    Refresh();
}

void JumpListWindow::FillNow() {
    if (panel) panel->Fill(mode, 1, 0);
}
void JumpListWindow::Refresh() {
    if (panel) panel->Fill(mode, 1, 0);
}
void JumpListWindow::FillForItem(const ItemChangeSet* set) {
    if (panel) panel->FillForItem(set);
}
void JumpListWindow::ShowOwnerText() {
    if (panel) panel->ShowOwnerText();
}
void JumpListWindow::SetEntry(int32_t state) {
    if (panel) panel->SetEntry(state);
}
void JumpListWindow::OpenPanel() {
    if (panel) panel->Open();
}

void JumpListWindow::LayoutButtons() {
    if (!panel) return;
    // Modes 13 and 14 get the first button form even with no companion open; other modes get it
    // just while one is.
    if (CompanionOpen() || mode == 13 || mode == 14)
        panel->CreateButton(0, true);
    else
        panel->CreateButton(1, false);
}

void JumpListWindow::Close() {
    FeatureJumpDispatcher::Instance().selectionMode = false;
    if (panel) panel->Reset();
    // Dropped before the base class closes: the mediator stays registered until further down, and
    // a notification arriving meanwhile then finds no panel and does nothing.
    panel = nullptr;
    ui::WindowBase::Close();
    for (const char* name : jn::kCompanions) SendWindowRequest(name, -1, 2);
    // Removed by the shared NAME, not by object, so the name must stand for a single open window.
    framework::AppFacade::Instance().RemoveMediator(JumpListMediator::NAME);
    if (auto* host = dynamic_cast<IJumpListHost*>(module81Host.get())) host->Reposition();
    // A pair opening still waiting is dropped.
    ui::DelayedWindowOpener::Instance()->Reset();
    FeatureJumpDispatcher::Instance().selection.clear();
}

}  // namespace features
