// Module46, the timed contest of maps 30102 and 50001: its command (seven
// request notifications), its proxy (the state, value, count, event,
// outcome and counter replies and three replies without payload) and the
// counter board that shows the server's three numbers for five seconds.
// The shared state is features/module46/Module46Data.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/module46/Module46Names.h"
#include "framework/mvc/Facade.h"
#include "ui/window/RegisteredView.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0472;
class Msg0473;
class Msg0475;
class Msg0476;
class Msg0479;
class Msg0480;
class Msg0481;
class Msg0482;
class Msg0483;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}
namespace scene {
class IMapEntryFeatures;
}

namespace features {

// The outcome's splash and result panel. Fallback: the outcome is only kept.

// Where Module46's two match replies put their numbers: the shared match
// result of the arena that Module68 keeps (its module installs it). None
// installed: the replies are dropped with a log line.
class IModule46MatchResult {
public:
    static constexpr const char* kServiceName = "features::IModule46MatchResult";
    virtual ~IModule46MatchResult() = default;
    // The two sides' bars (Msg0482's fields 2-5 and 7-10).
    virtual void SetBars(const net::Msg0482& m) = 0;
    // The two sides' names and values and the head value (both sides present).
    virtual void SetSides(const net::Msg0483& m) = 0;
};

class IModule46OutcomeViews {
public:
    static constexpr const char* kServiceName = "features::IModule46OutcomeViews";
    virtual ~IModule46OutcomeViews() = default;
    virtual void ShowSplash(bool outcome) = 0;
    virtual void ShowResultPanel(bool outcome, const std::array<int32_t, 5>& values, int32_t mapId) = 0;
};

class Module46CounterBoard : public ui::RegisteredView {
public:
    static constexpr int32_t kWidth = 311, kHeight = 190, kCountdownStart = 5;
    static constexpr const char* kTickMethod = "Tick";

    static inline engine::Handle<Module46CounterBoard> instance;
    static Module46CounterBoard* Instance();

    engine::Handle<uikit::UIAtlasSprite> background, leftIcon, rightIcon;
    engine::Handle<uikit::UILabel> thirdLabel, firstLabel, secondLabel;
    engine::Handle<ui::SpriteButton> closeButton;
    int32_t countdownStart = kCountdownStart;
    int32_t secondsLeft = 0;
    int32_t first = 0, second = 0, third = 0;
    bool ticking = false;

    void ShowValues(int32_t first, int32_t second, int32_t third);
    void ShowView();
    void Layout() override;
    void Refresh();
    void Tick();
    void OnClose(engine::GameObject*);
    void Close() override;

private:
    void Build();
    std::string CountdownText() const;
};

class Module46Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule46ProxyName;
    Module46Proxy();
    void Request01();
    void Request06();
    void Request04();
    void Request02();
    void Request07();
    void Request05();
    void SendValue(int32_t value);

    void HandleMsg0472(const net::Msg0472& m);
    void HandleMsg0476(const net::Msg0476& m);
    void HandleMsg0475(const net::Msg0475& m);
    void HandleCloseWindow(const framework::NetPacket&);
    void HandleMsg0473(const net::Msg0473& m);
    void HandleMsg0479(const net::Msg0479& m);
    void HandleMsg0480(const net::Msg0480& m);
    void HandleMsg0481(const net::Msg0481& m);
    void HandleMsg0482(const net::Msg0482& m);
    void HandleMsg0483(const net::Msg0483& m);
    void HandleCooldownCleared(const framework::NetPacket&);
    void HandleReopenArmed(const framework::NetPacket&);

private:
    void Command(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module46Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

void RegisterModule46();
// Shows the start splash (made on first use).
void ShowModule46StartSplash();
// Registers its test scenes (client --scene list names them).
void RegisterModule46Scenes();
// The outcome views, the loading overlay's map hooks and the map entry's
// reading of the reopen flags.
void InstallModule46Services();
scene::IMapEntryFeatures& Module46MapEntryFeatures();

}  // namespace features
