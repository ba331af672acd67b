// The registration of Module53's member pages and windows, and the views of
// them that Module53's replies call when they are open.
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/Module53Panels.h"
#include "features/module53/PanelSetManager.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0841.h"
#include "net/messages/Msg0954.h"

namespace features {

namespace {
namespace n = names;

// Holds no state of its own: each reply looks its page or window up at the moment of the call, and
// one that arrives while the target is closed is dropped, not kept for the next opening. The
// choice, combine and result calls are not overridden here, so on this object they run the bodies
// of IModule53PanelSet; Module53WindowReplies answers them once it is installed in front.
class PanelSetViews final : public IModule53PanelSet {
public:
    void HidePanelA() override {
        if (Module53DetailPage::Instance) Module53DetailPage::Instance->ClearView();
    }
    // The page host's row list shows the new scores.
    void ShowRowList(const std::vector<Module53Row>& rows) override {
        if (Module53PageHost* host = Module53PageHost::instance.get()) host->UpdateList(rows);
    }
    bool PairPageOpen() const override { return bool(Module53PairPage::Instance); }
    // Stricter than PairPageOpen: the page can exist before its built flag is set, and in that
    // span this answers false while PairPageOpen answers true.
    bool PairDetailViewOpen() const override { return Module53PairPage::Instance && Module53PairPage::Instance->built; }
    void PairApplyValues(int32_t value, int32_t maximum) override {
        if (Module53PairPage::Instance) Module53PairPage::Instance->SetProgress(value, maximum);
    }
    void PairShowRowValue(int64_t recordId, int64_t value) override {
        Module53PairPage* page = Module53PairPage::Instance.get();
        if (!page) return;
        // Both cards are checked with no stop at the first match, so a record shown on both gets
        // its score on both. A card that is missing or has no record is passed over.
        for (Module53PairCard* card : {page->card1.get(), page->card2.get()})
            if (card && card->record && card->record->id == recordId) card->SetScore(int32_t(value));
    }
    void PairApplyMsg0954(const net::Msg0954& m) override {
        if (Module53PairPage::Instance) Module53PairPage::Instance->UpdateProgress(m.value1, m.value2);
    }
    // The window is handed a pointer to the caller's message, not a copy made here, so the pointer
    // is good only as long as that message lives.
    void OfferApplyMsg0841(const net::Msg0841& m) override {
        if (Module53OfferWindow::Instance) Module53OfferWindow::Instance->SetData(&m);
    }
    void ItemWindowRefresh() override {
        if (Module53ItemWindow::Instance) Module53ItemWindow::Instance->Refresh();
    }
    void SlotPanelRecords(const std::vector<Module53Record>& records) override {
        // Records are passed on only after the panel is built; those that come earlier are dropped
        // here, not queued.
        if (Module53SlotPanel* panel = Module53SlotPanel::instance.get(); panel && panel->IsBuilt())
            panel->SetSlotRecords(records);
    }
    void SlotPanelRecord(const Module53Record& record) override {
        if (Module53SlotPanel* panel = Module53SlotPanel::instance.get(); panel && panel->IsBuilt())
            panel->OnRecord(record);
    }
    void SlotPanelCost(int32_t amount) override {
        // Unlike the record calls, this one does not wait for IsBuilt. The amount is wrapped in a
        // new shared pointer, so a cost of 0 still arrives as a non-null pointer to 0.
        if (Module53SlotPanel* panel = Module53SlotPanel::instance.get())
            panel->SetCostRecord(std::make_shared<int32_t>(amount));
    }
    void SlotPanelActionRefused() override {
        // Only a panel that waits for its answer; a result show in progress
        // ends by itself.
        Module53SlotPanel* panel = Module53SlotPanel::instance.get();
        if (panel && panel->busy && !panel->currentRecord) panel->ResetBusy();
    }
};
// The pages whose models the panel set's answer panel hides while it is
// shown: the member page, the detail page and the equipment page; the pair
// page counts as the fourth view.
class PanelSetModelViews final : public IPanelSetHostViews {
public:
    bool Exists(View view) override {
        switch (view) {
            case View::A:
                return bool(Module53MemberPage::instance);
            case View::B:
                return bool(Module53DetailPage::Instance);
            case View::C:
                return bool(Module53EquipPage::instance);
            case View::D:
                return bool(Module53PairPage::Instance);
        }
        // Reached only by a View value outside the four cases.
        return false;
    }
    // View::D has no branch, so a call for the pair page changes nothing even while Exists reports
    // it.
    void SetVisible(View view, bool visible) override {
        if (view == View::A && Module53MemberPage::instance) Module53MemberPage::instance->SetModelVisible(visible);
        if (view == View::B && Module53DetailPage::Instance) Module53DetailPage::Instance->SetModelVisible(visible);
        if (view == View::C && Module53EquipPage::instance) Module53EquipPage::instance->SetModelsVisible(visible);
    }
};
}  // namespace

// Must run before InstallModule53PanelServices, which keeps the set it finds installed as its next
// and forwards to it. In the reverse order this Install would replace that front object, and the
// choice, combine and result replies would no longer reach their windows.
void InstallModule53PanelSetViews() {
    // Static because the service is given the bare address, which has to stay valid after this
    // function returns.
    static PanelSetViews views;
    engine::Service<IModule53PanelSet>::Install(&views);
    static PanelSetModelViews models;
    // Host views that are already installed stay in place, whereas the panel set above is replaced
    // without a check.
    if (!engine::Service<IPanelSetHostViews>::Installed()) engine::Service<IPanelSetHostViews>::Install(&models);
}

// The same name constant is used for a window's Provide call and its class entry, so the two must
// change together.
void RegisterModule53Panels() {
    framework::WindowNames::Provide(n::kModule53OfferWindowName, "Module53");
    framework::WindowNames::Provide(n::kModule53ItemWindowName, "Module53");
    engine::Class<Module53OfferWindow>(n::kModule53OfferWindowName).Base<ui::WindowBase>();
    engine::Class<Module53ItemWindow>(n::kModule53ItemWindowName).Base<ui::WindowBase>();
    // Methods are registered under text names, so renaming a C++ method alone leaves the name that
    // lookups use unchanged.
    engine::Class<Module53MemberSlotCell>("Module53MemberSlotCell")
        .Base<ui::ListItemView>()
        .Method("FillStep", &Module53MemberSlotCell::FillStep);
    engine::Class<Module53PairPage>(n::kModule53PagePair)
        .Base<engine::MonoBehaviour>()
        .Method("HideStage", &Module53PairPage::HideStage)
        .Method("HideStartEffects", &Module53PairPage::HideStartEffects);
    engine::Class<Module53SlotListView>("Module53SlotListView")
        .Base<engine::MonoBehaviour>()
        .Method("CheckGuide", &Module53SlotListView::CheckGuide);
}

}  // namespace features
