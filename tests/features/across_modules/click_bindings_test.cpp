// The feature windows' buttons act on the tap, through the event camera as
// a finger gives it: a finger that lands on a button sends nothing until it
// lifts there, and one that slides off the button before it lifts sends
// nothing at all. A sample of the buttons made by the windows' helpers:
// Module81's mailbox, Module65's post form, Module22's result window and
// Module55's confirm window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module55/Module55.h"
#include "features/module55/Module55Names.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "net/messages/Msg0867.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIInputServices.h"

using namespace features;
namespace n = features::names;

namespace {

class HelperButtonsAct : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    // The screen's touches come through the UI root's event camera, which
    // the root gets when the input services are there.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        uikit::UICamera::ResetStatics();
        uikit::InstallInputServices();
        features::test::ModuleWindowTest::SetUp();
    }
    void Register() override {
        ui::GameGlobals::WritingEnabled = true;
        Module81Data::ResetForTests();
        Module65Data::ResetForTests();
        RegisterModule81();
        RegisterModule65();
        RegisterModule22();
        RegisterModule55();
    }
    void RegisterProxies() override {}
    void Unregister() override {
        engine::Input::Reset();
        uikit::UICamera::ResetStatics();
        Module81Data::ResetForTests();
        Module65Data::ResetForTests();
        Module22Data::LastResult.reset();
        engine::Application::SetPersistentDataPath("");
    }

    // The button of that object name under the window.
    static ui::SpriteButton* ButtonOf(ui::RegisteredView* window, const char* name) {
        for (const auto& b : window->gameObject()->GetComponentsInChildren<ui::SpriteButton>(true))
            if (b->gameObject()->name() == name) return b.get();
        return nullptr;
    }
    static engine::Vector2 At(engine::GameObject* go) {
        const engine::Vector3 s = uikit::UICamera::GetMainCamera()->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }
    void Finger(engine::InputEvent::Type type, engine::Vector2 at) {
        engine::InputEvent e;
        e.type = type;
        e.finger = 1;
        e.position = at;
        engine::InputEvents::Push(e);
        Pump(2);
    }
};

TEST_P(HelperButtonsAct, OnTheTapNotOnTouchDownAndNotAfterSlidingOff) {
    support::NotificationRecorder notes({Module81Note::RequestCommand.Name()});
    support::NoticeLog notices;
    struct Case {
        const char* window;
        const char* button;
        std::function<void()> prepare;
        // What the button's action did: a notification, a notice, a close.
        std::function<bool(const engine::Handle<ui::RegisteredView>&)> acted;
    } cases[] = {
        {n::kModule81MailboxWindowName, n::kModule81CommandButton, [] {},
         [&](const engine::Handle<ui::RegisteredView>&) { return !notes.entries.empty(); }},
        // No title typed: the post is refused with a notice.
        {n::kModule65TextInputWindowName, n::kModule65PostPlainName, [] {},
         [&](const engine::Handle<ui::RegisteredView>&) { return !notices.shown.empty(); }},
        {n::kModule22WindowHName, n::kModule22WindowHButtonName,
         [] { Module22Data::LastResult = std::make_shared<net::Msg0867>(); },
         [](const engine::Handle<ui::RegisteredView>& w) { return !w || !w->IsOpen(); }},
        {n::kModule55ConfirmWindowName, n::kModule55CancelButtonName, [] {},
         [](const engine::Handle<ui::RegisteredView>& w) { return !w || !w->IsOpen(); }},
    };
    using T = engine::InputEvent::Type;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        notes.entries.clear();
        notices.shown.clear();
        c.prepare();
        // Closed, a window may be gone with its frame.
        engine::Handle<ui::RegisteredView> window(OpenWindow<ui::RegisteredView>(c.window));
        ASSERT_TRUE(window);
        Pump(4);
        ui::SpriteButton* button = ButtonOf(window.get(), c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        const engine::Vector2 on = At(button->gameObject());
        // Landed on the button, slid well off it, lifted there.
        Finger(T::TouchDown, on);
        EXPECT_FALSE(c.acted(window)) << "acted on touch-down";
        Finger(T::TouchMove, {on.x, on.y + 200});
        Finger(T::TouchUp, {on.x, on.y + 200});
        EXPECT_FALSE(c.acted(window)) << "acted after the finger slid off";
        // The tap: nothing while the finger is down, the action as it lifts.
        Finger(T::TouchDown, on);
        EXPECT_FALSE(c.acted(window)) << "acted on touch-down";
        Finger(T::TouchUp, on);
        EXPECT_TRUE(c.acted(window)) << "the tap did nothing";
        if (window && window->IsOpen()) window->Close();
        Pump(2);
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Backends, HelperButtonsAct, backendtest::BothBackends(), backendtest::BackendName);
