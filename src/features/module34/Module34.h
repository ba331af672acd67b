// Module34, the item exchange between the player and one partner: its
// notifications, its proxy (the invitation, the answer, the offer requests
// and the lock, confirm and cancel commands; fourteen replies), its command,
// its mediator, the exchange window (both offers beside the own bag) and
// the invitation dialog. The shared state is features/module34/Module34Data.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module34/Module34Names.h"
#include "features/windows/EntryBar.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "net/MessageList.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg1014;
class Msg0784;
class Msg0785;
class Msg0786;
class Msg0787;
class Msg0788;
class Msg0789;
class Msg0790;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class Module34BagView;
class Module34Window;

// An offer as the window shows it: one item a slot (null: an entry of no
// known kind), in the server's order.
using Module34Offer = std::vector<ItemPtr>;

// The dialog's answer and the inviter it answers (the one the dialog
// showed, taken when it opened).
struct Module34Answer {
    int32_t answer = 0;
    int64_t partnerId = 0;
};

struct Module34Note {
    // ---- the command's requests
    // The player to invite (the player popup's exchange option).
    static constexpr framework::NotificationDef<int64_t> Invite{"Module34Note.Invite"};
    static constexpr framework::NotificationDef<Module34Answer> Answer{"Module34Note.Answer"};
    // The item tip's tables (item id, bag position, count).
    static constexpr framework::NotificationDef<BodyTable> AddItem{names::kModule34AddNote};
    static constexpr framework::NotificationDef<BodyTable> RemoveItem{names::kModule34RemoveNote};
    static constexpr framework::NotificationDef<> Lock{"Module34Note.Lock"};
    static constexpr framework::NotificationDef<> Confirm{"Module34Note.Confirm"};
    static constexpr framework::NotificationDef<> Cancel{"Module34Note.Cancel"};
    // ---- the proxy's, for the window
    static constexpr framework::NotificationDef<Module34Offer> OwnOfferA{"Module34Note.OwnOfferA"};
    static constexpr framework::NotificationDef<Module34Offer> OwnOfferB{"Module34Note.OwnOfferB"};
    static constexpr framework::NotificationDef<Module34Offer> PartnerOfferA{"Module34Note.PartnerOfferA"};
    static constexpr framework::NotificationDef<Module34Offer> PartnerOfferB{"Module34Note.PartnerOfferB"};
    static constexpr framework::NotificationDef<> ConfirmReady{"Module34Note.ConfirmReady"};
    static constexpr framework::NotificationDef<> Completed{"Module34Note.Completed"};
    static constexpr framework::NotificationDef<> OwnLocked{"Module34Note.OwnLocked"};
    static constexpr framework::NotificationDef<> PartnerLocked{"Module34Note.PartnerLocked"};
};

class Module34Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule34ProxyName;

    Module34Proxy();

    // An offer entry as an item: kind 1 a general item (filled from the
    // configuration and its detail record), kind 2 equipment; other kinds
    // none. The item carries list 6, the entry's position, count and state.
    static ItemPtr ToItem(const net::Msg1014& entry);
    static Module34Offer ToItemList(const net::MessageList<net::Msg1014>& entries);

    void SendInvite(int64_t playerId);
    void SendAnswer(const Module34Answer& answer);
    // False (nothing sent) when the table lacks an entry or holds another type.
    bool SendAddItem(const BodyTable& table);
    bool SendRemoveItem(const BodyTable& table);
    void SendLock();
    void SendConfirm();
    void SendCancel();

    void HandleOpen(const net::Msg0790& m);
    void HandleOwnOfferA(const net::Msg0784& m);
    void HandleOwnOfferB(const net::Msg0785& m);
    void HandleOwnLocked(const framework::NetPacket&);
    void HandleInvite(const net::Msg0786& m);
    void HandleExchangeResult(const net::Msg0787& m);
    void HandleIgnored(const framework::NetPacket&) {}
    void HandleInviteWithdrawn(const framework::NetPacket&);
    void HandleClose(const framework::NetPacket&);
    void HandlePartnerOfferA(const net::Msg0788& m);
    void HandlePartnerOfferB(const net::Msg0789& m);
    void HandleConfirmReady(const framework::NetPacket&);
    void HandleCompleted(const framework::NetPacket&);
    void HandlePartnerLocked(const framework::NetPacket&);

private:
    bool SendItemRequest(const BodyTable& table, bool add);
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t commandId);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module34Command : public framework::Command {
public:
    static std::vector<std::string> Names();
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module34Proxy> proxy;
};

class Module34Mediator : public WindowMediator<Module34Window> {
public:
    static constexpr const char* NAME = names::kModule34MediatorName;

    explicit Module34Mediator(Module34Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module34Window : public ui::WindowBase {
public:
    static constexpr int32_t kBagMode = 29;
    static constexpr int32_t kPartnerTipMode = 12;
    static constexpr int32_t kOwnTipMode = 30;
    static constexpr int32_t kSlots = 10;

    // The pieces of each bag key that an offer holds back from the bag.
    static std::map<int32_t, int32_t> HeldBack(const Module34Offer& offer);

    engine::Handle<uikit::UIAtlasSprite> background, partnerTitleBar, ownTitleBar, partnerOverlay, ownOverlay;
    engine::Handle<uikit::UILabel> partnerTitle, ownTitle, hint;
    engine::Handle<ui::SpriteButton> lockButton, confirmButton;
    engine::Handle<Module34BagView> bagView;
    std::vector<engine::Handle<ui::ItemIconCell>> partnerCells, ownCells;
    int32_t bagMode = kBagMode;

    void Build();
    void Close() override;
    static void OnLockClicked(engine::GameObject*);
    void OnConfirmClicked(engine::GameObject*);
    void ShowOffer(const Module34Offer& list, bool own);
    void EnableConfirm();
    void ShowOwnLocked();
    void ShowPartnerLocked();
    void OnBagPageBuilt();
    void OnBagRefresh();
    void OnItemChanges(const ItemChangeSet* changes);

protected:
    void OnBuilt() override;

private:
    bool closing_ = false;
};

// The invitation dialog: the inviter's name and two buttons; each sends one
// answer for the inviter it was opened for and closes it.
class Module34InviteDialog : public ui::WindowBase {
public:
    static Module34InviteDialog* Instance();
    static void RegisterType();

    using ui::WindowBase::Show;
    // The inviter (its name is the text) this showing answers.
    void Show(const std::string& inviterName, int64_t inviterId);
    void Build();
    void OnAnswer1(engine::GameObject*);
    void OnAnswer0(engine::GameObject*);
    void OnCloseClicked(engine::GameObject* sender) override { OnAnswer0(sender); }

    std::string text;
    int64_t inviterId = 0;
    engine::Handle<uikit::UILabel> titleLabel, textLabel;
    engine::Handle<ui::SpriteButton> acceptButton, declineButton;

protected:
    void OnBuilt() override;

private:
    void Answer(int32_t answer);
    bool built_ = false;
};

// The bar's invitation entries open the dialog (installed by the module).
class Module34Invitations : public IEntryBarInvitations {
public:
    void OpenInvitation(const Module82Entry& entry) override;
};

void RegisterModule34();
// Registers its test scenes (client --scene list names them).
void RegisterModule34Scenes();
// The exchange's state as other features ask it.
class IExchangeState;
IExchangeState& Module34ExchangeState();
void InstallModule34Services();

}  // namespace features
