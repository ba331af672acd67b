#include "engine/scene/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

std::vector<Collider*>& Colliders() {
    static std::vector<Collider*> all;
    return all;
}
std::vector<Collider2D*>& Colliders2D() {
    static std::vector<Collider2D*> all;
    return all;
}
bool& HitTriggers() {
    static bool v = true;
    return v;
}

template <class C>
bool Usable(const C* c, int layerMask) {
    if (c == nullptr || c->IsDestroyed() || c->gameObject() == nullptr || !c->isActiveAndEnabled()) return false;
    int layer = c->gameObject()->layer();
    return (layerMask & (1 << layer)) != 0;
}

}  // namespace

// --- Collider ------------------------------------------------------------------

Collider::Collider() { Colliders().push_back(this); }
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {
    Colliders().push_back(this);
}
Collider::~Collider() {
    auto& r = Colliders();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Collider*>& Collider::All() { return Colliders(); }

Handle<Rigidbody> Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    float d;
    Vector3 n;
    if (!Intersect(ray, d, n) || d > maxDistance) return false;
    hit.point = ray.GetPoint(d);
    hit.normal = n;
    hit.distance = d;
    hit.collider = Handle<Collider>(const_cast<Collider*>(this));
    hit.rigidbody = attachedRigidbody();
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : transform();
    return true;
}

// --- BoxCollider ---------------------------------------------------------------

bool BoxCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
    Matrix4x4 w2l = transform()->worldToLocalMatrix();
    if (w2l == Matrix4x4::zero) return false;  // a transform scaled to nothing
    Vector3 o = w2l.MultiplyPoint3x4(ray.origin);
    Vector3 d = w2l.MultiplyVector(ray.direction);
    Vector3 half(std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f);
    float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z};
    float mn[3] = {center_.x - half.x, center_.y - half.y, center_.z - half.z};
    float mx[3] = {center_.x + half.x, center_.y + half.y, center_.z + half.z};
    float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
    int axis = -1;
    float sign = 0;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(da[k]) < 1e-12f) {
            if (oa[k] < mn[k] || oa[k] > mx[k]) return false;
            continue;
        }
        float t1 = (mn[k] - oa[k]) / da[k], t2 = (mx[k] - oa[k]) / da[k];
        float tn = std::min(t1, t2), tf = std::max(t1, t2);
        if (tn > tEnter) {
            tEnter = tn;
            axis = k;
            sign = da[k] > 0 ? -1.0f : 1.0f;
        }
        tExit = std::min(tExit, tf);
    }
    if (axis < 0 || tEnter > tExit || tEnter < 0.0f) return false;
    float n[3] = {0, 0, 0};
    n[axis] = sign;
    // Normals go through the inverse transpose of the local-to-world matrix.
    Vector3 wn(w2l.m00 * n[0] + w2l.m10 * n[1] + w2l.m20 * n[2], w2l.m01 * n[0] + w2l.m11 * n[1] + w2l.m21 * n[2],
               w2l.m02 * n[0] + w2l.m12 * n[1] + w2l.m22 * n[2]);
    distance = tEnter;
    normal = wn.normalized();
    return true;
}

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 half = size_ * 0.5f;
    Bounds out(m.MultiplyPoint3x4(center_), Vector3::zero);
    for (int i = 0; i < 8; ++i) {
        Vector3 p(center_.x + (i & 1 ? half.x : -half.x), center_.y + (i & 2 ? half.y : -half.y),
                  center_.z + (i & 4 ? half.z : -half.z));
        out.Encapsulate(m.MultiplyPoint3x4(p));
    }
    return out;
}

std::shared_ptr<Component> BoxCollider::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

// --- Rigidbody -----------------------------------------------------------------

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::MovePosition(const Vector3& position) { transform()->SetPosition(position); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { transform()->SetRotation(rotation); }
std::shared_ptr<Component> Rigidbody::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

// --- Physics -------------------------------------------------------------------

bool Physics::queriesHitTriggers() { return HitTriggers(); }
void Physics::SetQueriesHitTriggers(bool v) { HitTriggers() = v; }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    // Copy: a collider's own queries must not disturb the walk.
    std::vector<Collider*> all = Colliders();
    for (Collider* c : all) {
        if (!Usable(c, layerMask)) continue;
        if (c->isTrigger() && !HitTriggers()) continue;
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit h;
    return Raycast(ray, h, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

// --- 2D ------------------------------------------------------------------------

Collider2D::Collider2D() { Colliders2D().push_back(this); }
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {
    Colliders2D().push_back(this);
}
Collider2D::~Collider2D() {
    auto& r = Colliders2D();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Collider2D*>& Collider2D::All() { return Colliders2D(); }

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
    const Transform* t = transform();
    Vector3 local = t->InverseTransformPoint(Vector3(point.x, point.y, t->position().z));
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    return std::fabs(local.x - offset().x) <= std::fabs(size_.x) * 0.5f &&
           std::fabs(local.y - offset().y) <= std::fabs(size_.y) * 0.5f;
}

std::shared_ptr<Component> BoxCollider2D::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

std::vector<Handle<Collider2D>> Physics2D::OverlapPointAll(const Vector2& point, int layerMask, float minDepth,
                                                           float maxDepth) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : Colliders2D()) {
        if (!Usable(c, layerMask)) continue;
        float z = c->transform()->position().z;
        if (z < minDepth || z > maxDepth) continue;
        if (c->OverlapPoint(point)) found.push_back(c);
    }
    std::stable_sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    std::vector<Handle<Collider2D>> out;
    for (Collider2D* c : found) out.emplace_back(c);
    return out;
}

Handle<Collider2D> Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth, float maxDepth) {
    auto all = OverlapPointAll(point, layerMask, minDepth, maxDepth);
    return all.empty() ? Handle<Collider2D>() : all.front();
}

}  // namespace engine
