#include "boot/login/LoginScene.h"

#include "boot/login/LoginFlow.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/RoleCreation.h"
#include "boot/login/ServerSelect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace boot {

using engine::Vector3;

void LoginPump::Update() {
    framework::ResourceLoader::Instance().Tick();
    framework::EventChannels::TickFrame();
}

namespace {
engine::Handle<engine::GameObject> Child(engine::GameObject* parent, const char* name, float x, float y) {
    auto go = ui::UIFactory::AddChildAt(parent, x, y, 0);
    go->SetName(name);
    return go;
}

// A sprite of the login atlas made before the atlas is in: its screen gives
// it the atlas when it starts. Sliced, at the size given.
engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* name, const char* sprite, float x,
                                            float y, int width, int height, int depth) {
    auto go = Child(parent, name, x, y);
    auto s = go->AddComponent<uikit::UIAtlasSprite>();
    s->SetSpriteType(uikit::UISpriteType::Sliced);
    s->SetSpriteName(sprite);
    s->SetDimensions(width, height);
    s->SetDepth(depth);
    return s;
}

// A button of the scene: the sprite and a touch area its size.
engine::Handle<uikit::UIAtlasSprite> Button(engine::GameObject* parent, const char* name, const char* sprite, float x,
                                            float y, int width, int height, int depth) {
    auto s = Sprite(parent, name, sprite, x, y, width, height, depth);
    if (auto box = uikit::UITools::AddBoxCollider(s->gameObject()))
        box->SetSize(Vector3(float(width), float(height), 0));
    return s;
}
}  // namespace

LoginSceneObjects BuildLoginScene(const std::filesystem::path& devSkinFolder, bool withPump) {
    LoginSceneObjects s;
    if (!devSkinFolder.empty() && !ui::UIAssets::GetAtlasA()) ui::SkinAtlas::LoadDevSkin(devSkinFolder);

    auto rootPanel = uikit::UITools::CreateUI(false);
    rootPanel->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    rootPanel->GetScreenRoot()->manualHeight = 640;
    s.uiRoot = engine::Handle<engine::GameObject>(rootPanel->gameObject());
    s.uiRoot->SetName(login::objects::kUIRoot);
    ui::UIRoots::SetUIRoot(s.uiRoot.get());
    // The UI camera draws the role stage too, and picks its model.
    if (auto camera = s.uiRoot->GetComponentInChildren<engine::Camera>())
        camera->gameObject()->SetName(login::objects::kStageCamera);
    if (withPump) s.uiRoot->AddComponent<LoginPump>();

    // The login scene's root: it loads the scene's bundle (the login atlas).
    auto flowObject = Child(s.uiRoot.get(), login::objects::kLoginRoot, 0, 0);
    s.flow = flowObject->AddComponent<LoginFlow>();
    s.loginScreens = Child(flowObject.get(), "LoginScreens", 0, 0);
    // The world behind the windows (the login backdrop's panorama): hidden
    // while the server window shows its list, shown again with the login
    // panel when the window closes.
    s.world = engine::GameObject::Create(login::objects::kLoginWorld);
    // The server window (the login panel hides it when it starts) with its
    // popup, the scene's enter and back buttons and its references.
    s.serverWindowObject = Child(s.loginScreens.get(), login::objects::kServerWindow, 0, 0);
    auto popup = Child(s.serverWindowObject.get(), login::objects::kServerPopup, 0, 0);
    Sprite(popup.get(), "PopupFrame", login::sprites::kPopupFrame, 0, 0, kPopupWidth, kPopupHeight, 0);
    auto popupBack = Button(popup.get(), login::objects::kBackButton, login::sprites::kCloseButton, 490, 270,
                            kCloseSize, kCloseSize, 3);
    auto popupEnter = Button(popup.get(), login::objects::kEnterButton, login::sprites::kEnterButton, 122, -236,
                             kEnterWidth, kEnterHeight, 3);
    auto refs = s.serverWindowObject->AddComponent<LoginSceneRefs>();
    refs->SetEnabled(false);
    refs->returnObjectB = s.world;
    refs->enterButton = engine::Handle<engine::GameObject>(popupEnter->gameObject());
    refs->backButton = engine::Handle<engine::GameObject>(popupBack->gameObject());
    auto window = s.serverWindowObject->AddComponent<ServerSelectWindow>();
    window->connector = s.flow.get();
    s.panel = LoginPanel::Show(s.loginScreens.get());
    refs->returnObjectA = engine::Handle<engine::GameObject>(s.panel->gameObject());
    s.flow->loginRoot = s.loginScreens;
    s.flow->serverWindowObject = s.serverWindowObject;

    // The role creation screen (RoleCreationRefs: name field, buttons).
    s.roleCreationObject = Child(flowObject.get(), login::objects::kRoleCreation, 0, 0);
    s.roleCreationObject->SetActive(false);
    s.flow->roleCreationObject = s.roleCreationObject;
    // The role stage lies in the UI (the UI camera draws its model).
    s.stage = Child(s.uiRoot.get(), login::objects::kRoleStage, 0, 0);
    s.stage->SetActive(false);
    s.stage->AddComponent<RoleModelStage>();
    // The name box is the field's touch area, which the panel sizes to
    // kNameBoxWidth x kNameBoxHeight (at the UI scale); its text is centred.
    auto nameBar = Child(s.roleCreationObject.get(), "NameBar", 0, 0);
    Sprite(nameBar.get(), "NameBox", login::sprites::kNameBar, 0, 0, login::kNameBoxWidth, login::kNameBoxHeight, 4);
    auto field = ui::UIFactory::CreateLabel(nameBar.get(), "", 0, 0, login::kNameBoxWidth - 10, 30, 24);
    field->SetPivot(uikit::UIElementPivot::Center);
    field->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // A name of the field's whole length (12 characters at size 24 need
    // about 290 units) is drawn smaller on one line, inside the box and left
    // of the random-name button, rather than growing past them.
    field->SetMultiLine(false);
    field->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    field->SetDimensions(login::kNameBoxWidth - 10, 30);
    field->gameObject()->SetName("NameField");
    field->SetDepth(6);
    s.nameField = field->gameObject()->AddComponent<uikit::UIInput>();
    s.nameField->label = field;
    if (auto box = uikit::UITools::AddBoxCollider(field->gameObject()))
        box->SetSize(Vector3(float(login::kNameBoxWidth), float(login::kNameBoxHeight), 0));
    auto dice = Button(nameBar.get(), "RandomName", login::sprites::kRandomName, login::kNameBoxWidth / 2 + 40, 0,
                       kDiceWidth, kDiceHeight, 5);
    auto back =
        Button(s.roleCreationObject.get(), login::objects::kBackButton, login::sprites::kRoleBack, 0, 0, 155, 61, 5);
    auto create = Button(s.roleCreationObject.get(), "CreateButton", login::sprites::kCreate, 0, 0, kCreateWidth,
                         kCreateHeight, 5);
    s.errorLabel = ui::UIFactory::CreateLabel(s.roleCreationObject.get(), "", -150, -200, 300, 30, 20);
    s.errorLabel->gameObject()->SetName(login::objects::kCreateErrorLabel);
    s.errorLabel->SetDepth(6);
    s.rolePanel = s.roleCreationObject->AddComponent<RoleCreationPanel>();
    s.rolePanel->loginRoot = s.loginScreens;
    s.rolePanel->stageObject = s.stage;
    s.rolePanel->nameField = s.nameField;
    s.rolePanel->randomNameButton = engine::Handle<engine::GameObject>(dice->gameObject());
    s.rolePanel->backButton = back;
    s.rolePanel->createButton = create;
    // The atlas: the login atlas, once the scene's bundle is in.
    return s;
}

const char* const kSampleServerList = R"({"zones": {"1": "一区 青龙", "2": "二区 白虎", "3": "三区 朱雀"},
 "servers": [
  {"zones": "3", "id": "31", "status": 1, "name": "凌霄殿", "openTime": "2026-06-01 10:00:00", "load": 10, "port": 10511, "address": "127.0.0.1", "recommended": 1},
  {"zones": "3", "id": "32", "status": 2, "name": "昆仑墟", "openTime": "2026-06-01 10:00:00", "load": 90, "port": 10511, "address": "127.0.0.1"},
  {"zones": "3", "id": "33", "status": 0, "name": "蓬莱岛", "openTime": "2026-06-01 10:00:00", "load": 0, "port": 10511, "address": "127.0.0.1", "closedText": "维护中"},
  {"zones": "3", "id": "34", "status": -1, "name": "瑶池", "openTime": "2026-07-01 10:00:00", "load": 0, "port": 10511, "address": "127.0.0.1"},
  {"zones": "2", "id": "21", "status": 1, "name": "天机阁", "openTime": "2026-03-01 10:00:00", "load": 30, "port": 10511, "address": "127.0.0.1"},
  {"zones": "1", "id": "11", "status": 2, "name": "青云门", "openTime": "2026-01-01 10:00:00", "load": 99, "port": 10511, "address": "127.0.0.1"}],
 "userId": "sample"})";

namespace {
// Hands the sample list to the window once it is built, and opens its popup.
class SampleListFeeder : public engine::MonoBehaviour {
public:
    engine::Handle<ServerSelectWindow> window;

protected:
    void Update() override {
        if (!window || !window->IsBuilt()) return;
        window->ParseServerList(kSampleServerList);
        window->OpenServerPopup();
        Destroy(this);
    }
};
}  // namespace

void ShowSampleServerSelect(LoginSceneObjects& scene) {
    scene.panel->gameObject()->SetActive(false);
    scene.serverWindowObject->SetActive(true);
    auto window = scene.serverWindowObject->GetComponent<ServerSelectWindow>();
    if (!window) return;
    scene.uiRoot->AddComponent<SampleListFeeder>()->window = window;
}

namespace {
// Shows the role creation screen once the login atlas is in, as the
// no-role signal does.
class RoleCreationOpener : public engine::MonoBehaviour {
public:
    LoginSceneObjects scene;

protected:
    void Update() override {
        if (LoginPanel::atlasPending) return;
        if (scene.flow) scene.flow->OnNoRole({});
        if (scene.nameField) scene.nameField->SetValue("逍遥子");
        Destroy(this);
    }
};
}  // namespace

void ShowRoleCreation(LoginSceneObjects& scene) { scene.uiRoot->AddComponent<RoleCreationOpener>()->scene = scene; }

}  // namespace boot
