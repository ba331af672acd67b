// The item detail window as a player sees it: the panel its record gets,
// what the stat, pack and equipment panels show, the requests its buttons
// send to the modules' commands, the switches and states that hold a
// button back, and the link labels' refusals.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Text.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailView.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemPanelNames.h"
#include "features/items/ItemRecords.h"
#include "features/items/LinkLabel.h"
#include "features/items/LinkPreparation.h"
#include "features/items/StatKeys.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module88/Module88TipView.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ChatLinkRequest.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1090.h"
#include "scene/state/SceneState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;

namespace {

namespace n = names;
namespace dn = detail_names;
namespace pn = panel_names;

// What the buttons reach of the modules, as the detail window asks it.
struct Targets final : IItemDetailTargets {
    void OpenPosting(const ItemRefD&) override {}
    void ShowInCountWindow(const ItemRefD&) override {}
    // Answers true only for a record with exactly one piece, after sending the note itself. For a
    // missing record or a stack it sends nothing and returns false, which is how the window knows
    // that it has to ask for a quantity.
    bool SendIfSingle(const ItemRefD& record, const std::string& noteName) override {
        if (!record || record->count != 1) return false;
        framework::AppFacade::Instance().SendNotification(noteName, engine::Value(BodyTable{}));
        return true;
    }
    // Opens no window. It only keeps the note and the mode, so a test can see what a stack would
    // have asked for.
    void OpenQuantity(const ItemRefD&, const std::string& noteName, int32_t mode, bool) override {
        quantityNote = noteName;
        quantityMode = mode;
    }
    // Empty until a test sets it. The gem requests read the worn item's id, container and index
    // from here.
    ItemRefD Module58CurrentItem() override { return socketed; }
    // A fixed number that can be recognised again: the gem requests must carry this 7 as their
    // special socket value.
    int32_t TakeModule58Value() override { return 7; }
    void SetModule42StartId(int32_t) override {}
    void SetModule98Level(int32_t) override {}
    void SetInstancePendingId(int32_t) override {}
    void SetModule20Kind(const std::string&) override {}
    int32_t ChatChannel() override { return 0; }
    int32_t Module12GroupOf(int32_t) override { return 0; }
    void UseById(const std::string&) override {}
    int32_t Module08Mode() override { return module08Mode; }
    void ShowInModule20ItemView(const ItemRefD& record) override { sendWindowItem = record; }
    // Besides the record it keeps the buy mode flag, since one button slot serves two kinds that
    // differ in nothing but this flag.
    void ShowInModule91Window(const ItemRefD& record, bool keepBuyMode) override {
        shopItem = record;
        buyMode = keepBuyMode;
    }
    void ShowInModule48ThirdWindow(const ItemRefD& record) override { buyWindowItem = record; }
    void ShowInModule48ItemView(const ItemRefD& record) override { repostItem = record; }
    void SetModule53ItemId(const std::string& itemId) override { module53Id = itemId; }
    void CloseModule53Picker() override { ++module53PickerCloses; }
    void CloseModule88Tip() override {}
    int64_t ChatTarget() override { return 4242; }
    // Knows one state at a time, the one the test put into ownState, so each guard can be tried
    // with its own state and with the other's.
    bool OwnHasStateEntry(int32_t id) override { return id == ownState; }

    ItemRefD socketed;
    int32_t module08Mode = 0;
    int32_t ownState = 0;
    std::string quantityNote;
    // Starts at -1 because 0 is a real mode; a quantity request that never came cannot be mistaken
    // for mode 0.
    int32_t quantityMode = -1;
    ItemRefD sendWindowItem, shopItem, buyWindowItem, repostItem;
    bool buyMode = true;
    std::string module53Id;
    int module53PickerCloses = 0;
};

// Equipment without a kind number, so it gets the stat panel. Index 6 comes back as the position
// in the requests, and container 2 marks a piece in the bag rather than one in container 1. The
// count decides whether a button sends at once or asks for a quantity.
std::shared_ptr<framework::EquipmentData> Equipment(const std::string& id, int32_t count = 1) {
    auto item = std::make_shared<framework::EquipmentData>();
    item->IdText = id;
    item->itemName = "强化石";
    item->count = count;
    item->Container = 2;
    item->Index = 6;
    return item;
}

// Looks at direct children only. An object that was destroyed still counts until the frame ends,
// so callers step the engine first.
int CountChildren(engine::GameObject* parent, const std::string& name) {
    int count = 0;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        if (parent->transform()->GetChild(i)->gameObject()->name() == name) ++count;
    return count;
}

// The last notice shown (waiting or on screen).
std::string LastNotice() {
    // A waiting notice is newer than one on screen, so the end of the queue is asked first. Only
    // if nothing waits is the text read from the label of the last active notice, whose handle may
    // already be empty. No notice at all gives an empty text.
    auto& notices = ui::NoticeManager::Instance();
    if (!notices.queue.empty()) return notices.queue.back();
    if (!notices.active.empty() && notices.active.back())
        if (auto label = notices.active.back()->gameObject()->GetComponentInChildren<uikit::UILabel>(true))
            return label->GetText();
    return "";
}

// Sets up the window with its view, the link labels and Module88's tip, and resets the shared
// state of several modules. Most tests drive the window through its public fields and methods; no
// mouse input is involved.
class ItemDetail : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        // The types have to be registered before anything asks the registry for them by name; a
        // lookup of an unregistered window would give Window nothing to open.
        ItemDetailWindow::RegisterType();
        LinkLabel::RegisterType();
        RegisterItemDetailView();
        Module88TipView::RegisterType();
        framework::AppFacade::Reset();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(
            "stat.statA=生命\nstat.statB=攻击\nstat.statC=防御\n105501=售价\n105502=不可出售\n100584=获取途径：\n"
            "110459=属性随等级提升\n110460=等级：\n110461=攻击：\n110462=防御：\n107497=包含物品\n110963=暂未开放\n"
            "101733=已锁定\n101734=确定吗？\n108034=分解\nitem.button.QuantityCButton=取出\n");
        root = uikit::UITools::CreateUI(false);
    }
    // The selected id and the guide session are static and would otherwise reach the next test.
    // Windows, notices and channels are cleared while the engine still runs; its shutdown comes
    // last. Statics not listed here must be put back by the test that changes them.
    void TearDown() override {
        Module36Shared::SelectedId.clear();
        GuideSession::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::NoticeManager::Clear();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    ItemDetailWindow* Window() {
        auto* view = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, true));
        view->Open(0);
        engine::test::Step(1);
        // Shown, as its first refresh leaves it.
        view->gameObject()->SetActive(true);
        return view;
    }
    // The record shown as the window's refresh shows it, its panel built
    // and laid out.
    ItemDetailWindow* Shown(const std::shared_ptr<framework::ItemData>& record) {
        // Goes through Show and not through Refresh. Show needs a little time before the record
        // appears, which the 0.2 seconds cover; the two frames after that let the new panel start
        // and lay itself out.
        ItemDetailWindow* w = Window();
        w->Show(12, record);
        engine::test::StepFor(0.2);
        engine::test::Step(2);
        return w;
    }
    // Presses a button without any input: the buttons are built for the record and kind, and the
    // slot's object is handed to OnButton. A missing slot ends only this helper and marks the test
    // as failed; the calling test runs on.
    void Press(ItemDetailWindow& w, int32_t kind, int32_t slot, const ItemRefD& record) {
        // Record and kind come before BuildButtons, which decides from them which slots exist. A
        // slot that the pair does not offer stays empty.
        w.record = record;
        w.kind = kind;
        w.BuildButtons();
        ASSERT_TRUE(w.slots[std::size_t(slot)]) << "kind " << kind << " has no button " << slot;
        w.OnButton(w.slots[std::size_t(slot)]->gameObject());
    }
    engine::Handle<uikit::UIRenderPanel> root;
};

TEST_F(ItemDetail, TheRecordsClassAndKindNumberChooseItsPanel) {
    ItemDetailWindow* w = Window();
    enum Panel { None, Stat, Pack, View };
    struct Case {
        const char* what;
        std::shared_ptr<framework::ItemData> record;
        Panel panel;
    };
    // The base class alone gets no panel, yet the extended copy made from this very record gets
    // the stat panel. The class decides, not the content.
    auto plain = std::make_shared<framework::ItemData>();
    plain->IdText = "300001";
    auto pack = Equipment("209201");
    pack->kindNumber = 3003;
    auto prize = Equipment("209202");
    prize->kindNumber = 3004;
    auto extended = std::make_shared<framework::ExtendedItemData>("a", "b", "c", *plain);
    // The order matters. Each record replaces the one before, so leftovers would show, and
    // equipment comes last because the check after the loop reads the height from the stat panel.
    const std::vector<Case> cases = {
        {"equipment", Equipment("200001"), Stat},
        {"a plain record", plain, None},
        {"an extended copy", extended, Stat},
        {"a pack", pack, Pack},
        {"a prize", prize, View},
        {"equipment again", Equipment("200001"), Stat},
    };
    for (const Case& c : cases) {
        w->record = c.record;
        w->ShowDetailPanel();
        engine::test::Step(2);
        EXPECT_EQ(bool(w->equipmentPanel), c.panel == Stat) << c.what;
        EXPECT_EQ(bool(w->packPanel), c.panel == Pack) << c.what;
        EXPECT_EQ(bool(w->kind3004Panel), c.panel == View) << c.what;
        // The prize's view goes with the next record: it never stays under
        // another panel.
        EXPECT_EQ(CountChildren(w->gameObject(), ItemDetailWindow::kKind3004ObjectName), c.panel == View ? 1 : 0)
            << c.what;
    }
    // Reads the panel of the last case. The window adds 10 to the height that the panel reports,
    // the same margin as for the other panels.
    EXPECT_EQ(w->contentHeight, w->equipmentPanel->GetContentHeight() + 10) << "the panel sized the frame";
}

TEST_F(ItemDetail, TheStatPanelShowsTheStatListTheThreeLinesOfAnExtendedCopyAndThePrice) {
    struct Case {
        const char* what;
        bool extended;
        std::string source;
        int32_t price;
    };
    const std::vector<Case> cases = {
        {"equipment without a source, not for sale", false, "", 0},
        {"equipment with a source and a price", false, "商城", 12},
        {"an extended copy", true, "", 12},
    };
    for (const Case& c : cases) {
        auto item = Equipment("200001");
        // The stats come as pairs of key and value. The key is looked up as a text, so statA with
        // 45 becomes a line that starts with 生命, and the lines keep the order of the list.
        item->arrayNode = framework::Json::Deserialize(R"([["statA", 45], ["statB", 12]])");
        item->source = c.source;
        item->price = c.price;
        item->currency = 2;
        std::shared_ptr<framework::ItemData> record = item;
        // Built from a finished copy of the item, after source, price and stats are set. The three
        // strings are shown as given behind their captions, which is why 4% keeps its sign.
        if (c.extended) record = std::make_shared<framework::ExtendedItemData>("3", "4%", "12", *item);
        ItemDetailWindow* w = Shown(record);
        ASSERT_TRUE(w->equipmentPanel) << c.what;
        StatItemDetailPanel& p = *w->equipmentPanel;
        EXPECT_EQ(p.statsLabel->GetText(), std::string(n::kStatItemStatsHeading) + "生命" + n::kStatItemStatSeparator +
                                               "45\n" + "攻击" + n::kStatItemStatSeparator + "12\n")
            << c.what;
        // An extended copy shows the fixed sentence about growing stats in place of a description,
        // and its label takes no link taps. Other equipment gets the link label.
        EXPECT_EQ(p.descriptionLabel->GetText() == "属性随等级提升", c.extended) << c.what;
        EXPECT_EQ(bool(p.descriptionLabel->gameObject()->GetComponent<LinkLabel>()), !c.extended) << c.what;
        for (auto* line : {&p.extraLabel1, &p.extraLabel2, &p.extraLabel3})
            EXPECT_EQ((*line)->gameObject()->activeSelf(), c.extended) << c.what;
        EXPECT_EQ(p.separator3->gameObject()->activeSelf(), c.extended) << c.what;
        if (c.extended) {
            EXPECT_EQ(p.extraLabel1->GetText(), "等级：3");
            EXPECT_EQ(p.extraLabel2->GetText(), "攻击：4%");
            EXPECT_EQ(p.extraLabel3->GetText(), "防御：12");
        }
        // An empty source lifts the price line by 25, a source lowers it by 5.
        const float sourceY = p.sourceLabel->transform()->localPosition().y;
        const float priceY = p.priceLabel->transform()->localPosition().y;
        const int32_t printed = int32_t(p.sourceLabel->GetPrintedSize().y);
        // With a source at -200 that prints 20 high, the price stands at -200 - 5 - 20 = -225. The
        // printed height is cut to a whole number first, as the panel does.
        EXPECT_EQ(int32_t(priceY), int32_t(sourceY) + (c.source.empty() ? 25 : -5) - printed) << c.what;
        EXPECT_EQ(p.currencyIcon->gameObject()->activeSelf(), c.price >= 1) << c.what;
        if (c.price >= 1) {
            EXPECT_EQ(p.currencyIcon->GetSpriteName(), std::string(pn::kCurrencyPrefix) + "2");
            // Here the icon has a fixed x of 97 and does not follow the width of the price. It
            // stands 10 below the price line and is there right after the layout, without channel
            // ticks.
            EXPECT_EQ(p.currencyIcon->transform()->localPosition(), engine::Vector3(97, priceY - 10, 0));
        } else {
            EXPECT_EQ(p.priceLabel->GetText(), "不可出售");
        }
        // Taking a depth moves the manager's counter on by one step, so the depth the panel got is
        // the counter less that step. An equal value shows that no other window took a depth in
        // between.
        EXPECT_EQ(w->subPanelDepth, ui::WindowManager::depth - ui::WindowManager::kDepthStep)
            << "the panel took a fresh depth";
    }
}

TEST_F(ItemDetail, APackListsTheItemsOfItsContentsRowThreeToARow) {
    struct Case {
        int32_t contents;
        int32_t rows;
    };
    // The number of rows is the number of contents divided by three and rounded up. The cases are
    // none, a begun row, a full row, and one item over, which must open a second row.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {3, 1}, {4, 2}}) {
        std::string row = "[";
        // The amounts start at 2 and the states alternate between 0 and 1, so a cell that shows
        // its neighbour's data is noticed. For i = 1 the entry has amount 3 and state 1.
        for (int32_t i = 0; i < c.contents; ++i)
            row += std::string(i ? "," : "") + R"({"id": 21039, "amount": )" + std::to_string(i + 2) +
                   R"(, "state": )" + std::to_string(i % 2) + "}";
        framework::ConfigTables::Instance().SetTableForTests(
            n::kPackContentsTable, framework::Json::Deserialize(R"({"209201": {"contents": )" + row + "]}}"));
        auto pack = Equipment("209201");
        pack->kindNumber = 3003;
        pack->price = 8;
        pack->currency = 1;
        ItemDetailWindow* w = Shown(pack);
        ASSERT_TRUE(w->packPanel) << c.contents;
        PackDetailPanel& p = *w->packPanel;
        // Must hold before the loop below, which uses the same count as its index range. An empty
        // pack has no cells and still lays out its price line.
        ASSERT_EQ(int32_t(p.contentCells.size()), c.contents);
        const float gridY = p.contentsHeading->transform()->localPosition().y - 50;
        for (int32_t i = 0; i < c.contents; ++i) {
            const auto& cell = p.contentCells[std::size_t(i)];
            // Columns at 55, 110 and 165, then back to the left. The fourth item, i = 3, stands at
            // x 55 and one row of 55 lower.
            EXPECT_EQ(cell->transform()->localPosition(),
                      engine::Vector3(float(55 + 55 * (i % 3)), gridY - float(55 * (i / 3)), 0))
                << c.contents << " cell " << i;
            ASSERT_TRUE(cell->GetData());
            EXPECT_EQ(cell->GetData()->count, i + 2);
            EXPECT_EQ(cell->GetData()->State, i % 2);
        }
        // Rows are 55 apart, the cursor moves 50 a row, then 10 and 25.
        EXPECT_FLOAT_EQ(p.priceLabel->transform()->localPosition().y, gridY - 50.0f * float(c.rows) - 10);
        // With the grid at -300 and two rows, the price stands at -410 and the cursor ends at
        // -435. The window then becomes 445 high.
        EXPECT_EQ(p.cursor, int32_t(gridY) - 50 * c.rows - 35);
        EXPECT_EQ(w->contentHeight, -p.cursor + 10);
        EXPECT_FALSE(p.currencyIcon->gameObject()->activeSelf()) << "placed once the label's size is final";
        // The loop includes the last value and so ticks once more than kPlaceIconTicks, which is
        // enough for the delayed placing to have run.
        for (int32_t tick = 0; tick <= PackDetailPanel::kPlaceIconTicks; ++tick) framework::EventChannels::TickAll();
        EXPECT_TRUE(p.currencyIcon->gameObject()->activeSelf()) << c.contents;
        // The icon lies 17.5 above the final cursor, the same rule as on the model panel: -435
        // gives -417.5.
        EXPECT_FLOAT_EQ(p.currencyIcon->transform()->localPosition().y, float(p.cursor) - 7.5f + 25);
    }
}

TEST_F(ItemDetail, TheButtonsSendTheRequestsOfTheModulesCommands) {
    Targets targets;
    // For the length of the test the window finds this object when it asks for the modules. It is
    // declared after targets and therefore goes first, so the service never points to a dead
    // object.
    engine::ScopedService<IItemDetailTargets> routes{&targets};
    ItemDetailWindow* w = Window();
    using W = ItemDetailWindow;
    using KeyTable = std::map<std::string, int32_t>;
    // Listens to the names given here. A button that is added to this test needs its note in the
    // list, or its request will not be found.
    test::NotificationRecorder heard({n::kModule36ArrangeNote, n::kModule36StorageNote, n::kModule37ClaimNote,
                                      n::kModule38Send0676Note, n::kModule38Send0682Note, n::kModule48WithdrawNote,
                                      n::kModule58InsertNote, n::kModule58RemoveNote, n::kModule92DetailRequestNote,
                                      item_names::RequestMsg0032.Name(), n::kModule09ItemRequestANote});

    // A store item: Module36's arrange request of its position, then the store list.
    Press(*w, 26, W::QuantityB, Equipment("21039"));
    // Compares the whole list and so the order as well: the position is sent first, and the store
    // list is asked for after it.
    ASSERT_EQ(heard.Names(), (std::vector<std::string>{n::kModule36ArrangeNote, n::kModule36StorageNote}));
    EXPECT_EQ(*heard.Last<KeyTable>(n::kModule36ArrangeNote),
              (KeyTable{{n::kRequestKeyFirst, 0}, {n::kRequestKeySecond, 6}}));
    heard.entries.clear();

    // Int bodies: Module38's two slot requests, Module48's withdraw, Module92's goods detail.
    auto posted = Equipment("21039");
    // The number to withdraw is taken from the record attached in ref3, not from the item's id or
    // index. The same holds for the goods number in ref1 below.
    posted->ref3 = std::make_shared<PackRecord>(PackRecord{77, 1});
    auto goods = Equipment("21039");
    goods->ref1 = std::make_shared<IntRecord>(IntRecord{55});
    struct IntCase {
        int32_t kind, slot;
        ItemRefD record;
        const char* note;
        int32_t body;
    };
    // The first two rows expect 6, the item's index, as a bare number. The other two expect the 77
    // and 55 of the attached records.
    for (const IntCase& c : std::vector<IntCase>{{23, W::QuantityA, Equipment("21039"), n::kModule38Send0676Note, 6},
                                                 {22, W::QuantityB, Equipment("21039"), n::kModule38Send0682Note, 6},
                                                 {3, W::NotifyE, posted, n::kModule48WithdrawNote, 77},
                                                 {6, W::NotifyD, goods, n::kModule92DetailRequestNote, 55}}) {
        // Cleared in each round, so that Last cannot return the request of an earlier button when
        // this one sends nothing.
        heard.entries.clear();
        Press(*w, c.kind, c.slot, c.record);
        const int32_t* body = heard.Last<int32_t>(c.note);
        ASSERT_NE(body, nullptr) << c.note;
        EXPECT_EQ(*body, c.body) << c.note;
    }

    // Module58's sockets: put in (the second list's name) and take out.
    auto worn = std::make_shared<framework::GeneralItemData>();
    // The worn item's three values differ from each other, so a mix-up of id, container and index
    // in the request would be seen.
    worn->IdText = "300";
    worn->Container = 1;
    worn->Index = 4;
    targets.socketed = worn;
    // The same button does both: a gem from container 2 is put in with operation 1, a gem from
    // container 1 is taken out with operation 2. Each direction has its own keys for the gem's id
    // and value, while the keys of the worn item are shared.
    for (int32_t container : {2, 1}) {
        auto gem = Equipment("21039");
        gem->Container = container;
        // The gem's State travels as its value, so this 3 has to come back under the value key of
        // either direction.
        gem->State = 3;
        Press(*w, 24, W::Module58, gem);
        const char* note = container == 2 ? n::kModule58InsertNote : n::kModule58RemoveNote;
        const BodyTable* body = heard.Last<BodyTable>(note);
        ASSERT_NE(body, nullptr) << note;
        EXPECT_EQ(BodyInt(*body, n::kModule58OperationKey), container == 2 ? 1 : 2);
        EXPECT_EQ(BodyInt(*body, container == 2 ? n::kModule58InGemIdKey : n::kModule58OutGemIdKey), 21039);
        EXPECT_EQ(BodyInt(*body, container == 2 ? n::kModule58InGemValueKey : n::kModule58OutGemValueKey), 3);
        EXPECT_EQ(BodyInt(*body, n::kModule58ItemIdKey), 300);
        EXPECT_EQ(BodyInt(*body, n::kModule58ItemAKey), 1);
        EXPECT_EQ(BodyInt(*body, n::kModule58ItemBKey), 4);
        EXPECT_EQ(BodyInt(*body, n::kModule58SpecialSocketKey), 7);
    }

    // A board item: the cost confirmation's claim goes to Module37.
    Press(*w, 36, W::CostConfirm, Equipment("21039"));
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    // Agreeing to the dialog is played by calling its first callback. Up to here nothing may have
    // been sent, since the claim costs something and waits for the answer.
    ui::ConfirmDialog::firstCallback();
    EXPECT_EQ(*heard.Last<KeyTable>(n::kModule37ClaimNote),
              (KeyTable{{n::kRequestKeyFirst, 1}, {n::kRequestKeySecond, 6}, {n::kRequestKeyThird, 21039}}));
    // The dialog is a single shared instance. It is dismissed so that the next button's dialog and
    // callback are its own.
    ui::ConfirmDialog::instance->Dismiss();

    // The bag's confirmed use: the whole stack through the item use request.
    heard.entries.clear();
    // Earlier buttons may have closed the window. It is opened again because the two checks that
    // follow are about when it closes.
    w->Open(0);
    Press(*w, 0, W::ConfirmUse, Equipment("21039", 4));
    EXPECT_TRUE(w->isOpen) << "the confirmation comes first";
    ui::ConfirmDialog::firstCallback();
    const BodyTable* use = heard.Last<BodyTable>(item_names::RequestMsg0032.Name());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(BodyInt(*use, keys::Kind), 2);
    EXPECT_EQ(BodyInt(*use, keys::Index), 6);
    // The whole count of 4 goes out in one request, together with the container as kind and the
    // index. No quantity is asked for.
    EXPECT_EQ(BodyInt(*use, keys::Amount), 4);
    EXPECT_FALSE(w->isOpen) << "and then the window closes";
    ui::ConfirmDialog::instance->Dismiss();

    // Module09's window: a bag piece goes in through its first item request,
    // a piece of its own panel comes out through the second, counted in the
    // window's second mode while Module09's action is open.
    heard.entries.clear();
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(R"({"21039": {"flag": 1}})"));
    // The item has the default count of 1, so no quantity window is needed and the first request
    // goes out at once.
    Press(*w, 28, W::QuantityA, Equipment("21039"));
    EXPECT_EQ(heard.Names(), std::vector<std::string>{n::kModule09ItemRequestANote});
    struct Mode {
        int32_t module08Mode;
        const char* caption;
        int32_t quantityMode;
    };
    // With Module08's mode at 0 the button takes the piece out and counts in mode 0. At 1 the same
    // button breaks it down, with another caption and mode 2, though the note stays the same.
    for (const Mode& m : std::vector<Mode>{{0, "取出", 0}, {1, "分解", 2}}) {
        targets.module08Mode = m.module08Mode;
        // Three pieces make SendIfSingle refuse, and the window turns to OpenQuantity, where the
        // note and mode are caught.
        Press(*w, 27, W::QuantityC, Equipment("21039", 3));
        EXPECT_EQ(targets.quantityNote, n::kModule09ItemRequestBNote);
        EXPECT_EQ(targets.quantityMode, m.quantityMode);
        // The press has dealt with the record already, so the buttons are built once more to read
        // the caption that belongs to the present mode.
        w->kind = 27;
        w->BuildButtons();
        EXPECT_EQ(w->slots[W::QuantityC]->GetText(), m.caption);
    }
}

TEST_F(ItemDetail, TheHandOverButtonsGiveTheRecordToTheirWindows) {
    Targets targets;
    engine::ScopedService<IItemDetailTargets> routes{&targets};
    ItemDetailWindow* w = Window();
    using W = ItemDetailWindow;
    struct Case {
        int32_t kind, slot;
        // A pointer to a member: each case names the field of Targets in which its record must
        // arrive, and one loop can check five different hand-overs.
        ItemRefD Targets::*shown;
        bool buyMode;
    };
    // Kinds 33 and 35 use the same slot and the same receiver but differ in the buy mode. The last
    // two rows never touch that flag and expect it to stay true.
    const std::vector<Case> cases = {
        {4, W::Module91, &Targets::shopItem, true},       {33, W::Module91Flag, &Targets::shopItem, false},
        {35, W::Module91Flag, &Targets::shopItem, true},  {2, W::Module48Third, &Targets::buyWindowItem, true},
        {3, W::Module48Item, &Targets::repostItem, true},
    };
    for (const Case& c : cases) {
        // Put back to true in each round, because kind 33 leaves false behind and the following
        // rows could not be told apart from it.
        targets.buyMode = true;
        auto record = Equipment("21039");
        Press(*w, c.kind, c.slot, record);
        // Compares the pointers, so the target gets the very record and not a copy with equal
        // values.
        EXPECT_EQ(targets.*c.shown, record) << "kind " << c.kind;
        EXPECT_EQ(targets.buyMode, c.buyMode) << "kind " << c.kind;
        EXPECT_FALSE(w->isOpen) << "kind " << c.kind;
        // A hand-over closes the window, so it is opened again for the next row; otherwise the
        // check for closing would pass without any work done.
        w->Open(0);
    }
    // Module53's picker takes the id and closes; Module62's window the item's position.
    Press(*w, 31, W::Module53, Equipment("21039"));
    EXPECT_EQ(targets.module53Id, "21039");
    EXPECT_EQ(targets.module53PickerCloses, 1) << "the pick closes the target window";
    EXPECT_FALSE(w->isOpen);
    w->Open(0);
    // The jump to another module's window needs that feature to be open. The setting is global and
    // is reset a few lines below.
    ui::GameGlobals::SetFeatureOpen("Module62Window", true);
    auto placed = Equipment("21039");
    // An index other than the usual 6, so that the value found in the shared key can only come
    // from this record.
    placed->Index = 14;
    Press(*w, 8, W::FeatureA, placed);
    EXPECT_EQ(Module61Shared::Key, 14);
    ui::GameGlobals::ResetOpenFeatures();
    // The chat link is for the player of the private conversation.
    auto own = std::make_shared<framework::LocalPlayerData>();
    // Sending a chat link looks at the player's own data, so a player with a level has to exist.
    // The data manager is not reset by TearDown, which is why the player is removed again at the
    // end.
    own->Level = 10;
    framework::DataManager::Instance().LocalPlayer = own;
    test::NotificationRecorder heard({ChatSendLink.Name()});
    Press(*w, 13, W::ChatLink, Equipment("21039"));
    ASSERT_NE(heard.Last<ChatLinkRequest>(ChatSendLink.Name()), nullptr);
    // The request carries the id that ChatTarget returned, so the link goes to the partner of the
    // open private conversation.
    EXPECT_EQ(heard.Last<ChatLinkRequest>(ChatSendLink.Name())->targetId, 4242);
    framework::DataManager::Instance().LocalPlayer.reset();
}

TEST_F(ItemDetail, TheServerSwitchesAndTheOwnStatesHoldButtonsBack) {
    Targets targets;
    engine::ScopedService<IItemDetailTargets> routes{&targets};
    ItemDetailWindow* w = Window();
    using W = ItemDetailWindow;
    // Switch S: the send window of a shop item.
    for (bool on : {false, true}) {
        // The switch is read while the buttons are built. Changing it does nothing to buttons that
        // already exist, so each round builds them again.
        ui::GameGlobals::FeatureSwitchS = on;
        w->record = Equipment("21039");
        w->kind = 9;
        w->BuildButtons();
        EXPECT_EQ(bool(w->slots[W::Module20Window]), on);
    }
    auto gift = Equipment("21039");
    // Relies on the loop having ended with the switch on; with it off, the slot would be empty and
    // Press would fail.
    Press(*w, 9, W::Module20Window, gift);
    EXPECT_EQ(targets.sendWindowItem, gift);
    ui::GameGlobals::FeatureSwitchS = false;

    // Switch T: a marked item's shop; clear, a notice and no window.
    ui::GameGlobals::SetFeatureOpen("Module20SecondWindow", true);
    auto marked = std::make_shared<framework::GeneralItemData>();
    // The marker at the front of the id is what makes this a marked item; the rest of the id is
    // arbitrary.
    marked->IdText = std::string(ui::ItemUtil::kMarker) + "1";
    test::NotificationRecorder opened({framework::kWindowOpen.Name()});
    ui::GameGlobals::FeatureSwitchT = false;
    Press(*w, 0, W::FeatureB, marked);
    // Searches for the words instead of comparing the whole text, since a notice may carry more
    // than the plain sentence.
    EXPECT_EQ(LastNotice().find("暂未开放") != std::string::npos, true) << LastNotice();
    EXPECT_TRUE(opened.entries.empty());
    w->Open(0);
    ui::GameGlobals::FeatureSwitchT = true;
    Press(*w, 0, W::FeatureB, marked);
    ASSERT_FALSE(opened.entries.empty());
    const auto* request = opened.entries.front().body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(request, nullptr);
    // More than one window is asked for, and the order counts, so the first entry is looked at and
    // not the last.
    EXPECT_EQ(request->windowName, "Module88Window") << "the bag first, then Module20's window";
    ui::GameGlobals::FeatureSwitchT = false;
    ui::GameGlobals::ResetOpenFeatures();

    // The guarded jump: the own states of its two ids keep the window open.
    struct Guard {
        const char* id;
        int32_t state;
        bool dialog;
        bool notice;
    };
    // Each id has a state of its own that holds it back: one with a dialog, the other with a
    // notice. The third row pairs an id with the other's state, so nothing holds it and the jump
    // closes the window.
    for (const Guard& g : std::vector<Guard>{{dn::GuardIdB, dn::GuardStateB, true, false},
                                             {dn::GuardIdA, dn::GuardStateA, false, true},
                                             {dn::GuardIdA, dn::GuardStateB, false, false}}) {
        // Notices outlive a round. Without this the text from the second row would still be found
        // in the third, which expects none.
        ui::NoticeManager::Clear();
        targets.ownState = g.state;
        w->Open(0);
        Press(*w, 0, W::GuardedJump, Equipment(g.id));
        EXPECT_EQ(bool(ui::ConfirmDialog::instance), g.dialog) << g.id << " " << g.state;
        EXPECT_EQ(LastNotice().find("已锁定") != std::string::npos, g.notice) << g.id << " " << g.state;
        EXPECT_EQ(w->isOpen, g.dialog || g.notice) << g.id << " " << g.state;
        // The dialog handle must be empty again before the next row, which checks that no dialog
        // came up.
        if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Dismiss();
    }
}

TEST_F(ItemDetail, AnItemWithAnEntryForModule73GetsTheConfirmedUseInsteadOfTheHandIn) {
    Targets targets;
    engine::ScopedService<IItemDetailTargets> routes{&targets};
    // Two rows that differ in the Module73Window entry. The choice between the two buttons hangs
    // on that key of the item's row, not on its class or id.
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable,
        framework::Json::Deserialize(R"({"100301": {"Module73Window": 1}, "100302": {"flag": 1}})"));
    ItemDetailWindow* w = Window();
    for (const char* id : {"100301", "100302"}) {
        auto general = std::make_shared<framework::GeneralItemData>();
        general->IdText = id;
        w->record = general;
        w->kind = 0;
        w->BuildButtons();
        const bool entry = std::string(id) == "100301";
        // The two buttons exclude each other, so both slots are checked in both rounds. The window
        // is reused, which also shows that building clears the slots of the previous record.
        EXPECT_EQ(bool(w->slots[ItemDetailWindow::FeatureC]), !entry) << id;
        EXPECT_EQ(bool(w->slots[ItemDetailWindow::ConfirmUse]), entry) << id;
    }
}

TEST_F(ItemDetail, TheWindowStandsAboveTheWindowsItIsOpenedFromAndClosesTheTipBesideIt) {
    // Taken before the window exists, because opening it takes a new depth from this counter.
    const int32_t before = ui::WindowManager::depth;
    ItemDetailWindow* w = Window();
    // The depth belongs to the render panel of the window's parent, not to the window itself, so
    // depth and position are read from that holder.
    engine::Transform* holder = w->transform()->parent();
    ASSERT_NE(holder, nullptr);
    auto panel = holder->gameObject()->GetComponent<uikit::UIRenderPanel>();
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->GetDepth(), before) << "a fresh depth";
    EXPECT_EQ(panel->startingRenderQueue, ItemDetailWindow::kHolderDepth);
    w->Layout();
    EXPECT_FLOAT_EQ(holder->localPosition().z, -150) << "the holder stands in front";
    EXPECT_FALSE(w->closeButton->gameObject()->activeSelf()) << "the backdrop closes the window";
    auto* tip =
        dynamic_cast<Module88TipView*>(ui::ComponentRegistry::Instance().Get(Module88TipView::kRegistryName, true));
    ASSERT_NE(tip, nullptr);
    // The detail window closes Module88's tip through its routes to the modules.
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    tip->Open(0);
    engine::test::Step(1);
    ASSERT_TRUE(tip->IsOpen());
    // This test uses the real routes, since CloseModule88Tip in the Targets struct above does
    // nothing. The tip must be open beforehand, or its being closed afterwards would prove
    // nothing.
    w->Close();
    EXPECT_FALSE(tip->IsOpen());
}

TEST_F(ItemDetail, TheEquipmentPanelReadsTheOwnEquipmentTheStatKeyRowAndTheBonusRows) {
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable,
        framework::Json::Deserialize(R"({"1400201": {"name": "玄铁甲", "type": 2, "statC": 28}})"));
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(R"({"bonus": {"rows": [
            {"part": 2, "statB": [{"low": 2, "high": 5}, {"low": 4, "high": 10}], "statC": [{"low": 1, "high": 4}]}]}})"));
    // Called after the new table is set, so that the bonus rows are read from it and not from data
    // kept from an earlier test.
    Module62Data::ResetForTests();
    auto armour = std::make_shared<framework::GeneralItemData>();
    armour->IdText = "1400201";
    armour->part = 2;
    armour->general3 = 1;
    EXPECT_EQ(EquipDetailPanel::StarBonus(*armour, n::kStatC, true),
              ui::ItemUtil::Colored(pn::kBonusPrefix + std::string("3"), pn::kBonusColour))
        << "the score's bonus rows";
    // The base stats are listed in the order A, B, C, so index 2 is statC, and the row gives 28
    // for it.
    EXPECT_EQ(StatKeys::BaseStatsOf("1400201")[2], 28);

    // A set piece of container 1 is in force for the parts the own
    // equipment holds at the set's grade and level.
    auto set = std::make_shared<net::Msg1090>();
    // The held piece below has the same grade 4 and level 20 as the set, which is what makes its
    // part count. It lies under key 3, the number of the part.
    set->setGrade = 4;
    set->setLevel = 20;
    auto held = Equipment("1400301");
    held->quality = 4;
    held->level = 20;
    EquipStore::Table[3] = held;
    // Derives from the panel to get at its item and its PartsText. The item is set first, because
    // the text is built for the record that the panel currently holds.
    struct Probe : EquipDetailPanel {
        std::string Parts(const std::shared_ptr<framework::GeneralItemData>& record) {
            item = record;
            return PartsText(4);
        }
    };
    auto go = engine::GameObject::Create("Probe");
    auto probe = go->AddComponent<Probe>();
    armour->Container = 1;
    armour->StatRecord = set;
    const std::string parts = probe->Parts(armour);
    // The store is static and TearDown does not touch it, so it is emptied here. The text has
    // already been made and no longer depends on it.
    EquipStore::Table.clear();
    const auto& names = ui::ItemUtil::TextListC();
    ASSERT_GT(names.size(), 3u);
    // A part that is not in force has the inactive colour directly before its name. Only part 3 is
    // in the store, so its name must come without that colour, while part 2, the armour's own
    // part, is shown inactive.
    EXPECT_EQ(parts.find(pn::kInactiveColour + names[3]), std::string::npos) << "part 3 is held: " << parts;
    EXPECT_NE(parts.find(pn::kInactiveColour + names[2]), std::string::npos) << "part 2 is not: " << parts;
}

// A source names its window in a link code: the player reads the words and
// a tap on them finds the window's name; a plain word is still its own link.
TEST_F(ItemDetail, ASourceLinkShowsItsWordsAndATapOnThemFindsTheWindowItNames) {
    auto go = engine::GameObject::Create("Source");
    auto label = go->AddComponent<uikit::UILabel>();
    // Kept as UTF-16 so that find counts positions the way LinkWordAt expects them, with the link
    // codes included. The words 商城 start at 25: five characters of caption, then the 20 of the
    // opening code.
    const std::u16string text = u"获取途径：[url=Module65Window]商城[/url] 或 Module04Window_2";
    label->SetText(engine::Utf16ToUtf8(text));
    const std::string shown = uikit::UITextLayout::StripSymbols(label->GetText());
    EXPECT_EQ(shown, "获取途径：商城 或 Module04Window_2");
    const int words = int(text.find(u"商城"));
    EXPECT_EQ(LinkLabel::LinkWordAt(*label, words), "Module65Window");
    // The second character of the same words must give the same window, so a tap anywhere on them
    // will do.
    EXPECT_EQ(LinkLabel::LinkWordAt(*label, words + 1), "Module65Window");
    EXPECT_EQ(LinkLabel::LinkWordAt(*label, 0), "获取途径：商城") << "before the code: the word, no window";
    EXPECT_EQ(LinkLabel::LinkWordAt(*label, int(text.find(u"Module04"))), "Module04Window_2");
    // A position just past the last character is allowed and finds no word; a tap beyond the end
    // of the text does nothing.
    EXPECT_EQ(LinkLabel::LinkWordAt(*label, int(text.size())), "");
}

TEST_F(ItemDetail, ALinkTapStopsDuringADrawAndWhileTheSceneBlocksJumps) {
    auto go = engine::GameObject::Create("Link");
    auto link = go->AddComponent<LinkLabel>();
    // The feature is opened first, so that the refusals below come from the draw and the scene and
    // not from a closed window. The last call then shows that the same word does open it.
    ui::GameGlobals::SetFeatureOpen("Module04Window", true);
    Module56Shared::Phase = 2;
    EXPECT_EQ(link->HandleWord("Module04Window_2"), LinkLabel::Outcome::None) << "a draw under way";
    // Leaves the draw behind so that the next refusal has one cause only. This one is told to the
    // player with a notice, unlike the draw's, which ends in None.
    Module56Shared::Phase = 1;
    scene::SceneState::JumpBlocked = true;
    EXPECT_EQ(link->HandleWord("Module04Window_2"), LinkLabel::Outcome::Blocked);
    EXPECT_EQ(LastNotice().find(LinkLabel::kBlockedText) != std::string::npos, true) << LastNotice();
    scene::SceneState::JumpBlocked = false;
    PendingLinks::ResetForTests();
    EXPECT_EQ(link->HandleWord("Module04Window_2"), LinkLabel::Outcome::WindowOpened);
    // The number after the underscore in the word is the tab, so Module04Window_2 leaves a 2 here.
    // This is a global, like the pending links and open features, and is put back below.
    EXPECT_EQ(Module04Start::InitialTabIndex, 2) << "the tab waits for the window";
    Module04Start::InitialTabIndex = 0;
    PendingLinks::ResetForTests();
    ui::GameGlobals::ResetOpenFeatures();
}

}  // namespace
