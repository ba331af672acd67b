/*
 * Builds a row of image buttons for one player and turns a tap into at most one action, after
 * which the menu ends. OnInit fills two parallel lists, object names and sprites, which Build
 * pairs by index, so a change to one must be matched in the other. A tapped button is recognised
 * only by its object name, one of the texts loaded in the constructor. The buttons and the
 * screen-wide collider share OnButtonClick, where a name that matches no text just closes the
 * menu.
 */
#include "ui/popup/PlayerActionMenu.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PopupSupport.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

using engine::Vector3;

namespace {
void PlayerActionMenuWindowRequest(const char* window, int32_t mode) {
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{window, 0, mode, {}});
}
bool SceneStateFlag() {
    IPlayerMenuScene* scene = engine::Service<IPlayerMenuScene>::Get();
    return scene != nullptr && scene->SceneStateFlag();
}
}  // namespace

PlayerActionMenu::PlayerActionMenu() {
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = framework::TextTable::GetTextById(kFirstTextId + int32_t(i));
}

// A null player is ignored and leaves the earlier target and direction in place. Build reads both
// once, so a later call changes only whom a tap acts on.
void PlayerActionMenu::SetTarget(std::shared_ptr<PlayerRef> who, engine::GameObject*, int32_t dir) {
    if (!who) return;
    target = std::move(who);
    direction = dir;
}

// A value of another type clears the target; the menu still builds, but a tap then only closes it.
void PlayerActionMenu::SetData(const engine::Value& data) {
    const auto* who = data.TryAs<std::shared_ptr<PlayerRef>>();
    target = who != nullptr ? *who : nullptr;
}

void PlayerActionMenu::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

void PlayerActionMenu::OnInit() {
    buttonNames = {texts[0], texts[1], texts[2], texts[3], texts[5]};
    if (GameGlobals::ShowSwitchEntryA &&
        std::find(buttonNames.begin(), buttonNames.end(), texts[4]) == buttonNames.end())
        buttonNames.push_back(texts[4]);
    // The first sprite belongs to texts[0]. With the scene flag set it stays alone, and Build
    // makes one button however many names there are.
    buttonSprites = {popup::kActionSprites[0]};
    if (!SceneStateFlag())
        for (size_t i = 1; i < popup::kActionSprites.size(); ++i) buttonSprites.push_back(popup::kActionSprites[i]);
    Build();
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void PlayerActionMenu::Build() {
    engine::Handle<uikit::UIRenderPanel> panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->elementsAreStatic = true;
    panel->SetDepth(WindowManager::NextDepth());
    engine::Handle<engine::BoxCollider> blocker = gameObject()->AddComponent<engine::BoxCollider>();
    // Taps anywhere on the screen the scene measured close the menu.
    blocker->SetSize(Vector3(float(framework::SceneMath::ScreenWidth), float(framework::SceneMath::ScreenHeight), 0));
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &PlayerActionMenu::OnButtonClick);

    background = UIFactory::CreateButton(gameObject(), popup::kMenuBackgroundSprite, 0, 2);
    background->SetDimensions(403, 77);
    background->gameObject()->SetName(popup::kMenuBackgroundName);
    // Flips only the background; the buttons are created under the menu object, so their pictures
    // stay upright.
    if (direction < 0) background->transform()->SetLocalScale(Vector3(1, -1, 1));
    if (buttonSprites.size() == 1) {
        background->SetWidth(100);
        background->transform()->SetLocalPosition(Vector3(-160, 2, 0));
    }
    // Name and sprite go together, or a later button would get the wrong picture. Measured from
    // its centre, the strip keeps its left edge: 0 - 403/2 and -32 - 339/2 are both -201.5.
    if (target && target->reduced) {
        buttonNames.erase(std::remove(buttonNames.begin(), buttonNames.end(), texts[5]), buttonNames.end());
        buttonSprites.erase(std::remove(buttonSprites.begin(), buttonSprites.end(), popup::kActionSprites[4]),
                            buttonSprites.end());
        background->transform()->SetLocalPosition(Vector3(-32, 0, 0));
        background->SetDimensions(339, 77);
    }
    const bool bothAbove = target && target->status > 1 && GameState::OwnStatus() > 1;
    // The shorter list ends the row: 5 names for 6 sprites leave the last sprite out. Slots are 65
    // apart from -160, so the fifth button sits at 100.
    for (size_t i = 0; i < buttonNames.size() && i < buttonSprites.size(); ++i) {
        auto b = UIFactory::CreateButton(gameObject(), buttonSprites[i], -160 + 65 * float(i), 0,
                                         uikit::UIObjectEventHandler::Callback(this, &PlayerActionMenu::OnButtonClick));
        b->gameObject()->SetName(buttonNames[i]);
        b->SetDepth(2);
        // Hidden buttons keep their slot, so the others do not move up. Without a target these are
        // hidden too.
        if (!bothAbove) {
            const std::string& n = buttonNames[i];
            b->gameObject()->SetActive(!(n == texts[2] || n == texts[3] || n == texts[4]));
        }
    }
}

void PlayerActionMenu::OnButtonClick(engine::GameObject* clicked) {
    if (target && clicked != nullptr) {
        const std::string& name = clicked->name();
        const PlayerRef& who = *target;
        // The same limit as in Build, read again because the own level may have changed since.
        const bool bothAbove = who.status >= 2 && GameState::OwnStatus() >= 2;
        if (name == texts[1] || name == texts[8]) {
            if (IPrivateChatOpener* chat = popup::PrivateChat()) chat->ChatWith(who.name, std::to_string(who.id));
            for (const char* window : popup::kMenuChatClosedWindows) PlayerActionMenuWindowRequest(window, 2);
        } else if (name == texts[2]) {
            if (IPartyRequests* party = bothAbove ? popup::PartyRequests() : nullptr) party->SendForId(who.id);
        } else if (name == texts[3]) {
            if (IPlayerLists* lists = bothAbove ? popup::PlayerLists() : nullptr) lists->PostList(who.id, 0);
        } else if (name == texts[4]) {
            if (IPlayerNamePreset* preset = popup::NamePreset()) preset->SetPresetName(who.name);
            if (who.status >= 2) PlayerActionMenuWindowRequest(popup::kNamingWindow, 0);
        } else if (name == texts[0]) {
            SharedPlayerTarget::Set(who.id, SceneStateFlag() ? 3 : 2);
            if (bothAbove) PlayerActionMenuWindowRequest(popup::kPlayerViewWindow, 0);
        } else if (name == texts[5]) {
            if (IPlayerLists* lists = popup::PlayerLists()) lists->PostList(who.id, 1);
        }
    }
    // The reference who points into the target, so the release comes after its last use. A further
    // tap finds no target and sends nothing.
    target.reset();
    OnClose();
}

void PlayerActionMenu::OnClose() {
    background = {};
    engine::Object::Destroy(gameObject());
}

}  // namespace ui
