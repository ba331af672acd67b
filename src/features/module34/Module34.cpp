/*
 * Runs an item exchange between two players, from the invitation to its completion. The proxy
 * sends the requests and turns the server's replies into notes and into fields of Module34Data;
 * the command turns notes from the interface into calls of the proxy. The window registers its
 * mediator once it is built and removes it on closing, and in between the mediator hands offers
 * and locks to it. What the window shows of the partner is read while it builds, so the proxy
 * stores it before asking for the window. An invitation waits as an entry bar item until it opens
 * the shared dialog, which answers through the same command.
 */
#include "features/module34/Module34.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/messages/MainConnection.h"
#include "features/module34/Module34BagView.h"
#include "features/module34/Module34Data.h"
#include "features/module34/Module34Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0780.h"
#include "net/messages/Msg0781.h"
#include "net/messages/Msg0782.h"
#include "net/messages/Msg0783.h"
#include "net/messages/Msg0784.h"
#include "net/messages/Msg0785.h"
#include "net/messages/Msg0786.h"
#include "net/messages/Msg0787.h"
#include "net/messages/Msg0788.h"
#include "net/messages/Msg0789.h"
#include "net/messages/Msg0790.h"
#include "net/messages/Msg1014.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// The modes used here are 1 for the open reply, 0 for a started exchange, and 2 for the replies
// that end one.
void OpenRequest(const char* name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// An int entry of the item table (the id may also be its text); false when
// missing or of another type.
bool IntEntry(const BodyTable& table, const char* key, bool textAllowed, int32_t& out) {
    // The output is written only on success, so a caller's start value survives a missing or
    // mistyped entry.
    auto it = table.find(key);
    if (it == table.end()) return false;
    if (const auto* v = it->second.TryAs<int32_t>()) {
        out = *v;
        return true;
    }
    // The flag admits a 64-bit number as well as text. Without it the entry must hold exactly an
    // int32_t, which is how the position and the count are read.
    if (textAllowed) {
        if (const auto* text = it->second.TryAs<std::string>()) {
            try {
                // The conversion reads the leading number and ignores what follows, so "12ab"
                // gives 12; text without a number, or one too large for an int, throws and counts
                // as a missing entry.
                out = std::stoi(*text);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }
        if (const auto* v64 = it->second.TryAs<int64_t>()) {
            out = int32_t(*v64);
            return true;
        }
    }
    return false;
}

// A player's name as typed: its brackets are no colour codes.
std::string Shown(const std::string& name) { return uikit::UITextLayout::EscapeSymbols(name); }

// ---- the window's layout (design units)
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kCellStep = 90;
constexpr int32_t kTextPartnerTitle = 110100, kTextOwnTitle = 110101, kTextHint = 110102, kTextLock = 110103,
                  kTextConfirm = 110104;
constexpr int32_t kTextDialogTitle = 110105, kTextDialogBody = 110106, kTextAccept = 100991, kTextDecline = 100992;
// ---- the dialog
constexpr int32_t kDialogWidth = 353, kDialogHeight = 220;

}  // namespace

// ================================================================ proxy

Module34Proxy::Module34Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    using framework::OnPacketReply;
    using framework::OnReply;
    // A reply with a message type is bound through its handler's parameter; the replies bound by
    // OnPacketReply name their id, since their handlers take the bare packet and read nothing from
    // it.
    OnReply(this, &Module34Proxy::HandleOpen);
    OnReply(this, &Module34Proxy::HandleOwnOfferA);
    OnReply(this, &Module34Proxy::HandleOwnOfferB);
    OnPacketReply(this, n::kModule34OwnLockedReplyId, &Module34Proxy::HandleOwnLocked);
    OnReply(this, &Module34Proxy::HandleInvite);
    OnReply(this, &Module34Proxy::HandleExchangeResult);
    OnPacketReply(this, n::kModule34IgnoredReplyId, &Module34Proxy::HandleIgnored);
    OnPacketReply(this, n::kModule34WithdrawnReplyId, &Module34Proxy::HandleInviteWithdrawn);
    OnPacketReply(this, n::kModule34CloseReplyId, &Module34Proxy::HandleClose);
    OnReply(this, &Module34Proxy::HandlePartnerOfferA);
    OnReply(this, &Module34Proxy::HandlePartnerOfferB);
    OnPacketReply(this, n::kModule34ConfirmReadyReplyId, &Module34Proxy::HandleConfirmReady);
    OnPacketReply(this, n::kModule34CompletedReplyId, &Module34Proxy::HandleCompleted);
    OnPacketReply(this, n::kModule34PartnerLockedReplyId, &Module34Proxy::HandlePartnerLocked);
}

void Module34Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module34Proxy::SendCommand(int32_t commandId) {
    // The connection may have been missing when the proxy was constructed, so it is looked up
    // again here and kept once found. Without one the command is logged and dropped, not queued
    // for later.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("Module34: no game connection; command " + std::to_string(commandId) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(commandId));
}

// Builds the client's item for one offered entry. An id whose kind cannot be told, or is neither 1
// nor 2, gives null; a known kind whose item data is missing or of the wrong class throws instead.
ItemPtr Module34Proxy::ToItem(const net::Msg1014& entry) {
    const std::string id = std::to_string(entry.itemId);
    int32_t kind = 0;
    // An exception from KindOf is taken as an unknown item, so one such entry leaves a gap and the
    // rest of the offer is still converted.
    try {
        kind = ui::ItemUtil::KindOf(id);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (kind != 1 && kind != 2) return nullptr;
    ItemPtr item = ui::ItemUtil::GetItemData(id);
    if (!item) throw std::runtime_error("Module34: no item data for " + id);
    // Kind 1 must be general item data, which is filled from the id and then from the entry's
    // details when it has them; kind 2 only has its class checked.
    if (kind == 1) {
        auto* general = dynamic_cast<framework::GeneralItemData*>(item.get());
        if (!general) throw std::runtime_error("Module34: item " + id + " is no general item");
        general->Fill(id);
        if (entry.details) FeatureJumpDispatcher::FillItemExtras(*general, *entry.details);
    } else if (!dynamic_cast<framework::EquipmentData*>(item.get())) {
        throw std::runtime_error("Module34: item " + id + " is no equipment");
    }
    item->Container = 6;
    // HeldBack later sums the counts by this index, so it ties an offered item to its place in the
    // bag.
    item->Index = entry.index;
    item->count = entry.amount;
    item->State = entry.state;
    return item;
}

Module34Offer Module34Proxy::ToItemList(const net::MessageList<net::Msg1014>& entries) {
    Module34Offer out;
    out.reserve(entries.size());
    // Unknown entries stay in the list as null, because ShowOffer puts entry i into cell i. If the
    // second of three entries is unknown, cells 0 and 2 are filled and cell 1 is cleared; leaving
    // it out would move the third item to cell 1.
    for (const auto& e : entries) out.push_back(e ? ToItem(*e) : nullptr);
    return out;
}

void Module34Proxy::SendInvite(int64_t playerId) {
    net::Msg0780 m;
    m.playerId = playerId;
    SendOn(m);
}

void Module34Proxy::SendAnswer(const Module34Answer& answer) {
    net::Msg0781 m;
    m.answer = answer.answer;
    m.partnerId = answer.partnerId;
    SendOn(m);
}

// Adding and removing differ only in the message type; the fields are the same. False means that
// an entry was missing or mistyped and nothing was sent. True means that the request was passed
// on, not that the server accepted it: the changed offer arrives as a reply of its own.
bool Module34Proxy::SendItemRequest(const BodyTable& table, bool add) {
    int32_t id = 0, position = 0, count = 0;
    if (!IntEntry(table, ItemTableKeys::Id, true, id) || !IntEntry(table, ItemTableKeys::Number, false, position) ||
        !IntEntry(table, ItemTableKeys::Count, false, count)) {
        engine::Debug::LogError("Module34: an offer request needs the item id, bag position and count");
        return false;
    }
    if (add) {
        net::Msg0782 m;
        m.itemId = id;
        m.bagPosition = position;
        m.count = count;
        SendOn(m);
    } else {
        net::Msg0783 m;
        m.itemId = id;
        m.bagPosition = position;
        m.count = count;
        SendOn(m);
    }
    return true;
}

bool Module34Proxy::SendAddItem(const BodyTable& table) { return SendItemRequest(table, true); }
bool Module34Proxy::SendRemoveItem(const BodyTable& table) { return SendItemRequest(table, false); }
void Module34Proxy::SendLock() { SendCommand(n::kModule34LockCommand); }
void Module34Proxy::SendConfirm() { SendCommand(n::kModule34ConfirmCommand); }
void Module34Proxy::SendCancel() { SendCommand(n::kModule34CancelCommand); }

void Module34Proxy::HandleOpen(const net::Msg0790& m) {
    // A zero flag is ignored. Otherwise the window is requested with the partner's id and name as
    // they were last stored, since this handler sets neither.
    if (m.open == 0) return;
    ui::WindowManager::Close();
    OpenRequest(n::kModule34WindowName, 0, 1);
}

void Module34Proxy::HandleOwnOfferA(const net::Msg0784& m) {
    // The own offer goes out in the note and is not kept in Module34Data, so a window built
    // afterwards starts with empty own cells.
    framework::Send(AppFacade::Instance(), Module34Note::OwnOfferA, ToItemList(m.offer));
}
void Module34Proxy::HandleOwnOfferB(const net::Msg0785& m) {
    framework::Send(AppFacade::Instance(), Module34Note::OwnOfferB, ToItemList(m.offer));
}
void Module34Proxy::HandlePartnerOfferA(const net::Msg0788& m) {
    // The partner's offer is kept as well as announced: it may arrive before the window has
    // registered its mediator, and OnBuilt then shows the stored copy.
    Module34Data::PartnerOffer = ToItemList(m.offer);
    framework::Send(AppFacade::Instance(), Module34Note::PartnerOfferA, Module34Data::PartnerOffer);
}
void Module34Proxy::HandlePartnerOfferB(const net::Msg0789& m) {
    // Stored for the same reason as in HandlePartnerOfferA; the window treats both forms as a
    // complete list.
    Module34Data::PartnerOffer = ToItemList(m.offer);
    framework::Send(AppFacade::Instance(), Module34Note::PartnerOfferB, Module34Data::PartnerOffer);
}

void Module34Proxy::HandleOwnLocked(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module34Note::OwnLocked);
    // The flag is set after the note, so a listener that runs inside the send still reads the old
    // value. Code that needs the new state should act on the note itself.
    Module34Data::Locked = true;
}

// An invitation does not open the dialog by itself. It adds an entry to the entry bar, and
// OpenInvitation shows the dialog from that entry.
void Module34Proxy::HandleInvite(const net::Msg0786& m) {
    Module82Entry entry;
    entry.name = n::kModule82EntryKind4;
    entry.removeOnTap = true;
    entry.text = m.inviterName;
    // The entry carries its inviter, so the dialog it opens answers that one.
    entry.payload = engine::Value(m.inviterId);
    // These hold the latest inviter, and a second invitation overwrites them. The id serves
    // OpenInvitation as the fallback for an entry whose payload holds no int64_t.
    Module34Data::PartnerId = m.inviterId;
    Module34Data::PartnerName = m.inviterName;
    framework::Send(AppFacade::Instance(), EntryBarNote::Add, entry);
}

void Module34Proxy::HandleExchangeResult(const net::Msg0787& m) {
    if (m.result != 0) {
        // The close has to come before the partner's data is stored and the new window is
        // requested; closing an exchange window clears the stored offer and withdraws its
        // mediator.
        ui::WindowManager::Close();
        // Stored before the window opens, so that its title shows the partner.
        Module34Data::PartnerId = m.partnerId;
        Module34Data::PartnerName = m.partnerName;
        // An offer left over from an earlier exchange would otherwise be shown by OnBuilt as the
        // new partner's.
        Module34Data::PartnerOffer.clear();
        OpenRequest(n::kModule34WindowName, 0, 0);
    } else {
        // With a result of 0 no exchange starts: the partner is forgotten and no window is
        // requested or closed.
        Module34Data::PartnerId = 0;
        Module34Data::PartnerName.clear();
    }
}

void Module34Proxy::HandleInviteWithdrawn(const framework::NetPacket&) {
    // The note carries the kind of the entry and not the inviter's id, so it cannot single out one
    // of several invitations.
    framework::Send(AppFacade::Instance(), EntryBarNote::Remove, std::string(n::kModule82EntryKind4));
}

void Module34Proxy::HandleClose(const framework::NetPacket&) { OpenRequest(n::kModule34WindowName, 0, 2); }

void Module34Proxy::HandleConfirmReady(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module34Note::ConfirmReady);
}

void Module34Proxy::HandleCompleted(const framework::NetPacket&) {
    // The same request follows a change of the own offer in ShowOffer. Here it goes out before the
    // completed note and before the window is asked to close.
    framework::Send(AppFacade::Instance(), item_names::RequestMsg0027, 2);
    framework::Send(AppFacade::Instance(), Module34Note::Completed);
    OpenRequest(n::kModule34WindowName, 0, 2);
}

void Module34Proxy::HandlePartnerLocked(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module34Note::PartnerLocked);
}

// ================================================================ command

std::vector<std::string> Module34Command::Names() {
    // RegisterModule34 registers the command under these names, so a note that Execute is to
    // handle must be listed here as well as tested there.
    return {Module34Note::Invite.Name(),     Module34Note::Answer.Name(), Module34Note::AddItem.Name(),
            Module34Note::RemoveItem.Name(), Module34Note::Lock.Name(),   Module34Note::Confirm.Name(),
            Module34Note::Cancel.Name()};
}

void Module34Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. While there is none, the note is dropped
    // without a log entry, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module34Proxy>();
    if (!proxy) return;
    if (Module34Note::Invite.Matches(notification)) {
        if (const int64_t* id = framework::BodyOf(Module34Note::Invite, notification))
            proxy->SendInvite(*id);
        else
            engine::Debug::LogError("Module34: the invitation needs the player's id");
    } else if (Module34Note::Answer.Matches(notification)) {
        if (const auto* answer = framework::BodyOf(Module34Note::Answer, notification))
            proxy->SendAnswer(*answer);
        else
            engine::Debug::LogError("Module34: the answer needs its value and inviter");
    } else if (Module34Note::AddItem.Matches(notification)) {
        // A note without a table does nothing; a table with missing entries is reported by
        // SendItemRequest, whose result is not used here.
        if (const auto* table = framework::BodyOf(Module34Note::AddItem, notification)) proxy->SendAddItem(*table);
    } else if (Module34Note::RemoveItem.Matches(notification)) {
        if (const auto* table = framework::BodyOf(Module34Note::RemoveItem, notification))
            proxy->SendRemoveItem(*table);
    } else if (Module34Note::Lock.Matches(notification)) {
        proxy->SendLock();
    } else if (Module34Note::Confirm.Matches(notification)) {
        proxy->SendConfirm();
    } else if (Module34Note::Cancel.Matches(notification)) {
        proxy->SendCancel();
    }
}

// ================================================================ mediator

Module34Mediator::Module34Mediator(Module34Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module34Mediator::ListNotificationInterests() {
    // These names and the branches of HandleNotification belong together: a note missing here is
    // not delivered, and one without a branch is accepted and has no effect.
    return {item_names::OpenPanelNote.Name(),   item_names::RefreshAllNote.Name(), item_names::CatalogChangeNote.Name(),
            Module34Note::OwnOfferA.Name(),     Module34Note::OwnOfferB.Name(),    Module34Note::PartnerOfferA.Name(),
            Module34Note::PartnerOfferB.Name(), Module34Note::ConfirmReady.Name(), Module34Note::Completed.Name(),
            Module34Note::OwnLocked.Name(),     Module34Note::PartnerLocked.Name()};
}

void Module34Mediator::HandleNotification(framework::INotification& notification) {
    // The completed note needs no window: the proxy closes it.
    if (Module34Note::Completed.Matches(notification)) return;
    // A note can find the mediator without its window; it is then logged and dropped, and the
    // window picks up a partner's offer from Module34Data when it is built.
    Module34Window* window = Window();
    if (!window) {
        engine::Debug::LogError("Module34Mediator: no window for " + notification.Name());
        return;
    }
    // The lambda returns a reference, so the empty list has to outlive the call, which the static
    // provides. A note without a body thus counts as an empty offer and clears the cells.
    static const Module34Offer kNone;
    auto offer = [&](const framework::NotificationDef<Module34Offer>& def) -> const Module34Offer& {
        const Module34Offer* list = framework::BodyOf(def, notification);
        return list ? *list : kNone;
    };
    if (item_names::OpenPanelNote.Matches(notification)) {
        window->OnBagPageBuilt();
    } else if (item_names::RefreshAllNote.Matches(notification)) {
        window->OnBagRefresh();
    } else if (item_names::CatalogChangeNote.Matches(notification)) {
        // The body may be null here; OnItemChanges checks for that before it touches the bag view.
        window->OnItemChanges(framework::BodyOf(item_names::CatalogChangeNote, notification));
    } else if (Module34Note::OwnOfferA.Matches(notification)) {
        // Both forms of an offer lead to the same call, and the second argument chooses the side:
        // true for the own cells, false for the partner's.
        window->ShowOffer(offer(Module34Note::OwnOfferA), true);
    } else if (Module34Note::OwnOfferB.Matches(notification)) {
        window->ShowOffer(offer(Module34Note::OwnOfferB), true);
    } else if (Module34Note::PartnerOfferA.Matches(notification)) {
        window->ShowOffer(offer(Module34Note::PartnerOfferA), false);
    } else if (Module34Note::PartnerOfferB.Matches(notification)) {
        window->ShowOffer(offer(Module34Note::PartnerOfferB), false);
    } else if (Module34Note::ConfirmReady.Matches(notification)) {
        window->EnableConfirm();
    } else if (Module34Note::OwnLocked.Matches(notification)) {
        window->ShowOwnLocked();
    } else if (Module34Note::PartnerLocked.Matches(notification)) {
        window->ShowPartnerLocked();
    }
}

// ================================================================ window

std::map<int32_t, int32_t> Module34Window::HeldBack(const Module34Offer& offer) {
    // Sums the offered amounts by bag index. Two entries of index 3 with the counts 5 and 2 give 7
    // for index 3, since a new key starts at zero; null entries are skipped.
    std::map<int32_t, int32_t> held;
    for (const ItemPtr& item : offer)
        if (item) held[item->Index] += item->count;
    return held;
}

void Module34Window::OnBuilt() {
    Module34Data::BagTable = ItemCatalog::Instance().SelectId(0);
    Module34Data::WindowOpen = true;
    Build();
    // Registered after Build, so that the notes delivered from here on find the cells, buttons and
    // bag view in place.
    AppFacade::Instance().RegisterMediator(std::make_shared<Module34Mediator>(this));
    // A new window starts unlocked, whatever the last exchange left in the flag; HandleOwnLocked
    // sets it again.
    Module34Data::Locked = false;
    // An offer the partner made before this window was built.
    if (!Module34Data::PartnerOffer.empty()) ShowOffer(Module34Data::PartnerOffer, false);
}

void Module34Window::Build() {
    Init(kWidth, kHeight);
    engine::GameObject* root = contentRoot.get();
    background = UIFactory::CreateButton(root, n::kModule34BackgroundSprite, 263, -255);
    background->SetDimensions(460, 430);
    // The partner's title is its text with the partner's name in it, the
    // own title its text as it stands.
    auto titleBar = [&](float y, const std::string& text, const char* name, engine::Handle<uikit::UILabel>& label) {
        // The label is a child of the bar, so its position counts from the bar, and its depth of 2
        // draws it over the bar at 1. The label is returned through the reference and the bar as
        // the result.
        auto bar = UIFactory::CreateButton(root, n::kModule34TitleBarSprite, 268, y);
        bar->SetDimensions(300, 34);
        bar->SetDepth(1);
        label = UIFactory::CreateLabel(bar->gameObject(), text, 0, 0, 100, 30, 20);
        label->SetPivot(uikit::UIElementPivot::Center);
        label->transform()->SetLocalPosition(Vector3(0, 0, 0));
        label->gameObject()->SetName(name);
        label->SetEffectStyle(0);
        label->SetDepth(2);
        return bar;
    };
    partnerTitleBar = titleBar(
        -62,
        framework::FormatIndexedSafe(TextTable::GetTextById(kTextPartnerTitle), {Shown(Module34Data::PartnerName)}),
        n::kModule34PartnerTitleName, partnerTitle);
    ownTitleBar = titleBar(-274, TextTable::GetTextById(kTextOwnTitle), n::kModule34OwnTitleName, ownTitle);
    auto grid = [&](float y, const char* name, int32_t tipMode, std::vector<engine::Handle<ui::ItemIconCell>>& cells) {
        auto holder = UIFactory::AddChildAt(root, 85, y, 0);
        holder->SetName(name);
        for (int32_t i = 0; i < kSlots; ++i) {
            // Cells run in rows of five from the left and downwards: index 7 is column 2 of row 1,
            // at x 180 and y -90 within the holder. The slot picture and the item cell use the
            // same formula and must stay in step.
            auto slot = UIFactory::CreateButton(holder.get(), n::kModule34SlotSprite, float((i % 5) * kCellStep),
                                                float((i / 5) * -kCellStep));
            slot->SetDimensions(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
            // Under the cell: its icon draws at depth 1.
            slot->SetDepth(0);
            auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(holder.get(), float((i % 5) * kCellStep),
                                                                       float((i / 5) * -kCellStep), 0);
            cell->gameObject()->SetName(std::string(n::kModule34CellPrefix) + std::to_string(i));
            cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
            cell->SetShowMode(1);
            cell->SetContextKind(tipMode);
            // The order of this list is the order of the offer: ShowOffer matches cells and
            // entries by index.
            cells.push_back(cell);
        }
    };
    grid(-124, n::kModule34PartnerGridName, kPartnerTipMode, partnerCells);
    grid(-334, n::kModule34OwnGridName, kOwnTipMode, ownCells);
    hint = UIFactory::CreateLabel(root, TextTable::GetTextById(kTextHint), 38, -503, 100, 30, 20);
    hint->SetOverflowMethod(1);
    hint->SetDimensions(202, 48);
    hint->SetEffectStyle(0);
    hint->gameObject()->SetName(n::kModule34HintName);
    hint->SetSpacingY(3);
    lockButton = UIFactory::CreateWidget(root, TextTable::GetTextById(kTextLock), 311, -502, 125, 60, 24);
    lockButton->SetSize(106, 52);
    // The callback is bound without the window, as the handler only sends a note. The button is
    // not switched off by the click but by ShowOwnLocked, once the server has confirmed the lock.
    lockButton->onClick = uikit::UIObjectEventHandler::Callback(&Module34Window::OnLockClicked);
    confirmButton = UIFactory::CreateWidget(root, TextTable::GetTextById(kTextConfirm), 440, -502, 125, 60, 24);
    confirmButton->SetSize(106, 52);
    // Confirming is possible only after the server's ready reply, which reaches EnableConfirm
    // through the mediator.
    confirmButton->SetEnabled(false);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module34Window::OnConfirmClicked);

    // This object is created directly and not through UIFactory, so its layer, parent and position
    // are set by hand.
    auto bagObject = engine::GameObject::Create(n::kModule34BagViewName);
    bagObject->SetLayer(root->layer());
    bagObject->transform()->SetParent(root->transform(), false);
    bagObject->transform()->SetLocalPosition(Vector3(552, -103, 0));
    bagView = bagObject->AddComponent<Module34BagView>();
    bagView->SetDepth(GetPanelDepth() + 2);
    // The first refresh asks for page 0; later ones pass the current page, so that a change of the
    // offer does not turn the player's page.
    bagView->Refresh(bagMode, 0, 0);
    bagView->ShowButtons(false, false);
    bagView->SetBackgroundRect(180, -144, 460, 417);
    bagView->Decorate();

    auto overlay = [&](float y) {
        // The covers start hidden and appear when a side locks. Each is centred on its grid: x 265
        // is the middle column (85 + 2 * 90), and y -169 lies halfway between the partner's rows
        // at -124 and -214. A change of the grid's place or step has to move them too.
        auto o = UIFactory::CreateButton(root, n::kModule34OverlaySprite, 265, y);
        o->SetDimensions(454, 184);
        o->SetDepth(5);
        o->gameObject()->SetActive(false);
        return o;
    };
    partnerOverlay = overlay(-169);
    ownOverlay = overlay(-379);
}

void Module34Window::Close() {
    // The cancel note and the base class's close may lead back into this method; the flag ends
    // such a nested call at once, so the cancel is sent once per close.
    if (closing_) return;
    closing_ = true;
    // Every close, whatever its cause, ends the exchange on the server.
    framework::Send(AppFacade::Instance(), Module34Note::Cancel);
    // The mediator holds a pointer to this window, so it is removed before the base class closes
    // the window.
    AppFacade::Instance().RemoveMediator(Module34Mediator::NAME);
    Module34Data::WindowOpen = false;
    // The stored offer ends with the window; otherwise the next one would show it from OnBuilt.
    Module34Data::PartnerOffer.clear();
    if (bagView) {
        // The held back amounts belong to the offer that ends here, so they are cleared before the
        // view is reset, and the handle is dropped after that.
        bagView->heldBack.clear();
        bagView->Reset();
    }
    bagView = {};
    WindowBase::Close();
    closing_ = false;
}

void Module34Window::OnLockClicked(engine::GameObject*) { framework::Send(AppFacade::Instance(), Module34Note::Lock); }

void Module34Window::OnConfirmClicked(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), Module34Note::Confirm);
    // One ready reply allows one confirmation: the button stays off until EnableConfirm runs
    // again.
    if (confirmButton) confirmButton->SetEnabled(false);
}

// Takes the list as the side's complete offer, not as a change to it. The partner's offer touches
// only the partner's cells, while the own one also updates the bag.
void Module34Window::ShowOffer(const Module34Offer& list, bool own) {
    std::vector<engine::Handle<ui::ItemIconCell>>& cells = own ? ownCells : partnerCells;
    // Cells past the end of the list are cleared, and entries past the last cell are not shown.
    for (int32_t i = 0; i < kSlots && i < int32_t(cells.size()); ++i)
        if (cells[i]) cells[i]->SetOrClearData(i < int32_t(list.size()) ? list[i] : nullptr);
    if (!own) return;
    // The bag's action is enabled only while the own offer is empty. An offer that holds nothing
    // but unknown items still counts as not empty, because its null entries stay in the list.
    if (bagView) bagView->SetActionEnabled(list.empty());
    // The bag shows what the offer leaves of each item; the catalog's table
    // and items stay as the server sent them.
    Module34Data::BagTable = ItemCatalog::Instance().SelectId(0);
    if (bagView) {
        // The map is replaced as a whole, so an item taken out of the offer gets its amount back
        // without further work. An offer of 3 pieces from index 7 holds back {7: 3}, and an empty
        // offer holds back nothing.
        bagView->heldBack = HeldBack(list);
        bagView->Refresh(bagMode, bagView->currentPage, 0);
    }
    framework::Send(AppFacade::Instance(), item_names::RequestMsg0027, 2);
}

void Module34Window::EnableConfirm() {
    if (confirmButton) confirmButton->SetEnabled(true);
}

void Module34Window::ShowOwnLocked() {
    // Runs on the server's reply. The button goes off so that the lock is not requested twice, and
    // the cover marks the own offer as fixed.
    if (lockButton) lockButton->SetEnabled(false);
    if (ownOverlay) ownOverlay->gameObject()->SetActive(true);
}

void Module34Window::ShowPartnerLocked() {
    if (partnerOverlay) partnerOverlay->gameObject()->SetActive(true);
}

void Module34Window::OnBagPageBuilt() {
    if (bagView) bagView->OnPageBuilt();
}

void Module34Window::OnBagRefresh() {
    // The table is selected anew only while the first own cell holds no item; with an item offered
    // there, the table chosen by ShowOffer stays. The view is refreshed in both cases.
    if (!ownCells.empty() && ownCells[0] && !ownCells[0]->GetData())
        Module34Data::BagTable = ItemCatalog::Instance().SelectId(0);
    if (bagView) bagView->Refresh(bagMode, bagView->currentPage, 0);
}

void Module34Window::OnItemChanges(const ItemChangeSet* changes) {
    if (bagView && changes) bagView->ApplyChanges(changes);
}

// ================================================================ invitation dialog

namespace {
engine::Handle<Module34InviteDialog>& DialogSlot() {
    // The handle lives in a function so that it is constructed on first use and not during program
    // start.
    static engine::Handle<Module34InviteDialog> slot;
    return slot;
}
}  // namespace

Module34InviteDialog* Module34InviteDialog::Instance() {
    // The slot is tested on each access, so an empty one gets a new dialog and a filled one is
    // reused.
    if (!DialogSlot()) {
        auto go = engine::GameObject::Create(n::kModule34DialogName);
        DialogSlot() = go->AddComponent<Module34InviteDialog>();
        // The dialog is kept after closing, so one object serves all invitations; Show has to
        // replace whatever the last one left in it.
        DialogSlot()->destroyOnClose = false;
    }
    return DialogSlot().get();
}

void Module34InviteDialog::RegisterType() {
    engine::Class<Module34InviteDialog>(n::kModule34DialogName).Base<ui::WindowBase>();
}

void Module34InviteDialog::Show(const std::string& inviterName, int64_t id) {
    // Name and id are set before the base class shows the dialog, because Build reads the name
    // when it fills the label.
    text = inviterName;
    inviterId = id;
    WindowBase::Show();
    // A dialog that is already built is not built again, so without this step it would still name
    // the previous inviter.
    if (textLabel)
        textLabel->SetText(framework::FormatIndexedSafe(TextTable::GetTextById(kTextDialogBody), {Shown(text)}));
}

void Module34InviteDialog::OnBuilt() { Build(); }

void Module34InviteDialog::Build() {
    // The widgets are made once; a second run would add another set under the same root.
    if (built_) return;
    built_ = true;
    Init(kDialogWidth, kDialogHeight);
    engine::GameObject* root = contentRoot.get();
    auto back = UIFactory::CreateButton(root, n::kModule34BackgroundSprite, 177, -30);
    back->SetDimensions(325, 125);
    auto bar = UIFactory::CreateButton(root, n::kModule34TitleBarSprite, 177, 11);
    bar->SetDimensions(300, 30);
    bar->SetDepth(1);
    titleLabel = UIFactory::CreateLabel(root, TextTable::GetTextById(kTextDialogTitle), 136, 11, 100, 30, 20);
    titleLabel->SetDepth(2);
    titleLabel->gameObject()->SetName(n::kModule34DialogTitleName);
    titleLabel->SetEffectStyle(0);
    textLabel = UIFactory::CreateLabel(root, "", 38, -51, 100, 30, 20);
    textLabel->gameObject()->SetName(n::kModule34DialogTextName);
    textLabel->SetDepth(2);
    textLabel->SetEffectStyle(0);
    textLabel->SetColor(engine::Color(0, 0, 0, 1));
    textLabel->SetText(framework::FormatIndexedSafe(TextTable::GetTextById(kTextDialogBody), {Shown(text)}));
    textLabel->SetSpacingY(10);
    textLabel->SetOverflowMethod(0);
    textLabel->SetDimensions(274, 60);
    // Both buttons share this helper and differ in text, place, name and handler; the handler is a
    // member function bound to this dialog.
    auto button = [&](int32_t textId, int x, const char* name,
                      void (Module34InviteDialog::*handler)(engine::GameObject*)) {
        auto b = UIFactory::CreateWidget(root, TextTable::GetTextById(textId), x, -128, 125, 60, 24);
        b->SetSize(105, 50);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
        return b;
    };
    acceptButton = button(kTextAccept, 101, n::kModule34AcceptName, &Module34InviteDialog::OnAnswer1);
    declineButton = button(kTextDecline, 254, n::kModule34DeclineName, &Module34InviteDialog::OnAnswer0);
}

void Module34InviteDialog::Answer(int32_t answer) {
    // The answer goes to the inviter this dialog was shown for and not to Module34Data::PartnerId,
    // which a newer invitation may have changed while the dialog was open.
    framework::Send(AppFacade::Instance(), Module34Note::Answer, Module34Answer{answer, inviterId});
    WindowBase::OnCloseClicked(nullptr);
}

// The accept button answers 1 and the decline button 0; SendAnswer puts the value into the message
// unchanged.
void Module34InviteDialog::OnAnswer1(engine::GameObject*) { Answer(1); }
void Module34InviteDialog::OnAnswer0(engine::GameObject*) { Answer(0); }

void Module34Invitations::OpenInvitation(const Module82Entry& entry) {
    const int64_t* id = entry.payload.TryAs<int64_t>();
    Module34InviteDialog::Instance()->Show(entry.text, id ? *id : Module34Data::PartnerId);
}

// ================================================================ registration

namespace {
Module34Invitations& Invitations() {
    // The service is given the address of this object, so it must not be a local that ends with
    // its function; a static lasts until the program ends.
    static Module34Invitations invitations;
    return invitations;
}
}  // namespace

void RegisterModule34() {
    // The names given here decide which notes reach Module34Command.
    framework::AppFacade::SetCommandEntry<Module34Command>(framework::CommandSlot::Module34Command,
                                                           Module34Command::Names());
    framework::AppFacade::SetProxyEntry<Module34Proxy>(framework::ProxySlot::Module34Proxy);
    framework::WindowNames::Provide(n::kModule34WindowName, "Module34");
    engine::Class<Module34Window>(n::kModule34WindowName).Base<ui::WindowBase>();
    Module34InviteDialog::RegisterType();
    Module34BagView::RegisterType();
}

// The exchange's state as the feature dispatcher and the item detail
// window ask it.
struct ExchangeState final : IExchangeState {
    // Both answers are read from Module34Data at the time of the call, so a caller sees the
    // current state and nothing has to be updated here.
    bool WindowOpen() override { return Module34Data::WindowOpen; }
    bool OfferLocked() override { return Module34Data::Locked; }
};

IExchangeState& Module34ExchangeState() {
    static ExchangeState exchange;
    return exchange;
}

void InstallModule34Services() {
    engine::Service<IEntryBarInvitations>::Install(&Invitations());
    // An exchange state that is already installed is kept, while the invitations above are
    // installed in any case.
    if (!engine::Service<IExchangeState>::Installed())
        engine::Service<IExchangeState>::Install(&Module34ExchangeState());
}

}  // namespace features
