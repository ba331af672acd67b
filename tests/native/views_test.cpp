// The view toolkit under the sign-in screens: the base view's card placement
// and touch rule, the overlay's share of the engine's input, and golden
// images of the login and registration screens and the account centre
// composited over a frame.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../support/Golden.h"
#include "NativeTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "native/AccountCentre.h"
#include "native/FloatWindow.h"
#include "native/ImageCache.h"
#include "native/MoreGames.h"
#include "native/SignInScreens.h"
#include "platform/Painter.h"
#include "platform/ViewOverlay.h"

using namespace native;
using platform::CGRect;

namespace {

// A phone screen of w x h points at scale 2 and a system version.
struct ScreenSetting {
    // Takes points and hands the engine pixels, so 320 by 480 becomes a 640 by 960 resolution. The
    // setters are static and write process-wide state, so settings must not overlap: one has to
    // end before the next begins.
    ScreenSetting(int w, int h, const char* version) {
        engine::Screen::SetResolution(w * 2, h * 2, true);
        platform::UIScreen::SetScale(2);
        platform::UIDevice::SetSystemVersion(version);
    }
    // Puts back 1136 by 640 pixels, which is 568 by 320 points at scale 2, and system 8.0, so that
    // a test that runs later does not inherit the last case's phone.
    ~ScreenSetting() {
        engine::Screen::SetResolution(1136, 640, true);
        platform::UIDevice::SetSystemVersion("8.0");
    }
};

}  // namespace

// The origin comes from half of what a 260-point square leaves free, whatever the card's real
// size. On 320 by 480 that is (320 - 260) / 2 = 30 and (480 - 260) / 2 = 110. Under 7.1 in
// landscape the screen still reports 320 by 568, so the axes are exchanged first and the origin
// becomes 154, 30. From system 8 on the reported size is used as it stands, as the 9.0 row shows.
TEST(BaseView, TheCardIsPlacedAs260PointsCentredWithTheAxesExchangedInLandscapeBeforeSystem8) {
    struct Case {
        int w, h;
        const char* version;
        bool landscape;
        platform::CGSize size;
        CGRect card;
    };
    const Case cases[] = {
        {320, 480, "8.0", false, {260, 260}, {30, 110, 260, 260}},
        {320, 568, "7.1", true, {260, 260}, {154, 30, 260, 260}},
        {320, 568, "7.1", false, {260, 260}, {30, 154, 260, 260}},
        {320, 568, "8.1", false, {256, 160}, {30, 154, 256, 160}},  // not centred: 260 is the rule
        {568, 320, "9.0", true, {260, 200}, {154, 30, 260, 200}},
    };
    for (const Case& c : cases) {
        // Must come before the view: the frame is read straight after construction, without a
        // show, so the card is placed from the screen and version in force at that moment.
        ScreenSetting setting(c.w, c.h, c.version);
        QelnBaseView screen(c.size, c.landscape);
        EXPECT_EQ(screen.alertContainer->frame, c.card) << c.w << "x" << c.h << " " << c.version;
    }
}

// Shows the same screen twice over a game view that already holds a button, then asks hitTest who
// would receive a touch at chosen points. No event is sent, so this checks the routing rule alone.
TEST(BaseView, TouchesOutsideTheCardGoToTheCardAndShowingTwiceLeavesOneCopy) {
    platform::UIView game(CGRect{0, 0, 568, 320});
    auto beneath = std::make_shared<platform::UIButton>(CGRect{0, 0, 100, 100});
    game.addSubview(beneath);
    auto screen = std::make_shared<QelnRegisterView>([](const std::string&, const std::string&) {}, false);
    screen->show(&game);
    screen->show(&game);
    // Two subviews are the button and one copy of the screen. The second show must neither add a
    // duplicate nor leave the screen anywhere but on top.
    ASSERT_EQ(game.subviews().size(), 2u);
    EXPECT_EQ(game.subviews().back(), screen);
    EXPECT_EQ(screen->frame, game.bounds());
    // The point lies within the button's 100 by 100 area and outside the card, so without the
    // redirect to the card the touch would fall through to the game.
    EXPECT_EQ(game.hitTest({10, 10}), screen->alertContainer.get());  // not the button beneath
    const CGRect card = screen->alertContainer->frame;
    auto* field = game.hitTest({card.x + 120, card.y + 70});
    EXPECT_EQ(field, screen->username.get());
    // Each pass shows the screen again because the pass before took it down. The superview is read
    // with no step in between, so the animated dismissal too has to detach the view before it
    // returns.
    for (bool animated : {false, true}) {
        screen->show(&game);
        screen->dismissWithAnimation(animated);
        EXPECT_EQ(screen->superview(), nullptr);
    }
}

TEST(BaseView, WholeIntegersAreTheScannersIntegers) {
    // Blanks around the number and one leading sign are accepted, but a sign alone, an inner blank
    // or a trailing letter is not. The eleven-digit value does not fit in 32 bits and still counts
    // as whole, so overflow is no reason to refuse.
    const std::pair<const char*, bool> cases[] = {{"123456", true},  {"-123456", true},    {" +12 ", true},
                                                  {"12345a", false}, {"", false},          {"+", false},
                                                  {"1 2", false},    {"99999999999", true}};
    for (auto [text, pure] : cases) EXPECT_EQ(QelnRegisterView::isPureInt(text), pure) << text;
}

namespace {

// The centre of a view, on the screen.
platform::CGPoint Centre(platform::UIView& view) {
    // The point is given in the view's own coordinates, hence half the size without the frame's
    // origin; the null target asks for screen coordinates.
    return view.convertPointToView({view.frame.width / 2, view.frame.height / 2}, nullptr);
}

// The centre of a table's row, on the screen.
platform::CGPoint RowCentre(platform::UITableView& table, int row) {
    // Work this out after any scrolling, not before: the screen position of a row moves with the
    // table's content offset, and a stale point would tap another row.
    CGRect r = table.rectForRow(row);
    return table.convertPointToView({r.x + r.width / 2, r.y + r.height / 2}, nullptr);
}

}  // namespace

TEST(SavedAccounts, TheListScrollsToEveryAccountAndToItsFooterAndShowsTheUnboundGuestInRed) {
    native::test::NativeSandbox sandbox;
    engine::Screen::SetResolution(1136, 640, true);
    auto& imp = QelnSdkImp::sharedInstance();
    // Five saved accounts, a second apart; the newest an unbound guest.
    engine::Clock::SetNow(1767225600000);
    // The clock is moved on after each save so that no two accounts share a time. With equal times
    // the newest-first order checked below would not be settled; as it is, the guest lands in row
    // 0 and player01 in row 4.
    for (const char* name : {"player01", "player02", "player03", "player04"}) {
        imp.addUser(name, "pw123456", "0", "0");
        engine::Clock::Advance(1000);
    }
    imp.addUser("G123456789", "guestpassword", "0", "1");
    engine::Clock::UseSystemClock();
    auto screen = std::make_shared<QelnDefaultLogin>(nullptr, nullptr, false);
    screen->show(platform::UnityGetGLView());
    // The list starts closed, and this tap on the drop-down button opens it. The rows can be
    // tapped or dragged only after that, which is why both steps are assertions that end the test.
    ASSERT_TRUE(platform::ViewOverlay::Tap(Centre(*screen->defaultButton)));
    ASSERT_FALSE(screen->scroll->hidden);
    platform::UITableView& table = *screen->myTableView;

    // Rows in the store's newest-first order: the guest's label in red, the
    // names in black. Painted, the guest's row has red in it.
    ASSERT_EQ(table.visibleCells().size(), 5u);
    // The guest's label is a prefix and the first six characters of the name: G123456789 is shown
    // as G12345.
    EXPECT_EQ(table.visibleCells()[0]->textLabel().text, "@游客G12345");
    EXPECT_EQ(table.visibleCells()[0]->textLabel().textColor, platform::UIColor::red());
    EXPECT_EQ(table.visibleCells()[4]->textLabel().text, "player01");
    EXPECT_EQ(table.visibleCells()[4]->textLabel().textColor, platform::UIColor::black());
    // At scale 1 one pixel stands for one point, so the row's screen coordinates index the
    // 568-wide pixel array directly.
    platform::Painter painter(568, 320, 1);
    platform::ViewOverlay::Paint(painter);
    const CGRect guestRow = {RowCentre(table, 0).x - 40, RowCentre(table, 0).y - 10, 80, 20};
    int red = 0;
    for (int y = int(guestRow.y); y < int(guestRow.maxY()); ++y)
        for (int x = int(guestRow.x); x < int(guestRow.maxX()); ++x) {
            const platform::Rgba8 px = painter.pixels()[size_t(y) * 568 + size_t(x)];
            // Adds one for a pixel that is clearly red. The bounds are loose because the smoothed
            // edges of glyphs blend with the background, and the check after the loop asks for
            // more than ten such pixels, not an exact count.
            red += px.r > 180 && px.g < 90 && px.b < 90;
        }
    EXPECT_GT(red, 10);

    // Four rows and the footer do not fit the 150-point panel: a drag up
    // scrolls to the end (selecting nothing), where the last account and
    // the footer are within reach.
    EXPECT_GE(table.rectForRow(4).y, table.frame.height);
    const platform::CGPoint middle = Centre(table);
    ASSERT_TRUE(platform::ViewOverlay::Drag(middle, {middle.x, middle.y - 200}));
    // The content is 5 * 45 + 5 + 40 = 270 points high and the panel shows 150, so the offset can
    // reach 120. The finger moved 200, which proves that the scroll is clamped at the end.
    EXPECT_EQ(table.contentOffset(), 5 * 45 + 5 + 40 - 150);
    EXPECT_FALSE(screen->scroll->hidden);
    // A drag that ends over a row must not count as a tap on it, so the guest is still the chosen
    // account and the list is still open.
    EXPECT_EQ(screen->loginInfo.username, "G123456789");
    ASSERT_TRUE(platform::ViewOverlay::Tap(RowCentre(table, 4)));
    EXPECT_EQ(screen->loginInfo.username, "player01");
    EXPECT_TRUE(screen->scroll->hidden);
    // Choosing a row closed the list, so it has to be opened again before the footer can be
    // tapped.
    ASSERT_TRUE(platform::ViewOverlay::Tap(Centre(*screen->defaultButton)));
    ASSERT_TRUE(platform::ViewOverlay::Tap(Centre(*table.tableFooterView)));
    ASSERT_NE(screen->loginView, nullptr);
    EXPECT_TRUE(screen->loginView->isShownIn(platform::UnityGetGLView()));
    screen->loginView->back();

    // The other way the drag stops at the top; the delete control of the
    // row under the finger works after scrolling.
    ASSERT_TRUE(platform::ViewOverlay::Drag(middle, {middle.x, middle.y + 300}));
    // The drag of 300 points is longer than the 120 there are to go back, so the offset stops at 0
    // and does not turn negative.
    EXPECT_EQ(table.contentOffset(), 0);
    ASSERT_TRUE(platform::ViewOverlay::Drag(middle, {middle.x, middle.y - 45}));
    EXPECT_EQ(table.contentOffset(), 45);
    // Copied out before the tap, because deleting the row changes the list this name is read from.
    const std::string second = screen->dataList[1].username;  // the row at the panel's top now
    CGRect del = table.deleteControlRect(1);
    ASSERT_TRUE(platform::ViewOverlay::Tap(table.convertPointToView({del.x + 11, del.y + 11}, nullptr)));
    // Read through a fresh store object, so the check covers the saved accounts themselves and not
    // just the rows the table still shows.
    auto left = QelnDataBase().getTestList();
    EXPECT_EQ(left.size(), 4u);
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [&](const QelnUserInfo& r) { return r.username == second; }));
    EXPECT_EQ(table.visibleCells().size(), 4u);
}

namespace {

// Gives each test a rasterised 1136 by 640 frame with a plain dark game camera beneath the
// overlay, and no views left from the test before. Tests add views to the GL view, step the engine
// so that they are drawn, and then read the frame or compare it with a golden image.
struct OverlayTest : ::testing::Test {
    void SetUp() override {
        // The engine is reset before anything else is set, since the resolution, raster switch,
        // camera and overlay that follow all live in it.
        engine::test::Reset();
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRasterEnabled(true);
        platform::Bundle::SetMainBundlePath(native::test::DevDir() / "bundle");
        platform::ClearImageCache();
        native::test::ResetNative();
        auto cam = engine::GameObject::Create("Game")->AddComponent<engine::Camera>();
        cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(engine::Color(0.12f, 0.16f, 0.24f, 1));
        platform::ViewOverlay::Install();
        // Draws one frame before the test body runs, so that a test can read the game's bare
        // background before it adds a view.
        engine::test::Step(1);
    }
    // Native views and cached images go first, while the engine they were drawn with still runs;
    // the engine is shut down last.
    void TearDown() override {
        native::test::ResetNative();
        platform::ClearImageCache();
        platform::Bundle::SetMainBundlePath({});
        engine::Display::SetRasterEnabled(false);
        engine::test::Shutdown();
    }
};

// At most 1 % of the pixels differing by more than 24 in a channel: glyph
// edges may move by a fraction of a pixel between FreeType builds.
void CompareWithGolden(const std::string& name) {
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {24, 0.01});
}

// The drawn frame's pixel (top row first), without its alpha.
std::tuple<int, int, int> FrameRgb(int x, int y) {
    // Shows the last frame drawn, so step the engine after a change before calling this.
    // Coordinates are pixels: the point (125, 125) is read at (250, 250).
    const engine::FrameBuffer& fb = engine::Display::frame();
    const engine::Color32 c = fb.pixels()[size_t(y * fb.width() + x)];
    return std::tuple(int(c.r), int(c.g), int(c.b));
}

// Views count points down from the top, engine input counts pixels up from the bottom. The point
// (120, 120) becomes (240, 640 - 240) = (240, 400). The 640 is the fixture's screen height, so
// this holds at that resolution only.
engine::Vector2 Pixels(platform::CGPoint p) { return {float(p.x * 2), float(640 - p.y * 2)}; }

std::string AllBytes(const std::filesystem::path& file) {
    // Binary mode keeps image bytes unchanged on platforms that translate line ends. A file that
    // cannot be opened yields an empty string, not an error.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(OverlayTest, TheLoginScreenOverTheFrame) {
    auto screen = std::make_shared<QelnLoginView>(nullptr, nullptr, true, nullptr);
    screen->show(platform::UnityGetGLView());
    screen->username->setText("player01");
    screen->password->setText("secret");
    engine::test::Step(2);
    CompareWithGolden("login_screen");
}

TEST_F(OverlayTest, TheRegistrationScreenWithAFocusedFieldOverTheFrame) {
    auto screen = std::make_shared<QelnRegisterView>([](const std::string&, const std::string&) {}, true);
    screen->show(platform::UnityGetGLView());
    screen->username->setText("新玩家player");
    screen->password->becomeFirstResponder();
    engine::test::Step(2);
    CompareWithGolden("register_screen");
}

TEST_F(OverlayTest, TheAccountCentreOnItsAccountPageOverTheFrame) {
    native::test::NativeSandbox sandbox;
    auto centre = AccountCentre::Create();
    centre.Open(platform::UnityGetGLViewController(), true, "token", 1);
    // The last argument of Open picks the page: 1 is the account page here, and the customer
    // service test passes 0. The page is asserted first so that a wrong one is not reported as a
    // mere image difference.
    ASSERT_EQ(centre.shell->currentPage(), centre.shell->accountController.get());
    EXPECT_EQ(centre.shell->blueBar->superview(), centre.shell->accountContainer.get());
    engine::test::Step(2);
    CompareWithGolden("account_centre");
    centre.shell->back();
    EXPECT_FALSE(centre.shell->view->isShownIn(platform::UnityGetGLView()));
}

TEST_F(OverlayTest, TheAccountCentreOnItsCustomerServicePageWithTheServicesContacts) {
    native::test::NativeSandbox sandbox;
    platform::test::Server service([](const platform::test::Request&) {
        platform::test::Reply reply;
        reply.body = R"({"support":{"home":"https://games.example.com","phone":"4008123123","message":"客服工作时间",)"
                     R"("qq":"800012345","qq_group":"123456789"}})";
        return reply;
    });
    // Has to be set before the centre opens, because opening the page is what sends the request to
    // this address.
    NativeSettings::Set("AccountServiceBaseURL", service.url("/qeln/"));
    auto centre = AccountCentre::Create();
    centre.Open(platform::UnityGetGLViewController(), true, "token", 0);
    auto& page = *centre.shell->serviceViewController;
    // The call button does not exist until the service's reply has been handled, so its appearance
    // is the sign that the contacts are in and the page can be drawn.
    ASSERT_TRUE(native::test::Pump([&] { return page.callButton != nullptr; }));
    EXPECT_EQ(page.qqgroup, "123456789");
    engine::test::Step(2);
    CompareWithGolden("account_centre_service");
    centre.shell->back();
}

TEST_F(OverlayTest, PressesOnTheViewsAreTakenFromTheGameAndTheKeyboardTypesIntoTheFocusedField) {
    int pressed = 0;
    auto screen = std::make_shared<QelnRegisterView>([](const std::string&, const std::string&) {}, true);
    screen->show(platform::UnityGetGLView());
    auto button = screen->FindAll<platform::UIButton>().back();  // "注册"
    button->addTarget([&] { ++pressed; });
    const platform::CGPoint at =
        button->convertPointToView({button->frame.width / 2, button->frame.height / 2}, nullptr);
    // Only queues the event. Nothing reacts until the next Step, so the presses below are each
    // followed by one before the outcome is read.
    auto press = [](engine::Vector2 p, engine::InputEvent::Type type) {
        engine::InputEvent e;
        e.type = type;
        e.position = p;
        e.button = 0;
        engine::InputEvents::Push(e);
    };
    press(Pixels(at), engine::InputEvent::Type::MouseDown);
    engine::test::Step(1);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));  // the game never saw it
    press(Pixels(at), engine::InputEvent::Type::MouseUp);
    engine::test::Step(1);
    EXPECT_EQ(pressed, 1);

    // Outside the card the screen swallows the press too; with the screen gone
    // the game has it.
    press({4, 4}, engine::InputEvent::Type::MouseDown);
    engine::test::Step(1);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    // Released before the screen is dismissed, so that the next press is a new one and its arrival
    // in the game cannot be put down to a button held since earlier.
    press({4, 4}, engine::InputEvent::Type::MouseUp);
    engine::test::Step(1);
    screen->dismissWithAnimation(true);
    press({4, 4}, engine::InputEvent::Type::MouseDown);
    engine::test::Step(1);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    press({4, 4}, engine::InputEvent::Type::MouseUp);
    engine::test::Step(1);

    // Typed text reaches the focused field through the on-screen keyboard.
    screen->show(platform::UnityGetGLView());
    // Showing the screen does not by itself choose a field in this test; the focus is set here so
    // that the text event has somewhere to go.
    screen->username->becomeFirstResponder();
    engine::InputEvent text;
    text.type = engine::InputEvent::Type::Text;
    text.text = "玩家abc";
    engine::InputEvents::Push(text);
    engine::test::Step(2);
    EXPECT_EQ(screen->username->text(), "玩家abc");
    engine::InputEvent ret;
    ret.type = engine::InputEvent::Type::KeyDown;
    ret.keyCode = engine::KeyCode::Return;
    engine::InputEvents::Push(ret);
    engine::test::Step(2);
    // Return in the user name field passes the focus to the password field and does not submit the
    // form.
    EXPECT_TRUE(screen->password->isFirstResponder());  // the return key moved on
}

TEST_F(OverlayTest, TheOtherGamesListOverTheFrame) {
    native::test::NativeSandbox sandbox;  // the icons' cache
    // The development icons, from a server of the test's own.
    platform::test::Server icons([](const platform::test::Request& r) {
        platform::test::Reply reply;
        // The request target starts with a slash, which substr(1) drops: "/xingchen.png" is read
        // from games/xingchen.png. Left in, the slash would make the path absolute and replace the
        // development directory.
        reply.body = AllBytes(native::test::DevDir() / "games" / r.target.substr(1));
        return reply;
    });
    // Shown without loading, so that no list request goes out: the reply is
    // handed in.
    auto list = std::make_shared<MoreGameViewController>(true, "token");
    list->view->backgroundColor = platform::UIColor::white();
    platform::UnityGetGLView()->addSubview(list->view);
    list->OnReply(
        R"({"code":0,"msg":[{"name":"星辰传说","content":"一款开发用的角色扮演游戏：在群星之间冒险，结交伙伴，挑战副本，收集装备，)"
        R"(从新手村一路成长为守护星辰的传说英雄，再与公会的伙伴们一起踏上更远的旅程。","type":"1,6","icon":")" +
        icons.url("/xingchen.png") + R"("},{"name":"海岛物语","content":"开发用的第二个游戏。","type":"4,9","icon":")" +
        icons.url("/haidao.png") + R"("}]})");
    ASSERT_EQ(list->shopList->visibleCells().size(), 2u);
    // The cells exist as soon as the reply is parsed, but their icons arrive later from the
    // server. Drawing before the last one is in would make the golden image depend on timing. The
    // cast is to a reference, so a cell of another type throws.
    ASSERT_TRUE(native::test::Pump([&] {
        for (const auto& cell : list->shopList->visibleCells())
            if (!dynamic_cast<MoreTableViewCell&>(*cell).icon->image) return false;
        return true;
    }));
    engine::test::Step(2);
    CompareWithGolden("other_games");
    list->view->removeFromSuperview();
    // The icons' disk writes end before the sandbox and the program do.
    native::QelnAsyncImageDownloader::sharedImageDownloader().waitUntilIdle();
}

TEST_F(OverlayTest, TheWindowLevelFloatingButtonWithItsMenuOpen) {
    auto window = QelnWindowTouch::initWithFrame({100, 120, 50, 50});
    window->setViewController(platform::UnityGetGLViewController(), false, "token", nullptr);
    window->popcontroller->addView(0);
    window->makeKeyAndVisible();
    window->click();
    // A click on the 50-point button opens the menu by widening the window to 145; the origin and
    // height stay, so it grows to the right.
    EXPECT_EQ(window->frame, (CGRect{100, 120, 145, 50}));
    engine::test::Step(2);
    CompareWithGolden("window_float_button");
    window->removeFromSuperview();
}

TEST_F(OverlayTest, TextBreaksBetweenWordsOrCharactersWithinTheWidth) {
    using platform::Painter;
    // Half a point is added so that rounding in the measurement cannot push out text that should
    // just fit.
    auto width = [](const char* text) { return Painter::MeasureText(text, 16).width + 0.5; };
    struct Case {
        const char* text;
        double width;
        std::vector<std::string> lines;
    };
    // The blank at a break is dropped, so the first line is "abc def" with nothing after it.
    // Chinese text may break between any two of these characters, seven giving lines of 3, 3 and
    // 1. A newline breaks even with 1000 points free, and empty text gives one empty line, not
    // none.
    const Case cases[] = {
        {"abc def ghi", width("abc def"), {"abc def", "ghi"}},
        {"一二三四五六七", width("一二三"), {"一二三", "四五六", "七"}},
        {"abcdefgh", width("abcd"), {"abcd", "efgh"}},  // a word wider than the line
        {"上\n下", 1000, {"上", "下"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Painter::WrapText(c.text, 16, c.width), c.lines) << c.text;
}

TEST_F(OverlayTest, ALongAlertTitleRunsOnLinesInsideTheBoxAboveItsButton) {
    const std::string title = "该账号为游客账号,请尽快绑定,以免账号丢失!";
    auto alert = platform::UIAlertView::initWithTitle(title, "", nullptr, "关闭");
    alert->show();
    const CGRect screen = platform::UIScreen::bounds(), box = alert->BoxIn(screen);
    // The text width is the box less 32 points. It must agree with the width and the size 16 that
    // the alert itself wraps with, or the lines counted here are not the lines drawn.
    const double inside = box.width - 32;
    const auto lines = platform::Painter::WrapText(title, 16, inside);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(platform::Painter::MeasureText(line, 16).width, inside) << line;
        joined += line;
    }
    // Joining the lines gives the title back, so wrapping lost no character. This works because
    // the title has no blanks, which a break would drop.
    EXPECT_EQ(joined, title);
    const CGRect button = alert->ButtonRectsIn(screen).at(0);
    // Leaves 14 points at the top and 24 for each line: with two lines the button may start no
    // higher than 14 + 48 = 62 points below the box's top.
    EXPECT_GE(button.y, box.y + 14 + 24 * double(lines.size()));
    EXPECT_EQ(button.maxY(), box.maxY());
    engine::test::Step(2);
    CompareWithGolden("guest_alert");
    alert->dismiss();
}

TEST_F(OverlayTest, ACameraMadeAboveTheViewsWhileTheyAreShownDrawsBeneathThem) {
    // A UI root made while a sign-in screen is up puts its camera above every
    // camera it finds, the overlay's included; the views still cover it.
    auto view = std::make_shared<platform::UIView>(CGRect{100, 100, 50, 50});
    view->backgroundColor = platform::UIColor::red();
    platform::UnityGetGLView()->addSubview(view);
    // The view is on screen before the new camera exists, which is the order under test.
    engine::test::Step(1);
    auto top = engine::GameObject::Create("UI")->AddComponent<engine::Camera>();
    top->SetClearFlags(engine::CameraClearFlags::SolidColor);
    top->SetBackgroundColor(engine::Color(0, 1, 0, 1));
    // One above the overlay's depth would normally draw later and paint the whole screen green,
    // views included.
    top->SetDepth(platform::ViewOverlay::kCameraDepth + 1);
    engine::test::Step(2);
    EXPECT_EQ(FrameRgb(250, 250), std::tuple(255, 0, 0));
    // Point (10, 10) is outside the view. Green there proves that the new camera did draw, so the
    // red above is not just the result of it being idle.
    EXPECT_EQ(FrameRgb(20, 20), std::tuple(0, 255, 0));
    view->removeFromSuperview();
}

// The views' picture, a whole screen of pixels, goes while no view shows,
// and a view shown later has a picture again.
TEST_F(OverlayTest, ThePictureGoesWhileNoViewShowsAndComesBackWithOne) {
    auto view = std::make_shared<platform::UIView>(CGRect{100, 100, 50, 50});
    view->backgroundColor = platform::UIColor::red();
    platform::UnityGetGLView()->addSubview(view);
    engine::test::Step(2);
    EXPECT_EQ(FrameRgb(250, 250), std::tuple(255, 0, 0));
    // Taken while the picture exists and used as the yardstick: hiding the view must lower the
    // count by exactly one, and the blue view must bring it back to the same number, so no picture
    // is leaked along the way.
    const int shown = engine::Assets::count();
    // The view stays in the tree and is merely hidden, so it is visibility that decides whether
    // the picture is kept, not the presence of subviews.
    view->hidden = true;
    engine::test::Step(2);
    EXPECT_EQ(engine::Assets::count(), shown - 1);
    view->removeFromSuperview();
    auto blue = std::make_shared<platform::UIView>(CGRect{100, 100, 50, 50});
    blue->backgroundColor = platform::UIColor::blue();
    platform::UnityGetGLView()->addSubview(blue);
    engine::test::Step(2);
    EXPECT_EQ(engine::Assets::count(), shown);
    blue->removeFromSuperview();
}

// The views' picture keeps only the rectangle of their visible pixels, at
// its place on the screen: a small view keeps a small texture, the frame
// shows it where it lies and the game's frame around it, and a view moved
// or added later is drawn where it is now.
TEST_F(OverlayTest, ThePictureKeepsOnlyTheViewsRectangleAndShowsItInPlace) {
    // Looks the object and its texture up afresh on each call, since the texture changes with the
    // views. With no renderer or no texture it answers 0 by 0 instead of following a null handle.
    auto texture = [] {
        engine::Handle<engine::GameObject> go = engine::GameObject::Find("Platform Views");
        EXPECT_TRUE(go);
        auto renderer = go ? go->GetComponent<engine::MeshRenderer>() : engine::Handle<engine::MeshRenderer>();
        engine::Handle<engine::Texture> t = renderer ? renderer->sharedMaterial()->mainTexture() : nullptr;
        return t ? std::pair(t->width(), t->height()) : std::pair(0, 0);
    };
    // Read before any view is added, as the colour expected wherever no view lies.
    const std::tuple<int, int, int> game = FrameRgb(5, 5);
    auto view = std::make_shared<platform::UIView>(CGRect{100, 100, 50, 50});
    view->backgroundColor = platform::UIColor::red();
    platform::UnityGetGLView()->addSubview(view);
    engine::test::Step(2);
    EXPECT_EQ(texture(), std::pair(100, 100));  // 50 points at two pixels a point
    struct Probe {
        int x, y;
        bool red;
    };
    // The view covers pixels 200 to 299 both ways. The probes sit on the first and last pixel
    // inside and on the neighbours just outside, so a picture that is off by one pixel or
    // stretched is caught.
    for (const Probe& p : {Probe{200, 200, true}, Probe{299, 299, true}, Probe{199, 250, false}, Probe{300, 250, false},
                           Probe{250, 199, false}, Probe{250, 300, false}})
        EXPECT_EQ(FrameRgb(p.x, p.y), p.red ? std::tuple(255, 0, 0) : game) << p.x << ", " << p.y;
    view->frame = CGRect{400, 200, 20, 10};
    platform::UIView::SetNeedsDisplay();
    auto blue = std::make_shared<platform::UIView>(CGRect{10, 250, 10, 10});
    blue->backgroundColor = platform::UIColor::blue();
    platform::UnityGetGLView()->addSubview(blue);
    engine::test::Step(2);
    // The red view now spans pixels (800, 400) to (840, 420) and the blue one (20, 500) to (40,
    // 520); the smallest rectangle around both is 820 by 120.
    EXPECT_EQ(texture(), std::pair(820, 120));  // from (20, 400) to (840, 520) in pixels
    EXPECT_EQ(FrameRgb(250, 250), game);
    EXPECT_EQ(FrameRgb(800, 400), std::tuple(255, 0, 0));
    EXPECT_EQ(FrameRgb(839, 419), std::tuple(255, 0, 0));
    EXPECT_EQ(FrameRgb(25, 505), std::tuple(0, 0, 255));
    // Inside the shared rectangle but under neither view, so the picture must be transparent there
    // and let the game through.
    EXPECT_EQ(FrameRgb(400, 450), game);
    blue->removeFromSuperview();
    view->removeFromSuperview();
}

TEST_F(OverlayTest, AFingerTheSystemTakesAwayCancelsThePanItWasDriving) {
    auto window = std::make_shared<platform::UIView>(CGRect{100, 100, 50, 50});
    window->backgroundColor = platform::UIColor::red();
    platform::UnityGetGLView()->addSubview(window);
    std::vector<platform::UIPanGestureRecognizer::State> states;
    auto pan = std::make_shared<platform::UIPanGestureRecognizer>(
        [&](platform::UIPanGestureRecognizer& p) { states.push_back(p.state); });
    window->addGestureRecognizer(pan);
    // Sends one event of finger 3 and steps at once, so the recogniser sees down, move and cancel
    // in separate frames as parts of the same touch.
    auto touch = [](platform::CGPoint p, engine::InputEvent::Type type) {
        engine::InputEvent e;
        e.type = type;
        e.finger = 3;
        e.position = Pixels(p);
        engine::InputEvents::Push(e);
        engine::test::Step(1);
    };
    touch({120, 120}, engine::InputEvent::Type::TouchDown);
    // Moves 40 points right and 30 down, which starts the pan. The end point is outside the view's
    // 100 to 150 square, and the pan still belongs to the view the finger went down on.
    touch({160, 150}, engine::InputEvent::Type::TouchMove);
    touch({160, 150}, engine::InputEvent::Type::TouchCancel);
    // Ends the test if nothing was recorded, because front and back on an empty vector are
    // undefined.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), platform::UIPanGestureRecognizer::State::Began);
    EXPECT_EQ(states.back(), platform::UIPanGestureRecognizer::State::Cancelled);
    // The finger's next touch starts afresh.
    states.clear();
    touch({160, 150}, engine::InputEvent::Type::TouchUp);
    // The cancel already closed the pan, so a late release of the same finger must not report an
    // end as well.
    EXPECT_TRUE(states.empty());
    window->removeFromSuperview();
}

TEST(ResetScreens, AnErrorMemberOfAnyValueRefusesTheCodeAndAnObjectWithoutOneAcceptsIt) {
    native::test::NativeSandbox sandbox;
    std::mutex mutex;
    std::string body;
    platform::test::Server server([&](const platform::test::Request&) {
        platform::test::Reply reply;
        // The reply text is shared between this handler and the test's loop, which rewrites it for
        // each case, so both sides take the mutex.
        std::lock_guard<std::mutex> lock(mutex);
        reply.body = body;
        return reply;
    });
    NativeSettings::Set("AccountServiceBaseURL", server.url("/qeln/"));
    // With manual timers the countdown started by an accepted code does not run by itself, so
    // whether the timer exists can be checked without racing it.
    platform::NSTimer::SetManualTimers(true);
    const std::pair<const char*, bool> cases[] = {
        {R"({"error":null})", false}, {R"({"error":"unset_phone"})", false}, {"{}", true}, {R"({"ok":1})", true}};
    for (const auto& [reply, accepted] : cases) {
        {
            // The lock is confined to this block. Held any longer, it would keep the handler from
            // answering while the test waits for that answer.
            std::lock_guard<std::mutex> lock(mutex);
            body = reply;
        }
        for (bool email : {false, true}) {
            auto reset = std::make_shared<QelnForgetView>(false, email);
            reset->show(platform::UnityGetGLView());
            reset->username->setText("someone");
            reset->verifyPressed();
            // The flag drops once the reply has been handled, whether the code was accepted or
            // refused, so it is safe to look at the timer only after this.
            ASSERT_TRUE(native::test::Pump([&] { return !reset->verifing; })) << reply;
            // An accepted code starts the button's timer and a refused one leaves it null. The
            // case with a null error is refused like the one with text: the member's presence
            // decides, not its value.
            EXPECT_EQ(reset->buttonTimer != nullptr, accepted) << reply << (email ? " e-mail" : " phone");
            reset->backPressed();
        }
    }
    platform::NSTimer::SetManualTimers(false);
}
