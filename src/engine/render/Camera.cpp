/*
 * Keeps the list of living cameras and converts points between world, viewport and screen.
 * Constructors and destructor maintain the list, which main(), allCameras() and the renderer loop
 * read in creation order. Each conversion goes through the viewport: pixelRect links it to the
 * screen, worldToCameraMatrix and the lens settings link it to the world. Nothing is cached, so a
 * change of transform, target or screen size counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/io/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Never destroyed: cameras that are still alive while the program ends
// (held by objects destroyed after this file's statics) still unregister here.
std::vector<Camera*>& Registry() {
    static auto* all = new std::vector<Camera*>;
    return *all;
}

// Returns a reference so that SetCurrent and the destructor can write the one slot. It owns
// nothing.
Camera*& Current() {
    static Camera* current = nullptr;
    return current;
}

// The tests run from left to right, so the game object is known to exist before the active state
// is asked for.
bool Usable(const Camera* c) { return c && !c->IsDestroyed() && c->gameObject() && c->isActiveAndEnabled(); }

}  // namespace

Camera::Camera() {
    Registry().push_back(this);
    detail::EnsureRenderHooks();
}

// The copy joins the end of the registry, so it comes after the original among cameras of equal
// depth. A target texture is shared, not duplicated.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      fieldOfView_(other.fieldOfView_),
      near_(other.near_),
      far_(other.far_),
      cullingMask_(other.cullingMask_),
      depth_(other.depth_),
      clearFlags_(other.clearFlags_),
      background_(other.background_),
      rect_(other.rect_),
      target_(other.target_) {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    // Keeps current() from making a handle out of a dangling pointer.
    if (Current() == this) Current() = nullptr;
}

const std::vector<Camera*>& Camera::All() { return Registry(); }
void Camera::SetCurrent(Camera* camera) { Current() = camera; }

Handle<Camera> Camera::main() {
    for (Camera* c : Registry())
        if (Usable(c) && c->CompareTag("MainCamera")) return Handle<Camera>(c);
    return {};
}

std::vector<Handle<Camera>> Camera::allCameras() {
    std::vector<Handle<Camera>> out;
    for (Camera* c : Registry())
        if (Usable(c)) out.emplace_back(c);
    return out;
}

Handle<Camera> Camera::current() { return Handle<Camera>(Current()); }

Handle<RenderTexture> Camera::targetTexture() const { return Handle<RenderTexture>(target_.get()); }
void Camera::SetTargetTexture(const Handle<RenderTexture>& target) { target_ = Assets::Keep(target); }

// A rect of (0.5, 0, 0.5, 1) on a screen of 1920 x 1080 gives (960, 0, 960, 1080), the right half.
Rect Camera::pixelRect() const {
    float w = float(target_ ? target_->width() : Screen::width());
    float h = float(target_ ? target_->height() : Screen::height());
    return Rect(rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h);
}

// Stored as fractions of the present target or screen, so the pixel size scales with a later
// resize.
void Camera::SetPixelRect(const Rect& r) {
    float w = float(target_ ? target_->width() : Screen::width());
    float h = float(target_ ? target_->height() : Screen::height());
    rect_ = Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

// Divides the unrounded sizes, unlike pixelWidth and pixelHeight, so rounding to whole pixels does
// not distort the picture.
float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height != 0.0f ? p.width / p.height : 1.0f;
}

// Scale is fixed at one so that a scaled parent does not stretch the view. The z flip comes after
// the inverse: a point 5 units ahead has local z 5 and ends at -5.
Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one);
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    // Half the height times the aspect gives half the width: size 5 at aspect 2 spans -10 to 10
    // across and -5 to 5 up.
    if (orthographic_)
        return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_,
                                near_, far_);
    return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Vector3 pc = worldToCameraMatrix().MultiplyPoint3x4(position);
    // Camera space looks down -z, so this is the distance ahead, negative for a point behind the
    // camera.
    float d = -pc.z;
    float a = aspect();
    float nx, ny;
    if (orthographic_) {
        nx = pc.x / (orthographicSize_ * a);
        ny = pc.y / orthographicSize_;
    } else {
        // Half the view's height at distance 1. With 90 degrees it is 1, so at aspect 1 a point 10
        // ahead and 5 to the right gets nx 0.5 and viewport x 0.75.
        float t = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        nx = pc.x / (d * t * a);
        ny = pc.y / (d * t);
    }
    return Vector3(nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, d);
}

// Undoes WorldToViewportPoint step by step, so both must change together. z has to carry the
// distance: in perspective, z 0 puts every point at the camera's own position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f, d = v.z;
    float a = aspect();
    Vector3 pc;
    if (orthographic_) {
        pc = Vector3(nx * orthographicSize_ * a, ny * orthographicSize_, -d);
    } else {
        float t = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        pc = Vector3(nx * d * t * a, ny * d * t, -d);
    }
    return cameraToWorldMatrix().MultiplyPoint3x4(pc);
}

// Takes off the rect's corner first: with x 960 and width 960, pixel 1440 becomes 0.5. An empty
// rect gives 0 rather than a division by zero.
Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect p = pixelRect();
    return Vector3(p.width != 0 ? (s.x - p.x) / p.width : 0.0f, p.height != 0 ? (s.y - p.y) / p.height : 0.0f, s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect p = pixelRect();
    return Vector3(p.x + v.x * p.width, p.y + v.y * p.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// In perspective the direction is the step from the camera to the near-plane point, which needs a
// near_ other than 0 to have a length. Orthographic rays are parallel, so they all take the
// camera's forward.
Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 origin = ViewportToWorldPoint(Vector3(v.x, v.y, near_));
    Vector3 dir = orthographic_ ? transform()->forward() : origin - transform()->position();
    return Ray(origin, dir);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

std::shared_ptr<Component> Camera::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace engine
