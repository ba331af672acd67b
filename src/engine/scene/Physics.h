// Physics for picking: box colliders, a kinematic rigid body, ray casts,
// and 2D point overlaps. Nothing is simulated.
//
// Ray casts test every enabled collider on an active game object whose
// layer is in the mask, trigger colliders included while
// Physics::queriesHitTriggers is on (the default). A box is tested in its
// transform's space (position, rotation and scale, so a box may be flat: a
// size of 0 on one axis is a rectangle that rays still hit). A ray that
// starts inside a box does not hit it. Distances are world units along the
// ray; hits at exactly maxDistance count.
#pragma once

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

protected:
    Collider();
    Collider(const Collider& other);
    // Entry distance and world normal, or false.
    virtual bool Intersect(const Ray& ray, float& distance, Vector3& normal) const = 0;

private:
    bool isTrigger_ = false;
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
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

protected:
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;

private:
    Vector3 center_ = Vector3(0, 0, 0);
    Vector3 size_ = Vector3(1, 1, 1);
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
