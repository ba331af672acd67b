/*
 * Carries a paged listing between its windows and the server: searching, posting, buying,
 * withdrawing, reposting and asking for prices. Notes from the windows reach Module48Command,
 * which unpacks the body and calls the matching Module48Proxy method; that fills a message and
 * sends it without waiting for an answer. Replies arrive at the handlers registered in the proxy's
 * constructor, which turn them into notes, and the two mediators pass those on to their windows.
 * The proxy methods store nothing about a request, so each note has to carry all the data it
 * needs. RegisterModule48 ties commands, proxy and windows to their names.
 */
#include "features/module48/Module48.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/guidance/GuideSession.h"
#include "features/messages/MainConnection.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/module48/Module48Names.h"
#include "features/module48/Module48Windows.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0070.h"
#include "net/messages/Msg0071.h"
#include "net/messages/Msg0072.h"
#include "net/messages/Msg0073.h"
#include "net/messages/Msg0074.h"
#include "net/messages/Msg0075.h"
#include "net/messages/Msg0076.h"
#include "net/messages/Msg0081.h"
#include "net/messages/Msg0089.h"
#include "net/messages/Msg0090.h"
#include "net/messages/Msg1024.h"
#include "ui/popup/ConfirmDialog.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
using framework::TextTable;

// Ids into TextTable for the dialog that OnAckB shows; the two captions label its buttons.
constexpr int32_t kShortfallFirstCaption = 101927, kShortfallSecondCaption = 101910;
// These two texts are joined without a separator into one message.
constexpr int32_t kShortfallText = 100333, kShortfallTextB = 107023;

// Converts the wire entries into window records in their original order. The result can be shorter
// than the list: five entries with one missing give four records, so a position here need not
// match the position in the message.
std::vector<Module48Record> RecordsOf(const net::MessageList<net::Msg1024>& list) {
    std::vector<Module48Record> records;
    records.reserve(list.size());
    // A missing entry of the list is passed over; the others still show.
    for (const auto& e : list)
        if (e) records.push_back(Module48Record::From(*e));
    return records;
}

// Wraps a static method, so the dialog can outlive the reply handler without holding on to the
// proxy.
ui::DialogCallback ShortfallConfirmed() {
    ui::DialogCallback callback;
    callback += engine::Callback<void()>(&Module48Proxy::OpenShortfallWindow);
    return callback;
}

}  // namespace

// Strict decimal parsing in which the whole text must be the number. "+12" gives 12 and "-5" gives
// -5, while "", "+", "12a", " 12" and "2147483648" (one above the int32_t maximum) give no value.
// Zero and negative ids pass, since the range is not checked beyond the type.
std::optional<int32_t> Module48ParseId(const std::string& text) {
    int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (begin != end && *begin == '+') ++begin;
    auto [p, ec] = std::from_chars(begin, end, value);
    // p != end catches trailing characters after a valid number, and ec catches overflow and text
    // without digits.
    if (ec != std::errc() || p != end || begin == end) return std::nullopt;
    return value;
}

// ---------------------------------------------------------------- proxy

Module48Proxy::Module48Proxy() : framework::Proxy(std::string(NAME)) {
    // Kept for the sends below, each of which passes it to SendOnMainConnection.
    connection_ = MainConnectionAtStart(NAME);
    using framework::OnPacketReply;
    using framework::ReplyCodes;
    // Replies with a message type of their own are bound through OnReply and arrive decoded; the
    // bare acknowledgements are bound by name through OnPacketReply and arrive as packets.
    framework::OnReply(this, &Module48Proxy::OnMsg0076);
    OnPacketReply(this, n::kModule48AckA, &Module48Proxy::OnAckA);
    // Registered for any result code because OnAckB itself tells success from the shortfall code.
    OnPacketReply(this, n::kModule48AckB, &Module48Proxy::OnAckB, ReplyCodes::Any);
    framework::OnReply(this, &Module48Proxy::OnMsg0081);
    OnPacketReply(this, n::kModule48AckC, &Module48Proxy::OnAckC);
    OnPacketReply(this, n::kModule48AckD, &Module48Proxy::OnAckD);
    framework::OnReply(this, &Module48Proxy::OnMsg0090);
    OnPacketReply(this, n::kModule48AckE, &Module48Proxy::OnAckE);
}

// Copies the body field by field, so the order of the filter lines has no effect. The page found
// comes back later through OnMsg0076.
void Module48Proxy::Search(const Module48SearchBody& b) {
    net::Msg0070 m;
    m.categoryId = b.categoryId;
    m.subCategoryId = b.subCategoryId;
    m.page = b.page;
    m.filter3 = b.filter3;
    m.filter2 = b.filter2;
    m.filter1 = b.filter1;
    m.filter4 = b.filter4;
    SendOnMainConnection(connection_, m);
}

void Module48Proxy::Post(const Module48PostBody& b) {
    net::Msg0071 m;
    m.postId = b.postId;
    m.priceKind = b.priceKind;
    m.unitPrice = b.unitPrice;
    m.itemValue = b.itemValue;
    m.count = b.count;
    m.optionFlag = b.optionFlag;
    SendOnMainConnection(connection_, m);
}

// The body carries the item id as text, and it is parsed before a message is built, so a bad id
// sends nothing. True means just that the request was sent; whether the purchase went through is
// known in OnAckB.
bool Module48Proxy::Buy(const Module48BuyBody& b) {
    const std::optional<int32_t> itemId = Module48ParseId(b.itemIdText);
    if (!itemId) {
        engine::Debug::LogWarning("Module48: the item id '" + b.itemIdText + "' is no number; nothing bought");
        return false;
    }
    net::Msg0072 m;
    m.entryId = b.entryId;
    m.itemId = *itemId;
    m.count = b.count;
    SendOnMainConnection(connection_, m);
    return true;
}

void Module48Proxy::RequestPostedPage(int32_t page) {
    net::Msg0073 m;
    m.page = page;
    SendOnMainConnection(connection_, m);
}

void Module48Proxy::Withdraw(int32_t entryId) {
    net::Msg0074 m;
    m.entryId = entryId;
    SendOnMainConnection(connection_, m);
}

// Unlike Post it sends no item value or count: the entry id names an existing entry, and the price
// and option are what the request supplies anew.
void Module48Proxy::Repost(const Module48RepostBody& b) {
    net::Msg0075 m;
    m.entryId = b.entryId;
    m.priceKind = b.priceKind;
    m.unitPrice = b.unitPrice;
    m.optionFlag = b.optionFlag;
    SendOnMainConnection(connection_, m);
}

// Follows the same rule as Buy: a key that does not parse is logged and false is returned with
// nothing sent. The prices arrive later in OnMsg0090.
bool Module48Proxy::QueryPrice(const Module48PriceQueryBody& b) {
    const std::optional<int32_t> itemId = Module48ParseId(b.itemKey);
    if (!itemId) {
        engine::Debug::LogWarning("Module48: the item key '" + b.itemKey + "' is no number; no price asked");
        return false;
    }
    net::Msg0089 m;
    m.itemId = *itemId;
    SendOnMainConnection(connection_, m);
    return true;
}

// Carries no fields, so a plain command request takes the place of a message type.
void Module48Proxy::SendCommand08() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule48Command08));
}

// The page number of the reply travels as replyPage, next to the categories the server sent back,
// so the window can work from the reply alone.
void Module48Proxy::OnMsg0076(const net::Msg0076& m) {
    Module48ResultBody body;
    body.headValue = m.headValue;
    body.categoryId = m.categoryId;
    body.subCategoryId = m.subCategoryId;
    body.replyPage = m.page;
    body.pageCount = m.pageCount;
    body.entries = RecordsOf(m.entries);
    framework::Send(AppFacade::Instance(), Module48Notes::SearchResult, std::move(body));
}

// Uses the same body type as a search result but fills in just the paging and the entries; the
// head value and both categories keep their defaults and must not be read from a PostedPageResult
// note.
void Module48Proxy::OnMsg0081(const net::Msg0081& m) {
    Module48ResultBody body;
    body.replyPage = m.page;
    body.pageCount = m.pageCount;
    body.entries = RecordsOf(m.entries);
    framework::Send(AppFacade::Instance(), Module48Notes::PostedPageResult, std::move(body));
}

// The body is filled by position, so the order of the three values must follow the field order of
// Module48PriceInfoBody. Module48SecondMediator takes this note; the main window's mediator does
// not list it.
void Module48Proxy::OnMsg0090(const net::Msg0090& m) {
    framework::Send(AppFacade::Instance(), Module48Notes::PriceInfo,
                    Module48PriceInfoBody{m.priceKind1Default, m.priceKind3Default, m.infoValue});
}

void Module48Proxy::OnAckA(const framework::NetPacket&) { framework::Send(AppFacade::Instance(), Module48Notes::AckA); }

// Code 0 becomes a note that makes the main window repeat its search. The shortfall code opens a
// dialog offering the way to the shop, and other codes end here without a note.
void Module48Proxy::OnAckB(const framework::NetPacket& packet) {
    const int32_t code = packet.ResultCode();
    if (code == 0) {
        framework::Send(AppFacade::Instance(), Module48Notes::AckB);
        return;
    }
    if (code != n::kModule48ShortfallCode) return;
    // The captions and the second button are static settings of the dialog, not arguments of Show,
    // so they have to be in place before it is called.
    ui::ConfirmDialog::firstCaption = TextTable::GetTextById(kShortfallFirstCaption);
    ui::ConfirmDialog::secondCaption = TextTable::GetTextById(kShortfallSecondCaption);
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::Instance()->Show(
        TextTable::GetTextById(kShortfallText) + TextTable::GetTextById(kShortfallTextB), ShortfallConfirmed(), "", {},
        0, false, 24, 400, 250);
}

void Module48Proxy::OnAckC(const framework::NetPacket&) { framework::Send(AppFacade::Instance(), Module48Notes::AckC); }

void Module48Proxy::OnAckD(const framework::NetPacket&) { framework::Send(AppFacade::Instance(), Module48Notes::AckD); }

void Module48Proxy::OnAckE(const framework::NetPacket&) { framework::Send(AppFacade::Instance(), Module48Notes::AckE); }

// Runs when the shortfall dialog is confirmed. The page is chosen through a static of the shop
// window because the open request does not carry it, so it must be set before the request is sent.
void Module48Proxy::OpenShortfallWindow() {
    // The shop opens on its fifth page, the one that sells the currency.
    Module20Window::currentKind = n::kModule20Kind5;
    GuideSession::BeforeOpen();
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule20WindowName, 0, 1, {}});
}

// ---------------------------------------------------------------- command

void Module48Command::Execute(framework::INotification& note) {
    // Looked up on first use and kept. While no proxy is found the note is dropped, and the next
    // note tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module48Proxy>();
    if (!proxy) return;
    using N = Module48Notes;
    // The first matching branch handles the note. Where a body is needed, BodyOf returning null
    // drops the request, so no proxy method is called with missing data.
    if (N::Search.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::Search, note)) proxy->Search(*b);
    } else if (N::Post.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::Post, note)) proxy->Post(*b);
    } else if (N::Buy.Matches(note)) {
        // The returned bool is not used here; a bad item id shows up as the warning logged in Buy.
        if (const auto* b = framework::BodyOf(N::Buy, note)) proxy->Buy(*b);
    } else if (N::PostedPage.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::PostedPage, note)) proxy->RequestPostedPage(*b);
    } else if (ItemDetailRequests::Module48Withdraw.Matches(note)) {
        if (const auto* b = framework::BodyOf(ItemDetailRequests::Module48Withdraw, note)) proxy->Withdraw(*b);
    } else if (N::Repost.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::Repost, note)) proxy->Repost(*b);
    } else if (N::PriceQuery.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::PriceQuery, note)) proxy->QueryPrice(*b);
    } else if (N::Command08.Matches(note)) {
        proxy->SendCommand08();
    }
}

// ---------------------------------------------------------------- mediators

Module48Mediator::Module48Mediator(Module48Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module48Mediator::ListNotificationInterests() {
    using N = Module48Notes;
    // Has to stay in step with HandleNotification: a branch there needs its note named here.
    return {N::SearchResult.Name(),
            N::AckB.Name(),
            N::CategoryToggled.Name(),
            N::SubCategoryChosen.Name(),
            N::PostedPageResult.Name(),
            N::AckC.Name(),
            N::AckA.Name(),
            N::AckE.Name()};
}

void Module48Mediator::HandleNotification(framework::INotification& note) {
    Module48Window* window = Window();
    // Without a window there is nothing to update, so the note is dropped rather than kept for
    // later.
    if (!window) return;
    using N = Module48Notes;
    if (N::SearchResult.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::SearchResult, note)) window->ShowSearchResult(*b);
    } else if (N::AckB.Matches(note)) {
        // After a purchase the shown results may be out of date, so the search is asked for again
        // instead of patching the list.
        window->RepeatSearch();
    } else if (N::CategoryToggled.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::CategoryToggled, note)) window->ToggleCategory(*b);
    } else if (N::SubCategoryChosen.Matches(note)) {
        // The body of the note is not read; the window has to know the chosen subcategory itself.
        window->SearchFirstPage();
    } else if (N::PostedPageResult.Matches(note)) {
        if (const auto* b = framework::BodyOf(N::PostedPageResult, note)) window->ShowPostedPage(*b);
    } else if (N::AckC.Matches(note) || N::AckE.Matches(note) || N::AckA.Matches(note)) {
        // The three acknowledgements carry no data, so the posted entries are requested afresh for
        // each of them.
        window->RefreshPosted();
    }
}

Module48SecondMediator::Module48SecondMediator(Module48SecondWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module48SecondMediator::ListNotificationInterests() {
    return {Module48Notes::PriceInfo.Name()};
}

void Module48SecondMediator::HandleNotification(framework::INotification& note) {
    Module48SecondWindow* window = Window();
    // The note type is checked before its body is read, and an absent window drops the prices.
    if (!window || !Module48Notes::PriceInfo.Matches(note)) return;
    if (const auto* b = framework::BodyOf(Module48Notes::PriceInfo, note)) window->ApplyPriceInfo(*b);
}

// ---------------------------------------------------------------- registration

void RegisterModule48() {
    using N = Module48Notes;
    // This list must match the branches of Module48Command::Execute. A new request needs both: a
    // name here to route the note and a branch there to handle it.
    framework::AppFacade::SetCommandEntry<Module48Command>(
        framework::CommandSlot::Module48Command,
        {N::Search.Name(), N::Post.Name(), N::Buy.Name(), N::PostedPage.Name(),
         ItemDetailRequests::Module48Withdraw.Name(), N::Repost.Name(), N::PriceQuery.Name(), N::Command08.Name()});
    framework::AppFacade::SetProxyEntry<Module48Proxy>(framework::ProxySlot::Module48Proxy);
    framework::WindowNames::Provide(n::kModule48Table, "Module48");
    engine::Class<Module48Window>(n::kModule48Table).Base<ui::WindowBase>();
    engine::Class<Module48SecondWindow>(n::kModule48SecondWindowName).Base<ui::WindowBase>();
    // The buy and repost windows also register Refresh under a string name, so renaming the C++
    // method does not change the name it is looked up by.
    engine::Class<Module48BuyWindow>(n::kModule48BuyWindowName)
        .Base<ui::WindowBase>()
        .Method("Refresh", &Module48BuyWindow::Refresh);
    engine::Class<Module48RepostWindow>(n::kModule48RepostWindowName)
        .Base<ui::WindowBase>()
        .Method("Refresh", &Module48RepostWindow::Refresh);
}

}  // namespace features
