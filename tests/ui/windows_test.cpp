// The component registry and the window manager: views made by registry
// name, window panels and depths, the backdrop under the right window.
#include <stdexcept>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "ui/RegisterTypes.h"
#include "ui/Services.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/GuideWindowHold.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIDragMovers.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/tween/UIPropertyTweens.h"

using engine::GameObject;
using engine::Handle;
using ui::ComponentRegistry;
using ui::RegisteredView;
using ui::WindowManager;

namespace {

class TestView : public RegisteredView {};
class PassThroughView : public RegisteredView {
public:
    PassThroughView() { blocksTouches = false; }
};

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Class<TestView>("TestView").Base<RegisteredView>();
        engine::Class<PassThroughView>("PassThroughView").Base<RegisteredView>();
        ui::UIRoots::Reset();
        WindowManager::ResetForTests();
        ui::GameGlobals::StaticInit();
        framework::ConfigTables::Instance().Reset();
        ComponentRegistry::ResetInstance();
        for (const char* n : {"A", "B", "C", "Exempt"}) ComponentRegistry::Instance().AddEntry(n, "TestView");
        ComponentRegistry::Instance().AddEntry("Through", "PassThroughView");
    }
    void TearDown() override {
        ComponentRegistry::ResetInstance();
        WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    RegisteredView* OpenView(const std::string& name) {
        RegisteredView* v = ComponentRegistry::Instance().Get(name, true);
        v->SetObjectName(name);
        v->Open(0);
        return v;
    }
    static int PanelDepth(RegisteredView* v) { return v->GetPanelDepth(); }
    static int BackdropDepth() { return WindowManager::BackdropPanel()->GetDepth(); }
};

TEST_F(Windows, RegistryMakesViewsByNameOnlyWhenAskedTo) {
    ComponentRegistry& r = ComponentRegistry::Instance();
    // The kit's table, its extra rows (the top-up, model viewer and Module03's detail windows, Module51's list
    // window, the talk window and Module94's hub window among them), Module22's three further windows and the
    // scene-instance feature's seven windows, the item list window, Module67's list window, Module65's
    // four single windows and Module53's pick window; Module72's window,
    // Module70's eight and Module65's five form and list windows, Module73's
    // three small windows, the panel set and Module95's choice window.
    // The countdown list's window, Module82's notice and name entry windows,
    // Module92's two, Module78's and Module79's windows, the debug window,
    // Module84's two windows and Module85's collection window; the request
    // hub's event intro and picture windows; Module95's gift window; the
    // request hub's information view; the twelve-slot draw window; Module94's
    // task and main windows; Module58B's window.
    EXPECT_EQ(r.size(), 193u + 15u + 3u + 7u + 1u + 1u + 4u + 1u + 1u + 8u + 5u + 3u + 1u + 1u + 1u + 2u + 2u + 2u +
                            1u + 3u + 2u + 1u + 1u + 1u + 2u + 1u);
    EXPECT_TRUE(r.Contains("Module65Window"));
    EXPECT_EQ(r.Get("A", false), nullptr);
    RegisteredView* a = r.Get("A", true);
    ASSERT_NE(a, nullptr);
    // Instance ids, not addresses: the allocator may give a new view the
    // place of one that is gone.
    const int first = a->GetInstanceID();
    EXPECT_EQ(r.Get("A", true), a);
    EXPECT_EQ(r.Get("A", false), a);
    r.Release("A");
    EXPECT_EQ(r.Get("A", false), nullptr);
    RegisteredView* again = r.Get("A", true);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), first);
    r.Release("not in the table");
    EXPECT_THROW(r.Get("not in the table", false), std::out_of_range);
    EXPECT_THROW(r.AddEntry("A", "TestView"), std::invalid_argument);
    // A table row whose class no area has registered yet gives no view.
    EXPECT_EQ(r.Get("RegisteredWindow001", true), nullptr);
    ComponentRegistry::ResetInstance();
    // A new registry (perhaps where the old one was): the kit's table only.
    EXPECT_FALSE(ComponentRegistry::Instance().Contains("A"));
    EXPECT_TRUE(ComponentRegistry::Instance().Contains("Module65Window"));
}

TEST_F(Windows, ViewRegistryServiceReachesTheRegistry) {
    ui::InstallServices();
    auto* service = engine::Service<framework::IViewRegistry>::Get();
    ASSERT_NE(service, nullptr);
    framework::IRegisteredView* v = service->Get("B", true);
    EXPECT_EQ(v, static_cast<framework::IRegisteredView*>(ComponentRegistry::Instance().Get("B", false)));
}

// The window panels and the backdrop go under the main screen's second UI
// root; in a scene without one, under the UI root.
TEST_F(Windows, PanelsAndTheBackdropGoUnderTheSecondUIRoot) {
    RegisteredView* a = OpenView("A");
    EXPECT_EQ(a->transform()->parent()->parent(), ui::UIRoots::UIRoot()->transform());
    WindowManager::Close();
    engine::test::Step();
    WindowManager::ResetForTests();
    ComponentRegistry::ResetInstance();
    ComponentRegistry::Instance().AddEntry("A", "TestView");
    auto second = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, 0);
    second->SetName(ui::GameObjectUtil::kFixedNames[5]);
    ui::GameObjectUtil::ResetCache();
    a = OpenView("A");
    EXPECT_EQ(a->transform()->parent()->parent(), second->transform());
    ASSERT_TRUE(WindowManager::BackdropPanel());
    EXPECT_EQ(WindowManager::BackdropPanel()->transform()->parent(), second->transform());
    ui::GameObjectUtil::ResetCache();
}

// An open request for a table row whose class builds no view: the command
// says so in the log after the registry, and nothing opens.
TEST_F(Windows, AnOpenRequestForARowWithoutAViewOpensNothing) {
    ui::InstallServices();
    std::vector<std::string> errors;
    const int listener = engine::Debug::AddListener([&errors](std::string_view m, std::string_view, engine::LogType t) {
        if (t == engine::LogType::Error) errors.emplace_back(m);
    });
    framework::OpenWindowCommand command;
    framework::Notification note(framework::kWindowOpen.Name(),
                                 engine::Value(framework::WindowOpenRequest{"RegisteredWindow001", 0, 1, {}}));
    EXPECT_NO_THROW(command.Execute(note));
    engine::Debug::RemoveListener(listener);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "window open: no window can be built for RegisteredWindow001");
    EXPECT_EQ(WindowManager::openCount, 0);
    EXPECT_EQ(ComponentRegistry::Instance().Get("RegisteredWindow001", false), nullptr);
}

TEST_F(Windows, ThreeWindowsStackAndUnstack) {
    EXPECT_EQ(WindowManager::NextDepth(), 5);
    EXPECT_EQ(WindowManager::NextDepth(), 10);
    WindowManager::depth = 15;  // as the main scene sets it

    RegisteredView* a = OpenView("A");
    RegisteredView* b = OpenView("B");
    RegisteredView* c = OpenView("C");
    EXPECT_EQ(PanelDepth(a), 15);
    EXPECT_EQ(PanelDepth(b), 20);
    EXPECT_EQ(PanelDepth(c), 25);
    EXPECT_EQ(WindowManager::depth, 30);
    EXPECT_EQ(WindowManager::openCount, 3);
    EXPECT_EQ(WindowManager::Panels().size(), 3u);
    ASSERT_TRUE(WindowManager::backdropShown);
    EXPECT_EQ(BackdropDepth(), 24);
    EXPECT_EQ(WindowManager::BackdropStack().size(), 3u);
    // Every window panel blocks touches over the design screen.
    auto blocker = a->transform()->parent()->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(blocker);
    EXPECT_TRUE(blocker->enabled());
    EXPECT_EQ(blocker->size(), engine::Vector3(1136, 640, 0));

    // Closing the newest puts the backdrop under the oldest remaining one.
    c->Close();
    EXPECT_EQ(BackdropDepth(), 14);
    EXPECT_EQ(WindowManager::openCount, 2);
    EXPECT_EQ(WindowManager::depth, 30);  // depths are not reused while windows stay open
    EXPECT_EQ(ComponentRegistry::Instance().Get("C", false), nullptr);

    // A new window takes the freed panel and the next depth.
    RegisteredView* c2 = OpenView("C");
    EXPECT_EQ(PanelDepth(c2), 30);
    EXPECT_EQ(WindowManager::Panels().size(), 3u);
    EXPECT_EQ(BackdropDepth(), 29);

    c2->Close();
    b->Close();
    a->Close();
    EXPECT_EQ(WindowManager::openCount, 0);
    EXPECT_EQ(WindowManager::depth, 15);
    EXPECT_FALSE(WindowManager::backdropShown);
    EXPECT_FALSE(WindowManager::Backdrop()->gameObject()->activeSelf());
    for (auto& p : WindowManager::Panels()) EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(Windows, ExemptAndPassThroughWindows) {
    ui::GameGlobals::UnstackedWindows.push_back("Exempt");
    RegisteredView* a = OpenView("A");
    RegisteredView* ex = OpenView("Exempt");
    EXPECT_EQ(BackdropDepth(), PanelDepth(a) - 1);
    EXPECT_EQ(WindowManager::BackdropStack().size(), 1u);
    a->Close();
    EXPECT_FALSE(WindowManager::backdropShown);
    EXPECT_EQ(WindowManager::openCount, 1);
    ex->Close();

    RegisteredView* t = OpenView("Through");
    EXPECT_FALSE(t->transform()->parent()->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    t->Close();
}

TEST_F(Windows, OpeningTwiceCountsTwiceButStacksOnce) {
    RegisteredView* a = ComponentRegistry::Instance().Get("A", true);
    a->SetObjectName("A");
    WindowManager::Open(a->gameObject());
    WindowManager::Open(a->gameObject());
    EXPECT_EQ(WindowManager::openCount, 2);
    EXPECT_EQ(WindowManager::BackdropStack().size(), 1u);
    EXPECT_EQ(WindowManager::depth, 15);
    // Close walks the stack: the view closes through the manager.
    a->isOpen = true;
    WindowManager::Close();
    EXPECT_TRUE(WindowManager::BackdropStack().empty());
    EXPECT_FALSE(WindowManager::backdropShown);
}

TEST_F(Windows, AWindowOpenedFromAPointFliesBackThereAsItCloses) {
    RegisteredView* v = OpenView("A");
    engine::test::Step();
    engine::Transform* holder = v->GetParentTransform();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(WindowManager::openCount, 1);
    v->SetOpenPosition(120, -80, 0);
    v->Close();
    EXPECT_FALSE(v->IsOpen());
    EXPECT_EQ(v->OpenPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(WindowManager::openCount, 1) << "still closing";
    engine::test::StepFor(0.15);
    const engine::Vector3 s = holder->localScale();
    EXPECT_LT(s.x, 1.0f);
    EXPECT_GT(s.x, 0.1f);
    EXPECT_GT(holder->localPosition().x, 0.0f);
    EXPECT_LT(holder->localPosition().x, 120.0f);
    EXPECT_EQ(WindowManager::openCount, 1);
    engine::test::StepFor(0.25);
    EXPECT_EQ(WindowManager::openCount, 0) << "closed when the shrinking ends";
    EXPECT_EQ(holder->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(holder->localPosition(), engine::Vector3(0, 0, 0));
    engine::test::Step();
    EXPECT_FALSE(holder->gameObject()->GetComponent<uikit::UIScaleTween>());
    EXPECT_FALSE(holder->gameObject()->GetComponent<uikit::UIPositionTween>());
}

// The title is read from the tip table on every show: a row's text, else
// the title the class gave (none for most windows), never an earlier row's.
TEST_F(Windows, TitleIsTheTipRowOfEachShowElseTheClassTitle) {
    auto setRow = [](const std::string& name, const char* text) {
        framework::JsonObject rows;
        if (text) rows.Set(name, framework::JsonValue(framework::JsonArray{framework::JsonValue(text)}));
        framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kTipTableName,
                                                             framework::JsonValue(std::move(rows)));
        ui::GameGlobals::TipTable = {};  // the table as a new load gives it
    };
    struct Case {
        const char* name;
        const char* classTitle;
        std::vector<const char*> rows;  // the tip row at each show (null: none)
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"A", "", {"设置", nullptr}, {"设置", ""}},
        {"B", "背包", {nullptr, "设置", nullptr}, {"背包", "设置", "背包"}},
    };
    for (const Case& c : cases) {
        RegisteredView* v = ComponentRegistry::Instance().Get(c.name, true);
        v->SetObjectName(c.name);
        v->destroyOnClose = false;
        v->tipText = c.classTitle;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            setRow(c.name, c.rows[i]);
            v->Open(0);
            EXPECT_EQ(v->tipText, c.titles[i]) << c.classTitle << " show " << i;
            v->Close();
            engine::test::Step(2);
        }
    }
}

TEST_F(Windows, WindowBaseFrameDepthsAndPlacement) {
    ComponentRegistry::Instance().AddEntry("W", "WindowBase");
    auto* w = static_cast<ui::WindowBase*>(ComponentRegistry::Instance().Get("W", true));
    w->SetObjectName("W");
    w->Init(974, 535);
    // The title is the window's entry in the feature-tip table.
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kTipTableName,
        framework::JsonValue(
            framework::JsonObject{{"W", framework::JsonValue(framework::JsonArray{framework::JsonValue("背包")})}}));
    w->Open(0);
    EXPECT_EQ(w->tipText, "背包");
    engine::test::Step(2);  // Start builds the frame
    const int d = w->GetPanelDepth();
    ASSERT_TRUE(w->framePanel);
    EXPECT_EQ(w->framePanel->GetDepth(), d + 4);
    EXPECT_EQ(w->closeButton->depth, 2);
    // The close button's style is its own name; it draws the close sprite
    // and leaves the click sound to the window.
    EXPECT_EQ(w->closeButton->spriteName, ui::WindowBase::kCloseButtonName);
    EXPECT_EQ(w->closeButton->gameObject()->name(), ui::WindowBase::kCloseButtonName);
    EXPECT_TRUE(w->closeButton->isEnabled);
    EXPECT_FALSE(w->closeButton->clickSound);
    ASSERT_TRUE(w->closeButton->background);
    EXPECT_EQ(w->closeButton->background->GetSpriteName(), ui::skin::kClose);
    EXPECT_EQ(w->titleBar->GetDepth(), 1);
    EXPECT_TRUE(w->titleBar->gameObject()->activeSelf());
    EXPECT_EQ(w->transform()->localPosition(), engine::Vector3(-20 - 487, 535 / 2 + 45, -10));
    EXPECT_EQ(w->background->GetWidth(), 974);
    EXPECT_EQ(w->background->transform()->localPosition(), engine::Vector3(-20 - 487 + 12, 535 / 2 + 45 - 54, -10));
    // Dragging the frame moves the whole window, plainly.
    Handle<uikit::UIDragMover> mover = w->gameObject()->GetComponent<uikit::UIDragMover>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->target.get(), w->transform());
    EXPECT_EQ(mover->dragResponse, uikit::ScrollDragResponse::Plain);
    // Sized again once started (the window's own start ends with its size):
    // the close button stays on the background's corner, not 34 above it.
    const engine::Vector3 corner(974, -54, -0.01f);
    EXPECT_EQ(w->closeButton->transform()->localPosition(), corner);
    w->Init(974, 535);
    EXPECT_EQ(w->closeButton->transform()->localPosition(), corner);

    // Another size hides the title bar even with a title.
    w->Init(975, 400);
    w->Build();
    EXPECT_FALSE(w->titleBar->gameObject()->activeSelf());
    EXPECT_EQ(w->transform()->localPosition(), engine::Vector3(-487, 200, -10));

    w->Close();
    EXPECT_FALSE(w->background->gameObject()->activeSelf());
    EXPECT_EQ(WindowManager::openCount, 0);
}

TEST_F(Windows, TheBackdropOfANewWindowDrawsOverTheFrameOfTheWindowBelow) {
    // The frame beside the window below stands at the depth of the new
    // window's backdrop (the window's panel depth + 4 = the next panel
    // depth - 1), made after the backdrop: the backdrop still draws over it,
    // so the window below's close button lies under the dimming.
    for (const char* name : {"Below", "Above"}) ComponentRegistry::Instance().AddEntry(name, "WindowBase");
    auto open = [](const char* name) {
        auto* w = static_cast<ui::WindowBase*>(ComponentRegistry::Instance().Get(name, true));
        w->SetObjectName(name);
        w->Init(974, 535);
        w->Open(0);
        engine::test::Step(2);  // Start builds the frame
        return w;
    };
    ui::WindowBase* below = open("Below");
    ui::WindowBase* above = open("Above");
    ASSERT_TRUE(below->framePanel && above->framePanel);
    ASSERT_EQ(below->framePanel->GetDepth(), BackdropDepth());
    auto order = [](const uikit::UIRenderPanel* p) {
        const auto& all = uikit::UIRenderPanel::allPanels();
        for (int i = 0; i < all.size; ++i)
            if (all.buffer[size_t(i)].get() == p) return i;
        return -1;
    };
    EXPECT_GT(order(WindowManager::BackdropPanel()), order(below->framePanel.get()));
    EXPECT_GT(order(above->framePanel.get()), order(WindowManager::BackdropPanel()));
    EXPECT_TRUE(WindowManager::Backdrop()->gameObject()->activeInHierarchy());
    // Closing the one above leaves the backdrop under the window below.
    above->Close();
    engine::test::Step(2);
    EXPECT_EQ(BackdropDepth(), below->GetPanelDepth() - 1);
    below->Close();
    engine::test::Step(2);
    EXPECT_FALSE(WindowManager::Backdrop()->gameObject()->activeSelf());
}

TEST_F(Windows, ACoveredWindowShowsNoCloseButtonUntilItIsOnTopAgain) {
    // A popup over a window of about its size would stand its close button
    // beside or on the dimmed one of the window below: the window below
    // shows none while a newer window's backdrop covers it, and gets it back
    // when that window closes. A close button the window hid itself stays
    // hidden.
    for (const char* name : {"Below", "Beside", "Above"}) ComponentRegistry::Instance().AddEntry(name, "WindowBase");
    auto open = [](const char* name) {
        auto* w = static_cast<ui::WindowBase*>(ComponentRegistry::Instance().Get(name, true));
        w->SetObjectName(name);
        w->Init(974, 535);
        w->Open(0);
        engine::test::Step(2);  // Start builds the frame
        return w;
    };
    // Drawn: an active close button whose picture spans the screen's units.
    auto drawn = [](ui::WindowBase* w) {
        if (!w->closeButton || !w->closeButton->gameObject()->activeInHierarchy()) return false;
        const engine::Vector3* c = w->closeButton->background->GetWorldCorners();
        return c[2].x - c[0].x > 0.001f && c[2].y - c[0].y > 0.001f;
    };
    ui::WindowBase* below = open("Below");
    EXPECT_TRUE(drawn(below));
    ui::WindowBase* above = open("Above");
    EXPECT_FALSE(drawn(below));
    EXPECT_TRUE(drawn(above));
    // Hidden, not closed: it stays the window's own.
    EXPECT_TRUE(below->closeButton->gameObject()->activeSelf());
    above->Close();
    engine::test::Step(2);
    EXPECT_TRUE(drawn(below));
    EXPECT_EQ(below->closeButton->transform()->localScale(), engine::Vector3(1, 1, 1));

    // Three open, the newest closed: the backdrop goes back under the
    // oldest, yet the middle one still covers it.
    ui::WindowBase* middle = open("Beside");
    above = open("Above");
    above->Close();
    engine::test::Step(2);
    EXPECT_FALSE(drawn(below));
    EXPECT_TRUE(drawn(middle));
    middle->Close();
    engine::test::Step(2);
    EXPECT_TRUE(drawn(below));

    // Covered again; the window hides its own close meanwhile (its layout
    // draws another): once on top it is still hidden, and drawn whole the
    // next time the window shows it.
    ui::WindowBase* beside = open("Beside");
    EXPECT_FALSE(drawn(below));
    below->closeButton->gameObject()->SetActive(false);
    beside->Close();
    engine::test::Step(2);
    EXPECT_FALSE(below->closeButton->gameObject()->activeSelf());
    below->closeButton->gameObject()->SetActive(true);
    EXPECT_TRUE(drawn(below));
    below->Close();
}

TEST_F(Windows, AWindowRaisedAboveTheShownOnesTakesTheBackdropAlong) {
    // A window shown below one that stands higher (its panel raised) is
    // raised above it; the backdrop it holds goes with it, directly under it.
    RegisteredView* high = OpenView("A");
    high->ApplyPanelDepth(100);
    RegisteredView* picker = OpenView("B");
    ASSERT_LT(PanelDepth(picker), 100);
    EXPECT_TRUE(picker->RaiseAboveShown());
    EXPECT_GT(PanelDepth(picker), 100);
    EXPECT_EQ(BackdropDepth(), PanelDepth(picker) - 1);
    // Raised already: nothing changes.
    EXPECT_FALSE(picker->RaiseAboveShown());
    EXPECT_EQ(BackdropDepth(), PanelDepth(picker) - 1);
}

TEST_F(Windows, AWindowShowsTheFrameAWindowBeforeItHidInTheirPanel) {
    // Two windows built in turn in one panel share its frame: the first
    // hides it (it draws its own), the next shows it again with its close
    // button.
    auto panel = GameObject::Create("Panel");
    auto make = [&](const char* name) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(panel->transform(), false);
        auto w = go->AddComponent<ui::WindowBase>();
        w->Init(600, 300);
        engine::test::Step(1);  // Start builds the frame
        return w;
    };
    auto first = make("Frameless");
    ASSERT_TRUE(first->frameObject);
    first->frameObject->SetActive(false);
    auto next = make("Framed");
    EXPECT_EQ(next->frameObject.get(), first->frameObject.get());
    ASSERT_TRUE(next->closeButton);
    EXPECT_TRUE(next->closeButton->gameObject()->activeInHierarchy());
}

TEST_F(Windows, EachWindowOfAPanelShowsItsOwnBackgroundWhateverWasOpenedThereBefore) {
    // The background lies in the pool panel and is taken over by the next
    // window opened there: that window shows its own picture, not the one
    // the window before it gave the background, and a kept window shown
    // again there gets its own back.
    ComponentRegistry::Instance().AddEntry("Own", "WindowBase");
    ComponentRegistry::Instance().AddEntry("Plain", "WindowBase");
    auto open = [](const char* name) {
        auto* w = static_cast<ui::WindowBase*>(ComponentRegistry::Instance().Get(name, true));
        w->SetObjectName(name);
        w->destroyOnClose = false;
        w->Init(600, 300);
        w->Open(0);
        engine::test::Step(2);  // Start builds or takes over the frame
        return w;
    };
    ui::WindowBase* own = open("Own");
    ASSERT_TRUE(own->background);
    own->SetBackgroundSprite("dev_panel");
    own->Close();

    ui::WindowBase* plain = open("Plain");
    ASSERT_EQ(plain->transform()->parent(), own->transform()->parent()) << "the freed panel is taken again";
    ASSERT_EQ(plain->background.get(), own->background.get()) << "its background is taken over";
    EXPECT_EQ(plain->background->GetSpriteName(), ui::WindowBase::kBackgroundSprite);
    EXPECT_TRUE(plain->background->gameObject()->activeSelf());
    plain->Close();

    ui::WindowBase* again = open("Own");
    ASSERT_EQ(again, own);
    EXPECT_EQ(own->background->GetSpriteName(), "dev_panel");
    own->Close();
    EXPECT_EQ(open("Plain")->background->GetSpriteName(), ui::WindowBase::kBackgroundSprite);
}

TEST_F(Windows, TheCloseButtonClosesOnlyWhileTheGuideAllowsIt) {
    // The window's layout hands its close button to the guide; while a
    // guided step holds the windows, a press sounds and the window stays.
    ComponentRegistry::Instance().AddEntry("G", "WindowBase");
    auto* w = static_cast<ui::WindowBase*>(ComponentRegistry::Instance().Get("G", true));
    w->SetObjectName("G");
    w->Init(600, 300);
    w->Open(0);
    engine::test::Step(2);
    ASSERT_TRUE(w->closeButton);
    EXPECT_EQ(ui::GuideWindowHold::currentCloseButton.get(), w->closeButton.get());

    struct Case {
        bool allowed;
        bool openAfter;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        ui::GuideWindowHold::closeAllowed = c.allowed;
        w->OnCloseClicked(w->closeButton->gameObject());
        EXPECT_EQ(w->isOpen, c.openAfter) << "close allowed " << c.allowed;
        EXPECT_EQ(WindowManager::openCount, c.openAfter ? 1 : 0);
    }
    ui::GuideWindowHold::closeAllowed = true;
}

}  // namespace

TEST_F(Windows, ASwitchableWindowClosesTheOneShownBeforeIt) {
    const std::vector<std::string> saved = ui::GameGlobals::FeatureWindows;
    ui::GameGlobals::FeatureWindows = {"SwitchA", "SwitchB"};
    for (const char* n : {"SwitchA", "SwitchB", "Plain"}) ComponentRegistry::Instance().AddEntry(n, "TestView");
    support::NotificationRecorder requests({framework::kWindowOpen.Name()});
    OpenView("SwitchA");
    EXPECT_TRUE(requests.entries.empty()) << "nothing was shown before it";
    OpenView("Plain");
    OpenView("SwitchB");
    ASSERT_EQ(requests.entries.size(), 1u);
    const auto* request = requests.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, "SwitchA");
    EXPECT_EQ(request->openArgument, -1);
    EXPECT_EQ(request->mode, 2) << "close only";
    EXPECT_EQ(ui::GameGlobals::ViewNameThree, "SwitchA");
    ui::GameGlobals::FeatureWindows = saved;
}

// The holder takes the scales the main scene measured into the scene
// context: the full-screen scale only for exactly 1136 x 640, the window
// scale for every other size, none when the view does not fit the screen.
TEST_F(Windows, TheLayoutScalesTheHolderByTheMeasuredScreenScales) {
    struct Case {
        int32_t width, height;
        bool fit;
        float scale;
    };
    framework::SceneContext::ContentScale = 0.8f;
    framework::SceneContext::DesignScale = 1.25f;
    RegisteredView::ResetStatics();
    EXPECT_FLOAT_EQ(RegisteredView::ScreenScale(), 0.8f) << "before any layout: the window scale";
    framework::SceneContext::ContentScale = 0.7f;
    EXPECT_FLOAT_EQ(RegisteredView::ScreenScale(), 0.7f) << "not stored";
    framework::SceneContext::ContentScale = 0.8f;
    for (const Case& c : {Case{1136, 640, true, 1.25f}, Case{1135, 640, true, 0.8f}, Case{1136, 639, true, 0.8f},
                          Case{974, 535, true, 0.8f}, Case{1136, 640, false, 1.0f}}) {
        RegisteredView* v = OpenView("A");
        v->width = c.width;
        v->height = c.height;
        v->fitToScreen = c.fit;
        engine::Transform* holder = v->GetParentTransform();
        ASSERT_NE(holder, nullptr);
        holder->SetLocalScale(engine::Vector3(3, 3, 3));
        holder->SetLocalPosition(engine::Vector3(5, 6, 7));
        v->Layout();
        EXPECT_EQ(holder->localScale(), engine::Vector3(c.scale, c.scale, c.scale)) << c.width << "x" << c.height;
        EXPECT_EQ(holder->localPosition(), engine::Vector3(0, 0, 0)) << c.width << "x" << c.height;
        if (c.fit) EXPECT_FLOAT_EQ(RegisteredView::ScreenScale(), c.scale) << "the last layout's scale";
        v->Close();
        engine::test::Step();
    }
    framework::SceneContext::ContentScale = 1;
    framework::SceneContext::DesignScale = 1;
    RegisteredView::ResetStatics();
}
