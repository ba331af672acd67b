/*
 * Draws one skill slot and runs its press handling and cooldown. SetData and SetDepth may be
 * called before Build, as they then just store values that Build applies once the sprites exist.
 * Ready, Greyed and Dimmed together steer the icon's colour, which Colour paints. A cooldown is a
 * listener on the main channel: StartCooldown adds it, OnCooldownTick measures the time left and
 * ends it, and emptying or destroying the slot removes it early.
 */
#include "features/module93/Module93SlotView.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr float kListCollider = 140, kBarCollider = 87;
constexpr float kOverlayListY = 15, kOverlayBarY = 8, kSlotViewFrameY = 1;
constexpr float kPressScale = 1.1f;
const engine::Color kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1}, kRed{1, 0, 0, 1};

std::string IconPath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(name, n::kModule93IconPart, n::kModule93IconFolder);
}

std::shared_ptr<framework::EventChannel> Channel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

Module93SlotView::Module93SlotView() : FrameSpriteName(n::kModule93FrameSprite) {}

void Module93SlotView::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<Module93SlotView>(n::kModule93SlotViewClass)
        .Base<ui::UIBehaviourBase>()
        .Method("OnTriggerEnter", &Module93SlotView::OnContactEnter)
        .Method("OnTriggerStay", &Module93SlotView::OnContactStay)
        .Method("OnTriggerExit", &Module93SlotView::OnContactExit);
}

std::string Module93SlotView::SkillIconPath(int32_t skillId) { return IconPath(std::to_string(skillId)); }
std::string Module93SlotView::IconFolderPath(const std::string& name) { return IconPath(name); }

void Module93SlotView::Build() {
    engine::GameObject* self = gameObject();
    // Without a frame name the slot gets neither frame nor overlay, and SetDepth allows for that.
    if (FrameSpriteName) {
        Frame = ui::UIFactory::CreateSprite(self, "", 0, kSlotViewFrameY, 0, 1, 1);
        Frame->gameObject()->SetName(n::kModule93FrameName);
        Frame->SetSpriteName(IconPath(*FrameSpriteName));
        Overlay = ui::UIFactory::CreateSprite(self, "", 0, SlotIndex == 0 ? kOverlayListY : kOverlayBarY, 0, 1, 1);
        Overlay->gameObject()->SetName(n::kModule93OverlayName);
        Overlay->SetSpriteName(IconPath(n::kModule93OverlaySprite));
    }
    Icon = ui::UIFactory::CreateSprite(self, "", 0, 0, 0, 1, 1);
    if (IconSize != 0) Icon->SetSize(IconSize, IconSize);
    Collider = uikit::UITools::AddBoxCollider(self);
    const float side = SlotIndex == 0 ? kListCollider : kBarCollider;
    Collider->SetSize(Vector3(side, side, 0));
    Relay = uikit::UIEventRelay::Get(self);
    Relay->onPress = uikit::UIBoolEventHandler::Callback(this, &Module93SlotView::OnPress);
    // Applies what was stored before the sprites existed; the callback comes last so that it finds
    // a finished slot.
    if (SkillId >= 1) SetData(SkillId);
    SetDepth(Depth);
    if (BuiltCallback) BuiltCallback();
}

void Module93SlotView::SetData(int32_t id) {
    if (!Icon) {
        SkillId = id;
        return;
    }
    gameObject()->SetName(std::to_string(id));
    if (id >= 1) {
        Ready = true;
        Icon->SetSpriteName(IconPath(std::to_string(id)));
        Icon->gameObject()->SetName(std::to_string(id));
    } else {
        if (!Ready && CooldownMask) {
            // Emptied while cooling down: the old skill is ready again.
            Module93Data::SetCoolingDown(SkillId, false);
            StopCooldownTicks();
            CooldownMask->gameObject()->SetActive(false);
        }
        Greyed = false;
        Icon->SetColor(kWhite);
        Icon->Reload();
        Icon->gameObject()->SetName(std::to_string(SlotIndex));
    }
    // Assigned last, because the emptying branch above still needs the old id to clear that
    // skill's cooldown.
    SkillId = id;
}

// The icon sits between frame and overlay: a depth of 12 gives frame 12, icon 13 and overlay 14.
// The cooldown mask and its label are created 10 and 11 above Depth, so they cover all three.
void Module93SlotView::SetDepth(int32_t depth) {
    Depth = depth;
    if (!Icon) return;
    if (Frame) {
        Frame->SetDepth(depth);
        if (Overlay) Overlay->SetDepth(depth + 2);
    }
    Icon->SetDepth(depth + 1);
}

void Module93SlotView::Colour(bool grey) {
    if (Icon) Icon->SetColor(grey ? kGrey : kWhite);
}

// While the slot is not ready just the flag changes; OnCooldownTick paints the icon grey at the
// end if the flag is still set.
void Module93SlotView::SetGreyed(bool grey) {
    if (Greyed == grey) return;
    Greyed = grey;
    if (Ready) Colour(grey);
}

void Module93SlotView::SetDimmed(bool dim) {
    // Greyed outranks dimming: a call made while greyed is dropped, not remembered.
    if (Dimmed == dim || Greyed) return;
    Dimmed = dim;
    if (!dim)
        Colour(false);
    else if (Ready)
        Colour(true);
}

void Module93SlotView::SetReady(bool ready) {
    if (!Icon) return;
    Colour(!ready);
    Ready = ready;
}

void Module93SlotView::StartCooldown(float seconds) {
    SetDimmed(false);
    Ready = false;
    CooldownDuration = seconds;
    // Kept as an end time rather than counted down, so late or skipped ticks do not lengthen the
    // cooldown.
    CooldownEnd = engine::Time::realtimeSinceStartup() + seconds;
    Channel()->AddListener(1, 0, framework::ChannelListener(this, &Module93SlotView::OnCooldownTick));
    ShowCooldown(true);
    // Comes after ShowCooldown, which creates the label on first use and blanks it on later ones.
    if (CooldownLabel) CooldownLabel->SetText(std::to_string(static_cast<int32_t>(seconds)));
}

void Module93SlotView::ShowCooldown(bool show) {
    // The mask is made on the first cooldown and then reused, so hiding it before that has nothing
    // to do. Later calls reset the fill to full, as the previous cooldown ran it down.
    if (!CooldownMask) {
        if (!show) return;
        CooldownMask = ui::UIFactory::CreateButton(gameObject(), n::kModule93MaskSprite, 0, 0);
        CooldownMask->SetDimensions(kCooldownMaskSize, kCooldownMaskSize);
        CooldownMask->SetSpriteType(3);
        CooldownMask->SetDepth(Depth + 10);
        CooldownLabel = ui::UIFactory::CreateLabel(CooldownMask->gameObject(), "", 0, 0, 100, 30, 20);
        CooldownLabel->SetDepth(Depth + 11);
        CooldownLabel->SetColor(kRed);
        CooldownLabel->SetPivot(uikit::UIElementPivot::Center);
        CooldownLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
        return;
    }
    if (CooldownLabel) CooldownLabel->SetText("");
    CooldownMask->SetFillAmount(1.0f);
    CooldownMask->gameObject()->SetActive(show);
}

void Module93SlotView::OnCooldownTick() {
    // With 8 seconds set and 1.2 left, the label rounds up to 2 and the mask's fill is 0.15.
    const float remaining = CooldownEnd - engine::Time::realtimeSinceStartup();
    if (CooldownLabel) CooldownLabel->SetText(std::to_string(static_cast<int32_t>(std::ceil(remaining))));
    // A zero length ends at the first tick instead of dividing by zero.
    const float fill = CooldownDuration > 0 ? remaining / CooldownDuration : -1.0f;
    if (CooldownMask) CooldownMask->SetFillAmount(fill);
    // The cooldown ends on the first tick past the end time; a fill of exactly 0 still waits for
    // the next one.
    if (fill >= 0) return;
    Ready = true;
    Module93Data::SetCoolingDown(SkillId, false);
    StopCooldownTicks();
    if (CooldownMask) CooldownMask->gameObject()->SetActive(false);
    if (Greyed || Dimmed) Colour(true);
}

// The listener is built again from object and method, so this pair must match the one
// StartCooldown added.
void Module93SlotView::StopCooldownTicks() {
    Channel()->RemoveListener(framework::ChannelListener(this, &Module93SlotView::OnCooldownTick));
}

// The callback fires when the press begins, not on release; the release only returns the scale
// from 1.1 to 1.
void Module93SlotView::OnPress(engine::GameObject* go, bool pressed) {
    if (pressed && PressCallback) PressCallback(go);
    if (ScaleOnPress && go) go->transform()->SetLocalScale(pressed ? Vector3(1, 1, 1) * kPressScale : Vector3(1, 1, 1));
}

// Calls OnClick at once and then through the channel until this is called with false, so each
// press needs its release or the repeat goes on.
void Module93SlotView::OnHoldPress(bool pressed) {
    const framework::ChannelListener click(this, &Module93SlotView::OnClick);
    if (pressed) {
        OnClick();
        Channel()->AddListener(kHoldRepeatTicks, 0, click);
    } else {
        Channel()->RemoveListener(click);
    }
}

void Module93SlotView::OnClick() {
    if (PressCallback) PressCallback(gameObject());
}

void Module93SlotView::OnContactEnter(engine::Collider* other) {
    Touching = other ? engine::Handle<engine::GameObject>(other->gameObject()) : engine::Handle<engine::GameObject>();
}

int32_t Module93SlotView::GetWidth() const { return Icon ? Icon->GetWidth() : 0; }
int32_t Module93SlotView::GetHeight() const { return Icon ? Icon->GetHeight() : 0; }

void Module93SlotView::OnDestroy() {
    StopCooldownTicks();
    // The handles are cleared as well, so SetData, SetDepth and the size getters treat the slot as
    // not built.
    for (auto* sprite : {&Icon, &Frame, &Overlay}) {
        if (*sprite) (*sprite)->DestroySprite();
        *sprite = {};
    }
}

}  // namespace features
