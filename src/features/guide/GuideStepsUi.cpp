// The steps that build UI: the skip button and the guide panel.
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "features/guide/GuideDialogueBox.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;

// ---------------------------------------------------------------- skip button

engine::Vector2 SkipButtonStep::ButtonPosition(engine::Vector3 anchor) {
    // Each coordinate is cut toward zero before kOffset comes off, so an anchor x of 120.9 counts
    // as 120 and one of -3.7 as -3; z plays no part.
    return engine::Vector2(float(int32_t(anchor.x) - kOffset), float(int32_t(anchor.y) - kOffset));
}

// The UI object, the host and the anchor are checked before the widget is made, so a throw from
// these checks leaves no half-built button. The fallback IGuideWorld gives no anchor, so this step
// needs an installed world that does.
void SkipButtonStep::Start() {
    engine::GameObject* cached = ui::GameObjectUtil::FindCached7();
    if (!cached) throw std::invalid_argument("skip button: no main UI object");
    // The path leads to a child, but the button goes under that child's parent, which makes the
    // two siblings.
    engine::Transform* child = cached->transform()->Find(n::kGuideSkipHostPath);
    if (!child || !child->parent()) throw std::invalid_argument("skip button: no host");
    engine::GameObject* host = child->parent()->gameObject();
    const auto anchor = IGuideWorld::Get().SkipAnchor();
    if (!anchor) throw std::invalid_argument("skip button: no anchor");
    const engine::Vector2 at = ButtonPosition(*anchor);
    Button = ui::UIFactory::CreateWidget(host, "", int32_t(at.x), int32_t(at.y), kWidth, kHeight, kWidgetValue);
    auto panel = Button->gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(kPanelDepth);
    Button->gameObject()->SetName(n::kGuideSkipButtonName);
    Button->SetDepth(kButtonDepth);
    // The button keeps the step while it lives.
    auto self = std::static_pointer_cast<SkipButtonStep>(shared_from_this());
    Button->onClick = uikit::UIObjectEventHandler::Callback([self](engine::GameObject* o) { self->OnSkip(o); });
    Button->atlas = ui::UIAssets::GetAtlasB();
    Button->spriteName = n::kGuideSkipButtonSprite;
    auto caption = ui::UIFactory::CreateLabelB(Button->gameObject(), framework::TextTable::GetTextById(kCaptionTextId),
                                               kCaptionX, kCaptionY, kCaptionWidth, kCaptionHeight, kCaptionFontSize);
    caption->SetColor(1, 0, 0, 1);
}

void SkipButtonStep::OnSkip(engine::GameObject* tapped) {
    // Destroying the button can let go of the click handler's reference to this step, which may be
    // the last one, so `keep` holds the step until Done has returned.
    auto keep = shared_from_this();
    if (tapped) engine::Object::DestroyImmediate(tapped);
    if (OnDone) Done();
}

// ---------------------------------------------------------------- guide panel

void GuidePanelStep::Show() {
    engine::GameObject* root = ui::GameObjectUtil::FindCached1();
    if (!root) throw std::invalid_argument("guide panel: no UI root");
    Panel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(root);
    Panel->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    Panel->SetDepth(kPanelDepth);
    auto box = ui::UIFactory::AddChildComponent<GuideDialogueBox>(Panel->gameObject(), 0, 0, 0);
    box->SetStyle(n::kGuidePanelStyle);
    Module96Data entry;
    // Record must be set before Show runs; a record without PanelText gives the box an empty line.
    entry.LineText = Record->PanelText.value_or("");
    box->SetEntry(entry, false);
    // The finish handler and the delayed removal are bound through plain `this`, so the step has
    // to outlive both; the Release in RemovePanel ends what Keep begins here.
    Keep();
    box->onFinished = uikit::UIObjectEventHandler::Callback(this, &GuidePanelStep::OnBoxDone);
}

void GuidePanelStep::OnBoxDone(engine::GameObject*) {
    // Done goes first, so whatever follows can begin while the panel is still up; the panel is
    // removed kRemoveTicks later by a listener with a count of 1.
    Done();
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(kRemoveTicks, 1, framework::ChannelListener(this, &GuidePanelStep::RemovePanel));
}

void GuidePanelStep::RemovePanel() {
    // Release may drop the last reference to the step, yet Panel is read after it, so a local
    // reference spans both.
    auto keep = shared_from_this();
    Release();
    if (Panel) engine::Object::Destroy(Panel->gameObject());
}

}  // namespace features
