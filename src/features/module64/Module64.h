// Module64, the attribute reroll of a worn item: its notifications and
// bodies, its proxy (the item query, the reroll and the apply with their
// three replies), its command and its mediator. The windows are
// Module64Window.h; the shared state is features/module64/Module64State.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/items/ItemListPanel.h"
#include "features/module64/Module64Names.h"
#include "features/module64/Module64State.h"
#include "features/windows/WindowMediator.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class Msg0675;
class Msg0684;
class Msg0697;
}  // namespace net

namespace features {

class Module64Window;

// The item query: the mode (0 the first window, 1 the second) and the item;
// the item list panel sends it for a tapped item.
using Module64QueryBody = Module64ItemQuery;
struct Module64RerollBody {
    int32_t itemId = 0, itemA = 0, itemB = 0, progressFull = 0, mode = 0, autoBuy = 0;
    std::vector<int32_t> lockedRows;
};
struct Module64ApplyBody {
    int32_t itemId = 0, applyItemB = 0, itemA = 0, mode = 0;
    int32_t itemB = 0;  // the chosen set; sent in mode 1 only
    std::vector<int32_t> lockedRows;
};
struct Module64ItemInfoBody {
    int32_t itemId = 0, mode = 0, progress = 0;
    std::vector<Module64Set> rows;
};
struct Module64RerollResultBody {
    int32_t itemId = 0, progressFull = 0, progress = 0;
    std::vector<Module64Set> rows;
    std::pair<int32_t, int32_t> pairA{}, pairB{};
    int32_t valueA = 0, valueB = 0;
};
struct Module64ApplyResultBody {
    int32_t itemId = 0;
    std::optional<Module64Set> rows;  // none: the reply carried no set
};

struct Module64Note {
    static constexpr framework::NotificationDef<Module64RerollBody> Reroll{names::kModule64RerollNote};
    static constexpr framework::NotificationDef<Module64ApplyBody> Apply{names::kModule64ApplyNote};
    static constexpr framework::NotificationDef<Module64ItemInfoBody> ItemInfo{names::kModule64ItemInfoNote};
    static constexpr framework::NotificationDef<Module64RerollResultBody> RerollResult{
        names::kModule64RerollResultNote};
    static constexpr framework::NotificationDef<Module64ApplyResultBody> ApplyResult{names::kModule64ApplyResultNote};
    static constexpr framework::NotificationDef<> LocksChanged{names::kModule64LocksChangedNote};
};

class Module64Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule64ProxyName;

    Module64Proxy();

    void SendQueryItem(const Module64QueryBody& body);
    void SendReroll(const Module64RerollBody& body);
    void SendApply(const Module64ApplyBody& body);

    void OnItemInfo(const net::Msg0684& m);
    void OnRerollResult(const net::Msg0675& m);
    void OnApplyResult(const net::Msg0697& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module64Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module64Proxy> proxy;
};

class Module64Mediator : public WindowMediator<Module64Window> {
public:
    static constexpr const char* NAME = names::kModule64MediatorName;
    explicit Module64Mediator(Module64Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// An item's id text as the requests carry it (0 for a text that is no
// 32-bit number).
int32_t Module64ItemId(const framework::ItemData& item);

void RegisterModule64();
// Registers its test scenes (client --scene list names them).
void RegisterModule64Scenes();

}  // namespace features
