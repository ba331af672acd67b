/*
 * Builds and runs a text window whose measures come from the caller. Show stores the texts, size,
 * place and colour in members; OnBuilt reads them back to size the window, create the labels and
 * scroll area and hook a click handler onto the parent object; Layout applies the stored position.
 * Closing goes through Dismiss, which unhooks that handler, blanks the labels and resets the base
 * window's size. The popup lives in one static handle, which Instance fills when it is empty.
 */
#include "ui/popup/PositionedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupNames.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

PositionedPopup* PositionedPopup::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kPositionedObjectName);
        instance = go->AddComponent<PositionedPopup>();
    }
    return instance.get();
}

void PositionedPopup::Show(const std::string& text, const std::string& heading, int32_t w, int32_t h, int32_t size,
                           int32_t x, int32_t y, bool black) {
    WindowBase::Show();
    body = text;
    title = heading;
    popupWidth = w;
    popupHeight = h;
    fontSize = size;
    position = Vector3(float(x), float(y), 0);
    blackText = black;
}

void PositionedPopup::OnBuilt() {
    WindowBase::OnBuilt();
    if (closeButton) closeButton->gameObject()->SetActive(false);
    SetBackgroundSprite(popup::kDialogFrameSprite);
    Init(popupWidth, popupHeight);
    BuildParts();
    if (engine::Transform* parent = transform()->parent()) {
        parentRelay = engine::Handle<uikit::UIEventRelay>(uikit::UIEventRelay::Get(parent->gameObject()));
        parentRelay->onClick = uikit::UIObjectEventHandler::Callback(this, &PositionedPopup::OnParentClick);
    }
    // PlaceParent runs by name after 0.05, 0.08 and 0.1 seconds, so a holder moved between two of
    // these runs is put back.
    for (float delay : {0.05f, 0.08f, 0.1f}) Invoke(popup::kPlaceParentMethod, delay);
}

void PositionedPopup::BuildParts() {
    const int32_t w = popupWidth, h = popupHeight;
    engine::GameObject* content = contentRoot.get();
    titleLabel = UIFactory::CreateLabelC(content, title, 135, 25, 100, 30, 20);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->SetFontSize(22);
    titleLabel->gameObject()->SetName(popup::kPositionedTitleName);
    titleLabel->transform()->SetLocalPosition(Vector3(float(w / 2), 25, 0));

    bodyLabel = UIFactory::CreateLabel(content, body, 25, 0, w - 30, 30, 20);
    bodyLabel->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    bodyLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    bodyLabel->SetEffectStyle(bodyEffect);
    bodyEffect = 1;
    bodyLabel->SetAlignment(1);
    // Has to follow the effect set above, which it replaces: black text carries no effect.
    if (blackText) {
        bodyLabel->SetColor(engine::Color(0, 0, 0, 1));
        bodyLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    }
    bodyLabel->SetSpacingY(8);
    bodyLabel->SetFontSize(fontSize);
    bodyLabel->gameObject()->SetName(popup::kPositionedBodyName);
    // The body starts at x 25 and is w - 35 wide, which leaves 10 free on the right: 350 gives
    // 315, ending at 340. The clip region below reads this width, so it has to be set first.
    bodyLabel->SetWidth(w - 35);
    const bool noTitle = title.empty();
    bodyLabel->transform()->SetLocalPosition(Vector3(25, noTitle ? 25.0f : 0.0f, 0));
    bodyLabel->gameObject()->AddComponent(popup::kWordLinkComponent);

    clipPanel = bodyLabel->gameObject()->AddComponent<uikit::UIRenderPanel>();
    clipPanel->SetDepth(GetPanelDepth() + 5);
    clipPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    const float b = float(bodyLabel->GetWidth());
    // Both pairs put the clip's upper edge 2 above the label's origin, as top - cut / 2 is 22 - 20
    // or 37 - 35. With h = 300 and no title the centre is 22 - 150 = -128 and the height 260, so
    // the view runs from 2 down to -258.
    const float top = noTitle ? 22.0f : 37.0f, cut = noTitle ? 40.0f : 70.0f;
    // The halves drop the fraction: a 315-wide body is centred at 157.
    clipPanel->SetBaseClipRegion(engine::Vector4(float(int32_t(b) / 2), top - float(h / 2), b, float(h) - cut));
    clipPanel->SetClipOffset(0, 0);

    dragPanel = bodyLabel->gameObject()->AddComponent<uikit::UILegacyDragPanel>();
    dragPanel->axisScale = Vector3(0, 1, 0);
    dragPanel->lockWhenContentFits = true;
    engine::Handle<uikit::UILegacyDragContents> contents =
        bodyLabel->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    contents->dragPanel = dragPanel;
}

void PositionedPopup::Layout() {
    WindowBase::Build();
    SetRenderQueue(3420);
    // A zero in either coordinate skips this, so (0, 120) is not applied.
    if (position.x != 0 && position.y != 0) SetPosition(position.x, position.y, -10);
}

void PositionedPopup::PlaceParent() {
    if (engine::Transform* parent = GetParentTransform()) parent->SetLocalPosition(Vector3(0, 0, -800));
}

void PositionedPopup::OnParentClick(engine::GameObject*) {
    if (parentRelay) parentRelay->onClick = nullptr;
    if (isOpen) Close();
}

void PositionedPopup::Dismiss() {
    if (!isOpen) return;
    // The holder is handed to later windows: its click must not reach this
    // popup any more.
    if (parentRelay) parentRelay->onClick = nullptr;
    // Named with its class because the virtual Close leads back into Dismiss.
    WindowBase::Close();
    if (titleLabel) titleLabel->SetText("");
    if (bodyLabel) bodyLabel->SetText("");
    titleLabel = {};
    bodyLabel = {};
    title.clear();
    body.clear();
    width = 350;
    height = 230;
    sizeChanged = true;
    // Without destroyOnClose the handle stays, and Instance returns this same object next time.
    if (destroyOnClose && instance.get() == this) instance = {};
}

}  // namespace ui
