#include "features/module55/Module55.h"

#include "engine/core/Reflection.h"
#include "features/module55/Module55Names.h"
#include "features/module55/Module55Window.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/SubView.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1047.h"

namespace features {

namespace n = names;

namespace {
constexpr int32_t kNoticeText = 101223;
}

// ---------------------------------------------------------------- state

void Module55Data::FlushNotices() {
    for (const Module55Item& item : PendingNotices) {
        if (!item) continue;
        ShowNotice(framework::TextTable::GetTextById(kNoticeText) + item->itemName + n::kModule55NoticeSeparator +
                   std::to_string(item->count));
    }
    PendingNotices.clear();
}

void Module55Data::AddRecord(std::shared_ptr<net::Msg1047> record) {
    while (Records.size() >= kMaxRecords) Records.erase(Records.begin());
    Records.push_back(std::move(record));
}

void Module55Data::Reset() {
    Items.clear();
    Results.clear();
    Rewards.clear();
    PendingNotices.clear();
    Records.clear();
    for (auto* pair : {&CostA, &CostB, &CostC, &CostD, &CostE, &CostF, &CostG})
        *pair = std::make_shared<net::Msg1029>();
    DrawCount = 1;
    DrawLimit = 1;
    Mode = 0;
    ShowResults = true;
    TargetSteps = 0;
    ConfirmDraw = true;
}

// ---------------------------------------------------------------- command

void Module55Command::Execute(framework::INotification&) {
    // The page's requests are not defined: every name ends here.
    if (!proxy) proxy = framework::RetrieveProxy<Module55Proxy>();
}

// ---------------------------------------------------------------- mediator

Module55Mediator::Module55Mediator(Module55Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module55Mediator::ListNotificationInterests() {
    return {Module55Note::RefreshRingAndBoard.Name(),
            Module55Note::RefreshCost.Name(),
            Module55Note::Refresh.Name(),
            Module55Note::RefreshGrid.Name(),
            Module55Note::RefreshBoard.Name(),
            Module55Note::RefreshRewards.Name(),
            Module55Note::Draw.Name(),
            Module55Note::Touch.Name(),
            Module55Note::Deselect.Name(),
            Module55Note::SelectAll.Name(),
            Module55Note::OwnBalancesChanged.Name()};
}

void Module55Mediator::HandleNotification(framework::INotification& notification) {
    Module55Window* window = Window();
    if (!window) return;
    if (Module55Note::Refresh.Matches(notification)) {
        window->Refresh();
    } else if (Module55Note::RefreshRingAndBoard.Matches(notification)) {
        window->RefreshRingAndBoard();
    } else if (Module55Note::RefreshCost.Matches(notification) ||
               Module55Note::OwnBalancesChanged.Matches(notification)) {
        window->RefreshCost();
    } else if (Module55Note::RefreshGrid.Matches(notification)) {
        window->RefreshGrid();
    } else if (Module55Note::RefreshBoard.Matches(notification)) {
        window->RefreshBoard();
    } else if (Module55Note::RefreshRewards.Matches(notification)) {
        window->RefreshRewards();
    } else if (Module55Note::Draw.Matches(notification)) {
        if (framework::BodyOf(Module55Note::Draw, notification)) window->StartDraw();
    } else if (Module55Note::Deselect.Matches(notification)) {
        window->SetCostSelected(false);
    } else if (Module55Note::SelectAll.Matches(notification)) {
        window->SetCostSelected(true);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule55() {
    framework::AppFacade::SetCommandEntry<Module55Command>(
        framework::CommandSlot::Module55Command,
        {Module55Note::Opened.Name(), Module55Note::Start.Name(), Module55Note::OpenedB.Name(),
         Module55Note::OpenedC.Name(), Module55Note::OpenedD.Name(), Module55Note::OpenedE.Name(),
         Module55Note::CostTipA.Name(), Module55Note::CostTipB.Name(), Module55Note::Extra.Name(),
         Module55Note::SpareA.Name(), Module55Note::SpareB.Name(), Module55Note::SpareC.Name()});
    framework::AppFacade::SetProxyEntry<Module55Proxy>(framework::ProxySlot::Module55Proxy);
    framework::WindowNames::Provide(n::kModule55WindowName, "Module55");
    framework::WindowNames::Provide(n::kModule55ConfirmWindowName, "Module55");
    engine::Class<Module55Window>(n::kModule55WindowName).Base<ui::WindowBase>();
    engine::Class<Module55ConfirmWindow>(n::kModule55ConfirmWindowName).Base<ui::WindowBase>();
    engine::Class<Module55PrizeRing>(n::kModule55PrizeRingName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule55MarkDrawnMethod, &Module55PrizeRing::MarkDrawn);
}

}  // namespace features
