// Module53's panel-set windows end to end against the development game
// server: the choice window sends its draws and choices byte for byte and
// shows the offered items and the level the server answers (a refused
// answer only allows the next draw); the combine window sends the target
// and its materials once until the result arrives, which opens the result
// window; the equipment page lists the owned equipment and sends the equip
// request of a confirmed item.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/WindowOpenHelper.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0844.h"
#include "net/messages/Msg0846.h"
#include "net/messages/Msg0848.h"
#include "net/messages/Msg0849.h"
#include "net/messages/Msg1031.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;
using N = Module53Notes;

namespace {

// Keeps each confirmation request instead of showing it. Nothing is confirmed on its own: a test
// plays the player's consent by calling `first` on the stored request, so it can check what
// happens before and after.
struct Dialogs : framework::IConfirmDialog {
    std::vector<framework::ConfirmDialogRequest> shown;
    void Show(const framework::ConfirmDialogRequest& r) override { shown.push_back(r); }
};

// Shared set-up for the panel-set tests. The module keeps its data, its current record, the
// combine model and the item catalogue in static state, so both ends of a test clear them;
// otherwise one test's items or target would show up in the next, or in the same test's run on the
// other backend.
class Module53PanelsOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule53PanelTable, ui::ItemUtil::kItemTable}; }
    // The resets come before the registration, so the module starts from empty data. Passing null
    // to SetInstance drops a combine model that an earlier test may have left.
    void Register() override {
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        Module53CombineModel::SetInstance(nullptr);
        ItemCatalog::ResetForTests();
        RegisterModule53();
        InstallModule53PanelServices();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module53Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module53Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module53Mediator::NAME);
        Module53CombineModel::SetInstance(nullptr);
        Module53Data::ResetForTests();
        Module53Current::ResetForTests();
        ItemCatalog::ResetForTests();
    }
    // Initialises the item catalogue and puts one stack per pair into the bag container. Calling
    // it again starts over with Init, so one call has to name everything the test needs.
    static void Hold(std::initializer_list<std::pair<const char*, int32_t>> items, bool equipment = false) {
        ItemCatalog::Instance().Init(25, ItemGroupList{});
        int32_t slot = 0;
        for (auto [id, count] : items) {
            std::shared_ptr<framework::ItemData> item;
            // The concrete type matters to the equipment page's test; the fields below are set
            // through the base type and are the same for both.
            if (equipment)
                item = std::make_shared<framework::EquipmentData>();
            else
                item = std::make_shared<framework::ItemData>();
            item->IdText = id;
            item->Container = ItemCatalog::kBagContainer;
            item->Index = slot++;
            item->count = count;
            // `slot` has already been advanced on the Index line, so the first item gets index 0
            // and quality 1, the second index 1 and quality 2; the fifth would wrap to quality 0.
            item->quality = slot % 5;
            ItemCatalog::Instance().PutItem(item);
        }
    }
    // Declared ahead of `dialogSlot_`, which holds its address: members are destroyed in reverse
    // order, so the recorder outlives the service slot.
    Dialogs dialogs_;
    engine::ScopedService<framework::IConfirmDialog> dialogSlot_{&dialogs_};
    support::NoticeLog notices_;
};

}  // namespace

// Follows one draw through to the choice. The script answers the draw with two messages, the offer
// and then Msg0851 with the same value 35, and answers the choice with a Msg0847 whose code is 5
// instead of 0, which the window takes as a refusal.
TEST_P(Module53PanelsOnTheServer, TheChoiceWindowDrawsShowsTheOfferAndSendsTheChoice) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 846\n"
        "  reply Msg0847 0 value1=35 listA=[200001,200002,200003,200004,200005,200006,200007]\n"
        "  reply Msg0851 0 value1=35\n"
        "on message 848\n  reply Msg0847 5\n");
    Connect(server);
    // Twelve tickets cover a draw of ten, so the draw goes out without a confirmation dialog.
    Hold({{n::kModule53TicketId, 12}});
    auto* w = OpenWindow<Module53ChoiceWindow>(n::kModule53ChoiceWindow);
    ASSERT_NE(w, nullptr);
    Pump(3);
    ASSERT_EQ(Module53ChoiceWindow::instance.get(), w);
    ASSERT_EQ(w->pips.size(), 9u);
    EXPECT_TRUE(server.WaitForFrame(n::kModule53Command13, [&] { Pump(); })) << "the open asks for the window's state";
    w->OnTenClicked(nullptr);
    net::Msg0846 draw;
    draw.value1 = 1;
    auto frame = server.WaitForFrame(846, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no draw";
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(draw));
    EXPECT_TRUE(dialogs_.shown.empty()) << "ten tickets are enough";
    // Waits for the cells and the flag together, so that the checks below do not run on a
    // half-applied answer.
    ASSERT_TRUE(RunUntil([&] { return w->cells.size() == 10u && w->ready; })) << "no offer";
    Pump(3);
    EXPECT_EQ(w->value, 35);
    // The cell count alone says nothing about the offer, since there are ten cells for seven ids;
    // the cells that hold a record are counted instead.
    int filled = 0;
    for (const auto& c : w->cells) filled += c && c->record ? 1 : 0;
    EXPECT_EQ(filled, 7) << "ten cells, as many filled as there are ids";
    // Checks both sides of the boundary: at value 35 the third of the nine pips (index 2) is lit
    // and the fourth (index 3) is not, which is level 3.
    EXPECT_EQ(w->pips[2]->spriteName, n::kModule53PipLit);
    EXPECT_EQ(w->pips[3]->spriteName, n::kModule53PipUnlit);
    support::CompareWithGolden(GoldenDir(), "module53_choice", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Level 3: the choice goes out without asking. The refused offer that
    // answers it may come in while the choice is awaited: the flag is
    // cleared before the click.
    w->ready = false;
    w->cells[4]->OnClick(nullptr);
    net::Msg0848 choice;
    // The request carries the zero-based position of the clicked cell, 4 for the fifth one, and
    // not an item id from the offer.
    choice.value1 = 4;
    auto chosen = server.WaitForFrame(848, [&] { Pump(); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->payloadHex, features::test::HexOf(choice));
    EXPECT_TRUE(w->cells[4]->chosen);
    EXPECT_FALSE(w->cells[3]->chosen);
    // The refused offer changes no cell but allows a draw.
    ASSERT_TRUE(RunUntil([&] { return w->ready; }));
    EXPECT_EQ(w->cells.size(), 10u);
    EXPECT_EQ(w->value, 35);
    w->Close();
    EXPECT_FALSE(Module53ChoiceWindow::instance);
}

// Drives the combine model and its window together: picks made on the model must appear in the
// window's slots, and the window's confirm must send what the model holds. Eight units of three
// materials are held for a target that takes six, so the automatic fill has to leave some over.
TEST_P(Module53PanelsOnTheServer, TheCombineWindowSendsTheTargetAndMaterialsOnceUntilTheResult) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 849\n  reply Msg0850 0 value1=200004\n");
    Connect(server);
    Hold({{"200002", 4}, {"200003", 3}, {"200005", 1}});
    auto* w = OpenWindow<Module53CombineWindow>(n::kModule53CombineWindow);
    ASSERT_NE(w, nullptr);
    Pump(3);
    // The target is set while the window is already open, so the checks on its list and name label
    // also show that the window follows the model.
    Module53CombineModel::Instance().SetTarget("200001");
    // This reference is good only until `w->Close()` at the end, which drops the model.
    Module53CombineModel& m = Module53CombineModel::Instance();
    EXPECT_EQ(m.OpenSlots(), 6);
    ASSERT_EQ(w->listRecords.size(), 3u);
    EXPECT_FALSE(w->listDraggable) << "three candidates";
    EXPECT_EQ(w->nameLabel->GetEffectStyle(), uikit::UILabel::Effect::Shadow) << "the target's name is shadowed";
    m.Choose("200002");
    m.Choose("200003");
    Pump(features::test::ListBuildFrames(10));
    // Ten slots are laid out whatever the target allows. With six open and two picked, slots 0 and
    // 1 hold materials, 2 to 5 are open and empty, and 6 to 9 are locked; only an open empty slot
    // shows the hint.
    ASSERT_EQ(w->slots.size(), 10u);
    EXPECT_EQ(w->slots[0]->record->id, "200002");
    EXPECT_EQ(w->slots[2]->record->id, n::kModule53EmptyMarker);
    EXPECT_TRUE(w->slots[2]->hintLabel && w->slots[2]->hintLabel->gameObject()->activeSelf());
    EXPECT_EQ(w->slots[6]->record->id, n::kModule53LockedMarker);
    EXPECT_FALSE(w->slots[6]->hintLabel && w->slots[6]->hintLabel->gameObject()->activeSelf());
    support::CompareWithGolden(GoldenDir(), "module53_combine", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Not every open slot filled: the notice, nothing sent.
    w->OnConfirmClick(nullptr);
    EXPECT_EQ(notices_.shown.size(), 1u);
    // One 200002 and one 200003 are already picked, so four slots remain: the three other 200002
    // go in, then one more 200003. The single 200005 is not needed.
    m.AutoFill();
    ASSERT_TRUE(m.IsFull());
    w->OnConfirmClick(nullptr);
    // The second confirm comes before any reply can be handled, while the window still holds back
    // further requests. It must be dropped silently; the frame count after the result proves it.
    w->OnConfirmClick(nullptr);
    net::Msg0849 combine;
    combine.value1 = 200001;
    // The expected frame is built from the model, so on its own it would accept a wrong fill. The
    // literal list below pins the contents, and shows that the values go out grouped by id and not
    // in the order of picking.
    for (const auto& item : m.chosen) combine.values.push_back(std::stoi(item->IdText));
    auto frame = server.WaitForFrame(849, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(combine));
    EXPECT_EQ(combine.values, (std::vector<int32_t>{200002, 200002, 200002, 200002, 200003, 200003}));
    // The result window opens one tick of the once-a-second timer later.
    for (int i = 0; i < 150 && !Module53CombineResultWindow::instance; ++i) Pump();
    ASSERT_TRUE(Module53CombineResultWindow::instance) << "no result window";
    Pump(3);
    EXPECT_TRUE(w->sendAllowed);
    // Counted only after the result has arrived, so a second frame sent in the meantime would be
    // included.
    EXPECT_EQ(server.FramesOf(849).size(), 1u) << "the second confirm waited for the result";
    EXPECT_EQ(Module53CombineResultWindow::resultId, 200004);
    Module53CombineResultWindow::instance->Close();
    // The result id is static; closing the window has to clear it or it would outlive the result
    // it belongs to.
    EXPECT_EQ(Module53CombineResultWindow::resultId, 0);
    w->Close();
    EXPECT_FALSE(Module53CombineModel::Exists()) << "the next opening starts without a target";
}

// The counterpart of the successful combine: the reply's code is 7, so the window must be released
// for another try without the result window or any effect.
TEST_P(Module53PanelsOnTheServer, ARefusedCombineAllowsTheNextRequestAndShowsNoResult) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 849\n  reply Msg0850 7\n");
    Connect(server);
    // Six units of one material fill the target's six open slots exactly, so the confirm passes
    // the full check and really sends.
    Hold({{"200002", 6}});
    auto* w = OpenWindow<Module53CombineWindow>(n::kModule53CombineWindow);
    ASSERT_NE(w, nullptr);
    Pump(3);
    Module53CombineModel::Instance().SetTarget("200001");
    Module53CombineModel::Instance().AutoFill();
    w->OnConfirmClick(nullptr);
    // Held until the reply: the refusal may come while the request is awaited.
    EXPECT_FALSE(w->sendAllowed);
    ASSERT_TRUE(server.WaitForFrame(849, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return w->sendAllowed; })) << "the refusal did not release the window";
    // The result window opens with a delay even on success, so checking right after the refusal
    // would prove nothing. These frames give a wrongly scheduled window time to appear.
    for (int i = 0; i < 90; ++i) Pump();
    EXPECT_FALSE(Module53CombineResultWindow::instance);
    EXPECT_TRUE(w->effects.empty());
}

// Covers layout and dragging in both windows, then the path from a tap on a target item through
// the item view to the combine model. The server script is empty because nothing here depends on a
// reply.
TEST_P(Module53PanelsOnTheServer, TheCatalogueAndTargetWindowsLayTheirRowsOutAndTheTargetIsPicked) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Hold({{"200002", 2}});
    auto* catalogue = OpenWindow<Module53CatalogWindow>(n::kModule53CatalogWindow);
    ASSERT_NE(catalogue, nullptr);
    Pump(4);
    // Rows of six and two records: the second row starts 254 below the first.
    ASSERT_EQ(catalogue->items.size(), 8u);
    // An item's position is relative to its row object: item 5 is the last of the first row, while
    // the step between rows shows in the y of item 6's parent.
    EXPECT_EQ(catalogue->items[5]->transform()->localPosition(), engine::Vector3(-200, -175, 0));
    EXPECT_EQ(catalogue->items[6]->transform()->parent()->localPosition().y, -254);
    support::CompareWithGolden(GoldenDir(), "module53_catalogue", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The rows sit in the scroll area's clip object, which drags only up and
    // down; the content's own collider is off, the rows take the drags.
    ASSERT_TRUE(catalogue->scrollArea && catalogue->scrollArea->clipPanel);
    EXPECT_EQ(catalogue->items[6]->transform()->parent()->parent(), catalogue->scrollArea->clipPanel->transform());
    ASSERT_TRUE(catalogue->scrollArea->dragCollider);
    EXPECT_FALSE(catalogue->scrollArea->dragCollider->enabled());
    // Drags on a row or on a member cell scroll the rows.
    uikit::UILegacyDragPanel* rowsPanel = catalogue->scrollArea->dragPanel.get();
    ASSERT_NE(rowsPanel, nullptr);
    EXPECT_EQ(rowsPanel->axisScale, engine::Vector3(0, 1, 0));
    // Row and member cell each need a relay of their own to the same drag panel, so that a drag
    // works wherever on the row it begins.
    auto rowRelay =
        catalogue->items[6]->transform()->parent()->gameObject()->GetComponent<uikit::UILegacyDragContents>();
    ASSERT_TRUE(rowRelay);
    EXPECT_EQ(rowRelay->dragPanel.get(), rowsPanel);
    ASSERT_TRUE(catalogue->items[6]->memberCell);
    auto cellRelay = catalogue->items[6]->memberCell->gameObject()->GetComponent<uikit::UILegacyDragContents>();
    ASSERT_TRUE(cellRelay);
    EXPECT_EQ(cellRelay->dragPanel.get(), rowsPanel);
    catalogue->Close();
    EXPECT_FALSE(Module53CatalogWindow::instance);

    auto* combine = OpenWindow<Module53CombineWindow>(n::kModule53CombineWindow);
    ASSERT_NE(combine, nullptr);
    Pump(3);
    combine->OpenTargetWindow(nullptr);
    Pump(3);
    auto* target = Module53CombineTargetWindow::instance.get();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->cells.size(), 9u);
    auto targetRelay = target->cells[8]->gameObject()->GetComponent<uikit::UILegacyDragContents>();
    ASSERT_TRUE(targetRelay) << "drags on the items scroll the rows";
    ASSERT_TRUE(target->scrollArea && target->scrollArea->clipPanel);
    EXPECT_EQ(targetRelay->dragPanel.get(), target->scrollArea->dragPanel.get());
    // Needed beside the comparison above, which would also hold if both pointers were null.
    EXPECT_TRUE(targetRelay->dragPanel);
    EXPECT_EQ(target->scrollArea->dragPanel->axisScale, engine::Vector3(0, 1, 0));
    EXPECT_TRUE(target->cells[8]->gameObject()->transform()->IsChildOf(target->scrollArea->clipPanel->transform()));
    // A tap opens the item's view; its pick makes the item the target.
    ItemDetailWindow::RegisterType();
    // The view's type, the cell hooks and the target routes are put in place just ahead of the tap
    // that opens the view. The two scoped services last to the end of the test, so they cover the
    // pick as well.
    engine::ScopedService<ui::IItemCellHooks> hooks{&TheItemCellHooks()};
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    WindowOpenHelper::ready = true;
    {
        // Tapped on its hit area, as a player taps it.
        engine::GameObject* go = target->cells[0]->gameObject();
        // Calls the handler on the cell's event relay, so the tap takes the cell's own click path
        // without simulated pointer input.
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
        ASSERT_TRUE(relay->onClick) << "the item cell takes no tap";
        relay->onClick(go);
    }
    ItemDetailWindow* view = nullptr;
    // Waits for the pick button as well as for the window, because the next step dereferences that
    // slot.
    ASSERT_TRUE(RunUntil([&] {
        view = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, false));
        return view && view->slots[ItemDetailWindow::Module53];
    })) << "the tap opens no item view with the pick";
    view->OnButton(view->slots[std::size_t(ItemDetailWindow::Module53)]->gameObject());
    Pump(2);
    EXPECT_FALSE(Module53CombineTargetWindow::instance) << "the pick closes the target window";
    EXPECT_EQ(Module53CombineModel::Instance().targetId, "200001");
    // The list holds one record per item and not per unit: the two units of 200002 make a single
    // entry.
    EXPECT_EQ(combine->listRecords.size(), 1u) << "the owned material of the target's tier";
}

// Builds the equipment page directly under the fixture's root, without the module's window, and so
// calls Build itself. The member record is put into the module's data by hand, since the script
// answers only the equip request.
TEST_P(Module53PanelsOnTheServer, TheEquipmentPageListsTheStripAndSendsTheConfirmedEquip) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 844\n  reply Msg0853 0 value1=9\n");
    Connect(server);
    Hold({{"200001101", 1}, {"200001150", 1}, {"200001300", 1}}, true);
    auto detail = std::make_shared<Module53Detail>();
    // Larger than a 32-bit integer can hold, so the frame comparison would catch an id cut short
    // on its way into the request.
    detail->id = 7000000001LL;
    // The name contains colour markup on purpose: put into the dialog's message unescaped, the
    // brackets could be read as a colour code instead of being shown as typed.
    detail->name = "[ff0000]白露";
    detail->value24 = 4;
    // The position in `entries` matters: id 8 is at index 0 and id 9 at index 1. The reply names
    // entry 9, so the effect is expected on slot 1.
    for (int32_t id : {8, 9}) {
        auto e = std::make_shared<net::Msg1031>();
        e->recordId = id;
        e->level = 2;
        detail->entries.push_back(e);
    }
    Module53Data::detail = detail;
    auto host = ui::UIFactory::AddChildComponent<Module53EquipPage>(root_->gameObject(), -480, 250, 0);
    Module53EquipPage* page = host.get();
    Pump(2);
    page->Build();
    Pump(4);
    ASSERT_EQ(page->slotCells.size(), 10u);
    // Two of the three held items pass the range check, and the strip is filled up to seven
    // records, so the empty markers begin at index 2.
    EXPECT_EQ(page->stripRecords.size(), 7u);
    EXPECT_EQ(page->stripRecords[0].id, "200001150") << "the better one first";
    EXPECT_EQ(page->stripRecords[2].id, n::kModule53EmptyMarker) << "200001300 lies outside the range";
    support::CompareWithGolden(GoldenDir(), "module53_equip", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    Module53EquipListCell* first = nullptr;
    // The strip's cells may still be under construction, so the cell is looked for again on each
    // pass, by its record's id and not by position.
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& c : page->strip->GetList()->GetComponentsInChildren<Module53EquipListCell>())
            if (c && c->record && c->record->id == "200001150") first = c.get();
        return first != nullptr;
    }));
    first->OnClick(nullptr);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_NE(dialogs_.shown[0].message.find(uikit::UITextLayout::EscapeSymbols("[ff0000]白露")), std::string::npos)
        << "the typed name is escaped";
    EXPECT_TRUE(server.FramesOf(844).empty());
    // Runs the confirm action of the recorded dialog; only this sends the equip request.
    dialogs_.shown[0].first();
    net::Msg0844 equip;
    equip.value1 = 7000000001LL;
    equip.value2 = 200001150;
    auto frame = server.WaitForFrame(844, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(equip));
    // The result plays the effect on the slot of entry 9.
    ASSERT_TRUE(RunUntil([&] { return page->effectSlot == 1; }));
}

// Creates each test above once per backend, which is why they are written with TEST_P.
INSTANTIATE_TEST_SUITE_P(Backends, Module53PanelsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
