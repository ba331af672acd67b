// The kit's tools around the scene: building a UI root, small files (and
// the names callers may use), sounds, the debug overlay and property
// binding.
#include <filesystem>
#include <fstream>

#include "UikitTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Gui.h"
#include "engine/scene/LayerMask.h"
#include "uikit/UIPropertyBinding.h"

using namespace uikit::test;
using engine::GameObject;
using engine::Value;
using uikit::UIDebugOverlay;
using uikit::UIPropertyBinding;
using uikit::UIPropertyReference;
using uikit::UITools;

namespace {

// Points the persistent data folder at an empty temporary one, so files and preferences written by
// a test touch neither the real folder nor another test.
class Tools : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("uikit_tools_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        oldPersistent = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(dir.string());
        // Comes after the path has changed, so that preferences already in memory are dropped and
        // the next access works with the new folder.
        engine::PlayerPrefs::Unload();
    }
    void TearDown() override {
        // The preferences are deleted and unloaded while the path still names the temporary
        // folder; with the old path back first, the deletion could hit the real preferences.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Unload();
        engine::Application::SetPersistentDataPath(oldPersistent);
        std::filesystem::remove_all(dir);
        KitTest::TearDown();
    }
    std::filesystem::path dir;
    std::string oldPersistent;
};

}  // namespace

TEST_F(Tools, CreateUIInAnEmptySceneAndBesideAnotherCamera) {
    auto world = GameObject::Create("world camera");
    auto wcam = world->AddComponent<engine::Camera>();
    // The UI camera has to draw after this one, so it gets the next depth: 3 + 1 = 4.
    wcam->SetDepth(3);
    wcam->SetClearFlags(engine::CameraClearFlags::Skybox);
    auto panel = UITools::CreateUI(false);
    ASSERT_TRUE(panel);
    GameObject* root = panel->gameObject();
    EXPECT_EQ(root->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_TRUE(root->GetComponent<uikit::UIScreenRoot>());
    auto cam = root->GetComponentInChildren<engine::Camera>();
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_EQ(cam->orthographicSize(), 1.0f);
    EXPECT_EQ(cam->depth(), 4.0f);
    EXPECT_EQ(cam->clearFlags(), engine::CameraClearFlags::Depth) << "another camera already clears";
    // The UI layer is number 5, so the new camera's mask holds that single bit, and the same bit
    // is taken from the world camera. If both kept it, the UI would be drawn twice.
    EXPECT_EQ(cam->cullingMask(), 1 << 5);
    EXPECT_EQ(wcam->cullingMask() & (1 << 5), 0) << "the world camera stops drawing the UI layer";
    EXPECT_TRUE(cam->gameObject()->GetComponent<engine::AudioListener>());
    // A second call builds nothing; it returns the panel already in the scene.
    EXPECT_EQ(UITools::CreateUI(false).get(), panel.get()) << "the root is found again";

    // Alone in a scene the camera clears in grey.
    engine::test::Reset();
    auto alone = UITools::CreateUI(true);
    auto c = alone->gameObject()->GetComponentInChildren<engine::Camera>();
    EXPECT_EQ(c->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(c->backgroundColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // With no camera to draw after, the depth starts at 0.
    EXPECT_EQ(c->depth(), 0.0f);
    EXPECT_FALSE(c->orthographic()) << "the 3D root";
    EXPECT_EQ(alone->GetScreenRoot()->scalingStyle, uikit::ScreenScalingStyle::FixedHeight);

    // An event camera of the next layer is put on the new camera when there is one.
    engine::test::Reset();
    int added = 0;
    uikit::test::FakeEventCameras events;
    events.addEventCamera = [&](GameObject&) { ++added; };
    // Declared after the fake it points to, so it is destroyed first and the service slot never
    // refers to a dead object.
    engine::ScopedService<uikit::IUIEventCameras> eventsSlot(&events);
    // The reset above matters here too: with a root left in the scene no camera would be made and
    // nothing would be added.
    UITools::CreateUI(false);
    EXPECT_EQ(added, 1);
}

TEST_F(Tools, CreateUIAdoptsAHierarchyUnderItsPanel) {
    auto top = GameObject::Create("window");
    auto leaf = UITools::AddChild(top.get());
    // Set to a different layer first, so that the check below proves the layer is passed down to
    // the whole hierarchy.
    leaf->SetLayer(0);
    // The call is given the leaf, but it is the top of its hierarchy, the window, that is moved
    // under the panel.
    auto panel = UITools::CreateUI(leaf->transform(), false, -1);
    EXPECT_EQ(top->transform()->parent(), panel->transform());
    EXPECT_EQ(leaf->layer(), panel->gameObject()->layer());
    // A hierarchy already holding the panel gets a panel of its own.
    auto inside = UITools::AddChild(panel->gameObject());
    // This child already sits below the root, so the climb to the top ends at the root object
    // itself, and the panel is the one found there.
    auto own = UITools::CreateUI(inside->transform(), false, -1);
    EXPECT_EQ(own->gameObject(), panel->gameObject()) << "the top of that hierarchy is the root itself";
}

TEST_F(Tools, KitFileNamesAreCheckedAndStayInThePersistentFolder) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    engine::test::LogCapture log;
    // The list covers the empty name, the two dot names, both kinds of slash, an absolute path and
    // a climb hidden behind a folder. Saving and loading have to refuse the same names.
    for (const char* bad : {"", ".", "..", "../escape", "a/b", "a\\b", "/etc/passwd", "sub/../x"}) {
        EXPECT_FALSE(UITools::SaveFile(bad, bytes)) << bad;
        EXPECT_FALSE(UITools::LoadFile(bad)) << bad;
    }
    // The length is given because a plain literal would end at the NUL and arrive as the valid
    // name "a".
    EXPECT_FALSE(UITools::SaveFile(std::string_view("a\0b", 3), bytes));
    // A refusal must also leave nothing behind: neither a file beside the folder nor an "a", which
    // a name cut at the NUL or a created subfolder would produce.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));

    // An assertion, since the checks after it need the file to exist.
    ASSERT_TRUE(UITools::SaveFile("save.bin", bytes));
    EXPECT_TRUE(std::filesystem::exists(dir / "save.bin"));
    // The loaded bytes are optional, and the comparison holds only when there is a value and it
    // equals the bytes.
    EXPECT_EQ(UITools::LoadFile("save.bin"), bytes);
    EXPECT_FALSE(UITools::LoadFile("missing.bin"));
    // Saving no value means deleting the file. Success means that the file is absent afterwards,
    // whether or not it was there before.
    EXPECT_TRUE(UITools::SaveFile("missing.bin", std::nullopt)) << "nothing to delete is fine";
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.bin"));
    EXPECT_TRUE(UITools::SaveFile("save.bin", std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.bin"));
}

TEST_F(Tools, TheWebPlayersHaveNoFileAccess) {
    struct Case {
        engine::RuntimePlatform platform;
        bool access;
    };
    const Case cases[] = {{engine::RuntimePlatform::OSXWebPlayer, false},
                          {engine::RuntimePlatform::WindowsWebPlayer, false},
                          {engine::RuntimePlatform::IPhonePlayer, true},
                          {engine::RuntimePlatform::Android, true},
                          {engine::RuntimePlatform::WindowsPlayer, true}};
    // The platform is global to the process, so it is put back at the end for the tests that
    // follow.
    const engine::RuntimePlatform old = engine::Application::platform();
    const std::vector<uint8_t> bytes = {7};
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(UITools::HasFileAccess(), c.access) << int(c.platform);
        EXPECT_EQ(UITools::SaveFile("web.bin", bytes), c.access) << int(c.platform);
        EXPECT_EQ(UITools::LoadFile("web.bin").has_value(), c.access) << int(c.platform);
        EXPECT_EQ(std::filesystem::exists(dir / "web.bin"), c.access) << int(c.platform);
        // Each case starts without the file, so one left by an earlier platform cannot satisfy the
        // next check. Removing a missing file is no error here.
        std::filesystem::remove(dir / "web.bin");
    }
    engine::Application::SetPlatform(old);
}

TEST_F(Tools, FunctionNamesJoinTheShortTypeAndTheMethod) {
    auto go = GameObject::Create("named");
    auto cam = go->AddComponent<engine::Camera>();
    const std::string named = UITools::GetFuncName(cam.get(), "OnClick");
    // The slash and OnClick are eight characters, so this compares the end of the name and leaves
    // the type's part open.
    EXPECT_EQ(named.substr(named.size() - 8), "/OnClick");
    // A dot would mean that a qualified type name had slipped in uncut.
    EXPECT_EQ(named.find('.'), std::string::npos) << named;
    EXPECT_NE(named, UITools::GetFuncName(nullptr, "OnClick"));
    EXPECT_NE(UITools::GetFuncName(cam.get(), ""), UITools::GetFuncName(nullptr, "OnClick"))
        << "no object and no method read differently";
    // Without an object the method is ignored, so two different methods give the same text.
    EXPECT_EQ(UITools::GetFuncName(nullptr, ""), UITools::GetFuncName(nullptr, "x")) << "no object comes first";
}

// The tools that need an object report a missing one as a missing
// reference instead of reading through it; SetActive and AdjustDepth let
// it pass.
TEST_F(Tools, ToolsThatNeedAnObjectRefuseAMissingOne) {
    using engine::MissingReferenceException;
    EXPECT_THROW(UITools::Activate(nullptr), MissingReferenceException);
    EXPECT_THROW(UITools::Deactivate(nullptr), MissingReferenceException);
    EXPECT_THROW(UITools::CallCreatePanel(nullptr), MissingReferenceException);
    EXPECT_THROW(UITools::SetActiveChildren(nullptr, true), MissingReferenceException);
    EXPECT_THROW(UITools::MakePixelPerfect(nullptr), MissingReferenceException);
    EXPECT_THROW(UITools::NextWidgetDepth(nullptr), MissingReferenceException);
    EXPECT_THROW(UITools::RaycastDepth(nullptr), MissingReferenceException);
    EXPECT_THROW(UITools::CreateWidget<uikit::UITextureQuad>(nullptr), MissingReferenceException);
    EXPECT_NO_THROW(UITools::SetActive(nullptr, true));
    // The result is the number of things adjusted, so a missing object gives 0 whatever the
    // amount.
    EXPECT_EQ(UITools::AdjustDepth(nullptr, 5), 0);
}

TEST_F(Tools, SoundsPlayThroughTheListenerAboveTheThreshold) {
    // 441 samples at 44100 a second make a clip of 10 ms.
    auto clip = engine::AudioClip::Create("click", 441, 1, 44100);
    EXPECT_FALSE(UITools::PlaySound(clip)) << "no camera, no listener";
    // From here on there is a camera to carry the listener. It has none yet, so the first sound
    // has to add it.
    auto camGo = GameObject::Create("cam");
    camGo->AddComponent<engine::Camera>();
    auto source = UITools::PlaySound(clip, 1, 1.5f);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->gameObject(), camGo.get()) << "a listener is put on a camera";
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->isPlaying());

    engine::PlayerPrefs::SetFloat(UITools::kSoundVolumeKey, 0.01f);
    // The preference is written behind the tools' back, so the remembered volume has to be dropped
    // before the new one is read.
    UITools::ResetSoundState();
    EXPECT_FLOAT_EQ(UITools::GetSoundVolume(), 0.01f);
    // The sound's own volume is multiplied by the global one, 0.5 * 0.01 = 0.005, and a product
    // that does not exceed the threshold plays nothing.
    EXPECT_FALSE(UITools::PlaySound(clip, 0.5f)) << "0.005 is at most 0.01";
    // Goes through the tools, so the remembered volume and the preference change together and no
    // reset is needed. Now 0.5 * 0.8 = 0.4 is loud enough.
    UITools::SetSoundVolume(0.8f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(UITools::kSoundVolumeKey), 0.8f);
    EXPECT_TRUE(UITools::PlaySound(clip, 0.5f));
    // Tested while sounds do play, so the missing clip alone explains the refusal.
    EXPECT_FALSE(UITools::PlaySound(nullptr));
}

TEST_F(Tools, DebugOverlayKeepsTheLast21Lines) {
    engine::GuiPass::SetEnabled(true);
    for (int i = 0; i < 25; ++i) UIDebugOverlay::LogString("line " + std::to_string(i));
    ASSERT_EQ(UIDebugOverlay::lines().size(), 21u);
    EXPECT_EQ(UIDebugOverlay::lines().front(), "line 4");
    EXPECT_EQ(UIDebugOverlay::lines().back(), "line 24");
    ASSERT_NE(UIDebugOverlay::instance(), nullptr);
    uikit::test::FakeEventCameras events;  // nothing hovered
    engine::ScopedService<uikit::IUIEventCameras> eventsSlot(&events);
    // Raycast debugging would add lines about a hovered object, but the fake cameras report none,
    // so the count must equal the logged lines.
    UIDebugOverlay::SetDebugRaycast(true);
    engine::test::Step(1);
    size_t labels = 0;
    // The comparison is a bool and adds 1 for each label.
    for (const auto& item : engine::GuiPass::items()) labels += item.kind == engine::GuiItem::Kind::Label;
    EXPECT_EQ(labels, 21u) << "the logged lines, nothing about the hovered object";
    engine::GuiPass::SetEnabled(false);

    UIDebugOverlay::Reset();
    UIDebugOverlay::Log({"one"});
    EXPECT_EQ(UIDebugOverlay::lines().back(), "one") << "a single value has no separator";
    UIDebugOverlay::Log({"a", "b"});
    EXPECT_EQ(UIDebugOverlay::lines().back(), "a, b");

    UIDebugOverlay::Reset();
    // Outside play mode the overlay creates no object: a line goes to the engine's log, and
    // switching on the raycast display has no effect.
    engine::Application::SetIsPlaying(false);
    engine::test::LogCapture log;
    UIDebugOverlay::SetDebugRaycast(true);
    UIDebugOverlay::LogString("to the engine log");
    // Restored before the checks, so the rest of the test and its teardown run in play mode again.
    engine::Application::SetIsPlaying(true);
    EXPECT_FALSE(UIDebugOverlay::GetDebugRaycast());
    EXPECT_EQ(UIDebugOverlay::instance(), nullptr);
    EXPECT_TRUE(log.Contains("to the engine log"));
}

namespace {

// A component with one member for each kind of conversion: numbers, a string, a vector, and
// handles of its own class, of the base class and of an unrelated component.
class Holder : public engine::MonoBehaviour {
public:
    int count = 0;
    float ratio = 0;
    std::string text;
    // Of the same type as count, so that a reference can be renamed from one to the other.
    int other = 0;
    engine::Vector3 offset;
    engine::Handle<Holder> peer;
    engine::Handle<engine::Component> part;
    engine::Handle<engine::Transform> place;
    // Registered below with a getter alone, which makes it the read-only member in the tests.
    int Doubled() const { return count * 2; }
};
// References find members by these strings. The class is registered as "BindingHolder", and that
// name, not Holder, appears in a reference's text form.
const engine::ClassRegistrar kHolder = engine::Class<Holder>("BindingHolder")
                                           .Base<engine::MonoBehaviour>()
                                           .Field("count", &Holder::count)
                                           .Field("ratio", &Holder::ratio)
                                           .Field("text", &Holder::text)
                                           .Field("other", &Holder::other)
                                           .Field("offset", &Holder::offset)
                                           .Field("peer", &Holder::peer)
                                           .Field("part", &Holder::part)
                                           .Field("place", &Holder::place)
                                           .Property("doubled", &Holder::Doubled);

}  // namespace

TEST_F(Tools, PropertyReferencesConvertCommonTypes) {
    auto h = GameObject::Create("h")->AddComponent<Holder>();
    UIPropertyReference count(h.get(), "count"), ratio(h.get(), "ratio"), text(h.get(), "text");
    struct Case {
        UIPropertyReference* ref;
        Value in;
        bool ok;
        Value stored;
    };
    engine::test::LogCapture log;
    // The cases run in order on one object, so a refused write shows the value the case before it
    // stored: "4x" leaves -7 and true leaves 4. Halves round to the even neighbour, 2.5 to 2 and
    // 3.5 to 4. A float member accepts a number as text but refuses an int.
    const Case cases[] = {
        {&count, Value("42"), true, Value(int32_t(42))},
        {&count, Value(" -7 "), true, Value(int32_t(-7))},
        {&count, Value("4x"), false, Value(int32_t(-7))},
        {&count, Value(2.5f), true, Value(int32_t(2))},
        {&count, Value(3.5f), true, Value(int32_t(4))},
        {&count, Value(true), false, Value(int32_t(4))},
        {&ratio, Value("1.25"), true, Value(1.25f)},
        {&ratio, Value(int32_t(3)), false, Value(1.25f)},
        {&text, Value(int32_t(12)), true, Value("12")},
        {&text, Value(0.5f), true, Value("0.5")},
        {&text, Value(), true, Value("null")},
        {&text, Value(engine::Vector3(1, 2.5f, -3)), true, Value(engine::Vector3(1, 2.5f, -3).ToString())},
        {&text, Value(engine::Color(1, 0, 0, 1)), true, Value(engine::Color(1, 0, 0, 1).ToString())},
        {&text, Value(h), true, Value(h->ToString())},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.ref->Set(c.in), c.ok) << c.ref->GetName() << " <- " << c.in.TypeName();
        EXPECT_EQ(c.ref->Get(), c.stored) << c.ref->GetName();
    }
    // The three refusals are "4x" and true for count and the int for ratio.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Unable to convert"), 3) << "refusals are logged while playing";
    // Null converts only for members that can hold it: a vector cannot.
    UIPropertyReference offset(h.get(), "offset");
    for (auto [ref, ok] : {std::pair{&offset, false}, std::pair{&text, true}, std::pair{&count, false}}) {
        // A fresh null for each round, so that no round sees what an earlier conversion made of
        // it.
        Value none;
        EXPECT_EQ(ref->Convert(none), ok) << ref->GetName();
    }
    UIPropertyReference doubled(h.get(), "doubled");
    // Count was last set to 4, so the property reads 8.
    EXPECT_EQ(doubled.Get(), Value(int32_t(8)));
    EXPECT_FALSE(doubled.Set(Value(int32_t(1)))) << "a property without a setter";
    UIPropertyReference missing(h.get(), "nope");
    // A name that matches no member is no error: reading gives null and writing is refused.
    EXPECT_TRUE(missing.Get().IsNull());
    EXPECT_FALSE(missing.Set(Value(int32_t(1))));
    // Renaming has to drop the member found for the old name, or the next read would still return
    // count.
    count.SetName("other");
    h->other = 9;
    EXPECT_EQ(count.Get(), Value(int32_t(9))) << "a new name reads the new member";
    UIPropertyReference none;
    // A reference that was never set counts as equal to null; one with a target does not.
    EXPECT_TRUE(none.Equals(nullptr));
    EXPECT_FALSE(ratio.Equals(nullptr));
    EXPECT_TRUE(ratio.Equals(&ratio));
    // A set and an unset reference share one hash, so an equal hash says nothing about equality.
    EXPECT_EQ(none.GetHashCode(), ratio.GetHashCode());
    EXPECT_EQ(ratio.ToString(), "BindingHolder.ratio");
}

// A null is written to the member before it is converted: a number or a
// vector is left at its default and the write is refused with an error, a
// handle is emptied and the write succeeds, a member without a setter
// refuses it untouched.
TEST_F(Tools, ANullIsWrittenBeforeItIsConverted) {
    auto h = GameObject::Create("h")->AddComponent<Holder>();
    // Values other than the defaults, so that the reset to 0 and to the zero vector becomes
    // visible.
    h->count = 4;
    h->offset = engine::Vector3(1, 2, 3);
    h->part = engine::Handle<engine::Component>(h.get());
    struct Case {
        const char* member;
        bool ok;
        Value after;
        int errors;
    };
    // The order matters: "doubled" reads 0 only because the first case has already reset count
    // from 4 to 0. Its refusal logs nothing, unlike those of count and offset. The string is
    // emptied and then converted, so it ends as "null".
    const Case cases[] = {
        {"count", false, Value(int32_t(0)), 1},
        {"offset", false, Value(engine::Vector3()), 1},
        {"part", true, Value(engine::Handle<engine::Component>()), 0},
        {"text", true, Value("null"), 0},
        {"doubled", false, Value(int32_t(0)), 0},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the errors are counted per member and not summed up.
        engine::test::LogCapture log;
        UIPropertyReference ref(h.get(), c.member);
        EXPECT_EQ(ref.Set(Value()), c.ok) << c.member;
        EXPECT_EQ(ref.Get(), c.after) << c.member;
        EXPECT_EQ(log.Count(engine::LogType::Error, "Unable to convert"), c.errors) << c.member;
    }
}

// A member of a base handle type takes a handle of a subclass; a handle of
// an unrelated class is refused.
TEST_F(Tools, AHandleMemberTakesAHandleOfASubclass) {
    auto h = GameObject::Create("h")->AddComponent<Holder>();
    auto other = GameObject::Create("other")->AddComponent<Holder>();
    h->peer = other;
    UIPropertyReference peer(h.get(), "peer"), part(h.get(), "part"), place(h.get(), "place");
    engine::test::LogCapture log;
    EXPECT_TRUE(part.Set(peer.Get()));
    // The member holds a base pointer, so the other side is cast to the same type before the
    // addresses are compared.
    EXPECT_EQ(h->part.get(), static_cast<engine::Component*>(other.get()));
    EXPECT_FALSE(place.Set(peer.Get()));
    EXPECT_FALSE(h->place);
    // Counted before the next refusal, so the one error belongs to the Transform member, which
    // also stayed empty.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Unable to convert"), 1);
    // Both values here are handles of the base type, so the type alone cannot decide. The object
    // behind the handle does: the Transform is refused and the Holder is accepted.
    EXPECT_FALSE(peer.Set(Value(engine::Handle<engine::Component>(h->transform())))) << "a Transform is no Holder";
    EXPECT_TRUE(peer.Set(Value(engine::Handle<engine::Component>(h.get())))) << "the object is a Holder";
    EXPECT_EQ(h->peer, h);

    using HolderHandle = engine::Handle<Holder>;
    using ComponentHandle = engine::Handle<engine::Component>;
    // With types alone and no object to look at, only the step from subclass to base is allowed.
    // Base to subclass is refused here, although the same step succeeded above with a real Holder.
    EXPECT_TRUE(UIPropertyReference::Convert(typeid(HolderHandle), typeid(ComponentHandle)));
    EXPECT_FALSE(UIPropertyReference::Convert(typeid(ComponentHandle), typeid(HolderHandle)));
    EXPECT_FALSE(UIPropertyReference::Convert(typeid(HolderHandle), typeid(engine::Handle<engine::Transform>)));
}

TEST_F(Tools, BindingsCopyOneWayOrBoth) {
    auto a = GameObject::Create("a")->AddComponent<Holder>();
    auto b = GameObject::Create("b")->AddComponent<Holder>();
    auto bind = GameObject::Create("bind")->AddComponent<UIPropertyBinding>();
    bind->source = std::make_shared<UIPropertyReference>(a.get(), "count");
    bind->target = std::make_shared<UIPropertyReference>(b.get(), "text");
    a->count = 5;
    // The binding copies during the step, converting the int to text on the way.
    engine::test::Step(1);
    EXPECT_EQ(b->text, "5");

    bind->direction = uikit::UIBindingDirection::BothWays;
    bind->target->SetName("count");
    a->count = 5;
    // Both sides start out equal, so the next update only records 5 as the last value, and later
    // changes can be told apart.
    b->count = 5;
    bind->UpdateTarget();  // first sighting: copied to the target
    b->count = 7;
    // The binding compares both sides with the last value, 5: the source still has it and the
    // target shows 7, so the copy runs backwards and 7 becomes the new last value.
    bind->UpdateTarget();
    EXPECT_EQ(a->count, 7) << "the target changed, so the source follows";
    EXPECT_EQ(bind->lastValue, Value(int32_t(7)));
    a->count = 6;
    // Now the source is the side that differs from 7, so the value goes forward again.
    bind->UpdateTarget();
    EXPECT_EQ(b->count, 6);

    bind->target->SetName("ratio");
    // Changes the source, so an update that did copy between int and float would show up in ratio.
    a->count = 1;
    bind->UpdateTarget();
    EXPECT_EQ(b->ratio, 0.0f) << "two ways only between members of one type";

    bind->update = uikit::UIBindingUpdate::OnStart;
    // It has neither source nor target. In this mode a binding works once at its start and then
    // disables itself, and doing so with nothing to copy must not fail.
    auto once = GameObject::Create("once")->AddComponent<UIPropertyBinding>();
    once->update = uikit::UIBindingUpdate::OnStart;
    engine::test::Step(1);
    EXPECT_FALSE(once->enabled());
}
