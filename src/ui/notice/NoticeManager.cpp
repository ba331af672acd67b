/*
 * Shows short text notices that rise into a stack, fade in, stay for a while and fade out. Show
 * displays a text at once if no notice is active and otherwise queues it; PumpQueue then moves one
 * queued text at a time to Display. Display creates the panel and Animate moves, fades and removes
 * it. Both PumpQueue and Animate are main-channel listeners that are hooked up only while they
 * have work, so the add and remove calls have to stay paired.
 */
#include "ui/notice/NoticeManager.h"

#include <memory>

#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

// Not destroyed at exit: the channels may be gone by then.
NoticeManager*& Live() {
    static NoticeManager* live = nullptr;
    return live;
}

std::shared_ptr<framework::EventChannel> NoticeManagerMainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

NoticeManager& NoticeManager::Instance() {
    if (Live() == nullptr) Live() = new NoticeManager();
    return *Live();
}

NoticeManager::NoticeManager() {
    // Measured from the HUD's top-left anchor (the top edge of the layout
    // screen); without it from half the screen's pixel height.
    engine::GameObject* anchor = HudScreenAnchors::TopLeftAnchor.get();
    const int32_t anchorY =
        anchor != nullptr ? int32_t(anchor->transform()->localPosition().y) : engine::Screen::height() / 2;
    // Notices start 50 below their first resting line: an anchor at 360 gives startY -195 and
    // baseY -145. Both are measured once, so a later change of the anchor shows only after Clear
    // and a new Instance.
    startY = anchorY - 555;
    baseY = anchorY - 505;
}

NoticeManager::~NoticeManager() {
    // The listeners hold a plain pointer to this object, so the channel would call into freed
    // memory if they stayed.
    NoticeManagerMainChannel()->RemoveListener(framework::ChannelListener(this, &NoticeManager::Animate));
    NoticeManagerMainChannel()->RemoveListener(framework::ChannelListener(this, &NoticeManager::PumpQueue));
}

void NoticeManager::Show(const std::string& text) {
    if (text.empty()) return;
    if (!active.empty()) {
        // Only the first waiting text adds the listener; PumpQueue removes it when the queue runs
        // empty, so it is never added twice.
        if (queue.empty())
            NoticeManagerMainChannel()->AddListener(queueInterval, 0,
                                                    framework::ChannelListener(this, &NoticeManager::PumpQueue));
        queue.push_back(text);
        return;
    }
    Display(text);
}

// Displays the next text even if earlier notices are still up, which is how several come to be
// stacked.
void NoticeManager::PumpQueue() {
    if (queue.empty()) {
        NoticeManagerMainChannel()->RemoveListener(framework::ChannelListener(this, &NoticeManager::PumpQueue));
        return;
    }
    // Copied, because the erase on the next line destroys the front element.
    std::string text = queue.front();
    queue.erase(queue.begin());
    Display(text);
    if (queue.empty())
        NoticeManagerMainChannel()->RemoveListener(framework::ChannelListener(this, &NoticeManager::PumpQueue));
}

void NoticeManager::Display(const std::string& text) {
    // Under the notice root; in a scene without one (nor the main screen's
    // layer parent), under the UI root, so that the notice still shows.
    engine::GameObject* parent = GameObjectUtil::FindNoticeRoot();
    if (parent == nullptr) parent = UIRoots::NoticeRoot();
    engine::Handle<uikit::UIRenderPanel> panel = UIFactory::AddChildComponent<uikit::UIRenderPanel>(parent, 0, 0, 0);
    panel->gameObject()->SetName(kNoticePanelName);
    panel->transform()->SetLocalPosition(engine::Vector3(0, float(startY), -3000));
    panel->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    panel->SetDepth(600);
    // Starts invisible; Animate raises the alpha from its first step on.
    panel->SetAlpha(0);
    BuildNotice(panel->gameObject(), text, false);
    remaining[panel.get()] = float(lifeSteps);
    // The newest goes to the front, so each older notice moves up one index and with it to a
    // further line in Animate.
    active.insert(active.begin(), panel);
    // Keeps a second notice from adding the listener again, which would run the animation twice as
    // fast.
    if (!ticking) {
        NoticeManagerMainChannel()->AddListener(2, 0, framework::ChannelListener(this, &NoticeManager::Animate));
        ticking = true;
    }
}

engine::Handle<uikit::UILabel> NoticeManager::BuildNotice(engine::GameObject* parent, const std::string& text,
                                                          bool framed) {
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(parent, kNoticePlaceholderText, 0, 0, 100, 30, 20);
    label->SetWidth(engine::Screen::width());
    label->SetPivot(uikit::UIElementPivot::Center);
    label->SetText(std::string(kNoticeTextPrefix) + text);
    label->SetFontSize(25);
    label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    label->SetEffectDistance(engine::Vector2(1.6f, 1.5f));
    label->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    label->SetDepth(2);
    if (framed) {
        engine::Handle<uikit::UIAtlasSprite> back = UIFactory::CreateButton(parent, kNoticeBackgroundSprite, 0, 0);
        back->SetPivot(uikit::UIElementPivot::Center);
        back->gameObject()->SetName(kNoticeBackgroundName);
        // Read after the text and font size are set. Label and background are both centred, so the
        // extra 120 and 24 leave 60 at each side and 12 above and below.
        back->SetDimensions(label->GetWidth() + 120, label->GetHeight() + 24);
        back->SetDepth(1);
    }
    return label;
}

void NoticeManager::Animate() {
    // The index advances only when a notice stays: after an erase the next one has moved into slot
    // i.
    for (std::size_t i = 0; i < active.size();) {
        uikit::UIRenderPanel* panel = active[i].get();
        // The panel was destroyed elsewhere, so only its slot is dropped.
        if (panel == nullptr) {
            active.erase(active.begin() + long(i));
            continue;
        }
        engine::Transform* t = panel->transform();
        // Index 0 rests at baseY and index 2 at baseY + 2 * lineSpacing. Notices only ever move
        // up: one already above its target stays where it is.
        float target = float(baseY + lineSpacing * int32_t(i));
        if (t->localPosition().y < target) {
            t->Translate(t->up() * riseStep);
            if (t->localPosition().y >= target) t->SetLocalPosition(engine::Vector3(0, target, -300));
        }
        float alpha = panel->GetAlpha();
        // Fading in takes five steps of 0.2. In the last ten steps the remaining life sets the
        // alpha instead: 9 left gives 0.9, 1 left gives 0.1.
        if (alpha < 1) alpha += 0.2f;
        float left = remaining[panel] - 1;
        if (left < 10) alpha = left * 0.1f;
        // Notices past the first maxFull vanish quickly. From full alpha the steps give 0.5, then
        // 0.5 + 0.2 - 0.5 = 0.2, then -0.1, which removes the notice.
        if (int32_t(i) >= maxFull) alpha -= 0.5f;
        panel->SetAlpha(alpha);
        remaining[panel] = left;
        if (left <= 0 || alpha <= 0) {
            // The map is keyed by the raw panel pointer, so the entry goes together with the
            // panel.
            remaining.erase(panel);
            engine::Object::Destroy(panel->gameObject());
            active.erase(active.begin() + long(i));
            if (active.empty()) {
                NoticeManagerMainChannel()->RemoveListener(framework::ChannelListener(this, &NoticeManager::Animate));
                // Lets the next Display hook the animation up again.
                ticking = false;
            }
            continue;
        }
        ++i;
    }
}

// Ends the manager itself, not just its notices: references from Instance are dangling afterwards,
// and the next Instance call makes a new one. Without a live manager nothing happens, as deleting
// null has no effect.
void NoticeManager::Clear() {
    NoticeManager* m = Live();
    if (m != nullptr) {
        for (auto& panel : m->active)
            if (panel) engine::Object::Destroy(panel->gameObject());
        m->active.clear();
        m->remaining.clear();
        m->queue.clear();
    }
    // The destructor takes both listeners off the main channel.
    delete m;
    Live() = nullptr;
}

}  // namespace ui
