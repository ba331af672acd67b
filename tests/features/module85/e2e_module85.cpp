// Module85 end to end against the development game server: the track window
// asks for the progress and shows it (markers, level name, captions); a
// failed price reply brings no price; a step and the start go out byte for
// byte and their replies land on the panel; the collection window pages the
// list, selects the active model, and switches it off or activates another.
#include <cmath>
#include <map>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/MouseEvents.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/module85/Module85.h"
#include "features/module85/Module85Data.h"
#include "features/module85/Module85ModelWindow.h"
#include "features/module85/Module85Names.h"
#include "features/module85/Module85Window.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0095.h"
#include "net/messages/Msg0839.h"
#include "net/messages/Msg1133.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Runs the module's windows against a scripted development server and checks both directions: the
// bytes the client sends and what the windows show once the replies arrive. Each server test
// writes the script first, connects, opens a window and then pumps frames until an expected
// message or state turns up. The fixture supplies the config tables, registers the module and its
// proxy, and clears the statics the windows share, namely the selected and active ids, the
// selection frame and the stored data. The last test needs no server and drives the popup and the
// stats window directly. The whole suite runs once for each rendering backend.
class Module85OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule85TableName, ConfigCache::kNames[0]}; }
    void Register() override {
        Module85Data::ResetForTests();
        // These are class statics and outlive a window, so ids chosen in an earlier test would
        // otherwise decide the first selection of the next one.
        Module85ModelWindow::SelectedId = Module85ModelWindow::ActiveId = 0;
        // The frame is one object that moves between cells; an old handle would point into a
        // window of the previous test.
        Module85ModelCell::SelectionFrame = {};
        RegisterModule85();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module85Proxy>()); }
    // Takes back what registration added to the facade, which is shared by the whole process, so
    // the next test registers against an empty slate.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module85Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module85Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module85ModelMediator::NAME);
        Module85Data::ResetForTests();
    }
};

using support::DevResources;

// Builds the list as JSON for the server script: seven models with ids from 600000001, the first
// three owned. Seven is one more than a page holds, which forces a second page.
std::string ModelList() {
    std::string models;
    for (int i = 0; i < 7; ++i) {
        // The comma goes before every element but the first, because JSON allows none after the
        // last.
        if (i) models += ",";
        models += "{\"1\":" + std::to_string(600000001 + i) + ",\"2\":" + (i < 3 ? "true" : "false") + ",\"3\":1}";
    }
    return "[" + models + "]";
}

}  // namespace

TEST_P(Module85OnTheServer, TheTrackShowsTheProgressAndSendsTheStepAndTheStart) {
    // The price query is answered with the error code -3 although the reply carries an amount,
    // which lets the test tell a failed reply from a good one. The step reply raises the level
    // from 5 to 6, so its arrival can be seen on the panel.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule85InfoCommand\n"
                                 "  reply Msg0094 0 level=5 state=0 modelId=600000001 value4=0\n"
                                 "on message 604\n  reply Msg0605 -3 ownedAmount=9\n"
                                 "on message 95\n  expect Msg0095 payKind=0\n  reply Msg0096 0 result=1 level=6\n"
                                 "on message kModule85StartCommand\n  send kModule85StartReplyId 0\n");
    Connect(server);
    // The recorder has to listen before the window opens, since the price query goes out without
    // any click.
    support::NotificationRecorder prices({PriceQueryNote::PriceQueryResult.Name()});
    Module85Window* window = OpenWindow<Module85Window>(n::kModule85WindowName);
    ASSERT_NE(window, nullptr);
    // The callback keeps the client's frames running during the wait; without it nothing would be
    // sent or received.
    auto info = server.WaitForFrame(n::kModule85InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(info);
    // The info request has no body; the command id alone is the question.
    EXPECT_EQ(info->payloadHex, "");
    ASSERT_TRUE(window->panel);
    Module85Panel& panel = *window->panel;
    ASSERT_TRUE(RunUntil([&] { return panel.progress.level == 5; })) << "no progress";
    ASSERT_TRUE(server.WaitForFrame(604, [&] { Pump(); })) << "no price query";
    // That something does not happen cannot be waited for, so ten frames give the failed reply
    // time to arrive and be handled.
    Pump(10);
    EXPECT_TRUE(prices.entries.empty()) << "a failed price reply carries no price";
    EXPECT_FALSE(panel.priceRecord);
    EXPECT_EQ(Module85Data::SharedLevel, 5);
    EXPECT_EQ(panel.litMarkers, 5);
    for (int32_t i = 0; i < 9; ++i) {
        // Markers 3 and 6 are the big ones. At level 5 indices 0 to 4 are lit, so marker 3 covers
        // the big lit sprite and marker 6 the big unlit one.
        const bool big = i == 3 || i == 6, lit = i < 5;
        EXPECT_EQ(panel.markers[size_t(i)]->GetSpriteName(),
                  big ? (lit ? n::kModule85BigMarkerLitSprite : n::kModule85BigMarkerSprite)
                      : (lit ? n::kModule85MarkerLitSprite : n::kModule85MarkerSprite))
            << i;
    }
    // Level 5 reads as stage 1, step 5.
    EXPECT_EQ(panel.levelLabel->GetText(), "1阶5级");
    EXPECT_EQ(panel.statNameLabels[7]->GetText(), "速度：120") << "the caption, then the level's value";
    EXPECT_EQ(panel.statValueLabels[7]->GetText(), "+8") << "what the next level adds";
    EXPECT_EQ(panel.autoButton->GetText(), "开始修炼");
    EXPECT_EQ(panel.itemCount, 1);
    // The picture is taken here, while the panel still shows level 5; the step below changes
    // markers and captions.
    support::CompareWithGolden(GoldenDir(), "module85_window", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    panel.OnAdvanceClick(nullptr);
    panel.OnAdvanceClick(nullptr);  // within the wait: no second request
    auto step = server.WaitForFrame(95, [&] { Pump(); });
    ASSERT_TRUE(step);
    // The expected body is encoded from the message class itself, so the comparison covers the
    // wire format and not just the field value.
    net::Msg0095 expected;
    expected.payKind = 0;
    EXPECT_EQ(step->payloadHex, features::test::HexOf(expected));
    ASSERT_TRUE(RunUntil([&] { return panel.progress.level == 6; })) << "no step result";
    EXPECT_TRUE(panel.canAdvance);
    // Counted only after the reply has landed, by which time a request from the second click would
    // have reached the server too.
    EXPECT_EQ(server.FramesOf(95).size(), 1u);

    panel.OnAutoClick(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule85StartCommand, [&] { Pump(); }));
    // The caption turns from start to stop only when the start reply arrives, so it serves as the
    // sign that the reply was handled.
    ASSERT_TRUE(RunUntil([&] { return panel.autoButton->GetText() == "停止修炼"; })) << "no start reply";

    // Turning the track to the next model and back loads the first model a
    // second time; each load gives its bundle back once the model is made.
    auto bundle = [](int32_t id) {
        return framework::AssetPaths::BundlePath(std::to_string(id), n::kModule85ModelFolder);
    };
    DevResources resources;
    // One click forward and one back: the panel ends on the model it started with, after both
    // models have been loaded.
    for (auto* arrow : {&panel.nextArrow, &panel.prevArrow}) {
        // The old pointer is only compared, never followed, because the object behind it may be
        // gone once the new model is in place.
        const engine::GameObject* before = panel.model.get();
        panel.OnArrowClick((*arrow)->gameObject());
        ASSERT_TRUE(RunUntil(DevResources::Loading([&] { return panel.model && panel.model.get() != before; })))
            << "no model load";
    }
    EXPECT_EQ(panel.shownModelId, 600000001);
    window->Close();
    Pump(3);
    // Checked a few frames after the close for both ids; a load that did not give its bundle back
    // would still show as loaded here.
    for (int32_t id : {600000001, 600000002})
        EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(bundle(id))) << id << " stays loaded after the close";
}

TEST_P(Module85OnTheServer, TheDevelopmentModelsWearTheirPartsAndEffectsAndTurnWhenDragged) {
    // Every model of the track has a pick child and a dress in the shared
    // table: its parts, its effects and the first levels that show it plain.
    const framework::JsonValue* track =
        ui::ConfigPath::GetNode(framework::ConfigTables::Instance().Get(n::kModule85TableName).get(), "trackModel");
    ASSERT_TRUE(track && track->IsObject());
    // Walks the development table itself, so a model added to the track without its parts, effects
    // or first effect level fails by name.
    for (const auto& [stage, id] : track->AsObject()) {
        const std::string key = ui::ConfigPath::TextOf(id);
        for (const char* suffix : {n::kModule85EffectsSuffix, n::kModule85PartsSuffix})
            EXPECT_TRUE(ui::ConfigPath::GetNode(ConfigCache::Table1(), key + suffix)) << key << suffix;
        EXPECT_TRUE(ui::ConfigPath::GetNode(ConfigCache::Table1(), key + n::kModule85FirstEffectSuffix)) << key;
    }

    // Level 16 is past the first three levels of model 600000002 (13 to 15).
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule85InfoCommand\n"
                                 "  reply Msg0094 0 level=16 state=0 modelId=600000002 value4=0\n");
    Connect(server);
    DevResources resources;
    Module85Window* window = OpenWindow<Module85Window>(n::kModule85WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule85InfoCommand, [&] { Pump(); }));
    ASSERT_TRUE(window->panel);
    Module85Panel& panel = *window->panel;
    // Model and effect arrive through separate loads, and the effect hangs on the model, so both
    // have to be there before the checks.
    ASSERT_TRUE(RunUntil(DevResources::Loading([&] { return panel.model && !panel.effectObjects.empty(); })))
        << "no model with its effect";
    EXPECT_EQ(panel.shownModelId, 600000002);
    engine::Transform* crest = panel.model->transform()->Find("Crest");
    ASSERT_NE(crest, nullptr);
    EXPECT_TRUE(crest->gameObject()->activeSelf()) << "the part is shown past the first levels";
    // The effect hangs under the anchor its table entry names, a nested child of the model, and
    // not under the model's root.
    EXPECT_EQ(panel.effectObjects[0]->transform()->parent(), panel.model->transform()->Find("Body/Saddle"));

    // A press on the model picks its pick child; a drag to the right turns it.
    engine::Transform* pick = panel.model->transform()->Find(n::kModule85PickName);
    ASSERT_NE(pick, nullptr);
    // The UI root's camera takes the events, as the running client's does.
    engine::Camera* uiCamera = uikit::UITools::FindCameraForLayer(panel.gameObject()->layer());
    ASSERT_NE(uiCamera, nullptr);
    // A camera that already handles UI events is left alone; adding the component again would give
    // it two receivers.
    if (!uiCamera->gameObject()->GetComponent<uikit::UICamera>())
        uiCamera->gameObject()->AddComponent<uikit::UICamera>();
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    // The points below are projected with this camera, so it must be the same one that later casts
    // the press.
    ASSERT_EQ(camera, uiCamera);
    // The press is aimed at the projected position of the pick child, so the test does not depend
    // on the window size or the model's place.
    const engine::Vector3 at3 = camera->WorldToScreenPoint(pick->position());
    const engine::Vector2 at(at3.x, at3.y);
    const auto mouse = support::PushMouse;
    const engine::Quaternion before = pick->localRotation();
    // The pointer moves to the spot first, so the press does not begin from an earlier position.
    mouse(engine::InputEvent::Type::MouseMove, at);
    mouse(engine::InputEvent::Type::MouseDown, at);
    Pump();
    ASSERT_TRUE(panel.dragging) << "the press missed the pick child";
    EXPECT_EQ(panel.dragTarget.get(), pick->gameObject());
    mouse(engine::InputEvent::Type::MouseMove, engine::Vector2(at.x + 20, at.y));
    Pump();
    // Fixed steps of 5 degrees about the child's own up axis.
    const float turned = engine::Quaternion::Angle(before, pick->localRotation());
    EXPECT_GE(turned, 5 - 1e-2);
    // The number of steps depends on how many frames handled the drag, so any multiple of 5 is
    // accepted: the remainder is the distance to the nearest one, 15.004 giving 0.004. Zero would
    // pass as well, which is why the line before asks for at least one step.
    EXPECT_NEAR(std::remainder(turned, 5.0f), 0, 1e-2);
    const engine::Vector3 up = pick->localRotation() * engine::Vector3(0, 1, 0);
    // If the up axis still points up after the drag, the turn was about that axis alone and the
    // model did not tilt.
    EXPECT_NEAR(up.y, 1, 1e-4);
    mouse(engine::InputEvent::Type::MouseUp, engine::Vector2(at.x + 20, at.y));
    Pump();
    // Taken after the release has been handled, so that a last step during that frame is not
    // mistaken for a turn with the button up.
    const engine::Quaternion released = pick->localRotation();
    mouse(engine::InputEvent::Type::MouseMove, engine::Vector2(at.x + 40, at.y));
    Pump();
    EXPECT_LT(engine::Quaternion::Angle(released, pick->localRotation()), 1e-2) << "turned with the button up";
    window->Close();
    Pump(3);
}

TEST_P(Module85OnTheServer, TheCollectionPagesTheListAndSwitchesTheActiveModel) {
    // The active model is the second one and no model is new, which keeps the selected id and the
    // active id apart in the checks below.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule85ModelListCommand\n  reply Msg0838 0 level=2 "
                                 "progressValue=15 models=" +
                                     ModelList() +
                                     " activeId=600000002 newId=0\n"
                                     "on message 839\n  expect Msg0839 modelId=600000001\n"
                                     "  reply Msg0852 0 activeId=600000001\n");
    Connect(server);
    auto* window = OpenWindow<Module85ModelWindow>(n::kModule85ModelWindowName);
    ASSERT_NE(window, nullptr);
    auto list = server.WaitForFrame(n::kModule85ModelListCommand, [&] { Pump(); });
    ASSERT_TRUE(list);
    EXPECT_EQ(list->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return window->listData != nullptr; })) << "no list";
    Pump(10);
    EXPECT_EQ(window->pageCount, 2) << "seven models: 6 + 1";
    // With no new model the selection goes to the first owned entry, even though the active model
    // is another owned one.
    EXPECT_EQ(Module85ModelWindow::SelectedId, 600000001) << "the first owned model";
    EXPECT_EQ(Module85ModelWindow::ActiveId, 600000002);
    ASSERT_TRUE(Module85ModelCell::SelectionFrame) << "the active model's cell took the frame";
    // Cells are numbered from 0, so the suffix 1 is the second model, 600000002.
    EXPECT_EQ(Module85ModelCell::SelectionFrame->transform()->parent()->gameObject()->name(),
              std::string(n::kModule85CellName) + "1");
    EXPECT_EQ(window->levelLabel->GetText(), "等级2");
    // The button offers to use the model, because the selected one is not the active one.
    EXPECT_EQ(window->actionButton->GetText(), "使用");
    EXPECT_FALSE(window->prevButton->IsEnabled());
    EXPECT_TRUE(window->nextButton->IsEnabled());
    // Each cell shows its model's picture, grey when it is not owned, and
    // the marker on an owned, untimed model in use.
    std::map<int32_t, Module85ModelCell*> cells;
    // Inactive children are included, so that the cell on the second page is found too; otherwise
    // the count of seven could not be reached.
    for (auto& cell : window->gameObject()->GetComponentsInChildren<Module85ModelCell>(true))
        if (cell->data) cells[cell->data->modelId] = cell.get();
    ASSERT_EQ(cells.size(), 7u);
    // One owned and one unowned model are enough to cover both pictures and both states of the
    // marker.
    for (const auto& [id, owned] : std::vector<std::pair<int32_t, bool>>{{600000001, true}, {600000004, false}}) {
        ASSERT_TRUE(cells[id]->modelImage) << id;
        EXPECT_EQ(cells[id]->modelImage->GetSpritePath(), Module85ImagePath(Module85ModelImage(id, owned)));
        EXPECT_EQ(cells[id]->activeMarker->gameObject()->activeSelf(), owned) << id;
        EXPECT_EQ(cells[id]->nameLabel->gameObject()->name(), n::kModule85CellNameLabel);
    }
    EXPECT_EQ(Module85ModelImage(600000004, false), "600000004_off");
    // The cards' one-pixel frame edges come from the packed skin, whose
    // sprites the two backends sample half a texel apart: a wider share of
    // pixels may differ.
    support::CompareWithGolden(GoldenDir(), "module85_model_window", {8, 0.03}, support::GoldenWriter::SoftwareOnly);

    // Another model than the active one: the activation goes out and the
    // reply turns the caption.
    window->OnButton(window->actionButton->gameObject());
    auto select = server.WaitForFrame(839, [&] { Pump(); });
    ASSERT_TRUE(select);
    net::Msg0839 activate;
    activate.modelId = 600000001;
    EXPECT_EQ(select->payloadHex, features::test::HexOf(activate));
    // An activation waits for the server: the active id changes with the reply and not with the
    // click.
    ASSERT_TRUE(RunUntil([&] { return Module85ModelWindow::ActiveId == 600000001; }));
    EXPECT_EQ(window->actionButton->GetText(), "取消使用");
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0839 ok"}));
    // On the active model the button switches it off at once.
    window->OnButton(window->actionButton->gameObject());
    ASSERT_TRUE(server.WaitForFrame(n::kModule85DeactivateCommand, [&] { Pump(); }));
    // No reply is scripted for this command, so the id and the caption can only have been changed
    // by the client itself.
    EXPECT_EQ(Module85ModelWindow::ActiveId, 0);
    EXPECT_EQ(window->actionButton->GetText(), "使用");
    // A cell's selection reaches the window through its notification.
    framework::Send(AppFacade::Instance(), Module85Note::ModelSelect, 600000003);
    EXPECT_EQ(Module85ModelWindow::SelectedId, 600000003);
    window->OnButton(window->nextButton->gameObject());
    // Pages count from 0; page 1 is the last of two, hence the disabled next button.
    EXPECT_EQ(window->currentPage, 1);
    EXPECT_FALSE(window->nextButton->IsEnabled());
    window->Close();
}

TEST_P(Module85OnTheServer, ThePopupAndTheStatsWindowOpenAsWindowsAndStartFreshOnEveryShow) {
    DevResources resources;
    // The count is a static of the window manager, so every check below is made relative to its
    // value at the start.
    const int32_t shownBefore = ui::WindowManager::openCount;
    Module85NewModelPopup* popup = Module85NewModelPopup::Instance();
    popup->OpenFor(600000002);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(ui::WindowManager::openCount, shownBefore + 1) << "the popup is shown as a window";
    ASSERT_TRUE(popup->GetParentTransform());
    EXPECT_EQ(popup->GetParentTransform()->localPosition().z, -500);
    ASSERT_TRUE(popup->content);
    // GetText returns the raw string with its colour tags, so the tags belong to the expected
    // value.
    EXPECT_EQ(popup->caption->GetText(), "预览：[ffe066]白虎[-]");
    EXPECT_EQ(popup->caption->gameObject()->name(), n::kModule85PopupCaptionName);
    ASSERT_TRUE(popup->previewCamera);
    // Clearing only depth keeps the interface already on screen, and the camera's depth of 1 draws
    // the model after cameras with a lower one.
    EXPECT_EQ(popup->previewCamera->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_TRUE(popup->previewCamera->orthographic());
    EXPECT_EQ(popup->previewCamera->depth(), 1.0f);
    // A mask of 1 has only bit 0 set, so the camera draws layer 0 and nothing else.
    EXPECT_EQ(popup->previewCamera->cullingMask(), 1);
    ASSERT_TRUE(popup->nameImage);
    EXPECT_EQ(popup->nameImage->GetSpritePath(), Module85ImagePath("600000002_name"));
    // The model's two configured effects hang under its anchors.
    ASSERT_TRUE(RunUntil(DevResources::Loading([&] { return bool(popup->model->modelInstance); })))
        << "the model loads";
    EXPECT_EQ(popup->loadedPaths.size(), 3u) << "model and two effects";
    EXPECT_TRUE(popup->model->modelInstance->transform()->Find("Body/Saddle")->childCount() > 0);
    // Shown again without a close in between: the content must be replaced by the new model's, not
    // added to the old.
    popup->OpenFor(600000003);
    Pump(3);
    EXPECT_EQ(popup->caption->GetText(), "预览：[ffe066]朱雀[-]");
    EXPECT_EQ(popup->gameObject()->GetComponentsInChildren<engine::Camera>(true).size(), 1u)
        << "a second show leaves no second camera";
    EXPECT_EQ(ui::WindowManager::openCount, shownBefore + 1) << "a second show is no second window";

    Module85LevelStatsWindow* stats = Module85LevelStatsWindow::Instance();
    stats->OpenFor(3);
    EXPECT_TRUE(stats->IsOpen());
    EXPECT_EQ(ui::WindowManager::openCount, shownBefore + 2);
    // The rows are not built by the time OpenFor returns, so the test pumps frames until all seven
    // are there.
    ASSERT_TRUE(RunUntil([&] { return stats->nameLabels.size() == 7; })) << "the stats window builds";
    EXPECT_EQ(stats->GetPanelDepth(), Module85LevelStatsWindow::kPanelDepth);
    EXPECT_EQ(stats->GetParentTransform()->localPosition().z, -600);
    EXPECT_EQ(stats->rowImages.size(), 7u);
    EXPECT_EQ(stats->nameLabels[0]->GetText(), "攻击：30");
    EXPECT_EQ(stats->valueLabels[6]->GetText(), "46") << "the next level's values";
    // The same level once more: rows added to the old ones would make fourteen, and a value
    // appended to a kept caption would show 30 twice.
    stats->OpenFor(3);
    Pump(3);
    ASSERT_EQ(stats->nameLabels.size(), 7u);
    EXPECT_EQ(stats->rowImages.size(), 7u);
    EXPECT_EQ(stats->nameLabels[0]->GetText(), "攻击：30") << "no earlier values left in the names";
    // Level 20 is the last in the table. Its own values still appear, while the column for the
    // next level must be emptied of what level 3 left there.
    stats->OpenFor(20);
    Pump(3);
    EXPECT_EQ(stats->nameLabels[1]->GetText(), "防御：201");
    EXPECT_EQ(stats->valueLabels[1]->GetText(), "") << "the top level has no next column";
    EXPECT_EQ(ui::WindowManager::openCount, shownBefore + 2);
    popup->Close();
    stats->Close();
    Pump(3);
    EXPECT_EQ(ui::WindowManager::openCount, shownBefore) << "each close counts its own window once";
    // Closing hides the popup but keeps the instance, so the pointer stays valid here; the picture
    // of the name is dropped with the close.
    EXPECT_EQ(Module85NewModelPopup::Current(), popup) << "the popup stays for the next show";
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->nameImage);
}

// Without this line the parameterised tests above would have no backend to run on and none of them
// would execute.
INSTANTIATE_TEST_SUITE_P(Backends, Module85OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
