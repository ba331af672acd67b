// Module34's rules: the invitation dialog answers the inviter it was opened
// for, also after a later invitation; the bag beside the exchange shows
// what the own offer leaves of an item without touching the catalog's
// item; the exchange result and the open message; offer entries by kind;
// an offer request without its entries sends nothing.
#include "features/module34/Module34.h"

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "features/items/BagGrid.h"
#include "features/items/ItemNames.h"
#include "features/module34/Module34BagView.h"
#include "features/module34/Module34Data.h"
#include "features/module34/Module34Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0786.h"
#include "net/messages/Msg0787.h"
#include "net/messages/Msg0788.h"
#include "net/messages/Msg0790.h"
#include "net/messages/Msg1014.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;

namespace {

// Window-open requests reach the component registry.
struct RegistryViews : framework::IViewRegistry {
    // The create flag is passed on as it comes, so the framework's request decides whether a
    // window is built. Without this registry in the slot, a window-open notification would not
    // lead to a window of the ui registry.
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        return ui::ComponentRegistry::Instance().Get(name, create);
    }
};

class Module34Test : public ::testing::Test {
protected:
    RegistryViews views_;
    // Declared after views_, the slot is filled once the registry exists and released before the
    // registry is destroyed.
    engine::ScopedService<framework::IViewRegistry> viewSlot_{&views_};
    void SetUp() override {
        test::ResetItemWindows();
        test::ClearItemModuleConnection();
        // Partner, offers and flags are static and outlast a test, so they are reset here and
        // again in TearDown.
        Module34Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110106={0}邀请你交易\n");
        RegisterModule34();
        root_ = uikit::UITools::CreateUI(false);
        proxy_ = std::make_shared<Module34Proxy>();
    }
    void TearDown() override {
        Module34Data::ResetForTests();
        test::ClearItemModuleConnection();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    static std::unique_ptr<net::Msg0786> Invite(int64_t id, const char* name) {
        auto m = std::make_unique<net::Msg0786>();
        m->inviterId = id;
        m->inviterName = name;
        return m;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<Module34Proxy> proxy_;
};

}  // namespace

TEST_F(Module34Test, AcceptingAnswersTheInviterTheDialogShowsNotTheLastOneStored) {
    test::NotificationRecorder recorder({EntryBarNote::Add.Name(), Module34Note::Answer.Name()});
    proxy_->HandleInvite(*Invite(20002, "玩家乙"));
    const Module82Entry* entry = recorder.Last<Module82Entry>(EntryBarNote::Add.Name());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, names::kModule82EntryKind4);
    EXPECT_EQ(entry->text, "玩家乙");
    // A copy is kept, since the pointer leads into the recorder's storage, which grows with the
    // notifications that follow.
    const Module82Entry tapped = *entry;

    Module34Invitations().OpenInvitation(tapped);
    engine::test::Step(2);
    // A second invitation arrives while the first one's dialog is shown.
    proxy_->HandleInvite(*Invite(20003, "玩家丙"));
    // The stored partner has moved on to 20003, which is what makes the answer's 20002 below
    // meaningful.
    EXPECT_EQ(Module34Data::PartnerId, 20003);
    Module34InviteDialog* dialog = Module34InviteDialog::Instance();
    ASSERT_TRUE(dialog->textLabel);
    EXPECT_EQ(dialog->textLabel->GetText(), "玩家乙邀请你交易");

    dialog->OnAnswer1(nullptr);
    const Module34Answer* answer = recorder.Last<Module34Answer>(Module34Note::Answer.Name());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answer, 1);
    EXPECT_EQ(answer->partnerId, 20002);

    // Declining through the dialog's own close button answers 0 to the same inviter.
    Module34Invitations().OpenInvitation(tapped);
    engine::test::Step(1);
    dialog->OnCloseClicked(nullptr);
    answer = recorder.Last<Module34Answer>(Module34Note::Answer.Name());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answer, 0);
    EXPECT_EQ(answer->partnerId, 20002);
}

TEST_F(Module34Test, TheBagShowsWhatTheOfferLeavesWithoutChangingTheCatalogsItem) {
    auto panel = ui::UIFactory::AddChildComponent<BagGridPanel>(root_->gameObject(), 0, 0, 0);
    auto cell = ui::UIFactory::AddChildComponent<BagSlotCell>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(2);
    // The key and the item's index name the same place, 7. The bag's count is reduced by what the
    // offer holds back for that index.
    panel->slotCells["Slot7"] = cell;
    auto item = ui::ItemUtil::BuildItemData("100301");
    ASSERT_TRUE(item);
    item->Index = 7;
    item->count = 5;
    struct Case {
        int32_t offered, shown;
        bool empty;
    } cases[] = {{0, 5, false}, {2, 3, false}, {5, 0, true}, {9, 0, true}};
    // The item holds 5. With 2 offered the cell shows 3, with 5 offered nothing is left and the
    // cell is empty, and with 9 offered it is empty too instead of showing -4.
    for (const Case& c : cases) {
        Module34Offer offer;
        // Nothing offered means an empty offer, not an item with count 0, as in a new exchange.
        if (c.offered > 0) {
            auto offered = ui::ItemUtil::BuildItemData("100301");
            offered->Index = 7;
            offered->count = c.offered;
            offer.push_back(offered);
        }
        // The held-back amounts have to be set before the cell is filled, because SetCellItem
        // subtracts them at that moment.
        panel->heldBack = Module34Window::HeldBack(offer);
        panel->SetCellItem("Slot7", item, Module34Window::kBagMode);
        EXPECT_EQ(item->count, 5) << "the catalog's item keeps its count, offered " << c.offered;
        if (c.empty) {
            EXPECT_FALSE(cell->GetData()) << c.offered;
        } else {
            ASSERT_TRUE(cell->GetData()) << c.offered;
            EXPECT_EQ(cell->GetData()->count, c.shown) << c.offered;
            // The cell holds the item itself only when nothing is subtracted. A reduced count goes
            // into a copy, since writing it into the shared item would change the bag's real
            // count.
            EXPECT_EQ(cell->GetData() == item, c.offered == 0) << "a copy shows a derived count";
        }
    }
}

TEST_F(Module34Test, HeldBackSumsTheOfferPerBagPosition) {
    auto at = [](int32_t index, int32_t count) {
        auto i = ui::ItemUtil::BuildItemData("100301");
        i->Index = index;
        i->count = count;
        return i;
    };
    // Position 3 appears twice and sums to 2 + 5 = 7, position 4 keeps its 1, and the null entry,
    // as ToItem returns for an unusable id, is skipped.
    EXPECT_EQ(Module34Window::HeldBack({at(3, 2), nullptr, at(4, 1), at(3, 5)}),
              (std::map<int32_t, int32_t>{{3, 7}, {4, 1}}));
    EXPECT_TRUE(Module34Window::HeldBack({}).empty());
}

TEST_F(Module34Test, TheExchangeResultAndTheOpenMessage) {
    test::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    // The partner is filled in first so that the clearing by a zero result can be seen.
    Module34Data::PartnerId = 5;
    Module34Data::PartnerName = "甲";
    net::Msg0787 none;
    // The message keeps its default result of 0. The handler still takes the partner's fields
    // over, which empties them, but asks for no window.
    proxy_->HandleExchangeResult(none);
    EXPECT_EQ(Module34Data::PartnerId, 0);
    EXPECT_EQ(Module34Data::PartnerName, "");
    net::Msg0790 closed;
    proxy_->HandleOpen(closed);
    EXPECT_TRUE(recorder.entries.empty()) << "a zero result and a zero open flag open nothing";

    net::Msg0787 started;
    started.result = 1;
    started.partnerId = 20002;
    started.partnerName = "玩家乙";
    proxy_->HandleExchangeResult(started);
    // With result 1 the partner is stored and the window is requested, in one call.
    EXPECT_EQ(Module34Data::PartnerId, 20002);
    EXPECT_EQ(Module34Data::PartnerName, "玩家乙");
    const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, names::kModule34WindowName);
}

// The server sends the partner's first offer together with the exchange's
// start, before the new window is built: the window shows it once built,
// and a closed exchange forgets it.
TEST_F(Module34Test, ThePartnersOfferThatCameBeforeTheWindowWasBuiltIsShown) {
    framework::AppFacade::Instance();
    net::Msg0787 started;
    started.result = 1;
    started.partnerId = 20001;
    started.partnerName = "巡山客";
    proxy_->HandleExchangeResult(started);
    net::Msg0788 offer;
    auto& entry = offer.offer.emplace_back(std::make_unique<net::Msg1014>());
    entry->itemId = 100301;
    entry->amount = 2;
    // No frame has run since the exchange started, so the window's cells may not be built yet. The
    // offer therefore has to be kept in the module's data and not only handed to the window.
    proxy_->HandlePartnerOfferA(offer);
    // The registry is asked not to create the view, so a result other than null shows that the
    // handler had the window opened.
    ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(names::kModule34WindowName, false);
    ASSERT_NE(view, nullptr) << "the exchange's start opens the window";
    auto* window = dynamic_cast<Module34Window*>(view);
    ASSERT_NE(window, nullptr);
    // During these frames the window builds its cells and takes the kept offer into them.
    engine::test::Step(2);
    ASSERT_FALSE(window->partnerCells.empty());
    ASSERT_TRUE(window->partnerCells[0]->GetData());
    EXPECT_EQ(window->partnerCells[0]->GetData()->count, 2);
    EXPECT_FALSE(window->partnerCells[1]->GetData());
    window->Close();
    // Closing empties the kept offer; otherwise the next partner's window would begin with this
    // partner's items.
    EXPECT_TRUE(Module34Data::PartnerOffer.empty());
}

TEST_F(Module34Test, OfferEntriesBecomeItemsOfKindOneAndTwoOnly) {
    auto entry = [](int32_t id) {
        auto e = std::make_unique<net::Msg1014>();
        e->itemId = id;
        e->index = 12;
        e->amount = 3;
        e->state = 2;
        return e;
    };
    // The item is built from the id, then takes index, amount and state from the entry. Its
    // container is 6, although the entry carries no such field.
    ItemPtr general = Module34Proxy::ToItem(*entry(100301));
    ASSERT_TRUE(general);
    EXPECT_EQ(general->Container, 6);
    EXPECT_EQ(general->Index, 12);
    EXPECT_EQ(general->count, 3);
    EXPECT_EQ(general->State, 2);
    EXPECT_TRUE(Module34Proxy::ToItem(*entry(21039)));
    // An id of another kind and an id of 0 give a null item, so callers have to check the result
    // before they use it.
    EXPECT_FALSE(Module34Proxy::ToItem(*entry(300001)));
    EXPECT_FALSE(Module34Proxy::ToItem(*entry(0)));
}

TEST_F(Module34Test, AnOfferRequestWithoutItsEntriesSendsNothing) {
    // Position and count are missing here. In the next table they are present, but the position is
    // a text, which is not converted to a number. Both calls return false.
    EXPECT_FALSE(proxy_->SendAddItem(BodyTable{{ItemTableKeys::Id, std::string("100301")}}));
    EXPECT_FALSE(proxy_->SendRemoveItem(BodyTable{{ItemTableKeys::Id, std::string("100301")},
                                                  {ItemTableKeys::Number, std::string("3")},
                                                  {ItemTableKeys::Count, int32_t(1)}}));
    // The id may be its text or a number; position and count are ints.
    EXPECT_TRUE(proxy_->SendAddItem(BodyTable{{ItemTableKeys::Id, std::string("100301")},
                                              {ItemTableKeys::Number, int32_t(3)},
                                              {ItemTableKeys::Count, int32_t(1)}}));
}

// The bag's action button tidies the bag only while the own offer is empty
// and nothing is marked; otherwise it tells the player why not.
TEST_F(Module34Test, TheBagsActionButtonTidiesOnlyWithAnEmptyOfferAndNothingMarked) {
    // This load adds to the row from SetUp. The first text belongs to an offer that is not empty,
    // the second to a marked slot.
    framework::TextTable::Load("110111=交易中不能整理\nbag.marked=请先取消选择\n");
    struct Case {
        bool offerEmpty, marked;
        bool request;
        const char* notice;
    } cases[] = {{true, false, true, ""}, {true, true, false, "请先取消选择"}, {false, false, false, "交易中不能整理"}};
    // An empty offer with nothing marked sends the request and shows no notice. A marked slot or a
    // filled offer sends nothing and shows its own text instead.
    for (const Case& c : cases) {
        // Notices are shared between cases, so an earlier one would otherwise be taken for this
        // case's result.
        ui::NoticeManager::Clear();
        auto object = engine::GameObject::Create("Bag");
        object->transform()->SetParent(root_->transform(), false);
        auto view = object->AddComponent<Module34BagView>();
        view->ShowButtons(false, false);
        view->ShowButtons(false, false);
        engine::test::Step(2);
        ASSERT_TRUE(view->actionButton);
        // Shown twice, the buttons are built once (the grid's page dots are
        // buttons of their own).
        size_t actionButtons = 0;
        // Buttons are matched by the action button's name, and inactive ones are included, so a
        // hidden duplicate would be counted too.
        for (const auto& button : object->GetComponentsInChildren<ui::SpriteButton>(true))
            if (button->gameObject()->name() == view->actionButton->gameObject()->name()) ++actionButtons;
        EXPECT_EQ(actionButtons, 1u) << "one action button";
        // Passing false does not make the button dead: the click handler still runs and tells the
        // player the reason.
        view->SetActionEnabled(c.offerEmpty);
        if (c.marked) view->MarkSlot(4, true);
        // The recorder is made anew for each case, so a null body below means that this very click
        // sent no request.
        test::NotificationRecorder recorder({item_names::RequestMsg0030.Name()});
        ASSERT_TRUE(view->actionButton->onClick);
        view->actionButton->onClick(view->actionButton->gameObject());
        const int32_t* body = recorder.Last<int32_t>(item_names::RequestMsg0030.Name());
        EXPECT_EQ(body != nullptr, c.request) << c.offerEmpty << c.marked;
        if (body) EXPECT_EQ(*body, Module34BagView::kTidyRequest);
        auto& notices = ui::NoticeManager::Instance();
        std::string shown;
        // A new notice may still wait in the queue or may already be on screen. The queue's text
        // is read first, otherwise the label of the newest active notice.
        if (!notices.queue.empty()) {
            shown = notices.queue.back();
        } else if (!notices.active.empty() && notices.active.back()) {
            auto label = notices.active.back()->gameObject()->GetComponentInChildren<uikit::UILabel>(true);
            if (label) shown = label->GetText();
        }
        // A notice carries its colour in front of the text.
        if (*c.notice)
            EXPECT_NE(shown.find(c.notice), std::string::npos) << shown;
        else
            EXPECT_EQ(shown, "");
        // The step after Destroy lets the removal take effect, so the next case starts without
        // this bag and its marked slot.
        engine::Object::Destroy(object.get());
        engine::test::Step(1);
    }
}
