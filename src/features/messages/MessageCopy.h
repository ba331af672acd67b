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

}  // namespace features
