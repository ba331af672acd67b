/*
 * Counts hits and times their display by ticks of the main event channel. CountHit raises the
 * number and subscribes Tick; Tick drains the bar and at kEndTicks calls Reset(true), which hides
 * the display, clears the count and unsubscribes. ticks_ is the shared state: 0 means freshly
 * reset, below kFullTicks the bar is full, from there on it drains.
 */
#include "scene/combat/HitComboCounter.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIAtlasSprite.h"

namespace scene {

namespace {

std::unique_ptr<HitComboCounter>& Slot() {
    static std::unique_ptr<HitComboCounter> instance;
    return instance;
}

std::shared_ptr<framework::EventChannel> Channel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

HitComboCounter& HitComboCounter::Instance() {
    // The anchor is read once, at creation; a later anchor is used only after ResetInstance.
    auto& slot = Slot();
    if (!slot) {
        // Under the main screen's third anchor, the top centre one (none
        // before the main scene placed the anchors).
        slot.reset(new HitComboCounter(ui::HudScreenAnchors::TopCentreAnchor.get()));
    }
    return *slot;
}

void HitComboCounter::ResetInstance() {
    // The channel's listener is bound to this object, so it must be removed before the object is
    // deleted.
    if (Slot()) Slot()->StopListening();
    Slot().reset();
}

HitComboCounter::HitComboCounter(engine::GameObject* parent) {
    // The root sits a fifth of the screen width left of the anchor: a width of 1280 gives x =
    // -256.
    root_ = ui::UIFactory::AddChildAt(parent, -float(framework::SceneMath::ScreenWidth) * 0.2f, -170, 0);
    root_->SetName(kObjectName);
    background_ = ui::UIFactory::CreateButton(root_.get(), kBackgroundSprite, 0, 0);
    bar_ = ui::UIFactory::CreateButton(root_.get(), kBarSprite, 0, 0);
    bar_->SetSpriteType(3);
    bar_->SetFillDirection(0);
    bar_->SetDepth(1);
    number_ = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(root_.get(), -15, 0, 0);
    number_->prefix = kNumberPrefix;
    number_->keepAnchor = true;
    number_->depth = 2;
    root_->SetActive(false);
}

void HitComboCounter::Listen() {
    Channel()->AddListener(1, 0, framework::ChannelListener(this, &HitComboCounter::Tick));
}

void HitComboCounter::StopListening() {
    Channel()->RemoveListener(framework::ChannelListener(this, &HitComboCounter::Tick));
}

void HitComboCounter::CountHit() {
    if (!root_) return;
    // A hit during ticks 1 to 15 raises the number but leaves the ticks running; from tick 16 on
    // it refills the bar and starts them again at 0.
    if (ticks_ == 0)
        root_->SetActive(true);
    else if (ticks_ >= kFullTicks)
        Reset(false);
    // The count stays within four digits: after 9999 comes 1.
    count_ = count_ + 1 >= 10000 ? 1 : count_ + 1;
    number_->SetNumber(count_, "");
    const double now = engine::Time::realtimeSinceStartup();
    // The time is stored for hits without a pop too, so a stream of hits no more than 0.05 seconds
    // apart pops once, at its start.
    if (lastHitTime_ < 0 || now - lastHitTime_ > kPopGap) {
        engine::Handle<engine::GameObject> go(number_->gameObject());
        go->transform()->SetLocalScale(engine::Vector3(4, 4, 4));
        tween::TweenEngine::StartScale(
            go, tween::TweenEngine::BuildArgs({"scale", engine::Vector3(1.4f, 1.4f, 1.4f), "duration", kPopGap}));
    }
    lastHitTime_ = now;
    Listen();
}

void HitComboCounter::Tick() {
    ++ticks_;
    if (ticks_ < kFullTicks) return;
    // A pause does not stop the first 15 ticks; it takes hold at tick 16, before the bar is
    // touched.
    if (paused_) {
        StopListening();
        return;
    }
    // Tick 16 gives 59/60, tick 74 gives 1/60 and tick 75 gives 0, just before the reset.
    if (bar_) bar_->SetFillAmount(float(74 - (ticks_ - 1)) / 60.0f);
    if (ticks_ >= kEndTicks) Reset(true);
}

void HitComboCounter::Reset(bool hide) {
    if (hide) {
        count_ = 0;
        if (root_) root_->SetActive(false);
        StopListening();
    } else if (count_ == 0 && root_) {
        root_->SetActive(true);
    }
    ticks_ = 0;
    if (bar_) bar_->SetFillAmount(1.0f);
}

void HitComboCounter::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Below kFullTicks the subscription is left alone, because Tick itself checks the pause on
    // reaching that tick.
    if (ticks_ < kFullTicks) return;
    if (paused)
        StopListening();
    else
        Listen();
}

}  // namespace scene
