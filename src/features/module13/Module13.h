// Module13, the levelling track kept by the server: seven chapters of ten
// steps, each step raising one stat, and four reward nodes along the way.
// Its notifications, its proxy (the state request, the node request, the
// upgrade and the claim; the state, node and action replies), its command
// and its configuration (the main table, the reward-rule table shared with
// Module12, reward descriptions and the cost of a range of steps). The
// windows are in Module13Window.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/module13/Module13Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0922;
class Msg0923;
}  // namespace net

namespace features {

struct Module13Note {
    // Requests (the windows send them; the command turns them into requests).
    static constexpr framework::NotificationDef<> RequestInfo{"Module13Note.RequestInfo"};
    static constexpr framework::NotificationDef<int32_t> RequestNode{"Module13Note.RequestNode"};
    static constexpr framework::NotificationDef<bool> Upgrade{"Module13Note.Upgrade"};
    static constexpr framework::NotificationDef<int32_t> Claim{"Module13Note.Claim"};
    // Replies.
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0922>> InfoReceived{
        "Module13Note.InfoReceived"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0923>> NodeReceived{
        "Module13Note.NodeReceived"};
    static constexpr framework::NotificationDef<> ActionDone{"Module13Note.ActionDone"};
};

// The reward ids of the four nodes: node i is kFirstRewardId + i.
inline constexpr int32_t kModule13FirstRewardId = names::kModule13FirstRewardId;
inline constexpr int32_t kModule13NodeCount = names::kModule13NodeCount;

class Module13Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module13Proxy";

    Module13Proxy();
    void RequestInfo();
    void RequestNode(int32_t rewardId);
    void Upgrade(bool autoTopUp);
    void Claim(int32_t rewardId);

    void OnInfo(const framework::NetPacket& packet);
    void OnNode(const framework::NetPacket& packet);
    void OnActionDone(const framework::NetPacket& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module13Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module13Proxy> proxy;
};

class Module13Config {
public:
    // The main table, fetched once (a table that is not an object stays
    // unset and is asked for again).
    static const framework::JsonValue* Table();
    // The rule table, asked for on every call.
    static const framework::JsonValue* RuleTable();

    // Step n (completed steps before it): item count, currency, stat key and
    // value; a missing number is 0, a missing key empty.
    static int32_t StepItemCount(int32_t n);
    static int32_t StepCurrency(int32_t n);
    static std::string StepStatKey(int32_t n);
    static int32_t StepStatValue(int32_t n);
    static int32_t LastLevel();
    // The ten [x, y] pairs of a chapter, or null.
    static const framework::JsonValue* ChapterPath(int32_t chapter);
    // The point of step digit d in the chapter, or null.
    static const framework::JsonValue* StepPoint(int32_t chapter, int32_t digit);

    // The lines of the reward's keys at the level (the current or the next
    // line format) put into the reward's template. A reward without a key
    // list raises std::runtime_error.
    static std::string DescribeReward(int32_t rewardId, int32_t level, bool current);
    // Enough currency and cost items for every step from the state's level up
    // to the target, with the holdings given.
    static bool CanAffordUpTo(const net::Msg0922& state, int32_t target, int64_t currency, int64_t items);
    // The same with the own wallet (currency kind 4) and the held cost items.
    static bool CanAffordUpTo(const net::Msg0922& state, int32_t target);

    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table_;
    static inline std::shared_ptr<const framework::JsonValue> ruleTable_;
};

// Held count of an item id, as the item catalog reports it (0 without the
// bag list or the item).
int32_t Module13HeldCount(const char* itemId);

// The command for its four names, the proxy, the windows.
void RegisterModule13();
// Registers its test scenes (client --scene list names them).
void RegisterModule13Scenes();

}  // namespace features
