/*
 * Stores local values and parent links, and derives world values from them when they are read.
 * Setters only mark a transform as changed and raise a counter shared by all transforms; WorldNow
 * later compares versions up the parent chain and multiplies matrices only where something moved.
 * Moves such as Translate and LookAt are worked out in world space or on the local rotation and
 * end in those same setters. Changes to the hierarchy also raise the tree counters that tell
 * holders of Find results to look again.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

// --- hierarchy ---------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again does nothing, so the place among the siblings is kept too.
    if (parent == parent_) return;
    if (IsDestroyed() || EngineAccess::destroying(gameObject())) return;
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + name() + "' a child of itself or of one of its descendants");
        return;
    }
    if (parent != nullptr && (parent->IsDestroyed() || EngineAccess::destroying(parent->gameObject()))) {
        Debug::LogError("Cannot make '" + name() + "' a child of a destroyed object");
        return;
    }
    // World values must be read while the old parent is still linked; after the switch they would
    // come out relative to the new one.
    Vector3 worldPos, worldScale;
    Quaternion worldRot;
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    GameObject* go = gameObject();
    // The object moves into the scene of its new root; leaving a parent it
    // stays in the scene of the root it had.
    bool keptAcrossLoads = EngineAccess::dontDestroyOnLoad(root()->gameObject());
    if (parent_ != nullptr) {
        // Called before the link is cut, so the count goes up in the old ancestors; the call after
        // the switch reaches the new ones.
        parent_->TreeChanged();
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Needed even when the local values stay: a transform that becomes a root has no parent
    // version to compare, and would go on using its old matrix.
    Changed();
    parent_ = parent;
    TreeChanged();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        // Only the flag of the root counts when a scene is loaded, so a child carries none of its
        // own.
        EngineAccess::dontDestroyOnLoad(go) = false;
    } else {
        EngineAccess::dontDestroyOnLoad(go) = keptAcrossLoads;
    }
    if (worldPositionStays) {
        if (parent != nullptr) {
            localRotation_ = Quaternion::Inverse(parent->rotation()) * worldRot;
            localPosition_ = parent->InverseTransformPoint(worldPos);
            Vector3 ps = parent->lossyScale();
            // Divides per axis: a world scale of 6 under a parent scale of 2 gives a local 3.
            // Under a parent scale of 0 there is nothing to divide by, and the world value is
            // taken as it is.
            localScale_ =
                Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                        ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
        Changed();
    }
    // Comes last, when the new parent link is in place.
    detail::RefreshActive(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) throw std::out_of_range("Transform child out of bounds");
    return children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the removal, so the index is the final place. With A B C D, moving A to 1
    // gives B A C D, and moving it to 9 clamps to 3, the end.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    TreeChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(int(parent_->children_.size()) - 1);
}

// Walks down one name at a time and takes the first living child that matches, without going back
// to try a later one of the same name. An empty path gives this transform, and empty steps are
// skipped, so "a//b" means "a/b".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (t != nullptr && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : t->children_) {
            if (!child->IsDestroyed() && child->name() == step) {
                next = child;
                break;
            }
        }
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == parent) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // A copy, because SetParent erases each child from children_ during the loop.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

// --- world values --------------------------------------------------------------------

Vector3 Transform::position() const {
    // The local position is a point in the parent's space, so only the parent's matrix is needed
    // and this transform's own stays untouched.
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// The slow path of localToWorldMatrix, taken when any transform has changed since the last check.
// Reading the parent first brings its version_ up to date. If the parent went from version 5 to 8
// while parentSeen_ is 5, the matrix is worked out again and gets a new version, which the
// children notice in the same way.
const Matrix4x4& Transform::WorldNow() const {
    if (parent_ != nullptr) {
        const Matrix4x4& parentWorld = parent_->localToWorldMatrix();
        if (changed_ || parentSeen_ != parent_->version_) {
            world_ = parentWorld * Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
            parentSeen_ = parent_->version_;
            version_ = ++versions_;
        }
    } else if (changed_) {
        world_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        version_ = ++versions_;
    }
    changed_ = false;
    // Set even when nothing had to be worked out, so further reads take the short path until the
    // next change.
    checkedAt_ = changes_;
    return world_;
}

const Matrix4x4& Transform::InverseNow(const Matrix4x4& world) const {
    worldInverse_ = world.inverse();
    // Ties the inverse to the matrix it came from; a newer version_ makes worldToLocalMatrix come
    // here again.
    inverseOf_ = version_;
    return worldInverse_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

// --- moves -------------------------------------------------------------------------

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned and added back: half a turn about the y axis through
    // (1,0,0) takes (3,0,0) to (-1,0,0). The rotation then turns by the same amount.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forward = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, and the rotation stays as it is.
    if (forward.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

}  // namespace engine
