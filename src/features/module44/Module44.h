// Module44, the map event of map 40001: its command (Module42 sends its
// request notification, Module42Note::Module44Request), and its proxy with the six server messages (the event cleared,
// the board's list, the event's start and end with its placed object, the
// banner, the board's countdown and the picture popups). The module has no
// window: it fills the shared board (Module44Board) beside the map. Its
// shared state is features/module44/Module44Data.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "features/module44/Module44Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0341;
class Msg0346;
class Msg0349;
class Msg0350;
class Msg0353;
class Msg0439;
}  // namespace net
namespace ui {
class TextureView;
}

namespace features {

class InfoPanel;

// The board beside the map: the shared info panel.
class Module44Board {
public:
    // The board, made and shown when there is none.
    static InfoPanel* Instance();
    // The board when there is one.
    static InfoPanel* Existing();
};

class Module44Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule44ProxyName;
    static constexpr int32_t kBannerTicks = 300;
    static constexpr int32_t kStepTicks = 30;

    engine::Handle<ui::TextureView> banner;

    Module44Proxy();
    void SendRequest();
    void HandleMsg0341(const net::Msg0341& m);
    void HandleMsg0346(const net::Msg0346& m);
    void HandleMsg0349(const net::Msg0349& m);
    void HandleMsg0350(const net::Msg0350& m);
    void HandleMsg0353(const net::Msg0353& m);
    void HandleMsg0439(const net::Msg0439& m);
    void OnBannerExpired();

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module44Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

void RegisterModule44();
// Registers its test scenes (client --scene list names them).
void RegisterModule44Scenes();
// The image popup queue Module65's proxy adds to.
void InstallModule44Services();
// The automatic play's stop on the module's map (part of InstallModule44Services).
void InstallModule44Flags();

}  // namespace features
