// Module74 end to end against the development game server: the window
// builds from its bundle and asks for the state (a body-less request), the
// state reply draws the cards, the action goes out body-less and its
// successful answer asks for the state once more; a failed answer asks for
// nothing. A grown step flips the cards before the state is drawn, and
// the action waits while they turn.
#include <fstream>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "features/module74/Module74.h"
#include "features/module74/Module74Names.h"
#include "features/module74/Module74Window.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0686.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Looks the skin atlas up by address in the bundle it is handed. It keeps no state of its own, so
// one instance serves the whole fixture.
struct Module74SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

// The cost of 1234 is set although the first test expects the cost label hidden: a cost in the
// reply does not by itself make the state a pending one. The seven current values all differ, so
// two of them drawn in each other's place would change the picture.
constexpr const char* kState =
    "reply Msg0686 0 group=2 step=5 litCount=2 currentA=1200 currentB=300 currentC=150 currentD=80 currentE=60 "
    "currentF=40 currentG=20 incrementA=100 incrementB=30 incrementC=15 incrementD=8 incrementE=6 incrementF=4 "
    "incrementG=2 countNeeded=10 countOwned=4 cost=1234 costOwned=2000";

class Module74OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The slot takes the decoder's address, so the decoder is declared first. Members are
    // destroyed in reverse order, and the slot is gone before the object it points to.
    Module74SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    void Register() override {
        // The data path and the loader outlive a single test, so they are set up before the module
        // registers and before the window can ask for a resource. Unregister resets the loader
        // again and takes the path back.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        framework::ResourceLoader::Instance().Reset();
        RegisterModule74();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module74Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module74Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module74Mediator::NAME);
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    // One frame here is a Pump followed by a loader tick, so replies and resource loads move
    // forward together. The waits on an open window go through this method for that reason.
    void PumpLoads(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            framework::ResourceLoader::Instance().Tick();
        }
    }
    template <class P>
    bool Until(P done, int frames = 300) {
        // The condition is checked before each frame and once more after the last, so one met by
        // the 300th frame still counts, and one that already holds runs no frame at all. The
        // predicate can be called up to 301 times and has to tolerate that.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            PumpLoads();
        }
        return done();
    }
    // Needs a connected server. Returns null when the window does not open, the request does not
    // arrive or the state is not set in time, so callers must assert on the pointer before using
    // it.
    Module74Window* OpenAndWaitForTheState(support::ModuleServer& server) {
        auto* window = OpenWindow<Module74Window>(n::kModule74WindowName);
        if (!window) return nullptr;
        auto frame = server.WaitForFrame(n::kModule74InfoCommand, [&] { PumpLoads(); });
        if (!frame) return nullptr;
        EXPECT_EQ(frame->payloadHex, "") << "the state request has no body";
        if (!Until([&] { return window->info != nullptr; })) return nullptr;
        // A set info only tells that the reply has arrived. The extra frames give the drawing and
        // the loads it starts time to settle before the caller looks at the widgets.
        PumpLoads(4);
        return window;
    }
};

}  // namespace

TEST_P(Module74OnTheServer, TheStateDrawsAndTheActionAsksForItAgain) {
    // The info handler gives the same kState to the second request too, so the step stays 5 after
    // the action.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule74InfoCommand\n  ") + kState +
                                                     "\non message kModule74ActionCommand\n"
                                                     "  send kModule74ActionReplyId 0\n");
    Connect(server);
    Module74Window* window = OpenAndWaitForTheState(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->titleA);
    EXPECT_EQ(window->lastStep, 5);
    EXPECT_FALSE(window->costLabel->gameObject()->activeSelf()) << "no pending state";
    // With litCount=2 the markers at index 0 and 1 are lit and index 2 is the first plain one, so
    // the next two checks sit on either side of that border.
    ASSERT_EQ(window->markers.size(), 7u);
    EXPECT_EQ(window->markers[1]->GetSpriteName(), n::kModule74MarkerLitSprite);
    EXPECT_EQ(window->markers[2]->GetSpriteName(), n::kModule74MarkerSprite);
    EXPECT_EQ(window->seal->GetSpriteName(), n::kModule74SealSprite);
    support::CompareWithGolden(GoldenDir(), "module74_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->OnActionClick(nullptr);
    auto action = server.WaitForFrame(n::kModule74ActionCommand, [&] { PumpLoads(); });
    ASSERT_TRUE(action);
    EXPECT_EQ(action->payloadHex, "");
    // Waiting for at least two requests would also accept a third. The 20 frames that follow give
    // a surplus request time to reach the server before the exact count is checked.
    ASSERT_TRUE(Until([&] { return server.FramesOf(n::kModule74InfoCommand).size() >= 2; }));
    PumpLoads(20);
    EXPECT_EQ(server.FramesOf(n::kModule74InfoCommand).size(), 2u) << "one new state request per answer";
    window->Close();
}

TEST_P(Module74OnTheServer, AFailedActionAsksForNothing) {
    // The action's answer carries -3 here instead of 0, which is the one difference from the
    // script of the test above.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule74InfoCommand\n  ") + kState +
                                                     "\non message kModule74ActionCommand\n"
                                                     "  send kModule74ActionReplyId -3\n");
    Connect(server);
    Module74Window* window = OpenAndWaitForTheState(server);
    ASSERT_NE(window, nullptr);
    window->OnActionClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule74ActionCommand, [&] { PumpLoads(); }));
    // The wait above ends when the server has the action, which can be before its answer is back.
    // A request that should not come cannot be waited for, so a fixed run of frames takes in the
    // answer; the count of 1 is the request made on opening.
    PumpLoads(30);
    EXPECT_EQ(server.FramesOf(n::kModule74InfoCommand).size(), 1u);
}

TEST_P(Module74OnTheServer, AGrownStepFlipsTheCardsFirst) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message kModule74InfoCommand\n  ") + kState + "\n");
    Connect(server);
    Module74Window* window = OpenAndWaitForTheState(server);
    ASSERT_NE(window, nullptr);
    // The title's text serves as the sign that the new state has been drawn: it keeps this value
    // through the flip and changes on the redraw.
    const std::string before = window->titleA->GetText();
    auto next = std::make_shared<net::Msg0686>();
    next->group = 2;
    next->step = 6;
    next->litCount = 3;
    // The state goes straight to the window without the server, and step 6 against the lastStep of
    // 5 is what starts the flip.
    window->ShowInfo(next);
    EXPECT_EQ(window->lastStep, 6);
    // A litCount of 3 lights index 0 to 2 of the seven markers. A lit last marker therefore comes
    // from the grown step itself, before the new state is drawn.
    EXPECT_EQ(window->markers.back()->GetSpriteName(), n::kModule74MarkerLitSprite);
    // The timer runs the flip; here it is stepped by hand.
    window->CancelInvoke();
    int32_t steps = 0;
    // The limit of 40 turns a flip that never redraws into a failed count below instead of an
    // endless loop.
    while (window->titleA->GetText() == before && steps < 40) {
        window->FlipStep();
        ++steps;
        if (steps == 1) {
            EXPECT_FALSE(window->titleA->gameObject()->activeSelf()) << "the labels hide while the cards turn";
            // Listens for the notification, not for a frame, so the click must be held back in the
            // window itself. The recorder lives just for this block, during the first step.
            support::NotificationRecorder actions({Module74Note::RequestAction.Name()});
            window->OnActionClick(nullptr);
            EXPECT_TRUE(actions.entries.empty()) << "no action during a flip";
        }
    }
    // The count goes up after the call, so the title is still the old one after 25 steps and
    // changes within the 26th.
    EXPECT_EQ(steps, 26);
    EXPECT_TRUE(window->titleA->gameObject()->activeSelf());
    EXPECT_EQ(window->cardA->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(window->cardB->transform()->localScale(), engine::Vector3(1, 1, 1));
}

// The development world's first state is pending; the action ends it with
// the next step: the cards flip, the pending lines go and the group's
// effect model is placed with its texture on both parts.
TEST_P(Module74OnTheServer, TheWorldsPendingStateEndsWithAFlipAndTheEffect) {
    std::stringstream world;
    // The temporary stream lives until the end of this statement, long enough for its buffer to be
    // copied whole. If the file cannot be opened nothing is copied, and the server gets no script
    // to answer with.
    world << std::ifstream(std::string(WORLD_DIR) + "/module74.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    Module74Window* window = OpenAndWaitForTheState(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->titleA);
    EXPECT_EQ(window->lastStep, 5);
    EXPECT_TRUE(window->costLabel->gameObject()->activeSelf()) << "the pending state shows its cost";
    EXPECT_EQ(window->seal->GetSpriteName(), n::kModule74SealPendingSprite);
    EXPECT_EQ(window->actionButton->GetText(), framework::TextTable::GetText(n::kModule74TextActionPending));
    EXPECT_FALSE(window->model);

    window->OnActionClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule74ActionCommand, [&] { PumpLoads(); }));
    // Until checks before it pumps, so no further frame runs between lastStep reaching 6 and the
    // timer's cancellation. A timer step in between would make the hand count fall short of 26.
    ASSERT_TRUE(Until([&] { return window->lastStep == 6; })) << "no next step";
    // The timer runs the flip; here it is stepped by hand.
    window->CancelInvoke();
    int32_t steps = 0;
    // lastStep is already 6 while the cards still turn, so it cannot tell when the state is drawn.
    // The button's text can: it changes from the pending to the normal wording on the redraw.
    while (window->actionButton->GetText() != framework::TextTable::GetText(n::kModule74TextActionNormal) &&
           steps < 40) {
        window->FlipStep();
        ++steps;
    }
    EXPECT_EQ(steps, 26) << "the state is drawn when the flip ends";
    EXPECT_FALSE(window->costLabel->gameObject()->activeSelf());
    EXPECT_EQ(window->seal->GetSpriteName(), n::kModule74SealSprite);
    // The model may arrive some frames after the redraw, so it is waited for with the loader
    // ticking.
    ASSERT_TRUE(Until([&] { return bool(window->model); })) << "no effect model";
    EXPECT_TRUE(window->texture);
    for (const char* part : {n::kModule74ModelChildA, n::kModule74ModelChildB}) {
        engine::Transform* child = window->model->transform()->Find(part);
        ASSERT_NE(child, nullptr) << part;
        auto renderer = child->gameObject()->GetComponent<engine::Renderer>();
        ASSERT_TRUE(renderer) << part;
        // Compares the pointers, so both parts must share the one texture object the window holds;
        // an equal copy would fail.
        EXPECT_EQ(renderer->material()->mainTexture().get(), window->texture.get()) << part;
    }
    window->Close();
    EXPECT_FALSE(window->model) << "closing takes the model away";
}

TEST_P(Module74OnTheServer, OtherNamesDoNothingAndAClosedWindowHearsNoState) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // The command is run by hand with a name that is neither of the module's requests, so it has
    // to check the name before it sends anything.
    Module74Command command;
    framework::Notification other("Module74Unknown");
    command.Execute(other);
    Pump(10);
    EXPECT_TRUE(server.FramesOf(n::kModule74InfoCommand).empty());
    EXPECT_TRUE(server.FramesOf(n::kModule74ActionCommand).empty());
    // Opened without waiting for a state, so info is still null when the window closes. The state
    // sent afterwards would set it if the closed window were still listening.
    auto* window = OpenWindow<Module74Window>(n::kModule74WindowName);
    ASSERT_NE(window, nullptr);
    window->Close();
    framework::Send(AppFacade::Instance(), Module74Note::InfoReceived,
                    std::shared_ptr<const net::Msg0686>(std::make_shared<net::Msg0686>()));
    EXPECT_EQ(window->info, nullptr);
}

// Runs the tests above once per backend. Without an instantiation the bodies of a TEST_P suite are
// not run.
INSTANTIATE_TEST_SUITE_P(Backends, Module74OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
