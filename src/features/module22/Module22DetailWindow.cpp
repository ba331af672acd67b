/*
 * Builds the window in which the player backs one of two groups with an amount, and sends that
 * choice. Its mediator turns three notifications into calls: side records fill the left half and
 * then the right, an amounts record labels the three buttons, and a number goes to SetValue.
 * Clicks change selectedId and amount, which start with the first group to arrive and the first
 * amount. Confirming checks the balance, asks in a dialog and then sends the request. The mediator
 * is registered once the widgets exist and removed on Close.
 */
#include "features/module22/Module22DetailWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "boot/start/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22PlayerBadge.h"
#include "features/module22/Module22SideCard.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
#include "features/module70/Module70.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
#include "features/names/FeatureNames.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/PageDots.h"
#include "features/windows/TextPopup.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0797.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0805.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0872.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0875.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "net/messages/Msg1136.h"
#include "net/messages/Msg1137.h"
#include "net/messages/Msg1138.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

// ---------------------------------------------------------------- detail window

void Module22DetailWindow::OnBuilt() {
    // Create comes first because the mediator's notes write straight into the badges, cards and
    // buttons it makes.
    Create();
    mediator = std::make_shared<Module22DetailMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22DetailWindow::Create() {
    Init(890, 555);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 445, -202, 858, 375);
    // Both boxes share one handler, which tells them apart by position: OnSideClick takes x up to
    // 193 as left, so 193 is left and 697 is right. Moving the left box further right means
    // changing that test too.
    const auto side = uikit::UIObjectEventHandler::Callback(this, &Module22DetailWindow::OnSideClick);
    MakeButton(content, n::kModule22SharedBoxSprite, 193, -202, 335, 357, side);
    MakeButton(content, n::kModule22SharedBoxSprite, 697, -202, 335, 357, side);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 428, 14);
    Module22AtlasSprite(content, n::kModule22DetailTitleSprite, 443, 16, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22VersusEmblem, 444, -200, 0, 0, 1);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 196, -115, 316, 2, 3);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 707, -115, 316, 2, 3);
    MakeLabel(content, T(n::kModule22DetailAmountText), 160, -406, 150, 30, 24, 3);
    sidesRoot = SubPanel(this, content, 0, 0);
    leftBadge = UIFactory::AddChildComponent<Module22PlayerBadge>(sidesRoot.get(), 86, -71, 0);
    rightBadge = UIFactory::AddChildComponent<Module22PlayerBadge>(sidesRoot.get(), 590, -71, 0);
    leftCard = UIFactory::AddChildComponent<Module22SideCard>(sidesRoot.get(), 86, -162, 0);
    leftCard->showMarker = true;
    rightCard = UIFactory::AddChildComponent<Module22SideCard>(sidesRoot.get(), 590, -162, 0);
    // The markers start on the left box and the first amount button, in line with the choices
    // ShowDetail and ShowFlags make when their data arrives.
    sideMarker = Module22AtlasSprite(content, n::kModule22SelectSprite, 193, -202, 340, 365, 1);
    amountMarker = Module22AtlasSprite(content, n::kModule22SelectSprite, 322, -413, 106, 64, 1);
    // The frame is 64 high, so a scale of 0.58 brings it to about 37, just around a button of 34.
    amountMarker->SetLocalScale(1, 0.58f, 1);
    const float xs[3] = {322, 443, 562};
    for (float x : xs) {
        Sprite b = MakeButton(content, n::kModule22SharedSmallButton, x, -413, 100, 34,
                              uikit::UIObjectEventHandler::Callback(this, &Module22DetailWindow::OnAmountClick), 2);
        MakeLabel(b->gameObject(), "", -31, 9, 100, 30, 21, 3);
        amountButtons.push_back(b);
    }
    confirmButton = UIFactory::CreateWidget(content, T(n::kModule22ConfirmText), 443, -464, 100, 57, 24);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22DetailWindow::OnConfirmClick);
}

// Sides are told apart by arrival alone: the first record becomes the left one and is selected,
// and each later one goes to the right, replacing what was there. The checks come before anything
// is stored, so a null record or one without members throws and changes nothing.
void Module22DetailWindow::ShowDetail(std::shared_ptr<net::Msg0807> d) {
    if (!d) throw std::invalid_argument("Module22: no side record");
    if (d->members.size() == 0) throw std::out_of_range("Module22: a side without members");
    if (!leftSide) {
        leftSide = d;
        selectedId = d->groupId;
        leftBadge->Show(*d);
        leftCard->Show(*d->members[0]);
    } else {
        rightSide = d;
        rightBadge->Show(*d);
        rightCard->Show(*d->members[0]);
    }
}

// Each amount is kept as the button's object name, from which OnAmountClick reads it back: amount
// 500 names the object "500" and a click yields 500 again. Fewer than three amounts throw before
// any button changes, and those past the third are ignored.
void Module22DetailWindow::ShowFlags(const std::vector<int32_t>& v) {
    if (v.size() < 3) throw std::out_of_range("Module22: fewer than three amounts");
    for (size_t k = 0; k < 3; ++k) {
        GameObject* go = amountButtons[k]->gameObject();
        go->SetName(D(v[k]));
        if (auto label = go->GetComponentInChildren<uikit::UILabel>()) label->SetText(go->name());
    }
    // Selects the first amount as if it were clicked, so a new list also resets an earlier choice.
    OnAmountClick(amountButtons[0]->gameObject());
}

void Module22DetailWindow::OnAmountClick(GameObject* o) {
    if (!o) return;
    // Parsed before the marker moves, so a name that is not a number throws with marker and amount
    // unchanged.
    const int32_t value = Module22Body::T32(engine::Value(o->name()));
    amountMarker->transform()->SetLocalPosition(o->transform()->localPosition());
    amount = value;
}

void Module22DetailWindow::OnSideClick(GameObject* o) {
    if (!o) return;
    const bool left = o->transform()->localPosition().x <= 193;
    const auto& side = left ? leftSide : rightSide;
    // A click on a side whose record is still to come throws here, before the marker or selectedId
    // changes.
    if (!side) throw std::logic_error("Module22: that side has not arrived");
    sideMarker->transform()->SetLocalPosition(o->transform()->localPosition());
    selectedId = side->groupId;
}

void Module22DetailWindow::OnConfirmClick(GameObject*) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::logic_error("Module22: no own character");
    // Cost kind 4: the balances' value4 and value3 together.
    const int64_t balance = int64_t(own->OwnBalances.value4) + own->OwnBalances.value3;
    // An exact match is enough: balance 500 covers amount 500, while 499 brings the notice and
    // ends here. The sum is made in 64 bits, as value4 is widened before value3 is added.
    if (balance < amount) {
        Module22Notice(T(n::kModule22NotEnoughText));
        return;
    }
    // Falls to the right side whenever the selected id is not the left group's, and throws below
    // if that side is still empty.
    const auto& chosen = leftSide && selectedId == leftSide->groupId ? leftSide : rightSide;
    if (!chosen) throw std::logic_error("Module22: no side to support");
    ui::ConfirmDialog::Instance()->Show(Fmt(n::kModule22ConfirmFormat, {chosen->name, D(amount)}),
                                        Dialog(this, &Module22DetailWindow::SendChoice), "", {}, 0, true, 24, 400, 250);
}

// Runs as the dialog's callback and reads the members at that moment. The list keeps the parameter
// order of Module22Proxy::Send0871: value, id, amount.
void Module22DetailWindow::SendChoice() {
    Module22Send(Module22Request::Send0871,
                 engine::Value(std::vector<engine::Value>{engine::Value(Value), engine::Value(selectedId),
                                                          engine::Value(amount)}));
}

// Removing the mediator by name undoes the registration in OnBuilt, so later notes do not reach a
// closed window.
void Module22DetailWindow::Close() {
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(names::kModule22DetailMediatorName);
}

Module22DetailMediator::Module22DetailMediator(Module22DetailWindow* window) : WindowMediator(NAME, window) {}

// HandleNotification has a branch for each of these names; a new one needs an entry in both
// places.
std::vector<std::string> Module22DetailMediator::ListNotificationInterests() {
    return {Module22Note::Got0807.Name(), Module22Note::SetValue, Module70Note::AmountOptions.Name()};
}

void Module22DetailMediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) throw std::logic_error("Module22: the detail mediator has no window");
    const std::string& name = notification.Name();
    if (name == Module70Note::AmountOptions.Name()) {
        // An empty amounts record is skipped here, whereas an empty side record is passed on and
        // makes ShowDetail throw.
        if (auto* m = framework::BodyOf(Module70Note::AmountOptions, notification); m && *m)
            window->ShowFlags((*m)->amounts);
    } else if (name == Module22Note::Got0807.Name()) {
        if (auto* m = framework::BodyOf(Module22Note::Got0807, notification)) window->ShowDetail(*m);
    } else if (name == Module22Note::SetValue) {
        // The body is read through its text form, so the number 2 and the text "2" both give 2;
        // unreadable text throws.
        window->SetValue(Module22Body::T32(notification.Body()));
    }
}

}  // namespace features
