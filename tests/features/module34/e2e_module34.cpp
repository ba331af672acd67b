// Module34 end to end against the development game server: the player's
// invitation goes out byte for byte; two other players' invitations arrive
// one after the other while the first one's dialog is shown; accepting
// answers the first inviter; the exchange opens the window with both
// offers; lock, the partner's lock and the confirm-ready message drive the
// buttons and overlays; the confirm completes the exchange, which closes
// the window, and that close sends the cancel command.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/ItemCatalog.h"
#include "features/module34/Module34.h"
#include "features/module34/Module34Data.h"
#include "features/module34/Module34Names.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "net/messages/Msg0780.h"
#include "net/messages/Msg0781.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The answer block is the core of the script: it expects partnerId=20002 although 20003 invited
// later. In the offers, "1" is the item's index, "2" its id and "3" its count. Msg0788 brings the
// partner's offer and Msg0784 the own one, so a filled own cell means the whole block has arrived.
constexpr const char* kScript =
    "on message 780\n"
    "  expect Msg0780 playerId=20009\n"
    "  reply Msg0786 0 inviterId=20002 inviterName=玩家乙\n"
    "  wait 300\n"
    "  reply Msg0786 0 inviterId=20003 inviterName=玩家丙\n"
    "on message 781\n"
    "  expect Msg0781 answer=1 partnerId=20002\n"
    "  reply Msg0787 0 result=1 partnerId=20002 partnerName=玩家乙\n"
    "  wait 100\n"
    "  reply Msg0788 0 offer=[{\"1\":0,\"2\":200001,\"3\":1},{\"1\":1,\"2\":200003,\"3\":5}]\n"
    "  reply Msg0784 0 offer=[{\"1\":4,\"2\":200002,\"3\":1}]\n"
    "on message 11402405\n"
    "  send kModule34OwnLockedReplyId 0\n"
    "  send kModule34PartnerLockedReplyId 0\n"
    "  send kModule34ConfirmReadyReplyId 0\n"
    "on message 11402406\n"
    "  send kModule34CompletedReplyId 0\n";

class Module34OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The offers carry bare item ids, and the window needs the item table to turn them into items.
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module34Data::ResetForTests();
        RegisterModule34();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module34Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module34Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module34Mediator::NAME);
        Module34Data::ResetForTests();
        ItemCatalog::ResetForTests();
    }
    // Nothing is opened here: with false the registry only returns a view that exists already.
    // Before the exchange starts the result is null, which makes the method fit for polling.
    Module34Window* OpenExchange() {
        auto* view = ui::ComponentRegistry::Instance().Get(n::kModule34WindowName, false);
        return dynamic_cast<Module34Window*>(view);
    }
};

}  // namespace

TEST_P(Module34OnTheServer, TheInvitedPlayerAcceptsTheInviterItsDialogShowsAndTheExchangeRunsToItsEnd) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder recorder({EntryBarNote::Add.Name()});

    framework::Send(AppFacade::Instance(), Module34Note::Invite, int64_t(20009));
    net::Msg0780 invite;
    invite.playerId = 20009;
    auto sent = server.WaitForFrame(780, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(invite));

    // The first invitation: its entry on the bar is tapped and the dialog shows it.
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 1; })) << "no invitation";
    // The entry is copied, because the recorder goes on storing notifications and its storage may
    // move when the second invitation arrives.
    const Module82Entry first = *recorder.entries[0].body.TryAs<Module82Entry>();
    EXPECT_EQ(first.name, n::kModule82EntryKind4);
    Module34Invitations().OpenInvitation(first);
    Pump(3);
    Module34InviteDialog* dialog = Module34InviteDialog::Instance();
    ASSERT_TRUE(dialog->textLabel);
    EXPECT_EQ(dialog->textLabel->GetText(), "玩家乙邀请你交易");
    // The second one arrives while the dialog is open.
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 2; })) << "no second invitation";
    // The stored partner is now the second inviter while the dialog still shows the first. Without
    // this state the answer below could not show which of the two it is taken from.
    EXPECT_EQ(Module34Data::PartnerId, 20003);

    dialog->OnAnswer1(nullptr);
    net::Msg0781 answer;
    answer.answer = 1;
    answer.partnerId = 20002;
    auto answered = server.WaitForFrame(781, [&] { Pump(); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->payloadHex, features::test::HexOf(answer));

    // The view is looked up again on each poll because it exists only after the server's exchange
    // result. The cell count is tested before cell 0 is touched, so a window still being built is
    // no problem.
    ASSERT_TRUE(RunUntil([&] {
        Module34Window* w = OpenExchange();
        return w && w->IsOpen() && w->ownCells.size() == 10 && w->ownCells[0]->GetData();
    })) << "no exchange window with the own offer";
    Module34Window* window = OpenExchange();
    // Cell 1 holds the second of the partner's two items, so the wait ends only when the whole
    // offer is in place.
    ASSERT_TRUE(RunUntil([&] { return window->partnerCells[1]->GetData() != nullptr; })) << "no partner offer";
    Pump(4);
    EXPECT_EQ(Module34Data::PartnerName, "玩家乙");
    EXPECT_EQ(window->partnerTitle->GetText(), "玩家乙的物品");
    EXPECT_EQ(window->partnerCells[0]->GetData()->IdText, "200001");
    EXPECT_EQ(window->partnerCells[1]->GetCount(), 5);
    EXPECT_FALSE(window->partnerCells[2]->GetData());
    // The slots lie under the cells' icons.
    engine::GameObject* grid = window->partnerCells[0]->transform()->parent()->gameObject();
    size_t slots = 0;
    for (const auto& slot : grid->GetComponentsInChildren<uikit::UIAtlasSprite>()) {
        // Only direct children of the grid with the slot's sprite count; the sprites inside the
        // item cells lie deeper and are passed over.
        if (slot->transform()->parent() != grid->transform() || slot->GetSpriteName() != n::kModule34SlotSprite)
            continue;
        ++slots;
        EXPECT_LT(slot->GetDepth(), window->partnerCells[0]->depth) << "a slot over an icon";
    }
    // The count keeps the depth check from passing on an empty loop.
    EXPECT_EQ(slots, 10u);
    // The own item lies in the first cell but keeps index 4 from the bag: cells fill in the order
    // of the offer, and the index is not the cell's number.
    EXPECT_EQ(window->ownCells[0]->GetData()->Index, 4);
    EXPECT_FALSE(window->confirmButton->IsEnabled());
    EXPECT_TRUE(Module34Data::WindowOpen);
    support::CompareWithGolden(GoldenDir(), "module34_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    Module34Window::OnLockClicked(nullptr);
    auto locked = server.WaitForFrame(n::kModule34LockCommand, [&] { Pump(); });
    ASSERT_TRUE(locked);
    // The command has no body; its number says it all.
    EXPECT_EQ(locked->payloadHex, "");
    // The confirm-ready message is the last of the three the script sends on the lock, so once the
    // button is enabled both lock messages have been handled and the overlays can be checked
    // without a further wait.
    ASSERT_TRUE(RunUntil([&] { return window->confirmButton->IsEnabled(); })) << "no confirm-ready message";
    EXPECT_TRUE(Module34Data::Locked);
    EXPECT_FALSE(window->lockButton->IsEnabled());
    EXPECT_TRUE(window->ownOverlay->gameObject()->activeSelf());
    EXPECT_TRUE(window->partnerOverlay->gameObject()->activeSelf());

    window->OnConfirmClicked(nullptr);
    // The button goes off within the click, before a frame runs or the server replies, so a second
    // click cannot follow the first.
    EXPECT_FALSE(window->confirmButton->IsEnabled());
    ASSERT_TRUE(server.WaitForFrame(n::kModule34ConfirmCommand, [&] { Pump(); }));
    // The completed exchange closes the window, and every close cancels.
    auto cancelled = server.WaitForFrame(n::kModule34CancelCommand, [&] { Pump(); });
    ASSERT_TRUE(cancelled) << "no cancel after the close";
    // The flag was true while the window stood open, so its change belongs to the close that the
    // completed message caused.
    EXPECT_FALSE(Module34Data::WindowOpen);
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0780 ok", "expect Msg0781 ok"}));
}

// The whole exchange runs once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, Module34OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
