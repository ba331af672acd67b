// The member type of a repeated sub-message field: a list of owned elements
// with the operations of std::vector<std::unique_ptr<T>> that game code uses.
//
// A decoded list does not make its elements when it is read: it keeps each
// element's encoded bytes and makes an element the first time it is asked
// for by index. A list read from a message's own bytes copies its elements'
// bytes once, one after the other, into a buffer of its own (with a 4-byte
// end offset an element); the lists inside those elements, when they are
// made, keep a reference to that buffer and a 4-byte offset an element
// instead of copying again.
// So a received message costs memory in proportion to its bytes, however
// many empty elements it lists. Reading the list through a const reference
// in a range-for decodes every element that has not been made into a
// temporary that lives until the iterator moves on, and keeps nothing;
// indexing (const or not) keeps the element it makes. Anything that changes
// the list's shape (adding, erasing, a non-const iteration) first makes
// every element, after which the list is a plain vector of elements.
#pragma once

#include <algorithm>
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

// Bytes that decoded lists keep and share.
using SharedBytes = std::shared_ptr<const std::vector<uint8_t>>;

// The shared bytes a message is being read from, as lists see them: `base`
// and `size` are the whole buffer. `bytes` is the reference that the list
// being decoded holds; lists read from it take their own copy of it.
struct SharedSource {
    const SharedBytes* bytes = nullptr;
    const uint8_t* base = nullptr;
    size_t size = 0;
    const SharedBytes& Bytes() const { return *bytes; }
};

namespace detail {
// ReadFresh of a new message on `size` bytes at `data`, read at nesting
// depth `depth`, out of the shared source when there is one.
void ReadEncoded(MessageBase& message, const uint8_t* data, size_t size, int depth, SharedSource* source = nullptr);
// The declared length of a length-delimited value whose header starts at
// pos, and the position after the header.
int32_t ReadLength(const uint8_t* buf, size_t& pos, size_t limit);
}  // namespace detail

// The element marks of a list kept encoded: the first four in place, so
// that a short list costs no allocation of its own, more in one array on the
// heap. The operations of std::vector<uint32_t> that MessageList uses.
class MarkList {
public:
    MarkList() = default;
    MarkList(const MarkList&) = delete;
    MarkList& operator=(const MarkList&) = delete;
    MarkList(MarkList&& other) noexcept { Take(other); }
    MarkList& operator=(MarkList&& other) noexcept {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }
    ~MarkList() { Free(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_t capacity() const { return capacity_; }
    uint32_t& operator[](size_t i) { return Data()[i]; }
    uint32_t operator[](size_t i) const { return Data()[i]; }
    void reserve(size_t n) {
        if (n <= capacity_) return;
        auto* fresh = new uint32_t[n];
        if (size_) std::memcpy(fresh, Data(), size_ * sizeof(uint32_t));
        Free();
        heap_ = fresh;
        capacity_ = static_cast<uint32_t>(n);
    }
    void push_back(uint32_t mark) {
        if (size_ == capacity_) reserve(size_t(size_) * 2);
        Data()[size_++] = mark;
    }
    void clear() {
        Free();
        size_ = 0;
        capacity_ = kInPlace;
    }

private:
    static constexpr uint32_t kInPlace = 4;

    bool OnHeap() const { return capacity_ > kInPlace; }
    uint32_t* Data() { return OnHeap() ? heap_ : inPlace_; }
    const uint32_t* Data() const { return OnHeap() ? heap_ : inPlace_; }
    void Free() {
        if (OnHeap()) delete[] heap_;
    }
    // Takes other's marks and leaves it empty.
    void Take(MarkList& other) {
        size_ = other.size_;
        capacity_ = other.capacity_;
        if (OnHeap())
            heap_ = other.heap_;
        else
            std::memcpy(inPlace_, other.inPlace_, sizeof(inPlace_));
        other.size_ = 0;
        other.capacity_ = kInPlace;
    }

    union {
        uint32_t inPlace_[kInPlace] = {};
        uint32_t* heap_;
    };
    uint32_t size_ = 0;
    uint32_t capacity_ = kInPlace;
};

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

    size_t size() const { return Pending() ? PendingCount() : items_.size(); }
    bool empty() const { return size() == 0; }
    void clear() {
        items_.clear();
        marks_.clear();
        buffer_.reset();
        shared_ = false;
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
    // `header` is where the value's length starts in the source (the
    // bytes follow it); `whole` is false when the declared length ran past
    // the input and was cut, and such an element is read at once.
    void AppendEncoded(const uint8_t* data, size_t size, int depth, SharedSource* source = nullptr,
                       const uint8_t* header = nullptr, bool whole = true) {
        const bool shared = source != nullptr && header != nullptr && whole;
        if (Pending() && (shared != shared_ || (shared && source->Bytes().get() != buffer_.get()))) Flatten();
        if ((!Pending() && !items_.empty()) || (source != nullptr && !shared)) {
            // Elements already made (by hand or by the slot decoder), or a
            // cut element: read this one now.
            Flatten();
            std::unique_ptr<T>& element = items_.emplace_back(new T());
            detail::ReadEncoded(*element, data, size, depth, source);
            return;
        }
        if (!Pending()) {
            depth_ = depth;
            shared_ = shared;
            if (shared)
                buffer_ = source->Bytes();
            else
                buffer_ = std::make_shared<std::vector<uint8_t>>();
            marks_.reserve(kFirstCapacity);
        }
        if (shared_) {
            if (marks_.size() == marks_.capacity()) {
                // Grow by doubling, but never past what the rest of the input
                // can still hold (an element takes at least two bytes), so a
                // frame of a million empty entries does not allocate twice
                // the room it needs.
                const size_t left = (source->size - size_t(header - source->base)) / 2 + 1;
                marks_.reserve(marks_.size() + std::min(marks_.size(), left));
            }
            marks_.push_back(static_cast<uint32_t>(header - source->base));
        } else {
            std::vector<uint8_t>& own = Own();
            own.insert(own.end(), data, data + size);
            marks_.push_back(static_cast<uint32_t>(own.size()));
        }
        if (!items_.empty()) items_.emplace_back();
    }

    // The element at i if it has been made (or the list is plain), else null;
    // for the encoder, which writes an element not yet made from a temporary.
    const std::unique_ptr<T>* Made(size_t i) const {
        if (!Pending()) return &items_[i];
        if (MadeMark(i) & kMade) return &items_[i];
        return nullptr;
    }
    // A new element decoded from the bytes kept for element i.
    std::unique_ptr<T> Decode(size_t i) const {
        auto element = std::make_unique<T>();
        // The lists inside the element point into this list's bytes.
        SharedSource source{&buffer_, buffer_->data(), buffer_->size()};
        if (shared_) {
            size_t pos = marks_[i] & ~kMade;
            const int32_t declared = detail::ReadLength(source.base, pos, source.size);
            detail::ReadEncoded(*element, source.base + pos, declared > 0 ? size_t(declared) : 0, depth_, &source);
        } else {
            const size_t from = i ? marks_[i - 1] & ~kMade : 0;
            detail::ReadEncoded(*element, source.base + from, (marks_[i] & ~kMade) - from, depth_, &source);
        }
        return element;
    }

private:
    // The high bit of an element's last mark: the element is made. Frames
    // are far below 2 GiB, so offsets and sizes leave it free.
    static constexpr uint32_t kMade = 0x80000000u;
    static constexpr size_t kFirstCapacity = 4;

    bool Pending() const { return !marks_.empty(); }
    size_t PendingCount() const { return marks_.size(); }
    uint32_t& MadeMark(size_t i) const { return marks_[i]; }
    // The bytes of a list that keeps a copy of its own: made here, so
    // writable, and shared read-only only by the elements' lists.
    std::vector<uint8_t>& Own() { return const_cast<std::vector<uint8_t>&>(*buffer_); }

    void CheckIndex(size_t i) const {
        if (i >= size()) throw std::out_of_range("MessageList::at");
    }

    std::unique_ptr<T>& Element(size_t i) const {
        if (!Pending()) return items_[i];
        if (items_.empty()) items_.resize(PendingCount());
        uint32_t& mark = MadeMark(i);
        if (!(mark & kMade)) {
            items_[i] = Decode(i);
            mark |= kMade;
        }
        return items_[i];
    }

    // Makes every element and drops the kept bytes.
    void Flatten() {
        if (!Pending()) return;
        for (size_t i = 0, n = PendingCount(); i < n; ++i) Element(i);
        marks_.clear();
        buffer_.reset();
        shared_ = false;
    }

    // While elements are kept encoded (marks_ not empty), items_ is either
    // empty or has one entry per element; otherwise items_ holds the
    // elements. With shared_, buffer_ is the shared copy of the bytes they
    // were read from and marks_ the offset of each element's length there;
    // else buffer_ is this list's own copy of the elements' bytes, one after
    // the other, and marks_ their end offsets.
    mutable std::vector<std::unique_ptr<T>> items_;
    mutable MarkList marks_;
    SharedBytes buffer_;
    bool shared_ = false;
    int depth_ = 0;
};

}  // namespace net
