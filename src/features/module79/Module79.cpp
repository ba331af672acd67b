/*
 * Shows a viewed player's details in a window with two tabs. The proxy builds its requests from
 * the shared PlayerViewTarget, and each reply goes out as a note carrying a copy of the message.
 * The mediator picks up those notes and hands the copy to the window, which passes it to the page
 * that draws it. While the window is up, the displays of other modules are hidden through small
 * helper functions; Close shows them again and resets the target, so a request has to be sent
 * while the target is still set.
 */
#include "features/module79/Module79.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/messages/MessageCopy.h"
#include "features/module36/Module36Window.h"
#include "features/module78/Module78Data.h"
#include "features/module79/Module79Names.h"
#include "features/module79/Module79Pages.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0273.h"
#include "net/messages/Msg0274.h"
#include "net/messages/Msg0326.h"
#include "net/messages/Msg0327.h"
#include "ui/UIFactory.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowManager.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

constexpr int32_t kTabBarX = 0, kTabBarY = 0;
constexpr int32_t kTabBarWidth = 600, kTabBarHeight = 700;
// The depth of the windows' root once the player view has closed.
constexpr int32_t kRootZAfterClose = 490;

// When no such service is registered the call does nothing, so the window also opens and closes
// without that stage.
void SetModule89Shown(bool shown) {
    if (auto* stage = engine::Service<IModule89PlayerViewDisplay>::Find()) stage->SetOverlaysShown(shown);
}

// Module36's view under its centre picture.
void SetModule36Shown(bool shown) { Module36Window::SetCentreEffectActive(shown); }

void SetModule43Shown(bool shown) {
    if (auto* module43 = engine::Service<IModule43PlayerViewDisplay>::Find()) module43->SetOverlaysShown(shown);
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module79Proxy::Module79Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module79Proxy::OnRegister() {
    // A second registration returns here, so neither reply handler is attached twice and one reply
    // doesn't lead to two notes.
    if (listening_) return;
    listening_ = true;
    framework::OnReply(this, &Module79Proxy::OnExtraReply);
    framework::OnReply(this, &Module79Proxy::OnDetailReply);
}

void Module79Proxy::RequestDetail() {
    net::Msg0326 m;
    m.playerId = PlayerViewTarget::TargetId;
    m.detailKind = PlayerViewTarget::DetailKind;
    SendOnMainConnection(connection_, m);
}

void Module79Proxy::RequestExtra() {
    net::Msg0273 m;
    m.playerId = PlayerViewTarget::TargetId;
    m.secondId = 0;
    m.viewKind = PlayerViewTarget::ViewKind;
    SendOnMainConnection(connection_, m);
}

void Module79Proxy::OnDetailReply(const net::Msg0327& m) {
    // The own character's detail record carries its rating and panel value,
    // which the character window shows.
    if (const auto& own = framework::DataManager::Instance().LocalPlayer; own && m.playerId == own->EntityId) {
        // Both values are written before the note goes out, so a listener that reads the state on
        // the note finds the new ones. For another player's id this block is skipped and the own
        // state stays as it was.
        Module78State& state = Module78StateOf(*own);
        state.Rating = m.rating;
        state.PanelValue = m.valueI;
        framework::Send(AppFacade::Instance(), OwnCharacterNote::PlayerValuesChanged);
    }
    // Sent for the own character too, so viewing oneself fills the window in the same way as
    // viewing another player.
    auto copy = CopyMessage(m);
    framework::Send(AppFacade::Instance(), Module79Note::DetailArrived, copy);
}

void Module79Proxy::OnExtraReply(const net::Msg0274& m) {
    auto copy = CopyMessage(m);
    framework::Send(AppFacade::Instance(), Module79Note::ExtraArrived, copy);
}

// ---------------------------------------------------------------- mediator

Module79Mediator::Module79Mediator(Module79Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module79Mediator::ListNotificationInterests() {
    return {Module79Note::ExtraArrived.Name(), Module79Note::DetailArrived.Name()};
}

void Module79Mediator::HandleNotification(framework::INotification& notification) {
    Module79Window* window = Window();
    if (!window) return;
    if (Module79Note::DetailArrived.Matches(notification)) {
        const auto* m = framework::BodyOf(Module79Note::DetailArrived, notification);
        // A note without a body becomes a null pointer, which ShowDetail drops.
        window->ShowDetail(m ? *m : nullptr);
    } else if (Module79Note::ExtraArrived.Matches(notification)) {
        const auto* m = framework::BodyOf(Module79Note::ExtraArrived, notification);
        window->ShowExtra(m ? *m : nullptr);
    }
}

// ---------------------------------------------------------------- window

void Module79Window::OnBuilt() {
    WindowBase::OnBuilt();
    SetModule36Shown(false);
    Init(kWidth, kHeight);
    settleStep = 0;
    SettleParent();
    gameObject()->SetName(n::kModule79WindowName);
    // The mediator has to exist before Build, because Build may run a postponed Open, and Open
    // registers it.
    mediator = std::make_shared<Module79Mediator>(this);
    Build();
    // The other two displays are hidden only after kHideDelay, unlike Module36's view above. The
    // call goes by name, so RegisterModule79 must register the method under the same constant.
    Invoke(n::kModule79HideMethod, kHideDelay);
}

void Module79Window::Build() {
    container = ui::UIFactory::CreateTabBar(contentRoot.get());
    container->SetPosition(kTabBarX, kTabBarY);
    container->SetUnderlineSize(kTabBarWidth, kTabBarHeight);
    // The order of these calls fixes the page indices: 0 is the info page and 1 the extra page.
    // InfoPage, ExtraPage, PlacePages and the index given to Open rely on it.
    container->AddPage<PlayerInfoPage>();
    container->AddPage<PlayerExtraPage>();
    built = true;
    // Runs an Open that came before the tab bar existed. The flag is cleared first and built is
    // already true, so the repeated call goes through to the end.
    if (openPending) {
        openPending = false;
        Open(openIndex);
    }
}

void Module79Window::Open(int32_t index) {
    WindowBase::Open(index);
    openIndex = index;
    // Without the tab bar there is no page to select, so the index is kept in openIndex and Build
    // opens it later. A further early call replaces the index, and the last one wins.
    if (!built) {
        openPending = true;
        return;
    }
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    AppFacade::Instance().RegisterMediator(mediator);
    container->SetSelectedIndex(index);
}

void Module79Window::OnUpdate() {
    SettleParent();
    PlacePages();
}

void Module79Window::PlacePages() {
    engine::GameObject* page = container ? container->GetPage(0) : nullptr;
    if (page == nullptr) return;
    // The pages lay themselves out from the container's own origin, not
    // from below its tabs where the bar puts its page root.
    engine::Transform* pageRoot = page->transform()->parent();
    if (pageRoot->localPosition() != engine::Vector3(0, 0, 0)) pageRoot->SetLocalPosition(engine::Vector3(0, 0, 0));
}

// Holds the parent at its place until it has been found there twice, then leaves it alone. At the
// earliest, call 1 (from OnBuilt) only clears the count, call 2 sets the position, and calls 3 and
// 4 each find x equal to kParentX, so settleCount reaches 2 and call 4 ends it.
void Module79Window::SettleParent() {
    if (settled) return;
    ++settleStep;
    if (settleStep == 1) {
        settleCount = 0;
        return;
    }
    engine::Transform* parent = GetParentTransform();
    // Only x is compared. A mismatch doesn't clear the count, so the two matches need not follow
    // each other.
    if (settleStep > 2 && parent && parent->localPosition().x == kParentX) ++settleCount;
    if (settleCount > 1) {
        settled = true;
        return;
    }
    SetParentPosition(kParentX, kParentY, 0);
}

PlayerInfoPage* Module79Window::InfoPage() {
    // The page is looked up on first use and kept in the handle; the result is null as long as the
    // tab bar or the page is absent, so callers check it.
    if (!infoPage && container)
        if (engine::GameObject* page = container->GetPage(0)) infoPage = page->GetComponent<PlayerInfoPage>();
    return infoPage.get();
}

PlayerExtraPage* Module79Window::ExtraPage() {
    if (!extraPage && container)
        if (engine::GameObject* page = container->GetPage(1)) extraPage = page->GetComponent<PlayerExtraPage>();
    return extraPage.get();
}

void Module79Window::ShowDetail(const std::shared_ptr<net::Msg0327>& m) {
    // A missing message or one with player id 0 is ignored, and the page keeps what it showed
    // before.
    if (!m || m->playerId == 0) return;
    if (PlayerInfoPage* page = InfoPage()) page->ShowDetail(*m);
}

void Module79Window::ShowExtra(const std::shared_ptr<net::Msg0274>& m) {
    if (!m || m->recordId == 0) return;
    if (PlayerExtraPage* page = ExtraPage()) page->Show(*m);
}

void Module79Window::HideModule89View() {
    SetModule89Shown(false);
    SetModule43Shown(false);
}

void Module79Window::Close() {
    // Comes first so that a delayed HideModule89View still waiting can't run after the close and
    // hide the displays that are shown again below.
    CancelInvoke();
    if (auto* module89 = engine::Service<IModule89PlayerViewDisplay>::Find()) module89->ShowReturnObject();
    SetModule36Shown(true);
    WindowBase::Close();
    PlayerViewTarget::Reset();
    SetModule89Shown(true);
    framework::Send(AppFacade::Instance(), Module79Note::Closed);
    SetModule43Shown(true);
    if (infoPage) infoPage->Close();
    // With the handle emptied, a later InfoPage call looks the page up again instead of returning
    // the closed one.
    infoPage = {};
    if (extraPage) extraPage->Close();
    extraPage = {};
    AppFacade::Instance().RemoveMediator(Module79Mediator::NAME);
    ui::WindowManager::SetBackdropZ(kRootZAfterClose);
}

// ---------------------------------------------------------------- registration

void RegisterModule79() {
    AppFacade::SetProxyEntry<Module79Proxy>(framework::ProxySlot::Module79Proxy);
    framework::WindowNames::Provide(n::kModule79WindowName, "Module79");
    // Ties the name strings to the class and its method, which lets the Invoke in OnBuilt find
    // HideModule89View by name.
    engine::Class<Module79Window>(n::kModule79WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule79HideMethod, &Module79Window::HideModule89View);
}

}  // namespace features
