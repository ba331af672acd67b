/*
 * Sizes a framed box to its text, moves tall text into a scroll view and can append a countdown.
 * Show stores the text and end time and calls Layout, which only keeps the text until OnBuilt has
 * made the label; BuildLayout then applies the stored values. The scroll view reports its own
 * build through OnScrollViewReady, so tall text is placed by whichever comes last, that report or
 * Layout. Presses arrive through the blocker or the mouse ray, and both lead to Close, which stops
 * the ticker and shows the HUD again.
 */
#include "features/windows/TextPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

// ---- the popup's layout
constexpr int32_t kStartWidth = 300, kStartHeight = 50;
constexpr float kLabelX = 20, kLabelY = 17;
constexpr int32_t kLabelHeight = 126, kLabelSpacing = 4, kLabelDepth = 2;
constexpr int32_t kHeightMargin = 50;
constexpr float kScrollX = 19, kScrollY = -183;
constexpr int32_t kScrollW = 410, kScrollH = 555;
constexpr float kPanelY = 50;
constexpr int32_t kBackdropMargin = 500;
constexpr int32_t kParentZ = -10;
constexpr float kBuiltParentZ = -500;
constexpr int32_t kPanelDepth = 3410;
constexpr int32_t kScrollDepthAbove = 3;
constexpr int32_t kRenderQueueStart = 3500;
constexpr float kLongBarX = 383, kLongBarY = -277;
constexpr int32_t kLongPanelHeight = 570;
constexpr float kLongPanelY = -125;
constexpr float kMouseRayLength = 100.0f;

void HudVisible(bool visible) {
    if (auto* hud = engine::Service<IModule65Hud>::Find()) hud->SetVisible(visible);
}

int32_t ServerSeconds() { return framework::SceneContext::ServerTime; }

}  // namespace

engine::Handle<TextPopup> TextPopup::instance;

TextPopup* TextPopup::Show(const std::string& value, int64_t end) {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kTextPopupName);
        instance = go->AddComponent<TextPopup>();
    }
    framework::SoundFacade::PlayClick();
    instance->text = value;
    // The text layout writes `text` but not `endTime`, and both Tick and BuildLayout read the
    // field, so it has to be set here before the layout runs.
    instance->endTime = end;
    instance->Layout(value, end);
    return instance.get();
}

// The start size is provisional: the text layout at the end of BuildLayout calls Init again with
// the size worked out from the text. The base window's close button and background stay off, as a
// tap closes the popup and panelSprite draws the frame.
void TextPopup::OnBuilt() {
    Init(kStartWidth, kStartHeight);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(false);
    SetBackgroundSprite(n::kTextPopupFrameSprite);
    BuildLayout();
    ApplyPanelDepth(kPanelDepth);
}

// The base layout runs first, so the holder position set here is the one that stays. The text
// layout places the same holder at z -10 instead of -500, so the z in force is that of the layout
// that ran last.
void TextPopup::Layout() {
    WindowBase::Layout();
    SetParentPosition(float(-(width / 2)), float(height / 2), kBuiltParentZ);
    if (engine::Transform* holder = GetParentTransform())
        if (auto box = holder->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void TextPopup::BuildLayout() {
    engine::GameObject* content = contentRoot.get();
    scrollView = ui::UIFactory::CreatePartPlacer(gameObject());
    scrollView->SetPosition(kScrollX, kScrollY, 0);
    scrollView->SetSize(kScrollW, kScrollH);
    scrollView->SetDepth(GetPanelDepth() + kScrollDepthAbove);
    scrollView->colliderEnabled = true;
    scrollView->SetScrollBarVisible(true);
    // ShowLongText needs the scroll view's clipPanel, so a tall text laid out before that exists
    // waits for this callback.
    scrollView->onBuilt = uikit::UIObjectEventHandler::Callback(this, &TextPopup::OnScrollViewReady);

    label = ui::UIFactory::CreateLabel(content, "", int(kLabelX), int(kLabelY), 100, 30, 20);
    label->gameObject()->SetName(n::kTextPopupLabelName);
    label->SetDepth(uikit::UITools::NextWidgetDepth(content));
    label->SetDepth(kLabelDepth);
    label->SetPivot(uikit::UIElementPivot::TopLeft);
    label->transform()->SetLocalPosition(engine::Vector3(kLabelX, kLabelY, 0));
    // The width stays fixed and the height follows the text, which is what lets Layout measure how
    // tall the text is.
    label->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    label->SetSpacingY(kLabelSpacing);
    label->SetDimensions(labelWidth, kLabelHeight);

    panelSprite = ui::UIFactory::CreateButton(content, n::kTextPopupFrameSprite, 480, -320);
    panelSprite->gameObject()->SetName(n::kTextPopupPanelName);
    panelSprite->SetDepth(1);
    panelSprite->SetSpriteType(uikit::UISpriteType::Sliced);
    panelSprite->SetPivot(uikit::UIElementPivot::TopLeft);

    backdrop = ui::UIFactory::CreateButton(content, n::kTextPopupBackdropSprite, 480, -320, nullptr,
                                           ui::UIAssets::GetAtlasA());
    backdrop->gameObject()->SetName(n::kTextPopupBackdropName);
    backdrop->SetDepth(0);
    backdrop->SetSpriteType(uikit::UISpriteType::Sliced);
    backdrop->SetPivot(uikit::UIElementPivot::TopLeft);
    backdrop->SetColor(0.01f, 0.01f, 0.01f, 0.01f);
    backdrop->SetDimensions(engine::Screen::width() + kBackdropMargin, engine::Screen::height() + kBackdropMargin);

    // The popup draws from its own render queue on, over the windows.
    auto panel = content->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(GetPanelDepth());
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kRenderQueueStart;

    blocker = uikit::UITools::AddBoxCollider(content);
    uikit::UIEventRelay::Get(content)->onPress = uikit::UIBoolEventHandler::Callback(this, &TextPopup::OnPress);
    // Applies what Show stored before the build. It comes last because the layout also places the
    // panel sprite, the backdrop and the blocker made above.
    Layout(text, endTime);
}

void TextPopup::Layout(const std::string& value, int64_t end) {
    text = value;
    if (!label) return;
    label->SetText(text);
    label->SetEffectStyle(0);
    label->SetColor(0, 0, 0, 1);
    label->GetPrintedSize();
    // The bounds are in the label's own space, hence the scale. They are taken before a countdown
    // is appended, so the clock doesn't count towards the height. A text 200 high gives H = 200 +
    // 50 = 250 and puts the holder at (-205, 125).
    const engine::Bounds bounds = uikit::UIMathUtil::RelativeWidgetBounds(label->transform());
    const float h = bounds.size().y * label->transform()->localScale().y;
    const int32_t W = kWidth, H = int32_t(h) + kHeightMargin;
    Init(W, H);
    SetParentPosition(float(-(W / 2)), float(H / 2), float(kParentZ));
    const bool scrolls = h >= kScrollHeight;
    // The label's active state doubles as the record of which way the text is shown:
    // OnScrollViewReady reads an inactive label as a tall text.
    label->gameObject()->SetActive(!scrolls);
    // The popup is reused, so a plain text has to stop the ticker that an earlier countdown may
    // have left running.
    if (end < 0) {
        label->SetText(text);
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &TextPopup::Tick));
    } else {
        label->SetAlignment(2);
        label->SetPivot(uikit::UIElementPivot::Center);
        // Writes the first time at once; otherwise the clock would be missing until the first
        // tick.
        label->SetText(text + framework::DateTimeText::Instance().FormatHourMinSec(int32_t(end) - ServerSeconds()));
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &TextPopup::Tick));
    }
    if (panelSprite) {
        panelSprite->SetDimensions(W, H);
        panelSprite->transform()->SetLocalPosition(Vector3(0, kPanelY, 0));
    }
    const int32_t sw = engine::Screen::width(), sh = engine::Screen::height();
    // Cancels the holder's offset so that the backdrop's top left meets the screen's. On a 1000 by
    // 600 screen with H = 250 this is (205 - 500, 300 - 125) = (-295, 175), which added to the
    // holder's (-205, 125) gives (-500, 300).
    if (backdrop) backdrop->transform()->SetLocalPosition(Vector3(float(W / 2 - sw / 2), float(sh / 2 - H / 2), 0));
    if (blocker) {
        // The middle of the box, (205, -125) for H = 250, is the screen's centre once the holder's
        // offset is added.
        blocker->SetCenter(Vector3(float(W / 2), float(-(H / 2)), 0));
        blocker->SetSize(Vector3(float(sw), float(sh), 0));
    }
    HudVisible(false);
    // The popup is reused: once the scroll view is built, a tall text goes
    // into it at once, and a short one takes the last tall text away.
    if (scrollView && scrollView->clipPanel) {
        if (scrolls)
            ShowLongText();
        else if (longLabel)
            longLabel->gameObject()->SetActive(false);
    }
}

void TextPopup::OnScrollViewReady(engine::GameObject*) {
    // An active label means that the text fits the box and needs no scroll view.
    if (!label || label->gameObject()->activeSelf()) return;
    ShowLongText();
}

// The frame takes a fixed height here in place of the one Layout derived from the text, since the
// scroll view shows only a part of it at a time. The width is kept, so Layout must have set it
// before.
void TextPopup::ShowLongText() {
    if (!scrollView || !scrollView->clipPanel) return;
    scrollView->SetScrollBarPosition(kLongBarX, kLongBarY, 0);
    if (panelSprite) {
        panelSprite->SetDimensions(panelSprite->GetWidth(), kLongPanelHeight);
        panelSprite->transform()->SetLocalPosition(Vector3(0, kLongPanelY, 0));
    }
    // Made for the first tall text and kept; later ones only switch it on and refill it. Its
    // parent is the clip panel, so it belongs to the scrolled content.
    if (!longLabel) {
        longLabel = ui::UIFactory::CreateLabel(scrollView->clipPanel->gameObject(), "", 0, 0, 100, 30, 20);
        longLabel->gameObject()->SetName(n::kTextPopupLongLabelName);
        longLabel->SetDepth(uikit::UITools::NextWidgetDepth(contentRoot.get()));
        longLabel->SetDepth(kLabelDepth);
        longLabel->SetPivot(uikit::UIElementPivot::TopLeft);
        longLabel->SetWidth(labelWidth);
        longLabel->SetEffectStyle(0);
        longLabel->SetColor(0, 0, 0, 1);
        longLabel->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
        longLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
        longLabel->SetSpacingY(kLabelSpacing);
    }
    longLabel->gameObject()->SetActive(true);
    longLabel->SetText(text);
}

// The label is rebuilt from `text` on each tick, so times don't pile up behind it. With an end of
// 1000, second 1000 shows zero and keeps ticking; second 1001 gives -1, which is clamped to zero,
// and the ticker stops.
void TextPopup::Tick() {
    remaining = int32_t(endTime) - ServerSeconds();
    if (remaining < 0) {
        remaining = 0;
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &TextPopup::Tick));
    }
    if (label) label->SetText(text + framework::DateTimeText::Instance().FormatHourMinSec(remaining));
}

void TextPopup::OnPress(engine::GameObject*, bool pressed) {
    if (pressed) Close();
}

void TextPopup::OnUpdate() {
    if (!engine::Input::GetMouseButton(0) || pressHandled) return;
    // Set before the camera and ray tests, so one test is made per opening whatever its outcome.
    // Close resets it; after a miss, closing is left to OnPress.
    pressHandled = true;
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    if (engine::Physics::Raycast(ray, hit, kMouseRayLength)) Close();
}

void TextPopup::Close() {
    // One tap can ask for a close through both OnPress and OnUpdate. A call while the popup isn't
    // open changes nothing, not even the HUD.
    if (!isOpen) return;
    pressHandled = false;
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &TextPopup::Tick));
    HudVisible(true);
    WindowBase::Close();
}

}  // namespace features
