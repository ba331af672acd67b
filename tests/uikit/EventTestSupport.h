// Shared helpers of the event camera's tests: a fixture with the input layer
// installed, a recorder of every notification, buttons (a textured quad with
// a fitted collider) and pointer input pushed through the input seam.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/panel/UITextureQuad.h"

namespace kittest {

// Input goes in at one end and text comes out at the other: the fixture's helpers queue input
// events, an engine step processes them, and each NoteTaker handler that gets called appends one
// line to a single list. A test compares that list with the strings it expects. The list is shared
// by the whole process, so the fixture empties it around each test and in Fresh. Root comes first
// in a test, because it sets the platform and finds the event camera, and Button needs a parent to
// hang on.
inline std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

// Takes the notifications recorded so far.
inline std::vector<std::string> TakeNotes() {
    std::vector<std::string> out;
    // The swap leaves the shared list empty, so a second call returns only what was recorded after
    // the first.
    out.swap(Notes());
    return out;
}

// Records "object:Notification(argument)" for every notification it gets.
class NoteTaker : public engine::MonoBehaviour {
public:
    // The object's name is read when the note is made, so two buttons with one name can't be told
    // apart. A press on a button named A reads "A:OnPress(true)".
    void Note(const std::string& what) { Notes().push_back(gameObject()->name() + ":" + what); }
    static std::string Name(engine::GameObject* go) { return go != nullptr ? go->name() : "null"; }
    static std::string Vec(engine::Vector2 v) {
        std::ostringstream o;
        // Stream output drops trailing zeros, so (10, -2.5) reads "(10,-2.5)"; std::to_string
        // would give "10.000000". Expected strings must follow this form.
        o << "(" << v.x << "," << v.y << ")";
        return o.str();
    }

    void OnHover(bool b) { Note(std::string("OnHover(") + (b ? "true" : "false") + ")"); }
    void OnPress(bool b) { Note(std::string("OnPress(") + (b ? "true" : "false") + ")"); }
    void OnSelect(bool b) { Note(std::string("OnSelect(") + (b ? "true" : "false") + ")"); }
    void OnTooltip(bool b) { Note(std::string("OnTooltip(") + (b ? "true" : "false") + ")"); }
    void OnClick() { Note("OnClick"); }
    void OnDoubleClick() { Note("OnDoubleClick"); }
    void OnDragStart() { Note("OnDragStart"); }
    void OnDragEnd() { Note("OnDragEnd"); }
    // Vec brings its own parentheses, so none are added here: "OnDrag(3,0)".
    void OnDrag(engine::Vector2 d) { Note("OnDrag" + Vec(d)); }
    void OnDragOver(engine::GameObject* go) { Note("OnDragOver(" + Name(go) + ")"); }
    void OnDragOut(engine::GameObject* go) { Note("OnDragOut(" + Name(go) + ")"); }
    void OnDrop(engine::GameObject* go) { Note("OnDrop(" + Name(go) + ")"); }
    void OnScroll(float f) {
        std::ostringstream o;
        // A stream for the same reason as in Vec: 0.1 reads "OnScroll(0.1)".
        o << "OnScroll(" << f << ")";
        Note(o.str());
    }
    void OnKey(int key) { Note("OnKey(" + std::to_string(key) + ")"); }
};

// An inline variable is initialised once for the program, however many test files include this
// header. Handlers are registered by string, so one added to the class needs its own row here to
// be found by name.
inline const engine::ClassRegistrar kNoteTakerClass = engine::Class<NoteTaker>("KitTestNoteTaker")
                                                          .Base<engine::MonoBehaviour>()
                                                          .Method("OnHover", &NoteTaker::OnHover)
                                                          .Method("OnPress", &NoteTaker::OnPress)
                                                          .Method("OnSelect", &NoteTaker::OnSelect)
                                                          .Method("OnTooltip", &NoteTaker::OnTooltip)
                                                          .Method("OnClick", &NoteTaker::OnClick)
                                                          .Method("OnDoubleClick", &NoteTaker::OnDoubleClick)
                                                          .Method("OnDragStart", &NoteTaker::OnDragStart)
                                                          .Method("OnDragEnd", &NoteTaker::OnDragEnd)
                                                          .Method("OnDrag", &NoteTaker::OnDrag)
                                                          .Method("OnDragOver", &NoteTaker::OnDragOver)
                                                          .Method("OnDragOut", &NoteTaker::OnDragOut)
                                                          .Method("OnDrop", &NoteTaker::OnDrop)
                                                          .Method("OnScroll", &NoteTaker::OnScroll)
                                                          .Method("OnKey", &NoteTaker::OnKey);

// A fresh kit with the input layer, on the given platform (the phone's by
// default: touches, no mouse, keys or controller).
class EventTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        uikit::UICamera::ResetStatics();
        uikit::InstallInputServices();
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Notes().clear();
        material = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    }
    void TearDown() override {
        // Root may have set another platform, and the setting is static, so it would outlast the
        // test.
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Notes().clear();
        KitTest::TearDown();
        uikit::UICamera::ResetStatics();
    }

    // A fresh engine and kit within a test (frames of `delta` seconds).
    void Fresh(double delta = 1.0 / 30.0) {
        // At the default delta a Step is about 33 ms; at 0.1, ten steps make a second. No platform
        // is chosen here and the camera member is not renewed, so call Root again afterwards.
        engine::test::Reset(delta);
        uikit::UICamera::ResetStatics();
        uikit::InstallInputServices();
        Notes().clear();
        material = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    }

    // A UI root (its camera carries the event camera) on a platform.
    Handle<uikit::UIRenderPanel> Root(engine::RuntimePlatform platform = engine::RuntimePlatform::IPhonePlayer) {
        // Set before the root is made, so that whatever is created with it already starts on this
        // platform.
        engine::Application::SetPlatform(platform);
        Handle<uikit::UIRenderPanel> root = MakeRoot();
        camera = uikit::UICamera::GetMainEventCamera();
        return root;
    }

    // A w x h quad with a fitted collider and a note taker, at (x, y) in its
    // parent's space.
    Handle<engine::GameObject> Button(engine::GameObject* parent, const char* name, float x, float y, int w = 100,
                                      int h = 100, int depth = 0) {
        Handle<uikit::UITextureQuad> q = uikit::UITools::CreateWidget<uikit::UITextureQuad>(parent);
        q->gameObject()->SetName(name);
        q->SetMaterial(material.get());
        q->SetDimensions(w, h);
        q->SetDepth(depth);
        q->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        // The collider is fitted to the widget, so the size has to be set before this.
        uikit::UITools::AddBoxCollider(q->gameObject());
        // On the same object as the collider, so that what the button receives is noted under its
        // own name.
        q->gameObject()->AddComponent<NoteTaker>();
        return q->gameObject();
    }

    // Where an object's centre is on the screen.
    engine::Vector2 At(engine::GameObject* go, engine::Vector2 offset = {0, 0}) {
        // Needs a main camera, so Root must have run. The offset is added after the projection and
        // so counts in screen units, not the parent's: a centre at (480, 320) with offset (10, 0)
        // gives (490, 320).
        engine::Vector3 s = uikit::UICamera::GetMainCamera()->WorldToScreenPoint(go->transform()->position());
        return engine::Vector2(s.x + offset.x, s.y + offset.y);
    }

    // Only queues the event; the caller steps the engine to have it handled. The finger number
    // keeps simultaneous touches apart.
    static void Finger(engine::InputEvent::Type type, int finger, engine::Vector2 at) {
        engine::InputEvent e;
        e.type = type;
        e.finger = finger;
        e.position = at;
        engine::InputEvents::Push(e);
    }
    static void Mouse(engine::InputEvent::Type type, engine::Vector2 at, int button = 0) {
        engine::InputEvent e;
        e.type = type;
        e.button = button;
        e.position = at;
        engine::InputEvents::Push(e);
    }
    static void Key(engine::InputEvent::Type type, int code) {
        engine::InputEvent e;
        e.type = type;
        e.keyCode = code;
        engine::InputEvents::Push(e);
    }
    // The axis is picked by its name, carried in the event's text field.
    static void Stick(const char* axis, float value) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Axis;
        e.text = axis;
        e.value = value;
        engine::InputEvents::Push(e);
    }
    // Press and release in two frames (the mouse, or finger 0 on a phone).
    static void Tap(engine::Vector2 at) {
        // The move comes first so that the pointer is already at the point when the button goes
        // down.
        Mouse(engine::InputEvent::Type::MouseMove, at);
        Mouse(engine::InputEvent::Type::MouseDown, at);
        // Without this step, press and release would fall into the same frame. The second step
        // handles the release, so the notes can be taken as soon as Tap returns.
        engine::test::Step();
        Mouse(engine::InputEvent::Type::MouseUp, at);
        engine::test::Step();
    }

    // Null until Root has run; each call of Root looks it up again.
    uikit::UICamera* camera = nullptr;
    // Shared by the quads that Button makes, and created anew by SetUp and Fresh.
    Handle<engine::Material> material;
};

}  // namespace kittest
