/*
 * Runs a window with three tabs, each with its own panel, and passes arriving messages on to those
 * panels. Building takes two stages: OnBuilt sets up the mediator, a repeating refresh and the
 * background picture, and the tabs and panels are made only when that picture has loaded. Half a
 * second later the first tab is selected through the same path as a click, which shows one panel
 * and sends the request that belongs to it. The methods that take messages throw if their panel
 * does not exist yet, and Close stops the timers and removes the mediator.
 */
#include "features/module22/Module22MainWindow.h"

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
#include "features/module22/Module22TabPanelA.h"
#include "features/module22/Module22TabPanelB.h"
#include "features/module22/Module22TabPanelC.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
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

// ---------------------------------------------------------------- main window

void Module22MainWindow::OnBuilt() {
    Init(1100, 621);
    // The standard background is hidden because this window shows its own picture, loaded below.
    if (background) background->gameObject()->SetActive(false);
    mediator = std::make_shared<Module22MainMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // The first refresh comes after 10 seconds and then one every 15, until CancelInvoke in Close.
    InvokeRepeating(n::kModule22RefreshMethod, 10, 15);
    // The rest of the window is built once the background picture is in place.
    backgroundView = UIFactory::CreateTextureView(
        gameObject(), framework::AssetPaths::SimplePath(n::kModule22MainBackground), 550, -310, 0, 0, 0);
    backgroundView->SetDepth(-1);
    // Loading may finish after the window is gone, so the callback holds a handle and tests it
    // instead of using a bare pointer. The test on tab1 keeps a repeated load from building the
    // tabs and panels a second time.
    backgroundView->onLoaded =
        ui::TextureView::TextureViewCallback([self = engine::Handle<Module22MainWindow>(this)](const std::string&) {
            if (self && !self->tab1) self->OnBackgroundLoaded();
        });
}

void Module22MainWindow::OnBackgroundLoaded() {
    if (closeButton) {
        closeButton->gameObject()->SetActive(true);
        closeButton->transform()->SetLocalPosition(Vector3(1080, -33, 0));
    }
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    const char* texts[3] = {n::kModule22TabText1, n::kModule22TabText2, n::kModule22TabText3};
    const int xs[3] = {104, 257, 409};
    // Pointers to the member handles let the loop fill tab1 to tab3. For i = 1 it makes the tab at
    // x 257 with the second text, names it with the suffix 2 and stores it in tab2.
    engine::Handle<ui::TextSlot>* tabs[3] = {&tab1, &tab2, &tab3};
    for (int i = 0; i < 3; ++i) {
        // Its label is the tab's first child; the slot's sprite, made when
        // the slot starts, its second.
        engine::Handle<ui::TextSlot> tab =
            UIFactory::CreateAt(content, "", Module22AtlasPath(n::kModule22TabSprite), 147, 48, float(xs[i]), -30);
        MakeLabel(tab->gameObject(), T(texts[i]), -45, 2, 150, 30, 23, 3);
        tab->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module22MainWindow::OnTabClick);
        tab->gameObject()->SetName(std::string(n::kModule22TabNamePrefix) + D(i + 1));
        *tabs[i] = tab;
    }
    panelA = UIFactory::AddChildComponent<Module22TabPanelA>(content, 550, -301, 0);
    panelB = UIFactory::AddChildComponent<Module22TabPanelB>(content, 550, -301, 0);
    panelC = UIFactory::AddChildComponent<Module22TabPanelC>(content, 550, -301, 0);
    // Panel A stays active, in line with the first tab being selected shortly after.
    panelB->gameObject()->SetActive(false);
    panelC->gameObject()->SetActive(false);
    // The delay gives the tab slots time to start and create their sprites. SetTabSelected needs
    // that second child and would throw if it were called right here.
    Invoke(n::kModule22SelectFirstTabMethod, 0.5f);
}

void Module22MainWindow::SelectFirstTab() {
    // Goes through the click handler, so opening the window and clicking the first tab have the
    // same effect, request included.
    if (tab1) OnTabClick(tab1->gameObject());
}

void Module22MainWindow::SetTabSelected(GameObject* tab, bool selected) {
    if (!tab) throw std::invalid_argument("Module22: no tab");
    engine::Transform* t = tab->transform();
    // Children are found by index, label at 0 and sprite at 1. Anything inserted ahead of them
    // under a tab would break the lookups below.
    if (t->childCount() < 2) throw std::logic_error("Module22: a tab without its label and sprite");
    auto label = t->GetChild(0)->gameObject()->GetComponent<uikit::UILabel>();
    auto sprite = t->GetChild(1)->gameObject()->GetComponent<ui::GameSprite>();
    if (!sprite || !label) throw std::logic_error("Module22: a tab without its label or sprite");
    // The unselected values, size 23 and offset (-45, 2), repeat those used when the label was
    // made in OnBackgroundLoaded; change them in both places, or a tab will shift after its first
    // deselection.
    label->SetFontSize(selected ? 25 : 23);
    label->transform()->SetLocalPosition(selected ? Vector3(-49, 7, 0) : Vector3(-45, 2, 0));
    sprite->SetSpriteName(Module22AtlasPath(selected ? n::kModule22TabSpriteSelected : n::kModule22TabSprite));
    sprite->transform()->SetLocalPosition(selected ? Vector3(0, 3, 0) : Vector3(0, 0, 0));
    // Called after the sprite name changes, so the size is taken from the new picture and not from
    // the old one.
    sprite->MakePixelPerfect();
}

// Highlights the clicked tab first, then finds out which one it is by comparing object pointers.
// The tabs are separate objects, so one branch runs: it resets the other two tabs, swaps the
// panels and asks for fresh data. An object that is not built like a tab throws in the first line.
void Module22MainWindow::OnTabClick(GameObject* clicked) {
    SetTabSelected(clicked, true);
    if (tab1 && clicked == tab1->gameObject()) {
        SetTabSelected(tab2->gameObject(), false);
        SetTabSelected(tab3->gameObject(), false);
        SetActive(panelA.get(), true);
        SetActive(panelB.get(), false);
        SetActive(panelC.get(), false);
        Module22Send(Module22Request::Request1501);
    }
    if (tab2 && clicked == tab2->gameObject()) {
        SetTabSelected(tab1->gameObject(), false);
        SetTabSelected(tab3->gameObject(), false);
        SetActive(panelB.get(), true);
        SetActive(panelA.get(), false);
        SetActive(panelC.get(), false);
        Module22Send(Module22Request::Send0804, engine::Value(int32_t(0)));
    }
    if (tab3 && clicked == tab3->gameObject()) {
        SetTabSelected(tab2->gameObject(), false);
        SetTabSelected(tab1->gameObject(), false);
        SetActive(panelC.get(), true);
        SetActive(panelA.get(), false);
        SetActive(panelB.get(), false);
        Module22Send(Module22Request::Request1516);
    }
}

// Sends the same request as the first tab, whichever tab is open at the time.
void Module22MainWindow::RefreshTick() { Module22Send(Module22Request::Request1501); }

// Refuses a null message as well as a missing panel, whereas the three methods below check only
// the panel and hand the message on as it is.
void Module22MainWindow::ShowState(const std::shared_ptr<net::Msg0794>& r) {
    if (!panelA || !r) throw std::logic_error("Module22: the state arrived before the panels");
    panelA->Show(r);
}

void Module22MainWindow::ShowList(const std::shared_ptr<net::Msg0805>& r) {
    if (!panelB) throw std::logic_error("Module22: the group page arrived before the panels");
    panelB->Show(r);
}

void Module22MainWindow::ShowTables(const std::shared_ptr<net::Msg0870>& r) {
    if (!panelC) throw std::logic_error("Module22: the bracket arrived before the panels");
    panelC->Show(r);
}

// Panel A is fed from two messages, this one and the state in ShowState, each through a method of
// its own.
void Module22MainWindow::ShowRecord(const std::shared_ptr<net::Msg0327>& r) {
    if (!panelA) throw std::logic_error("Module22: the player record arrived before the panels");
    panelA->ShowRecord(r);
}

void Module22MainWindow::Close() {
    // Stops the repeating refresh and also a pending SelectFirstTab, so neither runs on a closing
    // window.
    CancelInvoke();
    // Done before the base class closes the window, while its object can still be used to find the
    // callbacks.
    Module22ForgetAtlasCallbacks(gameObject());
    WindowBase::Close();
    // The name is a constant, so no member of the window is read after WindowBase::Close.
    framework::AppFacade::Instance().RemoveMediator(names::kModule22MainMediatorName);
}

}  // namespace features
