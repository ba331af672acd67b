#include "ui/window/WindowBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/GuideWindowHold.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIDragMovers.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

static_assert(std::string_view(WindowBase::kCloseButtonName) == LiteralTable::kWindowCloseSkin,
              "the close button's name is the style it draws");

using engine::Vector3;

namespace {

engine::Transform* ChildNamed(engine::Transform* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i);
    return nullptr;
}

template <class T>
engine::Handle<T> ComponentOfChild(engine::Transform* parent, const std::string& name) {
    engine::Transform* c = ChildNamed(parent, name);
    return c == nullptr ? engine::Handle<T>() : c->gameObject()->GetComponent<T>();
}

}  // namespace

void WindowBase::KeepOnScreen(engine::Transform* button, uikit::UIElement* picture, float margin) {
    // A window nearly as tall or as wide as the screen has its close button
    // on a corner the screen's edge cuts: the button moves in by what the
    // edge would cut, so the player sees all of it and reaches it.
    if (!button || !picture || !picture->IsVisible()) return;
    uikit::UICamera* events = uikit::UICamera::FindCameraForLayer(button->gameObject()->layer());
    engine::Camera* camera = events ? events->GetCachedCamera() : nullptr;
    if (!camera) return;
    const Vector3* corners = picture->GetWorldCorners();
    const Vector3 a = camera->WorldToScreenPoint(corners[0]), b = camera->WorldToScreenPoint(corners[2]);
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    if (x1 - x0 < 1 || y1 - y0 < 1) return;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // Wholly off the screen (a window sliding in): nothing is cut yet.
    if (x1 <= 0 || x0 >= w || y1 <= 0 || y0 >= h) return;
    const float dx = x1 > w - margin ? w - margin - x1 : x0 < margin ? margin - x0 : 0;
    const float dy = y1 > h - margin ? h - margin - y1 : y0 < margin ? margin - y0 : 0;
    if (dx == 0 && dy == 0) return;
    // From the screen's pixels to the frame's units: the picture's width in
    // its own units over the pixels it covers.
    const float unitsPerPixel = float(picture->GetWidth()) / (x1 - x0);
    Vector3 at = button->localPosition();
    at.x += dx * unitsPerPixel;
    at.y += dy * unitsPerPixel;
    button->SetLocalPosition(at);
}

void WindowBase::Init(int32_t w, int32_t h) {
    SetWidth(w);
    SetHeight(h);
    if (background)
        LayoutFrame();
    else
        sizeChanged = true;
}

void WindowBase::Start() {
    GameGlobals::WindowOpenStartTime = engine::Time::realtimeSinceStartup();
    RegisteredView::Layout();
    BuildFrame();
    OnBuilt();
    SetPosition(float(-(width / 2)), float(height / 2), -10);
    Layout();
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void WindowBase::BuildFrame() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    transform()->SetLocalPosition(Vector3(0, 0, 0));
    AttachFrame();

    contentRoot = engine::GameObject::Create(kContentRootName);
    contentRoot->SetLayer(gameObject()->layer());
    contentRoot->transform()->SetParent(transform(), false);
    contentRoot->transform()->SetLocalPosition(Vector3(0, float(-headerHeight), 0));
    contentRoot->transform()->SetLocalScale(Vector3(1, 1, 1));

    prefabChild = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    prefabChild->SetName(kPrefabChildName);
    prefabChild->transform()->SetLocalPosition(Vector3(0, 0, 0.3f));

    // Dragging the frame moves the whole window, without momentum or spring.
    engine::Handle<uikit::UIDragMover> mover = gameObject()->GetComponent<uikit::UIDragMover>();
    if (!mover) mover = gameObject()->AddComponent<uikit::UIDragMover>();
    mover->target = transform();
    mover->dragResponse = uikit::ScrollDragResponse::Plain;
}

void WindowBase::AttachFrame() {
    engine::Transform* holder = transform()->parent();
    engine::GameObject* holderObject = holder != nullptr ? holder->gameObject() : nullptr;
    if (engine::Transform* frame = ChildNamed(holder, kFrameName)) {
        // The frame a window before this one left in the panel, which that
        // window may have hidden: this window shows it unless it hides it
        // again itself.
        frameObject = frame->gameObject();
        frameObject->SetActive(true);
        framePanel = frame->gameObject()->GetComponent<uikit::UIRenderPanel>();
        titleBar = ComponentOfChild<uikit::UIAtlasSprite>(frame, kTitleBarName);
        closeButton = ComponentOfChild<SpriteButton>(frame, kCloseButtonName);
        titleLabel = ComponentOfChild<uikit::UILabel>(frame, kTitleLabelName);
    } else {
        frameObject = UIFactory::AddChildAt(holderObject, 0, 0, 0);
        frameObject->transform()->SetLocalPosition(Vector3(0, 0, -2));
        frameObject->SetName(kFrameName);
        framePanel = frameObject->AddComponent<uikit::UIRenderPanel>();

        titleBar = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(frameObject.get());
        titleBar->SetSpriteType(uikit::UISpriteType::Sliced);
        titleBar->gameObject()->SetName(kTitleBarName);
        titleBar->SetDepth(0);
        titleBar->SetAtlas(UIAssets::GetAtlasA());
        titleBar->SetSpriteName(kTitleBarSprite);
        titleBar->transform()->SetLocalScale(Vector3(1, 1, 1));
        titleBar->SetDimensions(width, 50);

        closeButton = UIFactory::CreateWidget(frameObject.get(), "", 0, 0, 125, 60, 24);
        closeButton->gameObject()->SetName(kCloseButtonName);
        closeButton->SetSize(73, 73);
        closeButton->isEnabled = true;
        closeButton->spriteName = kCloseButtonName;
        // The window plays the click itself when it closes; the button's own
        // click would sound a second time.
        closeButton->clickSound = false;

        titleLabel = UIFactory::CreateLabel(frameObject.get(), kInitialTitle, 0, 0, 100, 30, 20);
        titleLabel->gameObject()->SetName(kTitleLabelName);
        titleLabel->SetSpacingX(10);
        titleLabel->SetFontSize(30);
        titleLabel->SetFontStyle(1);
        titleLabel->SetPivot(uikit::UIElementPivot::Center);
        titleLabel->transform()->SetLocalPosition(Vector3(497, -60, 0));
        titleLabel->SetDepth(2);
    }
    if (closeButton) {
        engine::GameObject* go = closeButton->gameObject();
        go->SetActive(true);
        // A window left under a backdrop and gone without closing may have
        // left the shared close button hidden: this window shows it whole.
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        closeCovered = false;
        go->transform()->SetLocalPosition(Vector3(float(width - 10), -20, -0.01f));
        uikit::UIEventRelay::Get(go)->onClick =
            uikit::UIObjectEventHandler::Callback(this, &WindowBase::OnCloseClicked);
    }

    background = ComponentOfChild<uikit::UIAtlasSprite>(holder, kBackgroundName);
    if (!background) {
        background = uikit::UITools::AddChildComponent<uikit::UILegacySlicedSprite>(holderObject);
        background->SetDepth(-1);
        background->SetPivot(uikit::UIElementPivot::TopLeft);
        background->gameObject()->SetName(kBackgroundName);
    }
    // A background a window before this one left in the panel still shows
    // that window's picture: this window gives it its own (the frame's
    // unless it set another), so its look does not depend on what was
    // opened in the panel before it.
    if (!ownBackgroundSprite.empty()) {
        background->SetAtlas(ownBackgroundAtlas);
        background->SetSpriteName(ownBackgroundSprite);
    } else {
        background->SetAtlas(UIAssets::GetAtlasA());
        background->SetSpriteName(kBackgroundSprite);
    }
    background->gameObject()->SetActive(true);
}

void WindowBase::ReattachFrame() {
    // The frame parts live in the panel the window was shown in last; the
    // window may now be in another one, where it takes that panel's parts
    // (or makes them) and gives them its own background and close sprites.
    // Another window may have used the panel in between: the background
    // gets this window's own picture back either way (AttachFrame).
    const engine::Transform* holder = transform()->parent();
    const bool moved = !frameObject || frameObject->transform()->parent() != holder || !background ||
                       background->transform()->parent() != holder;
    const std::string closeSprite = closeButton ? closeButton->spriteName : std::string();
    const engine::Handle<uikit::UISpriteAtlas> closeAtlas =
        closeButton ? closeButton->atlas : engine::Handle<uikit::UISpriteAtlas>();
    AttachFrame();
    if (moved) {
        if (closeButton && !closeSprite.empty() && closeButton->spriteName != closeSprite) {
            closeButton->atlas = closeAtlas;
            closeButton->spriteName = closeSprite;
            if (closeButton->background) {
                closeButton->background->SetAtlas(closeButton->atlas.get());
                closeButton->ApplyStateSprites();
            }
        }
    }
    Init(width, height);
    Layout();
}

void WindowBase::LayoutFrame() {
    // A window laid out on the standard frame has its background 54 below
    // its top: sized again after that, its close button stays on the
    // background's corner where the layout put it, not 34 above it (on the
    // screen's top edge).
    const bool standardFrame = backgroundOffset.x == 12 && backgroundOffset.y == -54;
    if (closeButton)
        closeButton->transform()->SetLocalPosition(standardFrame ? Vector3(float(width), -54, -0.01f)
                                                                 : Vector3(float(width - 10), -20, -0.01f));
    if (background) background->SetDimensions(width, height);
    if (titleBar) {
        titleBar->transform()->SetLocalPosition(Vector3(float(width / 2 + 10), -60, 0));
        titleBar->SetDimensions(width, 50);
    }
    sizeChanged = false;
}

bool WindowBase::CoveredByNewerWindow() const {
    const uikit::UIAtlasSprite* backdrop = WindowManager::Backdrop();
    const uikit::UIRenderPanel* panel = WindowManager::BackdropPanel();
    if (!WindowManager::backdropShown || !backdrop || !panel || !backdrop->gameObject()->activeInHierarchy())
        return false;
    const auto& shown = WindowManager::ShownWindows();
    if (std::none_of(shown.begin(), shown.end(),
                     [this](const engine::Handle<engine::GameObject>& g) { return g.get() == gameObject(); }))
        return false;
    // The backdrop lies directly under the newest window holding it, above
    // every panel opened before that window.
    if (panel->GetDepth() > GetPanelDepth()) return true;
    // When the newest of three closes, the backdrop goes back under the
    // oldest holder: a window between them still stands over the oldest,
    // with its close button on the same corner.
    const auto& holders = WindowManager::BackdropStack();
    const int32_t own = GetPanelDepth();
    return std::any_of(holders.begin(), holders.end(), [this, own](const engine::Handle<engine::GameObject>& g) {
        if (!g || g.get() == gameObject() || !g->activeInHierarchy()) return false;
        const engine::Handle<RegisteredView> view = g->GetComponent<RegisteredView>();
        return view && view->GetPanelDepth() > own;
    });
}

void WindowBase::HideCloseWhileCovered() {
    if (!closeButton) return;
    const bool covered = CoveredByNewerWindow();
    if (covered == closeCovered) return;
    engine::Transform* t = closeButton->transform();
    if (covered) {
        closeScale = t->localScale();
        t->SetLocalScale(Vector3(0, 0, 0));
    } else {
        t->SetLocalScale(closeScale);
    }
    closeCovered = covered;
}

void WindowBase::Update() {
    if (sizeChanged) LayoutFrame();
    HideCloseWhileCovered();
    // Each frame: the frame's place follows the window's.
    if (closeButton && closeButton->gameObject()->activeInHierarchy())
        KeepOnScreen(closeButton->transform(), closeButton->background.get());
    OnUpdate();
}

void WindowBase::Layout() {
    RegisteredView::Layout();
    if (!framePanel) return;
    framePanel->SetDepth(GetPanelDepth() + 1);
    const int32_t w = width, h = height;
    const bool standard = w == kStandardWidth && h == kStandardHeight;
    if (GameGlobals::InSecondSet(WindowName()) || standard) {
        backgroundOffset = engine::Vector2(12, -54);
        if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(float(w), -54, -0.01f));
        float x = GameGlobals::InSecondSet(WindowName()) ? float(20 - w / 2) : float(-20 - w / 2);
        SetPosition(x, float(h / 2 + 45), -10);
    } else {
        backgroundOffset = engine::Vector2(0, 0);
        SetPosition(float(-(w / 2)), float(h / 2), -10);
        if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(float(w), 0, -0.01f));
    }
    SetDepth(GetPanelDepth() + 2);
    if (closeButton && closeButton->gameObject()->activeSelf()) GuideWindowHold::currentCloseButton = closeButton;
    if (titleBar) {
        const bool showTitle = !tipText.empty() && standard;
        titleBar->gameObject()->SetActive(showTitle);
        if (showTitle && titleLabel) titleLabel->SetText(tipText);
    }
}

void WindowBase::SetDepth(int32_t depth) {
    if (framePanel) framePanel->SetDepth(depth + 2);
    if (closeButton) closeButton->SetDepth(2);
    if (titleBar) titleBar->SetDepth(1);
}

void WindowBase::Show() {
    const bool opening = !isOpen;
    RegisteredView::Show();
    // A kept window shown again after a close gets its frame, background
    // and close button back; a new one builds them when it starts.
    if (opening && contentRoot) ReattachFrame();
    SetDepth(GetPanelDepth() + 2);
}

void WindowBase::Refresh() {
    Init(width, height);
    Layout();
    if (background) background->gameObject()->SetActive(true);
}

void WindowBase::RefreshDepth() {
    Show();
    SetDepth(GetPanelDepth() + 2);
}

void WindowBase::Reopen() {
    Init(width, height);
    Layout();
    if (background) background->gameObject()->SetActive(true);
}

void WindowBase::ToggleBackground() {
    if (!background) return;
    background->gameObject()->SetActive(false);
    background->gameObject()->SetActive(true);
}

void WindowBase::SetPosition(float x, float y, float z) {
    transform()->SetLocalPosition(Vector3(x, y, z));
    if (background)
        background->transform()->SetLocalPosition(Vector3(x + backgroundOffset.x, y + backgroundOffset.y, z));
    if (frameObject) frameObject->transform()->SetLocalPosition(Vector3(x, y, -2));
}

void WindowBase::SetBackgroundPosition(float x, float y, float z) {
    if (background) background->transform()->SetLocalPosition(Vector3(x, y, z));
}

void WindowBase::SetBackgroundSprite(const std::string& spriteName) {
    if (!background) return;
    if (uikit::UISpriteAtlas* a = UIFactory::SharedAtlasOf(spriteName)) background->SetAtlas(a);
    background->SetSpriteName(spriteName);
    ownBackgroundAtlas = background->GetAtlas();
    ownBackgroundSprite = spriteName;
}

void WindowBase::SetCloseButtonSprite(const std::string& spriteName) {
    if (!closeButton) return;
    if (uikit::UISpriteAtlas* a = UIFactory::SharedAtlasOf(spriteName)) closeButton->atlas = a;
    // A single sprite is a style of its own: every state shows it.
    for (const char* part : {LiteralTable::kNormal, LiteralTable::kPressed, LiteralTable::kHover, LiteralTable::kSingle,
                             LiteralTable::kDisabled})
        LiteralTable::Add(spriteName, part, spriteName);
    closeButton->spriteName = spriteName;
    if (closeButton->background) {
        closeButton->background->SetAtlas(closeButton->atlas.get());
        closeButton->ApplyStateSprites();
    }
}

engine::GameObject* WindowBase::GetBackgroundObject() const { return background ? background->gameObject() : nullptr; }

void WindowBase::OnCloseClicked(engine::GameObject*) {
    // A guided step may keep the player in the window: the click sounds, the window stays.
    if (GuideWindowHold::closeAllowed) Close();
    framework::SoundFacade::PlayClick();
}

void WindowBase::Close() {
    GameGlobals::OnExclusiveWindowClosed(ShownName());
    RegisteredView::Close();
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (closeButton && closeCovered) closeButton->transform()->SetLocalScale(closeScale);
    closeCovered = false;
    if (background) background->gameObject()->SetActive(false);
    if (titleLabel) titleLabel->SetText("");
}

}  // namespace ui
