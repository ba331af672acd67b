// The model viewer end to end against the development game server: the
// window asks for the state and shows its first six entries, the action
// flag and a highlight on the first two cells (replaced, not added, by the
// next state); the class model and the backdrop load from the development
// bundles and a mouse drag on the model turns it; the action goes out and
// its reply closes the window, whose handle then clears; a failed state
// reply changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/scene/Transform.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/modelviewer/ModelViewerNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Plays a window through a full exchange with a scripted server, from the state request to the
// action that closes it. StateScript writes the script: seven items, the first being
// {"1":0,"2":200001,"3":1} and the last having id 200007, one detail item and an action flag,
// under the given result code. The fixture supplies the player, the proxy and the data path, all
// of which must be ready before the window opens. Each test connects to its server, starts
// recording the state notification and then opens the window, which sends the request by itself.
// Code 0 leads to a filled window, and -4 must leave it empty.
std::string StateScript(int code) {
    std::string items;
    for (int i = 0; i < 7; ++i)
        items += std::string(i ? "," : "") + "{\"1\":" + std::to_string(i) + ",\"2\":20000" + std::to_string(i + 1) +
                 ",\"3\":" + std::to_string(i + 1) + "}";
    return "on message 11401801\n  reply Msg0508 " + std::to_string(code) + " items=[" + items +
           "] detailItem={\"1\":9,\"2\":200001} actionFlag=1\n"
           "on message 11401802\n  send 11401802 0\n";
}

class ModelViewerOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        // Points loads at the development data; Unregister empties the path again, because it is
        // an application-wide setting.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        auto player = std::make_shared<framework::LocalPlayerData>();
        player->Field6 = 1;
        framework::DataManager::Instance().LocalPlayer = player;
        RegisterModelViewer();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<ModelViewerProxy>()); }
    // Takes out the mediator as well as the proxy, although Register and RegisterProxies name just
    // the proxy, so neither stays in the facade for the next test.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(ModelViewerProxy::NAME);
        AppFacade::Instance().RemoveMediator(ModelViewerMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::Application::SetPersistentDataPath("");
    }
};

}  // namespace

TEST_P(ModelViewerOnTheServer, TheStateFillsSixCellsAndTheActionClosesTheWindow) {
    support::ModuleServer server(DEVSERVER_PATH, StateScript(0));
    Connect(server);
    // The recorder must exist before the window opens, since opening it triggers the request whose
    // answer is counted.
    support::NotificationRecorder recorder({ModelViewerNote::StateReceived.Name()});
    ModelViewerWindow* window = OpenWindow<ModelViewerWindow>(n::kModelViewerWindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModelViewerStateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    // The state request has no body, so an empty payload is the correct one.
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; })) << "no state";
    // Pumping alone does not finish these loads here, so the resource loader is ticked in the same
    // loop.
    ASSERT_TRUE(support::RunUntil([&] { return window->model && window->backdrop; },
                                  [&] {
                                      Pump();
                                      framework::ResourceLoader::Instance().Tick();
                                  }))
        << "the 3D objects load";
    // A separate wait, because the attachment may arrive after the model. It dereferences the
    // model, which is allowed since the wait above has asserted that it exists.
    ASSERT_TRUE(support::RunUntil([&] { return window->model->transform()->Find(n::kModelViewerAttachment1); },
                                  [&] {
                                      Pump();
                                      framework::ResourceLoader::Instance().Tick();
                                  }))
        << "the class's attachment is the asset of its own name";
    Pump(4);

    EXPECT_EQ(ModelViewerWindow::Instance(), window);
    EXPECT_TRUE(window->actionHighlighted);
    ASSERT_TRUE(window->actionButton);
    EXPECT_TRUE(window->actionButton->IsSelected()) << "the action shows its selected look while it can be taken";
    EXPECT_EQ(window->entries.size(), 7u);
    ASSERT_EQ(window->itemCells.size(), 6u) << "six cells for seven entries";
    // Both come from the script's detail item: its field 2 becomes the id, kept as text, and its
    // field 1 becomes the value 9.
    EXPECT_EQ(window->featuredItemId, "200001");
    EXPECT_EQ(window->featuredValue, 9);
    EXPECT_EQ(window->highlights.size(), 2u);
    // The count is taken before the same state is shown again; an equal count afterwards means
    // that the old objects left the list when the new ones were added.
    const size_t shown = window->shownObjects.size();
    window->ShowState(window->state);
    EXPECT_EQ(window->highlights.size(), 2u) << "a new state replaces the two highlights";
    EXPECT_EQ(window->shownObjects.size(), shown);
    EXPECT_EQ(window->model->transform()->parent()->gameObject()->name(), n::kModelViewerPickName);
    support::CompareWithGolden(GoldenDir(), "modelviewer_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Dragging is switched on by hand, which leaves out the hit on the model. The window starts at
    // angle 0, so one left move gives 5, applied here to the x axis.
    window->dragging = true;
    window->OnMouse(false, true, -1);
    EXPECT_EQ(window->angle, 5) << "a left drag turns by +5";
    EXPECT_NEAR(window->model->transform()->localEulerAngles().x, 5, 0.01);

    // The script answers the action with a message of the same number, and that answer closes the
    // window. The raw pointer must not be used after the last wait.
    window->OnActionClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModelViewerActionCommand, [&] { Pump(); })) << "no action request";
    ASSERT_TRUE(RunUntil([&] { return ModelViewerWindow::Instance() == nullptr; })) << "the action closes the window";
}

TEST_P(ModelViewerOnTheServer, AFailedStateReplyChangesNothing) {
    // The reply has the same items and flag as the good one and differs in the code alone, so the
    // code must be what keeps the window empty.
    support::ModuleServer server(DEVSERVER_PATH, StateScript(-4));
    Connect(server);
    support::NotificationRecorder recorder({ModelViewerNote::StateReceived.Name()});
    ModelViewerWindow* window = OpenWindow<ModelViewerWindow>(n::kModelViewerWindowName);
    ASSERT_TRUE(server.WaitForFrame(n::kModelViewerStateCommand, [&] { Pump(); }));
    // A failed reply gives no signal to wait for, so a fixed number of pumps gives it time to
    // arrive and be ignored before the checks.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_FALSE(window->actionHighlighted);
    EXPECT_TRUE(window->entries.empty());
    // Closing by hand clears the instance at once, with no pump between the two lines.
    window->Close();
    EXPECT_EQ(ModelViewerWindow::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, ModelViewerOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
