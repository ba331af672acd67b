/*
 * Holds several independent components; only the reveal items and the reset overlay work together,
 * through SharedCounterState. Each item lowers the shared count once in CountDown, and Reveal
 * raises the flag when it finds the count at zero. The overlay accepts its reset button only while
 * that flag is up, then restores the count and the items for another round. The others report long
 * presses by message, fit a panel to the screen's proportions, and draw the screen size and two
 * tick counts.
 */
#include "ui/widgets/SmallComponents.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Gui.h"
#include "framework/channels/EventChannel.h"
#include "framework/text/Texts.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

// Static, so all items and the overlay see one count and one flag. The values also outlive the
// components: a newly created set continues from what the last one left, not from kStartCount.
int32_t SharedCounterState::count = SharedCounterState::kStartCount;
bool SharedCounterState::flag = false;

// A press starts a new measurement. A release sends the false message only if the long press was
// reported, so receivers get nothing for a short tap.
void LongPressDetector::OnPress(bool isPressed) {
    pressed = isPressed;
    if (enabled() && pressed) {
        heldTime = 0;
        pressPosition = engine::Input::mousePosition();
    } else if (longPressFired) {
        longPressFired = false;
        SendMessage(kMessage, engine::Value(false), engine::SendMessageOptions::DontRequireReceiver);
    }
}

void LongPressDetector::Update() {
    if (pressed) heldTime += engine::Time::deltaTime();
    // The distance is checked only once the time is reached, so a pointer that strays and returns
    // during the hold still counts. Clearing pressed and heldTime below keeps one hold from
    // reporting twice.
    if (heldTime >= threshold && Vector3::Distance(engine::Input::mousePosition(), pressPosition) < kStillPixels) {
        longPressFired = true;
        heldTime = 0;
        pressPosition = Vector3(0, 0, 0);
        pressed = false;
        SendMessage(kMessage, engine::Value(true), engine::SendMessageOptions::DontRequireReceiver);
    }
}

// The counted mark lets an item lower the count once per round; the overlay's reset clears it. The
// test comes before the subtraction, so a count of 1 means this is the last item, and it shows the
// bonus object as the count goes to 0.
void RandomNumberReveal::CountDown() {
    if (counted) return;
    if (SharedCounterState::count == 1 && bonus) uikit::UITools::SetActive(bonus.get(), true);
    SharedCounterState::count -= 1;
    counted = true;
}

void RandomNumberReveal::Reveal() {
    if (target) {
        uikit::UITools::SetActive(target.get(), true);
        // The index goes straight into values, so the list needs at least one entry whenever a
        // target is set.
        const std::size_t i = std::size_t(engine::Random::Range(0, int(values.size())));
        if (auto label = target->GetComponent<uikit::UILabel>()) label->SetText(std::to_string(values[i]) + kSuffix);
    }
    uikit::UITools::SetActive(gameObject(), false);
    // Needs CountDown to have run first: for the last item the count must already be 0 here, or
    // the flag stays down and the reset button has no effect.
    if (SharedCounterState::count == 0) SharedCounterState::flag = true;
}

void CounterResetOverlay::Start() {
    // The list is collected once, by sprite name; a sprite that takes this name later is not
    // brought back by a reset.
    for (const auto& sprite : gameObject()->GetComponentsInChildren<uikit::UILegacySlicedSprite>())
        if (sprite && sprite->GetSpriteName() == widgets::kRevealSprite)
            items.push_back(engine::Handle<engine::GameObject>(sprite->gameObject()));
}

void CounterResetOverlay::OnGUI() {
    engine::GUI::Label(engine::Rect(0, 0, 200, 50), framework::TextTable::GetTextById(kCountTextBefore) +
                                                        std::to_string(SharedCounterState::count) +
                                                        framework::TextTable::GetTextById(kCountTextAfter));
    const bool pressedNow =
        engine::GUI::Button(engine::Rect(200, 0, 200, 50), framework::TextTable::GetTextById(kResetTextId));
    if (!pressedNow || !SharedCounterState::flag) return;
    SharedCounterState::count = SharedCounterState::kStartCount;
    for (const auto& item : items) {
        if (!item) continue;
        uikit::UITools::SetActive(item.get(), true);
        // Without this the item would reappear but no longer lower the count, and the new round
        // could not reach zero.
        if (auto reveal = item->GetComponent<RandomNumberReveal>()) reveal->counted = false;
    }
    for (const auto& label : gameObject()->GetComponentsInChildren<uikit::UILabel>())
        if (label) uikit::UITools::SetActive(label->gameObject(), false);
    if (extraObject) uikit::UITools::SetActive(extraObject.get(), false);
    SharedCounterState::flag = false;
}

void PanelScreenFit::Start() {
    referenceSize = float(fitMode == 1 ? engine::Screen::height() : engine::Screen::width());
    Invoke(kFitMethod, 0.1f);
}

// Gives the panel one uniform scale and widens its clip range to match the screen. The clip range
// is multiplied in place, so in mode 1 a second run would widen it again.
void PanelScreenFit::Fit() {
    engine::Transform* t = transform();
    savedParent = engine::Handle<engine::Transform>(t->parent());
    if (t->childCount() > 0) firstChild = engine::Handle<engine::Transform>(t->GetChild(0));
    panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (panel) panel->SetDepth(WindowManager::NextDepth());
    // Detached with its world placement kept, the panel has a local scale equal to its world
    // scale, which is what is read below. The first child is detached too, so the panel's
    // rescaling does not stretch it; both are then put back the same way.
    t->SetParent(nullptr, true);
    if (firstChild) firstChild->SetParent(nullptr, true);
    if (fitMode == 0) {
        clipWidthFactor = clipHeightFactor = 1.0f;
        uniformScale = t->localScale().x;
    } else if (fitMode == 1) {
        // In mode 1 the reference is the screen height taken in Start: at 1280 by 720 the factor
        // is about 1.78, so a clip width of 900 becomes 1600.
        clipWidthFactor = float(engine::Screen::width()) / referenceSize;
        clipHeightFactor = 1.0f;
        uniformScale = t->localScale().y;
    }
    t->SetLocalScale(Vector3(uniformScale, uniformScale, uniformScale));
    t->SetParent(savedParent.get(), true);
    if (firstChild) firstChild->SetParent(t, true);
    if (panel) {
        const engine::Vector4 r = panel->GetClipRange();
        panel->SetClipRange(engine::Vector4(r.x, r.y, r.z * clipWidthFactor, r.w * clipHeightFactor));
    }
}

// One handler goes to the channel's timer and the other to the channel itself, so the two counts
// advance separately.
void TickCounterOverlay::Start() {
    title = kTitle;
    framework::EventChannels::GetTimer(widgets::kChannel)
        ->Add(1, 0, framework::ChannelListener(this, &TickCounterOverlay::CountSecond));
    framework::EventChannels::Get(widgets::kChannel)
        ->AddListener(1, 0, framework::ChannelListener(this, &TickCounterOverlay::CountFrame));
}

void TickCounterOverlay::OnGUI() {
    engine::GUI::Label(engine::Rect(100, 10, 200, 30), title);
    engine::GUI::Label(engine::Rect(100, 40, 100, 30), kWidthPrefix + std::to_string(engine::Screen::width()));
    engine::GUI::Label(engine::Rect(100, 80, 100, 30), kHeightPrefix + std::to_string(engine::Screen::height()));
    // The buttons serve only as framed text; their click results are ignored.
    engine::GUI::Button(engine::Rect(100, 120, 100, 60), kFramePrefix + std::to_string(frameTicks));
    engine::GUI::Button(engine::Rect(100, 250, 100, 60), kSecondPrefix + std::to_string(secondTicks));
}

}  // namespace ui
