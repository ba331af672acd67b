// Module75's record popup (its buttons by kind, their column and frame, the
// actions), the record picker (one window, its owner, the marker on the
// tapped cell) and the search and management pages' rules.
#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module20/Module20Names.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Manage.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Parts.h"
#include "features/module75/Module75Picker.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module75/Module75Search.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Windows.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
using framework::TextTable;
namespace n = features::names;

namespace {

// The popup's neighbours, one fake for the four modules it reaches.
struct Neighbours : IPrivateChatOpener, IPartyInvitation, IModule81Compose, IModule79Target {
    // The answer given to the popup when it asks whether Module81 is enabled. A test flips it
    // before handing over a record: for kind 1 the answer false takes the Module81 button out of
    // the column, six buttons becoming five.
    bool module81 = true;
    // One log for the four interfaces. A call becomes one line of text, the verb and then its
    // arguments, so a single vector comparison checks which neighbour was reached, with what, and
    // in which order.
    std::vector<std::string> calls;
    void ChatWith(const std::string& name, const std::string& idText) override {
        calls.push_back("chat " + name + " " + idText);
    }
    void ActOnPlayer(int64_t id) override { calls.push_back("act " + std::to_string(id)); }
    void PresetModule81Name(const std::string& name) override { calls.push_back("preset " + name); }
    void SetModule79Target(int64_t id, int32_t mode) override {
        calls.push_back("target " + std::to_string(id) + " " + std::to_string(mode));
    }
    bool Module81Enabled() const override { return module81; }
};

// Fills the fields the popup, the cells and the trip read. The numbers come back in the checks:
// map 7 with place 30, 40 is the expected travel request, and level 1200 lies above 1000, so its
// text takes the form with thousands and a rest.
Module75Record Record(int64_t id, int32_t kind, const std::string& name = "云天行", bool active = true) {
    auto r = std::make_shared<framework::Module75Data>();
    r->Id = id;
    r->Kind = kind;
    r->Name = name;
    r->Active = active;
    r->Level = 1200;
    r->IconIndex = 2;
    r->MapId = 7;
    r->PosX = 30;
    r->PosY = 40;
    return r;
}

class Module75Parts : public features::test::ModuleWindowTest {
protected:
    // The helper keeps its page, marker and selection in statics, which outlive a test, so they
    // are cleared before the module is registered. The own player is made new for each test and
    // must stand in the DataManager before a window or page looks up its lists.
    void Register() override {
        Module75Helper::ResetForTests();
        RegisterModule75();
        RegisterModule75Parts();
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    // Overrides the proxy step with nothing, so this step brings in no proxy for the tests to talk
    // to. They put records straight into State() and check what is sent, not what a reply would
    // do.
    void RegisterProxies() override {}
    // Puts back the shared state the tests touch: dialog options, the helper's statics, the
    // pending trip and the own player. A trip left in AutoTravel, for example, would let the next
    // test's check for a pending request pass without a press.
    void Unregister() override {
        ui::ConfirmDialog::ResetOptions();
        Module75Helper::ResetForTests();
        ui::AutoTravel::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    // The lists hang on the own player, so this dereferences own_ and may be called only after
    // Register has made it. The reference is live: what a test writes here is what the module
    // reads.
    Module75State& State() { return Module75StateOf(*own_); }
    // Puts a part on a new object under the fixture's root and gives back a bare pointer. The
    // local handle goes when the function returns, so the pointer counts on the object living on
    // as a child of root_; don't use it after the root is torn down.
    template <class T>
    T* Add(const char* name = "Part") {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(root_->transform());
        return go->template AddComponent<T>().get();
    }
    // The names of the popup's shown buttons, in column order.
    static std::vector<std::string> Shown(const Module75RecordPopup& popup) {
        std::vector<std::string> names;
        // Hidden buttons stay in the popup's vector, so the active flag decides what counts as
        // shown. The vector's order is the column's order from the top, which lets the caller
        // compare names and order at once.
        for (const auto& b : popup.buttons)
            if (b && b->gameObject()->activeSelf()) names.push_back(b->gameObject()->name());
        return names;
    }
    static std::string Text(int32_t id) { return TextTable::GetTextById(id); }

    // Must stay declared before the four slots below. They take its address when they are
    // constructed, and members are destroyed in reverse order, so the slots let go of the fake
    // before it is gone.
    Neighbours neighbours_;
    engine::ScopedService<IPrivateChatOpener> chatSlot_{&neighbours_};
    engine::ScopedService<IPartyInvitation> partySlot_{&neighbours_};
    engine::ScopedService<IModule81Compose> module81Slot_{&neighbours_};
    engine::ScopedService<IModule79Target> module79Slot_{&neighbours_};
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module75Parts, ThePopupShowsTheButtonsOfTheRecordsKindInOneColumn) {
    struct Case {
        int32_t kind;
        bool module81;
        std::vector<const char*> shown;
        float frameY;
        int32_t frameHeight;
    };
    // The frame's place and height belong to the number of shown buttons and don't grow by a fixed
    // step: two buttons give 120, five give 278 and six give 326, so the sixth adds 48 while the
    // three before it add 158 together. A new count therefore needs its own measured row here.
    const Case cases[] = {
        {1,
         true,
         {n::kModule75PopupChatName, n::kModule75PopupModule97Name, n::kModule75PopupRemoveFromList1Name,
          n::kModule75PopupModule81Name, n::kModule75PopupModule79Name, n::kModule75PopupAddToList3Name},
         -125,
         326},
        {1,
         false,
         {n::kModule75PopupChatName, n::kModule75PopupModule97Name, n::kModule75PopupRemoveFromList1Name,
          n::kModule75PopupModule79Name, n::kModule75PopupAddToList3Name},
         -99,
         278},
        {3, true, {n::kModule75PopupModule79Name, n::kModule75PopupRemoveFromList3Name}, -22, 120},
        {4, true, {n::kModule75PopupAddToList1Name, n::kModule75PopupModule79Name}, -22, 120},
        {6,
         true,
         {n::kModule75PopupChatName, n::kModule75PopupModule97Name, n::kModule75PopupAddToList1Name,
          n::kModule75PopupModule79Name, n::kModule75PopupGoToName},
         -99,
         278},
        // An unknown kind keeps the buttons of the record before it (kind 6).
        {0,
         true,
         {n::kModule75PopupChatName, n::kModule75PopupModule97Name, n::kModule75PopupAddToList1Name,
          n::kModule75PopupModule79Name, n::kModule75PopupGoToName},
         -99,
         278},
    };
    auto* popup = Add<Module75RecordPopup>();
    // A record handed over before the build is shown once it is built.
    popup->SetData(engine::Value(Record(5, 6)));
    // SetData alone builds nothing: the buttons appear only once frames have run. The record
    // handed over here is kept until then.
    EXPECT_TRUE(popup->buttons.empty());
    Pump();
    // The full set of buttons is built once, whatever the kind, and a record only switches them on
    // or off. That is why the loops below may walk the vector without meeting a missing entry.
    ASSERT_EQ(popup->buttons.size(), size_t(Module75RecordPopup::kButtonCount));
    EXPECT_EQ(popup->gameObject()->name(), n::kModule75PopupName);
    // One popup goes through the rows in turn, and the order matters: the last row, kind 0,
    // expects what the kind 6 row before it left behind. A row put between them changes what the
    // last one must show.
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.module81 ? "" : " without Module81"));
        // Set before SetData, because the buttons are chosen inside that call; the checks follow
        // at once, with no frame run in between.
        neighbours_.module81 = c.module81;
        popup->SetData(engine::Value(Record(5, c.kind)));
        EXPECT_EQ(Shown(*popup), std::vector<std::string>(c.shown.begin(), c.shown.end()));
        // Counts the shown buttons only, so a hidden one leaves no gap. The third shown button has
        // i = 2 and sits at y = -100, whatever its index in the vector.
        int i = 0;
        for (const auto& b : popup->buttons) {
            if (!b->gameObject()->activeSelf()) continue;
            EXPECT_EQ(b->transform()->localPosition(), engine::Vector3(56, -50.0f * float(i), 0))
                << b->gameObject()->name();
            ++i;
        }
        EXPECT_EQ(popup->frame->transform()->localPosition(), engine::Vector3(56, c.frameY, 0));
        EXPECT_EQ(popup->frame->width, 130);
        EXPECT_EQ(popup->frame->height, c.frameHeight);
    }
}

TEST_P(Module75Parts, ThePopupsButtonsActOnTheRecordAndHideIt) {
    auto* popup = Add<Module75RecordPopup>();
    Pump();
    support::NotificationRecorder sent({Module75Note::RemoveFromList1.Name(), Module75Note::RemoveFromList3.Name(),
                                        Module75Note::QueryTargetCost.Name(), Module75Note::AddToList.Name(),
                                        framework::kWindowOpen.Name()});
    support::NoticeLog notices;
    // Shows the popup again first, since the press before it hid it, then finds the button by
    // name, shown or not, and calls the handler directly. An ASSERT inside a lambda leaves only
    // the lambda, so after an unknown name the test goes on with the next press.
    auto press = [&](const char* name) {
        popup->gameObject()->SetActive(true);
        engine::GameObject* button = nullptr;
        for (const auto& b : popup->buttons)
            if (b->gameObject()->name() == name) button = b->gameObject();
        ASSERT_NE(button, nullptr);
        popup->OnButton(button);
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << name << " hides the popup";
    };
    // Without a record every button only hides the popup.
    popup->SetData(engine::Value(std::string("no record")));
    for (const char* name :
         {n::kModule75PopupChatName, n::kModule75PopupRemoveFromList1Name, n::kModule75PopupGoToName})
        press(name);
    EXPECT_TRUE(sent.entries.empty());

    popup->SetData(engine::Value(Record(77, 1)));
    press(n::kModule75PopupRemoveFromList1Name);
    ASSERT_NE(sent.Last<std::vector<int64_t>>(Module75Note::RemoveFromList1.Name()), nullptr);
    // The removal takes a list of ids even for a single player, the same form the management page
    // sends for many.
    EXPECT_EQ(*sent.Last<std::vector<int64_t>>(Module75Note::RemoveFromList1.Name()), std::vector<int64_t>{77});
    press(n::kModule75PopupChatName);
    press(n::kModule75PopupModule97Name);
    // The chat gets the name and the id as text, the party action the id as a number. Comparing
    // the whole log also shows that removing from list 1 called no neighbour.
    EXPECT_EQ(neighbours_.calls, (std::vector<std::string>{"chat 云天行 77", "act 77"}));

    // Go to, on the page of list 5: the target action for an active record only.
    Module75Helper::currentPage = Module75Helper::page3Index;
    sent.entries.clear();
    popup->SetData(engine::Value(Record(78, 5, "风无痕", false)));
    press(n::kModule75PopupGoToName);
    // The whole list of notices is compared, so this also proves that the presses before it showed
    // none.
    EXPECT_EQ(notices.shown, std::vector<std::string>{TextTable::GetText(n::kModule75PopupNotAvailableText)});
    EXPECT_TRUE(sent.entries.empty());
    popup->SetData(engine::Value(Record(78, 5)));
    press(n::kModule75PopupGoToName);
    ASSERT_NE(sent.Last<int64_t>(Module75Note::QueryTargetCost.Name()), nullptr);
    EXPECT_EQ(*sent.Last<int64_t>(Module75Note::QueryTargetCost.Name()), 78);

    // On another page: the trip to the player's place, and the window closes.
    Module75Helper::currentPage = Module75Helper::page1Index;
    // The active record 78 from the step above is still set; only the page has changed. The
    // entries are cleared so that the close request found below can only come from this press.
    sent.entries.clear();
    press(n::kModule75PopupGoToName);
    ASSERT_TRUE(ui::AutoTravel::pendingRequest);
    // Map 7 and place 30, 40 come from Record(). The request is tested for presence first, as it
    // is dereferenced here.
    EXPECT_EQ(ui::AutoTravel::pendingRequest->First, 7);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->X, 30);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Y, 40);
    const auto* close = sent.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(*close, (framework::WindowOpenRequest{n::kModule75WindowName, -1, 2, {}}));
}

TEST_P(Module75Parts, OnePickerAtATimeMarksTheTappedCellAndForgetsItsOwnerWhenClosed) {
    State().list1 = {Record(11, 1, "甲"), Record(12, 1, "乙")};
    support::NotificationRecorder picked({Module75PickerNote::RecordPicked.Name()});
    // Open is given the opener's name, and that name is the owner GetOwner reports. The records
    // are put into list 1 beforehand, as the picker fills its cells from there.
    Module75View::Open("mail");
    Module75View* view = Module75View::GetOpenInstance();
    ASSERT_NE(view, nullptr);
    // The registry's window of its name: a window-open request or a look-up
    // by that name finds this picker.
    EXPECT_EQ(ui::ComponentRegistry::Instance().Get(n::kModule75PickerWindowName, false), view);
    Pump(4);
    Module75View::Open("trade");
    // A second Open while the picker is up makes no new window: the same object stays and only the
    // owner changes, from mail to trade. Whoever reads the owner after a pick therefore sees the
    // last opener.
    EXPECT_EQ(Module75View::GetOpenInstance(), view);
    EXPECT_EQ(Module75View::GetOwner(), "trade");
    Pump(4);
    ASSERT_TRUE(view->grid);
    std::vector<Module75PickerCell*> cells;
    // The list holds its cells by a base type, so the cast keeps only the picker's own. They come
    // in the order of list 1, which is why index 1 is id 12.
    for (const auto& c : view->grid->GetList()->cells)
        if (auto* cell = dynamic_cast<Module75PickerCell*>(c.get())) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1]->GetRecordId(), 12);
    EXPECT_EQ(cells[0]->nameLabel->GetText(), "甲");
    // Two taps with no frame between them: the marker has to move from the first cell to the
    // second within the call, and each tap sends its own pick.
    cells[0]->OnTap(nullptr);
    cells[1]->OnTap(nullptr);
    ASSERT_TRUE(Module75Helper::marker);
    EXPECT_EQ(Module75Helper::marker->transform()->parent(), cells[1]->transform());
    // Looks for the marker among the children of both cells. A count of one shows that it was
    // moved; a marker left on the first cell as well would need a second object, which the parent
    // check alone wouldn't reveal.
    int markers = 0;
    for (auto* cell : cells)
        for (int i = 0; i < cell->transform()->childCount(); ++i)
            if (cell->transform()->GetChild(i) == Module75Helper::marker->transform()) ++markers;
    EXPECT_EQ(markers, 1);
    ASSERT_EQ(picked.entries.size(), 2u);
    ASSERT_NE(picked.Last<Module75Record>(Module75PickerNote::RecordPicked.Name()), nullptr);
    EXPECT_EQ((*picked.Last<Module75Record>(Module75PickerNote::RecordPicked.Name()))->Id, 12);

    // Closing has to undo the statics at once, as no frame is run before the checks. The marker
    // sits on a cell of this window, so a handle kept past the close would point into a window
    // that is going away.
    view->Close();
    EXPECT_EQ(Module75View::GetOpenInstance(), nullptr);
    EXPECT_EQ(Module75View::GetOwner(), n::kModule75PickerDefaultOwner);
    EXPECT_FALSE(Module75Helper::marker);
}

// The mail compose window keeps its panel at a fixed depth above the
// depth order; the picker it opens, and its list, lie above it.
TEST_P(Module75Parts, ThePickerLiesAboveTheComposeWindowThatOpensIt) {
    State().list1 = {Record(11, 1, "甲")};
    RegisterModule81Windows();
    auto* compose = OpenWindow<Module81ComposeWindow>(n::kModule81ComposeWindowName);
    ASSERT_NE(compose, nullptr);
    Pump(4);
    // Makes sure the compose window really lies at its high depth before the comparison. With a
    // low depth there, the picker would come out on top without doing anything for it, and the
    // test would prove nothing.
    ASSERT_GE(compose->GetPanelDepth(), 3450);
    Module75View::Open(n::kModule81ComposeWindowName);
    Module75View* view = Module75View::GetOpenInstance();
    ASSERT_NE(view, nullptr);
    Pump(4);
    EXPECT_GT(view->GetPanelDepth(), compose->GetPanelDepth());
    ASSERT_TRUE(view->grid);
    ASSERT_FALSE(view->grid->GetList()->cells.empty());
    // The cells are drawn by the list's own panel, the nearest one above a cell, and not by the
    // picker's. It needs its own place in the order compose, picker, list: a list panel left
    // behind would put the rows under the window they belong to.
    auto clip = view->grid->GetList()->cells.front()->GetComponentInParent<uikit::UIRenderPanel>();
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->GetDepth(), view->GetPanelDepth());
    view->Close();
    compose->Close();
}

// Module81's compose window picks its recipient here: the picked record
// comes back to it as the player's name, once its relay listens; a pick for
// another opener does not.
TEST_P(Module75Parts, Module81PicksItsRecipientInThePicker) {
    // The service has to be installed before Find can give a picker, and the relay registered
    // before a pick is sent, because the relay is what turns a pick into Module81's own
    // notification.
    InstallModule75Services();
    RegisterModule81PickRelay();
    auto* picker = engine::Service<IModule75Picker>::Find();
    ASSERT_NE(picker, nullptr);
    State().list1 = {Record(21, 1, "雪见")};
    support::NotificationRecorder chosen({Module81Note::PlayerChosen.Name()});
    EXPECT_EQ(picker->OpenedBy(), "");
    picker->Open(n::kModule20PickerButtonName);
    Pump(4);
    // Sends the pick by hand in place of a tap. The same record goes out twice in this test; only
    // the opener differs, so the opener alone decides whether the relay passes it on.
    framework::Send(Module75PickerNote::RecordPicked, State().list1.front());
    EXPECT_TRUE(chosen.entries.empty()) << "picked for Module20's gift window";
    picker->Close();
    picker->Open(n::kModule81ComposeWindowName);
    EXPECT_EQ(picker->OpenedBy(), n::kModule81ComposeWindowName);
    Pump(4);
    framework::Send(Module75PickerNote::RecordPicked, State().list1.front());
    ASSERT_NE(chosen.Last<std::string>(Module81Note::PlayerChosen.Name()), nullptr);
    EXPECT_EQ(*chosen.Last<std::string>(Module81Note::PlayerChosen.Name()), "雪见");
    picker->Close();
    EXPECT_EQ(Module75View::GetOpenInstance(), nullptr);
    // Installed by hand in this test and not held by a scoped slot like the neighbours, so it has
    // to be taken out here or the next test would find it.
    engine::Service<IModule75Picker>::Uninstall(picker);
}

TEST_P(Module75Parts, TheManagementPageRemovesMovesAndClearsByTheTicks) {
    for (int64_t id = 1; id <= 5; ++id) State().list1.push_back(Record(id, 1));
    auto* page = Add<Module75Page5>();
    page->OnPageShow();
    EXPECT_EQ(Module75Helper::currentPage, Module75Helper::page5Index);
    // The cells fill over several frames, so this waits for five cells with the last one bound to
    // id 5. The size is checked first, which keeps index 4 in range.
    ASSERT_TRUE(RunUntil([&] { return page->Cells().size() == 5 && page->Cells()[4]->GetRecordId() == 5; }));
    Pump(2);
    support::NotificationRecorder sent({Module75Note::RemoveFromList1.Name(), Module75Note::AddToList.Name()});
    support::NoticeLog notices;
    const std::string nothing = TextTable::GetText(n::kModule75ManageNothingText);
    auto ticks = [&] {
        std::vector<bool> t;
        for (Module75ListCell* cell : page->Cells()) t.push_back(cell->GetChecked());
        return t;
    };
    // Presses the dialog's first button, the one that confirms, and runs a frame so the next
    // question starts from a settled state.
    auto confirm = [&] {
        ASSERT_TRUE(ui::ConfirmDialog::isShowing);
        EXPECT_EQ(ui::ConfirmDialog::message, Text(100031));
        ui::ConfirmDialog::Instance()->OnFirstButton(nullptr);
        Pump();
    };

    // With nothing ticked the page shows the notice and asks nothing, so no confirmation can send
    // an empty removal.
    page->RemoveChecked(nullptr);
    EXPECT_EQ(notices.shown, std::vector<std::string>{nothing});
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);

    page->Cells()[0]->SetChecked(true);
    page->Cells()[1]->SetChecked(true);
    // Inverts the ticks and then takes what is ticked: with 1 and 2 ticked, 3, 4 and 5 are to go.
    // The ids are stored in pendingIds when the question is asked, and the confirmation sends
    // those, not the ticks of that moment.
    page->RemoveInverted(nullptr);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(page->pendingIds, (std::vector<int64_t>{3, 4, 5}));
    confirm();
    ASSERT_NE(sent.Last<std::vector<int64_t>>(Module75Note::RemoveFromList1.Name()), nullptr);
    EXPECT_EQ(*sent.Last<std::vector<int64_t>>(Module75Note::RemoveFromList1.Name()), (std::vector<int64_t>{3, 4, 5}));

    // Everything ticked: inverting leaves nothing to remove; the last ids stay.
    for (Module75ListCell* cell : page->Cells()) cell->SetChecked(true);
    page->RemoveInverted(nullptr);
    EXPECT_EQ(ticks(), std::vector<bool>(5, false));
    // Two in all: one from the removal with no ticks at the start, one from this inversion. The
    // confirmed removal between them showed none.
    EXPECT_EQ(notices.shown.size(), 2u);
    EXPECT_EQ(page->pendingIds, (std::vector<int64_t>{3, 4, 5}));

    page->RemoveAll(nullptr);
    EXPECT_EQ(ticks(), std::vector<bool>(5, true));
    EXPECT_EQ(page->pendingIds, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    confirm();
    page->OnRemoveConfirmed();  // a later confirmation sends the same ids again
    // Three sends: the inverted ids, all ids, and the repeat without a question. Nothing else was
    // recorded, so no move to list 3 went out so far.
    EXPECT_EQ(sent.Names(), std::vector<std::string>(3, Module75Note::RemoveFromList1.Name()));

    page->ClearChecks(nullptr);
    EXPECT_EQ(ticks(), std::vector<bool>(5, false));
    // Unlike a removal, a move with nothing ticked still goes out, with an empty id list and kind
    // 3. The type is tested before the pointer is used, as TryAs gives null for another type.
    page->MoveCheckedToList3(nullptr);
    const auto* body = sent.Last<Module75BodyTable>(Module75Note::AddToList.Name());
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->at(n::kModule75IdsKey).TryAs<std::vector<int64_t>>(), nullptr);
    EXPECT_TRUE(body->at(n::kModule75IdsKey).TryAs<std::vector<int64_t>>()->empty());
    EXPECT_EQ(*body->at(n::kModule75KindKey).TryAs<int32_t>(), 3);

    // Shown again after the window closed: the new buttons replace the old.
    page->OnPageHide();
    // The frame between hide and show lets the old buttons go. Counting by name afterwards would
    // give two if the page built new ones beside the old.
    Pump();
    page->OnPageShow();
    Pump();
    int removeAll = 0;
    for (int i = 0; i < page->transform()->childCount(); ++i)
        if (page->transform()->GetChild(i)->gameObject()->name() == n::kModule75ManageRemoveAllName) ++removeAll;
    EXPECT_EQ(removeAll, 1);
}

TEST_P(Module75Parts, TheSearchPageSendsTrimmedNamesAndAddsTheChosenOrDetailRecord) {
    auto* page = Add<Module75Page4>();
    page->OnPageShow();
    Pump(2);
    support::NotificationRecorder sent({Module75Note::SearchByName.Name(), Module75Note::AddToList.Name()});
    support::NoticeLog notices;
    struct Case {
        const char* typed;
        const char* sent;  // null: the empty-name notice
    };
    // Only the ends are trimmed: the blank inside the third name stays. A name of blanks alone
    // counts as empty and brings the notice in place of a search.
    for (const Case& c : {Case{"   ", nullptr}, Case{"", nullptr}, Case{"  云 天  ", "云 天"}, Case{"雪见", "雪见"}}) {
        SCOPED_TRACE(c.typed);
        sent.entries.clear();
        notices.shown.clear();
        SetInputText(page->searchInput.get(), c.typed);
        page->OnSearchButton(nullptr);
        if (c.sent) {
            ASSERT_NE(sent.Last<std::string>(Module75Note::SearchByName.Name()), nullptr);
            EXPECT_EQ(*sent.Last<std::string>(Module75Note::SearchByName.Name()), c.sent);
            EXPECT_TRUE(notices.shown.empty());
        } else {
            EXPECT_TRUE(sent.entries.empty());
            EXPECT_EQ(notices.shown, std::vector<std::string>{TextTable::GetText(n::kModule75SearchEmptyNameText)});
        }
    }
    // Reads the last addition, checks that it is meant for list 1 and gives its first id. Zero
    // stands for nothing sent, which can't be mixed up with the ids used here, 31 and 32.
    auto addedId = [&]() -> int64_t {
        const auto* body = sent.Last<Module75BodyTable>(Module75Note::AddToList.Name());
        if (!body) return 0;
        EXPECT_EQ(*body->at(n::kModule75KindKey).TryAs<int32_t>(), 1);
        return body->at(n::kModule75IdsKey).TryAs<std::vector<int64_t>>()->at(0);
    };
    sent.entries.clear();
    notices.shown.clear();
    // The two buttons draw on different records, the row chosen in the results and the one shown
    // in detail, and have their own notices when theirs is missing. The expected order of the
    // texts is the order of these two calls.
    page->AddSelectionToList1(nullptr);
    page->OnAddButton(nullptr);
    EXPECT_EQ(notices.shown,
              (std::vector<std::string>{Text(100028), TextTable::GetText(n::kModule75SearchNoRecordText)}));
    EXPECT_TRUE(sent.entries.empty());

    Module75Helper::searchSelection = Record(31, 4);
    page->AddSelectionToList1(nullptr);
    EXPECT_EQ(addedId(), 31);

    page->ShowDetail(Record(32, 3, "重楼"));
    EXPECT_EQ(page->nameLabel->GetText(), "重楼");
    EXPECT_EQ(page->levelLabel->GetText(), Module75ListCell::LevelText(1200));
    // Another object than the one in detail, with the same id 32, so the test for list 3 goes by
    // id and not by object.
    State().list3.push_back(Record(32, 3));
    sent.entries.clear();
    page->OnAddButton(nullptr);
    EXPECT_TRUE(sent.entries.empty()) << "a player of list 3 is asked about first";
    ASSERT_TRUE(ui::ConfirmDialog::isShowing);
    ui::ConfirmDialog::Instance()->OnFirstButton(nullptr);
    EXPECT_EQ(addedId(), 32);
    // With the player no longer in list 3 the same button sends at once. The chosen row, 31, is
    // still set, yet 32 goes out: this button uses the detail only.
    State().list3.clear();
    sent.entries.clear();
    page->OnAddButton(nullptr);
    EXPECT_EQ(addedId(), 32);

    page->SetList({});
    EXPECT_TRUE(page->emptyHint->gameObject()->activeSelf());
    page->SetList({Record(40, 4)});
    EXPECT_FALSE(page->emptyHint->gameObject()->activeSelf());
}

// Runs each test above once per backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module75Parts, backendtest::BothBackends(), backendtest::BackendName);
