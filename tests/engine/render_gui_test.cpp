// The immediate-mode GUI pass, gizmo lines and the input seam.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/Gui.h"
#include "engine/render/Raster.h"

using namespace engine;

namespace {

class GuiUser : public MonoBehaviour {
public:
    int calls = 0;
    int presses = 0;
    bool layoutPressed = false;
    bool fail = false;
    void OnGUI() {
        ++calls;
        if (fail) throw std::runtime_error("broken overlay");
        GUI::SetColor(Color::red);
        GUI::Label(Rect(5, 5, 100, 20), "title");
        if (GUI::Button(Rect(10, 40, 80, 20), "Go")) ++presses;
        GUILayout::Label("first");
        layoutPressed = GUILayout::Button("second");
    }
    void OnDrawGizmos() {
        Gizmos::SetColor(Color::green);
        Gizmos::DrawLine(Vector3(0, 0, 0), Vector3(1, 1, 0));
    }
};

// Ten rows of 20 in a scroll view 50 high, a button among them.
class ScrollUser : public MonoBehaviour {
public:
    Vector2 scroll{0, 0};
    int presses = 0;
    void OnGUI() {
        scroll = GUI::BeginScrollView(Rect(100, 100, 80, 50), scroll, Rect(0, 0, 60, 200));
        for (int i = 0; i < 10; ++i) GUI::Label(Rect(0, float(20 * i), 60, 20), "row" + std::to_string(i));
        if (GUI::Button(Rect(0, 60, 60, 20), "inside")) ++presses;
        GUI::EndScrollView();
        GUI::Label(Rect(0, 0, 50, 20), "after");
    }
};

// Has no OnGUI: the pass must leave it alone.
class Quiet : public MonoBehaviour {};

const ClassRegistrar kGuiUser = Class<GuiUser>("RenderTestGuiUser")
                                    .Base<MonoBehaviour>()
                                    .Method("OnGUI", &GuiUser::OnGUI)
                                    .Method("OnDrawGizmos", &GuiUser::OnDrawGizmos);
const ClassRegistrar kQuiet = Class<Quiet>("RenderTestQuiet").Base<MonoBehaviour>();
const ClassRegistrar kScrollUser =
    Class<ScrollUser>("RenderTestScrollUser").Base<MonoBehaviour>().Method("OnGUI", &ScrollUser::OnGUI);

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::Reset();
        InputEvents::Clear();
        GuiPass::SetEnabled(true);
        Display::SetRasterEnabled(false);  // pictures are not looked at here
    }
    void TearDown() override {
        GuiPass::SetEnabled(false);
        Gizmos::SetEnabled(false);
        Display::SetRasterEnabled(true);
        InputEvents::Clear();
        test::Reset();
    }
    Handle<GuiUser> MakeUser() {
        auto go = GameObject::Create("gui");
        go->AddComponent<Quiet>();
        return go->AddComponent<GuiUser>();
    }
    static const GuiItem* Find(const std::string& text) {
        for (const GuiItem& i : GuiPass::items())
            if (i.text == text) return &i;
        return nullptr;
    }
};

}  // namespace

TEST_F(GuiTest, PassCallsOnGuiOncePerFrameAndRecordsControls) {
    auto user = MakeUser();
    test::Step(2);
    EXPECT_EQ(user->calls, 2);
    ASSERT_EQ(GuiPass::items().size(), 4u);
    const GuiItem* title = Find("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->kind, GuiItem::Kind::Label);
    EXPECT_EQ(title->color, Color::red);
    EXPECT_EQ(Find("Go")->kind, GuiItem::Kind::Button);
    // Layout controls stack from the top-left, one under the other.
    const GuiItem* first = Find("first");
    const GuiItem* second = Find("second");
    EXPECT_EQ(first->rect.y, 0);
    EXPECT_GE(second->rect.y, first->rect.yMax());
    EXPECT_EQ(second->rect.x, first->rect.x);

    GuiPass::SetEnabled(false);
    test::Step();
    EXPECT_EQ(user->calls, 2);
    user->SetEnabled(false);
    GuiPass::SetEnabled(true);
    test::Step();
    EXPECT_EQ(user->calls, 2);  // disabled behaviours get no GUI pass
}

TEST_F(GuiTest, ButtonsAnswerTestsByCaptionOnce) {
    auto user = MakeUser();
    GuiPass::Click("Go");
    GuiPass::Click("second");
    test::Step();
    EXPECT_EQ(user->presses, 1);
    EXPECT_TRUE(user->layoutPressed);
    EXPECT_TRUE(Find("Go")->pressed);
    test::Step();
    EXPECT_EQ(user->presses, 1);
    EXPECT_FALSE(user->layoutPressed);
    GuiPass::Click("Stop");  // no such button: nothing is pressed
    test::Step();
    EXPECT_EQ(user->presses, 1);
}

TEST_F(GuiTest, ButtonsAnswerAMouseDownInsideThem) {
    auto user = MakeUser();
    const float h = float(Screen::height());
    // The button covers GUI x 10..90, y 40..60 (from the top).
    struct Case {
        Vector2 gui;
        int button;
        InputEvent::Type type;
        bool pressed;
    };
    const Case cases[] = {
        {{20, 45}, 0, InputEvent::Type::MouseDown, true},  {{89, 59}, 0, InputEvent::Type::MouseDown, true},
        {{95, 45}, 0, InputEvent::Type::MouseDown, false}, {{20, 30}, 0, InputEvent::Type::MouseDown, false},
        {{20, 45}, 1, InputEvent::Type::MouseDown, false},  // right button
        {{20, 45}, 0, InputEvent::Type::MouseUp, false},
    };
    for (const Case& k : cases) {
        int before = user->presses;
        InputEvent e;
        e.type = k.type;
        e.button = k.button;
        e.position = Vector2(k.gui.x, h - k.gui.y);
        InputEvents::Push(e);
        test::Step();
        EXPECT_EQ(user->presses - before, k.pressed ? 1 : 0) << k.gui.x << "," << k.gui.y;
        test::Step();  // the event belongs to one frame only
        EXPECT_EQ(user->presses - before, k.pressed ? 1 : 0);
    }
}

TEST_F(GuiTest, AScrollViewMovesItsControlsByTheWheelWithinTheViewAndShowsThemOnlyInItsArea) {
    auto user = GameObject::Create("scroll")->AddComponent<ScrollUser>();
    const float h = float(Screen::height());
    auto wheel = [&](float notches, Vector2 gui) {
        InputEvent e;
        e.type = InputEvent::Type::MouseWheel;
        e.scroll = Vector2(0, notches);
        e.position = Vector2(gui.x, h - gui.y);
        InputEvents::Push(e);
        test::Step();
    };
    test::Step();
    ASSERT_NE(Find("row0"), nullptr);
    EXPECT_EQ(Find("row0")->rect, Rect(100, 100, 60, 20));
    EXPECT_TRUE(Find("row0")->clipped);
    EXPECT_EQ(Find("row0")->clip, Rect(100, 100, 80, 50));
    EXPECT_FALSE(Find("after")->clipped) << "the view ends at EndScrollView";
    EXPECT_EQ(Find("after")->rect, Rect(0, 0, 50, 20));
    // The wheel turned down over the area scrolls; elsewhere it does not;
    // the position stays within the view (200 - 50).
    struct Case {
        float notches;
        Vector2 at;
        float scrolled;
    };
    const Case cases[] = {
        {-2, {120, 120}, 40}, {-2, {20, 20}, 40}, {1, {120, 120}, 20}, {-50, {120, 120}, 150}, {60, {120, 120}, 0}};
    for (const Case& c : cases) {
        wheel(c.notches, c.at);
        EXPECT_EQ(user->scroll.y, c.scrolled) << c.notches;
    }
    wheel(-3, {120, 120});
    EXPECT_EQ(Find("row3")->rect.y, 100);
    // A press reaches the moved button only where the area shows it.
    auto press = [&](Vector2 gui) {
        InputEvent e;
        e.type = InputEvent::Type::MouseDown;
        e.position = Vector2(gui.x, h - gui.y);
        InputEvents::Push(e);
        test::Step();
    };
    press({110, 105});  // the button's rows 60..80 now stand at 100..120
    EXPECT_EQ(user->presses, 1);
    user->scroll = Vector2(0, 0);
    test::Step();
    press({110, 165});  // the button at 160..180 lies below the area's end (150)
    EXPECT_EQ(user->presses, 1);
    // Drawn, a row is cut at the area's edge and the bar shows at its right.
    FrameBuffer fb(300, 300);
    fb.Clear(fb.bounds(), Color32(0, 0, 0, 255));
    GuiPass::DrawOverlay(fb);
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 100; x < 160; ++x) {
            const int guiY = 300 - 1 - y;
            const Color32 p = fb.GetPixel(x, y);
            if (p.r + p.g + p.b == 0) continue;
            if (guiY >= 150) ++outside;
            if (guiY >= 100 && guiY < 150) ++inside;
        }
    EXPECT_GT(inside, 0) << "the rows within the area are drawn";
    EXPECT_EQ(outside, 0) << "rows below the area are not drawn";
}

TEST_F(GuiTest, AFailingOnGuiIsLoggedAndIsolated) {
    auto broken = MakeUser();
    broken->fail = true;
    auto fine = MakeUser();
    test::LogCapture log;
    test::Step();
    EXPECT_EQ(broken->calls, 1);
    EXPECT_EQ(fine->calls, 1);
    EXPECT_EQ(log.Count(LogType::Exception, "broken overlay"), 1);
    EXPECT_NE(Find("Go"), nullptr);
}

TEST_F(GuiTest, GizmoLinesComeFromOnDrawGizmosAndAnyCode) {
    MakeUser();
    test::Step();
    EXPECT_TRUE(Gizmos::lines().empty());  // gizmos off
    Gizmos::SetEnabled(true);
    test::Step();
    ASSERT_EQ(Gizmos::lines().size(), 1u);
    EXPECT_EQ(Gizmos::lines()[0].color, Color::green);
    EXPECT_EQ(Gizmos::lines()[0].to, Vector3(1, 1, 0));
    Gizmos::DrawLine(Vector3(0, 0, 0), Vector3(0, 2, 0), Color::blue);  // between frames: lands in the next
    test::Step();
    EXPECT_EQ(Gizmos::lines().size(), 2u);
    test::Step();
    EXPECT_EQ(Gizmos::lines().size(), 1u);
}

TEST_F(GuiTest, OverlayDrawsControlsInsideTheirRectangles) {
    MakeUser();
    test::Step();
    FrameBuffer fb(200, 100);
    fb.Clear(fb.bounds(), Color32(0, 0, 0, 255));
    GuiPass::DrawOverlay(fb);
    // The red title label at GUI (5, 5, 100, 20) has red pixels; nothing red
    // lies right of all the controls (the layout label "first" at the
    // top-left is red too: the colour stays set for later controls).
    int red = 0, stray = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Color32 p = fb.GetPixel(x, y);
            int guiY = 100 - 1 - y;
            if (!(p.r > 200 && p.g < 50)) continue;
            if (x >= 5 && x < 105 && guiY >= 5 && guiY < 25) ++red;
            if (x >= 110) ++stray;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(stray, 0);
    // The button's background darkens nothing outside its rectangle but
    // lightens the black inside it.
    EXPECT_GT(fb.GetPixel(12, 100 - 42).r + fb.GetPixel(12, 100 - 42).b, 0);
}

TEST(InputSeam, QueueTakeAndFrameView) {
    InputEvents::Clear();
    InputEvent down;
    down.type = InputEvent::Type::MouseDown;
    down.button = 0;
    down.position = Vector2(10, 20);
    InputEvents::Push(down);
    InputEvent key;
    key.type = InputEvent::Type::KeyDown;
    key.keyCode = KeyCode::LeftControl;
    InputEvents::Push(key);
    EXPECT_TRUE(InputEvents::mouseButton(0));
    EXPECT_EQ(InputEvents::mousePosition(), Vector2(10, 20));
    auto taken = InputEvents::Take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].keyCode, 306);
    EXPECT_TRUE(InputEvents::pending().empty());
    EXPECT_EQ(InputEvents::sinceLastFrame().size(), 2u);  // still visible to the GUI this frame
    InputEvents::EndFrame();
    EXPECT_TRUE(InputEvents::sinceLastFrame().empty());
    for (size_t i = 0; i < InputEvents::kMaxPending + 10; ++i) InputEvents::Push(key);
    EXPECT_EQ(InputEvents::pending().size(), InputEvents::kMaxPending);
    InputEvents::Clear();
    EXPECT_FALSE(InputEvents::mouseButton(0));
}
