// The player view (Module79's proxy with Module80's command): another
// player's profile in a window with two tab pages. Openers name the player
// in PlayerViewTarget and open the window; its pages ask for the detail
// record (Msg0326 -> Msg0327) and the second record (Msg0273 -> Msg0274),
// which the proxy hands on as notifications and the mediator to the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module79/Module79Names.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
}
namespace net {
class Msg0274;
class Msg0327;
}  // namespace net
namespace ui {
class TabBar;
}

namespace features {

class Module79Window;
class PlayerInfoPage;
class PlayerExtraPage;

class Module79Proxy : public framework::Proxy, public IPlayerViewRequests {
public:
    static constexpr const char* NAME = names::kModule79ProxyName;

    Module79Proxy();
    void OnRegister() override;

    void RequestDetail() override;
    void RequestExtra() override;
    void OnDetailReply(const net::Msg0327& m);
    void OnExtraReply(const net::Msg0274& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module79Mediator : public WindowMediator<Module79Window> {
public:
    static constexpr const char* NAME = names::kModule79MediatorName;
    explicit Module79Mediator(Module79Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module79Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr float kParentX = 41, kParentY = 5;
    static constexpr float kHideDelay = 0.2f;

    engine::Handle<ui::TabBar> container;
    engine::Handle<PlayerInfoPage> infoPage;
    engine::Handle<PlayerExtraPage> extraPage;
    std::shared_ptr<Module79Mediator> mediator;
    bool built = false;
    bool openPending = false;
    int32_t openIndex = 0;
    // The settle steps: how often the holder was found at x 41, and
    // whether the settling has ended.
    int32_t settleCount = 0;
    int32_t settleStep = 0;
    bool settled = false;

    void Open(int32_t index) override;
    void Close() override;
    void ShowDetail(const std::shared_ptr<net::Msg0327>& m);
    void ShowExtra(const std::shared_ptr<net::Msg0274>& m);
    void HideModule89View();
    // One step of the holder's settling (one per frame): the holder is put
    // at (41, 5, 0) until it has been found there twice.
    void SettleParent();

protected:
    void OnBuilt() override;
    void OnUpdate() override;

private:
    void Build();
    // Brings the container's page root to the container's origin once the
    // container has made it.
    void PlacePages();
    PlayerInfoPage* InfoPage();
    PlayerExtraPage* ExtraPage();
};

void RegisterModule79();
// Registers its test scenes (client --scene list names them).
void RegisterModule79Scenes();
// The player view's target for Module75's record popup.
void InstallModule79Services();

}  // namespace features
