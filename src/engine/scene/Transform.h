// Position, rotation and scale of a game object, and its place in the
// hierarchy. Local values are stored; world values are derived from the
// parents (left-handed, y up, z forward, as Math.h).
//
// The world matrix and its inverse are worked out when read and kept: a
// transform's kept matrix carries a version, and a child works its own out
// again only when its local values or its parent changed or the parent's
// version moved. A move costs the same however much hangs below it; what
// is below catches up when it is read.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // With worldPositionStays the world position, rotation and (as far as
    // a scale can be) the scale are kept; otherwise the local values are.
    // Parenting below itself or a descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return int(children_.size()); }
    // Throws std::out_of_range when out of range.
    Transform* GetChild(int index) const;
    // The place among the parent's children (0 for a root); a new index is
    // clamped to the range.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Grows whenever a lookup by path below this transform (Find) could come
    // out otherwise: an object below it renamed, moved in or out, moved
    // among its siblings, or destroyed. What keeps the result of a lookup
    // keeps this number with it and looks again once it has grown.
    uint64_t treeChanges() const { return treeChanges_; }
    // This transform and every one above it: their trees changed.
    void TreeChanged() {
        for (Transform* t = this; t != nullptr; t = t->parent_) ++t->treeChanges_;
    }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name path "a/b/c", each step among the direct
    // children (inactive ones included); nullptr when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;  // itself counts
    void DetachChildren();

    // --- local values ---
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        if (Same(p, localPosition_)) return;
        localPosition_ = p;
        Changed();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        const Quaternion& r = localRotation_;
        if (Same(q.x, r.x) && Same(q.y, r.y) && Same(q.z, r.z) && Same(q.w, r.w)) return;
        localRotation_ = q;
        Changed();
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (Same(s, localScale_)) return;
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    // --- world values ---
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    // World scale, exact without rotated non-uniform scale in the parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }

    // The kept matrices: valid until this transform or one above it changes.
    const Matrix4x4& localToWorldMatrix() const { return checkedAt_ == changes_ ? world_ : WorldNow(); }
    const Matrix4x4& worldToLocalMatrix() const {
        const Matrix4x4& world = localToWorldMatrix();
        return inverseOf_ == version_ ? worldInverse_ : InverseNow(world);
    }

    // Points get position, rotation and scale; directions rotation only;
    // vectors rotation and scale.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // --- moves ---
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate(Vector3(x, y, z), relativeTo);
    }
    // Euler angles (Z, then X, then Y) about the local or the world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Points the forward axis at the target, the up axis toward worldUp.
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

private:
    friend struct EngineAccess;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The local values or the parent changed since the matrix was worked out.
    mutable bool changed_ = true;
    uint64_t treeChanges_ = 0;
    Vector3 localPosition_ = Vector3(0, 0, 0);
    Quaternion localRotation_ = Quaternion(0, 0, 0, 1);
    Vector3 localScale_ = Vector3(1, 1, 1);
    // The kept matrix is out of date, and so, maybe, are those below.
    void Changed() {
        changed_ = true;
        ++changes_;
    }
    // The kept matrix brought up to date (worked out again only when it or
    // the parent's changed), and the inverse of the given world matrix.
    const Matrix4x4& WorldNow() const;
    const Matrix4x4& InverseNow(const Matrix4x4& world) const;
    // The very same bits (Vector3's == allows a little, and -0 is not 0 here).
    static bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static bool Same(const Vector3& a, const Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
    mutable Matrix4x4 world_, worldInverse_;
    // version_: of the kept matrix, a new one each time it is worked out
    // (from versions_, so no two are alike); parentSeen_: the parent's
    // version it was worked out from; inverseOf_: the version the kept
    // inverse belongs to; checkedAt_: the count of changes anywhere
    // (changes_) when the kept matrix was last found up to date: with no
    // change since, it still is, and a read costs one comparison.
    mutable uint64_t version_ = 0, parentSeen_ = 0, inverseOf_ = 0, checkedAt_ = 0;
    static inline uint64_t changes_ = 1, versions_ = 0;
};

}  // namespace engine
