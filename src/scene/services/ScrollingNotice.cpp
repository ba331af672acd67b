/*
 * Runs a ticker whose strip, label and clipping panel are built by the first Instance call.
 * Enqueue wakes the strip and adds a message; Update loads the front message into the label, moves
 * it left until its right end has passed the left edge, and then repeats it or goes on to the
 * next. An empty label text is the sign that no message is loaded, so Start and the end of a
 * message both clear it.
 */
#include "scene/services/ScrollingNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace scene {

using engine::Vector3;

// The HUD's top anchor is the main screen's UI root the strip stands under.
float ScrollingNotice::RootY() {
    // Without the anchor the height counts as 0, and the strip stands 85 or 30 below its parent's
    // origin.
    engine::GameObject* root = ui::HudScreenAnchors::TopLeftAnchor.get();
    return root ? root->transform()->localPosition().y : 0.0f;
}

ScrollingNotice* ScrollingNotice::Instance() {
    if (instance) return instance.get();
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
    go->SetName(kObjectName);
    go->transform()->SetLocalPosition(Vector3(0, RootY() - 85, 0));
    go->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    engine::Handle<uikit::UIAtlasSprite> background = ui::UIFactory::CreateButton(go.get(), kBackgroundSprite, 70, 0);
    background->SetDimensions(780, 30);
    background->SetColor(0, 0, 0, 174.0f / 255.0f);
    engine::Handle<uikit::UILabel> text = ui::UIFactory::CreateLabel(go.get(), "", 0, 0, 100, 30, 20);
    text->SetPivot(3);
    text->SetDepth(1);
    engine::Handle<uikit::UIRenderPanel> strip = go->AddComponent<uikit::UIRenderPanel>();
    strip->SetClipping(uikit::PanelClipping::SoftEdge);
    strip->SetDepth(20);
    strip->baseClipRegion = engine::Vector4(0, 0, 615, 30);
    instance = go->AddComponent<ScrollingNotice>();
    return instance.get();
}

void ScrollingNotice::Start() {
    if (!label) label = GetComponentInChildren<uikit::UILabel>(true);
    if (label) label->SetText("");
    if (!panel) panel = GetComponentInChildren<uikit::UIRenderPanel>(true);
    // Positions in the strip's own space: the panel sits on the strip's
    // object, so the clip region's centre is the left edge a run ends at and
    // its width the start of each run.
    if (panel) {
        // With the clip region set in Instance (0, 0, 615, 30), a run starts at x 615 and ends at
        // x 0.
        leftEdge = Vector3(panel->baseClipRegion.x, 0, 0);
        startPosition = Vector3(panel->baseClipRegion.z, 0, 0);
    }
}

void ScrollingNotice::Enqueue(const std::string& text, int32_t repeats, engine::Value extra) {
    gameObject()->SetActive(true);
    queue.push_back({framework::TextTable::Concat({kPrefix, text, kSuffix}), repeats, std::move(extra)});
    auto* layout = engine::Service<IMainScreenLayout>::Find();
    // Same height as Reposition(false). With the layout flag on, the strip keeps the position it
    // has.
    if (!(layout && layout->LayoutFlag())) transform()->SetLocalPosition(Vector3(0, RootY() - 30, 0));
}

void ScrollingNotice::Clear() {
    queue.clear();
    gameObject()->SetActive(false);
}

// A hidden strip is left alone, as Enqueue places it again when it wakes.
void ScrollingNotice::Reposition(bool raised) {
    if (!instance || !instance->gameObject()->activeSelf()) return;
    instance->transform()->SetLocalPosition(Vector3(0, RootY() - (raised ? 85.0f : 30.0f), 0));
}

void ScrollingNotice::Update() {
    if (queue.empty() || !label) return;
    engine::Transform* t = label->transform();
    if (label->GetText().empty()) {
        label->SetText(queue.front().text);
        t->SetLocalPosition(startPosition);
    }
    // A label 200 wide keeps moving until its x falls below -200, so the whole text has left the
    // strip.
    const float rightEnd = t->localPosition().x + float(label->GetWidth());
    if (rightEnd >= leftEdge.x) {
        // The step is in world units, so the distance covered in local units depends on the scale
        // of the UI root.
        t->Translate(t->right() * -(speed * engine::Time::deltaTime()), engine::Space::World);
        return;
    }
    // Holds the count before the decrement: repeats 3 gives 3, 2, 1, thus two restarts and three
    // runs. A count of 1 or less still gives one run.
    const int32_t left = queue.front().repeats--;
    if (left >= 2) {
        t->SetLocalPosition(startPosition);
        return;
    }
    queue.erase(queue.begin());
    label->SetText("");
    if (queue.empty()) gameObject()->SetActive(false);
}

}  // namespace scene
