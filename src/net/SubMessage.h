// The member type of a single sub-message field of the generated classes.
// The sub-message is made only when it is decoded from the wire or when
// code writes to it: until then const access reads one shared empty
// instance of the class (every member at its default), which is never
// changed, and non-const access makes the sub-message on the spot. A list
// of 20,000 elements whose sub-messages the wire does not carry so makes
// 20,000 objects, not several times that.
#pragma once

#include <memory>
#include <utility>

namespace net {

template <class T>
class SubMessage {
public:
    SubMessage() = default;
    SubMessage(const SubMessage&) = delete;
    SubMessage& operator=(const SubMessage&) = delete;
    SubMessage(SubMessage&& other) noexcept
        : made_(std::exchange(other.made_, nullptr)), cleared_(std::exchange(other.cleared_, true)) {}
    SubMessage& operator=(SubMessage&& other) noexcept {
        if (this != &other) {
            const bool cleared = std::exchange(other.cleared_, true);
            reset(std::exchange(other.made_, nullptr));
            cleared_ = cleared;
        }
        return *this;
    }
    ~SubMessage() { delete made_; }
    // Owns `message` instead (null clears the member, as reset() does).
    SubMessage& operator=(std::unique_ptr<T> message) {
        reset(message.release());
        return *this;
    }

    // Reading: the sub-message, or the shared empty one while it is unset;
    // null once cleared.
    const T* get() const { return made_ ? made_ : cleared_ ? nullptr : &Empty(); }
    const T& operator*() const { return *get(); }
    const T* operator->() const { return get(); }
    // Writing: the sub-message, made now if it is unset; null once cleared.
    T* get() { return Edit(); }
    T& operator*() { return *Edit(); }
    T* operator->() { return Edit(); }
    // False only once cleared: an unset sub-message is there as an empty one.
    explicit operator bool() const { return made_ || !cleared_; }

    // The sub-message made now if it is unset, also through a const owner:
    // for the generic view of a field, which its readers may write through.
    // Null once cleared.
    T* Edit() const { return made_ ? made_ : cleared_ ? nullptr : Make(); }
    // The sub-message when it is made, else null.
    T* Made() const { return made_; }
    // Owns `message` instead; null clears the member: it is then absent
    // (false, a null get()) until it is given one or its owner is Reset.
    void reset(T* message = nullptr) {
        T* old = std::exchange(made_, message);
        cleared_ = message == nullptr;
        delete old;
    }
    // Back to unset, reading as empty; a made sub-message is kept, reset.
    void Unclear() { cleared_ = false; }
    // The sub-message (made now if it is unset) handed over to the caller;
    // the member is left cleared.
    T* release() {
        Edit();
        cleared_ = true;
        return std::exchange(made_, nullptr);
    }

    // What an unset sub-message reads as; made once and kept.
    static const T& Empty() {
        static const T empty;
        return empty;
    }

private:
    // Out of line, so that the views and accessors stay a load and a test.
    [[gnu::noinline]] T* Make() const {
        made_ = new T();
        return made_;
    }

    mutable T* made_ = nullptr;
    bool cleared_ = false;
};

}  // namespace net
