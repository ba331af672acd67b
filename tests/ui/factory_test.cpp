// The UI factory's class-parameterised operations: a child with a component
// of a given class, handing pooled components back, a component under the
// second UI root; and the lists and hosts that take their cell, item,
// component or page class as a type argument.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/ComponentPool.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/TypedLists.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/AnchoredWidget.h"
#include "ui/widgets/FactoryViews.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/ComponentHosts.h"
#include "ui/window/WindowManager.h"
#include "uikit/RegisterTypes.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace {

// Two empty classes that differ only in type. The tests use them to show that the pool and the
// hosts go by the class and not by what a component holds.
class Cell : public engine::MonoBehaviour {};
class OtherCell : public engine::MonoBehaviour {};

// The tests build real objects, so the engine is reset before each one. The component pool is
// static and may hold objects from a test, so it is emptied while the engine is still up, before
// Shutdown.
class Factory : public ::testing::Test {
protected:
    void SetUp() override {
        // The classes are registered first, before a test adds one of their components.
        uikit::RegisterTypes();
        engine::test::Reset();
        framework::ComponentPool::ResetForTests();
    }
    void TearDown() override {
        framework::ComponentPool::ResetForTests();
        engine::test::Shutdown();
    }
};

TEST_F(Factory, AddChildComponentPlacesAChildWithTheClass) {
    engine::Handle<engine::GameObject> parent = engine::GameObject::Create("list");
    // Set before the child is made, and different from a new object's default layer, so that the
    // last check shows the child taking it over.
    parent->SetLayer(5);
    engine::Handle<Cell> cell = ui::UIFactory::AddChildComponent<Cell>(parent.get(), 3, 4, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->transform()->parent(), parent->transform());
    EXPECT_EQ(cell->transform()->localPosition(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(cell->gameObject()->layer(), 5);
}

// Both variants go through the same checks, because the background must not change the input
// itself, its label or its collider.
TEST_F(Factory, TextInputsTakeTheInputModeAndTheirBackgroundOnlyWhenAsked) {
    auto parent = engine::GameObject::Create("parent");
    for (bool withBackground : {false, true}) {
        SCOPED_TRACE(withBackground);
        engine::Handle<uikit::UIInput> input =
            ui::UIFactory::CreateTextInput(parent.get(), withBackground, 7, -9, 201, 30);
        ASSERT_TRUE(input);
        engine::Transform* t = input->transform();
        EXPECT_EQ(t->parent(), parent->transform());
        EXPECT_EQ(t->localPosition(), engine::Vector3(7, -9, 0));
        EXPECT_EQ(input->keyboardType, ui::UIFactory::kTextInputMode);
        EXPECT_EQ(input->characterLimit, 0) << "the factory caps no length";
        ASSERT_TRUE(input->label);
        EXPECT_EQ(input->label->transform()->parent(), t);
        EXPECT_EQ(input->label->GetPivot(), uikit::UIElementPivot::Left);
        // The label takes the full width passed to the factory, the same 201 as the collider.
        EXPECT_EQ(input->label->GetWidth(), 201);
        auto box = input->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        // 201 is odd on purpose for this check: 201 / 2 in whole numbers is 100, not 100.5.
        EXPECT_EQ(box->center(), engine::Vector3(100, 0, 1)) << "half the width, truncated";
        EXPECT_EQ(box->size(), engine::Vector3(201, 30, 1));
        engine::Transform* back = t->Find(ui::UIFactory::kTextInputBackgroundName);
        // One check for both passes: the child must exist when it was asked for and must be
        // missing otherwise.
        ASSERT_EQ(back != nullptr, withBackground);
        // Without a background there is nothing more to look at in this pass.
        if (!back) continue;
        auto sprite = back->gameObject()->GetComponent<uikit::UILegacySlicedSprite>();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetSpriteName(),
                  ui::LiteralTable::Get(ui::LiteralTable::kInputSkin, ui::LiteralTable::kNormal));
        EXPECT_EQ(sprite->GetPivot(), uikit::UIElementPivot::TopLeft);
        EXPECT_EQ(back->localPosition(), engine::Vector3(0, 0, 0));
    }
}

// A field built on a page not shown yet writes over its own background,
// as one built on a shown page does.
TEST_F(Factory, ATextInputsTextStandsOverItsBackgroundOnAShownOrHiddenPage) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        auto page = engine::GameObject::Create("page");
        // The page is switched off before the input is built, so the label and the background get
        // their depths while they are inactive.
        page->SetActive(shown);
        engine::Handle<uikit::UIInput> input = ui::UIFactory::CreateTextInput(page.get(), true, 0, 0, 201, 30);
        engine::Transform* back = input->transform()->Find(ui::UIFactory::kTextInputBackgroundName);
        ASSERT_NE(back, nullptr);
        // The two depths are compared with each other and not with fixed numbers, as only their
        // order decides which is drawn on top.
        EXPECT_GT(input->label->GetDepth(), back->gameObject()->GetComponent<uikit::UIElement>()->GetDepth());
    }
}

// The tappable texts: the label with a collider always has a relay of its
// own and a collider as wide as its printed text, the font size plus 10
// high; the label button gets its collider and handler only with a handler.
TEST_F(Factory, TappableTextsAreMarkedUpAndTakeTouchesOverTheirText) {
    auto parent = engine::GameObject::Create("parent");
    int clicks = 0;
    auto count = [&clicks](engine::GameObject*) { ++clicks; };
    for (bool withHandler : {false, true}) {
        SCOPED_TRACE(withHandler);
        // Left empty in the first pass, which is how a caller asks for a text without a handler.
        uikit::UIObjectEventHandler::Callback handler;
        if (withHandler) handler = count;
        auto link = ui::UIFactory::CreateLabelWithCollider(parent.get(), "go", 4, 6, handler, 150, 30, 22);
        // The label's text is the caption between the factory's prefix and suffix, so code that
        // reads it back gets the markup too.
        EXPECT_EQ(link->GetText(),
                  std::string(ui::UIFactory::kLabelTextPrefix) + "go" + ui::UIFactory::kLabelTextSuffix);
        EXPECT_EQ(link->GetDepth(), 3);
        EXPECT_EQ(link->GetEffectStyle(), uikit::UILabel::Effect::Outline);
        auto box = link->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        // The collider follows the printed text and not the 150 passed as the width, so the
        // expected numbers come from the label itself.
        const float printed = link->GetPrintedSize().x;
        EXPECT_GT(printed, 0);
        EXPECT_EQ(box->center(), engine::Vector3(printed / 2, 0, 0));
        // 32 is the font size 22 plus 10, and not the 30 passed as the height.
        EXPECT_EQ(box->size(), engine::Vector3(printed, 32, 0));
        auto relay = link->gameObject()->GetComponent<uikit::UIEventRelay>();
        ASSERT_TRUE(relay) << "the relay comes with or without a handler";
        // The relay is there in both passes, but its click callback is filled only when a handler
        // was given.
        EXPECT_EQ(bool(relay->onClick), withHandler);

        auto button = ui::UIFactory::CreateLabelButton(parent.get(), "ok", 10, 20, handler);
        EXPECT_EQ(button->gameObject()->name(), ui::UIFactory::kLabelButtonName);
        EXPECT_EQ(button->GetPivot(), uikit::UIElementPivot::Center);
        EXPECT_EQ(button->transform()->localPosition(), engine::Vector3(10, 20, 0));
        auto buttonBox = button->gameObject()->GetComponent<engine::BoxCollider>();
        // Unlike the label above, the button has no collider at all without a handler, so it takes
        // no touches then.
        ASSERT_EQ(bool(buttonBox), withHandler);
        if (buttonBox)
            EXPECT_EQ(buttonBox->size(), engine::Vector3(float(button->GetWidth()), float(button->GetHeight()), 0));
    }
    // This caption shares the label button's object name, so a search by that name can find
    // either. Its size, spacing and pivot are not passed here and are the factory's own.
    auto caption = ui::UIFactory::CreateLabelFit(parent.get(), "兑换", 3, 4);
    EXPECT_EQ(caption->GetFontSize(), 24);
    EXPECT_EQ(caption->GetSpacingX(), 1);
    EXPECT_EQ(caption->GetPivot(), uikit::UIElementPivot::Center);
    EXPECT_EQ(caption->gameObject()->name(), ui::UIFactory::kLabelButtonName);
    EXPECT_EQ(caption->transform()->localPosition(), engine::Vector3(3, 4, 0));
}

// The code-built components the factory only adds: where each goes, what it
// keeps, and the one shared instance view handed out again.
TEST_F(Factory, TheHolderViewsKeepWhatTheyAreGivenWhereTheyAreMade) {
    auto parent = engine::GameObject::Create("parent");
    auto target = ui::UIFactory::CreateTargetWidget(parent.get(), engine::Value(int32_t(7)), 3, 4);
    EXPECT_EQ(target->target.As<int32_t>(), 7);
    // A new target widget starts out marked for a rebuild.
    EXPECT_TRUE(target->rebuild);
    EXPECT_EQ(target->transform()->localPosition(), engine::Vector3(3, 4, 0));
    auto named = ui::UIFactory::CreateNamedChild(parent.get(), engine::Value(std::string("v")), "Named", 1, 2, 3);
    EXPECT_EQ(named->gameObject()->name(), "Named");
    EXPECT_EQ(named->value.As<std::string>(), "v");
    EXPECT_EQ(named->transform()->localPosition(), engine::Vector3(1, 2, 3));
    auto plain = ui::UIFactory::CreateNamedChildB(parent.get(), "Plain", 5, 6, 0);
    EXPECT_EQ(plain->gameObject()->name(), "Plain");
    // The three numbers are used twice: all are kept as the view's values, and the first two also
    // give its position. The 10 does not become the z, which is 0.
    auto triple = ui::UIFactory::CreateIntTripleChild(parent.get(), engine::Value(int32_t(1)), 8, 9, 10);
    EXPECT_EQ(std::vector<int32_t>({triple->first, triple->second, triple->third}), std::vector<int32_t>({8, 9, 10}));
    EXPECT_EQ(triple->gameObject()->name(), ui::UIFactory::kIntTripleName);
    EXPECT_EQ(triple->transform()->localPosition(), engine::Vector3(8, 9, 0));
    EXPECT_TRUE(ui::UIFactory::CreateTweenParams(parent.get()));
    // The anchored widget takes its extent from the last pair and its ints from the first three.
    auto anchored = ui::UIFactory::CreateAnchoredWidget(parent.get(), "Anchored", 1, 2, 3, 40, -50, 107, 42);
    EXPECT_EQ(anchored->gameObject()->name(), "Anchored");
    // The call passes 1, 2, 3 as values, then 40, -50 as the position and 107, 42 as the extent.
    // All are plain numbers, so the checks would show a mix-up of their order.
    EXPECT_EQ(std::vector<int32_t>({anchored->extentA, anchored->extentB}), std::vector<int32_t>({107, 42}));
    EXPECT_EQ(std::vector<int32_t>(anchored->values.begin(), anchored->values.end()), std::vector<int32_t>({1, 2, 3}));
    EXPECT_EQ(anchored->transform()->localPosition(), engine::Vector3(40, -50, 0));
    EXPECT_EQ(anchored->transform()->parent(), parent->transform());

    // The table of shared instances is static, so it is cleared here to make the first request
    // create one, and again below so that it does not keep a view past this test.
    ui::TypeInstanceRegistry::Clear();
    auto shared = ui::UIFactory::GetOrAddChildComponent(parent.get(), 11, 12);
    EXPECT_EQ(shared->transform()->localPosition(), engine::Vector3(11, 12, 0));
    // The second request passes another position but gets the same view back.
    EXPECT_EQ(ui::UIFactory::GetOrAddChildComponent(parent.get(), 0, 0).get(), shared.get()) << "one per type";
    // Two requests were made and the counter stands at 1, so the one that created the view is not
    // counted as a use.
    EXPECT_EQ(ui::TypeInstanceRegistry::uses, 1);
    ui::TypeInstanceRegistry::Clear();

    auto list = ui::UIFactory::CreateCellScrollList(parent.get());
    EXPECT_EQ(list->gameObject()->name(), ui::UIFactory::kScrollListName);
    auto cell = ui::UIFactory::CreateIconCellB(parent.get(), "Scaled", "a", "b", "c", nullptr, "d", 1, 2, 3, 0.5f);
    EXPECT_EQ(cell->gameObject()->name(), "Scaled");
    // The scale applies to x and y only, and z stays 1.
    EXPECT_EQ(cell->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 1));
    EXPECT_TRUE(cell->gameObject()->GetComponent<uikit::UIPressScale>());
    // A filled button needs its sprite in an atlas.
    EXPECT_FALSE(ui::UIFactory::CreateFilledButton(parent.get(), "no_such_sprite", 0, 0));
}

// Recycle's result tells the two outcomes apart. True means that the pool took the component and
// it lives on, false that it was not kept; a refused component's object is then destroyed.
TEST_F(Factory, RecycleKeepsAcceptedComponentsAndDestroysRefusedOnes) {
    framework::ComponentPool::Register<Cell>(0);  // holds one
    engine::Handle<engine::GameObject> parent = engine::GameObject::Create("list");
    engine::Handle<Cell> a = ui::UIFactory::AddChildComponent<Cell>(parent.get(), 0, 0, 0);
    engine::Handle<Cell> b = ui::UIFactory::AddChildComponent<Cell>(parent.get(), 0, 0, 0);
    // This class is never registered with the pool, so it is refused for another reason than b,
    // whose pool is full.
    engine::Handle<OtherCell> unregistered = ui::UIFactory::AddChildComponent<OtherCell>(parent.get(), 0, 0, 0);

    EXPECT_TRUE(ui::UIFactory::Recycle(a));
    // A kept component is taken out of its list and switched off, so it neither shows nor moves
    // with its old parent.
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());

    // The handles to the two objects are taken before the recycling, as they cannot be reached
    // through the components once those are destroyed.
    engine::Handle<engine::GameObject> bObject(b->gameObject());
    engine::Handle<engine::GameObject> otherObject(unregistered->gameObject());
    EXPECT_FALSE(ui::UIFactory::Recycle(b));  // the pool is full
    EXPECT_FALSE(ui::UIFactory::Recycle(unregistered));
    // The destruction takes effect in the step, so the handles are checked only after it.
    engine::test::Step();
    EXPECT_FALSE(bObject);
    EXPECT_FALSE(otherObject);
    // An empty handle is a valid argument and simply gives false.
    EXPECT_FALSE(ui::UIFactory::Recycle(engine::Handle<Cell>()));
}

// ------------------------------------------------ the typed lists and hosts

class TextCell : public ui::ListItemView {};
// A second cell class, so that the cast in the last list test proves which class was built.
class OtherTextCell : public ui::ListItemView {};
class PageA : public engine::MonoBehaviour {};
class PageB : public engine::MonoBehaviour {};

// Adds what the typed lists and hosts need to the base fixture: the ui classes, an empty object
// cache and cleared channels. The base is set up first and torn down last, so this part runs while
// the engine is up.
class TypedOwners : public Factory {
protected:
    void SetUp() override {
        Factory::SetUp();
        ui::RegisterTypes();
        // The cache holds objects by fixed names. Entries from an earlier test would point to
        // objects that went with its engine.
        ui::GameObjectUtil::ResetCache();
        framework::EventChannels::ClearAll();
    }
    void TearDown() override {
        framework::EventChannels::ClearAll();
        // The cached objects are let go before the base shuts the engine down.
        ui::GameObjectUtil::ResetCache();
        Factory::TearDown();
    }
};

TEST_F(TypedOwners, CreateWithComponentGoesUnderTheFifthCachedObjectInItsLayer) {
    // Without the holder the object stays at the scene root.
    engine::Handle<Cell> loose = ui::UIFactory::CreateWithComponent<Cell>();
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->transform()->parent(), nullptr);

    // The holder is found by its name, the sixth entry of the table as the index starts at 0. It
    // is created only now, after a first call that found none, so the miss must not have been
    // remembered.
    engine::Handle<engine::GameObject> holder = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[5]);
    holder->SetLayer(7);
    engine::Handle<Cell> cell = ui::UIFactory::CreateWithComponent<Cell>();
    EXPECT_EQ(cell->transform()->parent(), holder->transform());
    // The layer comes from the holder too, not only the parent.
    EXPECT_EQ(cell->gameObject()->layer(), 7);
}

TEST_F(TypedOwners, HostsAttachAtOnceWhenBuiltAndInOrderOtherwise) {
    // Adding the host does not build it yet. Its Start runs in the step below, and until then
    // AttachComponent puts the class on the pending list and returns false.
    auto host = engine::GameObject::Create("host")->AddComponent<ui::ComponentHostView>();
    EXPECT_FALSE(host->AttachComponent<Cell>());
    EXPECT_FALSE(host->AttachComponent<OtherCell>());
    EXPECT_EQ(host->pending.size(), 2u);
    EXPECT_TRUE(host->attached.empty()) << "nothing is attached before the build";
    engine::test::Step();  // Start builds
    // The build works through the pending list in the order of the calls, so Cell comes first and
    // OtherCell second.
    ASSERT_EQ(host->attached.size(), 2u);
    EXPECT_TRUE(host->attached[0].As<Cell>());
    EXPECT_TRUE(host->attached[1].As<OtherCell>());
    EXPECT_TRUE(host->pending.empty());
    EXPECT_TRUE(host->AttachComponent<Cell>()) << "after the build at once";
    // A component attached after the build does not go through the pending list at all.
    EXPECT_TRUE(host->pending.empty());
    EXPECT_EQ(host->attached.size(), 3u);

    // Pages given before the build take the pending list's order as index:
    // the 3 of the second call is not kept.
    auto pages = engine::GameObject::Create("pages")->AddComponent<ui::PageHostView>();
    EXPECT_FALSE(pages->AttachPage<PageA>(0));
    EXPECT_FALSE(pages->AttachPage<PageB>(3));
    EXPECT_EQ(pages->pending.size(), 2u);
    EXPECT_TRUE(pages->pages.empty());
    engine::test::Step();
    ASSERT_EQ(pages->pages.size(), 2u);
    EXPECT_TRUE(pages->pages[0].As<PageA>());
    // PageB was asked for at 3 but was second in the list, so it ends up at index 1.
    EXPECT_TRUE(pages->pages[1].As<PageB>());
    // After the build the index is used as given, and the page list grows from 2 to 6 entries to
    // reach 5.
    EXPECT_TRUE(pages->AttachPage<PageA>(5));
    ASSERT_EQ(pages->pages.size(), 6u);
    EXPECT_TRUE(pages->pages[5].As<PageA>());
    // A negative index is refused even though the host is built, so false here does not mean that
    // the page is waiting.
    EXPECT_FALSE(pages->AttachPage<PageB>(-1));
}

TEST_F(TypedOwners, SelectionListReplacesItsCellsAndExtraObjectOnNewData) {
    auto list = engine::GameObject::Create("list")->AddComponent<ui::SelectionListView>();
    list->SetData(std::vector<std::string>{"a", "b"});  // no item class: nothing built
    EXPECT_TRUE(list->cells.empty());
    // The class has to be known before the data is set, because SetData builds the cells at once.
    list->SetItemType<TextCell>();
    list->SetData(std::vector<std::string>{"a", "b", "c"});
    ASSERT_EQ(list->cells.size(), 3u);
    EXPECT_EQ(list->cells[2]->GetData().As<std::string>(), "c");
    // Rows run downwards from 0, so the cell with index i sits at -i times the cell height, here
    // -1 times.
    EXPECT_EQ(list->cells[1]->transform()->localPosition().y, -list->cellHeight);
    // Handles to the first cell and the extra object are kept, to see after the new data whether
    // the old objects are really gone.
    engine::Handle<engine::GameObject> oldCell(list->cells[0]->gameObject());
    list->extraObject = engine::GameObject::Create("extra");
    engine::Handle<engine::GameObject> extra = list->extraObject;

    // The new data differs in both type and length, so a cell or value left over from the three
    // strings would show.
    list->SetData(std::vector<int32_t>{7});
    engine::test::Step();
    EXPECT_FALSE(oldCell);
    EXPECT_FALSE(extra);
    // The list lets go of the object as well as destroying it, so its own field is empty
    // afterwards.
    EXPECT_FALSE(list->extraObject);
    ASSERT_EQ(list->cells.size(), 1u);
    EXPECT_EQ(list->cells[0]->GetData().As<int32_t>(), 7);
    EXPECT_EQ(list->data.size(), 1u);
    // The true makes the search include inactive children, so an old cell that was only hidden
    // would be counted as well.
    EXPECT_EQ(list->gameObject()->GetComponentsInChildren<ui::ListItemView>(true).size(), 1u);

    auto typed = engine::GameObject::Create("typed")->AddComponent<ui::TypedCellList>();
    typed->name = "Row";
    // Without a cell class there is nothing to make, and the result is an empty handle.
    EXPECT_FALSE(typed->CreateCell(0));
    typed->SetCellType<OtherTextCell>();
    engine::Handle<ui::ListItemView> cell = typed->CreateCell(4);
    ASSERT_TRUE(cell.As<OtherTextCell>());
    // The object's name is the list's name followed by the index: "Row" and 4.
    EXPECT_EQ(cell->gameObject()->name(), "Row4");
}

// Build takes a width of 570, a height of 235 and a row height of 90, and the expected sizes below
// follow from these three.
TEST_F(TypedOwners, ClippedListPanelBuildsItsClipDragGridAndIndicator) {
    ui::WindowManager::ResetForTests();
    // The depth is a static of the window manager. It is read after the reset and before Build, so
    // the clip panel is compared with the value that the build started from.
    const int32_t depth = ui::WindowManager::depth;
    auto panel = engine::GameObject::Create("panel")->AddComponent<ui::ClippedListPanel>();
    engine::Handle<uikit::UIScrollBarMeter> bar = panel->Build<TextCell>(570, 235, 90);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(panel->clippedPanel && panel->dragScroll && panel->grid && panel->indicator);
    EXPECT_TRUE(panel->cellClass);
    EXPECT_EQ(panel->clippedPanel->GetClipping(), 3);
    EXPECT_EQ(panel->clippedPanel->GetBaseClipRegion(), engine::Vector4(0, 0, 570, 235));
    EXPECT_EQ(panel->clippedPanel->GetDepth(), depth);
    EXPECT_EQ(panel->dragScroll->moveKind, uikit::ScrollMoveKind::Vertical);
    EXPECT_EQ(panel->dragScroll->gameObject()->name(), ui::ClippedListPanel::kScrollName);
    // The grid hangs under the clip panel, so its rows are cut off at the panel's region.
    EXPECT_EQ(panel->grid->transform()->parent(), panel->clippedPanel->transform());
    EXPECT_EQ(panel->grid->arrangement, uikit::UIGridLayout::Arrangement::Vertical);
    // 20 less than the panel's 570. The row height of 90 is taken over unchanged.
    EXPECT_FLOAT_EQ(panel->grid->cellWidth, 550);
    EXPECT_FLOAT_EQ(panel->grid->cellHeight, 90);
    // 285 is half of 570, which puts the indicator on the right edge of a region centred on 0.
    EXPECT_EQ(panel->indicator->transform()->localPosition(), engine::Vector3(285, 0, 0));
    // 15 less than the panel's height of 235.
    EXPECT_EQ(panel->indicator->thumb->GetHeight(), 220);
    EXPECT_EQ(panel->indicator->thumb->GetWidth(), 5);
    // The bar that Build returns is the very one the scroll area moves, so a caller can use it
    // without searching for it.
    EXPECT_EQ(panel->dragScroll->verticalBar.get(), bar.get());
    EXPECT_EQ(panel->dragScroll->barVisibility, uikit::ScrollBarVisibility::WhileMoving);
}

}  // namespace
