// The base of every protocol message. The typed public members that the
// generated classes declare, and game code reads and sets, hold the values;
// each class encodes and decodes them with coders of its own. The generic
// view of a field, a FieldSlot, which the generic encoder and decoder and
// the tools understand, is made only when it is asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/BlockPool.h"
#include "net/MessageList.h"
#include "net/SubMessage.h"

namespace net {

class WireWriter;
class WireReader;
class MessageBase;
namespace fieldcodec {
struct Out;
}

// What a factory calls on an object handed back to it.
class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void Clear() = 0;
};

// Value types of a slot; a repeated field's code is the value type plus 100.
enum ValueType : uint32_t {
    kInt32 = 1,
    kInt64 = 2,
    kUInt32 = 3,
    kUInt64 = 4,
    kFloat = 5,
    kDouble = 6,
    kString = 7,
    kMessage = 8,
    kBytes = 9,
    kBool = 10,
};
inline constexpr uint32_t kRepeated = 100;

// Everything the runtime knows of one message class without naming it in
// code: its registered name, numbers, factory and the list operations for a
// repeated field of this class. One constant object per class, made by the
// generator; the registry keeps pointers to them.
struct MessageType {
    const char* name;     // registered name, e.g. "Msg0003"
    int32_t classNumber;  // the NNNN of MsgNNNN
    int32_t messageId;    // the id in the packet header; -1 for a nested class
    uint32_t fieldCount;
    MessageBase* (*create)();                        // a new instance, owned by the caller
    MessageBase* (*append)(void* list);              // appends a new element to a list of this class
    size_t (*count)(const void* list);               // number of elements of such a list
    MessageBase* (*at)(const void* list, size_t i);  // element i (may be null)
};

// The bytes of a byte field: none (nullopt) differs from an empty array.
// Declared in the generated headers as std::optional<std::vector<uint8_t>>.

// One field's generic view: the type code, the element class of a message
// field, an 8-byte numeric value and an object reference. Scalars are held
// by value. For strings, byte arrays, lists and sub-messages the object is
// the typed member of the message itself (std::string, the optional byte
// vector, the std::vector of the list, or the sub-message), so nothing is
// copied between the member and the slot.
class FieldSlot {
public:
    uint32_t GetCode() const { return code_; }
    void SetCode(uint32_t code) { code_ = code; }
    uint32_t ValueType() const { return code_ % 100; }
    bool IsRepeated() const { return code_ / 100 * 100 == 100; }

    const MessageType* GetType() const { return type_; }
    void SetType(const MessageType* type) { type_ = type; }
    // The registered name of the element class of a message field, or null.
    const char* GetTypeName() const { return type_ ? type_->name : nullptr; }
    // The element class by its registered name (none for a name the
    // registry does not know).
    void SetTypeName(std::string_view name);

    // 4-byte values use the low 4 bytes and leave the high 4 as they were.
    int32_t GetInt32() const { return Low<int32_t>(); }
    void SetInt32(int32_t v) { SetLow(v); }
    uint32_t GetUInt32() const { return Low<uint32_t>(); }
    void SetUInt32(uint32_t v) { SetLow(v); }
    float GetFloat() const { return Low<float>(); }
    void SetFloat(float v) { SetLow(v); }
    int64_t GetInt64() const { return static_cast<int64_t>(bits_); }
    void SetInt64(int64_t v) { bits_ = static_cast<uint64_t>(v); }
    uint64_t GetUInt64() const { return bits_; }
    void SetUInt64(uint64_t v) { bits_ = v; }
    double GetDouble() const {
        double d;
        std::memcpy(&d, &bits_, 8);
        return d;
    }
    void SetDouble(double v) { std::memcpy(&bits_, &v, 8); }

    void* GetObject() const { return object_; }
    void SetObject(void* object) { object_ = object; }
    // The string of a single string field (its member), or null.
    const std::string* GetString() const {
        return code_ == kString ? static_cast<const std::string*>(object_) : nullptr;
    }
    void SetString(std::string* value) { object_ = value; }
    template <class T>
    T* ObjectAs() const {
        return static_cast<T*>(object_);
    }

    // A slot of a number code holding bits (a 4-byte value in the low 4).
    static FieldSlot Number(uint32_t code, uint64_t bits) {
        FieldSlot s;
        s.code_ = code;
        s.bits_ = bits;
        return s;
    }
    // A slot of an object code on the object (and its element class).
    static FieldSlot Object(uint32_t code, const MessageType* type, const void* object) {
        FieldSlot s;
        s.code_ = code;
        s.type_ = type;
        s.object_ = const_cast<void*>(object);
        return s;
    }

    void Clear() {
        code_ = 0;
        type_ = nullptr;
        bits_ = 0;
        object_ = nullptr;
    }

private:
    template <class T>
    T Low() const {
        uint32_t low = static_cast<uint32_t>(bits_);
        T v;
        std::memcpy(&v, &low, 4);
        return v;
    }
    template <class T>
    void SetLow(T v) {
        uint32_t low;
        std::memcpy(&low, &v, 4);
        bits_ = (bits_ & 0xFFFFFFFF00000000ull) | low;
    }

    uint32_t code_ = 0;
    const MessageType* type_ = nullptr;
    uint64_t bits_ = 0;
    void* object_ = nullptr;
};

class MessageBase : public IClearable {
public:
    ~MessageBase() override {
        if (hasSlots_) ForgetSlots();
    }
    MessageBase(const MessageBase&) = delete;
    MessageBase& operator=(const MessageBase&) = delete;

    // Messages are made and dropped in great numbers with every one
    // received, so their storage comes from the block pool.
    static void* operator new(size_t size) { return pool::Allocate(size); }
    static void* operator new(size_t, void* where) noexcept { return where; }
    static void operator delete(void* block, size_t size) noexcept { pool::Free(block, size); }

    // Encodes the typed members (through the slots instead while the
    // slots are made and some code or class in them has been changed).
    virtual void Write(WireWriter& writer) = 0;
    // Reset, then decodes the input into the typed members.
    virtual void Read(WireReader& reader) = 0;
    // Called on a sub-message that is about to be dropped; does nothing.
    virtual void OnRelease() {}
    // Hands the message back to the registry's factory under its class's
    // registered name (which leaves it unchanged): 0, or -1 when that name
    // is not registered for its class. A generated class's static
    // Release(message) does the same.
    int32_t Release();
    // Every member back to its default and the slots dropped; lists and
    // the sub-messages made are kept (emptied, reset).
    virtual void Reset() = 0;

    virtual const MessageType& Type() const = 0;

    // The generic view of field index (number index + 1), made on the
    // spot: the code and element class the class gives the field, the
    // member's value (a bool as 1 or 0) or, for strings, byte arrays,
    // lists and sub-messages, the member itself as the object. An empty
    // slot for an index out of range.
    virtual FieldSlot FieldView(size_t index) const {
        (void)index;
        return {};
    }

    // The slots: one FieldSlot per field, made from FieldView the first
    // time they are asked for and kept until Reset (or DropSlots). While
    // they are kept, Write and ReadFresh go by them. StoreSlots brings them
    // up to date with the typed members (values and objects; codes and
    // classes stay as they are); LoadSlots copies their numbers back into
    // the members.
    FieldSlot* Slots();
    FieldSlot& Slot(size_t index) { return Slots()[index]; }
    void StoreSlots();
    virtual void LoadSlots() {}
    bool HasSlots() const { return hasSlots_; }
    void DropSlots() {
        if (hasSlots_) ForgetSlots();
    }
    // Whether every slot has the code and element class FieldView gives it
    // (true when no slots are made).
    bool SlotsAsDeclared() const;

    // Handing a message back to its factory leaves it unchanged.
    void Clear() override {}

    // Makes the slots now (they are otherwise made when first asked for).
    void AllocSlots() { (void)Slots(); }
    // The generic coders, slot by slot in field-number order.
    void WriteSlots(WireWriter& writer);
    void ReadSlots(WireReader& reader);
    // The coders of one slot by value type, as WriteSlots and ReadSlots use
    // them: a writer writes the slot (its list when it is repeated) as the
    // field; a reader reads one value, whose tag has been read, into the
    // slot (appending to its list when it is repeated). The int32 writer
    // also writes bool slots.
    static void WriteInt32Slot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteInt64Slot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteUInt32Slot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteUInt64Slot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteFloatSlot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteDoubleSlot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteStringSlot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteMessageSlot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void WriteBytesSlot(WireWriter& writer, uint64_t field, const FieldSlot& slot);
    static void ReadBoolSlot(WireReader& reader, FieldSlot& slot);
    static void ReadInt32Slot(WireReader& reader, FieldSlot& slot);
    static void ReadInt64Slot(WireReader& reader, FieldSlot& slot);
    static void ReadUInt32Slot(WireReader& reader, FieldSlot& slot);
    static void ReadUInt64Slot(WireReader& reader, FieldSlot& slot);
    static void ReadFloatSlot(WireReader& reader, FieldSlot& slot);
    static void ReadDoubleSlot(WireReader& reader, FieldSlot& slot);
    static void ReadStringSlot(WireReader& reader, FieldSlot& slot);
    static void ReadMessageSlot(WireReader& reader, FieldSlot& slot);
    static void ReadBytesSlot(WireReader& reader, FieldSlot& slot);
    // Read for an instance that has just been constructed and so is in
    // its reset state already: ReadSlots and LoadSlots without a second
    // Reset. Generated classes override it (and Write and Read) with a
    // coder of their own on the typed members that gives the same bytes
    // and values.
    virtual void ReadFresh(WireReader& reader);
    bool IsValidField(uint64_t field) const { return field != 0 && field <= fieldCount_; }

    uint64_t FieldCount() const { return fieldCount_; }

    bool GetFlag() const { return flag_; }
    void SetFlag(bool flag) { flag_ = flag; }

protected:
    MessageBase() = default;
    explicit MessageBase(uint32_t fieldCount) : fieldCount_(fieldCount) {}
    // For the generated Write: true when the slots are made (they are
    // stored first) and must do the writing, which has then been done.
    bool WriteBySlots(WireWriter& writer);

private:
    // The slots of a message live in a table of their own, keyed by the
    // message, so that a message without them (every message the client
    // sends and receives) carries nothing for them: the base is two words.
    void ForgetSlots();

    uint32_t fieldCount_ = 0;
    bool flag_ = false;
    bool hasSlots_ = false;
};

namespace detail {

// The per-class functions of a MessageType, for the generated tables.
template <class T>
struct TypeOps {
    using List = MessageList<T>;
    static MessageBase* Create() { return new T(); }
    static MessageBase* Append(void* list) {
        auto& v = *static_cast<List*>(list);
        return v.emplace_back(new T()).get();
    }
    static size_t Count(const void* list) { return static_cast<const List*>(list)->size(); }
    static MessageBase* At(const void* list, size_t i) { return (*static_cast<const List*>(list))[i].get(); }
};

// Reset of a repeated message field: OnRelease on every element made, then empty.
template <class T>
void ReleaseAll(MessageList<T>& list) {
    const MessageList<T>& view = list;
    for (size_t i = 0; i < view.size(); ++i) {
        const std::unique_ptr<T>* element = view.Made(i);
        if (element && *element) (*element)->OnRelease();
    }
    list.clear();
}

}  // namespace detail

}  // namespace net
