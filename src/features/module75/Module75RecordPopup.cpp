/*
 * Builds the popup's button column once and then reuses it for each record it is given. OnInit
 * makes the frame and the buttons and ends by calling SetData, which switches buttons on or off
 * from a table by the record's kind and lets Layout stack the visible ones and fit the frame.
 * While the popup is up, HookA feeds the mouse state to TestPress, which judges one press per
 * SetData call. OnButton tells the buttons apart by the names of their objects, passes the action
 * on as a notification or a service call, and hides the popup.
 */
#include "features/module75/Module75RecordPopup.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr float kFrameStartY = -100;
constexpr int32_t kFrameWidth = 130;
constexpr int32_t kStep = 5;  // the gap between two buttons
constexpr float kSixFrameY = -125, kFiveFrameY = -99, kOtherFrameY = -22;
constexpr int32_t kSixFrameH = 326, kFiveFrameH = 278, kFrameHPerButton = 60;
constexpr int32_t kWidgetW = 125, kWidgetH = 60, kWidgetFont = 24;
constexpr float kRayLength = 100;
// One notification, kWindowOpen, serves for both: the mode in the request tells closing from
// opening.
constexpr int32_t kCloseMode = 2, kOpenMode = 0;
constexpr int32_t kModule79Mode = 2;

// Which buttons a record of kinds 1-6 shows, in build order.
constexpr std::array<std::array<bool, Module75RecordPopup::kButtonCount>, 6> kShown = {{
    {true, true, false, true, true, true, true, false, false},
    {true, true, true, false, true, true, true, false, false},
    {false, false, false, false, false, true, false, true, false},
    {false, false, true, false, false, true, false, false, false},
    {false, false, false, false, false, true, false, false, true},
    {true, true, true, false, false, true, false, false, true},
}};

// Looks the service up at the moment of use and keeps no pointer, so a module that is installed
// later is still found. Null means not installed; callers test for it.
template <class I>
I* Neighbour() {
    return engine::Service<I>::Find();
}

void OpenWindow(const char* name, int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

}  // namespace

Module75RecordPopup::Module75RecordPopup()
    : chatText_(TextTable::GetText(n::kModule75PopupChatText)),
      module97Text_(TextTable::GetText(n::kModule75PopupModule97Text)),
      addToList1Text_(TextTable::GetText(n::kModule75PopupAddToList1Text)),
      module81Text_(TextTable::GetText(n::kModule75PopupModule81Text)),
      module79Text_(TextTable::GetText(n::kModule75PopupModule79Text)),
      addToList3Text_(TextTable::GetText(n::kModule75PopupAddToList3Text)),
      removeFromList1Text_(TextTable::GetText(n::kModule75PopupRemoveFromList1Text)),
      removeFromList3Text_(TextTable::GetText(n::kModule75PopupRemoveFromList3Text)) {}

void Module75RecordPopup::OnInit() {
    Module75PopupView::OnInit();
    engine::GameObject* go = gameObject();
    renderPanel = go->AddComponent<uikit::UIRenderPanel>();
    renderPanel->elementsAreStatic = true;
    go->SetName(n::kModule75PopupName);
    // SetDepth may have run before the panel existed and only stored its value; this applies it.
    SetDepth(panelDepth);
    const float centreX = float(buttonWidth / 2);
    // The frame takes its depth before the buttons are made, so the buttons come later in the
    // depth order. The check keeps a second OnInit from making another frame.
    if (!frame) {
        frame = UIFactory::CreateButton(go, n::kModule75PopupFrameSprite, centreX, kFrameStartY);
        frame->SetDepth(uikit::UITools::NextWidgetDepth(go));
    }
    struct Row {
        engine::Handle<ui::SpriteButton>* field;
        const char* name;
        std::string caption;
    };
    // The order here must match the columns of kShown: SetData pairs the two by index. The name
    // matters as much, as OnButton compares it to pick the action.
    const Row rows[] = {
        {&chatButton, n::kModule75PopupChatName, chatText_},
        {&module97Button, n::kModule75PopupModule97Name, module97Text_},
        {&addToList1Button, n::kModule75PopupAddToList1Name, addToList1Text_},
        {&removeFromList1Button, n::kModule75PopupRemoveFromList1Name, removeFromList1Text_},
        {&module81Button, n::kModule75PopupModule81Name, module81Text_},
        {&module79Button, n::kModule75PopupModule79Name, module79Text_},
        {&addToList3Button, n::kModule75PopupAddToList3Name, addToList3Text_},
        {&removeFromList3Button, n::kModule75PopupRemoveFromList3Name, removeFromList3Text_},
        {&goToButton, n::kModule75PopupGoToName, TextTable::GetText(n::kModule75PopupGoToText)},
    };
    for (const Row& row : rows) {
        // A button that exists keeps its place in buttons and is not pushed twice, which would
        // upset the pairing with kShown.
        if (*row.field) continue;
        auto button = UIFactory::CreateWidget(go, "", 0, 0, kWidgetW, kWidgetH, kWidgetFont);
        button->SetText(row.caption);
        button->SetPosition(buttonWidth / 2, 0, 0);
        button->SetSize(buttonWidth, buttonHeight);
        button->gameObject()->SetName(row.name);
        button->onClick = uikit::UIObjectEventHandler::Callback(this, &Module75RecordPopup::OnButton);
        button->SetDepth(uikit::UITools::NextWidgetDepth(go));
        *row.field = button;
        buttons.push_back(button);
    }
    // Set before SetData, which otherwise stops after storing the record. A record given before
    // OnInit is in the record field by now and gets its buttons here.
    buttonsBuilt = true;
    SetData(engine::Value(record));
}

void Module75RecordPopup::SetData(const engine::Value& data) {
    Module75PopupView::SetData(data);
    const Module75Record* given = data.TryAs<Module75Record>();
    // A value that holds no record clears the field. The buttons then keep the states they had,
    // since the table is read only for kinds 1 to 6.
    record = given ? *given : nullptr;
    // Arms TestPress again for the newly given record.
    pressHandled = false;
    if (!buttonsBuilt) return;
    if (record && record->Kind >= 1 && record->Kind <= 6) {
        const auto& shown = kShown[size_t(record->Kind - 1)];
        for (size_t i = 0; i < buttons.size() && i < shown.size(); ++i)
            if (buttons[i]) buttons[i]->gameObject()->SetActive(shown[i]);
    }
    // Comes after the table and can only hide: kind 1 shows six buttons with Module81 enabled and
    // five without it, which also changes the frame that Layout picks.
    const IModule81Compose* module81 = Neighbour<IModule81Compose>();
    if (module81Button && !(module81 && module81->Module81Enabled())) module81Button->gameObject()->SetActive(false);
    Layout();
}

void Module75RecordPopup::SetDepth(int32_t depth) {
    panelDepth = depth;
    if (renderPanel) renderPanel->SetDepth(depth);
}

void Module75RecordPopup::Layout() {
    int32_t shown = 0;
    const int32_t centreX = buttonWidth / 2;
    for (const auto& button : buttons) {
        // Hidden buttons take no slot, so the column has no gaps. With the default height of 45
        // and a step of 5, kind 4 puts its two buttons at y 0 and -50.
        if (!button || !uikit::UITools::GetActive(button->gameObject())) continue;
        button->SetPosition(centreX, (-kStep - buttonHeight) * shown, 0);
        ++shown;
    }
    if (!frame) return;
    // Six and five buttons have fixed frame sizes; other counts get 60 a button, so two buttons
    // give a frame 120 high at y -22.
    float y = kOtherFrameY;
    int32_t height = kFrameHPerButton * shown;
    if (shown == 6) {
        y = kSixFrameY;
        height = kSixFrameH;
    } else if (shown == 5) {
        y = kFiveFrameY;
        height = kFiveFrameH;
    }
    frame->transform()->SetLocalPosition(Vector3(float(centreX), y, 0));
    frame->SetDimensions(kFrameWidth, height);
    frame->transform()->SetLocalScale(Vector3(1, 1, 1));
}

void Module75RecordPopup::HookA() { TestPress(engine::Input::GetMouseButton(0), engine::Input::mousePosition()); }

void Module75RecordPopup::TestPress(bool held, const Vector3& position) {
    // The mouse button can be reported as held on call after call, but only the first such call
    // after SetData is judged.
    if (!held || pressHandled) return;
    pressHandled = true;
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    // Without a camera the popup stays up, and the press still counts as handled.
    if (!camera) return;
    lastHit = engine::RaycastHit{};
    // A press that hits no collider within 100 units leaves the popup showing.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), lastHit, kRayLength)) return;
    const std::string& own = gameObject()->name();
    const bool onPopup =
        lastHit.collider &&
        ((lastHit.transform && lastHit.transform->parent() && lastHit.transform->gameObject()->name() == own) ||
         lastHit.collider->gameObject()->name() == own);
    if (!onPopup) gameObject()->SetActive(false);
}

void Module75RecordPopup::OnButton(engine::GameObject* target) {
    const std::string name = target ? target->name() : std::string();
    // Without a record no action runs, but the popup is still hidden at the end.
    if (record) {
        const framework::Module75Data& r = *record;
        if (name == n::kModule75PopupChatName) {
            OpenWindow(n::kModule75WindowName, 0, kCloseMode);
            if (auto* chat = Neighbour<IPrivateChatOpener>()) chat->ChatWith(r.Name, std::to_string(r.Id));
        } else if (name == n::kModule75PopupModule97Name) {
            if (auto* party = Neighbour<IPartyInvitation>()) party->ActOnPlayer(r.Id);
        } else if (name == n::kModule75PopupAddToList1Name) {
            Module75Helper::PostListNotification(r.Id, Module75Helper::kind1);
        } else if (name == n::kModule75PopupRemoveFromList1Name) {
            framework::Send(framework::AppFacade::Instance(), Module75Note::RemoveFromList1,
                            std::vector<int64_t>{r.Id});
        } else if (name == n::kModule75PopupModule81Name) {
            if (auto* module81 = Neighbour<IModule81Compose>()) module81->PresetModule81Name(r.Name);
            OpenWindow(n::kModule81ComposeWindowName, 0, kOpenMode);
        } else if (name == n::kModule75PopupModule79Name) {
            if (auto* module79 = Neighbour<IModule79Target>()) module79->SetModule79Target(r.Id, kModule79Mode);
            if (Module75Window* window = Module75Window::Instance) window->SetShortcutBarVisible(false);
            OpenWindow(n::kModule79WindowName, 0, kOpenMode);
        } else if (name == n::kModule75PopupAddToList3Name) {
            Module75Helper::PostListNotification(r.Id, Module75Helper::kind3);
        } else if (name == n::kModule75PopupRemoveFromList3Name) {
            framework::Send(framework::AppFacade::Instance(), Module75Note::RemoveFromList3,
                            std::vector<int64_t>{r.Id});
        } else if (name == n::kModule75PopupGoToName) {
            // On page 3 the trip is not started here: an active player's id goes out as a cost
            // query, and an inactive one gives a notice. On other pages the travel starts at once,
            // to the map and position stored in the record.
            if (Module75Helper::currentPage == Module75Helper::page3Index) {
                if (r.Active)
                    framework::Send(framework::AppFacade::Instance(), Module75Note::QueryTargetCost, r.Id);
                else
                    ShowNotice(TextTable::GetText(n::kModule75PopupNotAvailableText));
            } else {
                ui::PeriodicActionService::Instance().Stop();
                framework::IndexPair request;
                request.First = r.MapId;
                request.X = float(r.PosX);
                request.Y = float(r.PosY);
                ui::AutoTravel::pendingRequest = request;
                ui::AutoTravel::GoTo(request);
                OpenWindow(n::kModule75WindowName, -1, kCloseMode);
            }
        }
    }
    gameObject()->SetActive(false);
}

}  // namespace features
