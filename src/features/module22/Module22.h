// Module22, the group contest: its notifications, its proxy (23 requests on
// the main connection and 30 reply handlers: status replies refresh, open
// windows and show notices, data replies go on as notifications, pushed
// records are stored in features/module22/Module22Data.h or handed to the
// panels), its command and the mediators of the main and detail windows.
// The windows and panels are in Module22Windows.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module22/Module22Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0327;
class Msg0794;
class Msg0797;
class Msg0800;
class Msg0805;
class Msg0807;
class Msg0828;
class Msg0866;
class Msg0867;
class Msg0868;
class Msg0869;
class Msg0870;
class Msg0872;
class Msg0874;
class Msg0875;
class Msg0876;
class Msg0878;
class Msg0884;
}  // namespace net

namespace features {

// The request notifications the command turns into requests. Their bodies
// are untyped, as the senders box them: "ignored" bodies are not read, "any"
// bodies are read by their text form, lists are std::vector<std::string> or
// std::vector<engine::Value> (Module22Command.cpp tells each case).
struct Module22Request {
    static constexpr const char* Request1515 = "Module22.Request1515";
    static constexpr const char* Request1701 = "Module22.Request1701";
    static constexpr const char* Send0795 = "Module22.Send0795";
    static constexpr const char* Send0806 = "Module22.Send0806";
    static constexpr const char* Request1501 = "Module22.Request1501";
    static constexpr const char* Send0796 = "Module22.Send0796";
    static constexpr const char* Send0798 = "Module22.Send0798";
    static constexpr const char* Request1505 = "Module22.Request1505";
    static constexpr const char* Send0801 = "Module22.Send0801";
    static constexpr const char* Send0803 = "Module22.Send0803";
    static constexpr const char* Send0802 = "Module22.Send0802";
    static constexpr const char* Send0804 = "Module22.Send0804";
    static constexpr const char* Send0829 = "Module22.Send0829";
    static constexpr const char* Request1513 = "Module22.Request1513";
    static constexpr const char* Request1514 = "Module22.Request1514";
    static constexpr const char* Send0877 = "Module22.Send0877";
    static constexpr const char* Request1516 = "Module22.Request1516";
    static constexpr const char* Request1520 = "Module22.Request1520";
    static constexpr const char* Send0883 = "Module22.Send0883";
    static constexpr const char* Send0871 = "Module22.Send0871";
    static constexpr const char* Request1518 = "Module22.Request1518";
    static constexpr const char* Send0873 = "Module22.Send0873";

    // The 23 names in the command's case order.
    static const std::vector<std::string>& All();
};

// The notifications the proxy sends with the decoded replies. A reply
// forwarded "with a field" carries the whole decoded message; its readers
// take that field.
struct Module22Note {
    template <class M>
    using Rec = std::shared_ptr<M>;
    static constexpr framework::NotificationDef<Rec<net::Msg0794>> Got0794{"Module22Note.Got0794"};
    static constexpr framework::NotificationDef<Rec<net::Msg0805>> Got0805{"Module22Note.Got0805"};
    static constexpr framework::NotificationDef<Rec<net::Msg0870>> Got0870{"Module22Note.Got0870"};
    static constexpr framework::NotificationDef<Rec<net::Msg0797>> Got0797{"Module22Note.Got0797"};
    static constexpr framework::NotificationDef<> ActionDone{"Module22Note.ActionDone"};
    static constexpr framework::NotificationDef<Rec<net::Msg0807>> Got0807{"Module22Note.Got0807"};
    static constexpr framework::NotificationDef<Rec<net::Msg0800>> Got0800{"Module22Note.Got0800"};
    static constexpr framework::NotificationDef<Rec<net::Msg0872>> Got0872{"Module22Note.Got0872"};
    static constexpr framework::NotificationDef<Rec<net::Msg0875>> Got0875{"Module22Note.Got0875"};
    static constexpr framework::NotificationDef<Rec<net::Msg0878>> Got0878{"Module22Note.Got0878"};
    static constexpr framework::NotificationDef<Rec<net::Msg0874>> Got0874{"Module22Note.Got0874"};
    // The stage value the bracket hands the detail window (its text form
    // is read as a decimal number).
    static constexpr const char* SetValue = "Module22Note.SetValue";
};

// The number conversions of the command's bodies. Each throws on a value it
// cannot read (std::invalid_argument, std::out_of_range).
struct Module22Body {
    // The value's text form as a decimal number.
    static int32_t T32(const engine::Value& v);
    static int64_t T64(const engine::Value& v);
    // A number converted, a text parsed, null as 0.
    static int32_t N32(const engine::Value& v);
    static int64_t N64(const engine::Value& v);
};

class Module22Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule22ProxyName;

    // Empties Module22Data (made at start-up, so each login starts clean),
    // then registers the 30 reply handlers. Every handler, pushed records
    // included, acts only on result code 0.
    Module22Proxy();

    void Request1515();
    void Request1701();
    void Send0795(int32_t number, const std::string& name);
    void Send0806(int64_t id);
    void Request1501();
    void Send0796(int32_t a, int32_t b);
    void Send0798(int64_t id);
    void Request1505();
    void Send0801(int64_t id, int32_t value);
    void Send0803(int64_t id);
    void Send0802(int64_t id);
    void Send0804(int32_t page);
    void Send0827(const std::string& text);
    void Send0829(int64_t id, int32_t value);
    void Request1513();
    void Request1514();
    void Send0877(int32_t page);
    void Request1516();
    void Request1520();
    void Send0883(int32_t value);
    void Send0871(int32_t value, int64_t id, int32_t amount);
    void Request1518();
    void Send0873(int32_t stage, int64_t first, int64_t second);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    // A pushed state or record acts whatever its result code; a reply only on 0.
    void AddStatus(int32_t id, void (Module22Proxy::*effect)(), bool pushed = false);
    template <class M>
    void AddRecord(void (Module22Proxy::*handler)(std::shared_ptr<M>), bool pushed = false);

    // Status effects.
    void OnReply01();
    void OnReply03();
    void OnRefresh();
    void OnReply09();
    void OnReply10();
    void OnReply14();
    void OnReply16();
    void OnReply25();
    void OnReply26();
    void OnReply30();
    // Data and pushed records.
    void On0794(std::shared_ptr<net::Msg0794> m);
    void On0797(std::shared_ptr<net::Msg0797> m);
    void On0805(std::shared_ptr<net::Msg0805> m);
    void On0800(std::shared_ptr<net::Msg0800> m);
    void On0807(std::shared_ptr<net::Msg0807> m);
    void On0870(std::shared_ptr<net::Msg0870> m);
    void On0872(std::shared_ptr<net::Msg0872> m);
    void On0874(std::shared_ptr<net::Msg0874> m);
    void On0875(std::shared_ptr<net::Msg0875> m);
    void On0878(std::shared_ptr<net::Msg0878> m);
    void On0884(std::shared_ptr<net::Msg0884> m);
    void On0828(std::shared_ptr<net::Msg0828> m);
    void On0866(std::shared_ptr<net::Msg0866> m);
    void On0867(std::shared_ptr<net::Msg0867> m);
    void On0868(std::shared_ptr<net::Msg0868> m);
    void On0869(std::shared_ptr<net::Msg0869> m);
    void On0876(std::shared_ptr<net::Msg0876> m);

    std::shared_ptr<framework::IConnection> connection_;
};

class Module22Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module22Proxy> proxy;
};

class Module22MainWindow;

class Module22MainMediator : public WindowMediator<Module22MainWindow> {
public:
    static constexpr const char* NAME = names::kModule22MainMediatorName;

    explicit Module22MainMediator(Module22MainWindow* window);
    Module22MainWindow* View() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Opens a window of the module by its registry name (parameter, mode, zero
// position).
void Module22Open(const std::string& window, int32_t parameter = 0, int32_t mode = 0);
// A notice through the game's notice service.
void Module22Notice(const std::string& text);
// Sends one of the request notifications through the facade.
void Module22Send(const char* name, engine::Value body = {});

void RegisterModule22();
// Registers its test scenes (client --scene list names them).
void RegisterModule22Scenes();
// Module70's stage query and entry request through the command.
void InstallModule22Services();

}  // namespace features
