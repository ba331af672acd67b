/*
 * Builds a window frame out of widgets when the engine starts the view, and keeps it in step with
 * frameWidth and frameHeight. Start runs Build and then the OnBuilt and OnPlaced hooks, where
 * derived windows add to or move the result. Later size changes set layoutDirty, which Update
 * turns into a Relayout. Layout is the separate placement against the holder and the panel depth,
 * and Close updates the exclusive-window state before the base class closes the view.
 */
#include "ui/window/FramedWindowView.h"

#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Facade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIDragMovers.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

namespace ui {

using engine::Vector3;

void FramedWindowView::Start() {
    Build();
    OnBuilt();
    // The frame hangs from its top left corner, so half its size centres it: 800 by 600 goes to
    // (-400, 300). This follows OnBuilt so that a size set there counts, and precedes OnPlaced so
    // that the hook can move the window.
    SetLocalPosition(float(-(frameWidth / 2)), float(frameHeight / 2));
    OnPlaced();
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void FramedWindowView::Update() {
    // Runs before OnFrame, so the hook sees the current layout; a width or height set inside the
    // hook waits for the next frame.
    if (layoutDirty) Relayout();
    OnFrame();
}

void FramedWindowView::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    transform()->SetLocalPosition(Vector3(0, 0, 0));

    content = engine::GameObject::Create(kContentName);
    content->SetLayer(gameObject()->layer());
    content->transform()->SetParent(transform(), false);
    // contentOffsetY is read just here, so a derived window has to change it before Build;
    // Relayout does not move the content.
    content->transform()->SetLocalPosition(Vector3(0, float(-contentOffsetY), 0));
    content->transform()->SetLocalScale(Vector3(1, 1, 1));

    contentChild = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    contentChild->SetName(kContentChildName);
    contentChild->transform()->SetLocalPosition(Vector3(0, 0, 0.3f));
    contentChild->transform()->SetLocalScale(Vector3(1, 1, 1));

    // The kit sizes elements by their dimensions; the frame's scale stays 1.
    background = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(gameObject());
    // One below the decoration's depth of 0, which keeps the strip in front of the background.
    background->SetDepth(-1);
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    background->gameObject()->SetName(kBackgroundName);
    background->SetAtlas(UIAssets::GetAtlasA());
    background->SetSpriteName(kBackgroundSprite);
    background->SetSpriteType(uikit::UISpriteType::Sliced);
    background->SetDimensions(frameWidth, frameHeight);

    decoration = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
    decoration->SetPivot(uikit::UIElementPivot::TopLeft);
    decoration->gameObject()->SetName(kDecorationName);
    decoration->SetAtlas(UIAssets::GetAtlasA());
    decoration->SetSpriteName(kDecorationSprite);
    // A plain sprite: the strip is stretched over its size, not sliced.
    decoration->SetSpriteType(uikit::UISpriteType::Simple);
    decoration->SetDimensions(kDecorationWidth, kDecorationHeight);
    decoration->gameObject()->SetActive(false);
    // A frame 800 wide keeps the strip hidden, one 801 wide shows it.
    if (frameWidth >= kDecorationMinWidth) PlaceDecoration();
    decoration->SetDepth(0);

    closeButton = UIFactory::CreateWidget(gameObject(), "", 0, 0, 125, 60, 24);
    closeButton->gameObject()->SetName(kCloseName);
    closeButton->width = 68;
    closeButton->height = 64;
    closeButton->dirty = true;
    closeButton->clickSound = false;
    closeButton->spriteName = kCloseName;
    closeButton->transform()->SetLocalPosition(Vector3(float(frameWidth - 10), -20, -0.01f));
    uikit::UIEventRelay::Get(closeButton->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &FramedWindowView::OnCloseClicked);

    engine::Handle<uikit::UIDragMover> mover = gameObject()->AddComponent<uikit::UIDragMover>();
    // The drag moves the view's own transform, and with it all the parts parented to it.
    mover->target = transform();
    mover->dragResponse = uikit::ScrollDragResponse::Plain;
}

void FramedWindowView::PlaceDecoration() {
    decoration->gameObject()->SetActive(true);
    // Centres the strip: a frame 1000 wide puts it at x = (1000 - 320) / 2 = 340.
    decoration->transform()->SetLocalPosition(Vector3(float((frameWidth - kDecorationWidth) / 2), -8, -0.01f));
}

void FramedWindowView::Relayout() {
    if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(float(frameWidth - 20), -25, -0.01f));
    if (background) {
        background->transform()->SetLocalPosition(Vector3(0, 0, 1));
        background->SetDimensions(frameWidth, frameHeight);
    }
    if (decoration && frameWidth >= kDecorationMinWidth) PlaceDecoration();
    layoutDirty = false;
}

// Marks the layout and leaves the work to Update, so several changes within one frame cost a
// single Relayout.
void FramedWindowView::SetWidth(int32_t value) {
    frameWidth = value;
    layoutDirty = true;
}

void FramedWindowView::SetHeight(int32_t value) {
    frameHeight = value;
    layoutDirty = true;
}

void FramedWindowView::SetSize(int32_t w, int32_t h) {
    frameWidth = w;
    frameHeight = h;
    layoutDirty = true;
    // Once built, the frame is laid out at once. Before Build there are no parts to place, so the
    // size is just stored for Build to read.
    if (background) Relayout();
}

void FramedWindowView::SetLocalPosition(float x, float y) { transform()->SetLocalPosition(Vector3(x, y, 0)); }

void FramedWindowView::SetBackgroundSprite(const std::string& spriteName) {
    // Before Build the name is dropped, and Build then sets kBackgroundSprite; call this from
    // OnBuilt or later.
    if (background) background->SetSpriteName(spriteName);
}

void FramedWindowView::OnCloseClicked(engine::GameObject*) { Close(); }

// Replaces the base layout without calling it, so fitToScreen, the shared screen scale and
// openPosition are not handled here.
void FramedWindowView::Layout() {
    engine::Transform* holder = GetParentTransform();
    if (decoration) decoration->gameObject()->SetActive(false);
    if (background) background->transform()->SetLocalPosition(Vector3(20, -52, -0.01f));
    const bool switchable = GameGlobals::InSecondSet(WindowName());
    // Switchable windows take the fixed offsets whatever their size, others just at the exact
    // standard size.
    if (switchable || (frameWidth == WindowBase::kStandardWidth && frameHeight == WindowBase::kStandardHeight)) {
        if (holder != nullptr) holder->SetLocalScale(Vector3(1, 1, 1));
        // For a frame of 960 by 640 this gives (14 - 480, 320 + 60) = (-466, 380).
        SetLocalPosition(float(14 - frameWidth / 2), float(frameHeight / 2 + 60));
        if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(760, -84, -0.01f));
        if (switchable) {
            if (closeButton) closeButton->SetDepth(GetPanelDepth() + 1);
            // Sends the holder panel's depth, which is 0 when there is no panel, so this relies on
            // the depth having been set before Layout.
            framework::Facade::InstanceBase().SendNotification(kShowEntryBarNotification,
                                                               engine::Value(int32_t(GetPanelDepth())));
        } else if (closeButton) {
            closeButton->SetDepth(5);
        }
    }
    if (holder != nullptr) holder->SetLocalScale(Vector3(1, 1, 1));
}

void FramedWindowView::Close() {
    // Done first because the base close may play a tween and finish later; the exclusive-window
    // state does not wait for it.
    GameGlobals::OnExclusiveWindowClosed(ShownName());
    RegisteredView::Close();
}

}  // namespace ui
