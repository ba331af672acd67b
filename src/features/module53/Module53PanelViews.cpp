// What Module53's replies reach in the panel set (the choice, combine and
// result windows and the equipment page), and the registration of the panel
// set's windows and cells.
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/common/FeatureNames.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Panels.h"
#include "framework/mvc/WindowCommands.h"

namespace features {

namespace {
namespace n = names;
}

// The panel set's windows as Module53's replies reach them.
class Module53PanelViews : public IModule53PanelSet {
public:
    void HidePanelA() override;
    void ShowPanelBValue(int32_t value) override;
    bool ChoiceWindowOpen() const override;
    void ChoiceApplyMsg0851(const net::Msg0851& m) override;
    void ChoiceApplyMsg0847(const net::Msg0847& m) override;
    void ChoiceSetState(bool ready, bool waiting, int32_t lastValue, bool busyOnly) override;
    void CombineReload() override;
    void CombineSetReady() override;
    void ResultWindowShow(int32_t value) override;
    void CombineModelRebuild() override;
};

void Module53PanelViews::HidePanelA() {
    if (auto* page = Module53EquipPage::instance.get()) page->Clear();
}

void Module53PanelViews::ShowPanelBValue(int32_t value) {
    if (auto* page = Module53EquipPage::instance.get()) page->PlayEquipEffect(value);
}

bool Module53PanelViews::ChoiceWindowOpen() const { return bool(Module53ChoiceWindow::instance); }

void Module53PanelViews::ChoiceApplyMsg0851(const net::Msg0851& m) {
    if (auto* w = Module53ChoiceWindow::instance.get()) w->OnValue(m);
}

void Module53PanelViews::ChoiceApplyMsg0847(const net::Msg0847& m) {
    if (auto* w = Module53ChoiceWindow::instance.get()) w->OnOffer(m);
}

void Module53PanelViews::ChoiceSetState(bool ready, bool, int32_t lastValue, bool busyOnly) {
    auto* w = Module53ChoiceWindow::instance.get();
    if (!w) return;
    // Every answer to a draw, a refused one too, allows the next draw.
    w->ready = ready;
    if (!busyOnly) w->value = lastValue;
}

void Module53PanelViews::CombineReload() {
    if (auto* w = Module53CombineWindow::instance.get()) w->PlayEffects();
}

void Module53PanelViews::CombineSetReady() {
    if (auto* w = Module53CombineWindow::instance.get()) w->sendAllowed = true;
}

void Module53PanelViews::ResultWindowShow(int32_t value) {
    Module53CombineResultWindow::resultId = value;
    if (auto* w = Module53CombineResultWindow::Open()) w->RefreshDepth();
}

void Module53PanelViews::CombineModelRebuild() {
    if (Module53CombineWindow::instance && Module53CombineModel::Exists()) Module53CombineModel::Instance().Load();
}

void RegisterModule53Panels() {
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
    static Module53PanelViews views;
    engine::Service<IModule53PanelSet>::Install(&views);
}

}  // namespace features
