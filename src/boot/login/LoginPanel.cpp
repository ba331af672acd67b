/*
 * Builds the single login panel, kept in a static handle, and runs it until the account passes to
 * the server selection window. Show creates the widgets; Awake registers the message listeners;
 * Start fills in the remembered texts, connects the button and applies the atlas. A click stores
 * the account in the preferences and the session, swaps the panel for the server window, and
 * PassAccount then reads the account back from the session. The ready flag gates that click: Start
 * and OnReady set it, a failed connection clears it.
 */
#include "boot/login/LoginPanel.h"

#include "boot/login/LoginFlow.h"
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
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace boot {

using engine::Vector3;
using framework::MessageHandler;
using framework::MessageHub;

LoginPanel::LoginPanel() : sessionAccountAtCreation(framework::services::SessionText(session::kUserId)) {}

// Prefers the login flow's root as parent and activates it first, because a panel under an
// inactive object would not be seen. Without a flow or root it falls back to the UI root.
engine::Handle<LoginPanel> LoginPanel::Show() {
    engine::GameObject* parent = nullptr;
    if (LoginFlow::current && LoginFlow::current->loginRoot) {
        parent = LoginFlow::current->loginRoot.get();
        parent->SetActive(true);
    }
    if (!parent) parent = ui::UIRoots::UIRoot();
    return Show(parent);
}

engine::Handle<LoginPanel> LoginPanel::Show(engine::GameObject* parent) {
    // An existing panel stays under its first parent: the argument is ignored, and neither the
    // widgets nor the UI scale below are set again.
    if (instance) {
        instance->gameObject()->SetActive(true);
        return instance;
    }
    auto panel = ui::UIFactory::AddChildComponent<LoginPanel>(parent, 0, 0, 0);
    panel->gameObject()->SetName(login::objects::kLoginPanel);
    instance = panel;
    // The button's art holds both fields; only its right-hand part (the
    // login button) takes touches. Its atlas comes at the panel's start.
    auto button = ui::UIFactory::AddChildAt(panel->gameObject(), 8, -82, 0);
    button->SetName(login::objects::kLoginButton);
    panel->loginButton = button->AddComponent<uikit::UIAtlasSprite>();
    panel->loginButton->SetSpriteName(login::sprites::kLoginButton);
    panel->loginButton->SetDimensions(532, 114);
    auto box = uikit::UITools::AddBoxCollider(button.get());
    // Relative to the button's origin the touch box spans x 66 to 198 and y -49 to 33, a small
    // part of the 532 x 114 sprite.
    if (box) {
        box->SetCenter(Vector3(132, -8, 0));
        box->SetSize(Vector3(132, 82, 0));
    }
    auto account = ui::UIFactory::CreateTextInput(panel->gameObject(), false, -116, -74, kInputWidth, kInputHeight);
    account->gameObject()->SetName(login::objects::kAccountInput);
    account->characterLimit = kAccountLimit;
    auto password = ui::UIFactory::CreateTextInput(panel->gameObject(), false, -116, -111, kInputWidth, kInputHeight);
    password->gameObject()->SetName(login::objects::kPasswordInput);
    password->inputType = uikit::UIInput::InputType::Password;
    // Only the labels are kept. AccountInput finds the input again through the label's parent, so
    // the label has to stay directly under its input.
    panel->accountLabel = account->label;
    panel->passwordLabel = password->label;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // Wide screens scale by height, narrower ones by width: 1280 x 720 gives 720 / 640 = 1.125,
    // 1024 x 768 gives 1024 / 960, about 1.07. At a ratio of exactly 1.5 both formulas agree. The
    // height test comes first to avoid dividing by zero.
    framework::SceneContext::UiScale = (h > 0 && w / h >= 1.5f) ? h / 640.0f : w / 960.0f;
    return panel;
}

void LoginPanel::Awake() {
    MessageHub::AddListener(login::kLoginReadyKey, MessageHandler(this, &LoginPanel::OnReady));
    MessageHub::AddListener(login::kSessionFailedKey, MessageHandler(this, &LoginPanel::OnConnectFailed));
    MessageHub::AddListener(login::kIgnoredKeyA, MessageHandler(this, &LoginPanel::OnIgnoredMessage));
    MessageHub::AddListener(login::kIgnoredKeyB, MessageHandler(this, &LoginPanel::OnIgnoredMessage));
}

void LoginPanel::OnDestroy() {
    // Compares first, so that destroying some other panel does not clear the handle of the current
    // one.
    if (instance.get() == this) instance = nullptr;
}

void LoginPanel::Start() {
    // A window assigned beforehand is left as it is. One found by name has its references enabled,
    // which BuildLoginScene adds disabled, and is then hidden until a login click shows it.
    if (!serverWindowObject) {
        if (auto window = engine::GameObject::Find(login::objects::kServerWindow)) {
            serverWindowObject = window;
            if (auto refs = window->GetComponent<LoginSceneRefs>()) refs->SetEnabled(true);
            window->SetActive(false);
        }
    }
    engine::Screen::SetSleepTimeout(-1);
    using engine::PlayerPrefs;
    if (int32_t(engine::Application::platform()) != kEditorPlatform) {
        if (accountLabel)
            accountLabel->SetText(PlayerPrefs::HasKey(login::prefs::kLastAccount)
                                      ? PlayerPrefs::GetString(login::prefs::kLastAccount)
                                      : std::string(login::texts::kAccountHint));
        if (passwordLabel)
            passwordLabel->SetText(PlayerPrefs::HasKey(login::prefs::kLastPasswordDisplay)
                                       ? PlayerPrefs::GetString(login::prefs::kLastPasswordDisplay)
                                       : std::string());
        // The input receives the stored preference itself, never the hint that the label may show,
        // since a click takes the input's value as the account.
        if (auto input = AccountInput()) input->SetValue(PlayerPrefs::GetString(login::prefs::kLastAccount));
    } else if (accountLabel) {
        // The copy from creation only decides between session and hint; the text is read afresh,
        // so an id removed in the meantime gives an empty string.
        const std::string account = sessionAccountAtCreation
                                        ? framework::services::SessionText(session::kUserId).value_or("")
                                        : std::string(login::texts::kAccountHint);
        accountLabel->SetText(account);
        if (auto input = AccountInput()) input->SetValue(sessionAccountAtCreation ? account : std::string());
    }
    if (loginButton)
        uikit::UIEventRelay::Get(loginButton->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &LoginPanel::OnLoginClicked);
    // Clicks are accepted from here on without waiting for the ready message, until a connection
    // failure clears the flag.
    ready = true;
    ApplyAtlas(transform());
}

// Null when the label, its parent or the parent's input component is missing; callers have to test
// for it.
uikit::UIInput* LoginPanel::AccountInput() const {
    return accountLabel && accountLabel->transform()->parent()
               ? accountLabel->transform()->parent()->gameObject()->GetComponent<uikit::UIInput>().get()
               : nullptr;
}

// Walks the tree depth first and sets the atlas on the sprites below root, not on root itself.
// While sharedAtlas is unset it changes nothing, so it has to be called again once the atlas is
// in.
void LoginPanel::ApplyAtlas(engine::Transform* root) {
    if (!sharedAtlas || !root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (auto sprite = child->gameObject()->GetComponent<uikit::UIAtlasSprite>())
            sprite->SetAtlas(sharedAtlas.get());
        if (child->childCount() > 0) ApplyAtlas(child);
    }
}

void LoginPanel::OnReady(const engine::Value&) { ready = true; }

void LoginPanel::OnConnectFailed(const engine::Value&) {
    // Cleared before the dialog is requested, so a login click no longer gets past the ready test.
    ready = false;
    framework::MessageBoxRequest box;
    box.message = login::texts::kConnectFailed;
    box.confirm = framework::GameDelegate(&LoginPanel::QuitApplication);
    box.confirmText = login::texts::kConfirm;
    box.secondText = framework::kDefaultSecondButton;
    framework::services::ShowMessageBox(box);
    // One failure is enough: with the listener gone, a repeated message does not open a second
    // dialog from here.
    MessageHub::RemoveListener(login::kSessionFailedKey);
}

void LoginPanel::QuitApplication() { engine::Application::Quit(); }

void LoginPanel::OnLoginClicked(engine::GameObject*) {
    framework::SoundFacade::PlayWithSetting(login::kClickSound);
    std::string typed;
    if (auto* input = AccountInput())
        typed = input->GetValue();
    else if (accountLabel)
        typed = accountLabel->GetText();
    // Tested before ready, so an empty account gets the account hint even while the connection is
    // still awaited.
    if (typed.empty()) {
        if (hintLabel) hintLabel->SetText(login::texts::kAccountHint);
        return;
    }
    if (!ready) {
        if (hintLabel) hintLabel->SetText(login::texts::kWaitingHint);
        return;
    }
    using engine::PlayerPrefs;
    // Has to run before the next line overwrites the saved account, or the two would always match.
    // With "a" saved, typing "b" sets the flag; typing "a" again leaves it as it was.
    if (typed != PlayerPrefs::GetString(login::prefs::kLastAccount)) ServerSelectWindow::accountChanged = true;
    PlayerPrefs::SetString(login::prefs::kLastAccount, typed);
    // Saves what the password label displays, not the input's value; Start puts the same text back
    // into the label.
    PlayerPrefs::SetString(login::prefs::kLastPasswordDisplay, passwordLabel ? passwordLabel->GetText() : "");
    // Must precede applyLoginResult, which works from the session, and PassAccount, which reads
    // the id from there.
    framework::services::SetSessionText(session::kUserId, typed);
    gameObject()->SetActive(false);
    if (serverWindowObject) serverWindowObject->SetActive(true);
    if (applyLoginResult)
        applyLoginResult();
    else
        engine::Debug::Log("login panel: no SDK layer to build the login query");
    // A window object that has no ServerSelectWindow yet gets 0.2 seconds to receive one. With the
    // component present the account is passed at once; with no window object PassAccount simply
    // returns.
    if (serverWindowObject && !serverWindowObject->GetComponent<ServerSelectWindow>())
        Invoke(kPassAccountMethod, kPassAccountDelay);
    else
        PassAccount();
}

// Makes one attempt and does not reschedule itself. A missing session id reaches the window as an
// empty string.
void LoginPanel::PassAccount() {
    if (!serverWindowObject) return;
    if (auto window = serverWindowObject->GetComponent<ServerSelectWindow>())
        window->account = framework::services::SessionText(session::kUserId).value_or("");
}

void LoginPanel::Update() {
    if (!hintLabel) return;
    const std::string typed = accountLabel ? accountLabel->GetText() : std::string();
    // Same precedence as in OnLoginClicked: a missing account is reported before a missing
    // connection.
    if (typed.empty())
        hintLabel->SetText(login::texts::kAccountHint);
    else if (!ready)
        hintLabel->SetText(login::texts::kWaitingHint);
}

}  // namespace boot
