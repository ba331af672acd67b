#include "boot/login/LoginPanel.h"

#include "boot/login/LoginNames.h"
#include "boot/login/LoginWidgets.h"
#include "boot/login/ServerSelect.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace boot {

namespace names = login;
using engine::Vector3;
using framework::MessageHandler;
using framework::MessageHub;

namespace {

// A text input of 200 x 30 at (x, y): a label and the field on one object.
engine::Handle<uikit::UIInput> CreateInput(engine::GameObject* parent, const char* name, float x, float y,
                                           int inputType, int limit) {
    auto label = ui::UIFactory::CreateLabel(parent, "", int(x), int(y), 200, 30, 20);
    label->gameObject()->SetName(name);
    label->SetDepth(4);
    auto input = label->gameObject()->AddComponent<uikit::UIInput>();
    input->label = label;
    input->inputType = inputType;
    input->characterLimit = limit;
    auto box = uikit::UITools::AddBoxCollider(label->gameObject());
    if (box) box->SetSize(Vector3(200, 30, 0));
    return input;
}

}  // namespace

engine::Handle<LoginPanel> LoginPanel::Show(engine::GameObject* parent) {
    if (instance) {
        instance->gameObject()->SetActive(true);
        return instance;
    }
    auto panel = ui::UIFactory::AddChildComponent<LoginPanel>(parent, 0, 0, 0);
    panel->gameObject()->SetName(names::objects::kLoginPanel);
    instance = panel;
    auto frame = ui::UIFactory::CreateButton(panel->gameObject(), names::sprites::kPanelFrame, 0, -92);
    frame->SetDimensions(560, 150);
    panel->loginButton = ui::UIFactory::CreateButton(panel->gameObject(), names::sprites::kLoginButton, 8, -82);
    panel->loginButton->gameObject()->SetName(names::objects::kLoginButton);
    panel->loginButton->SetDimensions(532, 114);
    panel->loginButton->SetDepth(1);
    auto box = uikit::UITools::AddBoxCollider(panel->loginButton->gameObject());
    if (box) {
        box->SetCenter(Vector3(132, -8, 0));
        box->SetSize(Vector3(132, 82, 0));
    }
    auto caption = ui::UIFactory::CreateLabel(panel->loginButton->gameObject(), "登录", 105, -8, 100, 30, 24);
    caption->SetDepth(5);
    auto account = CreateInput(panel->gameObject(), names::objects::kAccountInput, -216, -74, 0, 1000);
    auto password = CreateInput(panel->gameObject(), names::objects::kPasswordInput, -216, -111,
                                uikit::UIInput::InputType::Password, 12);
    panel->accountLabel = account->label;
    panel->passwordLabel = password->label;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const float scale = (h > 0 && w / h >= 1.5f) ? h / 640.0f : w / 960.0f;
    engine::Debug::Log("login panel: built (scale " + std::to_string(scale) + ")");
    return panel;
}

void LoginPanel::Awake() {
    MessageHub::AddListener(names::kLoginReadyKey, MessageHandler(this, &LoginPanel::OnReady));
    MessageHub::AddListener(names::kSessionFailedKey, MessageHandler(this, &LoginPanel::OnConnectFailed));
    MessageHub::AddListener(names::kIgnoredKeyA, MessageHandler(this, &LoginPanel::OnIgnoredMessage));
    MessageHub::AddListener(names::kIgnoredKeyB, MessageHandler(this, &LoginPanel::OnIgnoredMessage));
}

void LoginPanel::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void LoginPanel::Start() {
    if (!serverWindowObject) {
        if (auto window = engine::GameObject::Find(names::objects::kServerWindow)) {
            serverWindowObject = window;
            window->SetActive(false);
        }
    }
    engine::Screen::SetSleepTimeout(-1);
    using engine::PlayerPrefs;
    if (accountLabel)
        accountLabel->SetText(PlayerPrefs::HasKey(names::prefs::kLastAccount)
                                  ? PlayerPrefs::GetString(names::prefs::kLastAccount)
                                  : std::string(names::texts::kAccountHint));
    if (passwordLabel)
        passwordLabel->SetText(PlayerPrefs::HasKey(names::prefs::kLastPasswordDisplay)
                                   ? PlayerPrefs::GetString(names::prefs::kLastPasswordDisplay)
                                   : std::string());
    if (accountLabel) {
        if (auto input = accountLabel->gameObject()->GetComponent<uikit::UIInput>())
            input->SetValue(PlayerPrefs::GetString(names::prefs::kLastAccount));
    }
    if (loginButton)
        uikit::UIEventRelay::Get(loginButton->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &LoginPanel::OnLoginClicked);
    ready = true;
    ApplyAtlas(transform());
}

void LoginPanel::ApplyAtlas(engine::Transform* root) {
    if (!sharedAtlas) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (auto sprite = child->gameObject()->GetComponent<uikit::UIAtlasSprite>()) sprite->SetAtlas(sharedAtlas);
        if (child->childCount() > 0) ApplyAtlas(child);
    }
}

void LoginPanel::OnReady(const engine::Value&) { ready = true; }

void LoginPanel::OnConnectFailed(const engine::Value&) {
    ready = false;
    framework::MessageBoxRequest box;
    box.message = names::texts::kConnectFailed;
    box.confirm = framework::GameDelegate(&LoginPanel::QuitApplication);
    box.confirmText = names::texts::kConfirm;
    box.secondText = framework::kDefaultSecondButton;
    framework::services::ShowMessageBox(box);
    MessageHub::RemoveListener(names::kSessionFailedKey);
}

void LoginPanel::QuitApplication() { engine::Application::Quit(); }

void LoginPanel::OnLoginClicked(engine::GameObject*) {
    framework::SoundFacade::PlayWithSetting(names::kClickSound);
    std::string typed;
    if (accountLabel) {
        auto input = accountLabel->gameObject()->GetComponent<uikit::UIInput>();
        typed = input ? input->GetValue() : accountLabel->GetText();
    }
    if (typed.empty()) {
        if (hintLabel) hintLabel->SetText(names::texts::kAccountHint);
        return;
    }
    if (!ready) {
        if (hintLabel) hintLabel->SetText(names::texts::kWaitingHint);
        return;
    }
    using engine::PlayerPrefs;
    if (typed != PlayerPrefs::GetString(names::prefs::kLastAccount)) ServerSelectWindow::accountChanged = true;
    PlayerPrefs::SetString(names::prefs::kLastAccount, typed);
    PlayerPrefs::SetString(names::prefs::kLastPasswordDisplay, passwordLabel ? passwordLabel->GetText() : "");
    framework::services::SetSessionText(session::kUserId, typed);
    gameObject()->SetActive(false);
    if (serverWindowObject) serverWindowObject->SetActive(true);
    if (applyLoginResult)
        applyLoginResult();
    else
        engine::Debug::Log("login panel: no SDK layer to build the login query");
    PassAccount();
}

void LoginPanel::PassAccount() {
    if (!serverWindowObject) return;
    if (auto window = serverWindowObject->GetComponent<ServerSelectWindow>())
        window->account = framework::services::SessionText(session::kUserId).value_or("");
}

void LoginPanel::Update() {
    if (!hintLabel) return;
    const std::string typed = accountLabel ? accountLabel->GetText() : std::string();
    if (typed.empty())
        hintLabel->SetText(names::texts::kAccountHint);
    else if (!ready)
        hintLabel->SetText(names::texts::kWaitingHint);
}

}  // namespace boot
