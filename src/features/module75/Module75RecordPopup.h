// Module75's record popup: the column of actions that Module75Window shows
// beside a tapped record. Which of its nine buttons show depends on the
// record's kind (the list it came from; 4 is a search result); a button
// runs its action on the record and hides the popup, and the first press
// anywhere else after the popup was filled hides it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Physics.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Window.h"
#include "ui/popup/PopupServices.h"

namespace uikit {
class UIAtlasSprite;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

// What the popup's actions need of other modules, one interface each:
// without one installed that module's action does nothing (and the
// Module81 button stays hidden).
//
// The chat's conversation with the player (the one the shared player menus
// open too).
using IPrivateChatOpener = ui::IPrivateChatOpener;
// Module97's invitation of the player or application to the player's party.
class IPartyInvitation {
public:
    static constexpr const char* kServiceName = "features::IPartyInvitation";
    virtual ~IPartyInvitation() = default;
    virtual void ActOnPlayer(int64_t id) = 0;
};
// Module81's compose window: the player name it starts with, and the server
// switch of its action.
class IModule81Compose {
public:
    static constexpr const char* kServiceName = "features::IModule81Compose";
    virtual ~IModule81Compose() = default;
    virtual void PresetModule81Name(const std::string& name) = 0;
    virtual bool Module81Enabled() const = 0;
};
// Module79's player view: its target before its window opens (the one the
// shared player menus write too).
using IModule79Target = ui::IModule79Target;

class Module75RecordPopup : public Module75PopupView {
public:
    static constexpr int32_t kButtonCount = 9;

    // Build order: chat, Module97, add to list 1, remove from list 1,
    // Module81, Module79, add to list 3, remove from list 3, go to.
    engine::Handle<ui::SpriteButton> chatButton;
    engine::Handle<ui::SpriteButton> module97Button;
    engine::Handle<ui::SpriteButton> addToList1Button;
    engine::Handle<ui::SpriteButton> removeFromList1Button;
    engine::Handle<ui::SpriteButton> module81Button;
    engine::Handle<ui::SpriteButton> module79Button;
    engine::Handle<ui::SpriteButton> addToList3Button;
    engine::Handle<ui::SpriteButton> removeFromList3Button;
    engine::Handle<ui::SpriteButton> goToButton;
    engine::Handle<uikit::UIAtlasSprite> frame;
    int32_t buttonWidth = 112;
    int32_t buttonHeight = 45;
    engine::Handle<uikit::UIRenderPanel> renderPanel;
    Module75Record record;
    std::vector<engine::Handle<ui::SpriteButton>> buttons;
    int32_t panelDepth = 0;
    bool buttonsBuilt = false;
    engine::RaycastHit lastHit;
    bool pressHandled = false;

    Module75RecordPopup();

    void OnInit() override;
    void SetData(const engine::Value& data) override;
    void HookA() override;
    void SetDepth(int32_t depth) override;
    void Layout();
    void OnButton(engine::GameObject* target);
    // The press test of HookA with the button state and position given.
    void TestPress(bool held, const engine::Vector3& position);

private:
    // The button captions, read from the text table when the popup is made
    // (the go-to caption when it is built).
    std::string chatText_, module97Text_, addToList1Text_, module81Text_, module79Text_, addToList3Text_,
        removeFromList1Text_, removeFromList3Text_;
};

}  // namespace features
