/*
 * Draws a progress bar whose parts appear once the shared atlas is loaded. Start either calls
 * Build or polls it by name until the atlas is there. The setters keep their values in fields and
 * also apply them to parts that exist, so they may be called at any time, and Build reads the
 * fields to catch up. The head and an attached decoration move with the end of the fill.
 */
#include "ui/overlays/LoadingProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

void LoadingProgressBar::Start() {
    if (!hasPendingText) {
        pendingText.clear();
        hasPendingText = true;
    }
    if (UIAssets::GetSlot7() == nullptr)
        InvokeRepeating(kBuildMethod, 0.01f, 0.01f);
    else
        Build();
}

void LoadingProgressBar::Build() {
    uikit::UISpriteAtlas* atlas = UIAssets::GetSlot7();
    // Returning before CancelInvoke keeps the polling alive until the atlas arrives.
    if (atlas == nullptr) return;
    CancelInvoke();
    // Guards against a second set of parts when Build is called again.
    if (frame) return;  // built already

    float h = float(engine::Screen::height());
    const float w = float(engine::Screen::width());
    // Fits the 1136x640 layout as the overlay does. 1920x1080 gives 1.6875; 1024x768 is limited by
    // its width and gives about 0.90. The overlay centres the bar with the same factor, so the two
    // calculations must stay in step.
    if (h / 640.0f * 1136.0f > w) h = h * (w / (h / 640.0f * 1136.0f));
    scale = h / 640.0f;
    const float s = scale < 1 ? w / 1136.0f : scale;
    transform()->SetLocalScale(Vector3(s, s, s));

    auto makeSprite = [&](const char* name, const char* sprite) {
        engine::Handle<uikit::UIAtlasSprite> e = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
        e->gameObject()->SetName(name);
        // Anchored at the left edge, so a wider fill grows to the right while its start stays put.
        e->SetPivot(3);
        e->SetAtlas(atlas);
        e->SetSpriteName(sprite);
        e->transform()->SetLocalScale(Vector3(1, 1, 1));
        return e;
    };
    frame = makeSprite(kFrameName, kBackSprite);
    frame->transform()->SetLocalPosition(Vector3(0, 0, 0));
    frame->SetDimensions(605, 39);
    fill = makeSprite(kFillName, kFillSprite);
    fill->transform()->SetLocalPosition(Vector3(53, 0, 0));
    // fillWidth already holds any percentage set before the parts existed.
    fill->SetDimensions(fillWidth, 15);

    engine::Handle<engine::GameObject> clipObject = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    clipObject->SetName(kClipName);
    clipPanel = clipObject->AddComponent<uikit::UIRenderPanel>();
    clipPanel->clipping = uikit::PanelClipping::SoftEdge;
    // Centre and size: 900 wide around x 507, so the visible part begins at x 57. At low
    // percentages the head reaches further left than that and is cut off there.
    clipPanel->baseClipRegion = engine::Vector4(507, 0, 900, 50);
    clipPanel->clipSoftness = engine::Vector2(2, 2);
    clipPanel->clipOffset = engine::Vector2(0, 0);

    head = UIFactory::CreateButton(clipObject.get(), kHeadSprite, 0, 0, nullptr, atlas);
    head->gameObject()->SetName(kHeadName);
    head->SetPivot(5);
    head->SetSpriteName(kHeadSprite);
    head->transform()->SetLocalPosition(Vector3(float(fillWidth + 60), 3, 0));
    head->transform()->SetLocalScale(Vector3(1, 1, 1));
    head->SetDimensions(132, 104);
    head->SetDepth(2);

    messageLabel = uikit::UITools::CreateWidget<uikit::UILabel>(gameObject());
    messageLabel->gameObject()->SetName(kLabelName);
    messageLabel->SetFontSize(25);
    if (uikit::UIFont* font = UIAssets::GetFont()) messageLabel->SetFont(font);
    messageLabel->SetPivot(4);
    messageLabel->SetText(pendingText);
    messageLabel->transform()->SetLocalScale(Vector3(1, 1, 1));
    // With a width of 500 this is x 300, close to the middle of the 605 wide frame.
    messageLabel->transform()->SetLocalPosition(Vector3(float(barWidth / 2 + 50), -30, -1));
    messageLabel->SetWidth(400);
    messageLabel->SetDimensions(barWidth, 40);
    messageLabel->SetColor(165 / 255.0f, 155 / 255.0f, 162 / 255.0f, 1.0f);
    // Without a bitmap font the fallback font is tried, then the engine's default font, so the
    // message has something to draw with.
    if (!messageLabel->bitmapFont) {
        messageLabel->SetFontSize(25);
        if (uikit::UIFont* fallback = UIAssets::GetFallbackFont())
            messageLabel->SetFont(fallback);
        else
            messageLabel->SetTrueTypeFont(engine::Font::GetDefault().get());  // as the factory's labels do
    }

    // Earlier SetDepth calls could only store the number; now the parts exist and take it.
    SetDepth(depth);
    // Needs the head made above, to which the decoration is attached.
    if (pendingDecoration) AttachDecoration(pendingDecoration.get());
}

// Once the label exists the text goes straight to it and pendingText is no longer kept up to date.
void LoadingProgressBar::SetText(const std::string& text) {
    if (messageLabel) {
        messageLabel->SetText(text);
        return;
    }
    pendingText = text;
    hasPendingText = true;
}

void LoadingProgressBar::SetPercent(int32_t percent) {
    // Whole-number arithmetic: 33 percent of 500 gives 165. Stored before the test below, so Build
    // finds it. At 50 percent the fill is 250 wide and the head stands at x 322.
    fillWidth = barWidth * percent / 100;
    if (!fill) return;
    fill->SetDimensions(fillWidth, 13);
    if (head) head->transform()->SetLocalPosition(Vector3(float(fillWidth + 72), 3, 0));
}

// Spreads five consecutive depths over the parts. The overlay at depth 0 passes 3, so the frame
// gets 3, the fill 4, the head 5, the message 6 and the clip panel 7. Anything placed above the
// bar has to start beyond these.
void LoadingProgressBar::SetDepth(int32_t value) {
    depth = value;
    if (frame) frame->SetDepth(value);
    if (fill) fill->SetDepth(value + 1);
    if (head) head->SetDepth(value + 2);
    if (messageLabel) messageLabel->SetDepth(value + 3);
    if (clipPanel) clipPanel->SetDepth(value + 4);
}

void LoadingProgressBar::AttachDecoration(engine::Transform* decoration) {
    // Remembered first, so a decoration that comes before the head waits for Build. Passing null
    // drops a waiting one.
    pendingDecoration = engine::Handle<engine::Transform>(decoration);
    if (!head || decoration == nullptr) return;
    decoration->gameObject()->SetActive(true);
    // As a child of the head it moves along whenever SetPercent moves the head.
    decoration->SetParent(head->transform());
    decoration->SetLocalScale(Vector3(1, 1, 1));
    decoration->SetLocalPosition(Vector3(-35, 10, -10));
    decoration->SetLocalScale(Vector3(1, 1, 1));
    pendingDecoration = nullptr;
}

}  // namespace ui
