// The login panel: the first screen of the login front end. It remembers
// the last account, hands the account to the server selection window on a
// click while it is ready, and answers a failed connection of the front end
// with a dialog whose only button quits.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace boot {

class LoginPanel : public engine::MonoBehaviour {
public:
    // The editor's platform code: the account comes from the session there.
    static constexpr int32_t kEditorPlatform = 7;
    // PassAccount runs this long after a click that found no window yet.
    static constexpr float kPassAccountDelay = 0.2f;
    static constexpr const char* kPassAccountMethod = "PassAccount";
    // The text inputs: 200 x 30 each.
    static constexpr int32_t kInputWidth = 200, kInputHeight = 30;
    static constexpr int32_t kAccountLimit = 1000;

    // The login front end's atlas (LoginAssets): set by the login scene's
    // root once the scene's bundle is in.
    static inline engine::Handle<uikit::UISpriteAtlas> sharedAtlas;
    // Set while that bundle is on its way: the screens drawn with the atlas
    // wait for it.
    static inline bool atlasPending = false;
    static inline engine::Handle<LoginPanel> instance;
    // SDKInterface.ApplyLoginResult with no login text (it builds the session's
    // server-list query): set by the start-up side; logged while unset.
    static inline std::function<void()> applyLoginResult;

    engine::Handle<engine::GameObject> serverWindowObject;
    engine::Handle<uikit::UIAtlasSprite> loginButton;
    engine::Handle<uikit::UILabel> accountLabel;
    engine::Handle<uikit::UILabel> passwordLabel;
    engine::Handle<uikit::UILabel> hintLabel;
    bool ready = false;
    // The session user id when the panel was made (only tested for none).
    std::optional<std::string> sessionAccountAtCreation;

    LoginPanel();

    // Builds the panel under parent (once; later calls re-activate it).
    static engine::Handle<LoginPanel> Show(engine::GameObject* parent);
    // The same under the login scene's screens (the login root shown), as
    // the title screen opens it.
    static engine::Handle<LoginPanel> Show();

    void OnReady(const engine::Value&);
    void OnConnectFailed(const engine::Value&);
    void OnIgnoredMessage(const engine::Value&) {}
    void OnLoginClicked(engine::GameObject* sender = nullptr);
    void PassAccount();
    static void QuitApplication();
    static void ApplyAtlas(engine::Transform* root);

protected:
    // The account input (the object its label sits on).
    uikit::UIInput* AccountInput() const;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// The game's own account-login panel as the title screen knows it: its
// shared skin atlas is sharedAtlas.
using AccountLoginPanel = LoginPanel;

}  // namespace boot
