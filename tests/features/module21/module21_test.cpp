// Module21's store (keys, slots, notifications, the stop at an item that is
// no general item), the product table and the product layout, and the top-up
// window's payment rule: only a product chosen in the open window is paid,
// with the text of the reply to its request; order digits differ from call
// to call.
#include "features/module21/Module21.h"

#include <map>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21ItemCell.h"
#include "features/module21/Module21Names.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module21/Module21PayWindow.h"
#include "features/module21/Module21Window.h"
#include "features/module82/Module82.h"
#include "features/module88/Module88.h"
#include "features/module99/Module99.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0549.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1017.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Builds one item entry as the server would send it. The index becomes the store's key, and the
// state is fixed at 3, which the store test expects to find again on the item.
std::unique_ptr<net::Msg1014> Entry(int32_t key, int32_t id, int32_t amount = 1) {
    auto e = std::make_unique<net::Msg1014>();
    e->index = key;
    e->itemId = id;
    e->amount = amount;
    e->state = 3;
    return e;
}

// The item store and the payment choice are static, so they are reset both before and after a
// test; otherwise a key or a pending choice would carry over into the next one. The item table
// knows two ids, and names checked in the tests come from it.
class Module21Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::Reset();
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"1000013": {"name": "玄铁戒", "quality": 2},
                                                      "1000020": {"name": "青玉佩", "quality": 3}})"));
        Module21Data::Reset();
        Module21PayWindow::ResetForTests();
    }
    void TearDown() override {
        Module21Data::Reset();
        Module21PayWindow::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
};

}  // namespace

TEST_F(Module21Test, SlotOfIdIsTheLastDigitLessOne) {
    // The remainder keeps its sign, so -13 gives -3 and then -4. A missing text and a final 0 both
    // give -1, so callers cannot tell the two apart by the slot and must not use the result as an
    // index unchecked.
    const std::vector<std::pair<std::optional<std::string>, int32_t>> cases = {
        {"1000013", 2}, {"20", -1}, {"0", -1}, {"-13", -4}, {std::nullopt, -1}, {"9", 8}};
    for (const auto& [text, slot] : cases) EXPECT_EQ(Module21Data::SlotOfId(text), slot) << text.value_or("null");
    // The whole text has to be a number; digits followed by a letter throw instead of being read
    // as 12.
    EXPECT_THROW(Module21Data::SlotOfId(std::string("12a")), std::invalid_argument);
}

TEST_F(Module21Test, TheStoreKeepsItemsByKeyAndTellsOfChanges) {
    support::NotificationRecorder recorder({Module21DataNote::ItemsChanged.Name()});
    net::MessageList<net::Msg1014> list;
    list.push_back(Entry(2, 1000013, 4));
    list.push_back(Entry(5, 1000020));
    Module21Data::LoadAll(list);
    // The first load is silent: observers hear of later updates and removals, but not of LoadAll.
    EXPECT_TRUE(recorder.entries.empty());
    ASSERT_EQ(Module21Data::items.size(), 2u);
    const auto& ring = Module21Data::items.at(2);
    // The entry itself carries no container; the store puts its items into container 7.
    EXPECT_EQ(ring->Container, 7);
    EXPECT_EQ(ring->Index, 2);
    EXPECT_EQ(ring->count, 4);
    EXPECT_EQ(ring->State, 3);
    EXPECT_EQ(ring->itemName, "玄铁戒");

    // The same key is replaced; an empty update still tells.
    net::MessageList<net::Msg1014> again;
    again.push_back(Entry(2, 1000020));
    Module21Data::Update(again);
    EXPECT_EQ(Module21Data::items.at(2)->IdText, "1000020");
    Module21Data::Update(net::MessageList<net::Msg1014>{});
    // One notification came from the replacement and one from the empty list. The count follows
    // the calls, not the entries in them.
    EXPECT_EQ(recorder.entries.size(), 2u);

    // Removing a key that is not there is ignored, and still tells.
    net::MessageList<net::Msg1017> removed;
    // The missing key 9 is placed before the present key 5, so the removal must go on past an
    // unknown key to reach the one it can take out.
    auto r = std::make_unique<net::Msg1017>();
    r->index = 9;
    removed.push_back(std::move(r));
    auto r2 = std::make_unique<net::Msg1017>();
    r2->index = 5;
    removed.push_back(std::move(r2));
    Module21Data::Remove(removed);
    EXPECT_EQ(Module21Data::items.size(), 1u);
    // Two entries in one removal add a single notification, which takes the total from two to
    // three.
    EXPECT_EQ(recorder.entries.size(), 3u);
}

TEST_F(Module21Test, AChangedItemKeepsItsExtrasThroughTheItemModulesChanges) {
    // The slots get back what they held when the test ends.
    engine::ScopedService<IModule21Store> store(engine::Service<IModule21Store>::Find());
    engine::ScopedService<IMarkedItemSlots> slots(engine::Service<IMarkedItemSlots>::Find());
    engine::ScopedService<framework::IFeatureItemsReset> reset(engine::Service<framework::IFeatureItemsReset>::Find());
    engine::ScopedService<IModule99Neighbours> neighbours(engine::Service<IModule99Neighbours>::Find());
    // This fills the service slots, so it has to come after the scoped slots above, which put the
    // earlier services back when they go out of scope.
    InstallModule21Services();
    support::NotificationRecorder recorder({Module21DataNote::ItemsChanged.Name()});
    net::Msg0040 m;
    m.container = 7;
    auto e = Entry(4, 1000013, 2);
    // The details are optional on an entry. Here starLevel has to arrive in general3 and
    // slot11Value in general4, and the distinct values 3 and 12 would expose a swap.
    e->details = std::make_unique<net::Msg1015>();
    e->details->starLevel = 3;
    e->details->slot11Value = 12;
    m.entries.push_back(std::move(e));
    // The call goes through the registered service, the way the item module reaches the store, so
    // the test covers the installation as well as the store.
    engine::Service<IModule21Store>::Get()->StoreUpdate(m);
    ASSERT_EQ(Module21Data::items.count(4), 1u);
    EXPECT_EQ(Module21Data::items.at(4)->general3, 3);
    EXPECT_EQ(Module21Data::items.at(4)->general4, 12);
    EXPECT_EQ(Module21Data::items.at(4)->count, 2);
    EXPECT_EQ(recorder.entries.size(), 1u);

    // The item module's removal of container 7 takes the store's keys out
    // by the entries' indices, and tells once.
    net::Msg0039 removed;
    removed.container = 7;
    // Key 4 is in the store and 11 is not; the unknown one is passed over without an error or a
    // notification of its own.
    for (int32_t index : {4, 11}) {
        auto r = std::make_unique<net::Msg1017>();
        r->index = index;
        r->amount = 1;
        removed.entries.push_back(std::move(r));
    }
    engine::Service<IModule21Store>::Get()->StoreRemove(removed);
    EXPECT_EQ(Module21Data::items.count(4), 0u);
    EXPECT_EQ(recorder.entries.size(), 2u);
}

TEST_F(Module21Test, AnItemThatIsNoGeneralItemEndsTheList) {
    support::NotificationRecorder recorder({Module21DataNote::ItemsChanged.Name()});
    net::MessageList<net::Msg1014> list;
    list.push_back(Entry(1, 1000013));
    list.push_back(Entry(2, 3000001));  // no general item
    list.push_back(Entry(3, 1000020));
    // The entries are stored one after another, so key 1 is already in when key 2 throws. Key 3 is
    // never reached, and the notification that would follow the loop is not sent. An update that
    // fails is therefore neither undone nor announced.
    EXPECT_THROW(Module21Data::Update(list), std::runtime_error);
    EXPECT_EQ(Module21Data::items.size(), 1u);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(Module21Test, TheProductTableAndTheProductLayout) {
    // The amounts may be strings or plain numbers, as "648" and 6 show. Row "2" is written first,
    // yet row "1" is expected first in the result.
    auto table = framework::Json::Deserialize(R"({"2": {"pay": "648", "shown": "6480", "number": "7"},
                                                  "1": {"pay": 6, "shown": "60", "number": "3"}})");
    auto products = Module21ProductsOf(table);
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].payAmount, 6);
    EXPECT_EQ(products[1].productNumber, 7);
    // An amount with a trailing letter makes the whole call throw, rather than dropping the row or
    // reading it as 6.
    EXPECT_THROW(
        Module21ProductsOf(framework::Json::Deserialize(R"({"1": {"pay": "6x", "shown": "1", "number": "1"}})")),
        std::invalid_argument);

    auto root = uikit::UITools::CreateUI(false);
    // Expected places for one payment amount. Just the x values differ between the cases, because
    // the row shifts with the number of digits: from 6 to 648 the big number moves by 28, the icon
    // by 24 and the small number by 50.
    struct Case {
        int32_t pay;
        engine::Vector3 big, icon, small;
    };
    for (const Case& c :
         {Case{6, {-34, -10, 0}, {29, -7, 0}, {-107, 49, 0}}, Case{648, {-6, -10, 0}, {53, -7, 0}, {-57, 49, 0}}}) {
        auto view = engine::GameObject::Create("view")->AddComponent<Module21ProductView>();
        view->transform()->SetParent(root->transform(), false);
        view->Build();
        // The first value goes to the small number and the second to the big one, so 648 is drawn
        // with three digits and 6480 with four.
        view->Show(Module21ProductEntry{c.pay * 10, c.pay, 1});
        EXPECT_TRUE(view->layoutPending);
        // Show merely marks the layout as pending and the next frame carries it out. Positions
        // read before this step would not yet be the final ones.
        engine::test::Step();
        EXPECT_FALSE(view->layoutPending);
        EXPECT_EQ(view->bigNumber->startPosition, c.big) << c.pay;
        EXPECT_EQ(view->icon->transform()->localPosition(), c.icon) << c.pay;
        EXPECT_EQ(view->smallNumber->startPosition, c.small) << c.pay;
        // One digit picture a digit (their names are checked on the server, with the atlas).
        EXPECT_EQ(view->bigNumber->count, int32_t(std::to_string(c.pay).size()));
        EXPECT_EQ(view->smallNumber->count, int32_t(std::to_string(c.pay * 10).size()));
        EXPECT_EQ(view->bigNumber->depth, 31);
        EXPECT_EQ(view->smallNumber->spacing, 29);
    }
}

TEST_F(Module21Test, OnlyAProductChosenInTheWindowIsPaid) {
    // The role and session objects are declared before the scoped slots that point to them. Locals
    // are destroyed in reverse order, so the slots let go before the objects end.
    struct Role : framework::IRoleReportValues {
        std::optional<framework::RoleReportValues> Values() const override {
            framework::RoleReportValues v;
            v.faction = "青云";
            v.serverName = "一区 青龙";
            return v;
        }
    } role;
    engine::ScopedService<framework::IRoleReportValues> roleSlot(&role);
    // Keeps session values in memory. A field that was never set reads as no text or as 0, so the
    // test can set just the ones it needs.
    struct Session : framework::ISessionValues {
        std::map<int, std::optional<std::string>> texts;
        std::map<int, int32_t> ints;
        std::optional<std::string> GetText(int f) const override { return texts.count(f) ? texts.at(f) : std::nullopt; }
        void SetText(int f, std::optional<std::string> v) override { texts[f] = std::move(v); }
        int32_t GetInt(int f) const override { return ints.count(f) ? ints.at(f) : 0; }
        void SetInt(int f, int32_t v) override { ints[f] = v; }
    } session;
    engine::ScopedService<framework::ISessionValues> sessionSlot(&session);
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    framework::services::SetSessionInt(boot::SessionFields::kPlatform, 10000);
    boot::SDKInterface::Create();
    std::vector<std::string> paid;
    // Records a payment as amount, number and order text. The first text is cut at its first '|',
    // so whatever follows the order there is left out of the comparison. The lambda holds a
    // reference to the local list.
    boot::SDKInterface::sink.pay = [&](int32_t amount, int32_t number, const std::string& t1, const std::string&) {
        paid.push_back(std::to_string(amount) + ":" + std::to_string(number) + ":" + t1.substr(0, t1.find('|')));
    };
    support::NotificationRecorder recorder({Module25Shared::Request0101.Name()});
    auto window = engine::GameObject::Create("pay")->AddComponent<Module21PayWindow>();

    // A payment start that answers no choice made in the window pays nothing.
    window->Pay(nullptr);
    const std::string order = "S9-ORDER";
    window->Pay(&order);
    EXPECT_TRUE(paid.empty());

    // Choosing sends one request and pays nothing yet. The payment waits for the reply, whose
    // order text is handed to Pay.
    Module21PayWindow::Choose(Module21ProductEntry{60, 60, 2});
    EXPECT_EQ(recorder.entries.size(), 1u);
    window->Pay(&order);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], "6:10:S9-ORDER");
    // The order text is also kept in session field 23, where it can be read after the payment has
    // started.
    EXPECT_EQ(framework::services::SessionText(23), order);
    // The choice is taken once.
    window->Pay(&order);
    EXPECT_EQ(paid.size(), 1u);

    // The sink is static and its lambda refers to the local list, so it must be cleared before the
    // test returns. The player record sits in a singleton and is released for the same reason.
    boot::SDKInterface::sink = {};
    boot::SDKInterface::ResetForTests();
    framework::DataManager::Instance().LocalPlayer.reset();
}

TEST_F(Module21Test, OrderDigitsDifferFromCallToCall) {
    // A length of zero is allowed and gives an empty text.
    EXPECT_EQ(boot::OrderNumbers::RandomDigits(0), "");
    const std::string a = boot::OrderNumbers::RandomDigits(16), b = boot::OrderNumbers::RandomDigits(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a.find_first_not_of("0123456789"), std::string::npos);
    // With 16 random digits an accidental match is about one in 10^16, so equal texts would mean
    // that the generator repeats itself.
    EXPECT_NE(a, b);
}

TEST_F(Module21Test, TheModelStageFollowsTheLevel) {
    // Model 600000001: stage 1 for levels 4 to 6, stage 2 from 7.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{3, 0}, {4, 1}, {6, 1}, {7, 2}, {50, 2}};
    for (const auto& [level, stage] : cases) EXPECT_EQ(Module21Window::StageOf(600000001, level), stage) << level;
    // The limits belong to the model: level 13 is still stage 1 here, although the first model
    // reaches stage 2 at level 7.
    EXPECT_EQ(Module21Window::StageOf(600000002, 13), 1);
    EXPECT_EQ(Module21Window::StageOf(600000002, 16), 2);
    // A list of three values is refused with an exception, so callers must pass the full set of
    // stats.
    EXPECT_THROW(Module21Window::StatsText({1, 2, 3}), std::invalid_argument);
}

TEST_F(Module21Test, TheItemCellShowsTheItemAndSendsItsKey) {
    auto root = uikit::UITools::CreateUI(false);
    auto cell = engine::GameObject::Create("cell")->AddComponent<Module21ItemCell>();
    cell->transform()->SetParent(root->transform(), false);
    net::MessageList<net::Msg1014> list;
    list.push_back(Entry(4, 1000020));
    Module21Data::LoadAll(list);
    const auto item = Module21Data::items.at(4);
    // Before the build only the item is kept.
    cell->SetData(engine::Value(item));
    EXPECT_EQ(cell->item, item);
    // Building does not show the kept item: the name stays empty until SetData is called again.
    // The detail panels behave differently and run a delayed fill by themselves.
    cell->Build();
    EXPECT_EQ(cell->nameLabel->GetText(), "");
    // One overlay over the icon, the module's own picture.
    ASSERT_EQ(cell->overlays.size(), 1u);
    auto* overlay = dynamic_cast<ui::GameSprite*>(cell->overlays[0].get());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetSpritePath(),
              framework::AssetPaths::BundlePathMapped(n::kModule21CellOverlayBundle, n::kModule21CellOverlaySprite,
                                                      n::kModule21AtlasKind));
    EXPECT_EQ(overlay->GetDepth(), 2);
    cell->SetData(engine::Value(item));
    // The name is wrapped in a colour tag, so a comparison with the bare item name would fail.
    EXPECT_EQ(cell->nameLabel->GetText(), "[0066ff]青玉佩[-]");
    support::NotificationRecorder recorder({Module21DataNote::CellClicked.Name()});
    // Two clicks in a row send two notifications; the cell does not hold back a repeat. What is
    // sent is the store's key, 4, not the item id.
    cell->OnClick(nullptr);
    cell->OnClick(nullptr);
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(*recorder.Last<int32_t>(Module21DataNote::CellClicked.Name()), 4);
}

TEST_F(Module21Test, TheViewButtonOpensTheExtraViewAndTheItemButtonWaitsForTheModel) {
    // Counts how often the view is opened. The window reaches it through the service slot and not
    // through a window command, which is why the recorder below stays empty.
    struct Views : IModule21ExtraView {
        int opened = 0;
        void Open() override { ++opened; }
    } views;
    engine::ScopedService<IModule21ExtraView> slot(&views);
    auto window = engine::GameObject::Create("window")->AddComponent<Module21Window>();
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    // The object carries nothing but its name, and by that name the window decides what a click
    // does.
    auto button = engine::GameObject::Create(n::kModule21OpenViewButton);
    window->OnButton(button.get());
    window->OnButton(button.get());
    EXPECT_EQ(views.opened, 2);
    // The item-list button does nothing while no model is shown.
    auto second = engine::GameObject::Create(n::kModule21OpenSecondButton);
    window->OnButton(second.get());
    // A click without an object is ignored and must not crash.
    window->OnButton(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(views.opened, 2);
}

// What Module21 answers for Module99: the further tab follows the server's
// eighth switch, and a slot's tier is compared with the own rank value.
TEST_F(Module21Test, Module99sTabAndTierFollowTheServersSwitchAndTheOwnRank) {
    // Puts Module21's answers for Module99 into the service slot, so the pointer fetched below is
    // not null.
    InstallModule21Services();
    IModule99Neighbours* neighbours = engine::Service<IModule99Neighbours>::Get();
    ASSERT_NE(neighbours, nullptr);
    Module82Proxy switches;
    net::Msg0549 m;
    // The value goes from 0 to 1, so the tab is seen both hidden and shown, and the answer is read
    // afresh after each reply.
    for (int32_t value : {0, 1}) {
        m.switch8 = value;
        switches.OnSwitchReply(m);
        EXPECT_EQ(neighbours->ExtraTabShown(), value != 0) << value;
    }
    // Without a player record the tier value is 0 instead of a failed access.
    EXPECT_EQ(neighbours->OwnTierValue(), 0) << "no own character";
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field21 = 104;  // the own-character record's VIP value (Msg0005 field 21)
    framework::DataManager::Instance().LocalPlayer = own;
    EXPECT_EQ(neighbours->OwnTierValue(), 104);
    framework::DataManager::Instance().LocalPlayer.reset();
    // The last pass left the switch at 1 and the fixture's TearDown does not touch these globals,
    // so they are put back here.
    ui::GameGlobals::StaticInit();
    ui::GameGlobals::ResetOpenFeatures();
}
