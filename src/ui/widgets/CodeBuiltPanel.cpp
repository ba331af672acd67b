/*
 * Runs a small number picker: three wheels of digits, for hundreds, tens and units, with a confirm
 * button. Show stores the limit and the handlers, OnBuilt builds the wheels and springs them to
 * the limit, and a finished drag schedules ReadValue, which turns wheel positions back into
 * currentValue. Position and digit are tied by one rule, y = 5 + 80 x digit, so the cell height of
 * 80, ShowValue and ReadValue must change together. Confirming and the corner button both end in
 * Close, which calls the close handler and resets the panel.
 */
#include "ui/widgets/CodeBuiltPanel.h"

#include <cmath>

#include "engine/core/Callback.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace ui {

// Static, so the class holds one pair of handlers: each Show replaces both and Close clears them.
CodeBuiltPanel::CodeBuiltPanelCallback CodeBuiltPanel::confirmCallback;
CodeBuiltPanel::CodeBuiltPanelCallback CodeBuiltPanel::closeCallback;

namespace {
engine::Handle<CodeBuiltPanel>& PickerInstance() {
    static engine::Handle<CodeBuiltPanel> instance;
    return instance;
}
// The last two numbers are slightly larger than a 70 x 80 digit cell, so a wheel shows about one
// digit.
const engine::Vector4 kClipRegion(33, -30, 74, 82);
}  // namespace

// An empty handle makes a new panel, so callers need not create one; Exists asks without creating.
CodeBuiltPanel* CodeBuiltPanel::Instance() {
    if (!PickerInstance()) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kInstanceName);
        PickerInstance() = go->AddComponent<CodeBuiltPanel>();
        PickerInstance()->destroyOnClose = true;
    }
    return PickerInstance().get();
}

bool CodeBuiltPanel::Exists() { return bool(PickerInstance()); }

void CodeBuiltPanel::Show(int32_t max, int32_t extra, CodeBuiltPanelCallback onConfirm,
                          CodeBuiltPanelCallback onClose) {
    // Stored before the base Show, because ShowValue reads maxValue when the window is built.
    maxValue = max;
    extraValue = extra;
    confirmCallback = std::move(onConfirm);
    closeCallback = std::move(onClose);
    gameObject()->SetName(kWindowName);
    RegisteredView::Show();
}

void CodeBuiltPanel::OnBuilt() {
    gameObject()->SetName(kWindowName);
    Build();
    ShowValue();
}

void CodeBuiltPanel::Build() {
    Init(325, 225);
    SetBackgroundSprite(kFrameSprite);
    engine::GameObject* content = contentRoot.get();
    for (std::size_t n = 0; n < wheels.size(); ++n) {
        engine::Handle<engine::GameObject> wheel = engine::GameObject::Create(kWheelNames[n]);
        wheel->SetLayer(content->layer());
        wheel->transform()->SetParent(content->transform(), false);
        wheel->AddComponent<uikit::UIScrollArea>()->moveKind = uikit::ScrollMoveKind::Vertical;
        // BuildWheel and AddDigitCell find the wheel through this array and its scroll area
        // through GetComponent, so both must be in place before the call.
        wheels[n] = wheel;
        BuildWheel(n);
        if (wheelPanels[n]) wheelPanels[n]->SetDepth(GetPanelDepth() + 1);
    }
    auto first = UIFactory::CreateButton(content, kDecorationSpriteA, 163, -30);
    first->SetDimensions(300, 135);
    first->SetDepth(0);
    first->gameObject()->SetName(kDecorationNameA);
    decoration = UIFactory::CreateButton(content, kDecorationSpriteB, 160, -25);
    decoration->SetDimensions(275, 90);
    decoration->SetDepth(0);
    decoration->gameObject()->SetName(kDecorationNameB);

    confirmButton = UIFactory::CreateWidget(content, kConfirmCaption, 0, 0, 125, 60, 24);
    confirmButton->SetText(framework::TextTable::GetTextById(kConfirmTextId));
    confirmButton->SetPosition(160, -132, -10);
    confirmButton->gameObject()->SetName(kConfirmName);
    // A click, not the press: a finger that lands on the button and slides
    // off confirms nothing.
    uikit::UIEventRelay::Get(confirmButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &CodeBuiltPanel::OnConfirm);
}

void CodeBuiltPanel::BuildWheel(std::size_t n) {
    engine::GameObject* wheel = wheels[n].get();
    wheel->transform()->SetLocalPosition(engine::Vector3(kBuildX[n], 5, 0));
    wheel->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    engine::Handle<uikit::UIRenderPanel> panel = wheel->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = wheel->AddComponent<uikit::UIRenderPanel>();
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetBaseClipRegion(kClipRegion);
    panel->SetClipSoftness(1, 1);
    wheelPanels[n] = panel;

    engine::Handle<engine::GameObject> grid = engine::GameObject::Create(kGridName);
    grid->SetLayer(wheel->layer());
    engine::Handle<uikit::UIGridLayout> layout = grid->AddComponent<uikit::UIGridLayout>();
    layout->arrangement = uikit::UIGridLayout::Arrangement::Vertical;
    layout->cellWidth = 70;
    layout->cellHeight = 80;
    grid->transform()->SetParent(wheel->transform(), false);
    grid->transform()->SetLocalPosition(engine::Vector3(0, -30, -1));
    grid->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    grid->AddComponent<uikit::UIChildCentering>();
    grids[n] = grid;

    wheel->GetComponent<uikit::UIScrollArea>()->dragEnded.Add(
        engine::Callback<void()>(this, &CodeBuiltPanel::OnDragFinished));
    for (int k = 0; k <= 9; ++k) AddDigitCell(std::to_string(k), n);
}

void CodeBuiltPanel::AddDigitCell(const std::string& digit, std::size_t n) {
    engine::Handle<engine::GameObject> cell = UIFactory::AddChildAt(grids[n].get(), 0, 0, 0);
    cell->SetName(digit);
    cell->transform()->SetLocalPosition(engine::Vector3(0, 32, 0));
    engine::Handle<engine::BoxCollider> box = cell->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(70, 80, 0));
    box->SetCenter(engine::Vector3(31, 0, 0));
    auto background = UIFactory::CreateButton(cell.get(), kCellSprite, 0, 0, nullptr, UIAssets::GetAtlasC());
    background->gameObject()->SetName(kCellBackgroundName);
    background->SetPivot(uikit::UIElementPivot::Left);
    background->SetDimensions(70, 80);
    background->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    auto label = UIFactory::CreateLabel(cell.get(), digit, 18, 0, 100, 30, 20);
    label->SetFontSize(50);
    // The cell's collider takes the touch, so the drag has to be passed on to the wheel's scroll
    // area.
    cell->AddComponent<uikit::UIScrollDragForwarder>()->scrollArea = wheels[n]->GetComponent<uikit::UIScrollArea>();
}

// Starts the picker on the limit itself. 257 splits into the digits 2, 5 and 7, and the wheels
// spring to y 165, 405 and 565. Three wheels can show 0 to 999. currentValue is set at once,
// without waiting for the springs.
void CodeBuiltPanel::ShowValue() {
    const int32_t v = maxValue;
    const int32_t h = v / 100, r = v % 100, t = r / 10, u = r - 10 * t;
    const std::array<int32_t, 3> digits = {h, t, u};
    for (std::size_t n = 0; n < wheels.size(); ++n)
        if (wheels[n])
            uikit::UIPanelSpring::Begin(wheels[n].get(), engine::Vector3(kShowX[n], 80.0f * float(digits[n]) + 5, 0),
                                        15);
    currentValue = v;
}

// A wheel pulled to kLastDigitY or beyond springs back to digit 0 at y 5. The read is delayed
// because wheels can still be moving when the drag ends.
void CodeBuiltPanel::OnDragFinished() {
    for (std::size_t n = 0; n < wheels.size(); ++n)
        if (wheels[n] && wheels[n]->transform()->localPosition().y >= kLastDigitY)
            uikit::UIPanelSpring::Begin(wheels[n].get(), engine::Vector3(kBuildX[n], 5, 0), 25);
    Invoke(kReadMethod, kReadSeconds);
}

// A wheel counts as digit k when it stands less than 5 units from 5 + 80k; the ranges do not
// overlap, so at most one k fits, and no fit leaves 0. Heights of 165, 405 and 565 give 257, which
// a maxValue of 200 cuts to 200.
void CodeBuiltPanel::ReadValue() {
    std::array<int32_t, 3> digits = {0, 0, 0};
    for (std::size_t n = 0; n < wheels.size(); ++n) {
        if (!wheels[n]) continue;
        const float y = std::fabs(wheels[n]->transform()->localPosition().y);
        for (int32_t k = 0; k <= 9; ++k)
            if (std::fabs(y - (5.0f + 80.0f * float(k))) < 5.0f) digits[n] = k;
    }
    const int32_t value = 100 * digits[0] + 10 * digits[1] + digits[2];
    currentValue = std::min(value, maxValue);
}

void CodeBuiltPanel::ResetWheels() {
    for (std::size_t n = 0; n < wheels.size(); ++n) {
        if (wheels[n]) wheels[n]->transform()->SetLocalPosition(engine::Vector3(kShowX[n], 5, 0));
        if (wheelPanels[n]) wheelPanels[n]->SetBaseClipRegion(kClipRegion);
    }
}

void CodeBuiltPanel::Layout() {
    WindowBase::Layout();
    SetRenderQueue(3420);
    SetParentPosition(0, 0, -150);
    // Content is laid out right and down from the top left corner, so half the size centres the
    // window: 325 x 225 gives (-162, 112) in whole-number division.
    SetPosition(float(-(width / 2)), float(height / 2), -400);
}

void CodeBuiltPanel::OnConfirm(engine::GameObject*) {
    // Runs before Close, which sets currentValue to 0 and clears this handler.
    if (confirmCallback) confirmCallback();
    Close();
}

void CodeBuiltPanel::OnCornerButton(engine::GameObject*) { Close(); }

void CodeBuiltPanel::Close() {
    // Called while currentValue still holds the picked number; after a confirm it runs as well,
    // following the confirm handler.
    if (closeCallback) closeCallback();
    ResetWheels();
    confirmCallback.Clear();
    closeCallback.Clear();
    currentValue = 0;
    WindowBase::Close();
}

}  // namespace ui
