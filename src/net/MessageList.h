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
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "net/BlockPool.h"
#include "net/WireCodec.h"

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
// The same for the `size` bytes at offset `pos` of the shared source (cut
// to its end), without the checks of a pointer from elsewhere.
void ReadInSource(MessageBase& message, SharedSource& source, size_t pos, size_t size, int depth);
}  // namespace detail

// The elements of a list as a compact array: one pointer to a block on the
// heap that holds the count, the capacity and the elements, none for an
// empty list. The operations of std::vector<std::unique_ptr<T>> that
// MessageList uses; iterators are pointers.
template <class T>
class ElementArray {
public:
    using Element = std::unique_ptr<T>;

    ElementArray() = default;
    ElementArray(const ElementArray&) = delete;
    ElementArray& operator=(const ElementArray&) = delete;
    ElementArray(ElementArray&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    ElementArray& operator=(ElementArray&& other) noexcept {
        if (this != &other) {
            Release();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    ~ElementArray() { Release(); }

    size_t size() const { return block_ ? block_->size : 0; }
    bool empty() const { return size() == 0; }
    size_t capacity() const { return block_ ? block_->capacity : 0; }
    Element* data() const { return block_ ? Items(block_) : nullptr; }
    Element* begin() const { return data(); }
    Element* end() const { return data() + size(); }
    Element& operator[](size_t i) const { return Items(block_)[i]; }

    void reserve(size_t n) {
        if (n <= capacity()) return;
        Block* fresh = Allocate(n);
        if (block_) {
            Element* from = Items(block_);
            Element* to = Items(fresh);
            for (uint32_t i = 0; i < block_->size; ++i) {
                new (to + i) Element(std::move(from[i]));
                from[i].~Element();
            }
            fresh->size = block_->size;
            Free(block_);
        }
        block_ = fresh;
    }
    template <class... Args>
    Element& emplace_back(Args&&... args) {
        const size_t n = size();
        if (n == capacity()) reserve(n < 4 ? 4 : n * 2);
        Element* at = new (Items(block_) + n) Element(std::forward<Args>(args)...);
        ++block_->size;
        return *at;
    }
    void pop_back() { Items(block_)[--block_->size].~Element(); }
    // Grows with empty elements or drops the last ones.
    void resize(size_t n) {
        const size_t had = size();
        if (n < had) {
            DestroyFrom(n);
        } else if (n > had) {
            reserve(n);
            Element* items = Items(block_);
            for (size_t i = had; i < n; ++i) new (items + i) Element();
            block_->size = static_cast<uint32_t>(n);
        }
    }
    Element* erase(Element* first, Element* last) {
        if (first == last) return first;
        Element* tail = std::move(last, end(), first);
        DestroyFrom(static_cast<size_t>(tail - data()));
        return first;
    }
    // Drops every element and keeps the room.
    void clear() {
        if (block_) DestroyFrom(0);
    }

private:
    struct Block {
        uint32_t size;
        uint32_t capacity;
    };
    static_assert(sizeof(Block) % alignof(Element) == 0);

    static Element* Items(Block* block) { return reinterpret_cast<Element*>(block + 1); }
    static size_t Bytes(size_t capacity) { return sizeof(Block) + capacity * sizeof(Element); }
    static void Free(Block* block) { pool::Free(block, Bytes(block->capacity)); }
    static Block* Allocate(size_t n) {
        if (n > UINT32_MAX) throw std::length_error("MessageList");
        auto* block = static_cast<Block*>(pool::Allocate(Bytes(n)));
        block->size = 0;
        block->capacity = static_cast<uint32_t>(n);
        return block;
    }
    // Destroys the elements from index `from` on, in order.
    void DestroyFrom(size_t from) {
        Element* items = Items(block_);
        for (size_t i = from, n = block_->size; i < n; ++i) items[i].~Element();
        block_->size = static_cast<uint32_t>(from);
    }
    void Release() {
        if (!block_) return;
        DestroyFrom(0);
        Free(block_);
        block_ = nullptr;
    }

    Block* block_ = nullptr;
};

// What a list keeps of elements not made yet: one block on the heap with
// the bytes they are read from, the nesting depth they are read at and one
// 4-byte mark an element after it; for a short list (withItems) also the
// room for the elements themselves once made, after the marks.
struct KeptElements {
    SharedBytes buffer;
    uint32_t count = 0;
    uint32_t capacity = 0;
    int32_t depth = 0;
    bool shared = false;
    bool withItems = false;

    static size_t ItemsAt(size_t capacity) {
        return (sizeof(KeptElements) + capacity * sizeof(uint32_t) + alignof(void*) - 1) & ~(alignof(void*) - 1);
    }
    static size_t Bytes(size_t capacity, bool withItems) {
        return withItems ? ItemsAt(capacity) + capacity * sizeof(void*)
                         : sizeof(KeptElements) + capacity * sizeof(uint32_t);
    }
    uint32_t* Marks() { return reinterpret_cast<uint32_t*>(this + 1); }
    const uint32_t* Marks() const { return reinterpret_cast<const uint32_t*>(this + 1); }
    void* ItemRoom() { return reinterpret_cast<char*>(this) + ItemsAt(capacity); }

    static KeptElements* Make(size_t capacity, bool withItems) {
        if (capacity > UINT32_MAX / 2) throw std::length_error("MessageList");
        void* room = pool::Allocate(Bytes(capacity, withItems));
        auto* kept = new (room) KeptElements();
        kept->capacity = static_cast<uint32_t>(capacity);
        kept->withItems = withItems;
        return kept;
    }
    // Frees the block; the list has destroyed the elements in it.
    static void Free(KeptElements* kept) {
        const size_t bytes = Bytes(kept->capacity, kept->withItems);
        kept->~KeptElements();
        pool::Free(kept, bytes);
    }
};
static_assert(sizeof(KeptElements) % alignof(uint32_t) == 0);

template <class T>
class MessageList {
public:
    using value_type = std::unique_ptr<T>;
    using size_type = size_t;
    using iterator = std::unique_ptr<T>*;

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
    MessageList(MessageList&& other) noexcept
        : items_(std::move(other.items_)), kept_(std::exchange(other.kept_, nullptr)) {}
    MessageList& operator=(MessageList&& other) noexcept {
        if (this != &other) {
            DropKept();
            items_ = std::move(other.items_);
            kept_ = std::exchange(other.kept_, nullptr);
        }
        return *this;
    }
    ~MessageList() { DropKept(); }

    size_t size() const { return Pending() ? PendingCount() : items_.size(); }
    bool empty() const { return size() == 0; }
    void clear() {
        items_.clear();
        DropKept();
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
        items_.emplace_back(std::move(element));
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
        return items_.erase(at, at + 1);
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
    // `expect` and `expectBytes` are how many elements, of how many bytes
    // in all, the decoder sees coming for this list (this one included):
    // the room the list takes for them at once.
    void AppendEncoded(const uint8_t* data, size_t size, int depth, SharedSource* source = nullptr,
                       const uint8_t* header = nullptr, bool whole = true, size_t expect = 0, size_t expectBytes = 0) {
        const bool shared = source != nullptr && header != nullptr && whole;
        if (Pending() && (shared != kept_->shared || (shared && source->Bytes().get() != kept_->buffer.get())))
            Flatten();
        if ((!Pending() && !items_.empty()) || (source != nullptr && !shared)) {
            // Elements already made (by hand or by the slot decoder), or a
            // cut element: read this one now.
            Flatten();
            std::unique_ptr<T>& element = items_.emplace_back(new T());
            detail::ReadEncoded(*element, data, size, depth, source);
            return;
        }
        if (!Pending()) {
            kept_ = MakeKept(std::max(expect, kFirstCapacity));
            kept_->depth = depth;
            kept_->shared = shared;
            if (shared) {
                kept_->buffer = source->Bytes();
            } else {
                auto own = std::make_shared<std::vector<uint8_t>>();
                own->reserve(std::max(expectBytes, size));
                kept_->buffer = std::move(own);
            }
        }
        if (kept_->count == kept_->capacity) {
            // Grow by doubling, but never past what the rest of the input
            // can still hold (an element takes at least two bytes), so a
            // frame of a million empty entries does not allocate twice
            // the room it needs.
            size_t more = kept_->count;
            if (shared) more = std::min(more, (source->size - size_t(header - source->base)) / 2 + 1);
            GrowKept(size_t(kept_->count) + std::max<size_t>(more, 1));
        }
        uint32_t mark;
        if (shared) {
            mark = static_cast<uint32_t>(header - source->base);
        } else {
            std::vector<uint8_t>& own = Own();
            own.insert(own.end(), data, data + size);
            mark = static_cast<uint32_t>(own.size());
        }
        kept_->Marks()[kept_->count++] = mark;
        if (!items_.empty()) items_.emplace_back();
    }

    // For the decoder, on an empty list: keeps `count` elements of the
    // shared source, read at nesting depth `depth` when made, and returns
    // the room for their marks (the offset of each one's length in the
    // source), which the caller fills in order.
    uint32_t* KeepShared(size_t count, int depth, const SharedSource& source) {
        clear();
        kept_ = MakeKept(std::max(count, kFirstCapacity));
        kept_->depth = depth;
        kept_->shared = true;
        kept_->buffer = source.Bytes();
        kept_->count = static_cast<uint32_t>(count);
        return kept_->Marks();
    }

    // The element at i if it has been made (or the list is plain), else null;
    // for the encoder, which writes an element not yet made from a temporary.
    const std::unique_ptr<T>* Made(size_t i) const {
        if (!Pending()) return &items_[i];
        if (kept_->Marks()[i] & kMade) return &Slot(i);
        return nullptr;
    }
    // A new element decoded from the bytes kept for element i.
    std::unique_ptr<T> Decode(size_t i) const {
        auto element = std::make_unique<T>();
        // The lists inside the element point into this list's bytes.
        const std::vector<uint8_t>& bytes = *kept_->buffer;
        SharedSource source{&kept_->buffer, bytes.data(), bytes.size()};
        const uint32_t* marks = kept_->Marks();
        if (kept_->shared) {
            size_t pos = marks[i] & ~kMade;
            const auto declared = static_cast<int32_t>(
                static_cast<uint32_t>(codec::GetVarint(source.base, pos, source.size)));  // the element's length
            detail::ReadInSource(*element, source, pos, declared > 0 ? size_t(declared) : 0, kept_->depth);
        } else {
            const size_t from = i ? marks[i - 1] & ~kMade : 0;
            detail::ReadInSource(*element, source, from, (marks[i] & ~kMade) - from, kept_->depth);
        }
        return element;
    }

private:
    // The high bit of an element's last mark: the element is made. Frames
    // are far below 2 GiB, so offsets and sizes leave it free.
    static constexpr uint32_t kMade = 0x80000000u;
    static constexpr size_t kFirstCapacity = 4;

    bool Pending() const { return kept_ != nullptr; }
    size_t PendingCount() const { return kept_->count; }
    // The bytes of a list that keeps a copy of its own: made here, so
    // writable, and shared read-only only by the elements' lists.
    std::vector<uint8_t>& Own() { return const_cast<std::vector<uint8_t>&>(*kept_->buffer); }

    void CheckIndex(size_t i) const {
        if (i >= size()) throw std::out_of_range("MessageList::at");
    }

    // The elements of a short kept list live in its block.
    static constexpr size_t kItemsInBlock = 32;
    static_assert(sizeof(std::unique_ptr<T>) == sizeof(void*));

    std::unique_ptr<T>* KeptItems() const {
        return kept_->withItems ? static_cast<std::unique_ptr<T>*>(kept_->ItemRoom()) : nullptr;
    }
    // Where kept element i goes once made.
    std::unique_ptr<T>& Slot(size_t i) const {
        if (std::unique_ptr<T>* items = KeptItems()) return items[i];
        if (items_.empty()) items_.resize(PendingCount());
        return items_[i];
    }

    std::unique_ptr<T>& Element(size_t i) const {
        if (!Pending()) return items_[i];
        uint32_t& mark = kept_->Marks()[i];
        std::unique_ptr<T>& slot = Slot(i);
        if (!(mark & kMade)) {
            slot = Decode(i);
            mark |= kMade;
        }
        return slot;
    }

    static KeptElements* MakeKept(size_t capacity) {
        const bool withItems = capacity <= kItemsInBlock;
        KeptElements* kept = KeptElements::Make(capacity, withItems);
        if (withItems) {
            auto* items = static_cast<std::unique_ptr<T>*>(kept->ItemRoom());
            for (size_t i = 0; i < capacity; ++i) new (items + i) std::unique_ptr<T>();
        }
        return kept;
    }
    static void FreeKept(KeptElements* kept) {
        if (kept->withItems) {
            auto* items = static_cast<std::unique_ptr<T>*>(kept->ItemRoom());
            for (size_t i = 0; i < kept->capacity; ++i) items[i].~unique_ptr();
        }
        KeptElements::Free(kept);
    }
    // Room for `capacity` kept elements, those made so far moved along.
    void GrowKept(size_t capacity) {
        KeptElements* fresh = MakeKept(capacity);
        fresh->buffer = std::move(kept_->buffer);
        fresh->count = kept_->count;
        fresh->depth = kept_->depth;
        fresh->shared = kept_->shared;
        std::memcpy(fresh->Marks(), kept_->Marks(), kept_->count * sizeof(uint32_t));
        if (std::unique_ptr<T>* items = KeptItems()) {
            if (fresh->withItems) {
                auto* to = static_cast<std::unique_ptr<T>*>(fresh->ItemRoom());
                for (size_t i = 0; i < kept_->count; ++i) to[i] = std::move(items[i]);
            } else {
                items_.resize(kept_->count);
                for (size_t i = 0; i < kept_->count; ++i) items_[i] = std::move(items[i]);
            }
        }
        FreeKept(kept_);
        kept_ = fresh;
    }

    // Makes every element and drops the kept bytes.
    void Flatten() {
        if (!Pending()) return;
        for (size_t i = 0, n = PendingCount(); i < n; ++i) Element(i);
        if (std::unique_ptr<T>* items = KeptItems()) {
            items_.reserve(PendingCount());
            for (size_t i = 0, n = PendingCount(); i < n; ++i) items_.emplace_back(std::move(items[i]));
        }
        DropKept();
    }
    void DropKept() {
        if (kept_) FreeKept(std::exchange(kept_, nullptr));
    }

    // While elements are kept encoded (kept_ set), the made ones are in
    // kept_'s block (withItems; items_ is empty), or items_ is either empty
    // or has one entry per element; otherwise items_ holds the elements.
    // With kept_->shared, its buffer is the shared copy of the bytes they
    // were read from and its marks the offset of each element's length
    // there; else the buffer is this list's own copy of the elements'
    // bytes, one after the other, and the marks their end offsets.
    mutable ElementArray<T> items_;
    KeptElements* kept_ = nullptr;
};

}  // namespace net
