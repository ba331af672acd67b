// Module08, the timed team event: its proxy (four body-less requests and the
// page choice; thirteen server messages that drive the score board, the
// score bar, the list window and the event's notices), the status poll on
// the main event channel, the command, and the paged ranking list window
// with its mediator and rows. The board and the bar are in Module08Views.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module08/Module08Data.h"
#include "features/module08/Module08Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0330;
class Msg0331;
class Msg0332;
class Msg0336;
class Msg0342;
class Msg0345;
class Msg0352;
class Msg0446;
class Msg0489;
class Msg0490;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
}

namespace features {

class Module08Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule08ProxyName;
    // The poll's interval in ticks of the main channel.
    static constexpr int32_t kPollInterval = 30;

    Module08Proxy();

    void RequestJoin();
    // Stops the status poll, then asks to leave.
    void RequestLeave();
    void RequestStatus();
    void RequestAction();
    void SendChoice(int32_t page);
    void PollStatus() { RequestStatus(); }
    bool IsPolling() const;

    void OnJoinResult(const net::Msg0490& m);
    void OnPollStopped(const engine::Value& packet);
    void OnListWindowToggle(const engine::Value& packet);
    void OnResult(const net::Msg0342& m);
    void OnScoreRows(const net::Msg0330& m);
    void OnListData(const net::Msg0331& m);
    void OnCountdown(const net::Msg0332& m);
    void OnStateNotice(const net::Msg0352& m);
    void OnEnded(const engine::Value& packet);
    void OnTextNotice(const net::Msg0336& m);
    void OnStarted(const net::Msg0345& m);
    void OnTimeLeft(const net::Msg0489& m);
    void OnRecords(const net::Msg0446& m);
    void OnRegister() override;

private:
    void SendCommand(int32_t commandId);
    void StartPoll();
    void StopPoll();
    std::shared_ptr<framework::IConnection> connection_;
};

// The scene-instance views' switch of the score board, for the whole run
// (the proxy registers it): the event's visibility flag, sent when the
// event starts and when it ends, shows the board (making it) or closes it.
class Module08PanelSwitch : public framework::Mediator {
public:
    static constexpr const char* NAME = names::kModule08PanelSwitchName;
    Module08PanelSwitch() : framework::Mediator(std::string(NAME)) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module08Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

class Module08ListWindow;

class Module08Mediator : public WindowMediator<Module08ListWindow> {
public:
    static constexpr const char* NAME = names::kModule08MediatorName;

    explicit Module08Mediator(Module08ListWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// One ranking row: rank, name, score, third number; green for the own row.
class Module08ListCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> separator;
    std::array<engine::Handle<uikit::UILabel>, 4> labels;
    std::optional<CountdownListEntry> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override;
    void Refresh();
};

class Module08ListWindow : public ui::WindowBase {
public:
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> backgrounds;
    engine::Handle<uikit::UILabel> title;
    std::array<engine::Handle<uikit::UILabel>, 4> columns;
    std::unique_ptr<ui::ScrollGrid> list;

    ~Module08ListWindow() override;
    void Build();
    void OnListData(const Module08ListTable& body);
    void NextPage();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override { Build(); }
};

// The command under its five names, the proxy, the list window.
void RegisterModule08();
// Registers its test scenes (client --scene list names them).
void RegisterModule08Scenes();

}  // namespace features
