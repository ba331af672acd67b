#include "boot/login/LoginScene.h"

#include "boot/login/LoginFlow.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/RoleCreation.h"
#include "boot/login/ServerSelect.h"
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

namespace names = login;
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
}  // namespace

LoginSceneObjects BuildLoginScene(const std::filesystem::path& devSkinFolder, bool withPump) {
    LoginSceneObjects s;
    if (!devSkinFolder.empty() && !ui::UIAssets::GetAtlasA()) ui::SkinAtlas::LoadDevSkin(devSkinFolder);
    if (!LoginPanel::sharedAtlas) LoginPanel::sharedAtlas = ui::UIAssets::GetAtlasA();

    auto rootPanel = uikit::UITools::CreateUI(false);
    rootPanel->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    rootPanel->GetScreenRoot()->manualHeight = 640;
    s.uiRoot = engine::Handle<engine::GameObject>(rootPanel->gameObject());
    s.uiRoot->SetName(names::objects::kUIRoot);
    ui::UIRoots::SetUIRoot(s.uiRoot.get());
    if (withPump) s.uiRoot->AddComponent<LoginPump>();

    auto flowObject = Child(s.uiRoot.get(), names::objects::kLoginRoot, 0, 0);
    s.flow = flowObject->AddComponent<LoginFlow>();
    s.loginScreens = Child(flowObject.get(), "LoginScreens", 0, 0);
    s.serverWindowObject = Child(s.loginScreens.get(), names::objects::kServerWindow, 0, 0);
    s.serverWindowObject->SetActive(false);
    auto window = s.serverWindowObject->AddComponent<ServerSelectWindow>();
    window->connector = s.flow.get();
    s.panel = LoginPanel::Show(s.loginScreens.get());
    s.panel->serverWindowObject = s.serverWindowObject;
    window->returnObjectA = engine::Handle<engine::GameObject>(s.panel->gameObject());
    s.flow->loginRoot = s.loginScreens;
    s.flow->serverWindowObject = s.serverWindowObject;

    // The role creation screen (RoleCreationRefs: name field, buttons).
    s.roleCreationObject = Child(flowObject.get(), names::objects::kRoleCreation, 0, 0);
    s.roleCreationObject->SetActive(false);
    s.flow->roleCreationObject = s.roleCreationObject;
    s.stage = engine::GameObject::Create(names::objects::kRoleStage);
    s.stage->SetActive(false);
    s.stage->AddComponent<RoleModelStage>();
    // The name box is the field's touch area, which the panel sizes to
    // kNameBoxWidth x kNameBoxHeight (at the UI scale); its text is centred.
    auto nameBar = Child(s.roleCreationObject.get(), "NameBar", 0, 0);
    auto barSprite = ui::UIFactory::CreateButton(nameBar.get(), names::sprites::kBar, 0, 0);
    barSprite->SetDimensions(names::kNameBoxWidth, names::kNameBoxHeight);
    barSprite->SetDepth(4);
    auto field = ui::UIFactory::CreateLabel(nameBar.get(), "", 0, 0, names::kNameBoxWidth - 10, 30, 24);
    field->SetPivot(uikit::UIElementPivot::Center);
    field->transform()->SetLocalPosition(Vector3(0, 0, 0));
    field->gameObject()->SetName("NameField");
    field->SetDepth(6);
    s.nameField = field->gameObject()->AddComponent<uikit::UIInput>();
    s.nameField->label = field;
    if (auto box = uikit::UITools::AddBoxCollider(field->gameObject()))
        box->SetSize(Vector3(float(names::kNameBoxWidth), float(names::kNameBoxHeight), 0));
    auto dice = ui::UIFactory::CreateButton(nameBar.get(), names::sprites::kButton, names::kNameBoxWidth / 2 + 40, 0);
    dice->SetDimensions(60, 44);
    dice->SetDepth(5);
    dice->gameObject()->SetName("RandomName");
    uikit::UITools::AddBoxCollider(dice->gameObject());
    auto back = ui::UIFactory::CreateButton(s.roleCreationObject.get(), names::sprites::kButton, 0, 0);
    back->gameObject()->SetName("BackButton");
    back->SetDepth(5);
    uikit::UITools::AddBoxCollider(back->gameObject());
    auto backText = ui::UIFactory::CreateLabel(back->gameObject(), "返回", -24, 0, 100, 30, 22);
    backText->SetDepth(6);
    auto create = ui::UIFactory::CreateButton(s.roleCreationObject.get(), names::sprites::kButton, 0, 0);
    create->gameObject()->SetName("CreateButton");
    create->SetDimensions(180, 64);
    create->SetDepth(5);
    if (auto box = uikit::UITools::AddBoxCollider(create->gameObject())) box->SetSize(Vector3(180, 64, 0));
    auto createText = ui::UIFactory::CreateLabel(create->gameObject(), "创建角色", -46, 0, 120, 30, 22);
    createText->SetDepth(6);
    s.errorLabel = ui::UIFactory::CreateLabel(s.roleCreationObject.get(), "", -150, -200, 300, 30, 20);
    s.errorLabel->gameObject()->SetName(names::objects::kCreateErrorLabel);
    s.errorLabel->SetDepth(6);
    s.rolePanel = s.roleCreationObject->AddComponent<RoleCreationPanel>();
    s.rolePanel->loginRoot = s.loginScreens;
    s.rolePanel->stageObject = s.stage;
    s.rolePanel->nameField = s.nameField;
    s.rolePanel->randomNameButton = engine::Handle<engine::GameObject>(dice->gameObject());
    s.rolePanel->backButton = back;
    s.rolePanel->createButton = create;
    s.rolePanel->atlas = LoginPanel::sharedAtlas;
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

void ShowRoleCreation(LoginSceneObjects& scene) {
    if (scene.flow) scene.flow->OnNoRole({});
    if (scene.nameField) scene.nameField->SetValue("逍遥子");
}

}  // namespace boot
