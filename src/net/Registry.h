// The one place where protocol messages are created, encoded and decoded by
// class: the 1158 message classes by registered name, and the writer and
// reader factories and the buffer pool that the wire layer borrows.
//
//   #include "net/Registry.h"
//   #include "net/messages/Msg0003.h"
//
//   net::Msg0003 m;                        // every field at its default
//   m.serverListState = 7;
//   m.servers.push_back(std::make_unique<net::Msg1010>());
//   std::vector<uint8_t> payload = net::MessageRegistry::Instance().Serialize(m);
//   auto back = net::MessageRegistry::Instance().Deserialize<net::Msg0003>(payload);
//
// A top-level class is sent and received under its message id, which is
// its class number: net::Msg0003::kMessageId, or message.Type().messageId
// at run time (-1 for a nested class, which is never sent on its own).
// FindById gives the class of a received id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/Message.h"
#include "net/Wire.h"

namespace net {

// Byte buffers for writers. It keeps nothing: each rent is a new all-zero
// buffer of the length asked for, and a returned buffer is freed.
class BufferPool {
public:
    // A new all-zero buffer of length bytes (length is left as asked).
    uint8_t* Rent(size_t& length);
    void Return(uint8_t* buffer, size_t length);
};

class IMessageFactory {
public:
    virtual ~IMessageFactory() = default;
    virtual std::unique_ptr<IClearable> Create() = 0;
    virtual void Release(IClearable* object) = 0;
};

// The factory of one class T: makes a new T every time and clears an object
// handed back; keeps nothing.
template <class T>
class MessageFactory final : public IMessageFactory {
public:
    std::unique_ptr<IClearable> Create() override { return std::make_unique<T>(); }
    std::unique_ptr<T> CreateTyped() { return std::make_unique<T>(); }
    void Release(IClearable* object) override {
        if (object) object->Clear();
    }
};

class MessageRegistry {
public:
    // The one registry, built on first use.
    static MessageRegistry& Instance();

    // Number of registered classes and the class at a sorted index.
    size_t Count() const { return types_.size(); }
    const MessageType& TypeAt(size_t index) const { return *types_[index]; }
    const std::vector<const MessageType*>& Types() const { return types_; }

    // Index of the registered name in the sorted table, or -1.
    int32_t IndexOf(std::string_view name) const;
    // The class of a registered name, or null.
    const MessageType* Find(std::string_view name) const;
    // The top-level class sent and received under a message id, or null.
    const MessageType* FindById(int32_t messageId) const;
    // A new message of the named class, or null when the name is unknown.
    std::unique_ptr<MessageBase> Create(std::string_view name) const;
    // Hands a message back under its class's registered name: -1 when the
    // name is unknown or names another class, else 0. The message is
    // unchanged; the caller keeps owning it.
    int32_t Release(std::string_view name, MessageBase* message) const;

    MessageFactory<WireWriter>& WriterFactory() { return writerFactory_; }
    MessageFactory<WireReader>& ReaderFactory() { return readerFactory_; }
    BufferPool& Pool() { return pool_; }

    // The message's encoding (Write through one writer, one flush).
    std::vector<uint8_t> Serialize(MessageBase& message);
    // Appends the message's encoding to out; returns the number of bytes.
    size_t SerializeAppend(MessageBase& message, std::vector<uint8_t>& out);
    // A new message of the named class read from the bytes; null when the
    // name is unknown. Malformed input never fails: the result is the
    // message as far as the input went.
    std::unique_ptr<MessageBase> Deserialize(const uint8_t* data, size_t size, std::string_view name);
    std::unique_ptr<MessageBase> Deserialize(const std::vector<uint8_t>& bytes, std::string_view name) {
        return Deserialize(bytes.data(), bytes.size(), name);
    }
    // A new message of the class read from the bytes (no name look-up).
    std::unique_ptr<MessageBase> Deserialize(const uint8_t* data, size_t size, const MessageType& type);
    // Decoding by class: the same as by the class's registered name.
    template <class T>
    std::unique_ptr<T> Deserialize(const uint8_t* data, size_t size);
    template <class T>
    std::unique_ptr<T> Deserialize(const std::vector<uint8_t>& bytes) {
        return Deserialize<T>(bytes.data(), bytes.size());
    }

private:
    MessageRegistry();
    void Init();

    std::vector<const MessageType*> types_;     // sorted by name
    std::vector<std::string_view> names_;       // their names, in the same order
    std::vector<const MessageType*> byNumber_;  // by class number
    MessageFactory<WireWriter> writerFactory_;
    MessageFactory<WireReader> readerFactory_;
    BufferPool pool_;
};

// Reads the bytes into a message (Read: Reset first, then the fields).
void ReadInto(MessageBase& message, const uint8_t* data, size_t size);
// The same for a message that has just been constructed.
void ReadIntoNew(MessageBase& message, const uint8_t* data, size_t size);

template <class T>
std::unique_ptr<T> MessageRegistry::Deserialize(const uint8_t* data, size_t size) {
    auto message = std::make_unique<T>();
    ReadIntoNew(*message, data, size);
    return message;
}

}  // namespace net
