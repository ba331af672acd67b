/*
 * Keeps the bag grid in step with the item module's replies. The mediator calls Reactions, which
 * passes each reply to the window or, for those that concern only Module79's view or the player's
 * data, to a static method. A slot's information sets its lock timer and may ask the player before
 * the unlock request goes out; the changed slot count then refills the grid and asks about the
 * next slot. OnBuilt connects the grid, the jump dispatcher and the mediator, and Close takes
 * these connections down again.
 */
#include "features/module88/Module88Window.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/MemberDialog.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/services/CooldownTracker.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

// The window's side of the mediator.
class Reactions final : public IModule88Window {
public:
    // The mediator holds this object, not the window. The handle is therefore tested before each
    // call on the window, while the static reactions are called without a test.
    explicit Reactions(Module88Window* w) : window(w) {}
    void OnListDone() override { Call(&Module88Window::OnListDone); }
    void OnSlotInfo(const BodyTable* body) override {
        if (window) window->OnSlotInfo(body);
    }
    void OnSlotCount() override { Call(&Module88Window::OnSlotCount); }
    void OnRefreshAll() override { Call(&Module88Window::OnRefreshAll); }
    void OnCountChanged() override { Call(&Module88Window::OnCountChanged); }
    void OnItemChanged(const ItemChangeSet* set) override {
        if (window) window->OnItemChanged(set);
    }
    void OnBalances() override { Call(&Module88Window::OnBalances); }
    void OnTimer(int32_t v) override {
        if (window) window->OnTimer(v);
    }
    void OnItemPlaced(int32_t id) override { Module88Window::OnItemPlaced(id); }
    void OnDelayedRefresh() override { Module88Window::OnDelayedRefresh(); }
    void OnOpenPanel() override { Call(&Module88Window::OnOpenPanel); }
    void OnRefreshView() override { Module88Window::OnRefreshView(); }
    void OnLoadBundle(int32_t v) override { Module88Window::OnLoadBundle(v); }

private:
    // Serves the reactions that take no argument; those with one test the handle themselves.
    void Call(void (Module88Window::*step)()) {
        if (window) (window.get()->*step)();
    }
    engine::Handle<Module88Window> window;
};

std::string FormatArgs(const std::string& text, std::initializer_list<std::string> args) {
    return framework::FormatIndexedSafe(text, args);
}

}  // namespace

void Module88Window::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    // OnTimer starts TickTimer by its registered name, so the name and the method belong together
    // here.
    engine::Class<Module88Window>(kRegistryName)
        .Base<ui::WindowBase>()
        .Method(kTimerMethod, &Module88Window::TickTimer);
}

void Module88Window::OnBuilt() {
    gameObject()->SetName(kRegistryName);
    // The frame holds the bag panel (its 460-unit grid frame, the amounts
    // and the tidy button below) with a 16-unit margin at its sides and
    // foot and 20 units at its head, so that the close button on the
    // frame's corner stands clear of the top row's last cell.
    Init(492, 500);
    // The grid hangs under the content when the frame has made one, otherwise directly under the
    // window's object.
    jumpList =
        ui::UIFactory::AddChildComponent<BagGridPanel>(contentRoot ? contentRoot.get() : gameObject(), 78, -60, 0);
    jumpList->SetDepth(GetPanelDepth() + 2);
    jumpList->CreateButton(0, false);
    jumpList->AddTitle();
    // The item activation reads the open bag's progress records.
    FeatureJumpDispatcher::Instance().registeredPanel = engine::Handle<engine::Component>(jumpList.get());
    // The mediator is registered last, when the grid that its reactions fill is already there.
    mediator_ = std::make_shared<Module88Mediator>(std::make_shared<Reactions>(this));
    framework::AppFacade::Instance().RegisterMediator(mediator_);
}

void Module88Window::Close() {
    // The server forgets the bag's new marks and sends the bag's list again.
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0744, -1);
    // Both requests leave before the grid and the mediator are taken down.
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0027, 2);
    auto& dispatcher = FeatureJumpDispatcher::Instance();
    // The dispatcher's entry is cleared only while it still points to this window's grid, so a
    // panel registered later by someone else keeps its place.
    if (jumpList && dispatcher.registeredPanel.get() == jumpList.get()) dispatcher.registeredPanel = nullptr;
    if (jumpList) jumpList->Reset();
    // Once the mediator is removed, replies that come in later no longer reach this window.
    framework::AppFacade::Instance().RemoveMediator(Module88Mediator::NAME);
    ui::WindowBase::Close();
}

// Refills the page the player is on, unlike OnRefreshAll, which goes back to page 1.
void Module88Window::OnListDone() {
    if (jumpList) jumpList->Fill(0, jumpList->currentPage, 0);
}

// Handles the information about one locked slot. A body without an index is ignored, and an
// exception on the way, such as the one for a missing grid, ends in a warning instead of leaving
// the reaction.
void Module88Window::OnSlotInfo(const BodyTable* body) {
    if (body == nullptr || body->find(keys::Index) == body->end()) return;
    try {
        // The index is kept in the field because the confirmation's answer comes later and without
        // arguments; OnDirectSlot then reads it from there.
        slotIndex = BodyInt(*body, keys::Index);
        if (!jumpList) throw std::runtime_error("no bag grid");
        // Slots count from 0, so with 40 open slots the last open one is 39 and index 40 equals
        // the count: only that slot gets the progress entry, while any other slot gets just its
        // lock timer.
        jumpList->SetLockTimer(slotIndex, BodyInt(*body, keys::Value2), 3);
        // The next slot to open: its unlock time is a progress entry of the scene.
        if (slotIndex == ItemCatalog::Instance().GetCount())
            if (scene::SceneStartupListA* tracker = scene::SceneStartupListA::Current())
                tracker->Set(ItemConfigRoot::unlockProgressKey, BodyInt(*body, keys::Remaining), 1,
                             BodyInt(*body, keys::Total));
        // When Ask is false the reply only updates the timers: no question is shown and no unlock
        // is requested.
        if (!BodyValue<bool>(*body, keys::Ask)) return;
        const int32_t remaining = BodyInt(*body, keys::Remaining);
        // With time left the player is asked first, and the request waits for the answer. At 0 or
        // below there is nothing to wait for, and the request goes out at once.
        if (remaining >= 1) {
            const std::string text = FormatArgs(
                framework::TextTable::GetText(kUnlockFormatKey),
                {framework::DateTimeText::Instance().FormatHourMinSec(remaining),
                 std::to_string(BodyInt(*body, keys::Value2)), std::to_string(BodyInt(*body, keys::Value5))});
            ui::ConfirmDialog::Instance()->Show(text, Dialog(this, &Module88Window::ConfirmSlot), "", {}, 0, false, 24,
                                                400, 250);
            return;
        }
        OnDirectSlot();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("bag slot information: ") + e.what());
    }
}

void Module88Window::ConfirmSlot() { OnDirectSlot(); }

// Asks the server to open the slot last stored by OnSlotInfo, either directly or after the
// player's confirmation.
void Module88Window::OnDirectSlot() {
    BodyTable body{{keys::Kind, int32_t{2}}, {keys::Index, slotIndex}};
    framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0029, body);
}

// Runs after the number of open slots changed. The grid is refilled first, so it shows the new
// slot even when the scene has no tracker and the rest is left out.
void Module88Window::OnSlotCount() {
    if (!jumpList) return;
    jumpList->Fill(0, jumpList->currentPage, 0);
    scene::SceneStartupListA* tracker = scene::SceneStartupListA::Current();
    if (!tracker) {
        engine::Debug::LogError("bag slot count: no progress tracker in the scene");
        return;
    }
    // The opened slot's progress entry ends.
    tracker->Remove(ItemConfigRoot::unlockProgressKey);
    const int32_t capacity = ItemCatalog::Instance().GetCount();
    // The count is also the index of the next locked slot, so 41 open slots ask about index 41. A
    // reply for that index passes the test in OnSlotInfo and sets a new progress entry. At the
    // maximum capacity no locked slot is left to ask about.
    if (capacity < ItemConfigRoot::maxCapacity) {
        BodyTable body{{keys::Kind, int32_t{2}}, {keys::Index, capacity}, {keys::Ask, false}};
        framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0028, body);
    }
}

void Module88Window::OnRefreshAll() {
    if (jumpList) jumpList->Fill(0, 1, 0);
}

// The grid gets the change set, while the open view is refreshed as a whole.
void Module88Window::OnItemChanged(const ItemChangeSet* set) {
    if (jumpList) jumpList->FillForItem(set);
    if (openView) openView->Refresh();
}

void Module88Window::OnBalances() {
    if (jumpList) jumpList->ShowOwnerText();
}

void Module88Window::OnTimer(int32_t v) {
    // While Module63 is not active the value is dropped before it reaches the field, so timerValue
    // keeps what it had.
    if (!Module63State::active) {
        OnTimerInactive(v);
        return;
    }
    timerValue = v;
    if (!openView) {
        engine::Debug::LogError("bag timer: no open view to hand the value to");
        return;
    }
    openView->SetValue(v);
    // The first call comes after half a second, the following ones a second apart. Without an open
    // view this point is not reached.
    InvokeRepeating(kTimerMethod, 0.5f, 1.0f);
}

void Module88Window::OnTimerInactive(int32_t) {}

void Module88Window::OnDelayedRefresh() {
    if (openView) openView->RefreshOwnValue();
}

void Module88Window::OnRefreshView() {
    if (openView) openView->Refresh();
}

void Module88Window::OnLoadBundle(int32_t v) {
    if (openView) openView->LoadBundle(v);
}

// Puts the placed item into the local player's ItemsB under key 1 or 2, depending on the marker
// test of its id. An item already under that key is replaced. Without a local player nothing is
// stored and the view is not refreshed.
void Module88Window::OnItemPlaced(int32_t id) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill(std::to_string(id));
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    const int32_t key = ui::ItemUtil::ContainsMarker(std::to_string(id)) ? 1 : 2;
    own->ItemsB[key] = item;
    if (openView) openView->RefreshSlots();
}

void Module88Window::OnOpenPanel() {
    if (jumpList) jumpList->Open();
}

}  // namespace features
