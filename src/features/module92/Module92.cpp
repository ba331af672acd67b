/*
 * Carries a shop's requests out to the server and its replies back into the app as notifications.
 * An incoming notification reaches the command, which picks the proxy method by the notification's
 * name and body, and the proxy checks the values, fills a message and sends it on the main
 * connection. Replies travel the other way: handlers hooked up in OnRegister turn each message
 * into entries, a table or a record and send that through the facade. Requests and replies are not
 * paired here, so a reply is handled the same way whichever request led to it. RegisterModule92
 * must run before any of this can be reached by name.
 */
#include "features/module92/Module92.h"

#include <charconv>
#include <optional>

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module92/Module92Names.h"
#include "features/module92/Module92Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0079.h"
#include "net/messages/Msg0080.h"
#include "net/messages/Msg0091.h"
#include "net/messages/Msg0092.h"
#include "net/messages/Msg0093.h"
#include "net/messages/Msg0365.h"
#include "net/messages/Msg0366.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0368.h"
#include "net/messages/Msg0423.h"
#include "net/messages/Msg0424.h"
#include "net/messages/Msg0715.h"
#include "net/messages/Msg1025.h"
#include "net/messages/Msg1028.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1043.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SmallComponents.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

// Accepts a whole decimal number or nothing: the parse must end exactly at the end of the text.
// "42" gives 42 and "-7" gives -7, while "12a", " 5", "+5", an empty text and "2147483648" (one
// past the int32 maximum) give nullopt.
std::optional<int32_t> ParseInt32(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

// A missing key and a value of another type look the same to the caller, nullopt. The number 15 is
// found, the text "15" is not; that one needs TextIntIn.
std::optional<int32_t> IntIn(const Module92Table& table, const char* key) {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    if (const int32_t* v = it->second.TryAs<int32_t>()) return *v;
    return std::nullopt;
}

// The mirror of IntIn: the value must be stored as text and parse completely. Entries built below
// keep ItemId as text, so an id taken from an entry can go into a request table unchanged.
std::optional<int32_t> TextIntIn(const Module92Table& table, const char* key) {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    if (const std::string* v = it->second.TryAs<std::string>()) return ParseInt32(*v);
    return std::nullopt;
}

// A goods entry's defaults with an empty cost list.
Module92Entry NewEntry() { return Module92Entry{}; }

}  // namespace

// ---------------------------------------------------------------- shop keys

int32_t Module92Data::IdOf(const char* key) {
    // A null key and a key that is no number both give 0, so the result can't be told apart from a
    // real "0".
    if (!key) return 0;
    return ParseInt32(key).value_or(0);
}

// Keeps the table after the first successful lookup. If the lookup fails or the table is no JSON
// object, nothing is kept, the result is null and the next call tries again. The pointer is
// borrowed from config_, so callers must check it for null and not delete it.
const framework::JsonValue* Module92Data::GetConfigTable() {
    if (!config_) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule92ConfigTable);
        if (table && table->IsObject()) config_ = std::move(table);
    }
    return config_.get();
}

void Module92Data::ResetForTests() { config_.reset(); }

// ---------------------------------------------------------------- proxy

Module92Proxy::Module92Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module92Proxy::OnRegister() {
    // A second call would hook the handlers up again, and each reply would then be handled twice.
    if (listening_) return;
    listening_ = true;
    framework::OnReply(this, &Module92Proxy::OnList);
    // These two replies are registered by id and take the raw packet, since their handlers read
    // nothing from it; the others get their message type from the handler's parameter.
    framework::OnPacketReply(this, n::kModule92DoneReplyId, &Module92Proxy::OnDone);
    framework::OnPacketReply(this, n::kModule92ChangedReplyId, &Module92Proxy::OnChanged);
    framework::OnReply(this, &Module92Proxy::OnOffer);
    framework::OnReply(this, &Module92Proxy::OnShop);
    framework::OnReply(this, &Module92Proxy::OnBought);
    framework::OnReply(this, &Module92Proxy::OnEvent);
}

void Module92Proxy::RequestList(int32_t v) {
    net::Msg0092 m;
    m.value = v;
    SendOnMainConnection(connection_, m);
}

// All three values or no message: one that is missing or of the wrong type ends the call silently.
// A and C must be numbers and B text, so 3, "15" and 2 send 3, 15 and 2, but a B stored as the
// number 15 sends nothing.
void Module92Proxy::RequestMsg0091(const Module92Table& table) {
    auto a = IntIn(table, n::kModule92TableKeyA);
    auto b = TextIntIn(table, n::kModule92TableKeyB);
    auto c = IntIn(table, n::kModule92TableKeyC);
    if (!a || !b || !c) return;
    net::Msg0091 m;
    m.valueA = *a;
    m.valueB = *b;
    m.valueC = *c;
    SendOnMainConnection(connection_, m);
}

void Module92Proxy::RequestDetail(int32_t goodsId) {
    net::Msg0079 m;
    m.goodsId = goodsId;
    SendOnMainConnection(connection_, m);
}

void Module92Proxy::RequestMainShop() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule92MainShopCommand));
}

void Module92Proxy::RequestShop(int32_t shopId) {
    net::Msg0365 m;
    m.kind = shopId;
    SendOnMainConnection(connection_, m);
}

// The item id must be text and the other three numbers, or nothing is sent and tipChoice stays as
// it was.
void Module92Proxy::RequestBuy(const Module92Table& table) {
    auto shop = IntIn(table, n::kModule92ShopIdKey);
    auto item = TextIntIn(table, n::kModule92ItemIdKey);
    auto quantity = IntIn(table, n::kModule92QuantityKey);
    auto kind = IntIn(table, n::kModule92PriceKindKey);
    if (!shop || !item || !quantity || !kind) return;
    // The field names differ from the table's: the shop id goes into kind, the quantity into
    // times, and the price kind into mode.
    net::Msg0367 m;
    m.kind = *shop;
    m.itemId = *item;
    m.times = *quantity;
    m.mode = *kind;
    // The tip choice is this proxy's own; a purchase is sent once, for the
    // player's request only (no kept request goes out again with it).
    m.tipChoice = tipChoice;
    SendOnMainConnection(connection_, m);
    tipChoice = ui::KeyedTipPopup::Answered(n::kModule92TipKey) ? 1 : 0;
}

void Module92Proxy::RequestMsg0423(const std::string& text) {
    auto v = ParseInt32(text);
    if (!v) return;
    net::Msg0423 m;
    m.value = *v;
    SendOnMainConnection(connection_, m);
}

// Needs the same table as RequestBuy except for the price kind, which this message doesn't carry.
void Module92Proxy::RequestExchange(const Module92Table& table) {
    auto shop = IntIn(table, n::kModule92ShopIdKey);
    auto item = TextIntIn(table, n::kModule92ItemIdKey);
    auto quantity = IntIn(table, n::kModule92QuantityKey);
    if (!shop || !item || !quantity) return;
    net::Msg0715 m;
    m.shopId = *shop;
    m.itemId = *item;
    m.quantity = *quantity;
    SendOnMainConnection(connection_, m);
}

// Fills fewer fields than EntryOf: goodsId, costs and limits keep their defaults, so these entries
// can't stand in for those of OnShop.
void Module92Proxy::OnList(const net::Msg0093& m) {
    Module92List list;
    list.reserve(m.goods.size());
    for (size_t i = 0; i < m.goods.size(); ++i) {
        const net::Msg1028* r = m.goods[i].get();
        // Null records are skipped, so the list can be shorter than the message's and its
        // positions need not match.
        if (!r) continue;
        Module92Entry e = NewEntry();
        e.shopId = m.shopId;
        e.ItemId = std::to_string(r->itemId);
        e.Kind = r->priceKind;
        e.Price = r->price;
        e.extra3 = r->valueC;
        list.push_back(std::move(e));
    }
    framework::Send(AppFacade::Instance(), Module92Replies::GoodsList, std::move(list));
}

// Shared conversion of one goods record. The shop id comes from the enclosing message because the
// caller knows it, not the record.
Module92Entry Module92Proxy::EntryOf(const net::Msg1028& r, int32_t shopId) {
    Module92Entry e = NewEntry();
    e.shopId = shopId;
    e.ItemId = std::to_string(r.itemId);
    e.goodsId = r.id;
    e.extra3 = r.valueC;
    e.itemValue = r.value4;
    e.Kind = r.priceKind;
    e.Price = r.price;
    e.price5 = r.valueH;
    e.price6 = r.valueI;
    e.extra10 = r.used;
    e.extra11 = r.limit;
    e.price7 = r.price7;
    e.price9 = r.price9;
    e.count = 1;
    // Null cost pairs are left out: (5, 10), null, (8, 2) becomes two Pairs, (5, 10) and (8, 2).
    for (size_t i = 0; i < r.costs.size(); ++i)
        if (const net::Msg1029* pair = r.costs[i].get()) e.Pairs.emplace_back(pair->first, pair->second);
    return e;
}

void Module92Proxy::OnShop(const net::Msg0366& m) {
    Module92List list;
    list.reserve(m.entries.size());
    for (size_t i = 0; i < m.entries.size(); ++i)
        if (const net::Msg1028* r = m.entries[i].get()) list.push_back(EntryOf(*r, m.kind));
    // The shop key is text, so the number is turned into text to compare. An empty answer for that
    // shop counts as an ordinary one and goes out as EntryList, so MainShopList listeners are not
    // handed an empty list from here.
    const bool mainShop = std::to_string(m.kind) == Module92Data::ShopKey1 && !m.entries.empty();
    framework::Send(AppFacade::Instance(), mainShop ? Module92Replies::MainShopList : Module92Note::EntryList,
                    std::move(list));
}

// Offers go out under the same notification as the main shop's goods, marked by their own fixed
// shop id. Unlike OnShop, this sends the list even when it is empty.
void Module92Proxy::OnOffer(const net::Msg0080& m) {
    Module92List list;
    list.reserve(m.offers.size());
    for (size_t i = 0; i < m.offers.size(); ++i) {
        const net::Msg1025* r = m.offers[i].get();
        if (!r) continue;
        Module92Entry e = NewEntry();
        e.shopId = n::kModule92OfferShopId;
        e.ItemId = std::to_string(r->itemId);
        e.goodsId = r->goodsId;
        e.extra3 = 1;
        // The message's price and currency are not read here; both come from the local item data.
        // An id that throws or finds no item still gives an entry, with Price and Kind left at
        // their defaults, so one unknown item doesn't cost the player the whole list.
        std::shared_ptr<framework::ItemData> item;
        try {
            item = ui::ItemUtil::GetItemData(e.ItemId);
        } catch (const std::exception&) {}
        if (item) {
            e.Price = item->price;
            e.Kind = item->currency;
        }
        e.count = r->count;
        e.itemValue = r->itemValue;
        list.push_back(std::move(e));
    }
    framework::Send(AppFacade::Instance(), Module92Replies::MainShopList, std::move(list));
}

// Listeners get the two values in a table and must read them by these same keys.
void Module92Proxy::OnBought(const net::Msg0368& m) {
    Module92Table table{{n::kModule92BoughtShopKey, engine::Value(m.kind)},
                        {n::kModule92BoughtValueKey, engine::Value(m.itemId)}};
    framework::Send(AppFacade::Instance(), Module92Replies::Bought, std::move(table));
}

void Module92Proxy::OnDone(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module92Replies::Done);
}

void Module92Proxy::OnChanged(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module92Replies::Changed);
    // The notification carries no data, so the new contents are asked for here and arrive later
    // through a shop reply.
    RequestMainShop();
}

// Without an inner record only kind is set and the rest keeps its defaults, yet the record is
// still sent.
void Module92Proxy::OnEvent(const net::Msg0424& m) {
    auto record = std::make_shared<Module20Record>();
    record->kind = m.eventValue;
    if (const net::Msg1043* b = m.record.get()) {
        record->index = b->index;
        record->itemId = b->itemId;
        record->values.assign(b->values.begin(), b->values.end());
        record->currency = b->currency;
        record->value5 = b->oldPrice;
        record->price = b->price;
        record->value7 = b->value7;
        record->limitKind = b->limitKind;
        // The remaining and total counts are copied only if there is a limit kind of 1 or more and
        // the pair is present; a limitKind of 0 leaves both at their defaults even if a pair came
        // along.
        if (b->limitKind >= 1 && b->limitPair) {
            record->remaining = b->limitPair->first;
            record->limitTotal = b->limitPair->second;
        }
    }
    framework::Send(AppFacade::Instance(), Module92Replies::EventRecord, record);
    // The host, if one is registered, gets the same shared record as the notification's listeners,
    // so a change made by one is seen by the others.
    if (auto* host = engine::Service<IModule92EventHost>::Find()) host->ShowRecord(record);
}

// ---------------------------------------------------------------- command

void Module92Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept; while no proxy is found, the request is dropped and
    // the next one looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module92Proxy>();
    if (!proxy) return;
    using R = Module92Requests;
    // The first branch that matches handles the notification and the rest are skipped. MainShop is
    // matched by name alone because it needs no body.
    if (const int32_t* v = framework::TryBodyOf(R::List, notification)) {
        proxy->RequestList(*v);
    } else if (const Module92Table* t = framework::TryBodyOf(R::Table, notification)) {
        proxy->RequestMsg0091(*t);
    } else if (const int32_t* goods = framework::TryBodyOf(ItemDetailRequests::Module92DetailRequest, notification)) {
        proxy->RequestDetail(*goods);
    } else if (R::MainShop.Matches(notification)) {
        proxy->RequestMainShop();
    } else if (const int32_t* shop = framework::TryBodyOf(Module92Note::RequestEntries, notification)) {
        proxy->RequestShop(*shop);
    } else if (const Module92Table* buy = framework::TryBodyOf(R::Buy, notification)) {
        proxy->RequestBuy(*buy);
    } else if (const std::string* text = framework::TryBodyOf(R::Text, notification)) {
        proxy->RequestMsg0423(*text);
    } else if (const Module92Table* exchange = framework::TryBodyOf(R::Exchange, notification)) {
        proxy->RequestExchange(*exchange);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule92() {
    using R = Module92Requests;
    // These eight names correspond to the eight branches of Execute. A new request needs both: its
    // name here to reach the command, and a branch there to do something.
    framework::AppFacade::SetCommandEntry<Module92Command>(
        framework::CommandSlot::Module92Command,
        {R::List.Name(), R::Table.Name(), ItemDetailRequests::Module92DetailRequest.Name(), R::MainShop.Name(),
         Module92Note::RequestEntries.Name(), R::Buy.Name(), R::Text.Name(), R::Exchange.Name()});
    framework::AppFacade::SetProxyEntry<Module92Proxy>(framework::ProxySlot::Module92Proxy);
    framework::WindowNames::Provide(n::kModule92WindowName, "Module92");
    framework::WindowNames::Provide(n::kModule92ListWindowName, "Module92");
    framework::WindowNames::Provide(n::kModule92PurchasePopupName, "Module92");
    // Classes and methods are registered under text names so that they can be found by name at run
    // time; renaming a C++ method is harmless, but changing its name constant affects whoever
    // looks it up.
    engine::Class<Module92Window>(n::kModule92WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule92FillJumpMethod, &Module92Window::FillJumpListIfOpen);
    engine::Class<Module92ListWindow>(n::kModule92ListWindowName).Base<ui::WindowBase>();
    engine::Class<Module92PurchasePopup>(n::kModule92PurchasePopupName)
        .Base<ui::WindowBase>()
        .Method(n::kModule92PopupRefreshMethod, &Module92PurchasePopup::Refresh);
    engine::Class<Module92GoodsCell>("Module92GoodsCell")
        .Base<ui::ListCell>()
        .Method(n::kModule92OpenPurchaseMethod, &Module92GoodsCell::OpenPurchase)
        .Method(n::kModule92RequestDetailMethod, &Module92GoodsCell::RequestDetail)
        .Method(ui::LongPressDetector::kMessage, &Module92GoodsCell::OnLongPress);
}

}  // namespace features
