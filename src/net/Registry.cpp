/*
 * Sorts the generated class table by name once, on first use, and builds a second index by class
 * number, so that look-ups by name are binary searches and look-ups by id are one array access.
 * Encoding lets a message write itself through a writer on the thread's kept buffer; decoding
 * creates a message and lets it read itself from a reader over the caller's bytes.
 */
#include "net/Registry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "net/Wire.h"

namespace net {

// The generated table of every message class (net_messages_table.cpp).
namespace detail {
extern const MessageType* const kMessageTable[];
extern const size_t kMessageTableSize;
}  // namespace detail

// ---------------------------------------------------------------- buffers

uint8_t* BufferPool::Rent(size_t& length) {
    // A zero length still asks for one byte, because calloc(0) may return null, which the next
    // line would take for exhausted memory.
    auto* data = static_cast<uint8_t*>(std::calloc(length ? length : 1, 1));
    if (!data) throw std::bad_alloc();
    return data;
}

void BufferPool::Return(uint8_t* buffer, size_t) { std::free(buffer); }

// ---------------------------------------------------------------- registry

MessageRegistry& MessageRegistry::Instance() {
    // Never deleted: the per-thread kept buffer in Wire.cpp calls Instance() when its thread ends,
    // so the pool must still exist then.
    static MessageRegistry* instance = [] {
        auto* registry = new MessageRegistry();
        registry->Init();
        return registry;
    }();
    return *instance;
}

MessageRegistry::MessageRegistry() = default;

void MessageRegistry::Init() {
    types_.assign(detail::kMessageTable, detail::kMessageTable + detail::kMessageTableSize);
    // Must come before names_ is filled, since IndexOf uses one index for both vectors. strcmp and
    // string_view::compare both order bytes as unsigned, so the search agrees with the sort.
    std::sort(types_.begin(), types_.end(),
              [](const MessageType* a, const MessageType* b) { return std::strcmp(a->name, b->name) < 0; });
    names_.clear();
    for (const MessageType* t : types_) names_.emplace_back(t->name);
    int32_t maxNumber = 0;
    for (const MessageType* t : types_) maxNumber = std::max(maxNumber, t->classNumber);
    byNumber_.assign(static_cast<size_t>(maxNumber) + 1, nullptr);
    for (const MessageType* t : types_) {
        // Negative numbers get no slot. If two classes share a number, the later name wins.
        if (t->classNumber >= 0) byNumber_[static_cast<size_t>(t->classNumber)] = t;
    }
}

int32_t MessageRegistry::IndexOf(std::string_view name) const {
    size_t lo = 0, hi = types_.size();
    // The match, if there is one, lies in [lo, hi). Seeking "d" in a, c, e: mid 1 gives lo = 2,
    // mid 2 gives hi = 2, and the result is -1.
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        int c = name.compare(names_[mid]);
        if (c == 0) return static_cast<int32_t>(mid);
        if (c < 0) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return -1;
}

const MessageType* MessageRegistry::Find(std::string_view name) const {
    int32_t i = IndexOf(name);
    return i < 0 ? nullptr : types_[static_cast<size_t>(i)];
}

const MessageType* MessageRegistry::FindById(int32_t messageId) const {
    if (messageId < 0 || static_cast<size_t>(messageId) >= byNumber_.size()) return nullptr;
    const MessageType* t = byNumber_[static_cast<size_t>(messageId)];
    // Slots go by class number, so a nested class, whose messageId is -1, fails this test and
    // yields null.
    return t && t->messageId == messageId ? t : nullptr;
}

std::unique_ptr<MessageBase> MessageRegistry::Create(std::string_view name) const {
    const MessageType* t = Find(name);
    return t ? std::unique_ptr<MessageBase>(t->create()) : nullptr;
}

int32_t MessageRegistry::Release(std::string_view name, MessageBase* message) const {
    const MessageType* t = Find(name);
    if (!t) return -1;
    if (message && &message->Type() != t) return -1;
    if (message) message->Clear();
    return 0;
}

std::vector<uint8_t> MessageRegistry::Serialize(MessageBase& message) {
    std::vector<uint8_t> out;
    SerializeAppend(message, out);
    return out;
}

size_t MessageRegistry::SerializeAppend(MessageBase& message, std::vector<uint8_t>& out) {
    const size_t before = out.size();
    WireWriter writer;  // a local: its destructor gives the buffer back to the thread
    writer.InitKept(&out);
    message.Write(writer);
    // Needed before the writer goes out of scope, as its destructor drops unflushed bytes.
    writer.Flush();
    return out.size() - before;
}

void ReadInto(MessageBase& message, const uint8_t* data, size_t size) {
    WireReader reader;
    reader.Init(data, size);
    message.Read(reader);
    reader.Release();
}

void ReadIntoNew(MessageBase& message, const uint8_t* data, size_t size) {
    WireReader reader;
    reader.Init(data, size);
    message.ReadFresh(reader);
    reader.Release();
}

std::unique_ptr<MessageBase> MessageRegistry::Deserialize(const uint8_t* data, size_t size, const MessageType& type) {
    std::unique_ptr<MessageBase> message(type.create());
    ReadIntoNew(*message, data, size);
    return message;
}

std::unique_ptr<MessageBase> MessageRegistry::Deserialize(const uint8_t* data, size_t size, std::string_view name) {
    std::unique_ptr<MessageBase> message = Create(name);
    if (message) ReadIntoNew(*message, data, size);
    return message;
}

}  // namespace net
