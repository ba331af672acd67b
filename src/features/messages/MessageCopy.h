// A message of its own for a feature's data: a copy, through the message's
// own coder, of one that lives only as long as the packet handler (list
// elements and sub-messages are owned by the message that holds them).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Wire.h"

namespace features {

template <class T>
std::shared_ptr<T> CopyMessage(const T& message) {
    net::WireWriter writer;
    writer.Init();
    // The coder takes the message as changeable (it may refresh its field
    // slots first); the values written are those the message holds.
    const_cast<T&>(message).Write(writer);
    auto copy = std::make_shared<T>();
    net::WireReader reader(writer.Data(), writer.Length());
    copy->Read(reader);
    return copy;
}

// A message in wire form (the payload of an entry that carries one).
template <class T>
std::vector<uint8_t> MessageBytes(const T& message) {
    net::WireWriter writer;
    writer.Init();
    const_cast<T&>(message).Write(writer);
    return std::vector<uint8_t>(writer.Data(), writer.Data() + writer.Length());
}

// A copy of a message kept in wire form and made the first time it is read:
// a reply that lists thousands of entries keeps their bytes, not a tree of
// messages for each that nothing may ever look at. Copies of the holder
// share the bytes and the made copy, and are equal to each other only.
template <class T>
class LazyMessageCopy {
public:
    LazyMessageCopy() = default;
    explicit LazyMessageCopy(const T& message) : state_(std::make_shared<State>()) {
        state_->bytes = MessageBytes(message);
    }

    explicit operator bool() const { return state_ != nullptr; }
    // The copy, made on the first call; none for an empty holder.
    const std::shared_ptr<T>& get() const {
        static const std::shared_ptr<T> none;
        if (!state_) return none;
        if (!state_->made) {
            auto copy = std::make_shared<T>();
            net::WireReader reader(state_->bytes.data(), state_->bytes.size());
            copy->Read(reader);
            state_->made = std::move(copy);
            state_->bytes = {};
        }
        return state_->made;
    }
    T* operator->() const { return get().get(); }
    bool operator==(const LazyMessageCopy& other) const { return state_ == other.state_; }

private:
    struct State {
        std::vector<uint8_t> bytes;
        std::shared_ptr<T> made;
    };
    std::shared_ptr<State> state_;
};

}  // namespace features
