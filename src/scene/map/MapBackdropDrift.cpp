/*
 * Moves the map ground by two alternating motions driven by scene channel listeners. Watch stops
 * the circling and starts a tween toward the character; when the tween finishes, Resume starts the
 * circling again if the character stands still. Start must come first, as it supplies the ground
 * handle, and Stop removes both listeners.
 */
#include "scene/map/MapBackdropDrift.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace scene {

namespace {

const ILocalPlayerView& Player() {
    const auto* player = engine::Service<ILocalPlayerView>::Get();
    if (!player) throw std::logic_error("backdrop drift: there is no local player");
    return *player;
}

}  // namespace

MapBackdropDrift& MapBackdropDrift::Instance() {
    static MapBackdropDrift drift;
    return drift;
}

void MapBackdropDrift::Start(engine::Handle<engine::GameObject> ground) {
    if (started) return;
    // Checked before started is set, so a failed Start can be tried again.
    if (!ground) throw std::logic_error("backdrop drift: the map ground does not exist");
    started = true;
    ground_ = ground;
    base = ground_->transform()->localPosition();
    SceneChannel()->AddListener(20, 0, framework::ChannelListener(this, &MapBackdropDrift::Watch));
}

void MapBackdropDrift::Stop() {
    if (!started) return;
    started = false;
    if (tween) tween->SetEnabled(false);
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &MapBackdropDrift::Watch));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &MapBackdropDrift::DriftStep));
}

void MapBackdropDrift::Watch() {
    drifting = false;
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &MapBackdropDrift::DriftStep));
    lastWatchedPos = watchedPos;
    if (!ground_) throw std::logic_error("backdrop drift: the map ground is gone");
    engine::Vector3 player;
    if (!Player().RootLocalPosition(player)) throw std::logic_error("backdrop drift: there is no local player");
    const engine::Vector3 target = player - engine::Vector3(kOffsetX, kOffsetY, kOffsetZ);
    const engine::Vector3 from = ground_->transform()->localPosition();
    const float d = engine::Vector2::Distance(engine::Vector2(from.x, from.y), engine::Vector2(target.x, target.y));
    // The distance sets the duration, so the ground moves 50 units per unit of duration: 200 units
    // take 4. Anything nearer than 50 takes 1, which also keeps the duration above zero.
    auto* t = uikit::UIPositionTween::Begin(ground_.get(), std::max(d, 50.0f) / 50.0f, target);
    tween = engine::Handle<uikit::UIPositionTween>(t);
    if (t) t->AddOnFinished(uikit::EventCallback(engine::Callback<void()>(this, &MapBackdropDrift::Resume), "Resume"));
}

void MapBackdropDrift::Resume() {
    tween = nullptr;
    const auto* player = engine::Service<ILocalPlayerView>::Find();
    // While the character moves no circling begins; the next Watch brings another tween and
    // another chance.
    if (player && !player->IsMoving() && !drifting) StartDrift();
}

void MapBackdropDrift::StartDrift() {
    drifting = true;
    if (ground_) base = ground_->transform()->localPosition();
    SceneChannel()->AddListener(2, 0, framework::ChannelListener(this, &MapBackdropDrift::DriftStep));
}

void MapBackdropDrift::DriftStep() {
    // This is the height on the circle, not an angle, and direction picks the half: at 180 with
    // direction -1 the offset is (-240, 180), and the next height is 181.
    const float x = angleParam;
    const float s = float(direction);
    const float r = std::sqrt(kRadius * kRadius - x * x);
    if (ground_) ground_->transform()->SetLocalPosition(base + engine::Vector3(r * s, x, 0));
    const float step = std::fabs(x) > 295 ? s * 0.2f : s;
    angleParam = x - step;
    // Turning just inside the radius keeps the square root's argument from going negative when a
    // step overshoots 300, which would give NaN positions.
    if (direction == 1 && angleParam <= -300) {
        angleParam = -299.998993f;
        direction = -1;
    } else if (direction != 1 && angleParam >= 300) {
        angleParam = 299.998993f;
        direction = 1;
    }
}

}  // namespace scene
