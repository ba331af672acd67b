/*
 * Moves a camera rig towards a target kept inside the map. Instance finds or adds the component,
 * SetTarget picks the target and switches following on or off, and LateUpdate runs FollowStep with
 * the frame's time.
 */
#include "boot/start/CameraRig.h"

#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/mvc/Services.h"

namespace boot {

namespace {
engine::Handle<CameraFollow>& Cached() {
    static engine::Handle<CameraFollow> cached;
    return cached;
}
framework::ICameraRigScene* Scene() { return engine::Service<framework::ICameraRigScene>::Find(); }
}  // namespace

CameraFollow* CameraFollow::Instance() {
    if (Cached()) return Cached().get();
    auto* scene = Scene();
    engine::GameObject* controller = scene ? scene->MainSceneObject() : nullptr;
    if (!controller || !controller->transform()->parent()) return nullptr;
    Cached() = controller->transform()->parent()->gameObject()->AddComponent<CameraFollow>();
    return Cached().get();
}

// Disabled from the start, so LateUpdate does not run until SetTarget hands over a target.
void CameraFollow::Awake() {
    rig = engine::Handle<engine::Transform>(transform());
    SetEnabled(false);
}

void CameraFollow::SetTarget(engine::Transform* t) {
    if (!t) {
        SetEnabled(false);
        engine::Debug::Log(kNoTargetLine);
        return;
    }
    // A new target is jumped to at once; setting the same one again only re-enables following, so
    // the easing is not interrupted.
    if (t != followTarget.get()) {
        followTarget = engine::Handle<engine::Transform>(t);
        if (!framework::SceneContext::CameraHold && rig) rig->SetPosition(t->position());
    }
    SetEnabled(true);
}

void CameraFollow::LateUpdate() { FollowStep(engine::Time::deltaTime()); }

void CameraFollow::FollowStep(float deltaTime) {
    if (!followTarget || !rig || framework::SceneContext::CameraHold) return;
    auto* scene = Scene();
    engine::Vector3 p = followTarget->position();
    // The rectangle lies on the ground plane: its y and height bound world z, and p.y passes
    // unclamped. With x 10 and width 50, a target at x 70 gives 60. Without bounds the position is
    // used as it is.
    if (auto r = scene ? scene->MapBounds() : std::nullopt) {
        if (p.x < r->x)
            p.x = r->x;
        else if (p.x > r->x + r->width)
            p.x = r->x + r->width;
        if (p.z < r->y)
            p.z = r->y;
        else if (p.z > r->y + r->height)
            p.z = r->y + r->height;
    }
    if (scene && scene->LocalPlayerHasPath()) {
        rig->SetPosition(p);
        return;
    }
    rig->SetPosition(
        engine::Vector3::SmoothDamp(rig->position(), p, velocity, smoothTime, engine::Mathf::Infinity, deltaTime));
}

std::shared_ptr<engine::Component> CameraFollow::Clone(engine::CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    ctx.Remap(copy->rig);
    ctx.Remap(copy->followTarget);
    return copy;
}

}  // namespace boot
