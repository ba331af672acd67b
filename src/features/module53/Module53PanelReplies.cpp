// What Module53's replies reach of the choice, combine and result windows
// and the equipment page, and the registration of those windows and cells.
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "framework/mvc/WindowCommands.h"

namespace features {

namespace {
namespace n = names;
}

// The panel set's windows as Module53's replies reach them.
// The panel-set views of this file's windows (choice, combine, result) and
// of the equipment page. The views installed before it (the other pages and
// windows) keep answering through it: every other call goes on to them.
class Module53WindowReplies final : public IModule53PanelSet {
public:
    IModule53PanelSet* next = nullptr;

    void HidePanelA() override {
        if (next) next->HidePanelA();
    }
    // The equip page is the panel that plays the equip result: the empty
    // member list clears it too.
    void HidePanelB() override {
        if (auto* page = Module53EquipPage::instance.get()) page->Clear();
        if (next) next->HidePanelB();
    }
    void ShowPanelBValue(int32_t value) override {
        if (auto* page = Module53EquipPage::instance.get()) page->PlayEquipEffect(value);
        if (next) next->ShowPanelBValue(value);
    }
    void ShowRowList(const std::vector<Module53Row>& rows) override {
        if (next) next->ShowRowList(rows);
    }
    bool PairPageOpen() const override { return next && next->PairPageOpen(); }
    bool PairDetailViewOpen() const override { return next && next->PairDetailViewOpen(); }
    void PairApplyValues(int32_t a, int32_t b) override {
        if (next) next->PairApplyValues(a, b);
    }
    void PairShowRowValue(int64_t id, int64_t value) override {
        if (next) next->PairShowRowValue(id, value);
    }
    void PairApplyMsg0954(const net::Msg0954& m) override {
        if (next) next->PairApplyMsg0954(m);
    }
    void OfferApplyMsg0841(const net::Msg0841& m) override {
        if (next) next->OfferApplyMsg0841(m);
    }
    void ItemWindowRefresh() override {
        if (next) next->ItemWindowRefresh();
    }
    void SlotPanelRecords(const std::vector<Module53Record>& records) override {
        if (next) next->SlotPanelRecords(records);
    }
    void SlotPanelRecord(const Module53Record& record) override {
        if (next) next->SlotPanelRecord(record);
    }
    void SlotPanelCost(int32_t amount) override {
        if (next) next->SlotPanelCost(amount);
    }
    void SlotPanelActionRefused() override {
        if (next) next->SlotPanelActionRefused();
    }

    bool ChoiceWindowOpen() const override { return bool(Module53ChoiceWindow::instance); }
    void ChoiceApplyMsg0851(const net::Msg0851& m) override {
        if (auto* w = Module53ChoiceWindow::instance.get()) w->OnValue(m);
    }
    void ChoiceApplyMsg0847(const net::Msg0847& m) override {
        if (auto* w = Module53ChoiceWindow::instance.get()) w->OnOffer(m);
    }
    void ChoiceSetState(bool ready, bool, int32_t lastValue, bool busyOnly) override {
        auto* w = Module53ChoiceWindow::instance.get();
        if (!w) return;
        // Every answer to a draw, a refused one too, allows the next draw.
        w->ready = ready;
        if (!busyOnly) w->value = lastValue;
    }
    void CombineReload() override {
        if (auto* w = Module53CombineWindow::instance.get()) w->PlayEffects();
    }
    void CombineSetReady() override {
        if (auto* w = Module53CombineWindow::instance.get()) w->sendAllowed = true;
    }
    void ResultWindowShow(int32_t value) override {
        Module53CombineResultWindow::resultId = value;
        if (auto* w = Module53CombineResultWindow::Open()) w->RefreshDepth();
    }
    // The model is made on first use, then rebuilt from the tables.
    void CombineModelRebuild() override { Module53CombineModel::Instance().Load(); }
};

void RegisterModule53PanelWindows() {
    for (const char* name : {n::kModule53CatalogWindow, n::kModule53ChoiceWindow, n::kModule53CombineWindow,
                             n::kModule53CombineTargetWindow})
        framework::WindowNames::Provide(name, "Module53");
    engine::Class<Module53CatalogWindow>(n::kModule53CatalogWindow).Base<ui::WindowBase>();
    engine::Class<Module53ChoiceWindow>(n::kModule53ChoiceWindow)
        .Base<ui::WindowBase>()
        .Method("RecheckTen", &Module53ChoiceWindow::RecheckTen)
        .Method("RecheckOne", &Module53ChoiceWindow::RecheckOne)
        .Method("StepGuide", &Module53ChoiceWindow::StepGuide);
    engine::Class<Module53CombineWindow>(n::kModule53CombineWindow).Base<ui::WindowBase>();
    engine::Class<Module53CombineTargetWindow>(n::kModule53CombineTargetWindow).Base<ui::WindowBase>();
    engine::Class<Module53CombineResultWindow>(n::kModule53ResultObjectName).Base<ui::WindowBase>();
    engine::Class<Module53EquipPage>(n::kModule53PageEquip)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule53EquipAfterBuild, &Module53EquipPage::AfterBuild);
    engine::Class<Module53CatalogRow>("Module53CatalogRow")
        .Base<engine::MonoBehaviour>()
        .Method("OnDelay", &Module53CatalogRow::OnDelay);
    engine::Class<Module53RowCell>("Module53RowCell")
        .Base<engine::MonoBehaviour>()
        .Method("RefreshLock", &Module53RowCell::RefreshLock);
    engine::Class<Module53PickCell>("Module53PickCell")
        .Base<engine::MonoBehaviour>()
        .Method("Fill", &Module53PickCell::Fill);
}

void InstallModule53PanelServices() {
    static Module53WindowReplies views;
    IModule53PanelSet* installed = engine::Service<IModule53PanelSet>::Find();
    if (installed != &views) views.next = installed;
    engine::Service<IModule53PanelSet>::Install(&views);
}

}  // namespace features
