/*
 * Keeps a tween's options in a vector searched from the front, with a second vector holding each
 * value's identity at the same index. Adding or removing a key draws a fresh version from one
 * program-wide counter, while Set on a present key renews only the identity. The comparison
 * functions at the end use values and identities to decide whether two tables carry the same
 * option.
 */
#include "tween/ArgTable.h"

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "tween/Errors.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Value;

namespace {
std::atomic<uint64_t> g_lastVersion{0};
}  // namespace

uint64_t ArgTable::NextVersion() { return ++g_lastVersion; }

// Every key added or removed, in whichever table, raises this number.
uint64_t detail::LatestTableVersion() { return g_lastVersion.load(std::memory_order_relaxed); }

const Value* ArgTable::Find(std::string_view key) const {
    for (const Entry& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

// Writing through this pointer changes neither the identity nor the version, unlike Set.
Value* ArgTable::Find(std::string_view key) {
    for (Entry& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

Value ArgTable::Get(std::string_view key) const {
    const Value* v = Find(key);
    return v ? *v : Value();
}

// Numbers start at 1, which leaves 0 free to mean an absent key in Identity.
uint64_t ArgTable::NextIdentity() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void ArgTable::Add(std::string key, Value value) {
    // The test comes before both vectors grow, so a refused key leaves the table as it was.
    if (Has(key)) throw ArgumentError("An item with the same key has already been added. Key: " + key);
    entries_.emplace_back(std::move(key), std::move(value));
    identities_.push_back(NextIdentity());
    version_ = NextVersion();
}

void ArgTable::AddFrom(std::string key, const ArgTable& from, std::string_view fromKey) {
    const Value* v = from.Find(fromKey);
    const uint64_t identity = v != nullptr ? from.Identity(fromKey) : NextIdentity();
    if (Has(key)) throw ArgumentError("An item with the same key has already been added. Key: " + key);
    // The conditional makes a temporary copy of the value before the vector grows, so v may point
    // into this same table.
    entries_.emplace_back(std::move(key), v != nullptr ? *v : Value());
    identities_.push_back(identity);
    version_ = NextVersion();
}

void ArgTable::Set(std::string_view key, Value value) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) {
            entries_[i].second = std::move(value);
            // The entry keeps its index, so a position found under the current version still holds
            // and version_ stays as it is.
            identities_[i] = NextIdentity();
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
    identities_.push_back(NextIdentity());
    version_ = NextVersion();
}

uint64_t ArgTable::Identity(std::string_view key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return identities_[i];
    return 0;
}

bool ArgTable::Remove(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            // The identity goes first because its index is worked out from it, which the erase on
            // entries_ makes invalid.
            identities_.erase(identities_.begin() + (it - entries_.begin()));
            entries_.erase(it);
            version_ = NextVersion();
            return true;
        }
    }
    return false;
}

namespace {

// Boxed floats compare equal when both are NaN.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool Same(const engine::Vector2& a, const engine::Vector2& b) { return SameFloat(a.x, b.x) && SameFloat(a.y, b.y); }
bool Same(const engine::Vector3& a, const engine::Vector3& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z);
}
bool Same(const engine::Vector4& a, const engine::Vector4& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z) && SameFloat(a.w, b.w);
}
bool Same(const engine::Quaternion& a, const engine::Quaternion& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z) && SameFloat(a.w, b.w);
}
bool Same(const engine::Color& a, const engine::Color& b) {
    return SameFloat(a.r, b.r) && SameFloat(a.g, b.g) && SameFloat(a.b, b.b) && SameFloat(a.a, b.a);
}
bool Same(const engine::Rect& a, const engine::Rect& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.width, b.width) && SameFloat(a.height, b.height);
}

// The return value tells whether a holds a T; the outcome of the comparison goes to result. b must
// already be known to have the same type, since As is called on it without a test.
template <class T>
bool TrySame(const Value& a, const Value& b, bool& result) {
    const T* x = a.TryAs<T>();
    if (x == nullptr) return false;
    result = Same(*x, b.As<T>());
    return true;
}

}  // namespace

bool OptionValuesEqual(const Value& a, const Value& b) {
    // This test is what allows the As calls on b below. It also makes an integer 1 and a float 1
    // unequal.
    if (a.kind() != b.kind() || a.Type() != b.Type()) return false;
    bool same = false;
    if (TrySame<engine::Vector3>(a, b, same)) return same;
    if (TrySame<engine::Vector2>(a, b, same)) return same;
    if (TrySame<engine::Vector4>(a, b, same)) return same;
    if (TrySame<engine::Color>(a, b, same)) return same;
    if (TrySame<engine::Quaternion>(a, b, same)) return same;
    if (TrySame<engine::Rect>(a, b, same)) return same;
    if (const auto* pa = a.TryAs<std::vector<engine::Vector3>>()) {
        const auto& pb = b.As<std::vector<engine::Vector3>>();
        if (pa->size() != pb.size()) return false;
        for (std::size_t i = 0; i < pa->size(); ++i)
            if (!Same((*pa)[i], pb[i])) return false;
        return true;
    }
    // Everything not handled above, such as texts, numbers and handles, is left to Value's own
    // comparison.
    return a == b;
}

bool SameOption(const ArgTable& a, const ArgTable& b, std::string_view key) {
    const Value* x = a.Find(key);
    const Value* y = b.Find(key);
    if (x == nullptr || y == nullptr) return false;
    // If one table got its path under identity 7 and another took it over with AddFrom, both hold
    // 7 and match. Had the second been given an equal path through Set, it would hold a new number
    // and differ. Testing x alone is enough, because a y of another type fails the type
    // comparison.
    if (x->Is<std::vector<engine::Vector3>>() || x->Is<std::vector<engine::Handle<engine::Transform>>>())
        return x->Type() == y->Type() && a.Identity(key) == b.Identity(key);
    return OptionValuesEqual(*x, *y);
}

}  // namespace tween
