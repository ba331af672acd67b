// The text input field: validation, the value with its change callbacks and
// saved preference (never for a password), selection through the event
// camera's slots, the on-screen keyboard from opening to submit, the
// composition path of platforms without a keyboard, and the label that
// scrolls while the text grows past it.
#include "UikitTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Value.h"

using namespace uikit::test;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using uikit::UIInput;
using uikit::UIKeyboardRequest;
using uikit::UILabel;
using uikit::UITools;

namespace {

// The tests play the user through this object: they write text, done and canceled, and the field
// reads them through the interface. request and closed go the other way and show what the field
// asked for. Close() records the call and leaves done alone.
class FakeKeyboard : public uikit::UIOnScreenKeyboard {
public:
    UIKeyboardRequest request;
    std::string text;
    bool done = false, canceled = false, closed = false;
    std::string GetText() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    bool IsDone() const override { return done; }
    bool WasCanceled() const override { return canceled; }
    void Close() override { closed = true; }
};

class Inputs : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        panel = uikit::test::MakeRoot();
        font = MakeBitmapFont();
        FakeInputHost& host = TestInputHost();
        // The event camera's selection as the input side does it: the old
        // object hears OnSelect(false), the new one OnSelect(true).
        host.selectedObject = [this] { return selected.get(); };
        // The old object hears OnSelect(false) while selected still names it, and selected changes
        // before the new object hears OnSelect(true), so a handler that asks the host then already
        // finds itself. A null go just clears the selection.
        host.setSelectedObject = [this](GameObject* go) {
            if (GameObject* old = selected.get())
                old->SendMessage("OnSelect", engine::Value(false), engine::SendMessageOptions::DontRequireReceiver);
            selected = go;
            if (go != nullptr)
                go->SendMessage("OnSelect", engine::Value(true), engine::SendMessageOptions::DontRequireReceiver);
        };
        // Each opening makes a new object, so its flags start false, and a test that needs the
        // previous keyboard keeps its own pointer to it. It begins with the request's text, as the
        // field would otherwise poll an empty string over its value.
        host.openKeyboard = [this](const UIKeyboardRequest& r) {
            keyboard = std::make_shared<FakeKeyboard>();
            keyboard->request = r;
            keyboard->text = r.text;
            ++opened;
            return keyboard;
        };
    }
    void TearDown() override {
        // The platform is a global setting, and the composition test switches it to LinuxPlayer.
        // Setting it back here keeps that from reaching later tests, which count on a keyboard
        // opening.
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        TextTest::TearDown();
    }
    // A field with its label (the label's text is the placeholder).
    Handle<UIInput> Field(const std::string& placeholder = "name?", int width = 200) {
        Handle<UILabel> label = UITools::CreateWidget<UILabel>(panel->gameObject());
        label->SetBitmapFont(font.get());
        label->SetFontSize(16);
        label->SetDimensions(width, 20);
        label->SetRawPivot(3);
        label->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
        label->SetText(placeholder);
        Handle<UIInput> input = label->gameObject()->AddComponent<UIInput>();
        input->label = label;
        return input;
    }
    Handle<uikit::UIRenderPanel> panel;
    Handle<uikit::UIFont> font;
    Handle<GameObject> selected;
    std::shared_ptr<FakeKeyboard> keyboard;
    int opened = 0;
};

}  // namespace

// A rule judges a character by what was kept before it. In "1.2.3" the second dot finds one
// already there and goes, giving "1.23". Name capitalises the first letter of a word and lowers
// the others, drops the second of two spaces and keeps one apostrophe, so "o'brien" after "o'neil"
// becomes "Obrien".
TEST_F(Inputs, ValidationRules) {
    auto in = Field();
    struct Case {
        int validation;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {UIInput::Validation::Integer, "-12-3", "-123"},
        {UIInput::Validation::Integer, "1-2x", "12"},
        {UIInput::Validation::Float, "1.2.3", "1.23"},
        {UIInput::Validation::Float, "-.5", "-.5"},
        {UIInput::Validation::Alphanumeric, "a_B 9!", "aB9"},
        {UIInput::Validation::Username, "Ab_9", "ab9"},
        {UIInput::Validation::Name, "jOHN smith", "John Smith"},
        {UIInput::Validation::Name, "ann  lee", "Ann Lee"},
        {UIInput::Validation::Name, "o'neil o'brien", "O'neil Obrien"},
        {UIInput::Validation::None, "any 字 [b]", "any 字 [b]"},
    };
    for (const Case& c : cases) {
        in->validation = c.validation;
        EXPECT_EQ(in->Validate(std::string(c.typed)), c.kept) << c.validation << " " << c.typed;
    }
    // A caller's validator replaces the rule; 0 drops the character.
    in->validation = UIInput::Validation::Integer;
    // The field still has the Integer rule, which would drop the y. It stays, so the rule does not
    // run beside the validator.
    in->onValidate = [](const std::u16string&, int, char16_t c) { return c == u'x' ? char16_t(0) : c; };
    EXPECT_EQ(in->Validate(std::string("x1yx")), "1y");
    in->onValidate = [](const std::u16string&, int, char16_t) { return char16_t(0); };
    EXPECT_EQ(in->Validate(std::string("abc")), "");
    in->onValidate = nullptr;
    in->validation = UIInput::Validation::None;
    in->characterLimit = 4;
    EXPECT_EQ(in->Validate(std::string("123456")), "1234");
    // These five characters take one UTF-16 unit but three UTF-8 bytes each, so a limit in bytes
    // would already stop after the first.
    EXPECT_EQ(in->Validate(std::string("中文字汉中")), "中文字汉") << "the limit counts UTF-16 units";
    in->validation = UIInput::Validation::Integer;
    in->SetEnabled(false);
    EXPECT_EQ(in->Validate(std::string("ab")), "ab") << "a disabled field's rule lets everything pass";
}

TEST_F(Inputs, InitTakesThePlaceholderFromTheLabel) {
    engine::test::LogCapture log;
    auto in = Field("your name");
    // Field() has already returned, yet this alignment is still noticed: the field sets itself up
    // on first use, here the GetValue() call below, and not when it is added.
    in->label->SetAlignment(uikit::UITextAlignment::Justified);
    EXPECT_EQ(in->GetValue(), "");
    EXPECT_EQ(in->GetDefaultText(), "your name");
    EXPECT_EQ(in->defaultColor, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(in->label->GetEncoding()) << "typed brackets show as typed";
    EXPECT_EQ(in->label->GetAlignment(), uikit::UITextAlignment::Left);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "justified"), 1);
    EXPECT_EQ(in->label->GetText(), "your name");
}

TEST_F(Inputs, ValueChangesRunCallbacksAndSaveWhenNotSelected) {
    auto in = Field();
    in->savedAs = "player name";
    int changes = 0;
    UIInput* seen = nullptr;
    // A callback takes no argument, so it learns the field from current(), which is set for the
    // length of the call and null again afterwards.
    uikit::EventDelegate::Add(&in->onChange, engine::Callback<void()>([&] {
        ++changes;
        seen = UIInput::current();
    }));
    in->SetValue("Li Lei");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, in.get());
    EXPECT_EQ(UIInput::current(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("player name"), "Li Lei") << "not selected: saved at once";
    EXPECT_EQ(in->label->GetText(), "Li Lei");
    EXPECT_EQ(in->label->GetColor(), Color::white) << "the active colour";
    in->SetValue("Li Lei");
    EXPECT_EQ(changes, 1) << "the same value runs nothing";
    in->SetValue("");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("player name")) << "an empty value deletes the key";
    EXPECT_EQ(in->label->GetText(), "name?") << "the placeholder again";
    EXPECT_EQ(in->label->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(Inputs, SavedValueLoadsAtStart) {
    engine::PlayerPrefs::SetString("server", "127.0.0.1");
    auto in = Field();
    in->savedAs = "server";
    engine::test::Step(1);
    EXPECT_EQ(in->GetValue(), "127.0.0.1");
    // A value set before start wins over the saved one.
    auto other = Field();
    other->savedAs = "server";
    // The C++ literal holds a backslash and an n as two characters, and the value carries the pair
    // until the field starts.
    other->SetValue("typed\\nnext");
    engine::test::Step(1);
    EXPECT_EQ(other->GetValue(), "typed\nnext") << "start turns the escaped newline into a newline";
}

TEST_F(Inputs, APasswordIsNeverSavedAndShowsMasks) {
    engine::PlayerPrefs::SetString("password", "old secret");
    auto in = Field("password");
    in->inputType = UIInput::InputType::Password;
    in->savedAs = "password";
    engine::test::Step(1);
    EXPECT_EQ(in->GetValue(), "") << "a stored password is not loaded";
    in->SetValue("s3cr3t字");
    // Six ASCII characters and one Chinese one are seven units, hence seven stars; the UTF-8 form
    // has nine bytes.
    EXPECT_EQ(in->label->GetText(), "*******") << "one mask per UTF-16 unit";
    in->Submit();
    EXPECT_EQ(engine::PlayerPrefs::GetString("password"), "old secret") << "nothing is written";
    in->SetSelected(true);
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(keyboard->request.secure);
    EXPECT_FALSE(keyboard->request.autocorrection);
    EXPECT_FALSE(keyboard->request.multiline);
    EXPECT_EQ(keyboard->request.placeholder, "") << "a secure keyboard shows no placeholder";
}

TEST_F(Inputs, KeyboardFromSelectionToSubmit) {
    auto in = Field();
    in->savedAs = "chat";
    in->keyboardType = 3;
    in->inputType = UIInput::InputType::AutoCorrect;
    int submits = 0;
    std::string submitted;
    uikit::EventDelegate::Add(&in->onSubmit, engine::Callback<void()>([&] {
        ++submits;
        submitted = UIInput::current()->GetValue();
    }));
    in->SetSelected(true);
    EXPECT_TRUE(in->IsSelected());
    EXPECT_EQ(UIInput::selection(), in.get());
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->request.keyboardType, 3);
    EXPECT_TRUE(keyboard->request.autocorrection);
    EXPECT_TRUE(keyboard->request.multiline);
    EXPECT_EQ(keyboard->request.placeholder, "name?");
    EXPECT_EQ(in->label->GetText(), "") << "selected and empty: no placeholder";

    // Writing to the fake stands for typing. The field does not hear of it at once: it polls the
    // keyboard, so its value follows after the step.
    keyboard->text = "你好 [b]x";
    engine::test::Step(1);
    EXPECT_EQ(in->GetValue(), "你好 [b]x");
    EXPECT_EQ(in->label->GetText(), "你好 [b]x");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("chat")) << "while selected nothing is saved";
    in->SetValue("hello");
    EXPECT_EQ(keyboard->text, "hello") << "a value set meanwhile goes to the keyboard";

    // done is polled as well. In that one frame the field submits, saves under its key, clears the
    // selection and lets go of the keyboard.
    keyboard->done = true;
    auto kb = keyboard;
    engine::test::Step(1);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(submitted, "hello");
    EXPECT_EQ(engine::PlayerPrefs::GetString("chat"), "hello") << "saved on submit";
    EXPECT_FALSE(in->IsSelected());
    EXPECT_EQ(selected.get(), nullptr);
    EXPECT_EQ(UIInput::keyboard(), nullptr);

    // A cancelled keyboard deselects without submitting.
    in->SetSelected(true);
    // Cancelling is told apart by canceled, with done set too. It stops the submit but not the
    // text: "changed" is still taken over as the value.
    keyboard->text = "changed";
    keyboard->done = true;
    keyboard->canceled = true;
    engine::test::Step(1);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(in->IsSelected());
    EXPECT_EQ(in->GetValue(), "changed");
}

TEST_F(Inputs, SelectingAnotherFieldClosesTheKeyboard) {
    auto a = Field();
    auto b = Field();
    a->SetSelected(true);
    // Selecting b replaces the keyboard member, so the first one is kept here to see that it was
    // closed. The host's setter sends OnSelect(false) to a before b hears that it is selected.
    auto first = keyboard;
    b->SetSelected(true);
    EXPECT_TRUE(first->closed);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_EQ(opened, 2);
    b->RemoveFocus();
    EXPECT_FALSE(b->IsSelected());
    EXPECT_TRUE(keyboard->closed);
}

TEST_F(Inputs, WithoutAKeyboardTheCompositionFollowsTheLabel) {
    // This has to come before the selection, since the field chooses at that point between opening
    // a keyboard and turning composition on.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    bool on = false;
    Vector2 cursor;
    std::string composing;
    FakeInputHost& host = TestInputHost();
    host.setComposition = [&](bool o, const Vector2& c) {
        on = o;
        cursor = c;
    };
    host.compositionString = [&] { return composing; };
    auto in = Field();
    in->SetSelected(true);
    EXPECT_EQ(opened, 0) << "no on-screen keyboard";
    EXPECT_TRUE(on);
    in->SetValue("ab");
    // No frame runs here, so UpdateLabel() is called by hand to pick up the composing text. The
    // caret stands after "ab", which puts the composed character third.
    composing = "中";
    in->UpdateLabel();
    EXPECT_EQ(in->label->GetText(), "ab中") << "the composition shows at the caret";
    in->SetSelected(false);
    EXPECT_FALSE(on);
}

TEST_F(Inputs, TheLabelScrollsWhenTheTextOutgrowsIt) {
    auto in = Field("", 50);  // five characters of 10
    in->SetSelected(true);
    keyboard->text = "abcdefgh";
    engine::test::Step(1);
    // The label has room for five of the eight characters, so drawing starts at 8 - 5 = 3 and the
    // end of the text, where typing goes on, stays visible.
    EXPECT_EQ(UIInput::drawStart(), 3);
    EXPECT_EQ(in->label->GetText(), "defgh") << "the beginning is cut";
    EXPECT_EQ(in->label->GetPivot(), 5) << "right of the same row, so the end stays in view";
    keyboard->text = "ab";
    engine::test::Step(1);
    EXPECT_EQ(in->label->GetText(), "ab");
    EXPECT_EQ(in->label->GetPivot(), 3) << "back to the field's own pivot";
}
