// Module56's window, its spin view, the board's cell and the reward popup.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/module56/Module56.h"
#include "features/module56/Module56Names.h"
#include "features/module75/Module75Data.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using ui::UIFactory;

std::string WindowText(int32_t id) { return framework::TextTable::GetTextById(id); }

constexpr int32_t kTextSpinCaption = 102722, kTextSpinButton = 102723, kTextPopupTitle = 102729,
                  kTextPopupConfirm = 102730;
constexpr int32_t kPopupWidth = 350, kPopupHeight = 219;

}  // namespace

// ================================================================ board cell

std::string Module56BoardCell::PictureName(const Module56RewardRecord& record) {
    // Move cells are named by their value, the others by their kind: kind 4 with value 2 gives
    // "m56_forward_2", kind 8 gives "m56_kind_8" whatever its value.
    switch (record.Kind) {
        case 4:
            return n::kModule56ForwardPrefix + std::to_string(record.Value);
        case 5:
            return n::kModule56BackPrefix + std::to_string(record.Value);
        default:
            return n::kModule56KindPrefix + std::to_string(record.Kind);
    }
}

std::array<int32_t, 2> Module56BoardCell::PictureSize(int32_t kind) {
    // Width and height of the picture that PictureName picks. The size hangs on the kind alone, so
    // all values of a move kind share one size; kind 9 takes the default.
    switch (kind) {
        case 1:
        case 2:
            return {54, 21};
        case 3:
            return {84, 90};
        case 4:
            return {55, 40};
        case 5:
            return {51, 35};
        case 6:
            return {57, 51};
        case 7:
            return {59, 58};
        case 8:
            return {69, 59};
        default:
            return {36, 54};
    }
}

// SetDepth and SetRecord may run before the picture exists; they then only store what they are
// given. Building ends by calling both again with the stored values, so nothing set early is lost.
// The tile picture used here stays until a record is drawn.
void Module56BoardCell::OnBuild() {
    Picture = Module56PictureButton(gameObject(), Module56Picture(n::kModule56TilePicture1), 35, -35, 88, 89);
    Picture->SetPosition(0, -8, 0);
    SetDepth(Depth);
    SetRecord(Record);
}

void Module56BoardCell::SetDepth(int32_t depth) {
    Depth = depth;
    if (Picture) Picture->SetDepth(depth);
}

// A null record is stored but draws nothing, so the cell keeps the picture it had.
void Module56BoardCell::SetRecord(const std::shared_ptr<Module56RewardRecord>& record) {
    Record = record;
    if (Record && Picture) Draw();
}

void Module56BoardCell::Draw() {
    // A cell can be drawn again with a record of another kind, so the position and the active flag
    // are put back first. Without this a cell that was once kind 3 would stay hidden, and one that
    // was kind 6 would keep its offset.
    Picture->SetPosition(0, 0, 0);
    Picture->gameObject()->SetActive(true);
    if (Record->Kind == 3)
        Picture->gameObject()->SetActive(false);
    else
        Picture->SetText(Module56Picture(PictureName(*Record)));
    const auto size = PictureSize(Record->Kind);
    if (Record->Kind == 6) Picture->SetPosition(-1, 6, 0);
    Picture->SetSize(size[0], size[1]);
}

// Swaps only the picture: the record and the size stay as they are, and the next SetRecord with a
// record draws over the tile. Style 1 takes the first tile picture, any other value the second.
void Module56BoardCell::SetTileStyle(int32_t style) {
    if (!Picture) return;
    Picture->SetText(Module56Picture(style == 1 ? n::kModule56TilePicture1 : n::kModule56TilePicture2));
}

void Module56BoardCell::SetPosition(int32_t x, int32_t y, float z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), z));
}

// The sprite is released while its object still exists, then the object is destroyed. Clearing the
// handle makes a second call return at once, and makes later SetDepth and SetRecord calls store
// their values without drawing.
void Module56BoardCell::Release() {
    if (!Picture) return;
    Picture->ReleaseSprite();
    engine::Object::Destroy(Picture->gameObject());
    Picture = {};
}

void Module56BoardCell::Release(Module56BoardCell* cell) {
    if (cell) cell->Release();
}

// ================================================================ spin view

void Module56SpinView::RegisterType() {
    // StartSpin schedules Tick by its name, so the name has to be registered here with the method.
    engine::Class<Module56SpinView>("Module56SpinView").Base<SubView>().Method(kTickMethod, &Module56SpinView::Tick);
}

void Module56SpinView::OnInit() {
    engine::GameObject* go = gameObject();
    Background = UIFactory::CreateSprite(go, Module56Picture(n::kModule56SpinBackground), 13, 13, 0, 798, 353);
    Background->SetDepth(1);
    // The frame, the three pictures and the button are each made only while their handle is empty,
    // so another OnInit keeps those already there.
    if (!Frame) {
        Frame = UIFactory::CreateButton(go, n::kModule56FrameSprite, 12, -7);
        Frame->SetDimensions(774, 290);
        Frame->SetDepth(2);
        // A frame: only its border, over the view's picture.
        Frame->SetFillCenter(false);
        Caption = UIFactory::CreateLabel(Frame->gameObject(), "", 0, 0, 100, 30, 20);
        Caption->SetFontSize(20);
        Caption->SetPivot(3);
        Caption->transform()->SetLocalPosition(Vector3(-185, 0, 0));
        Caption->SetEffectStyle(0);
        Caption->SetText(WindowText(kTextSpinCaption));
        Caption->SetDepth(3);
    }
    auto picture = [&](engine::Handle<ui::ButtonView>& field, const char* name, float x) {
        if (field) return;
        field = Module56PictureButton(go, Module56Picture(name), 402, -257, 73, 73);
        field->SetPosition(x, 83, 0);
        field->SetDepth(3);
    };
    // The order from left to right is the order of the light: Tick takes Current 0, 1 and 2 as
    // PictureA, PictureB and PictureC.
    picture(PictureA, n::kModule56TokenPicture1, -100);
    picture(PictureB, n::kModule56TokenPicture2, 19);
    picture(PictureC, n::kModule56TokenPicture3, 137);
    if (!SpinButton) {
        SpinButton = UIFactory::CreateIconCell(
            go, n::kModule56SpinButtonName, n::kModule56ButtonSprite, n::kModule56ButtonSprite, "", 0, 0,
            uikit::UIObjectEventHandler::Callback(this, &Module56SpinView::OnSpinClicked), n::kModule56Bundle, false);
        SpinButton->labelFontSize = 24;
        SpinButton->SetText(WindowText(kTextSpinButton), true);
        SpinButton->SetPartPosition(0, 0, 0);
        SpinButton->SetPartColor(1, 1, 1, 1);
        SpinButton->SetSize(120, 55);
        SpinButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module56SpinView::OnSpinClicked);
        SpinButton->SetPosition(19, -81, -10);
        SpinButton->SetDepth(5);
    }
    StartGuide();
}

// Only records where to stop. The target may arrive before or during the spin; Tick checks
// TargetSet so that it does not stop on a Target nobody has set.
void Module56SpinView::SetTarget(int32_t index) {
    Target = index;
    TargetSet = true;
}

void Module56SpinView::OnSpinClicked(engine::GameObject*) {
    if (Clicked) return;
    // Set before the request goes out, so a further click returns above and cannot send a second
    // one. StartSpin leaves Target and TargetSet alone, so a target that arrives during the send
    // is kept.
    Clicked = true;
    framework::Send(AppFacade::Instance(), Module56Note::Spin, 1);
    StartSpin();
}

// Running guards against a second repeating call, which would move the light twice in each
// interval. The first Tick comes after one interval, not at once.
void Module56SpinView::StartSpin() {
    if (Running) return;
    Running = true;
    Current = 0;
    Steps = 0;
    InvokeRepeating(kTickMethod, kStepSeconds, kStepSeconds);
}

void Module56SpinView::Tick() {
    ++Steps;
    // The spin ends when three things hold together: enough steps have run, the target is known,
    // and the light is about to fall on the target's picture. Current starts at 0, so tick n
    // lights picture (n - 1) % 3; tick 8, for example, lights PictureB. A late target just means
    // more rounds. The code below still runs on the stopping tick, so the highlight does land on
    // the picture where the spin ends.
    if (Steps >= kMinSteps && TargetSet && Current == StopIndex(Target)) {
        CancelInvoke(kTickMethod);
        framework::Send(AppFacade::Instance(), Module56Note::SpinStopped);
    }
    // The light is the one shared highlight frame, moved onto the picture.
    engine::Handle<ui::ButtonView>& lit = Current == 0 ? PictureA : Current == 1 ? PictureB : PictureC;
    if (lit)
        Module75Helper::CreateWidget(lit->gameObject(), true, 0, 100, 0, 100, -3,
                                     uikit::UITools::NextWidgetDepth(gameObject()));
    Current = Current + 1 == 3 ? 0 : Current + 1;
}

void Module56SpinView::StartGuide() {
    // Needs the spin button as the thing to point at, which is why OnInit calls this last. Outside
    // an active guide session it does nothing.
    if (GuideSession::IsActive() && SpinButton)
        GuideSession::Start(
            SpinButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

void Module56SpinView::OnClose() {
    // Each sprite is released before its object is destroyed, and every handle is emptied so that
    // nothing later reaches a destroyed picture.
    for (auto* field : {&PictureA, &PictureB, &PictureC}) {
        if (*field) {
            (*field)->ReleaseSprite();
            engine::Object::Destroy((*field)->gameObject());
        }
        *field = {};
    }
    if (Background) {
        Background->DestroySprite();
        Background = {};
    }
    // The button's atlas of the module's own bundle goes with the view.
    if (SpinButton) SpinButton->DestroyCell();
    SpinButton = {};
    // The view can close in the middle of a spin; without this the repeating Tick would go on
    // after its pictures are gone.
    CancelInvoke(kTickMethod);
    SubView::OnClose();
}

// ================================================================ window

void Module56Window::RegisterType() {
    // ApplyPhase and RefreshBoard are started by name through Invoke, so both are registered under
    // the names used there.
    engine::Class<Module56Window>(n::kModule56WindowName)
        .Base<ui::WindowBase>()
        .Method(kApplyPhaseMethod, &Module56Window::ApplyPhase)
        .Method(kRefreshBoardMethod, &Module56Window::RefreshBoard);
}

// The UI screen in UI units (the scene's layout size is wider than the UI).
float Module56Window::ScreenW() { return framework::CurrentScreenInUiUnits().x; }
float Module56Window::ScreenH() { return framework::CurrentScreenInUiUnits().y; }

// The order matters at the end: ApplyPhase returns early unless both views exist, so it follows
// their creation, and the mediator is registered last, when the views it works with through this
// window are in place.
void Module56Window::OnBuilt() {
    const float W = ScreenW(), H = ScreenH();
    Init(int32_t(W), int32_t(H));
    engine::GameObject* go = gameObject();
    Background = UIFactory::CreateSprite(go, Module56Picture(n::kModule56Background), 397, -255, 0, int32_t(W) + 10,
                                         int32_t(H) + 10);
    Background->transform()->SetLocalPosition(Vector3(W * 0.5f, H * -0.5f, 1.5f));
    Background->SetDepth(0);
    engine::GameObject* content = contentRoot ? contentRoot.get() : go;
    auto spinObject = UIFactory::AddChildAt(content, 0, 0, 0);
    spinObject->SetName(n::kModule56SpinViewName);
    SpinView = spinObject->AddComponent<Module56SpinView>();
    // Coordinates run down from the top left corner, so this is the middle of the screen raised by
    // 50: a height of 640 gives y = 50 - 320 = -270.
    SpinView->SetPosition(W * 0.5f, 50 - H * 0.5f, 0);
    auto boardObject = UIFactory::AddChildAt(content, 0, 0, 0);
    boardObject->SetName(n::kModule56BoardViewName);
    // The board starts hidden; ApplyPhase turns it on when the phase is not 1.
    boardObject->SetActive(false);
    BoardView = boardObject->AddComponent<Module56BoardView>();
    BoardView->SetPosition(W * 0.5f, 50 - H * 0.5f, 0);
    // The base window's own frame, background and close button are optional here and are hidden,
    // since this window draws its own.
    if (frameObject) frameObject->SetActive(false);
    if (background) background->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    CloseButton = UIFactory::CreateButton(go, n::kModule56CloseSprite, W - 36, -35,
                                          uikit::UIObjectEventHandler::Callback(this, &Module56Window::OnCloseClicked));
    CloseButton->transform()->SetLocalScale(Vector3(1, 1, 1));
    CloseButton->SetDepth(uikit::UITools::NextWidgetDepth(go));
    ApplyPhase();
    AppFacade::Instance().RegisterMediator(std::make_shared<Module56Mediator>(this));
}

void Module56Window::Layout() {
    const float W = ScreenW(), H = ScreenH();
    ResetHolder();
    // Moves the origin from the middle of the screen to its top left corner, which the positions
    // in OnBuilt count from. The scale is the screen's share of a 1136 by 640 layout, taken
    // separately for each axis: exactly that size gives position (-568, 320) and scale 1.
    SetPosition(-W * 0.5f, H * 0.5f, -10);
    transform()->SetLocalScale(Vector3(W / 1136.0f, H / 640.0f, 1));
}

void Module56Window::ApplyPhase() {
    // Shows one view and hides the other: phase 1 is the spin view, every other value the board.
    // It can be called again at any time, and does nothing once Close has emptied the handles.
    if (!SpinView || !BoardView) return;
    if (Module56Data::Phase == 1) {
        SpinView->gameObject()->SetActive(true);
        BoardView->gameObject()->SetActive(false);
        return;
    }
    SpinView->gameObject()->SetActive(false);
    BoardView->gameObject()->SetActive(true);
    // The refresh runs once, 0.3 seconds later, and RefreshBoard skips it if the board is not
    // built by then.
    Invoke(kRefreshBoardMethod, 0.3f);
}

void Module56Window::RefreshBoard() {
    if (BoardView && BoardView->built) BoardView->RefreshBoard();
}

void Module56Window::OnCloseClicked(engine::GameObject*) {
    // While rewards wait, the close button does not close the window: it releases the dice and
    // shows the popup, whose confirm button sends the claim and then asks for the window to close.
    // With no rewards, or no list yet, the window closes directly.
    if (Module56Data::Rewards && !Module56Data::Rewards->empty()) {
        if (BoardView) BoardView->ReleaseDice();
        if (Module56RewardPopup* popup = Module56RewardPopup::Instance()) popup->Show();
        return;
    }
    Close();
}

void Module56Window::Close() {
    // The mediator goes first, so that it passes no notification on to views that are being taken
    // down.
    AppFacade::Instance().RemoveMediator(Module56Mediator::NAME);
    Module56Data::RefreshOnly = false;
    // The phase is static and outlives the window. Unless something sets it to 1 again, the next
    // ApplyPhase would show the board.
    Module56Data::Phase = 3;
    // Without a name this drops every pending call, among them an ApplyPhase or RefreshBoard still
    // waiting out its delay.
    CancelInvoke();
    if (SpinView) SpinView->OnClose();
    SpinView = {};
    if (BoardView) BoardView->OnClose();
    BoardView = {};
    if (Background) Background->DestroySprite();
    Background = {};
    if (CloseButton) engine::Object::Destroy(CloseButton->gameObject());
    CloseButton = {};
    // The bundle is released only after both views and the background have let go of their
    // pictures; the base close comes last.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule56Bundle, n::kModule56BundleFolder));
    WindowBase::Close();
}

// This and the forwarding methods below check the view's handle, because Close empties it; a call
// after that is dropped.
void Module56Window::SetSpinTarget(int32_t value) {
    if (SpinView) SpinView->SetTarget(value);
}

void Module56Window::OnSpinStopped() {
    // The phase changes at once, but the views swap a second later, so the picture where the light
    // stopped stays in sight. With ApplyPhase's own delay the board refreshes about 1.3 seconds
    // after the stop.
    Module56Data::Phase = 2;
    Invoke(kApplyPhaseMethod, 1.0f);
}

void Module56Window::ShowDrawResult(const Module56DrawResult& result) {
    if (BoardView) BoardView->OnRollResult(result);
}
void Module56Window::RefreshData() {
    if (BoardView) BoardView->OnBoardChanged();
}
void Module56Window::SwitchPage(int32_t page) {
    if (BoardView) BoardView->ShowPage(page);
}
void Module56Window::OnClaimed() {
    if (BoardView) BoardView->RefreshRewardCells();
}
void Module56Window::DrawNow() {
    if (BoardView) BoardView->DrawNow();
}
void Module56Window::OnRefillChanged() {
    if (BoardView) BoardView->StartCountdown();
}

// ================================================================ reward popup

namespace {
// Holds the one popup that all callers share. Being a function's static, the slot is made at its
// first use.
engine::Handle<Module56RewardPopup>& PopupSlot() {
    static engine::Handle<Module56RewardPopup> slot;
    return slot;
}
}  // namespace

void Module56RewardPopup::RegisterType() {
    engine::Class<Module56RewardPopup>(n::kModule56PopupName).Base<ui::RegisteredView>();
}

// Creates the popup on the first call, and again whenever the slot's handle is empty; otherwise
// returns the one already there.
Module56RewardPopup* Module56RewardPopup::Instance() {
    if (!PopupSlot()) {
        auto go = engine::GameObject::Create(n::kModule56PopupName);
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        go->transform()->SetLocalPosition(Vector3(0, 0, 0));
        PopupSlot() = go->AddComponent<Module56RewardPopup>();
    }
    return PopupSlot().get();
}

void Module56RewardPopup::Show() {
    // The size is set before Build, which gives it to the background, and before Layout, which
    // centres the popup by it.
    SetWidth(kPopupWidth);
    SetHeight(kPopupHeight);
    Build();
    RegisteredView::Show();
    Layout();
}

void Module56RewardPopup::Layout() {
    RegisteredView::Layout();
    // Set after the base layout so that this position is the one that stands. The parts are placed
    // from the top left corner, so the popup moves left and up by half its size; integer halves of
    // 350 and 219 give (-175, 109).
    transform()->SetLocalPosition(Vector3(float(-(width / 2)), float(height / 2), -200));
}

void Module56RewardPopup::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kModule56PopupName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // A show builds everything again: what an earlier show built goes first.
    if (Background) engine::Object::Destroy(Background->gameObject());
    if (Title) engine::Object::Destroy(Title->gameObject());
    if (ConfirmButton) engine::Object::Destroy(ConfirmButton->gameObject());
    for (auto& cell : Cells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    Cells.clear();
    for (auto& frame : Frames)
        if (frame) engine::Object::Destroy(frame.get());
    Frames.clear();
    Background = UIFactory::CreateButton(go, n::kModule56PopupSprite, 0, 0);
    Background->SetDepth(0);
    Background->SetPivot(0);
    Background->gameObject()->SetName("Module56PopupBackground");
    Background->SetDimensions(width, height);
    Background->transform()->SetLocalPosition(Vector3(0, 0, 0));
    Title = UIFactory::CreateLabel(go, "", 25, 33, 100, 30, 20);
    Title->gameObject()->SetName("Module56PopupTitle");
    Title->SetText(WindowText(kTextPopupTitle));
    Title->SetPivot(4);
    Title->SetDepth(1);
    Title->transform()->SetLocalPosition(Vector3(180, -20, 0));
    ConfirmButton = UIFactory::CreateWidget(go, n::kModule56ButtonSprite, 0, 0, 125, 60, 24);
    ConfirmButton->SetText(WindowText(kTextPopupConfirm));
    ConfirmButton->SetPosition(182, -178, -10);
    ConfirmButton->SetSize(100, 45);
    ConfirmButton->SetDepth(1);
    ConfirmButton->clickSound = false;
    ConfirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module56RewardPopup::OnConfirmClicked);
    // Four fixed slots, at x = 60, 135, 210 and 285 across the width of 350. Each has a frame and,
    // slightly in front of it, an icon cell.
    for (int32_t i = 0; i < 4; ++i) {
        const float x = float(60 + 75 * i);
        Frames.emplace_back(Module56SlotFrame(go, x, -93));
        auto cellObject = UIFactory::AddChildAt(go, 0, 0, 0);
        cellObject->SetName(n::kModule56RewardCellName);
        auto cell = cellObject->AddComponent<ui::ItemIconCell>();
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetPosition(x, -93, -0.1f);
        cell->SetContextKind(12);
        Cells.push_back(cell);
        // Empties the cell before Fill runs, since Fill returns without touching the cells when
        // there is no reward list.
        cell->SetOrClearData(nullptr);
        cell->SetShowMode(5);
    }
    Fill();
}

void Module56RewardPopup::Fill() {
    if (!Module56Data::Rewards) return;
    const auto& rewards = *Module56Data::Rewards;
    // The loop runs over the cells, not the rewards: with two rewards, cells 0 and 1 show them and
    // cells 2 and 3 are cleared, while rewards past the fourth are not shown.
    for (size_t i = 0; i < Cells.size(); ++i)
        if (Cells[i]) Cells[i]->SetOrClearData(i < rewards.size() ? rewards[i] : nullptr);
}

void Module56RewardPopup::OnConfirmClicked(engine::GameObject*) {
    // The claim goes out before the request to close the window, and the popup closes itself last.
    framework::Send(AppFacade::Instance(), Module56Note::Claim);
    // Close only: a toggle would open the window again when it is closed.
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule56WindowName, 2, 2, {}});
    Close();
}

}  // namespace features
