/*
 * Builds the bar and the clip object once, then keeps them in step with the content frame by
 * frame. Size, depth and bar visibility may be set before the start: they are stored and Build
 * picks them up. The bar's position is not stored, so its setter throws until the bar exists.
 * After the build, Update first lets ClampScroll correct the clip region and then lets
 * FitDragCollider follow the content bounds. A channel listener refreshes the bar apart from
 * Update and lasts until OnDestroy.
 */
#include "ui/widgets/ScrollBox.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "ui/UIAssets.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

namespace ui {

using engine::Vector3;
using engine::Vector4;

// Only stores the numbers. Build sizes the bar sprites and the clip region from them, so the call
// belongs before the box starts; ClampScroll reads them again later.
void ScrollBox::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
}

void ScrollBox::SetScrollBarVisible(bool visible) {
    scrollBarVisible = visible;
    if (scrollBar) scrollBar->gameObject()->SetActive(visible);
}

// Works on both sides of the build: without a panel the value just waits in the field until Build
// applies it.
void ScrollBox::SetDepth(int32_t value) {
    depth = value;
    if (clipPanel) clipPanel->SetDepth(value);
}

void ScrollBox::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

void ScrollBox::SetScrollBarPosition(float x, float y, float z) {
    if (!scrollBar) throw std::logic_error("scroll box: the scroll bar is placed before the box is built");
    scrollBar->transform()->SetLocalPosition(Vector3(x, y, z));
}

void ScrollBox::Start() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    LiteralTable::Fill();
    Build();
}

void ScrollBox::Build() {
    engine::GameObject* go = gameObject();
    const float w = float(width), h = float(height);
    auto child = [&](const char* name) {
        engine::Handle<engine::GameObject> c = engine::GameObject::Create(name);
        c->SetLayer(go->layer());
        c->transform()->SetParent(transform(), false);
        c->transform()->SetLocalScale(Vector3(1, 1, 1));
        return c;
    };
    engine::Handle<engine::GameObject> bar = child(kScrollBarName);
    bar->transform()->SetLocalPosition(Vector3(w, -180, 0));
    scrollBar = bar->AddComponent<uikit::UIScrollBarMeter>();
    auto back = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(bar.get());
    scrollBar->SetBackground(back.get());
    back->SetAtlas(UIAssets::GetAtlasA());
    back->SetSpriteName(widgets::kScrollBarBackSprite);
    back->SetSize(6, h);
    back->gameObject()->AddComponent<engine::BoxCollider>()->SetCenter(Vector3(0, -0.5f, 1));
    auto front = uikit::UITools::CreateWidget<uikit::UILegacySlicedSprite>(bar.get());
    scrollBar->SetForeground(front.get());
    front->SetAtlas(UIAssets::GetAtlasA());
    front->SetSpriteName(widgets::kScrollBarFrontSprite);
    front->SetSize(4, h);
    scrollBar->SetFillDirection(uikit::MeterFillDirection::TopToBottom);
    scrollBar->SetAlpha(1);
    bar->SetActive(scrollBarVisible);
    front->gameObject()->AddComponent<engine::BoxCollider>()->SetCenter(Vector3(0, -0.5f, 0));

    engine::Handle<engine::GameObject> clip = child(kClipName);
    clip->transform()->SetLocalPosition(Vector3(0, 0, 0));
    clipPanel = clip->AddComponent<uikit::UIRenderPanel>();
    clipPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    // The region is given as centre and size, with y running down from the top edge: the default
    // 200 by 300 box gets the centre (100, -150). The integer halves match those in ClampScroll,
    // so a fresh region compares as undisplaced for odd sizes too.
    clipPanel->SetBaseClipRegion(Vector4(float(width / 2), -float(height / 2), w, h));
    clipPanel->SetClipSoftness(1, 1);
    clipPanel->SetDepth(depth);
    dragPanel = clip->AddComponent<uikit::UILegacyDragPanel>();
    dragPanel->verticalBar = scrollBar;
    dragPanel->lockWhenContentFits = false;
    dragPanel->axisScale = Vector3(0, 1, 0);
    dragPanel->dragFinished.Clear();
    dragPanel->dragFinished.Add(uikit::DragPanelFinishedHandler::CallbackType(this, &ScrollBox::OnDragFinished));
    dragCollider = clip->AddComponent<engine::BoxCollider>();
    dragCollider->SetEnabled(colliderEnabled);
    dragContents = clip->AddComponent<uikit::UILegacyDragContents>();
    dragContents->dragPanel = dragPanel;
    spring = clip->AddComponent<uikit::UIPanelSpring>();
    spring->strength = kSpringStrength;
    spring->target = clip->transform()->localPosition();
    // Every handle is set by now, so the handler may use the panel, the bar and the spring.
    if (onBuilt) onBuilt(go);
    framework::EventChannels::Get(widgets::kChannel)
        ->AddListener(kRefreshTicks, 1, framework::ChannelListener(this, &ScrollBox::RefreshScrollBar), nullptr, -1);
    // Applied again after onBuilt, so the depth field wins over a depth the handler gave the panel
    // directly.
    SetDepth(depth);
}

void ScrollBox::RefreshScrollBar() {
    if (dragPanel) dragPanel->RefreshScrollBars(true);
}

void ScrollBox::OnDestroy() {
    framework::EventChannels::Get(widgets::kChannel)
        ->RemoveListener(framework::ChannelListener(this, &ScrollBox::RefreshScrollBar));
}

// Runs each frame but touches the collider only when the content bounds have changed. Bounds that
// are empty or at most 50 wide are refused without being remembered, so the check repeats until
// usable content appears.
void ScrollBox::FitDragCollider() {
    if (!dragPanel || !dragCollider) return;
    const engine::Bounds b = dragPanel->GetContentBounds();
    if (b.center == lastBounds.center && b.size() == lastBounds.size()) return;
    if (b.size() == Vector3(0, 0, 0)) return;
    if (!(b.size().x > 50)) return;
    lastBounds = b;
    dragCollider->SetCenter(Vector3(b.center.x, b.center.y, 0));
    dragCollider->SetSize(b.size());
}

void ScrollBox::ClampScroll() {
    // While the spring is enabled the panel is left to it; correcting the region at the same time
    // would work against its movement.
    if (!clipPanel || !dragPanel || (spring && spring->enabled())) return;
    const float w = float(width), h = float(height);
    const float halfW = float(width / 2), halfH = float(height / 2);
    const engine::Vector2 offset = clipPanel->GetClipOffset();
    if (clipPanel->GetBaseClipRegion().y > -halfH) {
        const float r = clipPanel->GetBaseClipRegion().y;
        // The region's own centre goes into the offset on both axes, so that
        // what the region shows stays in place: a box whose owner set its
        // region beside the default (a sideways row) keeps its first column.
        // The region keeps its size too: rows an owner clipped to a strip
        // shorter than the box (inside a window's frame) stay within it.
        const Vector4 region = clipPanel->GetBaseClipRegion();
        // With a height of 300, a region centred at y -100 and an offset of 0, the offset becomes
        // 0 - 100 + 150 = 50 and the centre -150: their sum is still -100.
        clipPanel->SetClipOffset(offset.x + region.x - halfW, offset.y + r + halfH);
        clipPanel->transform()->SetLocalPosition(Vector3(0, 0, 0));
        clipPanel->SetBaseClipRegion(Vector4(halfW, -halfH, region.z, region.w));
        dragPanel->RefreshScrollBars(false);
    }
    // The centre lies below the box's bottom edge. At a height of 300 a centre of -400 is put back
    // to -300 with the box's full size; the next run compares 300 with 300 and leaves it alone.
    if (h < -clipPanel->GetBaseClipRegion().y) {
        clipPanel->SetClipOffset(clipPanel->GetClipOffset().x, 0);
        clipPanel->transform()->SetLocalPosition(Vector3(0, 192, 0));
        clipPanel->SetBaseClipRegion(Vector4(halfW, -h, w, h));
        dragPanel->RefreshScrollBars(false);
    }
}

}  // namespace ui
