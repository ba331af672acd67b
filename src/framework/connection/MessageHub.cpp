#include "framework/connection/MessageHub.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "framework/mvc/Services.h"
#include "net/BlockPool.h"

namespace framework {

namespace {

using HandlerList = std::vector<MessageHandler>;
using ListPtr = std::shared_ptr<HandlerList>;

// The handlers by key, and the same lists again by number for the keys
// that are the text of a message id, so that a packet finds its handlers
// without making and hashing its id's text.
struct Table {
    std::unordered_map<std::string, ListPtr> byKey;
    // Message ids are class numbers, below kDirectIds: those index a plain
    // array; any other id (a command's) is looked up.
    static constexpr int32_t kDirectIds = 2048;
    std::vector<ListPtr> direct = std::vector<ListPtr>(kDirectIds);
    std::unordered_map<int32_t, ListPtr> byId;

    ListPtr* FindId(int32_t id) {
        if (id >= 0 && id < kDirectIds)
            return direct[static_cast<size_t>(id)] ? &direct[static_cast<size_t>(id)] : nullptr;
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : &it->second;
    }
    void SetId(int32_t id, ListPtr list) {
        if (id >= 0 && id < kDirectIds)
            direct[static_cast<size_t>(id)] = std::move(list);
        else
            byId[id] = std::move(list);
    }
    void EraseId(int32_t id) {
        if (id >= 0 && id < kDirectIds)
            direct[static_cast<size_t>(id)].reset();
        else
            byId.erase(id);
    }
    void ClearAll() {
        byKey.clear();
        for (ListPtr& list : direct) list.reset();
        byId.clear();
    }
};

Table& Listeners() {
    static Table table;
    return table;
}

// The message id whose key is this text, if it is one.
std::optional<int32_t> IdOfKey(const std::string& key) {
    int32_t id = 0;
    const char* end = key.data() + key.size();
    auto [at, error] = std::from_chars(key.data(), end, id);
    if (error != std::errc() || at != end || key.empty() || KeyOf(id) != key) return std::nullopt;
    return id;
}

void SetList(Table& table, const std::string& key, ListPtr list) {
    if (std::optional<int32_t> id = IdOfKey(key)) table.SetId(*id, list);
    table.byKey[key] = std::move(list);
}

// Calls the handlers of a list in order (see Broadcast); keyText makes the
// key's text for the log line of a handler that threw.
template <class KeyText>
void CallAll(const ListPtr& held, const engine::Value& argument, KeyText keyText) {
    // Outlives a removal of the key; AddListener never changes a list that
    // a broadcast holds, so its handlers are called in place.
    const std::shared_ptr<const HandlerList> list = held;
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i) {
        const MessageHandler& handler = (*list)[i];
        try {
            handler.CallIfAlive(argument);
        } catch (const std::exception& e) {
            MessageHub::LogHandlerFailure(keyText(), argument, e.what());
        } catch (...) {
            MessageHub::LogHandlerFailure(keyText(), argument, "unknown exception");
        }
    }
}

}  // namespace

void MessageHub::AddListener(const std::string& key, MessageHandler handler) {
    auto& table = Listeners();
    auto it = table.byKey.find(key);
    if (it == table.byKey.end()) {
        SetList(table, key, std::make_shared<HandlerList>(HandlerList{std::move(handler)}));
        return;
    }
    // Handlers whose target has gone (a proxy replaced by a new one) go
    // first: a new target at the old one's address is not taken for it.
    if (std::any_of(it->second->begin(), it->second->end(), [](const MessageHandler& h) { return !h.IsAlive(); })) {
        auto live = std::make_shared<HandlerList>();
        for (const auto& h : *it->second)
            if (h.IsAlive()) live->push_back(h);
        SetList(table, key, std::move(live));
        it = table.byKey.find(key);
    }
    for (const auto& h : *it->second)
        if (h == handler) return;
    // A broadcast under way holds the list and calls its handlers by
    // reference: it keeps that list, unchanged, and the key gets a new one.
    if (it->second.use_count() > (IdOfKey(key) ? 2 : 1)) {
        SetList(table, key, std::make_shared<HandlerList>(*it->second));
        it = table.byKey.find(key);
    }
    it->second->push_back(std::move(handler));
}

void MessageHub::RemoveListener(const std::string& key) {
    auto& table = Listeners();
    if (table.byKey.erase(key) == 0) return;
    if (std::optional<int32_t> id = IdOfKey(key)) table.EraseId(*id);
}

void MessageHub::Broadcast(const std::string& key, const engine::Value& argument) {
    auto& table = Listeners();
    auto it = table.byKey.find(key);
    if (it == table.byKey.end()) return;
    CallAll(it->second, argument, [&key]() -> const std::string& { return key; });
}

void MessageHub::Broadcast(int32_t messageId, const engine::Value& argument) {
    const ListPtr* list = Listeners().FindId(messageId);
    if (!list) return;
    CallAll(*list, argument, [messageId] { return KeyOf(messageId); });
}

void MessageHub::Clear() { Listeners().ClearAll(); }

std::size_t MessageHub::ListenerCount(const std::string& key) {
    auto& table = Listeners().byKey;
    auto it = table.find(key);
    if (it == table.end()) return 0;
    return std::size_t(
        std::count_if(it->second->begin(), it->second->end(), [](const MessageHandler& h) { return h.IsAlive(); }));
}

bool MessageHub::HasKey(const std::string& key) { return Listeners().byKey.count(key) != 0; }

std::size_t MessageHub::KeyCount() { return Listeners().byKey.size(); }

void MessageHub::LogDecodeFailure(std::string_view className, std::string_view what) {
    services::GameLog("message hub: cannot decode " + std::string(className) + ": " + std::string(what));
    services::ScreenLog(std::string(what));
}

void MessageHub::LogHandlerFailure(const std::string& key, const engine::Value& argument, std::string_view what) {
    std::string context = "message hub handler of " + key;
    if (const NetPacket* packet = PacketOf(argument)) {
        const net::MessageType* type = net::MessageRegistry::Instance().FindById(packet->MessageId());
        context += " (message " + std::to_string(packet->MessageId());
        if (type) context += ", " + std::string(type->name);
        context += ")";
    }
    engine::Debug::LogException(what, context);
}

namespace {

// The allocator of shared packets: blocks of the message pool.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(net::pool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { net::pool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace

PacketPtr SharePacket(NetPacket&& packet) {
    return std::allocate_shared<const NetPacket>(PoolAllocator<NetPacket>(), std::move(packet));
}

std::string KeyOf(int32_t messageId) { return std::to_string(messageId); }

const NetPacket* PacketOf(const engine::Value& argument) {
    if (auto* p = argument.TryAs<PacketPtr>()) return p->get();
    return nullptr;
}

}  // namespace framework
