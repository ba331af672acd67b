// Physics for picking: box, sphere and capsule colliders, a kinematic rigid
// body, ray casts, trigger contacts and 2D point overlaps. Nothing is
// simulated.
//
// Ray casts test every enabled collider on an active game object whose
// layer is in the mask, trigger colliders included while
// Physics::queriesHitTriggers is on (the default). A box is tested in its
// transform's space (position, rotation and scale, so a box may be flat: a
// size of 0 on one axis is a rectangle that rays still hit). A ray that
// starts inside a box does not hit it. Distances are world units along the
// ray; hits at exactly maxDistance count. Spheres and capsules scale their
// radius by the largest scale across them, as boxes cannot be sheared.
//
// Trigger contacts are found after FixedUpdate in every fixed step, between
// pairs of enabled colliders on active objects where at least one is a
// trigger and at least one has a kinematic rigid body (colliders of the same
// body never touch). Both game objects get "OnTriggerEnter" the step the
// overlap starts, "OnTriggerStay" every later step it lasts and
// "OnTriggerExit" the step it ends or one side is disabled, deactivated or
// destroyed; the argument is the other Collider* (null when that one was
// destroyed). Exits of a step go out before its enters and stays; pairs go
// in collider creation order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CloneContext;
class Rigidbody;
class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // of the face the ray entered, in world space
    float distance = 0.0f;
    Handle<Collider> collider;
    // The rigid body the collider belongs to (on its object or above), if any.
    Handle<Rigidbody> rigidbody;
    // As in the original: the rigid body's transform when there is one,
    // else the collider's.
    Transform* transform = nullptr;
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool v) { isTrigger_ = v; }
    Handle<Rigidbody> attachedRigidbody() const;
    // World-space box around the collider.
    virtual Bounds bounds() const = 0;
    // This collider alone (whatever its layer or trigger flag).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    static const std::vector<Collider*>& All();

    // Whether the two colliders' volumes touch (surfaces included).
    static bool Overlap(const Collider& a, const Collider& b);

    // The collider's volume in world space: a box (center, three half-axis
    // vectors) or a segment p0..p1 swept by a radius (a sphere when p0 == p1).
    // Unless a kind says otherwise, its world bounds box.
    struct Shape {
        bool box = false;
        Vector3 center, axes[3];
        Vector3 p0, p1;
        float radius = 0.0f;
    };
    virtual Shape WorldShape() const;
    // Whether two world shapes touch (surfaces included).
    static bool ShapesOverlap(Shape a, Shape b);
    // The world box around a shape: its centre and half extents.
    static void ShapeExtent(const Shape& s, Vector3& center, Vector3& half);

protected:
    Collider();
    Collider(const Collider& other);
    // Entry distance and world normal, or false.
    virtual bool Intersect(const Ray& ray, float& distance, Vector3& normal) const = 0;

private:
    bool isTrigger_ = false;
    // The body found last, and the hierarchy's state it was found in.
    mutable Rigidbody* body_ = nullptr;
    mutable uint64_t bodyStamp_ = 0;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    // In the transform's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; }

    Bounds bounds() const override;
    Shape WorldShape() const override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

protected:
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;

private:
    Vector3 center_ = Vector3(0, 0, 0);
    Vector3 size_ = Vector3(1, 1, 1);
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    // In the transform's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    Bounds bounds() const override;
    Shape WorldShape() const override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

protected:
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;

private:
    Vector3 center_ = Vector3(0, 0, 0);
    float radius_ = 0.5f;
};

// A cylinder with half-sphere caps along a local axis (direction 0, 1, 2:
// x, y, z); height is end to end, caps included, and never less than the
// diameter.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; }
    int direction() const { return direction_; }
    // Values outside 0..2 are refused (the direction stays as it was).
    void SetDirection(int d);

    Bounds bounds() const override;
    Shape WorldShape() const override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

protected:
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;

private:
    Vector3 center_ = Vector3(0, 0, 0);
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// Kinematic only: MovePosition and MoveRotation place the transform at once.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) = default;

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool v) { isKinematic_ = v; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool v) { useGravity_ = v; }
    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool v);

    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first (equal distances in collider creation order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);

    // One fixed step of trigger contacts (the engine calls it after
    // FixedUpdate).
    static void UpdateTriggers();
    // Forgets every contact without messages (engine reset).
    static void ClearTriggers();
};

// 2D colliders live in the x-y plane of their transform.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool v) { isTrigger_ = v; }
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& o) { offset_ = o; }
    // Whether the world point (x, y) lies inside (edges included).
    virtual bool OverlapPoint(const Vector2& point) const = 0;

    static const std::vector<Collider2D*>& All();

protected:
    Collider2D();
    Collider2D(const Collider2D& other);

private:
    bool isTrigger_ = false;
    Vector2 offset_ = Vector2(0, 0);
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& s) { size_ = s; }
    bool OverlapPoint(const Vector2& point) const override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    Vector2 size_ = Vector2(1, 1);
};

class Physics2D {
public:
    static constexpr int DefaultRaycastLayers = Physics::DefaultRaycastLayers;

    // Enabled colliders on active objects in the mask whose transform z lies
    // in minDepth..maxDepth, containing the point; lowest z first (equal z
    // in creation order). OverlapPoint gives the first of them.
    static Handle<Collider2D> OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers,
                                           float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
    static std::vector<Handle<Collider2D>> OverlapPointAll(const Vector2& point, int layerMask = DefaultRaycastLayers,
                                                           float minDepth = Mathf::NegativeInfinity,
                                                           float maxDepth = Mathf::Infinity);
};

}  // namespace engine
