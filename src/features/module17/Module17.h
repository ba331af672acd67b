// Module17, the progress reward: a target value, the player's value and up
// to five reward entries; the button claims once the value reaches the
// target and opens the top-up window before. Its notifications, proxy,
// command, mediator and window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module17/Module17Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
}
namespace net {
class Msg0914;
class Msg0915;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class ScalableView;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

// Code fills this by position, so the field order counts: {100, 99, {...}} sets target to 100 and
// current to 99. A field put in between would shift such lists without an error.
struct Module17State {
    // Also filled by position: {200001, 1, 0, 0, 1} gives id 200001, first 1 and marker 1, with
    // second and extra 0.
    struct Reward {
        int32_t id = 0, first = 0, second = 0, extra = 0, marker = 0;
    };
    int32_t target = 0, current = 0;
    std::vector<Reward> rewards;
};

// The template argument is the type of the body a notification carries. RequestState and Claim
// have none, StateUpdated brings the whole state and Flag a single bool.
struct Module17Notes {
    static constexpr framework::NotificationDef<> RequestState{"Module17Note.RequestState"};
    static constexpr framework::NotificationDef<> Claim{"Module17Note.Claim"};
    static constexpr framework::NotificationDef<Module17State> StateUpdated{"Module17Note.StateUpdated"};
    static constexpr framework::NotificationDef<bool> Flag{"Module17Note.Flag"};
};

class Module17Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule17ProxyName;
    Module17Proxy();
    void RequestState();
    void Claim();
    // The message types are only declared above, so a file that reads their fields has to include
    // their headers.
    void OnState(const net::Msg0915& m);
    void OnFlag(const net::Msg0914& m);

private:
    void SendCommand(int32_t id);
    // Shared ownership: the connection object lives at least as long as this proxy holds it.
    std::shared_ptr<framework::IConnection> connection_;
};

class Module17Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module17Proxy> proxy;
};

class Module17Window : public ui::WindowBase {
public:
    // The widget classes are only declared in this header, so code that calls into these handles
    // needs the widgets' own headers.
    engine::Handle<uikit::UILabel> targetLabel, progressLabel, helpLabel;
    engine::Handle<ui::IconCell> claimButton;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<ui::IconCell> closeCell;
    std::vector<engine::Handle<ui::GameSprite>> decorations;
    std::vector<engine::Handle<ui::ItemIconCell>> itemCells;
    std::vector<engine::Handle<ui::ScalableView>> markers;
    bool reached = false;
    bool hidden = false;

    Module17Window();
    ~Module17Window() override;
    void SetState(const Module17State& m);
    // Static, so a refresh can be asked for without a window at hand.
    static void RequestRefresh();
    void OnClaimClick(engine::GameObject*);
    void ShowHelp(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

class Module17Mediator : public WindowMediator<Module17Window> {
public:
    static constexpr const char* NAME = names::kModule17MediatorName;
    explicit Module17Mediator(Module17Window* window);
    // Interests go by name, as in PureMVC: a notification that HandleNotification is to receive
    // has to be in this list.
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule17();
// Registers its test scenes (client --scene list names them).
void RegisterModule17Scenes();

}  // namespace features
