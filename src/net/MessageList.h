// The member type of a repeated sub-message field: a list of owned elements
// with the operations of std::vector<std::unique_ptr<T>> that game code uses.
//
// A decoded list does not make its elements when it is read: it keeps each
// element's encoded bytes (one copy of them and a 4-byte end offset per
// element) and makes an element the first time it is asked for by index.
// So a received message costs memory in proportion to its bytes, however
// many empty elements it lists. Reading the list through a const reference
// in a range-for decodes every element that has not been made into a
// temporary that lives until the iterator moves on, and keeps nothing;
// indexing (const or not) keeps the element it makes. Anything that changes
// the list's shape (adding, erasing, a non-const iteration) first makes
// every element, after which the list is a plain vector of elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace net {

class MessageBase;

namespace detail {
// ReadFresh of a new message on `size` bytes at `data`, read at nesting depth `depth`.
void ReadEncoded(MessageBase& message, const uint8_t* data, size_t size, int depth);
}  // namespace detail

template <class T>
class MessageList {
public:
    using value_type = std::unique_ptr<T>;
    using size_type = size_t;
    using iterator = typename std::vector<std::unique_ptr<T>>::iterator;

    // Reads every element through a const list: made elements by reference,
    // the others decoded into a temporary held by the iterator.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::unique_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::unique_ptr<T>*;
        using reference = const std::unique_ptr<T>&;

        const_iterator() = default;
        const_iterator(const MessageList* list, size_t index) : list_(list), index_(index) {}
        const_iterator(const const_iterator& other) : list_(other.list_), index_(other.index_) {}
        const_iterator& operator=(const const_iterator& other) {
            list_ = other.list_;
            index_ = other.index_;
            temp_.reset();
            return *this;
        }
        reference operator*() const {
            if (const std::unique_ptr<T>* made = list_->Made(index_)) return *made;
            if (!temp_) temp_ = list_->Decode(index_);
            return temp_;
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++index_;
            temp_.reset();
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

    private:
        const MessageList* list_ = nullptr;
        size_t index_ = 0;
        mutable std::unique_ptr<T> temp_;
    };

    MessageList() = default;
    MessageList(const MessageList&) = delete;
    MessageList& operator=(const MessageList&) = delete;
    MessageList(MessageList&&) noexcept = default;
    MessageList& operator=(MessageList&&) noexcept = default;

    size_t size() const { return Pending() ? ends_.size() : items_.size(); }
    bool empty() const { return size() == 0; }
    void clear() {
        items_.clear();
        made_.clear();
        ends_.clear();
        bytes_.clear();
    }
    void reserve(size_t n) {
        Flatten();
        items_.reserve(n);
    }

    std::unique_ptr<T>& operator[](size_t i) { return Element(i); }
    const std::unique_ptr<T>& operator[](size_t i) const { return Element(i); }
    std::unique_ptr<T>& at(size_t i) {
        CheckIndex(i);
        return Element(i);
    }
    const std::unique_ptr<T>& at(size_t i) const {
        CheckIndex(i);
        return Element(i);
    }
    std::unique_ptr<T>& front() { return Element(0); }
    const std::unique_ptr<T>& front() const { return Element(0); }
    std::unique_ptr<T>& back() { return Element(size() - 1); }
    const std::unique_ptr<T>& back() const { return Element(size() - 1); }

    void push_back(std::unique_ptr<T> element) {
        Flatten();
        items_.push_back(std::move(element));
    }
    template <class... Args>
    std::unique_ptr<T>& emplace_back(Args&&... args) {
        Flatten();
        return items_.emplace_back(std::forward<Args>(args)...);
    }
    void pop_back() {
        Flatten();
        items_.pop_back();
    }
    void resize(size_t n) {
        Flatten();
        items_.resize(n);
    }
    iterator erase(iterator at) {
        Flatten();
        return items_.erase(at);
    }
    iterator erase(iterator first, iterator last) {
        Flatten();
        return items_.erase(first, last);
    }

    iterator begin() {
        Flatten();
        return items_.begin();
    }
    iterator end() {
        Flatten();
        return items_.end();
    }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // For the decoder: appends an element given by its encoded bytes, to be
    // read at nesting depth `depth` when it is made. Every element of one
    // list is read at the same depth.
    void AppendEncoded(const uint8_t* data, size_t size, int depth) {
        if (!Pending() && !items_.empty()) {
            // Elements already made (by hand or by the slot decoder): read this one now.
            std::unique_ptr<T>& element = items_.emplace_back(new T());
            detail::ReadEncoded(*element, data, size, depth);
            return;
        }
        depth_ = depth;
        if (size) {
            const size_t at = bytes_.size();
            bytes_.resize(at + size);
            std::memcpy(bytes_.data() + at, data, size);
        }
        ends_.push_back(static_cast<uint32_t>(bytes_.size()));
        if (!made_.empty()) {
            items_.emplace_back();
            made_.push_back(false);
        }
    }

    // The element at i if it has been made (or the list is plain), else null;
    // for the encoder, which writes an element not yet made from a temporary.
    const std::unique_ptr<T>* Made(size_t i) const {
        if (!Pending()) return &items_[i];
        if (!made_.empty() && made_[i]) return &items_[i];
        return nullptr;
    }
    // A new element decoded from the bytes kept for element i.
    std::unique_ptr<T> Decode(size_t i) const {
        const uint32_t from = i ? ends_[i - 1] : 0;
        auto element = std::make_unique<T>();
        detail::ReadEncoded(*element, bytes_.data() + from, ends_[i] - from, depth_);
        return element;
    }

private:
    bool Pending() const { return !ends_.empty(); }

    void CheckIndex(size_t i) const {
        if (i >= size()) throw std::out_of_range("MessageList::at");
    }

    std::unique_ptr<T>& Element(size_t i) const {
        if (!Pending()) return items_[i];
        if (made_.empty()) {
            items_.resize(ends_.size());
            made_.assign(ends_.size(), false);
        }
        if (!made_[i]) {
            items_[i] = Decode(i);
            made_[i] = true;
        }
        return items_[i];
    }

    // Makes every element and drops the kept bytes.
    void Flatten() {
        if (!Pending()) return;
        for (size_t i = 0; i < ends_.size(); ++i) Element(i);
        ends_ = {};
        bytes_ = {};
        made_ = {};
    }

    // While elements are kept encoded (ends_ not empty), items_ and made_
    // are either empty or have one entry per element; otherwise items_
    // holds the elements.
    mutable std::vector<std::unique_ptr<T>> items_;
    mutable std::vector<bool> made_;
    std::vector<uint32_t> ends_;
    std::vector<uint8_t> bytes_;
    int depth_ = 0;
};

}  // namespace net
