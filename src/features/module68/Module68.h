// Module68: a match feature on the arena map. The player asks to take part,
// the server pairs two sides, keeps both sides' bars up to date during the
// match and announces the outcome; the window shows the match log, the
// join button with the activity's time left and a page of the ranking with
// the own entry. Its command turns eight notifications into requests, its
// proxy handles thirteen replies, its mediator passes six of them to the
// window. The shared state (log, current result, arena switch) is
// features/module68/Module68Data.h; the board of Module69's group matches is
// Module68Panel (Module68Panel.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module68/Module68Data.h"
#include "features/module68/Module68Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "scene/services/InfoPopup.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0276;
class Msg0278;
class Msg0279;
class Msg0282;
class Msg0283;
class Msg0284;
class Msg0313;
class Msg0319;
class Msg0320;
}  // namespace net

namespace features {

class Module68Window;

// A row of the ranking of characters (Module68RankEntry) or of groups
// (Module68GroupRankEntry); the note is kept and shown nowhere.
struct Module68RankEntry {
    int32_t Number = 0;
    int64_t Id = 0;
    std::string Name;
    std::string Note;
    int32_t ScoreA = 0;
    int32_t ScoreB = 0;
};
struct Module68GroupRankEntry {
    int32_t Number = 0;
    int64_t Id = 0;
    std::string Name;
    std::string Note;
    int32_t ScoreA = 0;
    int32_t ScoreB = 0;
};

class Module68Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule68ProxyName;

    Module68Proxy();
    // The reply handlers are bound once the facade holds the proxy.
    void OnRegister() override;

    void RequestJoin();
    void RequestEnter();
    void RequestState();
    void SendRankPage(int32_t page);
    void SendGroupRankPage(int32_t page);
    void RequestOpen();
    void RequestClose();
    void RequestInfoPage();

    void OnJoined(const framework::NetPacket& packet);
    void OnEntered(const framework::NetPacket& packet);
    void OnRankPage(const net::Msg0276& m);
    void OnGroupRankPage(const net::Msg0278& m);
    void OnActivityState(const net::Msg0284& m);
    void OnStateChanged(const framework::NetPacket& packet);
    void OnExtra(const framework::NetPacket& packet);
    void OnCount(const net::Msg0320& m);
    void OnLogEntry(const net::Msg0279& m);
    void OnMatchStart(const net::Msg0282& m);
    void OnMatchEnd(const net::Msg0283& m);
    void OnCountdown(const net::Msg0313& m);
    void OnMatchUpdate(const net::Msg0319& m);

    // The bodies the ranking replies give (rows always present, the own
    // row only when the reply has one).
    static Module68Body RankBody(const net::Msg0276& m);
    static Module68Body GroupRankBody(const net::Msg0278& m);

private:
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module68Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module68Proxy> proxy;
};

class Module68Mediator : public WindowMediator<Module68Window> {
public:
    static constexpr const char* NAME = names::kModule68MediatorName;
    explicit Module68Mediator(Module68Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Shows the board of Module69's group matches (made on first use).
void ShowModule68Panel();

void RegisterModule68();
// Registers its test scenes (client --scene list names them).
void RegisterModule68Scenes();
// Whether Module68's window is open: the scene's information popup then
// keeps its state notification back.
class Module68InfoPopupHost final : public scene::IInfoPopupHost {
public:
    bool Module68WindowOpen() const override;
};

// The windows the arena switch closes and opens, and the information
// popup's host.
void InstallModule68Services();

}  // namespace features
