// Module24: the server switches the own character's automatic play on and
// off and gives it a target (its proxy, command and the notifications of
// the choice window, which Module23's folder builds and whose mediator
// shows the status), a prompt about one scene entity, the overlay that
// leads to the guide and the choice window, and the countdown panel. The
// entry windows are Module24Windows.h; the shared data
// features/module24/Module24Data.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module24/Module24Names.h"
#include "features/module42/Module42Names.h"
#include "features/module67/Module67OverlayService.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0643;
class Msg0644;
class Msg0645;
class Msg0728;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

struct Module24Note {
    static constexpr framework::NotificationDef<> Start{names::kModule24StartNote};
    // The choice window's requests and its status (Module23's folder
    // declares the same names for the window's side).
    static constexpr framework::NotificationDef<> Stopped{names::kModule24StoppedNote};
};

class Module24Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule24ProxyName;

    Module24Proxy();

    void RequestStart();
    void SendChoice(int32_t option);
    void RequestStatus();
    void OnPromptConfirmed();
    void OnPromptDeclined() {}

    void OnStartAck(const engine::Value& packet);
    void OnStatus(const net::Msg0644& m);
    void OnTarget(const net::Msg0643& m);
    void OnCountdown(const net::Msg0645& m);
    void OnStopAck(const engine::Value& packet);
    void OnForcedStop(const engine::Value& packet);
    void OnPrompt(const net::Msg0728& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module24Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module24Proxy> proxy;
};

// The screen-wide prompt with two buttons, both to the guide window; the
// first also closes every window and toggles the choice window.
class Module24Overlay : public engine::MonoBehaviour {
public:
    engine::Handle<ui::SpriteButton> FirstButton, SecondButton;
    static inline engine::Handle<Module24Overlay> Current;

    static Module24Overlay* Instance();
    void Build();
    void Close();
    void OnFirstButton(engine::GameObject* clicked);
    void OnSecondButton(engine::GameObject* clicked);
};

// A countdown text and a count text on a 240 x 80 background.
class Module24CountdownPanel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> Background;
    engine::Handle<uikit::UILabel> TimeLabel, CountLabel;
    static inline engine::Handle<Module24CountdownPanel> Current;

    Module24CountdownPanel();
    void Build();
    void SetValues(int32_t seconds, int32_t count);

protected:
    void Awake() override;
    void Start() override { Build(); }
};

void RegisterModule24();
// Registers its test scenes (client --scene list names them).
void RegisterModule24Scenes();
// The category window's source: the game settings' table.
void InstallModule24Services();

}  // namespace features
