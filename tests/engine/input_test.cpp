// The input service: sampling per frame, the mouse as a finger on the phone
// platforms, presses that never share a frame with their release, tap
// counts, keys and axes, the on-screen keyboard fed from typed text, focus
// loss, and input scripts replayed through the same path.
#include "engine/input/Input.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputScript.h"
#include "engine/input/TouchScreenKeyboard.h"

using namespace engine;

namespace {

// Gives each test a freshly reset engine on a phone platform, where the mouse also arrives as a
// touch. TearDown sets the platform again because a test may have switched it, and the setting
// would otherwise reach later tests in the same process.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::Reset();
        Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    }
    void TearDown() override {
        Application::SetPlatform(RuntimePlatform::IPhonePlayer);
        test::Shutdown();
    }
};

// The button defaults to 0, the one that doubles as a finger on phones. Fields not set here keep
// the defaults of InputEvent.
InputEvent Mouse(InputEvent::Type type, float x, float y, int button = 0) {
    InputEvent e;
    e.type = type;
    e.button = button;
    e.position = Vector2(x, y);
    return e;
}
// A repeat marks the key-down events a held key keeps sending; they must not count as new presses.
InputEvent Key(InputEvent::Type type, int code, bool repeat = false) {
    InputEvent e;
    e.type = type;
    e.keyCode = code;
    e.repeat = repeat;
    return e;
}
InputEvent Finger(InputEvent::Type type, int finger, float x, float y) {
    InputEvent e;
    e.type = type;
    e.finger = finger;
    e.position = Vector2(x, y);
    return e;
}
// Serves both committed text and the input method's unfinished composition; the type alone tells
// them apart.
InputEvent Text(InputEvent::Type type, std::string text) {
    InputEvent e;
    e.type = type;
    e.text = std::move(text);
    return e;
}
// Events only queue up here. The tests see their effect after the next test::Step, which is why
// several pushes can land in one frame.
void Push(InputEvent e) { InputEvents::Push(std::move(e)); }

}  // namespace

// Follows one press through its whole life as a touch: Began, Stationary, Moved, Ended, then gone.
// The button and key queries are checked beside it because all of them must agree on the same
// frame.
TEST_F(InputTest, MouseArrivesAsTheFirstFingerOnPhones) {
    Push(Mouse(InputEvent::Type::MouseDown, 100, 200));
    test::Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, Input::kMouseFinger);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.tapCount, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));

    test::Step();  // held, not moved
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Two moves in one frame become one. The delta runs from the last frame's position to the
    // newest, (130, 180) - (100, 200) = (30, -20), not just the last hop of (20, -10).
    Push(Mouse(InputEvent::Type::MouseMove, 110, 190));
    Push(Mouse(InputEvent::Type::MouseMove, 130, 180));
    test::Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, Vector2(30, -20));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 180, 0));

    Push(Mouse(InputEvent::Type::MouseUp, 130, 180));
    test::Step();
    // The ended touch is still listed for one frame, so game code can see the release; the step
    // after it drops the touch.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    test::Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // Another platform has a mouse and no touches.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    // The same event now sets only the button state, so code that reads touches must not rely on
    // the mouse here.
    Push(Mouse(InputEvent::Type::MouseDown, 5, 5));
    test::Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::touchSupported());
}

// However quickly a press and its release come, they are seen in two
// frames, the press first; what follows them waits with the release.
TEST_F(InputTest, AReleaseNeverSharesTheFrameOfItsPress) {
    // One burst of events pushed at once. The two predicates are asked after each of the first two
    // steps: down must hold only in the first, up only in the second.
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        std::function<bool()> down, up;
        int textFrame = 2;  // the typed text behind them
    };
    // The last case needs three frames: press, release, press. Its text sits behind the second
    // press, so it arrives in frame 3, while the other cases deliver theirs with the release in
    // frame 2.
    std::vector<Case> cases = {
        {"key",
         {Key(InputEvent::Type::KeyDown, KeyCode::Space), Key(InputEvent::Type::KeyUp, KeyCode::Space)},
         [] { return Input::GetKeyDown(KeyCode::Space); },
         [] { return Input::GetKeyUp(KeyCode::Space); }},
        {"mouse button 1",
         {Mouse(InputEvent::Type::MouseDown, 1, 1, 1), Mouse(InputEvent::Type::MouseUp, 1, 1, 1)},
         [] { return Input::GetMouseButtonDown(1); },
         [] { return Input::GetMouseButtonUp(1); }},
        {"mouse as finger",
         {Mouse(InputEvent::Type::MouseDown, 1, 1), Mouse(InputEvent::Type::MouseUp, 1, 1)},
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began; },
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended; }},
        {"finger 3",
         {Finger(InputEvent::Type::TouchDown, 3, 1, 1), Finger(InputEvent::Type::TouchUp, 3, 2, 2)},
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began; },
         [] {
             // The ended touch must carry the release's own position (2, 2), not the (1, 1) of its
             // press.
             return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended &&
                    Input::GetTouch(0).position == Vector2(2, 2);
         }},
        {"release then press again",
         {Key(InputEvent::Type::KeyDown, KeyCode::A), Key(InputEvent::Type::KeyUp, KeyCode::A),
          Key(InputEvent::Type::KeyDown, KeyCode::A)},
         [] { return Input::GetKeyDown(KeyCode::A); },
         [] { return Input::GetKeyUp(KeyCode::A) && !Input::GetKeyDown(KeyCode::A); },
         3},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears held keys and touches of the case before, which could otherwise satisfy this
        // one's predicates. Mouse events must still arrive as fingers after it.
        test::Reset();
        for (InputEvent& e : c.events) Push(e);
        // The text is pushed last in each case, so the frame it shows up in tells how far the
        // queue was played.
        Push(Text(InputEvent::Type::Text, "x"));
        test::Step();
        EXPECT_TRUE(c.down());
        EXPECT_FALSE(c.up());
        EXPECT_EQ(Input::inputString(), "");  // behind the release, so it waits too
        test::Step();
        EXPECT_FALSE(c.down());
        EXPECT_TRUE(c.up());
        // The queue keeps its order: in the three-frame case the text may not overtake the press
        // that is still waiting, so this frame has none.
        EXPECT_EQ(Input::inputString(), c.textFrame == 2 ? "x" : "");
        test::Step();
        if (c.textFrame == 3) EXPECT_EQ(Input::inputString(), "x");
    }
    // The last case's second press comes a frame after its release.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

// The cases close in on both limits from either side: the distance lies between 30 and 50 px, the
// time between 13 and 18 frames. A change of either limit within those gaps goes unnoticed here.
TEST_F(InputTest, RepeatedTapsCountWhenQuickAndClose) {
    struct Case {
        int framesBetween;  // 1/30 s each
        Vector2 second;
        int tapCount;
    } cases[] = {
        {6, {100, 100}, 2},   // 0.2 s later, same place
        {6, {130, 100}, 2},   // 30 px away
        {6, {150, 100}, 1},   // 50 px away
        {13, {100, 100}, 2},  // 0.43 s
        {18, {100, 100}, 1},  // 0.6 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBetween);
        test::Reset();
        Push(Mouse(InputEvent::Type::MouseDown, 100, 100));
        test::Step();
        Push(Mouse(InputEvent::Type::MouseUp, 100, 100));
        // The release takes the first of these steps and the second press adds one more after
        // them, so the two presses lie exactly framesBetween frames apart. With 6 that is 6 / 30 =
        // 0.2 s.
        test::Step(c.framesBetween - 1);
        Push(Mouse(InputEvent::Type::MouseDown, c.second.x, c.second.y));
        test::Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.tapCount);
    }
    // A third quick tap counts three.
    Push(Mouse(InputEvent::Type::MouseUp, 100, 100));
    // This goes on from the last case, whose second press was too late and so began a new count at
    // 1. The two quick presses that follow make it 2 and then 3.
    test::Step();
    Push(Mouse(InputEvent::Type::MouseDown, 100, 100));
    test::Step();
    Push(Mouse(InputEvent::Type::MouseUp, 100, 100));
    test::Step();
    Push(Mouse(InputEvent::Type::MouseDown, 100, 100));
    test::Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 3);
}

TEST_F(InputTest, KeysAxesWheelAndText) {
    Push(Key(InputEvent::Type::KeyDown, KeyCode::RightArrow));
    // Letter codes run in alphabetical order, so W is reached as A plus 22.
    Push(Key(InputEvent::Type::KeyDown, KeyCode::A + ('w' - 'a')));
    // The lambda is called on the spot to build a wheel event in place, since no helper above sets
    // the scroll field.
    InputEvents::Push([] {
        InputEvent e;
        e.type = InputEvent::Type::MouseWheel;
        e.scroll = Vector2(0, 2);
        return e;
    }());
    Push(Text(InputEvent::Type::Text, "ab"));
    Push(Text(InputEvent::Type::Text, "你"));
    Push(Text(InputEvent::Type::Composition, "ni"));
    test::Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // The wheel axis is a tenth of the scroll delta: 2 gives 0.2, while mouseScrollDelta keeps the
    // raw 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    // Text events of one frame are joined in the order they came, and the composition stays out of
    // them.
    EXPECT_EQ(Input::inputString(), "ab你");
    EXPECT_EQ(Input::compositionString(), "ni");
    EXPECT_TRUE(Input::anyKeyDown());

    // A held key repeating is no new press; the wheel and text last a frame.
    Push(Key(InputEvent::Type::KeyDown, KeyCode::RightArrow, true));
    test::Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow));
    // Down and held are separate states: the repeat must not renew the first, nor end the second.
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::compositionString(), "ni");  // until the input method says otherwise

    // A controller axis adds to the keys' value, clamped.
    InputEvent stick;
    // An axis event carries the axis name in its text field. The value stays in force until
    // another event for that axis changes it.
    stick.type = InputEvent::Type::Axis;
    stick.text = "Horizontal";
    stick.value = -0.5f;
    // Push takes its argument by value, so the same object can be changed and sent again.
    Push(stick);
    stick.text = "Trigger";
    stick.value = 3.0f;
    Push(stick);
    test::Step();
    // The right arrow is still held, so 1 - 0.5 gives 0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    // No key feeds this axis; the 3.0 alone is cut to 1.
    EXPECT_EQ(Input::GetAxis("Trigger"), 1.0f);

    // An axis nobody set up reads 0 and is reported once.
    test::LogCapture log;
    // The second read must give 0 again without a second error, or a query made each frame would
    // flood the log.
    EXPECT_EQ(Input::GetAxis("Fire9"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Fire9"), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error, "Fire9"), 1);
    // An index beyond the touches is an error, not a crash.
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Ended);
    EXPECT_EQ(log.Count(LogType::Error, "GetTouch"), 1);
}

// A window that loses focus may never be told of the releases, so the loss itself must let go of
// keys, buttons and touches. Without this they would stay held for good.
TEST_F(InputTest, FocusLossLetsGoOfEverythingHeld) {
    Push(Key(InputEvent::Type::KeyDown, KeyCode::LeftShift));
    Push(Mouse(InputEvent::Type::MouseDown, 10, 10));
    Push(Finger(InputEvent::Type::TouchDown, 4, 50, 50));
    InputEvent lost;
    lost.type = InputEvent::Type::FocusLost;
    Push(lost);
    test::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));  // the loss waits: these went down in this frame
    test::Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The two touches are the mouse's finger and finger 4. They end as Canceled and not Ended, so
    // an interrupted touch can be told from a finished tap.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    test::Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // The mouse's release after the loss changes nothing.
    Push(Mouse(InputEvent::Type::MouseUp, 10, 10));
    test::Step();
    // The button went up with the loss, so a late release must not report a second one.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// An open keyboard takes typed text and its own editing keys before the game sees them. The test
// walks through typing, finishing, cancelling, replacing and reopening one.
TEST_F(InputTest, TheOpenKeyboardTakesTypedTextAndItsKeys) {
    auto k = TouchScreenKeyboard::Open("ab", TouchScreenKeyboardType::Default, false, false, true);
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::current(), k);
    EXPECT_TRUE(k->secure());
    // Everything up to the step is played in one frame, in order. "ab" grows to "abc你", Backspace
    // takes off 你, "好d" is added, then Backspace and its repeat remove d and 好, leaving "abc". A
    // delete takes a whole character, not one of its three UTF-8 bytes.
    Push(Text(InputEvent::Type::Text, "c你"));
    Push(Key(InputEvent::Type::KeyDown, KeyCode::Backspace));
    Push(Key(InputEvent::Type::KeyUp, KeyCode::Backspace));
    Push(Text(InputEvent::Type::Text, "好d"));
    Push(Key(InputEvent::Type::KeyDown, KeyCode::Backspace));
    Push(Key(InputEvent::Type::KeyDown, KeyCode::Backspace, true));  // held: deletes again
    test::Step();
    EXPECT_EQ(k->text(), "abc");
    // What the keyboard took must not reach the game as well, or a typed letter would count twice.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Backspace));

    // Return finishes it; the key is the keyboard's, its release too.
    Push(Key(InputEvent::Type::KeyDown, KeyCode::Return));
    test::Step();
    EXPECT_TRUE(k->done());
    EXPECT_FALSE(k->wasCanceled());
    EXPECT_FALSE(k->active());
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    // The keyboard has closed by now, yet this release belongs to a press it took. Passing it on
    // would give the game a key-up without a key-down.
    Push(Key(InputEvent::Type::KeyUp, KeyCode::Return));
    Push(Text(InputEvent::Type::Text, "e"));
    test::Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "e");  // no keyboard: typed text is the frame's
    EXPECT_EQ(k->text(), "abc");

    // Escape cancels; a second keyboard closes the first without finishing it.
    auto first = TouchScreenKeyboard::Open("");
    auto second = TouchScreenKeyboard::Open("x", 99);  // an unknown type is the default
    EXPECT_EQ(second->type(), TouchScreenKeyboardType::Default);
    // Being replaced is neither finished nor cancelled by the user: the first keyboard is inactive
    // but its done flag stays false.
    EXPECT_FALSE(first->active());
    EXPECT_FALSE(first->done());
    Push(Key(InputEvent::Type::KeyDown, KeyCode::Escape));
    test::Step();
    // Cancelling also sets done, so a caller has to ask wasCanceled before it accepts the text.
    EXPECT_TRUE(second->done());
    EXPECT_TRUE(second->wasCanceled());
    // Typing into a closed keyboard changes nothing; opening it again clears done.
    second->Type("y");
    EXPECT_EQ(second->text(), "x");
    // Only an active keyboard accepts typing. The same "y" that was ignored above now goes in, and
    // the text is then replaced as a whole.
    second->SetActive(true);
    EXPECT_FALSE(second->done());
    second->Type("y");
    // The byte 0xff can never occur in UTF-8. It becomes U+FFFD, written EF BF BD, so the text
    // stays valid.
    second->SetText(std::string("z\xff"));
    EXPECT_EQ(second->text(), "z\xEF\xBF\xBD");  // bad UTF-8 is replaced
}

// --- input scripts ------------------------------------------------------------

namespace {

// The parts of a step that can be compared at a glance; the other fields are checked on the steps
// themselves.
struct Played {
    int frame;
    InputEvent::Type type;
    Vector2 position;
};

// Keeps the order of the steps, since several in one frame must be played in that order.
std::vector<Played> Flatten(const InputScript& s) {
    std::vector<Played> out;
    for (const InputScript::Step& st : s.steps()) out.push_back({st.frame, st.event.type, st.event.position});
    return out;
}

}  // namespace

// Parses two scripts into the same object. The first covers pointer commands, comments, blank
// lines and both kinds of line end; the second covers keys, typing and the wheel.
TEST(InputScriptParse, CommandsBecomeTimedEvents) {
    using T = InputEvent::Type;
    InputScript s;
    std::string error;
    ASSERT_TRUE(
        s.Parse("# a comment\n"
                "\n"
                "  3 tap 10 20   # trailing comment\n"
                "1 press 1.5 2\r\n"
                "2 release\n"
                "4 release 7 8\n"
                "5 drag 0 0 30 -60 3\n",
                "s", &error))
        << error;
    std::vector<Played> got = Flatten(s);
    // The drag splits its way into equal parts: (30, -60) over 3 frames moves by (10, -20) in each
    // of frames 6 to 8. The release shares the last frame with the last move.
    std::vector<Played> want = {
        {1, T::MouseDown, {1.5f, 2}}, {2, T::MouseUp, {0, 0}},      {3, T::MouseDown, {10, 20}},
        {4, T::MouseUp, {10, 20}},    {4, T::MouseMove, {7, 8}},    {4, T::MouseUp, {7, 8}},
        {5, T::MouseDown, {0, 0}},    {6, T::MouseMove, {10, -20}}, {7, T::MouseMove, {20, -40}},
        {8, T::MouseMove, {30, -60}}, {8, T::MouseUp, {30, -60}},
    };
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].frame, want[i].frame);
        EXPECT_EQ(got[i].type, want[i].type);
        EXPECT_EQ(got[i].position, want[i].position);
    }
    // A release without coordinates has no position yet, so the (0, 0) above is only a filler.
    // This flag has it happen where the pointer is at that time.
    EXPECT_TRUE(s.steps()[1].atPointer);

    ASSERT_TRUE(
        s.Parse("2 key Return\n3 key f12\n4 key 330\n5 type   \"  你好 # not a comment \"\n6 scroll -1.5\n7 type x",
                "s", &error))
        << error;
    const auto& st = s.steps();
    // A successful parse replaces the earlier steps. Three keys give a press and a release each,
    // and two texts and one scroll give one step each: 6 + 3 = 9.
    ASSERT_EQ(st.size(), 9u);
    EXPECT_EQ(st[0].event.keyCode, KeyCode::Return);
    // A key goes up one frame after it went down, so the first release shares frame 3 with the
    // press of F12.
    EXPECT_EQ(st[1].event.type, T::KeyUp);
    EXPECT_EQ(st[1].frame, 3);
    // Function key codes follow each other, so F12 is F1 plus 11. The name was written in lower
    // case, and a plain number such as 330 is taken as the code itself.
    EXPECT_EQ(st[2].event.keyCode, KeyCode::F1 + 11);
    EXPECT_EQ(st[4].event.keyCode, 330);
    // Quotes keep the spaces at both ends and the hash sign, which would otherwise begin a
    // comment.
    EXPECT_EQ(st[6].event.text, "  你好 # not a comment ");
    // The note counts characters, not bytes: the two Chinese ones take 6 bytes but count as 2 of
    // the 21.
    EXPECT_EQ(st[6].note, "type (21 characters)");  // the log never shows typed text
    EXPECT_EQ(st[7].event.scroll, Vector2(0, -1.5f));
    EXPECT_EQ(st[8].event.text, "x");
}

TEST(InputScriptParse, BadLinesAreNamedAndChangeNothing) {
    // One faulty script and the whole message it must give. Several cases sit at the edge of a
    // rule: 0 frames, a fraction, nan, hexadecimal, an empty text in quotes, or a tap whose
    // release would need a frame past the last one.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"tap 1 2", "s:1: 'tap' is not a frame number"},
        {"0 tap 1 2", "s:1: '0' is not a frame number"},
        {"-3 tap 1 2", "s:1: '-3' is not a frame number"},
        {"\n\n5", "s:3: a command is missing after the frame number"},
        {"1 tapp 1 2",
         "s:1: unknown command 'tapp' (tap, press, release, drag, scroll, type, key, tap-on, press-on, "
         "screenshot, wait-log, wait-for, wait-window, rows, on-top, layout, command or mark)"},
        {"1 on-top", "s:1: on-top needs one object name"},
        {"1 layout Bag", "s:1: layout needs the window's name, then a file name"},
        {"1 layout Bag a.layout b.layout", "s:1: layout needs the window's name, then a file name"},
        {"1 mark", "s:1: mark needs the text to log"},
        {"1 press-on", "s:1: press-on needs one object name"},
        {"1 command # only a comment", "s:1: command needs the command's word"},
        {"1 wait-window 5", "s:1: wait-window needs one object name"},
        {"1 tap-on", "s:1: tap-on needs one object name"},
        {"1 tap-on two names", "s:1: tap-on needs one object name"},
        {"1 rows # only a comment", "s:1: rows needs one object name"},
        {"1 screenshot", "s:1: screenshot needs a file name"},
        {"1 wait-for Name", "s:1: wait-for needs a whole number of frames from 1, then the name"},
        {"1 wait-for 0 Name", "s:1: wait-for needs a whole number of frames from 1, then the name"},
        {"1 wait-for 10", "s:1: wait-for needs one object name"},
        {"1 wait-log 2.5 text", "s:1: wait-log needs a whole number of frames from 1, then the text"},
        {"1 wait-log 30", "s:1: wait-log needs the text to wait for"},
        {"1 wait-log 30 \xff", "s:1: wait-log: the text is not UTF-8"},
        {"100000000 tap-on Name", "s:1: the release falls after the last frame"},
        {"1 tap 1", "s:1: tap needs X Y"},
        {"1 tap 1 2 3", "s:1: tap needs X Y"},
        {"1 tap 1 nan", "s:1: tap needs X Y"},
        {"1 press x 2", "s:1: press needs X Y"},
        {"1 release 5", "s:1: release needs nothing or X Y"},
        {"1 drag 0 0 1 1", "s:1: drag needs X1 Y1 X2 Y2 FRAMES"},
        {"1 drag 0 0 1 1 0", "s:1: drag needs a whole number of frames from 1"},
        {"1 drag 0 0 1 1 2.5", "s:1: drag needs a whole number of frames from 1"},
        {"1 scroll", "s:1: scroll needs DY"},
        {"1 key", "s:1: key needs one key name"},
        {"1 key Hyper", "s:1: 'Hyper' is not a key name"},
        {"1 key 0x10", "s:1: '0x10' is not a key name"},
        {"1 type", "s:1: type needs the text to type"},
        {"1 type \"\"", "s:1: type needs the text to type"},
        {"1 type \xff", "s:1: the text to type is not UTF-8"},
        {"1 type \"abc", "s:1: the typed text's closing quote is missing"},
        {"1 type \"", "s:1: the typed text's closing quote is missing"},
        {"1 type \"a\"b", "s:1: the typed text's closing quote is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InputScript s;
        // A valid script goes in first, so the check below can tell an untouched object from an
        // emptied one. It also shows that the error pointer may be null.
        ASSERT_TRUE(s.Parse("1 tap 0 0", "s", nullptr));
        std::string error;
        EXPECT_FALSE(s.Parse(c.text, "s", &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(s.steps().size(), 2u);  // the earlier script stays
    }
    InputScript s;
    std::string error;
    EXPECT_FALSE(s.Load("/nonexistent/script.txt", &error));
    EXPECT_EQ(error, "cannot read the input script /nonexistent/script.txt: No such file or directory");
    // This device never runs out of bytes, so it must be refused by its kind before reading
    // begins.
    EXPECT_FALSE(s.Load("/dev/zero", &error));
    EXPECT_EQ(error, "cannot read the input script /dev/zero: it is not a regular file");
}

// Commands that name an object or carry a text store it in arg, and waits store their frames in
// limit. A hash sign stays part of the text for wait-log and mark, but begins a comment for tap-on
// and command.
TEST(InputScriptParse, NamedCommandsKeepTheirArgument) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(
        s.Parse("3 tap-on CloseButton   # the window's\n"
                "5 wait-log 90 main screen: opening Module88Window # and all\n"
                "6 wait-for 30 Module88Window\n"
                "6 wait-window 60 Module88Window\n"
                "7 rows Module88Window\n"
                "8 screenshot tour/bag.png\n"
                "9 command open_window 3 12  # the world's window\n"
                "10 mark window Module88Window # its part\n"
                "11 on-top Module88Window\n",
                "s", &error))
        << error;
    using K = InputScript::Kind;
    // The fields one step must have. The 9 commands give 10 rows, because tap-on adds its release
    // as a plain event one frame later.
    struct Want {
        K kind;
        int frame;
        const char* arg;
        int limit;
    } want[] = {
        {K::TapOn, 3, "CloseButton", 0},
        {K::Event, 4, "", 0},  // the release, where the press went
        {K::WaitLog, 5, "main screen: opening Module88Window # and all", 90},
        {K::WaitFor, 6, "Module88Window", 30},
        {K::WaitWindow, 6, "Module88Window", 60},
        {K::Rows, 7, "Module88Window", 0},
        {K::Screenshot, 8, "tour/bag.png", 0},
        {K::Command, 9, "open_window 3 12", 0},
        {K::Mark, 10, "window Module88Window # its part", 0},
        {K::OnTop, 11, "Module88Window", 0},
    };
    // This stops the test on a wrong count, so the loop cannot read past either list.
    ASSERT_EQ(s.steps().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const InputScript::Step& st = s.steps()[i];
        EXPECT_EQ(st.kind, want[i].kind);
        EXPECT_EQ(st.frame, want[i].frame);
        EXPECT_EQ(st.arg, want[i].arg);
        EXPECT_EQ(st.limit, want[i].limit);
    }
    EXPECT_EQ(s.steps()[1].event.type, InputEvent::Type::MouseUp);
    // The place of the element is unknown while parsing, so the release can only refer to where
    // the press will go.
    EXPECT_TRUE(s.steps()[1].atPointer);
    EXPECT_EQ(s.steps()[2].note, "wait-log 90 main screen: opening Module88Window # and all");
}

// Taps and a long press on named elements, waits for an element and for a
// log line (each moving the later commands back by the frames waited), a
// count of rows, and the commands that fail: an error line each, the script
// goes on and ends failed.
TEST_F(InputTest, NamedCommandsWaitTapAndCountAgainstTheHooks) {
    // The hooks read this variable by reference and the loop below counts with it. That lets them
    // change their answers with time, as a real screen would.
    int frame = 0;
    InputScript::Hooks hooks;
    // The element appears in frame 5 only, so the wait that starts in frame 2 lasts 3 frames and
    // moves the rest of the script back by 3.
    hooks.findElement = [&](const std::string& name, std::string* why) -> std::optional<Vector2> {
        if (name == "OK" && frame >= 5) return Vector2(40, 50);
        // The reason may be left out by the caller, so each hook tests the pointer before writing.
        if (why) *why = "none is active";
        return std::nullopt;
    };
    hooks.countRows = [](const std::string& name, std::string* why) -> std::optional<int> {
        if (name == "Bag") return 3;
        if (why) *why = "it is not open";
        return std::nullopt;
    };
    // Bag is open exactly when its wait begins, so that wait costs no frame. Shop never opens and
    // uses up its 3 frames.
    hooks.isWindowOpen = [&](const std::string& name) { return name == "Bag" && frame >= 16; };
    std::vector<std::string> sent;
    // Accepted commands are stored with their frame, which proves both that they were sent and
    // when.
    hooks.sendCommand = [&](const std::string& text, std::string* why) {
        if (text.starts_with("bad")) {
            if (why) *why = "no game connection";
            return false;
        }
        sent.push_back(std::to_string(frame) + ":" + text);
        return true;
    };
    // An empty string means nothing lies over the window, while nullopt means it cannot be told.
    // The script must report the two differently.
    hooks.coveringWindow = [](const std::string& name, std::string* why) -> std::optional<std::string> {
        if (name == "Bag") return std::string();
        if (name == "Shop") return std::string("Tip");
        if (why) *why = "it is not open";
        return std::nullopt;
    };
    std::vector<std::string> layouts;
    // Nothing is written to disk here; the call is recorded so the names and the frame can be
    // checked.
    hooks.writeLayout = [&](const std::string& name, const std::string& file, std::string* why) {
        if (name != "Bag") {
            if (why) *why = "it is not open";
            return false;
        }
        layouts.push_back(std::to_string(frame) + ":" + name + ">" + file);
        return true;
    };
    // The hooks are static, shared by all scripts, and hold references to locals of this test.
    // They have to be taken out again before it returns.
    InputScript::SetHooks(hooks);
    InputScript script;
    std::string error;
    // The delays add up: 3 frames for OK, 2 for the reply, 2 for the wait that runs out and 3 for
    // Shop. So the tap written for frame 10 is played in frame 20, and the last lines move from 17
    // to 27. A wait that fails still moves what follows.
    ASSERT_TRUE(
        script.Parse("2 wait-for 10 OK\n"         // visible from frame 5: 3 frames later
                     "3 tap-on OK\n"              // frame 6, released in 7
                     "4 wait-log 5 reply came\n"  // from frame 7; logged in 9
                     "5 tap-on Missing\n"         // frame 10: fails
                     "6 rows Bag\n"               // frame 11
                     "6 rows Closed\n"            // frame 11: fails
                     "7 wait-log 2 never\n"       // frame 12: runs out in 14
                     "8 tap 1 1\n"                // frame 15
                     "9 wait-window 3 Bag\n"      // frame 16: open
                     "9 wait-window 3 Shop\n"     // frame 16: runs out in 19
                     "10 tap 2 2\n"               // frame 20
                     "11 command open 5\n"        // frame 21
                     "12 command bad 1\n"         // frame 22: fails
                     "13 press-on OK\n"           // frame 23, held
                     "16 release\n"               // frame 26, where it was pressed
                     "17 on-top Bag\n"            // frame 27
                     "17 on-top Shop\n"
                     "17 on-top Closed\n"  // fails
                     "17 layout Bag out/bag.layout\n"
                     "17 layout Closed out/closed.layout\n",  // fails
                     "s", &error))
        << error;
    script.Start();
    test::LogCapture log;
    std::vector<std::string> seen;
    for (frame = 1; frame <= 27; ++frame) {
        // Logged ahead of step 9, so the wait begun in frame 7 ends in 9. Part of the line is
        // enough to match.
        if (frame == 9) Debug::Log("connection: the reply came");
        test::Step();
        std::string line;
        for (const Touch& t : Input::touches())
            line += std::to_string(Time::frameCount()) + ":" + std::to_string(int(t.phase)) + "@" +
                    std::to_string(int(t.position.x));
        // Frames without touches leave no entry, so an unwanted touch would show up as an extra
        // one.
        if (!line.empty()) seen.push_back(line);
    }
    // Each entry is frame:phase@x. The held press gives Began in 23, Stationary in 24 and 25 and
    // Ended in 26, still at x 40 though its release names no place.
    EXPECT_EQ(seen, (std::vector<std::string>{"6:0@40", "7:3@40", "15:0@1", "16:3@1", "20:0@2", "21:3@2", "23:0@40",
                                              "24:2@40", "25:2@40", "26:3@40"}));
    EXPECT_TRUE(script.finished());
    // Finished and failed hold together: a failed command does not stop the script, but its result
    // is kept to the end.
    EXPECT_TRUE(script.failed());
    EXPECT_EQ(log.Count(LogType::Log, "input script: frame 6: tap-on OK"), 1);
    EXPECT_EQ(log.Count(LogType::Log, "input script: window Bag shows 3 rows"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "input script line 4: no visible element named Missing (none is active)"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "input script line 6: no rows of the window Closed (it is not open)"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "input script line 7: no log line with 'never' within 2 frames"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "input script line 10: the window Shop did not open within 3 frames"), 1);
    // The refused command is missing because the hook returned false before storing it.
    EXPECT_EQ(sent, (std::vector<std::string>{"21:open 5"}));
    EXPECT_EQ(log.Count(LogType::Error, "input script line 13: the command 'bad 1' was not sent (no game connection)"),
              1);
    EXPECT_EQ(log.Count(LogType::Log, "input script: window Bag is on top"), 1);
    EXPECT_EQ(log.Count(LogType::Log, "input script: window Shop is covered by Tip"), 1);
    EXPECT_EQ(log.Count(LogType::Error,
                        "input script line 18: cannot tell what lies over the window Closed (it is not open)"),
              1);
    EXPECT_EQ(layouts, (std::vector<std::string>{"27:Bag>out/bag.layout"}));
    EXPECT_EQ(log.Count(LogType::Log, "input script: layout of the window Bag: out/bag.layout"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "input script line 20: no layout of the window Closed (it is not open)"), 1);
    EXPECT_EQ(log.Count(LogType::Error), 7);
    // A wait's own line does not end it.
    EXPECT_EQ(log.Count(LogType::Log, "input script: frame 12: wait-log 2 never"), 1);
    script.Stop();
    InputScript::SetHooks({});
}

// Plays a tap, a drag, typing and a key through the frame loop and reads the results only from
// Input and the keyboard, as game code would.
TEST_F(InputTest, AScriptPlaysThroughTheInputService) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("2 tap 40 50\n"
                     "4 drag 0 0 90 0 3\n"
                     "9 type 你好\n"
                     "10 key Return\n",
                     "s", &error))
        << error;
    script.Start();
    test::LogCapture log;
    std::vector<std::string> seen;
    std::shared_ptr<TouchScreenKeyboard> keyboard;
    for (int f = 1; f <= 11; ++f) {
        // The keyboard has to be open before frame 9, when the script types; otherwise the text
        // would go to inputString instead.
        if (f == 8) keyboard = TouchScreenKeyboard::Open("");  // as a field would when selected
        test::Step();
        std::string line = std::to_string(Time::frameCount()) + ":";
        for (const Touch& t : Input::touches())
            line += " " + std::to_string(int(t.phase)) + "@" + std::to_string(int(t.position.x));
        // This mark should never appear: the open keyboard takes the Return of frame 10, and so
        // "10:" stays bare below.
        if (Input::GetKeyDown(KeyCode::Return)) line += " return";
        seen.push_back(line);
    }
    // Began 0, Moved 1, Stationary 2, Ended 3.
    std::vector<std::string> want = {"1:",      "2: 0@40", "3: 3@40", "4: 0@0", "5: 1@30", "6: 1@60",
                                     "7: 3@90", "8:",      "9:",      "10:",    "11:"};
    // The drag covers 90 in 3 frames, so x is 30, 60 and 90. In frame 7 the last move and the
    // release fall together and show as a single Ended at 90.
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(script.finished());
    // The typed text went into the keyboard and Return finished it.
    EXPECT_EQ(keyboard->text(), "你好");
    EXPECT_TRUE(keyboard->done());
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(log.Count(LogType::Log, "input script: frame 2: tap 40 50"), 1);
    // Only the length is logged, as typed text may be private.
    EXPECT_EQ(log.Count(LogType::Log, "input script: frame 9: type (2 characters)"), 1);
    // No warning here, because the text found an open keyboard; the script below checks the
    // opposite.
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    // Typing with no keyboard open is played, with a warning.
    InputScript lonely;
    // Frames are counted by the engine, not from the start of a script. Eleven have passed, so a
    // command for frame 12 is played by the very next step.
    ASSERT_TRUE(lonely.Parse("12 type abc", "s", nullptr));
    lonely.Start();
    test::Step();
    EXPECT_EQ(Input::inputString(), "abc");
    EXPECT_EQ(log.Count(LogType::Warning, "line 1: no on-screen keyboard is open"), 1);
    lonely.Stop();
    script.Stop();
}
