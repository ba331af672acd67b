/*
 * Carries a page change or a purchase from the notification that asks for it to the server, and
 * the answer back to the window. Module91Command hands both kinds of request to Module91Proxy,
 * which sends Msg0553 for an offer and Msg0555 for a purchase. An offer comes back as Msg0554 and
 * is stored in the static fields of Module91State; a purchase result comes back as Msg0556 and
 * becomes effect names for the window. Module91Mediator passes the resulting notifications to the
 * window, and a finished purchase makes it request the current page's offer again. The state holds
 * one offer at a time, so a new one overwrites the last.
 */
#include "features/module91/Module91.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module91/Module91Names.h"
#include "features/module91/Module91Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0553.h"
#include "net/messages/Msg0554.h"
#include "net/messages/Msg0555.h"
#include "net/messages/Msg0556.h"
#include "net/messages/Msg1014.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;

// The position in each of these arrays is the page number and member 0 is the fallback, so their
// order must stay in step.
constexpr const char* kSlotNames[5] = {n::kModule91SlotName0, n::kModule91SlotName1, n::kModule91SlotName2,
                                       n::kModule91SlotName3, n::kModule91SlotName4};
constexpr const char* kAltSlotNames[5] = {n::kModule91AltSlotName0, n::kModule91AltSlotName1, n::kModule91AltSlotName2,
                                          n::kModule91AltSlotName3, n::kModule91AltSlotName4};
constexpr const char* kPageNames[5] = {n::kModule91PageName0, n::kModule91PageName1, n::kModule91PageName2,
                                       n::kModule91PageName3, n::kModule91PageName4};
constexpr const char* kPageKeys[5] = {n::kModule91PageKey0, n::kModule91PageKey1, n::kModule91PageKey2,
                                      n::kModule91PageKey3, n::kModule91PageKey4};

// Index 1-4 names its member, any other index the default one.
std::string Member(const char* const (&set)[5], int32_t index) {
    // The unsigned compare checks both ends at once: index 0 becomes 4294967295 and index 5
    // becomes 4, neither below 4, so both give set[0], while index 3 becomes 2 and gives set[3].
    return uint32_t(index - 1) < 4u ? set[index] : set[0];
}

// A member 1-4 gives its index, the default member and other texts 0.
int32_t IndexOf(const char* const (&set)[5], const std::string* name) {
    if (!name) return 0;
    static std::map<std::string, int32_t> tables[2];
    // There is one lookup table for kSlotNames and one for the other set passed in, kPageKeys. A
    // third set would share the second table and find the page keys in it, so it needs a table of
    // its own.
    std::map<std::string, int32_t>& table = &set == &kSlotNames ? tables[0] : tables[1];
    if (table.empty())
        for (int32_t i = 0; i < 5; ++i) table[set[i]] = i;
    auto it = table.find(*name);
    return it != table.end() && it->second >= 1 && it->second <= 4 ? it->second : 0;
}

}  // namespace

// ---------------------------------------------------------------- state

std::string Module91State::SlotName(int32_t index) { return Member(kSlotNames, index); }
std::string Module91State::AltSlotName(int32_t index) { return Member(kAltSlotNames, index); }
std::string Module91State::PageName(int32_t index) { return Member(kPageNames, index); }
int32_t Module91State::SlotIndex(const std::string* name) { return IndexOf(kSlotNames, name); }
int32_t Module91State::PageIndex() { return IndexOf(kPageKeys, &pageKey); }

// The page texts have consecutive ids: page 3 reads 102205 + 3 = 102208, while -1 and 5 both fall
// back to 102205.
std::string Module91State::PageText(int32_t index) {
    const int32_t i = index >= 0 && index < kPageCount ? index : 0;
    return framework::TextTable::GetTextById(kFirstPageText + i);
}

void Module91State::ResetForTests() {
    firstPrice = secondPrice = firstCount = secondCount = rewardAmount = 0;
    rewardItem.reset();
    // -1 means that no purchase is waiting for its result; 0 and 1 are the two purchase modes.
    pendingPurchaseMode = -1;
    pageKey = n::kModule91PageKey0;
}

// ---------------------------------------------------------------- proxy

Module91Proxy::Module91Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module91Proxy::OnRegister() {
    // Registering again must not add the two reply handlers a second time.
    if (listening_) return;
    listening_ = true;
    framework::OnPacketReply(this, net::Msg0554::kMessageId, &Module91Proxy::OnOffer, framework::ReplyCodes::Any);
    framework::OnPacketReply(this, net::Msg0556::kMessageId, &Module91Proxy::OnPurchaseResult,
                             framework::ReplyCodes::Any);
}

// Returns as soon as the request is sent. The answer arrives later in OnOffer, so callers must not
// expect new prices in Module91State after this call.
void Module91Proxy::RequestOffer(int32_t pageIndex) {
    net::Msg0553 m;
    m.pageIndex = pageIndex;
    SendOnMainConnection(connection_, m);
}

void Module91Proxy::RequestPurchase(const Module91PurchaseArgs* args) {
    if (!args) return;
    net::Msg0555 m;
    m.pageIndex = args->pageIndex;
    m.purchaseMode = args->purchaseMode;
    SendOnMainConnection(connection_, m);
}

void Module91Proxy::OnOffer(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) {
        engine::Debug::Log(std::to_string(packet.ResultCode()));
        return;
    }
    if (auto m = framework::MessageHub::Deserialize<net::Msg0554>(packet.Payload())) ApplyOffer(*m);
}

// Copies the offer into the shared state and builds the reward item from one of two sources, then
// announces it. The numbers are stored before the item is looked at, so they change even when the
// method returns early.
void Module91Proxy::ApplyOffer(const net::Msg0554& m) {
    Module91State::firstPrice = m.cost;
    Module91State::secondPrice = m.secondPrice;
    Module91State::firstCount = m.firstCount;
    Module91State::secondCount = m.secondCount;
    Module91State::rewardAmount = m.rewardAmount;
    // Without an item the method stops here, and no OfferUpdated is sent.
    if (!m.item) return;
    const std::string id = std::to_string(m.item->itemId);
    std::shared_ptr<framework::ItemData> item;
    // A reward with its own amount is built by hand from the id alone. With rewardAmount 50 and
    // itemId 200001 it gets the text "200001", that id's icon, frame 4 and a count of 50.
    if (m.rewardAmount != 0) {
        item = std::make_shared<framework::ItemData>();
        item->IdText = id;
        item->iconPath =
            framework::AssetPaths::BundlePathMapped(ui::ItemUtil::kIconAtlas, id, ui::ItemUtil::kIconFolder);
        item->quality = kOwnIconFrame;
        item->count = m.rewardAmount;
    } else {
        // A lookup that throws is treated like one that finds nothing, so an unknown id cannot
        // break the handling of the reply.
        try {
            item = ui::ItemUtil::GetItemData(id);
        } catch (const std::exception&) {}
        // An id the catalog does not know keeps the reward shown before.
        if (!item) return;
        item->number4 = m.item->state;
        item->count = m.item->amount;
    }
    Module91State::rewardItem = item;
    // Sent last, because the panel's refresh reads the reward and the prices straight from the
    // state.
    framework::Send(framework::AppFacade::Instance(), Module91Note::OfferUpdated);
}

void Module91Proxy::OnPurchaseResult(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) return;
    if (auto m = framework::MessageHub::Deserialize<net::Msg0556>(packet.Payload())) ApplyPurchaseResult(*m);
}

void Module91Proxy::ApplyPurchaseResult(const net::Msg0556& m) {
    auto& facade = framework::AppFacade::Instance();
    // The extra effect does not depend on the price used: a resultKind of 2 after a first-price
    // purchase sends result_extra and then result_first, while a resultKind of 1 sends
    // result_first alone.
    if (m.resultKind != 1) framework::Send(facade, Module91Note::PageSwitch, std::string(n::kModule91ExtraEffect));
    if (Module91State::pendingPurchaseMode == 0)
        framework::Send(facade, Module91Note::PageSwitch, std::string(n::kModule91FirstPriceEffect));
    else if (Module91State::pendingPurchaseMode == 1)
        framework::Send(facade, Module91Note::PageSwitch, std::string(n::kModule91SecondPriceEffect));
    // Reset after the effect has been chosen by it. A result that arrives with the mode at -1
    // shows no price effect but still ends in PurchaseDone.
    Module91State::pendingPurchaseMode = -1;
    framework::Send(facade, Module91Note::PurchaseDone);
}

// ---------------------------------------------------------------- command

void Module91Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. While none is registered the notification
    // is dropped.
    if (!proxy) proxy = framework::RetrieveProxy<Module91Proxy>();
    if (!proxy) return;
    if (Module91Note::PageIndex.Matches(notification)) {
        // The pointer is tested, not the number, because page 0 is a valid request.
        if (const int32_t* page = framework::TryBodyOf(Module91Note::PageIndex, notification))
            proxy->RequestOffer(*page);
    } else if (Module91Note::Purchase.Matches(notification)) {
        // The body may be null here, as RequestPurchase ignores null arguments.
        proxy->RequestPurchase(framework::BodyOf(Module91Note::Purchase, notification));
    }
}

// ---------------------------------------------------------------- mediator

Module91Mediator::Module91Mediator(Module91Window* window) : WindowMediator(NAME, window) {}

// PageIndex and Purchase are left out on purpose of this list: they are requests, and
// Module91Command handles them.
std::vector<std::string> Module91Mediator::ListNotificationInterests() {
    return {Module91Note::OfferUpdated.Name(), Module91Note::PurchaseDone.Name(), Module91Note::PageSwitch.Name()};
}

void Module91Mediator::HandleNotification(framework::INotification& notification) {
    Module91Window* window = Window();
    if (!window) return;
    if (Module91Note::OfferUpdated.Matches(notification)) {
        window->RefreshPanel();
    } else if (Module91Note::PurchaseDone.Matches(notification)) {
        // A purchase changes the counts, so the offer is fetched anew instead of being adjusted
        // locally.
        window->RequestCurrentOffer();
    } else if (const std::string* name = framework::TryBodyOf(Module91Note::PageSwitch, notification)) {
        window->ShowPage(*name);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule91() {
    framework::AppFacade::SetCommandEntry<Module91Command>(
        framework::CommandSlot::Module91Command, {Module91Note::PageIndex.Name(), Module91Note::Purchase.Name()});
    framework::AppFacade::SetProxyEntry<Module91Proxy>(framework::ProxySlot::Module91Proxy);
    framework::WindowNames::Provide(n::kModule91WindowName, "Module91");
    framework::WindowNames::Provide(n::kModule91RulesPopupName, "Module91");
    // Invoke and CancelInvoke find a method by its text name, so the delayed methods are
    // registered here under the same constants their callers use.
    engine::Class<Module91Window>(n::kModule91WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule91RemoveEffectMethod, &Module91Window::RemoveOldestEffect);
    engine::Class<Module91RulesPopup>(n::kModule91RulesPopupName).Base<ui::WindowBase>();
    engine::Class<Module91PageSelector>(n::kModule91SelectorName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule91AnnounceMethod, &Module91PageSelector::AnnouncePage);
    engine::Class<Module91OfferPanel>(n::kModule91PanelName).Base<engine::MonoBehaviour>();
}

}  // namespace features
