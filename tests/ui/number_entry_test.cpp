// The number field and its ten-key pad window: typing, delete, the length
// limit, confirm into a field with and without a maximum or a change
// callback, the field opened last taking the number; and the keypad drawn
// with the development skin against its golden image on both backends.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew (software backend) instead of comparing.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

using ui::KeypadWindow;
using ui::NumberLabelView;

namespace {

// Drives the number field and its keypad window together through the registry, the window manager
// and the notification facade. Clicking a field announces a window request, which the Opened
// mediator records, and leaves a target in the static KeypadWindow::callback. The test then opens
// the keypad itself, presses keys by object name, and the confirm key passes the number on through
// that callback. Registry, channels, text table and callback are process-wide, so the fixture
// clears them both before and after each test. The golden test reuses the same steps once per
// render backend and compares the drawn frame.
constexpr int NumberEntryW = 568, NumberEntryH = 320;

// Records the window names asked for, in order, so that a test can tell what a click requested
// without depending on the window itself.
class Opened : public framework::Mediator {
public:
    Opened() : Mediator(std::string("test.keypad.opened")) {}
    std::vector<std::string> ListNotificationInterests() override { return {framework::kWindowOpen.Name()}; }
    void HandleNotification(framework::INotification& n) override {
        // TryAs gives null for a body of another type, so such a notification is passed over
        // instead of failing the test.
        if (const auto* r = n.Body().TryAs<framework::WindowOpenRequest>()) names.push_back(r->windowName);
    }
    std::vector<std::string> names;
};

class NumberEntry : public ::testing::Test {
protected:
    // The engine is reset before any object is made, and the static registries are emptied before
    // the UI root is built. The root must exist before UIRoots is told of it, and the mediator
    // joins last, so it records only requests made by the test body.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Screen::SetResolution(NumberEntryW, NumberEntryH, false);
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::ToggleGroup::ResetAll();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        // Entry 11 is the caption that the layout test expects on the confirm key; without this
        // line that check has no text to find.
        framework::TextTable::Load("11=确定");
        KeypadWindow::callback = {};
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas);
        root = uikit::UITools::CreateUI(false);
        root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        // A fixed height of 640 units on a screen 320 pixels high makes one pixel two units, so
        // the 500 x 438 keypad covers 250 x 219 pixels.
        root->GetScreenRoot()->manualHeight = 640;
        ui::UIRoots::SetUIRoot(root->gameObject());
        opened = std::make_shared<Opened>();
        framework::Facade::InstanceBase().RegisterMediator(opened);
    }
    // The mediator is taken out by name first, while it still exists; left registered, it would go
    // on receiving notifications in later tests. The resolution set at the end replaces the small
    // screen used here.
    void TearDown() override {
        framework::Facade::InstanceBase().RemoveMediator(opened->MediatorName());
        KeypadWindow::callback = {};
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        ui::ToggleGroup::ResetAll();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
        engine::Screen::SetResolution(1136, 640, true);
    }
    static void Frame(int n = 1) { ui::test::Frame(n); }
    // Opens the keypad as a registered view and runs three frames so that its contents are built
    // before it is used. The manager's depth is fixed at 15 first, which keeps the render queue
    // checked by the layout test independent of windows opened before. The result is null if the
    // registry yields another type of view.
    KeypadWindow* OpenKeypad() {
        ui::RegisteredView* v = ui::ComponentRegistry::Instance().Get(KeypadWindow::kRegistryName, true);
        v->SetObjectName(KeypadWindow::kRegistryName);
        ui::WindowManager::depth = 15;
        v->Open(0);
        Frame(3);
        return dynamic_cast<KeypadWindow*>(v);
    }
    // Looks among the children of contentRoot, where each key's object name is its digit or one of
    // the window's name constants. Null means there is no such key.
    static engine::GameObject* Key(KeypadWindow* k, const std::string& name) {
        engine::Transform* t = k->contentRoot->transform()->Find(name);
        return t == nullptr ? nullptr : t->gameObject();
    }
    // Sends only the press, with no release or click after it, so the keypad has to act on the
    // press itself. The assertion leaves just this helper when the key is missing; the calling
    // test runs on.
    static void Press(KeypadWindow* k, const std::string& name) {
        engine::GameObject* key = Key(k, name);
        ASSERT_NE(key, nullptr) << name;
        key->GetComponent<ui::SpriteButton>()->OnPress(key, true);
    }
    // Each character is used as a key name, so the string may hold only characters that have a key
    // of their own, without separators.
    static void Type(KeypadWindow* k, const std::string& digits) {
        for (char c : digits) Press(k, std::string(1, c));
    }
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
    std::shared_ptr<Opened> opened;
};

TEST_F(NumberEntry, KeypadLayoutAndRenderQueue) {
    KeypadWindow* k = OpenKeypad();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetWidth(), 500);
    EXPECT_EQ(k->GetHeight(), 438);
    EXPECT_EQ(k->zOffset, -700);
    // Columns and rows are 110 apart, starting from (90, -85): "3" is at 90 + 2 x 110 = 310 and
    // "7" at -85 - 2 x 110 = -305. The fourth column, at 420, holds delete, confirm and "0" from
    // top to bottom. With keys 100 wide, a gap of 10 remains.
    struct Place {
        const char* key;
        float x, y;
    } places[] = {{"1", 90, -85},
                  {"2", 200, -85},
                  {"3", 310, -85},
                  {"7", 90, -305},
                  {"9", 310, -305},
                  {"0", 420, -305},
                  {KeypadWindow::kDeleteName, 420, -85},
                  {KeypadWindow::kConfirmName, 420, -195}};
    for (const Place& p : places) {
        engine::GameObject* key = Key(k, p.key);
        ASSERT_NE(key, nullptr) << p.key;
        EXPECT_EQ(key->transform()->localPosition(), engine::Vector3(p.x, p.y, -10)) << p.key;
        EXPECT_EQ(key->GetComponent<ui::SpriteButton>()->width, 100);
    }
    EXPECT_EQ(Key(k, KeypadWindow::kConfirmName)->GetComponent<ui::SpriteButton>()->GetText(), "确定");
    // The panel sits on the window's parent object, not on the window, so the search starts from
    // there.
    auto* panel = k->GetParentTransform()->gameObject()->GetComponent<uikit::UIRenderPanel>().get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->startingRenderQueue, 3450);
    EXPECT_EQ(k->display->GetText(), "0");
}

TEST_F(NumberEntry, TypingDeletingAndTheLengthLimit) {
    KeypadWindow* k = OpenKeypad();
    Type(k, "123");
    EXPECT_EQ(k->display->GetText(), "123");
    Press(k, KeypadWindow::kDeleteName);
    EXPECT_EQ(k->display->GetText(), "12");
    // From "12" the display passes through 123, 1,234 and 12,345. The last has exactly six
    // characters, so the 6 is still taken and gives 123,456 with seven.
    Type(k, "34567");
    EXPECT_EQ(k->display->GetText(), "123,456") << "the display is longer than six characters: 7 is refused";
    Type(k, "8");
    // The entry holds the plain number; the separators exist only in the display text.
    EXPECT_EQ(k->entry, 123456);
    Press(k, KeypadWindow::kDeleteName);
    EXPECT_EQ(k->display->GetText(), "12,345");
    // The four presses give 1,234, then 123, 12 and 1; each removes a digit of the number and the
    // text is grouped afresh.
    for (int i = 0; i < 4; ++i) Press(k, KeypadWindow::kDeleteName);
    EXPECT_EQ(k->display->GetText(), "1");
    Press(k, KeypadWindow::kDeleteName);
    EXPECT_EQ(k->display->GetText(), "0");
    EXPECT_EQ(k->entry, 0);
    EXPECT_EQ(KeypadWindow::Format(1000), "1,000");
    EXPECT_EQ(KeypadWindow::Format(999), "999");
}

// Without a change callback the number is cut to the maximum, 123456 becoming 100000, and -1 means
// no maximum. With a callback the same number arrives uncut and the callback runs once. A number
// under the maximum, 7 of 50, passes as it is.
TEST_F(NumberEntry, ConfirmWritesTheFieldClampedOrHandsItToTheChangeCallback) {
    struct Case {
        int32_t max;
        bool withCallback;
        std::string typed;
        std::string shown;
    } cases[] = {
        {100000, false, "123456", "100000"},
        {-1, false, "123456", "123456"},
        {100000, true, "123456", "123456"},
        {50, false, "7", "7"},
    };
    for (const Case& c : cases) {
        int changes = 0;
        auto field = ui::UIFactory::CreateNumberLabelView(
            root->gameObject(), ui::NumberLabelView::kObjectName, 200, 40, 10, 20,
            c.withCallback ? NumberLabelView::GameDelegate([&] { ++changes; }) : NumberLabelView::GameDelegate());
        field->SetInt(c.max);
        // The label does not exist until the field has had a frame, so the frame must come before
        // the click and the label checks.
        Frame();
        ASSERT_TRUE(field->label);
        field->OnClick(field->fieldBackground->gameObject());
        ASSERT_FALSE(opened->names.empty());
        EXPECT_EQ(opened->names.back(), KeypadWindow::kRegistryName);
        KeypadWindow* k = OpenKeypad();
        Type(k, c.typed);
        Press(k, KeypadWindow::kConfirmName);
        // The field shows plain digits, unlike the keypad's grouped display, which is why the
        // expected text can go straight through stoi below.
        EXPECT_EQ(field->label->GetText(), c.shown) << c.typed << " max " << c.max;
        EXPECT_EQ(field->GetValue(), std::stoi(c.shown));
        EXPECT_EQ(changes, c.withCallback ? 1 : 0);
        EXPECT_FALSE(KeypadWindow::callback) << "closing clears the callback";
        EXPECT_EQ(field->value, 0) << "the stored value stays";
        // The field is removed before the next case makes another with the same object name, and
        // before the counter captured by reference goes out of scope.
        engine::Object::Destroy(field->gameObject());
        Frame(2);
    }
}

// The keypad has one static callback, so the second click replaces what the first one set and the
// number 42 reaches only the second field.
TEST_F(NumberEntry, TheFieldOpenedLastGetsTheNumber) {
    // The creator's order: name, size, then position.
    auto first = ui::UIFactory::CreateNumberLabelView(root->gameObject(), "Amount", 100, 40, 0, 0);
    auto second = ui::UIFactory::CreateNumberLabelView(root->gameObject(), "Price", 100, 40, 0, -50);
    Frame();
    EXPECT_EQ(first->gameObject()->name(), "Amount");
    EXPECT_EQ(second->gameObject()->name(), "Price");
    EXPECT_EQ(second->transform()->localPosition(), engine::Vector3(0, -50, 0));
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(second->label->transform()->localPosition(), engine::Vector3(50, -2, 0));
    first->OnClick(nullptr);
    second->OnClick(nullptr);
    KeypadWindow* k = OpenKeypad();
    // The built callback may hold several targets, called in the order added.
    std::vector<int> built;
    // This field is created while the keypad is open but is never clicked, so building it must not
    // redirect the number.
    auto third = ui::UIFactory::CreateNumberLabelView(root->gameObject(), "Count", 100, 40, 0, -100);
    third->onBuilt += [&] { built.push_back(1); };
    third->onBuilt += [&] { built.push_back(2); };
    Frame();
    EXPECT_EQ(built, (std::vector<int>{1, 2}));
    Type(k, "42");
    Press(k, KeypadWindow::kConfirmName);
    EXPECT_EQ(second->GetValue(), 42);
    EXPECT_EQ(first->GetValue(), 0);
    // An empty label reads as 0 instead of failing to parse.
    first->label->SetText("");
    EXPECT_EQ(first->GetValue(), 0);
}

class KeypadGolden : public NumberEntry, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    void SetUp() override {
        // The base set-up resets the engine, so it has to run before raster drawing and the
        // backend are chosen.
        NumberEntry::SetUp();
        engine::Display::SetRasterEnabled(true);
        // The cover size a main-scene start measures on the design screen.
        ui::GameGlobals::CoverWidth = 1136 + 100;
        ui::GameGlobals::CoverHeight = 640 + 100;
        backendtest::UseBackend(GetParam());
    }
};

TEST_P(KeypadGolden, KeypadDrawnWithTheDevelopmentSkin) {
    KeypadWindow* k = OpenKeypad();
    ASSERT_NE(k, nullptr);
    // Four digits bring a separator into the picture, as the display then reads 1,234.
    Type(k, "1234");
    Frame(2);
    ASSERT_EQ(engine::Display::frame().width(), NumberEntryW);
    ASSERT_EQ(engine::Display::frame().height(), NumberEntryH);
    // Both backends are compared with the same image, but only the software one may write it, so a
    // run that renews the image cannot mix the two.
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "number_keypad", {8, 0.005},
                               support::GoldenWriter::SoftwareOnly);
}

INSTANTIATE_TEST_SUITE_P(Backends, KeypadGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
