#include "engine/scene/Physics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/CloneContext.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TriggerChecks.h"

namespace engine {

namespace {

// The lists live until the process ends, never destroyed: a collider on an
// object a static keeps (a window's instance) leaves its list in the exit
// handlers, which may run after those of this file.
std::vector<Collider*>& Colliders() {
    static auto* all = new std::vector<Collider*>;
    return *all;
}
std::vector<Collider2D*>& Colliders2D() {
    static auto* all = new std::vector<Collider2D*>;
    return *all;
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

Collider::Shape Collider::WorldShape() const {
    Bounds b = bounds();
    Shape s;
    s.box = true;
    s.center = b.center;
    s.axes[0] = Vector3(b.extents.x, 0, 0);
    s.axes[1] = Vector3(0, b.extents.y, 0);
    s.axes[2] = Vector3(0, 0, b.extents.z);
    return s;
}

namespace {

// Rigidbody is final: its own type is the whole test, without a cast through
// the bases of every component on the way up (a crowd of UI cells, each with
// a few components, is searched every step).
static_assert(std::is_final_v<Rigidbody>);
bool IsRigidbody(const Object* o) { return typeid(*o) == typeid(Rigidbody); }

}  // namespace

// Looked up again only after something in the hierarchy changed: a crowd
// of colliders asks every fixed step.
Handle<Rigidbody> Collider::attachedRigidbody() const {
    const uint64_t stamp = detail::State().hierarchyChanges;
    if (bodyStamp_ != stamp) {
        body_ = static_cast<Rigidbody*>(detail::FindComponentInParent(gameObject(), &IsRigidbody));
        bodyStamp_ = stamp;
    }
    return Handle<Rigidbody>(body_);
}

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

Collider::Shape BoxCollider::WorldShape() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Shape s;
    s.box = true;
    s.center = m.MultiplyPoint3x4(center_);
    s.axes[0] = m.MultiplyVector(Vector3(std::fabs(size_.x) * 0.5f, 0, 0));
    s.axes[1] = m.MultiplyVector(Vector3(0, std::fabs(size_.y) * 0.5f, 0));
    s.axes[2] = m.MultiplyVector(Vector3(0, 0, std::fabs(size_.z) * 0.5f));
    return s;
}

// --- Sphere and capsule ----------------------------------------------------------

namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 <= 0.0f) return a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Entry distance of a ray into a sphere, or false (also when it starts inside).
bool RaySphere(const Ray& ray, const Vector3& c, float r, float& t) {
    Vector3 oc = ray.origin - c;
    float b = Vector3::Dot(oc, ray.direction);
    float cc = oc.sqrMagnitude() - r * r;
    if (cc < 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

// Entry distance of a ray into a swept segment; the segment may be a point.
bool RaySwept(const Ray& ray, const Vector3& p0, const Vector3& p1, float r, float& distance, Vector3& normal) {
    if (r <= 0.0f) return false;
    if ((ray.origin - ClosestOnSegment(ray.origin, p0, p1)).sqrMagnitude() < r * r) return false;
    float best = Mathf::Infinity;
    float t;
    if (RaySphere(ray, p0, r, t)) best = std::min(best, t);
    if (RaySphere(ray, p1, r, t)) best = std::min(best, t);
    Vector3 axis = p1 - p0;
    float len = axis.magnitude();
    if (len > 0.0f) {
        Vector3 u = axis / len;
        // The infinite cylinder, limited to the part between the caps.
        Vector3 oc = ray.origin - p0;
        Vector3 dPerp = ray.direction - u * Vector3::Dot(ray.direction, u);
        Vector3 oPerp = oc - u * Vector3::Dot(oc, u);
        float a = dPerp.sqrMagnitude();
        if (a > 1e-12f) {
            float b = Vector3::Dot(oPerp, dPerp);
            float c = oPerp.sqrMagnitude() - r * r;
            float disc = b * b - a * c;
            if (disc >= 0.0f) {
                t = (-b - std::sqrt(disc)) / a;
                float along = Vector3::Dot(oc + ray.direction * t, u);
                if (t >= 0.0f && along >= 0.0f && along <= len) best = std::min(best, t);
            }
        }
    }
    if (!(best < Mathf::Infinity)) return false;
    distance = best;
    Vector3 p = ray.GetPoint(best);
    normal = (p - ClosestOnSegment(p, p0, p1)).normalized();
    return true;
}

Bounds SweptBounds(const Collider::Shape& s) {
    Vector3 r(s.radius, s.radius, s.radius);
    Bounds out(s.p0, Vector3::zero);
    out.Encapsulate(s.p0 - r);
    out.Encapsulate(s.p0 + r);
    out.Encapsulate(s.p1 - r);
    out.Encapsulate(s.p1 + r);
    return out;
}

}  // namespace

Collider::Shape SphereCollider::WorldShape() const {
    Shape s;
    s.p0 = s.p1 = transform()->TransformPoint(center_);
    Vector3 sc = transform()->lossyScale();
    s.radius = std::fabs(radius_) * std::max(MaxAbs(sc.x, sc.y), std::fabs(sc.z));
    return s;
}
Bounds SphereCollider::bounds() const { return SweptBounds(WorldShape()); }
bool SphereCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
    Shape s = WorldShape();
    return RaySwept(ray, s.p0, s.p1, s.radius, distance, normal);
}
std::shared_ptr<Component> SphereCollider::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

void CapsuleCollider::SetDirection(int d) {
    if (d < 0 || d > 2) {
        Debug::LogError("CapsuleCollider direction must be 0, 1 or 2, not " + std::to_string(d));
        return;
    }
    direction_ = d;
}
Collider::Shape CapsuleCollider::WorldShape() const {
    Shape s;
    Vector3 sc = transform()->lossyScale();
    float across = direction_ == 0 ? MaxAbs(sc.y, sc.z) : direction_ == 1 ? MaxAbs(sc.x, sc.z) : MaxAbs(sc.x, sc.y);
    s.radius = std::fabs(radius_) * across;
    Vector3 axis(direction_ == 0 ? 1.0f : 0.0f, direction_ == 1 ? 1.0f : 0.0f, direction_ == 2 ? 1.0f : 0.0f);
    Vector3 c = transform()->TransformPoint(center_);
    Vector3 worldAxis = transform()->TransformVector(axis);
    float axisLen = worldAxis.magnitude();
    float half = std::max(std::fabs(height_) * 0.5f * axisLen - s.radius, 0.0f);
    Vector3 u = axisLen > 0.0f ? worldAxis / axisLen : Vector3::zero;
    s.p0 = c - u * half;
    s.p1 = c + u * half;
    return s;
}
Bounds CapsuleCollider::bounds() const { return SweptBounds(WorldShape()); }
bool CapsuleCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
    Shape s = WorldShape();
    return RaySwept(ray, s.p0, s.p1, s.radius, distance, normal);
}
std::shared_ptr<Component> CapsuleCollider::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

// --- Overlaps --------------------------------------------------------------------

namespace {

// Distance from a point to a box (0 inside).
float PointBoxDistance(const Vector3& p, const Collider::Shape& box) {
    Vector3 d = p - box.center;
    float out2 = 0.0f;
    for (const Vector3& a : box.axes) {
        float len = a.magnitude();
        float along = len > 0.0f ? Vector3::Dot(d, a) / len : 0.0f;
        float excess = std::fabs(along) - len;
        if (excess > 0.0f) out2 += excess * excess;
    }
    return std::sqrt(out2);
}

// Distance from a point to the other shape's core (segment or box).
float PointCoreDistance(const Vector3& p, const Collider::Shape& s) {
    if (s.box) return PointBoxDistance(p, s);
    return (p - ClosestOnSegment(p, s.p0, s.p1)).magnitude();
}

// The least distance from segment a's points to b's core: convex along the
// segment, so a ternary search finds it.
float SegmentCoreDistance(const Collider::Shape& a, const Collider::Shape& b) {
    float lo = 0.0f, hi = 1.0f;
    auto at = [&](float t) { return PointCoreDistance(Vector3::LerpUnclamped(a.p0, a.p1, t), b); };
    for (int i = 0; i < 60 && hi - lo > 1e-6f; ++i) {
        float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (at(m1) <= at(m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    return std::min({at(lo), at(hi), at(0.0f), at(1.0f)});
}

// Separating axes of two boxes.
bool BoxesOverlap(const Collider::Shape& a, const Collider::Shape& b) {
    // Three face axes of each box and the nine edge crossings, on the stack:
    // this runs for every pair in every fixed step.
    Vector3 axes[15];
    int count = 0;
    for (const Vector3& v : a.axes) axes[count++] = v;
    for (const Vector3& v : b.axes) axes[count++] = v;
    for (const Vector3& u : a.axes) {
        for (const Vector3& v : b.axes) axes[count++] = Vector3::Cross(u, v);
    }
    Vector3 d = b.center - a.center;
    for (const Vector3& axis : axes) {
        if (axis.sqrMagnitude() < 1e-12f) continue;
        Vector3 n = axis.normalized();
        float ra = 0.0f, rb = 0.0f;
        for (const Vector3& v : a.axes) ra += std::fabs(Vector3::Dot(v, n));
        for (const Vector3& v : b.axes) rb += std::fabs(Vector3::Dot(v, n));
        if (std::fabs(Vector3::Dot(d, n)) > ra + rb + 1e-6f) return false;
    }
    return true;
}

}  // namespace

bool Collider::Overlap(const Collider& a, const Collider& b) { return ShapesOverlap(a.WorldShape(), b.WorldShape()); }

bool Collider::ShapesOverlap(Shape sa, Shape sb) {
    if (sa.box && sb.box) return BoxesOverlap(sa, sb);
    if (sa.box) std::swap(sa, sb);
    return SegmentCoreDistance(sa, sb) <= sa.radius + sb.radius + 1e-6f;
}

void Collider::ShapeExtent(const Shape& s, Vector3& center, Vector3& half) {
    if (s.box) {
        center = s.center;
        half = Vector3(std::fabs(s.axes[0].x) + std::fabs(s.axes[1].x) + std::fabs(s.axes[2].x),
                       std::fabs(s.axes[0].y) + std::fabs(s.axes[1].y) + std::fabs(s.axes[2].y),
                       std::fabs(s.axes[0].z) + std::fabs(s.axes[1].z) + std::fabs(s.axes[2].z));
        return;
    }
    center = (s.p0 + s.p1) * 0.5f;
    half = Vector3(std::fabs(s.p1.x - s.p0.x) * 0.5f + s.radius, std::fabs(s.p1.y - s.p0.y) * 0.5f + s.radius,
                   std::fabs(s.p1.z - s.p0.z) * 0.5f + s.radius);
}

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

// --- Triggers ------------------------------------------------------------------

namespace {

struct Contact {
    Handle<Collider> a, b;  // a was created first
    bool seen = false;      // still touching in this step
};

std::vector<Contact>& Contacts() {
    static std::vector<Contact> all;
    return all;
}

// What the pair test needs of a collider, looked up at most once per step
// with its world shape and the box around it. The body (a search up the
// hierarchy) is looked up only for a pair with a trigger in it.
struct Candidate {
    Collider* collider = nullptr;
    bool trigger = false;
    bool bodyFound = false;
    Rigidbody* body = nullptr;
    bool kinematic = false;
    bool shaped = false;
    Collider::Shape shape{};
    Vector3 center, half;

    void EnsureShape() {
        if (shaped) return;
        shape = collider->WorldShape();
        Collider::ShapeExtent(shape, center, half);
        shaped = true;
    }
    void EnsureBody() {
        if (bodyFound) return;
        body = collider->attachedRigidbody().get();
        kinematic = body != nullptr && body->isKinematic();
        bodyFound = true;
    }
};

// Whether the two candidates' volumes touch: boxes apart on an axis do not.
bool CandidatesOverlap(Candidate& a, Candidate& b) {
    a.EnsureShape();
    b.EnsureShape();
    const float slack = 1e-4f;
    if (std::fabs(a.center.x - b.center.x) > a.half.x + b.half.x + slack ||
        std::fabs(a.center.y - b.center.y) > a.half.y + b.half.y + slack ||
        std::fabs(a.center.z - b.center.z) > a.half.z + b.half.z + slack)
        return false;
    return Collider::ShapesOverlap(a.shape, b.shape);
}

// Whether the pair may raise trigger messages at all.
bool TriggerPair(Candidate& a, Candidate& b) {
    if (!a.trigger && !b.trigger) return false;
    a.EnsureBody();
    b.EnsureBody();
    if (!a.kinematic && !b.kinematic) return false;
    return a.body == nullptr || a.body != b.body;
}

struct PairHash {
    size_t operator()(const std::pair<Collider*, Collider*>& p) const {
        return std::hash<Collider*>()(p.first) * 31 ^ std::hash<Collider*>()(p.second);
    }
};

std::size_t& TriggerPairChecks() {
    static std::size_t n = 0;
    return n;
}

// The pairs (i < j, in that order) that may raise trigger messages and
// touch. Only pairs whose boxes are near along one axis are tested: a sweep
// along an axis where few boxes overlap, so that a crowd of
// colliders side by side (a long grid of item cells, each on its own panel)
// costs about as many pair tests as boxes that touch, not one per pair. How
// far the boxes spread is not enough to choose the axis: one collider far
// away on another axis (the scene's ground beside a window of cells) must
// not turn the sweep into every pair. A box
// with a value that is not finite is tested against every other one.
std::vector<std::pair<size_t, size_t>> TouchingPairs(std::vector<Candidate>& live) {
    std::vector<size_t> odd;
    std::vector<size_t> finite;
    for (size_t i = 0; i < live.size(); ++i) {
        Candidate& c = live[i];
        c.EnsureShape();
        const bool ok = std::isfinite(c.center.x) && std::isfinite(c.center.y) && std::isfinite(c.center.z) &&
                        std::isfinite(c.half.x) && std::isfinite(c.half.y) && std::isfinite(c.half.z);
        (ok ? finite : odd).push_back(i);
    }
    auto along = [](int axis, const Vector3& v) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    // Each box's start and end along an axis; the end is wider than the pair
    // test's own slack: the sweep only rules pairs out.
    struct Span {
        float from, end;
        size_t index;
    };
    auto spans = [&](int axis) {
        std::vector<Span> out;
        out.reserve(finite.size());
        for (size_t i : finite) {
            const float c = along(axis, live[i].center), h = along(axis, live[i].half);
            const float to = c + h;
            out.push_back({c - h, to + 1e-3f + 1e-5f * std::fabs(to), i});
        }
        std::sort(out.begin(), out.end(), [](const Span& x, const Span& y) { return x.from < y.from; });
        return out;
    };
    // The pairs a sweep along the sorted spans tests: counted one by one up
    // to a few a box (the common case), else by a search for each box.
    auto fewTests = [](const std::vector<Span>& sorted, size_t cap) {
        size_t tests = 0;
        for (size_t k = 0; k < sorted.size() && tests <= cap; ++k)
            for (size_t m = k + 1; m < sorted.size() && sorted[m].from <= sorted[k].end && tests <= cap; ++m) ++tests;
        return tests;
    };
    auto allTests = [](const std::vector<Span>& sorted) {
        size_t tests = 0;
        for (size_t k = 0; k < sorted.size(); ++k)
            tests += size_t(std::upper_bound(sorted.begin() + long(k) + 1, sorted.end(), sorted[k].end,
                                             [](float end, const Span& s) { return end < s.from; }) -
                            (sorted.begin() + long(k) + 1));
        return tests;
    };
    // The axis where the centres spread widest first: for most scenes the
    // sweep along it tests a few pairs per box, and it is kept. Where it
    // would test many more (the boxes crowd along it: a far collider
    // stretched the spread), the axis with the fewest tests is taken.
    Vector3 low(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 high(-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity);
    for (size_t i : finite) {
        low = Vector3::Min(low, live[i].center);
        high = Vector3::Max(high, live[i].center);
    }
    const Vector3 spread = high - low;
    const int widest = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    std::vector<Span> swept = spans(widest);
    constexpr size_t kFewTestsPerBox = 8;
    if (fewTests(swept, kFewTestsPerBox * finite.size()) > kFewTestsPerBox * finite.size()) {
        size_t fewest = allTests(swept);
        for (int axis = 0; axis < 3; ++axis) {
            if (axis == widest) continue;
            std::vector<Span> sorted = spans(axis);
            if (const size_t tests = allTests(sorted); tests < fewest) {
                fewest = tests;
                swept = std::move(sorted);
            }
        }
    }
    std::vector<std::pair<size_t, size_t>> pairs;
    auto test = [&](size_t i, size_t j) {
        if (i > j) std::swap(i, j);
        ++TriggerPairChecks();
        if (TriggerPair(live[i], live[j]) && CandidatesOverlap(live[i], live[j])) pairs.emplace_back(i, j);
    };
    for (size_t k = 0; k < swept.size(); ++k)
        for (size_t m = k + 1; m < swept.size() && swept[m].from <= swept[k].end; ++m)
            test(swept[k].index, swept[m].index);
    for (size_t k = 0; k < odd.size(); ++k)
        for (size_t i = 0; i < live.size(); ++i)
            // Two odd boxes are tested once, by the first of them.
            if (i != odd[k] && !std::count(odd.begin(), odd.begin() + long(k), i)) test(odd[k], i);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void Tell(const Handle<Collider>& to, const char* message, const Handle<Collider>& other) {
    Collider* c = to.get();
    if (c == nullptr || c->gameObject() == nullptr) return;
    c->gameObject()->SendMessage(message, Value(other.get()), SendMessageOptions::DontRequireReceiver);
}

void TellBoth(const Contact& k, const char* message) {
    Tell(k.a, message, k.b);
    Tell(k.b, message, k.a);
}

}  // namespace

void Physics::UpdateTriggers() {
    // Which pairs touch now, in collider creation order.
    std::vector<Candidate> live;
    bool anyTrigger = false;
    for (Collider* c : Colliders()) {
        if (!Usable(c, AllLayers)) continue;
        Candidate candidate;
        candidate.collider = c;
        candidate.trigger = c->isTrigger();
        anyTrigger |= candidate.trigger;
        live.push_back(candidate);
    }
    std::vector<std::pair<Collider*, Collider*>> touching;
    TriggerPairChecks() = 0;
    // A pair raises messages only with a trigger in it.
    if (anyTrigger) {
        for (const auto& [i, j] : TouchingPairs(live)) touching.emplace_back(live[i].collider, live[j].collider);
    }
    auto& contacts = Contacts();
    // The contacts by their pair (the first of a pair, as a search in order finds it).
    std::unordered_map<std::pair<Collider*, Collider*>, size_t, PairHash> known;
    known.reserve(contacts.size());
    for (size_t i = 0; i < contacts.size(); ++i) {
        Contact& k = contacts[i];
        k.seen = false;
        known.emplace(std::make_pair(k.a.get(), k.b.get()), i);
    }
    // Enters and stays together, in pair order.
    std::vector<std::pair<Contact, const char*>> touches;
    std::vector<Contact> entered;
    for (const auto& pr : touching) {
        Collider* a = pr.first;
        Collider* b = pr.second;
        if (auto it = known.find(pr); it != known.end()) {
            Contact& k = contacts[it->second];
            k.seen = true;
            touches.emplace_back(k, "OnTriggerStay");
        } else {
            entered.push_back(Contact{Handle<Collider>(a), Handle<Collider>(b), true});
            touches.emplace_back(entered.back(), "OnTriggerEnter");
        }
    }
    // Messages may enable, move or destroy colliders: the state is settled
    // first, and what handlers change is seen next step.
    std::vector<Contact> exited;
    std::vector<Contact> kept;
    for (auto& k : contacts) (k.seen ? kept : exited).push_back(k);
    for (auto& k : entered) kept.push_back(k);
    contacts = std::move(kept);

    for (auto& k : exited) TellBoth(k, "OnTriggerExit");
    for (auto& [k, message] : touches) TellBoth(k, message);
}

void Physics::ClearTriggers() { Contacts().clear(); }

std::size_t LastTriggerPairChecks() { return TriggerPairChecks(); }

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
