/*
 * Builds the large item window in stages and feeds its group panel from notifications, cooldown
 * callbacks and server replies. OnBuilt starts the opening coroutine, which sizes the frame, adds
 * the shortcut bar and the side panel a step later, and then schedules BuildPanel by its
 * registered name. The mediator turns notes into panel refills, hands a group reply to the window,
 * which stores it in the item catalog before showing it, and passes the remaining notes to the
 * side panel's service. The side panel handle, the dispatcher's panel and the listed-ids callback
 * are shared beyond the window, so Close has to clear them.
 */
#include "features/items/ItemGridWindow.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/items/JumpListWindow.h"
#include "features/items/WindowOpenHelper.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/SubView.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"

namespace features {

namespace {

namespace jn = jump_list_names;

// The feature whose badge state 1 lets the opening size the jump rows by
// the bag.
bool BagRowsBadgeOn() {
    // A missing state table and a missing entry both count as off, so the sizing needs an explicit
    // state of 1.
    const auto& states = ui::FeatureBadgeState::States;
    if (!states) return false;
    const auto it = states->find(ItemGridWindow::kProgressKey);
    return it != states->end() && it->second == 1;
}

void Send(const char* name, BodyTable table) {
    framework::AppFacade::Instance().SendNotification(name, engine::Value(std::move(table)));
}

// Builds a body in the shape ApplyGroupReply reads back: an int32_t kind and an ItemGroupList. The
// stored types have to match that method's TryAs calls, or the sample replies would be logged and
// ignored.
BodyTable Reply(int32_t type, ItemGroupList list) {
    return BodyTable{{keys::Kind, engine::Value(type)}, {keys::Entries, engine::Value(std::move(list))}};
}

}  // namespace

// ---------------------------------------------------------------- mediator

ItemGridMediator::ItemGridMediator(ItemGridWindow* window)
    : framework::Mediator(NAME, engine::Value(engine::Handle<ItemGridWindow>(window))) {}

// Null when the view component holds something other than a window handle, or when the handle is
// empty; HandleNotification then drops the note.
ItemGridWindow* ItemGridMediator::GetWindow() const {
    const auto* view = ViewComponent().TryAs<engine::Handle<ItemGridWindow>>();
    return view ? view->get() : nullptr;
}

std::vector<std::string> ItemGridMediator::ListNotificationInterests() {
    // The group panel shows the bag as the bag window's does: its pages'
    // notes, the bag's list and changes and the own amounts.
    std::vector<std::string> names{names::kItemGridGroupReply, item_names::OpenPanelNote.Name(),
                                   item_names::ItemListKind2Done.Name(), item_names::CatalogChangeNote.Name(),
                                   OwnCharacterNote::OwnBalancesChanged.Name()};
    // The side panel's module adds the names it wants to follow, and HandleNotification passes
    // those on to it. Without the service the window listens to its own five notes.
    if (IItemGridSidePanel* side = engine::Service<IItemGridSidePanel>::Find()) {
        const std::vector<std::string> more = side->Interests();
        names.insert(names.end(), more.begin(), more.end());
    }
    return names;
}

void ItemGridMediator::HandleNotification(framework::INotification& notification) {
    ItemGridWindow* window = GetWindow();
    if (!window) return;
    // The panel is missing until BuildPanel has run, so the branches below test it. A refill that
    // arrives before then is dropped, while a group reply still reaches the catalog through
    // ApplyGroupReply.
    BagGridPanel* panel = window->panel.get();
    if (item_names::OpenPanelNote.Matches(notification)) {
        if (panel) panel->Open();
        return;
    }
    if (item_names::ItemListKind2Done.Matches(notification)) {
        // Passing the current page back in keeps the user's page across the refill.
        if (panel) panel->Fill(0, panel->currentPage, 0);
        return;
    }
    if (item_names::CatalogChangeNote.Matches(notification)) {
        if (panel) panel->FillForItem(notification.Body().TryAs<ItemChangeSet>());
        return;
    }
    if (OwnCharacterNote::OwnBalancesChanged.Matches(notification)) {
        if (panel) panel->ShowOwnerText();
        return;
    }
    // What is left besides the group reply came from the side panel's interests. The static handle
    // is tested too, because it is set in the second opening step and cleared in Close.
    if (notification.Name() != names::kItemGridGroupReply) {
        IItemGridSidePanel* side = engine::Service<IItemGridSidePanel>::Find();
        if (side && ItemGridWindow::sidePanel) side->Handle(*ItemGridWindow::sidePanel, notification);
        return;
    }
    // The notification's type carries the change tag, and a reply without a type counts as added
    // items.
    if (const auto* reply = notification.Body().TryAs<BodyTable>())
        window->ApplyGroupReply(*reply, notification.Type().value_or(ItemChangeTags::Added));
}

// ---------------------------------------------------------------- window

void ItemGridWindow::RegisterType() {
    // Binds the text kBuildMethod to BuildPanel so that the delayed Invoke in OpeningSequence can
    // find it by name.
    engine::Class<ItemGridWindow>(kRegistryName)
        .Base<ui::WindowBase>()
        .Method(kBuildMethod, &ItemGridWindow::BuildPanel);
}

void ItemGridWindow::OnBuilt() {
    subclassFlag = true;
    openingStep = 0;
    StartCoroutine(OpeningSequence());
    if (scene::SceneStartupListA* cooldowns = scene::SceneStartupListA::Current()) {
        cooldowns->AddListener(this);
        // Records that the listener was really added, so StopListening has nothing to undo when no
        // main scene list existed at opening.
        listening_ = true;
    }
    mediator = std::make_shared<ItemGridMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

// Step 1 ends at the yield; the rest runs when the coroutine is resumed. A final openingStep of -1
// means that BuildPanel has been scheduled, not that the group panel exists already.
engine::IEnumerator ItemGridWindow::OpeningSequence() {
    Init(974, 535);
    gameObject()->SetName(kRegistryName);
    openingStep = 1;
    co_yield nullptr;
    // Children hang under the content root when there is one, else under the window object, and
    // take over that object's layer. BuildPanel follows the same rule.
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    auto barObject = engine::GameObject::Create(kBarName);
    barObject->SetLayer(content->layer());
    barObject->transform()->SetParent(content->transform(), false);
    // At the content's origin, where the other windows of its group (熔炼,
    // 兑换, 仓库) put the same bar: further left its tabs leave the screen.
    barObject->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    shortcutBar = barObject->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetTarget(kShortcutGroup, kRegistryName);
    // GuideHook searches the bar's children, so it waits for the bar's own built callback.
    shortcutBar->onBuilt = ui::WindowShortcutBar::GameDelegate(this, &ItemGridWindow::GuideHook);
    if (IItemGridSidePanel* side = engine::Service<IItemGridSidePanel>::Find()) {
        auto sideObject = engine::GameObject::Create(kSidePanelName);
        sideObject->SetLayer(content->layer());
        sideObject->transform()->SetParent(content->transform(), false);
        sideObject->transform()->SetLocalPosition(engine::Vector3(kSidePanelX, kSidePanelY, 0));
        if (SubView* view = side->AddTo(*sideObject)) {
            // The mode has to be set before the view starts, since the view builds itself at that
            // point.
            view->index = kSidePanelMode;
            sidePanel = engine::Handle<SubView>(view);
        }
    }
    // Skipped while the guide has a target item. The row count is the bag size divided by 5,
    // rounded down, plus 1: 12 items give 3 rows, 4 items give 1. A bag that cannot be read gives
    // -1.
    if (!GuideSession::targetItem && BagRowsBadgeOn()) {
        const std::optional<features::ItemTable> bag = ItemCatalog::Instance().SelectId(0);
        FeatureJumpDispatcher::Instance().rowCount = bag ? int32_t(bag->size()) / 5 + 1 : -1;
    }
    Invoke(kBuildMethod, 0.1f);
    openingStep = -1;
}

void ItemGridWindow::GuideHook() {
    // Points the guide at a button of the bar, but leaves a guide with a target item alone, the
    // same condition that skips the row sizing in OpeningSequence.
    if (!GuideSession::IsActive() || GuideSession::targetItem || !shortcutBar) return;
    if (ui::SpriteButton* child = shortcutBar->FindChildComponent(GuideSession::guideName.value_or("")))
        GuideSession::Start(child->gameObject(), nullptr, 0, 0.01f);
}

void ItemGridWindow::BuildPanel() {
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    auto go = engine::GameObject::Create(kPanelName);
    go->SetLayer(content->layer());
    go->transform()->SetParent(content->transform(), false);
    go->transform()->SetLocalPosition(engine::Vector3(559, -83, 0));
    panel = go->AddComponent<BagGridPanel>();
    panel->CreateButton(0, false);
    panel->SetDepth(GetPanelDepth() + 2);
    FeatureJumpDispatcher::Instance().registeredPanel = engine::Handle<engine::Component>(panel.get());
    engine::Handle<BagGridPanel> listed = panel;
    // The callback holds its own copy of the panel handle instead of the window pointer and tests
    // it on each call. Cells without an item add no id.
    WindowOpenHelper::listedIds = [listed] {
        std::vector<std::string> ids;
        if (!listed) return ids;
        for (const auto& [name, cell] : listed->slotCells)
            if (cell && cell->GetData()) ids.push_back(cell->GetData()->IdText);
        return ids;
    };
    SetDepth(GetPanelDepth() + 3);
    // The server is asked for the list when no cell shows an item yet. The request carries the
    // catalog's present count as its index.
    if (PanelDataCount() != 0) return;
    Send(names::kItemGridGroupListRequest,
         BodyTable{{keys::Kind, engine::Value(int32_t{2})},
                   {keys::Index, engine::Value(int32_t{ItemCatalog::Instance().GetCount()})},
                   {keys::Ask, engine::Value(false)}});
}

// Zero stands for a missing panel as well as for one with empty cells.
int32_t ItemGridWindow::PanelDataCount() const {
    if (!panel) return 0;
    int32_t n = 0;
    for (const auto& [name, cell] : panel->slotCells)
        if (cell && cell->GetData()) ++n;
    return n;
}

void ItemGridWindow::ApplyGroupReply(const BodyTable& reply, const std::string& key) {
    ItemChangeSet record;
    record.tag = key;
    auto list = reply.find(keys::Entries);
    auto type = reply.find(keys::Kind);
    const auto* entries = list == reply.end() ? nullptr : list->second.TryAs<ItemGroupList>();
    const auto* kind = type == reply.end() ? nullptr : type->second.TryAs<int32_t>();
    // Both fields are checked before anything is changed, so a malformed reply leaves the catalog
    // and the panel as they were.
    if (!entries || !kind) {
        engine::Debug::LogWarning("item grid: a group reply without its type or list; ignored");
        return;
    }
    record.entries = *entries;
    record.kind = *kind;
    record.count = int32_t(record.entries.size());
    // The catalog takes the change first; the panel is then filled for the same record and does
    // not run ahead of the stored items.
    ItemCatalog::Instance().ApplyChanges(&record);
    OnGroupReply(record);
}

void ItemGridWindow::OnGroupReply(const ItemChangeSet& record) {
    if (panel) panel->FillForItem(&record);
}

// RequestA, RequestB and RequestC send kind 2 with fixed index and amount pairs: 1 and 1, 0 and 2,
// 2 and 1. RequestD sends requestValue as the index and no amount, so that field decides what is
// asked for.
void ItemGridWindow::RequestA() {
    Send(names::kItemGridRequestA, {{keys::Kind, engine::Value(int32_t{2})},
                                    {keys::Index, engine::Value(int32_t{1})},
                                    {keys::Amount, engine::Value(int32_t{1})}});
}
void ItemGridWindow::RequestB() {
    Send(names::kItemGridRequestB, {{keys::Kind, engine::Value(int32_t{2})},
                                    {keys::Index, engine::Value(int32_t{0})},
                                    {keys::Amount, engine::Value(int32_t{2})}});
}
void ItemGridWindow::RequestC() {
    Send(item_names::RequestMsg0032.Name(), {{keys::Kind, engine::Value(int32_t{2})},
                                             {keys::Index, engine::Value(int32_t{2})},
                                             {keys::Amount, engine::Value(int32_t{1})}});
}
void ItemGridWindow::RequestD() {
    Send(names::kItemGridRequestD,
         {{keys::Kind, engine::Value(int32_t{2})}, {keys::Index, engine::Value(requestValue)}});
}

void ItemGridWindow::UpdateEntry(const std::string& id, int32_t a, int32_t b, int32_t c) {
    if (!panel) return;
    // Progress under the unlock key is passed on while the panel shows no item and ignored once it
    // does. Other ids go through in both cases.
    if (PanelDataCount() != 0 && id == ItemConfigRoot::unlockProgressKey) return;
    panel->SetProgress(id, a, b, c);
}

// The tracker's percent, remaining and total become a, b and c of UpdateEntry, in that order.
void ItemGridWindow::OnCooldown(const std::string& key, int32_t percent, int32_t remaining, int32_t total) {
    UpdateEntry(key, percent, remaining, total);
}

void ItemGridWindow::StopListening() {
    if (!listening_) return;
    // Cleared before the removal, so the second call, from OnDestroy after Close, does nothing.
    // OnDestroy still needs its own call for a window destroyed without Close.
    listening_ = false;
    if (scene::SceneStartupListA* cooldowns = scene::SceneStartupListA::Current()) cooldowns->RemoveListener(this);
}

void ItemGridWindow::OnDestroy() {
    StopListening();
    ui::RegisteredView::OnDestroy();
}

void ItemGridWindow::FocusIndex(int32_t index, bool flag) {
    if (panel) panel->OnPageChanged(index, flag);
}

void ItemGridWindow::SelectInSidePanel(int32_t value) {
    (void)value;
    if (shortcutBar) shortcutBar->Refresh();
}

void ItemGridWindow::CheckMarker() {
    // While the marker object exists the check changes nothing. Once it is gone, pending invokes
    // are cancelled, the bar is refreshed and the Module63 state is switched off.
    if (engine::GameObject::Find(kMarkerName)) return;
    CancelInvoke();
    SelectInSidePanel(selectionValue);
    Module63State::active = false;
}

// Fills the catalog directly instead of going through ApplyGroupReply, hence the explicit Fill
// afterwards. The 24 entries share one id and differ in their index, 0 to 23, and in the number
// after the id, 1 to 24.
void ItemGridWindow::FillCatalogSample() {
    ItemGroupList list;
    for (int32_t i = 0; i < 24; ++i)
        list.push_back(std::make_shared<ItemGroupEntry>(10000, i, std::to_string(100012001), i + 1, 1));
    ItemCatalog::Instance().Init(25, list);
    if (panel) panel->Fill(0, 0, 0);
}

// Runs two made-up entries, at 13 and 14, through the same path as a server reply.
void ItemGridWindow::ApplySampleReplyA() {
    ItemGroupList list;
    for (int32_t i = 0; i < 2; ++i)
        list.push_back(std::make_shared<ItemGroupEntry>(10000, i + 13, std::to_string(201000020 + i), 4, 1));
    ApplyGroupReply(Reply(10000, std::move(list)), ItemChangeTags::Added);
}

// Removes at 14, the place that ApplySampleReplyA gives its second entry.
void ItemGridWindow::ApplySampleReplyB() {
    ApplyGroupReply(Reply(10000, {std::make_shared<ItemGroupEntry>(10000, 14, "", 1, 0)}), ItemChangeTags::Removed);
}

// Uses the id shared by the entries of FillCatalogSample, so the cooldown has cells to show on.
void ItemGridWindow::StartSampleCooldown() {
    if (scene::SceneStartupListA* cooldowns = scene::SceneStartupListA::Current())
        cooldowns->Set(std::to_string(100012001), 250, true, 250);
}

void ItemGridWindow::Close() {
    StopListening();
    // The view gets its OnClose before its object is destroyed. The handle is static, so it must
    // be emptied for the mediator's test and for the next window.
    if (sidePanel) {
        sidePanel->OnClose();
        engine::Object::Destroy(sidePanel->gameObject());
    }
    sidePanel = nullptr;
    if (panel) {
        panel->Reset();
        panel = nullptr;
    }
    // Both live outside the window and would otherwise still refer to the closed panel.
    WindowOpenHelper::listedIds = nullptr;
    FeatureJumpDispatcher::Instance().registeredPanel = nullptr;
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(kRegistryName, kBundleFolder));
    loader.Release(framework::AssetPaths::BundlePath(kSecondAsset, kBundleFolder));
    // Removed before the two closing notes go out, so this window's mediator is no longer there to
    // receive them.
    framework::AppFacade::Instance().RemoveMediator(ItemGridMediator::NAME);
    mediator = nullptr;
    framework::AppFacade::Instance().SendNotification(names::kItemGridClosedA, engine::Value(int32_t{-1}));
    framework::AppFacade::Instance().SendNotification(names::kItemGridClosedB, engine::Value(int32_t{2}));
    ui::WindowBase::Close();
}

}  // namespace features
