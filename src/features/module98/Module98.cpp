/*
 * Links the level feature with the server. A request notification reaches Module98Command, which
 * calls the proxy; the proxy sends a message or a bare command id on the main connection, and
 * replies come back to its On... handlers. The status reply replaces the shared record in
 * Module98State, while the other handlers mostly pass the news on as notifications or show a
 * notice. RegisterModule98 has to fill the command and proxy slots before any of this runs, and
 * the top-up window reads the same record through a service.
 */
#include "features/module98/Module98.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module98/Module98Names.h"
#include "features/module98/Module98Window.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0184.h"
#include "net/messages/Msg0185.h"
#include "net/messages/Msg0208.h"
#include "net/messages/Msg0449.h"
#include "net/messages/Msg0450.h"
#include "net/messages/Msg0528.h"
#include "net/messages/Msg0667.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1116.h"

namespace features {

namespace n = names;
using framework::AppFacade;
using framework::TextTable;

Module98Proxy::Module98Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module98Proxy::OnRegister() {
    // Binds the handlers once, however often the proxy is registered.
    if (listening_) return;
    listening_ = true;
    using framework::OnPacketReply;
    using framework::OnReply;
    // Handlers that take the raw packet need their reply id given here; the typed ones are bound
    // by the message class in their signature.
    OnPacketReply(this, n::kModule98DetailAckReplyId, &Module98Proxy::OnDetailAck);
    OnReply(this, &Module98Proxy::OnStatus);
    OnReply(this, &Module98Proxy::OnItemList);
    OnPacketReply(this, n::kModule98ItemsClaimedReplyId, &Module98Proxy::OnItemsClaimed);
    OnPacketReply(this, n::kModule98RefreshNeededReplyId, &Module98Proxy::OnRefreshNeeded);
    OnReply(this, &Module98Proxy::OnClaimResult);
    OnPacketReply(this, n::kModule98IgnoredReplyId, &Module98Proxy::OnIgnored);
    OnReply(this, &Module98Proxy::OnClaimRefused);
    OnReply(this, &Module98Proxy::OnLevelUp);
}

void Module98Proxy::Send(net::MessageBase& message) { SendOnMainConnection(connection_, message); }
void Module98Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module98Proxy::RequestDetail() { SendCommand(n::kModule98DetailCommand); }
void Module98Proxy::RequestAll() {
    RequestDetail();
    SendCommand(n::kModule98AllCommand);
}
void Module98Proxy::ClaimLevel(int32_t level) {
    net::Msg0184 m;
    m.levelId = level;
    Send(m);
}
void Module98Proxy::ClaimItems(int32_t level) {
    net::Msg0450 m;
    // The message takes a list of ids, and a claim puts exactly one level in it.
    m.ids.push_back(level);
    Send(m);
}
void Module98Proxy::OpenWindow() {
    framework::WindowOpenRequest request;
    request.windowName = n::kModule98Name;
    request.mode = 1;
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, request);
}

// The acknowledgement of the detail asks for the whole record only: asking
// for the detail again would be acknowledged again, without end.
void Module98Proxy::OnDetailAck(const framework::NetPacket&) {
    Module98State::active = true;
    SendCommand(n::kModule98AllCommand);
}

void Module98Proxy::OnStatus(const net::Msg0185& m) {
    // Filled as a new object and not by editing the current one, so whoever still holds the old
    // pointer keeps a consistent record.
    auto record = std::make_shared<Module98Record>();
    record->level = m.level;
    record->value2 = m.value2;
    record->value3 = m.value3;
    record->value4 = m.value4;
    record->value5 = m.value5;
    record->value6 = m.value6;
    record->value11 = m.value11;
    record->required = m.required;
    record->current = m.current;
    for (size_t i = 0; i < m.levelRewards.size(); ++i) {
        const auto& entry = m.levelRewards[i];
        // Null entries are dropped, so a position in levelRewards need not match the reply's:
        // levels 100, null, 102 leave 102 at index 1. Look a level up by its LevelId.
        if (!entry) continue;
        Module98LevelRewards level;
        level.LevelId = entry->levelId;
        level.RewardState = entry->rewardState;
        for (size_t k = 0; k < entry->rewards.size(); ++k) {
            const auto& r = entry->rewards[k];
            if (r) level.Rewards.push_back({r->index, r->itemId, r->amount, r->state});
        }
        record->levelRewards.push_back(std::move(level));
    }
    // State is stored before the two notifications go out, because their receivers may read it at
    // once.
    Module98State::current = record;
    // Level 0 switches the feature off again, even after the detail's acknowledgement had set it
    // active.
    Module98State::active = m.level != 0;
    framework::Send(*this, PayNotes::Module98Status);
    framework::Send(*this, Module98Note::Level, m.level);
}

void Module98Proxy::OnItemList(const net::Msg0449& m) {
    std::vector<Module98Item> items;
    // Null entries are skipped; an empty list is still sent, so receivers can clear what they
    // show.
    for (size_t i = 0; i < m.entries.size(); ++i)
        if (const auto& e = m.entries[i]) items.push_back({e->first, e->second});
    framework::Send(AppFacade::Instance(), Module98Note::ItemList, items);
}

void Module98Proxy::OnItemsClaimed(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module98Note::ItemsClaimed);
}

void Module98Proxy::OnRefreshNeeded(const framework::NetPacket&) {
    // Takes the way round through Module98Command, which answers this notification with
    // RequestAll.
    framework::Send(AppFacade::Instance(), PayNotes::Module98Request0804);
}

void Module98Proxy::OnClaimResult(const net::Msg0208& m) {
    // A positive result ends here without a notice. Zero or below asks for the whole state again,
    // sends level 0 and shows the text.
    if (m.claimResult > 0) return;
    RequestAll();
    framework::Send(*this, Module98Note::Level, 0);
    ShowNotice(TextTable::GetTextById(107603));
}

void Module98Proxy::OnIgnored(const framework::NetPacket&) {}

std::string Module98Proxy::RefusalText(int32_t reason) {
    switch (reason) {
        case 103:
            return TextTable::GetTextById(107601);
        case 102:
            return TextTable::GetTextById(107600);
        case 100:
        case 101:
            return TextTable::GetTextById(107599);
        // An unknown reason adds nothing, so the notice then consists of the general refusal text
        // alone.
        default:
            return "";
    }
}

void Module98Proxy::OnClaimRefused(const net::Msg0528& m) {
    ShowNotice(TextTable::GetTextById(107602) + RefusalText(m.reason));
}

void Module98Proxy::OnLevelUp(const net::Msg0667& m) {
    // Level ids count from 0 within their hundred: 109 % 100 + 1 shows as 10.
    ShowNotice(TextFormat(TextTable::GetTextById(110429), {std::to_string(m.newLevel % 100 + 1)}));
    // Written before the notifications so that their receivers find the new level on the
    // character. Without a local player the store is skipped, but the notifications still go out.
    if (auto& own = framework::DataManager::Instance().LocalPlayer) Module98LevelOf(*own) = m.newLevel;
    framework::Send(*this, Module98Note::LevelUp);
    framework::Send(*this, Module98Note::Level, m.newLevel);
    framework::Send(AppFacade::Instance(), Module98Note::FocusLevel, m.newLevel);
    // An optional service, called last, when level and notifications are done.
    if (auto* neighbours = engine::Service<IModule98Neighbours>::Find()) neighbours->AfterLevelUp();
}

// ---------------------------------------------------------------- command

void Module98Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and kept; while none is found the notification is
    // dropped and the next one looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module98Proxy>();
    if (!proxy) return;
    using N = Module98Note;
    // Gives a pointer to the body, or null when the notification is another one. The branches
    // below test the pointer and not the number, so a level or value of 0 is still carried out.
    const auto body = [&](const auto& def) {
        return def.Matches(notification) ? framework::BodyOf(def, notification) : nullptr;
    };
    if (PayNotes::Module98Request0804.Matches(notification)) {
        proxy->RequestAll();
    } else if (const int32_t* level = body(N::ClaimLevel)) {
        proxy->ClaimLevel(*level);
    } else if (const int32_t* value = body(N::ChooseValue)) {
        proxy->SetChosenValue(*value);
    } else if (const int32_t* items = body(N::ClaimItems)) {
        proxy->ClaimItems(*items);
    }
}

namespace {

// The top-up window's level panel reads the record of the last reply.
class PayLevelSource final : public IPayWindowSource {
public:
    std::optional<PayLevelRecord> LevelRecord() const override {
        const auto& record = Module98State::current;
        // Before the first status reply there is no record, and the window gets an empty optional
        // and not zeros.
        if (!record) return std::nullopt;
        return PayLevelRecord{record->level, record->required, record->current};
    }
};

}  // namespace

void InstallModule98Services() {
    // Static because the service is handed only its address.
    static PayLevelSource levels;
    engine::Service<IPayWindowSource>::Install(&levels);
}

void RegisterModule98() {
    using N = Module98Note;
    // Only names listed here lead to Execute, so a new branch there needs its name added here too.
    framework::AppFacade::SetCommandEntry<Module98Command>(
        framework::CommandSlot::Module98Command,
        {PayNotes::Module98Request0804.Name(), N::ClaimLevel.Name(), N::ChooseValue.Name(), N::Fourth.Name(),
         N::ClaimItems.Name(), N::Sixth.Name()});
    framework::AppFacade::SetProxyEntry<Module98Proxy>(framework::ProxySlot::Module98Proxy);
    RegisterModule98Window();
}

}  // namespace features
