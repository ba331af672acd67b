/*
 * Turns touches on an invisible area into a movement direction that other code reads from static
 * members. Start builds the widgets and hooks OnPress to the area; OnPress records the pressed
 * state, and Update then feeds DragTo the finger position in each pressed frame. The first DragTo
 * of a press anchors the base, and later ones measure the knob against it. Letting go runs
 * Release, which ends the drag and deals with the player's actions.
 */
#include "boot/start/VirtualJoystick.h"

#include <cmath>

#include "boot/start/StartNames.h"
#include "boot/start/StartScreen.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace boot {

namespace {
void Place(engine::GameObject* go, engine::Vector2 p) {
    if (go) go->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, 0));
}
engine::Vector2 PositionOf(engine::GameObject* go) {
    if (!go) return {0, 0};
    engine::Vector3 p = go->transform()->localPosition();
    return {p.x, p.y};
}
}  // namespace

void VirtualJoystick::Start() {
    // Set first, because the collider below and the finger conversion in Update both depend on
    // this scale.
    uiScale = boot::StartScreen::UiScale(engine::Screen::width(), engine::Screen::height());
    gameObject()->SetName(StartNames::kJoystickName);
    gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(1);
    // The same 100 is subtracted from the finger position in Update; change both together.
    transform()->SetLocalPosition(engine::Vector3(100, 100, 0));
    if (auto k = ui::UIFactory::CreateButton(gameObject(), kKnobSprite, kKnobRest.x, kKnobRest.y)) {
        knob_ = k->gameObject();
        knob_->SetName(kKnobSprite);
    }
    if (auto b = ui::UIFactory::CreateButton(gameObject(), kBaseSprite, 0, 0)) {
        base_ = b->gameObject();
        base_->SetActive(false);
    }
    if (auto area = ui::UIFactory::CreateButton(gameObject(), kAreaSprite, 0, 0)) {
        area->SetDimensions(5, 5);
        area->SetAlpha(0.01f);
        // The pad's panel stands at the HUD's own panel depth; the invisible
        // area lies under the HUD's buttons it overlaps, so a side panel's
        // button in the bottom-left corner takes its tap.
        area->SetDepth(-1);
        area_ = area->gameObject();
        auto box = uikit::UITools::AddBoxCollider(area_.get());
        if (box) box->SetSize(engine::Vector3(250 * uiScale, 250 * uiScale, 1));
        auto* relay = uikit::UIEventRelay::Get(area_.get());
        relay->onPress.Add(uikit::UIBoolEventHandler::Callback(this, &VirtualJoystick::OnPress));
        if (extraPressHandler) relay->onPress.Add(extraPressHandler);
    }
    instance = this;
}

void VirtualJoystick::OnDestroy() {
    // A newer pad may have registered itself already, so only the own registration is cleared.
    if (instance == this) instance = nullptr;
}

void VirtualJoystick::OnPress(engine::GameObject*, bool isPressed) {
    // Runs before the state check, so the last touch that began this frame becomes the tracked one
    // even when the press state repeats.
    for (const auto& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) trackedFinger = touch.fingerId;
    if (isPressed == pressed) return;
    pressed = isPressed;
    if (!pressed) Release();
}

void VirtualJoystick::Update() {
    if (!pressed) return;
    // The finger on the screen, in widget units; with several touches and
    // none of the tracked finger it stays where it was.
    engine::Vector2 p = fingerPos;
    const auto& touches = engine::Input::touches();
    if (touches.size() <= 1) {
        engine::Vector3 m = engine::Input::mousePosition();
        // Screen pixels become offsets from the pad's origin: at scale 2 the point (300, 260)
        // gives (50, 30).
        p = {m.x / uiScale - 100, m.y / uiScale - 100};
    } else {
        for (const auto& touch : touches)
            if (touch.fingerId == trackedFinger)
                p = {touch.position.x / uiScale - 100, touch.position.y / uiScale - 100};
    }
    DragTo(p);
}

void VirtualJoystick::DragTo(engine::Vector2 p) {
    fingerPos = p;
    if (!dragging) {
        Place(knob_.get(), p);
        // Read back from the knob, so without a knob the base is taken to be at (0, 0).
        basePos = PositionOf(knob_.get());
        Place(base_.get(), basePos);
        if (base_) base_->SetActive(true);
        dragging = true;
        HideHint();
        // With a knob, it and the base coincide here, so the first frame publishes a zero
        // direction.
        clampedPos = p;
    } else {
        clampedPos = ClampThumb(p);
        Place(knob_.get(), clampedPos);
    }
    // With the base at (40, 30) and the knob at (87.5, 30) this is 47.5 / 95 = 0.5 to the right.
    engine::Vector2 d{(clampedPos.x - basePos.x) / float(knobRadius), (clampedPos.y - basePos.y) / float(knobRadius)};
    if (Abs(d.x) < deadZone.x) d.x = 0;
    if (Abs(d.y) < deadZone.y) d.y = 0;
    direction = d;
}

// Offsets up to maxDrag pass unchanged; longer ones keep their angle and are set to knobRadius.
// With 100 and 95, an offset of (200, 0) becomes (95, 0).
engine::Vector2 VirtualJoystick::ClampThumb(engine::Vector2 p) const {
    const float dx = p.x - basePos.x, dy = p.y - basePos.y;
    if (std::sqrt(dx * dx + dy * dy) > float(maxDrag)) {
        const float a = std::atan2(dy, dx);
        return {basePos.x + float(knobRadius) * std::cos(a), basePos.y + float(knobRadius) * std::sin(a)};
    }
    return p;
}

void VirtualJoystick::Release() {
    if (knob_) {
        direction = {0, 0};
        Place(knob_.get(), kKnobRest);
        Place(base_.get(), {0, 0});
        if (base_) base_->SetActive(false);
    }
    dragging = false;
    auto* player = engine::Service<framework::IPlayerControl>::Find();
    if (player && player->PeriodicActionRunning()) {
        // The listener looks the service up again when it fires, as the player control may be gone
        // by then.
        framework::EventChannels::GetTimer(framework::kMainChannelName)
            ->Add(3, 1, framework::ChannelListener([] {
                      if (auto* p = engine::Service<framework::IPlayerControl>::Find()) p->ResumePeriodicAction();
                  }));
    }
    // A local player that runs by itself (not along a path) stops.
    if (player && player->HasLocalPlayer() && !player->LocalPlayerStateFlagA() &&
        player->LocalPlayerModelState() == kRunningModelState)
        player->StopLocalPlayer();
}

void VirtualJoystick::ShowHint() {
    if (hint_) return;
    if (auto view = ui::UIFactory::CreateScaledChild(
            gameObject(), framework::AssetPaths::BundlePath(kHintBundle, kHintFolder), 70, 150, 0))
        hint_ = view->gameObject();
}

void VirtualJoystick::HideHint() {
    if (!hint_) return;
    engine::Object::Destroy(hint_.get());
    // Cleared so that a later ShowHint can create a new one.
    hint_ = {};
}

}  // namespace boot
