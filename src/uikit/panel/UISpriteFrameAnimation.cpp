/*
 * Start collects the matching sprite names, and Update steps frameIndex through that list as real
 * time accumulates in elapsed, writing each new name to the sprite. A change of prefix or atlas
 * calls for a rebuilt list; SetNamePrefix does this for the prefix. The second class converts an
 * old fill flag when it initialises.
 */
#include "uikit/panel/UISpriteFrameAnimation.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "uikit/UIRealClock.h"

namespace uikit {

void UISpriteFrameAnimation::SetNamePrefix(const std::string& prefix) {
    if (namePrefix == prefix) return;
    namePrefix = prefix;
    RebuildSpriteList();
}

void UISpriteFrameAnimation::RebuildSpriteList() {
    if (!sprite) sprite = gameObject()->GetComponent<UIAtlasSprite>();
    // Cleared before the atlas check, so without an atlas the list is empty and Update stays idle.
    spriteNames.clear();
    UIAtlasSprite* s = sprite.get();
    UISpriteAtlas* atlas = s != nullptr ? s->GetAtlas() : nullptr;
    if (atlas == nullptr) return;
    for (const SpriteRecordRef& r : atlas->GetSpriteList())
        if (r && (namePrefix.empty() || r->name.rfind(namePrefix, 0) == 0)) spriteNames.push_back(r->name);
    // The order is plain string order, so "run_10" plays before "run_2" unless the numbers are
    // zero-padded.
    std::sort(spriteNames.begin(), spriteNames.end());
}

void UISpriteFrameAnimation::Update() {
    if (!active || spriteNames.size() < 2 || !engine::Application::isPlaying() || framesPerSecond < 1) return;
    elapsed += UIRealClock::GetDelta();
    const float rate = 1.0f / float(framesPerSecond);
    if (!(elapsed > rate)) return;
    // Keeps the remainder for even timing: at 30 frames per second, 0.05 s advances one frame and
    // leaves about 0.017 s. One call advances at most one frame.
    elapsed = rate > 0.0f ? elapsed - rate : 0.0f;
    // The bound is checked after the increment, so an index left beyond a shortened list also
    // wraps to 0.
    if (++frameIndex >= int(spriteNames.size())) {
        frameIndex = 0;
        // Without looping, playback stops here and the sprite keeps showing the last frame, since
        // the name is set only while active.
        active = loop;
    }
    if (active) {
        if (UIAtlasSprite* s = sprite.get()) {
            s->SetSpriteName(spriteNames[size_t(frameIndex)]);
            s->MakePixelPerfect();
        }
    }
}

void UISpriteFrameAnimation::Restart() {
    active = true;
    frameIndex = 0;
    if (UIAtlasSprite* s = sprite.get(); s != nullptr && !spriteNames.empty()) {
        s->SetSpriteName(spriteNames[0]);
        s->MakePixelPerfect();
    }
}

void UILegacySlicedSprite::OnInit() {
    SetSpriteType(UISpriteType::Sliced);
    if (!legacyFillCenter) {
        // Resetting the flag makes the conversion happen once; a later OnInit won't overwrite
        // centerType.
        legacyFillCenter = true;
        centerType = UISegmentMode::Hidden;
    }
    UIElement::OnInit();
}

std::shared_ptr<engine::Component> UILegacySlicedSprite::Clone(engine::CloneContext& ctx) const {
    std::shared_ptr<UILegacySlicedSprite> copy = ctx.Copy(*this);
    copy->RemapAnchors(ctx);
    // The copy starts without a resolved sprite record instead of sharing the source's cached one.
    copy->spriteRecord = nullptr;
    copy->spriteResolved = false;
    return copy;
}

}  // namespace uikit
