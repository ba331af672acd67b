// Module20's rules: the list reply's records (sorted by index, limits only
// for limited entries, a repeated kind drops the reply), the kind numbers,
// the count window's count and purchase rules, the shop window's purchase
// bookkeeping, the combine window's slots and auto-fill, the gift window's
// recipient check and the info overlay's text.
#include "features/module20/Module20.h"

#include <functional>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0188.h"
#include "net/messages/Msg1043.h"
#include "net/messages/Msg1044.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// One number fills both remaining and limitTotal, so a limit copied by mistake shows up in either
// field.
std::unique_ptr<net::Msg1043> Module20Entry(int32_t index, int32_t itemId, int32_t limitKind, int32_t remaining) {
    auto e = std::make_unique<net::Msg1043>();
    e->index = index;
    e->itemId = itemId;
    e->limitKind = limitKind;
    e->remaining = remaining;
    e->limitTotal = remaining;
    return e;
}

std::unique_ptr<net::Msg1044> Group(int32_t kind) {
    auto g = std::make_unique<net::Msg1044>();
    g->kind = kind;
    return g;
}

TEST(Module20Data, TheListReplyIsSortedAndKeepsLimitsOnlyForLimitedEntries) {
    net::Msg0188 m;
    m.flag = 1;
    auto group = Group(2);
    // Index 3 goes in before index 1, so a list kept in arrival order fails. Its limitKind is 0
    // but it carries 9, which gives the builder a limit to leave out.
    group->entries.push_back(Module20Entry(3, 200003, 0, 9));
    group->entries.push_back(Module20Entry(1, 200001, 1, 4));
    m.groups.push_back(std::move(group));
    auto data = Module20Proxy::BuildListData(m);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->lists.at(2).size(), 2u);
    EXPECT_EQ(data->lists.at(2)[0]->index, 1);
    EXPECT_EQ(data->lists.at(2)[0]->remaining, 4);
    EXPECT_EQ(data->lists.at(2)[1]->index, 3);
    EXPECT_EQ(data->lists.at(2)[1]->remaining, 0) << "unlimited: fields 12 and 13 are not read";
    EXPECT_EQ(data->lists.at(2)[1]->limitTotal, 0);
    // The helper sets no kind on an entry, so this 2 comes from the group that holds it.
    EXPECT_EQ(data->lists.at(2)[1]->kind, 2);
    // The second group has no entries and is still a repeat. The whole result is then null, the
    // first group's two good entries included.
    m.groups.push_back(Group(2));
    EXPECT_EQ(Module20Proxy::BuildListData(m), nullptr) << "a kind twice drops the reply";
}

TEST(Module20Data, KindNumbers) {
    EXPECT_EQ(Module20Kinds::NumberOf(n::kModule20Kind1), 1);
    EXPECT_EQ(Module20Kinds::NumberOf(n::kModule20Kind6), 6);
    // The number in the constant's name is not the kind number here: Kind8 maps to 7, while Kind7
    // has no number at all. Callers must be ready for an empty optional.
    EXPECT_EQ(Module20Kinds::NumberOf(n::kModule20Kind8), 7);
    EXPECT_EQ(Module20Kinds::NumberOf(n::kModule20Kind7), std::nullopt);
    EXPECT_EQ(Module20Kinds::NumberOf("other"), std::nullopt);
}

// Sets up what the window tests share: registered commands, a local player with known balances,
// and a text table holding just the notices that are compared. The combine tests build on it too.
class Module20Windows : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        test::ClearItemModuleConnection();
        RegisterModule20Windows();
        framework::TextTable::ResetForTests();
        // The tests compare whole notice strings with these texts, so a changed text needs the
        // expectations changed with it. {0} takes the number: a limit of 8 reads 最多8.
        framework::TextTable::Load("101029=最多{0}\n110917=满\n110918=不足\n110927=品质\n");
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        // The third balance is the one currency 3 pays from. The purchase test counts its prices
        // against this 100.
        test::ServerSendsBalances(0, 0, 100, 0);
    }
    void TearDown() override {
        // Only the manager's reference is dropped here; own_ keeps the player object alive until
        // the fixture is destroyed, after TearDown.
        framework::DataManager::Instance().LocalPlayer.reset();
        test::ClearItemModuleConnection();
        engine::test::Shutdown();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::test::Step();
    }
    // The count window showing 100301 under a record of kind, price and remaining.
    Module20View* CountWindow(int32_t kind, int32_t price, int32_t remaining, int32_t count = 0) {
        // The item shares this record, so a test can change record_ after the window has opened
        // and the next Refresh or Confirm works with the new values.
        record_ = std::make_shared<Module20Record>();
        record_->kind = kind;
        record_->itemId = 100301;
        record_->price = price;
        record_->currency = 3;
        // A remaining of 0 makes the entry unlimited, so this helper cannot set up a limited entry
        // that is sold out.
        record_->limitKind = remaining > 0 ? 1 : 0;
        record_->remaining = remaining;
        auto item = ui::ItemUtil::GetItemData("100301");
        item->count = count;
        item->shopRecord = record_;
        Module20View* view = Module20Runner::Instance();
        view->InvokeLater(item);
        // InvokeLater does not open the window at once; the frames let it open and build before a
        // test reads its fields.
        Frames(8);
        return view;
    }
    static engine::GameObject* Named(const char* name) {
        // The count handler goes by the object's name, so a bare object can stand in for the
        // button. The static handle is reassigned at each call, so use the pointer before calling
        // again.
        static engine::Handle<engine::GameObject> object;
        object = engine::GameObject::Create(name);
        return object.get();
    }
    // The same object as the manager's LocalPlayer, so a test that edits it changes what the
    // windows see.
    std::shared_ptr<framework::LocalPlayerData> own_;
    // Null until CountWindow runs, then the record of its latest call.
    Module20RecordPtr record_;
    // Gathers notices over the whole test, so expectations count from the start and not from the
    // last step.
    test::NoticeLog notices_;
};

TEST_F(Module20Windows, TheCountWindowStartsAtOneAndKeepsToTheRemainingCount) {
    Module20View* view = CountWindow(1, 10, 8);
    EXPECT_EQ(view->Count(), 1) << "an item with count 0 opens with 1";
    view->OnCountButton(Named(Module20View::kMinusName));
    EXPECT_EQ(view->Count(), 1) << "minus at the step leaves it";
    // 1 + 10 would be 11; the count stops at the 8 remaining and the notice names that limit. The
    // minus before it gave no notice, as the list below has one entry.
    view->OnCountButton(Named(Module20View::kPlusTenName));
    EXPECT_EQ(view->Count(), 8);
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"最多8"}));
    view->OnCountButton(Named(Module20View::kMinusName));
    EXPECT_EQ(view->Count(), 7);
    // The total is count times price: 7 x 10 = 70.
    EXPECT_EQ(view->totalLabel->GetText(), "70");
}

// The price icons show the currency's sprite of the shared skin, in the
// count window, the gift window and the shop's cells alike.
TEST_F(Module20Windows, ThePriceIconsShowTheCurrencysSprite) {
    ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    // An icon counts as drawn only if its atlas really has a sprite of that name; a name without a
    // picture fails.
    auto drawn = [](const engine::Handle<uikit::UIAtlasSprite>& icon) {
        return icon && icon->GetAtlas() && icon->GetAtlas()->GetSprite(icon->GetSpriteName());
    };
    for (int32_t currency = 1; currency <= 3; ++currency) {
        Module20View* view = CountWindow(1, 10, 0);
        // CountWindow sets currency 3, so the other currencies are put on the shared record and
        // drawn by Refresh.
        record_->currency = currency;
        view->Refresh();
        EXPECT_TRUE(drawn(view->unitCurrencyIcon)) << currency << " " << view->unitCurrencyIcon->GetSpriteName();
        EXPECT_TRUE(drawn(view->totalCurrencyIcon)) << currency;
        view->Close();
    }
    auto* cell = engine::GameObject::Create("cell")->AddComponent<Module20ShopCell>().get();
    auto record = std::make_shared<Module20Record>();
    record->itemId = 100301;
    record->currency = 3;
    record->price = 20;
    record->value5 = 40;
    // The cell stands alone here, without a shop window, so the test takes its steps by hand:
    // build the parts, give it the record, then refresh from it.
    cell->Build();
    cell->record = record;
    cell->Refresh();
    // Checked first because the loop below would pass without testing anything if the list were
    // empty.
    ASSERT_EQ(cell->currencyIcons.size(), 2u);
    for (const auto& icon : cell->currencyIcons) EXPECT_TRUE(drawn(icon)) << icon->GetSpriteName();
}

TEST_F(Module20Windows, AnUnaffordableKindSevenPurchaseSendsNothing) {
    // Both other routes are recorded too, so a purchase that leaves by the wrong one is seen as
    // well.
    test::NotificationRecorder sent(
        {Module20Note::SendMsg0191.Name(), Module20Note::PendingPurchase.Name(), Module20Note::SendMsg0455.Name()});
    Module20View* view = CountWindow(Module20Kinds::kCheckedKind, 30, 0);
    view->Confirm();  // 30 of 100: sent
    ASSERT_EQ(sent.Names(), (std::vector<std::string>{Module20Note::SendMsg0191.Name()}));
    // The order holds the kind, the item id and the opening count of 1; its last member stays
    // empty for a purchase from this window.
    EXPECT_EQ(*sent.Last<Module20Order>(Module20Note::SendMsg0191.Name()),
              (Module20Order{Module20Kinds::kCheckedKind, 100301, 1, ""}));
    // Setting the field alone is not relied on to update the window, so the change handler is
    // called by hand. 4 x 30 = 120 is more than the balance of 100.
    view->countField->SetValue(4);
    view->OnCountChanged();  // 120 of 100
    view->Confirm();
    EXPECT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(notices_.shown.size(), 1u);
    EXPECT_TRUE(view->isOpen);
    // The count is still 4 and the total still 120, yet this route sends: the balance does not
    // hold it back. Its body is the item id alone, without the count.
    record_->useDirect = true;
    view->Confirm();
    EXPECT_EQ(sent.Names().back(), Module20Note::SendMsg0455.Name());
    EXPECT_EQ(*sent.Last<int32_t>(Module20Note::SendMsg0455.Name()), 100301);
}

// The shop's Module21 button opens Module21's window only while the server
// switch the other openers test is on; otherwise it tells so.
TEST_F(Module20Windows, TheModule21ButtonFollowsTheServerSwitch) {
    // Only the request is looked at: the window belongs to Module21.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    test::NotificationRecorder opened({framework::kWindowOpen.Name()});
    auto* window = engine::GameObject::Create("shop")->AddComponent<Module20Window>().get();
    // The switch is a global that outlives the test, so its value is saved and put back on the
    // last line.
    const bool saved = ui::GameGlobals::Switch06;
    ui::GameGlobals::Switch06 = false;
    window->OpenModule21(nullptr);
    EXPECT_TRUE(opened.entries.empty());
    EXPECT_EQ(notices_.shown.size(), 1u);
    ui::GameGlobals::Switch06 = true;
    window->OpenModule21(nullptr);
    ASSERT_EQ(opened.entries.size(), 1u);
    EXPECT_EQ(opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name())->windowName,
              n::kModule20Module21Window);
    // Still the one notice from the first press: opening the window adds none.
    EXPECT_EQ(notices_.shown.size(), 1u);
    ui::GameGlobals::Switch06 = saved;
}

TEST_F(Module20Windows, ALimitedPurchaseLowersTheRemainingCountOnlyForItsEntry) {
    auto* window = engine::GameObject::Create("shop")->AddComponent<Module20Window>().get();
    auto* cell = engine::GameObject::Create("cell")->AddComponent<Module20ShopCell>().get();
    struct Case {
        int32_t limitKind, itemId, bought, expected;
    } cases[] = {{1, 100301, 3, 7}, {0, 100301, 3, 10}, {1, 100302, 3, 10}};
    for (const Case& c : cases) {
        cell->record = std::make_shared<Module20Record>();
        cell->record->itemId = 100301;
        cell->record->limitKind = c.limitKind;
        cell->record->remaining = 10;
        // ApplyPurchase works from the pending cell and the pending order, so both are set here
        // without a server reply.
        window->pendingCell = engine::Handle<Module20ShopCell>(cell);
        window->pendingPurchase = Module20Order{1, c.itemId, c.bought, ""};
        window->ApplyPurchase();
        EXPECT_EQ(cell->record->remaining, c.expected);
        // An expected 10 stands for "not applied". This holds only while each case starts at 10
        // and buys more than 0.
        EXPECT_EQ(bool(window->pendingCell), c.expected == 10) << "the cell stays pending unless applied";
    }
}

TEST_F(Module20Windows, TheGiftWindowComparesTheWholeTrimmedRecipient) {
    framework::Module75Data entry;
    entry.Id = 1;
    entry.Name = "雪见";
    own_->PlayerEntries = {entry};
    Module20GiftWindow* gift = Module20GiftWindow::Instance();
    gift->InvokeLater(ui::ItemUtil::GetItemData("100301"));
    Frames(4);
    struct Case {
        const char* text;
        bool warned;
    } cases[] = {{"雪见", false}, {" 雪见 ", false}, {"雪见x", true}, {"雪", true}, {"  ", true}};
    for (const Case& c : cases) {
        gift->recipientField->SetText(c.text);
        gift->CheckRecipient();
        EXPECT_EQ(gift->warningLabel->gameObject()->activeSelf(), c.warned) << "[" << c.text << "]";
    }
    // Without any entry even a name is not confirmed.
    own_->PlayerEntries.clear();
    gift->recipientField->SetText("雪见");
    gift->CheckRecipient();
    EXPECT_TRUE(gift->warningLabel->gameObject()->activeSelf());
    own_->PlayerEntries = {entry};
    // The window object is kept: every opening hears the picker's choice again.
    for (int opening = 0; opening < 2; ++opening) {
        gift->Close();
        // Closing must take the mediator away, and the next opening must register it again, or the
        // choice sent below would not reach the field.
        EXPECT_EQ(framework::AppFacade::Instance().RetrieveMediator(Module20GiftMediator::NAME), nullptr);
        gift->InvokeLater(ui::ItemUtil::GetItemData("100301"));
        Frames(2);
        // Emptied so that the name found below can come only from the notification.
        gift->recipientField->SetText("");
        framework::Send(framework::AppFacade::Instance(), Module20GiftMediator::EntryChosen, entry);
        // The first opening was before this loop, so the message counts from 2.
        EXPECT_EQ(gift->RecipientText(), "雪见") << "opening " << opening + 2;
    }
}

// The count and gift windows are kept for the run: every opening after a
// close shows the frame, the background and a close button that closes.
TEST_F(Module20Windows, TheKeptWindowsShowTheirFrameAndCloseButtonAgainWhenReopened) {
    auto item = [] { return ui::ItemUtil::GetItemData("100301"); };
    // Each opener returns the common base type, so both windows go through the same steps.
    struct Case {
        const char* name;
        std::function<ui::WindowBase*()> open;
    } cases[] = {
        {"count", [&] { return CountWindow(1, 10, 0); }},
        {"gift",
         [&] {
             Module20GiftWindow* gift = Module20GiftWindow::Instance();
             gift->InvokeLater(item());
             Frames(4);
             return gift;
         }},
    };
    for (const Case& c : cases) {
        ui::WindowBase* window = c.open();
        // The sprite of the first opening is the measure for the later ones.
        const std::string sprite = window->background->GetSpriteName();
        window->Close();
        for (int opening = 2; opening <= 3; ++opening) {
            // Another window takes the panel in between.
            auto other = engine::GameObject::Create("other")->AddComponent<ui::WindowBase>();
            other->Show();
            Frames(2);
            // The same pointer shows that the window was reused and not built anew, which is the
            // case this test is about.
            ASSERT_EQ(c.open(), window) << c.name;
            ASSERT_TRUE(window->closeButton) << c.name << " opening " << opening;
            EXPECT_TRUE(window->closeButton->gameObject()->activeInHierarchy()) << c.name << " opening " << opening;
            EXPECT_TRUE(window->background->gameObject()->activeInHierarchy()) << c.name << " opening " << opening;
            EXPECT_EQ(window->background->GetSpriteName(), sprite) << c.name << " opening " << opening;
            // The frame is a sibling of the window, not its child, so it has to be under the
            // window's current parent after each opening.
            EXPECT_EQ(window->frameObject->transform()->parent(), window->transform()->parent()) << c.name;
            window->OnCloseClicked(window->closeButton->gameObject());
            EXPECT_FALSE(window->IsOpen()) << c.name << " opening " << opening;
            other->Close();
        }
    }
}

class Module20Combine : public Module20Windows {
protected:
    void SetUp() override {
        Module20Windows::SetUp();
        window_ = engine::GameObject::Create("combine")->AddComponent<Module20CombineWindow>().get();
        window_->Show();
        Frames(3);
        // Drops whatever Show listed, so that only the items a test adds can be chosen.
        window_->candidates.clear();
    }
    void Add(int32_t key, int32_t quality, int32_t state = 0) {
        auto item = ui::ItemUtil::BuildItemData("100301");
        // The key is stored in the item as well as in the map. DeselectItem is given only the
        // item, so the two must agree.
        item->Index = key;
        item->quality = quality;
        item->State = state;
        window_->candidates[key] = item;
    }
    Module20CombineWindow* window_ = nullptr;
};

TEST_F(Module20Combine, AutoFillTakesTheLowestQualityWithFive) {
    // Quality 1 is lower but has only four items, so it is passed over for quality 3 with six. The
    // five smallest keys go in and 15 stays listed.
    for (int32_t k = 1; k <= 4; ++k) Add(k, 1);
    for (int32_t k = 10; k <= 15; ++k) Add(k, 3);
    window_->AutoFill();
    EXPECT_EQ(window_->selectedKeys, (std::vector<int32_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(window_->SelectedQuality(), 3);
    EXPECT_EQ(window_->listedKeys, (std::vector<int32_t>{1, 2, 3, 4, 15}));
    // All five slots are taken now, so a second call only shows the "full" notice.
    window_->AutoFill();
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"满"}));
}

TEST_F(Module20Combine, AutoFillWithoutFiveChangesNothing) {
    for (int32_t k = 1; k <= 4; ++k) Add(k, 2);
    window_->AutoFill();
    EXPECT_TRUE(window_->selectedKeys.empty());
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"不足"}));
    // Three placed of quality 4 and one more of it: two free slots, one candidate.
    window_->candidates.clear();
    for (int32_t k = 20; k <= 23; ++k) Add(k, 4);
    Add(30, 2);
    // Placing these three fixes the quality at 4. Two more are needed but only 23 is left, and 30
    // has another quality, so nothing is added, not even 23.
    for (int32_t k : {20, 21, 22}) window_->SelectItem(k);
    window_->AutoFill();
    EXPECT_EQ(window_->selectedKeys, (std::vector<int32_t>{20, 21, 22}));
    EXPECT_EQ(notices_.shown.back(), "不足");
}

TEST_F(Module20Combine, SelectingKeepsToOneQualityAndDeselectingPutsTheItemBack) {
    Add(1, 2, 0);
    // The same quality as item 1 but a higher state, which decides their order in the last check.
    Add(2, 2, 2);
    Add(3, 5);
    window_->SelectItem(3);  // nothing placed: any quality
    // Item 3 of quality 5 is already placed, so quality 2 is refused with a notice and the
    // selection stays.
    window_->SelectItem(1);
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"品质"}));
    EXPECT_EQ(window_->selectedKeys, (std::vector<int32_t>{3}));
    // An unknown key must not take a slot: the single deselect below has to leave the selection
    // empty.
    window_->SelectItem(99);  // not a candidate
    auto placed = window_->cells[0]->GetData();
    window_->DeselectItem(placed);
    EXPECT_TRUE(window_->selectedKeys.empty());
    // Lower quality first, then the higher state.
    EXPECT_EQ(window_->listedKeys, (std::vector<int32_t>{2, 1, 3}));
}

TEST(Module20Overlay, TheTextHasASecondBlockWhenAHigherQualityExists) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("110712=当前\n110713=下级\n107017=优秀\n107018=精良\n110929={0}{1}\n104902=生命：\n");
    // Row q holds q in each of its seven columns, so a number in the text tells which quality's
    // row it was read from.
    auto rows = framework::Json::Deserialize(
        "[[1,1,1,1,1,1,1],[2,2,2,2,2,2,2],[3,3,3,3,3,3,3],[4,4,4,4,4,4,4],[5,5,5,5,5,5,5],[6,6,6,6,6,6,6]]");
    auto item = [](int32_t q) {
        auto i = std::make_shared<framework::ItemData>();
        i->quality = q;
        return i;
    };
    int32_t lowest = 0, higher = 0;
    // The lowest quality, 2, gives the first block. The second shows the next quality up, 3, and
    // not the 4 of the other item.
    std::string text = Module20InfoOverlay::BuildText({{1, item(2)}, {2, item(4)}}, &rows, &lowest, &higher);
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(higher, 1);
    EXPECT_NE(text.find("当前优秀"), std::string::npos);
    EXPECT_NE(text.find("下级精良"), std::string::npos);
    EXPECT_NE(text.find("生命：2"), std::string::npos);
    EXPECT_NE(text.find("生命：3"), std::string::npos);
    text = Module20InfoOverlay::BuildText({}, &rows, &lowest, &higher);
    // With no items lowest comes back as 6 although the text shows quality 1, so lowest does not
    // tell which row was shown.
    EXPECT_EQ(lowest, 6);
    EXPECT_EQ(text.find("下级"), std::string::npos) << "an empty dictionary shows one block";
    EXPECT_NE(text.find("生命：1"), std::string::npos) << "of quality 1";
    // Quality 6 is the last row, so there is no next quality and the second block is left out.
    text = Module20InfoOverlay::BuildText({{1, item(6)}}, &rows, &lowest, &higher);
    EXPECT_EQ(text.find("下级"), std::string::npos);
    EXPECT_NE(text.find("生命：6"), std::string::npos);
}

}  // namespace
