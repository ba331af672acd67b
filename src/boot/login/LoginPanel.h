// The login panel: the first screen of the login front end. It remembers
// the last account, hands the account to the server selection window on a
// click while it is ready, and answers a failed connection of the front end
// with a dialog whose only button quits.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace uikit {
class UISpriteAtlas;
}

namespace boot {

class LoginPanel : public engine::MonoBehaviour {
public:
    // The login front end's atlas (set by the loading side; the development
    // skin until then).
    static inline uikit::UISpriteAtlas* sharedAtlas = nullptr;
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

    // Builds the panel under parent (once; later calls re-activate it).
    static engine::Handle<LoginPanel> Show(engine::GameObject* parent);

    void OnReady(const engine::Value&);
    void OnConnectFailed(const engine::Value&);
    void OnIgnoredMessage(const engine::Value&) {}
    void OnLoginClicked(engine::GameObject* sender = nullptr);
    void PassAccount();
    static void QuitApplication();
    static void ApplyAtlas(engine::Transform* root);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace boot
