// The UI kit's list: a growable array whose storage and count are public,
// so that geometry can be copied straight out of it and handed to meshes.
//
//   - `buffer` is the storage; its length is the capacity. An empty vector
//     stands for "no storage" (a new list, after Release, after ToArray on
//     an empty list). The first addition allocates 32 slots; each growth at
//     least doubles; only ToArray (trim) and Release shrink it.
//   - `size` is the number of live elements, buffer[0 .. size-1].
//   - Clear keeps the storage and its contents; Remove, RemoveAt and Pop
//     clear the slots they free (to the empty value: T{}).
//   - GetItem / SetItem check the index against the capacity, not against
//     `size`: a slot past the live range reads whatever was left there.
//     An index outside the storage throws std::out_of_range (a list without
//     storage included).
//   - Sort is a stable exchange sort driven by a comparison returning an
//     int (> 0: left comes after right), cheap on nearly sorted lists.
//
// Element equality (Contains, Remove) is the element type's own exact
// equality: vectors and colours compare every component exactly, with NaN
// equal to NaN (the engine's operator== on vectors is approximate, so it is
// not used); handles compare by the object they name (instance id), so the entry of a
// destroyed object is still found.
// Main thread only; nothing is checked for modification during a walk.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace uikit {

namespace detail {

inline bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

template <class T>
struct FastListEquals {
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return SameFloat(float(a), float(b));
        else
            return a == b;
    }
};
// Engine objects by identity (instance id), so that a destroyed object's
// entry can still be found and removed.
template <class U>
struct FastListEquals<engine::Handle<U>> {
    static bool Equal(const engine::Handle<U>& a, const engine::Handle<U>& b) {
        return a.GetInstanceID() == b.GetInstanceID();
    }
};
template <>
struct FastListEquals<engine::Vector2> {
    static bool Equal(const engine::Vector2& a, const engine::Vector2& b) {
        return SameFloat(a.x, b.x) && SameFloat(a.y, b.y);
    }
};
template <>
struct FastListEquals<engine::Vector3> {
    static bool Equal(const engine::Vector3& a, const engine::Vector3& b) {
        return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z);
    }
};
template <>
struct FastListEquals<engine::Vector4> {
    static bool Equal(const engine::Vector4& a, const engine::Vector4& b) {
        return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z) && SameFloat(a.w, b.w);
    }
};
template <>
struct FastListEquals<engine::Color> {
    static bool Equal(const engine::Color& a, const engine::Color& b) {
        return SameFloat(a.r, b.r) && SameFloat(a.g, b.g) && SameFloat(a.b, b.b) && SameFloat(a.a, b.a);
    }
};

}  // namespace detail

template <class T>
class UIFastList;

// A comparison for UIFastList::Sort: > 0 means left must come after right.
template <class T>
using UIFastListComparison = int (*)(const T& left, const T& right);

// The enumerator object of UIFastList::GetEnumerator. It reads the list's
// storage and size afresh at every step.
template <class T>
class UIFastListEnumerator {
public:
    explicit UIFastListEnumerator(const UIFastList<T>* list) : list_(list) {}

    bool MoveNext() {
        if (state_ == 0) {
            state_ = -1;
            if (list_->buffer.empty()) return false;
            index_ = 0;
        } else if (state_ == 1) {
            state_ = -1;
            ++index_;
        } else {
            return false;
        }
        if (index_ >= list_->size) return false;
        current_ = list_->buffer[size_t(index_)];
        state_ = 1;
        return true;
    }
    const T& Current() const { return current_; }
    [[noreturn]] void Reset() { throw std::logic_error("UIFastListEnumerator.Reset is not supported"); }
    void Dispose() {}

private:
    T current_{};
    int state_ = 0;
    const UIFastList<T>* list_;
    int index_ = 0;
};

template <class T>
class UIFastList {
public:
    std::vector<T> buffer;
    int size = 0;

    UIFastList() = default;

    int capacity() const { return int(buffer.size()); }

    T& GetItem(int index) {
        if (index < 0 || size_t(index) >= buffer.size()) throw std::out_of_range("UIFastList index out of range");
        return buffer[size_t(index)];
    }
    const T& GetItem(int index) const { return const_cast<UIFastList*>(this)->GetItem(index); }
    void SetItem(int index, T value) { GetItem(index) = std::move(value); }
    T& operator[](int index) { return GetItem(index); }
    const T& operator[](int index) const { return GetItem(index); }

    void Add(T item) {
        if (buffer.empty() || size_t(size) == buffer.size()) AllocateMore();
        buffer[size_t(size++)] = std::move(item);
    }

    // Appends `count` items, as that many Adds would (the storage grows by
    // the same steps), with one test of the room left.
    void AddRange(const T* items, int count) {
        if (count < 1) return;
        while (buffer.empty() || buffer.size() - size_t(size) < size_t(count)) AllocateMore();
        std::copy(items, items + count, buffer.begin() + std::ptrdiff_t(size));
        size += count;
    }

    // An index at or past `size` appends; a negative index is a caller's
    // error (std::out_of_range).
    void Insert(int index, T item) {
        if (index < 0) throw std::out_of_range("UIFastList.Insert with a negative index");
        if (buffer.empty() || size_t(size) == buffer.size()) AllocateMore();
        if (index >= size) {
            Add(std::move(item));
            return;
        }
        for (int i = size; i > index; --i) buffer[size_t(i)] = std::move(buffer[size_t(i - 1)]);
        buffer[size_t(index)] = std::move(item);
        ++size;
    }

    bool Contains(const T& item) const {
        if (buffer.empty() || size < 1) return false;
        for (int i = 0; i < size; ++i)
            if (detail::FastListEquals<T>::Equal(buffer[size_t(i)], item)) return true;
        return false;
    }

    bool Remove(const T& item) {
        if (buffer.empty()) return false;
        for (int i = 0; i < size; ++i) {
            if (detail::FastListEquals<T>::Equal(buffer[size_t(i)], item)) {
                RemoveSlot(i);
                return true;
            }
        }
        return false;
    }

    // An index at or past `size` (or negative) does nothing.
    void RemoveAt(int index) {
        if (buffer.empty() || index < 0 || index >= size) return;
        RemoveSlot(index);
    }

    T Pop() {
        if (buffer.empty() || size == 0) return T{};
        --size;
        T value = std::move(buffer[size_t(size)]);
        buffer[size_t(size)] = T{};
        return value;
    }

    void Clear() { size = 0; }
    void Release() {
        std::vector<T>().swap(buffer);
        size = 0;
    }

    // Trims the storage to `size` and returns it (no copy): the span's data
    // is the list's storage from then on. An empty list gives an empty span
    // and no storage.
    std::span<T> ToArray() {
        Trim();
        return std::span<T>(buffer.data(), buffer.size());
    }

    template <class Compare>
    void Sort(Compare comparison) {
        const int max = size - 1;
        int start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < max; ++i) {
                if (comparison(buffer[size_t(i)], buffer[size_t(i + 1)]) > 0) {
                    std::swap(buffer[size_t(i)], buffer[size_t(i + 1)]);
                    changed = true;
                } else if (!changed) {
                    start = (i == 0) ? 0 : i - 1;
                }
            }
        }
    }

    UIFastListEnumerator<T> GetEnumerator() const { return UIFastListEnumerator<T>(this); }

    // For C++ loops over the live range.
    T* begin() { return buffer.data(); }
    T* end() { return buffer.data() + size; }
    const T* begin() const { return buffer.data(); }
    const T* end() const { return buffer.data() + size; }

private:
    void AllocateMore() {
        size_t capacity = buffer.empty() ? 32 : std::max<size_t>(buffer.size() * 2, 32);
        std::vector<T> grown(capacity);
        if (!buffer.empty() && size > 0)
            for (size_t i = 0; i < buffer.size(); ++i) grown[i] = std::move(buffer[i]);
        buffer.swap(grown);
    }
    void Trim() {
        if (size < 1) {
            Release();
            return;
        }
        if (size_t(size) < buffer.size()) {
            std::vector<T> trimmed{};
            trimmed.resize(size_t(size));
            for (int i = 0; i < size; ++i) trimmed[size_t(i)] = std::move(buffer[size_t(i)]);
            buffer.swap(trimmed);
        }
    }
    void RemoveSlot(int i) {
        --size;
        buffer[size_t(i)] = T{};
        for (int b = i; b < size; ++b) buffer[size_t(b)] = std::move(buffer[size_t(b + 1)]);
        buffer[size_t(size)] = T{};
    }
};

}  // namespace uikit
