// Module41, groups of entries with progress and claimable rewards: the
// per-entry record, the configuration accessor, the proxy (the list
// request, the claim, the list reply, the acknowledgement that asks for the
// list again, the reached-entry notice), the command, the mediator, the
// floating notices and the module's static state. The window is
// Module41Window.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module41/Module41Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace framework {
class IConnection;
class LoadParam;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0218;
class Msg0219;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace features {

class Module41Window;

struct Module41EntryState {
    int32_t GroupId = 0;
    int32_t EntryId = 0;
    int32_t Progress = 0;
    int32_t Completed = 0;
    int32_t State = 0;
};

struct Module41ListBody {
    int32_t value = 0;
    std::vector<Module41EntryState> entries;
};
struct Module41ClaimBody {
    int32_t groupId = 0;
    int32_t entryId = 0;
};
struct Module41NoticeBody {
    int32_t groupId = 0;
    int32_t entryId = 0;
};

struct Module41Note {
    static constexpr framework::NotificationDef<> RequestList{"Module41Note.RequestList"};
    static constexpr framework::NotificationDef<Module41ClaimBody> Claim{"Module41Note.Claim"};
    static constexpr framework::NotificationDef<Module41ListBody> ListReceived{"Module41Note.ListReceived"};
    static constexpr framework::NotificationDef<int32_t> SelectGroup{"Module41Note.SelectGroup"};
};

class Module41Data {
public:
    static const framework::JsonValue* GetTable();
    static void ResetForTests() { table_.reset(); }

private:
    static inline std::shared_ptr<const framework::JsonValue> table_;
};

class Module41Notice : public std::enable_shared_from_this<Module41Notice> {
public:
    static constexpr int32_t kSpacing = 130;
    static constexpr int32_t kBaseY = -170;
    static constexpr float kLife = 70;
    static constexpr int32_t kTickInterval = 2;

    const framework::JsonValue* Table = nullptr;
    Module41NoticeBody Body;
    engine::Handle<uikit::UIAtlasSprite> Plate;
    engine::Handle<uikit::UIRenderPanel> Panel;
    engine::Handle<uikit::UILabel> TextLabel;
    std::string EntryName;
    engine::Handle<engine::GameObject> NoticeObject;
    engine::Handle<engine::GameObject> Effect;
    int32_t EntryIndex = -1;
    // The bundle path of the effect while its load is on the way or its
    // bundle is held; released once.
    std::string EffectPath;

    static std::shared_ptr<Module41Notice> Create();
    static inline std::shared_ptr<Module41Notice> Current;

    // The entry number within its group minus one; none when both values
    // are 0 (there is no entry number then).
    static std::optional<int32_t> EntryIndexOf(int32_t group, int32_t entry);
    // The group a tap opens the window on.
    static int32_t GroupOf(int32_t group, int32_t entry);

    void Setup(const Module41NoticeBody& body);
    void OnClick(engine::GameObject*);
    void OnEffectLoaded(framework::LoadParam& loaded);
    void Dispose();
    static void Tick();
};

struct Module41State {
    static inline std::map<uikit::UIRenderPanel*, float> PanelLife;
    static inline std::vector<std::shared_ptr<Module41Notice>> Notices;
    static inline bool TickActive = false;
    static inline int32_t PendingGroup = -1;

    static std::string FormatReward(const std::string* kind, const std::string& id, int32_t count,
                                    uikit::UILabel* label);
    static void ResetForTests();
};

class Module41Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule41ProxyName;
    Module41Proxy();
    void RequestList();
    void SendClaim(const Module41ClaimBody& body);
    void OnList(const net::Msg0219& m);
    void OnRefreshNeeded(const framework::NetPacket& packet);
    void OnEntryNotice(const net::Msg0218& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module41Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module41Proxy> proxy;
};

class Module41Mediator : public WindowMediator<Module41Window> {
public:
    static constexpr const char* NAME = names::kModule41MediatorName;
    explicit Module41Mediator(Module41Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule41();
// Registers its test scenes (client --scene list names them).
void RegisterModule41Scenes();

}  // namespace features
